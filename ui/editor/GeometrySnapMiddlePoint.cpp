/*
 * Offers the average of a line's end points, so (0, 0) and (4, 2) give (2, 1). Arcs are ignored
 * because CGeometrySnapPoint offers their middle.
 */
#include "GeometrySnapMiddlePoint.h"

#include "GeometryLine.h"
#include "GeometrySnapEngine.h"

void CGeometrySnapMiddlePoint::GetSnapPoint(CGeometryArc*) {}

void CGeometrySnapMiddlePoint::GetSnapPoint(CGeometryLine* line)
{
    if (m_pEngine == nullptr || line == nullptr)
        return;
    const CGeometryPoint s = line->GetStartPoint(), e = line->GetEndPoint();
    m_pEngine->Offer(this, CGeometryPoint((s.GetX() + e.GetX()) / 2.0, (s.GetY() + e.GetY()) / 2.0));
}

void CGeometrySnapMiddlePoint::Apply() {}
