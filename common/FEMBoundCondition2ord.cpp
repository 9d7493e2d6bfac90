/*
 * Passes construction on to the shared value condition base, instantiated with type code 2.
 */
#include "FEMBoundCondition2ord.h"

CFEMBoundCondition2ord::CFEMBoundCondition2ord() = default;

CFEMBoundCondition2ord::CFEMBoundCondition2ord(int number) : CFEMBoundConditionValueT(number) {}

CFEMBoundCondition2ord::CFEMBoundCondition2ord(int number, double value) : CFEMBoundConditionValueT(number, value) {}

// A null function must be written as nullptr, since a literal 0 also converts to double.
CFEMBoundCondition2ord::CFEMBoundCondition2ord(int number, CFEMBoundCondFunction* valueFunction)
    : CFEMBoundConditionValueT(number, valueFunction)
{
}

CFEMBoundCondition2ord::CFEMBoundCondition2ord(CFEMBoundCondition2ord* other) : CFEMBoundConditionValueT(other) {}

CFEMBoundCondition2ord::~CFEMBoundCondition2ord() = default;
