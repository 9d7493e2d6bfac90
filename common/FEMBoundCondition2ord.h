#pragma once

#include "FEMBoundConditionValueT.h"

// Second kind: a prescribed flux (normal derivative).
// Owns its value function; a missing function evaluates as 0.0.
class BASALTO_API CFEMBoundCondition2ord : public CFEMBoundConditionValueT<CFEMBoundCondition2ord, 2>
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
};
