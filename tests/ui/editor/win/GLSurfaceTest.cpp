// The hidden drawing surface of the OpenGL views: its window, growth and read-back.
#include "win/GeometryGLSurface.h"

#include <windows.h>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Clears a part of the viewport (OpenGL's origin at the bottom left) to a colour.
void ClearPart(int x, int y, int width, int height, float r, float g, float b)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Blue, green, red of a top-first BGRA pixel.
COLORREF RowPixel(const std::vector<unsigned char>& rows, int width, int x, int y)
{
    const unsigned char* p = rows.data() + (static_cast<size_t>(y) * width + x) * 4;
    return RGB(p[2], p[1], p[0]);
}
} // namespace

TEST(GLSurface, AHiddenWindowOfTheScreensSizeThatGrowsOnlyWhenAsked)
{
    CGeometryGLSurface surface;
    ASSERT_EQ(surface.Create(10, 10), 1);
    HWND first = surface.GetWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(IsWindowVisible(first));
    EXPECT_EQ(surface.GetWidth(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(surface.GetHeight(), GetSystemMetrics(SM_CYSCREEN));
    const int format = GetPixelFormat(surface.GetDC());
    ASSERT_GT(format, 0);
    PIXELFORMATDESCRIPTOR pfd = {};
    ASSERT_NE(DescribePixelFormat(surface.GetDC(), format, sizeof(pfd), &pfd), 0);
    EXPECT_NE(pfd.dwFlags & PFD_DOUBLEBUFFER, 0u);
    EXPECT_NE(pfd.dwFlags & PFD_SUPPORT_OPENGL, 0u);
    EXPECT_EQ(pfd.iPixelType, PFD_TYPE_RGBA);

    // Sizes that fit keep the window.
    EXPECT_EQ(surface.Grow(100, surface.GetHeight()), 0);
    EXPECT_EQ(surface.GetWindow(), first);

    // A rendering context made for the first window draws into the grown one, past the old width.
    HGLRC context = wglCreateContext(surface.GetDC());
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(wglMakeCurrent(surface.GetDC(), context));
    const int wide = surface.GetWidth() + 100;
    EXPECT_EQ(surface.Grow(wide, 50), 1);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindowVisible(surface.GetWindow()));
    EXPECT_EQ(surface.GetWidth(), wide);
    EXPECT_EQ(surface.GetHeight(), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(GetPixelFormat(surface.GetDC()), format);
    ASSERT_TRUE(wglMakeCurrent(surface.GetDC(), context));
    const int height = 40;
    glViewport(0, 0, wide, height);
    ClearPart(0, 0, wide, height, 1.0f, 1.0f, 1.0f);
    ClearPart(wide - 10, 0, 10, height, 1.0f, 0.0f, 0.0f);
    ClearPart(0, 0, 20, 5, 0.0f, 0.0f, 1.0f);
    glFinish();

    // Read back top row first: the blue corner at the bottom left, the red band at the right.
    std::vector<unsigned char> rows;
    int width = 0, rowsHigh = 0;
    ASSERT_EQ(CGeometryGLSurface::ReadBackBuffer(rows, width, rowsHigh), 1);
    ASSERT_EQ(width, wide);
    ASSERT_EQ(rowsHigh, height);
    EXPECT_EQ(RowPixel(rows, width, 5, height - 1), RGB(0, 0, 255));
    EXPECT_EQ(RowPixel(rows, width, 5, 0), RGB(255, 255, 255));
    EXPECT_EQ(RowPixel(rows, width, wide - 5, 0), RGB(255, 0, 0));
    EXPECT_EQ(RowPixel(rows, width, wide - 15, 20), RGB(255, 255, 255));

    // Copied onto a device context as it was read; rows too short for the size are refused.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = wide;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    EXPECT_EQ(CGeometryGLSurface::CopyToDC(memory, rows, wide, height + 1), 0);
    EXPECT_EQ(CGeometryGLSurface::CopyToDC(nullptr, rows, wide, height), 0);
    EXPECT_EQ(CGeometryGLSurface::CopyToDC(memory, rows, wide, height), 1);
    GdiFlush();
    EXPECT_EQ(GetPixel(memory, 5, height - 1), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(memory, wide - 5, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(memory, wide - 15, 20), RGB(255, 255, 255));
    // Present reads the current back buffer and puts it on the device context in one step.
    ClearPart(0, 0, wide, height, 0.0f, 1.0f, 0.0f);
    glFinish();
    EXPECT_EQ(CGeometryGLSurface::Present(memory), 1);
    GdiFlush();
    EXPECT_EQ(GetPixel(memory, wide - 5, 0), RGB(0, 255, 0));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);

    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
    HWND last = surface.GetWindow();
    EXPECT_EQ(surface.Destroy(), 1);
    EXPECT_FALSE(IsWindow(last));
    EXPECT_EQ(surface.GetDC(), nullptr);
    EXPECT_EQ(surface.GetWidth(), 0);
    // Growing without a surface does nothing.
    EXPECT_EQ(surface.Grow(wide, height), 0);
    EXPECT_EQ(surface.GetWindow(), nullptr);
}
