#pragma once

#include "OrvWinDlg.h"

// The luminance bar of the colour dialog's Custom page.
class CZeltColorLuminanceCtrl : public CButton
{
public:
    CZeltColorLuminanceCtrl();
    ~CZeltColorLuminanceCtrl() override;

    void SetColor(COLORREF crColor);
    void SetHLS(int nHue, int nLuminance, int nSaturation);
    int GetHue() const { return m_nHue; }
    int GetLuminance() const { return m_nLuminance; }
    int GetSaturation() const { return m_nSaturation; }
    // The luminance of a row of the bar.
    int LuminanceAt(int y) const;
    int MarkerY() const;

    void PreSubclassWindow() override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    void GetBarRange(int& top, int& bottom) const;
    void NotifyParent(WORD wCode);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnFocusChange(CWnd* pWnd);

    int m_nHue;
    int m_nLuminance;
    int m_nSaturation;
    int m_nMarkerX;
    int m_nMarkerY;

    DECLARE_MESSAGE_MAP()
};
