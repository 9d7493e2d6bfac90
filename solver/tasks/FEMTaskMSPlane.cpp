/*
 * Provides the six-node quadratic triangle for plane magnetostatics: it assembles the linear
 * system for A, derives smoothed B and H from a solved A, and measures how far the smoothed field
 * departs from the element gradients. The order of calls matters: MakeGlobalS builds the element
 * table, unknown map, matrix and right side, the solution must then be in m_Solution,
 * SPRGradientRecovery fills the arrays per region, and GetErrorEstimates compares the two. Stages
 * whose input is absent return early or give zeros. The element table holds 1-based unknowns,
 * while m_UnknownMap, element rows and region indices are 0-based.
 */
#include "FEMTaskMSPlane.h"

#include "FEMBoundary.h"
#include "FEMCancelProbe.h"
#include "FEMElement.h"
#include "FEMErrorSums.h"
#include "FEMNode.h"
#include "FEMPatchFit.h"
#include "FEMPatchRecovery.h"
#include "FEMRegion.h"
#include "FEMShapeFunctions.h"
#include "FEMSystemAssembler.h"
#include "FEMTaskTools.h"

#include <algorithm>
#include <cmath>

namespace
{
// Sample and quadrature points: barycentric coordinates, weight 1/3 each.
const double kPoints[3][3] = {{2.0 / 3.0, 1.0 / 6.0, 1.0 / 6.0},
                              {1.0 / 6.0, 2.0 / 3.0, 1.0 / 6.0},
                              {1.0 / 6.0, 1.0 / 6.0, 2.0 / 3.0}};

// Local node of the middle of edge 1-2, 1-3, 2-3.
const int kEdgeMiddle[3] = {1, 2, 4};

// Positive for counter-clockwise corners, negative for clockwise ones and zero when they lie on
// one line. For (0,0), (2,0), (0,1) it gives 2 * 1 - 0 * 0 = 2, an area of 1; swapping the last
// two corners gives -2.
double DoubledArea(const CFEMElement* e)
{
    return (e->Node2->X - e->Node1->X) * (e->Node3->Y - e->Node1->Y) -
           (e->Node3->X - e->Node1->X) * (e->Node2->Y - e->Node1->Y);
}

// An element without a region counts as relative permeability 1. Callers divide by the result, so
// a region has to deliver a nonzero value.
double RegionMu(const CFEMElement* e)
{
    return e->Region ? e->Region->GetMu() : 1.0;
}

// A least-squares fit of both flux components over one patch, in coordinates
// relative to the patch node and scaled by the patch size.
} // namespace

CFEMTaskMSPlane::CFEMTaskMSPlane(std::vector<CFEMNode*>* nodes,
                                 std::vector<CFEMElement*>* elements,
                                 std::vector<CFEMCurve*>* curves,
                                 std::vector<CFEMRegion*>* regions,
                                 std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units)
    : CFEMTaskMS(nodes, elements, curves, regions, boundaries, units)
{
    // A triangle of order 2 has 3 * 4 / 2 = 6 unknowns. The loops and local arrays below use a
    // literal 6, so these two values cannot be changed on their own.
    m_Order = 2;
    m_NodesPerElement = 6;
}

CFEMTaskMSPlane::~CFEMTaskMSPlane() {}

// ---------------------------------------------------------------- element numerics

double CFEMTaskMSPlane::GetShapeValueXY(CFEMElement* element, int k, double x, double y)
{
    return ShapeFunction2XY(element, k, x, y);
}

double CFEMTaskMSPlane::GetShapeValue(int k, double L1, double L2, double L3)
{
    return ShapeFunction2(k, L1, L2, L3);
}

void CFEMTaskMSPlane::GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y)
{
    GetLatticePointXY(element, 2, k, x, y);
}

// Differentiates the six shape functions by the chain rule through L1, L2 and L3, weighted with
// the nodal potentials. The local order is corner 1, middle 1-2, middle 1-3, corner 2, middle 2-3,
// corner 3. The gradient is zero without a solution, for a row outside the table and for D = 0.
void CFEMTaskMSPlane::GetElementGradient(double L1, double L2, double L3, const double& x1,
                                         const double& y1, const double& x2, const double& y2,
                                         const double& x3, const double& y3, const double& D,
                                         const int& element, double& gx, double& gy)
{
    gx = 0.0;
    gy = 0.0;
    if (!HasSolution() || element < 0 || element >= m_ElementCount || D == 0.0)
        return;
    const int* t = m_ElementUnknowns[element];
    double u[6];
    for (int k = 0; k < 6; ++k)
        u[k] = m_Solution[t[k] - 1];
    // Each b is D times the x derivative of its barycentric coordinate and each c is D times the y
    // derivative, for counter-clockwise corners; the division by D follows after the sum.
    const double b1 = y2 - y3, b2 = y3 - y1, b3 = y1 - y2;
    const double c1 = x3 - x2, c2 = x1 - x3, c3 = x2 - x1;
    auto sum = [&](double a1, double a2, double a3) {
        return (4 * L1 - 1) * a1 * u[0] + 4 * (L2 * a1 + L1 * a2) * u[1] +
               4 * (L3 * a1 + L1 * a3) * u[2] + (4 * L2 - 1) * a2 * u[3] +
               4 * (L3 * a2 + L2 * a3) * u[4] + (4 * L3 - 1) * a3 * u[5];
    };
    // With corners (0,0), (1,0), (0,1) and A = x * x, the potentials are 0, 0.25, 0, 1, 0.25, 0
    // and D = 1. At the centroid the terms of corner 2 and middle 2-3 give 1/3 each, so gx = 2/3,
    // which is 2x at x = 1/3, and gy = 0.
    gx = sum(b1, b2, b3) / D;
    gy = sum(c1, c2, c3) / D;
}

// The base declares this pure virtual, so a definition is needed for the class to be instantiated;
// no integral is evaluated.
double CFEMTaskMSPlane::GetAuxIntegral()
{
    return 0.0;
}

// Sums half the quadratic form of the potential with each element's stiffness. Region 0 takes in
// the elements of all regions, another number only those of that region. Elements without a region
// add nothing, although the assembly does include them.
double CFEMTaskMSPlane::GetEnergy(int region)
{
    if (!HasSolution())
        return 0.0;
    const double L = GetLengthCoef();
    double sum = 0.0;
    for (CFEMElement* element : m_Elements)
    {
        int row = ElementRow(element);
        if (row < 0 || !element->Region || !element->Node1 || !element->Node2 || !element->Node3)
            continue;
        if (region != 0 && element->Region->GetNumber() != region)
            continue;
        double S[36];
        QuadraticStiffness(element->Node1->X, element->Node1->Y, element->Node2->X,
                           element->Node2->Y, element->Node3->X, element->Node3->Y,
                           std::fabs(DoubledArea(element)), S);
        const int* t = m_ElementUnknowns[row];
        double form = 0.0;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                form += m_Solution[t[i] - 1] * S[i * 6 + j] * m_Solution[t[j] - 1];
        // The divisor is the one MakeGlobalS applies to its stiffness, so the energy matches the
        // assembled equations; both have to change together.
        sum += form / (RegionMu(element) * L * MU0);
    }
    return 0.5 * sum;
}

// ---------------------------------------------------------------- assembly

bool CFEMTaskMSPlane::IsNumberedMesh() const
{
    // Node and element numbers must equal their list position plus one, because other methods turn
    // a number into an index by subtracting 1. The corners must exist and have numbers from 1 to
    // V. An empty mesh passes, so MakeGlobalS tests for that separately.
    const int V = static_cast<int>(m_Nodes.size());
    for (int k = 0; k < V; ++k)
        if (!m_Nodes[k] || m_Nodes[k]->Number != k + 1)
            return false;
    for (size_t e = 0; e < m_Elements.size(); ++e)
    {
        const CFEMElement* element = m_Elements[e];
        if (!element || element->Number != static_cast<int>(e) + 1)
            return false;
        const CFEMNode* corners[3] = {element->Node1, element->Node2, element->Node3};
        for (const CFEMNode* node : corners)
            if (!node || node->Number < 1 || node->Number > V)
                return false;
    }
    return true;
}

// Picks the boundary node with the smallest X and, among equal X, the smallest Y, so the choice
// does not depend on the order of the lists. Of (3,0), (0,2) and (0,1) it takes (0,1). The result
// is null when no boundary has a node.
CFEMNode* CFEMTaskMSPlane::FindGaugeNode() const
{
    CFEMNode* kept = nullptr;
    for (CFEMBoundary* boundary : m_Boundaries)
    {
        if (!boundary)
            continue;
        for (CFEMNode* node : boundary->NodeList)
        {
            if (!node)
                continue;
            if (!kept || node->X < kept->X || (node->X == kept->X && node->Y < kept->Y))
                kept = node;
        }
    }
    return kept;
}

// Adds one element's matrix and load to the global system while applying merged unknowns and
// prescribed values. Rows and columns are redirected through m_UnknownMap, so the map and classes
// must be final before the first call.
void CFEMTaskMSPlane::ScatterElement(const CFEMSystemAssembler& assembler, const int* row,
                                     const double* K, const double* f)
{
    const int n = m_UnknownCount;
    Eigen::SparseMatrix<double>& A = *m_Matrix;
    Eigen::VectorXd& b = *m_RightSide;
    for (int i = 0; i < 6; ++i)
    {
        const int own = row[i] - 1;
        if (own < 0 || own >= n)
            continue;
        const int I = m_UnknownMap[own];
        // Merged unknowns are told apart by the map, whatever the class of the
        // unknown that carries their value.
        if (own != I)
        {
            // A merged unknown keeps a row of its own, reduced to 1 * x = 0, so the matrix does
            // not become singular. If unknown 5 maps to 2, its contributions go to row and column
            // 2. These are assignments, so further elements sharing the unknown do not change the
            // result.
            if (double* d = CFEMSystemAssembler::FindEntry(A, own, own))
                *d = 1.0;
            b[own] = 0.0;
        }
        if (assembler.m_Class[I] == CFEMSystemAssembler::ClassValue)
        {
            // The row of a prescribed unknown becomes 1 * x = value. It is assigned rather than
            // added, since several elements reach the same unknown, and the element's load for it
            // is dropped.
            if (double* d = CFEMSystemAssembler::FindEntry(A, I, I))
                *d = 1.0;
            b[I] = assembler.m_Prescribed[I];
            continue;
        }
        b[I] += f[i];
        for (int j = 0; j < 6; ++j)
        {
            const int ownJ = row[j] - 1;
            if (ownJ < 0 || ownJ >= n)
                continue;
            const int J = m_UnknownMap[ownJ];
            // A known column value moves to the right side instead of into the matrix. This keeps
            // the system symmetric, as conjugate gradients require: with k = 3 and a prescribed 2,
            // b[I] drops by 6.
            const double k = K[i * 6 + j];
            if (assembler.m_Class[J] == CFEMSystemAssembler::ClassValue)
                b[I] -= k * assembler.m_Prescribed[J];
            else if (double* entry = CFEMSystemAssembler::FindEntry(A, I, J))
                *entry += k;
        }
    }
}

void CFEMTaskMSPlane::MakeGlobalS()
{
    // The old system and tables go before the mesh is checked, so an early return does not leave
    // equations of a previous mesh behind.
    FreeSystem();
    ClearTables();
    if (!IsNumberedMesh())
        return;
    const int V = static_cast<int>(m_Nodes.size());
    const int E = static_cast<int>(m_Elements.size());
    if (V == 0 || E == 0)
        return;

    // Numbering and element table.
    CFEMSystemAssembler assembler;
    m_ElementCount = E;
    m_ElementUnknowns.Allocate(E);
    for (int e = 0; e < E; ++e)
        m_ElementUnknowns.AllocateRow(e, 6, false);
    const int n = assembler.NumberQuadratic(m_Nodes, m_Elements, m_ElementUnknowns);
    m_UnknownCount = n;
    m_RegionCount = static_cast<int>(m_Regions.size());
    m_Statistics.m_ElementCount = E;
    m_Statistics.m_SubElementCount = m_Order * m_Order * E;
    m_Statistics.m_NodeCount = V;
    m_Statistics.m_UnknownCount = n;
    // Starts as the identity, so an unknown that is not merged carries itself.
    m_UnknownMap = new int[n];
    for (int i = 0; i < n; ++i)
        m_UnknownMap[i] = i;

    // Boundary classes, equipotential merging and the gauge.
    assembler.ClassifyUnknowns(m_Boundaries, m_UnknownMap);
    const bool anyValue =
        std::find(assembler.m_Class.begin(), assembler.m_Class.end(),
                  static_cast<unsigned char>(CFEMSystemAssembler::ClassValue)) !=
        assembler.m_Class.end();
    // Without a prescribed value A is fixed only up to a constant and the matrix would be
    // singular. Pinning one unknown to 0 removes that freedom without changing B, which depends on
    // derivatives alone.
    if (!anyValue)
    {
        CFEMNode* gauge = FindGaugeNode();
        int own = gauge ? gauge->Number - 1 : -1;
        if (own >= 0 && own < n)
        {
            // On an equipotential group the pin holds the group's carrier.
            int pinned = m_UnknownMap[own];
            assembler.m_Class[pinned] = CFEMSystemAssembler::ClassValue;
            assembler.m_Prescribed[pinned] = 0.0;
        }
    }

    m_Matrix = new Eigen::SparseMatrix<double>();
    // ScatterElement looks entries up and does not insert any, so the pattern has to be built
    // first, and from the map after merging.
    CFEMSystemAssembler::BuildPattern(n, E, 6, m_ElementUnknowns, m_UnknownMap, *m_Matrix);
    m_RightSide = new Eigen::VectorXd(Eigen::VectorXd::Zero(n));

    // Element loop.
    const double L = GetLengthCoef();
    for (int e = 0; e < E; ++e)
    {
        CFEMCancelProbe::Check(static_cast<std::size_t>(e));
        CFEMElement* element = m_Elements[e];
        const int* row = m_ElementUnknowns[e];
        const CFEMNode* p1 = element->Node1;
        const CFEMNode* p2 = element->Node2;
        const CFEMNode* p3 = element->Node3;
        const double D = DoubledArea(element);
        const double c = 1.0 / (RegionMu(element) * L * MU0);
        double K[36];
        QuadraticStiffness(p1->X, p1->Y, p2->X, p2->Y, p3->X, p3->Y, D, K);
        for (double& k : K)
            k *= c;

        double J[6], g[6], f[6] = {0, 0, 0, 0, 0, 0};
        for (int k = 0; k < 6; ++k)
        {
            const int u = row[k] - 1;
            // The source is sampled at each of the six unknowns' positions, so it may vary within
            // the element.
            J[k] = element->Region
                       ? element->Region->GetSource(assembler.m_X[u], assembler.m_Y[u])
                       : 0.0;
            g[k] = assembler.m_Class[u] == CFEMSystemAssembler::ClassFlux ? assembler.m_Flux[u]
                                                                           : 0.0;
        }
        QuadraticMassLoad(D / 2.0, 1.0, J, f);
        const CFEMNode* ends[3][2] = {{p1, p2}, {p1, p3}, {p2, p3}};
        for (int edge = 0; edge < 3; ++edge)
        {
            // The edge's middle decides whether it carries a flux load, because a corner also
            // belongs to other edges and may have its class from one of them.
            if (assembler.m_Class[row[kEdgeMiddle[edge]] - 1] != CFEMSystemAssembler::ClassFlux)
                continue;
            const double length = std::hypot(ends[edge][1]->X - ends[edge][0]->X,
                                             ends[edge][1]->Y - ends[edge][0]->Y);
            QuadraticEdgeLoad(edge, length, 1.0, g, f);
        }
        ScatterElement(assembler, row, K, f);
    }
}

// ---------------------------------------------------------------- recovery

void CFEMTaskMSPlane::SPRGradientRecovery()
{
    const int V = static_cast<int>(m_Nodes.size());
    if (!HasSolution() || m_ElementCount != static_cast<int>(m_Elements.size()) ||
        m_UnknownCount < V || !IsNumberedMesh())
        return;
    // Must come before the HasField test, since it creates the arrays that the recovery fills.
    BuildRegionNumbering();
    if (!HasField())
        return;
    const int n = m_UnknownCount;

    // An element counts as of constant potential when its range is within the
    // tolerance of the solution's global range (independent of an offset).
    double low = m_Solution[0], high = m_Solution[0];
    for (int i = 1; i < n; ++i)
    {
        low = std::min(low, m_Solution[i]);
        high = std::max(high, m_Solution[i]);
    }

    // Adapter through which CFEMPatchRecovery reads elements and stores results, leaving the
    // magnetostatic part here: how B is sampled and where it is written.
    struct Field
    {
        CFEMTaskMSPlane& task;
        double constantRange;

        int Region(const CFEMElement* element) const
        {
            // An element without a table row is reported as having no region, because Sample uses
            // the row as an index.
            return task.ElementRow(element) >= 0 ? task.ElementRegion(element) : -1;
        }
        int Row(const CFEMElement* element) const { return task.ElementRow(element); }
        // The flux density B = (dA/dy, -dA/dx) at the element's three points.
        void Sample(CFEMPatchFit& fit, CFEMElement* element, int row)
        {
            const int* t = task.m_ElementUnknowns[row];
            const double* solution = task.m_Solution;
            double uMin = solution[t[0] - 1], uMax = uMin;
            for (int j = 1; j < 6; ++j)
            {
                uMin = std::min(uMin, solution[t[j] - 1]);
                uMax = std::max(uMax, solution[t[j] - 1]);
            }
            // Rounding noise in a flat element would otherwise enter the fit as a field; such an
            // element supplies three zero samples instead. With potentials from 0 to 0.5 and
            // m_Tolerance at 1e-6 the limit is 5e-6. The comparison includes equality so that a
            // wholly uniform solution, whose limit is 0, still counts as constant.
            const bool constant = (uMax - uMin) <= constantRange;
            const double x1 = element->Node1->X, y1 = element->Node1->Y;
            const double x2 = element->Node2->X, y2 = element->Node2->Y;
            const double x3 = element->Node3->X, y3 = element->Node3->Y;
            const double D = std::fabs(DoubledArea(element));
            for (const double* L : kPoints)
            {
                const double x = L[0] * x1 + L[1] * x2 + L[2] * x3;
                const double y = L[0] * y1 + L[1] * y2 + L[2] * y3;
                double bx = 0.0, by = 0.0;
                if (!constant)
                {
                    double gx, gy;
                    task.GetElementGradient(L[0], L[1], L[2], x1, y1, x2, y2, x3, y3, D, row, gx,
                                            gy);
                    bx = gy;
                    by = -gx;
                }
                fit.AddSample(x, y, bx, by);
            }
        }
        // The middles of the two edges leaving the node.
        int Nearest(const CFEMElement* element, const CFEMNode* node, int* locals) const
        {
            return CFEMPatchRecovery::EdgeMiddlesAt(element, node, locals);
        }
        // The edge's ends: 1-2, 1-3 or 2-3.
        void Point(CFEMElement* element, int local, double& x, double& y)
        {
            const CFEMNode* a = local == 4 ? element->Node2 : element->Node1;
            const CFEMNode* b = local == 1 ? element->Node2 : element->Node3;
            x = 0.5 * (a->X + b->X);
            y = 0.5 * (a->Y + b->Y);
        }
        void Set(int unknown, int r, double bx, double by) { task.SetFieldValue(unknown, r, bx, by); }
        // The mean is formed with the value already stored, so an unknown needs a Set before its
        // first Average.
        void Average(int unknown, int r, double bx, double by)
        {
            task.AverageFieldValue(unknown, r, bx, by);
        }
    } field{*this, 10.0 * m_Tolerance * (high - low)};
    CFEMPatchRecovery(2, true).Run(m_Nodes, m_FieldRegionCount, n, m_ElementUnknowns, m_RegionLocal,
                                     m_RegionCounts, field);
}

// ---------------------------------------------------------------- estimates

void CFEMTaskMSPlane::GetErrorEstimates(double maxErrorPercent, std::vector<double>* ratios,
                                        double* estimate)
{
    // Set before the other checks, so the estimate is 0 on each early return, including a call
    // without ratios.
    if (estimate)
        *estimate = 0.0;
    if (!ratios)
        return;
    ratios->clear();
    const size_t E = m_Elements.size();
    if (!HasSolution() || !HasField())
    {
        ratios->assign(E, 0.0);
        return;
    }
    CFEMErrorSums sums(E);
    for (size_t e = 0; e < E; ++e)
    {
        CFEMCancelProbe::Check(e);
        CFEMElement* element = m_Elements[e];
        const int row = ElementRow(element);
        const int r = ElementRegion(element);
        if (row < 0 || r < 0 || !element->Node1 || !element->Node2 || !element->Node3)
            continue;
        const double x1 = element->Node1->X, y1 = element->Node1->Y;
        const double x2 = element->Node2->X, y2 = element->Node2->Y;
        const double x3 = element->Node3->X, y3 = element->Node3->Y;
        const double D = std::fabs(DoubledArea(element));
        // Only the relative permeability enters; the constant L * MU0 is left out of the sums.
        const double weight = 1.0 / RegionMu(element);
        const double w = 1.0 / 3.0;
        double zK = 0.0, yK = 0.0, eK = 0.0;
        for (const double* L : kPoints)
        {
            const double bx = Interpolate(row, r, 1, L[0], L[1], L[2]);
            const double by = Interpolate(row, r, 2, L[0], L[1], L[2]);
            // Kind 3 interpolates stored nodal magnitudes, so b can differ from the length of (bx,
            // by) between the nodes.
            const double b = Interpolate(row, r, 3, L[0], L[1], L[2]);
            double gx, gy;
            GetElementGradient(L[0], L[1], L[2], x1, y1, x2, y2, x3, y3, D, row, gx, gy);
            // The three points add D / 3 each, so zK ends as D, twice the area; yK and eK carry
            // the same factor.
            zK += D * w;
            yK += b * b * D * w * weight;
            // The element's own field is (gy, -gx), hence the minus in the first difference and
            // the plus in the second. With a smoothed (1, 0), gy = 0.9 and gx = 0.1 the bracket is
            // 0.01 + 0.01 = 0.02.
            eK += ((bx - gy) * (bx - gy) + (by + gx) * (by + gx)) * D * w * weight;
        }
        sums.Add(e, yK, eK, zK);
    }
    sums.GetRatios(maxErrorPercent, true, ratios, estimate);
}
