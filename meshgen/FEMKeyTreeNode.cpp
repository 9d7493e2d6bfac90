/*
 * Builds unlinked nodes, each its own one-node circle of equal keys so that list code needs no
 * null checks; a null edge gives key 0.
 */
#include "FEMKeyTreeNode.h"

#include "FEMFrontEdge.h"

CFEMKeyTreeNode::CFEMKeyTreeNode(CFEMFrontEdge* item)
    : CFEMKeyTreeNode(item, item ? item->Length : 0.0)
{
}

CFEMKeyTreeNode::CFEMKeyTreeNode(CFEMFrontEdge* item, double key)
    : Depth(0), Key(key), RangeMin(0.0), RangeMid(0.5), RangeMax(1.0), Item(item), Parent(nullptr),
      Left(nullptr), Right(nullptr), Sequence(0),
      NextEqual(this), PreviousEqual(this), Bucketed(false)
{
}

CFEMKeyTreeNode::~CFEMKeyTreeNode() {}
