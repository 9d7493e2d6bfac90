#pragma once

#include "GridmoraExport.h"

#include <vector>

class CFEMElement;
class CFEMNode;
class CGridmoraOutData;

// Improves a finished triangular mesh in place: interior nodes shared by exactly three
// triangles are merged away, nodes and elements are renumbered, and interior nodes move
// towards the centroid of their neighbours unless a triangle would turn over.
class GRIDMORA_API CFEMGridSmoother
{
public:
    CFEMGridSmoother();
    virtual ~CFEMGridSmoother();

    CFEMGridSmoother(const CFEMGridSmoother&) = delete;
    CFEMGridSmoother& operator=(const CFEMGridSmoother&) = delete;

    void Run(CGridmoraOutData* out);
    // Appends the nodes joined to the node by an edge, in order of first appearance.
    void CollectNeighbours(CFEMNode* node, std::vector<CFEMNode*>& list);
    // Removes the first occurrence of the element from the node's element list.
    void RemoveElementFromNode(CFEMNode* node, CFEMElement* element);

    int RemoveThreeElementNodes;
    int SmoothNodes;
    int SmoothingPasses;

private:
    // A node that may move or be merged away: on no boundary, inside a closed fan of
    // triangles of one region.
    bool IsInterior(CFEMNode* node);
};
