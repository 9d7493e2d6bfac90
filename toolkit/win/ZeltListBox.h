#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "ZeltMouseManager.h"

// A list box with the flat one-pixel border of the other controls.
class FENWRIGHT_API CZeltListBox : public CListBox
{
public:
    CZeltListBox();
    ~CZeltListBox() override;

    void SetXPStyle(BOOL bXPStyle);
    void PreSubclassWindow() override;

    int m_bXPStyle;

protected:
    void OnNcPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseOut();

    CZeltMouseManager m_MouseManager;

    DECLARE_MESSAGE_MAP()
};
