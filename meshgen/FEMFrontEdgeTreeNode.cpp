/*
 * Holds one front edge in the box tree; the subtree extent starts as the edge's own box, because a
 * new node has no children to cover yet.
 */
#include "FEMFrontEdgeTreeNode.h"

#include "FEMFrontEdge.h"

CFEMFrontEdgeTreeNode::CFEMFrontEdgeTreeNode(CFEMFrontEdge* item) : Item(item)
{
    for (auto& r : Range)
    {
        r[0] = 0.0;
        r[1] = 0.5;
        r[2] = 1.0;
    }
    for (int k = 0; k < 4; ++k)
        Extent[k] = GetKey(k);
}

CFEMFrontEdgeTreeNode::~CFEMFrontEdgeTreeNode() {}

double CFEMFrontEdgeTreeNode::GetKey(int k) const
{
    if (!Item)
        return 0.0;
    switch (k)
    {
    case 0:
        return Item->MinX;
    case 1:
        return Item->MinY;
    case 2:
        return Item->MaxX;
    default:
        return Item->MaxY;
    }
}
