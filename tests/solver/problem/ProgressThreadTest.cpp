#include "FEMProblem.h"

#include "FEMSolverProgressData.h"
#include "ScriptedTask.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace
{
// What the reading thread saw, checked after it has ended.
struct Observation
{
    int samples = 0;
    int badStage = 0;
    int badPercent = 0;
    int unevenLists = 0;
    int shrunkLists = 0;
    int maxStage = 0;
    size_t lastPasses = 0;
};

// Reads the record under its lock every millisecond until told to stop;
// sets the cancel flag once the given number of passes has been estimated
// (0: never).
void Poll(CFEMSolverProgressData* record, std::atomic<bool>* stop, Observation* seen,
          size_t cancelAfter, std::atomic<bool>* cancelled)
{
    while (!stop->load())
    {
        record->m_Lock.Lock();
        ++seen->samples;
        if (record->m_Stage < 0 || record->m_Stage > 6)
            ++seen->badStage;
        if (record->m_Percent < 0 || record->m_Percent > 100)
            ++seen->badPercent;
        size_t passes = record->m_ErrorEstimates.size();
        if (record->m_ElementCounts.size() != passes || record->m_NodeCounts.size() != passes ||
            record->m_UnknownCounts.size() != passes)
            ++seen->unevenLists;
        if (passes < seen->lastPasses)
            ++seen->shrunkLists;
        seen->lastPasses = passes;
        if (record->m_Stage > seen->maxStage)
            seen->maxStage = record->m_Stage;
        if (cancelAfter > 0 && passes >= cancelAfter && record->m_ItemCount == 0 && !cancelled->load())
        {
            record->m_Cancel = 1;
            cancelled->store(true);
        }
        record->m_Lock.Unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class ProgressThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.reset(MakeSquareModel());
        problem.reset(new CFEMProblem(model.get()));
        ASSERT_EQ(1, problem->AddNewTask(0));
        CFEMSolverData settings;
        settings.SetAdaptiveSolver(1);
        settings.SetAdaptiveMaxIterations(6);
        problem->SetSolverProperty(&settings);
        // Every pass marks the first element; the last planned pass meets the goal.
        tasks.script.passes = {{0.5, {{0, 4.0}}, 9.0}, {0.5, {{0, 4.0}}, 8.0}, {0.5, {{0, 4.0}}, 7.0},
                               {0.5, {{0, 4.0}}, 6.0}, {0.1, {}, 1.0}};
    }

    TempFolder folder;
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model;
    std::unique_ptr<CFEMProblem> problem;
};
} // namespace

TEST_F(ProgressThreadTest, ReaderSeesAConsistentRecord)
{
    // Give the reader time to look between the steps of each pass.
    tasks.script.onCall = [](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    CFEMSolverProgressData record;
    std::atomic<bool> stop(false), cancelled(false);
    Observation seen;
    std::thread reader(Poll, &record, &stop, &seen, size_t(0), &cancelled);
    int result = problem->SolveTask(&record);
    stop.store(true);
    reader.join();

    EXPECT_EQ(0, result);
    EXPECT_GT(seen.samples, 0);
    EXPECT_EQ(0, seen.badStage);
    EXPECT_EQ(0, seen.badPercent);
    EXPECT_EQ(0, seen.unevenLists);
    EXPECT_EQ(0, seen.shrunkLists);
    EXPECT_LE(seen.maxStage, 6);
    EXPECT_EQ(5u, record.m_ErrorEstimates.size());
    EXPECT_EQ(5, record.m_Stage);
}

TEST_F(ProgressThreadTest, CancelFromTheReaderStopsThePassUnderWay)
{
    CFEMSolverProgressData record;
    std::atomic<bool> stop(false), cancelled(false);
    // The second pass waits in its assembly until the reader has cancelled, so the
    // cancel falls inside it: the pass goes and the first one is kept.
    int passes = 0;
    tasks.script.onCall = [&](const std::string& call) {
        if (call != "MakeGlobalS" || ++passes != 2)
            return;
        for (int i = 0; i < 10000 && !cancelled.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    Observation seen;
    std::thread reader(Poll, &record, &stop, &seen, size_t(1), &cancelled);
    int result = problem->SolveTask(&record);
    stop.store(true);
    reader.join();

    ASSERT_TRUE(cancelled.load());
    EXPECT_EQ(3, result);
    EXPECT_EQ(1, tasks.script.estimates);
    EXPECT_EQ(1u, record.m_ErrorEstimates.size());
    EXPECT_EQ((std::vector<int>{1}), record.m_RefineElements);
    EXPECT_EQ(0, seen.unevenLists);
    EXPECT_EQ(7u, problem->GetProblemState());
    ASSERT_EQ(1u, record.m_ElementCounts.size());
    EXPECT_EQ(static_cast<size_t>(record.m_ElementCounts[0]), problem->m_Elements.size());
}
