/*
 * Offers an arc's centre to the engine, which decides by distance whether to take it; lines offer
 * nothing here.
 */
#include "GeometrySnapCenterPoint.h"

#include "GeometryArc.h"
#include "GeometrySnapEngine.h"

void CGeometrySnapCenterPoint::GetSnapPoint(CGeometryArc* arc)
{
    if (m_pEngine != nullptr && arc != nullptr)
        m_pEngine->Offer(this, arc->GetCenterPoint());
}

void CGeometrySnapCenterPoint::GetSnapPoint(CGeometryLine*) {}

void CGeometrySnapCenterPoint::Apply() {}
