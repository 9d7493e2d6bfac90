/*
 * Computes the allowable strength from a power of the gap, with the coefficient chosen by bound
 * type and the scale by curve class. The field line is not used.
 */
#include "FEMMethodMIWeidmann.h"

#include <cmath>

CFEMMethodMIWeidmann::CFEMMethodMIWeidmann()
    : C1(17.5), C2(21.5), M(0.37), RaisedBound13(false), K01(0.9), K3(1.7), K4(2.3)
{
}

CFEMMethodMIWeidmann::CFEMMethodMIWeidmann(const CFEMMethodMIWeidmann& other) = default;

CFEMMethodMIWeidmann& CFEMMethodMIWeidmann::operator=(const CFEMMethodMIWeidmann& other) = default;

CFEMMethodMIWeidmann::~CFEMMethodMIWeidmann()
{
}

double CFEMMethodMIWeidmann::GetAllowableIntensity(CFEMFieldLine*, double gap, int curveClass, int boundType)
{
    const bool raised = boundType == 2 || boundType == 7 || (RaisedBound13 && (boundType == 1 || boundType == 3));
    double e = std::pow(gap, -M) * (raised ? C2 : C1);
    switch (curveClass)
    {
    case 0:
    case 1: e *= K01; break;
    case 3: e *= K3; break;
    case 4: e *= K4; break;
    // Class 2 is the unscaled reference, and unknown classes are treated like it. At gap 1, bound
    // type 2 gives 21.5 here and 36.55 for class 3.
    default: break;
    }
    return e;
}
