// The machine can host the program's windows: an OpenGL 1.1 window context
// and GDI drawing into a memory device context, both read back.
#include <windows.h>
#include <GL/gl.h>

#include <gtest/gtest.h>

namespace {

// Passes each message to the default handling. A window class needs a procedure, and the tests
// need no behaviour of their own from it.
LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

class TestWindow
{
public:
    TestWindow()
    {
        WNDCLASSA windowClass = {};
        // CS_OWNDC gives the window one private device context, so the pixel format and the OpenGL
        // context stay tied to the same dc for the whole test.
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = PlainWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "OrvantaSmokeWindow";
        // The result is not checked here. If registration fails, CreateWindowExA finds no class
        // and Handle() is null, which the OpenGL test asserts against.
        RegisterClassA(&windowClass);
        m_window = CreateWindowExA(0, "OrvantaSmokeWindow", "smoke", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   0, 0, 160, 120, nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    ~TestWindow()
    {
        // The window goes first, because a class cannot be unregistered while a window of it still
        // exists.
        if (m_window)
            DestroyWindow(m_window);
        UnregisterClassA("OrvantaSmokeWindow", GetModuleHandleA(nullptr));
    }
    HWND Handle() const { return m_window; }

private:
    HWND m_window = nullptr;
};

} // namespace

TEST(WindowSmoke, OpenGlContextClearsAndReadsBack)
{
    TestWindow window;
    ASSERT_NE(window.Handle(), nullptr);
    HDC dc = GetDC(window.Handle());
    ASSERT_NE(dc, nullptr);

    PIXELFORMATDESCRIPTOR wanted = {};
    wanted.nSize = sizeof wanted;
    wanted.nVersion = 1;
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = 24;
    wanted.cDepthBits = 16;
    wanted.iLayerType = PFD_MAIN_PLANE;
    // The pixel format has to be set before wglCreateContext, and Windows lets a window's format
    // be set just once.
    const int format = ChoosePixelFormat(dc, &wanted);
    ASSERT_GT(format, 0);
    ASSERT_TRUE(SetPixelFormat(dc, format, &wanted));

    // ChoosePixelFormat returns the closest match, not necessarily the one asked for, so the
    // granted format is read back and checked.
    PIXELFORMATDESCRIPTOR got = {};
    DescribePixelFormat(dc, format, sizeof got, &got);
    EXPECT_TRUE(got.dwFlags & PFD_DOUBLEBUFFER);
    EXPECT_TRUE(got.dwFlags & PFD_SUPPORT_OPENGL);
    EXPECT_GE(got.cDepthBits, 16);

    HGLRC context = wglCreateContext(dc);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(wglMakeCurrent(dc, context));

    glViewport(0, 0, 16, 16);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    unsigned char pixel[4] = {0, 0, 0, 0};
    // The read comes before SwapBuffers, since the back buffer's contents are undefined after a
    // swap.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(2, 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Clear values scale by 255: 0.25 gives 63.75, 0.5 gives 127.5 and 0.75 gives 191.25. The
    // tolerance of 1 absorbs rounding either way.
    EXPECT_NEAR(pixel[0], 64, 1);
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_NEAR(pixel[2], 191, 1);
    EXPECT_TRUE(SwapBuffers(dc));

    // The context is unbound before it is deleted, and the dc is released while the window still
    // exists; the TestWindow destructor runs afterwards.
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
    ReleaseDC(window.Handle(), dc);
}

TEST(WindowSmoke, GdiDrawsIntoMemoryDc)
{
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made from the screen context, because a fresh memory context holds a 1 by 1 monochrome
    // bitmap and would yield a monochrome one.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
    ASSERT_NE(memory, nullptr);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);

    RECT all = {0, 0, 32, 32};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(memory, &all, white);
    // FillRect leaves out the right and bottom edges, so red covers 8 to 23 both ways: (16, 16) is
    // red and (2, 2) stays white.
    RECT inner = {8, 8, 24, 24};
    HBRUSH red = CreateSolidBrush(RGB(200, 30, 40));
    FillRect(memory, &inner, red);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HGDIOBJ oldPen = SelectObject(memory, pen);
    // LineTo leaves out its end point, so ending at x = 32 paints columns 0 to 31 of row 30.
    MoveToEx(memory, 0, 30, nullptr);
    LineTo(memory, 32, 30);

    EXPECT_EQ(GetPixel(memory, 2, 2), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(memory, 16, 16), RGB(200, 30, 40));
    EXPECT_EQ(GetPixel(memory, 10, 30), RGB(0, 0, 255));

    // The old pen and bitmap go back in first, as GDI objects should not be deleted while selected
    // into a context.
    SelectObject(memory, oldPen);
    SelectObject(memory, previous);
    DeleteObject(pen);
    DeleteObject(red);
    DeleteObject(white);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}
