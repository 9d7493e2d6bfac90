// What the adaptive loop costs in heap for keeping the last completed pass (its mesh and
// solved task) while the next pass refines and solves: the peak heap of an adaptive solve
// of a square electrode in a square box up to an element limit, against the peak of one
// solve of the final mesh alone. Prints both and their ratio.
// Usage: AdaptiveKeepBench [limit:goal ...] (element limit and error goal in per cent;
// default 200000:1e-9 200000:0.05 200000:0.01).

#include "HeapAccounting.h"

#include "FEMBoundCondition1ord.h"
#include "FEMCurve.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMProblem.h"
#include "FEMRegion.h"
#include "FEMSegmentLine.h"
#include "FEMSolverData.h"
#include "FEMSolverProgressData.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{
CFEMCurve* AddSquare(CFEMInputData& model, double low, double high, double eps, CFEMCurve* parent)
{
    const int number = static_cast<int>(model.CurveList.size()) + 1;
    CFEMRegion* region = new CFEMRegion(number, eps, 1, 0, 0, 0, 0, 0);
    model.RegionList.push_back(region);
    const std::pair<double, double> corners[] = {{low, low}, {high, low}, {high, high}, {low, high}};
    std::vector<CFEMNodeHelper*> points;
    for (const auto& c : corners)
    {
        points.push_back(new CFEMNodeHelper(static_cast<int>(model.NodeList.size()) + 1, c.first, c.second));
        model.NodeList.push_back(points.back());
    }
    CFEMCurve* curve = new CFEMCurve(region, parent, number);
    for (size_t i = 0; i < 4; ++i)
    {
        CFEMSegmentLine* line = new CFEMSegmentLine(static_cast<int>(model.SegmentList.size()) + 1, points[i],
                                                    points[(i + 1) % 4]);
        model.SegmentList.push_back(line);
        curve->AddSegment(line, 0);
    }
    model.CurveList.push_back(curve);
    return curve;
}

double MiB(long long bytes) { return static_cast<double>(bytes) / 1048576.0; }
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::pair<int, double>> runs;
    for (int i = 1; i < argc; ++i)
    {
        char* end = nullptr;
        const int limit = static_cast<int>(std::strtol(argv[i], &end, 10));
        runs.emplace_back(limit, end && *end == ':' ? std::atof(end + 1) : 1e-9);
    }
    if (runs.empty())
        runs = {{200000, 1e-9}, {200000, 0.05}, {200000, 0.01}};
    std::printf("%10s %8s %6s %10s %14s %14s %7s\n", "limit", "goal %", "passes", "elements", "adaptive MiB",
                "one solve MiB", "ratio");
    for (const auto& run : runs)
    {
        const int limit = run.first;
        CFEMInputData model;
        CFEMCurve* outer = AddSquare(model, 0.0, 4.0, 1.0, nullptr);
        AddSquare(model, 1.5, 2.5, 3.0, outer);
        model.BoundCondList.push_back(new CFEMBoundCondition1ord(1, 0.0));
        model.BoundCondList.push_back(new CFEMBoundCondition1ord(2, 10.0));
        model.SegmentBoundCondList = {{1, 0}, {5, 1}};
        CFEMProblem problem(&model);
        if (problem.AddNewTask(0) != 1)
            return 1;

        CFEMSolverData adaptive;
        adaptive.SetAdaptiveSolver(1);
        adaptive.SetAdaptiveMaxElements(limit);
        adaptive.SetAdaptiveMaxIterations(1000);
        adaptive.SetAdaptiveMaxErrorPercent(run.second);
        problem.SetSolverProperty(&adaptive);
        const long long before = g_current.load();
        g_peak.store(before);
        CFEMSolverProgressData progress;
        problem.SolveTask(&progress);
        const long long adaptivePeak = g_peak.load() - before;

        // The final mesh solved once, without the loop.
        CFEMSolverData once;
        problem.SetSolverProperty(&once);
        problem.ChangeTask(0, 2);
        g_peak.store(g_current.load());
        CFEMSolverProgressData single;
        problem.SolveTask(&single);
        const long long singlePeak = g_peak.load() - before;
        std::printf("%10d %8g %6zu %10zu %14.1f %14.1f %7.2f\n", limit, run.second, progress.m_ErrorEstimates.size(),
                    problem.m_Elements.size(), MiB(adaptivePeak), MiB(singlePeak),
                    static_cast<double>(adaptivePeak) / static_cast<double>(singlePeak));
    }
    return 0;
}
