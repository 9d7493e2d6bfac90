#pragma once

#include "BasaltoExport.h"

// Base of every search-tree node: the links and the depth (0 at the root).
// A node never deletes its children; the tree does that.
class BASALTO_API CFEMSearchTreeNode
{
public:
    CFEMSearchTreeNode();
    virtual ~CFEMSearchTreeNode();

    CFEMSearchTreeNode(const CFEMSearchTreeNode&) = delete;
    CFEMSearchTreeNode& operator=(const CFEMSearchTreeNode&) = delete;

    bool IsLeaf() const { return Left == nullptr && Right == nullptr; }

public:
    CFEMSearchTreeNode* Parent;
    CFEMSearchTreeNode* Left;
    CFEMSearchTreeNode* Right;
    int Depth;
};
