#pragma once

#include "ZeltColorHLSCtrl.h"

// The hue and saturation spectrum of the colour dialog's Custom page.
class CZeltColorSpectrumCtrl : public CZeltColorHLSCtrl
{
public:
    CZeltColorSpectrumCtrl();
    ~CZeltColorSpectrumCtrl() override;

    CPoint GetCrossHair() const { return CPoint(m_nMarkerX, m_nMarkerY); }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    CPoint CrossHairFromValues() const;
    BOOL ValuesFromPoint(CPoint point, BOOL bDrag) override;

    CBitmap m_Spectrum;
};
