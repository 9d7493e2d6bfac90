/*
 * Gives each edge of a triangle mesh one index, so that a split marked from one triangle is seen
 * by the triangle across it. The constructor numbers the edges by sorting keys made of their
 * end-node numbers, and neighbours are looked up later on demand. The element list is held by
 * reference and must outlive this object unchanged.
 */
#include "FEMRefinementEdges.h"

#include "FEMAssert.h"

#include "FEMElement.h"
#include "FEMNode.h"

#include <algorithm>
#include <cstdint>

CFEMRefinementEdges::CFEMRefinementEdges(const std::vector<CFEMElement*>& elements)
    : m_Elements(elements)
{
    const std::size_t E = elements.size();
    std::vector<std::uint64_t> keys;
    keys.reserve(3 * E);
    // The smaller number goes in the upper half, so edges 7-3 and 3-7 give the same key.
    auto key = [](const CFEMNode* a, const CFEMNode* b) {
        const std::uint64_t p = static_cast<std::uint32_t>(a->GetNumber());
        const std::uint64_t q = static_cast<std::uint32_t>(b->GetNumber());
        return p < q ? (p << 32) | q : (q << 32) | p;
    };
    for (CFEMElement* e : elements)
        for (int j = 0; j < 3; ++j)
            keys.push_back(key(EdgeStart(e, j), EdgeEnd(e, j)));
    std::vector<std::uint64_t> index(keys);
    std::sort(index.begin(), index.end());
    index.erase(std::unique(index.begin(), index.end()), index.end());
    m_EdgeOf.resize(3 * E);
    for (std::size_t i = 0; i < keys.size(); ++i)
        m_EdgeOf[i] = static_cast<int>(std::lower_bound(index.begin(), index.end(), keys[i]) - index.begin());
    keys.clear();
    keys.shrink_to_fit();
    m_Split.assign(index.size(), 0);
    m_Midpoint.assign(index.size(), 0);
}

int CFEMRefinementEdges::FindNeighbour(std::size_t e, int j)
{
    // The table is made on the first lookup, so a refinement that asks for no neighbours pays
    // nothing.
    if (m_Neighbours.empty())
        m_Neighbours.assign(3 * m_Elements.size(), -2);
    int& n = m_Neighbours[3 * e + j];
    if (n == -2)
    {
        CFEMElement* element = m_Elements[e];
        CFEMElement* other = EdgeStart(element, j)->GetCommonElement(EdgeEnd(element, j), element);
        // Relies on elements being numbered from 1 in list order.
        n = other ? other->GetNumber() - 1 : -1;
        FEM_ASSERT(n >= -1 && n < static_cast<int>(m_Elements.size()));
    }
    return n;
}
