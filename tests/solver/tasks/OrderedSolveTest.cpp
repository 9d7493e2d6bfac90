// The ordered solve path (renumbered unknowns, no stored zeros, single-precision
// factor) against the path on the matrix as assembled, on plain matrices and on
// the systems of every real-valued task kind and order.

#include "FEMOrderedSystem.h"
#include "FEMPCGSolver.h"
#include "FEMSolveOrder.h"
#include "FEMTaskESAxisym2.h"
#include "FEMTaskESAxisym3.h"
#include "FEMTaskESPlane2.h"
#include "FEMTaskESPlane3.h"
#include "FEMTaskMSPlane.h"

#include "MSPlaneTestMesh.h"
#include "TaskTestMesh.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace
{
// Column-major by Eigen's default, so the InnerIterator loops below walk column j and it.row() is
// the other index.
typedef Eigen::SparseMatrix<double> Sparse;

// 5-point Laplacian on an m x m grid with its unknowns shuffled, and explicit zeros
// stored next to every unknown's diagonal where `zeros`.
Sparse ShuffledLaplacian(int m, bool zeros, unsigned seed)
{
    const int n = m * m;
    std::vector<int> label(n);
    std::iota(label.begin(), label.end(), 0);
    std::srand(seed);
    // Fisher-Yates shuffle: label stays a permutation of 0 ... n - 1, so the matrix is the grid
    // matrix with rows and columns renumbered alike. The sequence of std::rand differs between
    // platforms, so tests must not rely on particular labels.
    for (int i = n - 1; i > 0; --i)
        std::swap(label[i], label[std::rand() % (i + 1)]);
    std::vector<Eigen::Triplet<double>> t;
    auto id = [&](int i, int j) { return label[j * m + i]; };
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i)
        {
            // The growing term makes every row strictly diagonally dominant: at i = 0 there are at
            // most three neighbours against 4, and for i > 0 at most four against more than 4.
            // With the symmetric couplings this makes the matrix positive definite, as conjugate
            // gradients need.
            t.emplace_back(id(i, j), id(i, j), 4.0 + 0.01 * i);
            if (i > 0) t.emplace_back(id(i, j), id(i - 1, j), -1.0);
            if (i + 1 < m) t.emplace_back(id(i, j), id(i + 1, j), -1.0);
            if (j > 0) t.emplace_back(id(i, j), id(i, j - 1), -1.0);
            if (j + 1 < m) t.emplace_back(id(i, j), id(i, j + 1), -1.0);
            if (zeros && i > 0 && j > 0)
            {
                // Both mirror entries are added to keep the stored pattern symmetric.
                // setFromTriplets keeps entries of value zero, so they remain in the structure
                // without changing the product.
                t.emplace_back(id(i, j), id(i - 1, j - 1), 0.0);
                t.emplace_back(id(i - 1, j - 1), id(i, j), 0.0);
            }
        }
    Sparse A(n, n);
    A.setFromTriplets(t.begin(), t.end());
    A.makeCompressed();
    return A;
}

// Graph of a sparse symmetric matrix for the order tests.
void GraphOf(const Sparse& A, std::vector<int>& start, std::vector<int>& neighbours)
{
    CFEMOrderedSystem::Graph(A, true, start, neighbours);
}

// Largest distance between two coupled unknowns once they are renumbered; stored zeros do not
// count. order[k] is the old index of new unknown k, so position is its inverse and order must be
// a permutation. With order {2, 0, 1} position becomes {1, 2, 0}, and a coupling of old unknowns 0
// and 2 has distance 1 instead of 2.
int Bandwidth(const Sparse& A, const std::vector<int>& order)
{
    std::vector<int> position(order.size());
    for (size_t k = 0; k < order.size(); ++k)
        position[order[k]] = static_cast<int>(k);
    int band = 0;
    for (int j = 0; j < A.outerSize(); ++j)
        for (Sparse::InnerIterator it(A, j); it; ++it)
            if (it.value() != 0.0)
                band = std::max(band, std::abs(position[it.row()] - position[j]));
    return band;
}

// Rebuilds the full matrix from its lower triangle, so the result is the same whether A stores
// both triangles or just the lower one. The floor of 1e-300 avoids a division by zero when b is
// zero.
double RelativeResidual(const Sparse& A, const Eigen::VectorXd& b, const Eigen::VectorXd& x)
{
    Eigen::VectorXd r = b - Sparse(A.selfadjointView<Eigen::Lower>()) * x;
    return r.norm() / std::max(b.norm(), 1e-300);
}
} // namespace

TEST(OrderedSolve, EveryOrderIsAPermutationAlsoOverSeveralComponents)
{
    // Two shuffled grids side by side plus two unknowns coupled to nothing.
    Sparse a = ShuffledLaplacian(7, false, 3), b = ShuffledLaplacian(5, false, 4);
    // 49 + 25 + 2 = 76 unknowns: 0 and 50 stand alone, the first grid takes 1 ... 49 and the
    // second 51 ... 75. A search that stopped after its first component would leave unknowns out.
    const int n = static_cast<int>(a.rows() + b.rows()) + 2;
    std::vector<Eigen::Triplet<double>> t;
    for (int j = 0; j < a.outerSize(); ++j)
        for (Sparse::InnerIterator it(a, j); it; ++it)
            t.emplace_back(int(it.row()) + 1, j + 1, it.value());
    for (int j = 0; j < b.outerSize(); ++j)
        for (Sparse::InnerIterator it(b, j); it; ++it)
            t.emplace_back(int(it.row() + a.rows()) + 2, int(j + a.rows()) + 2, it.value());
    t.emplace_back(0, 0, 1.0);
    t.emplace_back(int(a.rows()) + 1, int(a.rows()) + 1, 1.0);
    Sparse A(n, n);
    A.setFromTriplets(t.begin(), t.end());
    std::vector<int> start, neighbours;
    GraphOf(A, start, neighbours);
    for (int kind : {CFEMSolveOrder::OrderNatural, CFEMSolveOrder::OrderCuthillMcKee,
                     CFEMSolveOrder::OrderReverseCM, CFEMSolveOrder::OrderLevels})
    {
        std::vector<int> order;
        CFEMSolveOrder::Compute(kind, n, start.data(), neighbours.data(), order);
        ASSERT_EQ(static_cast<int>(order.size()), n) << kind;
        // Sorted, a permutation reads 0 ... n - 1; a repeated or skipped unknown shows up at the
        // first k that differs.
        std::vector<int> sorted(order);
        std::sort(sorted.begin(), sorted.end());
        for (int k = 0; k < n; ++k)
            ASSERT_EQ(sorted[k], k) << kind;
    }
}

TEST(OrderedSolve, ReverseCuthillMcKeeUndoesAShuffle)
{
    // A shuffled m x m grid has a bandwidth near n; breadth-first orders bring it
    // back to about m.
    const int m = 20;
    Sparse A = ShuffledLaplacian(m, false, 7);
    std::vector<int> start, neighbours, natural, reverse;
    GraphOf(A, start, neighbours);
    CFEMSolveOrder::Compute(CFEMSolveOrder::OrderNatural, m * m, start.data(), neighbours.data(), natural);
    CFEMSolveOrder::Compute(CFEMSolveOrder::OrderReverseCM, m * m, start.data(), neighbours.data(), reverse);
    // For the 400 unknowns the shuffled numbering must exceed 200, which shows that the shuffle
    // did its work, while the reordered one may reach at most 21.
    EXPECT_GT(Bandwidth(A, natural), 10 * m);
    EXPECT_LE(Bandwidth(A, reverse), m + 1);

    // A path numbered backwards and forwards alternately comes out as a chain.
    std::vector<Eigen::Triplet<double>> t;
    const int n = 9;
    // Neighbours along the path are far apart in number: 8 and 0 differ by 8. A bandwidth of 1
    // needs a search that starts at an end of the path, unknown 4 or 3; started in the middle, it
    // would alternate between both sides and give 2.
    const int chain[n] = {4, 8, 0, 6, 2, 7, 1, 5, 3};
    for (int k = 0; k < n; ++k)
    {
        t.emplace_back(chain[k], chain[k], 2.0);
        if (k + 1 < n)
        {
            t.emplace_back(chain[k], chain[k + 1], -1.0);
            t.emplace_back(chain[k + 1], chain[k], -1.0);
        }
    }
    Sparse P(n, n);
    P.setFromTriplets(t.begin(), t.end());
    // The vectors still hold the 400-unknown grid, so this relies on Graph and Compute replacing
    // their old contents.
    GraphOf(P, start, neighbours);
    CFEMSolveOrder::Compute(CFEMSolveOrder::OrderReverseCM, n, start.data(), neighbours.data(), reverse);
    EXPECT_EQ(Bandwidth(P, reverse), 1);
}

TEST(OrderedSolve, DoubleFactorOfATridiagonalMatrixSolvesExactly)
{
    // No fill-in: IC(0) is the complete factor in any breadth-first order of a path.
    const int n = 40;
    std::vector<Eigen::Triplet<double>> t;
    for (int i = 0; i < n; ++i)
    {
        t.emplace_back(i, i, 2.0 + 0.01 * i);
        if (i + 1 < n)
        {
            t.emplace_back(i, i + 1, -1.0);
            t.emplace_back(i + 1, i, -1.0);
        }
    }
    Sparse A(n, n);
    A.setFromTriplets(t.begin(), t.end());
    Eigen::VectorXd r = Eigen::VectorXd::LinSpaced(n, 1.0, 3.0);
    // The reference comes from a dense Cholesky factorization, which shares no code with the
    // ordered system.
    Eigen::VectorXd exact = Eigen::MatrixXd(A).llt().solve(r);
    std::vector<int> start, neighbours, order;
    GraphOf(A, start, neighbours);
    CFEMSolveOrder::Compute(CFEMSolveOrder::OrderReverseCM, n, start.data(), neighbours.data(), order);
    CFEMOrderedSystem system;
    int missing = 0;
    ASSERT_TRUE(system.Build(A, order, true, missing));
    // Build reports -1 when every column has its diagonal entry.
    EXPECT_EQ(missing, -1);
    // One Build serves both precisions; Factorize is called again for each and must replace the
    // earlier factor.
    for (bool single : {false, true})
    {
        ASSERT_TRUE(system.Factorize(0.0, single));
        Eigen::VectorXd rp(n), z(n), zp(n);
        for (int k = 0; k < n; ++k)
            rp[k] = r[order[k]];
        // Input and output are in the new numbering, hence the gather through order before the
        // call and the scatter after it. The returned value is the dot product of r and z, which a
        // renumbering leaves unchanged, so it can be compared with the one in the old numbering.
        const double rz = system.Precondition(rp.data(), zp.data());
        for (int k = 0; k < n; ++k)
            z[order[k]] = zp[k];
        // A single-precision factor carries about seven digits, so its solution is held to 1e-5
        // only.
        const double bound = single ? 1e-5 : 1e-13;
        EXPECT_LT((z - exact).lpNorm<Eigen::Infinity>(), bound * exact.lpNorm<Eigen::Infinity>()) << single;
        EXPECT_NEAR(rz, r.dot(z), 1e-12 * std::fabs(rz));
        // The product in the new numbering is the product in the old one.
        Eigen::VectorXd q(n), qp = Eigen::VectorXd::Zero(n);
        // The product is compared with A * z for the same z, so the error of the single-precision
        // factor does not enter, and the tight bound holds in both rounds.
        system.Multiply(zp.data(), qp.data());
        for (int k = 0; k < n; ++k)
            q[order[k]] = qp[k];
        EXPECT_LT((q - A * z).lpNorm<Eigen::Infinity>(), 1e-12);
    }
}

TEST(OrderedSolve, AgreesWithTheAssembledPathOnEveryChoice)
{
    struct Case
    {
        const char* name;
        Sparse A;
        Eigen::VectorXd b;
    };
    std::vector<Case> cases;
    {
        Sparse A = ShuffledLaplacian(30, false, 1);
        cases.push_back({"shuffled grid", A, Eigen::VectorXd::LinSpaced(A.rows(), -1.0, 2.0)});
        Sparse Z = ShuffledLaplacian(25, true, 2);
        cases.push_back({"stored zeros", Z, Eigen::VectorXd::Ones(Z.rows())});
        // Kershaw's matrix needs a diagonal shift for its factor.
        Eigen::MatrixXd k(4, 4);
        // The matrix is positive definite, with eigenvalues 3 - 2 sqrt(2) and 3 + 2 sqrt(2), yet
        // IC(0) fails on it. In the given order the pivots are 3, 3 - 4/3 = 5/3, 3 - 4/(5/3) = 3/5
        // and 3 - 4/3 - 4/(3/5) = -5, because the fill between unknowns 2 and 4 is dropped.
        k << 3, -2, 0, 2, -2, 3, -2, 0, 0, -2, 3, -2, 2, 0, -2, 3;
        Eigen::VectorXd kb(4);
        kb << 1, 2, 3, 4;
        cases.push_back({"shifted factor", k.sparseView(), kb});
    }
    const int orders[] = {CFEMSolveOrder::OrderNatural, CFEMSolveOrder::OrderCuthillMcKee,
                          CFEMSolveOrder::OrderReverseCM, CFEMSolveOrder::OrderLevels};
    for (const Case& c : cases)
    {
        CFEMPCGSolver assembled;
        assembled.m_Path = CFEMPCGSolver::PathAssembled;
        Eigen::VectorXd reference;
        // One reference per case; the twenty combinations of order and variant below are compared
        // with it.
        ASSERT_EQ(assembled.Solve(c.A, c.b, 1e-12, 1000, reference), CFEMPCGSolver::StatusConverged) << c.name;
        for (int order : orders)
            for (int variant = 0; variant < 5; ++variant)
            {
                SCOPED_TRACE(testing::Message() << c.name << " order " << order << " variant " << variant);
                CFEMPCGSolver solver;
                // Checked before anything is set: the ordered path must be the default.
                EXPECT_EQ(solver.m_Path, CFEMPCGSolver::PathOrdered);
                solver.m_Order = order;
                // Variants 0 and 1 use a single-precision factor, with and without dropping zeros;
                // 2 and 3 repeat this in double; 4 drops zeros in double with m_ZerosInFactor set.
                solver.m_DropZeros = variant % 2 == 0;
                solver.m_SingleFactor = variant < 2;
                solver.m_ZerosInFactor = variant == 4;
                Eigen::VectorXd x;
                ASSERT_EQ(solver.Solve(c.A, c.b, 1e-12, 1000, x), CFEMPCGSolver::StatusConverged);
                EXPECT_LE(solver.m_Residual, 1e-12);
                // Recomputed from the original matrix, so an error in mapping the solution back to
                // the old numbering shows here. The bound leaves a factor of ten over the solver's
                // own residual.
                EXPECT_LT(RelativeResidual(c.A, c.b, x), 1e-11);
                // The bound is wider than the residual's, since the condition number of the matrix
                // can magnify a small residual into a larger error.
                EXPECT_LT((x - reference).lpNorm<Eigen::Infinity>(), 1e-9 * reference.lpNorm<Eigen::Infinity>());
                // A positive shift must occur for the same cases on both paths, though its size
                // may depend on the order.
                EXPECT_EQ(solver.m_Shift > 0.0, assembled.m_Shift > 0.0);
            }
    }
}

TEST(OrderedSolve, StartsStopsAndFailuresAsTheAssembledPath)
{
    Sparse A = ShuffledLaplacian(6, true, 9);
    const Eigen::VectorXd ones = Eigen::VectorXd::Ones(36);
    Eigen::VectorXd nan = ones;
    nan[5] = std::numeric_limits<double>::quiet_NaN();
    Eigen::MatrixXd indefinite(2, 2);
    indefinite << 1, 0, 0, -1;
    struct Case
    {
        const char* name;
        Sparse A;
        Eigen::VectorXd b;
        double tolerance;
        int limit;
    };
    // Covers early exits, the step limit and bad input. No status is written down: the assembled
    // path defines the expected one, so a change of status on both paths alike passes here.
    const Case cases[] = {
        {"no steps", A, ones, 1e-12, 0},
        {"tolerance 1", A, ones, 1.0, 100},
        {"zero right side", A, Eigen::VectorXd::Zero(36), 1e-12, 100},
        {"limit", A, ones, 1e-15, 2},
        {"not finite", A, nan, 1e-12, 10},
        {"breakdown", indefinite.sparseView(), Eigen::VectorXd::Ones(2), 1e-12, 10},
        {"sizes", A, Eigen::VectorXd::Ones(3), 1e-12, 10},
        {"empty", Sparse(), Eigen::VectorXd(), 1e-12, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Here ordered keeps the default settings and may take other steps, so outside the early
        // exits just its status and solution size are compared, while same is held to the
        // assembled path's step count, residual and solution.
        CFEMPCGSolver assembled, ordered, same;
        assembled.m_Path = CFEMPCGSolver::PathAssembled;
        // In the given order, with the zeros and a double factor, the ordered path
        // makes the same steps.
        same.m_Order = CFEMSolveOrder::OrderNatural;
        same.m_DropZeros = false;
        same.m_SingleFactor = false;
        Eigen::VectorXd x, y, w;
        const int status = assembled.Solve(c.A, c.b, c.tolerance, c.limit, x);
        EXPECT_EQ(ordered.Solve(c.A, c.b, c.tolerance, c.limit, y), status);
        EXPECT_EQ(same.Solve(c.A, c.b, c.tolerance, c.limit, w), status);
        EXPECT_EQ(same.m_Iterations, assembled.m_Iterations);
        EXPECT_EQ(x.size(), y.size());
        EXPECT_EQ(x.size(), w.size());
        // A NaN never compares as near, so a residual that is not finite is merely required to be
        // so on both paths.
        if (std::isfinite(assembled.m_Residual))
            EXPECT_NEAR(same.m_Residual, assembled.m_Residual, 1e-12 * assembled.m_Residual + 1e-300);
        else
            EXPECT_FALSE(std::isfinite(same.m_Residual));
        // After any other status the content of the solution is not compared, just its size.
        if (status == CFEMPCGSolver::StatusConverged || status == CFEMPCGSolver::StatusIterationLimit)
        {
            EXPECT_LT((x - w).lpNorm<Eigen::Infinity>(), 1e-12 * (1.0 + x.lpNorm<Eigen::Infinity>()));
        }
        // These inputs end at the zero start vector: with x = 0 the relative residual is 1, which
        // a tolerance of 1 already accepts. No step is taken, so order and factor cannot matter
        // and the results must match exactly.
        if (c.limit == 0 || c.tolerance >= 1.0 || c.b.size() == 0 || c.b.norm() == 0.0)
        {
            EXPECT_EQ(ordered.m_Iterations, assembled.m_Iterations);
            EXPECT_EQ(ordered.m_Residual, assembled.m_Residual);
            EXPECT_EQ(y.norm(), 0.0);
        }
    }
}

TEST(OrderedSolve, AMissingDiagonalFallsBackToTheAssembledPath)
{
    // Row 2 lacks its diagonal: no factor on either path; the iteration goes on
    // unpreconditioned in both, with the column reported (once on the ordered path).
    Eigen::MatrixXd dense(3, 3);
    dense << 2, 1, 0, 1, 0, 1, 0, 1, 2;
    // sparseView leaves out zeros, so the diagonal entry of the second row is absent from the
    // structure, not stored as zero. The message counts from 0 and names it column 1.
    Sparse A = dense.sparseView();
    Eigen::VectorXd b(3), x, y;
    b << 1, 1, 1;
    CFEMPCGSolver assembled, ordered;
    assembled.m_Path = CFEMPCGSolver::PathAssembled;
    // GoogleTest allows one stderr capture at a time, so each must be collected before the next
    // begins.
    testing::internal::CaptureStderr();
    const int status = assembled.Solve(A, b, 1e-12, 10, x);
    const std::string first = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ordered.Solve(A, b, 1e-12, 10, y), status);
    const std::string second = testing::internal::GetCapturedStderr();
    // Compares just the first 41 characters, the length of one message with its newline, because
    // the assembled path may print it more than once; the ordered path must print exactly one.
    EXPECT_EQ(first.compare(0, 41, "IC Preconditioner: diagonal not found! 1\n"), 0);
    EXPECT_EQ(second, "IC Preconditioner: diagonal not found! 1\n");
    EXPECT_EQ(ordered.m_Iterations, assembled.m_Iterations);
    // A shift of -1 marks that no factor was made.
    EXPECT_EQ(ordered.m_Shift, -1.0);
    EXPECT_LT((x - y).lpNorm<Eigen::Infinity>(), 1e-12 * (1.0 + x.lpNorm<Eigen::Infinity>()));
}

namespace
{
// Assembles, solves the copied system by the assembled path, then lets the task
// solve (ordered path) and compares every unknown's potential.
template <class Task> void ExpectSameSolution(Task& task, double tolerance)
{
    task.MakeGlobalS();
    ASSERT_NE(task.m_Matrix, nullptr);
    // Matrix, right side and map are copied before the task solves, so the reference does not
    // depend on what Solve does with the task's own data.
    const Sparse A = *task.m_Matrix;
    const Eigen::VectorXd b = *task.m_RightSide;
    const int n = task.m_UnknownCount;
    std::vector<int> map(task.m_UnknownMap, task.m_UnknownMap + n);
    CFEMPCGSolver assembled;
    assembled.m_Path = CFEMPCGSolver::PathAssembled;
    Eigen::VectorXd reference;
    // A failed ASSERT leaves just this helper, not the calling test, and requires it to return
    // void.
    ASSERT_EQ(assembled.Solve(A, b, tolerance, 20000, reference), CFEMPCGSolver::StatusConverged);
    task.Solve(1, tolerance, 20000);
    ASSERT_EQ(task.m_SolverStatus, CFEMPCGSolver::StatusConverged);
    ASSERT_NE(task.m_Solution, nullptr);
    Eigen::VectorXd x(n);
    double largest = 0.0, worst = 0.0;
    for (int i = 0; i < n; ++i)
    {
        x[i] = task.m_Solution[i];
        largest = std::max(largest, std::fabs(reference[map[i]]));
        // map[i] is the unknown that holds the value of i. If 7 is tied to master 5, map[7] is 5,
        // and the task's value at 7 is compared with reference[5].
        worst = std::max(worst, std::fabs(task.m_Solution[i] - reference[map[i]]));
    }
    // Two zero solutions would agree perfectly, so the comparison counts only if the reference is
    // not zero.
    EXPECT_GT(largest, 0.0);
    EXPECT_LT(worst, 1e3 * tolerance * largest);
    // The slaves of a conductor carry their master's value, so the identity rows
    // hold for the mapped solution only: check the residual on the master vector.
    Eigen::VectorXd masters(n);
    for (int i = 0; i < n; ++i)
        masters[i] = map[i] == i ? x[i] : 0.0;
    EXPECT_LT(RelativeResidual(A, b, masters), 10 * tolerance);
}
} // namespace

TEST(OrderedSolve, EveryRealTaskKindAndOrderGetsTheAssembledPathsSolution)
{
    // Two materials, a charge, a prescribed bottom and top, a flux on the right and
    // a floating conductor on the left.
    for (int kind = 0; kind < 4; ++kind)
    {
        SCOPED_TRACE(kind);
        const bool axisym = kind >= 2;
        // The axisymmetric mesh starts at 0.5 to stay off the axis. Both ranges, 0 ... 1.5 and 0.5
        // ... 2, contain the material change at 1.1, so each kind sees both regions.
        const double x0 = axisym ? 0.5 : 0.0;
        TaskTestMesh mesh(9, 7, x0, 0, x0 + 1.5, 1.0, [](double x, double) { return x < 1.1 ? 1 : 2; }, 2,
                          [](int r) { return r == 1 ? 1.0 : 4.0; }, [](int r) { return r == 1 ? 0.0 : 3e-11; },
                          kind % 2 == 1);
        // One condition object serves both pieces of the left side, which ties their unknowns to a
        // single value and gives the map slaves to test.
        CFEMBoundCondition* floating = mesh.Condition(4, [](double, double) { return 0.0; });
        mesh.AddLine(0, 0, 9, 0, mesh.Value(0.0));
        mesh.AddLine(9, 0, 9, 7, mesh.Condition(2, [](double, double y) { return 2e-11 * y; }));
        mesh.AddLine(9, 7, 0, 7, mesh.Value(10.0));
        mesh.AddLine(0, 7, 0, 4, floating);
        mesh.AddLine(0, 4, 0, 0, floating);
        // Declared after the mesh it points into, so it is destroyed first. The common base type
        // lets one instance of the helper serve all four kinds.
        std::unique_ptr<CFEMTaskES> task;
        auto* n = &mesh.nodes;
        auto* e = &mesh.elements;
        auto* c = &mesh.curves;
        auto* r = &mesh.regions;
        auto* b = &mesh.boundaries;
        auto* u = &mesh.units;
        switch (kind)
        {
        case 0: task.reset(new CFEMTaskESPlane2(n, e, c, r, b, u)); break;
        case 1: task.reset(new CFEMTaskESPlane3(n, e, c, r, b, u)); break;
        case 2: task.reset(new CFEMTaskESAxisym2(n, e, c, r, b, u)); break;
        default: task.reset(new CFEMTaskESAxisym3(n, e, c, r, b, u)); break;
        }
        ExpectSameSolution(*task, 1e-12);
    }
    {
        SCOPED_TRACE("magnetostatic");
        MSMesh mesh;
        CFEMRegion* wire = mesh.AddRegion(1.0, 1e6);
        CFEMRegion* iron = mesh.AddRegion(500.0, 0.0);
        // Cells are 1/6 wide and regions go by centroid: in the fifth column the centroids lie at
        // 0.722 and 0.778, in the sixth from 0.889 on. The material border therefore falls on the
        // grid line x = 5/6, not at 0.8.
        MSGrid g = BuildGrid(mesh, 0, 0, 2, 1, 12, 6, [&](double x, double) { return x < 0.8 ? wire : iron; });
        // The mesh takes ownership of both conditions. Left and right sides get no boundary at
        // all, so A is prescribed at the bottom and top only.
        mesh.AddBoundary(g.Bottom(), new CFEMBoundCondition1ord(1, 0.0));
        mesh.AddBoundary(g.Top(), new CFEMBoundCondition1ord(2, 1e-3));
        auto task = mesh.MakeTask();
        ExpectSameSolution(*task, 1e-12);
    }
}
