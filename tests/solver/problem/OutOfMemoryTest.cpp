// Memory that runs out inside a solve (the failure injected by the task) is
// reported as the facade's out-of-memory result and leaves the problem consistent.

#include "Soltrane.h"

#include "FEMCapacitanceData.h"
#include "FEMMeshExportData.h"
#include "FEMSolverData.h"
#include "FEMSolverProgressData.h"
#include "FEMTaskESPlane2.h"
#include "FEMTaskFactory.h"
#include "ScriptedTask.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

namespace
{
// Makes the accessor public, so the tests can look at the problem behind the facade.
class Facade : public CSoltrane
{
public:
    using CSoltrane::GetCurFEMProblem;
};

// The step of the real quadratic task that cannot allocate ("" none).
std::string& FailingStep()
{
    // The facade creates the tasks itself, so the tests reach them through this shared value. It
    // stays set until cleared.
    static std::string step;
    return step;
}

// Runs the real solver steps and throws std::bad_alloc in the one FailingStep() names, so the
// error passes through the same code as a real shortage.
class StarvedTask : public CFEMTaskESPlane2
{
public:
    using CFEMTaskESPlane2::CFEMTaskESPlane2;
    void MakeGlobalS() override
    {
        // The real assembly runs first, so the failure strikes when the task already holds a built
        // system that has to be released with it.
        CFEMTaskESPlane2::MakeGlobalS();
        if (FailingStep() == "MakeGlobalS")
            throw std::bad_alloc();
    }
    void Solve(int method, double precision, int iterations) override
    {
        // Thrown before any solving, which leaves a system without a solution.
        if (FailingStep() == "Solve")
            throw std::bad_alloc();
        CFEMTaskESPlane2::Solve(method, precision, iterations);
    }
    void SPRGradientRecovery() override
    {
        if (FailingStep() == "SPRGradientRecovery")
            throw std::bad_alloc();
        CFEMTaskESPlane2::SPRGradientRecovery();
    }
};

// Has the signature the task factory expects. The two leading integers are ignored, so whatever is
// asked for, a StarvedTask is made.
CFEMTask* CreateStarvedTask(int, int, std::vector<CFEMNode*>* n, std::vector<CFEMElement*>* e,
                            std::vector<CFEMCurve*>* c, std::vector<CFEMRegion*>* r,
                            std::vector<CFEMBoundary*>* b, CFEMGlobalUnitsData* u)
{
    return new StarvedTask(n, e, c, r, b, u);
}

class OutOfMemoryTest : public ::testing::Test
{
protected:
    TempFolder folder;
};

// Every element's corners are nodes of the mesh, numbered as listed.
void ExpectConsistentMesh(CFEMProblem* problem)
{
    // A failed ASSERT leaves only this helper, not the test that called it.
    for (size_t i = 0; i < problem->m_Nodes.size(); ++i)
        ASSERT_EQ(static_cast<int>(i) + 1, problem->m_Nodes[i]->Number);
    for (CFEMElement* e : problem->m_Elements)
        for (CFEMNode* n : {e->Node1, e->Node2, e->Node3})
        {
            // The range is checked first because the number is used as an index just below.
            ASSERT_GE(n->Number, 1);
            ASSERT_LE(static_cast<size_t>(n->Number), problem->m_Nodes.size());
            // Comparing addresses also catches a stale node that happens to carry a valid number.
            EXPECT_EQ(problem->m_Nodes[static_cast<size_t>(n->Number) - 1], n);
        }
    CFEMMeshExportData exported;
    problem->GetMesh(&exported);
    EXPECT_EQ(problem->m_Elements.size(), exported.m_Elements.size());
}
} // namespace

TEST_F(OutOfMemoryTest, SolveThatCannotAllocateLeavesTheMeshWithoutTask)
{
    // The creator is shared by all problems, so the previous one is kept and put back at the end.
    CFEMTaskFactory::Creator previous = CFEMTaskFactory::SetCreator(CreateStarvedTask);
    for (const char* step : {"MakeGlobalS", "Solve", "SPRGradientRecovery"})
    {
        SCOPED_TRACE(step);
        // A new model and facade for each step keep one failure from affecting the next.
        std::unique_ptr<CFEMInputData> model(MakeNestedModel());
        Facade facade;
        ASSERT_EQ(1, facade.CreateNewProblem(model.get()));
        ASSERT_EQ(1, facade.AddNewTask(0));
        CFEMSolverData settings;
        // Much tighter than the 1e-6 allowed for the value checked at the end.
        settings.SetSolverPrecision(1e-10);
        facade.SetSolverProperty(&settings);
        // Adding the task has already meshed the model, so this is the count the failed solve must
        // preserve.
        const size_t elements = facade.GetCurFEMProblem()->m_Elements.size();

        FailingStep() = step;
        CFEMSolverProgressData progress;
        EXPECT_EQ(CFEMProblem::OutOfMemory, facade.SolveTask(&progress));
        // State 1 means that the mesh is left but no task, so the value query below has to return
        // 0.
        EXPECT_EQ(1u, facade.GetProblemState());
        EXPECT_EQ(nullptr, facade.GetCurFEMProblem()->m_pTask);
        EXPECT_EQ(elements, facade.GetCurFEMProblem()->m_Elements.size());
        ExpectConsistentMesh(facade.GetCurFEMProblem());
        double value = -1.0;
        EXPECT_EQ(0, facade.GetValue(0, 2.0, 1.5, value));

        // With memory back, the same problem solves.
        FailingStep().clear();
        // The failed task was deleted, so a new one is needed before solving again.
        ASSERT_EQ(1, facade.AddNewTask(0));
        EXPECT_EQ(0, facade.SolveTask(&progress));
        EXPECT_EQ(7u, facade.GetProblemState());
        ASSERT_EQ(1, facade.GetValue(0, 2.0, 1.5, value));
        EXPECT_NEAR(10.0, value, 1e-6);
    }
    CFEMTaskFactory::SetCreator(previous);
}

// An adaptive run whose task runs out of memory after a refinement: the refined
// mesh stays, whole, without a task.
TEST_F(OutOfMemoryTest, AdaptiveRunStopsWithTheRefinedMesh)
{
    ScriptedTasks tasks;
    int solves = 0;
    tasks.script.onCall = [&](const std::string& call) {
        // The && advances the counter on assemblies only. The first pass gets through and refines
        // the mesh; the second assembly throws.
        if (call == "MakeGlobalS" && ++solves == 2)
            throw std::bad_alloc();
    };
    // Marks the first two elements, so the first pass has something to refine.
    tasks.script.passes = {{0.0, {{0, 30.0}, {1, 30.0}}, 5.0}};
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    Facade facade;
    ASSERT_EQ(1, facade.CreateNewProblem(model.get()));
    ASSERT_EQ(1, facade.AddNewTask(0));
    const size_t before = facade.GetCurFEMProblem()->m_Elements.size();
    CFEMSolverData settings;
    settings.SetAdaptiveSolver(1);
    // Both limits are wide enough not to end the run before the second assembly.
    settings.SetAdaptiveMaxElements(100000);
    settings.SetAdaptiveMaxIterations(5);
    facade.SetSolverProperty(&settings);
    CFEMSolverProgressData progress;
    EXPECT_EQ(CFEMProblem::OutOfMemory, facade.SolveTask(&progress));
    EXPECT_EQ(1u, facade.GetProblemState());
    EXPECT_EQ(0, tasks.script.tasksAlive);
    // More elements than before proves that the refinement took place ahead of the failure.
    EXPECT_GT(facade.GetCurFEMProblem()->m_Elements.size(), before);
    ExpectConsistentMesh(facade.GetCurFEMProblem());
    // The problem goes on: a new task solves on the refined mesh.
    tasks.script.onCall = nullptr;
    // One plain solve is enough to show that the refined mesh is usable.
    settings.SetAdaptiveSolver(0);
    facade.SetSolverProperty(&settings);
    ASSERT_EQ(1, facade.AddNewTask(0));
    EXPECT_EQ(0, facade.SolveTask(&progress));
    EXPECT_EQ(7u, facade.GetProblemState());
}

// A capacitance run whose solves run out of memory reports it, gives no capacitance
// and gives the problem its own conditions back.
TEST_F(OutOfMemoryTest, CapacitanceRunKeepsTheProblemsConditions)
{
    ScriptedTasks tasks;
    tasks.script.onCall = [](const std::string& call) {
        // Every assembly throws, so no solve of the capacitance run can finish.
        if (call == "MakeGlobalS")
            throw std::bad_alloc();
    };
    std::unique_ptr<CFEMInputData> model(MakeNestedModel());
    Facade facade;
    ASSERT_EQ(1, facade.CreateNewProblem(model.get()));
    ASSERT_EQ(1, facade.AddNewTask(0));
    CFEMProblem* problem = facade.GetCurFEMProblem();
    // A copy of the pointers, not of the conditions: the later comparison demands the very same
    // objects back, in the same order.
    const std::vector<CFEMBoundCondition*> conditions = problem->m_BoundConditions;
    const auto pairs = problem->m_SegmentBoundConditions;

    CFEMCapacitanceData request;
    request.m_TaskKind = 0;
    request.m_ElementOrder = 2;
    // Segments 1 to 4 are held at zero and 5 to 8 form a single conductor, so the run needs
    // conditions other than the problem's own.
    request.m_ZeroBoundaries = {1, 2, 3, 4};
    request.m_Conductors = {{5, 6, 7, 8}};
    EXPECT_EQ(CFEMProblem::OutOfMemory, facade.GetCapacitance(&request));
    EXPECT_TRUE(request.m_Capacitance.empty());
    EXPECT_EQ(conditions, problem->m_BoundConditions);
    EXPECT_EQ(pairs, problem->m_SegmentBoundConditions);
    // Mesh boundaries hold condition pointers too, so restoring the lists alone would not do.
    // Segment 1 must point to condition 0 again, segment 5 to condition 1, and the others to none.
    for (CFEMBoundary* b : problem->m_Boundaries)
        if (b->GetNumber() == 1)
            EXPECT_EQ(conditions[0], b->GetBoundCond());
        else if (b->GetNumber() == 5)
            EXPECT_EQ(conditions[1], b->GetBoundCond());
        else
            EXPECT_EQ(nullptr, b->GetBoundCond());
}
