// Stage times of the quadratic plane electrostatic task on uniform meshes of the
// unit square from 10^3 to 10^6 unknowns: numbering and pattern, element loop,
// solve set-up (order, storage, factor), PCG (with its iterations), recovery and
// estimates, peak memory.
// Then the solve of the same systems, and of systems on generator meshes (refined
// globally above the generator's element limit), by the assembled path and by the
// ordered path: iterations, time per iteration, whole solve, bytes per unknown.
//
//   TaskBench [max unknowns] [stages|solve|orders|largest] [names]
//   orders: every order, with and without stored zeros, single and double factor,
//   zeros in the factor only ("split"); names keeps only the comma-separated
//   choices given there.
//   largest: the largest grid system whose assembly and solve fit in memory, for
//   either path (each try in a process of its own).

#include "FEMBoundCondition.h"
#include "FEMBoundCondition1ord.h"
#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMGlobalUnitsData.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "FEMInputData.h"
#include "FEMMeshData.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMProblem.h"
#include "FEMPCGSolver.h"
#include "FEMRegion.h"
#include "FEMSegmentLine.h"
#include "FEMSolveOrder.h"
#include "FEMSystemAssembler.h"
#include "FEMTaskESPlane2.h"

#include "PeakMemory.h"

#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace
{
// Measures the quadratic field task and its solver on systems from two builders: Mesh lays out a
// triangulated grid by hand, while GeneratorSystem goes through CFEMProblem. Stages drives a task
// in the order assembly, solve, recovery, estimates, then repeats parts of the assembly in
// isolation. Solves copies a matrix and right side into a System, so that different solver
// settings meet the same numbers without mesh or task. Both time the solver's set-up by a solve
// with an iteration limit of 0. Largest starts this program again with --fits, and the exit code
// of that child process tells it whether the size fitted.
const double kPi = 3.14159265358979323846;

// Dirichlet data taken from a harmonic function: it vanishes at x = 0, x = 1 and y = 0 and equals
// sin(pi x) at y = 1. One formula therefore serves the four sides of the square, and the same
// function solves Laplace's equation inside it.
class ExactValue : public CFEMBoundCondition
{
public:
    ExactValue() : CFEMBoundCondition(1, 1) {}
    CFEMBoundCondition* Clone() override { return new ExactValue(); }
    double GetValue(double x, double y, double) override
    {
        return std::sin(kPi * x) * std::sinh(kPi * y) / std::sinh(kPi);
    }
    double GetCoef(double, double, double) override { return 0.0; }
    double GetValue2(double, double, double) override { return 0.0; }
    CFEMBoundCondFunction* GetValueFunction() override { return nullptr; }
    CFEMBoundCondFunction* GetCoefFunction() override { return nullptr; }
    CFEMBoundCondFunction* GetValue2Function() override { return nullptr; }
};

// Structured triangle mesh of the unit square with n cells per side, giving (n+1)^2 corner nodes
// and 2n^2 elements. With quadratic elements that makes (2n+1)^2 unknowns. The object owns what
// its lists point to, and the boundaries hold the address of its condition member, so it must stay
// in place and must not be copied while in use.
struct Mesh
{
    explicit Mesh(int n)
    {
        // The region has to exist before the first call of add, which hands regions[0] to the new
        // element.
        regions.push_back(new CFEMRegion(1, 1.0, 1.0, 0, 0, 0, 0, 0));
        nodes.reserve((n + 1) * (n + 1));
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i)
                nodes.push_back(new CFEMNode(double(i) / n, double(j) / n, int(nodes.size()) + 1));
        auto at = [&](int i, int j) { return nodes[j * (n + 1) + i]; };
        elements.reserve(2 * n * n);
        auto add = [&](CFEMNode* a, CFEMNode* b, CFEMNode* c) {
            elements.push_back(new CFEMElement(a, b, c, regions[0], int(elements.size()) + 1));
            // Nodes keep back references to the elements around them, so a new element has to be
            // entered at its three corners as well as in the mesh's list.
            a->ElementList.push_back(elements.back());
            b->ElementList.push_back(elements.back());
            c->ElementList.push_back(elements.back());
        };
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
            {
                // The cell is cut along the diagonal from lower left to upper right. Both
                // triangles list their corners counterclockwise, which gives them a positive
                // signed area; keep that order when changing the split.
                add(at(i, j), at(i + 1, j), at(i + 1, j + 1));
                add(at(i, j), at(i + 1, j + 1), at(i, j + 1));
            }
        // Start and end grid positions of bottom, right, top and left, walked counterclockwise so
        // that each side starts where the previous one ended.
        const int sides[4][4] = {{0, 0, n, 0}, {n, 0, n, n}, {n, n, 0, n}, {0, n, 0, 0}};
        for (const auto& s : sides)
        {
            CFEMBoundary* b = new CFEMBoundary(int(boundaries.size()) + 1, &condition);
            // Unit step along the side, from the signs of the differences. For the top side {n, n,
            // 0, n} this gives di = -1 and dj = 0, so k = 0..n runs from (n, n) back to (0, n).
            int di = (s[2] > s[0]) - (s[2] < s[0]), dj = (s[3] > s[1]) - (s[3] < s[1]);
            // Both ends are included, so a corner node is entered in the node lists of two
            // boundaries and carries both in its BoundaryList.
            for (int k = 0; k <= n; ++k)
            {
                CFEMNode* node = at(s[0] + k * di, s[1] + k * dj);
                b->NodeList.push_back(node);
                node->BoundaryList.push_back(b);
            }
            // The segment gets end points of its own, separate from the mesh nodes. The two pushed
            // here are the ones picked up as the last two entries when the segment is built.
            points.push_back(new CFEMNodeHelper(1, b->NodeList.front()->X, b->NodeList.front()->Y));
            points.push_back(new CFEMNodeHelper(2, b->NodeList.back()->X, b->NodeList.back()->Y));
            segments.push_back(new CFEMSegmentLine(b->Number, points[points.size() - 2], points.back()));
            b->SetSegment(segments.back());
            boundaries.push_back(b);
        }
    }
    ~Mesh()
    {
        // The boundaries refer to condition, which is a member and is destroyed after this body
        // has run, so the pointer stays valid while they are deleted.
        for (auto* p : elements) delete p;
        for (auto* p : nodes) delete p;
        for (auto* p : boundaries) delete p;
        for (auto* p : regions) delete p;
        for (auto* p : segments) delete p;
        for (auto* p : points) delete p;
    }
    ExactValue condition;
    std::vector<CFEMNode*> nodes;
    std::vector<CFEMElement*> elements;
    // Stays empty for the grid; it exists because the task constructor takes a list of curves.
    std::vector<CFEMCurve*> curves;
    std::vector<CFEMRegion*> regions;
    std::vector<CFEMBoundary*> boundaries;
    std::vector<CFEMNodeHelper*> points;
    std::vector<CFEMSegment*> segments;
    CFEMGlobalUnitsData units;
};

// Gives the bench the element matrices of the task.
class BenchTask : public CFEMTaskESPlane2
{
public:
    using CFEMTaskESPlane2::CFEMTaskESPlane2;
    using CFEMTaskESPlane2::ElementSystem;
};

// Uses the steady clock, which is not moved by changes of the system time, so a difference cannot
// come out negative.
double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}


// Prints one row per mesh size. The sizes must stay in ascending order: a high-water mark never
// falls, so a smaller mesh run after a larger one would report the larger one's peak.
int Stages(double limit)
{
    std::printf("%9s %8s %9s %9s %9s %9s %9s %6s %9s %10s %9s %8s\n", "unknowns", "elements",
                "assembly", "pattern", "elements", "setup", "pcg", "iters", "recovery",
                "estimates", "peak MB", "B/unk");
    // These cells per side give 1089, 10201, 100489 and 1002001 unknowns; the default limit of
    // 1.1e6 admits all four.
    for (int n : {16, 50, 158, 500})
    {
        if ((2.0 * n + 1) * (2.0 * n + 1) > limit * 1.0001)
            break;
        Mesh mesh(n);
        // The task's pass first: its peak memory is read before anything else is made.
        double assembly = 0.0, factorisation = 0.0, pcg = 0.0, recovery = 0.0, estimates = 0.0;
        double peak = 0.0;
        int unknowns = 0, iterations = 0;
        {
            CFEMTaskESPlane2 task(&mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions,
                                  &mesh.boundaries, &mesh.units);
            auto t0 = std::chrono::steady_clock::now();
            // Has to come first, since the set-up solve below dereferences the matrix and right
            // side that belong to the task.
            task.MakeGlobalS();
            assembly = Seconds(t0);
            t0 = std::chrono::steady_clock::now();
            {
                CFEMPCGSolver setup;   // a solve that stops before its first step
                Eigen::VectorXd x;
                setup.Solve(*task.m_Matrix, *task.m_RightSide, 1e-10, 0, x);
            }
            factorisation = Seconds(t0);
            t0 = std::chrono::steady_clock::now();
            task.Solve(1, 1e-10, 100000);
            // The task's solve includes its own set-up, so the set-up time measured just before is
            // subtracted. The result is a difference of two separate runs and carries the timing
            // noise of both, which matters on the small meshes.
            pcg = Seconds(t0) - factorisation;
            t0 = std::chrono::steady_clock::now();
            task.SPRGradientRecovery();
            recovery = Seconds(t0);
            t0 = std::chrono::steady_clock::now();
            std::vector<double> ratios;
            double largest = 0.0;
            task.GetErrorEstimates(1.0, &ratios, &largest);
            estimates = Seconds(t0);
            // Read while the task is still alive and before the separate arrays, pattern and
            // matrix below are allocated, so that these do not enter this size's figure.
            peak = PeakBytes();
            unknowns = task.m_UnknownCount;
            iterations = task.m_SolverIterations;
        }
        // Then numbering, classes and pattern alone, and the element loop alone into
        // that pattern.
        auto t0 = std::chrono::steady_clock::now();
        std::vector<int*> rows(mesh.elements.size());
        // One block holds the six unknown numbers of each element, and rows points into it:
        // element 2 starts at storage[12]. The block must not be resized while rows is in use.
        std::vector<int> storage(6 * mesh.elements.size());
        for (size_t e = 0; e < rows.size(); ++e)
            rows[e] = &storage[6 * e];
        CFEMSystemAssembler assembler;
        int count = assembler.NumberQuadratic(mesh.nodes, mesh.elements, rows.data());
        // The identity map keeps each unknown as its own, with none merged into another.
        // Classification, pattern and scatter must all receive this same map.
        std::vector<int> map(count);
        for (int i = 0; i < count; ++i)
            map[i] = i;
        assembler.ClassifyUnknowns(mesh.boundaries, map.data());
        Eigen::SparseMatrix<double> matrix;
        // Creates the sparsity pattern that AddElement fills below, so it belongs to the pattern
        // time and must precede the element loop.
        CFEMSystemAssembler::BuildPattern(count, int(rows.size()), 6, rows.data(), map.data(), matrix);
        const double pattern = Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        {
            // Clearing the right side and constructing the helper task fall inside the timed
            // section, so the element loop figure includes them.
            Eigen::VectorXd rightSide = Eigen::VectorXd::Zero(count);
            // Room for one 6 x 6 element matrix and its six loads, reused from element to element.
            double K[36], f[6];
            const double s = CFEMSystemAssembler::SourceScale(&mesh.units);
            BenchTask element(&mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions,
                              &mesh.boundaries, &mesh.units);
            element.m_ElementUnknowns = rows.data();   // borrowed, handed back below
            for (size_t e = 0; e < rows.size(); ++e)
            {
                element.ElementSystem(mesh.elements[e], int(e), assembler, s, K, f);
                assembler.AddElement(rows[e], 6, K, f, map.data(), matrix, rightSide);
            }
            // The table belongs to the vectors of this function, so the pointer is taken back
            // before the helper task is destroyed.
            element.m_ElementUnknowns = nullptr;
        }
        const double elementLoop = Seconds(t0);
        std::printf("%9d %8zu %8.3fs %8.3fs %8.3fs %8.3fs %8.3fs %6d %8.3fs %9.3fs %9.1f %8.0f\n", unknowns,
                    mesh.elements.size(), assembly, pattern, elementLoop, factorisation, pcg, iterations,
                    recovery, estimates, peak / 1048576.0, peak / unknowns);
        std::fflush(stdout);
    }
    std::printf("assembly: the whole MakeGlobalS; pattern: numbering, classes and sparsity "
                "pattern; elements: element matrices and their scatter; pcg: the iteration "
                "without the set-up; peak: resident high-water mark after the pass\n");
    return 0;
}

// ---- Old and new solve path on the same systems.

struct System
{
    Eigen::SparseMatrix<double> matrix;
    Eigen::VectorXd rightSide;
};

// Assembles and then copies, so the system stays usable after the task and its mesh are gone.
// Solves relies on this: its mesh and task end with the branch that builds them.
void FromTask(CFEMTaskES& task, System& system)
{
    task.MakeGlobalS();
    system.matrix = *task.m_Matrix;
    system.rightSide = *task.m_RightSide;
}

// The unit square, u = 0 at the bottom and 1 at the top, meshed by the generator with
// edge length h and refined globally the given number of times.
void GeneratorSystem(double h, int refinements, System& system)
{
    // A System that arrives empty stays empty when meshing fails or the problem's task is not a
    // CFEMTaskES. The caller recognises this by a right side of size 0.
    CFEMInputData model;
    std::vector<CFEMNodeHelper*> p;
    const double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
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
        // Segments are numbered 1 to 4 as bottom, right, top and left; the modulo closes the
        // outline by joining the fourth corner to the first.
        model.SegmentList.push_back(new CFEMSegmentLine(k + 1, p[k], p[(k + 1) % 4]));
        curve->AddSegment(model.SegmentList.back(), 0);
    }
    model.CurveList.push_back(curve);
    model.BoundCondList.push_back(new CFEMBoundCondition1ord(1, 0.0));
    model.BoundCondList.push_back(new CFEMBoundCondition1ord(2, 1.0));
    // Pairs a segment number with a zero-based position in BoundCondList: segment 1 (bottom) gets
    // the value 0.0 and segment 3 (top) gets 1.0. The other two sides have no entry.
    model.SegmentBoundCondList = {{1, 0}, {3, 1}};
    model.MeshData.SetGridSizeMode(1);
    model.RegionGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, h, 0, 0));
    model.FEMElementOrder = 2;
    CFEMProblem problem(&model);
    problem.m_ElementOrder = 2;
    if (problem.CreateMesh(0) != 1)
        return;
    for (int k = 0; k < refinements; ++k)
        problem.RefineMesh();
    // The task is added after the refinements so that it is set up for the final mesh.
    problem.AddNewTask(0);
    if (CFEMTaskES* task = dynamic_cast<CFEMTaskES*>(problem.m_pTask))
        FromTask(*task, system);
}

// One solver configuration, copied field by field into a CFEMPCGSolver by Solves.
struct Choice
{
    // Borrowed text: either a literal or the buffer of a string in labels, which must outlive the
    // choice.
    const char* name;
    int path, order;
    bool dropZeros, single, split;
};

// Solves each system with the chosen configurations and prints a row for each. The assembled path
// must stay first in the list, because its solution and time are the reference for the difference
// and speed columns of the rows after it.
int Solves(double limit, bool allChoices, const std::string& only)
{
    const double tolerance = 1e-10;
    std::vector<Choice> choices = {
        {"old", CFEMPCGSolver::PathAssembled, 0, false, false, false},
        {"new", CFEMPCGSolver::PathOrdered, CFEMSolveOrder::OrderReverseCM, true, false, false},
    };
    if (allChoices)
    {
        // Keeps just the assembled path as the reference; the sixteen ordered variants are
        // appended behind it.
        choices.resize(1);
        // The position in this array is also the number passed on as m_Order, so the names must
        // follow the numbering of the CFEMSolveOrder kinds.
        const char* names[4] = {"natural", "cm", "rcm", "levels"};
        static std::vector<std::string> labels;
        labels.clear();
        // The choices keep c_str() pointers into these strings. Growing the vector would move the
        // strings, and short ones store their text inside the object, so the capacity must cover
        // all labels: 4 orders times 4 variants make 16, below the 32 reserved.
        labels.reserve(32);
        for (int order = 0; order < 4; ++order)
            for (int variant = 0; variant < 4; ++variant)
            {
                // Variant 0 drops stored zeros, 1 keeps them, 2 drops them with a single precision
                // factor, 3 drops them but sets the split flag. Order 2 thus yields rcm,
                // rcm+zeros, rcm+single and rcm+split.
                const bool drop = variant != 1, single = variant == 2, split = variant == 3;
                labels.push_back(std::string(names[order]) + (drop ? "" : "+zeros") + (single ? "+single" : "") +
                                 (split ? "+split" : ""));
                choices.push_back({labels.back().c_str(), CFEMPCGSolver::PathOrdered, order, drop, single, split});
            }
    }
    std::printf("\n%-9s %9s %-18s %6s %10s %8s %8s %8s %10s %9s %6s\n", "mesh", "unknowns", "path", "iters",
                "us/iter", "setup s", "solve s", "B/unk", "residual", "max diff", "speed");
    // Without a name filter the targets start at 1e4 and grow tenfold. With one, a single size is
    // run: the default limit of 1.1e6 gives 1e6, and ten times that is past the limit.
    const double first = only.empty() ? 1e4 : limit / 1.1;
    for (double target = first; target <= limit * 1.0001; target *= 10.0)
        for (int kind = 0; kind < 2; ++kind)
        {
            System system;
            if (kind == 0)
            {
                // Finds the smallest grid that reaches the target. For 1e4, n = 49 gives 99^2 =
                // 9801, which is too few, so n = 50 with 10201 is taken.
                int n = 1;
                while ((2.0 * n + 1) * (2.0 * n + 1) < target)
                    ++n;
                Mesh mesh(n);
                CFEMTaskESPlane2 task(&mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions,
                                      &mesh.boundaries, &mesh.units);
                FromTask(task, system);
            }
            else
            {
                // About 2 elements per unknown and 2.31 / h^2 elements per unit area; the
                // generator stops near 50000 elements, each refinement gives 4 times as many.
                int refinements = 0;
                while (target / std::pow(4.0, refinements) > 60000.0)
                    ++refinements;
                // Solves the element estimate for h, so that the generator's mesh times
                // 4^refinements meets the target. For 1e6, three refinements bring 1e6 / 64 =
                // 15625 below 60000; h is then about 0.0172, which gives about 7800 generated
                // elements and 500000 after refinement, at two unknowns per element.
                GeneratorSystem(std::sqrt(2.31 * 2.0 * std::pow(4.0, refinements) / target), refinements,
                                system);
            }
            const int n = int(system.rightSide.size());
            if (n == 0)
            {
                std::printf("%-9s no system\n", kind == 0 ? "grid" : "generator");
                continue;
            }
            // Reference from the assembled path; an empty x means that it has not been recorded
            // yet for this system.
            struct { Eigen::VectorXd x; double seconds = 0.0; } old;
            for (const Choice& c : choices)
            {
                // Commas are put around both the list and the name so that whole names are
                // compared: otherwise "cm" would also be found inside "rcm". The assembled path
                // passes the filter regardless, since the other rows need its result.
                if (!only.empty() && c.path != CFEMPCGSolver::PathAssembled &&
                    (',' + only + ',').find(',' + std::string(c.name) + ',') == std::string::npos)
                    continue;
                CFEMPCGSolver solver;
                solver.m_Path = c.path;
                solver.m_Order = c.order;
                solver.m_DropZeros = c.dropZeros;
                solver.m_SingleFactor = c.single;
                solver.m_ZerosInFactor = c.split;
                Eigen::VectorXd x, ignored;
                auto t0 = std::chrono::steady_clock::now();
                // Limit 0 stops before the first step, which leaves the set-up time. The result
                // goes to a separate vector so that x comes from the full solve alone.
                solver.Solve(system.matrix, system.rightSide, tolerance, 0, ignored);
                const double setup = Seconds(t0);
                t0 = std::chrono::steady_clock::now();
                // Timed as a whole, set-up included. The time per iteration printed below is
                // (seconds - setup) / iterations and so depends on this call doing the set-up
                // again.
                const int status = solver.Solve(system.matrix, system.rightSide, tolerance, 100000, x);
                const double seconds = Seconds(t0);
                const int iterations = solver.m_Iterations;
                double diff = 0.0;
                if (c.path == CFEMPCGSolver::PathAssembled && old.x.size() == 0)
                {
                    old.x = x;
                    old.seconds = seconds;
                }
                else
                    diff = (x - old.x).lpNorm<Eigen::Infinity>() / std::max(1e-300, old.x.lpNorm<Eigen::Infinity>());
                // Zero iterations would divide by zero, so 0.0 is printed instead. Speed is the
                // reference time over this one: 2.0 s against 0.8 s prints 2.50, and the reference
                // row itself prints 1.00.
                std::printf("%-9s %9d %-18s %6d %10.2f %8.3f %8.3f %8.1f %10.2e %9.2e %6.2f%s\n",
                            kind == 0 ? "grid" : "generator", n, c.name, iterations,
                            iterations ? 1e6 * (seconds - setup) / iterations : 0.0, setup, seconds,
                            solver.m_Bytes / n, solver.m_Residual, diff, old.seconds / seconds,
                            status == CFEMPCGSolver::StatusConverged ? "" : " (not converged)");
                std::fflush(stdout);
            }
        }
    std::printf("us/iter: iteration time without the setup; setup: ordering, storage and factor; "
                "solve: the whole solve; B/unk: matrix, factor and vectors of the solve per unknown; "
                "max diff: largest difference to the old path's solution over its largest value; "
                "speed: old solve time over this one\n");
    return 0;
}
// Assembly of an n x n grid and a solve of two steps by the path: 0 when it fits,
// 3 when memory runs out.
int Fits(int n, int path)
{
    try
    {
        Mesh mesh(n);
        CFEMTaskESPlane2 task(&mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions,
                              &mesh.boundaries, &mesh.units);
        task.MakeGlobalS();
        CFEMPCGSolver solver;
        solver.m_Path = path;
        Eigen::VectorXd x;
        // Two steps are enough, as the question is whether the storage can be allocated and used;
        // the solver's status is therefore not looked at.
        solver.Solve(*task.m_Matrix, *task.m_RightSide, 1e-10, 2, x);
        std::printf("%d cells, %d unknowns, path %d: fits, peak %.1f MB\n", n, task.m_UnknownCount, path,
                    PeakBytes() / 1048576.0);
        return 0;
    }
    catch (const std::bad_alloc&)
    {
        std::printf("%d cells, path %d: out of memory\n", n, path);
        return 3;
    }
}

// Finds the limit for each path by doubling and then bisection, with a new process per trial so
// that running out of memory ends the trial and not the search. The argument must be a command
// that starts this program.
int Largest(const char* self)
{
    for (int path : {CFEMPCGSolver::PathAssembled, CFEMPCGSolver::PathOrdered})
    {
        // Bisection on the cells per side between a size that fits and one that does not.
        int low = 500, high = 2000;
        auto fits = [&](int n) {
            // The quotes keep a program path with spaces together as one word of the command.
            const std::string command = std::string("\"") + self + "\" --fits " + std::to_string(n) + " " +
                                        std::to_string(path);
            // The child writes to the same output, so text still buffered here has to go out first
            // to keep the lines in order.
            std::fflush(stdout);
            // Any result other than 0 counts as not fitting, which also covers a child that was
            // ended before it could report.
            return std::system(command.c_str()) == 0;
        };
        while (fits(high))
        {
            low = high;
            high *= 2;
        }
        // Stops within four cells of the limit. If 2000 fits and 4000 does not, the gap of 2000 is
        // halved nine times until it is at most 4.
        while (high - low > 4)
        {
            const int mid = (low + high) / 2;
            (fits(mid) ? low : high) = mid;
        }
        // Reports low, the last size known to fit. The count is formed in double because it can
        // pass the range of int: 25000 cells already mean about 2.5e9 unknowns.
        std::printf("largest %s path: %d cells, %.0f unknowns\n",
                    path == CFEMPCGSolver::PathAssembled ? "old" : "new", low, (2.0 * low + 1) * (2.0 * low + 1));
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // Tested before the limit is parsed, because the child's first argument is a switch and not a
    // number.
    if (argc >= 4 && std::string(argv[1]) == "--fits")
        return Fits(std::atoi(argv[2]), std::atoi(argv[3]));
    const double limit = argc > 1 ? std::atof(argv[1]) : 1.1e6;
    const std::string mode = argc > 2 ? argv[2] : "";
    // An empty mode runs both the stages and the solve comparison; a named mode selects one of
    // them. The mode is the second argument, so a limit has to be given before it, even for
    // largest, which does not use it.
    if (mode.empty() || mode == "stages")
        Stages(limit);
    if (mode == "largest")
        return Largest(argv[0]);
    if (mode.empty() || mode == "solve" || mode == "orders")
        Solves(limit, mode == "orders", argc > 3 ? argv[3] : "");
    return 0;
}
