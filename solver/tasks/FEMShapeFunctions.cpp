/*
 * Evaluates Lagrange shape functions on triangles of order 2 to 4 and builds the element matrices
 * and loads of the quadratic one. The exponent tables fix the local node numbering, and the closed
 * forms, the derivatives, the matrix tables and the edge node lists all depend on that same order.
 * A shape function is the product of three Silvester polynomials, one per barycentric coordinate,
 * with the node's exponents as degrees. The XY variants first convert a point through the element
 * and then call the barycentric versions.
 */
#include "FEMShapeFunctions.h"

#include "FEMElement.h"
#include "FEMNode.h"

#include <cmath>

const int g_LatticeExponents2[6][3] = {{2, 0, 0}, {1, 1, 0}, {1, 0, 1},
                                       {0, 2, 0}, {0, 1, 1}, {0, 0, 2}};
const int g_LatticeExponents3[10][3] = {{3, 0, 0}, {2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {1, 1, 1},
                                        {1, 0, 2}, {0, 3, 0}, {0, 2, 1}, {0, 1, 2}, {0, 0, 3}};
const int g_LatticeExponents4[15][3] = {{4, 0, 0}, {3, 1, 0}, {3, 0, 1}, {2, 2, 0}, {2, 1, 1},
                                        {2, 0, 2}, {1, 3, 0}, {1, 2, 1}, {1, 1, 2}, {1, 0, 3},
                                        {0, 4, 0}, {0, 3, 1}, {0, 2, 2}, {0, 1, 3}, {0, 0, 4}};

const int (*GetLatticeExponents(int p))[3]
{
    switch (p)
    {
    case 2: return g_LatticeExponents2;
    case 3: return g_LatticeExponents3;
    case 4: return g_LatticeExponents4;
    default: return nullptr;
    }
}

// The node is the average of the corners weighted by its exponents: for p = 3 and k = 1 they are
// {2, 1, 0}, so x = (2 * x1 + x2) / 3.
void GetLatticePointXY(const CFEMElement* element, int p, int k, double& x, double& y)
{
    const int(*table)[3] = GetLatticeExponents(p);
    if (!table || !element || !element->Node1 || !element->Node2 || !element->Node3 || k < 0 ||
        k >= (p + 1) * (p + 2) / 2)
        return;
    const int* e = table[k];
    const double order = p;
    x = (e[0] * element->Node1->X + e[1] * element->Node2->X + e[2] * element->Node3->X) / order;
    y = (e[0] * element->Node1->Y + e[1] * element->Node2->Y + e[2] * element->Node3->Y) / order;
}

// The factors vanish at L = 0, 1/p, ... (m - 1)/p, and the division by m! makes the value 1 at L =
// m/p: m = 2, p = 3, L = 2/3 gives 2 * 1 / 2 = 1. This is what makes a shape function 1 at its own
// node and 0 at the others.
double SilvesterPolynomial(int m, int p, double L)
{
    if (m <= 0)
        return 1.0;
    double value = 1.0;
    double factorial = 1.0;
    for (int s = 0; s < m; ++s)
    {
        value *= p * L - s;
        factorial *= s + 1;
    }
    return value / factorial;
}

double SilvesterDerivative(int m, int p, double L)
{
    if (m <= 0)
        return 0.0;
    // Product rule over the m linear factors.
    double factorial = 1.0;
    for (int s = 1; s <= m; ++s)
        factorial *= s;
    double sum = 0.0;
    for (int skip = 0; skip < m; ++skip)
    {
        // The skipped factor p * L - s contributes its derivative p. For m = 2, p = 2, L = 1 the
        // terms are 2 * 1 and 2 * 2, and 6 / 2! = 3, the slope of L * (2L - 1) at 1.
        double term = p;
        for (int s = 0; s < m; ++s)
            if (s != skip)
                term *= p * L - s;
        sum += term;
    }
    return sum / factorial;
}

// Written-out Silvester products in the order of g_LatticeExponents2: node 1 has exponents {1, 1,
// 0}, hence 2 * L1 * 2 * L2 = 4 * L1 * L2. A change of the table's order must be repeated in these
// cases.
double ShapeFunction2(int k, double L1, double L2, double L3)
{
    switch (k)
    {
    case 0: return L1 * (2.0 * L1 - 1.0);
    case 1: return 4.0 * L1 * L2;
    case 2: return 4.0 * L1 * L3;
    case 3: return L2 * (2.0 * L2 - 1.0);
    case 4: return 4.0 * L2 * L3;
    case 5: return L3 * (2.0 * L3 - 1.0);
    default: return 0.0;
    }
}

// The same products for g_LatticeExponents3; node 4 with {1, 1, 1} is the interior node, 3 * L1 *
// 3 * L2 * 3 * L3, and vanishes on all three edges.
double ShapeFunction3(int k, double L1, double L2, double L3)
{
    switch (k)
    {
    case 0: return 0.5 * L1 * (3.0 * L1 - 1.0) * (3.0 * L1 - 2.0);
    case 1: return 4.5 * L1 * (3.0 * L1 - 1.0) * L2;
    case 2: return 4.5 * L1 * (3.0 * L1 - 1.0) * L3;
    case 3: return 4.5 * L1 * L2 * (3.0 * L2 - 1.0);
    case 4: return 27.0 * L1 * L2 * L3;
    case 5: return 4.5 * L1 * L3 * (3.0 * L3 - 1.0);
    case 6: return 0.5 * L2 * (3.0 * L2 - 1.0) * (3.0 * L2 - 2.0);
    case 7: return 4.5 * L2 * (3.0 * L2 - 1.0) * L3;
    case 8: return 4.5 * L2 * L3 * (3.0 * L3 - 1.0);
    case 9: return 0.5 * L3 * (3.0 * L3 - 1.0) * (3.0 * L3 - 2.0);
    default: return 0.0;
    }
}

double ShapeFunction4(int k, double L1, double L2, double L3)
{
    // The check comes before the table access, as k indexes g_LatticeExponents4 directly.
    if (k < 0 || k >= 15)
        return 0.0;
    const int* e = g_LatticeExponents4[k];
    return SilvesterPolynomial(e[0], 4, L1) * SilvesterPolynomial(e[1], 4, L2) *
           SilvesterPolynomial(e[2], 4, L3);
}

namespace
{
// Returns false for a missing element or corner, which the XY functions turn into a value of 0.0.
// The coordinates are zeroed before the element is asked, so they are defined whatever it writes.
bool Barycentric(CFEMElement* element, double x, double y, double& L1, double& L2, double& L3)
{
    if (!element || !element->Node1 || !element->Node2 || !element->Node3)
        return false;
    L1 = L2 = L3 = 0.0;
    element->GetSimplexCoordinate(x, y, L1, L2, L3);
    return true;
}
} // namespace

double ShapeFunction2XY(CFEMElement* element, int k, double x, double y)
{
    double L1, L2, L3;
    return Barycentric(element, x, y, L1, L2, L3) ? ShapeFunction2(k, L1, L2, L3) : 0.0;
}

double ShapeFunction3XY(CFEMElement* element, int k, double x, double y)
{
    double L1, L2, L3;
    return Barycentric(element, x, y, L1, L2, L3) ? ShapeFunction3(k, L1, L2, L3) : 0.0;
}

double ShapeFunction4XY(CFEMElement* element, int k, double x, double y)
{
    double L1, L2, L3;
    return Barycentric(element, x, y, L1, L2, L3) ? ShapeFunction4(k, L1, L2, L3) : 0.0;
}

void ShapeFunctionDerivatives(int p, int k, double L1, double L2, double L3, double& d1,
                              double& d2, double& d3)
{
    // Cleared first, so that an unsupported order or node leaves zeros in the outputs.
    d1 = d2 = d3 = 0.0;
    const int(*table)[3] = GetLatticeExponents(p);
    if (!table || k < 0 || k >= (p + 1) * (p + 2) / 2)
        return;
    const int* e = table[k];
    double r1 = SilvesterPolynomial(e[0], p, L1);
    double r2 = SilvesterPolynomial(e[1], p, L2);
    double r3 = SilvesterPolynomial(e[2], p, L3);
    // Each partial differentiates one factor and keeps the other two. A gradient in x and y still
    // needs the chain rule with the gradients of L1, L2 and L3.
    d1 = SilvesterDerivative(e[0], p, L1) * r2 * r3;
    d2 = r1 * SilvesterDerivative(e[1], p, L2) * r3;
    d3 = r1 * r2 * SilvesterDerivative(e[2], p, L3);
}

namespace
{
// Universal stiffness matrices of the quadratic triangle for the angles at the
// corners 1, 2 and 3, times 6; mass matrix times 180 / area.
const double kT1[36] = {0, 0, 0,  0,  0,  0, 0, 8,  -8, 0, 0,  0, 0, -8, 8, 0,  0,  0,
                        0, 0, 0,  3,  -4, 1, 0, 0,  0,  -4, 8, -4, 0, 0,  0, 1, -4, 3};
// In all three stiffness tables each row sums to zero, so a constant nodal field yields no flux.
const double kT2[36] = {3,  0, -4, 0, 0, 1,  0, 8,  0, 0, -8, 0, -4, 0, 8, 0, 0, -4,
                        0,  0, 0,  0, 0, 0,  0, -8, 0, 0, 8,  0, 1,  0, -4, 0, 0, 3};
const double kT3[36] = {3, -4, 0,  1,  0, 0, -4, 8, 0, -4, 0,  0, 0, 0, 8, 0, -8, 0,
                        1, -4, 0,  3,  0, 0, 0,  0, -8, 0, 8,  0, 0, 0, 0, 0, 0,  0};
// Corner rows sum to 0 and mid-side rows to 60: a uniform rho of 1 puts area / 3 on each mid-side
// node and nothing on the corners.
const double kM[36] = {6,  0,  0,  -1, -4, -1, 0,  32, 16, 0, 16, -4, 0,  16, 32, -4, 16, 0,
                       -1, 0,  -4, 6,  0,  -1, -4, 16, 16, 0, 32, 0,  -1, -4, 0,  -1, 0,  6};
// The rows sum to 10, 40 and 10, so a uniform g of 1 is shared as L/6, 2L/3 and L/6.
const double kB[9] = {8, 4, -2, 4, 32, 4, -2, 4, 8};
const int kEdgeNodes[3][3] = {{0, 1, 3}, {0, 2, 5}, {3, 4, 5}};
} // namespace

void QuadraticStiffness(double x1, double y1, double x2, double y2, double x3, double y3,
                        double D, double* S)
{
    // d1, d2 and d3 are the dot products of the two sides meeting at each corner; divided by the
    // doubled area D they are the cotangents of the angles. For (0, 0), (1, 0), (0, 1) with D = 1
    // they are 0, 1 and 1, and S[0] = (3 + 3) / 6 = 1. D must not be zero, and a negative D flips
    // the sign of the whole matrix.
    double d1 = (x2 - x1) * (x3 - x1) + (y2 - y1) * (y3 - y1);
    double d2 = (x1 - x2) * (x3 - x2) + (y1 - y2) * (y3 - y2);
    double d3 = (x1 - x3) * (x2 - x3) + (y1 - y3) * (y2 - y3);
    double factor = 1.0 / (6.0 * D);
    for (int i = 0; i < 36; ++i)
        S[i] = factor * (d1 * kT1[i] + d2 * kT2[i] + d3 * kT3[i]);
}

void QuadraticMassLoad(double area, double scale, const double* rho, double* f)
{
    double factor = area / 180.0 * scale;
    for (int i = 0; i < 6; ++i)
    {
        double sum = 0.0;
        for (int j = 0; j < 6; ++j)
            sum += kM[i * 6 + j] * rho[j];
        f[i] += factor * sum;
    }
}

void QuadraticEdgeLoad(int edge, double L, double scale, const double* g, double* f)
{
    if (edge < 0 || edge > 2)
        return;
    const int* nodes = kEdgeNodes[edge];
    double factor = L / 60.0 * scale;
    for (int i = 0; i < 3; ++i)
    {
        double sum = 0.0;
        // g and f are indexed by the element's six local nodes, not by position along the edge; f
        // changes only at the edge's three nodes.
        for (int j = 0; j < 3; ++j)
            sum += kB[i * 3 + j] * g[nodes[j]];
        f[nodes[i]] += factor * sum;
    }
}

const int* QuadraticEdgeNodes(int edge)
{
    return edge >= 0 && edge <= 2 ? kEdgeNodes[edge] : nullptr;
}
