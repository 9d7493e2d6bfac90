#include "FEMPCGSolver.h"

#include <Eigen/Dense>
#include <Eigen/IterativeLinearSolvers>
#include <Eigen/SparseCholesky>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
typedef Eigen::SparseMatrix<double> Sparse;

Sparse FromDense(const Eigen::MatrixXd& dense)
{
    Sparse s = dense.sparseView();
    s.makeCompressed();
    return s;
}

// 5-point Laplacian on an m x m grid (Dirichlet), an M-matrix.
Sparse Laplacian2D(int m)
{
    std::vector<Eigen::Triplet<double>> t;
    auto id = [m](int i, int j) { return j * m + i; };
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i)
        {
            t.emplace_back(id(i, j), id(i, j), 4.0);
            if (i > 0) t.emplace_back(id(i, j), id(i - 1, j), -1.0);
            if (i + 1 < m) t.emplace_back(id(i, j), id(i + 1, j), -1.0);
            if (j > 0) t.emplace_back(id(i, j), id(i, j - 1), -1.0);
            if (j + 1 < m) t.emplace_back(id(i, j), id(i, j + 1), -1.0);
        }
    Sparse A(m * m, m * m);
    A.setFromTriplets(t.begin(), t.end());
    A.makeCompressed();
    return A;
}
} // namespace

TEST(PCG, ICZeroOfATridiagonalMatrixIsItsCholeskyFactor)
{
    // No fill-in exists, so IC(0) equals the complete factor and one step solves.
    const int n = 30;
    Eigen::MatrixXd dense = Eigen::MatrixXd::Zero(n, n);
    for (int i = 0; i < n; ++i)
    {
        dense(i, i) = 2.0 + 0.01 * i;
        if (i + 1 < n)
            dense(i, i + 1) = dense(i + 1, i) = -1.0;
    }
    Sparse A = FromDense(dense);
    CFEMPCGSolver solver;
    ASSERT_TRUE(solver.Factorize(A));
    EXPECT_EQ(solver.m_Shift, 0.0);
    Eigen::MatrixXd L = Eigen::MatrixXd(solver.GetFactor());
    Eigen::MatrixXd exact = dense.llt().matrixL();
    EXPECT_LT((L - exact).cwiseAbs().maxCoeff(), 1e-14);

    Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(n, 1.0, 2.0), x;
    EXPECT_EQ(solver.Solve(A, b, 1e-12, 100, x), CFEMPCGSolver::StatusConverged);
    EXPECT_EQ(solver.m_Iterations, 1);
    EXPECT_LT((dense * x - b).norm(), 1e-12 * b.norm());
}

TEST(PCG, ICZeroReproducesTheMatrixOnItsPattern)
{
    // The defining property of IC(0): (L L^T)_ij = A_ij wherever A_ij is stored.
    Sparse A = Laplacian2D(12);
    CFEMPCGSolver solver;
    ASSERT_TRUE(solver.Factorize(A));
    Sparse L = solver.GetFactor();
    EXPECT_EQ(L.nonZeros(), Sparse(A.triangularView<Eigen::Lower>()).nonZeros());
    Eigen::MatrixXd product = Eigen::MatrixXd(L) * Eigen::MatrixXd(L).transpose();
    for (int j = 0; j < A.outerSize(); ++j)
        for (Sparse::InnerIterator it(A, j); it; ++it)
            EXPECT_NEAR(product(it.row(), it.col()), it.value(), 1e-13);
}

TEST(PCG, SolutionAgreesWithADirectSolverAndWithEigensPreconditionedCG)
{
    Sparse A = Laplacian2D(40);
    Eigen::VectorXd b(A.rows());
    for (int i = 0; i < b.size(); ++i)
        b[i] = std::sin(0.1 * i) + 0.5;
    Eigen::SimplicialLDLT<Sparse> direct(A);
    Eigen::VectorXd reference = direct.solve(b);

    CFEMPCGSolver solver;
    Eigen::VectorXd x;
    ASSERT_EQ(solver.Solve(A, b, 1e-12, 1000, x), CFEMPCGSolver::StatusConverged);
    EXPECT_LT((x - reference).lpNorm<Eigen::Infinity>(), 1e-10);
    EXPECT_LE(solver.m_Residual, 1e-12);

    Eigen::ConjugateGradient<Sparse, Eigen::Lower | Eigen::Upper,
                             Eigen::IncompleteCholesky<double, Eigen::Lower, Eigen::NaturalOrdering<int>>>
        eigen;
    eigen.setTolerance(1e-12);
    eigen.compute(A);
    Eigen::VectorXd y = eigen.solve(b);
    EXPECT_LT((x - y).lpNorm<Eigen::Infinity>(), 1e-9);
    // IC(0) needs fewer steps than no preconditioning would (sqrt(n) growth).
    EXPECT_LT(solver.m_Iterations, 60);
    std::printf("PCG 1600 unknowns: %d iterations (Eigen IC: %d)\n", solver.m_Iterations,
                static_cast<int>(eigen.iterations()));
}

TEST(PCG, ANonPositivePivotIsCuredByADiagonalShift)
{
    // Kershaw's matrix: positive definite, yet IC(0) meets a negative pivot.
    Eigen::MatrixXd dense(4, 4);
    dense << 3, -2, 0, 2, -2, 3, -2, 0, 0, -2, 3, -2, 2, 0, -2, 3;
    ASSERT_EQ(dense.llt().info(), Eigen::Success);
    Sparse A = FromDense(dense);
    CFEMPCGSolver solver;
    ASSERT_TRUE(solver.Factorize(A));
    EXPECT_GT(solver.m_Shift, 0.0);
    Eigen::VectorXd b(4), x;
    b << 1, 2, 3, 4;
    EXPECT_EQ(solver.Solve(A, b, 1e-13, 50, x), CFEMPCGSolver::StatusConverged);
    EXPECT_LT((x - dense.llt().solve(b)).norm(), 1e-11);
}

TEST(PCG, StartingCasesStopBeforeTheFirstStep)
{
    Sparse A = Laplacian2D(5);
    Eigen::VectorXd b = Eigen::VectorXd::Ones(25), x;
    CFEMPCGSolver solver;
    // No steps allowed: x stays 0 and the limit is recorded.
    EXPECT_EQ(solver.Solve(A, b, 1e-12, 0, x), CFEMPCGSolver::StatusIterationLimit);
    EXPECT_EQ(x.norm(), 0.0);
    EXPECT_EQ(solver.m_Residual, 1.0);
    // A tolerance of 1 is met by the starting residual.
    EXPECT_EQ(solver.Solve(A, b, 1.0, 100, x), CFEMPCGSolver::StatusConverged);
    EXPECT_EQ(solver.m_Iterations, 0);
    EXPECT_EQ(x.norm(), 0.0);
    // A zero right side gives the zero solution at once.
    EXPECT_EQ(solver.Solve(A, Eigen::VectorXd::Zero(25), 1e-12, 100, x),
              CFEMPCGSolver::StatusConverged);
    EXPECT_EQ(x.norm(), 0.0);
}

TEST(PCG, FailuresAreRecordedNotHidden)
{
    CFEMPCGSolver solver;
    Eigen::VectorXd x;
    // Indefinite: no factor exists, and p.q vanishes in the first step.
    Eigen::MatrixXd indefinite(2, 2);
    indefinite << 1, 0, 0, -1;
    Eigen::VectorXd b(2);
    b << 1, 1;
    EXPECT_EQ(solver.Solve(FromDense(indefinite), b, 1e-12, 10, x), CFEMPCGSolver::StatusBreakdown);
    EXPECT_TRUE(x.allFinite());
    // A non-finite right side.
    Eigen::VectorXd bad = Eigen::VectorXd::Ones(25);
    bad[3] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(solver.Solve(Laplacian2D(5), bad, 1e-12, 10, x), CFEMPCGSolver::StatusNotFinite);
    // Sizes that do not agree, and an empty system.
    EXPECT_EQ(solver.Solve(Laplacian2D(5), Eigen::VectorXd::Ones(3), 1e-12, 10, x),
              CFEMPCGSolver::StatusNoSystem);
    EXPECT_EQ(solver.Solve(Sparse(), Eigen::VectorXd(), 1e-12, 10, x), CFEMPCGSolver::StatusNoSystem);
    // The iteration limit on a system that needs more steps.
    EXPECT_EQ(solver.Solve(Laplacian2D(20), Eigen::VectorXd::Ones(400), 1e-14, 2, x),
              CFEMPCGSolver::StatusIterationLimit);
    EXPECT_EQ(solver.m_Iterations, 2);
    EXPECT_GT(solver.m_Residual, 1e-14);
}
