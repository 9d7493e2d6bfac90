/*
 * Implements rectangle geometry on the four edges inherited from RECT. Most overloads unpack their
 * argument and end in SetRect, InflateRect or OffsetRect with plain integers, so a change to one
 * of these reaches many operators. Edges are stored as given: a rectangle may be inverted until
 * NormalizeRect is called, and IsRectEmpty counts it as empty. The binary operators work on a copy
 * or a new result and leave both operands unchanged.
 */
#include "Rect.h"

#include <algorithm>

CRect::CRect()
{
    SetRectEmpty();
}

CRect::CRect(int l, int t, int r, int b)
{
    SetRect(l, t, r, b);
}

CRect::CRect(const RECT& srcRect)
{
    CopyRect(&srcRect);
}

CRect::CRect(LPCRECT lpSrcRect)
{
    CopyRect(lpSrcRect);
}

CRect::CRect(POINT point, SIZE size)
{
    SetRect(point.x, point.y, point.x + size.cx, point.y + size.cy);
}

CRect::CRect(POINT topLeft, POINT bottomRight)
{
    SetRect(topLeft, bottomRight);
}

int CRect::Width() const
{
    // Negative for an inverted rectangle: left 10 and right 4 give -6.
    return right - left;
}

int CRect::Height() const
{
    return bottom - top;
}

CSize CRect::Size() const
{
    return CSize(Width(), Height());
}

CPoint& CRect::TopLeft()
{
    // Views left and top as a point, which relies on the two LONGs lying next to each other in the
    // order of x and y. The reference aliases the rectangle, so writing through it moves the
    // corner.
    return *reinterpret_cast<CPoint*>(&left);
}

CPoint& CRect::BottomRight()
{
    return *reinterpret_cast<CPoint*>(&right);
}

const CPoint& CRect::TopLeft() const
{
    return *reinterpret_cast<const CPoint*>(&left);
}

const CPoint& CRect::BottomRight() const
{
    return *reinterpret_cast<const CPoint*>(&right);
}

CPoint CRect::CenterPoint() const
{
    // Integer division drops the fraction towards zero: edges 0 and 5 give 2, edges -5 and 0 give
    // -2.
    return CPoint((left + right) / 2, (top + bottom) / 2);
}

CRect::operator LPRECT()
{
    return this;
}

CRect::operator LPCRECT() const
{
    return this;
}

BOOL CRect::IsRectEmpty() const
{
    return left >= right || top >= bottom;
}

BOOL CRect::IsRectNull() const
{
    // Stricter than IsRectEmpty: (5, 5, 5, 5) is empty but not null.
    return left == 0 && right == 0 && top == 0 && bottom == 0;
}

BOOL CRect::PtInRect(POINT point) const
{
    // Left and top count as inside, right and bottom do not: for edges 0 and 10, 9 is inside and
    // 10 is outside. An empty rectangle therefore contains no point.
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
}

void CRect::SetRect(int x1, int y1, int x2, int y2)
{
    left = x1;
    top = y1;
    right = x2;
    bottom = y2;
}

void CRect::SetRect(POINT topLeft, POINT bottomRight)
{
    SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void CRect::SetRectEmpty()
{
    SetRect(0, 0, 0, 0);
}

void CRect::CopyRect(LPCRECT lpSrcRect)
{
    // The edges are passed by value before any is written, so lpSrcRect may point to this
    // rectangle.
    SetRect(lpSrcRect->left, lpSrcRect->top, lpSrcRect->right, lpSrcRect->bottom);
}

BOOL CRect::EqualRect(LPCRECT lpRect) const
{
    return left == lpRect->left && top == lpRect->top && right == lpRect->right && bottom == lpRect->bottom;
}

void CRect::InflateRect(int x, int y)
{
    InflateRect(x, y, x, y);
}

void CRect::InflateRect(SIZE size)
{
    InflateRect(size.cx, size.cy);
}

void CRect::InflateRect(LPCRECT lpRect)
{
    InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

void CRect::InflateRect(int l, int t, int r, int b)
{
    // Positive amounts push every edge outwards: (10, 10, 20, 20) with 2, 3, 4, 5 becomes (8, 7,
    // 24, 25).
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

void CRect::DeflateRect(int x, int y)
{
    // Nothing stops the edges from crossing: 0 and 10 deflated by 6 become 6 and 4, which is an
    // empty rectangle.
    InflateRect(-x, -y);
}

void CRect::DeflateRect(SIZE size)
{
    InflateRect(-size.cx, -size.cy);
}

void CRect::DeflateRect(LPCRECT lpRect)
{
    InflateRect(-lpRect->left, -lpRect->top, -lpRect->right, -lpRect->bottom);
}

void CRect::DeflateRect(int l, int t, int r, int b)
{
    InflateRect(-l, -t, -r, -b);
}

void CRect::OffsetRect(int x, int y)
{
    left += x;
    right += x;
    top += y;
    bottom += y;
}

void CRect::OffsetRect(SIZE size)
{
    OffsetRect(size.cx, size.cy);
}

void CRect::OffsetRect(POINT point)
{
    OffsetRect(point.x, point.y);
}

void CRect::NormalizeRect()
{
    // Each axis is put in order on its own, so width and height end up zero or more.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

BOOL CRect::IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    // Working on copies lets either argument point to this rectangle, as operator&= and operator|=
    // need.
    CRect a(lpRect1);
    CRect b(lpRect2);
    // The overlap runs from the larger near edge to the smaller far edge: 0 to 10 and 5 to 15 give
    // 5 to 10. Rectangles that only touch, 0 to 10 and 10 to 20, give 10 to 10, which is empty.
    CRect result(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom));
    if (a.IsRectEmpty() || b.IsRectEmpty() || result.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    *this = result;
    return TRUE;
}

BOOL CRect::UnionRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    CRect a(lpRect1);
    CRect b(lpRect2);
    // An empty rectangle still has coordinates, and they must not stretch the result: (100, 100,
    // 100, 100) joined with (0, 0, 10, 10) stays (0, 0, 10, 10).
    if (a.IsRectEmpty()) {
        if (b.IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        *this = b;
    } else if (b.IsRectEmpty()) {
        *this = a;
    } else {
        // This is the bounding box, so it can cover area that lies in neither rectangle.
        SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
    }
    return TRUE;
}

void CRect::operator=(const RECT& srcRect)
{
    CopyRect(&srcRect);
}

BOOL CRect::operator==(const RECT& rect) const
{
    return EqualRect(&rect);
}

BOOL CRect::operator!=(const RECT& rect) const
{
    return !EqualRect(&rect);
}

void CRect::operator+=(POINT point)
{
    OffsetRect(point);
}

void CRect::operator+=(SIZE size)
{
    OffsetRect(size);
}

void CRect::operator+=(LPCRECT lpRect)
{
    // A rectangle operand moves each edge outwards by its own amount, whereas a point or size
    // operand shifts the whole rectangle.
    InflateRect(lpRect);
}

void CRect::operator-=(POINT point)
{
    OffsetRect(-point.x, -point.y);
}

void CRect::operator-=(SIZE size)
{
    OffsetRect(-size.cx, -size.cy);
}

void CRect::operator-=(LPCRECT lpRect)
{
    DeflateRect(lpRect);
}

void CRect::operator&=(const RECT& rect)
{
    CRect a(*this);
    // Without an overlap this rectangle becomes all zero; the BOOL result is dropped.
    IntersectRect(&a, &rect);
}

void CRect::operator|=(const RECT& rect)
{
    CRect a(*this);
    UnionRect(&a, &rect);
}

CRect CRect::operator+(POINT point) const
{
    CRect result(*this);
    result.OffsetRect(point);
    return result;
}

CRect CRect::operator-(POINT point) const
{
    CRect result(*this);
    result.OffsetRect(-point.x, -point.y);
    return result;
}

CRect CRect::operator+(LPCRECT lpRect) const
{
    CRect result(*this);
    result.InflateRect(lpRect);
    return result;
}

CRect CRect::operator+(SIZE size) const
{
    CRect result(*this);
    // Adding a size moves the rectangle and does not enlarge it.
    result.OffsetRect(size);
    return result;
}

CRect CRect::operator-(SIZE size) const
{
    CRect result(*this);
    result.OffsetRect(-size.cx, -size.cy);
    return result;
}

CRect CRect::operator-(LPCRECT lpRect) const
{
    CRect result(*this);
    result.DeflateRect(lpRect);
    return result;
}

CRect CRect::operator&(const RECT& rect2) const
{
    CRect result;
    result.IntersectRect(this, &rect2);
    return result;
}

CRect CRect::operator|(const RECT& rect2) const
{
    CRect result;
    result.UnionRect(this, &rect2);
    return result;
}
