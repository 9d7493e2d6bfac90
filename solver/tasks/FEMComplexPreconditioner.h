#pragma once

#include "SoltraneExport.h"

#include "FEMComplexSystem.h"

// Incomplete Cholesky factor of a complex symmetric matrix, A ~ L * L^T (no
// conjugation), with no fill-in: L has the pattern of A's lower triangle and
// the diagonal. The square roots are the principal complex ones. A zero or
// non-finite pivot restarts the factorisation with a growing diagonal shift.
class SOLTRANE_API CFEMComplexPreconditioner
{
public:
    CFEMComplexPreconditioner();

    // Factors the lower triangle of the square matrix; false when it is empty
    // or not square, or no shift gives a usable factor.
    bool Compute(const FEMComplexMatrix& matrix);
    bool IsValid() const { return m_Valid; }
    // The diagonal shift the factor needed, relative to the largest diagonal magnitude.
    double GetShift() const { return m_Shift; }
    const FEMComplexMatrix& GetFactor() const { return m_Factor; }

    // L^-1 v, L^-T v and M^-1 v = L^-T L^-1 v.
    FEMComplexVector SolveLower(const FEMComplexVector& v) const;
    FEMComplexVector SolveUpper(const FEMComplexVector& v) const;
    FEMComplexVector Solve(const FEMComplexVector& v) const;
    // The conjugate-transposed forms: L^-H v, conj(L)^-1 v and M^-H v.
    FEMComplexVector SolveLowerAdjoint(const FEMComplexVector& v) const;
    FEMComplexVector SolveUpperAdjoint(const FEMComplexVector& v) const;
    FEMComplexVector SolveAdjoint(const FEMComplexVector& v) const;

private:
    bool Factor(double shift);

    FEMComplexMatrix m_Lower;   // the lower triangle of the matrix with every diagonal
    FEMComplexMatrix m_Factor;
    bool m_Valid;
    double m_Shift;
};
