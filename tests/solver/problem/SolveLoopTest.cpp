/*
 * Runs CFEMProblem::SolveTask against scripted tasks that record each call and hand back planned
 * error estimates, so the loop's control flow is checked without relying on real numerics. A test
 * sets solver properties, plans the passes, runs the solve, then compares four outputs: the return
 * code, the recorded calls, the progress record and the log file. The return codes seen here are 0
 * for a finished run, 1 for the element limit, 2 for the pass limit, 3 for a cancel and -1 when no
 * task can be used. The settings and the plan have to be in place before SolveTask is called.
 */
#include "FEMProblem.h"

#include "FEMSolverProgressData.h"
#include "LinkedVictim.h"
#include "ScriptedTask.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

namespace
{
// Members are destroyed in reverse order of declaration, so the problem goes before the model it
// was given by raw pointer, and the folder and the scripted tasks outlive both.
class SolveLoopTest : public ::testing::Test
{
protected:
    // A problem with a hand-made mesh of 8 elements and a task of kind 0, order 2.
    void SetUp() override
    {
        // The mesh has to be there before the task is added, since a mesh created after the task
        // leaves that task unusable (see MeshChangeAfterTheTaskSolvesNothing). MakeGridMesh with n
        // = 2 gives 3 x 3 = 9 nodes and 2 x 2 x 2 = 8 elements, the counts that the tests below
        // expect.
        model.reset(MakeSquareModel());
        problem.reset(new CFEMProblem(model.get()));
        MakeGridMesh(*problem, 2);
        ASSERT_EQ(1, problem->AddNewTask(0));
    }

    void Adaptive(int maxElements, int maxIterations, double percent = 10.0)
    {
        // The settings object dies when this helper returns, so the tests depend on its values
        // being taken over during the SetSolverProperty call.
        CFEMSolverData settings;
        settings.SetAdaptiveSolver(1);
        settings.SetAdaptiveMaxElements(maxElements);
        settings.SetAdaptiveMaxIterations(maxIterations);
        settings.SetAdaptiveMaxErrorPercent(percent);
        problem->SetSolverProperty(&settings);
    }

    void Plan(std::vector<ScriptPass> passes) { tasks.script.passes = std::move(passes); }

    std::vector<std::string> Log() const
    {
        std::vector<std::string> lines;
        std::ifstream in(folder.File("Result_Time_Electro.txt"));
        std::string line;
        while (std::getline(in, line))
        {
            // Drops the carriage return that stays on a line when the log has CRLF endings and the
            // stream does not translate them, so the comparisons hold on either platform.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // Log lines with every stopwatch report replaced by "<time>".
    std::vector<std::string> LogShape() const
    {
        // The seconds part also accepts exponents such as 1.5e-05, which very short times print.
        // The text before the report is kept, so "Solver Time elapsed: 0 h. 0 min. 0.01 sec."
        // becomes "Solver <time>".
        std::regex report("Time elapsed: [0-9]+ h\\. [0-9]+ min\\. [0-9.e+-]+ sec\\.$");
        std::vector<std::string> lines = Log();
        for (std::string& line : lines)
            line = std::regex_replace(line, report, "<time>");
        return lines;
    }

    TempFolder folder;
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model;
    std::unique_ptr<CFEMProblem> problem;
    CFEMSolverProgressData progress;
};

// The log of one solve in an adaptive or plain run, without the leading "Start". A stopwatch
// report ends its own line, so the empty strings are the blank lines that follow it. The precision
// line holds the default value and fails to match if a test changes the precision.
const std::vector<std::string> kSolvingLines = {
    "MakeGlobalS <time>",
    "",
    "m_SolverData.GetSolverPrecision() = 1e-06",
    "Solver <time>",
    "",
    "SPRGradientRecovery <time>",
    "",
    "total time <time>",
    "",
};

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}
} // namespace

TEST_F(SolveLoopTest, NonAdaptiveRunSolvesOnce)
{
    EXPECT_EQ(0, problem->SolveTask(&progress));
    EXPECT_EQ((std::vector<std::string>{"MakeGlobalS", "Solve 1 0.000001 5000", "SPRGradientRecovery"}),
              tasks.script.calls);
    // A plain run ends at stage 4, the stage in which an adaptive run makes its estimate; stage 5
    // is reached only after an estimate.
    EXPECT_EQ(4, progress.m_Stage);
    EXPECT_EQ(0, progress.m_Percent);
    EXPECT_EQ(0, progress.m_Iteration);
    EXPECT_TRUE(progress.m_ElementCounts.empty());
    EXPECT_TRUE(progress.m_ErrorEstimates.empty());
    EXPECT_EQ(7u, problem->GetProblemState());
    EXPECT_EQ(Join({{"Start"}, kSolvingLines}), LogShape());
}

TEST_F(SolveLoopTest, SolverSettingsReachTheTask)
{
    CFEMSolverData settings;
    settings.SetSolverPrecision(1e-9);
    settings.SetSolverIterations(77);
    problem->SetSolverProperty(&settings);
    problem->SolveTask(nullptr);
    // The recorded call prints the precision with six decimals, so 1e-9 shows as 0.000000. The log
    // line checked next is what proves the exact value arrived; it has index 3, after "Start", the
    // MakeGlobalS report and a blank line.
    EXPECT_EQ(1, tasks.script.Count("Solve 1 0.000000 77"));
    EXPECT_EQ("m_SolverData.GetSolverPrecision() = 1e-09", Log()[3]);
}

TEST_F(SolveLoopTest, PassLimitOfOne)
{
    Adaptive(20000, 1);
    // The plan names elements by index from 0 while the progress record lists numbers from 1, so
    // marking 0 and 3 is reported as 1 and 4. The third value, 12.5, is the estimate that lands in
    // m_ErrorEstimates.
    Plan({{0.5, {{0, 20.0}, {3, 300.0}}, 12.5}});
    EXPECT_EQ(2, problem->SolveTask(&progress));
    EXPECT_EQ(1, tasks.script.Count("MakeGlobalS"));
    EXPECT_EQ(1, tasks.script.Count("GetErrorEstimates 10.000000"));
    EXPECT_EQ(100, progress.m_Percent);
    EXPECT_EQ(0, progress.m_Iteration);
    EXPECT_EQ((std::vector<int>{1, 4}), progress.m_RefineElements);
    EXPECT_EQ((std::vector<int>{8}), progress.m_ElementCounts);
    EXPECT_EQ((std::vector<int>{9}), progress.m_NodeCounts);
    EXPECT_EQ((std::vector<int>{27}), progress.m_UnknownCounts);
    EXPECT_EQ((std::vector<double>{12.5}), progress.m_ErrorEstimates);
    EXPECT_EQ(5, progress.m_Stage);
    // Only the task from SetUp was ever made: at the pass limit the loop stops after the estimate,
    // without refining the mesh or re-creating the task. The log likewise ends with the estimate's
    // report.
    EXPECT_EQ(1, tasks.script.madeKinds.size());
    EXPECT_EQ(Join({{"Start"}, kSolvingLines,
                    {"m_SolverData.IsAdaptiveSolver() == 1", "GetErrorEstimates <time>", ""}}),
              LogShape());
}

TEST_F(SolveLoopTest, ZeroElementLimitBehavesAsNonAdaptive)
{
    Adaptive(0, 20);
    EXPECT_EQ(0, problem->SolveTask(&progress));
    EXPECT_EQ(3u, tasks.script.calls.size());
    EXPECT_EQ(4, progress.m_Stage);
    EXPECT_TRUE(progress.m_ErrorEstimates.empty());

    // Solved and adaptive: nothing is solved again.
    tasks.script.calls.clear();
    // The first run left the problem solved, and an adaptive run on a solved problem skips
    // straight to the estimate, which the zero element limit rules out too. That leaves only
    // "Start" in the log, which also shows that each run begins the log anew.
    EXPECT_EQ(0, problem->SolveTask(&progress));
    EXPECT_TRUE(tasks.script.calls.empty());
    EXPECT_EQ((std::vector<std::string>{"Start"}), Log());
    EXPECT_EQ(7u, problem->GetProblemState());
}

TEST_F(SolveLoopTest, GoalMetAfterOnePass)
{
    Adaptive(10, 3);
    Plan({{0.99, {}, 4.0}});
    EXPECT_EQ(0, problem->SolveTask(&progress));
    EXPECT_TRUE(progress.m_RefineElements.empty());
    // max(8 x 100 / 10, 2 x 100 / 4)
    EXPECT_EQ(80, progress.m_Percent);
    EXPECT_EQ(2, progress.m_Iteration);
    EXPECT_EQ(1, tasks.script.estimates);

    // With the element limit at 1000 the first term drops to 8 x 100 / 1000, below 1, so the
    // second term's 50 is what shows.
    Adaptive(1000, 3);
    EXPECT_EQ(0, problem->SolveTask(&progress));
    EXPECT_EQ(50, progress.m_Percent);
}

// The predicted size: each marked element adds 4^(level div 2), the level
// being the rounded ratio^(1/p), at most 7. With 8 elements and a limit of
// 100 the percent is the predicted count.
TEST_F(SolveLoopTest, RefinementPrediction)
{
    struct Case
    {
        int order;
        double ratio;
        int predicted;
    } cases[] = {
        {2, 0.99, 8},  {2, 1.0, 9},   {2, 2.25, 12},  {2, 6.25, 12}, {2, 12.25, 24},
        {2, 16.0, 24}, {2, 20.0, 24}, {2, 36.0, 72},  {2, 300.0, 72}, {3, 8.0, 12},
        {3, 3.3, 9},   {4, 16.0, 12}, {4, 2400.0, 72},
    };
    for (const Case& c : cases)
    {
        problem->ChangeTask(0, c.order);
        Adaptive(100, 1000);
        progress = CFEMSolverProgressData();
        // The cancel ends the run after the estimate but before any refinement, so the mesh keeps
        // its 8 elements for the next case. It also outranks a met goal: the 0.99 case marks
        // nothing and still returns 3.
        progress.m_Cancel = 1;
        tasks.script.estimates = 0;
        Plan({{0.0, {{0, c.ratio}}, 1.0}});
        EXPECT_EQ(3, problem->SolveTask(&progress)) << c.ratio;
        EXPECT_EQ(c.predicted, progress.m_Percent) << c.order << " " << c.ratio;
        EXPECT_EQ(c.predicted > 8 ? std::vector<int>{1} : std::vector<int>{}, progress.m_RefineElements)
            << c.ratio;
    }
}

TEST_F(SolveLoopTest, ResultPrecedence)
{
    struct Case
    {
        int maxElements;
        int maxIterations;
        int cancel;
        int result;
    } cases[] = {
        {20, 1, 1, 3},   // all three apply: the cancel wins
        {20, 1, 0, 2},   // element and pass limit: the pass limit wins
        {20, 100, 0, 1}, // only the element limit
        {20, 100, 1, 3},
        {1000, 1, 1, 3},
        {1000, 1, 0, 2},
    };
    for (const Case& c : cases)
    {
        // A new task makes each case start unsolved, on the same 8 elements, because none of the
        // three stops refines the mesh.
        problem->AddNewTask(0);
        Adaptive(c.maxElements, c.maxIterations);
        progress = CFEMSolverProgressData();
        progress.m_Cancel = c.cancel;
        Plan({{0.0, {{2, 20.0}}, 1.0}});  // predicted 8 + 16 = 24
        EXPECT_EQ(c.result, problem->SolveTask(&progress))
            << c.maxElements << " " << c.maxIterations << " " << c.cancel;
        EXPECT_EQ((std::vector<int>{3}), progress.m_RefineElements);
        EXPECT_EQ(1u, progress.m_ErrorEstimates.size());
        EXPECT_EQ(7u, problem->GetProblemState());
    }
}

TEST_F(SolveLoopTest, CancelIsNotReadWithoutTheAdaptiveLoop)
{
    // The flag is set before the run and still a plain solve finishes with 0, so only the adaptive
    // loop reacts to it.
    progress.m_Cancel = 1;
    EXPECT_EQ(0, problem->SolveTask(&progress));
    EXPECT_EQ(1, tasks.script.Count("MakeGlobalS"));
}

TEST_F(SolveLoopTest, NullProgressRecordRunsTheSameLoop)
{
    Adaptive(20000, 1);
    Plan({{0.5, {{0, 20.0}}, 3.0}});
    EXPECT_EQ(2, problem->SolveTask(nullptr));
    EXPECT_EQ(1, tasks.script.Count("GetErrorEstimates 10.000000"));
    EXPECT_EQ(7u, problem->GetProblemState());
}

TEST_F(SolveLoopTest, SolvedAdaptiveProblemStartsWithAnEstimate)
{
    Adaptive(20000, 5);
    Plan({{0.5, {}, 3.0}});
    ASSERT_EQ(0, problem->SolveTask(&progress));
    tasks.script.calls.clear();
    // The second call finds the problem solved, so it records no assembly or solve. With nothing
    // marked in the plan the goal is met at once.
    ASSERT_EQ(0, problem->SolveTask(&progress));
    EXPECT_EQ((std::vector<std::string>{"GetErrorEstimates 10.000000"}), tasks.script.calls);
    EXPECT_EQ(Join({{"Start", "m_SolverData.IsAdaptiveSolver() == 1", "GetErrorEstimates <time>", ""}}),
              LogShape());
}

TEST_F(SolveLoopTest, SolvedNonAdaptiveProblemSolvesAgain)
{
    ASSERT_EQ(0, problem->SolveTask(&progress));
    tasks.script.calls.clear();
    ASSERT_EQ(0, problem->SolveTask(&progress));
    EXPECT_EQ(1, tasks.script.Count("MakeGlobalS"));
}

TEST_F(SolveLoopTest, NoUsableTaskSolvesNothing)
{
    problem->DeleteTask();
    EXPECT_EQ(-1, problem->SolveTask(&progress));
    // The log is started before the task is checked, so "Start" is there even though nothing runs
    // and the stage stays at 0.
    EXPECT_EQ((std::vector<std::string>{"Start"}), Log());
    EXPECT_EQ(0, progress.m_Stage);
    EXPECT_EQ(3u, problem->GetProblemState());
}

TEST_F(SolveLoopTest, MeshChangeAfterTheTaskSolvesNothing)
{
    ASSERT_EQ(0, problem->SolveTask(&progress));
    // Creating a mesh drops the solved state from 7 to 1, and the old task, which belonged to the
    // previous mesh, is no longer solved.
    ASSERT_EQ(1, problem->CreateMesh(0));
    tasks.script.calls.clear();
    EXPECT_EQ(-1, problem->SolveTask(&progress));
    EXPECT_TRUE(tasks.script.calls.empty());
    EXPECT_EQ(1u, problem->GetProblemState());
}

TEST_F(SolveLoopTest, ALinkOfTheLogsNameIsReplacedNotFollowed)
{
    LinkedVictim link("Result_Time_Electro.txt");
    if (!link.Made())
        GTEST_SKIP() << "no symbolic links here";
    EXPECT_EQ(0, problem->SolveTask(&progress));
    // The file behind the link must keep its text while the log's name turns into a regular file
    // holding the new log.
    EXPECT_EQ(LinkedVictim::Original(), link.VictimText());
    EXPECT_TRUE(link.NameIsRegularFile());
    const std::vector<std::string> lines = Log();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("Start", lines.front());
    EXPECT_EQ(1, tasks.script.Count("MakeGlobalS"));
}

TEST_F(SolveLoopTest, UnwritableLogDoesNotStopTheSolve)
{
    // A directory under the log's name makes opening the file for writing fail, whatever
    // permissions the user has.
    std::filesystem::create_directory(folder.Path() / "Result_Time_Electro.txt");
    EXPECT_EQ(0, problem->SolveTask(&progress));
    EXPECT_EQ(1, tasks.script.Count("MakeGlobalS"));
}

// Several passes on a real mesh: refine, re-create the task of the same
// kind, solve, estimate, until the goal is met.
TEST(SolveLoopPassesTest, PassesUntilTheGoalIsMet)
{
    TempFolder folder;
    ScriptedTasks tasks;
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    CFEMProblem problem(model.get());
    ASSERT_EQ(1, problem.AddNewTask(1));
    CFEMSolverData settings;
    settings.SetAdaptiveSolver(1);
    settings.SetAdaptiveMaxErrorPercent(5.0);
    problem.SetSolverProperty(&settings);
    // The first two passes mark one element each and so lead to a refinement; the third marks none
    // and ends the loop. That makes three solves and two refinements.
    tasks.script.passes = {{0.5, {{0, 4.0}}, 30.0}, {0.5, {{1, 9.0}}, 20.0}, {0.2, {}, 4.0}};

    CFEMSolverProgressData progress;
    std::vector<std::pair<std::string, int>> stages;
    // Pairs each task call with the stage shown at that moment, read under the record's lock. For
    // a call without arguments find returns npos, and substr then takes the whole text. Both
    // captured objects are held by reference and must outlive the solve.
    tasks.script.onCall = [&](const std::string& call) {
        progress.m_Lock.Lock();
        stages.push_back({call.substr(0, call.find(' ')), progress.m_Stage});
        progress.m_Lock.Unlock();
    };

    EXPECT_EQ(0, problem.SolveTask(&progress));
    EXPECT_EQ(3, tasks.script.Count("MakeGlobalS"));
    EXPECT_EQ(3, tasks.script.estimates);
    // One task comes from AddNewTask and one from each of the two refinements, all of kind 1. Only
    // the last is still alive, so the replaced ones were released.
    EXPECT_EQ((std::vector<int>{1, 1, 1}), tasks.script.madeKinds);
    EXPECT_EQ(1, tasks.script.tasksAlive);
    EXPECT_EQ((std::vector<double>{30.0, 20.0, 4.0}), progress.m_ErrorEstimates);
    EXPECT_EQ(3u, progress.m_ElementCounts.size());
    EXPECT_EQ(3u, progress.m_NodeCounts.size());
    EXPECT_EQ(3u, progress.m_UnknownCounts.size());
    EXPECT_EQ(static_cast<int>(problem.m_Elements.size()), progress.m_ElementCounts.back());
    EXPECT_TRUE(progress.m_RefineElements.empty());
    // The counter stands one past the three passes that ran, as in GoalMetAfterOnePass, where one
    // pass leaves it at 2.
    EXPECT_EQ(4, progress.m_Iteration);
    EXPECT_EQ(5, progress.m_Stage);
    EXPECT_EQ(7u, problem.GetProblemState());

    std::vector<std::pair<std::string, int>> pass = {
        {"MakeGlobalS", 1}, {"Solve", 2}, {"SPRGradientRecovery", 3}, {"GetErrorEstimates", 4}};
    std::vector<std::pair<std::string, int>> expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), pass.begin(), pass.end());
    EXPECT_EQ(expected, stages);

    std::ifstream in(folder.File("Result_Time_Electro.txt"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::regex refined("RefineSelectedElements Time elapsed: [^\n]*\n\nnElements = [0-9]+\n");
    // Counts the matches in the whole text, one per refinement; the pattern also requires the new
    // element count to follow the report after a blank line.
    EXPECT_EQ(2, std::distance(std::sregex_iterator(text.begin(), text.end(), refined),
                               std::sregex_iterator()));
    EXPECT_EQ(0u, text.find("Start\nMakeGlobalS "));
}
