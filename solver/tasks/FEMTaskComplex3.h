/*
 * Declares a variant of the complex task that adds no methods or fields of its own and differs
 * only in what its constructor sets.
 */
#pragma once

#include "FEMTaskComplex.h"

// Complex-valued task with elements of order 3 (10 nodes).
class SOLTRANE_API CFEMTaskComplex3 : public CFEMTaskComplex
{
public:
    CFEMTaskComplex3(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                     std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                     std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);
    ~CFEMTaskComplex3() override;
};
