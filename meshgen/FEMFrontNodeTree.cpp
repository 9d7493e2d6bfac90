/*
 * Sorts the front's nodes into a binary tree that halves the plane box by x and y in turn, and
 * answers distance searches on it. Insert walks down by comparing with the midpoints and gives the
 * new node one half of its parent's region. The searches skip a subtree when its region misses the
 * square around the query point. SetBox has to come before the first Insert, since the root copies
 * the box, and the points have to lie inside it for the skipping to be right.
 */
#include "FEMFrontNodeTree.h"

#include "FEMFrontNode.h"
#include "FEMFrontNodeTreeNode.h"
#include "FEMNode.h"

#include <algorithm>
#include <cmath>

namespace
{
// Strict comparisons keep a region that merely touches the square, so a point on a shared border
// is still looked at.
bool MissesSquare(const CFEMFrontNodeTreeNode* n, double x, double y, double r)
{
    return x - r > n->MaxX || x + r < n->MinX || y - r > n->MaxY || y + r < n->MinY;
}
}  // namespace

CFEMFrontNodeTree::CFEMFrontNodeTree() : BoxMinX(0.0), BoxMaxX(1.0), BoxMinY(0.0), BoxMaxY(1.0) {}

CFEMFrontNodeTree::~CFEMFrontNodeTree()
{
    Clear();
}

void CFEMFrontNodeTree::SetBox(double minX, double minY, double maxX, double maxY)
{
    BoxMinX = minX;
    BoxMinY = minY;
    BoxMaxX = maxX;
    BoxMaxY = maxY;
}

void CFEMFrontNodeTree::Insert(CFEMSearchTreeNode* base)
{
    auto* node = static_cast<CFEMFrontNodeTreeNode*>(base);
    if (!node)
        return;
    node->Left = node->Right = nullptr;
    if (!Root)
    {
        node->Parent = nullptr;
        node->Depth = 0;
        node->MinX = BoxMinX;
        node->MaxX = BoxMaxX;
        node->MidX = 0.5 * (BoxMinX + BoxMaxX);
        node->MinY = BoxMinY;
        node->MaxY = BoxMaxY;
        node->MidY = 0.5 * (BoxMinY + BoxMaxY);
        Root = node;
        return;
    }
    const double x = node->GetItemX();
    const double y = node->GetItemY();
    auto* q = static_cast<CFEMFrontNodeTreeNode*>(Root);
    for (;;)
    {
        const bool byX = (q->Depth % 2) == 0;
        // A point on the dividing line goes right, and Locate must follow the same rule to find it
        // again. With a root box of 0 to 8 in x, a point at x = 5 goes right of 4 and gets the
        // region 4 to 8 with its middle at 6.
        const bool right = byX ? x >= q->MidX : y >= q->MidY;
        auto* next = static_cast<CFEMFrontNodeTreeNode*>(right ? q->Right : q->Left);
        if (next)
        {
            q = next;
            continue;
        }
        node->MinX = q->MinX;
        node->MidX = q->MidX;
        node->MaxX = q->MaxX;
        node->MinY = q->MinY;
        node->MidY = q->MidY;
        node->MaxY = q->MaxY;
        if (byX)
        {
            if (right)
                node->MinX = q->MidX;
            else
                node->MaxX = q->MidX;
            node->MidX = 0.5 * (node->MinX + node->MaxX);
        }
        else
        {
            if (right)
                node->MinY = q->MidY;
            else
                node->MaxY = q->MidY;
            node->MidY = 0.5 * (node->MinY + node->MaxY);
        }
        if (right)
            q->Right = node;
        else
            q->Left = node;
        node->Parent = q;
        node->Depth = q->Depth + 1;
        return;
    }
}

void CFEMFrontNodeTree::Remove(CFEMSearchTreeNode* base)
{
    auto* node = static_cast<CFEMFrontNodeTreeNode*>(base);
    if (!node)
        return;
    auto* leaf = static_cast<CFEMFrontNodeTreeNode*>(RemoveNode(node));
    if (leaf)
    {
        // The region belongs to the place in the tree and not to the front node, so the node
        // returned by RemoveNode takes over the region of the removed one.
        leaf->MinX = node->MinX;
        leaf->MidX = node->MidX;
        leaf->MaxX = node->MaxX;
        leaf->MinY = node->MinY;
        leaf->MidY = node->MidY;
        leaf->MaxY = node->MaxY;
    }
}

bool CFEMFrontNodeTree::FindInRadii(double x, double y, double r, double r2, std::vector<CFEMFrontNode*>* list)
{
    bool close = false;
    if (!Root)
        return false;
    std::vector<CFEMFrontNodeTreeNode*> stack{static_cast<CFEMFrontNodeTreeNode*>(Root)};
    const double rr = r * r;
    const double rr2 = r2 * r2;
    while (!stack.empty())
    {
        CFEMFrontNodeTreeNode* n = stack.back();
        stack.pop_back();
        if (MissesSquare(n, x, y, r))
            continue;
        const double dx = n->GetItemX() - x;
        const double dy = n->GetItemY() - y;
        const double d2 = dx * dx + dy * dy;
        // The second radius is tested only among nodes already within r, so an r2 above r acts
        // like r.
        if (d2 < rr)
        {
            if (list)
                list->push_back(n->Item);
            if (d2 < rr2)
                close = true;
        }
        // Right goes on the stack before left, so the left subtree is popped first and the list
        // comes out in pre-order.
        if (n->Right)
            stack.push_back(static_cast<CFEMFrontNodeTreeNode*>(n->Right));
        if (n->Left)
            stack.push_back(static_cast<CFEMFrontNodeTreeNode*>(n->Left));
    }
    return close;
}

int CFEMFrontNodeTree::FindInRing(double x, double y, double r1, double r2, std::vector<CFEMFrontNode*>* list)
{
    if (!list)
        return 0;
    if (Root)
    {
        std::vector<CFEMFrontNodeTreeNode*> stack{static_cast<CFEMFrontNodeTreeNode*>(Root)};
        while (!stack.empty())
        {
            CFEMFrontNodeTreeNode* n = stack.back();
            stack.pop_back();
            if (MissesSquare(n, x, y, r2))
                continue;
            const double dx = n->GetItemX() - x;
            const double dy = n->GetItemY() - y;
            const double d2 = dx * dx + dy * dy;
            const double d = std::sqrt(d2);
            // The inner bound is included and the outer one is not, so two rings that share a
            // radius do not both report a node lying on it.
            if (n->Item && r1 <= d && d < r2)
            {
                n->Item->SquaredDistance = d2;
                list->push_back(n->Item);
            }
            if (n->Right)
                stack.push_back(static_cast<CFEMFrontNodeTreeNode*>(n->Right));
            if (n->Left)
                stack.push_back(static_cast<CFEMFrontNodeTreeNode*>(n->Left));
        }
    }
    // Sorts the whole list, including entries the caller had put there, by the SquaredDistance
    // they hold. Nodes at equal distance keep their pre-order.
    std::stable_sort(list->begin(), list->end(), [](const CFEMFrontNode* a, const CFEMFrontNode* b) {
        return a->SquaredDistance < b->SquaredDistance;
    });
    return static_cast<int>(list->size());
}

bool CFEMFrontNodeTree::IsInBox(double x, double y) const
{
    return BoxMinX <= x && x <= BoxMaxX && BoxMinY <= y && y <= BoxMaxY;
}

// Repeats the descent of Insert with the mesh node's present coordinates, so a node must not be
// moved while it is in the tree. The match is by address, which keeps nodes at the same position
// apart.
CFEMFrontNodeTreeNode* CFEMFrontNodeTree::Locate(CFEMNode* node) const
{
    if (!node)
        return nullptr;
    const double x = node->GetX();
    const double y = node->GetY();
    auto* n = static_cast<CFEMFrontNodeTreeNode*>(Root);
    while (n)
    {
        if (n->Item && n->Item->MeshNode == node)
            return n;
        const bool right = (n->Depth % 2) == 0 ? x >= n->MidX : y >= n->MidY;
        n = static_cast<CFEMFrontNodeTreeNode*>(right ? n->Right : n->Left);
    }
    return nullptr;
}
