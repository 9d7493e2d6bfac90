// The capacitance analysis with the quadratic plane electrostatic task on
// structured meshes, against analytic capacitances.

#include "FEMBoundCondition1ord.h"
#include "FEMBoundary.h"
#include "FEMCapacitanceData.h"
#include "FEMElement.h"
#include "FEMInputData.h"
#include "FEMNode.h"
#include "FEMProblem.h"
#include "FEMRegion.h"
#include "FEMTask.h"
#include "FEMTaskFactory.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
const double kEps0 = 8.854187817e-12;
const double kPi = 3.1415926536;

// A structured mesh of (nx + 1) x (ny + 1) nodes at place(i, j), two triangles
// per cell, one region; with `periodic` the last column is the first (a ring).
// boundariesOf(i, j) names the mesh boundaries (1..count) a node lies on.
std::unique_ptr<CFEMProblem> MakeMesh(int nx, int ny, bool periodic, double eps,
                                      const std::function<void(int, int, double&, double&)>& place,
                                      int count, const std::function<std::vector<int>(int, int)>& boundariesOf)
{
    CFEMInputData empty;
    std::unique_ptr<CFEMProblem> p(new CFEMProblem(&empty));
    p->m_Regions.push_back(new CFEMRegion(1, eps, 1, 0, 0, 0, 0, 0));
    for (int k = 1; k <= count; ++k)
        p->m_Boundaries.push_back(new CFEMBoundary(k));
    const int columns = periodic ? nx : nx + 1;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i < columns; ++i)
        {
            double x = 0.0;
            double y = 0.0;
            place(i, j, x, y);
            CFEMNode* node = new CFEMNode(x, y, static_cast<int>(p->m_Nodes.size()) + 1);
            p->m_Nodes.push_back(node);
            for (int b : boundariesOf(i, j))
            {
                node->BoundaryList.push_back(p->m_Boundaries[static_cast<size_t>(b - 1)]);
                p->m_Boundaries[static_cast<size_t>(b - 1)]->NodeList.push_back(node);
            }
        }
    auto at = [&](int i, int j) { return p->m_Nodes[static_cast<size_t>(j * columns + (i % columns))]; };
    auto add = [&](CFEMNode* a, CFEMNode* b, CFEMNode* c) {
        // counter-clockwise
        double area = (b->X - a->X) * (c->Y - a->Y) - (c->X - a->X) * (b->Y - a->Y);
        if (area < 0)
            std::swap(b, c);
        CFEMElement* e = new CFEMElement(a, b, c, p->m_Regions[0], static_cast<int>(p->m_Elements.size()) + 1);
        p->m_Elements.push_back(e);
        a->ElementList.push_back(e);
        b->ElementList.push_back(e);
        c->ElementList.push_back(e);
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
        {
            add(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            add(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    p->m_IsMesh = 1;
    return p;
}

bool PlaneTaskCreated()
{
    CFEMInputData empty;
    CFEMProblem p(&empty);
    CFEMTask* task = p.CreateTask(0, 2);
    bool created = task != nullptr;
    delete task;
    return created;
}

CFEMCapacitanceData Request(std::vector<std::vector<int>> conductors, std::vector<int> zero)
{
    CFEMCapacitanceData request;
    request.m_Conductors = conductors;
    request.m_ZeroBoundaries = zero;
    request.m_TaskKind = 0;
    request.m_ElementOrder = 2;
    request.m_SolverData.SetSolverPrecision(1e-13);
    request.m_SolverData.SetSolverIterations(20000);
    request.m_SolverData.SetAdaptiveSolver(0);
    return request;
}

class CapacitanceFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PlaneTaskCreated()) << "the factory made no plane electrostatic task";
    }
    TempFolder folder;
};

// Plates 1 apart over the width 3: the bottom (boundary 1) at zero, the top made
// of a plate of width 1 (boundary 2) between two guards (boundary 3); the sides
// carry no condition.
std::unique_ptr<CFEMProblem> GuardedPlates(int n, double eps)
{
    const int nx = 3 * n;
    return MakeMesh(
        nx, n, false, eps,
        [n](int i, int j, double& x, double& y) {
            x = static_cast<double>(i) / n;
            y = static_cast<double>(j) / n;
        },
        3,
        [n](int i, int j) {
            if (j == 0)
                return std::vector<int>{1};
            if (j < n)
                return std::vector<int>{};
            // the plate's end points lie on the guards too
            if (i == n || i == 2 * n)
                return std::vector<int>{2, 3};
            return std::vector<int>{(i > n && i < 2 * n) ? 2 : 3};
        });
}

TEST_F(CapacitanceFieldTest, GuardedParallelPlates)
{
    const double eps = 2.0;
    double previousError = 1e300;
    for (int n : {4, 8, 16, 32})
    {
        std::unique_ptr<CFEMProblem> p = GuardedPlates(n, eps);
        CFEMCapacitanceData request = Request({{2}, {3}}, {1});
        ASSERT_EQ(1, p->GetCapacitance(&request));
        ASSERT_EQ(4u, request.m_Capacitance.size());
        const std::vector<double>& c = request.m_Capacitance;
        EXPECT_EQ(c[1], c[2]);
        // plate and guards together at one potential: the uniform field of the whole width
        EXPECT_NEAR(kEps0 * eps * 3.0, c[0] + c[3], 1e-9 * kEps0 * eps * 3.0) << n;
        // the guarded plate alone sees the uniform field of its own width; the
        // potential jumps where plate and guard meet, so the error halves per refinement
        double error = std::fabs(c[0] - kEps0 * eps * 1.0);
        EXPECT_LT(error, 0.6 * previousError) << n;
        previousError = error;
        EXPECT_GT(c[1], 0.0);
    }
    EXPECT_LT(previousError, 0.015 * kEps0 * eps);
}

TEST_F(CapacitanceFieldTest, EnergyIsHalfCVSquared)
{
    std::unique_ptr<CFEMProblem> p = GuardedPlates(6, 3.0);
    CFEMCapacitanceData request = Request({{2, 3}}, {1});
    ASSERT_EQ(1, p->GetCapacitance(&request));
    ASSERT_EQ(1u, request.m_Capacitance.size());
    const double c = request.m_Capacitance[0];

    // The same problem at 250 V on the top, solved directly.
    const double v = 250.0;
    p->m_BoundConditions = {new CFEMBoundCondition1ord(1, 0.0), new CFEMBoundCondition1ord(2, v)};
    p->m_SegmentBoundConditions = {{1, 0}, {2, 1}, {3, 1}};
    p->m_Boundaries[0]->SetValue(p->m_BoundConditions[0]);
    p->m_Boundaries[1]->SetValue(p->m_BoundConditions[1]);
    p->m_Boundaries[2]->SetValue(p->m_BoundConditions[1]);
    p->AddNewTask(0);
    p->m_SolverData = request.m_SolverData;
    ASSERT_EQ(0, p->SolveTask(nullptr));
    ASSERT_NE(nullptr, p->GetUsableTask());
    EXPECT_NEAR(0.5 * c * v * v, p->m_pTask->GetEnergy(0), 1e-9 * 0.5 * c * v * v);
}

// A ring a <= r <= b, graded geometrically in r; boundary 1 the inner circle,
// 2 the outer, and, with `shell`, boundary 2 a circle inside and 3 the outer.
std::unique_ptr<CFEMProblem> Ring(int nt, int nr, const std::vector<double>& radii, double eps)
{
    const int rings = static_cast<int>(radii.size()) - 1;
    const int ny = nr * rings;
    std::unique_ptr<CFEMProblem> p = MakeMesh(
        nt, ny, true, eps,
        [=](int i, int j, double& x, double& y) {
            int part = std::min(j / nr, rings - 1);
            int k = j - part * nr;
            double r = radii[static_cast<size_t>(part)] *
                       std::pow(radii[static_cast<size_t>(part) + 1] / radii[static_cast<size_t>(part)],
                                static_cast<double>(k) / nr);
            double t = 2.0 * kPi * i / nt;
            x = r * std::cos(t);
            y = r * std::sin(t);
        },
        rings + 1, [=](int, int j) { return j % nr == 0 ? std::vector<int>{j / nr + 1} : std::vector<int>{}; });
    // Every boundary is a closed circle: its node list ends at its first node.
    for (CFEMBoundary* boundary : p->m_Boundaries)
        if (!boundary->NodeList.empty())
            boundary->NodeList.push_back(boundary->NodeList.front());
    return p;
}

TEST_F(CapacitanceFieldTest, CoaxialCylindersConvergeToTheFormula)
{
    const double a = 1.0;
    const double b = 3.0;
    const double eps = 2.5;
    const double exact = 2.0 * kPi * kEps0 * eps / std::log(b / a);
    double previousError = 1e300;
    for (int nt : {12, 24, 48})
    {
        std::unique_ptr<CFEMProblem> p = Ring(nt, nt / 6, {a, b}, eps);
        CFEMCapacitanceData request = Request({{1}}, {2});
        ASSERT_EQ(1, p->GetCapacitance(&request));
        ASSERT_EQ(1u, request.m_Capacitance.size());
        double error = std::fabs(request.m_Capacitance[0] - exact) / exact;
        EXPECT_LT(error, previousError / 2.0) << nt;
        previousError = error;
    }
    EXPECT_LT(previousError, 0.005);
}

TEST_F(CapacitanceFieldTest, NestedCoaxAsTwoConductors)
{
    const double eps = 1.0;
    std::unique_ptr<CFEMProblem> p = Ring(48, 8, {1.0, 2.0, 4.0}, eps);
    // inner cylinder and the shell at r = 2 as conductors, the outer circle at zero
    CFEMCapacitanceData request = Request({{1}, {2}}, {3});
    ASSERT_EQ(1, p->GetCapacitance(&request));
    ASSERT_EQ(4u, request.m_Capacitance.size());
    const std::vector<double>& c = request.m_Capacitance;
    const double inner = 2.0 * kPi * kEps0 * eps / std::log(2.0);
    const double outer = 2.0 * kPi * kEps0 * eps / std::log(2.0);
    EXPECT_EQ(c[1], c[2]);
    // the shell screens the inner cylinder from the zero boundary
    EXPECT_NEAR(0.0, c[0], 1e-6 * inner);
    EXPECT_NEAR(inner, c[1], 0.005 * inner);
    EXPECT_NEAR(outer, c[3], 0.005 * outer);
}
} // namespace
