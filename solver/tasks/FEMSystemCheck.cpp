/*
 * Screens a linear system and its material coefficients before solving. Both checks are read-only,
 * and stop at the first failing entry or region.
 */
#include "FEMSystemCheck.h"

#include "FEMElement.h"
#include "FEMRegion.h"

#include <cfloat>
#include <cmath>

bool CFEMSystemCheck::IsSolvable(const Eigen::SparseMatrix<double>& A, const Eigen::VectorXd& b)
{
    if (A.rows() != A.cols() || A.rows() != b.size() || A.rows() == 0)
        return false;
    // Squaring a diagonal at or above this bound stays in the normal double range. A diagonal
    // missing from the pattern reads as 0 and fails too.
    const double floor = std::sqrt(DBL_MIN);
    double smallest = 0.0;
    double largest = 0.0;
    const Eigen::Index n = A.rows();
    for (Eigen::Index k = 0; k < n; ++k)
    {
        const double d = A.coeff(k, k);
        // Written so that a value that is not a number fails.
        if (!(d >= floor) || !std::isfinite(d))
            return false;
        if (k == 0 || d < smallest)
            smallest = d;
        if (d > largest)
            largest = d;
    }
    // With a largest entry of 1, a smallest of 1e-17 fails, being below about 2.2e-16.
    return smallest >= DBL_EPSILON * largest;
}

bool CFEMSystemCheck::HasPositiveCoefficients(const std::vector<CFEMElement*>& elements, bool permeability)
{
    CFEMRegion* last = nullptr;
    for (const CFEMElement* element : elements)
    {
        CFEMRegion* region = element ? element->Region : nullptr;
        // Skips repeated lookups for runs of elements in one region.
        if (!region || region == last)
            continue;
        last = region;
        const double value = permeability ? region->GetMu() : region->GetEps();
        if (!(value > 0.0))
            return false;
    }
    return true;
}
