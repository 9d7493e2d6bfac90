/*
 * Declares the interpolator that joins points by straight lines and owns copies of their
 * coordinates, so the vector given to SetPoints may go afterwards.
 */
#pragma once

#include "TracelyInterpolator.h"

// Straight segments between the points.
class PLUMERIA_API CTracelyPolyline : public CTracelyInterpolator
{
public:
    CTracelyPolyline();
    ~CTracelyPolyline() override;
    void SetPoints(const std::vector<CTracelyPoint>& points) override;
    void Clear() override;
    void Draw(CDC* pDC, CTracelyTransform* pTransform) override;
    void GetExtents(double* pXMin, double* pXMax, double* pYMin, double* pYMax) override;
    BOOL HitTest(int x, int y, CTracelyTransform* pTransform, int nTolerance) override;
    // Writes the outputs only when it returns 1.
    int FindNearestPoint(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY) override;
    int FindPointAt(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY) override;
    int Distance(int x, int y, CTracelyTransform* pTransform, int nTolerance) override;

    int GetCount() const { return m_nCount; }

private:
    // Must equal the size of both arrays, because the loops index them up to this count without a
    // check.
    int m_nCount;
    std::vector<double> m_x;
    std::vector<double> m_y;
};
