#include "FEMFunction.h"

CFEMFunction::CFEMFunction() = default;

CFEMFunction::CFEMFunction(const CFEMFunction&)
{
}

CFEMFunction& CFEMFunction::operator=(const CFEMFunction&)
{
    return *this;
}

CFEMFunction::~CFEMFunction() = default;
