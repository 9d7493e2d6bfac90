// GDI wrappers drawing into memory device contexts, read back pixel by pixel;
// an enhanced metafile written to a file and its header and records read back.
#include "WinTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace {

// A 32-bit top-down DIB selected into a memory DC, pixels readable directly.
class Canvas
{
public:
    Canvas(int width, int height) : m_width(width)
    {
        // The DC must exist before the bitmap can be selected into it, and the bitmap must be
        // selected before the white fill can reach its pixels.
        dc.CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height stores the top row first, which lets At() compute the index as y *
        // width + x.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel is exactly one DWORD and rows need no padding, so the width is also
        // the row stride.
        info.bmiHeader.biBitCount = 32;
        HBITMAP section = ::CreateDIBSection(dc.m_hDC, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        bitmap.Attach(section);
        m_old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    // GDI does not delete a bitmap that is still selected into a DC. The old one goes back before
    // the members are destroyed, bitmap first and dc after it.
    ~Canvas() { dc.SelectObject(m_old); }
    // GDI may batch drawing calls, so the flush must come before the direct read of the pixel
    // memory. The coordinates are not checked; callers must stay inside the canvas.
    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        const DWORD value = m_bits[y * m_width + x];
        // The DIB keeps red in the high colour byte while COLORREF keeps it in the low one. A
        // stored 0x00FF0000 thus comes back as RGB(255, 0, 0), which is 0x000000FF.
        return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }
    CDC dc;
    CBitmap bitmap;

private:
    int m_width;
    DWORD* m_bits = nullptr;
    CBitmap* m_old = nullptr;
};

// Gathers the record types into the set whose address arrives in data, so repeated kinds count
// once. Returning nonzero keeps the enumeration going; zero would stop it at the first record.
int CALLBACK CollectRecordKind(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    reinterpret_cast<std::set<DWORD>*>(data)->insert(record->iType);
    return 1;
}

} // namespace

TEST(Gdi, PensBrushesAndShapesLandOnTheirPixels)
{
    Canvas canvas(40, 40);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush blue(RGB(0, 0, 255));
    CPen* oldPen = canvas.dc.SelectObject(&red);
    CBrush* oldBrush = canvas.dc.SelectObject(&blue);
    ASSERT_NE(oldPen, nullptr);
    // A new DC starts with the stock black pen, so the wrapper returned by the first selection
    // must hold that handle.
    EXPECT_EQ(oldPen->m_hObject, ::GetStockObject(BLACK_PEN));
    // The right and bottom edges are exclusive: the red border runs along 5 and 14, the blue fill
    // lies between, and 15 stays white.
    canvas.dc.Rectangle(5, 5, 15, 15);
    const struct { int x, y; COLORREF color; } rectangle[] = {
        {5, 5, RGB(255, 0, 0)}, {14, 14, RGB(255, 0, 0)}, {10, 10, RGB(0, 0, 255)}, {15, 15, RGB(255, 255, 255)}, {4, 10, RGB(255, 255, 255)},
    };
    for (const auto& p : rectangle)
        EXPECT_EQ(canvas.At(p.x, p.y), p.color) << p.x << "," << p.y;

    // A geometric pen of width 5 with flat ends covers exactly its band.
    LOGBRUSH logBrush = {BS_SOLID, RGB(0, 128, 0), 0};
    // The width is in logical units, which are pixels in the default mapping mode. Centred on y =
    // 30, five pixels cover rows 28 to 32, and the flat end leaves x = 19 white.
    CPen wide(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 5, &logBrush);
    ASSERT_NE(wide.m_hObject, nullptr);
    EXTLOGPEN ext = {};
    EXPECT_GT(wide.GetExtLogPen(&ext), 0);
    EXPECT_EQ(ext.elpWidth, 5u);
    canvas.dc.SelectObject(&wide);
    canvas.dc.MoveTo(20, 30);
    canvas.dc.LineTo(35, 30);
    EXPECT_EQ(canvas.At(25, 30), RGB(0, 128, 0));
    EXPECT_EQ(canvas.At(25, 28), RGB(0, 128, 0));
    EXPECT_EQ(canvas.At(25, 32), RGB(0, 128, 0));
    EXPECT_EQ(canvas.At(25, 26), RGB(255, 255, 255));
    EXPECT_EQ(canvas.At(19, 30), RGB(255, 255, 255));
    // LineTo moves the current position to the end point it was given.
    EXPECT_EQ(canvas.dc.GetCurrentPosition(), CPoint(35, 30));

    // The original pen and brush go back before the local ones are destroyed, since GDI objects
    // should not be deleted while selected.
    canvas.dc.SelectObject(oldPen);
    canvas.dc.SelectObject(oldBrush);
    EXPECT_EQ(::GetCurrentObject(canvas.dc.m_hDC, OBJ_BRUSH), ::GetStockObject(WHITE_BRUSH));
}

TEST(Gdi, RegionsCombineClipAndFill)
{
    Canvas canvas(30, 30);
    CRgn left, right, both;
    left.CreateRectRgn(0, 0, 20, 20);
    right.CreateRectRgn(10, 10, 30, 30);
    // CombineRgn needs a destination region that already exists, so an empty one is created first.
    both.CreateRectRgn(0, 0, 0, 0);
    // The squares overlap from 10 to 20 on both axes, and one rectangle is reported as
    // SIMPLEREGION.
    EXPECT_EQ(both.CombineRgn(&left, &right, RGN_AND), SIMPLEREGION);
    CRect box;
    both.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(10, 10, 20, 20));
    EXPECT_TRUE(both.PtInRegion(15, 15));
    EXPECT_FALSE(both.PtInRegion(5, 5));

    CBrush black(RGB(0, 0, 0));
    canvas.dc.FillRgn(&both, &black);
    EXPECT_EQ(canvas.At(12, 12), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(21, 21), RGB(255, 255, 255));

    // Clipping to the left square keeps a fill out of the rest.
    canvas.dc.SelectClipRgn(&left);
    // The fill asks for the whole canvas; only the clip keeps (25, 25) white, a pixel the earlier
    // region fill did not touch either.
    canvas.dc.FillSolidRect(0, 0, 30, 30, RGB(200, 0, 0));
    EXPECT_EQ(canvas.At(19, 19), RGB(200, 0, 0));
    EXPECT_EQ(canvas.At(25, 25), RGB(255, 255, 255));
    // A null region removes the clip.
    canvas.dc.SelectClipRgn(nullptr);

    CRgn ellipse;
    // The ellipse is inscribed in its box, so the centre is inside and the corner (0, 0) is not.
    ellipse.CreateEllipticRgn(0, 0, 10, 10);
    EXPECT_TRUE(ellipse.PtInRegion(5, 5));
    EXPECT_FALSE(ellipse.PtInRegion(0, 0));
}

TEST(Gdi, TextFontsAndSolidFills)
{
    Canvas canvas(80, 30);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Arial"));
    LOGFONTA logFont = {};
    font.GetLogFont(&logFont);
    // A negative height asks the font mapper for a character height instead of a cell height.
    EXPECT_LT(logFont.lfHeight, 0);
    CFont* old = canvas.dc.SelectObject(&font);
    canvas.dc.SetTextColor(RGB(0, 0, 0));
    canvas.dc.SetBkMode(TRANSPARENT);
    const CSize extent = canvas.dc.GetTextExtent("HH", 2);
    EXPECT_GT(extent.cx, 0);
    EXPECT_GT(extent.cy, 0);
    canvas.dc.TextOut(2, 2, "HH", 2);
    // Counts every pixel that is not pure white, so the grey edges of smoothed glyphs count as
    // well. A low threshold is used below because exact glyph pixels depend on the font rendering.
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x)
            dark += canvas.At(x, y) != RGB(255, 255, 255);
    EXPECT_GT(dark, 10);
    EXPECT_EQ(canvas.At(79, 29), RGB(255, 255, 255));
    canvas.dc.SelectObject(old);

    // Ten pixels from (40, 5) end at (49, 14). The first colour takes the top and left edges, the
    // second the bottom and right, and the inside is not filled.
    canvas.dc.Draw3dRect(40, 5, 10, 10, RGB(255, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(40, 5), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(49, 14), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(45, 10), RGB(255, 255, 255));
}

TEST(Gdi, BitmapsPalettesAndImageLists)
{
    Canvas canvas(20, 20);
    CBitmap pattern;
    // CreateBitmap expects rows padded to 16 bits, so eight pixels still take one WORD each.
    const WORD bits[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    ASSERT_TRUE(pattern.CreateBitmap(8, 8, 1, 1, bits));
    CBrush checker(&pattern);
    // A monochrome pattern brush takes its two colours from the text and background colours of the
    // DC, so these are set before the fill.
    canvas.dc.SetTextColor(RGB(0, 0, 0));
    canvas.dc.SetBkColor(RGB(255, 255, 255));
    CRect area(0, 0, 8, 8);
    canvas.dc.FillRect(&area, &checker);
    EXPECT_NE(canvas.At(0, 0), canvas.At(1, 0));
    EXPECT_EQ(canvas.At(0, 0), canvas.At(1, 1));

    // LOGPALETTE already contains one entry, so room for three more makes four.
    LOGPALETTE* logPalette = static_cast<LOGPALETTE*>(malloc(sizeof(LOGPALETTE) + 3 * sizeof(PALETTEENTRY)));
    logPalette->palVersion = 0x300;
    logPalette->palNumEntries = 4;
    for (int i = 0; i < 4; ++i)
        logPalette->palPalEntry[i] = {static_cast<BYTE>(i * 80), 0, 0, 0};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(logPalette));
    free(logPalette);
    EXPECT_EQ(palette.GetEntryCount(), 4);
    // The reds are 0, 80, 160 and 240, so 160 matches entry 2 exactly. The source record is
    // already freed here, as the palette keeps its own entries.
    EXPECT_EQ(palette.GetNearestPaletteIndex(RGB(160, 0, 0)), 2u);

    CImageList images;
    ASSERT_TRUE(images.Create(4, 4, ILC_COLOR24, 0, 2));
    CBitmap strip;
    // Made compatible with the canvas, which holds a colour bitmap. A fresh memory DC holds a
    // monochrome one, and a strip made from it could not keep red and green.
    strip.CreateCompatibleBitmap(&canvas.dc, 8, 4);
    CDC source;
    source.CreateCompatibleDC(&canvas.dc);
    CBitmap* oldSource = source.SelectObject(&strip);
    source.FillSolidRect(0, 0, 4, 4, RGB(255, 0, 0));
    source.FillSolidRect(4, 0, 4, 4, RGB(0, 255, 0));
    // The strip is taken out of its DC before the image list reads it, because a bitmap should not
    // be in use by another DC then.
    source.SelectObject(oldSource);
    // The strip is 8 pixels wide and an image 4, so one call adds two images. The result is the
    // index of the first, hence 0 with a count of 2.
    EXPECT_EQ(images.Add(&strip, static_cast<CBitmap*>(nullptr)), 0);
    EXPECT_EQ(images.GetImageCount(), 2);
    // Image 1 is the green half and covers 12 to 15, so (17, 17) stays white.
    EXPECT_TRUE(images.Draw(&canvas.dc, 1, CPoint(12, 12), ILD_NORMAL));
    EXPECT_EQ(canvas.At(13, 13), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(17, 17), RGB(255, 255, 255));
}

TEST(Gdi, TemporaryWrappersOfSelectedObjectsAreFreedAtIdle)
{
    Canvas canvas(4, 4);
    // Created and selected through the plain API, so no wrapper owns this pen and the test must
    // deselect and delete it itself.
    HPEN raw = ::CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HGDIOBJ before = ::SelectObject(canvas.dc.m_hDC, raw);
    CPen* wrapper = canvas.dc.GetCurrentPen();
    EXPECT_EQ(wrapper->m_hObject, raw);
    // While the temporary wrapper lives, looking up the same handle gives the same object.
    EXPECT_EQ(CGdiObject::FromHandle(raw), wrapper);
    // After this call the wrapper pointer is dangling; the checks below use only the raw handle.
    AfxDeleteTempMaps();
    // The temporary wrapper went without deleting the pen it wrapped.
    LOGPEN logPen = {};
    EXPECT_EQ(::GetObjectA(raw, sizeof logPen, &logPen), static_cast<int>(sizeof logPen));
    EXPECT_EQ(logPen.lopnColor, RGB(1, 2, 3));
    ::SelectObject(canvas.dc.m_hDC, before);
    ::DeleteObject(raw);

    // A wrapper that owns its handle deletes it.
    HBRUSH owned = nullptr;
    {
        CBrush brush(RGB(9, 9, 9));
        // The handle value is kept past the scope to ask GDI about it; GetObjectType gives 0 for a
        // handle that is no longer valid.
        owned = static_cast<HBRUSH>(brush.m_hObject);
    }
    EXPECT_EQ(::GetObjectType(owned), 0u);
}

TEST(Gdi, EnhancedMetafileWrittenAndReadBack)
{
    char folder[MAX_PATH];
    ::GetTempPathA(MAX_PATH, folder);
    // With a unique number of 0, GetTempFileNameA also creates the file, so the metafile replaces
    // it and the test deletes it at the end.
    char path[MAX_PATH];
    ::GetTempFileNameA(folder, "emf", 0, path);
    {
        CMetaFileDC metafile;
        // The frame is measured in hundredths of a millimetre, so this is 20 by 10 mm.
        CRect bounds(0, 0, 2000, 1000);
        // The description is two strings, each ended by a NUL, with one more NUL from the literal
        // to close the list.
        ASSERT_TRUE(metafile.CreateEnhanced(nullptr, path, &bounds, "OrvFrame\0Probe\0"));
        CBrush brush(RGB(10, 20, 30));
        CBrush* old = metafile.SelectObject(&brush);
        metafile.Rectangle(10, 10, 60, 40);
        metafile.MoveTo(0, 0);
        metafile.LineTo(50, 50);
        metafile.SelectObject(old);
        // The caller owns the returned handle. Deleting it frees the handle but leaves the file on
        // disk, which is why it can be opened again below.
        HENHMETAFILE closed = metafile.CloseEnhanced();
        ASSERT_NE(closed, nullptr);
        ::DeleteEnhMetaFile(closed);
    }
    HENHMETAFILE read = ::GetEnhMetaFileA(path);
    ASSERT_NE(read, nullptr);
    ENHMETAHEADER header = {};
    ASSERT_EQ(::GetEnhMetaFileHeader(read, sizeof header, &header), sizeof header);
    EXPECT_EQ(header.dSignature, static_cast<DWORD>(ENHMETA_SIGNATURE));
    EXPECT_EQ(header.rclFrame.right, 2000);
    EXPECT_EQ(header.rclFrame.bottom, 1000);
    EXPECT_GE(header.nRecords, 5u);
    char description[32] = {};
    ::GetEnhMetaFileDescriptionA(read, sizeof description, description);
    // The comparison stops at the first NUL, so only the first of the two strings is checked.
    EXPECT_STREQ(description, "OrvFrame");

    std::set<DWORD> kinds;
    ::EnumEnhMetaFile(nullptr, read, CollectRecordKind, &kinds, nullptr);
    // Checks presence only; extra records and their order do not matter.
    for (DWORD kind : {EMR_HEADER, EMR_CREATEBRUSHINDIRECT, EMR_RECTANGLE, EMR_MOVETOEX, EMR_LINETO, EMR_EOF})
        EXPECT_TRUE(kinds.count(kind)) << kind;
    ::DeleteEnhMetaFile(read);
    ::DeleteFileA(path);
}
