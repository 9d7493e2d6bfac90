/*
 * Checks the smoothed field and the element error estimates that CFEMTaskESPlane2 derives from a
 * solved potential. One helper assembles, solves and then recovers the gradient, and the tests
 * read the results afterwards. The first case has a field known in closed form, the second
 * compares estimates between runs that differ in goal, scale or mesh size, and the last has no
 * field at all. Smoothed values are kept per region, so an unknown on an interface has a local
 * number on each side.
 */
#include "FEMTaskESPlane2.h"

#include "TaskTestMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// Recovery comes last because it works on the potentials that the solver leaves in the task. The
// task is given addresses of the mesh's containers, so the mesh has to outlive it; callers declare
// the mesh first.
std::unique_ptr<CFEMTaskESPlane2> Solved(TaskTestMesh& mesh)
{
    std::unique_ptr<CFEMTaskESPlane2> task(new CFEMTaskESPlane2(
        &mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions, &mesh.boundaries, &mesh.units));
    task->MakeGlobalS();
    task->Solve(1, 1e-14, 5000);
    task->SPRGradientRecovery();
    return task;
}

const double kPi = std::acos(-1.0);

// sin(pi x) sinh(pi y) / sinh(pi) times a factor on an n x n mesh of the unit square.
struct Harmonic
{
    // The second derivatives are -pi^2 u in x and +pi^2 u in y and cancel, so no charge is needed.
    // One condition serves all four sides: it is zero up to rounding except on y = 1, where it is
    // factor * sin(pi x). Both regions share eps, so x = 0.5 separates regions but not materials.
    Harmonic(int n, double factor, double eps)
        : mesh(n, n, 0, 0, 1, 1, [](double x, double) { return x < 0.5 ? 1 : 2; }, 2,
               [eps](int) { return eps; })
    {
        CFEMBoundCondition* c = mesh.Condition(1, [factor](double x, double y) {
            return factor * std::sin(kPi * x) * std::sinh(kPi * y) / std::sinh(kPi);
        });
        mesh.AddSides(c, c, c, c);
    }
    TaskTestMesh mesh;
};
} // namespace

TEST(ESPlane2Recovery, QuadraticPotentialGivesTheExactLinearField)
{
    // u = x^2 with -div(grad u) = rho / s: rho = -2 s. The element field -2x is linear,
    // every patch fit reproduces it, also for the corner with one element of region 2.
    const double s = EPS0;
    TaskTestMesh mesh(4, 4, 0, 0, 1, 1, [](double x, double) { return x < 0.75 ? 1 : 2; }, 2,
                      nullptr, [=](int) { return -2.0 * s; });
    CFEMBoundCondition* c = mesh.Condition(1, [](double x, double) { return x * x; });
    mesh.AddSides(c, c, c, c);
    auto task = Solved(mesh);
    ASSERT_TRUE(task->HasField());
    ASSERT_EQ(mesh.Node(4, 0)->ElementList.size(), 1u);
    for (size_t e = 0; e < mesh.elements.size(); ++e)
    {
        const int r = mesh.elements[e]->Region->GetNumber() - 1;
        for (int k = 0; k < 6; ++k)
        {
            double x = 0, y = 0;
            task->GetLatticeNodeXY(mesh.elements[e], k, x, y);
            // Entries of m_ElementUnknowns count from 1, hence the - 1 for the index. Local
            // numbers count from 1 too, so a value above 0 means that the unknown belongs to
            // region r.
            int local = task->m_RegionLocal[r][task->m_ElementUnknowns[e][k] - 1];
            ASSERT_GT(local, 0);
            EXPECT_NEAR(task->m_FieldX[r][local], -2.0 * x, 1e-9) << e << " " << k;
            EXPECT_NEAR(task->m_FieldY[r][local], 0.0, 1e-9) << e << " " << k;
            EXPECT_NEAR(task->m_FieldAbs[r][local], 2.0 * x, 1e-9);
        }
    }
    // The interface unknowns x = 0.75 carry one value in each region.
    const int u = mesh.Node(3, 2)->GetNumber() - 1;
    // A vertex's node number is also its unknown number, which lets the node (0.75, 0.5) be looked
    // up directly.
    EXPECT_GT(task->m_RegionLocal[0][u], 0);
    EXPECT_GT(task->m_RegionLocal[1][u], 0);
    // Region numbering: local numbers 1 .. count, the order lists them by unknown.
    for (int r = 0; r < 2; ++r)
    {
        int previous = -1, seen = 0;
        for (int i = 0; i < task->m_UnknownCount; ++i)
            if (task->m_RegionLocal[r][i] > 0)
            {
                EXPECT_EQ(task->m_RegionOrder[r][seen], task->m_RegionLocal[r][i]);
                EXPECT_NE(task->m_RegionLocal[r][i], previous);
                previous = task->m_RegionLocal[r][i];
                ++seen;
            }
        EXPECT_EQ(seen, task->m_RegionCounts[r]);
    }
}

TEST(ESPlane2Recovery, EstimatesScaleWithTheGoalOnly)
{
    Harmonic base(6, 1.0, 1.0);
    auto task = Solved(base.mesh);
    std::vector<double> q10, q5;
    double largest10 = 0, largest5 = 0;
    // The ratios are error over goal, while the largest error is in percent and free of the goal.
    // A worst ratio of 0.2 at goal 10 means 2 %; at goal 5 the ratio becomes 0.4 and the error
    // stays 2 %.
    task->GetErrorEstimates(10.0, &q10, &largest10);
    task->GetErrorEstimates(5.0, &q5, &largest5);
    ASSERT_EQ(q10.size(), base.mesh.elements.size());
    EXPECT_GT(largest10, 0.0);
    EXPECT_NEAR(largest5, largest10, 1e-12 * largest10);
    double worst = 0.0;
    for (size_t k = 0; k < q10.size(); ++k)
    {
        EXPECT_NEAR(q5[k], 2.0 * q10[k], 1e-12 * q5[k]);
        worst = std::max(worst, q10[k]);
    }
    EXPECT_NEAR(largest10, 10.0 * worst, 1e-12);

    // Scaling the potentials or every permittivity changes nothing.
    Harmonic scaled(6, 3.0, 1.0), permittivity(6, 1.0, 4.0);
    auto a = Solved(scaled.mesh), b = Solved(permittivity.mesh);
    std::vector<double> qa, qb;
    double la = 0, lb = 0;
    a->GetErrorEstimates(10.0, &qa, &la);
    b->GetErrorEstimates(10.0, &qb, &lb);
    EXPECT_NEAR(la, largest10, 1e-8 * largest10);
    EXPECT_NEAR(lb, largest10, 1e-8 * largest10);
    for (size_t k = 0; k < q10.size(); ++k)
    {
        // The tolerance is tied to the largest error and not to q10[k], so an element with a tiny
        // ratio is not held to a relative match between separate iterative solves.
        EXPECT_NEAR(qa[k], q10[k], 1e-8 * largest10);
        EXPECT_NEAR(qb[k], q10[k], 1e-8 * largest10);
    }
    // Refinement lowers the largest error.
    Harmonic fine(12, 1.0, 1.0);
    auto f = Solved(fine.mesh);
    std::vector<double> qf;
    double lf = 0;
    f->GetErrorEstimates(10.0, &qf, &lf);
    EXPECT_LT(lf, 0.5 * largest10);
    std::printf("largest element error: %.4f %% (h = 1/6), %.4f %% (h = 1/12)\n", largest10, lf);
}

TEST(ESPlane2Recovery, ZeroFieldGivesZeroEstimates)
{
    TaskTestMesh mesh(3, 3, 0, 0, 1, 1);
    mesh.AddSides(mesh.Value(5.0), mesh.Value(5.0), mesh.Value(5.0), mesh.Value(5.0));
    auto task = Solved(mesh);
    // Wrong size and non-zero contents on entry show that the call resizes and overwrites its
    // outputs. With no field a relative error would be 0 / 0, and the expected answer is exactly
    // 0.
    std::vector<double> q = {1.0, 2.0};
    double largest = 3.0;
    task->GetErrorEstimates(1.0, &q, &largest);
    ASSERT_EQ(q.size(), mesh.elements.size());
    for (double v : q)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(largest, 0.0);
    double e = 1.0;
    // A zero field is still an answer: the call returns 1 and replaces the initial 1.0.
    ASSERT_EQ(task->GetField(0.5, 0.5, e), 1);
    EXPECT_EQ(e, 0.0);
}
