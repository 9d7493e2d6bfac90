/*
 * Moves the engine's result to the grid node nearest the cursor, choosing X and Y independently.
 * Arcs and lines play no part.
 */
#include "GeometrySnapGrid.h"

#include "GeometrySnapEngine.h"

#include <cmath>

void CGeometrySnapGrid::GetSnapPoint(CGeometryArc*) {}
void CGeometrySnapGrid::GetSnapPoint(CGeometryLine*) {}

void CGeometrySnapGrid::SetGrid(const std::vector<double>& positionsX, const std::vector<double>& positionsY)
{
    m_positionsX = positionsX;
    m_positionsY = positionsY;
}

double CGeometrySnapGrid::Nearest(const std::vector<double>& positions, double value)
{
    // Needs at least one position, which Apply checks. Among 0 and 10, 7 gives 10, while 5 is a
    // tie and keeps the earlier 0.
    double best = positions.front();
    for (double position : positions)
        if (std::fabs(position - value) < std::fabs(best - value))
            best = position;
    return best;
}

void CGeometrySnapGrid::Apply()
{
    if (m_pEngine == nullptr || !m_bEnabled || m_positionsX.empty() || m_positionsY.empty())
        return;
    const CGeometryPoint& cursor = m_pEngine->GetCursorPoint();
    CGeometryPoint& result = m_pEngine->GetResultPoint();
    result.SetX(Nearest(m_positionsX, cursor.GetX()));
    result.SetY(Nearest(m_positionsY, cursor.GetY()));
}
