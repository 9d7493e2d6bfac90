#pragma once

#include "GridmoraExport.h"

#include <cstddef>
#include <vector>

class CFEMElement;
class CFEMNode;

// The edges of a mesh during one refinement: every edge of the old elements
// indexed once (in the order of its end-node numbers), whether it is split and
// the number of its midpoint node, and the elements' neighbours across their
// edges. Edge j of an element: 0 AB, 1 AC, 2 BC. The nodes are numbered 1 to n.
class GRIDMORA_API CFEMRefinementEdges
{
public:
    explicit CFEMRefinementEdges(const std::vector<CFEMElement*>& elements);

    static CFEMNode* EdgeStart(const CFEMElement* element, int j);
    static CFEMNode* EdgeEnd(const CFEMElement* element, int j);
    // The corner opposite edge j.
    static CFEMNode* Opposite(const CFEMElement* element, int j);

    bool IsSplit(std::size_t e, int j) const { return m_Split[m_EdgeOf[3 * e + j]] != 0; }
    // Marks edge j of element e split, its midpoint numbered midpoint; false when it
    // was split before (nothing changes then).
    bool MarkSplit(std::size_t e, int j, int midpoint);
    // The midpoint number of edge j of element e; 0 when the edge is not split.
    int GetMidpoint(std::size_t e, int j) const;
    // Bit j set for every split edge j of element e.
    int GetSplits(std::size_t e) const;
    // The element (0-based) across edge j of element e, -1 on the mesh boundary;
    // found once through the corners' element lists.
    int GetNeighbour(std::size_t e, int j);

private:
    const std::vector<CFEMElement*>& m_Elements;
    std::vector<int> m_EdgeOf;
    std::vector<char> m_Split;
    std::vector<int> m_Midpoint;
    // per element edge: the neighbour, -2 while not looked up
    std::vector<int> m_Neighbours;
};
