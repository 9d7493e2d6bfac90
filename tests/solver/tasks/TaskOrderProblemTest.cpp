// The problem object creates and drives the cubic, quartic, axisymmetric and
// complex-valued tasks for the task kind and its element order.

#include "../problem/SolverTestModels.h"

#include "FEMSolverData.h"
#include "FEMTask.h"
#include "FEMTaskStatistics.h"

#include <gtest/gtest.h>

#include <memory>

TEST(TaskOrderProblemTest, KindAndOrderChooseTheTask)
{
    // u = 5 on one side of the unit square, the rest free: u = 5 everywhere, so an
    // adaptive solve refines nothing.
    struct Case
    {
        int kind;
        int order;          // the problem's element order
        int taskOrder;      // the order the task reports
        bool solves;
        bool adaptive;
    };
    const Case cases[] = {
        {0, 3, 3, true, false}, {0, 3, 3, true, true},  {0, 4, 4, false, false},
        {0, 4, 4, false, true}, {1, 2, 2, true, false}, {1, 2, 2, true, true},  {1, 3, 3, true, true},
        {1, 4, 3, true, false}, {1, 4, 3, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind * 100 + c.order * 10 + c.adaptive);
        std::unique_ptr<CFEMInputData> model(MakeSquareModel());
        CFEMProblem problem(model.get());
        CFEMSolverData settings;
        settings.SetSolverPrecision(1e-13);
        settings.SetSolverIterations(10000);
        settings.SetAdaptiveSolver(c.adaptive ? 1 : 0);
        problem.SetSolverProperty(&settings);
        problem.m_ElementOrder = c.order;
        problem.AddNewTask(c.kind);
        ASSERT_NE(problem.m_pTask, nullptr);
        EXPECT_EQ(problem.m_pTask->m_TaskKind, c.kind);
        EXPECT_EQ(problem.m_pTask->m_Order, c.taskOrder);
        // A task that cannot solve reports the failed solve.
        EXPECT_EQ(problem.SolveTask(nullptr), c.solves ? 0 : CFEMProblem::SolveFailed);
        EXPECT_EQ(problem.m_ElementOrder, c.order);

        CFEMTaskStatistics statistics;
        problem.GetTaskStatistics(&statistics);
        double value = -1.0;
        if (c.solves)
        {
            EXPECT_GT(statistics.m_ElementCount, 0);
            EXPECT_EQ(statistics.m_SubElementCount, c.taskOrder * c.taskOrder * statistics.m_ElementCount);
            ASSERT_EQ(problem.GetValue(0, 0.5, 0.5, value), 1);
            EXPECT_NEAR(value, 5.0, 1e-9);
        }
        else
        {
            // The quartic task computes nothing and finds no value.
            EXPECT_EQ(statistics.m_ElementCount, 0);
            EXPECT_EQ(problem.GetValue(0, 0.5, 0.5, value), 0);
            EXPECT_EQ(value, -1.0);
        }
    }
}

TEST(TaskOrderProblemTest, ComplexTasksForEveryOrder)
{
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    CFEMProblem problem(model.get());
    for (int order = 2; order <= 4; ++order)
    {
        problem.m_ElementOrder = order;
        std::unique_ptr<CFEMTask> task(problem.CreateTask(4, order));
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->m_TaskKind, 4);
        EXPECT_EQ(task->m_Order, order);
        EXPECT_EQ(task->m_NodesPerElement, (order + 1) * (order + 2) / 2);
    }
    problem.m_ElementOrder = 5;
    EXPECT_EQ(problem.CreateTask(4, 5), nullptr);
    problem.m_ElementOrder = 3;
    EXPECT_EQ(problem.CreateTask(3, 3), nullptr);
}
