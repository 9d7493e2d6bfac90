#pragma once

#include "SoltraneExport.h"

#include <Eigen/Core>
#include <Eigen/SparseCore>

#include <vector>

class CFEMElement;

// Whether a task's system can be solved in double precision, checked before any
// iteration (a right side that is not finite is the iteration's to report).
class SOLTRANE_API CFEMSystemCheck
{
public:
    // Status of a task's solve refused here, beside the iteration's own.
    enum { StatusSingular = 10 };

    // A symmetric positive definite matrix has a positive diagonal; an iteration's inner
    // products lose a diagonal entry too small beside the largest one, or whose square
    // underflows.
    static bool IsSolvable(const Eigen::SparseMatrix<double>& A, const Eigen::VectorXd& b);
    // Every meshed region's coefficient is positive: the permittivity, or with
    // permeability set the permeability. A zero coefficient leaves its unknowns uncoupled,
    // which the assembly would otherwise close with a unit diagonal.
    static bool HasPositiveCoefficients(const std::vector<CFEMElement*>& elements, bool permeability);
};
