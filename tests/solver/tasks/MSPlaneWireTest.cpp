#include "MSPlaneTestMesh.h"

#include "FEMBoundCondition1ord.h"
#include "FEMPCGSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
const double kWireRadius = 0.25;
const double kOuterRadius = 1.0;
const double kCurrent = 1000.0;

// The azimuthal component of (bx, by) at (x, y).
double Azimuthal(double x, double y, double bx, double by)
{
    double r = std::hypot(x, y);
    return (-y * bx + x * by) / r;
}

// Field of a round wire in a grounded disc: B_phi = mu0 I r / (2 pi a^2)
// inside, mu0 I / (2 pi r) outside.
double WireField(double r)
{
    return r < kWireRadius ? MU0 * kCurrent * r / (2 * kPi * kWireRadius * kWireRadius)
                           : MU0 * kCurrent / (2 * kPi * r);
}

// A with A = 0 on the outer circle.
double WirePotential(double r)
{
    const double c = MU0 * kCurrent / (2 * kPi);
    if (r >= kWireRadius)
        return c * std::log(kOuterRadius / r);
    return c * (std::log(kOuterRadius / kWireRadius) + 0.5 * (1 - r * r / (kWireRadius * kWireRadius)));
}

struct WireErrors
{
    double field = 0.0;      // largest relative error of B_phi at the sample points
    double radial = 0.0;     // largest |B_r| relative to the local B_phi
    double potential = 0.0;  // largest relative error of A
};

// Solves the wire on a disc of M rings and compares at sample points.
WireErrors SolveWire(int M)
{
    MSMesh mesh;
    const double J = kCurrent / (kPi * kWireRadius * kWireRadius);
    CFEMRegion* wire = mesh.AddRegion(1.0, J);
    CFEMRegion* air = mesh.AddRegion(1.0, 0.0);
    auto pieces = BuildDisc(mesh, kOuterRadius, M, [&](double r) { return r < kWireRadius ? wire : air; });
    CFEMBoundCondition* ground = new CFEMBoundCondition1ord(1, 0.0);
    mesh.AddBoundary(pieces[0], ground);
    for (int s = 1; s < 6; ++s)
        mesh.AddBoundaryShared(pieces[s], ground);
    auto task = mesh.MakeTask();
    SolveTask(*task, 1e-12);
    EXPECT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusConverged);

    WireErrors errors;
    const double radii[] = {0.1, 0.18, 0.37, 0.55, 0.8};
    for (double r : radii)
        for (int k = 0; k < 7; ++k)
        {
            double angle = 0.3 + 2 * kPi * k / 7;
            double x = r * std::cos(angle), y = r * std::sin(angle);
            double a = 0, bx = 0, by = 0;
            EXPECT_EQ(task->GetValue(0, x, y, a), 1);
            EXPECT_EQ(task->GetValue(1, x, y, bx), 1);
            EXPECT_EQ(task->GetValue(2, x, y, by), 1);
            double expected = WireField(r);
            double phi = Azimuthal(x, y, bx, by);
            double radial = (x * bx + y * by) / r;
            errors.field = std::max(errors.field, std::fabs(phi - expected) / expected);
            errors.radial = std::max(errors.radial, std::fabs(radial) / expected);
            errors.potential =
                std::max(errors.potential, std::fabs(a - WirePotential(r)) / WirePotential(0.0));
        }
    return errors;
}
} // namespace

TEST(MSPlaneWire, FieldInsideAndOutsideConvergesUnderRefinement)
{
    const int rings[] = {4, 8, 16, 32};
    WireErrors previous;
    for (int i = 0; i < 4; ++i)
    {
        WireErrors e = SolveWire(rings[i]);
        std::printf("wire M=%d: B_phi error %.3e, B_r %.3e, A error %.3e", rings[i], e.field,
                    e.radial, e.potential);
        if (i > 0)
        {
            // The straight-sided circles limit the rate to second order.
            std::printf(", rates %.2f %.2f", std::log2(previous.field / e.field),
                        std::log2(previous.potential / e.potential));
            EXPECT_LT(e.field, 0.35 * previous.field);
            EXPECT_LT(e.potential, 0.35 * previous.potential);
        }
        std::printf("\n");
        previous = e;
    }
    EXPECT_LT(previous.field, 5e-3);
    EXPECT_LT(previous.radial, 1e-3);
    EXPECT_LT(previous.potential, 3e-3);
}

// The wire inside an iron ring (mur = 1000) between radii 0.5 and 0.75: H_phi
// = I / (2 pi r) in air and iron alike, B_phi = mur mu0 H_phi.
TEST(MSPlaneWire, IronRingCarriesHAndMultipliesB)
{
    const double mu = 1000.0;
    const double r1 = 0.5, r2 = 0.75;
    const int M = 24;
    MSMesh mesh;
    const double J = kCurrent / (kPi * kWireRadius * kWireRadius);
    CFEMRegion* wire = mesh.AddRegion(1.0, J);
    CFEMRegion* air = mesh.AddRegion(1.0, 0.0);
    CFEMRegion* iron = mesh.AddRegion(mu, 0.0);
    auto pieces = BuildDisc(mesh, kOuterRadius, M, [&](double r) {
        return r < kWireRadius ? wire : (r > r1 && r < r2 ? iron : air);
    });
    CFEMBoundCondition* ground = new CFEMBoundCondition1ord(1, 0.0);
    mesh.AddBoundary(pieces[0], ground);
    for (int s = 1; s < 6; ++s)
        mesh.AddBoundaryShared(pieces[s], ground);
    auto task = mesh.MakeTask();
    SolveTask(*task, 1e-12);
    ASSERT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusConverged);

    const double radii[] = {0.4, 0.58, 0.67, 0.9};
    for (double r : radii)
    {
        const bool inIron = r > r1 && r < r2;
        for (int k = 0; k < 5; ++k)
        {
            double angle = 0.2 + 2 * kPi * k / 5;
            double x = r * std::cos(angle), y = r * std::sin(angle);
            double hx = 0, hy = 0, bx = 0, by = 0;
            ASSERT_EQ(task->GetValue(4, x, y, hx), 1);
            ASSERT_EQ(task->GetValue(5, x, y, hy), 1);
            ASSERT_EQ(task->GetValue(1, x, y, bx), 1);
            ASSERT_EQ(task->GetValue(2, x, y, by), 1);
            double H = kCurrent / (2 * kPi * r);
            EXPECT_NEAR(Azimuthal(x, y, hx, hy), H, 0.01 * H) << r;
            double B = (inIron ? mu : 1.0) * MU0 * H;
            EXPECT_NEAR(Azimuthal(x, y, bx, by), B, 0.01 * B) << r;
        }
    }

    // At a node of the inner iron surface each side keeps its own value.
    CFEMNode* node = nullptr;
    for (CFEMNode* n : mesh.nodes)
        if (std::fabs(std::hypot(n->X, n->Y) - r1) < 1e-9 && n->Y > 0.1)
        {
            node = n;
            break;
        }
    ASSERT_NE(node, nullptr);
    double bAir = 0, bIron = 0;
    ASSERT_EQ(task->GetBInRegion(node->X, node->Y, air->GetNumber(), bAir), 1);
    ASSERT_EQ(task->GetBInRegion(node->X, node->Y, iron->GetNumber(), bIron), 1);
    const double H = kCurrent / (2 * kPi * r1);
    EXPECT_NEAR(bAir, MU0 * H, 0.03 * MU0 * H);
    EXPECT_NEAR(bIron, mu * MU0 * H, 0.03 * mu * MU0 * H);

    // Across the iron A rises mur times faster: at the centre it gains
    // (mur - 1) mu0 I ln(r2 / r1) / (2 pi) over the wire alone.
    double a = 0;
    ASSERT_EQ(task->GetValue(0, 0.0, 0.0, a), 1);
    double expected = WirePotential(0.0) + (mu - 1) * MU0 * kCurrent / (2 * kPi) * std::log(r2 / r1);
    EXPECT_NEAR(a, expected, 0.01 * expected);
}

// The indicators measure the recovered against the element flux density; the
// goal scales them, a common permeability does not.
TEST(MSPlaneWire, IndicatorsScaleWithTheGoalNotWithACommonPermeability)
{
    auto estimate = [](double mu, double percent, std::vector<double>& ratios) {
        MSMesh mesh;
        const double J = kCurrent / (kPi * kWireRadius * kWireRadius);
        CFEMRegion* wire = mesh.AddRegion(mu, J);
        CFEMRegion* air = mesh.AddRegion(mu, 0.0);
        auto pieces = BuildDisc(mesh, kOuterRadius, 6, [&](double r) { return r < kWireRadius ? wire : air; });
        CFEMBoundCondition* ground = new CFEMBoundCondition1ord(1, 0.0);
        mesh.AddBoundary(pieces[0], ground);
        for (int s = 1; s < 6; ++s)
            mesh.AddBoundaryShared(pieces[s], ground);
        auto task = mesh.MakeTask();
        SolveTask(*task, 1e-13);
        double largest = -1.0;
        task->GetErrorEstimates(percent, &ratios, &largest);
        EXPECT_EQ(ratios.size(), mesh.elements.size());
        return largest;
    };
    std::vector<double> base, half, iron;
    double largest = estimate(1.0, 5.0, base);
    EXPECT_GT(largest, 0.0);
    EXPECT_TRUE(std::isfinite(largest));
    EXPECT_NEAR(estimate(1.0, 2.5, half), largest, 1e-12 * largest);
    EXPECT_NEAR(estimate(1000.0, 5.0, iron), largest, 1e-6 * largest);
    double top = 0.0;
    for (size_t i = 0; i < base.size(); ++i)
    {
        EXPECT_GE(base[i], 0.0);
        EXPECT_NEAR(half[i], 2.0 * base[i], 1e-12 * (1.0 + base[i]));
        EXPECT_NEAR(iron[i], base[i], 1e-6 * (1.0 + base[i]));
        top = std::max(top, base[i]);
    }
    EXPECT_NEAR(largest, 5.0 * top, 1e-12 * largest);
}

// The largest |B| along a curve's mesh boundaries: on the grounded circle of
// the wire model mu0 I / (2 pi R).
TEST(MSPlaneWire, LargestFluxDensityOnACurve)
{
    MSMesh mesh;
    const double J = kCurrent / (kPi * kWireRadius * kWireRadius);
    CFEMRegion* wire = mesh.AddRegion(1.0, J);
    CFEMRegion* air = mesh.AddRegion(1.0, 0.0);
    auto pieces = BuildDisc(mesh, kOuterRadius, 12, [&](double r) { return r < kWireRadius ? wire : air; });
    CFEMBoundCondition* ground = new CFEMBoundCondition1ord(1, 0.0);
    CFEMCurve* circle = new CFEMCurve(air, nullptr, 1);
    mesh.curves.push_back(circle);
    circle->BoundaryList.push_back(mesh.AddBoundary(pieces[0], ground));
    for (int s = 1; s < 6; ++s)
        circle->BoundaryList.push_back(mesh.AddBoundaryShared(pieces[s], ground));
    auto task = mesh.MakeTask();
    task->MakeGlobalS();
    task->Solve(1, 1e-12, 5000);

    double maximum = 0.0;
    int node = -7;
    task->GetCurveMaxIntensity(1, 2, &maximum, &node);
    EXPECT_EQ(maximum, -1.0);  // no recovered field yet
    task->SPRGradientRecovery();

    task->GetCurveMaxIntensity(1, 2, &maximum, &node);
    const double expected = MU0 * kCurrent / (2 * kPi * kOuterRadius);
    EXPECT_NEAR(maximum, expected, 0.02 * expected);
    ASSERT_GE(node, 0);
    ASSERT_LT(node, static_cast<int>(mesh.nodes.size()));
    EXPECT_NEAR(std::hypot(mesh.nodes[node]->X, mesh.nodes[node]->Y), kOuterRadius, 1e-9);
    // No value of the wire region on the circle; unknown curve or region.
    task->GetCurveMaxIntensity(1, 1, &maximum, &node);
    EXPECT_EQ(maximum, 0.0);
    for (auto cr : {std::pair<int, int>{2, 1}, {1, 3}, {0, 1}, {1, 0}})
    {
        task->GetCurveMaxIntensity(cr.first, cr.second, &maximum, &node);
        EXPECT_EQ(maximum, -1.0);
    }

    // At barycentric points of one element: the values the point form gives.
    double L[3][3] = {{1.0, 0.0, 0.0}, {0.2, 0.3, 0.5}, {1.0 / 3, 1.0 / 3, 1.0 / 3}};
    double* points[3] = {L[0], L[1], L[2]};
    CFEMElement* e = mesh.elements[100];
    const int row = e->Number - 1, r = e->Region->GetNumber() - 1;
    double a[3], bx[3], by[3], b[3], hx[3], hy[3], h[3], strength[3];
    task->GetPotentialAtPoints(row, 3, points, a);
    task->GetBXAtPoints(row, r, 3, points, bx);
    task->GetBYAtPoints(row, r, 3, points, by);
    task->GetBAtPoints(row, r, 3, points, b);
    task->GetHXAtPoints(row, r, 3, points, hx);
    task->GetHYAtPoints(row, r, 3, points, hy);
    task->GetHAtPoints(row, r, 3, points, h);
    int count = 3, elementIndex = row, regionIndex = r;
    task->GetIntensityAtLatticePoints(&elementIndex, &regionIndex, &count, points, strength);
    for (int i = 0; i < 3; ++i)
    {
        double x = L[i][0] * e->Node1->X + L[i][1] * e->Node2->X + L[i][2] * e->Node3->X;
        double y = L[i][0] * e->Node1->Y + L[i][1] * e->Node2->Y + L[i][2] * e->Node3->Y;
        double v[7];
        for (int kind = 0; kind < 7; ++kind)
            ASSERT_EQ(task->GetValue(kind, x, y, v[kind]), 1);
        const double got[7] = {a[i], bx[i], by[i], b[i], hx[i], hy[i], h[i]};
        for (int kind = 0; kind < 7; ++kind)
            EXPECT_NEAR(got[kind], v[kind], 1e-12 * (std::fabs(v[kind]) + 1e-300)) << kind;
        EXPECT_EQ(strength[i], b[i]);
        EXPECT_NEAR(h[i], b[i] / MU0, 1e-9 * h[i]);
    }
}
