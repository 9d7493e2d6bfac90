/*
 * Stops solves at chosen moments and checks what the problem keeps: the mesh, task and progress
 * lists of the last completed pass, or no solution if no pass was completed. A cancel arrives
 * either through m_Cancel in the progress data, raised from Script::onCall, or through a
 * FunctionProbe installed by a CFEMCancelScope. SolveCancelTest runs the adaptive loop on scripted
 * tasks and a small grid, so each step of a pass can be hit exactly. RealSolveCancelTest uses the
 * real mesher and task, so the probe is asked inside their own loops.
 */
#include "FEMProblem.h"

#include "FEMCancelProbe.h"
#include "FEMCancelScope.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMSolverProgressData.h"
#include "ScriptedTask.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A probe that asks a function each time it is asked, and counts.
class FunctionProbe : public CFEMCancelProbe
{
public:
    bool IsCancelled() override
    {
        ++asked;
        // An empty function means "not cancelled"; calling it without the check would throw.
        return when && when();
    }
    std::function<bool()> when;
    int asked = 0;
};

// Lists the nodes in mesh order for exact comparison, so a moved, added or reordered node shows
// up.
std::vector<std::pair<double, double>> Coordinates(const CFEMProblem& problem)
{
    std::vector<std::pair<double, double>> points;
    for (const CFEMNode* node : problem.m_Nodes)
        points.emplace_back(node->X, node->Y);
    return points;
}

// Sets the goal and the two limits of the adaptive loop. A solve that ends at a limit without
// reaching the goal gives 2, a cancelled one gives 3.
void Adaptive(CFEMProblem& problem, int maxElements, int maxIterations, double percent)
{
    CFEMSolverData settings;
    settings.SetAdaptiveSolver(1);
    settings.SetAdaptiveMaxElements(maxElements);
    settings.SetAdaptiveMaxIterations(maxIterations);
    settings.SetAdaptiveMaxErrorPercent(percent);
    problem.SetSolverProperty(&settings);
}

// The adaptive loop on the tests' own task: every pass marks the first element.
class SolveCancelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.reset(MakeSquareModel());
        problem.reset(new CFEMProblem(model.get()));
        // Builds the mesh directly, without the mesher: 2 by 2 cells of two triangles, 8 elements.
        MakeGridMesh(*problem, 2);
        ASSERT_EQ(1, problem->AddNewTask(0));
        Adaptive(*problem, 20000, 6, 10.0);
        // The one pass repeats, so there is always an element left to refine and an undisturbed
        // solve runs into a limit with result 2. Index 0 here is element number 1 in
        // m_RefineElements.
        tasks.script.passes = {{0.5, {{0, 4.0}}, 9.0}};
    }

    // The state of each completed pass, taken at its estimate.
    struct Completed
    {
        // Meant for comparison by address; the task of an earlier pass may have been deleted by
        // the time it is looked at.
        CFEMTask* task;
        size_t elements;
        std::vector<std::pair<double, double>> nodes;
    };
    // Hooks the script so that each call first updates pass and completed and then reaches the
    // test's own function. MakeGlobalS opens a pass, so the test already sees the new number at
    // that call.
    void RecordPasses(std::function<void(const std::string&, int)> also)
    {
        tasks.script.onCall = [this, also](const std::string& call) {
            if (call == "MakeGlobalS")
                ++pass;
            // rfind with position 0 tests for a prefix, needed because the entry ends with the
            // percent value. The snapshot is the mesh this pass was solved on, before any
            // refinement.
            if (call.rfind("GetErrorEstimates", 0) == 0)
                completed.push_back({problem->m_pTask, problem->m_Elements.size(), Coordinates(*problem)});
            also(call, pass);
        };
    }

    TempFolder folder;
    // Declared before problem, so it is destroyed after it and the last task can still count
    // itself out.
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model;
    std::unique_ptr<CFEMProblem> problem;
    CFEMSolverProgressData progress;
    int pass = 0;
    std::vector<Completed> completed;
};
} // namespace

TEST_F(SolveCancelTest, CancelDuringAStepKeepsTheLastCompletedPass)
{
    struct Case
    {
        int pass;
        // Compared as a prefix, so "Solve" matches the entry with its arguments.
        const char* call;       // the cancel comes with this call of that pass
        // A pass counts once its estimate is made: a cancel in the solve of pass 2 keeps 1, one in
        // the recovery of pass 3 keeps 2.
        size_t kept;            // completed passes that stay
        unsigned state;
    } cases[] = {
        {1, "MakeGlobalS", 0, 3u},
        {1, "Solve", 0, 3u},
        {1, "SPRGradientRecovery", 0, 3u},
        {2, "MakeGlobalS", 1, 7u},
        {2, "Solve", 1, 7u},
        {3, "SPRGradientRecovery", 2, 7u},
        // After the estimate the pass is complete: the loop's own look keeps it.
        {2, "GetErrorEstimates", 2, 7u},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.pass) + " " + c.call);
        // Each case needs the unrefined grid again, and the case before it left a refined one. The
        // task goes first because it works on these nodes and elements; the lists hold plain
        // pointers, so the objects are deleted before the lists are cleared.
        problem->DeleteTask();
        for (CFEMElement* e : problem->m_Elements)
            delete e;
        for (CFEMNode* n : problem->m_Nodes)
            delete n;
        problem->m_Elements.clear();
        problem->m_Nodes.clear();
        // Cleared together with the lists, so the problem does not claim a mesh while they are
        // empty.
        problem->m_IsMesh = 0;
        MakeGridMesh(*problem, 2);
        ASSERT_EQ(1, problem->AddNewTask(0));
        const auto start = Coordinates(*problem);
        // Also lowers the cancel flag that the case before it raised.
        progress = CFEMSolverProgressData();
        pass = 0;
        completed.clear();
        // The handler below derives the pass of an estimate from this counter, so it has to
        // restart with each case.
        tasks.script.estimates = 0;
        RecordPasses([&](const std::string& call, int now) {
            // At an estimate the counter still holds the earlier ones: during the second estimate
            // it is 1, which gives pass 2. Other calls use the number counted at MakeGlobalS.
            const int of = call.rfind("GetErrorEstimates", 0) == 0 ? tasks.script.estimates + 1 : now;
            if (of == c.pass && call.rfind(c.call, 0) == 0)
                progress.m_Cancel = 1;
        });

        EXPECT_EQ(3, problem->SolveTask(&progress));
        EXPECT_EQ(c.state, problem->GetProblemState());
        // An assertion that stops the test, because completed is indexed with kept - 1 below.
        ASSERT_GE(completed.size(), c.kept);
        EXPECT_EQ(c.kept, progress.m_ErrorEstimates.size());
        EXPECT_EQ(c.kept, progress.m_ElementCounts.size());
        // The task of the broken pass and the kept one must not both stay alive.
        EXPECT_EQ(1, tasks.script.tasksAlive);
        if (c.kept == 0)
        {
            // With no completed pass the mesh is the one the solve started on.
            EXPECT_EQ(start, Coordinates(*problem));
            EXPECT_TRUE(progress.m_RefineElements.empty());
        }
        else
        {
            const Completed& last = completed[c.kept - 1];
            EXPECT_EQ(last.task, problem->m_pTask);
            EXPECT_EQ(last.elements, problem->m_Elements.size());
            EXPECT_EQ(last.nodes, Coordinates(*problem));
            EXPECT_EQ(static_cast<int>(last.elements), progress.m_ElementCounts.back());
            EXPECT_EQ((std::vector<int>{1}), progress.m_RefineElements);
        }

        // The next solve works on what is left.
        tasks.script.onCall = nullptr;
        // A fresh object, since the cancel flag in progress is still set. The result 2 means the
        // loop ran on to its limit.
        CFEMSolverProgressData again;
        EXPECT_EQ(2, problem->SolveTask(&again));
        EXPECT_EQ(7u, problem->GetProblemState());
    }
}

TEST_F(SolveCancelTest, CancelDuringTheRefinementKeepsTheMeshItRefined)
{
    RecordPasses([](const std::string&, int) {});
    // Asked inside the refiner: the pass's task has been set aside then.
    FunctionProbe probe;
    probe.when = [&] { return pass == 1 && problem->m_pTask == nullptr; };
    // The probe is declared before the scope, so it still exists when the scope ends.
    CFEMCancelScope scope(&probe);
    EXPECT_EQ(3, problem->SolveTask(&progress));
    ASSERT_EQ(1u, completed.size());
    // No second pass was begun.
    EXPECT_EQ(1, pass);
    EXPECT_EQ(7u, problem->GetProblemState());
    EXPECT_EQ(completed[0].task, problem->m_pTask);
    EXPECT_EQ(completed[0].nodes, Coordinates(*problem));
    // Again the 8 triangles of the 2 by 2 grid: the half-made refinement is gone.
    EXPECT_EQ(8u, problem->m_Elements.size());
    EXPECT_EQ(1, tasks.script.tasksAlive);
    // The nodes' back references have to lead to the elements of the kept mesh. Numbers start at
    // 1, so element number 1 must be the object at index 0; a pointer left from the dropped
    // refinement would differ.
    for (size_t i = 0; i < problem->m_Nodes.size(); ++i)
        for (CFEMElement* e : problem->m_Nodes[i]->ElementList)
            EXPECT_TRUE(e == problem->m_Elements[static_cast<size_t>(e->Number - 1)]);
}

TEST_F(SolveCancelTest, FlagSetBeforeTheCallIsReadAfterTheFirstPass)
{
    // The solve does not clear a flag that is already up, yet it looks at it only after a pass, so
    // one full pass is made and kept.
    progress.m_Cancel = 1;
    EXPECT_EQ(3, problem->SolveTask(&progress));
    EXPECT_EQ(1, tasks.script.Count("MakeGlobalS"));
    EXPECT_EQ(1u, progress.m_ErrorEstimates.size());
    EXPECT_EQ(7u, problem->GetProblemState());
}

TEST_F(SolveCancelTest, NonAdaptiveSolveIsNotCancelled)
{
    // Default settings replace the adaptive ones from SetUp. The flag goes up at every call, and
    // the solve still ends with 0.
    CFEMSolverData settings;
    problem->SetSolverProperty(&settings);
    RecordPasses([&](const std::string&, int) { progress.m_Cancel = 1; });
    EXPECT_EQ(0, problem->SolveTask(&progress));
    EXPECT_EQ(7u, problem->GetProblemState());
}

TEST_F(SolveCancelTest, SolvedProblemKeepsItsSolutionWhenItsEstimateIsCancelled)
{
    ASSERT_EQ(2, problem->SolveTask(&progress));
    // Compared by address after the cancel: the solved task itself must remain, not one made anew.
    CFEMTask* solved = problem->m_pTask;
    FunctionProbe probe;
    // Cancels at the first ask, so the second solve completes no estimate and its list stays
    // empty.
    probe.when = [] { return true; };
    CFEMCancelScope scope(&probe);
    CFEMSolverProgressData again;
    EXPECT_EQ(3, problem->SolveTask(&again));
    EXPECT_EQ(7u, problem->GetProblemState());
    EXPECT_EQ(solved, problem->m_pTask);
    EXPECT_TRUE(again.m_ErrorEstimates.empty());
}

// The real electrostatic task on a meshed model whose goal no pass reaches.
class RealSolveCancelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.reset(MakeNestedModel());
        problem.reset(new CFEMProblem(model.get()));
        ASSERT_EQ(1, problem->AddNewTask(0));
        // The limits are far away and the goal is tiny, so the cancel is what ends the solve.
        Adaptive(*problem, 1000000, 50, 1e-9);
    }

    TempFolder folder;
    std::unique_ptr<CFEMInputData> model;
    std::unique_ptr<CFEMProblem> problem;
    CFEMSolverProgressData progress;
};

TEST_F(RealSolveCancelTest, CancelInsideTheSecondPassSolverKeepsTheFirstPass)
{
    const double points[][2] = {{0.5, 0.5}, {1.2, 3.1}, {3.4, 2.0}};
    std::vector<double> firstValues;
    std::vector<std::pair<double, double>> firstNodes;
    size_t firstElements = 0;
    int askedInSolver = 0;
    FunctionProbe probe;
    // Serves two purposes: it takes the snapshot of the first pass once, guarded by firstNodes
    // being empty, and it decides on the cancel. The counter sits behind && and so moves only in
    // the solver stage of the second pass.
    probe.when = [&] {
        // One estimate is stored for each completed pass, so 1 means that the work after the first
        // pass is under way.
        const size_t passes = progress.m_ErrorEstimates.size();
        // The first ask after the first estimate: its solution is still the problem's.
        if (passes == 1 && firstNodes.empty())
        {
            firstNodes = Coordinates(*problem);
            firstElements = problem->m_Elements.size();
            for (const auto& p : points)
            {
                double value = 0.0;
                EXPECT_EQ(1, problem->GetValue(0, p[0], p[1], value));
                firstValues.push_back(value);
            }
        }
        // The third ask of the second pass's iterative solver stops it.
        return passes == 1 && progress.m_Stage == 2 && ++askedInSolver == 3;
    };
    CFEMCancelScope scope(&probe);
    EXPECT_EQ(3, problem->SolveTask(&progress));
    // Exactly 3: after the first positive answer the solver did not ask again.
    ASSERT_EQ(3, askedInSolver);
    EXPECT_EQ(7u, problem->GetProblemState());
    EXPECT_EQ(firstElements, problem->m_Elements.size());
    EXPECT_EQ(firstNodes, Coordinates(*problem));
    ASSERT_EQ(1u, progress.m_ElementCounts.size());
    EXPECT_EQ(static_cast<int>(firstElements), progress.m_ElementCounts[0]);
    // The marks of the first pass stay available to the caller.
    EXPECT_FALSE(progress.m_RefineElements.empty());
    for (size_t i = 0; i < firstValues.size(); ++i)
    {
        double value = 0.0;
        EXPECT_EQ(1, problem->GetValue(0, points[i][0], points[i][1], value));
        // Compared exactly, because the kept solution has to be the same one and not a similar one
        // computed again.
        EXPECT_EQ(firstValues[i], value);
    }
    EXPECT_TRUE(problem->IsConsistent());
}

TEST_F(RealSolveCancelTest, CancelInsideTheFirstPassSolverLeavesNoSolution)
{
    int askedInSolver = 0;
    FunctionProbe probe;
    // Without a condition on the pass, the third ask falls into the first pass.
    probe.when = [&] { return progress.m_Stage == 2 && ++askedInSolver == 3; };
    {
        // The scope ends with this block, so the probe no longer affects the solve further down.
        CFEMCancelScope scope(&probe);
        EXPECT_EQ(3, problem->SolveTask(&progress));
    }
    EXPECT_EQ(3, askedInSolver);
    EXPECT_EQ(3u, problem->GetProblemState());
    EXPECT_TRUE(progress.m_ErrorEstimates.empty());
    EXPECT_TRUE(progress.m_RefineElements.empty());
    double value = 0.0;
    EXPECT_EQ(0, problem->GetValue(0, 0.5, 0.5, value));

    // The next solve runs on the same mesh.
    Adaptive(*problem, 1000000, 1, 1e-9);
    // With the limit lowered to one iteration, the solve makes a single pass and ends with 2.
    CFEMSolverProgressData again;
    EXPECT_EQ(2, problem->SolveTask(&again));
    EXPECT_EQ(7u, problem->GetProblemState());
    EXPECT_EQ(1, problem->GetValue(0, 0.5, 0.5, value));
}

TEST_F(RealSolveCancelTest, CancelledMeshBuildLeavesNoMesh)
{
    FunctionProbe probe;
    probe.when = [] { return true; };
    {
        CFEMCancelScope scope(&probe);
        EXPECT_EQ(CFEMProblem::Cancelled, problem->CreateMesh(0));
    }
    // Proves that the build really asked the probe, so the result did not come from another
    // failure.
    EXPECT_GT(probe.asked, 0);
    EXPECT_EQ(0u, problem->GetProblemState());
    EXPECT_TRUE(problem->m_Nodes.empty());
    EXPECT_TRUE(problem->m_Elements.empty());
    EXPECT_TRUE(problem->m_Boundaries.empty());
    // The curves stay in the problem, so their own boundary lists have to be emptied along with
    // the mesh.
    for (const CFEMCurve* curve : problem->m_Curves)
        EXPECT_TRUE(curve->BoundaryList.empty());
    // The probe is out of use by now, and adding a task builds the mesh again, which gives state
    // 3.
    EXPECT_EQ(1, problem->AddNewTask(0));
    EXPECT_EQ(3u, problem->GetProblemState());
}
