#pragma once

#include "FEMBoundCondFunction.h"
#include "FEMBoundCondFunctionConst.h"
#include "FEMBoundCondition.h"

// The body of a condition of type kType that prescribes one quantity by its value function
// (TCondition derives from it and keeps the class name). Owns the function; a missing
// function evaluates as 0.0.
template <class TCondition, int kType>
class CFEMBoundConditionValueT : public CFEMBoundCondition
{
public:
    CFEMBoundConditionValueT() : CFEMBoundCondition(0, kType) {}
    explicit CFEMBoundConditionValueT(int number)
        : CFEMBoundCondition(number, kType), ValueFunction(new CFEMBoundCondFunctionConst(0.0))
    {
    }
    CFEMBoundConditionValueT(int number, double value)
        : CFEMBoundCondition(number, kType), ValueFunction(new CFEMBoundCondFunctionConst(value))
    {
    }
    // Keeps a clone of the function (a constant 0.0 function for null).
    CFEMBoundConditionValueT(int number, CFEMBoundCondFunction* valueFunction)
        : CFEMBoundCondition(number, kType),
          ValueFunction(valueFunction ? valueFunction->Clone() : new CFEMBoundCondFunctionConst(0.0))
    {
    }
    explicit CFEMBoundConditionValueT(CFEMBoundConditionValueT* other) : CFEMBoundCondition(0, kType)
    {
        if (!other)
            return;
        Number = other->Number;
        Type = other->Type;
        if (other->ValueFunction)
            ValueFunction = other->ValueFunction->Clone();
    }
    CFEMBoundConditionValueT(const CFEMBoundConditionValueT&) = delete;
    CFEMBoundConditionValueT& operator=(const CFEMBoundConditionValueT&) = delete;
    ~CFEMBoundConditionValueT() override { delete ValueFunction; }

    CFEMBoundCondition* Clone() override { return new TCondition(static_cast<TCondition*>(this)); }
    double GetValue(double x, double y, double t) override
    {
        return ValueFunction ? ValueFunction->GetValue(x, y, t) : 0.0;
    }
    double GetCoef(double, double, double) override { return 0.0; }
    double GetValue2(double, double, double) override { return 0.0; }
    CFEMBoundCondFunction* GetValueFunction() override { return ValueFunction; }
    CFEMBoundCondFunction* GetCoefFunction() override { return nullptr; }
    CFEMBoundCondFunction* GetValue2Function() override { return nullptr; }

protected:
    CFEMBoundCondFunction* ValueFunction = nullptr;
};
