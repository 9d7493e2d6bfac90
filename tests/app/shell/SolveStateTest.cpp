#include "OrvantaSolveState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Solved, task, mesh, display stale, plots changed, results load status.
std::vector<int> Values(const COrvantaSolveState& s)
{
    return {s.IsSolved(), s.GetTaskState(), s.GetMeshState(), s.IsDisplayStale(), s.PlotsChanged(),
            s.GetResultsLoadStatus()};
}

COrvantaSolveState Solved()
{
    COrvantaSolveState s;
    s.SetMeshState(1);
    s.SetTaskState(3);
    s.MarkSolved();
    s.MarkDisplayStale();
    s.MarkPlotsChanged();
    s.SetResultsLoadStatus(2);
    return s;
}

} // namespace

TEST(SolveState, StartsWithNothing)
{
    const COrvantaSolveState s;
    EXPECT_EQ(Values(s), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.HasMesh(), 0);
    EXPECT_EQ(s.HasTask(), 0);
}

TEST(SolveState, ResetResultsDropsMeshTaskAndSolutionOnly)
{
    COrvantaSolveState s = Solved();
    s.ResetResults();
    EXPECT_EQ(Values(s), (std::vector<int>{0, 0, 0, 1, 1, 2}));
    s = Solved();
    s.Reset();
    EXPECT_EQ(Values(s), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST(SolveState, MeshAndTaskExistByTheirResults)
{
    const struct
    {
        int mesh, task, hasMesh, hasTask;
    } cases[] = {{1, 1, 1, 1}, {0, 0, 0, 0}, {-1, 0, 0, 0}, {2, -2, 0, 0}, {1, 7, 1, 1}};
    for (const auto& c : cases)
    {
        COrvantaSolveState s;
        s.SetMeshState(c.mesh);
        s.SetTaskState(c.task);
        EXPECT_EQ(s.HasMesh(), c.hasMesh) << c.mesh;
        EXPECT_EQ(s.HasTask(), c.hasTask) << c.task;
    }
}

TEST(SolveState, StoredProblemStateByItsBits)
{
    const struct
    {
        int state;
        std::vector<int> values;
    } cases[] = {
        {0, {0, 0, 0, 1, 1, 2}}, {1, {0, 0, 1, 1, 1, 2}}, {3, {0, 1, 1, 1, 1, 2}},
        {7, {1, 1, 1, 1, 1, 2}}, {4, {1, 0, 0, 1, 1, 2}}, {8, {0, 0, 0, 1, 1, 2}},
    };
    for (const auto& c : cases)
    {
        COrvantaSolveState s = Solved();
        s.TakeStoredState(c.state);
        EXPECT_EQ(Values(s), c.values) << c.state;
    }
}

TEST(SolveState, ViewsClearTheirMarks)
{
    COrvantaSolveState s = Solved();
    s.DisplayRebuilt();
    s.PlotsRebuilt();
    EXPECT_EQ(Values(s), (std::vector<int>{1, 3, 1, 0, 0, 2}));
    s.DropSolution();
    EXPECT_EQ(Values(s), (std::vector<int>{0, 3, 1, 0, 0, 2}));
}
