/*
 * Implements point arithmetic on the x and y inherited from POINT. The compound operators go
 * through Offset(int, int), while the binary ones build a new value and leave this point alone.
 * Subtracting a point gives a CSize, a distance; subtracting a size gives another point.
 */
#include "Point.h"

#include "Size.h"

CPoint::CPoint()
{
    x = 0;
    y = 0;
}

CPoint::CPoint(int initX, int initY)
{
    x = initX;
    y = initY;
}

CPoint::CPoint(POINT initPt)
{
    x = initPt.x;
    y = initPt.y;
}

CPoint::CPoint(SIZE initSize)
{
    x = initSize.cx;
    y = initSize.cy;
}

CPoint::CPoint(DWORD dwPoint)
{
    // LOWORD and HIWORD are unsigned, so the casts to short restore the sign: 0xFFFF0005 gives x =
    // 5 and y = -1.
    x = static_cast<short>(LOWORD(dwPoint));
    y = static_cast<short>(HIWORD(dwPoint));
}

void CPoint::Offset(int xOffset, int yOffset)
{
    x += xOffset;
    y += yOffset;
}

void CPoint::Offset(POINT point)
{
    Offset(point.x, point.y);
}

void CPoint::Offset(SIZE size)
{
    Offset(size.cx, size.cy);
}

BOOL CPoint::operator==(POINT point) const
{
    return x == point.x && y == point.y;
}

BOOL CPoint::operator!=(POINT point) const
{
    return !(*this == point);
}

void CPoint::operator+=(SIZE size)
{
    Offset(size);
}

void CPoint::operator-=(SIZE size)
{
    // Subtraction is an offset by the negated size.
    Offset(-size.cx, -size.cy);
}

void CPoint::operator+=(POINT point)
{
    Offset(point);
}

void CPoint::operator-=(POINT point)
{
    Offset(-point.x, -point.y);
}

CPoint CPoint::operator+(SIZE size) const
{
    return CPoint(x + size.cx, y + size.cy);
}

CPoint CPoint::operator-(SIZE size) const
{
    return CPoint(x - size.cx, y - size.cy);
}

CPoint CPoint::operator-() const
{
    return CPoint(-x, -y);
}

CPoint CPoint::operator+(POINT point) const
{
    return CPoint(x + point.x, y + point.y);
}

CSize CPoint::operator-(POINT point) const
{
    return CSize(x - point.x, y - point.y);
}
