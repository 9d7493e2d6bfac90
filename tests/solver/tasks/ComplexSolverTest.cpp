// Complex-valued tasks: the three iterative methods against dense solutions.

#include "FEMComplexIteration.h"
#include "FEMComplexPreconditioner.h"
#include "FEMElement.h"
#include "FEMGlobalUnitsData.h"
#include "FEMNode.h"
#include "FEMTaskComplex2.h"
#include "FEMTaskComplex3.h"
#include "FEMTaskComplex4.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
typedef std::complex<double> cd;

// Lists a task refers to; they stay empty unless a test adds a mesh.
struct TaskLists
{
    // A task is given the addresses of these members, so the lists are declared before the task
    // and outlive it.
    std::vector<CFEMNode*> nodes;
    std::vector<CFEMElement*> elements;
    std::vector<CFEMCurve*> curves;
    std::vector<CFEMRegion*> regions;
    std::vector<CFEMBoundary*> boundaries;
    CFEMGlobalUnitsData units;
    // Only elements and nodes are owned and deleted here; entries of the other lists would remain
    // the caller's.
    ~TaskLists()
    {
        for (CFEMElement* e : elements)
            delete e;
        for (CFEMNode* n : nodes)
            delete n;
    }
};

// K + i w M of a 2-D five-point grid (complex symmetric, not Hermitian), with an
// optional real shift that makes the real part indefinite.
FEMComplexMatrix GridSystem(int m, double omega, double shift)
{
    // Returns an m * m by m * m matrix. Omega scales the imaginary part, and shift is subtracted
    // from the real diagonal.
    std::vector<Eigen::Triplet<cd, int>> t;
    auto id = [m](int i, int j) { return j * m + i; };
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i)
        {
            const int k = id(i, j);
            // The imaginary part varies from 1.0 to 1.2 times omega so that the matrix is not a
            // plain multiple of a regular pattern. For i = 1, j = 0, omega 0.5 and no shift the
            // entry is 4 + 0.55i.
            t.emplace_back(k, k, cd(4.0 - shift, omega * (1.0 + 0.1 * ((i + 2 * j) % 3))));
            if (i + 1 < m)
            {
                // Both mirrored entries get the same value, not its conjugate. That keeps the
                // matrix equal to its plain transpose, on which the L L^T factor depends.
                t.emplace_back(k, id(i + 1, j), cd(-1.0, 0.05 * omega));
                t.emplace_back(id(i + 1, j), k, cd(-1.0, 0.05 * omega));
            }
            if (j + 1 < m)
            {
                t.emplace_back(k, id(i, j + 1), cd(-1.0, 0.0));
                t.emplace_back(id(i, j + 1), k, cd(-1.0, 0.0));
            }
        }
    FEMComplexMatrix a(m * m, m * m);
    a.setFromTriplets(t.begin(), t.end());
    return a;
}

// A fixed pattern without symmetry: entries start 1 - 0.7i, 2 - 0.2i, 3 + 0.3i and repeat after
// 15.
FEMComplexVector RightSide(int n)
{
    FEMComplexVector b(n);
    for (int i = 0; i < n; ++i)
        b[i] = cd(1.0 + (i % 5), 0.5 * (i % 3) - 0.7);
    return b;
}

// Direct LU solution with partial pivoting, independent of the iterative code it is compared with.
// It is affordable only because the test systems have at most 49 unknowns here.
FEMComplexVector DenseSolution(const FEMComplexMatrix& a, const FEMComplexVector& b)
{
    Eigen::MatrixXcd dense = Eigen::MatrixXcd(a);
    return dense.partialPivLu().solve(b);
}

double RelativeError(const std::vector<cd>& x, const FEMComplexVector& reference)
{
    // A solution of the wrong length gives a huge error, so the caller's limit fails and no entry
    // beyond the reference is read.
    if (static_cast<Eigen::Index>(x.size()) != reference.size())
        return 1e300;
    double num = 0.0;
    for (size_t i = 0; i < x.size(); ++i)
        num += std::norm(x[i] - reference[static_cast<Eigen::Index>(i)]);
    // The reference must not be the zero vector, since its norm is the divisor.
    return std::sqrt(num) / reference.norm();
}

struct SystemCase
{
    const char* name;
    int gridSize;
    double omega;
    double shift;
};

// The third system has grid eigenvalues of about 0.54 to 7.46 in its real part; subtracting 3
// moves them to -2.46 to 4.46, so both signs occur. The second has hardly any imaginary part.
const SystemCase kSystems[] = {
    {"lossy Laplacian", 6, 0.5, 0.0},
    {"weakly damped", 7, 0.02, 0.0},
    {"indefinite real part", 5, 1.0, 3.0},
};
}

TEST(ComplexSolverTest, EveryMethodReachesTheDenseSolution)
{
    for (const SystemCase& c : kSystems)
        for (int method = 0; method <= 2; ++method)
        {
            SCOPED_TRACE(std::string(c.name) + " method " + std::to_string(method));
            TaskLists lists;
            CFEMTaskComplex2 task(&lists.nodes, &lists.elements, &lists.curves, &lists.regions,
                                  &lists.boundaries, &lists.units);
            FEMComplexMatrix a = GridSystem(c.gridSize, c.omega, c.shift);
            FEMComplexVector b = RightSide(static_cast<int>(a.rows()));
            // The task receives copies. Solve lets go of its system afterwards, while a and b are
            // still needed for the dense reference.
            task.m_ComplexMatrix = std::make_shared<FEMComplexMatrix>(a);
            task.m_ComplexRightSide = std::make_shared<FEMComplexVector>(b);
            task.Solve(method, 1e-12, 2000);
            EXPECT_EQ(task.GetSolverStatus(), CFEMComplexIteration::Converged);
            // The reported residual must meet the requested tolerance; the error against the dense
            // solution is allowed to be larger, since it also depends on the conditioning.
            EXPECT_LE(task.GetSolverResidual(), 1e-12);
            EXPECT_LT(RelativeError(task.m_ComplexSolution, DenseSolution(a, b)), 1e-9);
            EXPECT_FALSE(task.m_ComplexMatrix);
            EXPECT_FALSE(task.m_ComplexRightSide);
        }
}

TEST(ComplexSolverTest, IncompleteFactorOfATridiagonalMatrixIsExact)
{
    // No fill-in arises for a tridiagonal matrix, so L L^T = A and each method
    // needs a single step.
    const int n = 8;
    // Mirrored off-diagonal entries are equal, so the matrix is complex symmetric like the grid
    // systems.
    std::vector<Eigen::Triplet<cd, int>> t;
    for (int i = 0; i < n; ++i)
    {
        t.emplace_back(i, i, cd(3.0, 1.0 + 0.1 * i));
        if (i + 1 < n)
        {
            t.emplace_back(i, i + 1, cd(-1.0, 0.3));
            t.emplace_back(i + 1, i, cd(-1.0, 0.3));
        }
    }
    FEMComplexMatrix a(n, n);
    a.setFromTriplets(t.begin(), t.end());
    CFEMComplexPreconditioner m;
    ASSERT_TRUE(m.Compute(a));
    // No pivot needed correcting; with a shift the factor would belong to a different matrix and
    // the product below would not match.
    EXPECT_EQ(m.GetShift(), 0.0);
    Eigen::MatrixXcd l = Eigen::MatrixXcd(m.GetFactor());
    // transpose() is used rather than adjoint(), because the factorisation is L L^T without
    // conjugation.
    EXPECT_LT((l * l.transpose() - Eigen::MatrixXcd(a)).norm(), 1e-13 * Eigen::MatrixXcd(a).norm());

    for (int method = 0; method <= 2; ++method)
    {
        TaskLists lists;
        CFEMTaskComplex3 task(&lists.nodes, &lists.elements, &lists.curves, &lists.regions,
                              &lists.boundaries, &lists.units);
        FEMComplexVector b = RightSide(n);
        task.m_ComplexMatrix = std::make_shared<FEMComplexMatrix>(a);
        task.m_ComplexRightSide = std::make_shared<FEMComplexVector>(b);
        // An exact factor turns the preconditioned matrix into the identity, so one step solves
        // the system. The limit of 50 leaves room for a worse factor to show up as a count above
        // 1.
        task.Solve(method, 1e-12, 50);
        EXPECT_EQ(task.GetSolverIterations(), 1) << "method " << method;
        EXPECT_LT(RelativeError(task.m_ComplexSolution, DenseSolution(a, b)), 1e-12);
    }
}

TEST(ComplexSolverTest, ZeroPivotIsShiftedAndTheSolveStillConverges)
{
    // A zero diagonal entry: the factor needs a shift; the methods still solve.
    FEMComplexMatrix a = GridSystem(4, 0.5, 0.0);
    // The entry is already stored, so coeffRef changes its value without altering the sparsity
    // pattern.
    a.coeffRef(0, 0) = cd(0.0, 0.0);   // first column: nothing updates it
    CFEMComplexPreconditioner m;
    ASSERT_TRUE(m.Compute(a));
    // The shift affects only the preconditioner. The iteration still works on the matrix with the
    // zero entry, so the result is compared with the dense solution of the unshifted a.
    EXPECT_GT(m.GetShift(), 0.0);
    FEMComplexVector b = RightSide(16);
    for (int method : {0, 2})
    {
        TaskLists lists;
        CFEMTaskComplex2 task(&lists.nodes, &lists.elements, &lists.curves, &lists.regions,
                              &lists.boundaries, &lists.units);
        task.m_ComplexMatrix = std::make_shared<FEMComplexMatrix>(a);
        task.m_ComplexRightSide = std::make_shared<FEMComplexVector>(b);
        task.Solve(method, 1e-12, 500);
        EXPECT_LT(RelativeError(task.m_ComplexSolution, DenseSolution(a, b)), 1e-9) << method;
    }
}

TEST(ComplexSolverTest, WithoutASystemTheTaskIsUnchanged)
{
    TaskLists lists;
    CFEMTaskComplex2 task(&lists.nodes, &lists.elements, &lists.curves, &lists.regions,
                          &lists.boundaries, &lists.units);
    // A recognisable old solution shows whether Solve touches anything when it has no system.
    task.m_ComplexSolution = {cd(1.0, 2.0)};
    const double tolerance = task.m_Tolerance;
    task.Solve(0, 1e-3, 100);
    EXPECT_EQ(task.m_ComplexSolution.size(), 1u);
    EXPECT_EQ(task.m_ComplexSolution[0], cd(1.0, 2.0));
    // The status is still -1, meaning no iteration has run, and the tolerance passed to the call
    // was not stored.
    EXPECT_EQ(task.GetSolverStatus(), -1);
    EXPECT_EQ(task.m_Tolerance, tolerance);

    // A right side of the wrong size is no system either; nothing is released.
    task.m_ComplexMatrix = std::make_shared<FEMComplexMatrix>(GridSystem(3, 1.0, 0.0));
    // Nine rows against four values: Solve must refuse before releasing either part, so the caller
    // can correct the system and try again.
    task.m_ComplexRightSide = std::make_shared<FEMComplexVector>(RightSide(4));
    task.Solve(1, 1e-6, 100);
    EXPECT_TRUE(task.m_ComplexMatrix);
    EXPECT_TRUE(task.m_ComplexRightSide);
    EXPECT_EQ(task.m_ComplexSolution.size(), 1u);
}

TEST(ComplexSolverTest, OtherMethodAndZeroRightSideGiveZeros)
{
    TaskLists lists;
    CFEMTaskComplex4 task(&lists.nodes, &lists.elements, &lists.curves, &lists.regions,
                          &lists.boundaries, &lists.units);
    FEMComplexMatrix a = GridSystem(3, 1.0, 0.0);
    auto matrix = std::make_shared<FEMComplexMatrix>(a);
    task.m_ComplexMatrix = matrix;
    task.m_ComplexRightSide = std::make_shared<FEMComplexVector>(RightSide(9));
    // Method 7 does not exist. The result is a zero vector of the system's size, with no
    // iterations, and the system is released as after a normal solve.
    task.Solve(7, 1e-10, 100);
    ASSERT_EQ(task.m_ComplexSolution.size(), 9u);
    for (const cd& v : task.m_ComplexSolution)
        EXPECT_EQ(v, cd(0.0, 0.0));
    EXPECT_EQ(task.GetSolverIterations(), 0);
    // The task let go of its share; the caller's handle keeps the matrix.
    EXPECT_EQ(matrix.use_count(), 1);

    for (int method = 0; method <= 2; ++method)
    {
        // The system is handed over again for each method because the previous Solve released it.
        task.m_ComplexMatrix = matrix;
        // With a zero right side a residual relative to its norm would divide by zero. The methods
        // must instead report convergence with exact zeros.
        task.m_ComplexRightSide = std::make_shared<FEMComplexVector>(FEMComplexVector::Zero(9));
        task.Solve(method, 1e-10, 100);
        EXPECT_EQ(task.GetSolverStatus(), CFEMComplexIteration::Converged);
        ASSERT_EQ(task.m_ComplexSolution.size(), 9u);
        for (const cd& v : task.m_ComplexSolution)
            EXPECT_EQ(v, cd(0.0, 0.0));
    }
}

TEST(ComplexSolverTest, IterationLimitKeepsTheLastIterate)
{
    TaskLists lists;
    CFEMTaskComplex2 task(&lists.nodes, &lists.elements, &lists.curves, &lists.regions,
                          &lists.boundaries, &lists.units);
    FEMComplexMatrix a = GridSystem(8, 0.02, 0.0);
    task.m_ComplexMatrix = std::make_shared<FEMComplexMatrix>(a);
    task.m_ComplexRightSide = std::make_shared<FEMComplexVector>(RightSide(64));
    // Two steps cannot reach 1e-14 on these 64 unknowns. The solution must still be stored in full
    // length, and the residual must honestly stay above the tolerance.
    task.Solve(1, 1e-14, 2);
    EXPECT_EQ(task.GetSolverStatus(), CFEMComplexIteration::IterationLimit);
    EXPECT_EQ(task.GetSolverIterations(), 2);
    EXPECT_EQ(task.m_ComplexSolution.size(), 64u);
    EXPECT_GT(task.GetSolverResidual(), 1e-14);
}

TEST(ComplexSolverTest, KindsOrdersAndInertOperations)
{
    TaskLists lists;
    CFEMTaskComplex2 t2(&lists.nodes, &lists.elements, &lists.curves, &lists.regions,
                        &lists.boundaries, &lists.units);
    CFEMTaskComplex3 t3(&lists.nodes, &lists.elements, &lists.curves, &lists.regions,
                        &lists.boundaries, &lists.units);
    CFEMTaskComplex4 t4(&lists.nodes, &lists.elements, &lists.curves, &lists.regions,
                        &lists.boundaries, &lists.units);
    CFEMTaskComplex* tasks[] = {&t2, &t3, &t4};
    // Order n has (n + 1)(n + 2) / 2 nodes per element: 6, 10 and 15 for orders 2 to 4.
    const int nodes[] = {6, 10, 15};
    for (int i = 0; i < 3; ++i)
    {
        CFEMTaskComplex* t = tasks[i];
        EXPECT_EQ(t->m_TaskKind, 4);
        EXPECT_EQ(t->m_Order, i + 2);
        EXPECT_EQ(t->m_NodesPerElement, nodes[i]);
        EXPECT_EQ(t->GetResultsSize(), 0);
        std::FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(t->SaveResults(f), 0);
        // The position is still 0, so SaveResults wrote nothing, in agreement with the size of 0.
        EXPECT_EQ(std::ftell(f), 0);
        EXPECT_EQ(t->LoadResults(f), 0);
        std::fclose(f);
        double value = 7.0;
        EXPECT_EQ(t->GetValue(0, 0.1, 0.1, value), 0);
        // GetValue reports failure and leaves its output alone, unlike GetRegionCurrent below,
        // which overwrites its argument with zero.
        EXPECT_EQ(value, 7.0);
        cd current(3.0, 4.0);
        EXPECT_EQ(t->GetRegionCurrent(current, 1), cd(0.0, 0.0));
        EXPECT_EQ(current, cd(0.0, 0.0));
        EXPECT_EQ(t->GetRegionVoltage(1), cd(0.0, 0.0));
        t->MakeGlobalS();
        // The lists are empty, and after assembly there is still no matrix that Solve could use.
        EXPECT_FALSE(t->m_ComplexMatrix);
    }
}

TEST(ComplexSolverTest, ComplexValueInterpolatesTheSolution)
{
    TaskLists lists;
    // A right triangle with legs of length 2, counter-clockwise; a point is inside when x and y
    // are not negative and x + y is at most 2.
    lists.nodes = {new CFEMNode(0.0, 0.0, 1), new CFEMNode(2.0, 0.0, 2), new CFEMNode(0.0, 2.0, 3)};
    lists.elements = {new CFEMElement(lists.nodes[0], lists.nodes[1], lists.nodes[2], nullptr, 1)};
    for (int order = 2; order <= 4; ++order)
    {
        SCOPED_TRACE(order);
        std::unique_ptr<CFEMTaskComplex> task;
        if (order == 2)
            task.reset(new CFEMTaskComplex2(&lists.nodes, &lists.elements, &lists.curves,
                                            &lists.regions, &lists.boundaries, &lists.units));
        else if (order == 3)
            task.reset(new CFEMTaskComplex3(&lists.nodes, &lists.elements, &lists.curves,
                                            &lists.regions, &lists.boundaries, &lists.units));
        else
            task.reset(new CFEMTaskComplex4(&lists.nodes, &lists.elements, &lists.curves,
                                            &lists.regions, &lists.boundaries, &lists.units));
        // u = (1 + 2i) x^2 - i x y + 3 y, a quadratic, set at the lattice nodes.
        auto u = [](double x, double y) { return cd(1.0, 2.0) * x * x - cd(0.0, 1.0) * x * y + 3.0 * y; };
        const int count = task->m_NodesPerElement;
        // The numbering is filled in by hand, so the test depends on interpolation alone and not
        // on assembly or solving.
        task->m_ElementCount = 1;
        task->m_ElementUnknowns = new int*[1];
        task->m_ElementUnknowns[0] = new int[count];
        task->m_ComplexSolution.clear();
        for (int k = 0; k < count; ++k)
        {
            // Lattice node k gets the 1-based unknown count - k, so for order 2 node 0 uses
            // unknown 6, stored at index 5. Code that ignored the numbering would read the wrong
            // values.
            task->m_ElementUnknowns[0][k] = count - k;   // reversed numbering
            task->m_ComplexSolution.push_back(cd(0.0, 0.0));
        }
        for (int k = 0; k < count; ++k)
        {
            double x = 0.0, y = 0.0;
            task->GetLatticeNodeXY(lists.elements[0], k, x, y);
            task->m_ComplexSolution[static_cast<size_t>(count - k - 1)] = u(x, y);
        }
        cd value;
        ASSERT_EQ(task->GetComplexValue(0.3, 0.7, value), 1);
        // At (0.3, 0.7) the expected value is 0.09 + 0.18i - 0.21i + 2.1 = 2.19 - 0.03i. A
        // quadratic lies in the space of every order tested, so only rounding error is allowed.
        EXPECT_NEAR(std::abs(value - u(0.3, 0.7)), 0.0, 1e-12);
        // A corner of the element counts as inside; the value there is 4 + 8i.
        ASSERT_EQ(task->GetComplexValue(2.0, 0.0, value), 1);
        EXPECT_NEAR(std::abs(value - u(2.0, 0.0)), 0.0, 1e-12);
        value = cd(5.0, 5.0);
        // The coordinates sum to 3, so the point is outside. The call reports 0 and also clears
        // the old value.
        EXPECT_EQ(task->GetComplexValue(1.5, 1.5, value), 0);
        EXPECT_EQ(value, cd(0.0, 0.0));
    }
    // Node 4 of the quartic element sits at exponents (2, 1, 1).
    CFEMTaskComplex4 quartic(&lists.nodes, &lists.elements, &lists.curves, &lists.regions,
                             &lists.boundaries, &lists.units);
    double x = 0.0, y = 0.0;
    quartic.GetLatticeNodeXY(lists.elements[0], 4, x, y);
    // Dividing the exponents by 4 gives area coordinates 0.5, 0.25, 0.25, and 2 * 0.25 = 0.5 in
    // both directions.
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 0.5);
    // A shape function is 1 at its own node and 0 at the others, so function 0 must vanish at node
    // 4.
    EXPECT_DOUBLE_EQ(quartic.GetShapeValue(4, 0.5, 0.25, 0.25), 1.0);
    EXPECT_DOUBLE_EQ(quartic.GetShapeValue(0, 0.5, 0.25, 0.25), 0.0);
}
