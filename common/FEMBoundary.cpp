#include "FEMBoundary.h"

CFEMBoundary::CFEMBoundary(int number)
    : Number(number), BoundCond(nullptr), Segment(nullptr)
{
}

CFEMBoundary::CFEMBoundary(int number, CFEMBoundCondition* boundCond)
    : Number(number), BoundCond(boundCond), Segment(nullptr)
{
}

CFEMBoundary::CFEMBoundary(const CFEMBoundary& other)
    : NodeList(other.NodeList), Number(other.Number), BoundCond(other.BoundCond), Segment(other.Segment)
{
}

CFEMBoundary& CFEMBoundary::operator=(const CFEMBoundary& other)
{
    if (this != &other) {
        NodeList = other.NodeList;
        Number = other.Number;
        BoundCond = other.BoundCond;
        Segment = other.Segment;
    }
    return *this;
}

CFEMBoundary::~CFEMBoundary()
{
}
