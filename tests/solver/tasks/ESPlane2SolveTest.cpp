#include "FEMPCGSolver.h"
#include "FEMTaskESPlane2.h"

#include "TaskTestMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
std::unique_ptr<CFEMTaskESPlane2> MakeTask(TaskTestMesh& mesh)
{
    return std::unique_ptr<CFEMTaskESPlane2>(new CFEMTaskESPlane2(
        &mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions, &mesh.boundaries, &mesh.units));
}

void SolvePass(CFEMTaskESPlane2& task, double tolerance = 1e-13)
{
    task.MakeGlobalS();
    task.Solve(1, tolerance, 10000);
    task.SPRGradientRecovery();
}

// Smoothed components of every unknown of region index r.
void ExpectRegionField(CFEMTaskESPlane2& task, int r, double ex, double ey, double tolerance)
{
    ASSERT_TRUE(task.HasField());
    for (int local = 1; local <= task.m_RegionCounts[r]; ++local)
    {
        EXPECT_NEAR(task.m_FieldX[r][local], ex, tolerance) << "region " << r << " local " << local;
        EXPECT_NEAR(task.m_FieldY[r][local], ey, tolerance) << "region " << r << " local " << local;
    }
}

// Nodal potentials against a function, over all unknowns of the assembled mesh.
double NodalError(CFEMTaskESPlane2& task, TaskTestMesh& mesh,
                  const std::function<double(double, double)>& u)
{
    double worst = 0.0;
    for (size_t e = 0; e < mesh.elements.size(); ++e)
        for (int k = 0; k < 6; ++k)
        {
            double x = 0, y = 0;
            task.GetLatticeNodeXY(mesh.elements[e], k, x, y);
            worst = std::max(worst, std::fabs(task.m_Solution[task.m_ElementUnknowns[e][k] - 1] - u(x, y)));
        }
    return worst;
}
} // namespace

TEST(ESPlane2Solve, LinearPotentialIsReproducedExactly)
{
    // u = x prescribed on the whole boundary of [0, 2] x [0, 2], eps 3, no charge.
    TaskTestMesh mesh(6, 6, 0, 0, 2, 2, nullptr, 1, [](int) { return 3.0; }, nullptr, true);
    auto exact = [](double x, double) { return x; };
    CFEMBoundCondition* c = mesh.Condition(1, exact);
    mesh.AddSides(c, c, c, c);
    auto task = MakeTask(mesh);
    SolvePass(*task);
    EXPECT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusConverged);
    EXPECT_LT(NodalError(*task, mesh, exact), 1e-12);
    ExpectRegionField(*task, 0, -1.0, 0.0, 1e-9);
    for (CFEMNode* node : mesh.nodes)
    {
        double ex = 0, ey = 7, e = 0;
        ASSERT_EQ(task->GetFieldX(node->X, node->Y, ex), 1);
        ASSERT_EQ(task->GetFieldY(node->X, node->Y, ey), 1);
        ASSERT_EQ(task->GetField(node->X, node->Y, e), 1);
        EXPECT_NEAR(ex, -1.0, 1e-9);
        EXPECT_NEAR(ey, 0.0, 1e-9);
        EXPECT_NEAR(e, 1.0, 1e-9);
    }
    std::vector<double> ratios;
    double largest = -1.0;
    task->GetErrorEstimates(5.0, &ratios, &largest);
    ASSERT_EQ(ratios.size(), mesh.elements.size());
    for (double q : ratios)
        EXPECT_LT(q, 1e-7);
    EXPECT_LT(largest, 1e-6);
    // Energy eps0 * eps * (dV)^2 * a / (2 d) with dV = d = a = 2.
    EXPECT_NEAR(task->GetEnergy(0), EPS0 * 3.0 * 4.0 * 2.0 / 4.0, 1e-12 * EPS0);
    // Element field of the solution.
    double L1 = 0.2, L2 = 0.3, L3 = 0.5, ex = 0, ey = 0;
    CFEMElement* el = mesh.elements[5];
    double x1 = el->Node1->X, y1 = el->Node1->Y, x2 = el->Node2->X, y2 = el->Node2->Y;
    double x3 = el->Node3->X, y3 = el->Node3->Y, D = el->GetDoubleSquare();
    int row = 5;
    task->GetElementField(L1, L2, L3, x1, y1, x2, y2, x3, y3, D, row, ex, ey);
    EXPECT_NEAR(ex, -1.0, 1e-11);
    EXPECT_NEAR(ey, 0.0, 1e-11);
}

TEST(ESPlane2Solve, ElementFieldOfALinearPotential)
{
    // u = 2x - 3y everywhere on the boundary: -grad u = (-2, 3) in every element.
    TaskTestMesh mesh(3, 4, -1, 0, 2, 1.5);
    auto exact = [](double x, double y) { return 2 * x - 3 * y; };
    CFEMBoundCondition* c = mesh.Condition(1, exact);
    mesh.AddSides(c, c, c, c);
    auto task = MakeTask(mesh);
    SolvePass(*task);
    const double pts[3][3] = {{1, 0, 0}, {0.1, 0.6, 0.3}, {1. / 3, 1. / 3, 1. / 3}};
    for (size_t e = 0; e < mesh.elements.size(); ++e)
        for (const auto& L : pts)
        {
            CFEMElement* el = mesh.elements[e];
            double x1 = el->Node1->X, y1 = el->Node1->Y, x2 = el->Node2->X, y2 = el->Node2->Y;
            double x3 = el->Node3->X, y3 = el->Node3->Y, D = el->GetDoubleSquare(), ex = 0, ey = 0;
            int row = static_cast<int>(e);
            task->GetElementField(L[0], L[1], L[2], x1, y1, x2, y2, x3, y3, D, row, ex, ey);
            EXPECT_NEAR(ex, -2.0, 1e-10);
            EXPECT_NEAR(ey, 3.0, 1e-10);
        }
}

TEST(ESPlane2Solve, ParallelPlateEnergyAndOffsetInvariance)
{
    // Plates at x = 0 and x = d = 0.5, width a = 2, eps 2.5, natural top and bottom.
    // An element's potential range (2.5) lies far below 1e-5 of a potential of 1e6:
    // the field must not depend on such an offset.
    for (double offset : {0.0, 1e6})
    {
        TaskTestMesh mesh(4, 8, 0, 0, 0.5, 2, nullptr, 1, [](int) { return 2.5; });
        mesh.AddSides(nullptr, mesh.Value(offset + 10.0), nullptr, mesh.Value(offset));
        auto task = MakeTask(mesh);
        SolvePass(*task, 1e-15);
        EXPECT_LT(NodalError(*task, mesh, [offset](double x, double) { return offset + 20.0 * x; }),
                  1e-9 * (1.0 + offset));
        // The field does not depend on the offset: (-20, 0) everywhere.
        ExpectRegionField(*task, 0, -20.0, 0.0, 1e-6);
        double energy = EPS0 * 2.5 * 100.0 * 2.0 / (2 * 0.5);
        if (offset == 0.0)
        {
            EXPECT_NEAR(task->GetEnergy(0), energy, 1e-11 * energy);
        }
    }
}

TEST(ESPlane2Solve, TwoDielectricLayersInSeries)
{
    // x in [0, 1]: eps 1 up to x = 0.4, eps 4 beyond; u(0) = 0, u(1) = 1.
    auto layer = [](double x, double) { return x < 0.4 ? 1 : 2; };
    TaskTestMesh mesh(10, 4, 0, 0, 1, 1, layer, 2, [](int r) { return r == 1 ? 1.0 : 4.0; });
    mesh.AddSides(nullptr, mesh.Value(1.0), nullptr, mesh.Value(0.0));
    auto task = MakeTask(mesh);
    SolvePass(*task);
    const double E2 = 1.0 / 2.2, E1 = 4.0 * E2;
    auto exact = [=](double x, double) { return x < 0.4 ? E1 * x : E1 * 0.4 + E2 * (x - 0.4); };
    EXPECT_LT(NodalError(*task, mesh, exact), 1e-12);
    ExpectRegionField(*task, 0, -E1, 0.0, 1e-9);
    ExpectRegionField(*task, 1, -E2, 0.0, 1e-9);
    // Interface x = 0.4: one value per region, field ratio eps2 / eps1, equal normal flux.
    double e1 = 0, e2 = 0, e = 0;
    ASSERT_EQ(task->GetFieldInRegion(0.4, 0.3, 1, e1), 1);
    ASSERT_EQ(task->GetFieldInRegion(0.4, 0.3, 2, e2), 1);
    EXPECT_NEAR(e1 / e2, 4.0, 1e-9);
    EXPECT_NEAR(1.0 * e1, 4.0 * e2, 1e-9);
    // The first element of the list holding the point is a region-1 element.
    ASSERT_EQ(task->GetField(0.4, 0.3, e), 1);
    EXPECT_NEAR(e, E1, 1e-9);
    // Energies per region add up to the total.
    double w1 = task->GetEnergy(1), w2 = task->GetEnergy(2);
    EXPECT_NEAR(w1, 0.5 * EPS0 * 1.0 * E1 * E1 * 0.4, 1e-12 * w1);
    EXPECT_NEAR(w2, 0.5 * EPS0 * 4.0 * E2 * E2 * 0.6, 1e-12 * w2);
    EXPECT_NEAR(task->GetEnergy(0), w1 + w2, 1e-14 * (w1 + w2));
    EXPECT_EQ(task->GetEnergy(3), 0.0);
}

TEST(ESPlane2Solve, FloatingSlabTakesThePotentialOfItsPosition)
{
    // Gap g1 = 0.3 from the grounded face, slab 0.3 ... 0.5, gap g2 = 0.5 to V = 8.
    TaskTestMesh mesh(10, 3, 0, 0, 1, 0.6);
    mesh.AddSides(nullptr, mesh.Value(8.0), nullptr, mesh.Value(0.0));
    CFEMBoundCondition* floating = mesh.conditions.emplace_back(
        new FunctionCondition(99, 4, nullptr));
    // The slab's surface: its two faces and its top and bottom pieces, one condition.
    mesh.AddLine(3, 0, 3, 3, floating);
    mesh.AddLine(5, 0, 5, 3, floating);
    mesh.AddLine(3, 0, 5, 0, floating);
    mesh.AddLine(3, 3, 5, 3, floating);
    auto task = MakeTask(mesh);
    SolvePass(*task);
    const double c = 8.0 * 0.3 / (0.3 + 0.5);
    double u = 0;
    ASSERT_EQ(task->GetPotential(0.4, 0.3, u), 1);
    EXPECT_NEAR(u, c, 1e-10);
    ASSERT_EQ(task->GetPotential(0.3, 0.6, u), 1);
    EXPECT_NEAR(u, c, 1e-10);
    ASSERT_EQ(task->GetPotential(0.15, 0.2, u), 1);
    EXPECT_NEAR(u, c * 0.5, 1e-10);
    ASSERT_EQ(task->GetPotential(0.75, 0.2, u), 1);
    EXPECT_NEAR(u, c + (8.0 - c) * 0.5, 1e-10);
    // Inside the slab every element has one potential: no field.
    double e = 1.0;
    ASSERT_EQ(task->GetField(0.4, 0.3, e), 1);
    EXPECT_EQ(e, 0.0);
    ASSERT_EQ(task->GetField(0.15, 0.3, e), 1);
    EXPECT_NEAR(e, c / 0.3, 1e-8);
    // All merged unknowns carry their master's value.
    for (int i = 0; i < task->m_UnknownCount; ++i)
    {
        if (task->m_UnknownMap[i] != i)
        {
            EXPECT_EQ(task->m_Solution[i], task->m_Solution[task->m_UnknownMap[i]]);
        }
    }
}

TEST(ESPlane2Solve, UniformlyChargedSlabBetweenGroundedFaces)
{
    // -div(eps grad u) = rho / s with s = V * L * EPS0 / Q: u = rho x (d - x) / (2 eps s).
    struct Units
    {
        double voltage, length, charge;
    };
    for (Units units : {Units{1.0, 1.0, 1.0}, Units{1000.0, 0.001, 1e-6}})
    {
        const double d = 2.0, rho = 3e-11, eps = 2.0;
        TaskTestMesh mesh(6, 2, 0, 0, d, 1, nullptr, 1, [=](int) { return eps; },
                          [=](int) { return rho; });
        mesh.units.SetVoltageUnitsCoef(units.voltage);
        mesh.units.SetLengthUnitsCoef(units.length);
        mesh.units.SetChargeUnitsCoef(units.charge);
        mesh.AddSides(nullptr, mesh.Value(0.0), nullptr, mesh.Value(0.0));
        auto task = MakeTask(mesh);
        SolvePass(*task);
        const double s = units.voltage * units.length * EPS0 / units.charge;
        auto exact = [=](double x, double) { return rho * x * (d - x) / (2 * eps * s); };
        const double peak = exact(d / 2, 0);
        EXPECT_LT(NodalError(*task, mesh, exact), 1e-11 * peak);
        // The quadratic is in the element space: exact between the nodes as well.
        double u = 0;
        ASSERT_EQ(task->GetPotential(0.777, 0.3, u), 1);
        EXPECT_NEAR(u, exact(0.777, 0), 1e-11 * peak);
    }
}

TEST(ESPlane2Solve, ConvergenceRatesForASmoothSolution)
{
    // u = sin(pi x) sinh(pi y) / sinh(pi) on the unit square, exact values on the boundary.
    const double pi = std::acos(-1.0);
    auto exact = [pi](double x, double y) { return std::sin(pi * x) * std::sinh(pi * y) / std::sinh(pi); };
    const double energy = EPS0 * pi / std::tanh(pi) / 4.0;
    const int sizes[] = {4, 8, 16, 32};
    double potentialError[4], energyError[4];
    for (int s = 0; s < 4; ++s)
    {
        const int n = sizes[s];
        TaskTestMesh mesh(n, n, 0, 0, 1, 1);
        CFEMBoundCondition* c = mesh.Condition(1, exact);
        mesh.AddSides(c, c, c, c);
        auto task = MakeTask(mesh);
        SolvePass(*task, 1e-14);
        // Largest error over interior points of every element.
        double worst = 0.0;
        const double pts[3][3] = {{1. / 3, 1. / 3, 1. / 3}, {0.6, 0.2, 0.2}, {0.1, 0.45, 0.45}};
        for (size_t e = 0; e < mesh.elements.size(); ++e)
            for (const auto& L : pts)
            {
                double* point[1] = {const_cast<double*>(L)};
                double value = 0.0;
                task->GetPotentialAtPoints(static_cast<int>(e), 1, point, &value);
                CFEMElement* el = mesh.elements[e];
                double x = L[0] * el->Node1->X + L[1] * el->Node2->X + L[2] * el->Node3->X;
                double y = L[0] * el->Node1->Y + L[1] * el->Node2->Y + L[2] * el->Node3->Y;
                worst = std::max(worst, std::fabs(value - exact(x, y)));
            }
        potentialError[s] = worst;
        energyError[s] = std::fabs(task->GetEnergy(0) - energy) / energy;
    }
    for (int s = 1; s < 4; ++s)
    {
        double potentialRate = std::log2(potentialError[s - 1] / potentialError[s]);
        double energyRate = std::log2(energyError[s - 1] / energyError[s]);
        std::printf("h = 1/%d: potential error %.3e (rate %.2f), energy error %.3e (rate %.2f)\n",
                    sizes[s], potentialError[s], potentialRate, energyError[s], energyRate);
        EXPECT_GT(potentialRate, 2.8);
        EXPECT_LT(potentialRate, 3.3);
        EXPECT_GT(energyRate, 3.8);
        EXPECT_LT(energyRate, 4.3);
    }
}
