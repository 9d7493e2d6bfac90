// Field tasks of orders 2 and 3, plane and axisymmetric, on uniformly refined
// meshes of about 10^3 to 10^6 unknowns: time of numbering and pattern, of the
// element loop, of the factorisation, of PCG (with its iterations), of the
// recovery and of the estimates; peak memory of the run and bytes per unknown.
//
// Each configuration runs in a process of its own so that its peak is its own:
//   TaskOrderBench [max unknowns]       all configurations up to that size (10^6)
//   TaskOrderBench --run <task> <cells> one configuration (task 0 plane 2,
//                                       1 plane 3, 2 axisymmetric 2, 3 axisymmetric 3)
//
// Plane: u = sin(pi x) sinh(pi y) / sinh(pi) held on the unit square.
// Axisymmetric: coaxial electrodes r = 0.5 (1 V) and r = 2 (0 V), length 1.5.

#include "../tests/solver/tasks/TaskTestMesh.h"

#include "FEMPCGSolver.h"
#include "FEMSystemAssembler.h"
#include "FEMTaskESAxisym2.h"
#include "FEMTaskESAxisym3.h"
#include "FEMTaskESPlane2.h"
#include "FEMTaskESPlane3.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#if defined(_WIN32)
#define PSAPI_VERSION 2   // GetProcessMemoryInfo from kernel32
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace
{
const char* const kNames[4] = {"plane 2", "plane 3", "axisym 2", "axisym 3"};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double PeakBytes()
{
#if defined(_WIN32)
    PROCESS_MEMORY_COUNTERS counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return static_cast<double>(counters.PeakWorkingSetSize);
    return 0.0;
#else
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
#endif
}

// Unknowns of an n x n grid: nodes (n+1)^2, edges 3n^2 + 2n, elements 2n^2.
double Unknowns(int order, int n)
{
    const double nodes = (n + 1.0) * (n + 1.0), edges = 3.0 * n * n + 2.0 * n, elements = 2.0 * n * n;
    return order == 2 ? nodes + edges : nodes + 2 * edges + elements;
}

int RunOne(int which, int n)
{
    const double kPi = 3.14159265358979323846;
    const bool axisym = which >= 2;
    const int order = which % 2 == 0 ? 2 : 3;
    std::unique_ptr<TaskTestMesh> mesh;
    if (axisym)
    {
        mesh.reset(new TaskTestMesh(n, n, 0.5, 0.0, 2.0, 1.5));
        mesh->AddSides(nullptr, mesh->Value(0.0), nullptr, mesh->Value(1.0));
    }
    else
    {
        mesh.reset(new TaskTestMesh(n, n, 0.0, 0.0, 1.0, 1.0));
        CFEMBoundCondition* c = mesh->Condition(1, [kPi](double x, double y) {
            return std::sin(kPi * x) * std::sinh(kPi * y) / std::sinh(kPi);
        });
        mesh->AddSides(c, c, c, c);
    }
    TaskTestMesh& m = *mesh;
    std::unique_ptr<CFEMTaskES> task;
    switch (which)
    {
    case 0: task.reset(new CFEMTaskESPlane2(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units)); break;
    case 1: task.reset(new CFEMTaskESPlane3(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units)); break;
    case 2: task.reset(new CFEMTaskESAxisym2(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units)); break;
    default: task.reset(new CFEMTaskESAxisym3(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units)); break;
    }

    // Numbering and pattern on their own, as the assembly does them.
    const int perElement = order == 2 ? 6 : 10;
    auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::vector<int>> rows(m.elements.size(), std::vector<int>(perElement));
        std::vector<int*> table(m.elements.size());
        for (size_t e = 0; e < rows.size(); ++e)
            table[e] = rows[e].data();
        CFEMSystemAssembler assembler;
        const int unknowns = order == 2 ? assembler.NumberQuadratic(m.nodes, m.elements, table.data())
                                        : CFEMTaskESPlane3::NumberCubic(m.nodes, m.elements, table.data(), assembler);
        std::vector<int> map(static_cast<size_t>(unknowns));
        for (int i = 0; i < unknowns; ++i)
            map[static_cast<size_t>(i)] = i;
        Eigen::SparseMatrix<double> pattern;
        CFEMSystemAssembler::BuildPattern(unknowns, static_cast<int>(m.elements.size()), perElement,
                                          table.data(), map.data(), pattern);
    }
    const double numbering = Seconds(start);

    start = std::chrono::steady_clock::now();
    task->MakeGlobalS();
    const double assembly = Seconds(start);
    const int n_unknowns = task->m_UnknownCount;
    const double nonZeros = task->m_Matrix ? static_cast<double>(task->m_Matrix->nonZeros()) : 0.0;

    start = std::chrono::steady_clock::now();
    {
        CFEMPCGSolver factorOnly;
        factorOnly.Factorize(*task->m_Matrix);
    }
    const double factor = Seconds(start);

    start = std::chrono::steady_clock::now();
    task->Solver(1, 1e-8, 100000);
    const double solve = Seconds(start);

    start = std::chrono::steady_clock::now();
    task->SPRGradientRecovery();
    const double recovery = Seconds(start);

    start = std::chrono::steady_clock::now();
    std::vector<double> ratios;
    double largest = 0.0;
    task->GetErrorEstimates(1.0, &ratios, &largest);
    const double estimates = Seconds(start);

    const double peak = PeakBytes();
    std::printf("%-9s %9d %10.0f %9.3f %9.3f %9.3f %9.3f %6d %9.3f %9.3f %9.1f %7.0f  status %d\n",
                kNames[which], n_unknowns, nonZeros, numbering, assembly - numbering, factor,
                solve - factor, task->m_SolverIterations, recovery, estimates, peak / 1048576.0,
                peak / n_unknowns, task->m_SolverStatus);
    std::fflush(stdout);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::string(argv[1]) == "--run")
        return RunOne(std::atoi(argv[2]) & 3, std::atoi(argv[3]));

    const double limit = argc >= 2 ? std::atof(argv[1]) : 1e6;
    std::printf("%-9s %9s %10s %9s %9s %9s %9s %6s %9s %9s %9s %7s\n", "task", "unknowns", "nonzeros",
                "number s", "elems s", "factor s", "pcg s", "iter", "recov s", "estim s", "peak MB",
                "B/unkn");
    std::fflush(stdout);
    for (int which = 0; which < 4; ++which)
    {
        const int order = which % 2 == 0 ? 2 : 3;
        for (double target = 1e3; target <= limit * 1.0001; target *= 10.0)
        {
            int n = 1;
            while (Unknowns(order, n) < target)
                ++n;
            const std::string command = std::string("\"") + argv[0] + "\" --run " +
                                        std::to_string(which) + " " + std::to_string(n);
            if (std::system(command.c_str()) != 0)
                std::printf("%-9s run of %d cells failed\n", kNames[which], n);
        }
    }
    return 0;
}
