#pragma once

#include "PellwickExport.h"

#include <windows.h>

#include <vector>

// The drawable of an OpenGL view: a window that is never shown, with the double-buffered RGBA
// pixel format. Frames are drawn into its back buffer, read back and put onto the shown window
// through GDI. Under Wine the drawable of a shown child window covers that window and never
// shows what is drawn into it, while hidden windows render and read back reliably.
class PELLWICK_API CGeometryGLSurface
{
public:
    CGeometryGLSurface();
    virtual ~CGeometryGLSurface();
    CGeometryGLSurface(const CGeometryGLSurface&) = delete;
    CGeometryGLSurface& operator=(const CGeometryGLSurface&) = delete;

    // A surface at least as large as the screen and as width x height (a hidden window's
    // drawable keeps its first size), its device context and pixel format; 1 when all exist.
    int Create(int width, int height);
    // Releases the device context and destroys the window; the result of releasing the context.
    int Destroy();
    // Room for a client of width x height: a larger surface of the same pixel format replaces
    // this one (a rendering context made for it serves the new one); 1 when replaced.
    int Grow(int width, int height);

    HDC GetDC() const { return m_hDC; }
    HWND GetWindow() const { return m_hWnd; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    // The current context's back buffer inside its viewport, top row first, BGRA; 0 without a
    // viewport or memory.
    static int ReadBackBuffer(std::vector<unsigned char>& rows, int& width, int& height);
    // Top-first BGRA rows of width x height at the target's origin; 1 when drawn.
    static int CopyToDC(HDC target, const std::vector<unsigned char>& rows, int width, int height);
    // The current context's back buffer onto the target; 1 when drawn.
    static int Present(HDC target);

private:
    static HWND CreateSurfaceWindow(int width, int height);
    int SetupPixelFormat();

    HWND m_hWnd;
    HDC m_hDC;
    int m_nWidth;
    int m_nHeight;
};
