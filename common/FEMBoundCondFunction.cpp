/*
 * Supplies the default copying and virtual destruction for boundary functions; the base holds no
 * data itself.
 */
#include "FEMBoundCondFunction.h"

CFEMBoundCondFunction::CFEMBoundCondFunction() = default;

CFEMBoundCondFunction::CFEMBoundCondFunction(const CFEMBoundCondFunction& other) = default;

CFEMBoundCondFunction& CFEMBoundCondFunction::operator=(const CFEMBoundCondFunction& other) = default;

CFEMBoundCondFunction::~CFEMBoundCondFunction() = default;
