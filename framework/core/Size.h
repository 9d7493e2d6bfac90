#pragma once

#include "OrvFrameExport.h"
#include "OrvTypes.h"

// An extent of two LONGs, usable wherever a SIZE is.
class ORVFRAME_API CSize : public tagSIZE
{
public:
    CSize();
    CSize(int initCX, int initCY);
    CSize(SIZE initSize);
    CSize(POINT initPt);
    CSize(DWORD dwSize); // cx in the low word, cy in the high word (signed)

    BOOL operator==(SIZE size) const;
    BOOL operator!=(SIZE size) const;
    void operator+=(SIZE size);
    void operator-=(SIZE size);

    CSize operator+(SIZE size) const;
    CSize operator-(SIZE size) const;
    CSize operator-() const;
};
