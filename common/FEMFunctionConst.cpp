/*
 * Implements the property that ignores its coordinates: one stored number is returned for any
 * point asked for.
 */
#include "FEMFunctionConst.h"

CFEMFunctionConst::CFEMFunctionConst() = default;

CFEMFunctionConst::CFEMFunctionConst(double value)
    : Value(value)
{
}

CFEMFunctionConst::CFEMFunctionConst(CFEMFunctionConst* other)
{
    // A null source is accepted and leaves Value at 0.0.
    if (other)
        Value = other->Value;
}

CFEMFunctionConst::CFEMFunctionConst(const CFEMFunctionConst& other) = default;

CFEMFunctionConst& CFEMFunctionConst::operator=(const CFEMFunctionConst& other) = default;

CFEMFunctionConst::~CFEMFunctionConst() = default;

int CFEMFunctionConst::GetType()
{
    return 1;
}

double CFEMFunctionConst::GetValue(double, double)
{
    return Value;
}

CFEMFunction* CFEMFunctionConst::Clone()
{
    // The caller owns the new object.
    return new CFEMFunctionConst(this);
}
