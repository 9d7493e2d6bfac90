/*
 * Prints a text report on the impedances between the regions of a problem: Run meshes it, solves a
 * complex-valued task once per region and records the current of every region after each solve.
 * With N regions these currents fill a dense system of N * N equations, which is solved here by
 * Gaussian elimination. Run changes the problem on the way: it ends remeshed, with region sources
 * of 0, element order 2 and no task.
 */
#include "FEMImpedanceRun.h"

#include "FEMProblem.h"
#include "FEMRegion.h"
#include "FEMTaskComplex2.h"

#include <cmath>
#include <complex>
#include <ostream>
#include <vector>

int CFEMImpedanceRun::Run(CFEMProblem& problem, std::ostream& out)
{
    typedef std::complex<double> Complex;
    problem.CreateMesh(0);
    std::vector<CFEMRegion*>& regions = problem.m_Regions;
    const int N = static_cast<int>(regions.size());
    std::vector<std::vector<Complex>> I(N, std::vector<Complex>(N));
    const double sigma = N > 0 && regions[0] ? regions[0]->GetSigma(0.0, 0.0) : 0.0;
    out << "Size of domain - " << 5.0 * std::sqrt(2.0 / (sigma * 0.39478417595817494)) << std::endl
        << std::endl;
    problem.m_ElementOrder = 2;
    for (int c = 0; c < N; ++c)
    {
        for (CFEMRegion* region : regions)
            if (region)
                region->SetSource(0.0);
        problem.DeleteTask();
        CFEMTaskComplex2* task =
            new CFEMTaskComplex2(&problem.m_Nodes, &problem.m_Elements, &problem.m_Curves,
                                 &problem.m_Regions, &problem.m_Boundaries, &problem.m_GlobalUnits);
        problem.m_pTask = task;
        problem.m_IsTask = 1;
        task->m_Omega = 314159.2654;
        task->MakeGlobalS();
        task->Solve(0, 1e-6, 5000);
        for (int f = 0; f < N; ++f)
        {
            Complex current;
            task->GetRegionCurrent(current, regions[f] ? regions[f]->GetNumber() : 0);
            // The row is the solve and the column the region's place in the list, although the
            // current is asked for by region number.
            I[c][f] = current;
        }
        problem.DeleteTask();
        problem.m_IsTask = 0;
        problem.m_IsSolved = 0;
    }

    // I Z = D as one system for z[t + k N] = Z[t][k]: augmented matrix [LeftSide | RightSide].
    const int M = N * N;
    std::vector<std::vector<Complex>> A(M, std::vector<Complex>(M + 1));
    for (int s = 0; s < N; ++s)
    {
        // Row s * N + k states that the sum over t of I[s][t] * Z[t][k] equals D[s][k]. With N =
        // 2, s = 1 and k = 0 this is row 2, with I[1][0] in column 0 and I[1][1] in column 1.
        for (int k = 0; k < N; ++k)
            for (int t = 0; t < N; ++t)
                A[s * N + k][t + k * N] = I[s][t];
        double sigmaS = regions[s] ? regions[s]->GetSigma(0.0, 0.0) : 0.0;
        A[s * N + s][M] = 1.0 / sigmaS;
    }
    // Elimination overwrites A, so the system is copied for the report.
    const std::vector<std::vector<Complex>> system = A;
    bool singular = false;
    for (int i = 0; i < M && !singular; ++i)
    {
        int pivot = i;
        for (int h = i + 1; h < M; ++h)
            if (std::abs(A[h][i]) > std::abs(A[pivot][i]))
                pivot = h;
        std::swap(A[i], A[pivot]);
        if (std::abs(A[i][i]) == 0.0 || !std::isfinite(std::abs(A[i][i])))
        {
            singular = true;
            break;
        }
        for (int h = i + 1; h < M; ++h)
        {
            if (std::abs(A[h][i]) == 0.0)
                continue;
            // The row is scaled before the subtraction so that its entry cancels: a pivot of 4
            // over an entry of 2 gives factor 2, and 2 * 2 - 4 = 0.
            Complex factor = A[i][i] / A[h][i];
            for (int e = 0; e <= M; ++e)
                A[h][e] = A[h][e] * factor - A[i][e];
        }
    }
    std::vector<Complex> z(M);
    if (!singular)
        for (int j = M - 1; j >= 0; --j)
        {
            Complex sum = A[j][M];
            for (int e = j + 1; e < M; ++e)
                sum -= A[j][e] * z[e];
            z[j] = sum / A[j][j];
        }

    out << "Results - matrix I -" << std::endl;
    for (int j = 0; j < N; ++j)
    {
        for (int k = 0; k < N; ++k)
            out << "I(" << j << "," << k << ") = " << I[j][k] << std::endl;
        out << std::endl;
    }
    out << std::endl;
    out << "Results - matrix LeftSide -" << std::endl;
    for (int row = 0; row < M; ++row)
    {
        for (int e = 0; e < M; ++e)
            out << system[row][e] << " ";
        out << std::endl;
    }
    out << std::endl;
    out << "Results - matrix RightSide -" << std::endl;
    for (int row = 0; row < M; ++row)
        out << system[row][M] << std::endl;
    out << std::endl;
    out << "Results - number of conductor and its regions -" << std::endl;
    // Conductors count from the end of the region list: with N = 3, conductor 1 is regions[2]. The
    // printout of Z runs backwards through z to match.
    for (int i = 1; i <= N; ++i)
        out << i << " - " << (regions[N - i] ? regions[N - i]->GetNumber() : 0) << std::endl;
    out << std::endl << std::endl;
    out << "Results - matrix Z -" << std::endl;
    if (!singular)
        for (int r = 0; r < N; ++r)
        {
            for (int s = 0; s < N; ++s)
                out << z[M - 1 - (r * N + s)] << " ";
            out << std::endl;
        }
    out << std::endl;
    return 1;
}
