#pragma once

#include "FEMSearchTreeNode.h"

class CFEMNodeHelper;
class CFEMTreeItem;

// Node of the point tree: its region of key space and the owned holder of its item.
class BASALTO_API CFEMPointTreeNode : public CFEMSearchTreeNode
{
public:
    // A holder of no item.
    CFEMPointTreeNode();
    // A new holder of the item.
    explicit CFEMPointTreeNode(CFEMNodeHelper* item);
    // Takes the holder over (null makes a holder of no item).
    explicit CFEMPointTreeNode(CFEMTreeItem* holder);
    // Deletes the holder, never the item.
    ~CFEMPointTreeNode() override;

    CFEMTreeItem* GetTreeItem() const { return TreeItem; }
    CFEMNodeHelper* GetItem() const;
    double GetX() const;
    double GetY() const;

    // Split key of this node: x at even depth, y at odd depth.
    bool SplitsByX() const { return (Depth % 2) == 0; }
    double GetMid() const { return SplitsByX() ? MidX : MidY; }

public:
    double MinX;
    double MidX;
    double MaxX;
    double MinY;
    double MidY;
    double MaxY;
    CFEMTreeItem* TreeItem;
};
