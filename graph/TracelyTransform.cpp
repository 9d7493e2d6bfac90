/*
 * Builds one linear map per axis from a plot rectangle and a data range, and applies it in both
 * directions. Set has to run before the conversions mean anything, and inside it each offset is
 * derived after its scale because it uses it. The forward functions use scale and offset; the
 * inverse ones start from the stored left or bottom edge and the range minimum.
 */
#include "TracelyTransform.h"

#include <cmath>

namespace {

// A span of zero or not a number would give an infinite scale: use one unit instead.
double UsableSpan(double span)
{
    return (std::isfinite(span) && span != 0.0) ? span : 1.0;
}

} // namespace

CTracelyTransform::CTracelyTransform()
    : m_left(0), m_top(0), m_right(0), m_bottom(0), m_xMin(0.0), m_xMax(1.0), m_yMin(0.0), m_yMax(1.0), m_sx(1.0),
      m_sy(1.0), m_ox(0.0), m_oy(0.0)
{
}

CTracelyTransform::~CTracelyTransform() = default;

void CTracelyTransform::Set(int left, int top, int right, int bottom, double xMin, double yMin, double xMax,
                            double yMax)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    m_xMin = std::isfinite(xMin) ? xMin : 0.0;
    m_xMax = std::isfinite(xMax) ? xMax : m_xMin + 1.0;
    m_yMin = std::isfinite(yMin) ? yMin : 0.0;
    m_yMax = std::isfinite(yMax) ? yMax : m_yMin + 1.0;
    m_sx = (double)(right - left) / UsableSpan(m_xMax - m_xMin);
    // Top minus bottom makes the scale negative, so larger values land higher: top 0, bottom 100
    // and range 0 to 10 give -10, and y = 3 becomes pixel 70.
    m_sy = (double)(top - bottom) / UsableSpan(m_yMax - m_yMin);
    if (!std::isfinite(m_sx))
        m_sx = 1.0;
    if (!std::isfinite(m_sy))
        m_sy = -1.0;
    m_ox = left - m_xMin * m_sx;
    m_oy = bottom - m_yMin * m_sy;
}

int CTracelyTransform::ToPixel(double v)
{
    const double limit = 1.0e9;
    // Written as a negation so that a value that is not a number also ends here; every comparison
    // with it is false.
    if (!(v > -limit))
        return -(int)limit;
    if (v > limit)
        return (int)limit;
    return (int)v;
}

int CTracelyTransform::ToScreenX(double x) const
{
    return ToPixel(x * m_sx + m_ox);
}

int CTracelyTransform::ToScreenY(double y) const
{
    return ToPixel(y * m_sy + m_oy);
}

CPoint CTracelyTransform::ToScreen(double x, double y) const
{
    return CPoint(ToScreenX(x), ToScreenY(y));
}

double CTracelyTransform::ToDataX(int px) const
{
    return ToDataXExact((double)px);
}

double CTracelyTransform::ToDataY(int py) const
{
    return ToDataYExact((double)py);
}

double CTracelyTransform::ToDataXExact(double px) const
{
    // A rectangle without width has scale zero; every pixel then maps to the range minimum.
    return m_sx != 0.0 ? (px - m_left) / m_sx + m_xMin : m_xMin;
}

double CTracelyTransform::ToDataYExact(double py) const
{
    return m_sy != 0.0 ? (py - m_bottom) / m_sy + m_yMin : m_yMin;
}
