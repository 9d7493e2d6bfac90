#pragma once

#include "OrvFrameExport.h"
#include "OrvTypes.h"

class CSize;

// A point of two LONGs, usable wherever a POINT is.
class ORVFRAME_API CPoint : public tagPOINT
{
public:
    CPoint();
    CPoint(int initX, int initY);
    CPoint(POINT initPt);
    CPoint(SIZE initSize);
    CPoint(DWORD dwPoint); // x in the low word, y in the high word (signed)

    void Offset(int xOffset, int yOffset);
    void Offset(POINT point);
    void Offset(SIZE size);

    BOOL operator==(POINT point) const;
    BOOL operator!=(POINT point) const;
    void operator+=(SIZE size);
    void operator-=(SIZE size);
    void operator+=(POINT point);
    void operator-=(POINT point);

    CPoint operator+(SIZE size) const;
    CPoint operator-(SIZE size) const;
    CPoint operator-() const;
    CPoint operator+(POINT point) const;
    CSize operator-(POINT point) const;
};
