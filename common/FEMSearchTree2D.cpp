/*
 * Keeps point nodes in a binary tree in which each place below the root covers half of its
 * parent's rectangle, and answers radius, nearness and identity queries. Insert works out a node's
 * rectangle, and the two distance searches use the rectangles to drop whole subtrees. Insert and
 * Locate must choose sides by the same rule, or stored items would not be found again. FindNear
 * and Locate record their result in FoundNode.
 */
#include "FEMSearchTree2D.h"

#include "FEMPointTreeNode.h"
#include "FEMTreeItem.h"

#include <cmath>

CFEMSearchTree2D::CFEMSearchTree2D()
    : BoxMinX(0.0), BoxMaxX(1.0), BoxMinY(0.0), BoxMaxY(1.0), FoundNode(nullptr)
{
}

CFEMSearchTree2D::~CFEMSearchTree2D()
{
    Clear();
}

// Call this before the first Insert: nodes already linked keep their regions. Points should lie
// within the box, since the distance searches prune by region.
void CFEMSearchTree2D::SetBox(double minX, double minY, double maxX, double maxY)
{
    BoxMinX = minX;
    BoxMaxX = maxX;
    BoxMinY = minY;
    BoxMaxY = maxY;
}

void CFEMSearchTree2D::Insert(CFEMSearchTreeNode* base)
{
    CFEMPointTreeNode* node = dynamic_cast<CFEMPointTreeNode*>(base);
    if (node == nullptr)
        return;
    node->Parent = nullptr;
    node->Left = nullptr;
    node->Right = nullptr;

    if (Root == nullptr)
    {
        node->MinX = BoxMinX;
        node->MaxX = BoxMaxX;
        node->MidX = (BoxMinX + BoxMaxX) / 2.0;
        node->MinY = BoxMinY;
        node->MaxY = BoxMaxY;
        node->MidY = (BoxMinY + BoxMaxY) / 2.0;
        node->Depth = 0;
        Root = node;
        return;
    }

    const double x = node->GetX();
    const double y = node->GetY();
    CFEMPointTreeNode* q = static_cast<CFEMPointTreeNode*>(Root);
    bool right = false;
    for (;;)
    {
        // A coordinate equal to the midpoint goes right: with a split at 0.5, 0.5 goes right and
        // 0.49 left.
        right = (q->SplitsByX() ? x : y) >= q->GetMid();
        CFEMSearchTreeNode* next = right ? q->Right : q->Left;
        if (next == nullptr)
            break;
        q = static_cast<CFEMPointTreeNode*>(next);
    }

    // The new region is the parent's, halved on the parent's split axis only. Under a root of 0 to
    // 1, x = 0.7 goes right and gets MinX 0.5, MaxX 1 and MidX 0.75, with y unchanged.
    node->MinX = q->MinX;
    node->MidX = q->MidX;
    node->MaxX = q->MaxX;
    node->MinY = q->MinY;
    node->MidY = q->MidY;
    node->MaxY = q->MaxY;
    if (q->SplitsByX())
    {
        if (right)
            node->MinX = q->MidX;
        else
            node->MaxX = q->MidX;
        node->MidX = (node->MinX + node->MaxX) / 2.0;
    }
    else
    {
        if (right)
            node->MinY = q->MidY;
        else
            node->MaxY = q->MidY;
        node->MidY = (node->MinY + node->MaxY) / 2.0;
    }
    node->Depth = q->Depth + 1;
    node->Parent = q;
    if (right)
        q->Right = node;
    else
        q->Left = node;
}

void CFEMSearchTree2D::Remove(CFEMSearchTreeNode* base)
{
    CFEMPointTreeNode* node = dynamic_cast<CFEMPointTreeNode*>(base);
    if (node == nullptr || !Holds(node))
        return;
    // The caller deletes the node, so FoundNode must not keep pointing at it.
    if (FoundNode == node)
        FoundNode = nullptr;
    CFEMPointTreeNode* leaf = static_cast<CFEMPointTreeNode*>(RemoveNode(node));
    if (leaf == nullptr)
        return;
    // The replacement leaf takes over the region of the vacated place, from which the regions
    // below were cut.
    leaf->MinX = node->MinX;
    leaf->MidX = node->MidX;
    leaf->MaxX = node->MaxX;
    leaf->MinY = node->MinY;
    leaf->MidY = node->MidY;
    leaf->MaxY = node->MaxY;
}

bool CFEMSearchTree2D::Misses(const CFEMPointTreeNode* node, double x, double y, double r)
{
    // A region that just touches the square is kept. With MaxX 1, x = 2 and r = 0.5 miss, as 1.5 >
    // 1.
    return x - r > node->MaxX || x + r < node->MinX || y - r > node->MaxY || y + r < node->MinY;
}

bool CFEMSearchTree2D::FindInRadius(double x, double y, double radius, std::vector<CFEMTreeItem*>* holders)
{
    if (holders == nullptr || Root == nullptr)
        return false;
    bool found = false;
    std::vector<CFEMPointTreeNode*> stack;
    stack.push_back(static_cast<CFEMPointTreeNode*>(Root));
    while (!stack.empty())
    {
        CFEMPointTreeNode* node = stack.back();
        stack.pop_back();
        // Child regions lie inside the parent's, so a miss here drops the whole subtree.
        if (Misses(node, x, y, radius))
            continue;
        const double dx = node->GetX() - x;
        const double dy = node->GetY() - y;
        // The limit is excluded, so a radius of 0 finds nothing, not even an exact hit.
        if (std::sqrt(dx * dx + dy * dy) < radius)
        {
            holders->push_back(node->TreeItem);
            found = true;
        }
        // Right first on the stack, so the left subtree is visited first.
        if (node->Right != nullptr)
            stack.push_back(static_cast<CFEMPointTreeNode*>(node->Right));
        if (node->Left != nullptr)
            stack.push_back(static_cast<CFEMPointTreeNode*>(node->Left));
    }
    return found;
}

// Returns the first hit met, which need not be the closest. A failed search leaves FoundNode null.
CFEMPointTreeNode* CFEMSearchTree2D::FindNear(double x, double y, double tolerance)
{
    FoundNode = nullptr;
    if (Root == nullptr)
        return nullptr;
    std::vector<CFEMPointTreeNode*> stack;
    stack.push_back(static_cast<CFEMPointTreeNode*>(Root));
    while (!stack.empty())
    {
        CFEMPointTreeNode* node = stack.back();
        stack.pop_back();
        if (Misses(node, x, y, tolerance))
            continue;
        const double dx = node->GetX() - x;
        const double dy = node->GetY() - y;
        if (std::sqrt(dx * dx + dy * dy) < tolerance)
        {
            FoundNode = node;
            return node;
        }
        if (node->Right != nullptr)
            stack.push_back(static_cast<CFEMPointTreeNode*>(node->Right));
        if (node->Left != nullptr)
            stack.push_back(static_cast<CFEMPointTreeNode*>(node->Left));
    }
    return nullptr;
}

CFEMPointTreeNode* CFEMSearchTree2D::Locate(CFEMNodeHelper* item)
{
    FoundNode = nullptr;
    if (item == nullptr)
        return nullptr;
    // The temporary holder supplies the coordinates that steer the descent. They must still be
    // those used at insertion, or the walk may take another branch.
    CFEMTreeItem probe(item);
    const double x = probe.GetX();
    const double y = probe.GetY();
    CFEMPointTreeNode* node = static_cast<CFEMPointTreeNode*>(Root);
    while (node != nullptr)
    {
        if (node->GetItem() == item)
        {
            FoundNode = node;
            return node;
        }
        const bool right = (node->SplitsByX() ? x : y) >= node->GetMid();
        node = static_cast<CFEMPointTreeNode*>(right ? node->Right : node->Left);
    }
    return nullptr;
}
