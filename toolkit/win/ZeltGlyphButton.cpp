#include "ZeltGlyphButton.h"

#include "ZeltBrushSelector.h"
#include "ZeltControlDraw.h"
#include "ZeltPenSelector.h"

namespace {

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
    for (int i = 0; i < rows; ++i)
        HLine(pDC, x - i, x + i + 1, bUp ? y + i : y - i);
}

} // namespace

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
    const WORD f = wFlags ? wFlags : m_wFlags;
    const int kind = f & 0xFF;
    const BOOL bFlat = (f & GLYPH_FLAT) != 0;
    const BOOL bPressedUpper = (f & GLYPH_PRESSED) != 0;
    const BOOL bPressedLower = (f & GLYPH_PRESSED_LOWER) != 0;
    const BOOL bPressed = bPressedUpper || bPressedLower;
    const BOOL bDisabled = (f & GLYPH_DISABLED) != 0;
    CRect rect = m_rect;

    CZeltPenSelector pen(pDC, ::GetSysColor(COLOR_BTNFACE));
    CZeltBrushSelector brush(pDC, ::GetSysColor(COLOR_BTNFACE));

    if (!bFlat && (m_wFlags & GLYPH_EDGE)) {
        pDC->MoveTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.left, rect.top);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->SetPixel(rect.right - 1, rect.top, ::GetSysColor(COLOR_3DDKSHADOW));
        rect.left += 1;
        rect.top += 1;
    }

    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF hotFill = CZeltControlDraw::HLSTransform(highlight, 70, -57);
    const COLORREF pressedFill = CZeltControlDraw::HLSTransform(highlight, 50, -50);

    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    const int s = (!bFlat && bPressed) ? 1 : 0;
    const int k = (!bFlat && !bPressed) ? 1 : 2;

    // Faces first; the glyph colour may depend on the painted fill.
    if (kind == GLYPH_SPIN) {
        CRect upper(rect.left, rect.top, rect.right, bFlat ? cy + 1 : cy);
        CRect lower(rect.left, (!bFlat && (rect.Height() & 1)) ? cy + 1 : cy, rect.right, rect.bottom);
        if (bFlat) {
            DrawFlatFace(pDC, upper, f, bPressed, hotFill, pressedFill);
            DrawFlatFace(pDC, lower, f, bPressed, hotFill, pressedFill);
        } else {
            pDC->DrawFrameControl(upper, DFC_BUTTON, DFCS_BUTTONPUSH | (bPressedUpper ? DFCS_PUSHED : 0));
            pDC->DrawFrameControl(lower, DFC_BUTTON, DFCS_BUTTONPUSH | (bPressedLower ? DFCS_PUSHED : 0));
            if (!bPressed)
                HLine(pDC, rect.left, rect.right, cy);
        }
    } else if (!bFlat) {
        pDC->DrawFrameControl(rect, DFC_BUTTON, DFCS_BUTTONPUSH | (bPressed ? DFCS_PUSHED : 0));
    } else {
        DrawFlatFace(pDC, rect, f, bPressed, hotFill, pressedFill);
    }

    COLORREF glyph;
    if (!bFlat)
        glyph = ::GetSysColor(bDisabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    else if (bPressed)
        glyph = RGB(240, 240, 240);
    else if (bDisabled)
        glyph = ::GetSysColor(COLOR_GRAYTEXT);
    else if (pDC->GetPixel(rect.left + 1, rect.top + 1) == hotFill)
        glyph = RGB(0, 0, 0);
    else
        glyph = ::GetSysColor(COLOR_BTNTEXT);
    pen.SetColor(glyph);

    switch (kind) {
    case GLYPH_ARROW_UP:
        VerticalArrow(pDC, cx + s, cy + k - 3, 4, TRUE);
        break;
    case GLYPH_ARROW_DOWN:
        VerticalArrow(pDC, cx + s, cy + k, 4, FALSE);
        break;
    case GLYPH_ARROW_LEFT:
    case GLYPH_ARROW_RIGHT: {
        const BOOL bLeft = kind == GLYPH_ARROW_LEFT;
        const int x0 = bLeft ? cx - k : cx - k + 3;
        const int y0 = cy - s;
        for (int i = 0; i < 4; ++i)
            VLine(pDC, bLeft ? x0 + i : x0 - i, y0 - i, y0 + i + 1);
        break;
    }
    case GLYPH_ELLIPSIS: {
        CRect textRect(rect.left + k, rect.top, rect.right, rect.bottom + s);
        const int oldMode = pDC->SetBkMode(TRANSPARENT);
        const COLORREF oldColour = pDC->SetTextColor(glyph);
        pDC->DrawText("...", 3, textRect, DT_SINGLELINE | DT_BOTTOM | DT_CENTER);
        pDC->SetTextColor(oldColour);
        pDC->SetBkMode(oldMode);
        break;
    }
    case GLYPH_CROSS: {
        int x1 = (2 * rect.left + rect.right) / 3 - 1;
        int x2 = (rect.left + 2 * rect.right) / 3;
        int y1 = (2 * rect.top + rect.bottom) / 3 - 1;
        int y2 = (rect.top + 2 * rect.bottom) / 3 - 1;
        if (bFlat) {
            ++x2;
            ++y2;
        } else if (bPressed) {
            ++x1;
            ++x2;
            ++y1;
            ++y2;
        }
        pDC->MoveTo(x1, y1);
        pDC->LineTo(x2, y2 + 1);
        pDC->MoveTo(x1 + 1, y1);
        pDC->LineTo(x2 + 1, y2 + 1);
        pDC->MoveTo(x2 - 1, y1);
        pDC->LineTo(x1 - 1, y2 + 1);
        pDC->MoveTo(x2, y1);
        pDC->LineTo(x1, y2 + 1);
        break;
    }
    case GLYPH_SPIN: {
        if (!bPressedLower) {
            const int x = cx + ((!bFlat && bPressedUpper) ? 1 : 0);
            const int y = (rect.bottom + 3 * rect.top) / 4 - 2 + ((bFlat || bPressedUpper) ? 1 : 0);
            VerticalArrow(pDC, x, y, 3, TRUE);
        }
        if (!bPressedUpper) {
            const int x = cx + ((!bFlat && bPressedLower) ? 1 : 0);
            const int y = (rect.top + 3 * rect.bottom) / 4 + 1 + ((!bFlat && bPressedLower) ? 1 : 0);
            VerticalArrow(pDC, x, y, 3, FALSE);
        }
        break;
    }
    default:
        break;
    }
}
