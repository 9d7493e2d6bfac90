/*
 * Assembles the finite element system for an electrostatic potential on six-node triangles, then
 * derives field, energy and error estimates from its solution. MakeGlobalS numbers the unknowns
 * into m_ElementUnknowns and adds the matrix and load from ElementSystem to the global system. The
 * later methods read that table together with m_Solution, so the system has to be built and solved
 * before them. SPRGradientRecovery fits smoothed nodal fields to samples of GetElementField, and
 * GetErrorEstimates compares them with the raw element field, so recovery comes before estimation.
 * Table entries are 1-based while the arrays are 0-based, hence the - 1 at each lookup.
 */
#include "FEMTaskESPlane2.h"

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
// Sample and quadrature points of the recovery and of the estimates.
const double kSamples[3][3] = {
    {2.0 / 3.0, 1.0 / 6.0, 1.0 / 6.0},
    {1.0 / 6.0, 2.0 / 3.0, 1.0 / 6.0},
    {1.0 / 6.0, 1.0 / 6.0, 2.0 / 3.0}};

// Region numbers count from 1, so region 3 gives index 2. The result -1 means a null element or
// one without a region, and it must be rejected before indexing a per-region array.
int RegionIndex(const CFEMElement* element)
{
    return element && element->Region ? element->Region->GetNumber() - 1 : -1;
}
} // namespace

CFEMTaskESPlane2::CFEMTaskESPlane2(std::vector<CFEMNode*>* nodes,
                                   std::vector<CFEMElement*>* elements,
                                   std::vector<CFEMCurve*>* curves,
                                   std::vector<CFEMRegion*>* regions,
                                   std::vector<CFEMBoundary*>* boundaries,
                                   CFEMGlobalUnitsData* units)
    : CFEMTaskES(nodes, elements, curves, regions, boundaries, units)
{
    // The order fixes the node count: (2 + 1) * (2 + 2) / 2 = 6, three corners and three edge
    // middles.
    m_Order = 2;
    m_NodesPerElement = 6;
}

CFEMTaskESPlane2::~CFEMTaskESPlane2() {}

// ---------------------------------------------------------------------------
// Element numerics

double CFEMTaskESPlane2::GetShapeValueXY(CFEMElement* element, int k, double x, double y)
{
    return ShapeFunction2XY(element, k, x, y);
}

double CFEMTaskESPlane2::GetShapeValue(int k, double L1, double L2, double L3)
{
    return ShapeFunction2(k, L1, L2, L3);
}

void CFEMTaskESPlane2::GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y)
{
    GetLatticePointXY(element, 2, k, x, y);
}

// ---------------------------------------------------------------------------
// Assembly

void CFEMTaskESPlane2::ElementSystem(CFEMElement* element, int row,
                                     const CFEMSystemAssembler& assembler, double s, double* K,
                                     double* f)
{
    // Clearing comes before the early returns, because the caller reuses K and f for every element
    // and adds them regardless. An element without a region or area then contributes zeros instead
    // of its predecessor's values.
    std::fill(K, K + 36, 0.0);
    std::fill(f, f + 6, 0.0);
    CFEMRegion* region = element->Region;
    if (!region)
        return;
    const double x1 = element->Node1->X, y1 = element->Node1->Y;
    const double x2 = element->Node2->X, y2 = element->Node2->Y;
    const double x3 = element->Node3->X, y3 = element->Node3->Y;
    // D is twice the signed area, 1 for the triangle (0,0), (1,0), (0,1). Collinear corners give 0
    // and are left out here.
    const double D = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    if (D == 0.0)
        return;
    const double eps = region->GetEps();
    QuadraticStiffness(x1, y1, x2, y2, x3, y3, D, K);
    for (int i = 0; i < 36; ++i)
        K[i] *= eps;

    // The source is sampled at all six nodes, so a density that varies over the element enters the
    // load through its nodal values.
    double rho[6];
    for (int k = 0; k < 6; ++k)
    {
        double x = 0.0, y = 0.0;
        GetLatticeNodeXY(element, k, x, y);
        rho[k] = region->GetSource(x, y);
    }
    // The load takes the area, 0.5 * D, and the sources divided by the scale s. The edge loads
    // below use the same 1 / s, so both kinds of source stay in one scaling.
    QuadraticMassLoad(0.5 * D, 1.0 / s, rho, f);

    const int* t = m_ElementUnknowns[row];
    // Nodes outside the flux class count as zero density, so an edge's load can fall off towards a
    // corner that belongs to another class.
    double g[6];
    for (int k = 0; k < 6; ++k)
    {
        int u = t[k] - 1;
        g[k] = assembler.m_Class[u] == CFEMSystemAssembler::ClassFlux ? assembler.m_Flux[u] : 0.0;
    }
    // Local nodes 0, 3 and 5 are the corners; 1, 2 and 4 are the middles of edges 1-2, 1-3 and
    // 2-3. The middle decides whether an edge carries flux, because a corner also belongs to a
    // neighbouring edge and may have its class from there.
    const int middle[3] = {1, 2, 4};
    for (int edge = 0; edge < 3; ++edge)
    {
        int u = t[middle[edge]] - 1;
        if (assembler.m_Class[u] != CFEMSystemAssembler::ClassFlux)
            continue;
        // Entries 0 and 2 are the ends of the edge, so their distance is its length; entry 1 is
        // not needed for that.
        const int* nodes = QuadraticEdgeNodes(edge);
        double xa, ya, xb, yb;
        GetLatticeNodeXY(element, nodes[0], xa, ya);
        GetLatticeNodeXY(element, nodes[2], xb, yb);
        QuadraticEdgeLoad(edge, std::hypot(xb - xa, yb - ya), 1.0 / s, g, f);
    }
}

// The order matters: old tables go first, the rows must exist before numbering fills them, and the
// numbering gives the size n that BeginSystem needs. A return at the numbering check leaves the
// cleared state behind.
void CFEMTaskESPlane2::MakeGlobalS()
{
    ClearTables();
    ClearSystem();
    const int E = static_cast<int>(m_Elements.size());
    // The numbering relies on node k being entry k - 1 and on complete elements.
    if (!IsNumberedForSystem())
        return;

    m_ElementCount = E;
    m_ElementUnknowns.Allocate(E);
    for (int e = 0; e < E; ++e)
        m_ElementUnknowns.AllocateRow(e, 6, false);
    CFEMSystemAssembler assembler;
    const int n = assembler.NumberQuadratic(m_Nodes, m_Elements, m_ElementUnknowns);
    // The loop below dereferences m_Matrix and m_RightSide, so it must not run when BeginSystem
    // reports failure.
    if (!BeginSystem(assembler, n, 6, 4))
        return;
    const double s = CFEMSystemAssembler::SourceScale(m_Units);
    double K[36], f[6];
    for (int e = 0; e < E; ++e)
    {
        CFEMCancelProbe::Check(static_cast<std::size_t>(e));
        // The list position e serves as the table row here, while the field and energy methods use
        // the element number minus 1. The two agree only while element numbers follow the list
        // order.
        ElementSystem(m_Elements[e], e, assembler, s, K, f);
        assembler.AddElement(m_ElementUnknowns[e], 6, K, f, m_UnknownMap, *m_Matrix, *m_RightSide);
    }
    CloseSystem();
}

// ---------------------------------------------------------------------------
// Element field and energy

void CFEMTaskESPlane2::GetElementField(double L1, double L2, double L3, double& x1, double& y1,
                                       double& x2, double& y2, double& x3, double& y3, double& D,
                                       int& row, double& Ex, double& Ey)
{
    // Ex and Ey keep their incoming values on this return, so callers set them to zero first.
    if (!IsUsableRow(row) || D == 0.0)
        return;
    // These are the x and y derivatives of L1, L2 and L3. For corners (0,0), (1,0), (0,1) and D =
    // 1, b is (-1, 1, 0) and c is (-1, 0, 1); each triple sums to zero because L1 + L2 + L3 = 1.
    const double b1 = (y2 - y3) / D, b2 = (y3 - y1) / D, b3 = (y1 - y2) / D;
    const double c1 = (x3 - x2) / D, c2 = (x1 - x3) / D, c3 = (x2 - x1) / D;
    const int* t = m_ElementUnknowns[row];
    double u[6];
    for (int k = 0; k < 6; ++k)
        u[k] = m_Solution[t[k] - 1];
    // Chain rule over the shape functions L * (2L - 1) at corners and 4 * La * Lb at edge middles.
    // Passing the b values gives the x derivative, the c values the y derivative. At corner 1,
    // where L1 = 1, the factor of u[0] is 3 * d1.
    auto derivative = [&](double d1, double d2, double d3) {
        return u[0] * (4.0 * L1 - 1.0) * d1 + u[1] * 4.0 * (L2 * d1 + L1 * d2) +
               u[2] * 4.0 * (L3 * d1 + L1 * d3) + u[3] * (4.0 * L2 - 1.0) * d2 +
               u[4] * 4.0 * (L3 * d2 + L2 * d3) + u[5] * (4.0 * L3 - 1.0) * d3;
    };
    // The field is the negative gradient of the potential.
    Ex = -derivative(b1, b2, b3);
    Ey = -derivative(c1, c2, c3);
}

// Sums eps times the quadratic form u * S * u over the chosen elements and applies 0.5 * EPS0 once
// at the end. Without a solution or table the energy is 0.
double CFEMTaskESPlane2::GetEnergy(int region)
{
    if (!m_Solution || !m_ElementUnknowns)
        return 0.0;
    double sum = 0.0;
    double S[36];
    for (CFEMElement* element : m_Elements)
    {
        if (!element || !element->Region)
            continue;
        if (region != 0 && element->Region->GetNumber() != region)
            continue;
        int row = element->GetNumber() - 1;
        if (!IsUsableRow(row))
            continue;
        const double x1 = element->Node1->X, y1 = element->Node1->Y;
        const double x2 = element->Node2->X, y2 = element->Node2->Y;
        const double x3 = element->Node3->X, y3 = element->Node3->Y;
        // The absolute value makes the result independent of whether the corners run clockwise or
        // anticlockwise.
        const double D = std::fabs((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1));
        if (D == 0.0)
            continue;
        QuadraticStiffness(x1, y1, x2, y2, x3, y3, D, S);
        const int* t = m_ElementUnknowns[row];
        double u[6];
        for (int k = 0; k < 6; ++k)
            u[k] = m_Solution[t[k] - 1];
        // The form uses the symmetry of S: 6 diagonal terms plus 15 terms above the diagonal
        // counted twice, instead of all 36 products. A matrix that is not symmetric would give a
        // wrong sum here.
        double form = 0.0;
        for (int i = 0; i < 6; ++i)
        {
            form += S[i * 6 + i] * u[i] * u[i];
            for (int j = i + 1; j < 6; ++j)
                form += 2.0 * S[i * 6 + j] * u[i] * u[j];
        }
        sum += element->Region->GetEps() * form;
    }
    return 0.5 * EPS0 * sum;
}

// ---------------------------------------------------------------------------
// Gradient recovery

bool CFEMTaskESPlane2::IsConstantPotential(int row, double range) const
{
    // The row is not checked here, so it must already be a usable one.
    const int* t = m_ElementUnknowns[row];
    double low = m_Solution[t[0] - 1], high = low;
    for (int k = 1; k < 6; ++k)
    {
        double u = m_Solution[t[k] - 1];
        low = std::min(low, u);
        high = std::max(high, u);
    }
    // Within the tolerance of the solution's range, or within rounding of the values.
    const double spread = high - low;
    // With m_Tolerance 1e-8 and a range of 100, a spread up to 1e-5 counts as constant. The second
    // test matters when potentials are large but the range is tiny: around 1000 it accepts a
    // spread of 1e-9.
    return spread <= 10.0 * m_Tolerance * range ||
           spread <= 1e-12 * std::max(std::fabs(low), std::fabs(high));
}

void CFEMTaskESPlane2::SPRGradientRecovery()
{
    // The table indexes m_Solution up to the unknown count, so a solution of another size must not
    // be read through it.
    if (!m_Solution || !m_ElementUnknowns || m_SolutionCount != m_UnknownCount)
        return;
    BuildRegionNumbering();
    if (!HasField())
        return;
    const int n = m_UnknownCount;
    double low = m_Solution[0], high = m_Solution[0];
    for (int i = 1; i < n; ++i)
    {
        low = std::min(low, m_Solution[i]);
        high = std::max(high, m_Solution[i]);
    }
    const double range = high - low;

    // The callbacks through which the patch recovery gets its data: region and row of an element,
    // field samples, and the nodes next to a corner.
    struct Field : RecoveryStore
    {
        CFEMTaskESPlane2& plane;
        double range;

        int Region(const CFEMElement* element) const { return RegionIndex(element); }
        int Row(const CFEMElement* element) const
        {
            const int row = element->GetNumber() - 1;
            return plane.IsUsableRow(row) ? row : -1;
        }
        void Sample(CFEMPatchFit& fit, CFEMElement* element, int row)
        {
            double x1 = element->Node1->X, y1 = element->Node1->Y;
            double x2 = element->Node2->X, y2 = element->Node2->Y;
            double x3 = element->Node3->X, y3 = element->Node3->Y;
            double D = std::fabs((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1));
            // A constant element still adds its three samples, with zero field. It therefore pulls
            // the patch fit towards zero instead of dropping out of it.
            const bool constant = plane.IsConstantPotential(row, range);
            for (const double* L : kSamples)
            {
                // Barycentric mix of the corners: for (0,0), (6,0), (0,6) the first sample, (2/3,
                // 1/6, 1/6), lies at (1, 1).
                double x = L[0] * x1 + L[1] * x2 + L[2] * x3;
                double y = L[0] * y1 + L[1] * y2 + L[2] * y3;
                double ex = 0.0, ey = 0.0;
                if (!constant)
                    plane.GetElementField(L[0], L[1], L[2], x1, y1, x2, y2, x3, y3, D, row, ex, ey);
                fit.AddSample(x, y, ex, ey);
            }
        }
        // The middles of the two edges leaving the node.
        int Nearest(const CFEMElement* element, const CFEMNode* node, int* locals) const
        {
            return CFEMPatchRecovery::EdgeMiddlesAt(element, node, locals);
        }
    } field{{*this}, *this, range};
    // A patch without samples keeps no value here.
    CFEMPatchRecovery(2, false).Run(m_Nodes, m_FieldRegionCount, n, m_ElementUnknowns, m_RegionLocal,
                                      m_RegionCounts, field);
}

// ---------------------------------------------------------------------------
// Error estimates

void CFEMTaskESPlane2::GetErrorEstimates(double maxErrorPercent, std::vector<double>* ratios,
                                         double* estimate)
{
    // The ratios are required, while a null estimate is accepted and passed on to GetRatios.
    if (!ratios)
        return;
    ratios->clear();
    if (estimate)
        *estimate = 0.0;
    const int E = static_cast<int>(m_Elements.size());
    CFEMErrorSums sums(m_Elements.size());
    // Elements the recovery took as field-free are compared with a zero field too, so
    // that rounding noise of a constant potential is no error.
    double range = 0.0;
    if (m_Solution && m_UnknownCount > 0)
    {
        double low = m_Solution[0], high = m_Solution[0];
        for (int i = 1; i < m_UnknownCount; ++i)
        {
            low = std::min(low, m_Solution[i]);
            high = std::max(high, m_Solution[i]);
        }
        range = high - low;
    }
    const double w = 1.0 / 3.0;
    for (int k = 0; k < E; ++k)
    {
        CFEMCancelProbe::Check(static_cast<std::size_t>(k));
        CFEMElement* element = m_Elements[k];
        if (!element || !element->Node1 || !element->Node2 || !element->Node3)
            continue;
        double x1 = element->Node1->X, y1 = element->Node1->Y;
        double x2 = element->Node2->X, y2 = element->Node2->Y;
        double x3 = element->Node3->X, y3 = element->Node3->Y;
        double D = std::fabs((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1));
        // Each of the three samples weighs D / 3, so the element's measure is D, twice its area.
        // Energy and error below use the same measure, which keeps the three sums comparable.
        double ZK = 3.0 * D * w;
        double YK = 0.0, eK = 0.0;
        int row = element->GetNumber() - 1;
        int r = RegionIndex(element);
        // An element failing this test still reaches sums.Add with its measure but zero energy and
        // error; only one lacking a corner is left out.
        if (HasField() && IsUsableRow(row) && r >= 0 && r < m_FieldRegionCount && D > 0.0)
        {
            const double eps = element->Region->GetEps();
            const int* t = m_ElementUnknowns[row];
            const bool constant = IsConstantPotential(row, range);
            for (const double* L : kSamples)
            {
                double x = L[0] * x1 + L[1] * x2 + L[2] * x3;
                double y = L[0] * y1 + L[1] * y2 + L[2] * y3;
                double sx = 0.0, sy = 0.0, sm = 0.0;
                for (int j = 0; j < 6; ++j)
                {
                    double N = ShapeFunction2XY(element, j, x, y);
                    // Recovered fields are stored per region, so a node on an interface can hold a
                    // different value on each side. The lookup goes from the element's unknown to
                    // its local index in region r.
                    int local = m_RegionLocal[r][t[j] - 1];
                    sx += N * m_FieldX[r][local];
                    sy += N * m_FieldY[r][local];
                    sm += N * m_FieldAbs[r][local];
                }
                double ex = 0.0, ey = 0.0;
                if (!constant)
                    GetElementField(L[0], L[1], L[2], x1, y1, x2, y2, x3, y3, D, row, ex, ey);
                // The energy uses the separately recovered magnitude, not the length of (sx, sy).
                // The error is the squared difference between recovered and raw field, weighted
                // alike.
                YK += sm * sm * D * w * eps;
                eK += ((sx - ex) * (sx - ex) + (sy - ey) * (sy - ey)) * D * w * eps;
            }
        }
        sums.Add(static_cast<size_t>(k), YK, eK, ZK);
    }
    sums.GetRatios(maxErrorPercent, true, ratios, estimate);
}
