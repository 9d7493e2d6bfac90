#include "FEMCapacitanceAnalysis.h"

#include "FEMBoundCondition.h"
#include "FEMBoundCondition1ord.h"
#include "FEMBoundary.h"
#include "FEMCapacitanceData.h"
#include "FEMProblem.h"
#include "FEMProgressLock.h"
#include "FEMSolverProgressData.h"
#include "FEMTask.h"
#include "Stopwatch.h"

#include <Eigen/Dense>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <utility>
#include <vector>

int CFEMCapacitanceAnalysis::Run(CFEMProblem& problem, CFEMCapacitanceData* data)
{
    if (!data)
        return 0;
    const int conductors = static_cast<int>(data->m_Conductors.size());
    const int patterns = conductors * (conductors + 1) / 2;

    std::ofstream log("Results_GetCapacitance.txt", std::ios::out | std::ios::trunc);
    log << "Start" << std::endl;
    CStopwatch total;
    total.Start();

    // Pattern k belongs to the k-th pair (a, b), a <= b: unit potential on a and b.
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < conductors; ++a)
        for (int b = a; b < conductors; ++b)
            pairs.push_back(std::make_pair(a, b));
    std::vector<std::vector<double>> potentials(static_cast<std::size_t>(patterns),
                                                std::vector<double>(static_cast<std::size_t>(conductors), 0.0));
    for (int k = 0; k < patterns; ++k)
    {
        potentials[static_cast<std::size_t>(k)][static_cast<std::size_t>(pairs[static_cast<std::size_t>(k)].first)] = 1.0;
        potentials[static_cast<std::size_t>(k)][static_cast<std::size_t>(pairs[static_cast<std::size_t>(k)].second)] = 1.0;
    }
    Eigen::MatrixXd matrix = Eigen::MatrixXd::Zero(patterns, patterns);
    Eigen::VectorXd energies = Eigen::VectorXd::Zero(patterns);

    const int savedOrder = problem.m_ElementOrder;
    const int savedKind = problem.m_pTask ? problem.m_pTask->m_TaskKind : 0;
    std::vector<CFEMBoundCondition*> savedConditions;
    savedConditions.swap(problem.m_BoundConditions);
    std::vector<std::pair<int, int>> savedPairs;
    savedPairs.swap(problem.m_SegmentBoundConditions);
    problem.m_ElementOrder = data->m_ElementOrder;

    auto boundaryAt = [&problem](int segment) -> CFEMBoundary* {
        if (segment < 1 || static_cast<std::size_t>(segment) > problem.m_Boundaries.size())
            return nullptr;
        return problem.m_Boundaries[static_cast<std::size_t>(segment - 1)];
    };

    // The problem's own conditions come back after the run, also when memory runs out.
    auto restore = [&]() {
        problem.m_ElementOrder = savedOrder;
        problem.m_BoundConditions.swap(savedConditions);
        problem.m_SegmentBoundConditions.swap(savedPairs);
        for (int segment : data->m_ZeroBoundaries)
            if (CFEMBoundary* boundary = boundaryAt(segment))
                boundary->SetNULLValue();
        for (const std::vector<int>& conductor : data->m_Conductors)
            for (int segment : conductor)
                if (CFEMBoundary* boundary = boundaryAt(segment))
                    boundary->SetNULLValue();
        for (const std::pair<int, int>& pair : problem.m_SegmentBoundConditions)
        {
            CFEMBoundary* boundary = boundaryAt(pair.first);
            if (boundary && pair.second >= 0 &&
                static_cast<std::size_t>(pair.second) < problem.m_BoundConditions.size())
                boundary->SetValue(problem.m_BoundConditions[static_cast<std::size_t>(pair.second)]);
        }
    };
    int failure = 0;
    try
    {
        CFEMSolverProgressData* progress = data->m_pProgressData;
        for (int k = 0; k < patterns; ++k)
        {
            const std::vector<double>& p = potentials[static_cast<std::size_t>(k)];
            CStopwatch watch;
            watch.Start();
            if (progress)
            {
                CFEMProgressLock lock(progress);
                progress->m_CurrentItem = k + 1;
                progress->m_ItemCount = patterns;
                if (data->m_SolverData.AdaptiveSolver == 1)
                {
                    progress->m_Percent = 0;
                    progress->m_Iteration = 1;
                }
            }

            problem.m_BoundConditions.push_back(
                new CFEMBoundCondition1ord(static_cast<int>(problem.m_BoundConditions.size()) + 1, 0.0));
            for (int segment : data->m_ZeroBoundaries)
                problem.m_SegmentBoundConditions.push_back(std::make_pair(segment, 0));
            for (int i = 0; i < conductors; ++i)
            {
                problem.m_BoundConditions.push_back(new CFEMBoundCondition1ord(
                    static_cast<int>(problem.m_BoundConditions.size()) + 1, p[static_cast<std::size_t>(i)]));
                for (int segment : data->m_Conductors[static_cast<std::size_t>(i)])
                    problem.m_SegmentBoundConditions.push_back(std::make_pair(segment, i + 1));
            }
            for (const std::pair<int, int>& pair : problem.m_SegmentBoundConditions)
                if (CFEMBoundary* boundary = boundaryAt(pair.first))
                    boundary->SetValue(problem.m_BoundConditions[static_cast<std::size_t>(pair.second)]);

            problem.AddNewTask(data->m_TaskKind);
            problem.m_SolverData = data->m_SolverData;
            const int solved = problem.SolveTask(progress);
            if (solved == CFEMProblem::SolveFailed || solved == CFEMProblem::OutOfMemory)
                failure = solved;

            for (int u = 0; u < patterns; ++u)
            {
                int i = pairs[static_cast<std::size_t>(u)].first;
                int j = pairs[static_cast<std::size_t>(u)].second;
                matrix(k, u) = i == j ? p[static_cast<std::size_t>(i)]
                                      : std::fabs(p[static_cast<std::size_t>(i)] - p[static_cast<std::size_t>(j)]);
            }
            CFEMTask* task = problem.GetUsableTask();
            if (task && (task->m_TaskKind == 0 || task->m_TaskKind == 1))
                energies(k) = 2.0 * task->GetEnergy(0) * problem.m_GlobalUnits.GetLengthUnitsCoef() /
                              problem.m_GlobalUnits.GetCapacitanceUnitsCoef();

            watch.Stop();
            log << "i = " << k << " time " << watch;

            for (CFEMBoundCondition* condition : problem.m_BoundConditions)
                delete condition;
            problem.m_BoundConditions.clear();
            problem.m_SegmentBoundConditions.clear();
        }

        if (patterns > 0 && !failure)
        {
            Eigen::VectorXd partial = matrix.partialPivLu().solve(energies);
            std::vector<double> result(static_cast<std::size_t>(conductors * conductors), 0.0);
            for (int u = 0; u < patterns; ++u)
            {
                int i = pairs[static_cast<std::size_t>(u)].first;
                int j = pairs[static_cast<std::size_t>(u)].second;
                result[static_cast<std::size_t>(i * conductors + j)] = partial(u);
                result[static_cast<std::size_t>(j * conductors + i)] = partial(u);
            }
            data->m_Capacitance.insert(data->m_Capacitance.end(), result.begin(), result.end());
        }
    }
    catch (...)
    {
        for (CFEMBoundCondition* condition : problem.m_BoundConditions)
            delete condition;
        problem.m_BoundConditions.clear();
        problem.m_SegmentBoundConditions.clear();
        restore();
        throw;
    }
    restore();
    problem.AddNewTask(savedKind);

    total.Stop();
    log << "total time " << total;
    return failure ? failure : 1;
}
