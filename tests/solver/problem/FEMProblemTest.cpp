/*
 * Builds the problem object straight from input models and checks its member lists as it is
 * meshed, given tasks and exported. The models come from shared makers or are put together in the
 * test, and the problem is expected to work on copies of its own. Tests that look at tasks create
 * ScriptedTasks before the problem, so the tasks it makes can be inspected and counted. The state
 * number is expected to be 0 after construction, 1 with a mesh alone and 3 once a task has been
 * added.
 */
#include "FEMProblem.h"

#include "FEMBoundCondition.h"
#include "FEMContourPlotData.h"
#include "FEMGridSizeFunction.h"
#include "FEMMeshExportData.h"
#include "FEMSegmentArc.h"
#include "ScriptedTask.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
// Meshing may leave failure dumps in the current folder: run in a fresh one.
class FEMProblemTest : public ::testing::Test
{
protected:
    // As a fixture member it is created before the test body and outlives the body's locals, the
    // problem included.
    TempFolder folder;
};
} // namespace

TEST_F(FEMProblemTest, DeepCopyOutlivesTheModel)
{
    std::unique_ptr<CFEMInputData> model(MakeNestedModel());
    CFEMProblem problem(model.get());
    // After the model is deleted this address is only compared, never followed.
    CFEMCurve* sourceOuter = model->CurveList[0];
    for (size_t i = 0; i < 2; ++i)
    {
        // The comparisons with the model's entries have to come before the reset, as they read its
        // lists.
        EXPECT_NE(model->BoundCondList[i], problem.m_BoundConditions[i]);
        EXPECT_NE(model->RegionList[i], problem.m_Regions[i]);
        EXPECT_NE(model->CurveList[i], problem.m_Curves[i]);
    }
    EXPECT_NE(model->NodeList[0], problem.m_Points[0]);
    EXPECT_NE(model->SegmentList[0], problem.m_Segments[0]);
    EXPECT_NE(model->RegionGridSizeList[0], problem.m_RegionGridSizeFunctions[0]);
    EXPECT_NE(model->BoundaryGridSizeList[0], problem.m_BoundaryGridSizeFunctions[0]);
    model.reset();  // everything the problem holds must be its own

    ASSERT_EQ(8u, problem.m_Points.size());
    ASSERT_EQ(8u, problem.m_Segments.size());
    ASSERT_EQ(2u, problem.m_Regions.size());
    ASSERT_EQ(2u, problem.m_Curves.size());
    ASSERT_EQ(2u, problem.m_BoundConditions.size());
    ASSERT_EQ(1u, problem.m_RegionGridSizeFunctions.size());
    ASSERT_EQ(1u, problem.m_BoundaryGridSizeFunctions.size());
    // Each pair holds a segment number and a zero-based condition index: segment 1 has condition
    // 0, segment 5 has condition 1.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 0}, {5, 1}}), problem.m_SegmentBoundConditions);

    CFEMCurve* outer = problem.m_Curves[0];
    CFEMCurve* inner = problem.m_Curves[1];
    // Parent has to be rebound to the copied outer curve; copying the pointer as it is would leave
    // it aimed at the deleted model.
    EXPECT_EQ(outer, inner->Parent);
    EXPECT_NE(sourceOuter, inner->Parent);
    EXPECT_EQ(nullptr, outer->Parent);
    EXPECT_EQ(problem.m_Regions[1], inner->Region);
    EXPECT_EQ(3.0, inner->Region->GetEps());
    ASSERT_EQ(4u, inner->SegmentList.size());
    EXPECT_EQ(problem.m_Segments[4], inner->SegmentList[0]);
    for (size_t i = 0; i < problem.m_Segments.size(); ++i)
    {
        CFEMSegment* segment = problem.m_Segments[i];
        EXPECT_EQ(static_cast<int>(i) + 1, segment->GetNumber());
        // Numbers start at 1 and positions at 0, so point n is expected at n - 1. Comparing
        // addresses shows that the segment ends on the problem's own point.
        EXPECT_EQ(problem.m_Points[static_cast<size_t>(segment->GetStartPoint()->GetNumber() - 1)],
                  segment->GetStartPoint());
    }
    EXPECT_EQ(2.5, problem.m_Points[6]->GetX());

    EXPECT_EQ(3, problem.m_ElementOrder);
    EXPECT_EQ(0.001, problem.m_GlobalUnits.GetLengthUnitsCoef());
    EXPECT_EQ("nested", problem.m_ProjectName);
    // A default-constructed object supplies the expected value, so the test does not fix the
    // default itself.
    CFEMSolverData defaults;
    EXPECT_EQ(defaults.GetAdaptiveMaxElements(), problem.m_SolverData.GetAdaptiveMaxElements());
    EXPECT_EQ(0u, problem.GetProblemState());
    EXPECT_EQ(0u, problem.m_CheckSum);
    EXPECT_EQ(nullptr, problem.m_pTask);

    // Meshing with the model gone puts the copies to real use.
    ASSERT_EQ(1, problem.CreateMesh(0));
    EXPECT_FALSE(problem.m_Elements.empty());
    EXPECT_FALSE(inner->BoundaryList.empty());
    CFEMMeshExportData mesh;
    problem.GetMesh(&mesh);
    EXPECT_EQ(problem.m_Elements.size(), mesh.m_Elements.size());
}

TEST_F(FEMProblemTest, MeshingAgainReplacesTheMeshAndCurveBoundaries)
{
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    CFEMProblem problem(model.get());
    ASSERT_EQ(1, problem.CreateMesh(0));
    // If the second run appended to the curve instead of replacing its boundaries, this count
    // would grow.
    size_t boundaries = problem.m_Curves[0]->BoundaryList.size();
    ASSERT_EQ(1, problem.CreateMesh(0));
    EXPECT_EQ(boundaries, problem.m_Curves[0]->BoundaryList.size());
    // An equal count could still hide pointers into the first mesh, so each boundary must also be
    // in the problem's present list.
    for (CFEMBoundary* b : problem.m_Curves[0]->BoundaryList)
        EXPECT_NE(problem.m_Boundaries.end(),
                  std::find(problem.m_Boundaries.begin(), problem.m_Boundaries.end(), b));
}

TEST_F(FEMProblemTest, TaskFactoryUsesTheElementOrderMember)
{
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    CFEMProblem problem(model.get());
    // ChangeTask stores the order it is given, but the task comes out one lower: 4 gives 3, and 3
    // gives 2 below. AddNewTask uses the stored member as it is, so there the same 3 gives 3.
    ASSERT_EQ(1, problem.ChangeTask(1, 4));
    ASSERT_NE(nullptr, problem.m_pTask);
    EXPECT_EQ(1, problem.m_pTask->m_TaskKind);
    EXPECT_EQ(3, problem.m_pTask->m_Order);
    EXPECT_EQ(4, problem.m_ElementOrder);

    ASSERT_EQ(1, problem.ChangeTask(2, 3));
    EXPECT_EQ(2, problem.m_pTask->m_Order);
    ASSERT_EQ(1, problem.AddNewTask(0));
    EXPECT_EQ(3, problem.m_pTask->m_Order);

    CFEMTask* made = problem.CreateTask(4, 2);  // the order argument is not read
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(3, made->m_Order);
    // The problem does not keep a task made by CreateTask, so the caller deletes it.
    delete made;

    ASSERT_EQ(1, problem.ChangeTask(0, 5));
    EXPECT_EQ(nullptr, problem.m_pTask);
    EXPECT_EQ(1u, problem.GetProblemState());
}

TEST_F(FEMProblemTest, DeleteTaskTwice)
{
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    CFEMProblem problem(model.get());
    problem.AddNewTask(0);
    EXPECT_EQ(1, problem.DeleteTask());
    // The state stays at 3 after the deletion, so it does not tell whether a task exists; m_pTask
    // does.
    EXPECT_EQ(3u, problem.GetProblemState());
    EXPECT_EQ(0, problem.DeleteTask());
    // A leaked task would leave this count above zero.
    EXPECT_EQ(0, tasks.script.tasksAlive);
}

TEST_F(FEMProblemTest, MeshChangeDeletesTheTaskAtOnce)
{
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    CFEMProblem problem(model.get());
    problem.AddNewTask(0);
    // A task is created on the problem's node and element lists, so it must not survive a call
    // that replaces them.
    problem.CreateMesh(0);
    EXPECT_EQ(nullptr, problem.m_pTask);
    EXPECT_EQ(0, tasks.script.tasksAlive);
    problem.AddNewTask(0);
    // Numbers meant to match no region: the call still returns 1 and drops the task.
    std::vector<int> none = {0, 99};
    EXPECT_EQ(1, problem.RefineRegionsElements(&none));
    EXPECT_EQ(nullptr, problem.m_pTask);
    EXPECT_EQ(1u, problem.GetProblemState());

    CFEMContourPlotData plot;
    problem.GetContourPlot(&plot);
    EXPECT_EQ(1.0, plot.m_MaxValue);
}

TEST_F(FEMProblemTest, GetMeshCopiesNodesElementsAndPlaceholderRegions)
{
    std::unique_ptr<CFEMInputData> model(MakeNestedModel());
    CFEMProblem problem(model.get());
    ASSERT_EQ(1, problem.CreateMesh(0));
    CFEMMeshExportData mesh;
    problem.GetMesh(&mesh);
    ASSERT_EQ(problem.m_Nodes.size(), mesh.m_Nodes.size());
    ASSERT_EQ(problem.m_Elements.size(), mesh.m_Elements.size());
    ASSERT_EQ(2u, mesh.m_Regions.size());
    EXPECT_TRUE(mesh.m_Boundaries.empty());
    EXPECT_EQ(1.0, mesh.m_Regions[1]->GetEps());
    EXPECT_EQ(0.0, mesh.m_Regions[1]->GetMu());
    for (size_t i = 0; i < mesh.m_Elements.size(); ++i)
    {
        CFEMElement* copy = mesh.m_Elements[i];
        CFEMElement* source = problem.m_Elements[i];
        EXPECT_EQ(source->Number, copy->Number);
        // The copy's links must lead to the exported nodes, found by number, and not back into the
        // problem.
        EXPECT_EQ(mesh.m_Nodes[static_cast<size_t>(source->Node2->Number - 1)], copy->Node2);
        EXPECT_EQ(mesh.m_Regions[static_cast<size_t>(source->Region->GetNumber() - 1)], copy->Region);
        EXPECT_NE(source->Node1, copy->Node1);
    }
    size_t links = 0;
    for (CFEMNode* node : mesh.m_Nodes)
    {
        links += node->ElementList.size();
        EXPECT_TRUE(node->BoundaryList.empty());
    }
    // A triangle is listed by each of its three corners, so a missing or doubled link would change
    // this sum.
    EXPECT_EQ(3 * mesh.m_Elements.size(), links);
    EXPECT_EQ(0.0, mesh.m_MinX);
    EXPECT_EQ(4.0, mesh.m_MaxY);
}

TEST_F(FEMProblemTest, GetMeshWithoutElementsChangesNothing)
{
    CFEMInputData empty;
    CFEMProblem problem(&empty);
    problem.m_Nodes.push_back(new CFEMNode(1.0, 2.0, 1));
    CFEMMeshExportData mesh;
    // A marker value: it would be overwritten if the export computed the extents from the lone
    // node.
    mesh.m_MaxX = 7.0;
    problem.GetMesh(&mesh);
    EXPECT_TRUE(mesh.m_Nodes.empty());
    EXPECT_EQ(7.0, mesh.m_MaxX);
}

TEST_F(FEMProblemTest, PreviewMeasuresOfSegments)
{
    CFEMInputData model;
    auto point = [&](double x, double y) {
        // The number is taken before the point is added, so it equals the list position plus one.
        CFEMNodeHelper* p = new CFEMNodeHelper(static_cast<int>(model.NodeList.size()) + 1, x, y);
        model.NodeList.push_back(p);
        return p;
    };
    CFEMNodeHelper* a = point(1, 0);
    CFEMNodeHelper* b = point(3, 0);
    CFEMNodeHelper* c = point(2, 0);
    // Both coordinates are the square root of 2, which puts the point halfway along the quarter
    // circle of radius 2 from (2, 0) to (0, 2).
    CFEMNodeHelper* m = point(1.4142135623730951, 1.4142135623730951);
    CFEMNodeHelper* d = point(0, 2);
    CFEMNodeHelper* e = point(0, 0);
    CFEMNodeHelper* f = point(0, 1);
    model.SegmentList.push_back(new CFEMSegmentLine(1, a, b));
    model.SegmentList.push_back(new CFEMSegmentArc(2, c, m, d));
    model.SegmentList.push_back(new CFEMSegmentLine(3, e, f));

    CFEMProblem problem(&model);
    CFEMMeshExportData preview;
    problem.PrecreateMesh(&preview);
    ASSERT_EQ(3u, preview.m_SegmentLengths.size());
    ASSERT_EQ(3u, preview.m_SegmentSurfaces.size());
    EXPECT_DOUBLE_EQ(2.0, preview.m_SegmentLengths[0]);
    // Surface swept about the y axis: pi * (x1 + x2) * length, here pi * (1 + 3) * 2. Pi has to be
    // this rounded constant, as the comparison allows only a few units in the last place.
    EXPECT_DOUBLE_EQ(3.1415926536 * 4.0 * 2.0, preview.m_SegmentSurfaces[0]);
    // A quarter circle of radius 2 has length pi; turned about the axis it sweeps a half sphere, 2
    // * pi * 2 * 2.
    EXPECT_NEAR(3.14159265358979, preview.m_SegmentLengths[1], 1e-9);
    EXPECT_NEAR(6.2831853072 * 2.0 * 2.0, preview.m_SegmentSurfaces[1], 1e-9);
    EXPECT_DOUBLE_EQ(1.0, preview.m_SegmentLengths[2]);
    EXPECT_EQ(0.0, preview.m_SegmentSurfaces[2]);  // on the axis
    // The preview must leave the problem unmeshed and its points as they were.
    EXPECT_EQ(0u, problem.GetProblemState());
    EXPECT_TRUE(problem.m_Nodes.empty());
    EXPECT_EQ(7u, problem.m_Points.size());

    // A segment of another kind adds no measures.
    problem.m_Segments[0]->Type = 5;
    CFEMMeshExportData other;
    problem.PrecreateMesh(&other);
    ASSERT_EQ(2u, other.m_SegmentLengths.size());
    // The lists close up over the skipped segment: the arc moves from index 1 to 0, so an index is
    // not a segment number.
    EXPECT_NEAR(3.14159265358979, other.m_SegmentLengths[0], 1e-9);
    problem.m_Segments[0]->Type = 1;
}

TEST_F(FEMProblemTest, ProjectPathDefaultsToTheModelName)
{
    CFEMInputData model;
    CFEMProblem problem(&model);
    EXPECT_EQ("orva", problem.m_ProjectName);
    // A null name is ignored and keeps the current one, while a path is stored whole.
    problem.SetProjectName(nullptr);
    EXPECT_EQ("orva", problem.m_ProjectName);
    problem.SetProjectName("c:\\work\\a.prj");
    EXPECT_EQ("c:\\work\\a.prj", problem.m_ProjectName);
}
