/*
 * Iterates a complex linear system that a caller supplies and evaluates the result at points of a
 * triangle mesh. Solve passes to Solver, which consumes m_ComplexMatrix and m_ComplexRightSide,
 * stores a finite result in m_ComplexSolution and records iterations, residual and status.
 * GetComplexValue then finds the element around a point and sums solution values through
 * m_ElementUnknowns. The lattice and shape methods depend on m_Order and m_NodesPerElement, which
 * the derived tasks set. The remaining overrides do nothing or give fixed values.
 */
#include "FEMTaskComplex.h"

#include "FEMComplexBiCG.h"
#include "FEMComplexCG.h"
#include "FEMComplexIteration.h"
#include "FEMComplexPreconditioner.h"
#include "FEMComplexQMR.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMShapeFunctions.h"

#include <cmath>

namespace
{
// Tests both parts of each entry, so one NaN or infinity fails the whole vector; an empty vector
// passes.
bool AllFinite(const FEMComplexVector& v)
{
    for (Eigen::Index i = 0; i < v.size(); ++i)
        if (!std::isfinite(v[i].real()) || !std::isfinite(v[i].imag()))
            return false;
    return true;
}
}

CFEMTaskComplex::CFEMTaskComplex(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                                 std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                                 std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units)
    : CFEMTask(nodes, elements, curves, regions, boundaries, units), m_Omega(0.0),
      m_SolverIterations(0), m_SolverResidual(0.0), m_SolverStatus(-1)
{
    m_TaskKind = 4;
}

CFEMTaskComplex::~CFEMTaskComplex() = default;

int CFEMTaskComplex::GetResultsSize() { return 0; }
int CFEMTaskComplex::SaveResults(std::FILE*) { return 0; }
int CFEMTaskComplex::LoadResults(std::FILE*) { return 0; }
void CFEMTaskComplex::MakeGlobalS() {}

void CFEMTaskComplex::Solve(int method, double precision, int iterations)
{
    Solver(method, precision, iterations);
}

// Either pointer may be null. The initial status -1 comes out as 4, while the field itself keeps
// -1.
int CFEMTaskComplex::GetSolverOutcome(int* iterations, double* residual)
{
    if (iterations)
        *iterations = m_SolverIterations;
    if (residual)
        *residual = m_SolverResidual;
    // No status: the solve found no system.
    return m_SolverStatus < 0 ? 4 : m_SolverStatus;
}

// The checks come before the first write, so a refused call keeps the earlier solution and
// outcome. An unknown method leaves x at its zero start, which is then stored as n zeros.
void CFEMTaskComplex::Solver(int method, double precision, int iterations)
{
    if (!m_ComplexMatrix || !m_ComplexRightSide)
        return;
    const FEMComplexMatrix& matrix = *m_ComplexMatrix;
    const FEMComplexVector& rightSide = *m_ComplexRightSide;
    const Eigen::Index n = matrix.rows();
    if (n <= 0 || matrix.cols() != n || rightSide.size() != n)
        return;

    m_Tolerance = precision;
    FEMComplexVector x = FEMComplexVector::Zero(n);
    CFEMComplexPreconditioner preconditioner;
    preconditioner.Compute(matrix);
    // Carries the limits into the chosen method and brings the iteration count, residual and
    // status back out.
    CFEMComplexIteration iteration(rightSide.norm(), precision, 0.0, iterations);
    switch (method)
    {
    case 0: CFEMComplexQMR::Solve(matrix, x, rightSide, preconditioner, iteration); break;
    case 1: CFEMComplexCG::Solve(matrix, x, rightSide, preconditioner, iteration); break;
    case 2: CFEMComplexBiCG::Solve(matrix, x, rightSide, preconditioner, iteration); break;
    default: break;
    }
    m_SolverIterations = iteration.GetIterations();
    m_SolverResidual = iteration.GetRelativeResidual();
    m_SolverStatus = iteration.GetStatus();

    // A non-finite iterate is never kept as the solution.
    if (AllFinite(x))
        m_ComplexSolution.assign(x.data(), x.data() + n);
    else
        m_SolverStatus = CFEMComplexIteration::NotFinite;
    // Gives up this task's share of the system only after the references to it were last used.
    // Another Solve needs both pointers set again.
    m_ComplexMatrix.reset();
    m_ComplexRightSide.reset();
}

void CFEMTaskComplex::SPRGradientRecovery() {}
void CFEMTaskComplex::GetErrorEstimates(double, std::vector<double>*, double*) {}
void CFEMTaskComplex::GetContourPlot(CFEMContourPlotData*) {}
void CFEMTaskComplex::GetLinePlot(CFEMLinePlotData*) {}
void CFEMTaskComplex::GetSurfacePlot(CFEMSurfacePlotData*) {}
void CFEMTaskComplex::GetFieldLinesPlot(CFEMFieldLinesData*) {}
void CFEMTaskComplex::GetWedgePlot(CFEMWedgeData*) {}
void CFEMTaskComplex::GetStressedVolume(CFEMStressVolumeData*) {}
int CFEMTaskComplex::GetValue(int, double, double, double&) { return 0; }
double CFEMTaskComplex::GetEnergy(int) { return 0.0; }

void CFEMTaskComplex::GetCurveMaxIntensity(int, int, double* maximum, int*)
{
    if (maximum)
        *maximum = -1.0;
}

void CFEMTaskComplex::GetIntensityAtLatticePoints(int*, int*, int*, double**, double*) {}

std::complex<double> CFEMTaskComplex::GetRegionCurrent(std::complex<double>& result, int)
{
    result = std::complex<double>(0.0, 0.0);
    return result;
}

std::complex<double> CFEMTaskComplex::GetRegionVoltage(int) { return std::complex<double>(0.0, 0.0); }

// Outputs are written only on success. An order without a table and a k outside 0 to
// m_NodesPerElement - 1 both give false.
bool CFEMTaskComplex::GetExponents(int k, int& i, int& j, int& l) const
{
    const int (*exponents)[3] = GetLatticeExponents(m_Order);
    if (!exponents || k < 0 || k >= m_NodesPerElement)
        return false;
    i = exponents[k][0];
    j = exponents[k][1];
    l = exponents[k][2];
    return true;
}

double CFEMTaskComplex::GetShapeValue(int k, double L1, double L2, double L3)
{
    switch (m_Order)
    {
    case 2: return ShapeFunction2(k, L1, L2, L3);
    case 3: return ShapeFunction3(k, L1, L2, L3);
    case 4: return ShapeFunction4(k, L1, L2, L3);
    default: return 0.0;
    }
}

double CFEMTaskComplex::GetShapeValueXY(CFEMElement* element, int k, double x, double y)
{
    if (!element)
        return 0.0;
    double L1, L2, L3;
    element->GetSimplexCoordinate(x, y, L1, L2, L3);
    return GetShapeValue(k, L1, L2, L3);
}

// Weights the corners by the node's exponents over the order: at order 2, exponents (1, 1, 0) give
// (X1 + X2) / 2, the middle of the first edge. For a null element or a bad k, x and y keep their
// values.
void CFEMTaskComplex::GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y)
{
    int i, j, l;
    if (!element || !GetExponents(k, i, j, l))
        return;
    const double p = m_Order;
    x = (i * element->Node1->X + j * element->Node2->X + l * element->Node3->X) / p;
    y = (i * element->Node1->Y + j * element->Node2->Y + l * element->Node3->Y) / p;
}

int CFEMTaskComplex::GetComplexValue(double x, double y, std::complex<double>& value)
{
    value = std::complex<double>(0.0, 0.0);
    if (!m_ElementUnknowns || m_ComplexSolution.empty())
        return 0;
    // The smaller count keeps e inside both the element list and the unknown table.
    const int rows = static_cast<int>(m_Elements.size()) < m_ElementCount
                         ? static_cast<int>(m_Elements.size())
                         : m_ElementCount;
    const int solutionSize = static_cast<int>(m_ComplexSolution.size());
    for (int e = 0; e < rows; ++e)
    {
        const CFEMElement* element = m_Elements[static_cast<size_t>(e)];
        if (!element || !element->Node1 || !element->Node2 || !element->Node3)
            continue;
        const double x1 = element->Node1->X, y1 = element->Node1->Y;
        const double x2 = element->Node2->X, y2 = element->Node2->Y;
        const double x3 = element->Node3->X, y3 = element->Node3->Y;
        // Twice the signed area; zero means collinear corners, which would divide by zero below.
        // Its sign does not matter because the quotients are taken as absolute values.
        const double area = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
        if (area == 0.0)
            continue;
        // Inside the triangle the absolute values add up to 1, outside to more. With corners (0,
        // 0), (1, 0), (0, 1), the point (0.25, 0.25) gives 0.5 + 0.25 + 0.25 = 1, but (1, 1) gives
        // 1 + 1 + 1 = 3.
        const double L1 = std::fabs(((x2 - x) * (y3 - y) - (x3 - x) * (y2 - y)) / area);
        const double L2 = std::fabs(((x - x1) * (y3 - y1) - (x3 - x1) * (y - y1)) / area);
        const double L3 = std::fabs(((x2 - x1) * (y - y1) - (x - x1) * (y2 - y1)) / area);
        const double sum = L1 + L2 + L3;
        // Written as a negated range so that a NaN sum is skipped too.
        if (!(sum > 0.999999 && sum < 1.000001))
            continue;
        const int* row = m_ElementUnknowns[e];
        if (!row)
            return 0;
        std::complex<double> total(0.0, 0.0);
        for (int k = 0; k < m_NodesPerElement; ++k)
        {
            // Table entries count from 1. An entry without a solution value ends the search with
            // value still 0, since total is copied out only when complete.
            const int unknown = row[k] - 1;
            if (unknown < 0 || unknown >= solutionSize)
                return 0;
            int i, j, l;
            if (!GetExponents(k, i, j, l))
                return 0;
            const double weight = SilvesterPolynomial(i, m_Order, L1) *
                                  SilvesterPolynomial(j, m_Order, L2) *
                                  SilvesterPolynomial(l, m_Order, L3);
            total += m_ComplexSolution[static_cast<size_t>(unknown)] * weight;
        }
        value = total;
        return 1;
    }
    return 0;
}
