// A caller that breaks what the solver library owns (its lists, its mesh, its own
// system) stops at the broken invariant in a checked build instead of writing a wrong
// file or solving a wrong system. Death tests fork the test program: built natively only.

#include "FEMDataBase.h"

#include "DataBaseTestModels.h"
#include "TempFolder.h"

#include "FEMPCGSolver.h"
#include "FEMTaskES.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct BrokenProblem
{
    const char* name;
    // Breaks the problem; the returned step mends it again for its destructor.
    std::function<std::function<void()>(CFEMProblem&)> breakIt;
};

TEST(InvariantDeathTest, ResultsDatabaseWriterStopsAtABrokenList)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    const BrokenProblem cases[] = {
        {"a gap in the geometry points",
         [](CFEMProblem& p) {
             p.m_Points.push_back(nullptr);
             return std::function<void()>([&p] { p.m_Points.pop_back(); });
         }},
        {"a gap in the curves",
         [](CFEMProblem& p) {
             p.m_Curves.insert(p.m_Curves.begin(), nullptr);
             return std::function<void()>([&p] { p.m_Curves.erase(p.m_Curves.begin()); });
         }},
        {"an element without its region",
         [](CFEMProblem& p) {
             CFEMRegion* region = p.m_Elements[0]->Region;
             p.m_Elements[0]->Region = nullptr;
             return std::function<void()>([&p, region] { p.m_Elements[0]->Region = region; });
         }},
        {"a mesh boundary without its segment",
         [](CFEMProblem& p) {
             CFEMSegment* segment = p.m_Boundaries[1]->Segment;
             p.m_Boundaries[1]->Segment = nullptr;
             return std::function<void()>([&p, segment] { p.m_Boundaries[1]->Segment = segment; });
         }},
    };
    for (const BrokenProblem& c : cases)
    {
        std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File("broken.ovp"));
        FillTinyProblem(*p);
        const std::function<void()> mend = c.breakIt(*p);
        EXPECT_DEATH(CFEMDataBase(p.get()).Save(), "invariant broken") << c.name;
        mend();
        // Mended, the same problem is written as before.
        EXPECT_EQ(0, CFEMDataBase(p.get()).Save()) << c.name;
    }
}

TEST(InvariantDeathTest, SolveStopsAtASystemThatDoesNotFitTheUnknowns)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    std::unique_ptr<CFEMProblem> p = MakeEmptyProblem(folder.File("system.ovp"));
    FillTinyProblem(*p);
    ASSERT_EQ(1, p->AddNewTask(0));
    auto* task = dynamic_cast<CFEMTaskES*>(p->m_pTask);
    ASSERT_NE(task, nullptr);
    task->MakeGlobalS();
    ASSERT_NE(task->m_Matrix, nullptr);
    ASSERT_GT(task->m_UnknownCount, 0);
    ++task->m_UnknownCount;
    EXPECT_DEATH(task->Solve(1, 1e-10, 100), "invariant broken");
    --task->m_UnknownCount;
    // Without a system the solve reports it and goes on.
    task->ClearSystem();
    task->Solve(1, 1e-10, 100);
    EXPECT_EQ(CFEMPCGSolver::StatusNoSystem, task->GetSolverOutcome(nullptr, nullptr));
}
} // namespace
