#pragma once

#include "SoltraneExport.h"

#include "FEMComplexSystem.h"

class CFEMComplexIteration;
class CFEMComplexPreconditioner;

// Preconditioned conjugate gradients for complex symmetric matrices (A = A^T,
// not Hermitian). The scalars use the bilinear form x^T y, which keeps the
// short recurrence valid for such matrices (conjugate orthogonal CG).
class SOLTRANE_API CFEMComplexCG
{
public:
    // Improves x in place from its start value; the controller holds the
    // stopping rule and receives the iteration count and status.
    static void Solve(const FEMComplexMatrix& matrix, FEMComplexVector& x, const FEMComplexVector& b,
                      const CFEMComplexPreconditioner& preconditioner, CFEMComplexIteration& iteration);
};
