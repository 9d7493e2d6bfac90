/*
 * Checks how the second-order electrostatic task numbers its unknowns, assembles its matrix and
 * right side, applies boundary conditions and hands the system to the solver. Unknowns are the
 * mesh nodes followed by one middle per element edge; their numbers start at 1, while matrix rows
 * and solution entries start at 0. MakeGlobalS has to run before Solve, and Solve releases the
 * matrix and right side, so tests that inspect the system do so between the two calls. Small
 * meshes are used, on which counts, single rows and exact solutions are known beforehand.
 */
#include "FEMPCGSolver.h"
#include "FEMTaskESPlane2.h"
#include "FEMTaskTools.h"

#include "TaskTestMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The task receives pointers to the lists inside the mesh, not lists of its own, so the mesh has
// to outlive the use of the task.
std::unique_ptr<CFEMTaskESPlane2> MakeTask(TaskTestMesh& mesh)
{
    return std::unique_ptr<CFEMTaskESPlane2>(new CFEMTaskESPlane2(
        &mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions, &mesh.boundaries, &mesh.units));
}

// Off-diagonal entries of row i of a symmetric matrix that are not zero.
int OffDiagonals(const Eigen::SparseMatrix<double>& A, int i)
{
    int count = 0;
    // The default storage is by columns, so the entries of one row are spread over the columns and
    // the scan visits each of them. Stored zeros are skipped, which lets a row cleared for a
    // prescribed value count as 0 even if its entries remain in the pattern.
    for (int j = 0; j < A.outerSize(); ++j)
        for (Eigen::SparseMatrix<double>::InnerIterator it(A, j); it; ++it)
            if (it.row() == i && it.col() != i && it.value() != 0.0)
                ++count;
    return count;
}

// Corner nodes (0,0), (1,0), (1,1), (0,1) ... built by hand around a chord.
struct ChordMesh
{
    ChordMesh()
    {
        // Two triangles share the edge 1-3. Node 2 lies below that edge, so the arc 1-2-3 goes
        // around it and leaves the edge inside the domain.
        nodes = {new CFEMNode(0, 0, 1), new CFEMNode(0.5, -0.3, 2), new CFEMNode(1, 0, 3),
                 new CFEMNode(0.5, 1, 4)};
        // Add reads regions[0], so the region has to exist before the first element.
        regions.push_back(new CFEMRegion(1, 1.0, 1.0, 0, 0, 0, 0, 0));
        Add(0, 1, 2);
        Add(0, 2, 3);
        arc = new CFEMBoundary(1, &five);
        top = new CFEMBoundary(2, &zero);
        // The arc is entered before the top, which puts it first in the list of node 3, where both
        // boundaries meet. That order decides which condition the node takes.
        for (int k : {0, 1, 2})
        {
            arc->NodeList.push_back(nodes[k]);
            nodes[k]->BoundaryList.push_back(arc);
        }
        for (int k : {2, 3})
        {
            top->NodeList.push_back(nodes[k]);
            nodes[k]->BoundaryList.push_back(top);
        }
        boundaries = {arc, top};
    }
    // The struct owns what it allocated. The boundaries vector holds the same two pointers as arc
    // and top, so they are deleted once, through the members.
    ~ChordMesh()
    {
        for (auto* p : elements) delete p;
        for (auto* p : nodes) delete p;
        for (auto* p : regions) delete p;
        delete arc;
        delete top;
    }
    void Add(int a, int b, int c)
    {
        // The size is read before the element is appended, which makes the numbers start at 1.
        elements.push_back(new CFEMElement(nodes[a], nodes[b], nodes[c], regions[0],
                                           static_cast<int>(elements.size()) + 1));
        for (int k : {a, b, c})
            nodes[k]->ElementList.push_back(elements.back());
    }
    // These initializers run before the constructor body, so the boundaries can be given the
    // addresses of finished conditions.
    FunctionCondition five{1, 1, [](double, double) { return 5.0; }};
    FunctionCondition zero{2, 1, [](double, double) { return 0.0; }};
    std::vector<CFEMNode*> nodes;
    std::vector<CFEMElement*> elements;
    std::vector<CFEMCurve*> curves;
    std::vector<CFEMRegion*> regions;
    std::vector<CFEMBoundary*> boundaries;
    CFEMBoundary* arc;
    CFEMBoundary* top;
    CFEMGlobalUnitsData units;
};
} // namespace

TEST(ESPlane2Assembly, OneTriangleNumbersCornersThenEdges)
{
    CFEMNode a(0, 0, 1), b(1, 0, 2), c(0, 1, 3);
    CFEMRegion region(1, 1.0, 1.0, 0, 0, 0, 0, 0);
    CFEMElement element(&a, &b, &c, &region, 1);
    for (CFEMNode* node : {&a, &b, &c})
        node->ElementList.push_back(&element);
    std::vector<CFEMNode*> nodes = {&a, &b, &c};
    std::vector<CFEMElement*> elements = {&element};
    std::vector<CFEMCurve*> curves;
    std::vector<CFEMRegion*> regions = {&region};
    std::vector<CFEMBoundary*> boundaries;
    CFEMGlobalUnitsData units;
    CFEMTaskESPlane2 task(&nodes, &elements, &curves, &regions, &boundaries, &units);
    EXPECT_EQ(task.m_Order, 2);
    EXPECT_EQ(task.m_NodesPerElement, 6);
    EXPECT_EQ(task.m_TaskKind, 0);
    EXPECT_EQ(task.m_RegionCount, 1);
    task.MakeGlobalS();
    ASSERT_EQ(task.m_UnknownCount, 6);
    // The six places of an element are corner 1, edge 1-2, edge 1-3, corner 2, edge 2-3 and corner
    // 3. Corners keep the node numbers 1 to 3 and the edges follow as 4, 5 and 6.
    const int row[6] = {1, 4, 5, 2, 6, 3};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(task.m_ElementUnknowns[0][k], row[k]);
    CFEMTaskStatistics statistics;
    task.GetTaskStatistics(&statistics);
    EXPECT_EQ(statistics.m_ElementCount, 1);
    // A six-node triangle counts as four sub-elements.
    EXPECT_EQ(statistics.m_SubElementCount, 4);
    EXPECT_EQ(statistics.m_NodeCount, 3);
    EXPECT_EQ(statistics.m_UnknownCount, 6);
    // Without any condition the matrix is the element's singular stiffness.
    EXPECT_NEAR(task.m_Matrix->coeff(0, 0), 1.0, 1e-15);   // (d2 + d3) * 3 / (6 D) with D = 1
}

TEST(ESPlane2Assembly, EdgesAreSharedAndTheMatrixIsSymmetric)
{
    TaskTestMesh mesh(3, 2, 0, 0, 3, 2);
    // The sides are given in the order bottom, right, top, left; a null side has no condition.
    mesh.AddSides(mesh.Value(1.0), nullptr, mesh.Value(-2.0), nullptr);
    auto task = MakeTask(mesh);
    task->MakeGlobalS();
    // V + edges of a structured grid: 12 + (3*3 + 4*2 + 6) = 35.
    EXPECT_EQ(task->m_UnknownCount, 12 + 23);
    ASSERT_NE(task->m_Matrix, nullptr);
    Eigen::SparseMatrix<double> A = *task->m_Matrix;
    Eigen::SparseMatrix<double> T = A.transpose();
    // The comparison is exact, not within a tolerance. As two sides are prescribed, it also shows
    // that the columns of those unknowns are cleared along with their rows; clearing rows alone
    // would break the symmetry that conjugate gradients need.
    EXPECT_EQ((Eigen::MatrixXd(A) - Eigen::MatrixXd(T)).cwiseAbs().maxCoeff(), 0.0);
    // Every diagonal is stored and positive.
    for (int i = 0; i < A.rows(); ++i)
        EXPECT_GT(A.coeff(i, i), 0.0);
    CFEMTaskStatistics statistics;
    task->GetTaskStatistics(&statistics);
    EXPECT_EQ(statistics.m_ElementCount, 12);
    EXPECT_EQ(statistics.m_SubElementCount, 48);
    EXPECT_EQ(statistics.m_NodeCount, 12);
    EXPECT_EQ(statistics.m_UnknownCount, 35);
}

TEST(ESPlane2Assembly, AnInteriorChordTakesNoBoundaryCondition)
{
    // Nodes 1, 2, 3 follow each other on one boundary; the element edge 1-3 is a chord.
    ChordMesh mesh;
    EXPECT_EQ(FindBoundaryOfEdge(mesh.nodes[0], mesh.nodes[1]), mesh.arc);
    EXPECT_EQ(FindBoundaryOfEdge(mesh.nodes[1], mesh.nodes[2]), mesh.arc);
    // Both ends lie on the arc, but they are not neighbours in its node list.
    EXPECT_EQ(FindBoundaryOfEdge(mesh.nodes[0], mesh.nodes[2]), nullptr);
    EXPECT_EQ(FindBoundaryOfNode(mesh.nodes[2]), mesh.arc);

    CFEMTaskESPlane2 task(&mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions,
                          &mesh.boundaries, &mesh.units);
    task.MakeGlobalS();
    // Edges in first-encounter order: 1-2 -> 5, 1-3 -> 6, 2-3 -> 7, 1-4 -> 8, 3-4 -> 9.
    ASSERT_EQ(task.m_UnknownCount, 9);
    // The second element is 1-3-4, so its place 1 is the edge 1-3, which keeps the number 6 from
    // the first element.
    EXPECT_EQ(task.m_ElementUnknowns[1][1], 6);
    EXPECT_GT(OffDiagonals(*task.m_Matrix, 5), 0);   // a free row
    EXPECT_EQ(OffDiagonals(*task.m_Matrix, 4), 0);   // the prescribed middle of 1-2
    EXPECT_EQ((*task.m_RightSide)[4], 5.0);
    task.Solve(1, 1e-14, 100);
    ASSERT_TRUE(task.HasSolution());
    EXPECT_NEAR(task.m_Solution[4], 5.0, 1e-12);
    // Taken as part of the arc, the middle of the chord would be exactly 5. As a free unknown it
    // settles between the 5 on the arc and the 0 on the top.
    EXPECT_LT(task.m_Solution[5], 4.5);
    EXPECT_GT(task.m_Solution[5], 0.5);
}

TEST(ESPlane2Assembly, ACornerTakesTheFirstConditionOfItsOwnList)
{
    TaskTestMesh mesh(2, 2, 0, 0, 1, 1);
    // Bottom is a flux boundary, right a value: the bottom-right corner lists bottom
    // first and is a flux unknown; the top-right corner lists right first.
    mesh.AddSides(mesh.Condition(2, [](double, double) { return 0.0; }), mesh.Value(3.0), nullptr,
                  mesh.Value(0.0));
    auto task = MakeTask(mesh);
    task->MakeGlobalS();
    // Corner unknowns carry the node numbers, so number minus 1 is the row.
    const int bottomRight = mesh.Node(2, 0)->GetNumber() - 1;
    const int topRight = mesh.Node(2, 2)->GetNumber() - 1;
    EXPECT_GT(OffDiagonals(*task->m_Matrix, bottomRight), 0);
    EXPECT_EQ(OffDiagonals(*task->m_Matrix, topRight), 0);
    EXPECT_EQ((*task->m_RightSide)[topRight], 3.0);
}

TEST(ESPlane2Assembly, ThirdKindActsAsFluxWithItsFirstValue)
{
    // Mesh and task end with the lambda, so the system is copied out through the references.
    auto build = [](int type, Eigen::SparseMatrix<double>& A, Eigen::VectorXd& b) {
        TaskTestMesh mesh(3, 3, 0, 0, 1, 1);
        mesh.AddSides(nullptr, mesh.Condition(type, [](double, double y) { return 5.0 + y; }), nullptr,
                      mesh.Value(0.0));
        auto task = MakeTask(mesh);
        task->MakeGlobalS();
        A = *task->m_Matrix;
        b = *task->m_RightSide;
    };
    Eigen::SparseMatrix<double> A2, A3;
    Eigen::VectorXd b2, b3;
    build(2, A2, b2);
    build(3, A3, b3);
    EXPECT_EQ((Eigen::MatrixXd(A2) - Eigen::MatrixXd(A3)).cwiseAbs().maxCoeff(), 0.0);
    EXPECT_EQ((b2 - b3).cwiseAbs().maxCoeff(), 0.0);
    // Rules out that the two right sides agree just because both are zero.
    EXPECT_GT(b2.cwiseAbs().maxCoeff(), 0.0);
}

TEST(ESPlane2Assembly, FluxConditionGivesTheKnownSlope)
{
    // eps du/dn = g / s on the right side, grounded left side: u = g x / (eps s).
    const double g = 4e-12, eps = 2.0;
    TaskTestMesh mesh(4, 2, 0, 0, 1, 1, nullptr, 1, [=](int) { return eps; });
    mesh.AddSides(nullptr, mesh.Condition(2, [=](double, double) { return g; }), nullptr,
                  mesh.Value(0.0));
    auto task = MakeTask(mesh);
    task->MakeGlobalS();
    task->Solve(1, 1e-14, 200);
    // The exact solution is linear in x, which second-order elements reproduce, so a coarse mesh
    // meets the tight tolerance. The loop covers the corner nodes, whose unknowns come first.
    for (CFEMNode* node : mesh.nodes)
        EXPECT_NEAR(task->m_Solution[node->GetNumber() - 1], g * node->X / (eps * EPS0), 1e-12);
}

TEST(ESPlane2Assembly, SourcesAndFluxesScaleWithTheUnits)
{
    auto rightSide = [](double lengthCoef, double source) {
        TaskTestMesh mesh(2, 2, 0, 0, 1, 1, nullptr, 1, nullptr, [=](int) { return source; });
        mesh.units.SetLengthUnitsCoef(lengthCoef);
        // The prescribed value is zero so that it adds nothing to the right side; a nonzero one
        // would bring in a part that does not scale with the length.
        mesh.AddSides(mesh.Condition(2, [](double, double) { return 1e-12; }), nullptr, nullptr,
                      mesh.Value(0.0));
        auto task = MakeTask(mesh);
        task->MakeGlobalS();
        return Eigen::VectorXd(*task->m_RightSide);
    };
    Eigen::VectorXd one = rightSide(1.0, 2e-12), two = rightSide(2.0, 2e-12);
    EXPECT_GT(one.cwiseAbs().maxCoeff(), 0.0);
    // Doubling the length coefficient halves the whole vector, so one - 2 * two vanishes up to
    // round-off.
    EXPECT_LT((one - 2.0 * two).cwiseAbs().maxCoeff(), 1e-15 * one.cwiseAbs().maxCoeff());
    // No charge and zero values everywhere: a zero right side.
    TaskTestMesh mesh(2, 2, 0, 0, 1, 1);
    mesh.AddSides(mesh.Value(0.0), nullptr, mesh.Value(0.0), nullptr);
    auto task = MakeTask(mesh);
    task->MakeGlobalS();
    EXPECT_EQ(task->m_RightSide->cwiseAbs().maxCoeff(), 0.0);
    task->Solve(1, 1e-12, 100);
    // The iteration starts from the zero vector, which already solves this system.
    EXPECT_EQ(task->m_SolverIterations, 0);
    for (int i = 0; i < task->m_UnknownCount; ++i)
        EXPECT_EQ(task->m_Solution[i], 0.0);
}

TEST(ESPlane2Assembly, SolverWithoutASystemChangesNothing)
{
    TaskTestMesh mesh(2, 2, 0, 0, 1, 1);
    mesh.AddSides(mesh.Value(1.0), nullptr, mesh.Value(2.0), nullptr);
    auto task = MakeTask(mesh);
    // Without a preceding MakeGlobalS there is nothing to solve; the call reports this in the
    // status and stores no solution.
    task->Solve(1, 1e-12, 100);
    EXPECT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusNoSystem);
    EXPECT_FALSE(task->HasSolution());
    task->MakeGlobalS();
    task->Solve(1, 1e-13, 100);
    EXPECT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusConverged);
    // Solving uses the system up, so another solve needs another MakeGlobalS.
    EXPECT_EQ(task->m_Matrix, nullptr);
    EXPECT_EQ(task->m_RightSide, nullptr);
    double before = task->m_Solution[7];
    task->Solve(1, 1e-13, 100);   // a second call finds no system
    EXPECT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusNoSystem);
    ASSERT_TRUE(task->HasSolution());
    // The failed call leaves the earlier solution in place.
    EXPECT_EQ(task->m_Solution[7], before);
}

TEST(ESPlane2Assembly, IterationLimitZeroStoresTheZeroSolution)
{
    TaskTestMesh mesh(2, 2, 0, 0, 1, 1);
    mesh.AddSides(mesh.Value(1.0), nullptr, mesh.Value(2.0), nullptr);
    auto task = MakeTask(mesh);
    task->MakeGlobalS();
    task->Solve(1, 1e-12, 0);
    EXPECT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusIterationLimit);
    // HasSolution tells that values are stored, not that the solver converged; the status has to
    // be read for that.
    ASSERT_TRUE(task->HasSolution());
    for (int i = 0; i < task->m_UnknownCount; ++i)
        EXPECT_EQ(task->m_Solution[i], 0.0);   // prescribed values included
}

TEST(ESPlane2Assembly, ANonFiniteSolutionIsNeverStored)
{
    TaskTestMesh mesh(2, 2, 0, 0, 1, 1);
    // The NaN enters the system as a prescribed value on the bottom side.
    mesh.AddSides(mesh.Condition(1, [](double, double) { return std::nan(""); }), nullptr,
                  mesh.Value(2.0), nullptr);
    auto task = MakeTask(mesh);
    task->MakeGlobalS();
    task->Solve(1, 1e-12, 100);
    EXPECT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusNotFinite);
    EXPECT_FALSE(task->HasSolution());
    // The recovery finds no solution to work on and leaves the task without a field.
    task->SPRGradientRecovery();
    EXPECT_FALSE(task->HasField());
    double value = 3.0;
    EXPECT_EQ(task->GetValue(0, 0.5, 0.5, value), 0);
    EXPECT_EQ(value, 3.0);
}
