/*
 * Replaces one coordinate of the result by the base point's and leaves the other as the grid set
 * it.
 */
#include "GeometrySnapOrtho.h"

#include "GeometrySnapEngine.h"

#include <cmath>

void CGeometrySnapOrtho::GetSnapPoint(CGeometryArc*) {}
void CGeometrySnapOrtho::GetSnapPoint(CGeometryLine*) {}

void CGeometrySnapOrtho::Apply()
{
    if (m_pEngine == nullptr || !m_bEnabled)
        return;
    const CGeometryPoint& cursor = m_pEngine->GetCursorPoint();
    const CGeometryPoint& base = m_pEngine->GetBasePoint();
    CGeometryPoint& result = m_pEngine->GetResultPoint();
    // Base (0, 0) and cursor (3, 5) keep the vertical, so X becomes 0; equal offsets also choose
    // the vertical.
    if (std::fabs(cursor.GetY() - base.GetY()) >= std::fabs(cursor.GetX() - base.GetX()))
        result.SetX(base.GetX());
    else
        result.SetY(base.GetY());
}
