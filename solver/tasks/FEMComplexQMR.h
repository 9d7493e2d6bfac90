#pragma once

#include "SoltraneExport.h"

#include "FEMComplexSystem.h"

class CFEMComplexIteration;
class CFEMComplexPreconditioner;

// Quasi-minimal residual method for a general complex matrix with the
// preconditioner split into its factors: it runs on L^-1 A L^-T with the
// two-sided Lanczos process (unit right vectors, the left ones scaled to
// biorthogonality) and minimises the quasi-residual by complex Givens
// rotations. The stopping rule sees the true residual b - A x, updated along.
class SOLTRANE_API CFEMComplexQMR
{
public:
    static void Solve(const FEMComplexMatrix& matrix, FEMComplexVector& x, const FEMComplexVector& b,
                      const CFEMComplexPreconditioner& preconditioner, CFEMComplexIteration& iteration);
};
