/*
 * Keeps segments in a binary tree that halves one of four box keys per level, and searches it for
 * crossings and shared points. Insert descends by comparing keys with the stored mids and hangs
 * the node on the first free link with a narrowed copy of its parent's ranges. The searches walk
 * in pre-order with their own stack and use the ranges to skip whole subtrees. This holds only if
 * the root box covers every inserted segment, so SetBox has to come before the first Insert.
 */
#include "FEMBoxTree.h"

#include "FEMBoxTreeNode.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"

CFEMBoxTree::CFEMBoxTree() : BoxMinX(0.0), BoxMinY(0.0), BoxMaxX(1.0), BoxMaxY(1.0), FoundNode(nullptr)
{
}

CFEMBoxTree::~CFEMBoxTree()
{
    Clear();
}

void CFEMBoxTree::SetBox(double minX, double minY, double maxX, double maxY)
{
    BoxMinX = minX;
    BoxMinY = minY;
    BoxMaxX = maxX;
    BoxMaxY = maxY;
}

void CFEMBoxTree::Insert(CFEMSearchTreeNode* base)
{
    CFEMBoxTreeNode* node = dynamic_cast<CFEMBoxTreeNode*>(base);
    if (node == nullptr)
        return;
    // A node that was in a tree before must not bring its old links along.
    node->Parent = nullptr;
    node->Left = nullptr;
    node->Right = nullptr;

    if (Root == nullptr)
    {
        // Keys 0 and 2 are x values, 1 and 3 are y values, so both keys of an axis start with the
        // same interval.
        const double lows[4] = { BoxMinX, BoxMinY, BoxMinX, BoxMinY };
        const double highs[4] = { BoxMaxX, BoxMaxY, BoxMaxX, BoxMaxY };
        for (int k = 0; k < 4; ++k)
        {
            node->Range[k][CFEMBoxTreeNode::RangeMin] = lows[k];
            node->Range[k][CFEMBoxTreeNode::RangeMax] = highs[k];
            node->Range[k][CFEMBoxTreeNode::RangeMid] = (lows[k] + highs[k]) / 2.0;
        }
        node->Depth = 0;
        Root = node;
        return;
    }

    CFEMBoxTreeNode* q = static_cast<CFEMBoxTreeNode*>(Root);
    bool right = false;
    for (;;)
    {
        const int key = q->GetSplitKey();
        // A key equal to the mid goes right; searches and later inserts rely on left keys being
        // strictly smaller.
        right = node->GetKey(key) >= q->Range[key][CFEMBoxTreeNode::RangeMid];
        CFEMSearchTreeNode* next = right ? q->Right : q->Left;
        if (next == nullptr)
            break;
        q = static_cast<CFEMBoxTreeNode*>(next);
    }

    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i)
            node->Range[k][i] = q->Range[k][i];
    // Only the parent's split key is narrowed. Below a root with min x range 0 to 1, a segment
    // with min x 0.7 goes right and gets 0.5, 0.75, 1.
    const int key = q->GetSplitKey();
    double* range = node->Range[key];
    if (right)
        range[CFEMBoxTreeNode::RangeMin] = q->Range[key][CFEMBoxTreeNode::RangeMid];
    else
        range[CFEMBoxTreeNode::RangeMax] = q->Range[key][CFEMBoxTreeNode::RangeMid];
    range[CFEMBoxTreeNode::RangeMid] = (range[CFEMBoxTreeNode::RangeMin] + range[CFEMBoxTreeNode::RangeMax]) / 2.0;
    node->Depth = q->Depth + 1;
    node->Parent = q;
    if (right)
        q->Right = node;
    else
        q->Left = node;
}

void CFEMBoxTree::Remove(CFEMSearchTreeNode* base)
{
    CFEMBoxTreeNode* node = dynamic_cast<CFEMBoxTreeNode*>(base);
    if (node == nullptr || !Holds(node))
        return;
    // The caller may delete the node after removal, so the last search result must not keep
    // pointing at it.
    if (FoundNode == node)
        FoundNode = nullptr;
    CFEMBoxTreeNode* leaf = static_cast<CFEMBoxTreeNode*>(RemoveNode(node));
    if (leaf == nullptr)
        return;
    // The nodes below were sorted by the removed node's mids, so its replacement has to take over
    // the same ranges.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i)
            leaf->Range[k][i] = node->Range[k][i];
}

CFEMBoxTreeNode* CFEMBoxTree::FirstLeaf()
{
    return static_cast<CFEMBoxTreeNode*>(FirstLeafBelow(Root));
}

CFEMBoxTreeNode* CFEMBoxTree::FindCrossing(CFEMBoxTreeNode* r, std::vector<double>* xs, std::vector<double>* ys)
{
    return FindCrossingAfter(r, nullptr, xs, ys);
}

CFEMBoxTreeNode* CFEMBoxTree::FindCrossingAfter(CFEMBoxTreeNode* r, CFEMBoxTreeNode* after,
                                                std::vector<double>* xs, std::vector<double>* ys)
{
    // Cleared before the checks, so an early return leaves no stale result.
    FoundNode = nullptr;
    if (r == nullptr || r->Item == nullptr || xs == nullptr || ys == nullptr || Root == nullptr)
        return nullptr;
    CFEMSegment* segment = r->Item;
    const double rMinX = segment->GetMinX();
    const double rMinY = segment->GetMinY();
    const double rMaxX = segment->GetMaxX();
    const double rMaxY = segment->GetMaxY();
    // The start node must be one that the walk reaches, such as an earlier result for the same r;
    // otherwise this stays false and the search returns null.
    bool passed = (after == nullptr);

    std::vector<CFEMBoxTreeNode*> stack;
    stack.push_back(static_cast<CFEMBoxTreeNode*>(Root));
    while (!stack.empty())
    {
        CFEMBoxTreeNode* node = stack.back();
        stack.pop_back();
        // No segment below has a min key under RangeMin or a max key over RangeMax. With min x
        // from 0.5 up, an r ending at x 0.4 misses the whole subtree; touching boxes are kept.
        if (rMaxX < node->Range[CFEMBoxTreeNode::KeyMinX][CFEMBoxTreeNode::RangeMin] ||
            rMaxY < node->Range[CFEMBoxTreeNode::KeyMinY][CFEMBoxTreeNode::RangeMin] ||
            rMinX > node->Range[CFEMBoxTreeNode::KeyMaxX][CFEMBoxTreeNode::RangeMax] ||
            rMinY > node->Range[CFEMBoxTreeNode::KeyMaxY][CFEMBoxTreeNode::RangeMax])
            continue;
        CFEMSegment* other = node->Item;
        if (passed && node != r && other != nullptr && other->GetMinX() <= rMaxX && other->GetMinY() <= rMaxY &&
            rMinX <= other->GetMaxX() && rMinY <= other->GetMaxY())
        {
            if (segment->GetCrossPoints(other, xs, ys, false))
            {
                FoundNode = node;
                return node;
            }
        }
        // Set after the test, so the start node itself is not returned again but its children can
        // be.
        if (node == after)
            passed = true;
        // Right is pushed first so that left is popped first, which gives the pre-order that
        // resuming depends on.
        if (node->Right != nullptr)
            stack.push_back(static_cast<CFEMBoxTreeNode*>(node->Right));
        if (node->Left != nullptr)
            stack.push_back(static_cast<CFEMBoxTreeNode*>(node->Left));
    }
    return nullptr;
}

int CFEMBoxTree::CountUses(CFEMNodeHelper* point)
{
    if (point == nullptr || Root == nullptr)
        return 0;
    const double x = point->GetX();
    const double y = point->GetY();
    int count = 0;
    std::vector<CFEMNodeHelper*> nodes;
    std::vector<CFEMBoxTreeNode*> stack;
    stack.push_back(static_cast<CFEMBoxTreeNode*>(Root));
    while (!stack.empty())
    {
        CFEMBoxTreeNode* node = stack.back();
        stack.pop_back();
        // The point is treated as a box of zero size; this relies on a segment's box enclosing the
        // points it lists.
        if (x < node->Range[CFEMBoxTreeNode::KeyMinX][CFEMBoxTreeNode::RangeMin] ||
            y < node->Range[CFEMBoxTreeNode::KeyMinY][CFEMBoxTreeNode::RangeMin] ||
            x > node->Range[CFEMBoxTreeNode::KeyMaxX][CFEMBoxTreeNode::RangeMax] ||
            y > node->Range[CFEMBoxTreeNode::KeyMaxY][CFEMBoxTreeNode::RangeMax])
            continue;
        if (node->Item != nullptr)
        {
            nodes.clear();
            node->Item->GetNodes(&nodes);
            // Compared by address: another point object at the same coordinates does not count,
            // and a segment listing the point twice counts twice.
            for (CFEMNodeHelper* n : nodes)
                if (n == point)
                    ++count;
        }
        if (node->Right != nullptr)
            stack.push_back(static_cast<CFEMBoxTreeNode*>(node->Right));
        if (node->Left != nullptr)
            stack.push_back(static_cast<CFEMBoxTreeNode*>(node->Left));
    }
    return count;
}
