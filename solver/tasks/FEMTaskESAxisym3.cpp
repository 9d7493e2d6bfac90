/*
 * Computes element matrices, loads and field energy for third-order triangles in a body of
 * revolution, with x as the radius. The radius is split into its three corner values, so integrals
 * reduce to fixed integer tables combined with corner coordinates, and no numerical quadrature is
 * needed. ElementSystem combines the stiffness with loads from the region source and from flux
 * edges, reading the element's row of unknowns and the assembler's boundary classes. After the
 * solve, GetEnergy walks the elements and ElementEnergyForm applies the same stiffness to the
 * solution. The element integrals cover one radian, and the full turn enters in GetEnergy's last
 * factor.
 */
#include "FEMTaskESAxisym3.h"

#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMRegion.h"
#include "FEMSystemAssembler.h"

#include <algorithm>
#include <cmath>

namespace
{
// Rounded to ten decimals, which makes energies too large by a relative 3e-12 or so.
const double kPi = 3.1415926536;
const int kNodes = 10;
const int kEdgeCount = 4;   // nodes per edge
// c_K of kStiffness. A constant potential has no gradient, so table rows add up to zero: in T_00,
// row 1 gives 8748 - 8748 - 1944 + 1944 + 396 - 396 = 0. An edit that breaks this makes a constant
// potential carry energy.
const double kStiffnessDivisor = 6720.0;
// c_M of kMass. The entries of the first block add up to 6720, a third of the divisor, since the
// shape functions add up to 1 and L_m has the mean 1/3.
const double kMassDivisor = 20160.0;
// c_B of kEdge, whose rows add up to 364, 1008, 252 and 56. Their total of 1680 is half the
// divisor, the integral of L_a along an edge of unit length.
const double kEdgeDivisor = 3360.0;

// T_km: (c_K / 2) times the mean of L_m (dN_i/dL_k+1 - dN_i/dL_k+2)(dN_j/dL_k+1 - dN_j/dL_k+2),
// k the angle corner, m the radius weight corner.
const int kStiffness[3][3][10][10] = {
    {
        {
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {0, 8748, -8748, -1944, 0, 1944, 396, 0, 0, -396},
            {0, -8748, 8748, 1944, 0, -1944, -396, 0, 0, 396},
            {0, -1944, 1944, 4860, -5832, 972, -468, 324, 324, -180},
            {0, 0, 0, -5832, 11664, -5832, 648, -648, -648, 648},
            {0, 1944, -1944, 972, -5832, 4860, -180, 324, 324, -468},
            {0, 396, -396, -468, 648, -180, 400, -648, 324, -76},
            {0, 0, 0, 324, -648, 324, -648, 1620, -1296, 324},
            {0, 0, 0, 324, -648, 324, 324, -1296, 1620, -648},
            {0, -396, 396, -180, 648, -468, -76, 324, -648, 400}
        },
        {
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {0, 1296, -1296, 162, -648, 486, -234, 162, 162, -90},
            {0, -1296, 1296, -162, 648, -486, 234, -162, -162, 90},
            {0, 162, -162, 4860, -5508, 648, 954, -1296, 648, -306},
            {0, -648, 648, -5508, 7776, -2268, -1188, 2268, -1620, 540},
            {0, 486, -486, 648, -2268, 1620, 234, -972, 972, -234},
            {0, -234, 234, 954, -1188, 234, 2056, -3006, 1206, -256},
            {0, 162, -162, -1296, 2268, -972, -3006, 6156, -3888, 738},
            {0, 162, -162, 648, -1620, 972, 1206, -3888, 3564, -882},
            {0, -90, 90, -306, 540, -234, -256, 738, -882, 400}
        },
        {
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {0, 1296, -1296, -486, 648, -162, 90, -162, -162, 234},
            {0, -1296, 1296, 486, -648, 162, -90, 162, 162, -234},
            {0, -486, 486, 1620, -2268, 648, -234, 972, -972, 234},
            {0, 648, -648, -2268, 7776, -5508, 540, -1620, 2268, -1188},
            {0, -162, 162, 648, -5508, 4860, -306, 648, -1296, 954},
            {0, 90, -90, -234, 540, -306, 400, -882, 738, -256},
            {0, -162, 162, 972, -1620, 648, -882, 3564, -3888, 1206},
            {0, -162, 162, -972, 2268, -1296, 738, -3888, 6156, -3006},
            {0, 234, -234, 234, -1188, 954, -256, 1206, -3006, 2056}
        }
    },
    {
        {
            {2056, 954, -3006, -234, -1188, 1206, 0, 234, 234, -256},
            {954, 4860, -1296, 162, -5508, 648, 0, -162, 648, -306},
            {-3006, -1296, 6156, 162, 2268, -3888, 0, -162, -972, 738},
            {-234, 162, 162, 1296, -648, 162, 0, -1296, 486, -90},
            {-1188, -5508, 2268, -648, 7776, -1620, 0, 648, -2268, 540},
            {1206, 648, -3888, 162, -1620, 3564, 0, -162, 972, -882},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {234, -162, -162, -1296, 648, -162, 0, 1296, -486, 90},
            {234, 648, -972, 486, -2268, 972, 0, -486, 1620, -234},
            {-256, -306, 738, -90, 540, -882, 0, 90, -234, 400}
        },
        {
            {400, -468, -648, 396, 648, 324, 0, -396, -180, -76},
            {-468, 4860, 324, -1944, -5832, 324, 0, 1944, 972, -180},
            {-648, 324, 1620, 0, -648, -1296, 0, 0, 324, 324},
            {396, -1944, 0, 8748, 0, 0, 0, -8748, 1944, -396},
            {648, -5832, -648, 0, 11664, -648, 0, 0, -5832, 648},
            {324, 324, -1296, 0, -648, 1620, 0, 0, 324, -648},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {-396, 1944, 0, -8748, 0, 0, 0, 8748, -1944, 396},
            {-180, 972, 324, 1944, -5832, 324, 0, -1944, 4860, -468},
            {-76, -180, 324, -396, 648, -648, 0, 396, -468, 400}
        },
        {
            {400, -234, -882, 90, 540, 738, 0, -90, -306, -256},
            {-234, 1620, 972, -486, -2268, -972, 0, 486, 648, 234},
            {-882, 972, 3564, -162, -1620, -3888, 0, 162, 648, 1206},
            {90, -486, -162, 1296, 648, -162, 0, -1296, -162, 234},
            {540, -2268, -1620, 648, 7776, 2268, 0, -648, -5508, -1188},
            {738, -972, -3888, -162, 2268, 6156, 0, 162, -1296, -3006},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {-90, 486, 162, -1296, -648, 162, 0, 1296, 162, -234},
            {-306, 648, 648, -162, -5508, -1296, 0, 162, 4860, 954},
            {-256, 234, 1206, 234, -1188, -3006, 0, -234, 954, 2056}
        }
    },
    {
        {
            {2056, -3006, 954, 1206, -1188, -234, -256, 234, 234, 0},
            {-3006, 6156, -1296, -3888, 2268, 162, 738, -972, -162, 0},
            {954, -1296, 4860, 648, -5508, 162, -306, 648, -162, 0},
            {1206, -3888, 648, 3564, -1620, 162, -882, 972, -162, 0},
            {-1188, 2268, -5508, -1620, 7776, -648, 540, -2268, 648, 0},
            {-234, 162, 162, 162, -648, 1296, -90, 486, -1296, 0},
            {-256, 738, -306, -882, 540, -90, 400, -234, 90, 0},
            {234, -972, 648, 972, -2268, 486, -234, 1620, -486, 0},
            {234, -162, -162, -162, 648, -1296, 90, -486, 1296, 0},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
        },
        {
            {400, -882, -234, 738, 540, 90, -256, -306, -90, 0},
            {-882, 3564, 972, -3888, -1620, -162, 1206, 648, 162, 0},
            {-234, 972, 1620, -972, -2268, -486, 234, 648, 486, 0},
            {738, -3888, -972, 6156, 2268, -162, -3006, -1296, 162, 0},
            {540, -1620, -2268, 2268, 7776, 648, -1188, -5508, -648, 0},
            {90, -162, -486, -162, 648, 1296, 234, -162, -1296, 0},
            {-256, 1206, 234, -3006, -1188, 234, 2056, 954, -234, 0},
            {-306, 648, 648, -1296, -5508, -162, 954, 4860, 162, 0},
            {-90, 162, 486, 162, -648, -1296, -234, 162, 1296, 0},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
        },
        {
            {400, -648, -468, 324, 648, 396, -76, -180, -396, 0},
            {-648, 1620, 324, -1296, -648, 0, 324, 324, 0, 0},
            {-468, 324, 4860, 324, -5832, -1944, -180, 972, 1944, 0},
            {324, -1296, 324, 1620, -648, 0, -648, 324, 0, 0},
            {648, -648, -5832, -648, 11664, 0, 648, -5832, 0, 0},
            {396, 0, -1944, 0, 0, 8748, -396, 1944, -8748, 0},
            {-76, 324, -180, -648, 648, -396, 400, -468, 396, 0},
            {-180, 324, 972, 324, -5832, 1944, -468, 4860, -1944, 0},
            {-396, 0, 1944, 0, 0, -8748, 396, -1944, 8748, 0},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
        }
    }
};

// c_M times the mean of L_m N_i N_j.
const int kMass[3][10][10] = {
    {
        {180, 108, 108, -54, 0, -54, 15, 9, 9, 15},
        {108, 972, 486, -243, 486, -243, 45, -81, -81, 63},
        {108, 486, 972, -243, 486, -243, 63, -81, -81, 45},
        {-54, -243, -243, 486, 0, 0, -36, 162, -81, 9},
        {0, 486, 486, 0, 1944, 0, 54, 0, 0, 54},
        {-54, -243, -243, 0, 0, 486, 9, -81, 162, -36},
        {15, 45, 63, -36, 54, 9, 24, -18, 9, 3},
        {9, -81, -81, 162, 0, -81, -18, 162, -81, 9},
        {9, -81, -81, -81, 0, 162, 9, -81, 162, -18},
        {15, 63, 45, 9, 54, -36, 3, 9, -18, 24}
    },
    {
        {24, -36, -18, 45, 54, 9, 15, 63, 9, 3},
        {-36, 486, 162, -243, 0, -81, -54, -243, 0, 9},
        {-18, 162, 162, -81, 0, -81, 9, -81, -81, 9},
        {45, -243, -81, 972, 486, -81, 108, 486, -243, 63},
        {54, 0, 0, 486, 1944, 0, 0, 486, 0, 54},
        {9, -81, -81, -81, 0, 162, 9, -81, 162, -18},
        {15, -54, 9, 108, 0, 9, 180, 108, -54, 15},
        {63, -243, -81, 486, 486, -81, 108, 972, -243, 45},
        {9, 0, -81, -243, 0, 162, -54, -243, 486, -36},
        {3, 9, 9, 63, 54, -18, 15, 45, -36, 24}
    },
    {
        {24, -18, -36, 9, 54, 45, 3, 9, 63, 15},
        {-18, 162, 162, -81, 0, -81, 9, -81, -81, 9},
        {-36, 162, 486, -81, 0, -243, 9, 0, -243, -54},
        {9, -81, -81, 162, 0, -81, -18, 162, -81, 9},
        {54, 0, 0, 0, 1944, 486, 54, 0, 486, 0},
        {45, -81, -243, -81, 486, 972, 63, -243, 486, 108},
        {3, 9, 9, -18, 54, 63, 24, -36, 45, 15},
        {9, -81, 0, 162, 0, -243, -36, 486, -243, -54},
        {63, -81, -243, -81, 486, 486, 45, -243, 972, 108},
        {15, 9, -54, 9, 0, 108, 15, -54, 108, 180}
    }
};

// c_B times the integral of L_a N_i N_j along an edge from corner a, on its nodes
// from a; the weight of the other corner is the same block reversed.
const int kEdge[4][4] = {
    {237, 189, -81, 19},
    {189, 891, -81, 9},
    {-81, -81, 405, 9},
    {19, 9, 9, 19}
};

// Local nodes of each edge from its first-named corner: 1-2, 1-3, 2-3; the
// second node is the one whose class flags the edge.
const int kEdgeNodes[3][kEdgeCount] = {{0, 1, 3, 6}, {0, 2, 5, 9}, {6, 7, 8, 9}};
// Corner indices at the two ends of the edges, row for row with kEdgeNodes, where local nodes 0, 6
// and 9 are the corners. Swapping a pair here alone would weight the flux with the radius of the
// wrong end.
const int kEdgeEnds[3][2] = {{0, 1}, {0, 2}, {1, 2}};

// Must hold before DoubleArea or AxisymStiffness is called, because both read the corner
// coordinates without a test.
bool HasCorners(const CFEMElement* element)
{
    return element && element->Node1 && element->Node2 && element->Node3;
}

// Twice the signed area, positive when the corners run counterclockwise. For (0,0), (2,0), (0,1)
// it is 2 * 1 - 0 * 0 = 2; with the last two corners swapped it is -2.
double DoubleArea(const CFEMElement* e)
{
    return (e->Node2->X - e->Node1->X) * (e->Node3->Y - e->Node1->Y) -
           (e->Node3->X - e->Node1->X) * (e->Node2->Y - e->Node1->Y);
}
} // namespace

CFEMTaskESAxisym3::CFEMTaskESAxisym3(std::vector<CFEMNode*>* nodes,
                                     std::vector<CFEMElement*>* elements,
                                     std::vector<CFEMCurve*>* curves,
                                     std::vector<CFEMRegion*>* regions,
                                     std::vector<CFEMBoundary*>* boundaries,
                                     CFEMGlobalUnitsData* units)
    : CFEMTaskESPlane3(nodes, elements, curves, regions, boundaries, units)
{
    // Set in the body, after the plane base has run, so they replace whatever it stored. The node
    // count must equal kNodes, the length the loops here use for a row of unknowns.
    m_TaskKind = 1;
    m_Order = 3;
    m_NodesPerElement = 10;
}

CFEMTaskESAxisym3::~CFEMTaskESAxisym3() = default;

// Integrates radius times grad N_i . grad N_j over the triangle, without quadrature. The gradient
// product splits into one term per corner angle, and the radius into one term per corner, which
// gives the nine tables. The caller must ensure that the corners exist and D is not zero, and S
// needs room for 100 values.
void CFEMTaskESAxisym3::AxisymStiffness(CFEMElement* element, double D, double* S)
{
    const double x[3] = {element->Node1->X, element->Node2->X, element->Node3->X};
    const double y[3] = {element->Node1->Y, element->Node2->Y, element->Node3->Y};
    // corner dot products (P2 - P1).(P3 - P1), (P1 - P2).(P3 - P2), (P1 - P3).(P2 - P3)
    double d[3];
    // The indices a and b step cyclically through the other two corners. A right angle gives d = 0
    // and drops its three tables, while an obtuse angle gives a negative weight. Renumbering the
    // corners does not alter the dot products, so the sign of the result comes from D.
    for (int k = 0; k < 3; ++k)
    {
        const int a = (k + 1) % 3, b = (k + 2) % 3;
        d[k] = (x[a] - x[k]) * (x[b] - x[k]) + (y[a] - y[k]) * (y[b] - y[k]);
    }
    // The area D / 2 times the 1 / D^2 of the gradient product leaves 1 / (2 D); the remaining 2
    // is already in the tables.
    const double scale = 1.0 / (kStiffnessDivisor * D);
    for (int i = 0; i < kNodes; ++i)
        for (int j = 0; j < kNodes; ++j)
        {
            // On the triangle (0,0), (1,0), (0,1), D is 1, d is {0, 1, 1} and the radii are {0, 1,
            // 0}. Entry (0,0) then takes 400 from T_11 and 400 from T_21, giving 800 / 6720, about
            // 0.119.
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum += d[k] * (x[0] * kStiffness[k][0][i][j] + x[1] * kStiffness[k][1][i][j] +
                               x[2] * kStiffness[k][2][i][j]);
            // Assigned, not added, so earlier contents of S do not matter.
            S[i * kNodes + j] = scale * sum;
        }
}

// Builds the 10 x 10 matrix K and the load f of one element. The row must be the element's own row
// in the unknown table, as the flux part finds its boundary data through it. Both load parts are
// divided by s while K is not, so s sets the scale of the loads against the matrix.
void CFEMTaskESAxisym3::ElementSystem(CFEMElement* element, int row,
                                      const CFEMSystemAssembler& assembler, double s, double* K,
                                      double* f)
{
    // Zeroed ahead of the early returns: an element that is skipped then adds nothing when the
    // caller uses K and f.
    std::fill(K, K + kNodes * kNodes, 0.0);
    std::fill(f, f + kNodes, 0.0);
    if (!HasCorners(element) || !element->Region)
        return;
    // The sign is kept here, and it carries into both the stiffness and the source load.
    const double D = DoubleArea(element);
    if (D == 0.0)
        return;
    CFEMRegion* region = element->Region;
    const double eps = region->GetEps();
    AxisymStiffness(element, D, K);
    // The material factor is applied here because AxisymStiffness is shared with the energy, where
    // GetEnergy multiplies by it instead.
    for (int i = 0; i < kNodes * kNodes; ++i)
        K[i] *= eps;

    const double r[3] = {element->Node1->X, element->Node2->X, element->Node3->X};
    // Unknowns are stored from 1, so the code below subtracts 1 before indexing.
    const int* t = m_ElementUnknowns[row];
    const int n = assembler.GetUnknownCount();
    // Source values at the ten lattice nodes. The load treats the source as their cubic
    // interpolant, so a source up to third order in x and y is integrated without approximation
    // apart from rounding.
    double rho[kNodes];
    for (int j = 0; j < kNodes; ++j)
    {
        double x = 0.0, y = 0.0;
        GetLatticeNodeXY(element, j, x, y);
        rho[j] = region->GetSource(x, y);
    }
    // The full radius-weighted integral of N_i rho_h, as the field equation asks.
    const double load = (0.5 * D / kMassDivisor) / s;
    for (int i = 0; i < kNodes; ++i)
    {
        // Row i of the mass matrix applied to the source values, with the radius blended from the
        // three corner blocks. With all radii and values equal to 1, a corner node's sum is a
        // thirtieth of the divisor, so it receives 1/30 of the element's area.
        double sum = 0.0;
        for (int j = 0; j < kNodes; ++j)
            sum += (r[0] * kMass[0][i][j] + r[1] * kMass[1][i][j] + r[2] * kMass[2][i][j]) * rho[j];
        f[i] = load * sum;
    }

    CFEMNode* corner[3] = {element->Node1, element->Node2, element->Node3};
    // Adds the prescribed flux on the element's edges to the source load. An edge counts when its
    // second node has the flux class; that node is inside the edge and belongs to no other edge of
    // the element, whereas a corner shared by two edges could not tell which one carries the flux.
    for (int k = 0; k < 3; ++k)
    {
        const int* nodes = kEdgeNodes[k];
        const int flag = t[nodes[1]] - 1;
        // The range test comes first, as it protects the read of m_Class from a missing or foreign
        // unknown.
        if (flag < 0 || flag >= n || assembler.m_Class[flag] != CFEMSystemAssembler::ClassFlux)
            continue;
        CFEMNode* a = corner[kEdgeEnds[k][0]];
        CFEMNode* b = corner[kEdgeEnds[k][1]];
        const double L = std::hypot(b->X - a->X, b->Y - a->Y);
        double g[kEdgeCount];
        for (int j = 0; j < kEdgeCount; ++j)
        {
            // Nodes of another class, such as an end where a different boundary starts, count as
            // zero flux. The cubic interpolant then runs from the given flux to zero at that end.
            const int u = t[nodes[j]] - 1;
            g[j] = u >= 0 && u < n && assembler.m_Class[u] == CFEMSystemAssembler::ClassFlux
                       ? assembler.m_Flux[u]
                       : 0.0;
        }
        // The edge length takes the place of the area as the measure. Like the source load, it
        // leaves out the full-turn factor.
        const double scale = (L / kEdgeDivisor) / s;
        const int last = kEdgeCount - 1;
        for (int i = 0; i < kEdgeCount; ++i)
        {
            // With both radii and the flux equal to 1, an end node gets (364 + 56) / 3360 = 1/8 of
            // the length and an inner node (1008 + 252) / 3360 = 3/8. If the first end lies on the
            // axis, its radius is 0 and its node drops to 56 / 3360 = 1/60.
            double sum = 0.0;
            // weight of the first corner: the block; of the second: the block reversed
            for (int j = 0; j < kEdgeCount; ++j)
                sum += (a->X * kEdge[i][j] + b->X * kEdge[last - i][last - j]) * g[j];
            // Added on top of the source load, and a corner can receive shares from two edges.
            f[nodes[i]] += scale * sum;
        }
    }
}

// Returns U^T S U, the radius-weighted integral of the squared gradient over the element, without
// eps, EPS0 or the angle. It tests the area alone: corners, the solution and a valid row are up to
// the caller, and GetEnergy checks them first.
double CFEMTaskESAxisym3::ElementEnergyForm(CFEMElement* element, int row)
{
    // The stiffness changes sign with D, so the magnitude gives an element the same energy in
    // either corner order.
    const double D = std::fabs(DoubleArea(element));
    if (D == 0.0)
        return 0.0;
    double S[kNodes * kNodes];
    AxisymStiffness(element, D, S);
    const int* t = m_ElementUnknowns[row];
    double U[kNodes];
    for (int k = 0; k < kNodes; ++k)
    {
        // A table entry outside the numbering counts as potential 0 instead of reading beyond the
        // solution.
        const int u = t[k] - 1;
        U[k] = u >= 0 && u < m_UnknownCount ? m_Solution[u] : 0.0;
    }
    double form = 0.0;
    // Multiplies S by U row by row and takes the product with U in the same pass, so no second
    // vector is needed.
    for (int i = 0; i < kNodes; ++i)
    {
        double sum = 0.0;
        for (int j = 0; j < kNodes; ++j)
            sum += S[i * kNodes + j] * U[j];
        form += U[i] * sum;
    }
    return form;
}

double CFEMTaskESAxisym3::GetEnergy(int region)
{
    // The last test catches a solution made for a different number of unknowns, which the current
    // table would index wrongly. The result is then 0, which a caller can't tell apart from a
    // field without energy.
    if (!m_Solution || !m_ElementUnknowns || m_SolutionCount != m_UnknownCount)
        return 0.0;
    // The smaller of the two counts, so the loop stays inside both the element list and the
    // recorded element count if they differ.
    const int rows = std::min<int>(m_ElementCount, static_cast<int>(m_Elements.size()));
    double sum = 0.0;
    for (int e = 0; e < rows; ++e)
    {
        CFEMElement* element = m_Elements[e];
        // Has to precede the region comparison and the energy call, which dereference the region
        // and the corners.
        if (!HasCorners(element) || !element->Region)
            continue;
        // Region 0 lets every region through. A number that no element carries leaves the sum at
        // 0.
        if (region != 0 && element->Region->GetNumber() != region)
            continue;
        sum += element->Region->GetEps() * ElementEnergyForm(element, e);
    }
    // The factor 1/2 of the energy density and the 2 pi of a full turn combine to pi. EPS0 is
    // applied once here because GetEps is used as a factor relative to it.
    return kPi * EPS0 * sum;
}
