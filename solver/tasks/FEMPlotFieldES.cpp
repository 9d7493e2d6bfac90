/*
 * Answers the plot builders' queries from an electrostatic task. Nodal queries read the solution
 * and the smoothed fields kept per region, the latter through Stored; queries at points inside an
 * element are passed to the task. IsReady has to hold before values are asked for, since the
 * queries use the task and its tables directly.
 */
#include "FEMPlotFieldES.h"

#include "FEMTaskES.h"

#include <cmath>

CFEMPlotFieldES::CFEMPlotFieldES(CFEMTaskES* task) : m_Task(task) {}

CFEMTask* CFEMPlotFieldES::GetTask() { return m_Task; }

bool CFEMPlotFieldES::IsReady()
{
    // The pointer comes first, so the later tests can read through it.
    return m_Task && m_Task->m_Solution && m_Task->m_FieldAbs && m_Task->m_UnknownCount > 0 &&
           m_Task->m_ElementUnknowns;
}

double CFEMPlotFieldES::Stored(double** field, int r, int unknown) const
{
    // The limits are the field arrays' own counts, not m_UnknownCount.
    if (!field || !m_Task->m_RegionLocal || r < 0 || r >= m_Task->m_FieldRegionCount ||
        unknown < 0 || unknown >= m_Task->m_FieldUnknownCount)
        return 0.0;
    // Two steps: the region's table turns the global unknown into a place in that region's array.
    // If m_RegionLocal[r][7] is 3, unknown 7 is read from field[r][3].
    return field[r][m_Task->m_RegionLocal[r][unknown]];
}

double CFEMPlotFieldES::GetNodeValue(int kind, int row, int r, int k)
{
    if (row < 0 || row >= m_Task->m_ElementCount || k < 0 || k >= m_Task->m_NodesPerElement)
        return 0.0;
    // The table counts unknowns from 1, the arrays from 0. An entry of 0 becomes -1, which the
    // cases below turn into 0.0.
    int u = m_Task->m_ElementUnknowns[row][k] - 1;
    switch (kind)
    {
    // The potential has one value per unknown, so r plays no part here.
    case 0: return u >= 0 && u < m_Task->m_UnknownCount ? m_Task->m_Solution[u] : 0.0;
    case 1: return Stored(m_Task->m_FieldX, r, u);
    case 2: return Stored(m_Task->m_FieldY, r, u);
    case 3: return Stored(m_Task->m_FieldAbs, r, u);
    default: return 0.0;
    }
}

void CFEMPlotFieldES::GetLatticeValues(int kind, int row, int r, int count, double** points,
                                       double* values)
{
    switch (kind)
    {
    case 0: m_Task->GetPotentialAtPoints(row, count, points, values); break;
    case 1: m_Task->GetFieldXAtPoints(row, r, count, points, values); break;
    case 2: m_Task->GetFieldYAtPoints(row, r, count, points, values); break;
    case 3: m_Task->GetFieldAtPoints(row, r, count, points, values); break;
    default: break;
    }
}

void CFEMPlotFieldES::GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y)
{
    m_Task->GetLatticeNodeXY(element, k, x, y);
}

double CFEMPlotFieldES::GetNodalMagnitude(int r, int unknown)
{
    return Stored(m_Task->m_FieldAbs, r, unknown);
}

bool CFEMPlotFieldES::IsLineKind(int kind) { return kind >= 0 && kind <= 5; }

double CFEMPlotFieldES::GetNodalSolution(int unknown)
{
    return unknown >= 0 && unknown < m_Task->m_UnknownCount ? m_Task->m_Solution[unknown] : 0.0;
}

static double ComponentValue(int kind, double ex, double ey, double nx, double ny, double dx,
                             double dy)
{
    // d and n are unit vectors, so dot products give the components. E = (3, 4) with d = (1, 0)
    // and n = (0, 1) gives 3 for kind 4, 4 for kind 5 and 5 for kind 3, which lands in the
    // default.
    switch (kind)
    {
    case 1: return ex;
    case 2: return ey;
    case 4: return ex * dx + ey * dy;
    case 5: return ex * nx + ey * ny;
    default: return std::sqrt(ex * ex + ey * ey);
    }
}

double CFEMPlotFieldES::GetNodalLineValue(int kind, int r, int unknown, double nx, double ny,
                                          double dx, double dy)
{
    if (kind == 0)
        return GetNodalSolution(unknown);
    // Taking the stored magnitude keeps the line plot equal to the contour value at the same node.
    if (kind == 3)
        return Stored(m_Task->m_FieldAbs, r, unknown);
    return ComponentValue(kind, Stored(m_Task->m_FieldX, r, unknown),
                          Stored(m_Task->m_FieldY, r, unknown), nx, ny, dx, dy);
}

double CFEMPlotFieldES::GetPointLineValue(int kind, CFEMElement* element, int r, double x,
                                          double y, double nx, double ny, double dx, double dy)
{
    double u = 0.0, ex = 0.0, ey = 0.0;
    m_Task->GetValuesInElement(element, r, x, y, u, ex, ey);
    // Kind 3 is computed here from the components at the point, unlike the nodal case, which reads
    // a stored magnitude.
    return kind == 0 ? u : ComponentValue(kind, ex, ey, nx, ny, dx, dy);
}

void CFEMPlotFieldES::GetLineField(CFEMElement* element, double x, double y, double& fx,
                                   double& fy, double& m)
{
    m_Task->GetFieldInElement(element, x, y, fx, fy, m);
}

void CFEMPlotFieldES::GetLinePointValues(CFEMElement* element, int r, double x, double y,
                                         double& u, double& vx, double& vy)
{
    m_Task->GetValuesInElement(element, r, x, y, u, vx, vy);
}

void CFEMPlotFieldES::GetLinePointDirection(double vx, double vy, double& dx, double& dy)
{
    // Lines follow E itself, so the components pass through without a turn or scaling.
    dx = vx;
    dy = vy;
}
