/*
 * Holds the solved state of a magnetostatic task and serves point values, plots and a binary
 * results block from it. Solver takes the assembled matrix, right side and unknown map, stores the
 * potential and frees the system. BuildRegionNumbering then prepares per-region tables, which
 * SetFieldValue and AverageFieldValue fill with B and H; this has to follow the solve, because
 * storing a new solution drops the old field. Point queries run through Located or AtPoints into
 * Interpolate, once HasSolution and HasField confirm that the stored sizes match the current
 * numbering.
 */
#include "FEMTaskMS.h"

#include "FEMBinaryReader.h"
#include "FEMBinaryWriter.h"

#include "FEMAssert.h"
#include "FEMBoundary.h"
#include "FEMContourBuilder.h"
#include "FEMFieldLineTracer.h"
#include "FEMLinePlotBuilder.h"
#include "FEMPlotFieldMS.h"
#include "FEMSurfaceBuilder.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMGlobalUnitsData.h"
#include "FEMNode.h"
#include "FEMPCGSolver.h"
#include "FEMSystemCheck.h"
#include "FEMRegion.h"
#include "FEMTaskTools.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>

namespace
{
// Both limits are included and an empty list passes. ReadBlock relies on that for a region without
// unknowns, whose order list is empty and whose range is 1 to 0.
bool AllWithin(const std::vector<int>& values, int low, int high)
{
    for (int v : values)
        if (v < low || v > high)
            return false;
    return true;
}

// The caller owns the array and must release it with delete[], as FreeSolution and
// ClearRecoveredField do. An empty list still gets one slot.
template <class T> T* CopyArray(const std::vector<T>& values)
{
    T* array = new T[values.size() > 0 ? values.size() : 1];
    std::copy(values.begin(), values.end(), array);
    return array;
}

// Row r of the table as a copy of the values (one slot at least).
template <class T> void CopyRow(CFEMRaggedArray<T>& table, int r, const std::vector<T>& values)
{
    T* row = table.AllocateRow(r, static_cast<int>(values.size()), false);
    std::copy(values.begin(), values.end(), row);
}

} // namespace

CFEMTaskMS::CFEMTaskMS(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                       std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                       std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units)
    : CFEMTask(nodes, elements, curves, regions, boundaries, units), m_Matrix(nullptr),
      m_RightSide(nullptr), m_Solution(nullptr), m_RegionCounts(nullptr), m_SolutionCount(0), m_FieldRegionCount(0),
      m_FieldUnknownCount(0), m_SolverStatus(-1), m_SolverIterations(0), m_SolverResidual(0.0),
      m_SolverShift(0.0)
{
    // The same kind number under which CFEMTaskFactory makes the plane magnetostatic task.
    m_TaskKind = 2;
}

CFEMTaskMS::~CFEMTaskMS()
{
    FreeSystem();
    FreeSolution();
    ClearRecoveredField();
}

// ---------------------------------------------------------------- helpers

double CFEMTaskMS::GetLengthCoef() const
{
    return m_Units ? m_Units->GetLengthUnitsCoef() : 1.0;
}

// Divisor that turns B into H for the zero-based region index r. A missing region counts as mu =
// 1, so the factor is then the length coefficient times MU0.
double CFEMTaskMS::GetHFactor(int r) const
{
    double mu = 1.0;
    if (r >= 0 && r < static_cast<int>(m_Regions.size()) && m_Regions[r])
        mu = m_Regions[r]->GetMu();
    return mu * GetLengthCoef() * MU0;
}

// The pointers are reset as well as deleted, so Solver can tell that no system is waiting and a
// second call does no harm.
void CFEMTaskMS::FreeSystem()
{
    delete m_Matrix;
    m_Matrix = nullptr;
    delete m_RightSide;
    m_RightSide = nullptr;
}

void CFEMTaskMS::FreeAll()
{
    ClearTables();
    FreeSystem();
    FreeSolution();
    ClearRecoveredField();
}

void CFEMTaskMS::FreeSolution()
{
    delete[] m_Solution;
    m_Solution = nullptr;
    m_SolutionCount = 0;
}

// The recovered field was computed from the old potential, so it goes too and BuildRegionNumbering
// has to run again afterwards.
void CFEMTaskMS::AllocSolution()
{
    FreeSolution();
    ClearRecoveredField();
    int n = std::max(m_UnknownCount, 0);
    // The trailing parentheses set every value to zero.
    m_Solution = new double[n > 0 ? n : 1]();
    m_SolutionCount = n;
}

void CFEMTaskMS::ClearRecoveredField()
{
    m_RegionLocal.Clear();
    m_RegionOrder.Clear();
    delete[] m_RegionCounts;
    m_RegionCounts = nullptr;
    for (CFEMRaggedArray<double>* set : {&m_BX, &m_BY, &m_BAbs, &m_HX, &m_HY, &m_HAbs})
        set->Clear();
    m_FieldRegionCount = 0;
    m_FieldUnknownCount = 0;
}

// Gives each region its own compact numbering, from 1, of the unknowns its elements use. An
// unknown on the border of two regions thus gets separate B and H values on each side, where the
// field may jump. If a region's elements name unknowns 9, 4, 7 and then 7, 4, 12, the local
// numbers are 9 -> 1, 4 -> 2, 7 -> 3, 12 -> 4 and the count is 4.
void CFEMTaskMS::BuildRegionNumbering()
{
    ClearRecoveredField();
    const int n = m_UnknownCount;
    const int R = m_RegionCount;
    if (n <= 0 || R <= 0 || !m_ElementUnknowns)
        return;
    m_FieldRegionCount = R;
    m_FieldUnknownCount = n;
    m_RegionLocal.Allocate(R);
    m_RegionOrder.Allocate(R);
    m_RegionCounts = new int[R]();
    // One full-length row per region, indexed by the zero-based unknown. The loop below takes 0 as
    // not yet numbered, so the rows must start at zero.
    for (int r = 0; r < R; ++r)
        m_RegionLocal.AllocateRow(r, n);
    for (CFEMElement* element : m_Elements)
    {
        int row = ElementRow(element);
        int r = element && element->Region ? element->Region->GetNumber() - 1 : -1;
        // An element without a table row or a valid region adds nothing to the numbering.
        if (row < 0 || r < 0 || r >= R)
            continue;
        const int* t = m_ElementUnknowns[row];
        for (int k = 0; k < m_NodesPerElement; ++k)
        {
            int u = t[k] - 1;
            // The test for 0 keeps the number from the first meeting when a neighbouring element
            // names the same unknown again.
            if (u >= 0 && u < n && m_RegionLocal[r][u] == 0)
                m_RegionLocal[r][u] = ++m_RegionCounts[r];
        }
    }
    CFEMRaggedArray<double>* sets[6] = {&m_BX, &m_BY, &m_BAbs, &m_HX, &m_HY, &m_HAbs};
    for (CFEMRaggedArray<double>* set : sets)
        set->Allocate(R);
    for (int r = 0; r < R; ++r)
    {
        const int m = m_RegionCounts[r];
        m_RegionOrder.AllocateRow(r, m);
        int next = 0;
        // Lists the local numbers by rising global unknown. In the example above, unknowns 4, 7,
        // 9, 12 give the order 2, 3, 1, 4.
        for (int u = 0; u < n; ++u)
            if (m_RegionLocal[r][u] > 0)
                m_RegionOrder[r][next++] = m_RegionLocal[r][u];
        // Local numbers start at 1, so m values need m + 1 slots. Slot 0 is what a lookup reaches
        // for an unknown outside the region, and SetFieldValue does not write it.
        for (CFEMRaggedArray<double>* set : sets)
            set->AllocateRow(r, m + 1);
    }
}

// Stores B and the H derived from it for the zero-based unknown k and region r, all six tables at
// once so that they stay consistent. Indices out of range and unknowns outside the region are
// ignored. With bx = 3 and by = 4, the stored magnitude is 5.
void CFEMTaskMS::SetFieldValue(int k, int r, double bx, double by)
{
    if (!HasField() || r < 0 || r >= m_FieldRegionCount || k < 0 || k >= m_FieldUnknownCount)
        return;
    int l = m_RegionLocal[r][k];
    if (l <= 0)
        return;
    m_BX[r][l] = bx;
    m_BY[r][l] = by;
    m_BAbs[r][l] = std::sqrt(bx * bx + by * by);
    double f = GetHFactor(r);
    double hx = bx / f, hy = by / f;
    m_HX[r][l] = hx;
    m_HY[r][l] = hy;
    m_HAbs[r][l] = std::sqrt(hx * hx + hy * hy);
}

// Halves the sum of the new and the stored value, so SetFieldValue must have supplied the first
// one. A stored 2 followed by 4 gives 3; a further 6 gives 4.5, so later contributions weigh more.
void CFEMTaskMS::AverageFieldValue(int k, int r, double bx, double by)
{
    if (!HasField() || r < 0 || r >= m_FieldRegionCount || k < 0 || k >= m_FieldUnknownCount)
        return;
    int l = m_RegionLocal[r][k];
    if (l <= 0)
        return;
    // Going through SetFieldValue recomputes the magnitudes and H from the averaged components
    // instead of averaging them separately.
    SetFieldValue(k, r, 0.5 * (bx + m_BX[r][l]), 0.5 * (by + m_BY[r][l]));
}

// Comparing the counts hides a solution left over from a numbering of another size.
bool CFEMTaskMS::HasSolution() const
{
    return m_Solution && m_ElementUnknowns && m_UnknownCount > 0 &&
           m_SolutionCount == m_UnknownCount;
}

// True as soon as BuildRegionNumbering has allocated the tables for the current counts. It does
// not tell whether values have been stored in them yet.
bool CFEMTaskMS::HasField() const
{
    return m_BX && m_BY && m_BAbs && m_HX && m_HY && m_HAbs && m_RegionLocal && m_RegionCounts &&
           m_RegionOrder && m_FieldUnknownCount > 0 && m_FieldRegionCount > 0 &&
           m_FieldUnknownCount == m_UnknownCount && m_FieldRegionCount == m_RegionCount;
}

// Table rows follow the element's own number, not its place in the list: number 1 is row 0. The
// result is -1 for an element without a row.
int CFEMTaskMS::ElementRow(const CFEMElement* element) const
{
    if (!element || !m_ElementUnknowns)
        return -1;
    int row = element->Number - 1;
    return row >= 0 && row < m_ElementCount ? row : -1;
}

// The limit is the field's region count, so the result is -1 for every element while there is no
// recovered field.
int CFEMTaskMS::ElementRegion(const CFEMElement* element) const
{
    if (!element || !element->Region)
        return -1;
    int r = element->Region->GetNumber() - 1;
    return r >= 0 && r < m_FieldRegionCount ? r : -1;
}

// Codes 1 to 6 select a field table. Null, as for code 0, makes Interpolate read the potential.
double** CFEMTaskMS::Quantity(int quantity) const
{
    switch (quantity)
    {
    case 1: return m_BX;
    case 2: return m_BY;
    case 3: return m_BAbs;
    case 4: return m_HX;
    case 5: return m_HY;
    case 6: return m_HAbs;
    default: return nullptr;
    }
}

// Sums shape function times nodal value over the element's nodes. It checks nothing itself: the
// caller must have verified the row, the solution and, for a field quantity, the region and the
// field.
double CFEMTaskMS::Interpolate(int row, int region, int quantity, double L1, double L2, double L3)
{
    const int* t = m_ElementUnknowns[row];
    double** field = Quantity(quantity);
    double sum = 0.0;
    for (int k = 0; k < m_NodesPerElement; ++k)
    {
        int u = t[k] - 1;
        // Field values take two steps, from global unknown to local number to value. The potential
        // is continuous across regions and is read directly, so region does not matter for it.
        double v = field ? field[region][m_RegionLocal[region][u]] : m_Solution[u];
        sum += GetShapeValue(k, L1, L2, L3) * v;
    }
    return sum;
}

// Here element and region are zero-based indices and each point holds three simplex coordinates. A
// null point is skipped and its value left alone; if a check fails, the whole array stays as it
// was.
void CFEMTaskMS::AtPoints(int quantity, int element, int region, int count, double** points,
                          double* values)
{
    if (!HasSolution() || count <= 0 || !points || !values || element < 0 ||
        element >= m_ElementCount)
        return;
    if (quantity != 0 && (!HasField() || region < 0 || region >= m_FieldRegionCount))
        return;
    for (int i = 0; i < count; ++i)
    {
        const double* L = points[i];
        if (L)
            values[i] = Interpolate(element, region, quantity, L[0], L[1], L[2]);
    }
}

// Scans the list and uses the first element that contains the point, so on a shared edge the
// earlier element decides which region's field is returned. A regionNumber of 0 accepts any
// region. Returns 1 when found, else 0 with value untouched.
int CFEMTaskMS::Located(int quantity, double x, double y, int regionNumber, double& value)
{
    if (!HasSolution() || (quantity != 0 && !HasField()))
        return 0;
    for (CFEMElement* element : m_Elements)
    {
        if (!element || !element->Node1 || !element->Node2 || !element->Node3)
            continue;
        if (regionNumber > 0 && (!element->Region || element->Region->GetNumber() != regionNumber))
            continue;
        if (element->PtInElement(x, y, m_Tolerance) != 1)
            continue;
        int row = ElementRow(element);
        // ElementRegion would give -1 without a recovered field, so the potential uses index 0 and
        // can be read right after the solve.
        int r = quantity != 0 ? ElementRegion(element) : 0;
        // The search ends here instead of trying a neighbour that also contains the point.
        if (row < 0 || r < 0)
            return 0;
        double L1, L2, L3;
        element->GetSimplexCoordinate(x, y, L1, L2, L3);
        value = Interpolate(row, r, quantity, L1, L2, L3);
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- solution

void CFEMTaskMS::Solve(int method, double precision, int iterations)
{
    Solver(method, precision, iterations);
}

int CFEMTaskMS::GetSolverOutcome(int* iterations, double* residual)
{
    if (iterations)
        *iterations = m_SolverIterations;
    if (residual)
        *residual = m_SolverResidual;
    return m_SolverStatus;
}

// Uses up the assembled system: a second call without a new assembly reports StatusNoSystem and
// leaves the stored solution as it is.
void CFEMTaskMS::Solver(int /*method*/, double tolerance, int maxIterations)
{
    const int n = m_UnknownCount;
    // A system the task assembled is square in its own unknowns, with their right side and map.
    FEM_ASSERT(!m_Matrix || (m_RightSide && m_UnknownMap && m_Matrix->rows() == n && m_Matrix->cols() == n &&
                             m_RightSide->size() == n));
    if (!m_Matrix || !m_RightSide || !m_UnknownMap || n <= 0 || m_Matrix->rows() != n ||
        m_Matrix->cols() != n || m_RightSide->size() != n)
    {
        m_SolverStatus = CFEMPCGSolver::StatusNoSystem;
        return;
    }
    // Runs before any iteration. A system refused here is kept, as is an earlier solution; the
    // status tells the caller that no new one was made.
    if (!CFEMSystemCheck::IsSolvable(*m_Matrix, *m_RightSide) ||
        !CFEMSystemCheck::HasPositiveCoefficients(m_Elements, true))
    {
        m_SolverStatus = CFEMSystemCheck::StatusSingular;
        m_SolverIterations = 0;
        m_SolverResidual = 0.0;
        return;
    }
    CFEMPCGSolver pcg;
    Eigen::VectorXd x;
    pcg.Solve(*m_Matrix, *m_RightSide, tolerance, maxIterations, x);
    m_SolverStatus = pcg.m_Status;
    m_SolverIterations = pcg.m_Iterations;
    m_SolverResidual = pcg.m_Residual;
    m_SolverShift = pcg.m_Shift;
    // The test looks at the numbers, not the status, so a finite result that stopped at the
    // iteration limit is still stored.
    bool finite = x.size() == n && x.allFinite();
    if (finite)
    {
        AllocSolution();
        for (int i = 0; i < n; ++i)
        {
            // The map names the row of x that holds the unknown's value, so tied unknowns share
            // one value: map[5] = 2 stores x[2] in solution[5]. An entry out of range falls back
            // to the unknown's own row.
            int source = m_UnknownMap[i];
            m_Solution[i] = source >= 0 && source < n ? x[source] : x[i];
        }
    }
    else
    {
        // A result that is not a number is never kept as a solution.
        FreeSolution();
        ClearRecoveredField();
        // Just these two statuses would suggest a usable result; another failure status is left to
        // show its own cause.
        if (m_SolverStatus == CFEMPCGSolver::StatusConverged ||
            m_SolverStatus == CFEMPCGSolver::StatusIterationLimit)
            m_SolverStatus = CFEMPCGSolver::StatusNotFinite;
    }
    FreeSystem();
}

// ---------------------------------------------------------------- plots

void CFEMTaskMS::GetContourPlot(CFEMContourPlotData* data)
{
    // The adapter is a local object around this task, so the builder works on the solution and
    // field held at the time of the call.
    CFEMPlotFieldMS field(this);
    CFEMContourBuilder(&field).Build(data);
}

void CFEMTaskMS::GetLinePlot(CFEMLinePlotData* data)
{
    CFEMPlotFieldMS field(this);
    CFEMLinePlotBuilder(&field).Build(data);
}

void CFEMTaskMS::GetSurfacePlot(CFEMSurfacePlotData* data)
{
    CFEMPlotFieldMS field(this);
    CFEMSurfaceBuilder(&field).Build(data);
}

void CFEMTaskMS::GetFieldLinesPlot(CFEMFieldLinesData* data)
{
    CalcFieldLinesMI(data);
}

void CFEMTaskMS::GetWedgePlot(CFEMWedgeData*) {}

void CFEMTaskMS::GetStressedVolume(CFEMStressVolumeData*) {}

void CFEMTaskMS::CalcFieldLinesMI(CFEMFieldLinesData* data)
{
    CFEMPlotFieldMS field(this);
    CFEMFieldLineTracer(&field).Trace(data);
}

// ---------------------------------------------------------------- point values

int CFEMTaskMS::GetValue(int kind, double x, double y, double& value)
{
    // The kinds match the codes of Quantity, with 0 for the potential. An unknown kind returns 0
    // and leaves value alone.
    switch (kind)
    {
    case 0: return GetPotential(x, y, value);
    case 1: return GetBX(x, y, value);
    case 2: return GetBY(x, y, value);
    case 3: return GetB(x, y, value);
    case 4: return GetHX(x, y, value);
    case 5: return GetHY(x, y, value);
    case 6: return GetH(x, y, value);
    default: return 0;
    }
}

// The result is 0 even when nothing was written, so it does not signal success. The region passed
// on is not used for the potential.
int CFEMTaskMS::GetPotentialAtPoints(int element, int count, double** points, double* values)
{
    AtPoints(0, element, 0, count, points, values);
    return 0;
}

int CFEMTaskMS::GetPotential(double x, double y, double& value)
{
    return Located(0, x, y, 0, value);
}

// The AtPoints methods take a zero-based region index, while the InRegion methods take the region
// number: region number 3 is index 2 here.
void CFEMTaskMS::GetBXAtPoints(int element, int region, int count, double** points, double* values)
{
    AtPoints(1, element, region, count, points, values);
}

int CFEMTaskMS::GetBXInRegion(double x, double y, int region, double& value)
{
    // Located reads region 0 as any region, so numbers below 1 are turned away first.
    return region > 0 ? Located(1, x, y, region, value) : 0;
}

int CFEMTaskMS::GetBX(double x, double y, double& value)
{
    return Located(1, x, y, 0, value);
}

void CFEMTaskMS::GetBYAtPoints(int element, int region, int count, double** points, double* values)
{
    AtPoints(2, element, region, count, points, values);
}

int CFEMTaskMS::GetBYInRegion(double x, double y, int region, double& value)
{
    return region > 0 ? Located(2, x, y, region, value) : 0;
}

int CFEMTaskMS::GetBY(double x, double y, double& value)
{
    return Located(2, x, y, 0, value);
}

void CFEMTaskMS::GetBAtPoints(int element, int region, int count, double** points, double* values)
{
    AtPoints(3, element, region, count, points, values);
}

int CFEMTaskMS::GetBInRegion(double x, double y, int region, double& value)
{
    return region > 0 ? Located(3, x, y, region, value) : 0;
}

int CFEMTaskMS::GetB(double x, double y, double& value)
{
    return Located(3, x, y, 0, value);
}

void CFEMTaskMS::GetHXAtPoints(int element, int region, int count, double** points, double* values)
{
    AtPoints(4, element, region, count, points, values);
}

int CFEMTaskMS::GetHX(double x, double y, double& value)
{
    return Located(4, x, y, 0, value);
}

void CFEMTaskMS::GetHYAtPoints(int element, int region, int count, double** points, double* values)
{
    AtPoints(5, element, region, count, points, values);
}

int CFEMTaskMS::GetHY(double x, double y, double& value)
{
    return Located(5, x, y, 0, value);
}

void CFEMTaskMS::GetHAtPoints(int element, int region, int count, double** points, double* values)
{
    AtPoints(6, element, region, count, points, values);
}

int CFEMTaskMS::GetH(double x, double y, double& value)
{
    return Located(6, x, y, 0, value);
}

// Finds the largest nodal B magnitude along a curve, seen from one region. Curve and region count
// from 1, but the node returned is a zero-based index. If nothing is found, maximum is -1 and node
// keeps the caller's value.
void CFEMTaskMS::GetMaxFieldOnCurve(int curve, int region, double& maximum, int& node)
{
    maximum = -1.0;
    if (curve < 1 || curve > static_cast<int>(m_Curves.size()) || region < 1 ||
        region > m_FieldRegionCount || !HasField() || !m_Curves[curve - 1])
        return;
    const int r = region - 1;
    for (CFEMBoundary* boundary : m_Curves[curve - 1]->BoundaryList)
    {
        if (!boundary)
            continue;
        for (CFEMNode* meshNode : boundary->NodeList)
        {
            if (!meshNode)
                continue;
            int k = meshNode->Number - 1;
            if (k < 0 || k >= m_FieldUnknownCount)
                continue;
            // Uses the mesh node's index as the unknown's index, which requires the numbering to
            // begin with the mesh nodes in their own order.
            double v = m_BAbs[r][m_RegionLocal[r][k]];
            // The strict comparison keeps the first of several equal nodes.
            if (v > maximum)
            {
                maximum = v;
                node = meshNode->Number - 1;
            }
        }
    }
}

// Evaluates a known element without searching the mesh, with region as a zero-based index. It does
// not test whether the point lies inside, so a point outside is extrapolated. All outputs are zero
// if a check fails.
void CFEMTaskMS::GetValuesInElement(CFEMElement* element, int region, double x, double y,
                                    double& a, double& bx, double& by, double& hx, double& hy)
{
    a = bx = by = hx = hy = 0.0;
    int row = ElementRow(element);
    if (row < 0 || !HasSolution() || !HasField() || region < 0 || region >= m_FieldRegionCount)
        return;
    double L1, L2, L3;
    element->GetSimplexCoordinate(x, y, L1, L2, L3);
    a = Interpolate(row, region, 0, L1, L2, L3);
    bx = Interpolate(row, region, 1, L1, L2, L3);
    by = Interpolate(row, region, 2, L1, L2, L3);
    hx = Interpolate(row, region, 4, L1, L2, L3);
    hy = Interpolate(row, region, 5, L1, L2, L3);
}

void CFEMTaskMS::GetFluxValuesInElement(CFEMElement* element, int region, double x, double y,
                                        double& a, double& bx, double& by)
{
    a = bx = by = 0.0;
    int row = ElementRow(element);
    if (row < 0 || !HasSolution() || !HasField() || region < 0 || region >= m_FieldRegionCount)
        return;
    double L1, L2, L3;
    element->GetSimplexCoordinate(x, y, L1, L2, L3);
    a = Interpolate(row, region, 0, L1, L2, L3);
    bx = Interpolate(row, region, 1, L1, L2, L3);
    by = Interpolate(row, region, 2, L1, L2, L3);
}

// Takes the region from the element itself.
void CFEMTaskMS::GetFieldInElement(CFEMElement* element, double x, double y, double& bx,
                                   double& by, double& b)
{
    bx = by = b = 0.0;
    int row = ElementRow(element);
    int r = ElementRegion(element);
    if (row < 0 || r < 0 || !HasSolution() || !HasField())
        return;
    double L1, L2, L3;
    element->GetSimplexCoordinate(x, y, L1, L2, L3);
    bx = Interpolate(row, r, 1, L1, L2, L3);
    by = Interpolate(row, r, 2, L1, L2, L3);
    // The magnitude of the interpolated components, which can differ from GetB, where the nodal
    // magnitudes are interpolated.
    b = std::sqrt(bx * bx + by * by);
}

void CFEMTaskMS::GetCurveMaxIntensity(int curve, int region, double* maximum, int* node)
{
    if (!maximum)
        return;
    // Starting from the caller's node keeps it unchanged when the curve yields no value.
    int index = node ? *node : 0;
    GetMaxFieldOnCurve(curve, region, *maximum, index);
    if (node)
        *node = index;
}

void CFEMTaskMS::GetIntensityAtLatticePoints(int* element, int* region, int* count,
                                             double** points, double* values)
{
    if (!element || !region || !count)
        return;
    // Null points or values are caught in AtPoints.
    GetBAtPoints(*element, *region, *count, points, values);
}

std::complex<double> CFEMTaskMS::GetRegionCurrent(std::complex<double>& result, int /*region*/)
{
    result = 0.0;
    return result;
}

// ---------------------------------------------------------------- results block

int CFEMTaskMS::GetResultsSize()
{
    const long long n = std::max(m_UnknownCount, 0);
    const long long R = m_FieldRegionCount;
    // Adds up in 64 bits, so large meshes cannot overflow before the result is capped at INT_MAX
    // on return.
    long long size = 16 + 4 + 44;
    if (m_ElementUnknowns)
        size += 4LL * m_NodesPerElement * m_ElementCount;
    if (m_UnknownMap)
        size += 4 * n;
    if (m_Solution && m_SolutionCount == m_UnknownCount)
        size += 8 * n;
    size += 4;
    if (HasField())
    {
        // Per region, one count and one local number for each unknown, 4 bytes each.
        size += 4 * R * (m_FieldUnknownCount + 1);
        // Each local number costs 52 bytes, 4 in the order list and 6 * 8 in the value tables; the
        // 48 are slot 0 of the six tables.
        for (int r = 0; r < R; ++r)
            size += 52LL * m_RegionCounts[r] + 48;
    }
    return size > INT_MAX ? INT_MAX : static_cast<int>(size);
}

// Writes the three counts, then four sections, each behind a 0 or 1 flag: element table, unknown
// map, solution, field. ReadBlock expects exactly this order, so both must change together.
// Returns 0, or 4 if writing failed.
int CFEMTaskMS::WriteBlock(CFEMBinaryWriter& out)
{
    const int n = m_UnknownCount;
    out.Int(n);
    out.Int(m_RegionCount);
    out.Int(m_ElementCount);
    out.Int(m_ElementUnknowns ? 1 : 0);
    if (m_ElementUnknowns)
        for (int e = 0; e < m_ElementCount && out.Ok(); ++e)
            out.Ints(m_ElementUnknowns[e], m_NodesPerElement);
    out.Int(m_UnknownMap ? 1 : 0);
    if (m_UnknownMap)
        out.Ints(m_UnknownMap, n);
    // A solution whose size no longer fits the numbering is left out and flagged as absent.
    const bool solution = m_Solution && m_SolutionCount == n;
    out.Int(solution ? 1 : 0);
    if (solution)
        out.Doubles(m_Solution, n);
    const bool field = HasField();
    out.Int(field ? 1 : 0);
    if (field)
    {
        const int R = m_FieldRegionCount;
        out.Ints(m_RegionCounts, R);
        for (int r = 0; r < R && out.Ok(); ++r)
        {
            const int m = m_RegionCounts[r];
            out.Ints(m_RegionLocal[r], m_FieldUnknownCount);
            out.Ints(m_RegionOrder[r], m);
            double** sets[6] = {m_BX, m_BY, m_BAbs, m_HX, m_HY, m_HAbs};
            for (double** set : sets)
                out.Doubles(set[r], m + 1);
        }
    }
    return out.Ok() ? 0 : 4;
}

// Reads and checks everything into local lists first and fills the members at the end, so a bad
// block cannot leave half-loaded tables. The old results are freed at the start, so a return of 4
// means they are gone.
int CFEMTaskMS::ReadBlock(CFEMBinaryReader& in)
{
    FreeAll();
    const int p = m_NodesPerElement;
    const int V = static_cast<int>(m_Nodes.size());
    const int regions = static_cast<int>(m_Regions.size());
    const int elements = static_cast<int>(m_Elements.size());
    int32_t n = 0, R = 0, E = 0, flag = 0;
    if (!in.Int(n) || !in.Int(R) || !in.Int(E))
        return 4;
    // Every present section needs positive counts that fit the mesh.
    auto countsFit = [&]() { return n >= 1 && R >= 1 && E >= 1 && R == regions; };

    std::vector<int> table;
    bool hasTable = false;
    if (!in.Int(flag) || (flag != 0 && flag != 1))
        return 4;
    if (flag == 1)
    {
        // The order of the tests matters: E is matched to the mesh before p * E is used as a
        // length. Table entries count from 1, and n may not be less than the number of mesh nodes.
        if (!countsFit() || p <= 0 || E != elements || n < V || !in.Fits(4LL * p * E) ||
            !in.Ints(table, p * E) || !AllWithin(table, 1, n))
            return 4;
        hasTable = true;
    }
    std::vector<int> map;
    bool hasMap = false;
    if (!in.Int(flag) || (flag != 0 && flag != 1))
        return 4;
    if (flag == 1)
    {
        // Map entries are zero-based, unlike those of the element table, because Solver uses them
        // directly as indices.
        if (!countsFit() || !in.Fits(4LL * n) || !in.Ints(map, n) || !AllWithin(map, 0, n - 1))
            return 4;
        hasMap = true;
    }
    std::vector<double> solution;
    bool hasSolution = false;
    if (!in.Int(flag) || (flag != 0 && flag != 1))
        return 4;
    if (flag == 1)
    {
        if (!countsFit() || !in.Fits(8LL * n) || !in.Doubles(solution, n))
            return 4;
        hasSolution = true;
    }
    std::vector<int> counts;
    std::vector<std::vector<int>> local, order;
    std::vector<std::vector<double>> values[6];
    bool hasField = false;
    if (!in.Int(flag) || (flag != 0 && flag != 1))
        return 4;
    if (flag == 1)
    {
        // A region numbers an unknown at most once, so its count cannot exceed n.
        if (!countsFit() || !in.Fits(4LL * R) || !in.Ints(counts, R) || !AllWithin(counts, 0, n))
            return 4;
        local.resize(R);
        order.resize(R);
        for (auto& set : values)
            set.resize(R);
        for (int r = 0; r < R; ++r)
        {
            const int m = counts[r];
            // With n = 10 and m = 4 a region needs 40 + 16 + 48 * 5 = 296 bytes. Holding local
            // numbers to 0..m keeps each later lookup inside the m + 1 values of a row.
            if (!in.Fits(4LL * n + 4LL * m + 48LL * (m + 1)) || !in.Ints(local[r], n) ||
                !AllWithin(local[r], 0, m) || !in.Ints(order[r], m) || !AllWithin(order[r], 1, m))
                return 4;
            for (auto& set : values)
                if (!in.Doubles(set[r], m + 1))
                    return 4;
        }
        hasField = true;
    }

    // The whole block is sound: take it over.
    m_UnknownCount = n;
    m_RegionCount = R;
    m_ElementCount = E;
    if (hasTable)
    {
        m_ElementUnknowns.Allocate(E);
        for (int e = 0; e < E; ++e)
        {
            m_ElementUnknowns.AllocateRow(e, p, false);
            // The list read is flat: with p = 6, row 2 takes entries 12 to 17.
            std::copy(table.begin() + static_cast<size_t>(e) * p,
                      table.begin() + static_cast<size_t>(e + 1) * p, m_ElementUnknowns[e]);
        }
    }
    if (hasMap)
        m_UnknownMap = CopyArray(map);
    if (hasSolution)
    {
        m_Solution = CopyArray(solution);
        m_SolutionCount = n;
    }
    if (hasField)
    {
        // These must equal the unknown and region counts set above, or HasField would reject the
        // loaded field.
        m_FieldRegionCount = R;
        m_FieldUnknownCount = n;
        m_RegionCounts = CopyArray(counts);
        m_RegionLocal.Allocate(R);
        m_RegionOrder.Allocate(R);
        for (int r = 0; r < R; ++r)
        {
            CopyRow(m_RegionLocal, r, local[r]);
            CopyRow(m_RegionOrder, r, order[r]);
        }
        // The same order in which WriteBlock writes the six tables and the values were read.
        CFEMRaggedArray<double>* sets[6] = {&m_BX, &m_BY, &m_BAbs, &m_HX, &m_HY, &m_HAbs};
        for (int s = 0; s < 6; ++s)
        {
            sets[s]->Allocate(R);
            for (int r = 0; r < R; ++r)
                CopyRow(*sets[s], r, values[s][r]);
        }
    }
    return 0;
}

int CFEMTaskMS::SaveResults(std::FILE* file)
{
    // Gives the same code as a failed write, so callers have one error value to test.
    if (!file)
        return 4;
    CFEMBinaryWriter out(file);
    return WriteBlock(out);
}

int CFEMTaskMS::SaveResults(std::ostream& stream)
{
    if (stream.fail())
        return 4;
    CFEMBinaryWriter out(stream);
    return WriteBlock(out);
}

int CFEMTaskMS::LoadResults(std::FILE* file)
{
    // Returns before ReadBlock frees anything, so a null file leaves the present results in place.
    if (!file)
        return 4;
    CFEMBinaryReader in(file);
    return ReadBlock(in);
}

int CFEMTaskMS::LoadResults(std::istream& stream)
{
    // A stream that has already failed is also refused before the present results are dropped.
    if (stream.fail())
        return 4;
    CFEMBinaryReader in(stream);
    return ReadBlock(in);
}
