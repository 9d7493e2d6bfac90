/*
 * Forwards construction to the shared value condition base, which the class declaration fixes to
 * type code 1.
 */
#include "FEMBoundCondition1ord.h"

CFEMBoundCondition1ord::CFEMBoundCondition1ord() = default;

CFEMBoundCondition1ord::CFEMBoundCondition1ord(int number) : CFEMBoundConditionValueT(number) {}

// A literal 0 as value is ambiguous with the pointer overload; write 0.0.
CFEMBoundCondition1ord::CFEMBoundCondition1ord(int number, double value) : CFEMBoundConditionValueT(number, value) {}

CFEMBoundCondition1ord::CFEMBoundCondition1ord(int number, CFEMBoundCondFunction* valueFunction)
    : CFEMBoundConditionValueT(number, valueFunction)
{
}

CFEMBoundCondition1ord::CFEMBoundCondition1ord(CFEMBoundCondition1ord* other) : CFEMBoundConditionValueT(other) {}

CFEMBoundCondition1ord::~CFEMBoundCondition1ord() = default;
