#include "FEMMethodMI.h"

CFEMMethodMI::CFEMMethodMI()
{
}

CFEMMethodMI::CFEMMethodMI(const CFEMMethodMI&)
{
}

CFEMMethodMI& CFEMMethodMI::operator=(const CFEMMethodMI&)
{
    return *this;
}

CFEMMethodMI::~CFEMMethodMI()
{
}
