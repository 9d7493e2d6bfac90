/*
 * Finds tangent points by Thales' theorem: a point of the arc that sees the segment from centre to
 * base point at a right angle is a point of contact.
 */
#include "GeometrySnapTangentPoint.h"

#include "GeometryArc.h"
#include "GeometrySnapEngine.h"

#include <cmath>
#include <vector>

void CGeometrySnapTangentPoint::GetSnapPoint(CGeometryArc* arc)
{
    if (m_pEngine == nullptr || arc == nullptr)
        return;
    // The circle on the diameter from the centre to the base point, without 0.2 rad around the base point.
    const CGeometryPoint c = arc->GetCenterPoint();
    const double mx = (c.GetX() + m_ptBase.GetX()) / 2.0, my = (c.GetY() + m_ptBase.GetY()) / 2.0;
    const double rho = c.GetDistance(mx, my);
    const double beta = std::atan2(m_ptBase.GetY() - my, m_ptBase.GetX() - mx);
    CGeometryArc circle;
    circle.SetPoints(mx, my, rho, beta + 0.1, beta - 0.1);
    std::vector<double> angles;
    arc->GetCrossPoint(&circle, angles, 0);
    // The angles are taken about the helper circle's centre. Arc centre (0, 0), radius 6 and base
    // (10, 0) give a circle about (5, 0) with radius 5 and contacts (3.6, 4.8) and (3.6, -4.8).
    for (double phi : angles)
        m_pEngine->Offer(this, CGeometryPoint(mx + rho * std::cos(phi), my + rho * std::sin(phi)));
}

void CGeometrySnapTangentPoint::GetSnapPoint(CGeometryLine*) {}

void CGeometrySnapTangentPoint::Apply() {}
