/*
 * Checks the values that a solved task returns at points, in elements and along curves, mainly on
 * two layers of different permittivity where potential and field are known exactly. The potential
 * can be read after Solve, but field values need SPRGradientRecovery as well, and queries made too
 * early report that nothing was found. The field is kept per region because it jumps at the
 * interface, so several queries take a region. Region and curve numbers start at 1, whereas the
 * element rows and region indexes of the lattice queries start at 0.
 */
#include "FEMTaskESPlane2.h"

#include "TaskTestMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
std::unique_ptr<CFEMTaskESPlane2> MakeTask(TaskTestMesh& mesh)
{
    return std::unique_ptr<CFEMTaskESPlane2>(new CFEMTaskESPlane2(
        &mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions, &mesh.boundaries, &mesh.units));
}

// Two layers x < 0.5 (eps 1) and x > 0.5 (eps 3) between u = 0 and u = 4.
struct Layers
{
    // Four columns of cells put a mesh line at x = 0.5, so no element straddles the two layers.
    Layers()
        : mesh(4, 2, 0, 0, 1, 1, [](double x, double) { return x < 0.5 ? 1 : 2; }, 2,
               [](int r) { return r == 1 ? 1.0 : 3.0; })
    {
        mesh.AddSides(nullptr, mesh.Value(4.0), nullptr, mesh.Value(0.0));
        // The curve joins the mesh before the task is made, so the task finds it in the list from
        // the start.
        CFEMCurve* curve = new CFEMCurve(mesh.regions[1], nullptr, 1);
        curve->BoundaryList.push_back(mesh.boundaries[1]);   // the right side
        mesh.curves.push_back(curve);
        task = MakeTask(mesh);
    }
    void Solve(bool recover)
    {
        task->MakeGlobalS();
        task->Solve(1, 1e-14, 200);
        if (recover)
            task->SPRGradientRecovery();
    }
    // Declared before the task, the mesh is destroyed after it, so the lists that the task points
    // to stay alive as long as it does.
    TaskTestMesh mesh;
    std::unique_ptr<CFEMTaskESPlane2> task;
    // E2 / E1 = 1/3, 0.5 E1 + 0.5 E2 = 4.
    const double E1 = 6.0, E2 = 2.0;
};
} // namespace

TEST(ESPlane2PointValues, NothingIsFoundBeforeASolution)
{
    Layers layers;
    double value = 7.0;
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(layers.task->GetValue(kind, 0.3, 0.3, value), 0);
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(layers.task->GetEnergy(0), 0.0);
    double maximum = 0.0;
    int node = -5;
    layers.task->GetMaxFieldOnCurve(1, 2, maximum, node);
    EXPECT_EQ(maximum, -1.0);
    // One lattice point is a barycentric triple, and {1, 0, 0} is the first corner of the element.
    // The query takes an array of pointers to such triples.
    double points[1][3] = {{1, 0, 0}};
    double* lattice[1] = {points[0]};
    double out = 9.0;
    EXPECT_EQ(layers.task->GetPotentialAtPoints(0, 1, lattice, &out), 0);
    EXPECT_EQ(out, 9.0);
    std::vector<double> ratios;
    double largest = 1.0;
    layers.task->GetErrorEstimates(10.0, &ratios, &largest);
    // The ratios get one entry per element even without a solution, and the largest is reset to 0.
    EXPECT_EQ(ratios.size(), layers.mesh.elements.size());
    EXPECT_EQ(largest, 0.0);

    // After the solve the potential is there, the field only after the recovery.
    layers.Solve(false);
    EXPECT_EQ(layers.task->GetValue(0, 0.25, 0.3, value), 1);
    // In the first layer u = 6x, which is 1.5 at x = 0.25.
    EXPECT_NEAR(value, 1.5, 1e-12);
    value = 7.0;
    for (int kind = 1; kind < 4; ++kind)
        EXPECT_EQ(layers.task->GetValue(kind, 0.25, 0.3, value), 0);
    EXPECT_EQ(value, 7.0);
}

TEST(ESPlane2PointValues, KindsOutsidePointsAndInterfaces)
{
    Layers layers;
    layers.Solve(true);
    CFEMTaskESPlane2& task = *layers.task;
    double value = 0.0;
    // The kinds are 0 for the potential, 1 and 2 for the x and y components of the field and 3 for
    // its magnitude.
    ASSERT_EQ(task.GetValue(0, 0.75, 0.5, value), 1);
    EXPECT_NEAR(value, 3.0 + 0.25 * layers.E2, 1e-12);
    ASSERT_EQ(task.GetValue(1, 0.75, 0.5, value), 1);
    EXPECT_NEAR(value, -layers.E2, 1e-9);
    ASSERT_EQ(task.GetValue(2, 0.75, 0.5, value), 1);
    EXPECT_NEAR(value, 0.0, 1e-9);
    ASSERT_EQ(task.GetValue(3, 0.75, 0.5, value), 1);
    EXPECT_NEAR(value, layers.E2, 1e-9);
    // A marker: an unknown kind or a point outside the mesh returns 0 and leaves the value as it
    // was.
    value = 42.0;
    EXPECT_EQ(task.GetValue(4, 0.75, 0.5, value), 0);
    EXPECT_EQ(task.GetValue(0, 1.5, 0.5, value), 0);
    EXPECT_EQ(task.GetValue(3, -0.01, 0.5, value), 0);
    EXPECT_EQ(value, 42.0);
    // On the interface the first element of the list decides; a region can be asked for.
    ASSERT_EQ(task.GetField(0.5, 0.6, value), 1);
    // Elements of both regions contain this point. The first one found belongs to region 1, so the
    // answer is 6 and not 2.
    EXPECT_NEAR(value, layers.E1, 1e-9);
    ASSERT_EQ(task.GetFieldInRegion(0.5, 0.6, 2, value), 1);
    EXPECT_NEAR(value, layers.E2, 1e-9);
    ASSERT_EQ(task.GetFieldXInRegion(0.5, 0.6, 2, value), 1);
    EXPECT_NEAR(value, -layers.E2, 1e-9);
    ASSERT_EQ(task.GetFieldYInRegion(0.5, 0.6, 1, value), 1);
    EXPECT_NEAR(value, 0.0, 1e-9);
    EXPECT_EQ(task.GetFieldInRegion(0.75, 0.6, 1, value), 0);   // no region-1 element there
    EXPECT_EQ(task.GetFieldInRegion(0.75, 0.6, 3, value), 0);
    // At a corner node: the nodal potential and the node's smoothed magnitude.
    CFEMNode* node = layers.mesh.Node(1, 1);
    ASSERT_EQ(task.GetPotential(node->X, node->Y, value), 1);
    EXPECT_NEAR(value, task.m_Solution[node->GetNumber() - 1], 1e-14);
    ASSERT_EQ(task.GetField(node->X, node->Y, value), 1);
    // m_RegionLocal turns the index of an unknown into its place among the values of one region.
    // The node lies at x = 0.25, so region index 0 applies.
    EXPECT_NEAR(value, task.m_FieldAbs[0][task.m_RegionLocal[0][node->GetNumber() - 1]], 1e-14);
}

TEST(ESPlane2PointValues, MembersAtBarycentricPointsAndInElements)
{
    Layers layers;
    layers.Solve(true);
    CFEMTaskESPlane2& task = *layers.task;
    // Element 7 lies in region 2 (fourth column of cells), away from the interface.
    const int row = 6;
    CFEMElement* element = layers.mesh.elements[row];
    ASSERT_EQ(element->Region->GetNumber(), 2);
    double points[2][3] = {{1, 0, 0}, {0.2, 0.3, 0.5}};
    double* lattice[2] = {points[0], points[1]};
    double values[2] = {0, 0};
    // The row selects the element directly, with no search by coordinates.
    task.GetPotentialAtPoints(row, 2, lattice, values);
    double x = 0.2 * element->Node1->X + 0.3 * element->Node2->X + 0.5 * element->Node3->X;
    double y = 0.2 * element->Node1->Y + 0.3 * element->Node2->Y + 0.5 * element->Node3->Y;
    EXPECT_NEAR(values[0], 3.0 + (element->Node1->X - 0.5) * layers.E2, 1e-12);
    EXPECT_NEAR(values[1], 3.0 + (x - 0.5) * layers.E2, 1e-12);
    // The second argument is the region index, so 1 means region 2.
    task.GetFieldAtPoints(row, 1, 2, lattice, values);
    EXPECT_NEAR(values[0], layers.E2, 1e-9);
    EXPECT_NEAR(values[1], layers.E2, 1e-9);
    task.GetFieldXAtPoints(row, 1, 2, lattice, values);
    EXPECT_NEAR(values[1], -layers.E2, 1e-9);
    task.GetFieldYAtPoints(row, 1, 2, lattice, values);
    EXPECT_NEAR(values[1], 0.0, 1e-9);
    int r = 1, count = 2, e = row;
    // Takes the row, region index and count through pointers and gives the same magnitudes.
    task.GetIntensityAtLatticePoints(&e, &r, &count, lattice, values);
    EXPECT_NEAR(values[0], layers.E2, 1e-9);
    // Asking with another region's values at a region-2 element: region 1 has no
    // values on its unknowns away from the interface.
    values[0] = values[1] = 5.0;
    task.GetFieldAtPoints(row, 0, 2, lattice, values);
    // The marker 5.0 is overwritten by 0.0; the value is not left unchanged as in a failed search.
    EXPECT_EQ(values[1], 0.0);

    double u = 0, ex = 0, ey = 0, magnitude = 0;
    task.GetValuesInElement(element, 1, x, y, u, ex, ey);
    EXPECT_NEAR(u, 3.0 + (x - 0.5) * layers.E2, 1e-12);
    EXPECT_NEAR(ex, -layers.E2, 1e-9);
    task.GetFieldInElement(element, x, y, ex, ey, magnitude);
    EXPECT_NEAR(magnitude, layers.E2, 1e-9);
    // A null element is accepted and yields a zero magnitude.
    task.GetFieldInElement(nullptr, x, y, ex, ey, magnitude);
    EXPECT_EQ(magnitude, 0.0);
}

TEST(ESPlane2PointValues, MagnitudeIsInterpolatedFromTheNodalMagnitudes)
{
    Layers layers;
    layers.Solve(true);
    CFEMTaskESPlane2& task = *layers.task;
    // Unit vectors turning around element 1: the stored magnitudes are all 1.
    CFEMElement* element = layers.mesh.elements[0];
    const int r = 0;
    for (int k = 0; k < 6; ++k)
    {
        double angle = 1.1 * k;
        // Stored unknown numbers start at 1, hence the minus 1. The call also updates the stored
        // magnitude, as the check of the interpolated value relies on it.
        task.SetFieldValue(task.m_ElementUnknowns[0][k] - 1, r, std::cos(angle), std::sin(angle));
    }
    // The centroid lies strictly inside the element, so the search cannot pick a neighbour.
    double x = (element->Node1->X + element->Node2->X + element->Node3->X) / 3.0;
    double y = (element->Node1->Y + element->Node2->Y + element->Node3->Y) / 3.0;
    double interpolated = 0.0, ex = 0, ey = 0, fromComponents = 0.0;
    ASSERT_EQ(task.GetField(x, y, interpolated), 1);
    EXPECT_NEAR(interpolated, 1.0, 1e-14);
    task.GetFieldInElement(element, x, y, ex, ey, fromComponents);
    // The usual six-node weights at the centroid are -1/9 at the corners and 4/9 at the edge
    // middles. They sum to 1, so equal magnitudes stay 1, while the turned vectors partly cancel
    // and leave a length of about 0.51.
    EXPECT_LT(fromComponents, 0.9);
    EXPECT_NEAR(fromComponents, std::hypot(ex, ey), 1e-15);
}

TEST(ESPlane2PointValues, LargestFieldOnACurve)
{
    Layers layers;
    layers.Solve(true);
    CFEMTaskESPlane2& task = *layers.task;
    double maximum = 0.0;
    int node = -1;
    // The arguments are the curve number and the region number. The node comes back as an index
    // into the node list, starting at 0.
    task.GetMaxFieldOnCurve(1, 2, maximum, node);
    EXPECT_NEAR(maximum, layers.E2, 1e-9);
    EXPECT_GE(node, 0);
    EXPECT_EQ(layers.mesh.nodes[node]->X, 1.0);
    // The right side lies outside region 1: 0.0 at the first node of the boundary.
    task.GetMaxFieldOnCurve(1, 1, maximum, node);
    // A result of 0.0 means that the curve exists but has no values in the region, while -1.0
    // means that the curve or region number does not exist.
    EXPECT_EQ(maximum, 0.0);
    EXPECT_EQ(node, layers.mesh.boundaries[1]->NodeList.front()->GetNumber() - 1);
    // Numbers beyond the lists.
    task.GetMaxFieldOnCurve(2, 1, maximum, node);
    EXPECT_EQ(maximum, -1.0);
    task.GetMaxFieldOnCurve(1, 3, maximum, node);
    EXPECT_EQ(maximum, -1.0);
    double viaRoot = 0.0;
    int index = -1;
    task.GetCurveMaxIntensity(1, 2, &viaRoot, &index);
    EXPECT_NEAR(viaRoot, layers.E2, 1e-9);
    EXPECT_EQ(task.GetAuxIntegral(), 0.0);
    std::complex<double> current(1.0, 1.0);
    EXPECT_EQ(task.GetRegionCurrent(current, 1), std::complex<double>(0.0, 0.0));
}
