/*
 * Answers the plot builders' queries from a magnetostatic task, with the potential A and the
 * vectors B and H. Nodal queries read the task's arrays, and queries at points inside an element
 * are passed to the task. Line plots reuse one set of vector formulas for B and H by shifting the
 * kind by 5. Field lines are traced along B turned by a quarter turn, while the values recorded on
 * them are those of H, turned the same way when a direction is needed.
 */
#include "FEMPlotFieldMS.h"

#include "FEMTaskMS.h"

#include <cmath>

CFEMPlotFieldMS::CFEMPlotFieldMS(CFEMTaskMS* task) : m_Task(task) {}

CFEMTask* CFEMPlotFieldMS::GetTask() { return m_Task; }

bool CFEMPlotFieldMS::IsReady()
{
    // Equal counts ensure that an index below m_UnknownCount, the limit GetNodalSolution tests,
    // also lies inside the solution.
    return m_Task && m_Task->m_Solution && m_Task->m_BAbs && m_Task->m_UnknownCount > 0 &&
           m_Task->m_ElementUnknowns && m_Task->m_SolutionCount == m_Task->m_UnknownCount;
}

double CFEMPlotFieldMS::Stored(double** field, int r, int unknown) const
{
    // B and H can jump where materials meet, so an unknown on a border has a value for each region
    // and r selects which one is read.
    if (!field || !m_Task->m_RegionLocal || r < 0 || r >= m_Task->m_FieldRegionCount ||
        unknown < 0 || unknown >= m_Task->m_FieldUnknownCount)
        return 0.0;
    return field[r][m_Task->m_RegionLocal[r][unknown]];
}

double CFEMPlotFieldMS::GetNodeValue(int kind, int row, int r, int k)
{
    if (row < 0 || row >= m_Task->m_ElementCount || k < 0 || k >= m_Task->m_NodesPerElement)
        return 0.0;
    // Table entries count from 1; an entry of 0 gives -1, which both lookups below answer with
    // 0.0.
    int u = m_Task->m_ElementUnknowns[row][k] - 1;
    // These are contour kinds, numbered differently from line-plot kinds above 3: 4 is Hx here but
    // the tangential part of B on a line plot.
    switch (kind)
    {
    case 0: return GetNodalSolution(u);
    case 1: return Stored(m_Task->m_BX, r, u);
    case 2: return Stored(m_Task->m_BY, r, u);
    case 3: return Stored(m_Task->m_BAbs, r, u);
    case 4: return Stored(m_Task->m_HX, r, u);
    case 5: return Stored(m_Task->m_HY, r, u);
    case 6: return Stored(m_Task->m_HAbs, r, u);
    default: return 0.0;
    }
}

void CFEMPlotFieldMS::GetLatticeValues(int kind, int row, int r, int count, double** points,
                                       double* values)
{
    switch (kind)
    {
    case 0: m_Task->GetPotentialAtPoints(row, count, points, values); break;
    case 1: m_Task->GetBXAtPoints(row, r, count, points, values); break;
    case 2: m_Task->GetBYAtPoints(row, r, count, points, values); break;
    case 3: m_Task->GetBAtPoints(row, r, count, points, values); break;
    case 4: m_Task->GetHXAtPoints(row, r, count, points, values); break;
    case 5: m_Task->GetHYAtPoints(row, r, count, points, values); break;
    case 6: m_Task->GetHAtPoints(row, r, count, points, values); break;
    default: break;
    }
}

void CFEMPlotFieldMS::GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y)
{
    m_Task->GetLatticeNodeXY(element, k, x, y);
}

double CFEMPlotFieldMS::GetNodalMagnitude(int r, int unknown)
{
    return Stored(m_Task->m_BAbs, r, unknown);
}

bool CFEMPlotFieldMS::IsLineKind(int kind) { return kind >= 0 && kind <= 10; }

double CFEMPlotFieldMS::GetNodalSolution(int unknown)
{
    return unknown >= 0 && unknown < m_Task->m_UnknownCount ? m_Task->m_Solution[unknown] : 0.0;
}

// Kinds 1 to 5 of one vector (x, y, magnitude, tangential, normal).
static double VectorValue(int kind, double vx, double vy, double nx, double ny, double dx,
                          double dy)
{
    // Kind 3 is served by the default. For v = (0, 2), d = (0, 1) and n = (1, 0), kind 4 gives 2
    // and kind 5 gives 0.
    switch (kind)
    {
    case 1: return vx;
    case 2: return vy;
    case 4: return vx * dx + vy * dy;
    case 5: return vx * nx + vy * ny;
    default: return std::sqrt(vx * vx + vy * vy);
    }
}

double CFEMPlotFieldMS::GetNodalLineValue(int kind, int r, int unknown, double nx, double ny,
                                          double dx, double dy)
{
    if (kind == 0)
        return GetNodalSolution(unknown);
    // Both magnitudes must be picked out before the general branches, which would compute them
    // from the smoothed components instead of reading the stored value.
    if (kind == 3)
        return Stored(m_Task->m_BAbs, r, unknown);
    if (kind == 8)
        return Stored(m_Task->m_HAbs, r, unknown);
    if (kind <= 5)
        return VectorValue(kind, Stored(m_Task->m_BX, r, unknown), Stored(m_Task->m_BY, r, unknown),
                           nx, ny, dx, dy);
    // Kinds 6 to 10 map onto 1 to 5: kind 9 becomes 4, the tangential part of H.
    return VectorValue(kind - 5, Stored(m_Task->m_HX, r, unknown), Stored(m_Task->m_HY, r, unknown),
                       nx, ny, dx, dy);
}

double CFEMPlotFieldMS::GetPointLineValue(int kind, CFEMElement* element, int r, double x,
                                          double y, double nx, double ny, double dx, double dy)
{
    double a = 0.0, bx = 0.0, by = 0.0, hx = 0.0, hy = 0.0;
    m_Task->GetValuesInElement(element, r, x, y, a, bx, by, hx, hy);
    if (kind == 0)
        return a;
    if (kind <= 5)
        return VectorValue(kind, bx, by, nx, ny, dx, dy);
    // Kind 8 becomes 3 here, so |H| is computed from the components at the point.
    return VectorValue(kind - 5, hx, hy, nx, ny, dx, dy);
}

void CFEMPlotFieldMS::GetLineField(CFEMElement* element, double x, double y, double& fx,
                                   double& fy, double& m)
{
    double bx = 0.0, by = 0.0;
    m_Task->GetFieldInElement(element, x, y, bx, by, m);
    // B is (dA/dy, -dA/dx), so (-by, bx) is the gradient of A. The turn keeps the length, so m
    // still fits: B = (1, 0) becomes (0, 1).
    fx = -by;
    fy = bx;
}

void CFEMPlotFieldMS::GetLinePointValues(CFEMElement* element, int r, double x, double y,
                                         double& u, double& vx, double& vy)
{
    double bx = 0.0, by = 0.0;
    // B is needed only to fill the argument list; the recorded components are those of H.
    m_Task->GetValuesInElement(element, r, x, y, u, bx, by, vx, vy);
}

void CFEMPlotFieldMS::GetLinePointDirection(double vx, double vy, double& dx, double& dy)
{
    // The same quarter turn as in GetLineField, applied to the recorded H. The two must stay
    // alike, or directions would no longer agree with the traced lines.
    dx = -vy;
    dy = vx;
}
