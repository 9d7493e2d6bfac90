#pragma once

#include "FEMSearchTreeNode.h"

class CFEMSegment;

// Node of the box tree: a range (min, mid, max) for each of the four keys of a bounding box
// (0 min x, 1 min y, 2 max x, 3 max y) and the item, a segment that is not owned.
class BASALTO_API CFEMBoxTreeNode : public CFEMSearchTreeNode
{
public:
    enum { KeyMinX = 0, KeyMinY = 1, KeyMaxX = 2, KeyMaxY = 3 };
    enum { RangeMin = 0, RangeMid = 1, RangeMax = 2 };

    CFEMBoxTreeNode();
    explicit CFEMBoxTreeNode(CFEMSegment* item);
    ~CFEMBoxTreeNode() override;

    CFEMSegment* GetItem() const { return Item; }
    void SetItem(CFEMSegment* item) { Item = item; }

    // Key k of the item's bounding box; 0 without an item.
    double GetKey(int key) const;
    // Split key of this node: its depth modulo 4.
    int GetSplitKey() const { return Depth % 4; }

public:
    double Range[4][3];
    CFEMSegment* Item;
};
