/*
 * Fixes the order and node count that the inherited lattice and shape methods read.
 */
#include "FEMTaskComplex2.h"

CFEMTaskComplex2::CFEMTaskComplex2(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                                   std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                                   std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units)
    : CFEMTaskComplex(nodes, elements, curves, regions, boundaries, units)
{
    m_Order = 2;
    // A triangular lattice of order 2 has (2 + 1) * (2 + 2) / 2 = 6 nodes.
    m_NodesPerElement = 6;
}

CFEMTaskComplex2::~CFEMTaskComplex2() = default;
