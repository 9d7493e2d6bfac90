/*
 * Checks how CTracelyMemDC buffers painting for a clipped DC, and when its shared bitmap grows or
 * is kept. Each paint is a block of its own: the constructor prepares the buffer, the test may
 * paint into it, and the end of the block brings the result to the target. The bitmap is static
 * state that outlives the blocks, so it is deleted first and the order of the steps matters.
 */
#include "TracelyMemDC.h"

#include <gtest/gtest.h>

namespace {

// A 32-bit DIB of a given size on a DC whose background colour is white.
struct Target {
    Target(int width, int height)
    {
        hDC = ::CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        hBitmap = ::CreateDIBSection(hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        hOld = ::SelectObject(hDC, hBitmap);
        RECT all = {0, 0, width, height};
        // Grey marks untouched pixels and differs from both the white background and the red
        // paint, so the three outcomes can be told apart.
        HBRUSH grey = ::CreateSolidBrush(0x404040);
        ::FillRect(hDC, &all, grey);
        ::DeleteObject(grey);
        ::SetBkColor(hDC, 0xFFFFFF);
        dc.Attach(hDC);
    }
    ~Target()
    {
        dc.Detach();
        ::SelectObject(hDC, hOld);
        ::DeleteObject(hBitmap);
        ::DeleteDC(hDC);
    }
    void Clip(int l, int t, int r, int b)
    {
        // SelectClipRgn works with a copy of the region, so this one can be deleted at once.
        HRGN rgn = ::CreateRectRgn(l, t, r, b);
        ::SelectClipRgn(hDC, rgn);
        ::DeleteObject(rgn);
    }
    HDC hDC;
    HBITMAP hBitmap;
    HGDIOBJ hOld;
    CDC dc;
};

void PaintRed(CDC* pDC, int l, int t, int r, int b)
{
    HBRUSH red = ::CreateSolidBrush(0x0000FF);
    HGDIOBJ old = ::SelectObject(AfxGetSafeHdc(pDC), red);
    // Without a pen no border is drawn and the shape ends one pixel earlier at the right and
    // bottom; the tested pixels keep clear of those edges.
    HGDIOBJ oldPen = ::SelectObject(AfxGetSafeHdc(pDC), ::GetStockObject(NULL_PEN));
    ::Rectangle(AfxGetSafeHdc(pDC), l, t, r, b);
    ::SelectObject(AfxGetSafeHdc(pDC), oldPen);
    ::SelectObject(AfxGetSafeHdc(pDC), old);
    ::DeleteObject(red);
}

} // namespace

TEST(TracelyMemDC, StripRepaintAfterTheSharedBitmapShrankElsewhere)
{
    CTracelyMemDC::DeleteBuffer();
    {
        Target small(120, 60);
        small.Clip(0, 0, 100, 50);
        CTracelyMemDC mem(&small.dc, SRCCOPY);
        EXPECT_TRUE(mem.IsBuffered());
    }
    EXPECT_EQ(CSize(100, 50), CTracelyMemDC::GetBufferSize());

    Target large(400, 300);
    // This strip is 100 x 50, just the size of the existing bitmap, but it starts at (300, 250).
    // Comparing sizes alone would keep a bitmap too small for those coordinates; 400 x 300 is
    // needed.
    large.Clip(300, 250, 400, 300);
    {
        CTracelyMemDC mem(&large.dc, SRCCOPY);
        EXPECT_EQ(CSize(400, 300), CTracelyMemDC::GetBufferSize());
        // Given in target coordinates and larger than the clip, so red can show in columns 300 to
        // 348 and not at 380.
        PaintRed(&mem, 0, 0, 350, 400);
    }
    // The clip box comes back in the background colour with the painting over it; outside it is untouched.
    EXPECT_EQ(0x0000FFu, ::GetPixel(large.hDC, 320, 280));
    EXPECT_EQ(0x404040u, ::GetPixel(large.hDC, 100, 100));
    EXPECT_EQ(0x404040u, ::GetPixel(large.hDC, 299, 280));
    EXPECT_EQ(0xFFFFFFu, ::GetPixel(large.hDC, 380, 280));
    // A bitmap big enough is kept for the next paint.
    large.Clip(0, 0, 50, 50);
    {
        CTracelyMemDC mem(&large.dc, SRCCOPY);
        PaintRed(&mem, 0, 0, 10, 10);
    }
    EXPECT_EQ(CSize(400, 300), CTracelyMemDC::GetBufferSize());
    EXPECT_EQ(0x0000FFu, ::GetPixel(large.hDC, 5, 5));
    EXPECT_EQ(0xFFFFFFu, ::GetPixel(large.hDC, 30, 30));
    EXPECT_EQ(0x404040u, ::GetPixel(large.hDC, 60, 30));
}
