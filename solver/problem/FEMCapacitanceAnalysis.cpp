/*
 * Finds the capacitances between conductors from field energies. Each pattern puts unit potential
 * on one conductor or on two, solves the field and keeps the energy. There are as many patterns as
 * unknown capacitances, so the energies form a square linear system, which one dense solve
 * finishes. The patterns share the problem's condition lists and its task and so run strictly one
 * after another, with the problem's own conditions set aside meanwhile and put back on the
 * exception path too.
 */
#include "FEMCapacitanceAnalysis.h"

#include "FEMBoundCondition.h"
#include "FEMBoundCondition1ord.h"
#include "FEMBoundary.h"
#include "FEMCapacitanceData.h"
#include "FEMDiagnosticFile.h"
#include "FEMProblem.h"
#include "FEMProgressLock.h"
#include "FEMSolverProgressData.h"
#include "FEMTask.h"
#include "Stopwatch.h"

#include <Eigen/Dense>

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace
{
std::size_t At(int i) { return static_cast<std::size_t>(i); }
} // namespace

int CFEMCapacitanceAnalysis::Run(CFEMProblem& problem, CFEMCapacitanceData* data)
{
    if (!data)
        return 0;
    const int conductors = static_cast<int>(data->m_Conductors.size());
    // One pattern for each unknown, the diagonal included: three conductors give 3 * 4 / 2 = 6.
    // Without conductors the loop does not run, nothing is appended and the result is 1.
    const int patterns = conductors * (conductors + 1) / 2;

    CFEMDiagnosticFile logFile("Results_GetCapacitance.txt");
    std::ostream& log = logFile.Stream();
    log << "Start" << std::endl;
    CStopwatch total;
    total.Start();

    // Pattern k belongs to the k-th pair (a, b), a <= b: unit potential on a and b.
    std::vector<std::pair<int, int>> pairs;
    // Two conductors give (0,0), (0,1), (1,1). The same list later tells which capacitance each
    // column of the system stands for.
    for (int a = 0; a < conductors; ++a)
        for (int b = a; b < conductors; ++b)
            pairs.push_back(std::make_pair(a, b));
    std::vector<std::vector<double>> potentials(At(patterns), std::vector<double>(At(conductors), 0.0));
    for (int k = 0; k < patterns; ++k)
    {
        // For a pair (a, a) both lines set the same entry, which leaves one conductor alone at 1.
        potentials[At(k)][At(pairs[At(k)].first)] = 1.0;
        potentials[At(k)][At(pairs[At(k)].second)] = 1.0;
    }
    Eigen::MatrixXd matrix = Eigen::MatrixXd::Zero(patterns, patterns);
    Eigen::VectorXd energies = Eigen::VectorXd::Zero(patterns);

    const int savedOrder = problem.m_ElementOrder;
    const int savedKind = problem.m_pTask ? problem.m_pTask->m_TaskKind : 0;
    std::vector<CFEMBoundCondition*> savedConditions;
    // The swap leaves the problem's lists empty, as ApplyPattern needs: it counts on its zero
    // condition being at index 0.
    savedConditions.swap(problem.m_BoundConditions);
    std::vector<std::pair<int, int>> savedPairs;
    savedPairs.swap(problem.m_SegmentBoundConditions);
    // AddNewTask picks the task by this member, so it has to be set before the first pattern.
    problem.m_ElementOrder = data->m_ElementOrder;

    int failure = 0;
    try
    {
        for (int k = 0; k < patterns; ++k)
        {
            const std::vector<double>& p = potentials[At(k)];
            CStopwatch watch;
            watch.Start();
            ShowProgress(data, k, patterns);
            ApplyPattern(problem, data, p);

            problem.AddNewTask(data->m_TaskKind);
            problem.m_SolverData = data->m_SolverData;
            const int solved = problem.SolveTask(data->m_pProgressData);
            // The remaining patterns are still solved after a failure. The latest failure is
            // returned, and no capacitances are appended.
            if (solved == CFEMProblem::SolveFailed || solved == CFEMProblem::OutOfMemory)
                failure = solved;

            // Energy row k: W_k = 1/2 sum C_ii p_i^2 + 1/2 sum_{i<j} C_ij (p_i - p_j)^2.
            for (int u = 0; u < patterns; ++u)
            {
                const int i = pairs[At(u)].first;
                const int j = pairs[At(u)].second;
                // The potentials are 0 or 1, so each value equals its own square. The factor 1/2
                // is left out here and the energy is doubled below instead. Two conductors give
                // the rows (1, 1, 0), (1, 0, 1) and (0, 1, 1).
                matrix(k, u) = i == j ? p[At(i)] : std::fabs(p[At(i)] - p[At(j)]);
            }
            CFEMTask* task = problem.GetUsableTask();
            if (task && (task->m_TaskKind == 0 || task->m_TaskKind == 1))
                energies(k) = 2.0 * task->GetEnergy(0) * problem.m_GlobalUnits.GetLengthUnitsCoef() /
                              problem.m_GlobalUnits.GetCapacitanceUnitsCoef();

            watch.Stop();
            log << "i = " << k << " time " << watch;
            ClearPattern(problem);
        }
        if (patterns > 0 && !failure)
            AddPartialCapacitances(matrix, energies, pairs, conductors, data);
    }
    catch (...)
    {
        // The pattern's conditions go before the problem's own are swapped back; in the other
        // order ClearPattern would delete the problem's own.
        ClearPattern(problem);
        RestoreConditions(problem, data, savedOrder, savedConditions, savedPairs);
        throw;
    }
    RestoreConditions(problem, data, savedOrder, savedConditions, savedPairs);
    // Comes after the restore, so that the task is chosen by the problem's own element order.
    problem.AddNewTask(savedKind);

    total.Stop();
    log << "total time " << total;
    return failure ? failure : 1;
}

CFEMBoundary* CFEMCapacitanceAnalysis::BoundaryAt(CFEMProblem& problem, int segment)
{
    // Segment numbers start at 1. While there is no mesh the list is empty and every number gives
    // null.
    if (segment < 1 || At(segment) > problem.m_Boundaries.size())
        return nullptr;
    return problem.m_Boundaries[At(segment - 1)];
}

void CFEMCapacitanceAnalysis::ShowProgress(CFEMCapacitanceData* data, int pattern, int patterns)
{
    CFEMSolverProgressData* progress = data->m_pProgressData;
    if (!progress)
        return;
    // Held until the function returns, so that the item and the count change together for others
    // who take the lock. Pattern 0 of 6 shows as 1 of 6.
    CFEMProgressLock lock(progress);
    progress->m_CurrentItem = pattern + 1;
    progress->m_ItemCount = patterns;
    if (data->m_SolverData.AdaptiveSolver == 1)
    {
        progress->m_Percent = 0;
        progress->m_Iteration = 1;
    }
}

void CFEMCapacitanceAnalysis::ApplyPattern(CFEMProblem& problem, CFEMCapacitanceData* data,
                                           const std::vector<double>& potentials)
{
    // Condition 1 is the zero of the zero boundaries, condition i + 1 the potential of conductor i.
    problem.m_BoundConditions.push_back(
        new CFEMBoundCondition1ord(static_cast<int>(problem.m_BoundConditions.size()) + 1, 0.0));
    // The pairs hold zero-based indexes while the conditions are numbered from 1: conductor 0 uses
    // index 1, which is condition number 2.
    for (int segment : data->m_ZeroBoundaries)
        problem.m_SegmentBoundConditions.push_back(std::make_pair(segment, 0));
    const int conductors = static_cast<int>(data->m_Conductors.size());
    for (int i = 0; i < conductors; ++i)
    {
        problem.m_BoundConditions.push_back(new CFEMBoundCondition1ord(
            static_cast<int>(problem.m_BoundConditions.size()) + 1, potentials[At(i)]));
        for (int segment : data->m_Conductors[At(i)])
            problem.m_SegmentBoundConditions.push_back(std::make_pair(segment, i + 1));
    }
    // A segment listed both as a zero boundary and under a conductor is set last to the
    // conductor's potential.
    for (const std::pair<int, int>& pair : problem.m_SegmentBoundConditions)
        if (CFEMBoundary* boundary = BoundaryAt(problem, pair.first))
            boundary->SetValue(problem.m_BoundConditions[At(pair.second)]);
}

void CFEMCapacitanceAnalysis::ClearPattern(CFEMProblem& problem)
{
    for (CFEMBoundCondition* condition : problem.m_BoundConditions)
        delete condition;
    problem.m_BoundConditions.clear();
    problem.m_SegmentBoundConditions.clear();
}

void CFEMCapacitanceAnalysis::RestoreConditions(CFEMProblem& problem, CFEMCapacitanceData* data, int order,
                                                std::vector<CFEMBoundCondition*>& conditions,
                                                std::vector<std::pair<int, int>>& pairs)
{
    problem.m_ElementOrder = order;
    problem.m_BoundConditions.swap(conditions);
    problem.m_SegmentBoundConditions.swap(pairs);
    // The request's boundaries are cleared first; otherwise one without a condition of its own
    // would keep that of the last pattern.
    for (int segment : data->m_ZeroBoundaries)
        if (CFEMBoundary* boundary = BoundaryAt(problem, segment))
            boundary->SetNULLValue();
    for (const std::vector<int>& conductor : data->m_Conductors)
        for (int segment : conductor)
            if (CFEMBoundary* boundary = BoundaryAt(problem, segment))
                boundary->SetNULLValue();
    for (const std::pair<int, int>& pair : problem.m_SegmentBoundConditions)
    {
        CFEMBoundary* boundary = BoundaryAt(problem, pair.first);
        if (boundary && pair.second >= 0 && At(pair.second) < problem.m_BoundConditions.size())
            boundary->SetValue(problem.m_BoundConditions[At(pair.second)]);
    }
}

void CFEMCapacitanceAnalysis::AddPartialCapacitances(const Eigen::MatrixXd& matrix, const Eigen::VectorXd& energies,
                                                     const std::vector<std::pair<int, int>>& pairs, int conductors,
                                                     CFEMCapacitanceData* data)
{
    const int patterns = static_cast<int>(pairs.size());
    // Doubled energies of 5, 7 and 4 for two conductors give C00 = 4, C01 = 1 and C11 = 3, since 4
    // + 1 = 5, 4 + 3 = 7 and 1 + 3 = 4. The appended matrix is then 4, 1, 1, 3.
    Eigen::VectorXd partial = matrix.partialPivLu().solve(energies);
    std::vector<double> result(At(conductors * conductors), 0.0);
    for (int u = 0; u < patterns; ++u)
    {
        const int i = pairs[At(u)].first;
        const int j = pairs[At(u)].second;
        result[At(i * conductors + j)] = partial(u);
        result[At(j * conductors + i)] = partial(u);
    }
    // Appending keeps what the request already held in front of the new matrix.
    data->m_Capacitance.insert(data->m_Capacitance.end(), result.begin(), result.end());
}
