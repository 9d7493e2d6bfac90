/*
 * Draws the editor's scene with OpenGL on the hidden surface and copies the result to the visible
 * window. Create must come first and Destroy last; in between, a frame runs from BeginDraw through
 * the drawing calls to EndDraw, which reads the back buffer and shows it. While a capture is
 * pending, EndDraw leaves the frame in the back buffer and CaptureImage finishes it. m_transform
 * supplies projection, scale and offset, and MakeCurrent and Release bracket the GL work so that
 * calls can nest.
 */
#include "GeometryOpenGLRenderer.h"

#include "GeometryArc.h"
#include "GeometryLine.h"
#include "GeometryMath.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <vector>

CGeometryOpenGLRenderer::CGeometryOpenGLRenderer(HWND window, CGeometryEditorView* view)
    : CGeometryRenderer(view), m_hWnd(window), m_bMadeCurrent(0), m_hRC(nullptr),
      m_bCapturePending(0)
{
}

CGeometryOpenGLRenderer::~CGeometryOpenGLRenderer() {}

// Returns 1 only when this very call bound the context. Passing that result to Release lets an
// inner call find the context already bound, get 0 and leave it bound for the outer one.
int CGeometryOpenGLRenderer::MakeCurrent()
{
    if (m_hRC == nullptr || wglGetCurrentContext() == m_hRC)
        return 0;
    return wglMakeCurrent(m_surface.GetDC(), m_hRC) ? 1 : 0;
}

void CGeometryOpenGLRenderer::Release(int madeCurrent)
{
    if (madeCurrent)
        wglMakeCurrent(nullptr, nullptr);
}

void CGeometryOpenGLRenderer::Create()
{
    RECT client = {0, 0, 0, 0};
    if (m_hWnd != nullptr)
        GetClientRect(m_hWnd, &client);
    m_surface.Create(client.right - client.left, client.bottom - client.top);
    HDC dc = m_surface.GetDC();
    m_hRC = dc != nullptr ? wglCreateContext(dc) : nullptr;
    if (m_hRC == nullptr || !wglMakeCurrent(dc, m_hRC))
        MessageBoxA(m_hWnd, "Error initialize Open GL", nullptr, MB_OK);
    // The glyph lists are created in the current context, so this has to come between binding and
    // unbinding.
    m_font.Create(dc, "Courier New", 8);
    wglMakeCurrent(nullptr, nullptr);

    if (m_hRC != nullptr && wglMakeCurrent(dc, m_hRC))
    {
        // These states belong to the context and last until changed, so setting them once here
        // serves the frames that follow.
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

// Deletes the context before the surface whose device context it draws on. The destructor does not
// do this, so the owner calls it while the window is still there.
int CGeometryOpenGLRenderer::Destroy()
{
    if (wglGetCurrentContext() != nullptr)
        wglMakeCurrent(nullptr, nullptr);
    if (m_hRC != nullptr)
        wglDeleteContext(m_hRC);
    m_hRC = nullptr;
    return m_surface.Destroy();
}

void CGeometryOpenGLRenderer::SetupProjection()
{
    RECT client = {0, 0, 0, 0};
    GetClientRect(m_hWnd, &client);
    m_transform.SetClientSize(client.right - client.left, client.bottom - client.top);
    // When the transform reports no usable projection, the previous GL projection and viewport
    // stay in force.
    if (!m_transform.SetupProjection())
        return;
    const int made = MakeCurrent();
    const CGeometryRect& p = m_transform.GetProjectionWindow();
    // This viewport also fixes how much ReadBackBuffer reads, so a frame has exactly the client
    // size although the surface is usually larger.
    glViewport(0, 0, m_transform.GetClientWidth(), m_transform.GetClientHeight());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(p.GetLeft(), p.GetRight(), p.GetBottom(), p.GetTop(), 0.0, 10.0);
    // BeginDraw pushes and scales whichever matrix is selected, so the modelview matrix must be
    // the one left active.
    glMatrixMode(GL_MODELVIEW);
    Release(made);
}

void CGeometryOpenGLRenderer::Resize(UINT, int width, int height)
{
    // The surface grows before the viewport is set, so the viewport fits inside it. Grow may
    // unbind the context; SetupProjection binds it again to the new device context.
    m_surface.Grow(width, height);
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
    // No erasing is requested, because the copied frame covers the client area and a cleared
    // background would only flicker.
    if (m_hWnd != nullptr)
        InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CGeometryOpenGLRenderer::BeginDraw()
{
    m_bMadeCurrent = MakeCurrent();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    const double scale = m_transform.GetScale();
    // The translation, given last, acts first: a point p lands at scale * (p + offset). With scale
    // 2 and offset 3, x = 1 goes to 8. The zero z factor flattens everything to one depth.
    glScaled(scale, scale, 0.0);
    glTranslated(m_transform.GetOffsetX(), m_transform.GetOffsetY(), 0.0);
}

void CGeometryOpenGLRenderer::EndDraw()
{
    glPopMatrix();
    glFlush();
    // Waits until the drawing is complete before the back buffer is read.
    glFinish();
    // A frame kept for capture is shown by CaptureImage after it was read.
    if (!m_bCapturePending)
    {
        std::vector<unsigned char> rows;
        int w = 0, h = 0;
        if (CGeometryGLSurface::ReadBackBuffer(rows, w, h))
            ShowFrame(rows, w, h);
        // The swap comes after the read, since the back buffer's contents are undefined once
        // swapped.
        SwapBuffers(m_surface.GetDC());
    }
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
    // The range matches the five table entries. Style 0 turns stippling off and never uses its
    // entry; a factor of 2 stretches the 16-bit pattern over 32 pixels.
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

// Returns the size GL had before, so a caller can restore it afterwards. Needs the context bound,
// as SetLineWidth does.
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

// Draws 100 chords by turning the point about (cx, cy) by step radians each time, so sine and
// cosine are computed only once. A positive step runs counterclockwise; pi / 200 gives a quarter
// circle.
void CGeometryOpenGLRenderer::DrawStrip(double x, double y, double cx, double cy, double step)
{
    const double c = std::cos(step), s = std::sin(step);
    glBegin(GL_LINE_STRIP);
    glVertex2d(x, y);
    for (int i = 0; i < 100; ++i)
    {
        // Both differences are taken before x changes, since the new y still needs the old x.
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
    // The arc's length value is used as its swept angle in radians, split over the 100 chords.
    DrawStrip(start.GetX(), start.GetY(), center.GetX(), center.GetY(), arc->GetLength() / 100.0);
    DrawPoint(start);
    DrawPoint(arc->GetMiddlePoint());
    DrawPoint(arc->GetEndPoint());
}

void CGeometryOpenGLRenderer::DrawArc(CGeometryPoint center, double radius, double startAngle, double endAngle)
{
    // An end angle below the start gets one full turn added: from 3 pi / 2 to pi / 2 the
    // difference of -pi becomes a sweep of pi. Equal angles give a sweep of zero, not a full
    // circle.
    const double sweep = endAngle >= startAngle ? endAngle - startAngle : endAngle - startAngle + GeometryMath::k2Pi;
    const double cx = center.GetX(), cy = center.GetY();
    DrawStrip(cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle), cx, cy, sweep / 100.0);
    const double mid = startAngle + sweep / 2.0;
    DrawPoint(CGeometryPoint(cx + radius * std::cos(startAngle), cy + radius * std::sin(startAngle)));
    DrawPoint(CGeometryPoint(cx + radius * std::cos(mid), cy + radius * std::sin(mid)));
    DrawPoint(CGeometryPoint(cx + radius * std::cos(endAngle), cy + radius * std::sin(endAngle)));
}

// Draws the arc from point 1 to point 3 with point 2 as its middle, so point 2 must be equally far
// from both ends. Coinciding ends draw nothing. The references are only read.
void CGeometryOpenGLRenderer::DrawArc(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3)
{
    if (x1 == x3 && y1 == y3)
        return;
    const double hx = (x1 + x3) / 2.0, hy = (y1 + y3) / 2.0;
    // q is the squared half chord and l the squared height of point 2 above the chord's midpoint
    // h. If l is zero the points are in line and no circle exists.
    const double q = ((x1 - x3) * (x1 - x3) + (y1 - y3) * (y1 - y3)) / 4.0;
    const double l = (x2 - hx) * (x2 - hx) + (y2 - hy) * (y2 - hy);
    if (l == 0.0)
        return;
    // The center lies on the line from point 2 through h. For (1,0), (0,1), (-1,0): h is (0,0), q
    // and l are 1, k is 1, and the center is (0,0).
    const double k = (l + q) / (2.0 * l);
    const double cx = x2 + (hx - x2) * k, cy = y2 + (hy - y2) * k;
    // Twice the signed area of the triangle 1-2-3; its sign gives the direction. The points above
    // yield 2, hence counterclockwise.
    const double turn = x1 * y2 + y1 * x3 + x2 * y3 - y1 * x2 - y2 * x3 - x1 * y3;
    const double direction = turn >= 0.0 ? 1.0 : -1.0;
    double as = std::atan2(y1 - cy, x1 - cx), am = std::atan2(y2 - cy, x2 - cx);
    // The angle between points 1 and 2 is measured in both angle ranges, and the smaller result is
    // right because one range may have its seam between them. For 170 and -170 degrees, d1 is 340
    // and d2, from 170 and 190, is 20.
    const double d1 = std::fabs(am - as);
    if (as < 0.0)
        as += GeometryMath::k2Pi;
    if (am < 0.0)
        am += GeometryMath::k2Pi;
    const double d2 = std::fabs(am - as);
    const double half = d1 < d2 ? d1 : d2;
    // Twice the half angle is the whole sweep.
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
    // Each entry holds left, right, bottom, top. The lower and upper bands span the full width,
    // while the side bands only fill the inner height, so no area is covered twice and blended
    // twice.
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
    // The width is counted as characters times one fixed cell width, which suits the fixed-pitch
    // font made in Create. With 4 characters of width 2, centering moves x by 4 and right
    // alignment by 8; the default starts the text at x, y.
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

void CGeometryOpenGLRenderer::ShowFrame(const std::vector<unsigned char>& rows, int width, int height)
{
    if (m_hWnd == nullptr)
        return;
    HDC dc = GetDC(m_hWnd);
    CGeometryGLSurface::CopyToDC(dc, rows, width, height);
    ReleaseDC(m_hWnd, dc);
}

// Expects a finished frame still in the back buffer, as EndDraw leaves it while a capture is
// pending. Returns null if nothing could be read.
HBITMAP CGeometryOpenGLRenderer::CaptureImage()
{
    const int made = MakeCurrent();
    std::vector<unsigned char> rows;
    int w = 0, h = 0;
    HBITMAP bitmap = nullptr;
    if (CGeometryGLSurface::ReadBackBuffer(rows, w, h))
    {
        // CreateBitmap copies the pixels, so the bitmap outlives rows.
        bitmap = CreateBitmap(w, h, 1, 32, rows.data());
        ShowFrame(rows, w, h);
    }
    // The swap held back by EndDraw happens here, after the read; clearing the flag lets later
    // frames be shown normally.
    SwapBuffers(m_surface.GetDC());
    m_bCapturePending = 0;
    Release(made);
    return bitmap;
}
