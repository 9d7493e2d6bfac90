/*
 * Defines the abstract base's special members, all defaulted, out of line.
 */
#include "FEMFunction.h"

CFEMFunction::CFEMFunction() = default;

CFEMFunction::CFEMFunction(const CFEMFunction& other) = default;

CFEMFunction& CFEMFunction::operator=(const CFEMFunction& other) = default;

CFEMFunction::~CFEMFunction() = default;
