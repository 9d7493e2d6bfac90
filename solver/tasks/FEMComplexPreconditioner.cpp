/*
 * Builds an approximate triangular factor of a matrix and applies its inverse, or the adjoint of
 * that inverse, to vectors. Compute gathers the lower triangle once, then lets Factor try it with
 * growing shifts until one works. The solves are built from SolveLower and SolveUpper, and the
 * adjoint forms reuse them by conjugating input and output. Until Compute succeeds, the solves
 * hand the vector back unchanged, so a solver then runs unpreconditioned.
 */
#include "FEMComplexPreconditioner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
bool IsFinite(const FEMComplex& z)
{
    return std::isfinite(z.real()) && std::isfinite(z.imag());
}
}

CFEMComplexPreconditioner::CFEMComplexPreconditioner() : m_Valid(false), m_Shift(0.0) {}

bool CFEMComplexPreconditioner::Compute(const FEMComplexMatrix& matrix)
{
    // Dropping the old state first means that a failed call cannot leave an earlier factor in use.
    m_Valid = false;
    m_Shift = 0.0;
    m_Factor.resize(0, 0);
    const int n = static_cast<int>(matrix.rows());
    if (n <= 0 || matrix.cols() != n)
        return false;

    std::vector<Eigen::Triplet<FEMComplex, int>> entries;
    entries.reserve(static_cast<size_t>(matrix.nonZeros()) + static_cast<size_t>(n));
    for (int j = 0; j < n; ++j)
    {
        // Adds a zero for each diagonal, so that the position exists even if the matrix stores
        // none. setFromTriplets sums duplicates, so a stored diagonal keeps its value.
        entries.emplace_back(j, j, FEMComplex(0.0, 0.0));
        for (FEMComplexMatrix::InnerIterator it(matrix, j); it; ++it)
            if (it.row() >= j)
                entries.emplace_back(it.row(), j, it.value());
    }
    m_Lower.resize(n, n);
    m_Lower.setFromTriplets(entries.begin(), entries.end());
    m_Lower.makeCompressed();

    double largest = 0.0;
    for (int j = 0; j < n; ++j)
        largest = std::max(largest, std::abs(m_Lower.coeff(j, j)));
    // An infinite diagonal would make every trial shift infinite or NaN.
    if (!std::isfinite(largest))
        return false;
    // With an all-zero diagonal the shifts would all be zero, so they are scaled by 1 instead.
    if (largest == 0.0)
        largest = 1.0;

    // Unshifted first, then shifts of 1e-3, 4e-3, ... of the largest diagonal.
    double relative = 0.0;
    // The first try has no shift; the other eleven run from 1e-3 up to 1e-3 * 4^10, about 1049
    // times the largest diagonal.
    for (int attempt = 0; attempt < 12; ++attempt)
    {
        if (Factor(relative * largest))
        {
            m_Shift = relative;
            m_Valid = true;
            return true;
        }
        relative = relative == 0.0 ? 1e-3 : relative * 4.0;
    }
    m_Factor.resize(0, 0);
    return false;
}

bool CFEMComplexPreconditioner::Factor(double shift)
{
    // Factor overwrites its working copy, so each attempt must start again from the untouched
    // lower triangle.
    m_Factor = m_Lower;
    const int n = static_cast<int>(m_Factor.cols());
    const int* outer = m_Factor.outerIndexPtr();
    const int* inner = m_Factor.innerIndexPtr();
    FEMComplex* values = m_Factor.valuePtr();

    for (int j = 0; j < n; ++j)
    {
        // The diagonal is the first entry of its column (rows sorted, lower triangle).
        const int first = outer[j];
        const int end = outer[j + 1];
        // The shift joins the diagonal when its column is reached: this factors A + shift * I.
        const FEMComplex pivot = values[first] + shift;
        // The threshold follows the size of the original diagonal: with a diagonal of 2 and no
        // shift, a pivot of magnitude 2e-14 or less is rejected. A zero diagonal without shift
        // fails because equality counts too.
        const double scale = std::max(std::abs(m_Lower.valuePtr()[first]), shift);
        if (!IsFinite(pivot) || std::abs(pivot) <= 1e-14 * scale)
            return false;
        const FEMComplex root = std::sqrt(pivot);
        values[first] = root;
        for (int p = first + 1; p < end; ++p)
            values[p] /= root;
        // Update later columns at positions of their pattern only.
        for (int p = first + 1; p < end; ++p)
        {
            const int k = inner[p];
            const FEMComplex lk = values[p];
            const int* columnBegin = inner + outer[k];
            const int* columnEnd = inner + outer[k + 1];
            // Starting at p keeps the row at or below column k, so the update stays in the lower
            // triangle.
            for (int q = p; q < end; ++q)
            {
                const int i = inner[q];
                // The binary search relies on sorted rows. If column j holds rows 3 and 5, the
                // diagonals of columns 3 and 5 are updated, but entry (5, 3) only if the matrix
                // stores it; otherwise the update is dropped.
                const int* hit = std::lower_bound(columnBegin, columnEnd, i);
                if (hit != columnEnd && *hit == i)
                    values[hit - inner] -= values[q] * lk;
            }
        }
    }
    for (int j = 0; j < n; ++j)
        if (!IsFinite(values[outer[j]]))
            return false;
    return true;
}

FEMComplexVector CFEMComplexPreconditioner::SolveLower(const FEMComplexVector& v) const
{
    if (!m_Valid)
        return v;
    return m_Factor.triangularView<Eigen::Lower>().solve(v);
}

FEMComplexVector CFEMComplexPreconditioner::SolveUpper(const FEMComplexVector& v) const
{
    if (!m_Valid)
        return v;
    // The transpose is taken without conjugation, to match a factorisation into L * L^T.
    return m_Factor.transpose().triangularView<Eigen::Upper>().solve(v);
}

FEMComplexVector CFEMComplexPreconditioner::Solve(const FEMComplexVector& v) const
{
    return SolveUpper(SolveLower(v));
}

FEMComplexVector CFEMComplexPreconditioner::SolveLowerAdjoint(const FEMComplexVector& v) const
{
    // L^-H v = conj(L^-T conj(v))
    return SolveUpper(v.conjugate()).conjugate();
}

FEMComplexVector CFEMComplexPreconditioner::SolveUpperAdjoint(const FEMComplexVector& v) const
{
    // conj(L)^-1 v = conj(L^-1 conj(v))
    return SolveLower(v.conjugate()).conjugate();
}

FEMComplexVector CFEMComplexPreconditioner::SolveAdjoint(const FEMComplexVector& v) const
{
    // L * L^T is symmetric, so its adjoint is just its conjugate, and two conjugations around the
    // normal solve are enough.
    return Solve(v.conjugate()).conjugate();
}
