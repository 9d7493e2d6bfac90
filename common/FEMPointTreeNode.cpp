/*
 * Ties a tree node to one holder: each constructor sets the bounds to the unit square and leaves
 * TreeItem non-null, so the getters forward to it without a test.
 */
#include "FEMPointTreeNode.h"

#include "FEMTreeItem.h"

CFEMPointTreeNode::CFEMPointTreeNode()
    : MinX(0.0), MidX(0.5), MaxX(1.0), MinY(0.0), MidY(0.5), MaxY(1.0), TreeItem(new CFEMTreeItem())
{
}

CFEMPointTreeNode::CFEMPointTreeNode(CFEMNodeHelper* item)
    : MinX(0.0), MidX(0.5), MaxX(1.0), MinY(0.0), MidY(0.5), MaxY(1.0), TreeItem(new CFEMTreeItem(item))
{
}

CFEMPointTreeNode::CFEMPointTreeNode(CFEMTreeItem* holder)
    : MinX(0.0), MidX(0.5), MaxX(1.0), MinY(0.0), MidY(0.5), MaxY(1.0),
      TreeItem(holder != nullptr ? holder : new CFEMTreeItem())
{
}

CFEMPointTreeNode::~CFEMPointTreeNode()
{
    // A holder passed to the constructor must therefore not be deleted elsewhere.
    delete TreeItem;
}

CFEMNodeHelper* CFEMPointTreeNode::GetItem() const
{
    return TreeItem->GetItem();
}

double CFEMPointTreeNode::GetX() const
{
    return TreeItem->GetX();
}

double CFEMPointTreeNode::GetY() const
{
    return TreeItem->GetY();
}
