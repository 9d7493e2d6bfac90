/*
 * Supplies the second-order triangle data and element calculations for fields symmetric about an
 * axis, with x as the radius. The integer tables hold shape function integrals weighted by the
 * radius at one corner at a time, and kTables hands them to the shared axisymmetric triangle
 * routines. ElementSystem fills one element's matrix and load from them. Once a solution exists,
 * GetEnergy computes the stiffness again and sums its quadratic form over the elements, so the
 * energy rests on the same tables as the system.
 */
#include "FEMTaskESAxisym2.h"

#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMRegion.h"
#include "FEMSystemAssembler.h"
#include "FEMTaskTools.h"

#include <algorithm>
#include <cmath>

namespace
{
const double kPi = 3.1415926536;
const int kNodes = 6;
const int kEdgeCount = 3;   // nodes per edge
// c_K of kStiffness. Node 1 has the shape function 4 L1 L2, so its diagonal entry in T_00 is 30
// times the mean of L1 (4 L1)^2, that is 30 * 1.6 = 48. The table and its divisor must change
// together.
const double kStiffnessDivisor = 60.0;
// c_M of kMass. The shape functions add up to 1, so the 36 entries of a block add up to c_M times
// the mean of L_m, 1260 / 3 = 420, a quick check after an edit.
const double kMassDivisor = 1260.0;
// c_B of kEdge. The entries add up to 30, half the divisor, because L_a integrates to 1/2 along an
// edge of unit length.
const double kEdgeDivisor = 60.0;

// T_km: (c_K / 2) times the mean of L_m (dN_i/dL_k+1 - dN_i/dL_k+2)(dN_j/dL_k+1 - dN_j/dL_k+2),
// k the angle corner, m the radius weight corner.
const int kStiffness[3][3][6][6] = {
    {
        {
            {0, 0, 0, 0, 0, 0},
            {0, 48, -48, -4, 0, 4},
            {0, -48, 48, 4, 0, -4},
            {0, -4, 4, 6, -8, 2},
            {0, 0, 0, -8, 16, -8},
            {0, 4, -4, 2, -8, 6}
        },
        {
            {0, 0, 0, 0, 0, 0},
            {0, 16, -16, 6, -8, 2},
            {0, -16, 16, -6, 8, -2},
            {0, 6, -6, 18, -22, 4},
            {0, -8, 8, -22, 32, -10},
            {0, 2, -2, 4, -10, 6}
        },
        {
            {0, 0, 0, 0, 0, 0},
            {0, 16, -16, -2, 8, -6},
            {0, -16, 16, 2, -8, 6},
            {0, -2, 2, 6, -10, 4},
            {0, 8, -8, -10, 32, -22},
            {0, -6, 6, 4, -22, 18}
        }
    },
    {
        {
            {18, 6, -22, 0, -6, 4},
            {6, 16, -8, 0, -16, 2},
            {-22, -8, 32, 0, 8, -10},
            {0, 0, 0, 0, 0, 0},
            {-6, -16, 8, 0, 16, -2},
            {4, 2, -10, 0, -2, 6}
        },
        {
            {6, -4, -8, 0, 4, 2},
            {-4, 48, 0, 0, -48, 4},
            {-8, 0, 16, 0, 0, -8},
            {0, 0, 0, 0, 0, 0},
            {4, -48, 0, 0, 48, -4},
            {2, 4, -8, 0, -4, 6}
        },
        {
            {6, -2, -10, 0, 2, 4},
            {-2, 16, 8, 0, -16, -6},
            {-10, 8, 32, 0, -8, -22},
            {0, 0, 0, 0, 0, 0},
            {2, -16, -8, 0, 16, 6},
            {4, -6, -22, 0, 6, 18}
        }
    },
    {
        {
            {18, -22, 6, 4, -6, 0},
            {-22, 32, -8, -10, 8, 0},
            {6, -8, 16, 2, -16, 0},
            {4, -10, 2, 6, -2, 0},
            {-6, 8, -16, -2, 16, 0},
            {0, 0, 0, 0, 0, 0}
        },
        {
            {6, -10, -2, 4, 2, 0},
            {-10, 32, 8, -22, -8, 0},
            {-2, 8, 16, -6, -16, 0},
            {4, -22, -6, 18, 6, 0},
            {2, -8, -16, 6, 16, 0},
            {0, 0, 0, 0, 0, 0}
        },
        {
            {6, -8, -4, 2, 4, 0},
            {-8, 16, 0, -8, 0, 0},
            {-4, 0, 48, 4, -48, 0},
            {2, -8, 4, 6, -4, 0},
            {4, 0, -48, -4, 48, 0},
            {0, 0, 0, 0, 0, 0}
        }
    }
};

// c_M times the mean of L_m N_i N_j.
const int kMass[3][6][6] = {
    {
        {30, 12, 12, -4, -4, -4},
        {12, 96, 48, -8, 32, -12},
        {12, 48, 96, -12, 32, -8},
        {-4, -8, -12, 6, -4, 1},
        {-4, 32, 32, -4, 32, -4},
        {-4, -12, -8, 1, -4, 6}
    },
    {
        {6, -8, -4, -4, -12, 1},
        {-8, 96, 32, 12, 48, -12},
        {-4, 32, 32, -4, 32, -4},
        {-4, 12, -4, 30, 12, -4},
        {-12, 48, 32, 12, 96, -8},
        {1, -12, -4, -4, -8, 6}
    },
    {
        {6, -4, -8, 1, -12, -4},
        {-4, 32, 32, -4, 32, -4},
        {-8, 32, 96, -12, 48, 12},
        {1, -4, -12, 6, -8, -4},
        {-12, 32, 48, -8, 96, 12},
        {-4, -4, 12, -4, 12, 30}
    }
};

// c_B times the integral of L_a N_i N_j along an edge from corner a, on its nodes
// from a; the weight of the other corner is the same block reversed.
const int kEdge[3][3] = {
    {7, 4, -1},
    {4, 16, 0},
    {-1, 0, 1}
};

// Local nodes of each edge from its first-named corner: 1-2, 1-3, 2-3; the
// second node is the one whose class flags the edge.
const int kEdgeNodes[3][kEdgeCount] = {{0, 1, 3}, {0, 2, 5}, {3, 4, 5}};

// Filled by position, so the values must follow the member order of AxisymTriangleTables. The
// tables go in as pointers to their first number and lose their dimensions; kNodes and kEdgeCount
// have to agree with the arrays.
const AxisymTriangleTables kTables = {kNodes,         &kStiffness[0][0][0][0], kStiffnessDivisor,
                                      &kMass[0][0][0], kMassDivisor,           kEdgeCount,
                                      &kEdgeNodes[0][0], &kEdge[0][0],         kEdgeDivisor};
} // namespace

CFEMTaskESAxisym2::CFEMTaskESAxisym2(std::vector<CFEMNode*>* nodes,
                                     std::vector<CFEMElement*>* elements,
                                     std::vector<CFEMCurve*>* curves,
                                     std::vector<CFEMRegion*>* regions,
                                     std::vector<CFEMBoundary*>* boundaries,
                                     CFEMGlobalUnitsData* units)
    : CFEMTaskESPlane2(nodes, elements, curves, regions, boundaries, units)
{
    // Assigned after the plane base is constructed, so these values stand whatever the base set.
    m_TaskKind = 1;
    m_Order = 2;
    m_NodesPerElement = 6;
}

CFEMTaskESAxisym2::~CFEMTaskESAxisym2() = default;

void CFEMTaskESAxisym2::AxisymStiffness(CFEMElement* element, double D, double* S)
{
    AxisymTriangleStiffness(kTables, element, D, S);
}

void CFEMTaskESAxisym2::ElementSystem(CFEMElement* element, int row,
                                      const CFEMSystemAssembler& assembler, double s, double* K,
                                      double* f)
{
    // Cleared before the checks, so an element without corners, region or area contributes zeros
    // instead of leftovers from the caller's buffers.
    std::fill(K, K + kNodes * kNodes, 0.0);
    std::fill(f, f + kNodes, 0.0);
    if (!HasElementCorners(element) || !element->Region)
        return;
    const double D = ElementDoubleArea(element);
    if (D == 0.0)
        return;
    CFEMRegion* region = element->Region;
    // The source is sampled at the six nodes, which stands for a quadratic interpolant; a source
    // that varies faster inside an element is seen at these points alone.
    double rho[kNodes];
    for (int j = 0; j < kNodes; ++j)
    {
        double x = 0.0, y = 0.0;
        GetLatticeNodeXY(element, j, x, y);
        rho[j] = region->GetSource(x, y);
    }
    AxisymTriangleSystem(kTables, element, D, region->GetEps(), rho, m_ElementUnknowns[row],
                         assembler, s, K, f);
}

double CFEMTaskESAxisym2::GetEnergy(int region)
{
    // A solution sized for another numbering would be read with the wrong indices, so a count
    // mismatch gives 0 just as a missing solution does.
    if (!m_Solution || !m_ElementUnknowns || m_SolutionCount != m_UnknownCount)
        return 0.0;
    const int rows = std::min<int>(m_ElementCount, static_cast<int>(m_Elements.size()));
    double sum = 0.0;
    double S[kNodes * kNodes];
    for (int e = 0; e < rows; ++e)
    {
        CFEMElement* element = m_Elements[e];
        if (!HasElementCorners(element) || !element->Region)
            continue;
        if (region != 0 && element->Region->GetNumber() != region)
            continue;
        // The stiffness divides by D, so its sign follows the corner order. The magnitude keeps a
        // clockwise element from subtracting its energy.
        const double D = std::fabs(ElementDoubleArea(element));
        if (D == 0.0)
            continue;
        AxisymStiffness(element, D, S);
        const double form =
            ElementQuadraticForm(kNodes, S, m_ElementUnknowns[e], m_Solution, m_UnknownCount);
        sum += element->Region->GetEps() * form;
    }
    // Half of eps E^2 times the full turn 2 pi leaves pi. With potential x on the triangle (0,0),
    // (1,0), (0,1), the form is 1/6 and the energy pi * EPS0 * eps / 6.
    return kPi * EPS0 * sum;
}
