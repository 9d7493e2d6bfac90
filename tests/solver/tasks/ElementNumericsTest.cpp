/*
 * Checks the numerical building blocks of triangular elements of order 2 to 4 by computing the
 * same quantity in a second, independent way. Shape functions are held against their lattice
 * definition and the Silvester product, derivatives against central differences, the stiffness
 * matrix against three-point quadrature. The lattice exponents tie the tests together: row k gives
 * the position of node k, and the load, edge and point tests rely on that same numbering. The
 * remaining tests cover list and range helpers, the dense solver and point location. The tests
 * share no mutable state, so they can run in any order.
 */
#include "FEMShapeFunctions.h"
#include "FEMTaskTools.h"

#include "TaskTestMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Arguments are the node index and then the three barycentric coordinates. The common signature
// lets one loop run over the functions of different orders.
typedef double (*Shape)(int, double, double, double);

struct OrderCase
{
    int p;
    Shape shape;
};

const OrderCase kOrders[] = {{2, ShapeFunction2}, {3, ShapeFunction3}, {4, ShapeFunction4}};

// Counts the triples of non-negative integers that sum to p: 6 for p = 2, 10 for p = 3, 15 for p =
// 4. One of two neighbouring integers is even, so the division leaves no remainder.
int NodeCount(int p) { return (p + 1) * (p + 2) / 2; }
} // namespace

TEST(ElementNumerics, ShapeFunctionsAreLagrangeBasesOfEveryOrder)
{
    for (const OrderCase& order : kOrders)
    {
        // Each row holds three integer exponents. The pointer is asserted at once because the
        // loops below dereference it.
        const int(*e)[3] = GetLatticeExponents(order.p);
        ASSERT_NE(e, nullptr);
        const int m = NodeCount(order.p);
        for (int k = 0; k < m; ++k)
        {
            // Lattice rows: i falls, then j falls within the row.
            EXPECT_EQ(e[k][0] + e[k][1] + e[k][2], order.p);
            // The strict comparison also rules out repeated rows. For p = 2 the order is (2,0,0),
            // (1,1,0), (1,0,1), (0,2,0), (0,1,1), (0,0,2).
            if (k > 0)
            {
                EXPECT_TRUE(e[k][0] < e[k - 1][0] ||
                            (e[k][0] == e[k - 1][0] && e[k][1] < e[k - 1][1]));
            }
            for (int l = 0; l < m; ++l)
            {
                // Node l sits at its exponents divided by p, so (1,1,0) of order 2 becomes (0.5,
                // 0.5, 0). Without the cast, integer division would turn 1/2 into 0.
                double L1 = double(e[l][0]) / order.p, L2 = double(e[l][1]) / order.p,
                       L3 = double(e[l][2]) / order.p;
                EXPECT_NEAR(order.shape(k, L1, L2, L3), k == l ? 1.0 : 0.0, 1e-13)
                    << "p " << order.p << " k " << k << " l " << l;
            }
        }
        // Partition of unity at scattered points.
        for (int s = 0; s < 20; ++s)
        {
            // L1 stays below 0.7 and L2 takes a fraction of what is left, so L3 remains positive
            // and the point lies in the triangle. For s = 1 this gives L1 = 0.259, L2 = 0.741 *
            // 0.61 = 0.452 and L3 = 0.289.
            double L1 = std::fmod(0.37 * s, 1.0) * 0.7, L2 = (1.0 - L1) * std::fmod(0.61 * s, 1.0);
            double L3 = 1.0 - L1 - L2, sum = 0.0;
            for (int k = 0; k < m; ++k)
                sum += order.shape(k, L1, L2, L3);
            EXPECT_NEAR(sum, 1.0, 1e-13);
        }
        // An index just below or just above the valid range must yield exactly 0, hence the
        // comparison without a tolerance.
        EXPECT_EQ(order.shape(-1, 0.2, 0.3, 0.5), 0.0);
        EXPECT_EQ(order.shape(m, 0.2, 0.3, 0.5), 0.0);
    }
}

TEST(ElementNumerics, ExpandedFormsEqualTheSilvesterProduct)
{
    for (int p = 2; p <= 3; ++p)
    {
        Shape shape = p == 2 ? ShapeFunction2 : ShapeFunction3;
        const int(*e)[3] = GetLatticeExponents(p);
        for (int k = 0; k < NodeCount(p); ++k)
        {
            // The coordinates sum to 1 and none is a multiple of 1/2 or 1/3. No factor of the
            // product vanishes here, so a wrong factor cannot hide behind a zero.
            double L1 = 0.21, L2 = 0.33, L3 = 0.46;
            double product = SilvesterPolynomial(e[k][0], p, L1) * SilvesterPolynomial(e[k][1], p, L2) *
                             SilvesterPolynomial(e[k][2], p, L3);
            EXPECT_NEAR(shape(k, L1, L2, L3), product, 1e-14);
        }
    }
    // Degree 0 is the empty product, which is 1 at any coordinate.
    EXPECT_EQ(SilvesterPolynomial(0, 3, 0.7), 1.0);
    // With p * L = 2 * 0.25 = 0.5 the factors are 0.5 and 0.5 - 1, divided by 2!, which gives
    // -0.125.
    EXPECT_DOUBLE_EQ(SilvesterPolynomial(2, 2, 0.25), (0.5 * -0.5) / 2.0);
}

TEST(ElementNumerics, DerivativesMatchDifferenceQuotients)
{
    // The central difference has a truncation error of order h squared and a rounding error near
    // 1e-16 / h = 1e-10, both well under the tolerance of 1e-7.
    const double h = 1e-6;
    for (const OrderCase& order : kOrders)
        for (int k = 0; k < NodeCount(order.p); ++k)
        {
            double L[3] = {0.23, 0.41, 0.36}, d[3];
            ShapeFunctionDerivatives(order.p, k, L[0], L[1], L[2], d[0], d[1], d[2]);
            for (int c = 0; c < 3; ++c)
            {
                // Only coordinate c moves, so the three no longer sum to 1. The derivatives are
                // therefore partials in three independent coordinates, and a shape function that
                // replaced L3 by 1 - L1 - L2 would fail here.
                double up[3] = {L[0], L[1], L[2]}, down[3] = {L[0], L[1], L[2]};
                up[c] += h;
                down[c] -= h;
                double quotient = (order.shape(k, up[0], up[1], up[2]) -
                                   order.shape(k, down[0], down[1], down[2])) / (2 * h);
                EXPECT_NEAR(d[c], quotient, 1e-7);
            }
        }
}

TEST(ElementNumerics, QuadraticStiffnessIsTheExactIntegral)
{
    // Any triangle: grad N_i . grad N_j is quadratic, so the 3-point rule is exact.
    const double x1 = 0.1, y1 = -0.2, x2 = 1.3, y2 = 0.4, x3 = 0.2, y3 = 0.9;
    // Twice the signed area, positive for counter-clockwise corners: 1.2 * 1.1 - 0.1 * 0.6 = 1.26.
    const double D = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    double S[36];
    QuadraticStiffness(x1, y1, x2, y2, x3, y3, D, S);
    // Constant gradients of the barycentric coordinates. The numerators cancel in the sum, as they
    // must because L1 + L2 + L3 is constant.
    const double gx[3] = {(y2 - y3) / D, (y3 - y1) / D, (y1 - y2) / D};
    const double gy[3] = {(x3 - x2) / D, (x1 - x3) / D, (x2 - x1) / D};
    const double pts[3][3] = {{2. / 3, 1. / 6, 1. / 6}, {1. / 6, 2. / 3, 1. / 6}, {1. / 6, 1. / 6, 2. / 3}};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
        {
            double integral = 0.0;
            for (const auto& L : pts)
            {
                double a[3], b[3];
                ShapeFunctionDerivatives(2, i, L[0], L[1], L[2], a[0], a[1], a[2]);
                ShapeFunctionDerivatives(2, j, L[0], L[1], L[2], b[0], b[1], b[2]);
                double ix = 0, iy = 0, jx = 0, jy = 0;
                for (int c = 0; c < 3; ++c)
                {
                    // Chain rule: the derivative in x is the sum over c of dN/dLc times dLc/dx,
                    // and likewise for y.
                    ix += a[c] * gx[c];
                    iy += a[c] * gy[c];
                    jx += b[c] * gx[c];
                    jy += b[c] * gy[c];
                }
                // D / 2 is the area and each of the three points weighs a third of it, here 1.26 /
                // 6 = 0.21.
                integral += (ix * jx + iy * jy) * D / 2.0 / 3.0;
            }
            EXPECT_NEAR(S[i * 6 + j], integral, 1e-12) << i << "," << j;
        }
}

TEST(ElementNumerics, MassAndEdgeLoadsIntegrateTheShapeFunctions)
{
    // A constant density: corners take 0, edge middles a third of the area each.
    const double area = 0.75;
    const double one[6] = {1, 1, 1, 1, 1, 1};
    double f[6] = {0};
    QuadraticMassLoad(area, 2.0, one, f);
    // The non-zero entries 1, 2 and 4 are the edge middles (1,1,0), (1,0,1) and (0,1,1). With the
    // factor 2 each receives 0.5, and the total 1.5 equals the density times the area.
    const double expected[6] = {0, area / 3, area / 3, 0, area / 3, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(f[i], 2.0 * expected[i], 1e-15);
    // A constant flux on edge 2-3 of length 3: L/6, 2L/3, L/6 on nodes 3, 4, 5.
    double g[6] = {0, 0, 0, 1, 1, 1}, e[6] = {0};
    // The three loads 0.5 + 2 + 0.5 add up to 3, the unit flux times the edge length.
    QuadraticEdgeLoad(2, 3.0, 1.0, g, e);
    EXPECT_NEAR(e[3], 0.5, 1e-15);
    EXPECT_NEAR(e[4], 2.0, 1e-15);
    EXPECT_NEAR(e[5], 0.5, 1e-15);
    EXPECT_EQ(e[0] + e[1] + e[2], 0.0);
    // The order along an edge is corner, middle, corner: (2,0,0), (1,0,1), (0,0,2) are rows 0, 2
    // and 5.
    const int* edge13 = QuadraticEdgeNodes(1);
    EXPECT_EQ(edge13[0], 0);
    EXPECT_EQ(edge13[1], 2);
    EXPECT_EQ(edge13[2], 5);
}

TEST(ElementNumerics, ShapeAtPointUsesTheElementCoordinates)
{
    // On this triangle L2 = x / 2, L3 = y / 2 and L1 is the rest, so (1, 0) maps to (0.5, 0.5, 0).
    CFEMNode a(0, 0, 1), b(2, 0, 2), c(0, 2, 3);
    CFEMElement element(&a, &b, &c, nullptr, 1);
    // Middle of edge 1-2 is node 1 of order 2; at corner 3 only N5 is 1.
    EXPECT_NEAR(ShapeFunction2XY(&element, 1, 1.0, 0.0), 1.0, 1e-15);
    EXPECT_NEAR(ShapeFunction2XY(&element, 5, 0.0, 2.0), 1.0, 1e-15);
    // The centroid has the coordinates (1,1,1)/3, which is row 4 of the order 3 lattice.
    EXPECT_NEAR(ShapeFunction3XY(&element, 4, 2.0 / 3, 2.0 / 3), 1.0, 1e-14);
    EXPECT_NEAR(ShapeFunction4XY(&element, 4, 0.5, 0.5), 1.0, 1e-14);   // (2,1,1)/4
    EXPECT_EQ(ShapeFunction2XY(nullptr, 0, 0, 0), 0.0);
}

TEST(ElementNumerics, ListAndRangeHelpers)
{
    // Both extremes occur twice, and the lower index is expected in each case.
    const double values[5] = {3, 1, 1, 4, 4};
    int low = -1, high = -1;
    FindMinMaxIndex(5, values, &low, &high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 3);

    std::vector<std::pair<double, CFEMBoundary*>> list;
    AddUniqueAbscissa(0.5, nullptr, list);
    // A gap of 1e-9 counts as the same abscissa and is dropped, while the gap of 1e-5 below makes
    // a new entry.
    AddUniqueAbscissa(0.500000001, nullptr, list);
    AddUniqueAbscissa(0.50001, nullptr, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].first, 0.50001);

    double basis[10] = {0};
    GetPolynomialBasis(3, 2.0, 3.0, basis);
    // Monomials by rising degree and falling power of x. The last four are 8, 2 * 2 * 3 = 12, 2 *
    // 3 * 3 = 18 and 27.
    const double cubic[10] = {1, 2, 3, 4, 6, 9, 8, 12, 18, 27};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(basis[i], cubic[i]);
    double untouched[6] = {7, 7, 7, 7, 7, 7};
    GetPolynomialBasis(4, 1.0, 1.0, untouched);
    EXPECT_EQ(untouched[0], 7.0);

    int column[9] = {9, 3, 7, 1, 8, 2, 6, 4, 5};
    // The arguments are the first index and the count, not the last index: entries 2 to 7 are
    // sorted, and 0, 1 and 8 keep their place.
    SortColumn(column, 2, 6);
    const int sorted[9] = {9, 3, 1, 2, 4, 6, 7, 8, 5};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(column[i], sorted[i]);

    TaskTestMesh mesh(2, 1, 0, 0, 2, 1);
    // The box starts inverted so that the first element replaces all four bounds. A null element
    // later leaves it as it is.
    double minX = 10, minY = 10, maxX = -10, maxY = -10;
    UpdateElementMinMaxXY(mesh.elements[1], minX, minY, maxX, maxY);
    EXPECT_EQ(minX, 0.0);
    EXPECT_EQ(maxX, 1.0);
    EXPECT_EQ(maxY, 1.0);
    UpdateElementMinMaxXY(nullptr, minX, minY, maxX, maxY);
    EXPECT_EQ(maxX, 1.0);
    std::vector<CFEMElement*> around;
    AddNodeElements(mesh.Node(1, 0), around);
    AddNodeElements(mesh.Node(1, 1), around);
    EXPECT_EQ(around.size(), 4u);   // every element touches the middle column
}

TEST(ElementNumerics, DenseLUSolvesAndRefusesSingularSystems)
{
    // The zero in the first pivot position forces a row exchange.
    double a[9] = {0, 2, 1, 1, 1, 1, 2, 1, 0};
    double b1[3] = {3, 3, 3}, b2[3] = {1, 2, 3};
    double copy[9];
    // The residuals need the original matrix, so it is saved before the solver gets its writable
    // array. The right sides come back as solutions; b1 becomes (1, 1, 1).
    std::copy(a, a + 9, copy);
    ASSERT_TRUE(SolveDenseLU(3, a, b1, b2));
    for (int i = 0; i < 3; ++i)
    {
        double r1 = 0, r2 = 0;
        for (int j = 0; j < 3; ++j)
        {
            r1 += copy[i * 3 + j] * b1[j];
            r2 += copy[i * 3 + j] * b2[j];
        }
        EXPECT_NEAR(r1, 3.0, 1e-14);
        EXPECT_NEAR(r2, i + 1.0, 1e-14);
    }
    // The second row is twice the first, so elimination leaves a zero pivot.
    double singular[4] = {1, 2, 2, 4}, r[2] = {1, 1};
    EXPECT_FALSE(SolveDenseLU(2, singular, r, nullptr));
}

TEST(ElementNumerics, PointOnASharedEdgeBelongsToTheFirstElementOfTheList)
{
    // Cell (1, 0) holds elements 3 and 4, cell (2, 0) elements 5 and 6; element 3 of
    // cell 1 and element 6 of cell 2 share the edge x = 2, y in [0, 1].
    TaskTestMesh mesh(3, 2, 0, 0, 3, 2);
    CFEMElement* found = LocateElement(mesh.elements, 2.0, 0.5, 1e-6, 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetNumber(), 3);
    // Reordering the list changes the answer: the scan is by list order.
    std::vector<CFEMElement*> reversed(mesh.elements.rbegin(), mesh.elements.rend());
    EXPECT_EQ(LocateElement(reversed, 2.0, 0.5, 1e-6, 0)->GetNumber(), 6);
    EXPECT_EQ(LocateElement(mesh.elements, 3.5, 0.5, 1e-6, 0), nullptr);
    EXPECT_EQ(LocateElement(mesh.elements, 2.0, 0.5, 1e-6, 2), nullptr);
}
