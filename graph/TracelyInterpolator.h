/*
 * Declares the interface through which a curve hands over its display points and then asks for
 * drawing, extents and hits.
 */
#pragma once

#include "TracelyPoint.h"
#include "TracelyTransform.h"

#include <vector>

class CDC;

// Draws a curve through its display points and answers where it runs on screen.
class PLUMERIA_API CTracelyInterpolator
{
public:
    // Virtual because CTracelyPlotData deletes its interpolator through this base pointer.
    virtual ~CTracelyInterpolator();
    virtual void SetPoints(const std::vector<CTracelyPoint>& points);
    virtual void Clear();
    virtual void Draw(CDC* pDC, CTracelyTransform* pTransform);
    // Both X bounds come before the Y bounds, unlike in CTracelyPlotData::GetExtents.
    virtual void GetExtents(double* pXMin, double* pXMax, double* pYMin, double* pYMax);
    virtual BOOL HitTest(int x, int y, CTracelyTransform* pTransform, int nTolerance);
    virtual int FindNearestPoint(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY);
    virtual int FindPointAt(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY);
    virtual int Distance(int x, int y, CTracelyTransform* pTransform, int nTolerance);
};
