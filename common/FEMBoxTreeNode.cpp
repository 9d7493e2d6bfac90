/*
 * Reads the box keys from the segment at each call instead of storing them, so the segment must
 * stay alive while its node is in use.
 */
#include "FEMBoxTreeNode.h"

#include "FEMSegment.h"

CFEMBoxTreeNode::CFEMBoxTreeNode() : CFEMBoxTreeNode(nullptr)
{
}

CFEMBoxTreeNode::CFEMBoxTreeNode(CFEMSegment* item) : Item(item)
{
    // Placeholder unit ranges; CFEMBoxTree::Insert overwrites all four.
    for (int k = 0; k < 4; ++k)
    {
        Range[k][RangeMin] = 0.0;
        Range[k][RangeMid] = 0.5;
        Range[k][RangeMax] = 1.0;
    }
}

CFEMBoxTreeNode::~CFEMBoxTreeNode()
{
}

double CFEMBoxTreeNode::GetKey(int key) const
{
    if (Item == nullptr)
        return 0.0;
    switch (key)
    {
    case KeyMinX:
        return Item->GetMinX();
    case KeyMinY:
        return Item->GetMinY();
    case KeyMaxX:
        return Item->GetMaxX();
    case KeyMaxY:
        return Item->GetMaxY();
    default:
        return 0.0;
    }
}
