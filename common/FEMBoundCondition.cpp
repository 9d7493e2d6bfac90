/*
 * Keeps the number and type code common to all boundary conditions; only the number has a setter.
 */
#include "FEMBoundCondition.h"

CFEMBoundCondition::CFEMBoundCondition() = default;

CFEMBoundCondition::CFEMBoundCondition(int number, int type)
    : Number(number), Type(type)
{
}

// Null gives number 0 and type 0, which is none of the documented type codes.
CFEMBoundCondition::CFEMBoundCondition(CFEMBoundCondition* other)
{
    if (!other)
        return;
    Number = other->Number;
    Type = other->Type;
}

CFEMBoundCondition::CFEMBoundCondition(const CFEMBoundCondition& other) = default;

CFEMBoundCondition& CFEMBoundCondition::operator=(const CFEMBoundCondition& other) = default;

CFEMBoundCondition::~CFEMBoundCondition() = default;

int CFEMBoundCondition::GetNumber() const
{
    return Number;
}

int CFEMBoundCondition::GetType() const
{
    return Type;
}

void CFEMBoundCondition::SetNumber(const int& number)
{
    Number = number;
}
