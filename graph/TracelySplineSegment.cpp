/*
 * Holds one curve piece as two cubics in t, finds its bounds and measures its distance from a
 * screen point. Init must come first: it computes the coefficients, then splits 0 to 1 where x or
 * y turns. Distance searches each of those intervals for a place where the line to the point is
 * perpendicular to the curve. A piece that was never initialised has no breakpoints, so its
 * Distance is -1.
 */
#include "TracelySplineSegment.h"

#include "OrvAssert.h"

#include <algorithm>
#include <cmath>

namespace {

// Nested form of c0 + c1 t + c2 t² + c3 t³; the two functions below are its first and second
// derivatives.
double Cubic(const double* c, double t)
{
    return c[0] + t * (c[1] + t * (c[2] + t * c[3]));
}

double CubicD1(const double* c, double t)
{
    return c[1] + t * (2.0 * c[2] + 3.0 * t * c[3]);
}

double CubicD2(const double* c, double t)
{
    return 2.0 * c[2] + 6.0 * t * c[3];
}

} // namespace

CTracelySplineSegment::CTracelySplineSegment()
    : m_x0(0), m_x1(0), m_y0(0), m_y1(0), m_a{0, 0, 0, 0}, m_b{0, 0, 0, 0}, m_nBreakpoints(0),
      m_breakpoints{0, 0, 0, 0, 0, 0}, m_xMin(0), m_xMax(0), m_yMin(0), m_yMax(0)
{
}

CTracelySplineSegment::~CTracelySplineSegment() = default;

void CTracelySplineSegment::Init(double x0, double x1, double y0, double y1, double dx0, double dx1, double dy0,
                                 double dy1)
{
    m_x0 = x0;
    m_x1 = x1;
    m_y0 = y0;
    m_y1 = y1;
    m_a[0] = x0;
    m_a[1] = dx0;
    // These two follow from requiring value x1 and derivative dx1 at t = 1. With x0 = 0, x1 = 1
    // and both derivatives 0 they are 3 and -2, so x(0.5) = 0.75 - 0.25 = 0.5.
    m_a[2] = 3.0 * (x1 - x0) - 2.0 * dx0 - dx1;
    m_a[3] = 2.0 * (x0 - x1) + dx0 + dx1;
    m_b[0] = y0;
    m_b[1] = dy0;
    m_b[2] = 3.0 * (y1 - y0) - 2.0 * dy0 - dy1;
    m_b[3] = 2.0 * (y0 - y1) + dy0 + dy1;

    m_nBreakpoints = 0;
    m_breakpoints[m_nBreakpoints++] = 0.0;
    m_xMin = std::min(x0, x1);
    m_xMax = std::max(x0, x1);
    m_yMin = std::min(y0, y1);
    m_yMax = std::max(y0, y1);
    // A cubic can swing beyond its end points, so the bounds start from the ends and grow at the
    // turning points found here.
    AddRoots(m_a, &m_xMin, &m_xMax);
    AddRoots(m_b, &m_yMin, &m_yMax);
    m_breakpoints[m_nBreakpoints++] = 1.0;
    // The roots for x and y are appended separately and may interleave; Distance needs the
    // breakpoints in ascending order to form intervals.
    for (int pass = 0; pass < m_nBreakpoints; ++pass)
        for (int i = 1; i < m_nBreakpoints; ++i)
            if (m_breakpoints[i] < m_breakpoints[i - 1])
                std::swap(m_breakpoints[i], m_breakpoints[i - 1]);
}

void CTracelySplineSegment::AddRoots(const double* c, double* pMin, double* pMax)
{
    // Discriminant of the derivative c1 + 2 c2 t + 3 c3 t². The negated test below also turns away
    // NaN.
    const double disc = 4.0 * c[2] * c[2] - 12.0 * c[1] * c[3];
    if (!(disc >= 0.0))
        return;
    const double root = std::sqrt(disc);
    for (double sign : {-1.0, 1.0}) {
        const double t = (-2.0 * c[2] + sign * root) / c[3] / 6.0;
        if (t > 0.0 && t < 1.0) {
            // Two roots for x and two for y between the ends 0 and 1.
            ORV_ASSERT(m_nBreakpoints < MAX_BREAKPOINTS - 1);
            m_breakpoints[m_nBreakpoints++] = t;
            const double v = Cubic(c, t);
            *pMin = std::min(*pMin, v);
            *pMax = std::max(*pMax, v);
        }
    }
}

double CTracelySplineSegment::X(double t) const
{
    return Cubic(m_a, t);
}

double CTracelySplineSegment::Y(double t) const
{
    return Cubic(m_b, t);
}

int CTracelySplineSegment::Distance(double qx, double qy, const CTracelyTransform* pTransform, double* pT) const
{
    // The piece on screen.
    const double sx = pTransform->GetScaleX(), sy = pTransform->GetScaleY();
    double a[4], b[4];
    for (int i = 0; i < 4; ++i) {
        a[i] = m_a[i] * sx;
        b[i] = m_b[i] * sy;
    }
    // The offset goes into the constant term alone, because a shift leaves the derivatives
    // unchanged.
    a[0] += pTransform->GetOffsetX();
    b[0] += pTransform->GetOffsetY();
    // Half the derivative of the squared pixel distance, so it is zero where the distance is
    // stationary; dg is its own derivative, used for Newton steps.
    auto g = [&](double t) {
        return (Cubic(a, t) - qx) * CubicD1(a, t) + (Cubic(b, t) - qy) * CubicD1(b, t);
    };
    auto dg = [&](double t) {
        const double xd = CubicD1(a, t), yd = CubicD1(b, t);
        return xd * xd + (Cubic(a, t) - qx) * CubicD2(a, t) + yd * yd + (Cubic(b, t) - qy) * CubicD2(b, t);
    };

    int best = -1;
    for (int i = 1; i < m_nBreakpoints; ++i) {
        double lo = m_breakpoints[i - 1], hi = m_breakpoints[i];
        const double glo = g(lo), ghi = g(hi);
        // Equal signs at both ends give no bracket to search, while a zero at an end is let
        // through.
        if ((glo > 0 && ghi > 0) || (glo < 0 && ghi < 0) || !std::isfinite(glo) || !std::isfinite(ghi))
            continue;
        if (glo > 0)
            std::swap(lo, hi); // g(lo) <= 0 from here
        double t = 0.5 * (lo + hi);
        double stepOld = std::fabs(hi - lo), step = stepOld;
        double gt = g(t), dgt = dg(t);
        for (int iter = 0; iter < 100; ++iter) {
            const double previous = t;
            // Bisects when a Newton step would leave the bracket or when steps are not shrinking
            // fast enough; otherwise Newton is used. After the swap lo may be greater than hi, so
            // step carries a sign.
            if (((t - hi) * dgt - gt) * ((t - lo) * dgt - gt) > 0.0 || std::fabs(2.0 * gt) > std::fabs(stepOld * dgt)) {
                stepOld = step;
                step = 0.5 * (hi - lo);
                t = lo + step;
            } else {
                stepOld = step;
                step = gt / dgt;
                t -= step;
            }
            // The limit is in units of t, not pixels.
            if (std::fabs(step) < 0.001 || t == previous || !std::isfinite(t))
                break;
            gt = g(t);
            dgt = dg(t);
            if (gt < 0)
                lo = t;
            else
                hi = t;
        }
        if (!std::isfinite(t))
            continue;
        const double ex = qx - Cubic(a, t), ey = qy - Cubic(b, t);
        const double dist = std::sqrt(ex * ex + ey * ey);
        // The upper limit keeps the cast to int within range.
        if (!std::isfinite(dist) || dist > 1.0e9)
            continue;
        const int d = (int)dist;
        // Whole pixels are compared, so of distances 3.2 and 3.9 the one found first stays, along
        // with its t.
        if (best < 0 || d < best) {
            best = d;
            *pT = t;
        }
    }
    return best;
}
