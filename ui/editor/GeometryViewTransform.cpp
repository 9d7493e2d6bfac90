/*
 * Maps between client pixels and world units through two rectangles: the projection window, fitted
 * to the model extents and the client's aspect, and the visible rectangle, derived from it by
 * scale and offset. Conversions, panning and zooming all start from GetVisibleRect, so changing
 * scale or offset is enough to move the view. The client size and extents have to be set before
 * SetupProjection or ResetZoom. The zoom methods change the state first and let CheckZoom take it
 * back.
 */
#include "GeometryViewTransform.h"

#include <cmath>

// Must stay ascending and above zero: NextScale takes the first match of a scan and uses 0.0 for
// no step. The last entry equals MaxScale, so stepping and zooming to a rectangle end at the same
// limit.
const double CGeometryViewTransform::ZoomScales[CGeometryViewTransform::ZoomScaleCount] = {
    0.005, 0.01, 0.02, 0.033, 0.05, 0.067, 0.1, 0.2, 0.33, 0.5, 0.67, 1.0, 1.2, 1.5,
    2,     3,    5,    10,    20,   50,    100, 200, 500, 1000, 2000, 5000, 1e4, 2e4,
    5e4,   1e5,  2e5,  5e5,   1e6,  2e6,   5e6, 1e7, 2e7, 5e7, 1e8, 2e8, 5e8, 1e9};
const double CGeometryViewTransform::MaxScale = 1e9;

CGeometryViewTransform::CGeometryViewTransform()
    : m_rcProjection(-5.0, -5.0, 5.0, 5.0), m_rcModelExtents(-5.0, -5.0, 5.0, 5.0),
      m_rcAxesFrame(-5.0, -5.0, 5.0, 5.0), m_dScale(1.0), m_dOffsetX(0.0), m_dOffsetY(0.0), m_nClientWidth(0),
      m_nClientHeight(0)
{
}

CGeometryViewTransform::~CGeometryViewTransform() {}

void CGeometryViewTransform::SetClientSize(int width, int height)
{
    // Negative sizes become 0, so IsClientEmpty only has to test for zero before the divisions by
    // width and height.
    m_nClientWidth = width > 0 ? width : 0;
    m_nClientHeight = height > 0 ? height : 0;
}

void CGeometryViewTransform::SetZoom(double scale, double offsetX, double offsetY)
{
    m_dScale = scale;
    m_dOffsetX = offsetX;
    m_dOffsetY = offsetY;
}

int CGeometryViewTransform::SetupProjection()
{
    if (IsClientEmpty())
        return 0;
    m_rcProjection = m_rcModelExtents;
    const double w = m_rcProjection.GetWidth(), h = m_rcProjection.GetHeight();
    const double cw = m_nClientWidth, ch = m_nClientHeight;
    double dx, dy;
    // The side that is tighter against the client gets a margin of an eighth at both ends, and the
    // other side grows to match the aspect. Extents of 10 by 10 in a client of 200 by 100 take the
    // else branch: dy = 1.25 and dx = (25 - 10) / 2 = 7.5, giving a window of 25 by 12.5.
    if (ch * w > cw * h)
    {
        dx = w * 0.125;
        dy = (1.25 * ch * w / cw - h) * 0.5;
    }
    else
    {
        dy = h * 0.125;
        dx = (1.25 * cw * h / ch - w) * 0.5;
    }
    m_rcProjection.InflateRect(dx, dy);
    return 1;
}

CGeometryRect CGeometryViewTransform::GetVisibleRect() const
{
    // Solves (p + offset) * scale for p at the window's edges: a window from -5 to 5 at scale 2
    // with offset 1 shows -3.5 to 1.5.
    const double left = m_rcProjection.GetLeft() / m_dScale - m_dOffsetX;
    const double bottom = m_rcProjection.GetBottom() / m_dScale - m_dOffsetY;
    return CGeometryRect(left, bottom, left + m_rcProjection.GetWidth() / m_dScale,
                         bottom + m_rcProjection.GetHeight() / m_dScale);
}

CGeometryPoint CGeometryViewTransform::ScreenToWorld(const CPoint& point) const
{
    if (IsClientEmpty())
        return CGeometryPoint(0.0, 0.0);
    const CGeometryRect v = GetVisibleRect();
    const double cw = m_nClientWidth, ch = m_nClientHeight;
    return CGeometryPoint(v.GetLeft() + v.GetWidth() * point.x / cw,
                          v.GetBottom() + v.GetHeight() * (ch - point.y) / ch);
}

CGeometryRect CGeometryViewTransform::ScreenToWorld(const CRect& rect) const
{
    if (IsClientEmpty())
        return CGeometryRect();
    const CGeometryRect v = GetVisibleRect();
    const double cw = m_nClientWidth, ch = m_nClientHeight;
    CGeometryRect out;
    out.SetLeft(v.GetLeft() + v.GetWidth() * rect.left / cw);
    out.SetRight(v.GetLeft() + v.GetWidth() * rect.right / cw);
    // Client y runs down, so the pixel bottom, the larger value, gives the lower world edge.
    out.SetBottom(v.GetBottom() + v.GetHeight() * (ch - rect.bottom) / ch);
    out.SetTop(v.GetBottom() + v.GetHeight() * (ch - rect.top) / ch);
    return out;
}

CPoint CGeometryViewTransform::WorldToScreen(const CGeometryPoint& point) const
{
    if (IsClientEmpty())
        return CPoint(0, 0);
    const CGeometryRect v = GetVisibleRect();
    const double cw = m_nClientWidth, ch = m_nClientHeight;
    const double px = (point.GetX() - v.GetLeft()) / v.GetWidth() * cw;
    const double py = ch - ch * (point.GetY() - v.GetBottom()) / v.GetHeight();
    // The cast cuts toward zero: 12.9 gives pixel 12 and -0.5 gives 0.
    return CPoint(static_cast<int>(px), static_cast<int>(py));
}

CRect CGeometryViewTransform::WorldToScreen(const CGeometryRect& rect) const
{
    if (IsClientEmpty())
        return CRect(0, 0, m_nClientWidth, m_nClientHeight);
    const CPoint lowerLeft = WorldToScreen(CGeometryPoint(rect.GetLeft(), rect.GetBottom()));
    const CPoint upperRight = WorldToScreen(CGeometryPoint(rect.GetRight(), rect.GetTop()));
    return CRect(lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y);
}

double CGeometryViewTransform::GetPickSize() const
{
    return PixelsToWorldX(5.0);
}

double CGeometryViewTransform::PixelsToWorldX(double pixels) const
{
    if (IsClientEmpty())
        return 0.0;
    return GetVisibleRect().GetWidth() * pixels / m_nClientWidth;
}

double CGeometryViewTransform::PixelsToWorldY(double pixels) const
{
    if (IsClientEmpty())
        return 0.0;
    return GetVisibleRect().GetHeight() * pixels / m_nClientHeight;
}

void CGeometryViewTransform::Pan(int dx, int dy)
{
    if (IsClientEmpty())
        return;
    const CGeometryRect v = GetVisibleRect();
    // Positive dx moves the visible window right and positive dy moves it down. With 10 units
    // across 200 pixels, dx = 20 lowers the offset by 1, which raises the left edge by 1.
    m_dOffsetX -= v.GetWidth() * dx / m_nClientWidth;
    m_dOffsetY += v.GetHeight() * dy / m_nClientHeight;
}

double CGeometryViewTransform::NextScale(double scale, int direction)
{
    // The comparisons are strict, so a scale between entries goes to its neighbour and one on an
    // entry leaves it: 0.4 steps up to 0.5 or down to 0.33. A direction of 0 counts as down.
    if (direction > 0)
    {
        for (int i = 0; i < ZoomScaleCount; ++i)
            if (ZoomScales[i] > scale)
                return ZoomScales[i];
    }
    else
    {
        for (int i = ZoomScaleCount - 1; i >= 0; --i)
            if (ZoomScales[i] < scale)
                return ZoomScales[i];
    }
    return 0.0;
}

int CGeometryViewTransform::ZoomStep(int direction)
{
    // Works on the windows alone, so unlike ZoomStepAt it needs no client size.
    const double scale = NextScale(m_dScale, direction);
    if (scale == 0.0)
        return 0;
    const double oldScale = m_dScale, oldX = m_dOffsetX, oldY = m_dOffsetY;
    const CGeometryRect v = GetVisibleRect();
    const CGeometryRect& p = m_rcProjection;
    m_dScale = scale;
    // Solves centre / scale - offset = old visible centre, so the world point in the middle stays
    // there.
    m_dOffsetX = (p.GetLeft() + p.GetRight()) / 2.0 / scale - (v.GetLeft() + v.GetRight()) / 2.0;
    m_dOffsetY = (p.GetBottom() + p.GetTop()) / 2.0 / scale - (v.GetBottom() + v.GetTop()) / 2.0;
    return CheckZoom(oldScale, oldX, oldY);
}

int CGeometryViewTransform::ZoomStepAt(int direction, const CPoint& point)
{
    if (IsClientEmpty())
        return 0;
    const double scale = NextScale(m_dScale, direction);
    if (scale == 0.0)
        return 0;
    const double oldScale = m_dScale, oldX = m_dOffsetX, oldY = m_dOffsetY;
    const CGeometryRect v = GetVisibleRect();
    const CGeometryRect& p = m_rcProjection;
    const double cw = m_nClientWidth, ch = m_nClientHeight;
    // The point as fractions of the client, with y counted from the bottom. The offsets below keep
    // the world point under it in place: with a window from -5 to 5 at scale 1, pixel 150 of 200
    // is x = 2.5; at scale 1.2 the offset becomes 2.5 / 1.2 - 2.5, about -0.417, and pixel 150
    // still shows 2.5.
    const double fx = point.x / cw, fy = (ch - point.y) / ch;
    m_dScale = scale;
    m_dOffsetX = (p.GetLeft() + fx * p.GetWidth()) / scale - (v.GetLeft() + fx * v.GetWidth());
    m_dOffsetY = (p.GetBottom() + fy * p.GetHeight()) / scale - (v.GetBottom() + fy * v.GetHeight());
    return CheckZoom(oldScale, oldX, oldY);
}

int CGeometryViewTransform::ZoomIn() { return ZoomStep(1); }
int CGeometryViewTransform::ZoomOut() { return ZoomStep(-1); }
int CGeometryViewTransform::ZoomIn(const CPoint& point) { return ZoomStepAt(1, point); }
int CGeometryViewTransform::ZoomOut(const CPoint& point) { return ZoomStepAt(-1, point); }

int CGeometryViewTransform::ZoomToRect(const CRect& rect)
{
    if (IsClientEmpty())
        return 0;
    CRect r(rect);
    // Ordering the corners first lets each edge be clipped against its own side of the client.
    r.NormalizeRect();
    if (r.left < 0)
        r.left = 0;
    if (r.top < 0)
        r.top = 0;
    if (r.right > m_nClientWidth)
        r.right = m_nClientWidth;
    if (r.bottom > m_nClientHeight)
        r.bottom = m_nClientHeight;
    return ZoomToRect(ScreenToWorld(r));
}

int CGeometryViewTransform::ZoomToRect(const CGeometryRect& rect)
{
    if (IsClientEmpty())
        return 0;
    const double oldScale = m_dScale, oldX = m_dOffsetX, oldY = m_dOffsetY;
    // A rectangle given the wrong way round would give a negative scale.
    CGeometryRect r(rect);
    r.NormalizeRect();
    const CGeometryRect v = GetVisibleRect();
    CGeometryRect target(m_rcProjection);
    // Shrinks the window to the part the axes frame takes of the visible rectangle, turning world
    // units into window units. Window 10, visible 5 and frame 4 take (5 - 4) * 10 / 5 * 0.5 = 1
    // off each side, leaving 8.
    target.DeflateRect((v.GetWidth() - m_rcAxesFrame.GetWidth()) * m_rcProjection.GetWidth() / v.GetWidth() * 0.5,
                       (v.GetHeight() - m_rcAxesFrame.GetHeight()) * m_rcProjection.GetHeight() / v.GetHeight() * 0.5);
    const double cw = m_nClientWidth, ch = m_nClientHeight;
    const double rw = r.GetWidth(), rh = r.GetHeight();
    double scale;
    // The relatively longer side sets the scale and the other is widened around its middle to the
    // client's aspect. A rectangle of 4 by 1 in a client of 200 by 100 grows by 0.5 above and
    // below, to 4 by 2.
    if (rw * ch > cw * rh)
    {
        scale = target.GetWidth() / rw;
        r.InflateRect(0.0, (rw * ch / cw - rh) * 0.5);
    }
    else
    {
        scale = target.GetHeight() / rh;
        r.InflateRect((cw * rh / ch - rw) * 0.5, 0.0);
    }
    // Written as a negation so that NaN is caught as well as the infinity a rectangle without size
    // gives.
    if (!(scale <= MaxScale))
        scale = MaxScale;
    m_dScale = scale;
    // Puts the lower left corner of the widened rectangle on that of the target.
    m_dOffsetX = target.GetLeft() / scale - r.GetLeft();
    m_dOffsetY = target.GetBottom() / scale - r.GetBottom();
    return CheckZoom(oldScale, oldX, oldY);
}

int CGeometryViewTransform::CheckZoom(double oldScale, double oldOffsetX, double oldOffsetY)
{
    const CGeometryRect v = GetVisibleRect();
    const double mx = std::fmax(std::fabs(v.GetLeft()), std::fabs(v.GetRight()));
    const double my = std::fmax(std::fabs(v.GetBottom()), std::fabs(v.GetTop()));
    // Only zooming in can be refused, so the user can always zoom out of a far position. A visible
    // width of 0.001 at x = 200 gives a ratio of 200000, above the limit, and the old zoom
    // returns.
    if ((mx / v.GetWidth() > 100000.0 || my / v.GetHeight() > 100000.0) && m_dScale > oldScale)
    {
        SetZoom(oldScale, oldOffsetX, oldOffsetY);
        return 0;
    }
    return 1;
}

void CGeometryViewTransform::ResetZoom()
{
    // With an empty client the projection window stays as it was, yet the zoom is still reset.
    SetupProjection();
    SetZoom(1.0, 0.0, 0.0);
}
