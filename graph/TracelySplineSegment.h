#pragma once

#include "TracelyTransform.h"

// One cubic piece of a smoothed curve, x(t) and y(t) for t from 0 to 1.
class PLUMERIA_API CTracelySplineSegment
{
public:
    enum { MAX_BREAKPOINTS = 6 };

    CTracelySplineSegment();
    virtual ~CTracelySplineSegment();

    // Hermite form from the end points and the end derivatives.
    void Init(double x0, double x1, double y0, double y1, double dx0, double dx1, double dy0, double dy1);
    double X(double t) const;
    double Y(double t) const;
    // Distance in whole pixels from a screen point to the piece, with its parameter; -1 when the
    // distance function has no stationary point on the piece.
    int Distance(double qx, double qy, const CTracelyTransform* pTransform, double* pT) const;

    double GetXMin() const { return m_xMin; }
    double GetXMax() const { return m_xMax; }
    double GetYMin() const { return m_yMin; }
    double GetYMax() const { return m_yMax; }
    int GetBreakpointCount() const { return m_nBreakpoints; }
    double GetBreakpoint(int i) const { return m_breakpoints[i]; }

private:
    void AddRoots(const double* c, double* pMin, double* pMax);

    double m_x0;
    double m_x1;
    double m_y0;
    double m_y1;
    double m_a[4];
    double m_b[4];
    int m_nBreakpoints;
    double m_breakpoints[MAX_BREAKPOINTS];
    double m_xMin;
    double m_xMax;
    double m_yMin;
    double m_yMax;
};
