#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "ZeltMouseManager.h"

// The flat header of the toolkit's list control.
class FENWRIGHT_API CZeltHeaderCtrl : public CHeaderCtrl
{
public:
    CZeltHeaderCtrl();
    ~CZeltHeaderCtrl() override;

    void SetXPStyle(BOOL bXPStyle);
    int GetHotItem() const { return m_nHotItem; }
    // The flat painting into a device context.
    void Paint(CDC* pDC);
    void PreSubclassWindow() override;

    int m_bXPStyle;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseOut();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    CZeltMouseManager m_MouseManager;
    int m_nHotItem;
    int m_bPressed;

    DECLARE_MESSAGE_MAP()
};
