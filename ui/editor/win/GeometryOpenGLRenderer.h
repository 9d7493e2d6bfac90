#pragma once

#include "GeometryGLFont.h"
#include "GeometryGLSurface.h"
#include "GeometryRenderer.h"

#include <windows.h>

// The renderer on OpenGL 1.1 through WGL. It draws into the back buffer of a surface that is
// never shown and puts each finished frame onto the window's client area through GDI.
class PELLWICK_API CGeometryOpenGLRenderer : public CGeometryRenderer
{
public:
    explicit CGeometryOpenGLRenderer(HWND window, CGeometryEditorView* view = nullptr);
    ~CGeometryOpenGLRenderer() override;

    void BeginDraw() override;
    void EndDraw() override;
    void Create() override;
    int Destroy() override;
    void Resize(UINT sizeKind, int width, int height) override;
    int GetCharHeight() override;
    int GetCharWidth() override;
    void SetColor(COLORREF color) override;
    void SetLineStyle(int style) override;
    double SetPointSize(double size) override;
    double SetLineWidth(double width) override;
    void ResetZoom() override;
    void DrawText(const char* text, double x, double y, int alignment) override;
    using CGeometryRenderer::DrawLine;
    void DrawLine(CGeometryLine* line) override;
    void DrawLine(CGeometryPoint start, CGeometryPoint end) override;
    using CGeometryRenderer::DrawArc;
    void DrawArc(CGeometryArc* arc) override;
    void DrawArc(CGeometryPoint center, double radius, double startAngle, double endAngle) override;
    void DrawArc(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3) override;
    using CGeometryRenderer::DrawPoint;
    void DrawPoint(CGeometryPoint point) override;
    void FillFrame(const CGeometryRect* outer, const CGeometryRect* inner) override;
    HBITMAP CaptureImage() override;

    // The next EndDraw leaves the frame in the back buffer; CaptureImage then reads it and shows it.
    void PrepareCapture() { m_bCapturePending = 1; }
    HWND GetWindowHandle() const { return m_hWnd; }
    // The window, when it exists only after the renderer was made.
    void SetWindowHandle(HWND window) { m_hWnd = window; }
    HGLRC GetContext() const { return m_hRC; }
    const CGeometryGLSurface& GetSurface() const { return m_surface; }

protected:
    void Invalidate() override;

private:
    // Makes the context current when it is not; 1 when this call did it.
    int MakeCurrent();
    void Release(int madeCurrent);
    void SetupProjection();
    // A strip from a start point rotated about a centre in 100 steps.
    void DrawStrip(double x, double y, double cx, double cy, double step);
    // Top-first BGRA rows onto the window's client area.
    void ShowFrame(const std::vector<unsigned char>& rows, int width, int height);

    HWND m_hWnd;
    int m_bMadeCurrent;
    CGeometryGLSurface m_surface;
    HGLRC m_hRC;
    CGeometryGLFont m_font;
    int m_bCapturePending;
};
