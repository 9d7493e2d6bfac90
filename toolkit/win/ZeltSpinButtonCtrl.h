#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "ZeltMouseManager.h"

// An up-down control drawn flat in the flat look, greying the arrow whose
// direction is at its limit.
class FENWRIGHT_API CZeltSpinButtonCtrl : public CSpinButtonCtrl
{
public:
    CZeltSpinButtonCtrl();
    ~CZeltSpinButtonCtrl() override;

    void SetXPStyle(BOOL bXPStyle);
    BOOL GetXPStyle() const { return m_bXPStyle; }

    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The glyph flags of the first (lower or left) and second half.
    WORD GetHalfFlags(int nHalf) const;
    // The flat painting into a device context.
    void Paint(CDC* pDC);

    int m_bXPStyle;
    HWND m_hBuddy;
    int m_nPos;
    int m_nLower;
    int m_nUpper;
    int m_bHeld;
    int m_bCanIncrease;
    int m_bCanDecrease;
    int m_bAlignLeft;
    int m_bAlignRight;
    int m_bWrap;
    int m_bHorz;
    int m_bInverted;
    int m_bHot[2];
    CRect m_rcHalf[2];

protected:
    void Initialize();
    BOOL OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult);
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseOut();
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnEraseBkgnd(CDC* pDC);

    CZeltMouseManager m_MouseManager;

    DECLARE_MESSAGE_MAP()
};
