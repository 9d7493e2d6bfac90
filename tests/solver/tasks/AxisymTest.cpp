// Axisymmetric electrostatic tasks of orders 2 and 3 against known solutions of
// bodies of revolution (x the radius, y the axis).

#include "FEMBoundCondition1ord.h"
#include "FEMBoundary.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMRegion.h"
#include "FEMShapeFunctions.h"
#include "FEMTaskESAxisym2.h"
#include "FEMTaskESAxisym3.h"
#include "TaskTestMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{
const double kPi = 3.14159265358979323846;

// Chooses the task class by order; every order other than 2 gives the order 3 task. The task
// receives the addresses of the lists, so the caller has to keep them alive as long as the task.
std::unique_ptr<CFEMTaskES> MakeAxisym(int order, std::vector<CFEMNode*>& nodes,
                                       std::vector<CFEMElement*>& elements,
                                       std::vector<CFEMCurve*>& curves,
                                       std::vector<CFEMRegion*>& regions,
                                       std::vector<CFEMBoundary*>& boundaries,
                                       CFEMGlobalUnitsData& units)
{
    if (order == 2)
        return std::unique_ptr<CFEMTaskES>(
            new CFEMTaskESAxisym2(&nodes, &elements, &curves, &regions, &boundaries, &units));
    return std::unique_ptr<CFEMTaskES>(
        new CFEMTaskESAxisym3(&nodes, &elements, &curves, &regions, &boundaries, &units));
}

std::unique_ptr<CFEMTaskES> MakeAxisym(int order, TaskTestMesh& m)
{
    return MakeAxisym(order, m.nodes, m.elements, m.curves, m.regions, m.boundaries, m.units);
}

void SolveTask(CFEMTaskES& task)
{
    // The system has to be assembled before it is solved. The tight tolerance of 1e-14 keeps the
    // iteration error well below the limits the tests compare against.
    task.MakeGlobalS();
    task.Solver(1, 1e-14, 20000);
}

// Returns the largest deviation from u over the lattice nodes of all elements, edge and interior
// nodes included. Nodes shared by several elements are visited repeatedly, which does not change a
// maximum.
double MaxPotentialError(CFEMTaskES& task, const std::vector<CFEMElement*>& elements,
                         const std::function<double(double, double)>& u)
{
    double worst = 0.0;
    for (size_t e = 0; e < elements.size(); ++e)
        for (int k = 0; k < task.m_NodesPerElement; ++k)
        {
            double x = 0.0, y = 0.0;
            task.GetLatticeNodeXY(elements[e], k, x, y);
            // Unknowns are numbered from 1, the solution vector from 0.
            const double v = task.m_Solution[task.m_ElementUnknowns[e][k] - 1];
            // std::max would drop a NaN, because the comparison with it is false, and a failed
            // solve would look perfect. Returning HUGE_VAL makes the caller's limit fail.
            if (!std::isfinite(v))
                return HUGE_VAL;
            worst = std::max(worst, std::fabs(v - u(x, y)));
        }
    return worst;
}

// Observed convergence order when the mesh step is halved: errors 8e-3 and 1e-3 give log2(8) = 3.
// Both errors must be positive.
double Rate(double coarse, double fine) { return std::log(coarse / fine) / std::log(2.0); }

// The region between two spheres of radii a < b in the quarter r >= 0, z >= 0 of
// the meridian plane: nr x nt cells in radius and angle, the inner arc held at
// `inner`, the outer one at 0, the axis and the plane z = 0 free.
struct SphereShell
{
    SphereShell(double a, double b, int nr, int nt, double eps, double inner)
        : region(1, eps, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0), innerValue(1, inner), outerValue(2, 0.0)
    {
        // The list points at a member of this object, so the shell has to stay in place while a
        // task uses it.
        regions.push_back(&region);
        for (int j = 0; j <= nt; ++j)
            for (int i = 0; i <= nr; ++i)
            {
                const double rho = a + (b - a) * i / nr;
                // The angle is measured from the axis: j = 0 lies on the axis and j = nt on the
                // plane z = 0.
                const double theta = 0.5 * kPi * j / nt;
                double r = rho * std::sin(theta);
                if (j == 0)
                    r = 0.0;   // exactly on the axis
                nodes.push_back(new CFEMNode(r, rho * std::cos(theta), static_cast<int>(nodes.size()) + 1));
            }
        // Matches the order in which the nodes were pushed, radius fastest. With nr = 6, node(0,
        // 1) has index 7.
        auto node = [&](int i, int j) { return nodes[static_cast<size_t>(j * (nr + 1) + i)]; };
        auto add = [&](CFEMNode* p, CFEMNode* q, CFEMNode* s) {
            // D is twice the signed area. The angle grows from the axis towards larger radii, so
            // the corners as listed run clockwise; exchanging q and s makes the triangle
            // counter-clockwise and D positive.
            const double D = (q->X - p->X) * (s->Y - p->Y) - (s->X - p->X) * (q->Y - p->Y);
            if (D < 0.0)
                std::swap(q, s);
            CFEMElement* e = new CFEMElement(p, q, s, &region, static_cast<int>(elements.size()) + 1);
            elements.push_back(e);
            // Each corner also lists the element, so neighbours can be reached from the node.
            p->ElementList.push_back(e);
            q->ElementList.push_back(e);
            s->ElementList.push_back(e);
        };
        for (int j = 0; j < nt; ++j)
            for (int i = 0; i < nr; ++i)
            {
                // Both triangles share the diagonal from (i, j) to (i + 1, j + 1), which keeps
                // neighbouring cells conforming.
                add(node(i, j), node(i + 1, j), node(i + 1, j + 1));
                add(node(i, j), node(i + 1, j + 1), node(i, j + 1));
            }
        CFEMBoundary* in = new CFEMBoundary(1, &innerValue);
        CFEMBoundary* out = new CFEMBoundary(2, &outerValue);
        for (int j = 0; j <= nt; ++j)
        {
            // Nodes and boundaries refer to each other, and both directions are filled here. The
            // lists run in order of angle from the axis to the plane z = 0.
            in->NodeList.push_back(node(0, j));
            node(0, j)->BoundaryList.push_back(in);
            out->NodeList.push_back(node(nr, j));
            node(nr, j)->BoundaryList.push_back(out);
        }
        boundaries = {in, out};
    }
    // Elements, nodes and boundaries are owned here. The region and the two conditions are members
    // and are destroyed after this body, so they outlive the boundaries that point to them.
    ~SphereShell()
    {
        for (CFEMElement* e : elements)
            delete e;
        for (CFEMNode* n : nodes)
            delete n;
        for (CFEMBoundary* b : boundaries)
            delete b;
    }
    CFEMRegion region;
    CFEMBoundCondition1ord innerValue;
    CFEMBoundCondition1ord outerValue;
    std::vector<CFEMNode*> nodes;
    std::vector<CFEMElement*> elements;
    std::vector<CFEMCurve*> curves;
    std::vector<CFEMRegion*> regions;
    std::vector<CFEMBoundary*> boundaries;
    CFEMGlobalUnitsData units;
};
}

TEST(AxisymTest, KindsOrdersAndStatistics)
{
    TaskTestMesh m(2, 2, 0.0, 0.0, 1.0, 1.0);
    // The sides are given as bottom, right, top, left; nullptr leaves a side free. Here the
    // potential is 0 at the bottom and 1 at the top.
    m.AddSides(m.Value(0.0), nullptr, m.Value(1.0), nullptr);
    for (int order = 2; order <= 3; ++order)
    {
        auto task = MakeAxisym(order, m);
        EXPECT_EQ(task->m_TaskKind, 1);
        EXPECT_EQ(task->m_Order, order);
        EXPECT_EQ(task->m_NodesPerElement, order == 2 ? 6 : 10);
        task->MakeGlobalS();
        CFEMTaskStatistics statistics;
        task->GetTaskStatistics(&statistics);
        EXPECT_EQ(statistics.m_ElementCount, 8);
        // Each element is split into order * order sub-triangles: 32 for order 2 and 72 for order
        // 3.
        EXPECT_EQ(statistics.m_SubElementCount, order * order * 8);
        EXPECT_EQ(statistics.m_NodeCount, 9);
        // Two by two cells have 9 corners, 8 triangles and 6 + 6 + 4 = 16 edges. Order 2 adds one
        // unknown per edge, 25 in all; order 3 adds two per edge and one inside each element, 49
        // in all. Nodes with a prescribed potential are counted too.
        EXPECT_EQ(statistics.m_UnknownCount, order == 2 ? 9 + 16 : 9 + 32 + 8);
    }
}

TEST(AxisymTest, StiffnessIsTheRadiusWeightedIntegral)
{
    // integral of r grad N_i . grad N_j against a degree-5 rule, for an element
    // with a corner on the axis and for one off it.
    const double a1 = 0.0597158717, b1 = 0.4701420641, a2 = 0.7974269853, b2 = 0.1012865073;
    // Degree 5 is just enough: for order 3 the two gradients have degree 2 each and the radius
    // adds 1. Order 2 needs only degree 3.
    const double pts[7][3] = {{1.0 / 3, 1.0 / 3, 1.0 / 3}, {a1, b1, b1}, {b1, a1, b1},
                              {b1, b1, a1}, {a2, b2, b2}, {b2, a2, b2}, {b2, b2, a2}};
    const double w[7] = {0.225, 0.1323941527, 0.1323941527, 0.1323941527,
                         0.1259391805, 0.1259391805, 0.1259391805};
    // Each row is x1, y1, x2, y2, x3, y3 in counter-clockwise order, so D is positive (1.87 and
    // 1.93).
    const double corners[2][6] = {{0.0, 0.1, 1.3, -0.2, 0.6, 1.4}, {0.8, 0.0, 2.1, 0.5, 1.1, 1.6}};
    for (const auto& c : corners)
        for (int order = 2; order <= 3; ++order)
        {
            SCOPED_TRACE(order);
            CFEMNode n1(c[0], c[1], 1), n2(c[2], c[3], 2), n3(c[4], c[5], 3);
            // No region is attached, so the matrix checked here carries no material factor.
            CFEMElement e(&n1, &n2, &n3, nullptr, 1);
            const double D = (c[2] - c[0]) * (c[5] - c[1]) - (c[4] - c[0]) * (c[3] - c[1]);
            // Derivatives of the three area coordinates with respect to x and y; they are constant
            // over a straight-sided triangle.
            const double bx[3] = {(c[3] - c[5]) / D, (c[5] - c[1]) / D, (c[1] - c[3]) / D};
            const double by[3] = {(c[4] - c[2]) / D, (c[0] - c[4]) / D, (c[2] - c[0]) / D};
            const int m = order == 2 ? 6 : 10;
            std::vector<double> S(static_cast<size_t>(m * m));
            if (order == 2)
                CFEMTaskESAxisym2::AxisymStiffness(&e, D, S.data());
            else
                CFEMTaskESAxisym3::AxisymStiffness(&e, D, S.data());
            for (int i = 0; i < m; ++i)
                for (int j = 0; j < m; ++j)
                {
                    double integral = 0.0;
                    for (int q = 0; q < 7; ++q)
                    {
                        const double* L = pts[q];
                        double di[3], dj[3];
                        ShapeFunctionDerivatives(order, i, L[0], L[1], L[2], di[0], di[1], di[2]);
                        ShapeFunctionDerivatives(order, j, L[0], L[1], L[2], dj[0], dj[1], dj[2]);
                        double g[4] = {0, 0, 0, 0};
                        for (int k = 0; k < 3; ++k)
                        {
                            // Chain rule through the area coordinates: g[0], g[1] become the
                            // gradient of N_i and g[2], g[3] that of N_j.
                            g[0] += di[k] * bx[k];
                            g[1] += di[k] * by[k];
                            g[2] += dj[k] * bx[k];
                            g[3] += dj[k] * by[k];
                        }
                        // The radius varies linearly over the element, so it is interpolated from
                        // the corner radii. It is 0 at the corner on the axis, and nothing is
                        // divided by it.
                        const double r = L[0] * c[0] + L[1] * c[2] + L[2] * c[4];
                        integral += w[q] * r * (g[0] * g[2] + g[1] * g[3]);
                    }
                    // The weights sum to 1, so the area D / 2 scales the result. No factor of 2 pi
                    // is applied, so the matrix is expected without it.
                    integral *= 0.5 * D;
                    // The rule's constants have ten digits, which limits the agreement; the
                    // tolerance combines an absolute and a relative part because some entries are
                    // near zero.
                    EXPECT_NEAR(S[static_cast<size_t>(i * m + j)], integral, 1e-8 * (1.0 + std::fabs(integral)))
                        << i << "," << j;
                }
        }
}

TEST(AxisymTest, AxisymmetricHarmonicsAreExactOnElementsTouchingTheAxis)
{
    // Solutions of the axisymmetric Laplace equation, prescribed on the three
    // sides off the axis; the axis itself is free (zero flux).
    struct Case
    {
        const char* name;
        int order;
        std::function<double(double, double)> u;
        std::function<double(double, double)> Er;   // -du/dr
        std::function<double(double, double)> Ez;   // -du/dz
    };
    auto z = [](double, double y) { return y; };
    auto quadratic = [](double x, double y) { return y * y - 0.5 * x * x; };
    auto cubic = [](double x, double y) { return y * y * y - 1.5 * x * x * y; };
    // Each u satisfies u_rr + u_r / r + u_zz = 0; for z^2 - r^2 / 2 the terms are -1 - 1 + 2. The
    // cubic appears only with order 3, since quadratic elements cannot represent it.
    const Case cases[] = {
        {"z", 2, z, [](double, double) { return 0.0; }, [](double, double) { return -1.0; }},
        {"z^2 - r^2/2", 2, quadratic, [](double x, double) { return x; },
         [](double, double y) { return -2 * y; }},
        {"z", 3, z, [](double, double) { return 0.0; }, [](double, double) { return -1.0; }},
        {"z^2 - r^2/2", 3, quadratic, [](double x, double) { return x; },
         [](double, double y) { return -2 * y; }},
        {"z^3 - 1.5 r^2 z", 3, cubic, [](double x, double y) { return 3 * x * y; },
         [](double x, double y) { return -(3 * y * y - 1.5 * x * x); }},
    };
    for (const Case& c : cases)
        for (bool alternate : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + " order " + std::to_string(c.order) +
                         (alternate ? " alternate" : ""));
            // A uniform factor of 2 cancels in a problem without charge, so the expected solutions
            // do not contain it.
            TaskTestMesh m(4, 5, 0.0, -0.3, 1.2, 1.1, nullptr, 1, [](int) { return 2.0; }, nullptr,
                           alternate);
            CFEMBoundCondition* value = m.Condition(1, c.u);
            // Bottom, right and top follow u. The left side is the axis and gets no condition,
            // since the radius weight makes the flux through it vanish.
            m.AddSides(value, value, value, nullptr);
            auto task = MakeAxisym(c.order, m);
            SolveTask(*task);
            ASSERT_TRUE(task->HasSolution());
            EXPECT_LT(MaxPotentialError(*task, m.elements, c.u), 1e-11);
            // The recovered gradients are computed before field components are read. Quantity 1 is
            // the radial and quantity 2 the axial component; for the cubic they are 3 * 0.37 *
            // 0.52 = 0.5772 and -0.60585 at the point used.
            task->SPRGradientRecovery();
            double er = 0.0, ez = 0.0;
            ASSERT_EQ(task->GetValue(1, 0.37, 0.52, er), 1);
            ASSERT_EQ(task->GetValue(2, 0.37, 0.52, ez), 1);
            EXPECT_NEAR(er, c.Er(0.37, 0.52), 1e-8);
            EXPECT_NEAR(ez, c.Ez(0.37, 0.52), 1e-8);
        }
}

TEST(AxisymTest, RadiusWeightedFluxAlongAnEdgeFromTheAxis)
{
    // u = +-z with a surface charge on the face z = 1 or z = 0 (eps du/dn = g / s),
    // the radius running from 0 to 1 along it; the other face held, the outer
    // side and the axis free. The two faces are local edges 2-3 and 1-2.
    const double eps = 3.0, s = EPS0, g = 2.5 * eps * s;
    for (int order = 2; order <= 3; ++order)
        for (bool alternate : {false, true})
            for (bool top : {true, false})
            {
                // The trace number encodes the case: 311 is order 3, alternate mesh, charge on
                // top.
                SCOPED_TRACE(order * 100 + alternate * 10 + top);
                TaskTestMesh m(3, 3, 0.0, 0.0, 1.0, 1.0, nullptr, 1, [eps](int) { return eps; },
                               nullptr, alternate);
                CFEMBoundCondition* flux = m.Condition(2, [g](double, double) { return g; });
                if (top)
                    m.AddSides(m.Value(0.0), nullptr, flux, nullptr);
                else
                    m.AddSides(flux, nullptr, m.Value(0.0), nullptr);
                auto task = MakeAxisym(order, m);
                SolveTask(*task);
                // On the lower face the outward normal points to -z, so the same positive charge
                // makes u rise towards z = 0. Since u is linear, both orders must reproduce it; a
                // load without the correct radius weight would show up as an error.
                auto u = [&](double, double y) { return (g / (eps * s)) * (top ? y : 1.0 - y); };
                EXPECT_LT(MaxPotentialError(*task, m.elements, u), 1e-10);
            }
}

TEST(AxisymTest, RadialFluxOnAnInnerCylinderConverges)
{
    // A surface charge g on r = a (local edges 1-3), u(b) = 0, free ends:
    // u = (g a / (eps s)) ln(b / r).
    const double a = 1.0, b = 2.0, eps = 2.0, s = EPS0, g = eps * s;
    auto u = [&](double x, double) { return g * a / (eps * s) * std::log(b / x); };
    for (int order = 2; order <= 3; ++order)
    {
        std::vector<double> errors;
        for (int n : {4, 8, 16})
        {
            // The height of 0.5 gets half as many cells as the radius, so the cells stay square
            // while n doubles.
            TaskTestMesh m(n, n / 2, a, 0.0, b, 0.5, nullptr, 1, [eps](int) { return eps; });
            m.AddSides(nullptr, m.Value(0.0), nullptr, m.Condition(2, [g](double, double) { return g; }));
            auto task = MakeAxisym(order, m);
            SolveTask(*task);
            errors.push_back(MaxPotentialError(*task, m.elements, u));
        }
        const double rate = Rate(errors[1], errors[2]);
        std::printf("  inner-cylinder flux order %d: potential error %.3e (rate %.2f)\n", order,
                    errors[2], rate);
        // The potential error should fall with order + 1, that is 3 and 4; the limits 2.7 and 3.7
        // leave room because the finest mesh is still finite.
        EXPECT_GT(rate, order + 0.7);
    }
}

TEST(AxisymTest, UniformlyChargedCylinder)
{
    // rho inside radius R, u(R) = 0, free ends: u = rho (R^2 - r^2) / (4 eps s),
    // the full radius-weighted source integral.
    const double R = 1.5, eps = 2.0, rho = 5.0 * EPS0, s = EPS0;
    auto u = [&](double x, double) { return rho * (R * R - x * x) / (4 * eps * s); };
    for (int order = 2; order <= 3; ++order)
    {
        SCOPED_TRACE(order);
        TaskTestMesh m(3, 2, 0.0, 0.0, R, 1.0, nullptr, 1, [eps](int) { return eps; },
                       [rho](int) { return rho; });
        m.AddSides(nullptr, m.Value(0.0), nullptr, nullptr);
        auto task = MakeAxisym(order, m);
        SolveTask(*task);
        // The solution is quadratic in r, so both orders hold it exactly and only rounding and
        // solver error remain.
        EXPECT_LT(MaxPotentialError(*task, m.elements, u), 1e-10);
        double v = 0.0;
        ASSERT_EQ(task->GetValue(0, 0.0, 0.5, v), 1);
        // On the axis, 5 * 2.25 / (4 * 2) = 1.40625. This also checks that evaluation works at
        // radius 0.
        EXPECT_NEAR(v, rho * R * R / (4 * eps * s), 1e-10);
    }
}

TEST(AxisymTest, CoaxialCylindersEnergyConvergesAtTheOrdersRate)
{
    // Electrodes r = a at dV and r = b at 0, length h, flux-free ends:
    // W = pi eps0 eps h dV^2 / ln(b / a).
    const double a = 0.5, b = 2.0, h = 1.5, eps = 2.0, dV = 10.0;
    const double exact = kPi * EPS0 * eps * h * dV * dV / std::log(b / a);
    for (int order = 2; order <= 3; ++order)
    {
        std::vector<double> errors;
        const int sizes[] = {2, 4, 8, 16};
        for (int n : sizes)
        {
            // Only the radial cell count grows: the solution does not vary along the axis, so two
            // cells over the height are enough.
            TaskTestMesh m(n, 2, a, 0.0, b, h, nullptr, 1, [eps](int) { return eps; });
            m.AddSides(nullptr, m.Value(0.0), nullptr, m.Value(dV));
            auto task = MakeAxisym(order, m);
            SolveTask(*task);
            errors.push_back(std::fabs(task->GetEnergy(0) - exact) / exact);
            // Index 0 asks for the whole model and 1 for region 1; with a single region the two
            // must be identical.
            EXPECT_EQ(task->GetEnergy(1), task->GetEnergy(0));
        }
        for (size_t i = 1; i < errors.size(); ++i)
        {
            const double rate = Rate(errors[i - 1], errors[i]);
            std::printf("  coaxial order %d, %d cells: energy error %.3e (rate %.2f)\n", order,
                        sizes[i], errors[i], rate);
            if (i + 1 == errors.size())
            {
                // Energy converges at twice the order of the elements, so 4 and 6 are expected.
                // Only the finest pair is tested, because coarse meshes may not have settled into
                // that rate.
                EXPECT_GT(rate, 2 * order - 0.3);
            }
        }
        EXPECT_LT(errors.back(), order == 2 ? 1e-5 : 1e-7);
    }
}

TEST(AxisymTest, ConcentricSpheresCapacitance)
{
    // The quarter model holds half of the shell: C = 2 * (2 W) / dV^2 against
    // 4 pi eps0 eps a b / (b - a). The straight chords of the arcs leave a
    // geometric error of the order of the squared angle step.
    const double a = 1.0, b = 2.0, eps = 3.0, dV = 1.0;
    const double exact = 4 * kPi * EPS0 * eps * a * b / (b - a);
    for (int order = 2; order <= 3; ++order)
    {
        double previous = 0.0;
        for (int nt : {12, 24, 48})
        {
            SphereShell shell(a, b, 6, nt, eps, dV);
            auto task = MakeAxisym(order, shell.nodes, shell.elements, shell.curves, shell.regions,
                                   shell.boundaries, shell.units);
            SolveTask(*task);
            // The model holds half the shell, so the full energy is 2 W = C dV^2 / 2, which gives
            // C = 4 W / dV^2.
            const double C = 4.0 * task->GetEnergy(0) / (dV * dV);
            const double error = std::fabs(C - exact) / exact;
            std::printf("  spheres order %d, %d angle steps: capacitance %.9e F, error %.2e\n", order,
                        nt, C, error);
            // Zero means there is no coarser result yet, so the first mesh gives no rate.
            if (previous > 0.0)
            {
                // Halving the angle step cuts the chord error by about four, a rate near 2. The
                // limit is the same for both orders since the straight edges, not the polynomial
                // degree, dominate the error.
                EXPECT_GT(Rate(previous, error), 1.8);
            }
            previous = error;
            if (nt == 48)
            {
                EXPECT_LT(error, 1e-3);
            }
        }
    }
}
