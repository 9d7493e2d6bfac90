// Cubic plane electrostatic task: numbering, element matrices, exactness and
// convergence against known solutions.

#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMRegion.h"
#include "FEMShapeFunctions.h"
#include "FEMSystemAssembler.h"
#include "FEMTaskESPlane3.h"
#include "TaskTestMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace
{
const double kPi = 3.14159265358979323846;

// The task is given the addresses of the mesh's own lists. The callers declare the mesh before the
// task, so the task is destroyed while those lists still exist.
std::unique_ptr<CFEMTaskESPlane3> MakeTask(TaskTestMesh& m)
{
    return std::unique_ptr<CFEMTaskESPlane3>(new CFEMTaskESPlane3(
        &m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units));
}

// Assembles and solves tightly.
void SolveTask(CFEMTaskES& task, double tolerance = 1e-14)
{
    // Assembly has to come first, because the solver works on the system built here. The tight
    // default tolerance keeps the solver's own error below the bounds of about 1e-11 that the
    // exactness tests apply afterwards.
    task.MakeGlobalS();
    task.Solver(1, tolerance, 20000);
}

// Largest |u_h - u| over every unknown of every element.
double MaxPotentialError(CFEMTaskES& task, const std::vector<CFEMElement*>& elements,
                         const std::function<double(double, double)>& u)
{
    double worst = 0.0;
    // Unknowns on shared corners and edges are visited once for each element that holds them,
    // which does not matter for a maximum.
    for (size_t e = 0; e < elements.size(); ++e)
        for (int k = 0; k < task.m_NodesPerElement; ++k)
        {
            double x = 0.0, y = 0.0;
            task.GetLatticeNodeXY(elements[e], k, x, y);
            // Unknown numbers start at 1 while m_Solution is indexed from 0, so unknown 1 is found
            // at index 0.
            const int unknown = task.m_ElementUnknowns[e][k] - 1;
            worst = std::max(worst, std::fabs(task.m_Solution[unknown] - u(x, y)));
        }
    return worst;
}

// (eps0 / 2) * integral of |grad u - grad u_h|^2 over the elements, by a
// degree-5 rule on the four halves-subdivided parts of each element.
double ErrorEnergy(CFEMTaskES& task, const std::vector<CFEMElement*>& elements,
                   const std::function<double(double, double)>& ux,
                   const std::function<double(double, double)>& uy)
{
    // Barycentric points and weights of a seven-point rule. The weights add up to 1, not to the
    // area, so each sum still has to be multiplied by the area of the triangle it covers.
    const double a1 = 0.0597158717, b1 = 0.4701420641, a2 = 0.7974269853, b2 = 0.1012865073;
    const double pts[7][3] = {{1.0 / 3, 1.0 / 3, 1.0 / 3}, {a1, b1, b1}, {b1, a1, b1},
                              {b1, b1, a1}, {a2, b2, b2}, {b2, a2, b2}, {b2, b2, a2}};
    const double w[7] = {0.225, 0.1323941527, 0.1323941527, 0.1323941527,
                         0.1259391805, 0.1259391805, 0.1259391805};
    // the four parts in barycentric corners
    const double parts[4][3][3] = {{{1, 0, 0}, {0.5, 0.5, 0}, {0.5, 0, 0.5}},
                                   {{0.5, 0.5, 0}, {0, 1, 0}, {0, 0.5, 0.5}},
                                   {{0.5, 0, 0.5}, {0, 0.5, 0.5}, {0, 0, 1}},
                                   {{0.5, 0.5, 0}, {0, 0.5, 0.5}, {0.5, 0, 0.5}}};
    double sum = 0.0;
    for (size_t e = 0; e < elements.size(); ++e)
    {
        CFEMElement* el = elements[e];
        double x1 = el->Node1->X, y1 = el->Node1->Y, x2 = el->Node2->X, y2 = el->Node2->Y;
        double x3 = el->Node3->X, y3 = el->Node3->Y;
        // D is twice the element's area. The absolute value keeps the energy positive for corners
        // listed in either direction.
        double D = std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1));
        int row = static_cast<int>(e);
        for (const auto& part : parts)
            for (int q = 0; q < 7; ++q)
            {
                double L[3];
                // Turns a point given relative to the part into barycentric coordinates of the
                // whole element. The centre of the first part, for example, becomes (2/3, 1/6,
                // 1/6).
                for (int c = 0; c < 3; ++c)
                    L[c] = pts[q][0] * part[0][c] + pts[q][1] * part[1][c] + pts[q][2] * part[2][c];
                const double x = L[0] * x1 + L[1] * x2 + L[2] * x3;
                const double y = L[0] * y1 + L[1] * y2 + L[2] * y3;
                double ex = 0.0, ey = 0.0;
                task.GetElementField(L[0], L[1], L[2], x1, y1, x2, y2, x3, y3, D, row, ex, ey);
                // The field is minus the gradient, so -ex and -ey are the derivatives of the
                // computed potential. Adding instead of negating here would double the gradient
                // rather than measure its error.
                const double dx = -ex - ux(x, y), dy = -ey - uy(x, y);
                // An element's area is D / 2 and its four parts are equal, so each part has area D
                // / 8, hence the factor 0.125.
                sum += w[q] * (0.125 * D) * (dx * dx + dy * dy);
            }
    }
    // No relative permittivity enters, so the result can be compared only with energies in a
    // material of eps 1.
    return 0.5 * EPS0 * sum;
}

// Fitted exponent of errors against h halving at each step.
double Rate(double coarse, double fine) { return std::log(coarse / fine) / std::log(2.0); }

// One triangle given by its corners, with a region of eps 1.
struct SingleElement
{
    SingleElement(double x1, double y1, double x2, double y2, double x3, double y3)
        : region(1, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0)
    {
        // Node numbers follow the corner order 1, 2, 3, which the expected numbering in the tests
        // relies on.
        nodes = {new CFEMNode(x1, y1, 1), new CFEMNode(x2, y2, 2), new CFEMNode(x3, y3, 3)};
        elements = {new CFEMElement(nodes[0], nodes[1], nodes[2], &region, 1)};
        for (CFEMNode* n : nodes)
            n->ElementList.push_back(elements[0]);
        // The list refers to the member region, so the destructor deletes the element and the
        // nodes but not the region.
        regions = {&region};
    }
    ~SingleElement()
    {
        delete elements[0];
        for (CFEMNode* n : nodes)
            delete n;
    }
    CFEMRegion region;
    std::vector<CFEMNode*> nodes;
    std::vector<CFEMElement*> elements;
    std::vector<CFEMCurve*> curves;
    std::vector<CFEMRegion*> regions;
    std::vector<CFEMBoundary*> boundaries;
    CFEMGlobalUnitsData units;
};
}

// Fixes the order in which unknowns are handed out: corners first, then the interior node, then
// two per edge. The corners are 3 apart along the axes, which puts the lattice nodes on
// whole-number coordinates.
TEST(ESPlane3Test, SingleElementNumbering)
{
    SingleElement one(0.0, 0.0, 3.0, 0.0, 0.0, 3.0);
    CFEMTaskESPlane3 task(&one.nodes, &one.elements, &one.curves, &one.regions, &one.boundaries,
                          &one.units);
    EXPECT_EQ(task.m_TaskKind, 0);
    EXPECT_EQ(task.m_Order, 3);
    EXPECT_EQ(task.m_NodesPerElement, 10);
    task.MakeGlobalS();
    // Three corners, two nodes on each of three edges and one interior node: 3 + 6 + 1 = 10.
    ASSERT_EQ(task.m_UnknownCount, 10);
    // corners 1..3, interior 4, edge 1-2: 5 6, edge 1-3: 7 8, edge 2-3: 9 10
    const int expected[10] = {1, 5, 7, 6, 4, 8, 2, 9, 10, 3};
    // Lattice positions run in rows away from corner 1, so corners 1, 2 and 3 sit at positions 0,
    // 6 and 9 and the interior node at 4. Edge 1-2 holds positions 1 and 3, edge 1-3 positions 2
    // and 5, and edge 2-3 positions 7 and 8.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(task.m_ElementUnknowns[0][k], expected[k]) << k;
    CFEMTaskStatistics statistics;
    task.GetTaskStatistics(&statistics);
    EXPECT_EQ(statistics.m_ElementCount, 1);
    // Cutting each side into three gives 3 * 3 = 9 small triangles. The node count below covers
    // the corners only, while the unknown count covers the whole lattice.
    EXPECT_EQ(statistics.m_SubElementCount, 9);
    EXPECT_EQ(statistics.m_NodeCount, 3);
    EXPECT_EQ(statistics.m_UnknownCount, 10);

    // Lattice places: node 3 is the edge 1-2 point nearer corner 2, node 4 the centroid.
    double x = 0.0, y = 0.0;
    task.GetLatticeNodeXY(one.elements[0], 3, x, y);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    task.GetLatticeNodeXY(one.elements[0], 4, x, y);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
}

TEST(ESPlane3Test, SharedEdgesShareTheirUnknowns)
{
    // Alternating diagonals: shared edges are met from both ends in both orders.
    TaskTestMesh m(3, 2, 0.0, 0.0, 3.0, 2.0, nullptr, 1, nullptr, nullptr, true);
    // The place of each unknown is used as the check. If two elements walked a shared edge in
    // opposite directions without swapping its two unknowns, the same number would turn up at two
    // points a third of the edge apart.
    auto task = MakeTask(m);
    task->MakeGlobalS();
    const int nodes = static_cast<int>(m.nodes.size());
    const int elements = static_cast<int>(m.elements.size());
    const int edges = CFEMSystemAssembler::CountEdges(m.elements);
    // For 3 by 2 cells of two triangles each there are 12 corners, 23 edges and 12 elements, which
    // gives 12 + 46 + 12 = 70 unknowns.
    ASSERT_EQ(task->m_UnknownCount, nodes + 2 * edges + elements);

    // Every unknown sits at one place, whichever element names it.
    std::map<int, std::pair<double, double>> place;
    std::set<int> interior;
    for (int e = 0; e < elements; ++e)
        for (int k = 0; k < 10; ++k)
        {
            double x = 0.0, y = 0.0;
            task->GetLatticeNodeXY(m.elements[e], k, x, y);
            const int u = task->m_ElementUnknowns[e][k];
            auto found = place.emplace(u, std::make_pair(x, y));
            // emplace keeps the place stored by the first element and reports that the key exists,
            // so later elements are compared with that first place.
            if (!found.second)
            {
                EXPECT_NEAR(found.first->second.first, x, 1e-14) << "unknown " << u;
                EXPECT_NEAR(found.first->second.second, y, 1e-14) << "unknown " << u;
            }
            if (k == 4)
                interior.insert(u);
        }
    // As many distinct numbers as unknowns means that no unknown was counted without being used by
    // an element.
    EXPECT_EQ(static_cast<int>(place.size()), task->m_UnknownCount);
    // A set as large as the element list shows that no two elements share an interior unknown.
    EXPECT_EQ(static_cast<int>(interior.size()), elements);
}

TEST(ESPlane3Test, ElementWithNumberedEdgesGetsOnlyItsInteriorNode)
{
    // Three outer triangles around a middle one that comes last in the list.
    std::vector<CFEMNode*> nodes = {new CFEMNode(0, 0, 1), new CFEMNode(2, 0, 2),
                                    new CFEMNode(1, 2, 3), new CFEMNode(1, -1, 4),
                                    new CFEMNode(2.5, 1.5, 5), new CFEMNode(-0.5, 1.5, 6)};
    CFEMRegion region(1, 1.0, 1.0, 0, 0, 0, 0, 0);
    std::vector<CFEMElement*> elements = {
        new CFEMElement(nodes[0], nodes[3], nodes[1], &region, 1),
        new CFEMElement(nodes[1], nodes[4], nodes[2], &region, 2),
        new CFEMElement(nodes[2], nodes[5], nodes[0], &region, 3),
        new CFEMElement(nodes[0], nodes[1], nodes[2], &region, 4)};
    // Each node also needs the list of elements around it, and these nodes are built by hand, so
    // the links are added here.
    for (CFEMElement* e : elements)
        for (CFEMNode* n : {e->Node1, e->Node2, e->Node3})
            n->ElementList.push_back(e);
    std::vector<CFEMCurve*> curves;
    std::vector<CFEMRegion*> regions = {&region};
    std::vector<CFEMBoundary*> boundaries;
    CFEMGlobalUnitsData units;
    {
        // The inner block ends the task's life before the elements and nodes it points to are
        // deleted below.
        CFEMTaskESPlane3 task(&nodes, &elements, &curves, &regions, &boundaries, &units);
        task.MakeGlobalS();
        // 6 nodes, 9 edges, 4 elements; the last element's new unknown is the last one.
        EXPECT_EQ(task.m_UnknownCount, 6 + 18 + 4);
        // The three outer triangles have already numbered all edges of the middle one, so its
        // interior node is the single unknown left to add and takes the last number, 6 + 18 + 4 =
        // 28.
        EXPECT_EQ(task.m_ElementUnknowns[3][4], 28);
        for (int k = 0; k < 10; ++k)
            if (k != 4)
            {
                EXPECT_LT(task.m_ElementUnknowns[3][k], 28);
            }
    }
    for (CFEMElement* e : elements)
        delete e;
    for (CFEMNode* n : nodes)
        delete n;
}

// Rebuilds each matrix entry by numerical integration from the shape function derivatives and
// compares it with the directly computed matrix. The skewed triangle keeps terms from vanishing,
// as they could with right angles.
TEST(ESPlane3Test, StiffnessIsTheExactIntegral)
{
    // Against a 7-point rule of degree 5 (the integrand is of degree 4).
    SingleElement one(0.3, -0.2, 2.1, 0.4, 0.7, 1.9);
    CFEMElement* e = one.elements[0];
    const double x1 = 0.3, y1 = -0.2, x2 = 2.1, y2 = 0.4, x3 = 0.7, y3 = 1.9;
    // Twice the area, 1.8 * 2.1 - 0.4 * 0.6 = 3.54. It is positive for this corner order, so no
    // absolute value is needed.
    const double D = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    // The x derivatives of the three barycentric coordinates, with the y derivatives in by. Each
    // triple adds up to zero, since the coordinates always add up to 1; for bx the numerators are
    // -1.5, 2.1 and -0.6.
    const double bx[3] = {(y2 - y3) / D, (y3 - y1) / D, (y1 - y2) / D};
    const double by[3] = {(x3 - x2) / D, (x1 - x3) / D, (x2 - x1) / D};
    const double a1 = 0.0597158717, b1 = 0.4701420641, a2 = 0.7974269853, b2 = 0.1012865073;
    const double pts[7][3] = {{1.0 / 3, 1.0 / 3, 1.0 / 3}, {a1, b1, b1}, {b1, a1, b1},
                              {b1, b1, a1}, {a2, b2, b2}, {b2, a2, b2}, {b2, b2, a2}};
    const double w[7] = {0.225, 0.1323941527, 0.1323941527, 0.1323941527,
                         0.1259391805, 0.1259391805, 0.1259391805};
    double S[100];
    // The matrix comes back row by row, entry (i, j) at i * 10 + j in lattice order. No
    // permittivity is passed in, and the reference integral below has none either.
    CFEMTaskESPlane3::CubicStiffness(e, D, S);
    for (int i = 0; i < 10; ++i)
    {
        double rowSum = 0.0;
        for (int j = 0; j < 10; ++j)
        {
            double integral = 0.0;
            for (int q = 0; q < 7; ++q)
            {
                double di[3], dj[3];
                ShapeFunctionDerivatives(3, i, pts[q][0], pts[q][1], pts[q][2], di[0], di[1], di[2]);
                ShapeFunctionDerivatives(3, j, pts[q][0], pts[q][1], pts[q][2], dj[0], dj[1], dj[2]);
                // Chain rule: the derivatives by the three barycentric coordinates are combined
                // with the gradients of those coordinates to give the x and y derivatives of the
                // shape function.
                const double gix = di[0] * bx[0] + di[1] * bx[1] + di[2] * bx[2];
                const double giy = di[0] * by[0] + di[1] * by[1] + di[2] * by[2];
                const double gjx = dj[0] * bx[0] + dj[1] * bx[1] + dj[2] * bx[2];
                const double gjy = dj[0] * by[0] + dj[1] * by[1] + dj[2] * by[2];
                integral += w[q] * (gix * gjx + giy * gjy);
            }
            // The weights add up to 1, so the triangle's area D / 2 completes the integral.
            integral *= 0.5 * D;
            // The quadrature constants carry ten decimals, so the comparison cannot be much
            // tighter than 1e-8. The row sum below does not use them and is held to 1e-12.
            EXPECT_NEAR(S[i * 10 + j], integral, 1e-8 * (1.0 + std::fabs(integral))) << i << "," << j;
            rowSum += S[i * 10 + j];
        }
        // The ten shape functions add up to 1, so a constant potential has no gradient and every
        // row of the matrix must cancel.
        EXPECT_NEAR(rowSum, 0.0, 1e-12);
    }
}

TEST(ESPlane3Test, ElementFieldOfACubicIsExact)
{
    SingleElement one(0.3, -0.2, 2.1, 0.4, 0.7, 1.9);
    CFEMTaskESPlane3 task(&one.nodes, &one.elements, &one.curves, &one.regions, &one.boundaries,
                          &one.units);
    task.MakeGlobalS();
    // Nothing is solved in this test. Storage for the solution is requested so that nodal values
    // can be written into it by hand, after MakeGlobalS has supplied the unknown numbers.
    task.AllocSolution();
    // u = 2x^3 - x^2 y + 3 y^3 - x + 4
    auto u = [](double x, double y) { return 2 * x * x * x - x * x * y + 3 * y * y * y - x + 4; };
    // Ten nodal values determine a full cubic in two variables, so the element reproduces u itself
    // and not just an approximation.
    for (int k = 0; k < 10; ++k)
    {
        double x = 0.0, y = 0.0;
        task.GetLatticeNodeXY(one.elements[0], k, x, y);
        task.m_Solution[task.m_ElementUnknowns[0][k] - 1] = u(x, y);
    }
    double x1 = 0.3, y1 = -0.2, x2 = 2.1, y2 = 0.4, x3 = 0.7, y3 = 1.9;
    double D = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    int row = 0;
    // Two inner points and corner 1 itself, where two of the coordinates are zero.
    const double L[3][3] = {{0.2, 0.3, 0.5}, {0.7, 0.1, 0.2}, {1.0, 0.0, 0.0}};
    for (const auto& l : L)
    {
        const double x = l[0] * x1 + l[1] * x2 + l[2] * x3;
        const double y = l[0] * y1 + l[1] * y2 + l[2] * y3;
        double ex = 0.0, ey = 0.0;
        task.GetElementField(l[0], l[1], l[2], x1, y1, x2, y2, x3, y3, D, row, ex, ey);
        // Minus the derivatives of u. At corner 1, (0.3, -0.2), du/dx is 0.54 + 0.12 - 1 = -0.34,
        // so ex must be 0.34; du/dy is -0.09 + 0.36 = 0.27, so ey must be -0.27.
        EXPECT_NEAR(ex, -(6 * x * x - 2 * x * y - 1), 1e-11);
        EXPECT_NEAR(ey, -(-x * x + 9 * y * y), 1e-11);
    }
}

// A harmonic cubic needs no source and lies in the element's own function space, boundary values
// included. The discrete solution must therefore equal it up to rounding, on any mesh.
TEST(ESPlane3Test, HarmonicCubicIsExactWithItsSmoothedField)
{
    // u = x^3 - 3 x y^2 on the whole boundary of a source-free square.
    auto u = [](double x, double y) { return x * x * x - 3 * x * y * y; };
    for (bool alternate : {false, true})
    {
        SCOPED_TRACE(alternate);
        TaskTestMesh m(5, 4, 0.2, 0.1, 1.4, 1.3, nullptr, 1, nullptr, nullptr, alternate);
        CFEMBoundCondition* c = m.Condition(1, u);
        m.AddSides(c, c, c, c);
        auto task = MakeTask(m);
        SolveTask(*task);
        ASSERT_TRUE(task->HasSolution());
        EXPECT_LT(MaxPotentialError(*task, m.elements, u), 1e-11);

        // The smoothed field exists only after this step, which in turn needs the solution. The
        // field arrays, the estimates and the field values checked below all come after it.
        task->SPRGradientRecovery();
        ASSERT_TRUE(task->HasField());
        double worst = 0.0;
        for (size_t e = 0; e < m.elements.size(); ++e)
            for (int k = 0; k < 10; ++k)
            {
                double x = 0.0, y = 0.0;
                task->GetLatticeNodeXY(m.elements[e], k, x, y);
                const int unknown = task->m_ElementUnknowns[e][k] - 1;
                // Smoothed values are stored per region under a local number that starts at 1, so
                // the global unknown is translated first. A result of 0 would not be a usable
                // index.
                const int local = task->m_RegionLocal[0][unknown];
                ASSERT_GT(local, 0);
                worst = std::max(worst, std::fabs(task->m_FieldX[0][local] - (-3 * x * x + 3 * y * y)));
                worst = std::max(worst, std::fabs(task->m_FieldY[0][local] - 6 * x * y));
            }
        EXPECT_LT(worst, 1e-8);

        std::vector<double> ratios;
        double largest = -1.0;
        // The field of a cubic potential is quadratic and is recovered exactly, so the smoothed
        // and the element field agree and the estimated error must almost vanish in every element.
        task->GetErrorEstimates(5.0, &ratios, &largest);
        ASSERT_EQ(ratios.size(), m.elements.size());
        for (double q : ratios)
            EXPECT_LT(q, 1e-6);
        EXPECT_LT(largest, 1e-5);

        // Point values come from the same field.
        double value = 0.0;
        // Request 0 returns the potential and request 2 the y component of the field. At (0.77,
        // 0.61) these are about -0.403 and 2.818. A return value of 1 means that the point was
        // found.
        ASSERT_EQ(task->GetValue(0, 0.77, 0.61, value), 1);
        EXPECT_NEAR(value, u(0.77, 0.61), 1e-11);
        ASSERT_EQ(task->GetValue(2, 0.77, 0.61, value), 1);
        EXPECT_NEAR(value, 6 * 0.77 * 0.61, 1e-8);
    }
}

TEST(ESPlane3Test, ConstantOffsetChangesNoField)
{
    // The same harmonic cubic shifted by 10 000: every smoothed value unchanged.
    auto u = [](double x, double y) { return x * x * x - 3 * x * y * y; };
    // Two identical meshes are needed because the boundary conditions belong to the mesh and
    // differ between the runs.
    TaskTestMesh a(4, 4, 0.0, 0.0, 1.0, 1.0);
    TaskTestMesh b(4, 4, 0.0, 0.0, 1.0, 1.0);
    CFEMBoundCondition* ca = a.Condition(1, u);
    CFEMBoundCondition* cb = b.Condition(1, [&](double x, double y) { return u(x, y) + 10000.0; });
    a.AddSides(ca, ca, ca, ca);
    b.AddSides(cb, cb, cb, cb);
    auto ta = MakeTask(a);
    auto tb = MakeTask(b);
    SolveTask(*ta);
    SolveTask(*tb);
    ta->SPRGradientRecovery();
    tb->SPRGradientRecovery();
    // Local numbers run from 1 up to and including the region's count, so slot 0 is left out.
    for (int i = 1; i <= ta->m_RegionCounts[0]; ++i)
    {
        // Potentials near 10 000 carry about four fewer decimals than those near 1, and the field
        // is formed from their differences, hence the looser bound.
        EXPECT_NEAR(ta->m_FieldX[0][i], tb->m_FieldX[0][i], 1e-6);
        EXPECT_NEAR(ta->m_FieldY[0][i], tb->m_FieldY[0][i], 1e-6);
    }
}

TEST(ESPlane3Test, ChargedSlabAndParallelPlateEnergy)
{
    // Uniform charge between grounded faces x = 0 and x = d: u = rho x (d - x) / (2 eps s).
    const double d = 2.0, eps = 2.5, rho = 3.0 * EPS0;
    TaskTestMesh m(3, 2, 0.0, 0.0, d, 1.0, nullptr, 1, [eps](int) { return eps; },
                   [rho](int) { return rho; });
    // Sides are given in the order bottom, right, top, left. The horizontal sides get no
    // condition, which suits a potential that does not depend on y.
    m.AddSides(nullptr, m.Value(0.0), nullptr, m.Value(0.0));
    auto task = MakeTask(m);
    SolveTask(*task);
    const double s = EPS0;   // default units
    // The potential is a parabola, which the cubic element contains exactly. Half way, at x = 1,
    // it is 3 * 1 * 1 / (2 * 2.5) = 0.6.
    EXPECT_LT(MaxPotentialError(*task, m.elements,
                                [&](double x, double) { return rho * x * (d - x) / (2 * eps * s); }),
              1e-11);

    // Plates at 0 and V with gap d and width a: energy eps0 eps V^2 a / (2 d) per unit depth.
    const double V = 7.0, width = 1.5;
    TaskTestMesh p(3, 3, 0.0, 0.0, d, width, nullptr, 1, [eps](int) { return eps; });
    p.AddSides(nullptr, p.Value(V), nullptr, p.Value(0.0));
    auto plates = MakeTask(p);
    SolveTask(*plates);
    // With these numbers the energy is 2.5 * 49 * 1.5 / 4 = 45.9375 times EPS0. The small factor
    // EPS0 is why the tolerance is relative.
    const double expected = EPS0 * eps * V * V * width / (2 * d);
    EXPECT_NEAR(plates->GetEnergy(0), expected, 1e-12 * expected);
    // Argument 0 asks for the whole model and 1 for region 1, which is the whole model here.
    // Region 2 does not exist and yields exactly zero.
    EXPECT_NEAR(plates->GetEnergy(1), expected, 1e-12 * expected);
    EXPECT_EQ(plates->GetEnergy(2), 0.0);
}

TEST(ESPlane3Test, FluxOnEveryLocalEdgeGivesTheLinearPotential)
{
    // Zero potential on one side and a surface charge g on the opposite one:
    // u = g dist / (eps s). The flux side lies on local edges 2-3, 1-3 or 1-2
    // depending on the side and on the diagonal pattern.
    struct Case
    {
        int side;   // 0 bottom, 1 right, 2 top, 3 left: the flux side
        bool alternate;
    };
    const Case cases[] = {{1, false}, {3, false}, {0, false}, {2, false},
                          {1, true}, {3, true}, {0, true}, {2, true}};
    const double eps = 4.0, g = 8.0 * EPS0;
    for (const Case& c : cases)
    {
        // The trace number names the failing case: 21 is the top side with alternating diagonals.
        SCOPED_TRACE(c.side * 10 + c.alternate);
        TaskTestMesh m(3, 3, 0.0, 0.0, 1.0, 1.0, nullptr, 1, [eps](int) { return eps; }, nullptr,
                       c.alternate);
        CFEMBoundCondition* sides[4] = {nullptr, nullptr, nullptr, nullptr};
        sides[c.side] = m.Condition(2, [g](double, double) { return g; });
        // Adding 2 modulo 4 gives the opposite side, for example 3 (left) becomes 1 (right). The
        // potential must be fixed somewhere, or it would be known only up to a constant.
        sides[(c.side + 2) % 4] = m.Value(0.0);
        m.AddSides(sides[0], sides[1], sides[2], sides[3]);
        auto task = MakeTask(m);
        SolveTask(*task);
        auto exact = [&](double x, double y) {
            // Distance from the grounded side, indexed by the flux side. On the flux side itself
            // it is 1, so the potential there is 8 / 4 = 2.
            const double dist[4] = {1.0 - y, x, y, 1.0 - x};
            return g * dist[c.side] / (eps * EPS0);
        };
        EXPECT_LT(MaxPotentialError(*task, m.elements, exact), 1e-10);
    }
}

TEST(ESPlane3Test, SaveAndLoadGiveTheSameValues)
{
    auto u = [](double x, double y) { return x * x * x - 3 * x * y * y; };
    TaskTestMesh m(3, 3, 0.0, 0.0, 1.0, 1.0);
    CFEMBoundCondition* c = m.Condition(1, u);
    m.AddSides(c, c, c, c);
    auto task = MakeTask(m);
    SolveTask(*task);
    task->SPRGradientRecovery();
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(task->SaveResults(f), 0);
    EXPECT_EQ(std::ftell(f) + 40, task->GetResultsSize());
    // Writing left the position at the end of the data, so the file is rewound before it is read.
    std::rewind(f);
    // This second task is neither assembled nor solved, so the values it returns can only come
    // from the file.
    auto loaded = MakeTask(m);
    ASSERT_EQ(loaded->LoadResults(f), 0);
    std::fclose(f);
    for (int kind = 0; kind <= 3; ++kind)
    {
        double a = 0.0, b = 0.0;
        ASSERT_EQ(task->GetValue(kind, 0.41, 0.27, a), 1);
        ASSERT_EQ(loaded->GetValue(kind, 0.41, 0.27, b), 1);
        // Exact equality is intended: saving and loading must not lose a single digit.
        EXPECT_EQ(a, b) << kind;
    }
}

TEST(ESPlane3Test, SmoothProblemConvergesAtTheCubicRates)
{
    // u = sin(pi x) sinh(pi y) / sinh(pi) on the unit square, prescribed on the
    // whole boundary. The energy error is the field energy of the error,
    // (eps0 / 2) * integral |E - E_h|^2, which falls as h^(2p). The difference of
    // the energies themselves is limited to h^(p+1) = h^4 here by the boundary
    // values, which the cubic interpolates (its nodal error does not cancel along
    // an edge as the quadratic's does); it is printed as well.
    auto u = [](double x, double y) { return std::sin(kPi * x) * std::sinh(kPi * y) / std::sinh(kPi); };
    auto ux = [](double x, double y) { return kPi * std::cos(kPi * x) * std::sinh(kPi * y) / std::sinh(kPi); };
    auto uy = [](double x, double y) { return kPi * std::sin(kPi * x) * std::cosh(kPi * y) / std::sinh(kPi); };
    // The energy integral reduces to the top side, because u is zero on the other three. There the
    // integral of sin(pi x)^2 is 1/2 and the normal derivative supplies pi / tanh(pi).
    const double exactEnergy = 0.5 * EPS0 * 0.5 * kPi / std::tanh(kPi);
    std::vector<double> potential, energy, difference, estimate;
    // Each mesh halves h, which Rate depends on when it divides by log 2. An error that drops by a
    // factor of 16 gives rate 4, and a factor of 64 gives rate 6.
    const int sizes[] = {2, 4, 8, 16, 32};
    for (int n : sizes)
    {
        TaskTestMesh m(n, n, 0.0, 0.0, 1.0, 1.0);
        CFEMBoundCondition* c = m.Condition(1, u);
        m.AddSides(c, c, c, c);
        auto task = MakeTask(m);
        // Tighter than the default, so that solver error does not hide the small discretisation
        // error of the finest mesh and spoil the last rate.
        SolveTask(*task, 1e-15);
        potential.push_back(MaxPotentialError(*task, m.elements, u));
        energy.push_back(ErrorEnergy(*task, m.elements, ux, uy) / exactEnergy);
        difference.push_back(std::fabs(task->GetEnergy(0) - exactEnergy) / exactEnergy);
        task->SPRGradientRecovery();
        std::vector<double> ratios;
        double largest = 0.0;
        task->GetErrorEstimates(1.0, &ratios, &largest);
        for (double q : ratios)
            EXPECT_GE(q, 0.0);
        estimate.push_back(largest);
    }
    // Starts at 1 because a rate compares a mesh with the next coarser one.
    for (size_t i = 1; i < potential.size(); ++i)
    {
        const double pr = Rate(potential[i - 1], potential[i]);
        const double er = Rate(energy[i - 1], energy[i]);
        std::printf("  cubic h = 1/%d: potential error %.3e (rate %.2f), energy error %.3e (rate %.2f), "
                    "energy difference %.3e (rate %.2f), largest estimate %.3e%%\n",
                    sizes[i], potential[i], pr, energy[i], er, difference[i],
                    Rate(difference[i - 1], difference[i]), estimate[i]);
        // the potential reaches its asymptotic rate on the finer meshes
        if (i + 1 == potential.size())
        {
            // The expected rate for cubics is p + 1 = 4; the margin allows for a mesh that is
            // still finite.
            EXPECT_GT(pr, 3.7);
        }
        if (i >= 2)
        {
            // The expected rate is 2p = 6. The step from 2 to 4 cells is left out as too coarse,
            // so the steps to 8, 16 and 32 cells are checked.
            EXPECT_GT(er, 5.7);
        }
    }
}

TEST(ESPlane3Test, DielectricLayersAndFloatingConductor)
{
    // Layers eps 1 on 0 < x < 1 and eps 3 on 1 < x < 2 between 0 and V: the
    // potential is piecewise linear with the interface at 3V/4, the field
    // strengths in the ratio 3 : 1 on the two sides of the interface.
    const double V = 8.0;
    TaskTestMesh m(4, 2, 0.0, 0.0, 2.0, 1.0, [](double x, double) { return x < 1.0 ? 1 : 2; }, 2,
                   [](int r) { return r == 1 ? 1.0 : 3.0; });
    m.AddSides(nullptr, m.Value(V), nullptr, m.Value(0.0));
    auto task = MakeTask(m);
    SolveTask(*task);
    // The flux density is continuous, so E1 = 3 E2, and both layers are 1 thick, so E1 + E2 = 8.
    // That gives 6 and 2, with the interface at 6 = 3V / 4.
    auto u = [V](double x, double) { return x < 1.0 ? 0.75 * V * x : 0.75 * V + 0.25 * V * (x - 1.0); };
    EXPECT_LT(MaxPotentialError(*task, m.elements, u), 1e-11);
    task->SPRGradientRecovery();
    double e1 = 0.0, e2 = 0.0;
    // The point lies on the interface, where the field jumps. The region argument selects the
    // side, and smoothing must not have averaged across the two materials.
    ASSERT_EQ(task->GetFieldInRegion(1.0, 0.5, 1, e1), 1);
    ASSERT_EQ(task->GetFieldInRegion(1.0, 0.5, 2, e2), 1);
    EXPECT_NEAR(e1, 0.75 * V, 1e-8);
    EXPECT_NEAR(e2, 0.25 * V, 1e-8);

    // Two grid lines x = 1 and x = 2 of one equipotential condition between 0
    // at x = 0 and V at x = 3 float at V g1 / (g1 + g2) = V / 2.
    TaskTestMesh f(6, 2, 0.0, 0.0, 3.0, 1.0);
    f.AddSides(nullptr, f.Value(V), nullptr, f.Value(0.0));
    // No function is given, because the potential of this condition is a result of the solve. Both
    // lines share the one condition object, which ties them to the same unknown potential.
    CFEMBoundCondition* floating = f.Condition(4, nullptr);
    // Cells are 0.5 wide, so grid columns 2 and 4 lie at x = 1 and x = 2. Between them the
    // potential stays at 4, with no field.
    f.AddLine(2, 0, 2, 2, floating);
    f.AddLine(4, 0, 4, 2, floating);
    auto slab = MakeTask(f);
    SolveTask(*slab);
    auto w = [V](double x, double) {
        return x <= 1.0 ? 0.5 * V * x : (x <= 2.0 ? 0.5 * V : 0.5 * V + 0.5 * V * (x - 2.0));
    };
    EXPECT_LT(MaxPotentialError(*slab, f.elements, w), 1e-10);
}

TEST(ESPlane3Test, RequestsBeforeASolutionDoNothing)
{
    TaskTestMesh m(2, 2, 0.0, 0.0, 1.0, 1.0);
    m.AddSides(m.Value(0.0), nullptr, m.Value(1.0), nullptr);
    auto task = MakeTask(m);
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);   // 0 constructed, 1 assembled
        double value = 9.0;
        EXPECT_EQ(task->GetValue(0, 0.5, 0.5, value), 0);
        EXPECT_EQ(task->GetValue(3, 0.5, 0.5, value), 0);
        // A request that returns 0 must leave the caller's variable alone; the 9.0 set above makes
        // any write visible.
        EXPECT_EQ(value, 9.0);
        EXPECT_EQ(task->GetEnergy(0), 0.0);
        task->SPRGradientRecovery();
        EXPECT_FALSE(task->HasField());
        std::vector<double> ratios = {1.0};
        double largest = 5.0;
        task->GetErrorEstimates(5.0, &ratios, &largest);
        // Without a field the estimates are reset, not left alone: the old entry is removed and
        // the maximum set to zero. Null outputs are accepted too.
        EXPECT_TRUE(ratios.empty());
        EXPECT_EQ(largest, 0.0);
        task->GetErrorEstimates(5.0, nullptr, nullptr);
        // Runs at the end of both passes, so the system is assembled a second time before the
        // first solve.
        task->MakeGlobalS();
    }
    // A solve after the first one finds no system and keeps the solution.
    task->Solver(1, 1e-12, 1000);
    ASSERT_TRUE(task->HasSolution());
    double before = 0.0, after = 0.0;
    ASSERT_EQ(task->GetValue(0, 0.3, 0.4, before), 1);
    task->Solver(1, 1e-12, 1000);
    ASSERT_EQ(task->GetValue(0, 0.3, 0.4, after), 1);
    EXPECT_EQ(before, after);
    // The bottom is at 0 and the top at 1, so the potential equals y, which is 0.4 at this point.
    EXPECT_NEAR(after, 0.4, 1e-11);
}
