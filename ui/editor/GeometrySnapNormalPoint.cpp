/*
 * Offers points where a line from the base point meets an object at a right angle. SetBasePoint
 * must come before the visits. Candidates outside the arc's sweep or beyond the line's ends are
 * dropped before the engine compares distances.
 */
#include "GeometrySnapNormalPoint.h"

#include "GeometryArc.h"
#include "GeometryLine.h"
#include "GeometryMath.h"
#include "GeometrySnapEngine.h"

#include <cmath>

void CGeometrySnapNormalPoint::GetSnapPoint(CGeometryArc* arc)
{
    if (m_pEngine == nullptr || arc == nullptr)
        return;
    const CGeometryPoint c = arc->GetCenterPoint();
    const double bx = m_ptBase.GetX() - c.GetX(), by = m_ptBase.GetY() - c.GetY();
    const double delta = std::sqrt(bx * bx + by * by);
    // A base point on the centre gives no direction and would divide by zero below.
    if (delta == 0.0)
        return;
    const double r = arc->GetRadius();
    const double a1 = std::atan2(by, bx);
    double a2 = a1 + GeometryMath::kPi;
    if (a2 > GeometryMath::kPi)
        a2 -= GeometryMath::k2Pi;
    const double s = arc->GetStartAngle(), e = GeometryMath::WrapEndAngle(arc->GetStartAngle(), arc->GetEndAngle());
    // The offset is scaled to the radius: centre (0, 0), radius 5 and base (6, 8) give (3, 4) and,
    // opposite, (-3, -4).
    const CGeometryPoint p1(c.GetX() + bx * r / delta, c.GetY() + by * r / delta);
    const CGeometryPoint p2(c.GetX() - bx * r / delta, c.GetY() - by * r / delta);
    const double w1 = GeometryMath::WrapAngle(a1, arc->GetStartAngle(), arc->GetEndAngle());
    const double w2 = GeometryMath::WrapAngle(a2, arc->GetStartAngle(), arc->GetEndAngle());
    if (s - GeometryMath::kTolerance <= w1 && w1 <= e + GeometryMath::kTolerance)
        m_pEngine->Offer(this, p1);
    if (s - GeometryMath::kTolerance <= w2 && w2 <= e + GeometryMath::kTolerance)
        m_pEngine->Offer(this, p2);
}

void CGeometrySnapNormalPoint::GetSnapPoint(CGeometryLine* line)
{
    if (m_pEngine == nullptr || line == nullptr)
        return;
    const CGeometryPoint s = line->GetStartPoint(), e = line->GetEndPoint();
    const double dx = e.GetX() - s.GetX(), dy = e.GetY() - s.GetY();
    const double m = dx * dx + dy * dy;
    if (m == 0.0)
        return;
    // Position of the foot along the line, 0 at the start and 1 at the end. From (0, 0) to (10, 0)
    // with base (4, 3), t is 40 / 100 = 0.4 and the foot (4, 0).
    const double t = ((m_ptBase.GetX() - s.GetX()) * dx + (m_ptBase.GetY() - s.GetY()) * dy) / m;
    // The tolerance here is a fraction of the line's length, not a distance.
    if (-GeometryMath::kTolerance < t && t < 1.0 + GeometryMath::kTolerance)
        m_pEngine->Offer(this, CGeometryPoint(s.GetX() + t * dx, s.GetY() + t * dy));
}

void CGeometrySnapNormalPoint::Apply() {}
