/*
 * Drives the CSoltrane facade through its requests and checks the result codes, the problem state
 * and what stays of mesh and task. The state is a set of bits: 1 for a mesh, 2 for a task, 4 for a
 * solution, so a solved problem reads 7. Tests that count tasks or calls declare a ScriptedTasks
 * before the Facade, so that the tasks die while their script still exists. The others run with
 * the factory as it is.
 */
#include "Soltrane.h"

#include "FEMContourPlotData.h"
#include "FEMMeshExportData.h"
#include "FEMSolverProgressData.h"
#include "FEMTaskStatistics.h"
#include "ScriptedTask.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// Makes the current problem reachable, so a test can compare what the facade reports with the mesh
// and task behind it.
class Facade : public CSoltrane
{
public:
    using CSoltrane::GetCurFEMProblem;
};
// Meshing may leave failure dumps in the current folder: run in a fresh one.
class SoltraneTest : public ::testing::Test
{
protected:
    // As a fixture member it exists before the test body starts and outlives the objects the body
    // creates.
    TempFolder folder;
};
} // namespace

TEST_F(SoltraneTest, WithoutAProblemNothingHappens)
{
    Facade facade;
    EXPECT_EQ(nullptr, facade.GetCurFEMProblem());
    EXPECT_EQ(0u, facade.GetProblemState());
    EXPECT_EQ(-1, facade.SaveToDB());
    EXPECT_EQ(-1, facade.LoadFromDB());
    // The setters give no result, so the check is that they return and that still no problem
    // exists afterwards.
    facade.SetProjectName("x.prj");
    facade.SetCheckSum(7);
    EXPECT_EQ(nullptr, facade.GetCurFEMProblem());
    // Mesh and task requests answer 0 for "not done", while a solve answers -1, because 0 is the
    // result of a successful solve.
    EXPECT_EQ(0, facade.CreateMesh(0));
    EXPECT_EQ(0, facade.AddNewTask(0));
    EXPECT_EQ(0, facade.RefineMesh());
    EXPECT_EQ(0, facade.DeleteTask());
    EXPECT_EQ(-1, facade.SolveTask(nullptr));
    // A marker value: a request that finds nothing has to leave the caller's variable alone.
    double value = 3.0;
    EXPECT_EQ(0, facade.GetValue(0, 0.5, 0.5, value));
    EXPECT_EQ(3.0, value);
    EXPECT_EQ(1.0, facade.GetGlobalUnits().GetLengthUnitsCoef());
    CFEMMeshExportData mesh;
    facade.GetMesh(&mesh);
    EXPECT_TRUE(mesh.m_Nodes.empty());
}

// The state bits through the document's sequence of requests.
TEST_F(SoltraneTest, StateFlagTable)
{
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    Facade facade;
    CFEMSolverProgressData progress;
    CFEMSolverData settings;

    // Each row starts from the state the row before it left, so rows cannot be moved or dropped on
    // their own.
    struct Step
    {
        const char* name;
        // Called when the loop reaches the row, not when the table is built; it captures the
        // locals above by reference.
        std::function<int()> run;
        // A result of 1 does not prove that a task exists: "unsupported kind" gives 1 while the
        // state falls from 3 to 1 and the old task is gone.
        int result;
        unsigned state;
        // Checked apart from the state, because the two can differ: "delete task" leaves the state
        // at 7 with no task alive, and the solve after it gives -1.
        int tasksAlive;
    } steps[] = {
        {"create", [&] { return facade.CreateNewProblem(model.get()); }, 1, 0, 0},
        {"mesh", [&] { return facade.CreateMesh(0); }, 1, 1, 0},
        {"add task", [&] { return facade.AddNewTask(0); }, 1, 3, 1},
        {"solve", [&] { facade.SetSolverProperty(&settings); return facade.SolveTask(&progress); }, 0, 7, 1},
        {"refine", [&] { return facade.RefineMesh(); }, 1, 1, 0},
        {"solve without task", [&] { return facade.SolveTask(&progress); }, -1, 1, 0},
        {"add task again", [&] { return facade.AddNewTask(0); }, 1, 3, 1},
        {"solve again", [&] { return facade.SolveTask(&progress); }, 0, 7, 1},
        {"change task", [&] { return facade.ChangeTask(1, 3); }, 1, 3, 1},
        {"unsupported kind", [&] { return facade.AddNewTask(3); }, 1, 1, 0},
        {"change to supported", [&] { return facade.ChangeTask(0, 2); }, 1, 3, 1},
        {"refine elements", [&] { std::vector<int> e = {1, 2}; return facade.RefineSelectedElements(&e); }, 1, 1, 0},
        {"add task", [&] { return facade.AddNewTask(0); }, 1, 3, 1},
        {"refine regions", [&] { std::vector<int> r = {1}; return facade.RefineRegionsElements(&r); }, 1, 1, 0},
        {"delete missing task", [&] { return facade.DeleteTask(); }, 0, 1, 0},
        {"add and solve", [&] { facade.AddNewTask(0); return facade.SolveTask(&progress); }, 0, 7, 1},
        {"delete task", [&] { return facade.DeleteTask(); }, 1, 7, 0},
        {"solve deleted task", [&] { return facade.SolveTask(&progress); }, -1, 7, 0},
        {"clear by a new problem", [&] { return facade.CreateNewProblem(model.get()); }, 1, 0, 0},
        {"add task meshes first", [&] { return facade.AddNewTask(0); }, 1, 3, 1},
    };
    for (Step& step : steps)
    {
        // The request runs inside this check, so it has to stay ahead of the two that read its
        // effects.
        EXPECT_EQ(step.result, step.run()) << step.name;
        EXPECT_EQ(step.state, facade.GetProblemState()) << step.name;
        EXPECT_EQ(step.tasksAlive, tasks.script.tasksAlive) << step.name;
    }
}

TEST_F(SoltraneTest, FailedMeshingSetsNoFlags)
{
    ScriptedTasks tasks;
    CFEMInputData flat;
    // Three points on the line y = 0 enclose no area, so the model is accepted but cannot be
    // meshed.
    AddPolygon(flat, {{0, 0}, {1, 0}, {2, 0}}, 1.0, nullptr);
    Facade facade;
    facade.CreateNewProblem(&flat);
    EXPECT_EQ(0, facade.AddNewTask(0));
    EXPECT_EQ(0u, facade.GetProblemState());
    EXPECT_EQ(0, tasks.script.tasksAlive);
    EXPECT_EQ(0, facade.ChangeTask(0, 3));
    EXPECT_EQ(0u, facade.GetProblemState());
    EXPECT_EQ(0, tasks.script.tasksAlive);
    // The requested order stays in the problem although neither a mesh nor a task came out of the
    // change.
    EXPECT_EQ(3, facade.GetCurFEMProblem()->m_ElementOrder);
    EXPECT_EQ(0, facade.RefineMesh());
    EXPECT_EQ(0u, facade.GetProblemState());
}

TEST_F(SoltraneTest, EmptyMeshIsNotSolved)
{
    ScriptedTasks tasks;
    // A model without regions differs from a failed mesh: AddNewTask succeeds on it, and the mesh
    // simply has no elements.
    CFEMInputData empty;
    Facade facade;
    facade.CreateNewProblem(&empty);
    ASSERT_EQ(1, facade.AddNewTask(0));
    ASSERT_TRUE(facade.GetCurFEMProblem()->m_Elements.empty());
    EXPECT_EQ(-1, facade.SolveTask(nullptr));
    // Looks at the solution bit alone; the call log below shows that the task was not even asked
    // to assemble.
    EXPECT_EQ(0u, facade.GetProblemState() & 4u);
    EXPECT_TRUE(tasks.script.calls.empty());
}

TEST_F(SoltraneTest, CreateNewProblemReplacesTheProblem)
{
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    Facade facade;
    facade.CreateNewProblem(model.get());
    facade.AddNewTask(0);
    EXPECT_EQ(1, tasks.script.tasksAlive);
    // This name is meant to be lost: the second CreateNewProblem takes "square" from the model
    // again.
    facade.SetProjectName("a.prj");
    EXPECT_EQ(1, facade.CreateNewProblem(model.get()));
    // The old task goes with the old problem, and the new problem starts without one.
    EXPECT_EQ(0, tasks.script.tasksAlive);
    EXPECT_EQ(0u, facade.GetProblemState());
    EXPECT_EQ("square", facade.GetCurFEMProblem()->m_ProjectName);
    facade.SetProjectName("b.prj");
    // Bit 31 is set here, so the sum has to come back through the full unsigned width.
    facade.SetCheckSum(0xDEADBEEF);
    EXPECT_EQ("b.prj", facade.GetCurFEMProblem()->m_ProjectName);
    EXPECT_EQ(0xDEADBEEFu, facade.GetCurFEMProblem()->m_CheckSum);
}

TEST_F(SoltraneTest, PreviewWithModelLeavesTheCurrentProblemAlone)
{
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    CFEMMeshExportData preview;
    Facade none;
    // Run on a facade without a problem: the preview is filled from the model, and no current
    // problem appears as a side effect.
    none.PrecreateMesh(model.get(), &preview);
    EXPECT_EQ(nullptr, none.GetCurFEMProblem());
    // One length for each of the four sides of the square.
    EXPECT_EQ(4u, preview.m_SegmentLengths.size());

    Facade facade;
    facade.CreateNewProblem(model.get());
    facade.AddNewTask(0);
    size_t elements = facade.GetCurFEMProblem()->m_Elements.size();
    CFEMMeshExportData second;
    // Both forms are tried, with a model and without. The state 3, the same element count and the
    // one living task show that neither replaced anything.
    facade.PrecreateMesh(model.get(), &second);
    facade.PrecreateMesh(&second);
    EXPECT_EQ(3u, facade.GetProblemState());
    EXPECT_EQ(elements, facade.GetCurFEMProblem()->m_Elements.size());
    EXPECT_EQ(1, tasks.script.tasksAlive);
}

TEST_F(SoltraneTest, ResultMembersForwardToAUsableTaskOnly)
{
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    Facade facade;
    facade.CreateNewProblem(model.get());
    facade.AddNewTask(0);
    facade.SolveTask(nullptr);

    double value = -1.0;
    EXPECT_EQ(1, facade.GetValue(0, 0.25, 0.5, value));
    // The scripted value is x + 10 y, here 0.25 + 10 * 0.5 = 5.25.
    EXPECT_DOUBLE_EQ(5.25, value);
    value = -1.0;
    // x = 2.0 lies outside the square, so no element contains the point and the marker -1.0 has to
    // survive.
    EXPECT_EQ(0, facade.GetValue(0, 2.0, 0.5, value));
    EXPECT_EQ(-1.0, value);

    CFEMTaskStatistics statistics;
    facade.GetTaskStatistics(&statistics);
    size_t elements = facade.GetCurFEMProblem()->m_Elements.size();
    EXPECT_EQ(static_cast<int>(elements), statistics.m_ElementCount);
    // The scripted task reports order * order sub-elements for each element, so the factor 4 also
    // shows that the task was made with order 2.
    EXPECT_EQ(static_cast<int>(4 * elements), statistics.m_SubElementCount);
    EXPECT_EQ(static_cast<int>(facade.GetCurFEMProblem()->m_Nodes.size()), statistics.m_NodeCount);

    CFEMContourPlotData contour;
    facade.GetContourPlot(&contour);
    EXPECT_EQ(99.0, contour.m_MaxValue);

    // After a mesh change no request reaches a task.
    facade.CreateMesh(0);
    // A fresh object holds 1.0; a request that reached the scripted task would have turned it into
    // 99.0.
    CFEMContourPlotData untouched;
    facade.GetContourPlot(&untouched);
    EXPECT_EQ(1.0, untouched.m_MaxValue);
    value = -1.0;
    EXPECT_EQ(0, facade.GetValue(0, 0.25, 0.5, value));
    EXPECT_EQ(-1.0, value);
    CFEMTaskStatistics none;
    facade.GetTaskStatistics(&none);
    EXPECT_EQ(0, none.m_ElementCount);
    // The one call is from before the mesh change.
    EXPECT_EQ(1, tasks.script.Count("GetContourPlot"));

    // Nothing is checked after these calls: they have to return quietly with no usable task and no
    // data object.
    facade.GetLinePlot(nullptr);
    facade.GetSurfacePlot(nullptr);
    facade.GetFieldLinesPlot(nullptr);
    facade.GetWedgePlot(nullptr);
    facade.GetStressedVolume(nullptr);
}

TEST_F(SoltraneTest, AnalysesWithoutRequestDoNothing)
{
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    Facade facade;
    facade.CreateNewProblem(model.get());
    // A null request ends with 0 and, as the state shows, before anything is meshed.
    EXPECT_EQ(0, facade.GetCapacitance(nullptr));
    EXPECT_EQ(0, facade.GetStressVolume(nullptr));
    EXPECT_EQ(0u, facade.GetProblemState());
}

TEST_F(SoltraneTest, GlobalUnitsAreACopyOfTheModels)
{
    std::unique_ptr<CFEMInputData> model(MakeNestedModel());
    Facade facade;
    facade.CreateNewProblem(model.get());
    // Changed after the problem was created, so the 0.001 read below can come only from the
    // problem's own copy.
    model->GlobalUnitsData.SetLengthUnitsCoef(5.0);
    CFEMGlobalUnitsData units = facade.GetGlobalUnits();
    EXPECT_EQ(0.001, units.GetLengthUnitsCoef());
}

// A mesh whose lists are out of their numbering cannot be refined: every refinement
// says so and the mesh and the task stay.
TEST_F(SoltraneTest, RefiningAMeshOutOfItsNumberingChangesNothing)
{
    std::unique_ptr<CFEMInputData> model(MakeNestedModel());
    Facade facade;
    ASSERT_EQ(1, facade.CreateNewProblem(model.get()));
    ASSERT_EQ(1, facade.AddNewTask(0));
    CFEMProblem* p = facade.GetCurFEMProblem();
    ASSERT_GT(p->m_Nodes.size(), 2u);
    // Exchanges two list entries without touching the nodes themselves, so position and numbering
    // disagree and the same swap can undo it.
    std::swap(p->m_Nodes[0], p->m_Nodes[1]);
    const size_t elements = p->m_Elements.size();
    std::vector<int> selected = {1, 2};
    std::vector<int> levels = {1, 1};
    EXPECT_EQ(0, facade.RefineMesh());
    EXPECT_EQ(0, facade.RefineSelectedElements(&selected));
    // The form that takes levels is called on the problem directly and has to refuse in the same
    // way.
    EXPECT_EQ(0, p->RefineSelectedElements(&levels, &selected));
    EXPECT_EQ(elements, p->m_Elements.size());
    EXPECT_EQ(3u, facade.GetProblemState());
    EXPECT_NE(nullptr, p->m_pTask);
    // With the order restored the refinement works, which shows that the three refusals left the
    // mesh usable.
    std::swap(p->m_Nodes[0], p->m_Nodes[1]);
    EXPECT_EQ(1, facade.RefineMesh());
    EXPECT_GT(p->m_Elements.size(), elements);
}
