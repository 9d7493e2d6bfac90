/*
 * Solves the system by advancing a residual and a shadow residual side by side. Each pass
 * preconditions both, extends both search directions, and steps x and the residuals by one common
 * scalar. The iteration controller judges the updated residual and tells the caller through its
 * status why the loop ended.
 */
#include "FEMComplexBiCG.h"

#include "FEMComplexIteration.h"
#include "FEMComplexPreconditioner.h"

void CFEMComplexBiCG::Solve(const FEMComplexMatrix& matrix, FEMComplexVector& x, const FEMComplexVector& b,
                            const CFEMComplexPreconditioner& preconditioner, CFEMComplexIteration& iteration)
{
    FEMComplexVector r = b - matrix * x;
    if (iteration.Finished(r.norm()))
        return;
    FEMComplexVector shadow = r;
    FEMComplexVector p, shadowP;
    FEMComplex rhoPrevious(0.0, 0.0);
    bool first = true;
    for (;;)
    {
        const FEMComplexVector z = preconditioner.Solve(r);
        const FEMComplexVector shadowZ = preconditioner.SolveAdjoint(shadow);
        const FEMComplex rho = shadow.dot(z);   // shadow^H z
        // A zero rho would give a zero step now and a zero divisor for beta in the next pass. A
        // NaN passes this test but reaches the residual norm, where Finished reports it.
        if (rho == FEMComplex(0.0, 0.0))
        {
            iteration.Fail(CFEMComplexIteration::Breakdown);
            return;
        }
        if (first)
        {
            p = z;
            shadowP = shadowZ;
            first = false;
        }
        else
        {
            const FEMComplex beta = rho / rhoPrevious;
            p = z + beta * p;
            // The inner product conjugates its left side, so the shadow scalars are conjugated
            // here to appear unconjugated in the products.
            shadowP = shadowZ + std::conj(beta) * shadowP;
        }
        const FEMComplexVector q = matrix * p;
        const FEMComplexVector shadowQ = matrix.adjoint() * shadowP;
        const FEMComplex pq = shadowP.dot(q);
        if (pq == FEMComplex(0.0, 0.0))
        {
            iteration.Fail(CFEMComplexIteration::Breakdown);
            return;
        }
        const FEMComplex alpha = rho / pq;
        x += alpha * p;
        r -= alpha * q;
        shadow -= std::conj(alpha) * shadowQ;
        iteration.Next();
        if (iteration.Finished(r.norm()))
            return;
        rhoPrevious = rho;
    }
}
