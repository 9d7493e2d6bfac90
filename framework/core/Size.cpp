/*
 * Adds, subtracts, negates and compares an extent component by component. The compound operators
 * change the object in place, the others return a new value, and inequality is the negation of
 * equality.
 */
#include "Size.h"

CSize::CSize()
{
    cx = 0;
    cy = 0;
}

CSize::CSize(int initCX, int initCY)
{
    cx = initCX;
    cy = initCY;
}

CSize::CSize(SIZE initSize)
{
    cx = initSize.cx;
    cy = initSize.cy;
}

CSize::CSize(POINT initPt)
{
    cx = initPt.x;
    cy = initPt.y;
}

CSize::CSize(DWORD dwSize)
{
    // The cast to short keeps the sign when the word is widened: a low word of 0xFFFF gives -1,
    // not 65535.
    cx = static_cast<short>(LOWORD(dwSize));
    cy = static_cast<short>(HIWORD(dwSize));
}

BOOL CSize::operator==(SIZE size) const
{
    return cx == size.cx && cy == size.cy;
}

BOOL CSize::operator!=(SIZE size) const
{
    return !(*this == size);
}

void CSize::operator+=(SIZE size)
{
    cx += size.cx;
    cy += size.cy;
}

void CSize::operator-=(SIZE size)
{
    cx -= size.cx;
    cy -= size.cy;
}

CSize CSize::operator+(SIZE size) const
{
    return CSize(cx + size.cx, cy + size.cy);
}

CSize CSize::operator-(SIZE size) const
{
    return CSize(cx - size.cx, cy - size.cy);
}

CSize CSize::operator-() const
{
    return CSize(-cx, -cy);
}
