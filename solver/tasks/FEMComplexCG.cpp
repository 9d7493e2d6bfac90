/*
 * Solves the system with a single residual and search direction, needing one matrix product and
 * one preconditioner solve per pass. The controller is asked before the first step, so a good
 * start value returns with x unchanged.
 */
#include "FEMComplexCG.h"

#include "FEMComplexIteration.h"
#include "FEMComplexPreconditioner.h"

#include <cmath>

void CFEMComplexCG::Solve(const FEMComplexMatrix& matrix, FEMComplexVector& x, const FEMComplexVector& b,
                          const CFEMComplexPreconditioner& preconditioner, CFEMComplexIteration& iteration)
{
    FEMComplexVector r = b - matrix * x;
    if (iteration.Finished(r.norm()))
        return;
    FEMComplexVector z = preconditioner.Solve(r);
    FEMComplexVector p = z;
    // Uses the plain transpose because dot would conjugate its left side and break the recurrence
    // for a symmetric, non-Hermitian matrix.
    FEMComplex rho = r.transpose() * z;
    for (;;)
    {
        // Testing at the top covers the first rho and each later one before it divides in beta.
        if (rho == FEMComplex(0.0, 0.0))
        {
            iteration.Fail(CFEMComplexIteration::Breakdown);
            return;
        }
        FEMComplexVector q = matrix * p;
        const FEMComplex pq = p.transpose() * q;
        if (pq == FEMComplex(0.0, 0.0))
        {
            iteration.Fail(CFEMComplexIteration::Breakdown);
            return;
        }
        const FEMComplex alpha = rho / pq;
        x += alpha * p;
        r -= alpha * q;
        iteration.Next();
        if (iteration.Finished(r.norm()))
            return;
        z = preconditioner.Solve(r);
        const FEMComplex rhoNew = r.transpose() * z;
        const FEMComplex beta = rhoNew / rho;
        p = z + beta * p;
        rho = rhoNew;
    }
}
