/*
 * Constructors store the given pointers, default copies share them, and the destructor deletes
 * none, so the objects must outlive their use here.
 */
#include "FEMBoundary.h"

CFEMBoundary::CFEMBoundary(int number)
    : Number(number), BoundCond(nullptr), Segment(nullptr)
{
}

CFEMBoundary::CFEMBoundary(int number, CFEMBoundCondition* boundCond)
    : Number(number), BoundCond(boundCond), Segment(nullptr)
{
}

CFEMBoundary::CFEMBoundary(const CFEMBoundary& other) = default;

CFEMBoundary& CFEMBoundary::operator=(const CFEMBoundary& other) = default;

CFEMBoundary::~CFEMBoundary()
{
}
