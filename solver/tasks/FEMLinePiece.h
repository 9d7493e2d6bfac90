#pragma once

#include "SoltraneExport.h"

class CFEMSegment;

// The geometry of one line or arc of a line-plot path as the sampling walks it.
// A point of the piece has a parameter: the angle on an arc (from the start
// angle upwards, past 2 pi when the arc wraps), the fraction 0 to 1 on a line.
class SOLTRANE_API CFEMLinePiece
{
public:
    explicit CFEMLinePiece(CFEMSegment* piece);

    // False for an arc without a positive radius.
    bool IsUsable() const { return !m_IsArc || m_Radius > 0.0; }
    double GetStart() const { return m_IsArc ? m_StartAngle : 0.0; }
    double GetEnd() const { return m_IsArc ? m_EndAngle : 1.0; }
    void GetPoint(double t, double& x, double& y) const;
    // The direction into the stretch between parameters t0 and t1 at its start.
    void GetInward(double t0, double t1, double& x, double& y) const;
    // The step off a stretch's start into an element of size h.
    double GetStepIn(double h) const;
    // The length of the stretch in the walk's measure: angle on an arc, length on a line.
    double GetStretchLength(double t0, double t1) const;
    // One step of size h from (x, y), walked p of z on the stretch [t0, t1]: the
    // advance in the walk's measure and the next point (the stretch's end when
    // the step would pass it).
    void Step(double h, double t0, double t1, double p, double z, double x, double y, double& advance,
              double& px, double& py) const;
    // The abscissa of a point of the piece (angle from the start on an arc, distance
    // from the start on a line) with the normal and the direction there.
    double GetAbscissa(double x, double y, double& nx, double& ny, double& dx, double& dy) const;

private:
    CFEMSegment* m_pPiece;
    bool m_IsArc;
    double m_X1;
    double m_Y1;
    double m_X2;
    double m_Y2;
    double m_Length;
    double m_CenterX;
    double m_CenterY;
    double m_Radius;
    double m_StartAngle;
    double m_EndAngle;
    bool m_IsWrapped;
    // normal at the start and the direction along a line
    double m_NormalX;
    double m_NormalY;
    double m_DirectionX;
    double m_DirectionY;
};
