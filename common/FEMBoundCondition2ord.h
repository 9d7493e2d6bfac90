#pragma once

#include "FEMBoundCondition.h"

// Second kind: a prescribed flux (normal derivative).
// Owns its value function; a missing function evaluates as 0.0.
class BASALTO_API CFEMBoundCondition2ord : public CFEMBoundCondition
{
public:
    CFEMBoundCondition2ord();
    explicit CFEMBoundCondition2ord(int number);
    CFEMBoundCondition2ord(int number, double value);
    // Keeps a clone of the function (a constant 0.0 function for null).
    CFEMBoundCondition2ord(int number, CFEMBoundCondFunction* valueFunction);
    explicit CFEMBoundCondition2ord(CFEMBoundCondition2ord* other);
    CFEMBoundCondition2ord(const CFEMBoundCondition2ord&) = delete;
    CFEMBoundCondition2ord& operator=(const CFEMBoundCondition2ord&) = delete;
    ~CFEMBoundCondition2ord() override;

    CFEMBoundCondition* Clone() override;
    double GetValue(double x, double y, double t) override;
    double GetCoef(double x, double y, double t) override;
    double GetValue2(double x, double y, double t) override;
    CFEMBoundCondFunction* GetValueFunction() override;
    CFEMBoundCondFunction* GetCoefFunction() override;
    CFEMBoundCondFunction* GetValue2Function() override;

protected:
    CFEMBoundCondFunction* ValueFunction = nullptr;
};
