#pragma once

#include "GridmoraExport.h"

#include <utility>
#include <vector>

class CFEMBoundary;
class CFEMElement;
class CFEMNode;
class CGridmoraOutData;

// Subdivides the triangles of a mesh in place: all of them into four, the listed ones into
// four with their neighbours closed by bisection, or by adaptive levels in cycles. Every old
// node and element is replaced by a new one; boundaries keep their objects and get new node
// lists. It keeps nothing from one call to the next.
class GRIDMORA_API CFEMGridRefiner
{
public:
    CFEMGridRefiner();
    virtual ~CFEMGridRefiner();

    CFEMGridRefiner(const CFEMGridRefiner&) = delete;
    CFEMGridRefiner& operator=(const CFEMGridRefiner&) = delete;

    // Every element into four.
    void RefineGrid(CGridmoraOutData* out);
    // The listed elements (numbers) into four, the mesh kept conforming; the integer is unused.
    void RefineSelectedElements(int mode, std::vector<int>* elements, CGridmoraOutData* out);
    // Adaptive refinement: entry i of the levels belongs to entry i of the element numbers.
    void RefineSelectedElements(std::vector<int>* levels, std::vector<int>* elements, CGridmoraOutData* out);

    // The midpoint node of edge a-b, numbered with the incremented counter; on a boundary edge
    // it is placed on the segment and registered with the boundary.
    CFEMNode* CreateMiddleNode(CGridmoraOutData* out, CFEMNode* a, CFEMNode* b, int& counter);
    // Appends the element unless one with the same number is in the list already.
    void AddUniqueElement(CFEMElement* element, std::vector<CFEMElement*>& list);

    // Whether nodes and elements are numbered 1, 2, ... in list order and every corner is
    // a node of the list: the refinement indexes the lists by number and touches nothing
    // otherwise.
    static bool IsNumbered(const std::vector<CFEMNode*>& nodes, const std::vector<CFEMElement*>& elements);

private:
    // One rebuild of the mesh. marks: null for every element into four, else one mark per
    // element (3 into four, 0 the rest, closed here). passes/nextPairs: the adaptive pass
    // counts of the elements and the pairs (element number, passes) for the next cycle.
    void Refine(CGridmoraOutData* out, std::vector<int>* marks, const std::vector<int>* passes,
                std::vector<std::pair<int, int>>* nextPairs);
    // The boundary along which a and b are neighbouring nodes, or null.
    CFEMBoundary* EdgeBoundary(CFEMNode* a, CFEMNode* b);
};
