/*
 * Sends a segment to OpenGL as a plain line or as a polyline that approximates an arc. DrawSegment
 * takes the direction and size of an arc from SignedSweep, then rotates the start point about the
 * centre step by step. Both functions need a current OpenGL context only as far as they draw, and
 * neither changes the segment.
 */
#include "SegmentDrawing.h"

#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"

#include "OrvWin.h"

#include <GL/gl.h>

#include <cmath>

double CSegmentDrawing::SignedSweep(CFEMSegment* segment)
{
    CFEMSegmentArc* arc = segment && segment->GetType() == 2 ? dynamic_cast<CFEMSegmentArc*>(segment) : nullptr;
    if (!arc || !arc->StartPoint || !arc->EndPoint || !arc->MiddlePoint)
        return 0.0;
    const CFEMNodeHelper &s = *arc->StartPoint, &m = *arc->MiddlePoint, &e = *arc->EndPoint;
    // Counter-clockwise (positive) when the middle point lies to the left of start to end.
    const double sweep = arc->GetArcLength();
    // For start (0, 0), end (2, 0) and middle (1, -1) the product is 0 + 2 = 2, so the sweep is
    // positive.
    return (m.X - s.X) * (e.Y - s.Y) - (e.X - s.X) * (m.Y - s.Y) > 0 ? sweep : -sweep;
}

void CSegmentDrawing::DrawSegment(CFEMSegment* segment, double degreesPerStep, int points)
{
    if (!segment || !segment->StartPoint || !segment->EndPoint)
        return;
    const CFEMNodeHelper& s = *segment->StartPoint;
    const CFEMNodeHelper& e = *segment->EndPoint;
    CFEMSegmentArc* arc = segment->GetType() == 2 ? dynamic_cast<CFEMSegmentArc*>(segment) : nullptr;
    // Any segment that is not of type 2, or whose cast fails, is drawn as a straight line.
    if (!arc)
    {
        glBegin(GL_LINES);
        glVertex2d(s.X, s.Y);
        glVertex2d(e.X, e.Y);
        glEnd();
        if (points)
        {
            glBegin(GL_POINTS);
            glVertex2d(s.X, s.Y);
            glVertex2d(e.X, e.Y);
            glEnd();
        }
        return;
    }
    if (s.X == e.X && s.Y == e.Y)
        return;
    const double cx = arc->GetCenterPointX(), cy = arc->GetCenterPointY();
    const double sweep = SignedSweep(segment);
    // Adding 0.5 rounds to the nearest step count: a half circle at 5 degrees per step gives 36.
    int n = static_cast<int>(std::fabs(sweep) / (degreesPerStep * 0.01745329252) + 0.5);
    if (n < 5)
        n = 5;
    const double a = sweep / n, c = std::cos(a), sn = std::sin(a);
    double x = s.X, y = s.Y;
    glBegin(GL_LINE_STRIP);
    glVertex2d(x, y);
    for (int i = 0; i < n; ++i)
    {
        // Both coordinates are computed from the old point before either is replaced; otherwise
        // the rotation would mix two steps.
        const double nx = cx + c * (x - cx) - sn * (y - cy);
        const double ny = cy + c * (y - cy) + sn * (x - cx);
        x = nx, y = ny;
        glVertex2d(x, y);
    }
    glEnd();
    if (points)
    {
        glBegin(GL_POINTS);
        glVertex2d(s.X, s.Y);
        if (arc->MiddlePoint)
            glVertex2d(arc->MiddlePoint->X, arc->MiddlePoint->Y);
        glVertex2d(e.X, e.Y);
        glEnd();
    }
}
