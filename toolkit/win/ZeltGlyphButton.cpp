/*
 * Paints a small button and its symbol in one pass, in a raised classic look or a flat one. Draw
 * unpacks the flags into an SLayout, draws the classic edge, places the glyph, paints the faces,
 * picks the glyph colour and draws the glyph. The order matters: the edge shrinks the face that
 * placement measures, and the colour of a flat glyph can depend on a pixel of the painted face.
 * The glyph methods share the layout's centre and two small offsets that follow the pressed state
 * of a classic button.
 */
#include "ZeltGlyphButton.h"

#include "ZeltBrushSelector.h"
#include "ZeltControlDraw.h"
#include "ZeltPenSelector.h"

namespace {

// LineTo leaves out its end point, so the painted pixels run from x1 to x2 - 1.
void HLine(CDC* pDC, int x1, int x2, int y)
{
    pDC->MoveTo(x1, y);
    pDC->LineTo(x2, y);
}

void VLine(CDC* pDC, int x, int y1, int y2)
{
    pDC->MoveTo(x, y1);
    pDC->LineTo(x, y2);
}

// Rows of a vertical arrow: row i runs from x - i to x + i + 1 at y + i (up) or y - i (down).
void VerticalArrow(CDC* pDC, int x, int y, int rows, BOOL bUp)
{
    // Row i is 2 * i + 1 pixels wide: four rows give 1, 3, 5 and 7, with the tip at y in both
    // directions.
    for (int i = 0; i < rows; ++i)
        HLine(pDC, x - i, x + i + 1, bUp ? y + i : y - i);
}

} // namespace

struct CZeltGlyphButton::SLayout
{
    SLayout(WORD wFlags, const CRect& rc)
        : f(wFlags), kind(wFlags & 0xFF), bFlat((wFlags & GLYPH_FLAT) != 0),
          bPressedUpper((wFlags & GLYPH_PRESSED) != 0), bPressedLower((wFlags & GLYPH_PRESSED_LOWER) != 0),
          bPressed(bPressedUpper || bPressedLower), bDisabled((wFlags & GLYPH_DISABLED) != 0), rect(rc),
          hotFill(CZeltControlDraw::HLSTransform(::GetSysColor(COLOR_HIGHLIGHT), 70, -57)),
          pressedFill(CZeltControlDraw::HLSTransform(::GetSysColor(COLOR_HIGHLIGHT), 50, -50)), cx(0), cy(0),
          s(0), k(0)
    {
    }

    // The centre and the offsets of the glyph, from the face as it is now.
    void Place()
    {
        cx = (rect.left + rect.right) / 2;
        cy = (rect.top + rect.bottom) / 2;
        // An idle classic button has s = 0 and k = 1, a pressed one 1 and 2, so its up and down
        // arrows move one pixel right and down. A flat button keeps 0 and 2 whether pressed or
        // not.
        s = (!bFlat && bPressed) ? 1 : 0;
        k = (!bFlat && !bPressed) ? 1 : 2;
    }

    WORD f;
    int kind;
    BOOL bFlat;
    BOOL bPressedUpper;
    BOOL bPressedLower;
    // Computed from the two members above. Members are initialised in declaration order, so it has
    // to stay below them.
    BOOL bPressed;
    BOOL bDisabled;
    CRect rect;
    COLORREF hotFill;
    COLORREF pressedFill;
    int cx;
    int cy;
    int s;
    int k;
};

CZeltGlyphButton::CZeltGlyphButton() : m_wFlags(0) {}

CZeltGlyphButton::CZeltGlyphButton(WORD wFlags, const CRect& rect) : m_wFlags(wFlags), m_rect(rect) {}

CZeltGlyphButton::~CZeltGlyphButton() = default;

void CZeltGlyphButton::DrawFlatFace(CDC* pDC, const CRect& rect, WORD f, BOOL bPressed, COLORREF hotFill,
                                    COLORREF pressedFill)
{
    CZeltPenSelector pen(pDC, ::GetSysColor(COLOR_BTNFACE));
    CZeltBrushSelector brush(pDC, ::GetSysColor(COLOR_BTNFACE));
    const BOOL bDisabled = (f & GLYPH_DISABLED) != 0;
    const BOOL bHot = (f & GLYPH_HOT) != 0;
    // Disabled wins over hot. Without the hot state GLYPH_NOFRAME leaves the pixels as they are;
    // on a hot face that flag has no effect. The pressed fill needs GLYPH_HOT as well.
    if (bDisabled || !bHot) {
        if (f & GLYPH_NOFRAME)
            return;
        pen.SetColor(::GetSysColor((f & GLYPH_EDGE) ? COLOR_BTNSHADOW : COLOR_WINDOW));
        pDC->Rectangle(rect);
        return;
    }
    pen.SetColor(::GetSysColor(COLOR_HIGHLIGHT));
    brush.SetColor(bPressed ? pressedFill : hotFill);
    pDC->Rectangle(rect);
}

void CZeltGlyphButton::Draw(CDC* pDC, WORD wFlags)
{
    // The layout holds its own copy of the rectangle, so the edge step can shrink the face without
    // changing m_rect.
    SLayout layout(wFlags ? wFlags : m_wFlags, m_rect);
    CZeltPenSelector pen(pDC, ::GetSysColor(COLOR_BTNFACE));
    CZeltBrushSelector brush(pDC, ::GetSysColor(COLOR_BTNFACE));
    if (!layout.bFlat && (m_wFlags & GLYPH_EDGE))
        DrawEdge(pDC, layout.rect);
    // Has to follow DrawEdge, which moves the left and top sides in: a face from 0 to 17 has its
    // centre at 8, one from 1 to 17 at 9.
    layout.Place();
    // Faces first; the glyph colour may depend on the painted fill.
    DrawFaces(pDC, layout);
    const COLORREF glyph = GlyphColor(pDC, layout);
    // Arrows and cross are drawn with the current pen, so it takes the glyph colour first. The
    // ellipsis is text and gets the colour as an argument.
    pen.SetColor(glyph);
    DrawGlyph(pDC, layout, glyph);
}

void CZeltGlyphButton::DrawEdge(CDC* pDC, CRect& rect)
{
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom);
    // Set after the lines, because the top line has already painted this corner in the pen colour.
    pDC->SetPixel(rect.right - 1, rect.top, ::GetSysColor(COLOR_3DDKSHADOW));
    rect.left += 1;
    rect.top += 1;
}

void CZeltGlyphButton::DrawFaces(CDC* pDC, const SLayout& layout)
{
    CRect rect = layout.rect;
    const BOOL bFlat = layout.bFlat;
    if (layout.kind != GLYPH_SPIN) {
        if (bFlat)
            DrawFlatFace(pDC, rect, layout.f, layout.bPressed, layout.hotFill, layout.pressedFill);
        else
            pDC->DrawFrameControl(rect, DFC_BUTTON, DFCS_BUTTONPUSH | (layout.bPressed ? DFCS_PUSHED : 0));
        return;
    }
    const int cy = layout.cy;
    // Flat halves overlap in row cy, so their frames share one line. Classic halves meet at cy,
    // and an odd height leaves that row free: for 0 to 17, cy is 8, the upper half covers rows 0
    // to 7 and the lower one 9 to 16.
    CRect upper(rect.left, rect.top, rect.right, bFlat ? cy + 1 : cy);
    CRect lower(rect.left, (!bFlat && (rect.Height() & 1)) ? cy + 1 : cy, rect.right, rect.bottom);
    if (bFlat) {
        DrawFlatFace(pDC, upper, layout.f, layout.bPressed, layout.hotFill, layout.pressedFill);
        DrawFlatFace(pDC, lower, layout.f, layout.bPressed, layout.hotFill, layout.pressedFill);
        return;
    }
    pDC->DrawFrameControl(upper, DFC_BUTTON, DFCS_BUTTONPUSH | (layout.bPressedUpper ? DFCS_PUSHED : 0));
    pDC->DrawFrameControl(lower, DFC_BUTTON, DFCS_BUTTONPUSH | (layout.bPressedLower ? DFCS_PUSHED : 0));
    // With neither half pressed, row cy gets a line in the current pen: the free row of an odd
    // height, or the first row of the lower button for an even one.
    if (!layout.bPressed)
        HLine(pDC, rect.left, rect.right, cy);
}

COLORREF CZeltGlyphButton::GlyphColor(CDC* pDC, const SLayout& layout)
{
    if (!layout.bFlat)
        return ::GetSysColor(layout.bDisabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    // Tested before the disabled state, so a flat button with both bits set gets the light glyph.
    if (layout.bPressed)
        return RGB(240, 240, 240);
    if (layout.bDisabled)
        return ::GetSysColor(COLOR_GRAYTEXT);
    // The pixel just inside the frame carries the fill. It equals hotFill after DrawFlatFace has
    // painted a hot, unpressed face, so the faces have to be painted before this call.
    if (pDC->GetPixel(layout.rect.left + 1, layout.rect.top + 1) == layout.hotFill)
        return RGB(0, 0, 0);
    return ::GetSysColor(COLOR_BTNTEXT);
}

void CZeltGlyphButton::DrawGlyph(CDC* pDC, const SLayout& layout, COLORREF glyph)
{
    const int cx = layout.cx;
    const int cy = layout.cy;
    const int s = layout.s;
    const int k = layout.k;
    switch (layout.kind) {
    case GLYPH_ARROW_UP:
        VerticalArrow(pDC, cx + s, cy + k - 3, 4, TRUE);
        break;
    case GLYPH_ARROW_DOWN:
        VerticalArrow(pDC, cx + s, cy + k, 4, FALSE);
        break;
    case GLYPH_ARROW_LEFT:
    case GLYPH_ARROW_RIGHT: {
        const BOOL bLeft = layout.kind == GLYPH_ARROW_LEFT;
        // Both arrows cover the same four columns, cx - k to cx - k + 3. The left one has its tip
        // in the first column and grows to the right, the right one starts at the last and grows
        // to the left.
        const int x0 = bLeft ? cx - k : cx - k + 3;
        const int y0 = cy - s;
        for (int i = 0; i < 4; ++i)
            VLine(pDC, bLeft ? x0 + i : x0 - i, y0 - i, y0 + i + 1);
        break;
    }
    case GLYPH_ELLIPSIS:
        DrawEllipsis(pDC, layout, glyph);
        break;
    case GLYPH_CROSS:
        DrawCross(pDC, layout);
        break;
    case GLYPH_SPIN:
        DrawSpinArrows(pDC, layout);
        break;
    default:
        break;
    }
}

void CZeltGlyphButton::DrawEllipsis(CDC* pDC, const SLayout& layout, COLORREF glyph)
{
    const CRect& rect = layout.rect;
    // The text is aligned to the bottom, so s lowers the dots by one pixel on a pressed classic
    // button.
    CRect textRect(rect.left + layout.k, rect.top, rect.right, rect.bottom + layout.s);
    // The device context belongs to the caller, so its mode and text colour are put back after
    // drawing.
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldColour = pDC->SetTextColor(glyph);
    pDC->DrawText("...", 3, textRect, DT_SINGLELINE | DT_BOTTOM | DT_CENTER);
    pDC->SetTextColor(oldColour);
    pDC->SetBkMode(oldMode);
}

void CZeltGlyphButton::DrawCross(CDC* pDC, const SLayout& layout)
{
    const CRect& rect = layout.rect;
    // The cross fills about the middle third. For a face from 0 to 18 both ways, x1 and y1 are 5,
    // x2 is 12 and y2 is 11, which gives seven rows, 5 to 11.
    int x1 = (2 * rect.left + rect.right) / 3 - 1;
    int x2 = (rect.left + 2 * rect.right) / 3;
    int y1 = (2 * rect.top + rect.bottom) / 3 - 1;
    int y2 = (rect.top + 2 * rect.bottom) / 3 - 1;
    if (layout.bFlat) {
        // A flat cross grows by one pixel to the right and down; a pressed classic one keeps its
        // size and moves by one.
        ++x2;
        ++y2;
    } else if (layout.bPressed) {
        ++x1;
        ++x2;
        ++y1;
        ++y2;
    }
    // Two parallel lines one pixel apart make a diagonal two pixels thick. They end at y2 + 1
    // because the end point isn't painted.
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2 + 1);
    pDC->MoveTo(x1 + 1, y1);
    pDC->LineTo(x2 + 1, y2 + 1);
    pDC->MoveTo(x2 - 1, y1);
    pDC->LineTo(x1 - 1, y2 + 1);
    pDC->MoveTo(x2, y1);
    pDC->LineTo(x1, y2 + 1);
}

// The upper arrow unless the lower half is pressed, the lower one unless the upper is.
void CZeltGlyphButton::DrawSpinArrows(CDC* pDC, const SLayout& layout)
{
    const CRect& rect = layout.rect;
    const BOOL bFlat = layout.bFlat;
    if (!layout.bPressedLower) {
        const int x = layout.cx + ((!bFlat && layout.bPressedUpper) ? 1 : 0);
        // The arrows sit about a quarter of the height from top and bottom. For an idle classic
        // face from 0 to 16 the upper tip is in row 2 and the lower one in row 13, with the other
        // rows towards the middle.
        const int y = (rect.bottom + 3 * rect.top) / 4 - 2 + ((bFlat || layout.bPressedUpper) ? 1 : 0);
        VerticalArrow(pDC, x, y, 3, TRUE);
    }
    if (!layout.bPressedUpper) {
        const int x = layout.cx + ((!bFlat && layout.bPressedLower) ? 1 : 0);
        const int y = (rect.top + 3 * rect.bottom) / 4 + 1 + ((!bFlat && layout.bPressedLower) ? 1 : 0);
        VerticalArrow(pDC, x, y, 3, FALSE);
    }
}
