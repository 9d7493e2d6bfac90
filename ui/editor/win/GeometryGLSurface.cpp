/*
 * Keeps a hidden window whose device context carries an OpenGL pixel format, and moves finished
 * frames from there to other device contexts. Create builds window, context and format in that
 * order, Grow swaps in a larger window, and Destroy takes all down. The static frame functions do
 * not touch the object: they work on whichever rendering context is current, so the caller must
 * bind one first.
 */
#include "GeometryGLSurface.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif

CGeometryGLSurface::CGeometryGLSurface() : m_hWnd(nullptr), m_hDC(nullptr), m_nWidth(0), m_nHeight(0) {}

CGeometryGLSurface::~CGeometryGLSurface() { Destroy(); }

HWND CGeometryGLSurface::CreateSurfaceWindow(int width, int height)
{
    static const char* const kClass = "OrvantaGLSurface";
    WNDCLASSA wc = {};
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    // Registering the same class twice fails, so it is registered only when this module does not
    // have it yet.
    if (!::GetClassInfoA(instance, kClass, &wc))
    {
        // A private device context per window keeps its pixel format for the window's whole life.
        wc.style = CS_OWNDC;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = instance;
        wc.lpszClassName = kClass;
        if (!::RegisterClassA(&wc))
            return nullptr;
    }
    return ::CreateWindowExA(WS_EX_TOOLWINDOW, kClass, "", WS_POPUP | WS_DISABLED, 0, 0, std::max(width, 1),
                             std::max(height, 1), nullptr, nullptr, instance, nullptr);
}

int CGeometryGLSurface::SetupPixelFormat()
{
    PIXELFORMATDESCRIPTOR pfd;
    std::memset(&pfd, 0, sizeof(pfd));
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cRedBits = 8;
    pfd.cRedShift = 16;
    pfd.cGreenBits = 8;
    pfd.cGreenShift = 8;
    pfd.cBlueBits = 8;
    pfd.cBlueShift = 0;
    pfd.cAccumBits = 64;
    pfd.cAccumRedBits = 16;
    pfd.cAccumGreenBits = 16;
    pfd.cAccumBlueBits = 16;
    pfd.cDepthBits = 32;
    pfd.cStencilBits = 8;
    pfd.iLayerType = PFD_MAIN_PLANE;
    // The request is only a wish: ChoosePixelFormat returns the nearest format, which may have
    // other depth or accumulation sizes. A window's format can be set only once, so a different
    // one needs a new window.
    int format = ::ChoosePixelFormat(m_hDC, &pfd);
    if (format == 0)
    {
        // Without a match the first format is taken when it can be described.
        if (::DescribePixelFormat(m_hDC, 1, sizeof(pfd), &pfd) == 0)
            return 0;
        format = 1;
    }
    return ::SetPixelFormat(m_hDC, format, &pfd) ? 1 : 0;
}

int CGeometryGLSurface::Create(int width, int height)
{
    Destroy();
    // For example, an 800 x 600 client on a 1920 x 1080 screen gets a 1920 x 1080 surface, so
    // ordinary resizing needs no Grow.
    m_nWidth = std::max(width, ::GetSystemMetrics(SM_CXSCREEN));
    m_nHeight = std::max(height, ::GetSystemMetrics(SM_CYSCREEN));
    m_hWnd = CreateSurfaceWindow(m_nWidth, m_nHeight);
    m_hDC = m_hWnd != nullptr ? ::GetDC(m_hWnd) : nullptr;
    return m_hDC != nullptr && SetupPixelFormat();
}

// Can be called repeatedly, since the handles are cleared; without a device context the result is
// 0. The rendering context is unbound first, then the device context is released, and its window
// goes last.
int CGeometryGLSurface::Destroy()
{
    if (m_hDC != nullptr && wglGetCurrentDC() == m_hDC)
        wglMakeCurrent(nullptr, nullptr);
    int result = 0;
    if (m_hDC != nullptr)
        result = ::ReleaseDC(m_hWnd, m_hDC);
    m_hDC = nullptr;
    if (m_hWnd != nullptr)
        ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    m_nWidth = m_nHeight = 0;
    return result;
}

int CGeometryGLSurface::Grow(int width, int height)
{
    if (m_hDC == nullptr || (width <= m_nWidth && height <= m_nHeight))
        return 0;
    // Neither side ever shrinks: a 1920 x 1080 surface asked for 2560 x 1000 becomes 2560 x 1080.
    width = std::max(width, m_nWidth);
    height = std::max(height, m_nHeight);
    HWND surface = CreateSurfaceWindow(width, height);
    HDC dc = surface != nullptr ? ::GetDC(surface) : nullptr;
    PIXELFORMATDESCRIPTOR pfd = {};
    // wglMakeCurrent needs a device context with the pixel format the rendering context was made
    // for, so the exact format index is carried over instead of being chosen again.
    const int format = ::GetPixelFormat(m_hDC);
    if (dc == nullptr || format <= 0 || !::DescribePixelFormat(dc, format, sizeof(pfd), &pfd) ||
        !::SetPixelFormat(dc, format, &pfd))
    {
        if (dc != nullptr)
            ::ReleaseDC(surface, dc);
        if (surface != nullptr)
            ::DestroyWindow(surface);
        // The old surface has not been touched up to here, so a failed Grow leaves it usable.
        return 0;
    }
    // Leaves no context bound; the caller must bind its context again with the new GetDC.
    if (wglGetCurrentDC() == m_hDC)
        wglMakeCurrent(nullptr, nullptr);
    ::ReleaseDC(m_hWnd, m_hDC);
    ::DestroyWindow(m_hWnd);
    m_hWnd = surface;
    m_hDC = dc;
    m_nWidth = width;
    m_nHeight = height;
    return 1;
}

// The size comes from the viewport, not the surface, four bytes a pixel: 300 x 200 gives a stride
// of 1200 and 240000 bytes. The read buffer and pixel store settings stay changed afterwards.
int CGeometryGLSurface::ReadBackBuffer(std::vector<unsigned char>& rows, int& width, int& height)
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    width = viewport[2], height = viewport[3];
    if (width <= 0 || height <= 0)
        return 0;
    const size_t stride = static_cast<size_t>(width) * 4, size = stride * static_cast<size_t>(height);
    unsigned char* pixels = static_cast<unsigned char*>(std::malloc(size));
    if (pixels == nullptr)
        return 0;
    try
    {
        rows.assign(size, 0);
    }
    catch (const std::bad_alloc&)
    {
        std::free(pixels);
        return 0;
    }
    std::memset(pixels, 0, size);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels);
    // OpenGL's bottom row becomes the first.
    for (int y = 0; y < height; ++y)
        std::memcpy(rows.data() + stride * static_cast<size_t>(height - 1 - y), pixels + stride * static_cast<size_t>(y),
                    stride);
    std::free(pixels);
    return 1;
}

int CGeometryGLSurface::CopyToDC(HDC target, const std::vector<unsigned char>& rows, int width, int height)
{
    // The size check keeps GDI from reading past the end of rows.
    if (target == nullptr || width <= 0 || height <= 0 ||
        rows.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return 0;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height marks the bitmap as top-down, matching the row order that ReadBackBuffer
    // delivers.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return ::SetDIBitsToDevice(target, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                               static_cast<UINT>(height), rows.data(), &info, DIB_RGB_COLORS) != 0;
}

int CGeometryGLSurface::Present(HDC target)
{
    std::vector<unsigned char> rows;
    int width = 0, height = 0;
    // Evaluated from left to right, so rows and the size are filled before they are copied. The
    // buffers are not swapped.
    return target != nullptr && ReadBackBuffer(rows, width, height) && CopyToDC(target, rows, width, height);
}
