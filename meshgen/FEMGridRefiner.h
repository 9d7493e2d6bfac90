#pragma once

#include "GridmoraExport.h"

#include <cstddef>
#include <utility>
#include <vector>

class CFEMBoundary;
class CFEMElement;
class CFEMNode;
class CFEMRefinementEdges;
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
    // The steps of a rebuild.
    // Every boundary of the mesh, each once.
    static std::vector<CFEMBoundary*> GetMeshBoundaries(CGridmoraOutData* out);
    // New copies of the nodes, the boundaries' node lists rebuilt from them.
    void CopyNodes(CGridmoraOutData* out, std::vector<CFEMNode*>& newNodes, size_t reserve);
    // Splits edge j of old element e at a new midpoint node; false when it was split.
    bool SplitEdge(CGridmoraOutData* out, CFEMRefinementEdges& edges, size_t e, int j,
                   std::vector<CFEMNode*>& newNodes, int& counter);
    // Splits the edges of the elements marked 3 and passes a mark to their neighbours;
    // the marks then count the split edges and are closed (CloseMarks).
    void SpreadMarks(CGridmoraOutData* out, std::vector<int>& mark, CFEMRefinementEdges& edges,
                     std::vector<CFEMNode*>& newNodes, int& counter);
    // Further splits until no bisection would leave a too flat child; work holds the
    // elements to visit (inWork flags them).
    void CloseMarks(CGridmoraOutData* out, std::vector<int>& mark, CFEMRefinementEdges& edges,
                    std::vector<size_t>& work, std::vector<char>& inWork, std::vector<CFEMNode*>& newNodes,
                    int& counter);
    // The children of every old element by its split edges, with the next cycle's pass counts.
    void MakeChildren(CGridmoraOutData* out, const CFEMRefinementEdges& edges,
                      const std::vector<CFEMNode*>& newNodes, std::vector<CFEMElement*>& newElements,
                      size_t reserve, const std::vector<int>* passes,
                      std::vector<std::pair<int, int>>* nextPairs);
    // The old nodes and elements deleted, the new ones in their place and numbered.
    void ReplaceMesh(CGridmoraOutData* out, std::vector<CFEMNode*>& newNodes,
                     std::vector<CFEMElement*>& newElements);
    // The boundary along which a and b are neighbouring nodes, or null.
    CFEMBoundary* EdgeBoundary(CFEMNode* a, CFEMNode* b);
};
