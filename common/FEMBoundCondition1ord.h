#pragma once

#include "FEMBoundCondition.h"

// First kind: a prescribed value of the solved quantity.
// Owns its value function; a missing function evaluates as 0.0.
class BASALTO_API CFEMBoundCondition1ord : public CFEMBoundCondition
{
public:
    CFEMBoundCondition1ord();
    explicit CFEMBoundCondition1ord(int number);
    CFEMBoundCondition1ord(int number, double value);
    // Keeps a clone of the function (a constant 0.0 function for null).
    CFEMBoundCondition1ord(int number, CFEMBoundCondFunction* valueFunction);
    explicit CFEMBoundCondition1ord(CFEMBoundCondition1ord* other);
    CFEMBoundCondition1ord(const CFEMBoundCondition1ord&) = delete;
    CFEMBoundCondition1ord& operator=(const CFEMBoundCondition1ord&) = delete;
    ~CFEMBoundCondition1ord() override;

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
