#pragma once

#include "BasaltoExport.h"

class CFEMSearchTreeNode;

// Abstract unbalanced midpoint-split tree. The tree owns its nodes, never their items.
class BASALTO_API CFEMSearchTree
{
public:
    CFEMSearchTree();
    // Clear.
    virtual ~CFEMSearchTree();

    CFEMSearchTree(const CFEMSearchTree&) = delete;
    CFEMSearchTree& operator=(const CFEMSearchTree&) = delete;

    // Links a prepared node into the tree.
    virtual void Insert(CFEMSearchTreeNode* node) = 0;
    // Unlinks a node; the caller deletes the node object.
    virtual void Remove(CFEMSearchTreeNode* node) = 0;
    // Deletes every node; the tree is empty afterwards.
    virtual void Clear();
    // Deletes the node's subtree bottom-up (left subtree, right subtree, then the node),
    // unlinking the node from its parent.
    virtual void DeleteSubtree(CFEMSearchTreeNode* node);

    CFEMSearchTreeNode* GetRoot() const { return Root; }
    bool IsEmpty() const { return Root == nullptr; }

protected:
    // Unlinks a node that has no children from its parent (or empties the tree).
    void UnlinkLeaf(CFEMSearchTreeNode* leaf);
    // First leaf below the node: left child when there is one, else right, down to a leaf.
    static CFEMSearchTreeNode* FirstLeafBelow(CFEMSearchTreeNode* node);
    // Removes a node: a leaf is unlinked; otherwise the first leaf of its subtree is unlinked
    // and takes the node's links and depth. Returns that leaf (null for a removed leaf);
    // the caller copies the region, which belongs to the place.
    CFEMSearchTreeNode* RemoveNode(CFEMSearchTreeNode* node);
    // True when the node belongs to this tree (follows its parents up to the root).
    bool Holds(CFEMSearchTreeNode* node) const;

public:
    CFEMSearchTreeNode* Root;
};
