/*
 * Evaluates a power law of the gap with freely set coefficients, ignoring line, curve class and
 * bound type.
 */
#include "FEMMethodMIFormula.h"

#include <cmath>

CFEMMethodMIFormula::CFEMMethodMIFormula()
    : A(0.0), M(0.0), B(0.0)
{
}

CFEMMethodMIFormula::CFEMMethodMIFormula(const CFEMMethodMIFormula& other) = default;

CFEMMethodMIFormula& CFEMMethodMIFormula::operator=(const CFEMMethodMIFormula& other) = default;

CFEMMethodMIFormula::~CFEMMethodMIFormula()
{
}

double CFEMMethodMIFormula::GetAllowableIntensity(CFEMFieldLine*, double gap, int, int)
{
    // A = 10, M = 0.5, B = 1 and gap 4 give 6.
    return A * std::pow(gap, -M) + B;
}
