#pragma once

#include "SoltraneExport.h"

#include <Eigen/SparseCore>

// Conjugate gradients preconditioned by an incomplete Cholesky factor without
// fill-in (IC(0)) of a symmetric matrix in compressed columns (both triangles or
// the lower one stored). When a pivot of the factor is not positive, the
// factorisation starts again on A + shift * diag(A), the shift growing from 1e-3.
//
// The ordered path (the default) reads A's lower triangle only, renumbers the
// unknowns for locality (reverse Cuthill-McKee), leaves exact zeros out and iterates
// on that copy; x comes back in the caller's numbering. The assembled path works on
// A as given.
class SOLTRANE_API CFEMPCGSolver
{
public:
    enum
    {
        StatusConverged = 0,
        StatusIterationLimit = 1,
        StatusBreakdown = 2,     // p.q not positive, or a zero z.r before convergence
        StatusNotFinite = 3,     // a non-finite value in the iteration
        StatusNoSystem = 4,      // no matrix, or sizes do not agree
        StatusFactorFailed = 5   // no positive factor even with shifts
    };

    enum { PathAssembled = 0, PathOrdered = 1 };

    CFEMPCGSolver();
    virtual ~CFEMPCGSolver();

    // IC(0) of the lower triangle of A. False when no shift gives a factor.
    bool Factorize(const Eigen::SparseMatrix<double>& A);
    // z = (L L^T)^-1 r with the factor (r copied when there is none).
    void ApplyPreconditioner(const Eigen::VectorXd& r, Eigen::VectorXd& z) const;

    // Solves A x = b from x = 0 until ||r|| / ||b|| <= tolerance (||b|| = 1 when b = 0)
    // or maxIterations steps. Factorises A first. Returns the status (also kept).
    int Solve(const Eigen::SparseMatrix<double>& A, const Eigen::VectorXd& b, double tolerance,
              int maxIterations, Eigen::VectorXd& x);

    const Eigen::SparseMatrix<double>& GetFactor() const { return m_Factor; }

    // Choices of the ordered path.
    int m_Path;
    int m_Order;          // a CFEMSolveOrder kind
    bool m_DropZeros;
    bool m_ZerosInFactor;   // with m_DropZeros: the factor keeps them, the product not
    bool m_SingleFactor;

    int m_Status;
    int m_Iterations;
    double m_Residual;   // final relative residual
    double m_Shift;      // diagonal shift used by the factor (0 without)
    double m_Bytes;      // storage of matrix, factor and vectors of the last solve

private:
    int SolveAssembled(const Eigen::SparseMatrix<double>& A, const Eigen::VectorXd& b,
                       double tolerance, int maxIterations, Eigen::VectorXd& x);
    int SolveOrdered(const Eigen::SparseMatrix<double>& A, const Eigen::VectorXd& b,
                     double tolerance, int maxIterations, Eigen::VectorXd& x);
    bool FactorizeShifted(const Eigen::SparseMatrix<double>& A, double shift);

    Eigen::SparseMatrix<double> m_Factor;   // lower triangle, diagonal first in each column
    bool m_HasFactor;
};
