// Field tasks of orders 2 and 3, plane and axisymmetric, on grid meshes and on
// generator meshes (refined globally above the generator's element limit) of about
// 10^3 to 10^6 unknowns: time of numbering and pattern and of the element loop; the
// solve by the old path (the system as assembled) and by the new one (renumbered,
// no stored zeros) with iterations, time per iteration, whole solve and bytes per
// unknown; recovery and estimates; peak memory of the run and bytes per unknown.
//
// Each configuration runs in a process of its own so that its peak is its own:
//   TaskOrderBench [max unknowns]                all configurations up to that size (10^6)
//   TaskOrderBench --run <task> <unknowns> <mesh> one configuration (task 0 plane 2,
//                                                1 plane 3, 2 axisymmetric 2, 3 axisymmetric 3;
//                                                mesh 0 grid, 1 generator)
//   TaskOrderBench --run <task> <unknowns> <mesh> <order> <drop zeros>
//                                                the same with another order (a
//                                                CFEMSolveOrder kind) and zero rule
//
// Plane grid: u = sin(pi x) sinh(pi y) / sinh(pi) held on the unit square; plane
// generator mesh: u = 0 at the bottom, 1 at the top. Axisymmetric: coaxial electrodes
// r = 0.5 (1 V) and r = 2 (0 V), length 1.5.

#include "TaskTestMesh.h"

#include "FEMBoundCondition1ord.h"
#include "FEMCurve.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMPCGSolver.h"
#include "FEMProblem.h"
#include "FEMRegion.h"
#include "FEMSegmentLine.h"
#include "FEMSystemAssembler.h"
#include "FEMTaskESAxisym2.h"
#include "FEMTaskESAxisym3.h"
#include "FEMTaskESPlane2.h"
#include "FEMTaskESPlane3.h"

#include "PeakMemory.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>


namespace
{
const char* const kNames[4] = {"plane 2", "plane 3", "axisym 2", "axisym 3"};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}


// Unknowns of an n x n grid: nodes (n+1)^2, edges 3n^2 + 2n, elements 2n^2.
double Unknowns(int order, int n)
{
    const double nodes = (n + 1.0) * (n + 1.0), edges = 3.0 * n * n + 2.0 * n, elements = 2.0 * n * n;
    return order == 2 ? nodes + edges : nodes + 2 * edges + elements;
}

// Edge length and global refinements for a generator mesh of about `target`
// unknowns: about 2.31 / h^2 elements per unit area, at most about 50000 elements
// from the generator, 4 times as many per refinement.
void GeneratorSize(double target, int order, double area, double& h, int& refinements)
{
    const double perElement = order == 2 ? 2.0 : 4.5;
    double elements = target / perElement;
    refinements = 0;
    while (elements / std::pow(4.0, refinements) > 30000.0)
        ++refinements;
    h = std::sqrt(2.31 * area * std::pow(4.0, refinements) / elements);
}

// A rectangle meshed by the generator, values on bottom and top (plane) or on the
// inner and outer radius (axisymmetric); the task made by the problem.
std::unique_ptr<CFEMProblem> GeneratorProblem(bool axisym, int order, double target)
{
    CFEMInputData model;
    const double x0 = axisym ? 0.5 : 0.0, x1 = axisym ? 2.0 : 1.0, y1 = axisym ? 1.5 : 1.0;
    const double corners[4][2] = {{x0, 0}, {x1, 0}, {x1, y1}, {x0, y1}};
    std::vector<CFEMNodeHelper*> p;
    for (const auto& c : corners)
    {
        p.push_back(new CFEMNodeHelper(int(p.size()) + 1, c[0], c[1]));
        model.NodeList.push_back(p.back());
    }
    CFEMRegion* region = new CFEMRegion(1, 1.0, 1, 0, 0, 0, 0, 0);
    model.RegionList.push_back(region);
    CFEMCurve* curve = new CFEMCurve(region, nullptr, 1);
    for (int k = 0; k < 4; ++k)
    {
        model.SegmentList.push_back(new CFEMSegmentLine(k + 1, p[k], p[(k + 1) % 4]));
        curve->AddSegment(model.SegmentList.back(), 0);
    }
    model.CurveList.push_back(curve);
    model.BoundCondList.push_back(new CFEMBoundCondition1ord(1, axisym ? 1.0 : 0.0));
    model.BoundCondList.push_back(new CFEMBoundCondition1ord(2, axisym ? 0.0 : 1.0));
    if (axisym)
        model.SegmentBoundCondList = {{4, 0}, {2, 1}};
    else
        model.SegmentBoundCondList = {{1, 0}, {3, 1}};
    double h = 0.0;
    int refinements = 0;
    GeneratorSize(target, order, (x1 - x0) * y1, h, refinements);
    model.MeshData.SetGridSizeMode(1);
    model.RegionGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, h, 0, 0));
    model.FEMElementOrder = order;
    std::unique_ptr<CFEMProblem> problem(new CFEMProblem(&model));
    problem->m_ElementOrder = order;
    if (problem->CreateMesh(0) != 1)
        return nullptr;
    for (int k = 0; k < refinements; ++k)
        problem->RefineMesh();
    problem->AddNewTask(axisym ? 1 : 0);
    if (!dynamic_cast<CFEMTaskES*>(problem->m_pTask))
        return nullptr;
    return problem;
}

int RunOne(int which, double target, int meshKind, int solveOrder, int dropZeros)
{
    const double kPi = 3.14159265358979323846;
    const bool axisym = which >= 2;
    const int order = which % 2 == 0 ? 2 : 3;
    std::unique_ptr<TaskTestMesh> mesh;
    std::unique_ptr<CFEMProblem> problem;
    std::unique_ptr<CFEMTaskES> ownTask;
    CFEMTaskES* task = nullptr;
    std::vector<CFEMNode*>* nodes = nullptr;
    std::vector<CFEMElement*>* elements = nullptr;
    if (meshKind == 1)
    {
        problem = GeneratorProblem(axisym, order, target);
        if (!problem)
        {
            std::printf("%-9s generator mesh failed\n", kNames[which]);
            return 1;
        }
        task = dynamic_cast<CFEMTaskES*>(problem->m_pTask);
        nodes = &problem->m_Nodes;
        elements = &problem->m_Elements;
    }
    else
    {
        int n = 1;
        while (Unknowns(order, n) < target)
            ++n;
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
        switch (which)
        {
        case 0: ownTask.reset(new CFEMTaskESPlane2(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units)); break;
        case 1: ownTask.reset(new CFEMTaskESPlane3(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units)); break;
        case 2: ownTask.reset(new CFEMTaskESAxisym2(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units)); break;
        default: ownTask.reset(new CFEMTaskESAxisym3(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units)); break;
        }
        task = ownTask.get();
        nodes = &m.nodes;
        elements = &m.elements;
    }

    // Numbering and pattern on their own, as the assembly does them.
    const int perElement = order == 2 ? 6 : 10;
    auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::vector<int>> rows(elements->size(), std::vector<int>(perElement));
        std::vector<int*> table(elements->size());
        for (size_t e = 0; e < rows.size(); ++e)
            table[e] = rows[e].data();
        CFEMSystemAssembler assembler;
        const int unknowns = order == 2 ? assembler.NumberQuadratic(*nodes, *elements, table.data())
                                        : CFEMTaskESPlane3::NumberCubic(*nodes, *elements, table.data(), assembler);
        std::vector<int> map(static_cast<size_t>(unknowns));
        for (int i = 0; i < unknowns; ++i)
            map[static_cast<size_t>(i)] = i;
        Eigen::SparseMatrix<double> pattern;
        CFEMSystemAssembler::BuildPattern(unknowns, static_cast<int>(elements->size()), perElement,
                                          table.data(), map.data(), pattern);
    }
    const double numbering = Seconds(start);

    start = std::chrono::steady_clock::now();
    task->MakeGlobalS();
    const double assembly = Seconds(start);
    const int n_unknowns = task->m_UnknownCount;
    const double nonZeros = task->m_Matrix ? static_cast<double>(task->m_Matrix->nonZeros()) : 0.0;

    // The old path on the assembled system, then the task's own solve (new path).
    CFEMPCGSolver old;
    old.m_Path = CFEMPCGSolver::PathAssembled;
    start = std::chrono::steady_clock::now();
    {
        Eigen::VectorXd x;
        old.Solve(*task->m_Matrix, *task->m_RightSide, 1e-8, 100000, x);
    }
    const double oldSolve = Seconds(start);
    double oldBytes = old.m_Bytes;

    CFEMPCGSolver probe;   // bytes of the new path's storage
    {
        Eigen::VectorXd x;
        probe.Solve(*task->m_Matrix, *task->m_RightSide, 1e-8, 0, x);
    }
    start = std::chrono::steady_clock::now();
    if (solveOrder >= 0)
    {
        // Another choice of the new path, on the assembled system.
        CFEMPCGSolver chosen;
        chosen.m_Order = solveOrder;
        chosen.m_DropZeros = dropZeros != 0;
        Eigen::VectorXd x;
        chosen.Solve(*task->m_Matrix, *task->m_RightSide, 1e-8, 100000, x);
        task->m_SolverIterations = chosen.m_Iterations;
        task->m_SolverStatus = chosen.m_Status;
        probe.m_Bytes = chosen.m_Bytes;
    }
    else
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
    const int it = task->m_SolverIterations;
    std::printf("%-9s %-4s %9d %10.0f %8.3f %8.3f | %6d %8.1f %8.3f %6.0f | %6d %8.1f %8.3f %6.0f | %5.2f | %8.3f %8.3f %8.1f %6.0f  status %d %d\n",
                kNames[which], meshKind ? "gen" : "grid", n_unknowns, nonZeros, numbering,
                assembly - numbering, old.m_Iterations,
                old.m_Iterations ? 1e6 * oldSolve / old.m_Iterations : 0.0, oldSolve, oldBytes / n_unknowns, it,
                it ? 1e6 * solve / it : 0.0, solve, probe.m_Bytes / n_unknowns, oldSolve / solve, recovery,
                estimates, peak / 1048576.0, peak / n_unknowns, old.m_Status, task->m_SolverStatus);
    std::fflush(stdout);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 5 && std::string(argv[1]) == "--run")
        return RunOne(std::atoi(argv[2]) & 3, std::atof(argv[3]), std::atoi(argv[4]),
                      argc >= 7 ? std::atoi(argv[5]) : -1, argc >= 7 ? std::atoi(argv[6]) : 1);

    const double limit = argc >= 2 ? std::atof(argv[1]) : 1e6;
    std::printf("%-9s %-4s %9s %10s %8s %8s | %6s %8s %8s %6s | %6s %8s %8s %6s | %5s | %8s %8s %8s %6s\n",
                "task", "mesh", "unknowns", "nonzeros", "number s", "elems s", "old it", "us/it",
                "solve s", "B/unk", "new it", "us/it", "solve s", "B/unk", "speed", "recov s", "estim s",
                "peak MB", "B/unk");
    std::fflush(stdout);
    for (int which = 0; which < 4; ++which)
    {
        for (double target = 1e3; target <= limit * 1.0001; target *= 10.0)
            for (int meshKind = 0; meshKind < 2; ++meshKind)
            {
                const std::string command = std::string("\"") + argv[0] + "\" --run " +
                                            std::to_string(which) + " " + std::to_string(target) + " " +
                                            std::to_string(meshKind);
                if (std::system(command.c_str()) != 0)
                    std::printf("%-9s run of %.0f unknowns failed\n", kNames[which], target);
            }
    }
    return 0;
}
