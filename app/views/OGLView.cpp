/*
 * Renders a flat scene with OpenGL into a surface of its own, copies finished frames to the view
 * through GDI, and turns mouse, wheel, key and menu input into zooms and pans. A projection window
 * fitted to the model extents gives the base picture; a scale and an offset in model units lie on
 * top of it. Zoom methods load this state into a transform object, let it calculate, and store
 * scale and offset back. Screen, off-screen and bitmap output share RenderFrame, and GL work is
 * bracketed by MakeCurrent and ReleaseCurrent.
 */
#include "OGLView.h"

#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "kit/BCGPKit.h"

#include "FEMArcHelper.h"
#include "FEMEdgeHelper.h"
#include "FEMInterfaceAxesLimitPropPage.h"
#include "FEMInterfacePropertySheet.h"
#include "FEMInterfaceAxesSpacingPropPage.h"
#include "FigureFileDialog.h"
#include "GeometryRubberBand.h"
#include "ZeltGlobalData.h"
#include "ZeltImageUtils.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

} // namespace

IMPLEMENT_DYNCREATE(COGLView, CBlankView)

BEGIN_MESSAGE_MAP(COGLView, CBlankView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_MBUTTONDOWN()
    ON_MESSAGE(WM_MBUTTONDBLCLK, OnMButtonDblClk)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_ERASEBKGND()
    ON_COMMAND(ID_VIEWS_ZOOMIN_MODE, OnZoomInMode)
    ON_COMMAND(ID_VIEWS_ZOOMIN_MODE2, OnZoomInMode)
    ON_COMMAND(ID_VIEWS_ZOOMOUT_MODE, OnZoomOutMode)
    ON_COMMAND(ID_VIEWS_ZOOMOUT_MODE2, OnZoomOutMode)
    ON_COMMAND(ID_VIEWS_PAN_MODE, OnPanMode)
    ON_COMMAND(ID_VIEWS_PAN_MODE2, OnPanMode)
    ON_COMMAND(ID_VIEWS_FIT, OnFitToExtents)
    ON_COMMAND(ID_VIEWS_FIT2, OnFitToExtents)
    ON_COMMAND(ID_VIEWS_FIT3, OnFitToExtents)
    ON_COMMAND(ID_VIEWS_ZOOMIN, OnZoomInStep)
    ON_COMMAND(ID_VIEWS_ZOOMOUT, OnZoomOutStep)
    ON_COMMAND(ID_VIEWS_FIT_VISIBLE, OnFitToVisible)
    ON_COMMAND(ID_VIEWS_AXES, OnToggleAxes)
    ON_COMMAND(ID_VIEWS_AXES_SETTINGS, OnAxesSettings)
    ON_COMMAND(ID_VIEWS_COPY_FIGURE, OnCopyFigure)
    ON_COMMAND(ID_VIEWS_SAVE_FIGURE, OnSaveFigure)
    ON_COMMAND(ID_VIEWS_PRINT, OnFilePrint)
    ON_COMMAND(ID_VIEWS_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_VIEWS_PRINT_PREVIEW, OnPrintPreview)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_ZOOMIN_MODE, OnUpdateZoomInMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_ZOOMIN_MODE2, OnUpdateZoomInMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_ZOOMOUT_MODE, OnUpdateZoomOutMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_ZOOMOUT_MODE2, OnUpdateZoomOutMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_PAN_MODE, OnUpdatePanMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_PAN_MODE2, OnUpdatePanMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_FIT_VISIBLE, OnUpdateFitToVisible)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_AXES, OnUpdateToggleAxes)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_ZOOM_PANE, OnUpdateZoomPane)
END_MESSAGE_MAP()

COGLView::COGLView()
    : m_hRC(nullptr), m_nMouseMode(0), m_nPrevMouseMode(0), m_nFontHeight(16), m_nFontBase(0),
      m_dLeft(-6.25), m_dRight(6.25), m_dBottom(-6.25), m_dTop(6.25), m_dMinX(-5), m_dMaxX(5), m_dMinY(-5),
      m_dMaxY(5), m_dScale(1.0), m_dOffsetX(0), m_dOffsetY(0), m_bShowAxes(1), m_nZoomTableSize(kZoomTableSize),
      m_dMarginX(m_Axes.m_dMarginX), m_dMarginY(m_Axes.m_dMarginY), m_dFirstTickX(m_Axes.m_dFirstTickX),
      m_dLastTickX(m_Axes.m_dLastTickX), m_dFirstTickY(m_Axes.m_dFirstTickY), m_dLastTickY(m_Axes.m_dLastTickY),
      m_dPlotMinX(m_Axes.m_dPlotMinX), m_dPlotMaxX(m_Axes.m_dPlotMaxX), m_dPlotMinY(m_Axes.m_dPlotMinY),
      m_dPlotMaxY(m_Axes.m_dPlotMaxY), m_dStepX(m_Axes.m_dStepX), m_dStepY(m_Axes.m_dStepY), m_GridX(m_Axes.m_GridX),
      m_GridY(m_Axes.m_GridY), m_strFormatX(m_Axes.m_strFormatX), m_strFormatY(m_Axes.m_strFormatY),
      m_bAutoSpacing(m_Axes.m_bAutoSpacing), m_crMargin(m_Axes.m_crMargin), m_nLastX(-1), m_nLastY(-1),
      m_bModelChanged(0)
{
    HINSTANCE resources = AfxGetResourceHandle();
    m_hArrow = ::LoadCursor(nullptr, IDC_ARROW);
    m_hZoomIn = ::LoadCursorA(resources, MAKEINTRESOURCEA(IDC_VIEWS_ZOOMIN));
    m_hZoomOut = ::LoadCursorA(resources, MAKEINTRESOURCEA(IDC_VIEWS_ZOOMOUT));
    m_hPan = ::LoadCursorA(resources, MAKEINTRESOURCEA(IDC_VIEWS_PAN));
    m_hGrab = ::LoadCursorA(resources, MAKEINTRESOURCEA(IDC_VIEWS_GRAB));
    // Without the language library the system's shapes stand in.
    if (!m_hZoomIn)
        m_hZoomIn = ::LoadCursor(nullptr, IDC_CROSS);
    if (!m_hZoomOut)
        m_hZoomOut = ::LoadCursor(nullptr, IDC_CROSS);
    if (!m_hPan)
        m_hPan = ::LoadCursor(nullptr, IDC_SIZEALL);
    if (!m_hGrab)
        m_hGrab = ::LoadCursor(nullptr, IDC_SIZEALL);
    // The index is the mouse mode for entries 0 to 3. ShowModeCursor refuses index 4, the grab
    // cursor, which the drag handlers set directly.
    m_hModeCursors[0] = m_hArrow;
    m_hModeCursors[1] = m_hZoomIn;
    m_hModeCursors[2] = m_hZoomOut;
    m_hModeCursors[3] = m_hPan;
    m_hModeCursors[4] = m_hGrab;
}

COGLView::~COGLView()
{
}

// ---- context -------------------------------------------------------------

BOOL COGLView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A DC of its own: the one taken at creation follows the window's later size
    // (a common DC keeps the empty visible region of a window created at size 0).
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                           ::LoadCursor(nullptr, IDC_ARROW), nullptr);
    // Clipping keeps this view's painting off its child and sibling windows.
    cs.style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    return CBlankView::PreCreateWindow(cs);
}

// The order matters: the context needs the surface's DC, and both the font and the initial GL
// state need the context. A failed context does not stop creation; the view then exists but OnDraw
// returns early.
int COGLView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CBlankView::OnCreate(lpcs) == -1)
        return -1;
    m_Surface.Create(lpcs->cx, lpcs->cy);
    CreateGLContext();
    CreateBitmapFont("Courier New", 16);
    InitGL();
    return 0;
}

void COGLView::OnDestroy()
{
    CBlankView::OnDestroy();
    // The context is released before it is deleted, and the surface goes last because the context
    // was made on its DC.
    if (wglGetCurrentContext() == m_hRC)
        wglMakeCurrent(nullptr, nullptr);
    if (m_hRC)
        wglDeleteContext(m_hRC);
    m_hRC = nullptr;
    m_Surface.Destroy();
    // The font's display lists belonged to the deleted context, so clearing the base is enough;
    // DrawText draws nothing while it is 0.
    m_nFontBase = 0;
}

// Makes the new context current once as a test and lets it go again, because drawing code takes it
// on demand. Either failure shows a message and returns 0.
int COGLView::CreateGLContext()
{
    m_hRC = m_Surface.GetDC() ? wglCreateContext(m_Surface.GetDC()) : nullptr;
    if (!m_hRC)
    {
        AfxMessageBox(IDS_VIEWS_GL_CONTEXT, MB_OK | MB_ICONSTOP);
        return 0;
    }
    if (!wglMakeCurrent(m_Surface.GetDC(), m_hRC))
    {
        AfxMessageBox(IDS_VIEWS_GL_CURRENT, MB_OK | MB_ICONSTOP);
        return 0;
    }
    wglMakeCurrent(nullptr, nullptr);
    return 1;
}

// Returns 1 just for the call that really took the context. A nested call finds a context current
// and gets 0, so its ReleaseCurrent leaves the context to the outer caller. As 0 can also mean
// failure or another view's context, code that must not draw elsewhere compares
// wglGetCurrentContext with m_hRC afterwards.
int COGLView::MakeCurrent()
{
    if (!m_hRC || !m_Surface.GetDC() || wglGetCurrentContext() != nullptr)
        return 0;
    return wglMakeCurrent(m_Surface.GetDC(), m_hRC) ? 1 : 0;
}

void COGLView::ReleaseCurrent(int made)
{
    if (made)
        wglMakeCurrent(nullptr, nullptr);
}

// Returns 0 without a window or with an empty client area. Callers use this as a guard before they
// divide by the size or set a viewport.
int COGLView::ClientSize(int& width, int& height) const
{
    CRect client(0, 0, 0, 0);
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &client);
    width = client.Width();
    height = client.Height();
    return width > 0 && height > 0;
}

// Needs the context current. It leaves the modelview matrix at identity, which RenderFrame relies
// on when it multiplies in the scale and offset.
void COGLView::SetProjection(int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(m_dLeft, m_dRight, m_dBottom, m_dTop, 0.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void COGLView::InitGL()
{
    const int made = MakeCurrent();
    glClearDepth(1.0);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Until the first fit, a square of 10 about the origin.
    int w = 0, h = 0;
    // FitProjection stores the projection window in the view; SetProjection then loads it into GL.
    // The zoom is reset below so that scale 1 means the fitted picture.
    if (ClientSize(w, h) && FitProjection(CGeometryRect(-5.0, -5.0, 5.0, 5.0)))
        SetProjection(w, h);
    m_dScale = 1.0;
    m_dOffsetX = m_dOffsetY = 0.0;
    ReleaseCurrent(made);
}

// ---- drawing -------------------------------------------------------------

void COGLView::RenderFrame(int swap)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    // Scaling is issued before translation, so a point ends at scale * (x + offset) and the offset
    // is in model units. With scale 2 and offset 3, x = 1 lands at 8 in the projection window.
    glScaled(m_dScale, m_dScale, 0.0);
    glTranslated(m_dOffsetX, m_dOffsetY, 0.0);
    // With the axes off the margins stay 0, and Transform then gives zooms the whole client area
    // instead of a plot area.
    m_dMarginX = m_dMarginY = 0.0;
    if (m_bShowAxes)
    {
        DrawAxes();
        DrawGrid();
    }
    // The scene comes after the axes on purpose. Z is scaled to 0 and the depth function is left
    // at its GL default, GL_LESS, so with a depth buffer the first drawing to reach a pixel keeps
    // it. The margin bands thus mask scene parts outside the plot frame, unless the scene changes
    // the depth test.
    DrawScene();
    glPopMatrix();
    glFlush();
    // Waits until GL has finished, since callers next copy or read the pixels.
    glFinish();
    if (swap)
        ::SwapBuffers(m_Surface.GetDC());
}

void COGLView::OnDraw(CDC* pDC)
{
    if (pDC && pDC->IsPrinting())
    {
        // Printing uses the picture held in m_Snapshot and renders no new frame. The client size
        // gives the rectangle passed along with the page's DC.
        int w = 0, h = 0;
        if (!ClientSize(w, h))
            return;
        m_Snapshot.DrawOnPage(AfxGetSafeHdc(pDC), CRect(0, 0, w, h));
        return;
    }
    if (!m_hRC)
        return;
    const int made = MakeCurrent();
    // If another context is current, nothing is drawn, because the GL calls would go into that
    // context.
    if (wglGetCurrentContext() != m_hRC)
        return;
    RenderFrame(0);
    // The frame drawn in the surface goes onto the view through GDI.
    if (pDC)
        CGeometryGLSurface::Present(AfxGetSafeHdc(pDC));
    ReleaseCurrent(made);
}

// Runs a whole frame without presenting it. With the axes on, this also refreshes the margins,
// ticks and plot limits that later zooms and picks depend on.
void COGLView::RenderOffScreen()
{
    if (!m_hRC)
        return;
    const int made = MakeCurrent();
    if (wglGetCurrentContext() == m_hRC)
        RenderFrame(0);
    ReleaseCurrent(made);
}

// Empty here. RenderFrame calls it with the context current and the matrix set for model
// coordinates, so the drawing code needs no zoom arithmetic.
void COGLView::DrawScene()
{
}

BOOL COGLView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void COGLView::SetModelChanged()
{
    m_bModelChanged = 1;
    if (m_hWnd)
        Invalidate(FALSE);
}

// ---- conversions ---------------------------------------------------------

CGeometryViewTransform COGLView::Transform() const
{
    // Builds a separate copy of the view's state. Calculations on it leave the view alone until
    // TakeZoom or FitProjection stores the outcome.
    int w = 0, h = 0;
    ClientSize(w, h);
    CGeometryViewTransform transform;
    transform.SetClientSize(w, h);
    transform.SetProjectionWindow(CGeometryRect(m_dLeft, m_dBottom, m_dRight, m_dTop));
    transform.SetModelExtents(CGeometryRect(m_dMinX, m_dMinY, m_dMaxX, m_dMaxY));
    transform.SetZoom(m_dScale, m_dOffsetX, m_dOffsetY);
    // Zooms to a rectangle fill the plot area inside the axes margins of the last frame.
    CGeometryRect frame = transform.GetVisibleRect();
    frame.DeflateRect(m_dMarginX, m_dMarginY);
    transform.SetAxesFrame(frame);
    return transform;
}

// Takes back scale and offset but not the projection window, which FitProjection alone stores
// here. It does not repaint; callers invalidate the view themselves.
void COGLView::TakeZoom(const CGeometryViewTransform& transform)
{
    m_dScale = transform.GetScale();
    m_dOffsetX = transform.GetOffsetX();
    m_dOffsetY = transform.GetOffsetY();
}

CGeometryRect COGLView::GetVisibleRect() const
{
    return Transform().GetVisibleRect();
}

CGeometryPoint COGLView::ScreenToModel(int px, int py) const
{
    return Transform().ScreenToWorld(CPoint(px, py));
}

CGeometryRect COGLView::ScreenRectToModel(int left, int top, int right, int bottom) const
{
    return Transform().ScreenToWorld(CRect(left, top, right, bottom));
}

CGeometryPoint COGLView::ScreenDeltaToModel(int dx, int dy) const
{
    const CGeometryViewTransform transform = Transform();
    return CGeometryPoint(transform.PixelsToWorldX(dx), -transform.PixelsToWorldY(dy));
}

void COGLView::SendColor(COLORREF color)
{
    glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
}

CZeltPaletteManager* COGLView::GetPaletteManager()
{
    CZeltGlobalData* global = CZeltGlobalData::GetInstance();
    return global ? global->GetPaletteManager() : nullptr;
}

CString COGLView::FormatTick(const CString& format, double value)
{
    return COGLAxesPainter::FormatTick(format, value);
}

// Values between -10 and 10 get two decimals: 3.14159 gives 3.14. Others get an exponent without
// leading zeros: 12345.678 prints as 1.23e+04 and becomes 1.23e+4.
CString COGLView::FormatValue(double value)
{
    char buffer[64];
    if (value > -10.0 && value < 10.0)
    {
        std::snprintf(buffer, sizeof(buffer), "%.2f", value);
        return buffer;
    }
    std::snprintf(buffer, sizeof(buffer), "%.2e", value);
    std::string text = buffer;
    const size_t e = text.find('e');
    if (e != std::string::npos && e + 2 < text.size())
    {
        size_t digits = e + 2;
        // The bound on digits + 1 keeps the last exponent digit even when it is 0.
        while (digits + 1 < text.size() && text[digits] == '0')
            text.erase(digits, 1);
    }
    return text.c_str();
}

// ---- zoom and pan --------------------------------------------------------

int COGLView::FitProjection(const CGeometryRect& extents)
{
    // Works out the projection window for these extents at the current client size. On failure it
    // returns 0 and the old window stays. The GL matrix is not touched, so a caller has to load
    // the new window through SetProjection.
    CGeometryViewTransform transform = Transform();
    transform.SetModelExtents(extents);
    if (!transform.SetupProjection())
        return 0;
    const CGeometryRect& projection = transform.GetProjectionWindow();
    m_dLeft = projection.GetLeft(), m_dRight = projection.GetRight();
    m_dBottom = projection.GetBottom(), m_dTop = projection.GetTop();
    return 1;
}

void COGLView::FitToExtents()
{
    // When the extents cannot be fitted, the zoom and projection stay as they were.
    if (!FitProjection(CGeometryRect(m_dMinX, m_dMinY, m_dMaxX, m_dMaxY)))
        return;
    m_dScale = 1.0;
    m_dOffsetX = m_dOffsetY = 0.0;
    SetupModelProjection();
    Invalidate(FALSE);
}

// Loads the stored projection window into GL after a fit or a size change. Without a client area
// or this view's context it does nothing.
void COGLView::SetupModelProjection()
{
    int W = 0, H = 0;
    if (!ClientSize(W, H))
        return;
    const int made = MakeCurrent();
    if (wglGetCurrentContext() == m_hRC && m_hRC)
        SetProjection(W, H);
    ReleaseCurrent(made);
}

void COGLView::OnSize(UINT nType, int cx, int cy)
{
    CBlankView::OnSize(nType, cx, cy);
    m_Surface.Grow(cx, cy);
    // FitToExtents resets the zoom, so the user's scale and offset are saved and put back. It
    // merely invalidates the view, so the paint that follows already sees the restored values. The
    // surface has to grow first to hold the larger frame.
    const double scale = m_dScale, ox = m_dOffsetX, oy = m_dOffsetY;
    FitToExtents();
    m_dScale = scale, m_dOffsetX = ox, m_dOffsetY = oy;
}

// Replaces the model extents with what is visible now and fits to them, so the present picture
// becomes scale 1. Later fits return to this rectangle until the extents are set again.
void COGLView::FitToVisible()
{
    const CGeometryRect v = GetVisibleRect();
    m_dMinX = v.GetLeft(), m_dMaxX = v.GetRight(), m_dMinY = v.GetBottom(), m_dMaxY = v.GetTop();
    FitToExtents();
}

int COGLView::CheckZoom(double oldScale, double oldOffsetX, double oldOffsetY)
{
    // The transform gets the present zoom together with the old one, and whatever zoom it ends up
    // with is stored, so the view's values may differ after the call.
    CGeometryViewTransform transform = Transform();
    const int result = transform.CheckZoom(oldScale, oldOffsetX, oldOffsetY);
    TakeZoom(transform);
    if (m_hWnd)
        Invalidate(FALSE);
    return result;
}

void COGLView::ZoomToWindow(double x0, double y0, double x1, double y1, int withMargins)
{
    int W = 0, H = 0;
    if (!ClientSize(W, H))
        return;
    CGeometryViewTransform transform = Transform();
    // The window is centred: the margin across the fitting side keeps the client's aspect.
    double mx = 0.0, my = 0.0;
    if (withMargins)
    {
        // Compares the aspect ratios by cross-multiplication, so a rectangle of zero height needs
        // no division. With an 800 by 400 client and a 10 by 2 rectangle, 4000 > 1600: the width
        // limits the fit, and a side margin of 1 gives 0.5 above and below.
        if (H * std::fabs(x1 - x0) > W * std::fabs(y1 - y0))
            mx = m_dMarginX, my = m_dMarginX * H / W;
        else
            mx = m_dMarginY * W / H, my = m_dMarginY;
    }
    // The visible rectangle and the margins are both in model units at the current zoom, so their
    // proportion carries over to the new one.
    CGeometryRect frame = transform.GetVisibleRect();
    frame.DeflateRect(mx, my);
    transform.SetAxesFrame(frame);
    transform.ZoomToRect(CGeometryRect(x0, y0, x1, y1));
    TakeZoom(transform);
    if (m_hWnd)
        Invalidate(FALSE);
}

void COGLView::ZoomToWindow(CGeometryRect rect, int withMargins)
{
    ZoomToWindow(rect.GetLeft(), rect.GetBottom(), rect.GetRight(), rect.GetTop(), withMargins);
}

void COGLView::ZoomToScreenRect(CRect rect)
{
    int W = 0, H = 0;
    if (!ClientSize(W, H))
        return;
    rect.NormalizeRect();
    // A drag may end outside the window; the part beyond the client area is cut off before
    // conversion.
    rect.IntersectRect(rect, CRect(0, 0, W, H));
    CGeometryViewTransform transform = Transform();
    const CGeometryRect r = transform.ScreenToWorld(rect);
    // A drag with no width or no height would have no finite zoom, so it is dropped.
    if (r.GetWidth() <= 0 || r.GetHeight() <= 0)
        return;
    transform.ZoomToRect(r);
    TakeZoom(transform);
    if (m_hWnd)
        Invalidate(FALSE);
}

// Returns the next scale step, or 0 when there is none. StepZoom uses the result as a yes or no,
// while the transform picks the actual scale.
double COGLView::NextTableScale(int up) const
{
    // A view may lower its own limit, but the minimum keeps the index inside the scale table.
    const int n = std::min(m_nZoomTableSize, kZoomTableSize);
    if (n <= 0)
        return 0.0;
    const double largest = CGeometryViewTransform::ZoomScales[n - 1];
    if (up)
    {
        const double scale = CGeometryViewTransform::NextScale(m_dScale, 1);
        return scale <= largest ? scale : 0.0;
    }
    // A scale above the largest table entry, as a zoom to a small rectangle can give, steps down
    // to that entry first.
    return m_dScale > largest ? largest : CGeometryViewTransform::NextScale(m_dScale, -1);
}

void COGLView::StepZoom(int up, const CPoint* point)
{
    int W = 0, H = 0;
    if (!ClientSize(W, H))
        return;
    if (NextTableScale(up) <= 0.0)
        return;
    // A null point zooms without a pixel to hold still, which is how the menu and keypad steps
    // come in.
    CGeometryViewTransform transform = Transform();
    if (point)
        // The model point under the pixel stays where it is.
        up ? transform.ZoomIn(*point) : transform.ZoomOut(*point);
    else
        up ? transform.ZoomIn() : transform.ZoomOut();
    TakeZoom(transform);
    if (m_hWnd)
        Invalidate(FALSE);
}

void COGLView::ZoomInAt(CPoint point)
{
    StepZoom(1, &point);
}

void COGLView::ZoomOutAt(CPoint point)
{
    StepZoom(0, &point);
}

void COGLView::ZoomIn()
{
    StepZoom(1, nullptr);
}

void COGLView::ZoomOut()
{
    StepZoom(0, nullptr);
}

void COGLView::PanStep(int dx, int dy)
{
    int W = 0, H = 0;
    if (!ClientSize(W, H))
        return;
    // The offset is in model units and the step is the axes' tick distance, so an arrow key shifts
    // the picture by one grid cell at whatever zoom. With a step of 0.5, dx = -1 lowers the offset
    // by 0.5 and the picture moves left.
    if (dx < 0)
        m_dOffsetX -= m_dStepX;
    else if (dx > 0)
        m_dOffsetX += m_dStepX;
    if (dy < 0)
        m_dOffsetY -= m_dStepY;
    else if (dy > 0)
        m_dOffsetY += m_dStepY;
    Invalidate(FALSE);
}

int COGLView::ClipToPlotArea(CGeometryRect& rect) const
{
    // Without axes there is no plot frame to clip against; the rectangle is merely put in order
    // and accepted.
    if (!m_bShowAxes)
    {
        rect.NormalizeRect();
        return 1;
    }
    return m_Axes.ClipToPlotArea(rect);
}

int COGLView::OutsidePlotArea(const CGeometryPoint& point) const
{
    return m_bShowAxes && m_Axes.OutsidePlotArea(point);
}

void COGLView::GetViewState(COGLViewState& state) const
{
    state.m_dScale = m_dScale;
    state.m_dOffsetX = m_dOffsetX;
    state.m_dOffsetY = m_dOffsetY;
    state.m_dMinX = m_dMinX;
    state.m_dMaxX = m_dMaxX;
    state.m_dMinY = m_dMinY;
    state.m_dMaxY = m_dMaxY;
}

// The extents go in first because FitToExtents resets the zoom. Restoring scale and offset before
// it would lose them.
void COGLView::SetViewState(const COGLViewState& state)
{
    m_dMinX = state.m_dMinX;
    m_dMaxX = state.m_dMaxX;
    m_dMinY = state.m_dMinY;
    m_dMaxY = state.m_dMaxY;
    FitToExtents();
    m_dScale = state.m_dScale;
    m_dOffsetX = state.m_dOffsetX;
    m_dOffsetY = state.m_dOffsetY;
}

// ---- mouse and keys ------------------------------------------------------

void COGLView::SetMouseMode(int mode)
{
    m_nMouseMode = mode;
    ShowModeCursor();
}

void COGLView::ShowModeCursor()
{
    if (m_nMouseMode >= 0 && m_nMouseMode < 4)
        ::SetCursor(m_hModeCursors[m_nMouseMode]);
}

void COGLView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Remembers where the drag starts; OnMouseMove measures the first pan step from here.
    m_nLastX = point.x, m_nLastY = point.y;
    if (m_nMouseMode == modePan)
        ::SetCursor(m_hGrab);
    if (m_nMouseMode == modeZoomIn || m_nMouseMode == modeZoomOut)
    {
        CGeometryRubberBand band;
        const int result = band.TrackRubberBand(this, point.x, point.y, 1);
        // Result 2 zooms one step at the pressed pixel. Result 1 zooms to the tracked rectangle,
        // in zoom-out mode as well. Other results change nothing.
        if (result == 2)
        {
            if (m_nMouseMode == modeZoomIn)
                ZoomInAt(point);
            else
                ZoomOutAt(point);
        }
        else if (result == 1)
            ZoomToScreenRect(band.GetRect());
    }
    CBlankView::OnLButtonDown(nFlags, point);
}

void COGLView::OnMouseMove(UINT nFlags, CPoint point)
{
    // The left button pans in pan mode alone, the middle button in every mode.
    if (((nFlags & MK_LBUTTON) && m_nMouseMode == modePan) || (nFlags & MK_MBUTTON))
    {
        int W = 0, H = 0;
        // The start value of -1 means no position is known yet; such a move just records one.
        // Without this the first pan would jump.
        if (m_nLastX > 0 && ClientSize(W, H))
        {
            ::SetCursor(m_hGrab);
            CGeometryViewTransform transform = Transform();
            // Pans by the distance since the last move, not since the press: from x = 100 to 110
            // it passes -10. The position is updated below so that no distance counts twice.
            transform.Pan(m_nLastX - point.x, m_nLastY - point.y);
            TakeZoom(transform);
            Invalidate(FALSE);
        }
        m_nLastX = point.x, m_nLastY = point.y;
    }
    CBlankView::OnMouseMove(nFlags, point);
}

void COGLView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nMouseMode == modePan)
        ::SetCursor(m_hPan);
    CBlankView::OnLButtonUp(nFlags, point);
}

void COGLView::OnRButtonUp(UINT nFlags, CPoint point)
{
    ShowModeCursor();
    CBlankView::OnRButtonUp(nFlags, point);
}

void COGLView::OnMButtonDown(UINT nFlags, CPoint point)
{
    ::SetCursor(m_hGrab);
    m_nLastX = point.x, m_nLastY = point.y;
    CBlankView::OnMButtonDown(nFlags, point);
}

// Windows sends this message just to window classes with CS_DBLCLKS, which PreCreateWindow sets
// when it registers the class.
LRESULT COGLView::OnMButtonDblClk(WPARAM, LPARAM)
{
    FitToExtents();
    return Default();
}

BOOL COGLView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT)
    {
        ShowModeCursor();
        // TRUE stops further handling. Otherwise Windows would put the class's arrow back as the
        // mouse moves over the client area.
        return TRUE;
    }
    return CBlankView::OnSetCursor(pWnd, nHitTest, message);
}

// The wheel position arrives in screen coordinates and has to be converted before it can serve as
// the fixed pixel. One message gives one zoom step whatever the size of zDelta: 120 and 240 act
// alike.
BOOL COGLView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    ::ScreenToClient(m_hWnd, &pt);
    if (zDelta > 0)
        ZoomInAt(pt);
    else if (zDelta < 0)
        ZoomOutAt(pt);
    (void)nFlags;
    CWnd::Default();
    return TRUE;
}

void COGLView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (ctrl)
    {
        switch (nChar)
        {
        case VK_SPACE:
        {
            const int mode = shift ? modeZoomOut : modeZoomIn;
            // A held key repeats. Without this test the repeat would store the temporary mode as
            // the previous one, and OnKeyUp could not return to the mode before it.
            if (m_nMouseMode != mode)
            {
                m_nPrevMouseMode = m_nMouseMode;
                SetMouseMode(mode);
            }
            break;
        }
        case VK_LEFT: PanStep(-1, 0); break;
        case VK_RIGHT: PanStep(1, 0); break;
        case VK_UP: PanStep(0, 1); break;
        case VK_DOWN: PanStep(0, -1); break;
        case VK_NUMPAD0: FitToExtents(); break;
        case VK_NUMPAD1: FitToVisible(); break;
        case VK_ADD: ZoomIn(); break;
        case VK_SUBTRACT: ZoomOut(); break;
        default: break;
        }
    }
    else if (nChar == VK_SPACE && m_nMouseMode != modePan)
    {
        // Space alone lends pan mode while held; the test for modePan above guards the stored mode
        // against key repeat in the same way.
        m_nPrevMouseMode = m_nMouseMode;
        SetMouseMode(modePan);
    }
    CBlankView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void COGLView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    SetMouseMode(m_nPrevMouseMode);
    CBlankView::OnKeyUp(nChar, nRepCnt, nFlags);
}

// ---- axes, grid, font ----------------------------------------------------

void COGLView::DrawAxes()
{
    const CGeometryRect visible = GetVisibleRect();
    // Half the font height is also the character width that CreateBitmapFont asks for. For height
    // 16, pixel column 8 minus the left edge gives the width of one character in model units, on
    // which the axes base margins and label positions.
    const double unit = ScreenToModel(m_nFontHeight / 2, m_nFontHeight).GetX() - visible.GetLeft();
    m_Axes.DrawAxes(visible, unit, [this](const CString& text, double x, double y) { DrawText(text, x, y, 0.0); });
}

void COGLView::DrawGrid()
{
    m_Axes.DrawGrid();
}

void COGLView::CreateBitmapFont(CString face, int height)
{
    const int made = MakeCurrent();
    if (wglGetCurrentContext() == m_hRC && m_hRC)
    {
        // One list for each byte value, so that a character's code can serve directly as its
        // offset from the base.
        const GLuint base = glGenLists(256);
        if (base != 0)
        {
            m_nFontBase = base;
            m_nFontHeight = height;
            HFONT font = ::CreateFontA(height, height / 2, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                       face == "symbol" ? SYMBOL_CHARSET : DEFAULT_CHARSET, OUT_TT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, DEFAULT_PITCH, face);
            HDC dc = m_Surface.GetDC();
            HGDIOBJ previous = ::SelectObject(dc, font);
            // The font has to be selected into the DC during this call, which is tried a second
            // time if it fails. The glyphs are stored in the lists, so the font itself can be
            // deleted afterwards. After two failures the base returns to 0 and text is skipped.
            if (!wglUseFontBitmapsA(dc, 0, 256, base) && !wglUseFontBitmapsA(dc, 0, 256, base))
            {
                glDeleteLists(base, 256);
                m_nFontBase = 0;
            }
            ::SelectObject(dc, previous);
            ::DeleteObject(font);
        }
    }
    ReleaseCurrent(made);
}

void COGLView::DeleteBitmapFont()
{
    if (m_nFontBase == 0)
        return;
    const int made = MakeCurrent();
    glDeleteLists(m_nFontBase, 256);
    m_nFontBase = 0;
    ReleaseCurrent(made);
}

void COGLView::DrawText(CString text, double x, double y, double z)
{
    if (m_nFontBase == 0 || text.IsEmpty())
        return;
    const int made = MakeCurrent();
    // GL transforms this position with the current matrices. If it falls outside the view volume
    // it becomes invalid and the entire text disappears, even if part of it would be visible.
    glRasterPos3d(x, y, z);
    // Saves the caller's list base, which the next call replaces.
    glPushAttrib(GL_LIST_BIT);
    glListBase(m_nFontBase);
    // Each byte calls list base + code, so 'A' (65) calls base + 65, and the glyph's list moves
    // the raster position on for the next character.
    glCallLists(text.GetLength(), GL_UNSIGNED_BYTE, static_cast<LPCSTR>(text));
    glPopAttrib();
    ReleaseCurrent(made);
}

void COGLView::DrawTextAligned(CString text, double x, double y, int flags)
{
    // For height 16 this is 8 pixels right and 8 up, so dx is one character's width and dy half a
    // line, both in model units.
    const CGeometryPoint a = ScreenToModel(m_nFontHeight / 2, -m_nFontHeight / 2);
    const CGeometryPoint b = ScreenToModel(0, 0);
    const double dx = a.GetX() - b.GetX(), dy = a.GetY() - b.GetY();
    const int len = text.GetLength();
    // Flag 2 ends the text at x, flag 1 centres it, and 2 wins when both are set. Five characters
    // with dx = 0.1 move left by 0.5 or 0.25.
    if (flags & 2)
        x -= len * dx;
    else if (flags & 1)
        x -= len * dx / 2;
    // By default the baseline lies half a line below y. Flag 8 brings it back to y, and flag 4
    // raises it by a quarter of a line.
    y -= dy;
    if (flags & 8)
        y += dy;
    if (flags & 4)
        y += dy / 2;
    DrawText(text, x, y, 0.0);
}

// The end points are drawn as points too, so they follow the current point size and stay visible
// on very short lines.
void COGLView::DrawLineSegment(double x1, double y1, double x2, double y2)
{
    const int made = MakeCurrent();
    glBegin(GL_LINES);
    glVertex2d(x1, y1);
    glVertex2d(x2, y2);
    glEnd();
    glBegin(GL_POINTS);
    glVertex2d(x1, y1);
    glVertex2d(x2, y2);
    glEnd();
    ReleaseCurrent(made);
}

void COGLView::DrawArcSegment(double xs, double ys, double xm, double ym, double xe, double ye)
{
    if (xs == xe && ys == ye)
        return;
    const double mx = (xs + xe) / 2, my = (ys + ye) / 2;
    // The squared distance from the chord's midpoint to the arc's middle point. At 0 the three
    // points are in line and no centre exists, so nothing is drawn.
    const double t = (xm - mx) * (xm - mx) + (ym - my) * (ym - my);
    if (t == 0.0)
        return;
    // w is the squared height plus the squared half chord, and w / (2 * height) is the radius. The
    // centre lies that far from the middle point towards the chord. For (1,0), (0,1), (-1,0), t =
    // 1 and w = 2 give the centre (0,0). This needs the middle point to lie halfway along the arc.
    const double w = t + ((xs - xe) * (xs - xe) + (ys - ye) * (ys - ye)) / 4;
    const double cx = xm + w * (mx - xm) / (2 * t), cy = ym + w * (my - ym) / (2 * t);
    const double as = std::atan2(ys - cy, xs - cx), am = std::atan2(ym - cy, xm - cx);
    auto wrap = [](double a) { return a < 0 ? a + 2 * kPi : a; };
    // atan2 jumps at 180 degrees, so the angle from start to middle is measured in two ranges and
    // the smaller one counts. For 170 and -170 degrees the differences are 340 and 20, giving a
    // sweep of 40.
    const double sweep = 2 * std::min(std::fabs(am - as), std::fabs(wrap(am) - wrap(as)));
    // The sign of the cross product tells the side on which the middle point lies: positive runs
    // counter-clockwise, as for (1,0), (0,1), (-1,0).
    const double direction = (xm - xs) * (ye - ys) - (xe - xs) * (ym - ys) >= 0 ? 1.0 : -1.0;
    // About one segment per degree, but at least 5: a half circle gets 180, an arc of 2 degrees
    // gets 5.
    const int n = std::max(5, static_cast<int>(std::lround(sweep * 180.0 / kPi)));
    const double step = direction * sweep / n, c = std::cos(step), s = std::sin(step);
    const int made = MakeCurrent();
    glBegin(GL_LINE_STRIP);
    double x = xs, y = ys;
    glVertex2d(x, y);
    for (int i = 0; i < n; ++i)
    {
        // Turns the previous point by a fixed angle, which avoids a sine and cosine per point.
        // Both new coordinates are worked out before either is stored, because each needs the old
        // pair.
        const double nx = cx + c * (x - cx) - s * (y - cy);
        const double ny = cy + c * (y - cy) + s * (x - cx);
        x = nx, y = ny;
        glVertex2d(x, y);
    }
    glEnd();
    glBegin(GL_POINTS);
    glVertex2d(xs, ys);
    glVertex2d(xm, ym);
    glVertex2d(xe, ye);
    glEnd();
    ReleaseCurrent(made);
}

void COGLView::DrawLineArrow(double x1, double y1, double x2, double y2)
{
    // The head's size is given in pixels and converted, so it looks the same at every zoom.
    const CGeometryPoint d = ScreenDeltaToModel(8, 4);
    CFEMEdgeHelper edge(x1, y1, x2, y2);
    double ax = 0, ay = 0, bx = 0, by = 0, tx = 0, ty = 0, lx = 0, ly = 0;
    edge.GetArrowPoints(d.GetX(), d.GetY(), ax, ay, bx, by, tx, ty, lx, ly);
    const int made = MakeCurrent();
    glBegin(GL_TRIANGLES);
    glVertex2d(ax, ay), glVertex2d(bx, by), glVertex2d(tx, ty);
    glEnd();
    // The nested MakeCurrent inside this call gets 0, so the context remains current until the
    // release below.
    DrawLineSegment(x1, y1, x2, y2);
    ReleaseCurrent(made);
}

void COGLView::DrawArcArrow(double xs, double ys, double xm, double ym, double xe, double ye)
{
    // As for lines, the head's 8 by 4 pixels are converted at the present zoom.
    const CGeometryPoint d = ScreenDeltaToModel(8, 4);
    CFEMArcHelper arc(xs, ys, xm, ym, xe, ye);
    double ax = 0, ay = 0, bx = 0, by = 0, tx = 0, ty = 0, lx = 0, ly = 0;
    arc.GetArrowPoints(d.GetX(), d.GetY(), ax, ay, bx, by, tx, ty, lx, ly);
    const int made = MakeCurrent();
    glBegin(GL_TRIANGLES);
    glVertex2d(ax, ay), glVertex2d(bx, by), glVertex2d(tx, ty);
    glEnd();
    DrawArcSegment(xs, ys, xm, ym, xe, ye);
    ReleaseCurrent(made);
}

void COGLView::SetHatch(int fine)
{
    // A stipple is 32 rows of 32 bits, 4 bytes a row. Fine gives a checkerboard of 4-pixel
    // squares, coarse one of 8-pixel squares: row 9, byte 1 is 0xFF while byte 0 is 0x00. The
    // pattern is fixed to window pixels, so it does not zoom, and it stays on until ClearHatch.
    GLubyte pattern[128];
    for (int row = 0; row < 32; ++row)
        for (int b = 0; b < 4; ++b)
        {
            if (fine)
                pattern[row * 4 + b] = (row / 4) % 2 == 0 ? 0xF0 : 0x0F;
            else
                pattern[row * 4 + b] = ((row / 8) % 2 == 0) == (b % 2 == 0) ? 0xFF : 0x00;
        }
    glEnable(GL_POLYGON_STIPPLE);
    glPolygonStipple(pattern);
}

void COGLView::ClearHatch()
{
    glDisable(GL_POLYGON_STIPPLE);
}

// ---- figures -------------------------------------------------------------

HBITMAP COGLView::CaptureBitmap()
{
    if (!m_hRC)
        return nullptr;
    const int made = MakeCurrent();
    if (wglGetCurrentContext() != m_hRC)
        return nullptr;
    const COLORREF margin = m_crMargin;
    // Figures get white margins in place of the screen colour, which is put back right after the
    // frame.
    m_crMargin = RGB(255, 255, 255);
    RenderFrame(0);
    m_crMargin = margin;
    std::vector<unsigned char> rows;
    int w = 0, h = 0;
    // The back buffer is read before the swap, since its contents are undefined afterwards.
    // CreateBitmap copies the rows, so the vector may go out of scope; the caller owns the bitmap.
    HBITMAP bitmap =
        CGeometryGLSurface::ReadBackBuffer(rows, w, h) ? ::CreateBitmap(w, h, 1, 32, rows.data()) : nullptr;
    ::SwapBuffers(m_Surface.GetDC());
    ReleaseCurrent(made);
    return bitmap;
}

HBITMAP COGLView::RenderToBitmap()
{
    return CaptureBitmap();
}

BOOL COGLView::CopyFigure()
{
    CWaitCursor wait;
    HBITMAP bitmap = CaptureBitmap();
    if (!::OpenClipboard(m_hWnd))
    {
        if (bitmap)
            ::DeleteObject(bitmap);
        return FALSE;
    }
    ::EmptyClipboard();
    // The clipboard owns the bitmap from here on if this succeeds; otherwise it is deleted below.
    const BOOL placed = bitmap && ::SetClipboardData(CF_BITMAP, bitmap) != nullptr;
    ::CloseClipboard();
    if (bitmap && !placed)
        ::DeleteObject(bitmap);
    return placed;
}

BOOL COGLView::SaveFigure(LPCSTR lpszPathName)
{
    CWaitCursor wait;
    const CString path = lpszPathName ? lpszPathName : "";
    if (path.IsEmpty())
        return 0;
    const int dot = path.ReverseFind('.');
    // Refuses a path without a dot or with its last dot in first place, so "figure" and ".png"
    // both return 0.
    if (dot < 1)
        return 0;
    CString extension = path.Mid(dot + 1);
    extension.MakeLower();
    HBITMAP bitmap = CaptureBitmap();
    if (!bitmap)
        return 0;
    const int format = extension == "png" ? 2 : (extension == "bmp" ? 1 : 0);
    CZeltImageUtils utils;
    const int written = utils.WriteToFile(bitmap, path, format) ? 1 : 0;
    ::DeleteObject(bitmap);
    return written;
}

int COGLView::SaveFigureAs()
{
    CString path;
    // A cancelled dialog and a failed write both return 0.
    if (!AskFigureFileName(this, path))
        return 0;
    return SaveFigure(path);
}

HBITMAP COGLView::RenderSnapshot()
{
    return CaptureBitmap();
}

void COGLView::OnPrintPreview()
{
    // The snapshot step has to come before the preview, because OnDraw paints printed pages from
    // m_Snapshot.
    SnapshotWindow();
    OnFilePrintPreview();
}

// ---- commands ------------------------------------------------------------

void COGLView::OnZoomInMode()
{
    // Choosing the active mode again returns to modeSelect, as it does for the zoom-out and pan
    // commands.
    SetMouseMode(m_nMouseMode == modeZoomIn ? modeSelect : modeZoomIn);
}

void COGLView::OnZoomOutMode()
{
    SetMouseMode(m_nMouseMode == modeZoomOut ? modeSelect : modeZoomOut);
}

void COGLView::OnPanMode()
{
    SetMouseMode(m_nMouseMode == modePan ? modeSelect : modePan);
}

void COGLView::OnFitToExtents()
{
    FitToExtents();
}

void COGLView::OnZoomInStep()
{
    ZoomIn();
}

void COGLView::OnZoomOutStep()
{
    ZoomOut();
}

void COGLView::OnFitToVisible()
{
    FitToVisible();
}

void COGLView::OnToggleAxes()
{
    m_bShowAxes = !m_bShowAxes;
    Invalidate(FALSE);
}

void COGLView::OnAxesSettings()
{
    COrvantaDoc* doc = GetDocument();
    CFEMInterfacePropertySheet sheet(IDS_VIEWS_AXES_CAPTION);
    // Drops the Apply button, as the pages' values are read just once, after OK.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CFEMInterfaceAxesLimitPropPage limits;
    CFEMInterfaceAxesSpacingPropPage spacing;
    if (doc)
    {
        limits.m_units = doc->ProjectData().m_GlobalUnitsData;
        spacing.m_units = doc->ProjectData().m_GlobalUnitsData;
    }
    // The pages start from the plot area and steps of the last frame, not from the model extents.
    limits.m_dMinX = m_dPlotMinX;
    limits.m_dMaxX = m_dPlotMaxX;
    limits.m_dMinY = m_dPlotMinY;
    limits.m_dMaxY = m_dPlotMaxY;
    spacing.m_bAutomatic = m_bAutoSpacing;
    spacing.m_dSpacingX = m_dStepX;
    spacing.m_dSpacingY = m_dStepY;
    sheet.AddPage(&limits);
    sheet.AddPage(&spacing);
    if (sheet.DoModal() != IDOK)
        return;
    if (spacing.m_bChanged)
    {
        m_bAutoSpacing = spacing.m_bAutomatic;
        // A step of 0 or less is ignored and the old one kept; the axes painter draws no axes
        // without positive steps. With automatic spacing on, the next frame chooses the steps
        // anew.
        if (spacing.m_dSpacingX > 0)
            m_dStepX = spacing.m_dSpacingX;
        if (spacing.m_dSpacingY > 0)
            m_dStepY = spacing.m_dSpacingY;
    }
    // New limits zoom with margins so that the plot area, not the whole window, shows them. That
    // call repaints by itself, so a change of spacing alone needs its own Invalidate.
    if (limits.m_bChanged)
        ZoomToWindow(limits.m_dMinX, limits.m_dMinY, limits.m_dMaxX, limits.m_dMaxY, 1);
    else if (spacing.m_bChanged)
        Invalidate(FALSE);
}

void COGLView::OnCopyFigure()
{
    CopyFigure();
}

void COGLView::OnSaveFigure()
{
    SaveFigureAs();
}

void COGLView::OnUpdateZoomInMode(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nMouseMode == modeZoomIn);
}

void COGLView::OnUpdateZoomOutMode(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nMouseMode == modeZoomOut);
}

void COGLView::OnUpdatePanMode(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nMouseMode == modePan);
}

void COGLView::OnUpdateFitToVisible(CCmdUI* pCmdUI)
{
    // Keeps the menu command grey; Ctrl with keypad 1 still reaches FitToVisible directly.
    pCmdUI->Enable(FALSE);
}

void COGLView::OnUpdateToggleAxes(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bShowAxes != 0);
}

void COGLView::OnUpdateZoomPane(CCmdUI* pCmdUI)
{
    CString text;
    // Relative to the fitted picture: scale 1 reads 100.00%, scale 2.5 reads 250.00%.
    text.Format("%.2f%%", m_dScale * 100);
    pCmdUI->SetText(text);
    pCmdUI->Enable(TRUE);
}

void COGLView::ShowContextMenu(UINT nMenuID, CPoint point)
{
    CBCGPContextMenuManager* manager = BCGPGetContextMenuManager();
    if (!manager)
        return;
    // Registers a menu with the manager on its first use. The ID in the name keeps the names of
    // different menus apart.
    if (!manager->GetMenuById(nMenuID))
    {
        CString name;
        name.Format("View menu %u", nMenuID);
        manager->AddMenu(name, nMenuID);
    }
    // The main window receives the menu's commands when there is one; otherwise the view does.
    CWnd* owner = AfxGetMainWnd() ? AfxGetMainWnd() : this;
    manager->ShowPopupMenu(nMenuID, point.x, point.y, owner);
}
