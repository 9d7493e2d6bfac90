#pragma once

#include "FEMBoundCondition.h"

// Third kind: a mixed condition with a value, a coefficient and a second value.
// Owns its three functions; a missing function evaluates as 0.0.
class BASALTO_API CFEMBoundCondition3ord : public CFEMBoundCondition
{
public:
    CFEMBoundCondition3ord();
    explicit CFEMBoundCondition3ord(int number);
    CFEMBoundCondition3ord(int number, double value, double coef, double value2);
    // Keeps a clone of each function (a constant 0.0 function for each null).
    CFEMBoundCondition3ord(int number, CFEMBoundCondFunction* valueFunction,
                           CFEMBoundCondFunction* coefFunction, CFEMBoundCondFunction* value2Function);
    explicit CFEMBoundCondition3ord(CFEMBoundCondition3ord* other);
    CFEMBoundCondition3ord(const CFEMBoundCondition3ord&) = delete;
    CFEMBoundCondition3ord& operator=(const CFEMBoundCondition3ord&) = delete;
    ~CFEMBoundCondition3ord() override;

    CFEMBoundCondition* Clone() override;
    double GetValue(double x, double y, double t) override;
    double GetCoef(double x, double y, double t) override;
    double GetValue2(double x, double y, double t) override;
    CFEMBoundCondFunction* GetValueFunction() override;
    CFEMBoundCondFunction* GetCoefFunction() override;
    CFEMBoundCondFunction* GetValue2Function() override;

protected:
    CFEMBoundCondFunction* ValueFunction = nullptr;
    CFEMBoundCondFunction* CoefFunction = nullptr;
    CFEMBoundCondFunction* Value2Function = nullptr;
};
