/*
 * Implements the third kind of condition from three separately owned functions: value, coefficient
 * and second value. Constructors clone what they are given or create constants, evaluation goes
 * through one null-tolerant helper, and the destructor frees all three.
 */
#include "FEMBoundCondition3ord.h"

#include "FEMBoundCondFunction.h"
#include "FEMBoundCondFunctionConst.h"

namespace
{
// Used for functions supplied by a caller, so the new condition has a real function in each place.
CFEMBoundCondFunction* CloneOrZero(CFEMBoundCondFunction* f)
{
    return f ? f->Clone() : new CFEMBoundCondFunctionConst(0.0);
}

// Used when copying a condition: a function missing in the source stays missing in the copy.
CFEMBoundCondFunction* CloneOrNull(CFEMBoundCondFunction* f)
{
    return f ? f->Clone() : nullptr;
}

// A missing function counts as 0.0, so the three evaluators need no checks of their own.
double Evaluate(CFEMBoundCondFunction* f, double x, double y, double t)
{
    return f ? f->GetValue(x, y, t) : 0.0;
}
}

CFEMBoundCondition3ord::CFEMBoundCondition3ord()
    : CFEMBoundCondition(0, 3)
{
}

CFEMBoundCondition3ord::CFEMBoundCondition3ord(int number)
    : CFEMBoundCondition(number, 3),
      ValueFunction(new CFEMBoundCondFunctionConst(0.0)),
      CoefFunction(new CFEMBoundCondFunctionConst(0.0)),
      Value2Function(new CFEMBoundCondFunctionConst(0.0))
{
}

CFEMBoundCondition3ord::CFEMBoundCondition3ord(int number, double value, double coef, double value2)
    : CFEMBoundCondition(number, 3),
      ValueFunction(new CFEMBoundCondFunctionConst(value)),
      CoefFunction(new CFEMBoundCondFunctionConst(coef)),
      Value2Function(new CFEMBoundCondFunctionConst(value2))
{
}

// The arguments are cloned, so the caller keeps ownership of the originals and may delete them
// afterwards.
CFEMBoundCondition3ord::CFEMBoundCondition3ord(int number, CFEMBoundCondFunction* valueFunction,
                                               CFEMBoundCondFunction* coefFunction,
                                               CFEMBoundCondFunction* value2Function)
    : CFEMBoundCondition(number, 3),
      ValueFunction(CloneOrZero(valueFunction)),
      CoefFunction(CloneOrZero(coefFunction)),
      Value2Function(CloneOrZero(value2Function))
{
}

CFEMBoundCondition3ord::CFEMBoundCondition3ord(CFEMBoundCondition3ord* other)
    : CFEMBoundCondition(0, 3)
{
    if (!other)
        return;
    Number = other->Number;
    Type = other->Type;
    // Cloning matters here: sharing the pointers would make both destructors delete the same
    // functions.
    ValueFunction = CloneOrNull(other->ValueFunction);
    CoefFunction = CloneOrNull(other->CoefFunction);
    Value2Function = CloneOrNull(other->Value2Function);
}

// Deleting null is harmless, so missing functions need no test.
CFEMBoundCondition3ord::~CFEMBoundCondition3ord()
{
    delete ValueFunction;
    delete CoefFunction;
    delete Value2Function;
}

CFEMBoundCondition* CFEMBoundCondition3ord::Clone()
{
    return new CFEMBoundCondition3ord(this);
}

double CFEMBoundCondition3ord::GetValue(double x, double y, double t)
{
    return Evaluate(ValueFunction, x, y, t);
}

double CFEMBoundCondition3ord::GetCoef(double x, double y, double t)
{
    return Evaluate(CoefFunction, x, y, t);
}

double CFEMBoundCondition3ord::GetValue2(double x, double y, double t)
{
    return Evaluate(Value2Function, x, y, t);
}

// The pointer is borrowed and becomes invalid once the condition is destroyed.
CFEMBoundCondFunction* CFEMBoundCondition3ord::GetValueFunction()
{
    return ValueFunction;
}

CFEMBoundCondFunction* CFEMBoundCondition3ord::GetCoefFunction()
{
    return CoefFunction;
}

CFEMBoundCondFunction* CFEMBoundCondition3ord::GetValue2Function()
{
    return Value2Function;
}
