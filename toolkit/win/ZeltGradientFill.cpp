/*
 * Fills a rectangle with a two-colour gradient by giving GDI two opposite corners and letting it
 * blend between them.
 */
#include "ZeltGradientFill.h"

namespace {

void SetVertex(TRIVERTEX& vertex, int x, int y, COLORREF colour)
{
    vertex.x = x;
    vertex.y = y;
    // Vertex channels have 16 bits, so the colour byte goes into the high half: 255 becomes 65280.
    vertex.Red = static_cast<COLOR16>(GetRValue(colour) << 8);
    vertex.Green = static_cast<COLOR16>(GetGValue(colour) << 8);
    vertex.Blue = static_cast<COLOR16>(GetBValue(colour) << 8);
    vertex.Alpha = 0;
}

} // namespace

void ZeltGradientFill(CDC* pDC, int left, int top, int right, int bottom, COLORREF colour1, COLORREF colour2,
                      BOOL bHorizontal)
{
    TRIVERTEX vertices[2];
    if (bHorizontal) {
        SetVertex(vertices[0], left, top, colour1);
        SetVertex(vertices[1], right, bottom, colour2);
    } else {
        // The first vertex is the top corner in both modes, so the vertical case swaps the
        // colours, not the corners.
        SetVertex(vertices[0], left, top, colour2);
        SetVertex(vertices[1], right, bottom, colour1);
    }
    GRADIENT_RECT mesh = {0, 1};
    ::GradientFill(AfxGetSafeHdc(pDC), vertices, 2, &mesh, 1,
                   bHorizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}
