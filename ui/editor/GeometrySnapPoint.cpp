/*
 * Offers the characteristic points of lines and arcs to the engine. All are offered without
 * comparing them here, since the engine keeps the nearest; on a tie the one offered first stays.
 */
#include "GeometrySnapPoint.h"

#include "GeometryArc.h"
#include "GeometryLine.h"
#include "GeometrySnapEngine.h"

void CGeometrySnapPoint::GetSnapPoint(CGeometryArc* arc)
{
    if (m_pEngine == nullptr || arc == nullptr)
        return;
    m_pEngine->Offer(this, arc->GetStartPoint());
    m_pEngine->Offer(this, arc->GetMiddlePoint());
    m_pEngine->Offer(this, arc->GetEndPoint());
}

void CGeometrySnapPoint::GetSnapPoint(CGeometryLine* line)
{
    if (m_pEngine == nullptr || line == nullptr)
        return;
    m_pEngine->Offer(this, line->GetStartPoint());
    m_pEngine->Offer(this, line->GetEndPoint());
}

void CGeometrySnapPoint::Apply() {}
