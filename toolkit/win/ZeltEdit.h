#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "ZeltMouseManager.h"

// An edit control with a one-pixel border in the flat look that turns to the
// highlight colour under the mouse.
class FENWRIGHT_API CZeltEdit : public CEdit
{
    DECLARE_DYNCREATE(CZeltEdit)
public:
    CZeltEdit();
    ~CZeltEdit() override;

    void SetXPStyle(BOOL bXPStyle);
    int m_bXPStyle;

    void PreSubclassWindow() override;

protected:
    void OnNcPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseOut();

    CZeltMouseManager m_MouseManager;

    DECLARE_MESSAGE_MAP()
};
