#pragma once

#include "OrvWinDlg.h"

// An owner-drawn button holding a hue, luminance and saturation that the user
// picks with the mouse: the common part of the Custom page's spectrum and
// luminance bar. The derived control draws itself and turns a point into values.
class CZeltColorHLSCtrl : public CButton
{
public:
    CZeltColorHLSCtrl();
    ~CZeltColorHLSCtrl() override;

    void SetColor(COLORREF crColor);
    void SetHLS(int nHue, int nLuminance, int nSaturation);
    int GetHue() const { return m_nHue; }
    int GetLuminance() const { return m_nLuminance; }
    int GetSaturation() const { return m_nSaturation; }

    void PreSubclassWindow() override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) = 0;

protected:
    // Takes the values under a point; bDrag also moves the marker there.
    // TRUE when a value changed.
    virtual BOOL ValuesFromPoint(CPoint point, BOOL bDrag) = 0;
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
    // Marker position; -1 until the user places it (then computed from the values).
    int m_nMarkerX;
    int m_nMarkerY;

    DECLARE_MESSAGE_MAP()
};
