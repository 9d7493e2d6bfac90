/*
 * Turns a list of points into a smooth curve and answers distance and nearest-point queries on it.
 * SetPoints solves for the derivative at each point, once for x and once for y, and from these
 * builds both the Bezier control points and one segment per pair of neighbours. The queries then
 * walk the segments and keep the closest one. With fewer than two points there are no segments, so
 * each query has its own early exit.
 */
#include "TracelyCubicSpline.h"

#include <algorithm>

CTracelyCubicSpline::CTracelyCubicSpline() : m_nCount(0) {}

CTracelyCubicSpline::~CTracelyCubicSpline() = default;

void CTracelyCubicSpline::Clear()
{
    m_nCount = 0;
    m_x.clear();
    m_y.clear();
    m_ctrlX.clear();
    m_ctrlY.clear();
    m_screen.clear();
    m_segments.clear();
}

// Returns the derivative at each point, taking neighbours as one parameter step apart. It reads
// v[1] and v[n - 2], so v needs at least two values. For v = 0, 1, 0 the result is 1.5, 0, -1.5;
// with two values both derivatives equal their difference, which gives a straight line.
std::vector<double> CTracelyCubicSpline::SolveDerivatives(const std::vector<double>& v)
{
    // Tridiagonal system of the natural spline, solved by the Thomas algorithm.
    const size_t n = v.size();
    std::vector<double> lower(n, 1.0), diag(n, 4.0), upper(n, 1.0), rhs(n);
    // The end rows make the second derivative zero: d0 + d1 / 2 = 1.5 * (v1 - v0). The last row is
    // the mirror image of this, multiplied by 4.
    diag[0] = 1.0;
    upper[0] = 0.5;
    rhs[0] = 1.5 * (v[1] - v[0]);
    for (size_t j = 1; j + 1 < n; ++j)
        rhs[j] = 3.0 * (v[j + 1] - v[j - 1]);
    lower[n - 1] = 2.0;
    diag[n - 1] = 4.0;
    rhs[n - 1] = 6.0 * (v[n - 1] - v[n - 2]);
    // The pivots stay well above zero with these coefficients, so no row exchange is needed before
    // dividing.
    for (size_t j = 1; j < n; ++j) {
        const double m = lower[j] / diag[j - 1];
        diag[j] -= m * upper[j - 1];
        rhs[j] -= m * rhs[j - 1];
    }
    std::vector<double> d(n);
    d[n - 1] = rhs[n - 1] / diag[n - 1];
    // The test comes before the decrement, so the unsigned index runs from n - 2 down to 0 and
    // then stops.
    for (size_t j = n - 1; j-- > 0;)
        d[j] = (rhs[j] - upper[j] * d[j + 1]) / diag[j];
    return d;
}

void CTracelyCubicSpline::SetPoints(const std::vector<CTracelyPoint>& points)
{
    Clear();
    for (const CTracelyPoint& p : points) {
        m_x.push_back(p.GetX());
        m_y.push_back(p.GetY());
    }
    m_nCount = (int)points.size();
    if (m_nCount < 2)
        return;
    const std::vector<double> dx = SolveDerivatives(m_x);
    const std::vector<double> dy = SolveDerivatives(m_y);
    m_ctrlX.push_back(m_x[0]);
    m_ctrlY.push_back(m_y[0]);
    m_segments.resize(m_nCount - 1);
    for (int m = 0; m + 1 < m_nCount; ++m) {
        // A cubic with end derivatives d has its inner Bezier points a third of d from the ends:
        // from x = 0 with derivative 1.5 the first one lies at 0.5. The end point is shared with
        // the next piece, hence three new points per segment.
        m_ctrlX.push_back(m_x[m] + dx[m] / 3.0);
        m_ctrlY.push_back(m_y[m] + dy[m] / 3.0);
        m_ctrlX.push_back(m_x[m + 1] - dx[m + 1] / 3.0);
        m_ctrlY.push_back(m_y[m + 1] - dy[m + 1] / 3.0);
        m_ctrlX.push_back(m_x[m + 1]);
        m_ctrlY.push_back(m_y[m + 1]);
        m_segments[m].Init(m_x[m], m_x[m + 1], m_y[m], m_y[m + 1], dx[m], dx[m + 1], dy[m], dy[m + 1]);
    }
    m_screen.resize(m_ctrlX.size());
}

// Leaves the outputs untouched when there are no points. A single point gives an empty range at
// that point, since there are no segments to widen it.
void CTracelyCubicSpline::GetExtents(double* pXMin, double* pXMax, double* pYMin, double* pYMax)
{
    if (m_nCount < 1)
        return;
    double x0 = m_x[0], x1 = m_x[0], y0 = m_y[0], y1 = m_y[0];
    for (const CTracelySplineSegment& s : m_segments) {
        x0 = std::min(x0, s.GetXMin());
        x1 = std::max(x1, s.GetXMax());
        y0 = std::min(y0, s.GetYMin());
        y1 = std::max(y1, s.GetYMax());
    }
    *pXMin = x0;
    *pXMax = x1;
    *pYMin = y0;
    *pYMax = y1;
}

BOOL CTracelyCubicSpline::HitTest(int x, int y, CTracelyTransform* pTransform, int nTolerance)
{
    const int d = Distance(x, y, pTransform, nTolerance);
    return d != -1 && d <= nTolerance;
}

// Returns -1 when there is no curve to measure. The tolerance is ignored here; HitTest applies it
// to the result.
int CTracelyCubicSpline::Distance(int x, int y, CTracelyTransform* pTransform, int)
{
    if (m_nCount < 2 || !pTransform)
        return -1;
    int best = -1;
    for (const CTracelySplineSegment& s : m_segments) {
        double t = 0.0;
        const int d = s.Distance(x, y, pTransform, &t);
        if (d >= 0 && (best < 0 || d < best))
            best = d;
    }
    return best;
}

// Returns -1 without points or transform, 0 when no position on the curve was found, and 1 when
// one was. The outputs are written only for 1, so callers must test for exactly that value.
int CTracelyCubicSpline::FindOnCurve(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY)
{
    if (m_nCount < 1 || !pTransform)
        return -1;
    if (m_nCount == 1)
        return 0;
    int best = -1;
    double bestT = 0.0;
    const CTracelySplineSegment* pBest = nullptr;
    for (const CTracelySplineSegment& s : m_segments) {
        double t = 0.0;
        const int d = s.Distance(point.x, point.y, pTransform, &t);
        // The strict comparison keeps the earlier segment on a tie, as at a joint shared by two
        // segments.
        if (d >= 0 && (best < 0 || d < best)) {
            best = d;
            bestT = t;
            pBest = &s;
        }
    }
    if (!pBest || bestT < 0.0 || bestT > 1.0)
        return 0;
    *pX = pBest->X(bestT);
    *pY = pBest->Y(bestT);
    return 1;
}

int CTracelyCubicSpline::FindNearestPoint(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY)
{
    return FindOnCurve(point, pTransform, pX, pY);
}

int CTracelyCubicSpline::FindPointAt(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY)
{
    return FindOnCurve(point, pTransform, pX, pY);
}
