#pragma once

#include "BasaltoExport.h"

#include <vector>

class CFEMBoundCondition;
class CFEMNode;
class CFEMSegment;

// The mesh nodes on one boundary segment of the model with the segment's condition.
// It refers to its nodes, condition and segment without owning them.
class BASALTO_API CFEMBoundary
{
public:
    explicit CFEMBoundary(int number);
    CFEMBoundary(int number, CFEMBoundCondition* boundCond);
    CFEMBoundary(const CFEMBoundary& other);
    CFEMBoundary& operator=(const CFEMBoundary& other);
    virtual ~CFEMBoundary();

    int GetNumber() const { return Number; }
    void SetNumber(int number) { Number = number; }

    CFEMBoundCondition* GetBoundCond() const { return BoundCond; }
    void SetValue(CFEMBoundCondition* boundCond) { BoundCond = boundCond; }
    void SetNULLValue() { BoundCond = nullptr; }
    int IsEmptyBoundCond() const { return BoundCond ? 0 : 1; }

    CFEMSegment* GetSegment() const { return Segment; }
    void SetSegment(CFEMSegment* segment) { Segment = segment; }

    std::vector<CFEMNode*> NodeList;   // in the order the creator appended them
    int Number;                        // number of the boundary segment
    CFEMBoundCondition* BoundCond;
    CFEMSegment* Segment;
};
