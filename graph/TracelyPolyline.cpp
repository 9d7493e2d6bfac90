/*
 * Keeps a curve as two parallel coordinate arrays and answers extent and mouse queries on the
 * straight segments between neighbours. SetPoints fills the arrays and the count, and the queries
 * walk the pairs k - 1 and k up to that count. HitTest and Distance work on whole screen pixels,
 * while FindPointAt and FindNearestPoint map the ends exactly and hand back data coordinates. The
 * transform comes with each call and is not kept, so answers follow the current view.
 */
#include "TracelyPolyline.h"

#include <algorithm>
#include <cmath>

CTracelyPolyline::CTracelyPolyline() : m_nCount(0) {}

CTracelyPolyline::~CTracelyPolyline() = default;

void CTracelyPolyline::Clear()
{
    m_nCount = 0;
    m_x.clear();
    m_y.clear();
}

void CTracelyPolyline::SetPoints(const std::vector<CTracelyPoint>& points)
{
    // Old points go first, since the loop below only appends; the count is set last and then
    // matches both arrays.
    Clear();
    for (const CTracelyPoint& p : points) {
        m_x.push_back(p.GetX());
        m_y.push_back(p.GetY());
    }
    m_nCount = (int)points.size();
}

void CTracelyPolyline::GetExtents(double* pXMin, double* pXMax, double* pYMin, double* pYMax)
{
    // An empty curve leaves the four outputs untouched, so callers need values of their own in
    // them beforehand.
    if (m_nCount < 1)
        return;
    double x0 = m_x[0], x1 = m_x[0], y0 = m_y[0], y1 = m_y[0];
    for (int i = 1; i < m_nCount; ++i) {
        x0 = std::min(x0, m_x[i]);
        x1 = std::max(x1, m_x[i]);
        y0 = std::min(y0, m_y[i]);
        y1 = std::max(y1, m_y[i]);
    }
    *pXMin = x0;
    *pXMax = x1;
    *pYMin = y0;
    *pYMax = y1;
}

BOOL CTracelyPolyline::HitTest(int x, int y, CTracelyTransform* pTransform, int nTolerance)
{
    const int d = Distance(x, y, pTransform, nTolerance);
    // The test for -1 is needed because "no distance" would otherwise pass as being below any
    // tolerance from 0 up.
    return d != -1 && d <= nTolerance;
}

int CTracelyPolyline::Distance(int qx, int qy, CTracelyTransform* pTransform, int c)
{
    if (m_nCount < 2 || !pTransform)
        return -1;
    int best = -1;
    for (int k = 1; k < m_nCount; ++k) {
        const int x0 = pTransform->ToScreenX(m_x[k - 1]);
        const int y0 = pTransform->ToScreenY(m_y[k - 1]);
        const int x1 = pTransform->ToScreenX(m_x[k]);
        const int y1 = pTransform->ToScreenY(m_y[k]);
        // Both ends fall on one pixel, so there is no direction to measure along; if this holds
        // for all segments the result is -1.
        if (x0 == x1 && y0 == y1)
            continue;
        // A positive c is also the reach around the segment's box, which rejects far segments
        // before the square root is taken.
        if (c > 0) {
            if (qx < std::min(x0, x1) - c || qx > std::max(x0, x1) + c || qy < std::min(y0, y1) - c ||
                qy > std::max(y0, y1) + c)
                continue;
        }
        int candidate = -1;
        if (x0 != x1 && y0 != y1) {
            const double dx = (double)x1 - x0, dy = (double)y1 - y0;
            const double L = std::sqrt(dx * dx + dy * dy);
            // r is the distance along the segment to the foot of the perpendicular, and the cross
            // product over L is the perpendicular's length. From (0,0) to (30,40), L is 50; the
            // point (10,30) gives r = (1200 + 300) / 50 = 30 and distance (900 - 400) / 50 = 10.
            const double r = ((double)(qy - y0) * dy + (double)(qx - x0) * dx) / L;
            if (-c < r && r < L + c)
                candidate = (int)std::fabs((dx * (qy - y0) - dy * (qx - x0)) / L);
        } else if (y0 == y1) {
            // With a positive c the box test has already limited qx, so the span is checked only
            // when that test was skipped.
            if (c > 0 || (qx >= std::min(x0, x1) && qx <= std::max(x0, x1)))
                candidate = std::abs(qy - y0);
        } else {
            if (c > 0 || (qy >= std::min(y0, y1) && qy <= std::max(y0, y1)))
                candidate = std::abs(qx - x0);
        }
        if (candidate >= 0 && (best < 0 || candidate < best))
            best = candidate;
    }
    return best;
}

// Uses only the horizontal position of q. Returns 1 for the first matching segment in point order,
// 0 if none matches, and -1 without points or transform.
int CTracelyPolyline::FindPointAt(CPoint q, CTracelyTransform* pTransform, double* pX, double* pY)
{
    if (m_nCount < 1 || !pTransform)
        return -1;
    const double qx = q.x;
    for (int k = 1; k < m_nCount; ++k) {
        const double x0 = pTransform->ToScreenXExact(m_x[k - 1]);
        const double x1 = pTransform->ToScreenXExact(m_x[k]);
        // Segments upright on screen are left out because the interpolation divides by x1 - x0.
        // The span is 2 pixels wider at each end, where y is extrapolated: for ends 100 and 200,
        // qx = 201 gives a share of 1.01.
        if (std::fabs(x1 - x0) > 1e-6 && std::min(x0, x1) - 2 < qx && qx < std::max(x0, x1) + 2) {
            *pX = pTransform->ToDataXExact(qx);
            *pY = m_y[k - 1] + (m_y[k] - m_y[k - 1]) * (qx - x0) / (x1 - x0);
            return 1;
        }
    }
    return 0;
}

int CTracelyPolyline::FindNearestPoint(CPoint q, CTracelyTransform* pTransform, double* pX, double* pY)
{
    if (m_nCount < 1 || !pTransform)
        return -1;
    if (m_nCount == 1)
        return 0;
    const double qx = q.x, qy = q.y;
    BOOL found = FALSE;
    double best = 0.0;
    for (int k = 1; k < m_nCount; ++k) {
        const double x0 = pTransform->ToScreenXExact(m_x[k - 1]);
        const double y0 = pTransform->ToScreenYExact(m_y[k - 1]);
        const double x1 = pTransform->ToScreenXExact(m_x[k]);
        const double y1 = pTransform->ToScreenYExact(m_y[k]);
        if (std::fabs(x1 - x0) >= 1e-6 && std::fabs(y1 - y0) >= 1e-6) {
            const double L = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
            const double ux = (x1 - x0) / L, uy = (y1 - y0) / L;
            const double r = (qx - x0) * ux + (qy - y0) * uy;
            // Written as a negation so that a NaN is rejected too.
            if (!(-2 < r && r < L + 2))
                continue;
            // The sign of s tells the side of the segment q lies on, and the mirror point below
            // needs it to step across; only the size is compared with best.
            const double s = ux * (qy - y0) - uy * (qx - x0);
            const double d = std::fabs(s);
            if (found && !(d < best))
                continue;
            // The line through q and its mirror image across the segment, in axis space.
            const double ax = pTransform->ToDataXExact(qx), ay = pTransform->ToDataYExact(qy);
            const double bx = pTransform->ToDataX(CTracelyTransform::ToPixel(qx + 2 * uy * s));
            const double by = pTransform->ToDataY(CTracelyTransform::ToPixel(qy - 2 * ux * s));
            const double px = m_x[k - 1], py = m_y[k - 1];
            const double ex = m_x[k] - px, ey = m_y[k] - py;
            const double fx = bx - ax, fy = by - ay;
            const double den = ex * fy - ey * fx;
            if (den == 0.0 || !std::isfinite(den))
                continue;
            // t is the share of the data segment at which the line from q to its mirror image
            // crosses it, 0 at point k - 1 and 1 at point k.
            const double t = ((ax - px) * fy - (ay - py) * fx) / den;
            // best changes only once a crossing is accepted, so a segment rejected here can't shut
            // out a later, more distant one.
            if (-1e-6 < t && t < 1.000001) {
                *pX = px + t * ex;
                *pY = py + t * ey;
                best = d;
                found = TRUE;
            }
        } else if (std::fabs(x1 - x0) >= 1e-6) {
            if (!(std::min(x0, x1) - 2 < qx && qx < std::max(x0, x1) + 2))
                continue;
            const double d = std::fabs(qy - y0);
            if (!found || d < best) {
                // The 2 pixel margin can map the cursor past the segment, so x is held between its
                // ends: with ends 10 and 20, a cursor at 20.3 gives 20.
                const double lo = std::min(m_x[k - 1], m_x[k]), hi = std::max(m_x[k - 1], m_x[k]);
                *pX = std::min(std::max(pTransform->ToDataXExact(qx), lo), hi);
                *pY = m_y[k];
                best = d;
                found = TRUE;
            }
        } else {
            if (!(std::min(y0, y1) - 2 < qy && qy < std::max(y0, y1) + 2))
                continue;
            const double d = std::fabs(qx - x0);
            if (!found || d < best) {
                const double lo = std::min(m_y[k - 1], m_y[k]), hi = std::max(m_y[k - 1], m_y[k]);
                *pX = m_x[k];
                *pY = std::min(std::max(pTransform->ToDataYExact(qy), lo), hi);
                best = d;
                found = TRUE;
            }
        }
    }
    return found ? 1 : 0;
}
