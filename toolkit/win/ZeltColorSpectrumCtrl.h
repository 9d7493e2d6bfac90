#pragma once

#include "OrvWinDlg.h"

// The hue and saturation spectrum of the colour dialog's Custom page.
class CZeltColorSpectrumCtrl : public CButton
{
public:
    CZeltColorSpectrumCtrl();
    ~CZeltColorSpectrumCtrl() override;

    void SetColor(COLORREF crColor);
    void SetHLS(int nHue, int nLuminance, int nSaturation);
    int GetHue() const { return m_nHue; }
    int GetLuminance() const { return m_nLuminance; }
    int GetSaturation() const { return m_nSaturation; }
    CPoint GetCrossHair() const { return CPoint(m_nCrossX, m_nCrossY); }

    void PreSubclassWindow() override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    CPoint CrossHairFromValues() const;
    BOOL ValuesFromPoint(CPoint point);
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
    int m_nCrossX;
    int m_nCrossY;
    CBitmap m_Spectrum;

    DECLARE_MESSAGE_MAP()
};
