/*
 * Solves the system by building two mutually orthogonal vector sequences whose coefficients form a
 * tridiagonal matrix, one column per pass. Each new column is rotated to triangular form as it
 * arrives, so only the last two rotations and the last two directions have to be kept. The
 * resulting step updates x and the residual, and the controller judges that residual. New vectors
 * are scaled and shifted into place only after the stopping test.
 */
#include "FEMComplexQMR.h"

#include "FEMComplexIteration.h"
#include "FEMComplexPreconditioner.h"

#include <cmath>

namespace
{
// Rotation [c s; -conj(s) c] with real c that turns (a, b) into (r, 0).
void MakeRotation(const FEMComplex& a, const FEMComplex& b, double& c, FEMComplex& s, FEMComplex& r)
{
    const double absA = std::abs(a);
    const double absB = std::abs(b);
    // Nothing has to be eliminated, so the rotation is the identity; this also covers the case
    // where both inputs are zero.
    if (absB == 0.0)
    {
        c = 1.0;
        s = FEMComplex(0.0, 0.0);
        r = a;
        return;
    }
    if (absA == 0.0)
    {
        c = 0.0;
        s = FEMComplex(1.0, 0.0);
        r = b;
        return;
    }
    const double norm = std::hypot(absA, absB);
    // The phase of a is carried into s and r so that c can stay real. For a = 3 and b = 4 this
    // gives c = 0.6, s = 0.8 and r = 5.
    const FEMComplex phase = a / absA;
    c = absA / norm;
    s = phase * std::conj(b) / norm;
    r = phase * norm;
}

void Rotate(double c, const FEMComplex& s, FEMComplex& x, FEMComplex& y)
{
    // Held in a temporary because the second row still needs the old x.
    const FEMComplex top = c * x + s * y;
    y = -std::conj(s) * x + c * y;
    x = top;
}
}

void CFEMComplexQMR::Solve(const FEMComplexMatrix& matrix, FEMComplexVector& x, const FEMComplexVector& b,
                           const CFEMComplexPreconditioner& preconditioner, CFEMComplexIteration& iteration)
{
    const int n = static_cast<int>(b.size());
    FEMComplexVector r = b - matrix * x;
    if (iteration.Finished(r.norm()))
        return;
    FEMComplexVector v = preconditioner.SolveLower(r);
    const double beta0 = v.norm();
    // The negated comparison also catches NaN, which a plain test for zero or less would let
    // through.
    if (!(beta0 > 0.0) || !std::isfinite(beta0))
    {
        iteration.Fail(CFEMComplexIteration::Breakdown);
        return;
    }
    v /= beta0;
    FEMComplexVector w = v;   // w^H v = 1
    FEMComplexVector vPrevious = FEMComplexVector::Zero(n);
    FEMComplexVector wPrevious = FEMComplexVector::Zero(n);
    FEMComplex super(0.0, 0.0);   // beta_j, entry above the diagonal of column j
    FEMComplex sub(0.0, 0.0);     // delta_j, entry below the diagonal of column j - 1

    // Search directions in the space of x and their products with A.
    FEMComplexVector d1 = FEMComplexVector::Zero(n), d2 = FEMComplexVector::Zero(n);
    FEMComplexVector s1 = FEMComplexVector::Zero(n), s2 = FEMComplexVector::Zero(n);
    // Identity rotations and zero directions let the first two columns run through the same code
    // as the later ones.
    double c1 = 1.0, c2 = 1.0;
    FEMComplex sn1(0.0, 0.0), sn2(0.0, 0.0);
    FEMComplex g(beta0, 0.0);

    for (;;)
    {
        const FEMComplexVector y = preconditioner.SolveUpper(v);
        const FEMComplexVector t = matrix * y;
        const FEMComplexVector av = preconditioner.SolveLower(t);
        const FEMComplex alpha = w.dot(av);   // w^H A v
        // Removes the parts along the last two right vectors; what remains is the next right
        // vector before scaling.
        FEMComplexVector vNext = av - alpha * v - super * vPrevious;
        // adjoint of L^-1 A L^-T applied to w
        const FEMComplexVector aw =
            preconditioner.SolveUpperAdjoint(matrix.adjoint() * preconditioner.SolveLowerAdjoint(w));
        FEMComplexVector wNext = aw - std::conj(alpha) * w - std::conj(sub) * wPrevious;
        const double subNext = vNext.norm();

        // Column j of the tridiagonal matrix: rows j-2 (zero), j-1, j, j+1.
        FEMComplex e0(0.0, 0.0), e1 = super, e2 = alpha;
        // The older rotation comes first, as it acts on rows j-2 and j-1 and changes the entry
        // that the next one combines with row j.
        Rotate(c2, sn2, e0, e1);
        Rotate(c1, sn1, e1, e2);
        double c;
        FEMComplex sn, diagonal;
        // The new rotation removes the entry below the diagonal and leaves the divisor for the new
        // direction.
        MakeRotation(e2, FEMComplex(subNext, 0.0), c, sn, diagonal);
        if (diagonal == FEMComplex(0.0, 0.0) || !std::isfinite(std::abs(diagonal)))
        {
            iteration.Fail(CFEMComplexIteration::Breakdown);
            return;
        }
        // The rotated right side splits into tau, the final weight of this column, and g, which
        // passes on to the next one.
        const FEMComplex tau = c * g;
        g = -std::conj(sn) * g;

        FEMComplexVector d = (y - e1 * d1 - e0 * d2) / diagonal;
        // Combines the products with A exactly as d combines the directions, so s equals A * d and
        // the residual follows x without another matrix product.
        FEMComplexVector s = (t - e1 * s1 - e0 * s2) / diagonal;
        x += tau * d;
        r -= tau * s;
        // After the swaps d1 holds the newest direction and d2 the one before it; s1 and s2 move
        // in the same way.
        d2.swap(d1);
        d1.swap(d);
        s2.swap(s1);
        s1.swap(s);
        c2 = c1;
        sn2 = sn1;
        c1 = c;
        sn1 = sn;

        iteration.Next();
        if (iteration.Finished(r.norm()))
            return;
        // Comes after the convergence test, so a solution reached in this step is reported as
        // converged, not as a breakdown.
        if (subNext == 0.0)
        {
            // Invariant subspace: the Krylov space holds the solution up to rounding.
            iteration.Fail(CFEMComplexIteration::Breakdown);
            return;
        }
        vNext /= subNext;
        const FEMComplex superNext = wNext.dot(vNext);   // wNext^H vNext
        if (superNext == FEMComplex(0.0, 0.0) || !std::isfinite(std::abs(superNext)))
        {
            iteration.Fail(CFEMComplexIteration::Breakdown);
            return;
        }
        // Restores w^H v = 1. If the product is 2i, dividing wNext by its conjugate -2i divides
        // the product by 2i, which gives 1.
        wNext /= std::conj(superNext);
        vPrevious.swap(v);
        v.swap(vNext);
        wPrevious.swap(w);
        w.swap(wNext);
        // The same product is the entry above the diagonal in the next column, so it is kept for
        // the next pass.
        super = superNext;
        sub = FEMComplex(subNext, 0.0);
    }
}
