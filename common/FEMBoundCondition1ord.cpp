#include "FEMBoundCondition1ord.h"

#include "FEMBoundCondFunction.h"
#include "FEMBoundCondFunctionConst.h"

CFEMBoundCondition1ord::CFEMBoundCondition1ord()
    : CFEMBoundCondition(0, 1)
{
}

CFEMBoundCondition1ord::CFEMBoundCondition1ord(int number)
    : CFEMBoundCondition(number, 1), ValueFunction(new CFEMBoundCondFunctionConst(0.0))
{
}

CFEMBoundCondition1ord::CFEMBoundCondition1ord(int number, double value)
    : CFEMBoundCondition(number, 1), ValueFunction(new CFEMBoundCondFunctionConst(value))
{
}

CFEMBoundCondition1ord::CFEMBoundCondition1ord(int number, CFEMBoundCondFunction* valueFunction)
    : CFEMBoundCondition(number, 1)
{
    ValueFunction = valueFunction ? valueFunction->Clone() : new CFEMBoundCondFunctionConst(0.0);
}

CFEMBoundCondition1ord::CFEMBoundCondition1ord(CFEMBoundCondition1ord* other)
    : CFEMBoundCondition(0, 1)
{
    if (!other)
        return;
    Number = other->Number;
    Type = other->Type;
    if (other->ValueFunction)
        ValueFunction = other->ValueFunction->Clone();
}

CFEMBoundCondition1ord::~CFEMBoundCondition1ord()
{
    delete ValueFunction;
}

CFEMBoundCondition* CFEMBoundCondition1ord::Clone()
{
    return new CFEMBoundCondition1ord(this);
}

double CFEMBoundCondition1ord::GetValue(double x, double y, double t)
{
    return ValueFunction ? ValueFunction->GetValue(x, y, t) : 0.0;
}

double CFEMBoundCondition1ord::GetCoef(double, double, double)
{
    return 0.0;
}

double CFEMBoundCondition1ord::GetValue2(double, double, double)
{
    return 0.0;
}

CFEMBoundCondFunction* CFEMBoundCondition1ord::GetValueFunction()
{
    return ValueFunction;
}

CFEMBoundCondFunction* CFEMBoundCondition1ord::GetCoefFunction()
{
    return nullptr;
}

CFEMBoundCondFunction* CFEMBoundCondition1ord::GetValue2Function()
{
    return nullptr;
}
