/*
 * Solves a symmetric sparse system by conjugate gradients, preconditioned with an incomplete
 * Cholesky factor. Solve checks the sizes and hands over to one of two paths: SolveAssembled
 * iterates on the Eigen matrix with the factor kept in m_Factor, while SolveOrdered renumbers the
 * unknowns and iterates on a local CFEMOrderedSystem. Both start from x = 0, raise the diagonal
 * shift until a factor exists, go on without a preconditioner if none does, and report through the
 * shared status, iteration count, residual, shift and byte members.
 */
#include "FEMPCGSolver.h"

#include "FEMCancelProbe.h"
#include "FEMOrderedSystem.h"
#include "FEMSolveOrder.h"

#include <cmath>
#include <cstdio>
#include <vector>

// By default exact zeros are left out of both the matrix and the factor, and the factor is kept in
// double precision.
CFEMPCGSolver::CFEMPCGSolver()
    : m_Path(PathOrdered), m_Order(CFEMSolveOrder::OrderReverseCM), m_DropZeros(true),
      m_ZerosInFactor(false), m_SingleFactor(false), m_Status(StatusNoSystem), m_Iterations(0), m_Residual(0.0),
      m_Shift(0.0), m_Bytes(0.0), m_HasFactor(false)
{
}

CFEMPCGSolver::~CFEMPCGSolver() {}

// Factorizes column by column within the pattern of the lower triangle, overwriting the copied
// values. For the matrix 9, 3 / 3, 2 and shift 0, column 0 becomes 3, 1, the next diagonal drops
// to 2 - 1 = 1, and column 1 becomes 1.
bool CFEMPCGSolver::FactorizeShifted(const Eigen::SparseMatrix<double>& A, double shift)
{
    // A fresh copy for every attempt, since a failed one leaves the values half factorized.
    m_Factor = A.triangularView<Eigen::Lower>();
    m_Factor.makeCompressed();
    const int n = static_cast<int>(m_Factor.cols());
    const int* outer = m_Factor.outerIndexPtr();
    const int* inner = m_Factor.innerIndexPtr();
    double* value = m_Factor.valuePtr();
    for (int k = 0; k < n; ++k)
    {
        // Rows ascend within a column, so in a lower triangle the diagonal has to be the first
        // entry. The solves in ApplyPreconditioner rely on that place as well.
        if (outer[k] == outer[k + 1] || inner[outer[k]] != k)
        {
            std::fprintf(stderr, "IC Preconditioner: diagonal not found! %d\n", k);
            return false;
        }
        value[outer[k]] *= 1.0 + shift;
    }
    for (int k = 0; k < n; ++k)
    {
        const int first = outer[k];
        const int end = outer[k + 1];
        double d = value[first];
        // The negated comparison also rejects NaN.
        if (!(d > 0.0) || !std::isfinite(d))
            return false;
        d = std::sqrt(d);
        value[first] = d;
        for (int p = first + 1; p < end; ++p)
            value[p] /= d;
        // Update the later columns only where the pattern has entries.
        for (int pa = first + 1; pa < end; ++pa)
        {
            const int j = inner[pa];
            const double lj = value[pa];
            int q = outer[j];
            const int qEnd = outer[j + 1];
            // Walks columns k and j together, both in ascending row order. Starting at pa makes
            // the first row j itself, so the diagonal of column j is reduced by lj * lj; products
            // that fall outside the pattern are dropped.
            for (int pb = pa; pb < end && q < qEnd; ++pb)
            {
                const int i = inner[pb];
                while (q < qEnd && inner[q] < i)
                    ++q;
                if (q < qEnd && inner[q] == i)
                    value[q] -= value[pb] * lj;
            }
        }
    }
    return true;
}

// Tries the plain matrix first, then growing shifts. m_Shift ends as 0 for no shift, the shift
// that worked, or -1 when there is no factor.
bool CFEMPCGSolver::Factorize(const Eigen::SparseMatrix<double>& A)
{
    m_HasFactor = false;
    m_Shift = 0.0;
    if (A.rows() != A.cols() || A.rows() == 0)
        return false;
    if (FactorizeShifted(A, 0.0))
    {
        m_HasFactor = true;
        return true;
    }
    // A missing diagonal is not cured by a shift.
    for (double shift = 1e-3; shift < 1e6; shift *= 2.0)
    {
        CFEMCancelProbe::Check();
        if (FactorizeShifted(A, shift))
        {
            m_Shift = shift;
            m_HasFactor = true;
            return true;
        }
    }
    // Drops the remains of the last attempt, so they are not counted in m_Bytes.
    m_Factor.resize(0, 0);
    m_Shift = -1.0;
    return false;
}

// Solves with L and then its transpose, in place in z. Without a factor of matching size z stays a
// copy of r, which turns the iteration into plain conjugate gradients.
void CFEMPCGSolver::ApplyPreconditioner(const Eigen::VectorXd& r, Eigen::VectorXd& z) const
{
    z = r;
    if (!m_HasFactor || m_Factor.cols() != r.size())
        return;
    const int n = static_cast<int>(m_Factor.cols());
    const int* outer = m_Factor.outerIndexPtr();
    const int* inner = m_Factor.innerIndexPtr();
    const double* value = m_Factor.valuePtr();
    // Forward: once z[j] is known, column j of L removes its share from the later unknowns.
    for (int j = 0; j < n; ++j)
    {
        double y = z[j] / value[outer[j]];
        z[j] = y;
        for (int p = outer[j] + 1; p < outer[j + 1]; ++p)
            z[inner[p]] -= value[p] * y;
    }
    // Backward: column j of L serves as row j of the transpose, and the entries of z below j are
    // already final.
    for (int j = n - 1; j >= 0; --j)
    {
        double s = z[j];
        for (int p = outer[j] + 1; p < outer[j + 1]; ++p)
            s -= value[p] * z[inner[p]];
        z[j] = s / value[outer[j]];
    }
}

// On a size mismatch or an empty system x is left untouched.
int CFEMPCGSolver::Solve(const Eigen::SparseMatrix<double>& A, const Eigen::VectorXd& b,
                         double tolerance, int maxIterations, Eigen::VectorXd& x)
{
    m_Iterations = 0;
    m_Residual = 0.0;
    m_Bytes = 0.0;
    const Eigen::Index n = b.size();
    if (A.rows() != n || A.cols() != n || n == 0)
    {
        m_Status = StatusNoSystem;
        return m_Status;
    }
    if (m_Path == PathOrdered)
        return SolveOrdered(A, b, tolerance, maxIterations, x);
    return SolveAssembled(A, b, tolerance, maxIterations, x);
}

// The textbook iteration, with a separate pass for each vector operation. The residual is updated
// from step to step, not recomputed from b - A x.
int CFEMPCGSolver::SolveAssembled(const Eigen::SparseMatrix<double>& A, const Eigen::VectorXd& b,
                                  double tolerance, int maxIterations, Eigen::VectorXd& x)
{
    const Eigen::Index n = b.size();
    x = Eigen::VectorXd::Zero(n);
    Factorize(A);
    // 12 bytes per stored entry are an 8-byte value and a 4-byte row index; the vectors are x, b,
    // r, z, p and q.
    m_Bytes = static_cast<double>(A.nonZeros()) * 12.0 + static_cast<double>(m_Factor.nonZeros()) * 12.0 +
              static_cast<double>(n) * 6.0 * sizeof(double);

    double normb = b.norm();
    // For b = 0 this avoids 0 / 0: the residual becomes 0 and x = 0 is accepted under any
    // tolerance that is not negative.
    if (normb == 0.0)
        normb = 1.0;
    Eigen::VectorXd r = b;
    m_Residual = r.norm() / normb;
    if (!std::isfinite(m_Residual))
    {
        m_Status = StatusNotFinite;
        return m_Status;
    }
    if (m_Residual <= tolerance)
    {
        m_Status = StatusConverged;
        return m_Status;
    }
    Eigen::VectorXd z(n), p(n), q(n);
    double rhoPrevious = 1.0;
    // Stands if the loop runs out, or does not run at all because maxIterations is below 1.
    m_Status = StatusIterationLimit;
    for (int i = 1; i <= maxIterations; ++i)
    {
        CFEMCancelProbe::Check();
        ApplyPreconditioner(r, z);
        double rho = r.dot(z);
        if (!std::isfinite(rho))
        {
            m_Status = StatusNotFinite;
            break;
        }
        // rho is r.z and is positive for a positive definite preconditioner while r is not 0.
        // Going on with another sign would spoil the next direction.
        if (!(rho > 0.0))
        {
            m_Status = StatusBreakdown;
            break;
        }
        if (i == 1)
            p = z;
        else
            p = z + (rho / rhoPrevious) * p;
        q.noalias() = A * p;
        double pq = p.dot(q);
        if (!std::isfinite(pq))
        {
            m_Status = StatusNotFinite;
            break;
        }
        // A direction with p.Ap not above 0 shows that A is not positive definite here, and alpha
        // would be meaningless. x keeps the value from the previous step.
        if (!(pq > 0.0))
        {
            m_Status = StatusBreakdown;
            break;
        }
        double alpha = rho / pq;
        x += alpha * p;
        r -= alpha * q;
        m_Iterations = i;
        m_Residual = r.norm() / normb;
        if (!std::isfinite(m_Residual))
        {
            m_Status = StatusNotFinite;
            break;
        }
        if (m_Residual <= tolerance)
        {
            m_Status = StatusConverged;
            break;
        }
        rhoPrevious = rho;
    }
    // A small residual does not rule out an overflow in x, so this overrides even a converged
    // status.
    if (m_Status != StatusNotFinite && !x.allFinite())
        m_Status = StatusNotFinite;
    return m_Status;
}

// The same method as SolveAssembled, but with fewer passes over memory per step. b is permuted on
// entry and x back on exit; in between, the vectors use the new numbering.
int CFEMPCGSolver::SolveOrdered(const Eigen::SparseMatrix<double>& A, const Eigen::VectorXd& b,
                                double tolerance, int maxIterations, Eigen::VectorXd& x)
{
    const int n = static_cast<int>(b.size());
    // Exact zeros are kept in the factor's pattern but left out of the product. Graph and Build
    // must then both keep them, hence the same expression in the two calls.
    const bool separate = m_DropZeros && m_ZerosInFactor;
    std::vector<int> order;
    {
        std::vector<int> start, neighbours;
        CFEMOrderedSystem::Graph(A, m_DropZeros && !separate, start, neighbours);
        CFEMSolveOrder::Compute(m_Order, n, start.data(), neighbours.data(), order);
    }
    CFEMOrderedSystem system;
    int missing = -1;
    // The factor of this path lives in the local system, so any factor left by an earlier
    // assembled solve is discarded.
    m_HasFactor = false;
    m_Factor.resize(0, 0);
    m_Shift = 0.0;
    if (!system.Build(A, order, m_DropZeros && !separate, missing))
    {
        // A missing diagonal is not cured by a shift: no preconditioner.
        std::fprintf(stderr, "IC Preconditioner: diagonal not found! %d\n", missing);
        m_Shift = -1.0;
    }
    else if (!system.Factorize(0.0, m_SingleFactor))
    {
        m_Shift = -1.0;
        for (double shift = 1e-3; shift < 1e6; shift *= 2.0)
        {
            CFEMCancelProbe::Check();
            if (system.Factorize(shift, m_SingleFactor))
            {
                m_Shift = shift;
                break;
            }
        }
    }
    // Has to follow the last Factorize, because releasing the values rules out another one.
    if (separate)
    {
        system.SeparateProduct();
        system.ReleaseFactorValues();
    }
    x = Eigen::VectorXd::Zero(n);
    std::vector<double> xs(static_cast<size_t>(n), 0.0), r(static_cast<size_t>(n));
    double normb = 0.0;
    for (int k = 0; k < n; ++k)
    {
        // order[new] = old: with order = 2, 0, 1 the first entry of r is b[2], and the first entry
        // of xs later goes back to x[2].
        r[k] = b[order[k]];
        normb += r[k] * r[k];
    }
    normb = std::sqrt(normb);
    const double start = normb;
    if (normb == 0.0)
        normb = 1.0;
    m_Bytes = system.GetBytes() + static_cast<double>(n) * (sizeof(int) + 5.0 * sizeof(double));
    // This is 1 for an ordinary b and 0 for b = 0; an infinite norm gives NaN and is caught below.
    m_Residual = start / normb;
    if (!std::isfinite(m_Residual))
    {
        m_Status = StatusNotFinite;
        return m_Status;
    }
    if (m_Residual <= tolerance)
    {
        m_Status = StatusConverged;
        return m_Status;
    }
    std::vector<double> z(static_cast<size_t>(n)), p(static_cast<size_t>(n)), q(static_cast<size_t>(n));
    double rhoPrevious = 1.0;
    // x += alpha p of a step is made in the next step's product pass, or at the end.
    double alpha = 0.0;
    bool pending = false;
    m_Status = StatusIterationLimit;
    for (int i = 1; i <= maxIterations; ++i)
    {
        CFEMCancelProbe::Check();
        const double rho = system.Precondition(r.data(), z.data());
        if (!std::isfinite(rho))
        {
            m_Status = StatusNotFinite;
            break;
        }
        if (!(rho > 0.0))
        {
            m_Status = StatusBreakdown;
            break;
        }
        // A beta of 0 in the first step makes p = z. The same pass first applies the x update
        // still owed from the previous step, while p holds the old direction.
        const double pq = system.UpdateAndMultiply(z.data(), i == 1 ? 0.0 : rho / rhoPrevious, p.data(),
                                                   q.data(), pending ? xs.data() : nullptr, alpha);
        // The owed update is done now, so a break below must not let the final loop add it a
        // second time.
        pending = false;
        if (!std::isfinite(pq))
        {
            m_Status = StatusNotFinite;
            break;
        }
        if (!(pq > 0.0))
        {
            m_Status = StatusBreakdown;
            break;
        }
        alpha = rho / pq;
        pending = true;
        double rr = 0.0;
        for (int k = 0; k < n; ++k)
        {
            r[k] -= alpha * q[k];
            rr += r[k] * r[k];
        }
        m_Iterations = i;
        m_Residual = std::sqrt(rr) / normb;
        if (!std::isfinite(m_Residual))
        {
            m_Status = StatusNotFinite;
            break;
        }
        if (m_Residual <= tolerance)
        {
            m_Status = StatusConverged;
            break;
        }
        rhoPrevious = rho;
    }
    bool finite = true;
    for (int k = 0; k < n; ++k)
    {
        // The last step's update is still owed after convergence, at the iteration limit, or when
        // the loop stopped at rho. p has not been overwritten in these cases, so alpha and p still
        // belong together.
        if (pending)
            xs[k] += alpha * p[k];
        x[order[k]] = xs[k];
        finite = finite && std::isfinite(xs[k]);
    }
    if (m_Status != StatusNotFinite && !finite)
        m_Status = StatusNotFinite;
    return m_Status;
}
