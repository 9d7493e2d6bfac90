/*
 * Common base of the strength methods; it has no data members.
 */
#include "FEMMethodMI.h"

CFEMMethodMI::CFEMMethodMI()
{
}

CFEMMethodMI::CFEMMethodMI(const CFEMMethodMI& other) = default;

CFEMMethodMI& CFEMMethodMI::operator=(const CFEMMethodMI& other) = default;

CFEMMethodMI::~CFEMMethodMI()
{
}
