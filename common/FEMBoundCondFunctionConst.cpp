/*
 * Returns one stored value for every point and position.
 */
#include "FEMBoundCondFunctionConst.h"

CFEMBoundCondFunctionConst::CFEMBoundCondFunctionConst() = default;

CFEMBoundCondFunctionConst::CFEMBoundCondFunctionConst(double value)
    : Value(value)
{
}

// Null leaves the value at 0.0.
CFEMBoundCondFunctionConst::CFEMBoundCondFunctionConst(CFEMBoundCondFunctionConst* other)
{
    if (other)
        Value = other->Value;
}

CFEMBoundCondFunctionConst::CFEMBoundCondFunctionConst(const CFEMBoundCondFunctionConst& other) = default;

CFEMBoundCondFunctionConst& CFEMBoundCondFunctionConst::operator=(const CFEMBoundCondFunctionConst& other) = default;

CFEMBoundCondFunctionConst::~CFEMBoundCondFunctionConst() = default;

int CFEMBoundCondFunctionConst::GetType()
{
    return 1;
}

double CFEMBoundCondFunctionConst::GetValue(double, double, double)
{
    return Value;
}

// Goes through the pointer constructor and hands ownership to the caller. A derived class must
// override this, or its clones would be plain constants.
CFEMBoundCondFunction* CFEMBoundCondFunctionConst::Clone()
{
    return new CFEMBoundCondFunctionConst(this);
}

// Appends, so earlier entries in v are kept; null is ignored.
void CFEMBoundCondFunctionConst::GetParameters(std::vector<double>* v)
{
    if (v)
        v->push_back(Value);
}
