/*
 * Solves small plane magnetic problems whose potential A is known in closed form and compares the
 * potential, the recovered field, the error indicators and the energy with that form. A test
 * builds a mesh, attaches conditions to its sides and takes a task from MakeTask. It then runs
 * SolveTask, or the separate steps MakeGlobalS, Solve and SPRGradientRecovery in that order:
 * potential values need the solution, field values need the recovery as well. The expected numbers
 * rest on B = (dA/dy, -dA/dx) and H = B / (mur L MU0).
 */
#include "MSPlaneTestMesh.h"

#include "FEMBoundCondition1ord.h"
#include "FEMBoundCondition2ord.h"
#include "FEMBoundCondition3ord.h"
#include "FEMPCGSolver.h"
#include "FEMShapeFunctions.h"
#include "FEMTaskStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Points inside the rectangle [0, 2] x [0, 1], off nodes and edges.
const double kInside[][2] = {{0.31, 0.17}, {1.07, 0.52}, {1.77, 0.83}, {0.55, 0.91}};

// A = a x + b y prescribed on the whole boundary of [0, 2] x [0, 1].
struct UniformCase
{
    // a and b are the slopes of A, so they alone fix B = (b, -a). mu and lengthCoef must leave B
    // unchanged and enter H and the energy through their product.
    double a, b, mu, lengthCoef;
};

class MSPlaneUniformField : public ::testing::TestWithParam<UniformCase>
{
};

// The condition number is taken from the current count of boundaries plus one, so the numbers go
// on from whatever the mesh already holds. A corner belongs to two sides, but the same f gives it
// the same value from both.
void PrescribeOnAllSides(MSMesh& mesh, const MSGrid& g, std::function<double(double, double)> f)
{
    for (const auto& side : {g.Bottom(), g.Right(), g.Top(), g.Left()})
        mesh.AddBoundary(side, new ProfileCondition(static_cast<int>(mesh.boundaries.size()) + 1, f));
}
} // namespace

TEST(MSPlaneConstants, PermeabilityUsesTenDigitPi)
{
    // The ten-digit constant differs from pi by about 3e-12 relative, while EXPECT_DOUBLE_EQ
    // allows 4 units in the last place, so a full-precision pi would fail here. The absolute bound
    // of 1e-17 below is too wide to tell the two apart; it guards the magnitude.
    EXPECT_DOUBLE_EQ(MU0, 4e-7 * 3.1415926536);
    EXPECT_NEAR(MU0, 1.25663706144e-06, 1e-17);
}

TEST_P(MSPlaneUniformField, GivesConstantFluxDensityAndZeroIndicators)
{
    // A linear potential lies in the space of the quadratic elements, so the discrete solution is
    // exact up to rounding and the solver's tolerance. That is why bounds near 1e-9 hold on a grid
    // this coarse.
    const UniformCase c = GetParam();
    MSMesh mesh;
    CFEMRegion* region = mesh.AddRegion(c.mu, 0.0);
    mesh.units.SetLengthUnitsCoef(c.lengthCoef);
    MSGrid g = BuildGrid(mesh, 0, 0, 2, 1, 6, 3, [&](double, double) { return region; });
    PrescribeOnAllSides(mesh, g, [&](double x, double y) { return c.a * x + c.b * y; });
    auto task = mesh.MakeTask();
    SolveTask(*task);
    ASSERT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusConverged);

    const double scale = std::fabs(c.a) + std::fabs(c.b);
    // Divisor that turns B into H. For mu = 3 and lengthCoef = 0.001 it is about 3.77e-9, so b =
    // 2.5 gives an H near 6.6e8; the bounds on H are therefore divided by f too.
    const double f = c.mu * c.lengthCoef * MU0;
    // Every stored value of the region: B = (b, -a), H = B / (mur L MU0).
    const int m = task->m_RegionCounts[0];
    // With a single region, its local numbering covers all unknowns. The field arrays are read
    // from index 1 to m because local numbers start at one.
    ASSERT_EQ(m, task->m_UnknownCount);
    for (int l = 1; l <= m; ++l)
    {
        EXPECT_NEAR(task->m_BX[0][l], c.b, 1e-9 * scale);
        EXPECT_NEAR(task->m_BY[0][l], -c.a, 1e-9 * scale);
        EXPECT_NEAR(task->m_HX[0][l], c.b / f, 1e-9 * scale / f);
        EXPECT_NEAR(task->m_HY[0][l], -c.a / f, 1e-9 * scale / f);
        EXPECT_NEAR(task->m_HAbs[0][l], std::hypot(c.a, c.b) / f, 1e-9 * scale / f);
    }
    // The seven value kinds at points.
    for (const auto& p : kInside)
    {
        // The order follows the kind argument of GetValue: 0 is A, 1 to 3 are Bx, By and |B|, 4 to
        // 6 are Hx, Hy and |H|.
        const double expected[7] = {c.a * p[0] + c.b * p[1], c.b, -c.a, std::hypot(c.a, c.b),
                                    c.b / f, -c.a / f, std::hypot(c.a, c.b) / f};
        for (int kind = 0; kind < 7; ++kind)
        {
            // A start value far from the expected ones, so a call that returns 1 without writing
            // its result is noticed.
            double value = -12345.0;
            ASSERT_EQ(task->GetValue(kind, p[0], p[1], value), 1) << kind;
            double tolerance = 1e-9 * scale * (kind >= 4 ? 1.0 / f : 1.0);
            EXPECT_NEAR(value, expected[kind], tolerance) << "kind " << kind;
        }
    }
    std::vector<double> ratios;
    double largest = -1.0;
    // The vector goes in empty and must come back with one entry per element. A constant field
    // leaves nothing for the recovery to correct, so the indicators vanish up to rounding.
    task->GetErrorEstimates(5.0, &ratios, &largest);
    ASSERT_EQ(ratios.size(), mesh.elements.size());
    for (double q : ratios)
        EXPECT_NEAR(q, 0.0, 1e-7);
    EXPECT_NEAR(largest, 0.0, 1e-6);

    // The energy is half of B.H over the area (2 x 1).
    EXPECT_NEAR(task->GetEnergy(0), 0.5 * (c.a * c.a + c.b * c.b) * 2.0 / f,
                1e-9 * (c.a * c.a + c.b * c.b) / f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MSPlaneUniformField,
                         ::testing::Values(UniformCase{0.3, -0.7, 1.0, 1.0},
                                           UniformCase{-2.0, 0.5, 1000.0, 1.0},
                                           UniformCase{1.5, 2.5, 3.0, 0.001}));

TEST(MSPlaneUniformField, OtherKindsAndOutsidePointsFindNothing)
{
    MSMesh mesh;
    CFEMRegion* region = mesh.AddRegion(1.0, 0.0);
    MSGrid g = BuildGrid(mesh, 0, 0, 2, 1, 2, 1, [&](double, double) { return region; });
    PrescribeOnAllSides(mesh, g, [](double x, double y) { return x - y; });
    auto task = mesh.MakeTask();

    // 42 marks the variable as untouched: a query that finds nothing returns 0 and must leave its
    // output alone.
    double value = 42.0;
    // Before a solution nothing is found.
    EXPECT_EQ(task->GetValue(0, 0.5, 0.5, value), 0);
    // The steps of the solution are called one by one here, so the state between Solve and the
    // recovery can be queried.
    task->MakeGlobalS();
    task->Solve(1, 1e-13, 1000);
    EXPECT_EQ(task->GetValue(0, 0.5, 0.5, value), 1);
    EXPECT_NEAR(value, 0.0, 1e-12);
    // Field kinds need the recovery.
    value = 42.0;
    EXPECT_EQ(task->GetValue(1, 0.5, 0.5, value), 0);
    EXPECT_EQ(value, 42.0);
    task->SPRGradientRecovery();
    // Valid kinds run from 0 to 6, so 7 and -1 lie just outside the range. The two queries after
    // them use valid kinds at points right and left of the rectangle.
    EXPECT_EQ(task->GetValue(7, 0.5, 0.5, value), 0);
    EXPECT_EQ(task->GetValue(-1, 0.5, 0.5, value), 0);
    EXPECT_EQ(task->GetValue(0, 2.5, 0.5, value), 0);
    EXPECT_EQ(task->GetValue(6, -0.1, 0.5, value), 0);
    EXPECT_EQ(value, 42.0);
}

TEST(MSPlaneTask, ReportsKindOrderAndStatistics)
{
    MSMesh mesh;
    CFEMRegion* region = mesh.AddRegion(1.0, 0.0);
    const int nx = 5, ny = 3;
    MSGrid g = BuildGrid(mesh, 0, 0, 1, 1, nx, ny, [&](double, double) { return region; });
    mesh.AddBoundary(g.Bottom(), new CFEMBoundCondition1ord(1, 0.0));
    auto task = mesh.MakeTask();
    EXPECT_EQ(task->m_TaskKind, 2);
    EXPECT_EQ(task->m_Order, 2);
    EXPECT_EQ(task->m_NodesPerElement, 6);
    task->MakeGlobalS();
    CFEMTaskStatistics statistics;
    task->GetTaskStatistics(&statistics);
    const int E = 2 * nx * ny;
    const int V = (nx + 1) * (ny + 1);
    // Horizontal edges, vertical edges and one diagonal per cell. For 5 x 3 cells this is 20 + 18
    // + 15 = 53; with V = 24 and E = 30, V - edges + E = 1, as it must be for a triangulated
    // square.
    const int edges = nx * (ny + 1) + ny * (nx + 1) + nx * ny;
    EXPECT_EQ(statistics.m_ElementCount, E);
    EXPECT_EQ(statistics.m_SubElementCount, 4 * E);
    EXPECT_EQ(statistics.m_NodeCount, V);
    // Quadratic elements have an unknown at each vertex and each edge midpoint, here 24 + 53 = 77.
    // The nodes with a prescribed value at the bottom are counted as well.
    EXPECT_EQ(statistics.m_UnknownCount, V + edges);
}

TEST(MSPlaneTask, SolveWithoutSystemChangesNothing)
{
    MSMesh mesh;
    CFEMRegion* region = mesh.AddRegion(1.0, 0.0);
    BuildGrid(mesh, 0, 0, 1, 1, 2, 2, [&](double, double) { return region; });
    auto task = mesh.MakeTask();
    // MakeGlobalS was not called, so there is no system. Solve must report that by its status and
    // not create a solution vector.
    task->Solve(1, 1e-10, 100);
    EXPECT_EQ(task->m_Solution, nullptr);
    EXPECT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusNoSystem);
    // Filled with the wrong length and nonzero values on purpose: without a solution the estimate
    // must still resize the vector to the element count and zero both outputs.
    std::vector<double> ratios{1.0, 2.0};
    double largest = 3.0;
    task->GetErrorEstimates(5.0, &ratios, &largest);
    EXPECT_EQ(ratios, std::vector<double>(mesh.elements.size(), 0.0));
    EXPECT_EQ(largest, 0.0);
}

// A slab 0 <= x <= d carrying J, A = 0 on both faces, natural conditions on
// the others: A = mur L MU0 J x (d - x) / 2, exact at the nodes.
struct SlabCase
{
    double mu, lengthCoef, J, d;
};

class MSPlaneSlab : public ::testing::TestWithParam<SlabCase>
{
};

TEST_P(MSPlaneSlab, QuadraticPotentialIsExactAtNodes)
{
    const SlabCase c = GetParam();
    MSMesh mesh;
    CFEMRegion* region = mesh.AddRegion(c.mu, c.J);
    mesh.units.SetLengthUnitsCoef(c.lengthCoef);
    MSGrid g = BuildGrid(mesh, 0, 0, c.d, 0.5 * c.d, 6, 3, [&](double, double) { return region; });
    mesh.AddBoundary(g.Left(), new CFEMBoundCondition1ord(1, 0.0));
    mesh.AddBoundary(g.Right(), new CFEMBoundCondition1ord(2, 0.0));
    // A null condition leaves the side natural. No flux enters through bottom or top, so A depends
    // on x alone and the one-dimensional formula holds.
    mesh.AddBoundary(g.Bottom(), nullptr);
    mesh.AddBoundary(g.Top(), nullptr);
    auto task = mesh.MakeTask();
    SolveTask(*task);
    ASSERT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusConverged);

    const double k = c.mu * c.lengthCoef * MU0 * c.J;
    auto exact = [&](double x) { return 0.5 * k * x * (c.d - x); };
    // Equals k d^2 / 8, about 0.157 for the first case. It turns negative with J, hence the fabs
    // in the tolerance.
    const double peak = exact(0.5 * c.d);
    for (CFEMElement* e : mesh.elements)
        for (int local = 0; local < 6; ++local)
        {
            double x = 0, y = 0;
            task->GetLatticeNodeXY(e, local, x, y);
            double a = 0.0;
            // The table is indexed by element number minus one and holds unknown numbers that
            // start at one, while the solution vector starts at zero.
            int u = task->m_ElementUnknowns[e->Number - 1][local] - 1;
            a = task->m_Solution[u];
            EXPECT_NEAR(a, exact(x), 1e-10 * std::fabs(peak));
            // B = (dA/dy, -dA/dx) is linear: recovered exactly.
            double by = 0.0;
            ASSERT_EQ(task->GetValue(2, x, y, by), 1);
            EXPECT_NEAR(by, -0.5 * k * (c.d - 2 * x), 1e-8 * std::fabs(k * c.d));
        }
}

// The last two cases differ only in the length coefficient, 0.001 against 0.002, so the potential
// and By must double from one to the other.
INSTANTIATE_TEST_SUITE_P(Cases, MSPlaneSlab,
                         ::testing::Values(SlabCase{1.0, 1.0, 1e6, 1.0},
                                           SlabCase{4.0, 1.0, -2.5e5, 0.2},
                                           SlabCase{1.0, 0.001, 3e7, 10.0},
                                           SlabCase{1.0, 0.002, 3e7, 10.0}));

// A = x^2 - y^2 on the boundary of [-1, 1]^2 (harmonic, so exact inside):
// B = (-2y, -2x) recovered exactly, |B| = 2r stored at the nodes.
TEST(MSPlaneMagnitude, KindsThreeAndSixInterpolateStoredMagnitudes)
{
    MSMesh mesh;
    CFEMRegion* region = mesh.AddRegion(2.0, 0.0);
    MSGrid g = BuildGrid(mesh, -1, -1, 1, 1, 4, 4, [&](double, double) { return region; });
    PrescribeOnAllSides(mesh, g, [](double x, double y) { return x * x - y * y; });
    auto task = mesh.MakeTask();
    SolveTask(*task);
    const double f = 2.0 * MU0;

    // At a corner node, kind 3 is the node's magnitude.
    double b = 0.0;
    // The cells are 0.5 wide, so (0.5, 0.5) is a grid node. There r = sqrt(0.5), and |B| = 2r is
    // about 1.414 with no interpolation involved.
    ASSERT_EQ(task->GetValue(3, 0.5, 0.5, b), 1);
    EXPECT_NEAR(b, 2.0 * std::sqrt(0.5), 1e-9);

    // Inside an element: components exact, magnitudes interpolated from the
    // nodal values 2r.
    const double x = 0.3, y = 0.05;
    double bx = 0, by = 0, bm = 0, hm = 0;
    ASSERT_EQ(task->GetValue(1, x, y, bx), 1);
    ASSERT_EQ(task->GetValue(2, x, y, by), 1);
    ASSERT_EQ(task->GetValue(3, x, y, bm), 1);
    ASSERT_EQ(task->GetValue(6, x, y, hm), 1);
    EXPECT_NEAR(bx, -2 * y, 1e-9);
    EXPECT_NEAR(by, -2 * x, 1e-9);

    CFEMElement* found = nullptr;
    for (CFEMElement* e : mesh.elements)
        if (e->PtInElement(x, y, 1e-6))
        {
            found = e;
            break;
        }
    ASSERT_NE(found, nullptr);
    double L1, L2, L3;
    found->GetSimplexCoordinate(x, y, L1, L2, L3);
    double interpolated = 0.0;
    for (int k = 0; k < 6; ++k)
    {
        double nx = 0, ny = 0;
        task->GetLatticeNodeXY(found, k, nx, ny);
        // 2r is not a polynomial, so its quadratic interpolant differs from the true magnitude
        // inside an element. At (0.3, 0.05) the exact components are (-0.1, -0.6).
        interpolated += ShapeFunction2(k, L1, L2, L3) * 2.0 * std::hypot(nx, ny);
    }
    EXPECT_NEAR(bm, interpolated, 1e-9);
    EXPECT_NEAR(hm, interpolated / f, 1e-9 / f);
    // Demands a visible gap between the interpolated magnitude and the magnitude of the
    // components. Without it the test could not tell which of the two kind 3 returns.
    EXPECT_GT(std::fabs(bm - std::hypot(bx, by)), 1e-3);

    // The element form gives the magnitude of the interpolated pair.
    double ex = 0, ey = 0, e = 0;
    task->GetFieldInElement(found, x, y, ex, ey, e);
    EXPECT_NEAR(ex, bx, 1e-12);
    EXPECT_NEAR(ey, by, 1e-12);
    EXPECT_NEAR(e, std::hypot(bx, by), 1e-12);

    double a = 0, vx = 0, vy = 0, hx = 0, hy = 0;
    task->GetValuesInElement(found, 0, x, y, a, vx, vy, hx, hy);
    EXPECT_NEAR(a, x * x - y * y, 1e-9);
    EXPECT_NEAR(hx, -2 * y / f, 1e-9 / f);
    EXPECT_NEAR(hy, -2 * x / f, 1e-9 / f);
}

TEST(MSPlaneFluxBoundary, SecondAndThirdKindGiveTheSameSystem)
{
    // A unit square with A = 0 at the bottom and a flux on the top; the third
    // kind acts with its first value only.
    auto assemble = [](bool thirdKind, std::vector<double>& rhs) {
        MSMesh mesh;
        CFEMRegion* region = mesh.AddRegion(1.0, 0.0);
        MSGrid g = BuildGrid(mesh, 0, 0, 1, 1, 3, 3, [&](double, double) { return region; });
        mesh.AddBoundary(g.Bottom(), new CFEMBoundCondition1ord(1, 0.0));
        // The casts give both branches of the conditional a common pointer type, which the two
        // unrelated derived classes would not have.
        CFEMBoundCondition* flux =
            thirdKind ? static_cast<CFEMBoundCondition*>(new CFEMBoundCondition3ord(2, 5.0, 7.0, 9.0))
                      : static_cast<CFEMBoundCondition*>(new CFEMBoundCondition2ord(2, 5.0));
        mesh.AddBoundary(g.Top(), flux);
        auto task = mesh.MakeTask();
        task->MakeGlobalS();
        // The right side is copied out because the mesh and the task end with the lambda.
        rhs.assign(task->m_RightSide->data(), task->m_RightSide->data() + task->m_RightSide->size());
    };
    std::vector<double> second, third;
    assemble(false, second);
    assemble(true, third);
    EXPECT_EQ(second, third);
    // The flux on a side of length 1 adds up to 5.
    double total = 0.0;
    // There is no current and the value at the bottom is zero, so the flux is the sole
    // contribution. The shape functions on a side sum to one, so the entries add up to 5 * 1.
    for (double v : second)
        total += v;
    EXPECT_NEAR(total, 5.0, 1e-12);
}

// The constant-potential test of the recovery looks at the solution's range,
// so a large common level of A changes no field.
TEST(MSPlaneUniformField, LargeOffsetOfThePotentialKeepsTheField)
{
    for (double offset : {0.0, 1e6})
    {
        MSMesh mesh;
        CFEMRegion* region = mesh.AddRegion(1.0, 0.0);
        MSGrid g = BuildGrid(mesh, 0, 0, 2, 1, 4, 2, [&](double, double) { return region; });
        PrescribeOnAllSides(mesh, g, [&](double x, double y) { return offset + 0.5 * x - 0.25 * y; });
        auto task = mesh.MakeTask();
        // A varies by 1.25 over the rectangle while its level may be 1e6, so the field comes from
        // small differences of large numbers. Doubles near 1e6 are spaced about 1e-10 apart, which
        // is why the bounds below are loosened to 1e-6.
        SolveTask(*task, 1e-15);
        double bx = 0, by = 0;
        ASSERT_EQ(task->GetValue(1, 0.7, 0.3, bx), 1);
        ASSERT_EQ(task->GetValue(2, 0.7, 0.3, by), 1);
        EXPECT_NEAR(bx, -0.25, 1e-6) << offset;
        EXPECT_NEAR(by, -0.5, 1e-6) << offset;
    }
}
