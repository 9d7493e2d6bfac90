/*
 * Computes the allowable strength from a coefficient picked by curve class and a fixed power of
 * the gap, then adjusts it by bound type. The field line is read only for the inclination
 * correction.
 */
#include "FEMMethodMIVIT.h"

#include "FEMFieldLine.h"

#include <algorithm>
#include <cmath>

CFEMMethodMIVIT::CFEMMethodMIVIT()
    : A01(6.5), A2(7.2), A3(12.8), A4(20.0), InclinationBound56(true), InclinationBound013(false),
      Divisor(1.15), RaiseFactor(1.2)
{
}

CFEMMethodMIVIT::CFEMMethodMIVIT(const CFEMMethodMIVIT& other) = default;

CFEMMethodMIVIT& CFEMMethodMIVIT::operator=(const CFEMMethodMIVIT& other) = default;

CFEMMethodMIVIT::~CFEMMethodMIVIT()
{
}

double CFEMMethodMIVIT::GetAllowableIntensity(CFEMFieldLine* line, double gap, int curveClass, int boundType)
{
    double coefficient;
    switch (curveClass)
    {
    case 0:
    case 1: coefficient = A01; break;
    case 2: coefficient = A2; break;
    case 3: coefficient = A3; break;
    case 4: coefficient = A4; break;
    // An unknown curve class yields 0, before any adjustment.
    default: return 0.0;
    }
    // The factor 0.1 turns mm into cm. A 10 mm gap makes the power 1, so class 0 gives 6.5 / 1.15,
    // about 5.65.
    double e = coefficient * std::pow(0.1 * gap, -0.37) / Divisor;

    if (boundType == 2 || boundType == 7)
        e *= RaiseFactor;

    const bool correct = (InclinationBound56 && (boundType == 5 || boundType == 6)) ||
                         (InclinationBound013 && (boundType == 0 || boundType == 1 || boundType == 3));
    if (correct && line)
    {
        // The far point is the one of the last field-strength entry, within the point list.
        const size_t count = std::min(line->Points.size(), line->Em.size());
        if (count > 0)
        {
            const CFEMNodeHelper& first = line->Points[0];
            const CFEMNodeHelper& last = line->Points[count - 1];
            const double dx = std::fabs(last.GetX() - first.GetX());
            const double dy = std::fabs(last.GetY() - first.GetY());
            // The factor falls evenly from 1 for a horizontal line to 0.8 at 45 degrees and stays
            // there when steeper: dx = 4, dy = 2 gives 0.9. Testing dx first avoids dividing by
            // zero.
            if (dx > 0.0 && dy / dx < 1.0)
                e *= 1.0 - 0.2 * (dy / dx);
            else
                e *= 0.8;
        }
    }
    return e;
}
