#pragma once

#include "SoltraneExport.h"

#include "FEMComplexSystem.h"

class CFEMComplexIteration;
class CFEMComplexPreconditioner;

// Preconditioned bi-conjugate gradients for a general complex matrix: the
// shadow sequence runs with the adjoint matrix and the adjoint preconditioner,
// the scalars with the Hermitian inner product; shadow start = start residual.
class SOLTRANE_API CFEMComplexBiCG
{
public:
    static void Solve(const FEMComplexMatrix& matrix, FEMComplexVector& x, const FEMComplexVector& b,
                      const CFEMComplexPreconditioner& preconditioner, CFEMComplexIteration& iteration);
};
