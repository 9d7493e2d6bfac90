/*
 * Does the electrostatic assembly and post-processing for ten-node cubic triangles, using exact
 * integer matrices scaled by each triangle's geometry. NumberCubic extends the mesh nodes with
 * edge and interior unknowns, and MakeGlobalS assembles the ElementSystem results over that
 * numbering. Field, energy, recovery and estimates then read m_ElementUnknowns and m_Solution, so
 * they need a solved system. SPRGradientRecovery has to run before GetErrorEstimates, which
 * measures the recovered field against the one from GetElementField. The table row of an element
 * is its position in m_Elements, and an entry of 0 means no unknown.
 */
#include "FEMTaskESPlane3.h"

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
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace
{
// Silvester's universal stiffness matrices of the cubic triangle for the angles at
// corners 1, 2 and 3, times 80 / 2 = 40 of the mean over the element.
const int kStiffness[3][10][10] = {
    {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 135, -135, -27, 0, 27, 3, 0, 0, -3},
        {0, -135, 135, 27, 0, -27, -3, 0, 0, 3},
        {0, -27, 27, 135, -162, 27, 3, 0, 0, -3},
        {0, 0, 0, -162, 324, -162, 0, 0, 0, 0},
        {0, 27, -27, 27, -162, 135, -3, 0, 0, 3},
        {0, 3, -3, 3, 0, -3, 34, -54, 27, -7},
        {0, 0, 0, 0, 0, 0, -54, 135, -108, 27},
        {0, 0, 0, 0, 0, 0, 27, -108, 135, -54},
        {0, -3, 3, -3, 0, 3, -7, 27, -54, 34}
    },
    {
        {34, 3, -54, 3, 0, 27, 0, -3, -3, -7},
        {3, 135, 0, -27, -162, 0, 0, 27, 27, -3},
        {-54, 0, 135, 0, 0, -108, 0, 0, 0, 27},
        {3, -27, 0, 135, 0, 0, 0, -135, 27, -3},
        {0, -162, 0, 0, 324, 0, 0, 0, -162, 0},
        {27, 0, -108, 0, 0, 135, 0, 0, 0, -54},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {-3, 27, 0, -135, 0, 0, 0, 135, -27, 3},
        {-3, 27, 0, 27, -162, 0, 0, -27, 135, 3},
        {-7, -3, 27, -3, 0, -54, 0, 3, 3, 34}
    },
    {
        {34, -54, 3, 27, 0, 3, -7, -3, -3, 0},
        {-54, 135, 0, -108, 0, 0, 27, 0, 0, 0},
        {3, 0, 135, 0, -162, -27, -3, 27, 27, 0},
        {27, -108, 0, 135, 0, 0, -54, 0, 0, 0},
        {0, 0, -162, 0, 324, 0, 0, -162, 0, 0},
        {3, 0, -27, 0, 0, 135, -3, 27, -135, 0},
        {-7, 27, -3, -54, 0, -3, 34, 3, 3, 0},
        {-3, 0, 27, 0, -162, 27, 3, 135, -27, 0},
        {-3, 0, 27, 0, 0, -135, 3, -27, 135, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
    }
};

// 6720 times the mean of N_i N_j.
const int kMass[10][10] = {
    {76, 18, 18, 0, 36, 0, 11, 27, 27, 11},
    {18, 540, 270, -189, 162, -135, 0, -135, -54, 27},
    {18, 270, 540, -135, 162, -189, 27, -54, -135, 0},
    {0, -189, -135, 540, 162, -54, 18, 270, -135, 27},
    {36, 162, 162, 162, 1944, 162, 36, 162, 162, 36},
    {0, -135, -189, -54, 162, 540, 27, -135, 270, 18},
    {11, 0, 27, 18, 36, 27, 76, 18, 0, 11},
    {27, -135, -54, 270, 162, -135, 18, 540, -189, 0},
    {27, -54, -135, -135, 162, 270, 0, -189, 540, 18},
    {11, 27, 0, 27, 36, 18, 11, 0, 18, 76}
};

// 1680 times the integral of N_i N_j along an edge, on its nodes from the
// first-named corner (corner, near it, near the other, other corner).
const int kEdge[4][4] = {
    {128, 99, -36, 19},
    {99, 648, -81, -36},
    {-36, -81, 648, 99},
    {19, -36, 99, 128}
};

// Local nodes of each edge from its first-named corner: 1-2, 1-3, 2-3.
const int kEdgeNodes[3][4] = {{0, 1, 3, 6}, {0, 2, 5, 9}, {6, 7, 8, 9}};

// Sampling points of the recovery and the estimates, with the estimate weights.
const double kSamples[4][3] = {{0.6, 0.2, 0.2}, {0.2, 0.6, 0.2}, {0.2, 0.2, 0.6},
                               {1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0}};
// The weights sum to 75/48 - 27/48 = 1, and with these points they form the standard four-point
// rule that is exact up to cubic polynomials. The negative centre weight means a sum of positive
// values can come out negative.
const double kSampleWeights[4] = {25.0 / 48.0, 25.0 / 48.0, 25.0 / 48.0, -27.0 / 48.0};

// Corner dot products d1 = (P2 - P1).(P3 - P1), d2 = (P1 - P2).(P3 - P2), d3 = (P1 - P3).(P2 - P3).
void CornerDots(const CFEMElement* e, double* d)
{
    // Divided by twice the area, each dot product is the cotangent of the angle at its corner. For
    // (0,0), (1,0), (0,1) the result is (0, 1, 1): a right angle and two of 45 degrees.
    const double x1 = e->Node1->X, y1 = e->Node1->Y;
    const double x2 = e->Node2->X, y2 = e->Node2->Y;
    const double x3 = e->Node3->X, y3 = e->Node3->Y;
    d[0] = (x2 - x1) * (x3 - x1) + (y2 - y1) * (y3 - y1);
    d[1] = (x1 - x2) * (x3 - x2) + (y1 - y2) * (y3 - y2);
    d[2] = (x1 - x3) * (x2 - x3) + (y1 - y3) * (y2 - y3);
}
} // namespace

CFEMTaskESPlane3::CFEMTaskESPlane3(std::vector<CFEMNode*>* nodes,
                                   std::vector<CFEMElement*>* elements,
                                   std::vector<CFEMCurve*>* curves,
                                   std::vector<CFEMRegion*>* regions,
                                   std::vector<CFEMBoundary*>* boundaries,
                                   CFEMGlobalUnitsData* units)
    : CFEMTaskES(nodes, elements, curves, regions, boundaries, units)
{
    // The node count follows from the order: (3 + 1) * (3 + 2) / 2 = 10, three corners, two nodes
    // on each edge and one in the centre.
    m_Order = 3;
    m_NodesPerElement = 10;
}

CFEMTaskESPlane3::~CFEMTaskESPlane3() = default;

double CFEMTaskESPlane3::GetShapeValueXY(CFEMElement* element, int k, double x, double y)
{
    return ShapeFunction3XY(element, k, x, y);
}

double CFEMTaskESPlane3::GetShapeValue(int k, double L1, double L2, double L3)
{
    return ShapeFunction3(k, L1, L2, L3);
}

void CFEMTaskESPlane3::GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y)
{
    GetLatticePointXY(element, 3, k, x, y);
}

// Mesh nodes keep numbers 1 to N; each element then adds its centre and two unknowns for every
// edge not met before. Two triangles sharing an edge have N = 4: the first takes 5 to 11, the
// second 12 to 16, since the shared edge is found in the map. Returns the total, here 16.
int CFEMTaskESPlane3::NumberCubic(const std::vector<CFEMNode*>& nodes,
                                  const std::vector<CFEMElement*>& elements, int** table,
                                  CFEMSystemAssembler& assembler)
{
    struct Edge
    {
        // Neighbours may run along a shared edge in opposite directions, so the pair is stored by
        // node number, which both see alike, and not by the order of the element that came first.
        int low;    // unknown nearer the corner with the smaller node number
        int high;
    };
    const int N = static_cast<int>(nodes.size());
    std::unordered_map<uint64_t, Edge> edges;
    edges.reserve(elements.size() * 2 + 16);

    // Positions and boundaries of the new unknowns, in number order from N + 1.
    struct Placed
    {
        double x, y;
        CFEMNode* a;   // edge ends; null for an interior node
        CFEMNode* b;
    };
    // Entry k describes unknown N + k + 1. Each number handed out below needs exactly one push in
    // the same order, or the coordinates and boundaries shift to other unknowns.
    std::vector<Placed> placed;
    placed.reserve(elements.size() * 3 + 16);

    // The last number given out; starting at N keeps the corner unknowns equal to the node
    // numbers.
    int c = N;
    for (size_t e = 0; e < elements.size(); ++e)
    {
        CFEMElement* element = elements[e];
        int* row = table[e];
        if (!HasElementCorners(element))
        {
            // Zero marks a missing unknown, because real numbers start at 1. Readers subtract 1
            // and have to skip the resulting -1.
            std::fill(row, row + 10, 0);
            continue;
        }
        CFEMNode* corner[3] = {element->Node1, element->Node2, element->Node3};
        row[0] = corner[0]->Number;
        row[6] = corner[1]->Number;
        row[9] = corner[2]->Number;

        row[4] = ++c;
        placed.push_back({(corner[0]->X + corner[1]->X + corner[2]->X) / 3.0,
                          (corner[0]->Y + corner[1]->Y + corner[2]->Y) / 3.0, nullptr, nullptr});

        const int ends[3][2] = {{0, 1}, {0, 2}, {1, 2}};
        // For each edge, the local node near its first corner and then the one near its second. It
        // has to match the inner entries of kEdgeNodes, which the flux load uses.
        const int local[3][2] = {{1, 3}, {2, 5}, {7, 8}};
        for (int k = 0; k < 3; ++k)
        {
            CFEMNode* a = corner[ends[k][0]];
            CFEMNode* b = corner[ends[k][1]];
            // The key ignores direction, so both elements at an edge reach the same entry.
            auto found = edges.find(UndirectedEdgeKey(a->Number, b->Number));
            if (found == edges.end())
            {
                // The unknown c + 1 lies a third of the way from a, c + 2 a third of the way from
                // b, matching the two positions pushed next.
                row[local[k][0]] = c + 1;
                row[local[k][1]] = c + 2;
                placed.push_back({(2.0 * a->X + b->X) / 3.0, (2.0 * a->Y + b->Y) / 3.0, a, b});
                placed.push_back({(a->X + 2.0 * b->X) / 3.0, (a->Y + 2.0 * b->Y) / 3.0, a, b});
                Edge edge;
                // If the edge runs from node 7 to node 3, c + 1 is near 7, so low, the one near
                // node 3, becomes c + 2. A neighbour running from 3 to 7 then reads low first and
                // gets c + 2 near its own first corner.
                edge.low = a->Number < b->Number ? c + 1 : c + 2;
                edge.high = a->Number < b->Number ? c + 2 : c + 1;
                edges.emplace(UndirectedEdgeKey(a->Number, b->Number), edge);
                c += 2;
            }
            else
            {
                const bool aFirst = a->Number < b->Number;
                row[local[k][0]] = aFirst ? found->second.low : found->second.high;
                row[local[k][1]] = aFirst ? found->second.high : found->second.low;
            }
        }
    }

    const int n = c;
    // The assembler must be sized for all n unknowns before any is set. Corners fill indices 0 to
    // N - 1, the placed unknowns the rest.
    assembler.Reset(n);
    for (int i = 0; i < N; ++i)
        if (nodes[i])
            assembler.SetUnknown(i, nodes[i]->X, nodes[i]->Y, FindBoundaryOfNode(nodes[i]));
    for (size_t k = 0; k < placed.size(); ++k)
    {
        const Placed& p = placed[k];
        // An edge unknown takes the boundary of its whole edge, and an interior one has none. Both
        // unknowns of an edge therefore share the same boundary.
        CFEMBoundary* boundary = p.a ? FindBoundaryOfEdge(p.a, p.b) : nullptr;
        assembler.SetUnknown(N + static_cast<int>(k), p.x, p.y, boundary);
    }
    return n;
}

double CFEMTaskESPlane3::ElementEps(CFEMElement* element)
{
    return element && element->Region ? element->Region->GetEps() : 0.0;
}

void CFEMTaskESPlane3::CubicStiffness(CFEMElement* element, double D, double* S)
{
    double d[3];
    CornerDots(element, d);
    // The integer tables hold 80 times the matrix for each angle, and d / D is the cotangent,
    // which gives 1 / (80 * D). With corners (0,0), (1,0), (0,1) the first entry is (34 + 34) / 80
    // = 0.85.
    const double scale = 1.0 / (80.0 * D);
    // Every row of the three tables sums to zero, so a constant potential produces no field
    // energy. An edited entry that breaks this would let a constant offset create energy.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            S[i * 10 + j] = scale * (d[0] * kStiffness[0][i][j] + d[1] * kStiffness[1][i][j] +
                                     d[2] * kStiffness[2][i][j]);
}

void CFEMTaskESPlane3::ElementSystem(CFEMElement* element, int row,
                                     const CFEMSystemAssembler& assembler, double s, double* K,
                                     double* f)
{
    // K and f are reused between elements, so they are cleared before the early return; a
    // degenerate element or one without a region then adds zeros.
    std::fill(K, K + 100, 0.0);
    std::fill(f, f + 10, 0.0);
    const double D = ElementDoubleArea(element);
    if (D == 0.0 || !element->Region)
        return;
    const double eps = element->Region->GetEps();
    CubicStiffness(element, D, K);
    for (int i = 0; i < 100; ++i)
        K[i] *= eps;

    const int* t = m_ElementUnknowns[row];
    const int n = assembler.GetUnknownCount();
    // Source densities are read at the positions NumberCubic stored in the assembler, so the
    // numbering has to be done first. A missing unknown counts as zero source.
    double rho[10];
    for (int j = 0; j < 10; ++j)
    {
        const int u = t[j] - 1;
        rho[j] = u >= 0 && u < n ? element->Region->GetSource(assembler.m_X[u], assembler.m_Y[u])
                                 : 0.0;
    }
    // Area times 1 / 6720, divided by the source scale. A uniform source of 1 on area A with s = 1
    // gives A / 30 at each corner (224 / 6720), 3A / 40 at each edge node (504 / 6720) and 9A / 20
    // at the centre (3024 / 6720), together A.
    const double load = (0.5 * D / 6720.0) / s;
    for (int i = 0; i < 10; ++i)
    {
        double sum = 0.0;
        for (int j = 0; j < 10; ++j)
            sum += kMass[i][j] * rho[j];
        f[i] = load * sum;
    }

    // Flux on the edges whose first edge node is in the flux class.
    CFEMNode* corner[3] = {element->Node1, element->Node2, element->Node3};
    const int ends[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int k = 0; k < 3; ++k)
    {
        const int* nodes = kEdgeNodes[k];
        // A corner also belongs to a neighbouring edge, so it can't tell whether this edge carries
        // flux. One inner node is enough, since both take the boundary of the same edge.
        const int flag = t[nodes[1]] - 1;
        if (flag < 0 || flag >= n || assembler.m_Class[flag] != CFEMSystemAssembler::ClassFlux)
            continue;
        CFEMNode* a = corner[ends[k][0]];
        CFEMNode* b = corner[ends[k][1]];
        const double L = std::hypot(b->X - a->X, b->Y - a->Y);
        // Only unknowns in the flux class bring a density; a corner fixed by another class enters
        // as 0 and lowers the load near it.
        double g[4];
        for (int j = 0; j < 4; ++j)
        {
            const int u = t[nodes[j]] - 1;
            g[j] = u >= 0 && u < n && assembler.m_Class[u] == CFEMSystemAssembler::ClassFlux
                       ? assembler.m_Flux[u]
                       : 0.0;
        }
        // With uniform flux 1 and s = 1, the row sums 210 and 630 over 1680 give L / 8 at the ends
        // and 3L / 8 at the inner nodes, together L.
        const double scale = (L / 1680.0) / s;
        for (int i = 0; i < 4; ++i)
        {
            double sum = 0.0;
            for (int j = 0; j < 4; ++j)
                sum += kEdge[i][j] * g[j];
            // Added rather than assigned, because the volume load is already in f and a corner can
            // receive flux from two edges.
            f[nodes[i]] += scale * sum;
        }
    }
}

// Clears the old state, allocates one ten-entry row per element, numbers, assembles and closes.
// NumberCubic writes into rows that must already exist, and it also fills the assembler that
// BeginSystem and ElementSystem read afterwards.
void CFEMTaskESPlane3::MakeGlobalS()
{
    ClearTables();
    ClearSystem();
    const int T = static_cast<int>(m_Elements.size());
    // The numbering relies on node k being entry k - 1 and on complete elements.
    if (!IsNumberedForSystem())
        return;

    m_ElementCount = T;
    m_ElementUnknowns.Allocate(T);
    for (int e = 0; e < T; ++e)
        m_ElementUnknowns.AllocateRow(e, 10, false);
    CFEMSystemAssembler assembler;
    const int n = NumberCubic(m_Nodes, m_Elements, m_ElementUnknowns, assembler);

    // On failure there is no system to add to, and the loop below dereferences m_Matrix and
    // m_RightSide.
    if (!BeginSystem(assembler, n, 10, 9))
        return;

    const double s = CFEMSystemAssembler::SourceScale(m_Units);
    double K[100];
    double f[10];
    for (int e = 0; e < T; ++e)
    {
        CFEMCancelProbe::Check(static_cast<std::size_t>(e));
        CFEMElement* element = m_Elements[e];
        // Such an element has a row of zeros in the table, which names no unknowns to add to.
        if (!HasElementCorners(element))
            continue;
        ElementSystem(element, e, assembler, s, K, f);
        assembler.AddElement(m_ElementUnknowns[e], 10, K, f, m_UnknownMap, *m_Matrix, *m_RightSide);
    }
    CloseSystem();
}

void CFEMTaskESPlane3::GetElementField(double L1, double L2, double L3, double& x1, double& y1,
                                       double& x2, double& y2, double& x3, double& y3, double& D,
                                       int& row, double& Ex, double& Ey)
{
    // Zero is set before the checks, so an unusable row or a degenerate triangle reports no field
    // instead of leaving the caller's values.
    Ex = 0.0;
    Ey = 0.0;
    if (!IsUsableRow(row) || D == 0.0)
        return;
    // Derivatives of L1, L2 and L3 by x and by y. They are constant over the triangle, so only the
    // shape function derivatives depend on the point.
    const double bx[3] = {(y2 - y3) / D, (y3 - y1) / D, (y1 - y2) / D};
    const double by[3] = {(x3 - x2) / D, (x1 - x3) / D, (x2 - x1) / D};
    const int* t = m_ElementUnknowns[row];
    for (int k = 0; k < 10; ++k)
    {
        const int u = t[k] - 1;
        if (u < 0 || u >= m_UnknownCount)
            continue;
        double d1, d2, d3;
        // Derivatives by L1, L2 and L3 at the point; the chain rule with bx and by turns them into
        // x and y slopes. Subtracting them weighted by the potential gives the field as the
        // negative gradient.
        ShapeFunctionDerivatives(3, k, L1, L2, L3, d1, d2, d3);
        const double v = m_Solution[u];
        Ex -= v * (d1 * bx[0] + d2 * bx[1] + d3 * bx[2]);
        Ey -= v * (d1 * by[0] + d2 * by[1] + d3 * by[2]);
    }
}

double CFEMTaskESPlane3::ElementEnergyForm(CFEMElement* element, int row)
{
    // The absolute value keeps the form from changing sign with the corner orientation. The result
    // lacks permittivity and the factor 0.5, which GetEnergy applies.
    const double D = std::fabs(ElementDoubleArea(element));
    if (D == 0.0)
        return 0.0;
    double S[100];
    CubicStiffness(element, D, S);
    return ElementQuadraticForm(10, S, m_ElementUnknowns[row], m_Solution, m_UnknownCount);
}

double CFEMTaskESPlane3::GetEnergy(int region)
{
    if (!m_Solution || !m_ElementUnknowns || m_SolutionCount != m_UnknownCount)
        return 0.0;
    // The table may cover fewer elements than the list holds now, or more. The smaller count keeps
    // both lookups by e in range.
    const int rows = std::min<int>(m_ElementCount, static_cast<int>(m_Elements.size()));
    double sum = 0.0;
    for (int e = 0; e < rows; ++e)
    {
        CFEMElement* element = m_Elements[e];
        if (!HasElementCorners(element) || !element->Region)
            continue;
        if (region != 0 && element->Region->GetNumber() != region)
            continue;
        sum += element->Region->GetEps() * ElementEnergyForm(element, e);
    }
    // Permittivities in the sum are relative to EPS0, so that factor and the 0.5 of the energy are
    // applied once for the total.
    return 0.5 * EPS0 * sum;
}

bool CFEMTaskESPlane3::IsConstantPotential(int row, double range) const
{
    if (range <= 0.0)
        return true;   // the whole solution is constant
    const int* t = m_ElementUnknowns[row];
    // The first valid potential seeds both bounds; starting from the zeros would make an element
    // at 500 to 501 look as if it spread over 501. If no entry is valid, the spread stays 0 and
    // the element counts as constant.
    double low = 0.0, high = 0.0;
    bool first = true;
    for (int k = 0; k < 10; ++k)
    {
        const int u = t[k] - 1;
        if (u < 0 || u >= m_UnknownCount)
            continue;
        const double v = m_Solution[u];
        if (first)
        {
            low = high = v;
            first = false;
        }
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // With m_Tolerance 1e-6 and a range of 1000, potentials within 0.01 of each other count as
    // constant.
    return high - low <= 10.0 * m_Tolerance * range;
}

double CFEMTaskESPlane3::SolutionRange() const
{
    if (!m_Solution || m_UnknownCount <= 0)
        return 0.0;
    double low = m_Solution[0], high = m_Solution[0];
    for (int i = 1; i < m_UnknownCount; ++i)
    {
        low = std::min(low, m_Solution[i]);
        high = std::max(high, m_Solution[i]);
    }
    const double range = high - low;
    // A spread within 1e-10 of the largest magnitude is taken as rounding and returned as exactly
    // 0, which makes IsConstantPotential accept every element. Potentials from 1000 to
    // 1000.00000005 spread 5e-8, below the limit of 1e-7.
    return range <= 1e-10 * std::max(std::fabs(low), std::fabs(high)) ? 0.0 : range;
}

void CFEMTaskESPlane3::SPRGradientRecovery()
{
    if (!m_Solution || !m_ElementUnknowns || m_SolutionCount != m_UnknownCount)
        return;
    // The region numbering must be built before the check below, which tests the field storage,
    // and before the recovery that uses m_RegionLocal and m_RegionCounts.
    BuildRegionNumbering();
    const int R = m_FieldRegionCount;
    if (!m_FieldAbs || R <= 0)
        return;
    const int rows = std::min<int>(m_ElementCount, static_cast<int>(m_Elements.size()));

    struct Field : RecoveryStore
    {
        CFEMTaskESPlane3& plane;
        int regions;
        // The constant-potential test is measured against the solution's global
        // range, so that adding a constant to every potential changes no field.
        double range;
        // Maps an element to its table row, because the recovery hands over pointers while rows
        // follow list positions. An element not in the map has no row, and both Region and Row
        // answer -1 for it.
        std::unordered_map<const CFEMElement*, int> position;

        int Region(const CFEMElement* element) const
        {
            if (!element || !element->Region || !position.count(element))
                return -1;
            const int r = element->Region->GetNumber() - 1;
            return r >= 0 && r < regions ? r : -1;
        }
        int Row(const CFEMElement* element) const
        {
            auto found = position.find(element);
            return found != position.end() && HasElementCorners(element) ? found->second : -1;
        }
        void Sample(CFEMPatchFit& fit, CFEMElement* element, int row)
        {
            double x1 = element->Node1->X, y1 = element->Node1->Y;
            double x2 = element->Node2->X, y2 = element->Node2->Y;
            double x3 = element->Node3->X, y3 = element->Node3->Y;
            double D = std::fabs(ElementDoubleArea(element));
            // Elements of constant potential still supply four samples, all zero, so the fit sees
            // a field-free element rather than a gap.
            const bool constant = plane.IsConstantPotential(row, range);
            for (const double* L : kSamples)
            {
                const double x = L[0] * x1 + L[1] * x2 + L[2] * x3;
                const double y = L[0] * y1 + L[1] * y2 + L[2] * y3;
                double ex = 0.0, ey = 0.0;
                if (!constant)
                    plane.GetElementField(L[0], L[1], L[2], x1, y1, x2, y2, x3, y3, D, row, ex, ey);
                fit.AddSample(x, y, ex, ey);
            }
        }
        // The centre, then the two edge nodes next to the node.
        int Nearest(const CFEMElement* element, const CFEMNode* node, int* locals) const
        {
            locals[0] = 4;
            // The node is matched by pointer. Corner 1 has edge nodes 1 and 2, corner 2 has 3 and
            // 7, corner 3 has 5 and 8. A node that is no corner of the element yields 0, and
            // locals then holds nothing to use.
            if (element->Node1 == node)
                locals[1] = 1, locals[2] = 2;
            else if (element->Node2 == node)
                locals[1] = 3, locals[2] = 7;
            else if (element->Node3 == node)
                locals[1] = 5, locals[2] = 8;
            else
                return 0;
            return 3;
        }
    } field{{*this}, *this, R, SolutionRange(), {}};
    field.position.reserve(static_cast<size_t>(rows) * 2 + 1);
    // If an element occurs twice in the list, emplace keeps its first position.
    for (int e = 0; e < rows; ++e)
        field.position.emplace(m_Elements[e], e);
    // A patch without samples stores zero.
    CFEMPatchRecovery(3, true).Run(m_Nodes, R, m_UnknownCount, m_ElementUnknowns, m_RegionLocal,
                                     m_RegionCounts, field);
}

void CFEMTaskESPlane3::GetErrorEstimates(double maxErrorPercent, std::vector<double>* ratios,
                                         double* estimate)
{
    // Outputs are reset before any check, so each early return leaves empty ratios and a zero
    // estimate. Unlike the quadratic task, this one does nothing more unless both pointers are
    // given.
    if (ratios)
        ratios->clear();
    if (estimate)
        *estimate = 0.0;
    const int rows = std::min<int>(m_ElementCount, static_cast<int>(m_Elements.size()));
    if (!ratios || !estimate || !IsUsableRow(0) || !m_FieldAbs)
        return;
    CFEMErrorSums sums(m_Elements.size());
    // Elements the recovery took as field-free are compared with a zero field too,
    // so that rounding noise of a constant potential is no error.
    const double range = SolutionRange();
    for (int e = 0; e < rows; ++e)
    {
        CFEMCancelProbe::Check(static_cast<std::size_t>(e));
        CFEMElement* element = m_Elements[e];
        // An element without corners or a region adds nothing to the sums, not even its measure.
        if (!HasElementCorners(element) || !element->Region)
            continue;
        const int r = element->Region->GetNumber() - 1;
        const double eps = element->Region->GetEps();
        double x1 = element->Node1->X, y1 = element->Node1->Y;
        double x2 = element->Node2->X, y2 = element->Node2->Y;
        double x3 = element->Node3->X, y3 = element->Node3->Y;
        double D = std::fabs(ElementDoubleArea(element));
        int row = e;
        const bool constant = IsConstantPotential(row, range);
        double Y = 0.0, err = 0.0, Z = 0.0;
        for (int q = 0; q < 4; ++q)
        {
            const double* L = kSamples[q];
            const double w = kSampleWeights[q] * D;
            // Over the four samples Z adds up to D, twice the area, since the weights sum to 1. Y
            // and err use the same weights.
            Z += w;
            // The recovered components and the magnitude are interpolated separately from region
            // r's nodal values. The magnitude enters the energy, the components the error.
            const double sx = Interpolate(row, r, m_FieldX, L[0], L[1], L[2]);
            const double sy = Interpolate(row, r, m_FieldY, L[0], L[1], L[2]);
            const double sa = Interpolate(row, r, m_FieldAbs, L[0], L[1], L[2]);
            double ex = 0.0, ey = 0.0;
            if (!constant)
                GetElementField(L[0], L[1], L[2], x1, y1, x2, y2, x3, y3, D, row, ex, ey);
            Y += sa * sa * w * eps;
            err += ((sx - ex) * (sx - ex) + (sy - ey) * (sy - ey)) * w * eps;
        }
        // The negative centre weight can make err negative: a difference d at the centre alone
        // gives -27/48 * d * d * D * eps. The absolute value turns that into a usable positive
        // error.
        sums.Add(static_cast<size_t>(e), Y, std::fabs(err), Z);
    }
    // A field that is zero everywhere (or an error and energy that do not add up to
    // a positive total) has no admissible density: indicators 0. The cubic keeps a
    // ratio that is not finite.
    sums.GetRatios(maxErrorPercent, false, ratios, estimate);
}
