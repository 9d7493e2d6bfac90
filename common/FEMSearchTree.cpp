/*
 * Maintains the links of a binary tree that owns its nodes. DeleteSubtree destroys nodes, while
 * RemoveNode takes one out alive and fills an inner node's place with the first leaf below it, so
 * only one other node moves. Each change must keep Root, the child links and Parent in agreement,
 * since Holds relies on walking Parent up to Root.
 */
#include "FEMSearchTree.h"

#include "FEMSearchTreeNode.h"

#include <vector>

CFEMSearchTree::CFEMSearchTree() : Root(nullptr)
{
}

CFEMSearchTree::~CFEMSearchTree()
{
    CFEMSearchTree::Clear();
}

void CFEMSearchTree::Clear()
{
    CFEMSearchTree::DeleteSubtree(Root);
    Root = nullptr;
}

void CFEMSearchTree::DeleteSubtree(CFEMSearchTreeNode* node)
{
    if (node == nullptr)
        return;
    // Detach the subtree first, then delete it in post-order without recursion
    // (an unbalanced tree may be deep).
    if (node->Parent != nullptr)
    {
        if (node->Parent->Left == node)
            node->Parent->Left = nullptr;
        else if (node->Parent->Right == node)
            node->Parent->Right = nullptr;
        node->Parent = nullptr;
    }
    if (node == Root)
        Root = nullptr;

    std::vector<CFEMSearchTreeNode*> stack;
    stack.push_back(node);
    while (!stack.empty())
    {
        CFEMSearchTreeNode* top = stack.back();
        if (top->Left != nullptr)
        {
            // The child stays linked while it is on the stack and is unlinked when deleted, so the
            // next visit to its parent moves on to the right child or to the deletion.
            stack.push_back(top->Left);
            continue;
        }
        if (top->Right != nullptr)
        {
            stack.push_back(top->Right);
            continue;
        }
        stack.pop_back();
        CFEMSearchTreeNode* parent = top->Parent;
        if (parent != nullptr)
        {
            if (parent->Left == top)
                parent->Left = nullptr;
            else if (parent->Right == top)
                parent->Right = nullptr;
        }
        top->Parent = nullptr;
        delete top;
    }
}

void CFEMSearchTree::UnlinkLeaf(CFEMSearchTreeNode* leaf)
{
    CFEMSearchTreeNode* parent = leaf->Parent;
    if (parent == nullptr)
    {
        if (Root == leaf)
            Root = nullptr;
    }
    else if (parent->Left == leaf)
        parent->Left = nullptr;
    else if (parent->Right == leaf)
        parent->Right = nullptr;
    leaf->Parent = nullptr;
}

CFEMSearchTreeNode* CFEMSearchTree::FirstLeafBelow(CFEMSearchTreeNode* node)
{
    while (node != nullptr && !node->IsLeaf())
        node = node->Left != nullptr ? node->Left : node->Right;
    return node;
}

bool CFEMSearchTree::Holds(CFEMSearchTreeNode* node) const
{
    if (node == nullptr || Root == nullptr)
        return false;
    // The node must still be alive, because its links are read; a detached node ends at itself and
    // fails the comparison.
    while (node->Parent != nullptr)
        node = node->Parent;
    return node == Root;
}

CFEMSearchTreeNode* CFEMSearchTree::RemoveNode(CFEMSearchTreeNode* node)
{
    if (node->IsLeaf())
    {
        UnlinkLeaf(node);
        return nullptr;
    }
    CFEMSearchTreeNode* leaf = FirstLeafBelow(node);
    // Unlinking before the links are copied matters when the leaf is a direct child: it clears
    // that link in node, so the leaf cannot become its own child.
    UnlinkLeaf(leaf);

    CFEMSearchTreeNode* parent = node->Parent;
    leaf->Parent = parent;
    leaf->Left = node->Left;
    leaf->Right = node->Right;
    // Depth belongs to the position, not to the node: CFEMPointTreeNode picks its split axis from
    // it.
    leaf->Depth = node->Depth;
    if (leaf->Left != nullptr)
        leaf->Left->Parent = leaf;
    if (leaf->Right != nullptr)
        leaf->Right->Parent = leaf;
    if (parent == nullptr)
        Root = leaf;
    else if (parent->Left == node)
        parent->Left = leaf;
    else
        parent->Right = leaf;

    // With its links cleared, the removed node no longer reaches the tree; it is not deleted here.
    node->Parent = nullptr;
    node->Left = nullptr;
    node->Right = nullptr;
    return leaf;
}
