/*
 * An interpolator that holds the same curve in two forms: Bezier control points for drawing and
 * cubic segments for measuring. Both are derived from the points in SetPoints and are valid until
 * the next SetPoints or Clear, so references from the getters show whatever was set last.
 */
#pragma once

#include "TracelyInterpolator.h"
#include "TracelySplineSegment.h"

// Natural cubic spline through the points, parametrised by the point index.
class PLUMERIA_API CTracelyCubicSpline : public CTracelyInterpolator
{
public:
    CTracelyCubicSpline();
    ~CTracelyCubicSpline() override;
    void SetPoints(const std::vector<CTracelyPoint>& points) override;
    void Clear() override;
    void Draw(CDC* pDC, CTracelyTransform* pTransform) override;
    void GetExtents(double* pXMin, double* pXMax, double* pYMin, double* pYMax) override;
    BOOL HitTest(int x, int y, CTracelyTransform* pTransform, int nTolerance) override;
    int FindNearestPoint(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY) override;
    int FindPointAt(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY) override;
    int Distance(int x, int y, CTracelyTransform* pTransform, int nTolerance) override;

    int GetCount() const { return m_nCount; }
    // Bezier control points of the drawing, 3n - 2 of them.
    const std::vector<double>& GetControlX() const { return m_ctrlX; }
    const std::vector<double>& GetControlY() const { return m_ctrlY; }
    const std::vector<CTracelySplineSegment>& GetSegments() const { return m_segments; }

private:
    int FindOnCurve(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY);
    // Works on one coordinate at a time; v needs at least two values.
    static std::vector<double> SolveDerivatives(const std::vector<double>& v);

    // Number of points, not of segments: n points give n - 1 segments.
    int m_nCount;
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<double> m_ctrlX;
    std::vector<double> m_ctrlY;
    // Sized along with the control points, one entry for each.
    std::vector<POINT> m_screen;
    std::vector<CTracelySplineSegment> m_segments;
};
