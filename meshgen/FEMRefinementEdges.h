#pragma once

#include "GridmoraExport.h"

#include "FEMElement.h"

#include <cstddef>
#include <vector>

class CFEMNode;

// The edges of a mesh during one refinement: every edge of the old elements
// indexed once (in the order of its end-node numbers), whether it is split and
// the number of its midpoint node, and the elements' neighbours across their
// edges. Edge j of an element: 0 AB, 1 AC, 2 BC. The nodes are numbered 1 to n.
class GRIDMORA_API CFEMRefinementEdges
{
public:
    explicit CFEMRefinementEdges(const std::vector<CFEMElement*>& elements);

    static CFEMNode* EdgeStart(const CFEMElement* element, int j)
    {
        return j == 2 ? element->Node2 : element->Node1;
    }
    static CFEMNode* EdgeEnd(const CFEMElement* element, int j)
    {
        return j == 0 ? element->Node2 : element->Node3;
    }
    // The corner opposite edge j.
    static CFEMNode* Opposite(const CFEMElement* element, int j)
    {
        return j == 0 ? element->Node3 : (j == 1 ? element->Node2 : element->Node1);
    }

    bool IsSplit(std::size_t e, int j) const { return m_Split[m_EdgeOf[3 * e + j]] != 0; }
    // Marks edge j of element e split, its midpoint numbered midpoint; false when it
    // was split before (nothing changes then).
    bool MarkSplit(std::size_t e, int j, int midpoint)
    {
        const int k = m_EdgeOf[3 * e + j];
        if (m_Split[k])
            return false;
        m_Split[k] = 1;
        m_Midpoint[k] = midpoint;
        return true;
    }
    // The midpoint number of edge j of element e; 0 when the edge is not split.
    int GetMidpoint(std::size_t e, int j) const
    {
        const int k = m_EdgeOf[3 * e + j];
        return m_Split[k] ? m_Midpoint[k] : 0;
    }
    // Bit j set for every split edge j of element e.
    int GetSplits(std::size_t e) const
    {
        return (IsSplit(e, 0) ? 1 : 0) | (IsSplit(e, 1) ? 2 : 0) | (IsSplit(e, 2) ? 4 : 0);
    }
    // The element (0-based) across edge j of element e, -1 on the mesh boundary;
    // found once through the corners' element lists.
    int GetNeighbour(std::size_t e, int j)
    {
        if (!m_Neighbours.empty() && m_Neighbours[3 * e + j] != -2)
            return m_Neighbours[3 * e + j];
        return FindNeighbour(e, j);
    }

private:
    int FindNeighbour(std::size_t e, int j);

    const std::vector<CFEMElement*>& m_Elements;
    std::vector<int> m_EdgeOf;
    std::vector<char> m_Split;
    std::vector<int> m_Midpoint;
    // per element edge: the neighbour, -2 while not looked up
    std::vector<int> m_Neighbours;
};
