#pragma once

#include "GridmoraExport.h"
#include "FEMSearchTreeNode.h"

class CFEMFrontEdge;

// Node of the front's box tree: a front edge with a key range (min, mid, max) for each of
// the keys min x, min y, max x, max y of the edge's box.
class GRIDMORA_API CFEMFrontEdgeTreeNode : public CFEMSearchTreeNode
{
public:
    explicit CFEMFrontEdgeTreeNode(CFEMFrontEdge* item = nullptr);
    ~CFEMFrontEdgeTreeNode() override;

    // Key k (0 min x, 1 min y, 2 max x, 3 max y) of the edge's box; 0 without an edge.
    double GetKey(int k) const;

    double Range[4][3];
    // Min x, min y, max x, max y of the boxes of the edges in this subtree, the node's own
    // included (the front keeps it so).
    double Extent[4];
    CFEMFrontEdge* Item;  // not owned
};
