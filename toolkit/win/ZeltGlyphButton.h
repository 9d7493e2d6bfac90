#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

#define GLYPH_ARROW_UP 1
#define GLYPH_ARROW_DOWN 2
#define GLYPH_ARROW_LEFT 3
#define GLYPH_ARROW_RIGHT 4
#define GLYPH_SPIN 5
#define GLYPH_ELLIPSIS 7
#define GLYPH_CROSS 8
#define GLYPH_DISABLED 0x0100
#define GLYPH_EDGE 0x0200
#define GLYPH_FLAT 0x0800
#define GLYPH_PRESSED 0x1000
#define GLYPH_PRESSED_LOWER 0x2000
#define GLYPH_HOT 0x4000
#define GLYPH_NOFRAME 0x8000

// The small glyph buttons of combo boxes, pickers and spin buttons: the glyph
// kind in the low byte of the flags, the state bits above, classic or flat.
class FENWRIGHT_API CZeltGlyphButton
{
public:
    CZeltGlyphButton();
    CZeltGlyphButton(WORD wFlags, const CRect& rect);
    virtual ~CZeltGlyphButton();

    // Non-zero flags replace the stored ones for this call.
    virtual void Draw(CDC* pDC, WORD wFlags = 0);

    WORD m_wFlags;
    CRect m_rect;

private:
    // The flags of one call taken apart, the face rectangle and the glyph's centre and offsets.
    struct SLayout;

    // The classic edge: top and left lines, the face moved in by one pixel.
    static void DrawEdge(CDC* pDC, CRect& rect);
    // One face, or the two halves of a spin button.
    void DrawFaces(CDC* pDC, const SLayout& layout);
    void DrawFlatFace(CDC* pDC, const CRect& rect, WORD f, BOOL bPressed, COLORREF hotFill, COLORREF pressedFill);
    // The glyph's colour; a flat face is read back for its hot fill.
    static COLORREF GlyphColor(CDC* pDC, const SLayout& layout);
    static void DrawGlyph(CDC* pDC, const SLayout& layout, COLORREF glyph);
    static void DrawEllipsis(CDC* pDC, const SLayout& layout, COLORREF glyph);
    static void DrawCross(CDC* pDC, const SLayout& layout);
    static void DrawSpinArrows(CDC* pDC, const SLayout& layout);
};
