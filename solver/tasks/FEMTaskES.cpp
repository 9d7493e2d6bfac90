/*
 * Carries a real-valued potential problem on a triangle mesh from its linear system to point
 * values, plots and a stored results block. BeginSystem creates the unknown map, matrix and right
 * side, CloseSystem completes the diagonal, and Solver turns them into m_Solution and frees the
 * system. BuildRegionNumbering then prepares one field row per region, so a node on a region
 * border can hold a separate field value for each side. Point values are summed by Interpolate
 * after IsUsableRow has accepted the element. WriteBlock and ReadBlock share one layout and must
 * change together.
 */
#include "FEMTaskES.h"

#include "FEMBinaryReader.h"
#include "FEMBinaryWriter.h"

#include "FEMAssert.h"
#include "FEMBoundary.h"
#include "FEMContourBuilder.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMFieldLineTracer.h"
#include "FEMLinePlotBuilder.h"
#include "FEMNode.h"
#include "FEMPCGSolver.h"
#include "FEMSystemCheck.h"
#include "FEMPlotFieldES.h"
#include "FEMRegion.h"
#include "FEMStressVolumeBuilder.h"
#include "FEMSystemAssembler.h"
#include "FEMSurfaceBuilder.h"
#include "FEMTaskTools.h"
#include "FEMWedgeBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <istream>
#include <ostream>

// The owned pointers start null, so the clearing methods can run before anything is allocated.
// Status -1 lasts until the first Solver call or a derived change.
CFEMTaskES::CFEMTaskES(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                       std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                       std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units)
    : CFEMTask(nodes, elements, curves, regions, boundaries, units), m_Matrix(nullptr),
      m_RightSide(nullptr), m_Solution(nullptr), m_RegionCounts(nullptr), m_SolutionCount(0), m_FieldRegionCount(0), m_FieldUnknownCount(0),
      m_SolverStatus(-1), m_SolverIterations(0), m_SolverResidual(0.0), m_SolverShift(0.0)
{
    m_TaskKind = 0;
}

CFEMTaskES::~CFEMTaskES()
{
    ClearSystem();
    delete[] m_Solution;
    m_Solution = nullptr;
    ClearRecoveredField();
}

// ---------------------------------------------------------------------------
// Life cycle of the results

void CFEMTaskES::ClearSystem()
{
    // Resetting to null makes a second call harmless and tells Solver and CloseSystem that there
    // is no system.
    delete m_Matrix;
    m_Matrix = nullptr;
    delete m_RightSide;
    m_RightSide = nullptr;
}

void CFEMTaskES::ClearRecoveredField()
{
    // Field rows can only be read through the region numbering, so both go together. The zero
    // counts then make the range checks of the field accessors refuse every index.
    m_FieldX.Clear();
    m_FieldY.Clear();
    m_FieldAbs.Clear();
    m_RegionLocal.Clear();
    m_RegionOrder.Clear();
    delete[] m_RegionCounts;
    m_RegionCounts = nullptr;
    m_FieldRegionCount = 0;
    m_FieldUnknownCount = 0;
}

// Replaces the solution by m_UnknownCount zeros. The recovered field belongs to the old solution
// and is dropped with it; without unknowns the pointer stays null.
void CFEMTaskES::AllocSolution()
{
    delete[] m_Solution;
    m_Solution = nullptr;
    m_SolutionCount = 0;
    ClearRecoveredField();
    if (m_UnknownCount <= 0)
        return;
    m_Solution = new double[m_UnknownCount]();
    // Kept apart from m_UnknownCount so that IsUsableRow notices when the unknowns were renumbered
    // after this solution was made.
    m_SolutionCount = m_UnknownCount;
}

void CFEMTaskES::ClearResults()
{
    ClearTables();
    ClearSystem();
    delete[] m_Solution;
    m_Solution = nullptr;
    m_SolutionCount = 0;
    ClearRecoveredField();
}

// Gives the unknowns of each region compact numbers from 1, in the order its elements first reach
// them. If a region has one element with unknowns 5, 2, 9, then m_RegionLocal holds 1, 2, 3 at
// indices 4, 1, 8, and m_RegionOrder, filled by rising index, holds 2, 1, 3.
void CFEMTaskES::BuildRegionNumbering()
{
    ClearRecoveredField();
    const int R = m_RegionCount;
    const int n = m_UnknownCount;
    if (R <= 0 || n <= 0 || !m_ElementUnknowns)
        return;
    m_FieldRegionCount = R;
    m_FieldUnknownCount = n;
    m_RegionLocal.Allocate(R);
    m_RegionOrder.Allocate(R);
    m_RegionCounts = new int[R]();
    m_FieldX.Allocate(R);
    m_FieldY.Allocate(R);
    m_FieldAbs.Allocate(R);
    // These rows have to start at zero: 0 marks an unknown that the region has not numbered, and
    // the loop below tests for it.
    for (int r = 0; r < R; ++r)
        m_RegionLocal.AllocateRow(r, n);
    const int rows = std::min<int>(m_ElementCount, static_cast<int>(m_Elements.size()));
    for (int e = 0; e < rows; ++e)
    {
        CFEMElement* element = m_Elements[e];
        if (!element || !element->Region)
            continue;
        // Region numbers count from 1, rows from 0. Elements without a region or with a number out
        // of range add nothing.
        int r = element->Region->GetNumber() - 1;
        if (r < 0 || r >= R)
            continue;
        for (int k = 0; k < m_NodesPerElement; ++k)
        {
            int u = m_ElementUnknowns[e][k] - 1;
            // The test for 0 numbers an unknown once, however many elements of the region share
            // it.
            if (u >= 0 && u < n && m_RegionLocal[r][u] == 0)
                m_RegionLocal[r][u] = ++m_RegionCounts[r];
        }
    }
    for (int r = 0; r < R; ++r)
    {
        const int count = m_RegionCounts[r];
        // Exactly count entries of m_RegionLocal[r] are nonzero, so the loop fills the whole row.
        m_RegionOrder.AllocateRow(r, count, false);
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (m_RegionLocal[r][i] != 0)
                m_RegionOrder[r][k++] = m_RegionLocal[r][i];
        // One slot more than there are numbers, because numbers start at 1. Slot 0 is where reads
        // for an unknown outside the region land, and neither SetFieldValue nor AverageFieldValue
        // writes to it.
        m_FieldX.AllocateRow(r, count + 1);
        m_FieldY.AllocateRow(r, count + 1);
        m_FieldAbs.AllocateRow(r, count + 1);
    }
}

// Both unknown and r count from 0. BuildRegionNumbering must have run; an unknown outside the
// region is ignored.
void CFEMTaskES::SetFieldValue(int unknown, int r, double ex, double ey)
{
    if (!m_FieldAbs || r < 0 || r >= m_FieldRegionCount || unknown < 0 ||
        unknown >= m_FieldUnknownCount)
        return;
    int local = m_RegionLocal[r][unknown];
    if (local <= 0)
        return;
    m_FieldX[r][local] = ex;
    m_FieldY[r][local] = ey;
    m_FieldAbs[r][local] = std::sqrt(ex * ex + ey * ey);
}

// Takes the mean of the stored and the given vector, so it expects an earlier SetFieldValue. Each
// later call gives the newest value half the weight: storing 2, then averaging in 4 and 6, gives 3
// and then 4.5.
void CFEMTaskES::AverageFieldValue(int unknown, int r, double ex, double ey)
{
    if (!m_FieldAbs || r < 0 || r >= m_FieldRegionCount || unknown < 0 ||
        unknown >= m_FieldUnknownCount)
        return;
    int local = m_RegionLocal[r][unknown];
    if (local <= 0)
        return;
    double* fieldX = m_FieldX[r];
    double* fieldY = m_FieldY[r];
    double* fieldAbs = m_FieldAbs[r];
    double x = 0.5 * (fieldX[local] + ex);
    double y = 0.5 * (fieldY[local] + ey);
    fieldX[local] = x;
    fieldY[local] = y;
    // The magnitude comes from the averaged components, not from averaged magnitudes: (1, 0) and
    // (-1, 0) give 0, not 1.
    fieldAbs[local] = std::sqrt(x * x + y * y);
}

// ---------------------------------------------------------------------------
// Solution

void CFEMTaskES::Solve(int method, double precision, int iterations)
{
    Solver(method, precision, iterations);
}

int CFEMTaskES::GetSolverOutcome(int* iterations, double* residual)
{
    if (iterations)
        *iterations = m_SolverIterations;
    if (residual)
        *residual = m_SolverResidual;
    return m_SolverStatus;
}

// The method argument is ignored; the system goes to CFEMPCGSolver in each case. A successful
// solve replaces the solution and drops the recovered field, so field recovery has to come
// afterwards.
void CFEMTaskES::Solver(int /*method*/, double tolerance, int maxIterations)
{
    const int n = m_UnknownCount;
    // A system the task assembled is square in its own unknowns, with their right side and map.
    FEM_ASSERT(!m_Matrix || (m_RightSide && m_UnknownMap && m_Matrix->rows() == n && m_Matrix->cols() == n &&
                             m_RightSide->size() == n));
    // A missing or wrongly sized system is reported in the outcome, and an earlier solution stays
    // in place.
    if (!m_Matrix || !m_RightSide || n <= 0 || m_Matrix->rows() != n ||
        m_RightSide->size() != n || !m_UnknownMap)
    {
        m_SolverStatus = CFEMPCGSolver::StatusNoSystem;
        m_SolverIterations = 0;
        m_SolverResidual = 0.0;
        return;
    }
    // Refuses the system before any iteration. This return comes ahead of ClearSystem, so matrix
    // and right side remain allocated.
    if (!CFEMSystemCheck::IsSolvable(*m_Matrix, *m_RightSide) ||
        !CFEMSystemCheck::HasPositiveCoefficients(m_Elements, false))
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
    // The result is in x by now, so the system can be freed before the solution array is
    // allocated.
    ClearSystem();
    // A result of the wrong length is treated like a non-finite one, which keeps the copy loop
    // below inside x.
    if (m_SolverStatus == CFEMPCGSolver::StatusNotFinite || x.size() != n || !x.allFinite())
    {
        // Never keep a non-finite potential: the task is left without a solution.
        m_SolverStatus = CFEMPCGSolver::StatusNotFinite;
        delete[] m_Solution;
        m_Solution = nullptr;
        m_SolutionCount = 0;
        ClearRecoveredField();
        return;
    }
    AllocSolution();
    for (int i = 0; i < n; ++i)
    {
        // Unknowns with the same target share one value: with the map 0, 1, 0, unknown 2 takes
        // x[0]. A target out of range falls back to the unknown's own entry.
        int target = m_UnknownMap[i];
        m_Solution[i] = target >= 0 && target < n ? x[target] : x[i];
    }
}

// ---------------------------------------------------------------------------
// Point values

bool CFEMTaskES::IsUsableRow(int row) const
{
    // Here row counts from 0. The count comparison rejects a solution made for another number of
    // unknowns, which the table could index past its end.
    return m_Solution && m_ElementUnknowns && row >= 0 && row < m_ElementCount &&
           m_SolutionCount == m_UnknownCount;
}

// Sums shape function times nodal value over the element's nodes. A null field selects the
// potential; otherwise r picks the region row and m_RegionLocal the slot in it. The caller must
// have checked row with IsUsableRow, since the table is read at once.
double CFEMTaskES::Interpolate(int row, int r, double* const* field, double L1, double L2,
                               double L3)
{
    const int* t = m_ElementUnknowns[row];
    double sum = 0.0;
    for (int k = 0; k < m_NodesPerElement; ++k)
    {
        // Table entries count from 1; one out of range is left out of the sum.
        int u = t[k] - 1;
        if (u < 0 || u >= m_UnknownCount)
            continue;
        double value;
        if (!field)
            value = m_Solution[u];
        else if (r >= 0 && r < m_FieldRegionCount && u < m_FieldUnknownCount)
            value = field[r][m_RegionLocal[r][u]];
        else
            value = 0.0;
        sum += GetShapeValue(k, L1, L2, L3) * value;
    }
    return sum;
}

// Kind 0 needs only the solution, the other kinds also the recovered field. On a 0 return, value
// is untouched. Callers without a region of interest pass regionNumber 0.
int CFEMTaskES::LocatedValue(int kind, double x, double y, int regionNumber, double& value)
{
    if (!m_Solution || (kind != 0 && !HasField()))
        return 0;
    CFEMElement* element = LocateElement(m_Elements, x, y, m_Tolerance, regionNumber);
    if (!element)
        return 0;
    // The element's own number, less 1, must be its row in the unknown table.
    int row = element->GetNumber() - 1;
    if (!IsUsableRow(row))
        return 0;
    double L1 = 0.0, L2 = 0.0, L3 = 0.0;
    element->GetSimplexCoordinate(x, y, L1, L2, L3);
    // An element without a region gets -1, for which Interpolate counts field values as 0.
    int r = element->Region ? element->Region->GetNumber() - 1 : -1;
    switch (kind)
    {
    case 0: value = Interpolate(row, -1, nullptr, L1, L2, L3); break;
    case 1: value = Interpolate(row, r, m_FieldX, L1, L2, L3); break;
    case 2: value = Interpolate(row, r, m_FieldY, L1, L2, L3); break;
    default: value = Interpolate(row, r, m_FieldAbs, L1, L2, L3); break;
    }
    return 1;
}

// Kinds 0 to 3 are potential, x component, y component and magnitude. Other kinds have to be
// stopped here, because LocatedValue would treat them as magnitude.
int CFEMTaskES::GetValue(int kind, double x, double y, double& value)
{
    switch (kind)
    {
    case 0: return GetPotential(x, y, value);
    case 1: return GetFieldX(x, y, value);
    case 2: return GetFieldY(x, y, value);
    case 3: return GetField(x, y, value);
    default: return 0;
    }
}

// The element argument is a row from 0, and points[j] holds the three simplex coordinates of point
// j, so no search is needed.
int CFEMTaskES::GetPotentialAtPoints(int element, int count, double** points, double* values)
{
    if (!points || !values || count <= 0 || !IsUsableRow(element))
        return 0;
    for (int j = 0; j < count; ++j)
        values[j] = Interpolate(element, -1, nullptr, points[j][0], points[j][1], points[j][2]);
    return 0;
}

int CFEMTaskES::GetPotential(double x, double y, double& value)
{
    return LocatedValue(0, x, y, 0, value);
}

// Common part of the three field variants. Both element and region count from 0 here, unlike in
// the InRegion methods; on refused input, values is left as it was.
void CFEMTaskES::FieldAtPoints(double** field, int element, int region, int count,
                               double** points, double* values)
{
    if (!field || !points || !values || count <= 0 || !IsUsableRow(element) || region < 0 ||
        region >= m_FieldRegionCount)
        return;
    for (int j = 0; j < count; ++j)
        values[j] = Interpolate(element, region, field, points[j][0], points[j][1], points[j][2]);
}

void CFEMTaskES::GetFieldAtPoints(int element, int region, int count, double** points,
                                  double* values)
{
    FieldAtPoints(m_FieldAbs, element, region, count, points, values);
}

// The region counts from 1. Smaller numbers are refused because 0 would reach LocatedValue as a
// call without a chosen region.
int CFEMTaskES::GetFieldInRegion(double x, double y, int region, double& value)
{
    return region >= 1 ? LocatedValue(3, x, y, region, value) : 0;
}

int CFEMTaskES::GetField(double x, double y, double& value)
{
    return LocatedValue(3, x, y, 0, value);
}

void CFEMTaskES::GetFieldXAtPoints(int element, int region, int count, double** points,
                                   double* values)
{
    FieldAtPoints(m_FieldX, element, region, count, points, values);
}

int CFEMTaskES::GetFieldXInRegion(double x, double y, int region, double& value)
{
    return region >= 1 ? LocatedValue(1, x, y, region, value) : 0;
}

int CFEMTaskES::GetFieldX(double x, double y, double& value)
{
    return LocatedValue(1, x, y, 0, value);
}

void CFEMTaskES::GetFieldYAtPoints(int element, int region, int count, double** points,
                                   double* values)
{
    FieldAtPoints(m_FieldY, element, region, count, points, values);
}

int CFEMTaskES::GetFieldYInRegion(double x, double y, int region, double& value)
{
    return region >= 1 ? LocatedValue(2, x, y, region, value) : 0;
}

int CFEMTaskES::GetFieldY(double x, double y, double& value)
{
    return LocatedValue(2, x, y, 0, value);
}

double CFEMTaskES::GetAuxIntegral() { return 0.0; }

// Looks at the mesh nodes on the curve's boundaries and reads their magnitudes on the side of the
// given region. Both curve and region count from 1, but the node handed back counts from 0. If no
// node qualifies, maximum is -1 and node is unchanged.
void CFEMTaskES::GetMaxFieldOnCurve(int curve, int region, double& maximum, int& node)
{
    maximum = -1.0;
    if (curve < 1 || curve > static_cast<int>(m_Curves.size()) || region < 1 ||
        region > m_FieldRegionCount || !HasField() || m_UnknownCount <= 0)
        return;
    CFEMCurve* c = m_Curves[curve - 1];
    if (!c)
        return;
    const int r = region - 1;
    for (CFEMBoundary* boundary : c->BoundaryList)
    {
        if (!boundary)
            continue;
        for (CFEMNode* meshNode : boundary->NodeList)
        {
            if (!meshNode)
                continue;
            // Uses the mesh node number as the unknown number, which relies on the unknowns
            // starting with the mesh nodes in their own order.
            int u = meshNode->GetNumber() - 1;
            if (u < 0 || u >= m_FieldUnknownCount)
                continue;
            double v = m_FieldAbs[r][m_RegionLocal[r][u]];
            // The strict comparison keeps the first of equal maxima, and any magnitude, even 0,
            // replaces the starting -1.
            if (v > maximum)
            {
                maximum = v;
                node = u;
            }
        }
    }
}

void CFEMTaskES::GetCurveMaxIntensity(int curve, int region, double* maximum, int* node)
{
    if (!maximum)
        return;
    double value = -1.0;
    // Starting from the caller's value leaves *node unchanged when no maximum is found.
    int index = node ? *node : 0;
    GetMaxFieldOnCurve(curve, region, value, index);
    *maximum = value;
    if (node)
        *node = index;
}

void CFEMTaskES::GetIntensityAtLatticePoints(int* element, int* region, int* count,
                                             double** points, double* values)
{
    if (!element || !region || !count)
        return;
    GetFieldAtPoints(*element, *region, *count, points, values);
}

std::complex<double> CFEMTaskES::GetRegionCurrent(std::complex<double>& result, int /*region*/)
{
    result = std::complex<double>(0.0, 0.0);
    return result;
}

// The caller chooses the region row r, so on a border the field can be read for a given side. The
// potential is available even without a recovered field; whatever cannot be read stays 0.
void CFEMTaskES::GetValuesInElement(CFEMElement* element, int r, double x, double y,
                                    double& potential, double& ex, double& ey)
{
    potential = ex = ey = 0.0;
    if (!element)
        return;
    int row = element->GetNumber() - 1;
    if (!IsUsableRow(row))
        return;
    double L1 = 0.0, L2 = 0.0, L3 = 0.0;
    element->GetSimplexCoordinate(x, y, L1, L2, L3);
    potential = Interpolate(row, -1, nullptr, L1, L2, L3);
    if (HasField() && r >= 0 && r < m_FieldRegionCount)
    {
        ex = Interpolate(row, r, m_FieldX, L1, L2, L3);
        ey = Interpolate(row, r, m_FieldY, L1, L2, L3);
    }
}

// Computes the magnitude from the interpolated components, whereas GetField interpolates the
// stored nodal magnitudes. Between nodes the two can differ.
void CFEMTaskES::GetFieldInElement(CFEMElement* element, double x, double y, double& ex,
                                   double& ey, double& e)
{
    ex = ey = e = 0.0;
    if (!element || !HasField())
        return;
    int row = element->GetNumber() - 1;
    int r = element->Region ? element->Region->GetNumber() - 1 : -1;
    if (!IsUsableRow(row) || r < 0 || r >= m_FieldRegionCount)
        return;
    double L1 = 0.0, L2 = 0.0, L3 = 0.0;
    element->GetSimplexCoordinate(x, y, L1, L2, L3);
    ex = Interpolate(row, r, m_FieldX, L1, L2, L3);
    ey = Interpolate(row, r, m_FieldY, L1, L2, L3);
    e = std::sqrt(ex * ex + ey * ey);
}

// ---------------------------------------------------------------------------
// Plots: the builders of the plot family on this task's field.

void CFEMTaskES::GetContourPlot(CFEMContourPlotData* data)
{
    // The adapter lives on the stack and the builder gets its address, so it must stay in scope
    // until Build returns. The other plots that use an adapter follow the same pattern.
    CFEMPlotFieldES field(this);
    CFEMContourBuilder(&field).Build(data);
}

void CFEMTaskES::GetLinePlot(CFEMLinePlotData* data)
{
    CFEMPlotFieldES field(this);
    CFEMLinePlotBuilder(&field).Build(data);
}

void CFEMTaskES::GetSurfacePlot(CFEMSurfacePlotData* data)
{
    CFEMPlotFieldES field(this);
    CFEMSurfaceBuilder(&field).Build(data);
}

void CFEMTaskES::GetFieldLinesPlot(CFEMFieldLinesData* data)
{
    CalcFieldLinesMI(data);
}

void CFEMTaskES::CalcFieldLinesMI(CFEMFieldLinesData* data)
{
    CFEMPlotFieldES field(this);
    CFEMFieldLineTracer(&field).Trace(data);
}

void CFEMTaskES::CalcFieldLines(CFEMFieldLinesData*) {}

void CFEMTaskES::GetWedgePlot(CFEMWedgeData* data)
{
    // This builder takes the task itself instead of a plot field adapter.
    CFEMWedgeBuilder(this).Build(data);
}

void CFEMTaskES::CalcWedgeSegment(CFEMWedgeData*) {}

void CFEMTaskES::GetStressedVolume(CFEMStressVolumeData* data)
{
    CFEMPlotFieldES field(this);
    CFEMStressVolumeBuilder(&field).Build(data);
}

// ---------------------------------------------------------------------------
// System

bool CFEMTaskES::IsNumberedForSystem() const
{
    // Number minus 1 is used as an index throughout, so the node at position i must carry number i
    // + 1.
    const int V = static_cast<int>(m_Nodes.size());
    for (int i = 0; i < V; ++i)
        if (!m_Nodes[i] || m_Nodes[i]->GetNumber() != i + 1)
            return false;
    for (const CFEMElement* element : m_Elements)
    {
        // Has to come before the corner numbers are read through the pointers below.
        if (!HasElementCorners(element))
            return false;
        const CFEMNode* corners[3] = {element->Node1, element->Node2, element->Node3};
        for (const CFEMNode* node : corners)
            if (node->GetNumber() < 1 || node->GetNumber() > V)
                return false;
    }
    return true;
}

// The element table and m_ElementCount must be filled first, because the sparsity pattern is built
// from them. Earlier map, matrix and right side must have been cleared, since their pointers are
// overwritten. False means that n is not positive and no matrix exists.
bool CFEMTaskES::BeginSystem(CFEMSystemAssembler& assembler, int n, int nodesPerElement,
                             int subElements)
{
    const int E = static_cast<int>(m_Elements.size());
    m_UnknownCount = n;
    m_RegionCount = static_cast<int>(m_Regions.size());
    m_Statistics.m_ElementCount = E;
    m_Statistics.m_SubElementCount = subElements * E;
    m_Statistics.m_NodeCount = static_cast<int>(m_Nodes.size());
    m_Statistics.m_UnknownCount = n;
    m_UnknownMap = new int[n > 0 ? n : 1];
    // Each unknown starts as its own target.
    for (int i = 0; i < n; ++i)
        m_UnknownMap[i] = i;
    if (n <= 0)
        return false;
    // Must precede BuildPattern, which places the entries according to the finished map.
    assembler.ClassifyUnknowns(m_Boundaries, m_UnknownMap);
    m_Matrix = new Eigen::SparseMatrix<double>();
    CFEMSystemAssembler::BuildPattern(n, m_ElementCount, nodesPerElement, m_ElementUnknowns,
                                      m_UnknownMap, *m_Matrix);
    // Starts at zero so that contributions can be added up.
    m_RightSide = new Eigen::VectorXd(Eigen::VectorXd::Zero(n));
    return true;
}

void CFEMTaskES::CloseSystem()
{
    if (!m_Matrix)
        return;
    // A diagonal entry still exactly 0 has received no contribution and would leave an empty row
    // singular; 1 makes such a row solvable. Run this after assembly, or later contributions would
    // be added to the 1.
    for (int i = 0; i < m_UnknownCount; ++i)
    {
        double* d = CFEMSystemAssembler::FindEntry(*m_Matrix, i, i);
        if (d && *d == 0.0)
            *d = 1.0;
    }
}

// ---------------------------------------------------------------------------
// Results block

namespace
{
// Doubles of a results block are finite numbers.
bool ReadFinite(CFEMBinaryReader& in, double* values, long long count)
{
    if (!in.Doubles(values, count))
        return false;
    for (long long i = 0; i < count; ++i)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}

// Both bounds are allowed values, and a count of 0 passes.
bool InRange(const int* values, long long count, int low, int high)
{
    for (long long i = 0; i < count; ++i)
        if (values[i] < low || values[i] > high)
            return false;
    return true;
}
} // namespace

// Adds up the parts under the same conditions as WriteBlock, in 64 bits so that large meshes do
// not overflow on the way.
int CFEMTaskES::GetResultsSize()
{
    const long long n = m_UnknownCount;
    long long size = 68;
    if (m_ElementUnknowns)
        size += 4LL * m_ElementCount * m_NodesPerElement;
    if (m_UnknownMap)
        size += 4 * n;
    if (m_Solution && m_SolutionCount == m_UnknownCount)
        size += 8 * n;
    if (HasField() && m_FieldRegionCount == m_RegionCount && m_FieldUnknownCount == m_UnknownCount)
    {
        // The counts take 4 bytes per region and the local numbers 4 * n. A region with m unknowns
        // adds 4 * m for its order and 3 * 8 * (m + 1) for the field, or 28 * m + 24: for m = 3,
        // 12 + 96 = 108.
        size += 4LL * m_RegionCount * (n + 1);
        for (int r = 0; r < m_FieldRegionCount; ++r)
            size += 28LL * m_RegionCounts[r] + 24;
    }
    // The return type is int, so a larger size is capped at 2147483647.
    return static_cast<int>(std::min<long long>(size, 0x7fffffff));
}

// Writes three counts and then four optional parts, each behind a 0 or 1 flag: element table,
// unknown map, solution, field. A solution or field that no longer matches the current counts is
// written as absent. Any failed write gives 4.
int CFEMTaskES::WriteBlock(CFEMBinaryWriter& sink)
{
    const int n = m_UnknownCount;
    const bool table = m_ElementUnknowns != nullptr;
    const bool map = m_UnknownMap != nullptr;
    const bool solution = m_Solution != nullptr && m_SolutionCount == n;
    const bool field = HasField() && m_FieldRegionCount == m_RegionCount && m_FieldUnknownCount == n;
    if (!sink.Int(n) || !sink.Int(m_RegionCount) || !sink.Int(m_ElementCount))
        return 4;
    if (!sink.Int(table ? 1 : 0))
        return 4;
    if (table)
        for (int e = 0; e < m_ElementCount; ++e)
            if (!sink.Ints(m_ElementUnknowns[e], m_NodesPerElement))
                return 4;
    if (!sink.Int(map ? 1 : 0) || (map && !sink.Ints(m_UnknownMap, n)))
        return 4;
    if (!sink.Int(solution ? 1 : 0) || (solution && !sink.Doubles(m_Solution, n)))
        return 4;
    if (!sink.Int(field ? 1 : 0))
        return 4;
    if (!field)
        return 0;
    // The counts go first because the reader needs them to size the rows of each region.
    if (!sink.Ints(m_RegionCounts, m_RegionCount))
        return 4;
    for (int r = 0; r < m_RegionCount; ++r)
    {
        const int m = m_RegionCounts[r];
        if (!sink.Ints(m_RegionLocal[r], n) || !sink.Ints(m_RegionOrder[r], m) ||
            !sink.Doubles(m_FieldX[r], m + 1) || !sink.Doubles(m_FieldY[r], m + 1) ||
            !sink.Doubles(m_FieldAbs[r], m + 1))
            return 4;
    }
    return 0;
}

int CFEMTaskES::SaveResults(std::FILE* file)
{
    if (!file)
        return 4;
    CFEMBinaryWriter sink(file);
    return WriteBlock(sink);
}

int CFEMTaskES::SaveResults(std::ostream& stream)
{
    if (stream.fail())
        return 4;
    CFEMBinaryWriter sink(stream);
    return WriteBlock(sink);
}

// Reads straight into the members after clearing them, so a failure can leave a partly filled
// task; LoadResults clears that up.
int CFEMTaskES::ReadBlock(CFEMBinaryReader& source)
{
    ClearResults();
    int n = 0, R = 0, E = 0;
    if (!source.Int(n) || !source.Int(R) || !source.Int(E))
        return 4;
    const int V = static_cast<int>(m_Nodes.size());
    const int meshElements = static_cast<int>(m_Elements.size());
    const int meshRegions = static_cast<int>(m_Regions.size());
    const int p = m_NodesPerElement;
    // Counts a present part needs: those of this mesh.
    const long long maxUnknowns = static_cast<long long>(V) + static_cast<long long>(E) * (p > 3 ? p - 3 : 0);
    // Checked only when a part is present. Each mesh node needs an unknown, and an element can add
    // at most p - 3 more: with V = 4, E = 2 and p = 6, n may run from 4 to 4 + 2 * 3 = 10.
    auto countsFit = [&]() {
        return n > 0 && R > 0 && E > 0 && E == meshElements && R == meshRegions && n >= V &&
               n <= maxUnknowns && p > 0;
    };
    // A part longer than what is left of the block is damage.
    auto fits = [&](long long bytes) { return source.Fits(bytes); };
    m_UnknownCount = n;
    m_RegionCount = R;
    // Raised only after the table rows are allocated, so an early return leaves no count for rows
    // that do not exist.
    m_ElementCount = 0;

    int flag = 0;
    if (!source.Int(flag) || (flag != 0 && flag != 1))
        return 4;
    if (flag == 1)
    {
        if (!countsFit() || !fits(4LL * E * p))
            return 4;
        m_ElementUnknowns.Allocate(E);
        for (int e = 0; e < E; ++e)
            m_ElementUnknowns.AllocateRow(e, p, false);
        m_ElementCount = E;
        // Entries must lie in 1 to n, since readers subtract 1 and use them as indices.
        for (int e = 0; e < E; ++e)
            if (!source.Ints(m_ElementUnknowns[e], p) || !InRange(m_ElementUnknowns[e], p, 1, n))
                return 4;
    }
    else
    {
        m_ElementCount = E;
    }
    if (!source.Int(flag) || (flag != 0 && flag != 1))
        return 4;
    if (flag == 1)
    {
        if (!countsFit() || !fits(4LL * n))
            return 4;
        m_UnknownMap = new int[n];
        // Map entries count from 0, unlike those of the element table.
        if (!source.Ints(m_UnknownMap, n) || !InRange(m_UnknownMap, n, 0, n - 1))
            return 4;
    }
    if (!source.Int(flag) || (flag != 0 && flag != 1))
        return 4;
    if (flag == 1)
    {
        if (!countsFit() || !fits(8LL * n))
            return 4;
        // Takes its size from m_UnknownCount set above. It also clears the recovered field, so it
        // must run before the field part is read.
        AllocSolution();
        if (!ReadFinite(source, m_Solution, n))
            return 4;
    }
    if (!source.Int(flag) || (flag != 0 && flag != 1))
        return 4;
    if (flag == 0)
        return 0;
    if (!countsFit() || !fits(4LL * R))
        return 4;
    m_FieldRegionCount = R;
    m_FieldUnknownCount = n;
    m_RegionCounts = new int[R]();
    m_RegionLocal.Allocate(R);
    m_RegionOrder.Allocate(R);
    m_FieldX.Allocate(R);
    m_FieldY.Allocate(R);
    m_FieldAbs.Allocate(R);
    if (!source.Ints(m_RegionCounts, R) || !InRange(m_RegionCounts, R, 0, n))
        return 4;
    for (int r = 0; r < R; ++r)
    {
        const int m = m_RegionCounts[r];
        // Checked before allocating, so a damaged count cannot ask for more than the block holds.
        // For n = 10 and m = 3 the region needs 40 + 12 + 96 = 148 bytes.
        if (!fits(4LL * n + 4LL * m + 24LL * (m + 1)))
            return 4;
        m_RegionLocal.AllocateRow(r, n);
        m_RegionOrder.AllocateRow(r, m, false);
        m_FieldX.AllocateRow(r, m + 1);
        m_FieldY.AllocateRow(r, m + 1);
        m_FieldAbs.AllocateRow(r, m + 1);
        // Local numbers may be 0, for an unknown outside the region, up to m, the last slot of a
        // field row. Interpolate uses them as indices without a further check.
        if (!source.Ints(m_RegionLocal[r], n) || !InRange(m_RegionLocal[r], n, 0, m) ||
            !source.Ints(m_RegionOrder[r], m) || !InRange(m_RegionOrder[r], m, 1, m) ||
            !ReadFinite(source, m_FieldX[r], m + 1) || !ReadFinite(source, m_FieldY[r], m + 1) ||
            !ReadFinite(source, m_FieldAbs[r], m + 1))
            return 4;
    }
    return 0;
}

// A null file is refused before anything is cleared, so present results survive. Once reading has
// begun, a failure leaves the task empty.
int CFEMTaskES::LoadResults(std::FILE* file)
{
    if (!file)
        return 4;
    CFEMBinaryReader source(file);
    int result = ReadBlock(source);
    if (result != 0)
        ClearResults();
    return result;
}

int CFEMTaskES::LoadResults(std::istream& stream)
{
    // A stream that has already failed also leaves the present results alone.
    if (stream.fail())
        return 4;
    CFEMBinaryReader source(stream);
    int result = ReadBlock(source);
    if (result != 0)
        ClearResults();
    return result;
}
