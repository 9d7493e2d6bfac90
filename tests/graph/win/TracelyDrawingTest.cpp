/*
 * Draws legends, markers, data labels and grid lines into a memory bitmap and checks single
 * pixels, without a window. Each test makes a MemoryCanvas, passes its CDC to the drawing code and
 * reads pixels at points worked out from known coordinates or from the rectangles the library
 * reports. Layout has to come before those rectangles are read. Expected colours are COLORREF
 * values with red in the low byte, so 0x0000FF is red.
 */
#include "TracelyDataLabel.h"
#include "TracelySubplot.h"

#include "OrvWin.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A white 32-bit memory bitmap with a CDC on it.
class MemoryCanvas
{
public:
    MemoryCanvas(int width, int height)
    {
        m_hDC = ::CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height stores the top row first.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_hBitmap = ::CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // The DC's first bitmap is kept because a bitmap cannot be deleted while it is selected;
        // the destructor selects the old one back before deleting.
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        RECT all = {0, 0, width, height};
        ::FillRect(m_hDC, &all, (HBRUSH)::GetStockObject(WHITE_BRUSH));
        m_dc.Attach(m_hDC);
    }
    ~MemoryCanvas()
    {
        // Detached first, or the CDC's destructor would delete the same handle a second time.
        m_dc.Detach();
        ::SelectObject(m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hDC);
    }
    CDC* DC() { return &m_dc; }
    COLORREF Pixel(int x, int y) { return ::GetPixel(m_hDC, x, y); }

private:
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    CDC m_dc;
};

} // namespace

TEST(TracelyDrawing, LegendSizeAndPlacementByPixels)
{
    MemoryCanvas canvas(260, 200);
    CTracelySubplot subplot;
    subplot.SetRect(0, 0, 200, 150);
    CTracelyPlotData* curve = subplot.AddDataSeries("first", {CTracelyPoint(0, 0), CTracelyPoint(1, 1)}, FALSE,
                                                    FALSE, FALSE);
    CTracelyLegend* legend = subplot.GetLegend();
    const CSize needed = legend->GetNeededSize(canvas.DC());
    legend->RecalcLayout();
    SIZE name = {0, 0};
    {
        // Measures the name in the font the legend is expected to use, so the expected size
        // follows the fonts of the machine instead of fixed numbers.
        HGDIOBJ old = ::SelectObject(AfxGetSafeHdc(canvas.DC()), ::CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0,
            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_ROMAN | VARIABLE_PITCH,
            "Times New Roman"));
        ::GetTextExtentPoint32A(AfxGetSafeHdc(canvas.DC()), "first", 5, &name);
        ::DeleteObject(::SelectObject(AfxGetSafeHdc(canvas.DC()), old));
    }
    EXPECT_EQ(name.cx + 41, needed.cx);
    // A row is as high as its text but at least 10: a text height of 16 gives 16 + 6 = 22 in all,
    // one of 8 would give 10 + 6 = 16.
    const int b = std::max((int)name.cy, 10);
    EXPECT_EQ(b + 3 + 3, needed.cy);
    const CRect r = legend->GetRect();
    // One pixel inside the subplot's right edge of 200. As right is exclusive, the frame's last
    // column is 198.
    EXPECT_EQ(199, r.right);
    EXPECT_EQ(0, r.top);

    legend->Draw(canvas.DC());
    EXPECT_EQ(0x000000u, canvas.Pixel(r.right - 1, r.top + 2));   // frame
    EXPECT_EQ(0x808080u, canvas.Pixel(r.right + 2, r.bottom + 2)); // shadow
    // Just past the shadow; the canvas is wider than the subplot to leave room for both points.
    EXPECT_EQ(0xFFFFFFu, canvas.Pixel(r.right + 5, r.bottom + 5));
    // The middle of the single row: with a text height of 16 this is 0 + 8 + 3 = 11.
    const int y = r.top + std::max((int)name.cy, 10) / 2 + 3;
    EXPECT_EQ(curve->GetColor(), canvas.Pixel(r.left + 10, y)); // line sample

    // Hidden curves only: nothing at all is drawn.
    MemoryCanvas empty(260, 200);
    curve->SetVisible(FALSE);
    legend->Draw(empty.DC());
    EXPECT_EQ(0xFFFFFFu, empty.Pixel(r.right - 1, r.top + 2));
}

TEST(TracelyDrawing, MarkersEndOnePixelPastTheirNominalEnd)
{
    MemoryCanvas canvas(100, 100);
    HDC hDC = AfxGetSafeHdc(canvas.DC());
    HGDIOBJ old = ::SelectObject(hDC, ::GetStockObject(BLACK_PEN));
    // Sizes 9 and 8 both reach 4 pixels from the centre: 46 = 50 - 4 here, and 16 = 20 - 4 for the
    // square below.
    CTracelyTransform::DrawMarker(canvas.DC(), 50, 50, 4, 9); // plus, h = 4
    // Each stroke ends one pixel right and one down of its nominal end, so it leans by a pixel.
    EXPECT_EQ(0x000000u, canvas.Pixel(46, 50));
    // GDI leaves out the last pixel of a line, so the stroke from (46, 50) to (55, 51) paints (54,
    // 51) but not (55, 51).
    EXPECT_EQ(0x000000u, canvas.Pixel(54, 51));
    EXPECT_EQ(0xFFFFFFu, canvas.Pixel(55, 51));
    EXPECT_EQ(0x000000u, canvas.Pixel(50, 46));
    EXPECT_EQ(0x000000u, canvas.Pixel(51, 54));
    EXPECT_EQ(0xFFFFFFu, canvas.Pixel(51, 55));
    CTracelyTransform::DrawMarker(canvas.DC(), 20, 20, 0, 8); // square, h = 4
    EXPECT_EQ(0x000000u, canvas.Pixel(16, 16));
    EXPECT_EQ(0x000000u, canvas.Pixel(24, 24));
    EXPECT_EQ(0xFFFFFFu, canvas.Pixel(20, 20));
    ::SelectObject(hDC, old);
}

TEST(TracelyDrawing, DataLabelBoxAndSnapLine)
{
    MemoryCanvas canvas(400, 300);
    CTracelySubplot subplot;
    subplot.SetRect(0, 0, 400, 300);
    CTracelyPlotData* curve = subplot.AddDataSeries("c", {CTracelyPoint(0, 0), CTracelyPoint(10, 10)}, FALSE, FALSE,
                                                    FALSE);
    // Fits the axes to the data first, so that ToScreenX maps 5.0 with the range that is drawn.
    subplot.ShowAll();
    CTracelyTransform* tr = subplot.GetDataSeries()->GetTransform();
    CTracelyDataLabel label(&subplot, curve, tr->ToScreenX(5.0), 0);
    ASSERT_TRUE(label.IsPlaced());
    const CRect box = label.GetRect();
    const CPoint a = label.GetAnchor();
    // The box lies to the upper right of the anchor, 10 pixels off both ways; screen y grows
    // downwards, hence the minus for the bottom.
    EXPECT_EQ(a.x + 10, box.left);
    EXPECT_EQ(a.y - 10, box.bottom);
    label.Draw(canvas.DC());
    EXPECT_EQ(0x0000FFu, canvas.Pixel(a.x, a.y));             // anchor circle
    EXPECT_EQ(0x000000u, canvas.Pixel(box.left, box.top + 3)); // outline
    // The fill, a pale yellow (red and green FF, blue E0), read two pixels in to miss the outline.
    EXPECT_EQ(0xE0FFFFu, canvas.Pixel(box.right - 2, box.bottom - 2));
    EXPECT_EQ(0x808080u, canvas.Pixel(box.right + 2, box.bottom + 2));
    // A new layout with unchanged axes keeps the label, so its disappearance below is due to the
    // zoom.
    label.RecalcLayout(TRUE);
    EXPECT_TRUE(label.IsPlaced());
    // A zoom that leaves the point outside the plot area hides the label.
    subplot.ZoomX(250, 350, TRUE);
    label.RecalcLayout(TRUE);
    EXPECT_FALSE(label.IsPlaced());
}

TEST(TracelyDrawing, GridLinesStayOffThePlotAreaEdges)
{
    MemoryCanvas canvas(130, 130);
    CTracelyTransform tr;
    // One data unit is one pixel: x = 98 falls on column 108, and as y counts upwards, y = 1 falls
    // on row 109.
    tr.Set(10, 10, 110, 110, 0.0, 0.0, 100.0, 100.0);
    HGDIOBJ old = ::SelectObject(AfxGetSafeHdc(canvas.DC()), ::GetStockObject(BLACK_PEN));
    // Columns 10, 109 and 108; the first two touch or adjoin an edge and stay blank.
    for (double v : {0.0, 99.0, 98.0})
        tr.DrawVerticalLine(canvas.DC(), v, 11, 0, 98);
    // Rows 110, 109, 10 and 11. Next to the bottom edge a line is left out, next to the top edge
    // it is drawn.
    for (double v : {0.0, 1.0, 100.0, 99.0})
        tr.DrawHorizontalLine(canvas.DC(), 11, v, 98, 0);
    ::SelectObject(AfxGetSafeHdc(canvas.DC()), old);
    EXPECT_EQ(0xFFFFFFu, canvas.Pixel(10, 30));  // left edge
    EXPECT_EQ(0xFFFFFFu, canvas.Pixel(109, 30)); // one pixel inside the right edge
    EXPECT_EQ(0x000000u, canvas.Pixel(108, 30));
    EXPECT_EQ(0xFFFFFFu, canvas.Pixel(30, 110)); // bottom edge
    EXPECT_EQ(0xFFFFFFu, canvas.Pixel(30, 109)); // one pixel inside it
    EXPECT_EQ(0xFFFFFFu, canvas.Pixel(30, 10));  // top edge
    EXPECT_EQ(0x000000u, canvas.Pixel(30, 11));
}
