#pragma once

#include "ZeltDib.h"

// Writes the bitmap as a Windows bitmap file: file header, then the memory block.
class FENWRIGHT_API CZeltDibBmp : public CZeltDib
{
public:
    CZeltDibBmp();
    ~CZeltDibBmp() override;

    BOOL Encode(CZeltFileStream* pStream) override;
};
