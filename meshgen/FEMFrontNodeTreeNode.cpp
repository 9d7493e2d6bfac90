/*
 * Gives a front node its place in the point tree, with the unit square as region until the tree's
 * Insert sets one.
 */
#include "FEMFrontNodeTreeNode.h"

#include "FEMFrontNode.h"

CFEMFrontNodeTreeNode::CFEMFrontNodeTreeNode(CFEMFrontNode* item)
    : MinX(0.0), MidX(0.5), MaxX(1.0), MinY(0.0), MidY(0.5), MaxY(1.0), Item(item)
{
}

CFEMFrontNodeTreeNode::~CFEMFrontNodeTreeNode() {}

double CFEMFrontNodeTreeNode::GetItemX() const
{
    return Item ? Item->GetX() : 0.0;
}

double CFEMFrontNodeTreeNode::GetItemY() const
{
    return Item ? Item->GetY() : 0.0;
}
