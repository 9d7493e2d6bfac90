/*
 * Fixes the order and node count that the inherited lattice and shape methods read.
 */
#include "FEMTaskComplex4.h"

CFEMTaskComplex4::CFEMTaskComplex4(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                                   std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                                   std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units)
    : CFEMTaskComplex(nodes, elements, curves, regions, boundaries, units)
{
    m_Order = 4;
    // A triangular lattice of order 4 has (4 + 1) * (4 + 2) / 2 = 15 nodes.
    m_NodesPerElement = 15;
}

CFEMTaskComplex4::~CFEMTaskComplex4() = default;
