#pragma once

#include "FEMBoundConditionValueT.h"

// First kind: a prescribed value of the solved quantity.
// Owns its value function; a missing function evaluates as 0.0.
class BASALTO_API CFEMBoundCondition1ord : public CFEMBoundConditionValueT<CFEMBoundCondition1ord, 1>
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
};
