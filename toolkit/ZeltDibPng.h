#pragma once

#include "ZeltDib.h"

// Writes the bitmap as a PNG file through libpng: RGB for 24 bits, a palette
// image of the same depth otherwise; white background, the physical resolution.
class FENWRIGHT_API CZeltDibPng : public CZeltDib
{
public:
    CZeltDibPng();
    ~CZeltDibPng() override;

    BOOL Encode(CZeltFileStream* pStream) override;

private:
    int PaletteLength() const;
};
