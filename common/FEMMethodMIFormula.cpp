#include "FEMMethodMIFormula.h"

#include <cmath>

CFEMMethodMIFormula::CFEMMethodMIFormula()
    : A(0.0), M(0.0), B(0.0)
{
}

CFEMMethodMIFormula::CFEMMethodMIFormula(const CFEMMethodMIFormula& other)
    : CFEMMethodMI(other), A(other.A), M(other.M), B(other.B)
{
}

CFEMMethodMIFormula& CFEMMethodMIFormula::operator=(const CFEMMethodMIFormula& other)
{
    CFEMMethodMI::operator=(other);
    A = other.A;
    M = other.M;
    B = other.B;
    return *this;
}

CFEMMethodMIFormula::~CFEMMethodMIFormula()
{
}

double CFEMMethodMIFormula::GetAllowableIntensity(CFEMFieldLine*, double gap, int, int)
{
    return A * std::pow(gap, -M) + B;
}
