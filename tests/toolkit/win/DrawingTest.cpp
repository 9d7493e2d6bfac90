// Drawing tools and ramps drawn into memory device contexts, checked by pixels.
#include "ToolkitWinSupport.h"
#include "ZeltBrushSelector.h"
#include "ZeltControlDraw.h"
#include "ZeltGlyphButton.h"
#include "ZeltGradientFill.h"
#include "ZeltMemDC.h"
#include "ZeltPaletteManager.h"
#include "ZeltPenSelector.h"

#include <gtest/gtest.h>

TEST(Drawing, MemoryContextCopiesItsRectangleOnly)
{
    PixelCanvas canvas(40, 30);
    {
        CZeltMemDC memory(canvas.DC(), CRect(10, 5, 30, 25));
        memory.FillSolidRect(0, 0, 40, 30, RGB(0, 128, 0)); // clipped to the rectangle's bands
        memory.SetPixel(10, 5, RGB(1, 2, 3));
        EXPECT_EQ(canvas.Pixel(15, 15), RGB(255, 255, 255)); // nothing reaches the target before the end
    }
    EXPECT_EQ(canvas.Pixel(10, 5), RGB(1, 2, 3));
    EXPECT_EQ(canvas.Pixel(29, 24), RGB(0, 128, 0));
    EXPECT_EQ(canvas.Pixel(9, 15), RGB(255, 255, 255));
    EXPECT_EQ(canvas.Pixel(30, 15), RGB(255, 255, 255));
    EXPECT_EQ(canvas.Pixel(15, 4), RGB(255, 255, 255));
    EXPECT_EQ(canvas.Pixel(15, 25), RGB(255, 255, 255));
}

TEST(Drawing, SelectorsPaintAndRestore)
{
    PixelCanvas canvas(30, 30);
    CDC* pDC = canvas.DC();
    HGDIOBJ oldPen = ::GetCurrentObject(pDC->m_hDC, OBJ_PEN);
    HGDIOBJ oldBrush = ::GetCurrentObject(pDC->m_hDC, OBJ_BRUSH);
    {
        CZeltPenSelector pen(pDC, RGB(255, 0, 0));
        CZeltBrushSelector brush(pDC, RGB(0, 0, 255));
        pDC->Rectangle(0, 0, 10, 10);
        pen.SetColor(RGB(0, 255, 0));
        brush.SetColor(static_cast<COLORREF>(-1)); // the null brush: no interior
        pDC->Rectangle(15, 15, 25, 25);
    }
    EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.Pixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(canvas.Pixel(15, 20), RGB(0, 255, 0));
    EXPECT_EQ(canvas.Pixel(20, 20), RGB(255, 255, 255));
    EXPECT_EQ(::GetCurrentObject(pDC->m_hDC, OBJ_PEN), oldPen);
    EXPECT_EQ(::GetCurrentObject(pDC->m_hDC, OBJ_BRUSH), oldBrush);
}

TEST(Drawing, GradientDirections)
{
    PixelCanvas canvas(101, 101);
    ZeltGradientFill(canvas.DC(), 0, 0, 101, 10, RGB(0, 0, 0), RGB(200, 100, 0), TRUE);
    EXPECT_LE(Distance(canvas.Pixel(0, 5), RGB(0, 0, 0)), 6);
    EXPECT_LE(Distance(canvas.Pixel(100, 5), RGB(200, 100, 0)), 6);
    EXPECT_LE(Distance(canvas.Pixel(50, 5), RGB(100, 50, 0)), 6);
    // Vertical: colour 2 at the top, colour 1 at the bottom.
    ZeltGradientFill(canvas.DC(), 0, 20, 10, 101, RGB(0, 0, 0), RGB(0, 0, 240), FALSE);
    EXPECT_LE(Distance(canvas.Pixel(5, 20), RGB(0, 0, 240)), 6);
    EXPECT_LE(Distance(canvas.Pixel(5, 100), RGB(0, 0, 0)), 6);
}

TEST(Drawing, RampsDrawnByPosition)
{
    CZeltPaletteManager manager;
    PixelCanvas canvas(120, 120);
    // Grayscale left to right over 100 pixels.
    manager.DrawPalette(canvas.DC(), 1, CRect(0, 0, 100, 10), TRUE);
    EXPECT_LE(Distance(canvas.Pixel(0, 5), RGB(0, 0, 0)), 6);
    EXPECT_LE(Distance(canvas.Pixel(99, 5), RGB(255, 255, 255)), 9);
    EXPECT_LE(Distance(canvas.Pixel(50, 5), RGB(128, 128, 128)), 9);
    EXPECT_EQ(canvas.Pixel(100, 5), RGB(255, 255, 255)); // nothing outside
    // "Hot" bottom to top: black at the bottom, red at a third, white at the top.
    manager.DrawPalette(canvas.DC(), 6, CRect(0, 20, 10, 120), FALSE);
    EXPECT_LE(Distance(canvas.Pixel(5, 119), RGB(0, 0, 0)), 9);
    EXPECT_LE(Distance(canvas.Pixel(5, 120 - 34), RGB(255, 0, 0)), 20);
    EXPECT_LE(Distance(canvas.Pixel(5, 20), RGB(255, 255, 255)), 9);
    // Stops inside the range: solid bands before the first and after the last.
    CZeltPalette palette;
    palette.AddPaletteData(20, RGB(0, 200, 0));
    palette.AddPaletteData(60, RGB(200, 0, 0));
    PixelCanvas strip(100, 4);
    palette.Draw(strip.DC(), CRect(0, 0, 100, 4), TRUE);
    EXPECT_EQ(strip.Pixel(0, 1), RGB(0, 200, 0));
    EXPECT_EQ(strip.Pixel(19, 1), RGB(0, 200, 0));
    EXPECT_EQ(strip.Pixel(60, 1), RGB(200, 0, 0));
    EXPECT_EQ(strip.Pixel(99, 1), RGB(200, 0, 0));
    EXPECT_LE(Distance(strip.Pixel(40, 1), RGB(100, 100, 0)), 9);
    // Bad index and an empty ramp draw nothing.
    PixelCanvas blank(10, 10);
    manager.DrawPalette(blank.DC(), 8, CRect(0, 0, 10, 10), TRUE);
    CZeltPalette().Draw(blank.DC(), CRect(0, 0, 10, 10), TRUE);
    EXPECT_EQ(blank.CountPixels(RGB(255, 255, 255), CRect(0, 0, 10, 10)), 100);
}

TEST(Drawing, GlyphButtonFacesAndArrows)
{
    const COLORREF hotFill = CZeltControlDraw::HLSTransform(::GetSysColor(COLOR_HIGHLIGHT), 70, -57);
    const COLORREF pressedFill = CZeltControlDraw::HLSTransform(::GetSysColor(COLOR_HIGHLIGHT), 50, -50);
    {
        // Flat and hot: highlight frame, hot fill, black arrow.
        PixelCanvas canvas(20, 20);
        CZeltGlyphButton button(GLYPH_ARROW_DOWN | GLYPH_FLAT | GLYPH_HOT, CRect(0, 0, 16, 16));
        button.Draw(canvas.DC());
        EXPECT_EQ(canvas.Pixel(0, 0), ::GetSysColor(COLOR_HIGHLIGHT));
        EXPECT_EQ(canvas.Pixel(2, 2), hotFill);
        // Down arrow: cx 8, cy 8, k 2; the widest row runs from 5 to 11 at y 7.
        EXPECT_EQ(canvas.Pixel(8, 10), RGB(0, 0, 0));
        EXPECT_EQ(canvas.Pixel(5, 7), RGB(0, 0, 0));
        EXPECT_EQ(canvas.Pixel(11, 7), RGB(0, 0, 0));
        EXPECT_EQ(canvas.Pixel(12, 7), hotFill);
        EXPECT_EQ(canvas.CountPixels(RGB(0, 0, 0), CRect(1, 1, 15, 15)), 1 + 3 + 5 + 7);
    }
    {
        // Flat and pressed: pressed fill, light glyph.
        PixelCanvas canvas(20, 20);
        CZeltGlyphButton button(GLYPH_ARROW_UP | GLYPH_FLAT | GLYPH_HOT | GLYPH_PRESSED, CRect(0, 0, 16, 16));
        button.Draw(canvas.DC());
        EXPECT_EQ(canvas.Pixel(2, 2), pressedFill);
        EXPECT_EQ(canvas.CountPixels(RGB(240, 240, 240), CRect(1, 1, 15, 15)), 1 + 3 + 5 + 7);
    }
    {
        // Flat, not hot, no frame: only the glyph is drawn.
        PixelCanvas canvas(20, 20);
        CZeltGlyphButton button(GLYPH_CROSS | GLYPH_FLAT | GLYPH_NOFRAME, CRect(0, 0, 16, 16));
        button.Draw(canvas.DC());
        EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 255, 255));
        EXPECT_EQ(canvas.Pixel(2, 2), RGB(255, 255, 255));
        EXPECT_GT(canvas.CountPixels(::GetSysColor(COLOR_BTNTEXT), CRect(0, 0, 16, 16)), 8);
    }
    {
        // The flags given to Draw replace the stored ones; disabled glyphs are grey.
        PixelCanvas canvas(20, 20);
        CZeltGlyphButton button(GLYPH_ARROW_LEFT, CRect(0, 0, 16, 16));
        button.Draw(canvas.DC(), GLYPH_ARROW_RIGHT | GLYPH_FLAT | GLYPH_DISABLED | GLYPH_EDGE);
        EXPECT_EQ(canvas.Pixel(0, 0), ::GetSysColor(COLOR_BTNSHADOW));
        EXPECT_EQ(canvas.Pixel(2, 2), ::GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(canvas.CountPixels(::GetSysColor(COLOR_GRAYTEXT), CRect(1, 1, 15, 15)), 1 + 3 + 5 + 7);
    }
    {
        // Classic spin: two push faces; an up arrow at y 4..6, a down arrow at y 17..19.
        PixelCanvas canvas(20, 30);
        CZeltGlyphButton button(GLYPH_SPIN, CRect(0, 0, 16, 24));
        button.Draw(canvas.DC());
        const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
        EXPECT_EQ(canvas.CountPixels(text, CRect(3, 2, 13, 9)), 1 + 3 + 5);
        EXPECT_EQ(canvas.CountPixels(text, CRect(3, 15, 13, 22)), 1 + 3 + 5);
        EXPECT_EQ(canvas.Pixel(8, 4), text);
        EXPECT_EQ(canvas.Pixel(8, 19), text);
    }
}
