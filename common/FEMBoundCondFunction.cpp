#include "FEMBoundCondFunction.h"

CFEMBoundCondFunction::CFEMBoundCondFunction() = default;

CFEMBoundCondFunction::CFEMBoundCondFunction(const CFEMBoundCondFunction&)
{
}

CFEMBoundCondFunction& CFEMBoundCondFunction::operator=(const CFEMBoundCondFunction&)
{
    return *this;
}

CFEMBoundCondFunction::~CFEMBoundCondFunction() = default;
