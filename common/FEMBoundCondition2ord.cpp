#include "FEMBoundCondition2ord.h"

#include "FEMBoundCondFunction.h"
#include "FEMBoundCondFunctionConst.h"

CFEMBoundCondition2ord::CFEMBoundCondition2ord()
    : CFEMBoundCondition(0, 2)
{
}

CFEMBoundCondition2ord::CFEMBoundCondition2ord(int number)
    : CFEMBoundCondition(number, 2), ValueFunction(new CFEMBoundCondFunctionConst(0.0))
{
}

CFEMBoundCondition2ord::CFEMBoundCondition2ord(int number, double value)
    : CFEMBoundCondition(number, 2), ValueFunction(new CFEMBoundCondFunctionConst(value))
{
}

CFEMBoundCondition2ord::CFEMBoundCondition2ord(int number, CFEMBoundCondFunction* valueFunction)
    : CFEMBoundCondition(number, 2)
{
    ValueFunction = valueFunction ? valueFunction->Clone() : new CFEMBoundCondFunctionConst(0.0);
}

CFEMBoundCondition2ord::CFEMBoundCondition2ord(CFEMBoundCondition2ord* other)
    : CFEMBoundCondition(0, 2)
{
    if (!other)
        return;
    Number = other->Number;
    Type = other->Type;
    if (other->ValueFunction)
        ValueFunction = other->ValueFunction->Clone();
}

CFEMBoundCondition2ord::~CFEMBoundCondition2ord()
{
    delete ValueFunction;
}

CFEMBoundCondition* CFEMBoundCondition2ord::Clone()
{
    return new CFEMBoundCondition2ord(this);
}

double CFEMBoundCondition2ord::GetValue(double x, double y, double t)
{
    return ValueFunction ? ValueFunction->GetValue(x, y, t) : 0.0;
}

double CFEMBoundCondition2ord::GetCoef(double, double, double)
{
    return 0.0;
}

double CFEMBoundCondition2ord::GetValue2(double, double, double)
{
    return 0.0;
}

CFEMBoundCondFunction* CFEMBoundCondition2ord::GetValueFunction()
{
    return ValueFunction;
}

CFEMBoundCondFunction* CFEMBoundCondition2ord::GetCoefFunction()
{
    return nullptr;
}

CFEMBoundCondFunction* CFEMBoundCondition2ord::GetValue2Function()
{
    return nullptr;
}
