/*
 * Fixes the order and node count that the inherited lattice and shape methods read.
 */
#include "FEMTaskComplex3.h"

CFEMTaskComplex3::CFEMTaskComplex3(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                                   std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                                   std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units)
    : CFEMTaskComplex(nodes, elements, curves, regions, boundaries, units)
{
    m_Order = 3;
    // A triangular lattice of order 3 has (3 + 1) * (3 + 2) / 2 = 10 nodes.
    m_NodesPerElement = 10;
}

CFEMTaskComplex3::~CFEMTaskComplex3() = default;
