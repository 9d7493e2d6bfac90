#include "GeometryOpenGLRenderer.h"

#include "GeometryArc.h"
#include "GeometryLine.h"
#include "GeometryMath.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

CGeometryOpenGLRenderer::CGeometryOpenGLRenderer(HWND window, CGeometryEditorView* view)
    : CGeometryRenderer(view), m_hWnd(window), m_bMadeCurrent(0), m_hDC(nullptr), m_hRC(nullptr),
      m_bCapturePending(0)
{
}

CGeometryOpenGLRenderer::~CGeometryOpenGLRenderer() {}

int CGeometryOpenGLRenderer::MakeCurrent()
{
    if (m_hRC == nullptr || wglGetCurrentContext() == m_hRC)
        return 0;
    return wglMakeCurrent(m_hDC, m_hRC) ? 1 : 0;
}

void CGeometryOpenGLRenderer::Release(int madeCurrent)
{
    if (madeCurrent)
        wglMakeCurrent(nullptr, nullptr);
}

void CGeometryOpenGLRenderer::Create()
{
    m_hDC = GetDC(m_hWnd);
    PIXELFORMATDESCRIPTOR pfd;
    std::memset(&pfd, 0, sizeof(pfd));
    pfd.nSize = 40;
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
    int format = ChoosePixelFormat(m_hDC, &pfd);
    if (format == 0)
        format = DescribePixelFormat(m_hDC, 1, sizeof(pfd), &pfd) != 0 ? 1 : 0;
    if (format != 0)
        SetPixelFormat(m_hDC, format, &pfd);

    m_hRC = wglCreateContext(m_hDC);
    if (m_hRC == nullptr || !wglMakeCurrent(m_hDC, m_hRC))
        MessageBoxA(m_hWnd, "Error initialize Open GL", nullptr, MB_OK);
    m_font.Create(m_hDC, "Courier New", 8);
    wglMakeCurrent(nullptr, nullptr);

    if (m_hRC != nullptr && wglMakeCurrent(m_hDC, m_hRC))
    {
        glClearDepth(1.0);
        glEnable(GL_ALPHA_TEST);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        wglMakeCurrent(nullptr, nullptr);
    }
    SetupProjection();
    m_transform.SetZoom(1.0, 0.0, 0.0);
}

int CGeometryOpenGLRenderer::Destroy()
{
    if (wglGetCurrentContext() != nullptr)
        wglMakeCurrent(nullptr, nullptr);
    if (m_hRC != nullptr)
        wglDeleteContext(m_hRC);
    m_hRC = nullptr;
    int result = 0;
    if (m_hDC != nullptr)
        result = ReleaseDC(m_hWnd, m_hDC);
    m_hDC = nullptr;
    return result;
}

void CGeometryOpenGLRenderer::SetupProjection()
{
    RECT client = {0, 0, 0, 0};
    GetClientRect(m_hWnd, &client);
    m_transform.SetClientSize(client.right - client.left, client.bottom - client.top);
    if (!m_transform.SetupProjection())
        return;
    const int made = MakeCurrent();
    const CGeometryRect& p = m_transform.GetProjectionWindow();
    glViewport(0, 0, m_transform.GetClientWidth(), m_transform.GetClientHeight());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(p.GetLeft(), p.GetRight(), p.GetBottom(), p.GetTop(), 0.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    Release(made);
}

void CGeometryOpenGLRenderer::Resize(UINT, int, int)
{
    SetupProjection();
    Invalidate();
}

void CGeometryOpenGLRenderer::ResetZoom()
{
    SetupProjection();
    m_transform.SetZoom(1.0, 0.0, 0.0);
    Invalidate();
}

void CGeometryOpenGLRenderer::Invalidate()
{
    if (m_hWnd != nullptr)
        InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CGeometryOpenGLRenderer::BeginDraw()
{
    m_bMadeCurrent = MakeCurrent();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    const double scale = m_transform.GetScale();
    glScaled(scale, scale, 0.0);
    glTranslated(m_transform.GetOffsetX(), m_transform.GetOffsetY(), 0.0);
}

void CGeometryOpenGLRenderer::EndDraw()
{
    glPopMatrix();
    glFlush();
    glFinish();
    // A frame kept for capture is presented by CaptureImage after it was read.
    if (!m_bCapturePending)
        SwapBuffers(m_hDC);
    Release(m_bMadeCurrent);
    m_bMadeCurrent = 0;
}

int CGeometryOpenGLRenderer::GetCharHeight() { return m_font.GetCellHeight(); }
int CGeometryOpenGLRenderer::GetCharWidth() { return m_font.GetCellWidth(); }

void CGeometryOpenGLRenderer::SetColor(COLORREF color)
{
    CGeometryRenderer::SetColor(color);
    glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
}

void CGeometryOpenGLRenderer::SetLineStyle(int style)
{
    static const struct
    {
        GLint factor;
        GLushort pattern;
    } stipples[] = {{1, 0xFFFF}, {1, 0xF0F0}, {1, 0xCCCC}, {2, 0xF6F6}, {2, 0xFCCC}};
    if (style < 0 || style > 4)
        return;
    CGeometryRenderer::SetLineStyle(style);
    if (style == 0)
    {
        glDisable(GL_LINE_STIPPLE);
        return;
    }
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(stipples[style].factor, stipples[style].pattern);
}

double CGeometryOpenGLRenderer::SetPointSize(double size)
{
    GLfloat previous = 0.0f;
    glGetFloatv(GL_POINT_SIZE, &previous);
    CGeometryRenderer::SetPointSize(size);
    glPointSize(static_cast<GLfloat>(size));
    return previous;
}

double CGeometryOpenGLRenderer::SetLineWidth(double width)
{
    GLfloat previous = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &previous);
    CGeometryRenderer::SetLineWidth(width);
    glLineWidth(static_cast<GLfloat>(width));
    return previous;
}

void CGeometryOpenGLRenderer::DrawLine(CGeometryLine* line)
{
    if (line != nullptr)
        DrawLine(line->GetStartPoint(), line->GetEndPoint());
}

void CGeometryOpenGLRenderer::DrawLine(CGeometryPoint start, CGeometryPoint end)
{
    glBegin(GL_LINES);
    glVertex2d(start.GetX(), start.GetY());
    glVertex2d(end.GetX(), end.GetY());
    glEnd();
    DrawPoint(start);
    DrawPoint(end);
}

void CGeometryOpenGLRenderer::DrawStrip(double x, double y, double cx, double cy, double step)
{
    const double c = std::cos(step), s = std::sin(step);
    glBegin(GL_LINE_STRIP);
    glVertex2d(x, y);
    for (int i = 0; i < 100; ++i)
    {
        const double dx = x - cx, dy = y - cy;
        x = cx + c * dx - s * dy;
        y = cy + s * dx + c * dy;
        glVertex2d(x, y);
    }
    glEnd();
}

void CGeometryOpenGLRenderer::DrawArc(CGeometryArc* arc)
{
    if (arc == nullptr)
        return;
    const CGeometryPoint start = arc->GetStartPoint(), center = arc->GetCenterPoint();
    DrawStrip(start.GetX(), start.GetY(), center.GetX(), center.GetY(), arc->GetLength() / 100.0);
    DrawPoint(start);
    DrawPoint(arc->GetMiddlePoint());
    DrawPoint(arc->GetEndPoint());
}

void CGeometryOpenGLRenderer::DrawArc(CGeometryPoint center, double radius, double startAngle, double endAngle)
{
    const double sweep = endAngle >= startAngle ? endAngle - startAngle : endAngle - startAngle + GeometryMath::k2Pi;
    const double cx = center.GetX(), cy = center.GetY();
    DrawStrip(cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle), cx, cy, sweep / 100.0);
    const double mid = startAngle + sweep / 2.0;
    DrawPoint(CGeometryPoint(cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle)));
    DrawPoint(CGeometryPoint(cx + radius * std::cos(mid), cy + radius * std::sin(mid)));
    DrawPoint(CGeometryPoint(cx + radius * std::cos(endAngle), cy + radius * std::sin(endAngle)));
}

void CGeometryOpenGLRenderer::DrawArc(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3)
{
    if (x1 == x3 && y1 == y3)
        return;
    const double hx = (x1 + x3) / 2.0, hy = (y1 + y3) / 2.0;
    const double q = ((x1 - x3) * (x1 - x3) + (y1 - y3) * (y1 - y3)) / 4.0;
    const double l = (x2 - hx) * (x2 - hx) + (y2 - hy) * (y2 - hy);
    if (l == 0.0)
        return;
    const double k = (l + q) / (2.0 * l);
    const double cx = x2 + (hx - x2) * k, cy = y2 + (hy - y2) * k;
    const double turn = x1 * y2 + y1 * x3 + x2 * y3 - y1 * x2 - y2 * x3 - x1 * y3;
    const double direction = turn >= 0.0 ? 1.0 : -1.0;
    double as = std::atan2(y1 - cy, x1 - cx), am = std::atan2(y2 - cy, x2 - cx);
    const double d1 = std::fabs(am - as);
    if (as < 0.0)
        as += GeometryMath::k2Pi;
    if (am < 0.0)
        am += GeometryMath::k2Pi;
    const double d2 = std::fabs(am - as);
    const double half = d1 < d2 ? d1 : d2;
    DrawStrip(x1, y1, cx, cy, direction * 2.0 * half / 100.0);
    DrawPoint(CGeometryPoint(x1, y1));
    DrawPoint(CGeometryPoint(x2, y2));
    DrawPoint(CGeometryPoint(x3, y3));
}

void CGeometryOpenGLRenderer::DrawPoint(CGeometryPoint point)
{
    glBegin(GL_POINTS);
    glVertex2d(point.GetX(), point.GetY());
    glEnd();
}

void CGeometryOpenGLRenderer::FillFrame(const CGeometryRect* outer, const CGeometryRect* inner)
{
    if (outer == nullptr || inner == nullptr)
        return;
    const CGeometryRect& r = *outer;
    const CGeometryRect& d = *inner;
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    const double quads[4][4] = {{r.GetLeft(), r.GetRight(), r.GetBottom(), d.GetBottom()},
                                {d.GetRight(), r.GetRight(), d.GetBottom(), d.GetTop()},
                                {r.GetLeft(), r.GetRight(), d.GetTop(), r.GetTop()},
                                {r.GetLeft(), d.GetLeft(), d.GetBottom(), d.GetTop()}};
    glBegin(GL_QUADS);
    for (const auto& q : quads)
    {
        glVertex2d(q[0], q[2]);
        glVertex2d(q[1], q[2]);
        glVertex2d(q[1], q[3]);
        glVertex2d(q[0], q[3]);
    }
    glEnd();
}

void CGeometryOpenGLRenderer::DrawText(const char* text, double x, double y, int alignment)
{
    if (text == nullptr || m_font.GetListBase() == 0)
        return;
    const double n = static_cast<double>(std::strlen(text));
    const double cw = GetCellWidth(), ch = GetCellHeight();
    switch (alignment)
    {
    case 1:
        x -= n * cw / 2.0;
        break;
    case 2:
        x -= n * cw;
        break;
    case 3:
        x -= n * cw;
        y -= ch / 2.0;
        break;
    case 4:
        y -= ch / 2.0;
        break;
    case 5:
        x -= n * cw / 2.0;
        y -= ch / 2.0;
        break;
    default:
        break;
    }
    m_font.DrawString(text, x, y, 0.0);
}

HBITMAP CGeometryOpenGLRenderer::CaptureImage()
{
    const int made = MakeCurrent();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int w = viewport[2], h = viewport[3];
    HBITMAP bitmap = nullptr;
    const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    unsigned char* pixels = w > 0 && h > 0 ? static_cast<unsigned char*>(std::malloc(size)) : nullptr;
    unsigned char* rows = w > 0 && h > 0 ? static_cast<unsigned char*>(std::malloc(size)) : nullptr;
    if (pixels != nullptr && rows != nullptr)
    {
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels);
        const size_t stride = static_cast<size_t>(w) * 4;
        for (int y = 0; y < h; ++y)
            std::memcpy(rows + stride * (h - 1 - y), pixels + stride * y, stride);
        bitmap = CreateBitmap(w, h, 1, 32, rows);
    }
    std::free(pixels);
    std::free(rows);
    SwapBuffers(m_hDC);
    m_bCapturePending = 0;
    Release(made);
    return bitmap;
}
