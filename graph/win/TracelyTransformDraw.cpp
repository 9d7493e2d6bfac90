// Drawing operations of the coordinate transform.
#include "TracelyTransform.h"

#include "OrvWin.h"
#include "ZeltBrushSelector.h"
#include "ZeltPenSelector.h"

namespace {

// LineTo leaves out the end pixel; callers that want it drawn must aim one further.
void Stroke(HDC hDC, int x1, int y1, int x2, int y2)
{
    ::MoveToEx(hDC, x1, y1, nullptr);
    ::LineTo(hDC, x2, y2);
}

// Needs at least one point. The last line returns to the first point, which closes the figure with
// the pen alone and leaves it unfilled.
void ClosedPath(HDC hDC, const POINT* p, int n)
{
    ::MoveToEx(hDC, p[0].x, p[0].y, nullptr);
    for (int i = 1; i < n; ++i)
        ::LineTo(hDC, p[i].x, p[i].y);
    ::LineTo(hDC, p[0].x, p[0].y);
}

} // namespace

void CTracelyTransform::DrawVerticalLine(CDC* pDC, double x, int y0, int dx, int dy) const
{
    const int px = ToScreenX(x);
    // Lines on or beside the plot's frame are left out: with m_left = 0 and m_right = 100 only
    // pixels 1 to 98 are drawn.
    if (px < m_left + 1 || px > m_right - 2)
        return;
    Stroke(AfxGetSafeHdc(pDC), px, y0, px + dx, y0 + dy);
}

void CTracelyTransform::DrawHorizontalLine(CDC* pDC, int x0, double y, int dx, int dy) const
{
    const int py = ToScreenY(y);
    // The same rule vertically, with the top and bottom edges.
    if (py < m_top + 1 || py > m_bottom - 2)
        return;
    Stroke(AfxGetSafeHdc(pDC), x0, py, x0 + dx, py + dy);
}

// Draws a marker centred on a point with the pen now selected in the DC. With y growing downwards,
// types 1 to 3 are a diamond and triangles pointing up and down, 4 to 6 are strokes, and any other
// number gives a square.
void CTracelyTransform::DrawMarker(CDC* pDC, int x, int y, int nType, int nSize)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    // Integer halving makes sizes 6 and 7 equal: both reach 3 pixels from the centre.
    const int h = nSize / 2;
    switch (nType) {
    case 1: {
        const POINT p[] = {{x - h, y}, {x, y - h}, {x + h, y}, {x, y + h}};
        ClosedPath(hDC, p, 4);
        break;
    }
    case 2: {
        const POINT p[] = {{x - h, y + h}, {x + h, y + h}, {x, y - h}};
        ClosedPath(hDC, p, 3);
        break;
    }
    case 3: {
        const POINT p[] = {{x - h, y - h}, {x + h, y - h}, {x, y + h}};
        ClosedPath(hDC, p, 3);
        break;
    }
    case 4:
        Stroke(hDC, x - h, y, x + h + 1, y + 1);
        Stroke(hDC, x, y - h, x + 1, y + h + 1);
        break;
    case 5:
        // With h = 3 this runs from -3 towards 4 around the centre; as LineTo omits the end, the
        // last pixel is at 3.
        Stroke(hDC, x - h, y - h, x + h + 1, y + h + 1);
        Stroke(hDC, x - h, y + h, x + h + 1, y - h + 1);
        break;
    case 6:
        // Type 6 is the strokes of types 4 and 5 together.
        Stroke(hDC, x - h, y, x + h + 1, y + 1);
        Stroke(hDC, x, y - h, x + 1, y + h + 1);
        Stroke(hDC, x - h, y - h, x + h + 1, y + h + 1);
        Stroke(hDC, x - h, y + h, x + h + 1, y - h + 1);
        break;
    default: {
        const POINT p[] = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
        ClosedPath(hDC, p, 4);
        break;
    }
    }
}

void CTracelyTransform::DrawHandle(CDC* pDC, int x, int y, int nSize)
{
    // A size of zero or less falls back to half-width 4. Rectangle excludes its right and bottom
    // edges, so 4 covers x - 4 to x + 3.
    const int h = nSize > 0 ? nSize / 2 : 4;
    ::Rectangle(AfxGetSafeHdc(pDC), x - h, y - h, x + h, y + h);
}

void CTracelyTransform::DrawLineWithHandles(CDC* pDC, int x1, int y1, int x2, int y2, int nSize, COLORREF color)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    // The line uses the pen the caller selected; the colour given applies only to the handles
    // drawn after it.
    Stroke(hDC, x1, y1, x2, y2);
    CZeltPenSelector pen(hDC, color);
    CZeltBrushSelector brush(hDC, color);
    DrawHandle(pDC, x1, y1, nSize);
    DrawHandle(pDC, x2, y2, nSize);
    // A third handle marks the middle of the line.
    DrawHandle(pDC, (x1 + x2) / 2, (y1 + y2) / 2, nSize);
}

void CTracelyTransform::DrawSelectionFrame(CDC* pDC, int left, int top, int right, int bottom, int nSize,
                                           COLORREF color)
{
    // The frame is drawn before the selectors, so the caller's pen outlines it and the caller's
    // brush fills it.
    HDC hDC = AfxGetSafeHdc(pDC);
    ::Rectangle(hDC, left, top, right, bottom);
    CZeltPenSelector pen(hDC, color);
    CZeltBrushSelector brush(hDC, color);
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    // Four corners and four edge middles, clockwise from the top left.
    const POINT handles[] = {{left, top}, {mx, top}, {right, top}, {right, my},
                             {right, bottom}, {mx, bottom}, {left, bottom}, {left, my}};
    for (const POINT& p : handles)
        DrawHandle(pDC, p.x, p.y, nSize);
}
