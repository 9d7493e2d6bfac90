/*
 * Draws previews, axes and composite shapes by breaking them down into line, arc and point
 * primitives, and forwards coordinate and zoom requests to the view transform. The overloads
 * taking pointers to points check for null and pass on to others, until a call ends at a pure
 * virtual function or at an empty body here that a derived class can override. Colour, line style,
 * point size and line width stay set until changed, so the order of calls within a drawing method
 * matters. Methods that change the view ask for a repaint through Invalidate afterwards.
 */
#include "GeometryRenderer.h"

#include "GeometryArc.h"
#include "GeometryArcTool.h"
#include "GeometryAxes.h"
#include "GeometryCircleTool.h"
#include "GeometryCopyTool.h"
#include "GeometryLine.h"
#include "GeometryLineTool.h"
#include "GeometryMath.h"
#include "GeometryMirrorTool.h"
#include "GeometryMovePointTool.h"
#include "GeometryMoveTool.h"
#include "GeometryRectTool.h"
#include "GeometryRotateTool.h"
#include "GeometryScaleTool.h"
#include "FrameString.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
const COLORREF kPreviewRed = RGB(255, 0, 0);
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kLightGrey = RGB(192, 192, 192);
const double kPreviewPointSize = 7.0;

// GetNext moves pos on before draw runs. Entries are cast without a check, so the list must hold
// nothing but CGeometryObject pointers, and the list itself must not be null.
template <class Draw>
void ForEachObject(CObList* objects, Draw draw)
{
    for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;)
        draw(static_cast<CGeometryObject*>(objects->GetNext(pos)));
}

void DrawObjectsMoved(CGeometryRenderer* renderer, CObList* objects, const CGeometryPoint& offset)
{
    ForEachObject(objects, [&](CGeometryObject* object) { object->DrawMove(renderer, offset); });
}
} // namespace

CGeometryRenderer::CGeometryRenderer(CGeometryEditorView* window)
    : m_pWindow(window), m_crColor(0), m_nLineStyle(0), m_dPointSize(1.0), m_dLineWidth(1.0)
{
}

CGeometryRenderer::~CGeometryRenderer() {}

void CGeometryRenderer::BeginDraw() {}
void CGeometryRenderer::EndDraw() {}
void CGeometryRenderer::Create() {}
int CGeometryRenderer::Destroy() { return 0; }
// None of the arguments is used here: SetupProjection takes no size, so the transform has to learn
// of a new one by other means.
void CGeometryRenderer::Resize(UINT, int, int)
{
    m_transform.SetupProjection();
    Invalidate();
}
void CGeometryRenderer::Invalidate() {}

CGeometryPoint CGeometryRenderer::ScreenToWorld(const CPoint& point) { return m_transform.ScreenToWorld(point); }
CGeometryRect CGeometryRenderer::ScreenToWorld(const CRect& rect) { return m_transform.ScreenToWorld(rect); }
CPoint CGeometryRenderer::WorldToScreen(const CGeometryPoint& point) { return m_transform.WorldToScreen(point); }
CRect CGeometryRenderer::WorldToScreen(const CGeometryRect& rect) { return m_transform.WorldToScreen(rect); }
CGeometryRect CGeometryRenderer::GetVisibleRect() { return m_transform.GetVisibleRect(); }
// GetCellWidth, GetCellHeight and the label layout in DrawAxes build on these two pixel sizes, so
// a renderer that draws text has to override both to get non-zero cells.
int CGeometryRenderer::GetCharHeight() { return 0; }
int CGeometryRenderer::GetCharWidth() { return 0; }
double CGeometryRenderer::GetPickSize() { return m_transform.GetPickSize(); }
double CGeometryRenderer::GetScaleFactor() { return m_transform.GetScale(); }
// The base class has no image to give, so callers must be ready for a null bitmap.
HBITMAP CGeometryRenderer::CaptureImage() { return nullptr; }

// Keeps the red, green and blue bytes of the COLORREF and drops the high byte, so 0x020000FF is
// stored as 0x0000FF.
void CGeometryRenderer::SetColor(COLORREF color) { m_crColor = color & 0xFFFFFF; }

void CGeometryRenderer::SetLineStyle(int style)
{
    // A style outside 0 to 4 is ignored and the current one stays in force.
    if (style >= 0 && style <= 4)
        m_nLineStyle = style;
}

// Hands back the old size so that a caller can restore it, as the DrawPoint overload with a size
// does.
double CGeometryRenderer::SetPointSize(double size)
{
    const double previous = m_dPointSize;
    m_dPointSize = size;
    return previous;
}

double CGeometryRenderer::SetLineWidth(double width)
{
    const double previous = m_dLineWidth;
    m_dLineWidth = width;
    return previous;
}

void CGeometryRenderer::Pan(int dx, int dy)
{
    // While the client area is empty the view stays as it is and no repaint is asked for.
    if (m_transform.IsClientEmpty())
        return;
    m_transform.Pan(dx, dy);
    Invalidate();
}

// Returns 0 without touching the view while the client area is empty, otherwise the transform's
// own result. The repaint is requested whatever that result is.
int CGeometryRenderer::ZoomToRect(const CGeometryRect& rect)
{
    if (m_transform.IsClientEmpty())
        return 0;
    const int result = m_transform.ZoomToRect(rect);
    Invalidate();
    return result;
}

int CGeometryRenderer::ZoomToRect(const CRect& rect)
{
    if (m_transform.IsClientEmpty())
        return 0;
    const int result = m_transform.ZoomToRect(rect);
    Invalidate();
    return result;
}

void CGeometryRenderer::ZoomIn(const CPoint& point)
{
    m_transform.ZoomIn(point);
    Invalidate();
}

void CGeometryRenderer::ZoomIn()
{
    m_transform.ZoomIn();
    Invalidate();
}

void CGeometryRenderer::ZoomOut(const CPoint& point)
{
    m_transform.ZoomOut(point);
    Invalidate();
}

void CGeometryRenderer::ZoomOut()
{
    m_transform.ZoomOut();
    Invalidate();
}

void CGeometryRenderer::ResetZoom()
{
    m_transform.ResetZoom();
    Invalidate();
}

void CGeometryRenderer::DrawText(const char*, double, double, int) {}
void CGeometryRenderer::DrawPlaceholder(void*) {}
void CGeometryRenderer::DrawToolPreview(CGeometryTool*) {}

void CGeometryRenderer::DrawPreviewPoint(const CGeometryPoint& point)
{
    DrawPoint(point, kPreviewPointSize);
}

// Step 0 draws the point in red and returns false. Step 1 draws it too, then switches to crSecond
// and returns true, so the caller can add the rest of the preview in that colour. Any other step
// draws nothing and leaves red as the current colour.
bool CGeometryRenderer::BeginTwoStepPreview(int step, const CGeometryPoint& current, COLORREF crSecond)
{
    SetColor(kPreviewRed);
    if (step == 0 || step == 1)
        DrawPreviewPoint(current);
    if (step != 1)
        return false;
    SetColor(crSecond);
    return true;
}

// When this returns true the guide line is already drawn and light grey is still the current
// colour for the objects that the caller draws next.
bool CGeometryRenderer::BeginTransformPreview(CGeometryTransformTool* tool)
{
    if (!BeginTwoStepPreview(tool->GetStep(), tool->GetCurrentPoint(), kLightGrey))
        return false;
    DrawLine(tool->GetBase(), tool->GetCurrentPoint());
    return true;
}

void CGeometryRenderer::DrawLinePreview(CGeometryLineTool* tool)
{
    if (BeginTwoStepPreview(tool->GetStep(), tool->GetCurrentPoint(), kGrey))
        DrawLine(tool->GetFirstPoint(), tool->GetCurrentPoint());
}

// The clicks give the start of the arc, its centre and a point that sets the end angle. Step 0
// shows just the current point, step 1 adds a line from the start, and step 2 shows the arc with a
// line from its centre.
void CGeometryRenderer::DrawArcPreview(CGeometryArcTool* tool)
{
    SetColor(kPreviewRed);
    const int step = tool->GetStep();
    if (step < 0 || step > 2)
        return;
    const CGeometryPoint current = tool->GetCurrentPoint();
    DrawPreviewPoint(current);
    if (step == 1)
    {
        SetColor(kGrey);
        DrawLine(tool->GetFirstPoint(), current);
    }
    else if (step == 2)
    {
        const CGeometryPoint first = tool->GetFirstPoint(), center = tool->GetSecondPoint();
        SetColor(kGrey);
        DrawLine(center, current);
        // The radius comes from the first point, so the current point affects the end angle alone.
        // With centre (0, 0), first point (2, 0) and current point (0, 5) the radius is 2 and the
        // angles are 0 and pi/2. Since atan2 returns radians between -pi and pi, the end angle can
        // be smaller than the start angle, and an override of DrawArc has to accept that.
        DrawArc(center, center.GetDistance(first), std::atan2(first.GetY() - center.GetY(), first.GetX() - center.GetX()),
                std::atan2(current.GetY() - center.GetY(), current.GetX() - center.GetX()));
    }
}

// The first click is the centre and the current point lies on the circle, so the line shown is a
// radius.
void CGeometryRenderer::DrawCirclePreview(CGeometryCircleTool* tool)
{
    if (BeginTwoStepPreview(tool->GetStep(), tool->GetCurrentPoint(), kGrey))
    {
        DrawLine(tool->GetFirstPoint(), tool->GetCurrentPoint());
        DrawCircle(tool->GetFirstPoint(), tool->GetCurrentPoint());
    }
}

void CGeometryRenderer::DrawRectPreview(CGeometryRectTool* tool)
{
    if (BeginTwoStepPreview(tool->GetStep(), tool->GetCurrentPoint(), kGrey))
        DrawRect(tool->GetFirstPoint(), tool->GetCurrentPoint());
}

void CGeometryRenderer::DrawMovePreview(CGeometryMoveTool* tool)
{
    if (BeginTransformPreview(tool))
        DrawObjectsMoved(this, tool->GetObjects(), tool->GetOffset());
}

void CGeometryRenderer::DrawCopyPreview(CGeometryCopyTool* tool)
{
    if (BeginTransformPreview(tool))
        DrawObjectsMoved(this, tool->GetObjects(), tool->GetOffset());
}

void CGeometryRenderer::DrawScalePreview(CGeometryScaleTool* tool)
{
    if (BeginTransformPreview(tool))
    {
        // Read once before the loop, so that all objects are drawn with the same centre and
        // factor.
        const CGeometryPoint center = tool->GetBase();
        const double factor = tool->GetScaleFactor();
        ForEachObject(tool->GetObjects(), [&](CGeometryObject* object) { object->DrawScale(this, center, factor); });
    }
}

// This tool has a third step, which BeginTransformPreview does not handle, hence the separate step
// checks. Step 0 shows the point, step 1 adds the line from the base, and step 2 also draws the
// objects turned by the tool's angle.
void CGeometryRenderer::DrawRotatePreview(CGeometryRotateTool* tool)
{
    SetColor(kPreviewRed);
    const int step = tool->GetStep();
    if (step < 0 || step > 2)
        return;
    DrawPreviewPoint(tool->GetCurrentPoint());
    if (step == 0)
        return;
    SetColor(kLightGrey);
    DrawLine(tool->GetBase(), tool->GetCurrentPoint());
    if (step == 2)
    {
        const CGeometryPoint center = tool->GetBase();
        const double angle = tool->GetRotateAngle();
        ForEachObject(tool->GetObjects(), [&](CGeometryObject* object) { object->DrawRotate(this, center, angle); });
    }
}

void CGeometryRenderer::DrawMirrorPreview(CGeometryMirrorTool* tool)
{
    if (BeginTransformPreview(tool))
    {
        // The objects receive the mirror axis as a point on it and an angle.
        const CGeometryPoint axisPoint = tool->GetBase();
        const double angle = tool->GetMirrorAngle();
        ForEachObject(tool->GetObjects(), [&](CGeometryObject* object) { object->DrawMirror(this, axisPoint, angle); });
    }
}

// Step 0 is the one step with a preview; for any other the method just sets the colour.
void CGeometryRenderer::DrawMovePointPreview(CGeometryMovePointTool* tool)
{
    SetColor(kPreviewRed);
    if (tool->GetStep() != 0)
        return;
    DrawPreviewPoint(tool->GetCurrentPoint());
    SetColor(kLightGrey);
    DrawLine(tool->GetFixedPoint(), tool->GetCurrentPoint());
}

double CGeometryRenderer::GetCellWidth()
{
    return m_transform.PixelsToWorldX(GetCharWidth());
}

double CGeometryRenderer::GetCellHeight()
{
    return m_transform.PixelsToWorldY(GetCharHeight());
}

void CGeometryRenderer::DrawAxes(CGeometryAxes* axes)
{
    if (axes == nullptr)
        return;
    // Comes first, so that the exponents, formats and ticks read below belong to the current view.
    axes->Update(this);
    // r is the whole visible area and d the frame within it. Ticks, grid and border follow d,
    // while the texts with the power of ten sit at the edges of r.
    const CGeometryRect r = GetVisibleRect();
    const CGeometryRect d = GetAxesFrame();
    // Measures one character cell by converting a pixel rectangle to world units. Screen y runs
    // downwards and world y upwards, so the converted height can be negative, hence the fabs
    // calls.
    const CGeometryRect cell = ScreenToWorld(CRect(0, 0, GetCharWidth(), GetCharHeight()));
    const double cw = std::fabs(cell.GetWidth()), ch = std::fabs(cell.GetHeight());
    const int exponentX = static_cast<int>(axes->GetExponentX());
    const int exponentY = static_cast<int>(axes->GetExponentY());
    double fx = 1.0, fy = 1.0;
    std::vector<double> ticksX, ticksY;
    // Fetched before both branches because the grid can be shown without the axes.
    axes->GetTicks(ticksX, ticksY);
    if (axes->IsVisibleAxes())
    {
        SetColor(0);
        CString text;
        if (exponentX != 0)
        {
            // The power of ten is taken out of the tick labels and shown once. With exponent 3 the
            // text is "x 1e3", fx becomes 0.001 and a tick at 2000 is labelled with the value 2.
            text.Format("x 1e%d", exponentX);
            const double n = text.GetLength();
            // Starting n + 2 cells left of the right edge makes the text end two cells short of
            // it, provided that each character is one cell wide.
            DrawText(text, r.GetRight() - 2.0 * cw - n * cw, r.GetBottom() + ch, 0);
            fx = std::pow(10.0, -exponentX);
        }
        if (exponentY != 0)
        {
            text.Format("x 1e%d", exponentY);
            DrawText(text, r.GetLeft() + 2.0 * cw, r.GetTop() - 2.0 * ch, 0);
            fy = std::pow(10.0, -exponentY);
        }
        DrawRect(&d);
        // Each format is applied to a single double, so it must contain exactly one floating-point
        // conversion.
        const CString formatX = axes->GetFormatX(), formatY = axes->GetFormatY();
        for (double t : ticksX)
        {
            text.Format(formatX, t * fx);
            const double n = text.GetLength();
            // Moving left by half the text width centres the label under its tick: 4 characters
            // shift it by 2 cells.
            DrawText(text, t - n * cw / 2.0, d.GetBottom() - 2.0 * ch, 0);
            // The marks are one cell long and point into the frame, first from the bottom edge and
            // then from the top edge.
            double x1 = t, y1 = d.GetBottom(), x2 = t, y2 = d.GetBottom() + ch;
            DrawLine(x1, y1, x2, y2);
            y1 = d.GetTop() - ch;
            y2 = d.GetTop();
            DrawLine(x1, y1, x2, y2);
        }
        for (double t : ticksY)
        {
            text.Format(formatY, t * fy);
            const double n = text.GetLength();
            // The label ends one cell left of the frame whatever its length, so the numbers line
            // up on the right, and half a cell of height centres it on the tick.
            DrawText(text, d.GetLeft() - cw - n * cw, t - ch / 2.0, 0);
            double x1 = d.GetLeft(), y1 = t, x2 = d.GetLeft() + cw, y2 = t;
            DrawLine(x1, y1, x2, y2);
            x1 = d.GetRight() - cw;
            x2 = d.GetRight();
            DrawLine(x1, y1, x2, y2);
        }
        SetColor(axes->GetAxesColor());
        FillFrame(&r, &d);
    }
    if (axes->IsVisibleGrid())
    {
        SetLineStyle(2);
        SetColor(axes->GetGridColor());
        for (double t : ticksX)
        {
            double x1 = t, y1 = d.GetBottom(), x2 = t, y2 = d.GetTop();
            DrawLine(x1, y1, x2, y2);
        }
        for (double t : ticksY)
        {
            double x1 = d.GetLeft(), y1 = t, x2 = d.GetRight(), y2 = t;
            DrawLine(x1, y1, x2, y2);
        }
        // Sets style 0 rather than the earlier style, which SetLineStyle does not report. A caller
        // that needs another style has to set it again after the axes.
        SetLineStyle(0);
    }
}

void CGeometryRenderer::DrawObject(CGeometryArc* arc) { DrawArc(arc); }
void CGeometryRenderer::DrawObject(CGeometryLine* line) { DrawLine(line); }

void CGeometryRenderer::DrawLine(const CGeometryPoint* start, const CGeometryPoint* end)
{
    if (start != nullptr && end != nullptr)
        DrawLine(*start, *end);
}

void CGeometryRenderer::DrawLine(double& x1, double& y1, double& x2, double& y2)
{
    DrawLine(CGeometryPoint(x1, y1), CGeometryPoint(x2, y2));
}

// Does nothing in the base class, so the arc of DrawArcPreview appears only if a derived class
// overrides this overload.
void CGeometryRenderer::DrawArc(CGeometryPoint, double, double, double) {}

void CGeometryRenderer::DrawArc(const CGeometryPoint* start, const CGeometryPoint* middle, const CGeometryPoint* end)
{
    if (start == nullptr || middle == nullptr || end == nullptr)
        return;
    // Copied into variables because the coordinate overload takes non-const references, to which
    // the getters' results cannot bind.
    double x1 = start->GetX(), y1 = start->GetY(), x2 = middle->GetX(), y2 = middle->GetY();
    double x3 = end->GetX(), y3 = end->GetY();
    DrawArc(x1, y1, x2, y2, x3, y3);
}

// The parameters are copies that live until the call returns, so their addresses stay valid for
// the pointer overload.
void CGeometryRenderer::DrawArc(CGeometryPoint start, CGeometryPoint middle, CGeometryPoint end)
{
    DrawArc(&start, &middle, &end);
}

// The second point lies on the circle and gives the radius as its distance from the centre.
void CGeometryRenderer::DrawCircle(const CGeometryPoint* center, const CGeometryPoint* point)
{
    if (center == nullptr || point == nullptr)
        return;
    double x = center->GetX(), y = center->GetY(), radius = center->GetDistance(*point);
    DrawCircle(x, y, radius);
}

void CGeometryRenderer::DrawCircle(CGeometryPoint center, CGeometryPoint point)
{
    DrawCircle(&center, &point);
}

// Made of two half circles, because three points cannot describe a full circle whose start and end
// coincide. For centre (0, 0) and radius 2 the first half runs from (0, -2) through (2, 0) to (0,
// 2), and the second returns through (-2, 0).
void CGeometryRenderer::DrawCircle(double& x, double& y, double& radius)
{
    double x1 = x, y1 = y - radius, x2 = x + radius, y2 = y, x3 = x, y3 = y + radius;
    DrawArc(x1, y1, x2, y2, x3, y3);
    double u1 = x, v1 = y + radius, u2 = x - radius, v2 = y, u3 = x, v3 = y - radius;
    DrawArc(u1, v1, u2, v2, u3, v3);
}

void CGeometryRenderer::DrawRect(const CGeometryRect* rect)
{
    if (rect == nullptr)
        return;
    double x1 = rect->GetLeft(), y1 = rect->GetBottom(), x2 = rect->GetRight(), y2 = rect->GetTop();
    DrawRect(x1, y1, x2, y2);
}

void CGeometryRenderer::DrawRect(const CGeometryPoint* corner1, const CGeometryPoint* corner2)
{
    if (corner1 == nullptr || corner2 == nullptr)
        return;
    double x1 = corner1->GetX(), y1 = corner1->GetY(), x2 = corner2->GetX(), y2 = corner2->GetY();
    DrawRect(x1, y1, x2, y2);
}

void CGeometryRenderer::DrawRect(CGeometryPoint corner1, CGeometryPoint corner2)
{
    DrawRect(&corner1, &corner2);
}

// Sorting the coordinates lets the caller pass any two opposite corners: (5, 1) and (2, 4) give
// the outline from (2, 1) to (5, 4). A rectangle without width or height still produces four
// lines.
void CGeometryRenderer::DrawRect(double& x1, double& y1, double& x2, double& y2)
{
    double left = std::fmin(x1, x2), right = std::fmax(x1, x2);
    double bottom = std::fmin(y1, y2), top = std::fmax(y1, y2);
    DrawLine(left, bottom, right, bottom);
    DrawLine(right, bottom, right, top);
    DrawLine(right, top, left, top);
    DrawLine(left, top, left, bottom);
}

// The size applies to this one point; restoring the old one keeps later points unaffected.
void CGeometryRenderer::DrawPoint(CGeometryPoint point, double size)
{
    const double previous = SetPointSize(size);
    DrawPoint(point);
    SetPointSize(previous);
}

void CGeometryRenderer::DrawPoint(const CGeometryPoint* point)
{
    if (point != nullptr)
        DrawPoint(*point);
}

// The other point overloads all end here, so overriding this one is enough to make them draw.
void CGeometryRenderer::DrawPoint(CGeometryPoint) {}

void CGeometryRenderer::DrawPoint(double& x, double& y)
{
    DrawPoint(CGeometryPoint(x, y));
}

void CGeometryRenderer::FillFrame(const CGeometryRect*, const CGeometryRect*) {}
