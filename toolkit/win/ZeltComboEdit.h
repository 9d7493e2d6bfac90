#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"

class CZeltComboBox;

// The edit part of a toolkit combo box; its mouse moves go to the combo box's hover tracker.
class FENWRIGHT_API CZeltComboEdit : public CEdit
{
public:
    CZeltComboEdit();
    ~CZeltComboEdit() override;

    CZeltComboBox* GetComboBox();
    void SetXPStyle(BOOL bXPStyle) { m_bXPStyle = bXPStyle; }

    int m_bXPStyle;

protected:
    void OnKillFocus(CWnd* pNewWnd);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseOut();

    DECLARE_MESSAGE_MAP()
};
