// Quartic plane task: element geometry and shape functions; everything else inert.

#include "FEMElement.h"
#include "FEMTaskESPlane4.h"
#include "TaskTestMesh.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

// Checks the parts of the quartic element that work without a solution. A quartic lattice has five
// nodes per side and 1 + 2 + 3 + 4 + 5 = 15 in all.
TEST(ESPlane4Test, GeometryAndShapeFunctions)
{
    TaskTestMesh m(1, 1, 0.0, 0.0, 1.0, 1.0);
    CFEMTaskESPlane4 task(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units);
    EXPECT_EQ(task.m_TaskKind, 0);
    EXPECT_EQ(task.m_Order, 4);
    EXPECT_EQ(task.m_NodesPerElement, 15);

    CFEMElement* e = m.elements[0];   // corners (0,0), (1,0), (1,1)
    double x = 0.0, y = 0.0;
    task.GetLatticeNodeXY(e, 4, x, y);   // exponents (2, 1, 1)
    // Each corner is weighted by its exponent over 4. Here that gives the point (0.5, 0.25).
    EXPECT_DOUBLE_EQ(x, (2 * 0.0 + 1.0 + 1.0) / 4);
    EXPECT_DOUBLE_EQ(y, (2 * 0.0 + 0.0 + 1.0) / 4);
    task.GetLatticeNodeXY(e, 14, x, y);   // corner 3
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);

    // Lagrange property at the lattice nodes, partition of unity elsewhere.
    for (int j = 0; j < 15; ++j)
    {
        // Shape function k must be 1 at its own node and 0 at the other fourteen, so that nodal
        // values are the coefficients of the potential.
        task.GetLatticeNodeXY(e, j, x, y);
        for (int k = 0; k < 15; ++k)
            EXPECT_NEAR(task.GetShapeValueXY(e, k, x, y), k == j ? 1.0 : 0.0, 1e-12) << k << "," << j;
    }
    // The three coordinates must themselves add up to 1, as 0.13 + 0.61 + 0.26 does; only then do
    // the fifteen functions sum to 1.
    double sum = 0.0;
    for (int k = 0; k < 15; ++k)
        sum += task.GetShapeValue(k, 0.13, 0.61, 0.26);
    EXPECT_NEAR(sum, 1.0, 1e-13);
}

TEST(ESPlane4Test, ComputesNothingAndFindsNothing)
{
    TaskTestMesh m(2, 2, 0.0, 0.0, 1.0, 1.0);
    m.AddSides(m.Value(0.0), nullptr, m.Value(1.0), nullptr);
    CFEMTaskESPlane4 task(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units);
    // The mesh has elements and boundary values, so the zero counts and null pointers below show
    // that assembly itself builds nothing.
    task.MakeGlobalS();
    EXPECT_EQ(task.m_UnknownCount, 0);
    EXPECT_EQ(task.m_Matrix, nullptr);
    EXPECT_EQ(task.m_ElementUnknowns, nullptr);
    CFEMTaskStatistics statistics;
    task.GetTaskStatistics(&statistics);
    EXPECT_EQ(statistics.m_ElementCount, 0);
    EXPECT_EQ(statistics.m_UnknownCount, 0);

    // The solve pass leaves the task as it was.
    task.Solver(1, 1e-10, 100);
    task.SPRGradientRecovery();
    EXPECT_FALSE(task.HasSolution());
    EXPECT_FALSE(task.HasField());
    std::vector<double> ratios = {1.5, 2.5};
    double largest = 42.0;
    task.GetErrorEstimates(5.0, &ratios, &largest);
    // Both outputs keep their earlier contents, whereas the cubic task without a field empties the
    // list and zeroes the maximum.
    EXPECT_EQ(ratios.size(), 2u);
    EXPECT_EQ(largest, 42.0);

    // One point inside the unit square and one far outside. Both must return 0, and neither may
    // touch the value.
    for (double px : {0.3, 5.0})
    {
        double value = -7.0;
        for (int kind = 0; kind <= 3; ++kind)
            EXPECT_EQ(task.GetValue(kind, px, 0.2, value), 0);
        EXPECT_EQ(task.GetPotential(px, 0.2, value), 0);
        EXPECT_EQ(task.GetField(px, 0.2, value), 0);
        EXPECT_EQ(task.GetFieldX(px, 0.2, value), 0);
        EXPECT_EQ(task.GetFieldY(px, 0.2, value), 0);
        EXPECT_EQ(task.GetFieldInRegion(px, 0.2, 1, value), 0);
        EXPECT_EQ(task.GetFieldXInRegion(px, 0.2, 1, value), 0);
        EXPECT_EQ(task.GetFieldYInRegion(px, 0.2, 1, value), 0);
        EXPECT_EQ(value, -7.0);
    }
    EXPECT_EQ(task.GetEnergy(0), 0.0);
    EXPECT_EQ(task.GetEnergy(1), 0.0);
    EXPECT_EQ(task.GetEnergy(9), 0.0);
    EXPECT_EQ(task.GetAuxIntegral(), 0.0);

    // Corners and D of a real triangle, so a field could be computed from them; the preset 3 and 4
    // must survive nonetheless.
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0, x3 = 1, y3 = 1, D = 1;
    int row = 0;
    double ex = 3.0, ey = 4.0;
    task.GetElementField(0.2, 0.3, 0.5, x1, y1, x2, y2, x3, y3, D, row, ex, ey);
    EXPECT_EQ(ex, 3.0);
    EXPECT_EQ(ey, 4.0);

    // The results block of a task without results reads back the same way.
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(task.SaveResults(f), 0);
    // The cubic task shows the same difference of 40 with results present, so it does not depend
    // on how much data is saved.
    EXPECT_EQ(std::ftell(f) + 40, task.GetResultsSize());
    std::rewind(f);
    CFEMTaskESPlane4 loaded(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units);
    EXPECT_EQ(loaded.LoadResults(f), 0);
    std::fclose(f);
    // Loading reports success with 0, yet the task still has no solution, because none was saved.
    EXPECT_FALSE(loaded.HasSolution());
}
