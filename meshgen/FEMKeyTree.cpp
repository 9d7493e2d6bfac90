/*
 * Keeps nodes ordered by a numeric key in a tree that halves a key range at each level, so the
 * smallest key is found by walking down one path. A node's left subtree holds keys below its
 * RangeMid and its right subtree the rest, while its own key may lie on either side. One node per
 * key is linked into the tree, and later ones wait in its circular list. Insert widens the range
 * through Rebuild when a key falls outside it, and Remove fills the gap with a waiting node or a
 * leaf.
 */
#include "FEMKeyTree.h"

#include "FEMKeyTreeNode.h"

#include <algorithm>

namespace
{
// Ties on the key go to the lower Sequence, which makes the choice among equal keys repeatable.
bool Before(const CFEMKeyTreeNode* a, const CFEMKeyTreeNode* b)
{
    return a->Key < b->Key || (a->Key == b->Key && a->Sequence < b->Sequence);
}

// A null parent means 'from' is the root, and a null 'to' just detaches it. The parent pointer of
// 'to' is left to the caller.
void ReplaceChild(CFEMKeyTreeNode* parent, CFEMKeyTreeNode* from, CFEMKeyTreeNode* to, CFEMKeyTreeNode*& root)
{
    if (!parent)
        root = to;
    else if (parent->Left == from)
        parent->Left = to;
    else
        parent->Right = to;
}

// Puts 'to' into the tree place of 'from' (links, depth and range).
void TakePlace(CFEMKeyTreeNode* to, CFEMKeyTreeNode* from, CFEMKeyTreeNode*& root)
{
    to->Parent = from->Parent;
    to->Left = from->Left;
    to->Right = from->Right;
    to->Depth = from->Depth;
    to->RangeMin = from->RangeMin;
    to->RangeMid = from->RangeMid;
    to->RangeMax = from->RangeMax;
    if (to->Left)
        to->Left->Parent = to;
    if (to->Right)
        to->Right->Parent = to;
    // Must run while from->Parent is still set; after the next line 'from' holds no links into the
    // tree.
    ReplaceChild(from->Parent, from, to, root);
    from->Parent = from->Left = from->Right = nullptr;
}
}  // namespace

CFEMKeyTree::CFEMKeyTree() : Root(nullptr), RangeMin(0.0), RangeMax(1.0), m_sequence(0) {}

CFEMKeyTree::~CFEMKeyTree()
{
    Clear();
}

void CFEMKeyTree::SetRange(double min, double max)
{
    RangeMin = min;
    RangeMax = max;
}

// The first key of an empty tree never widens the range. With range 0 to 1, a key of 3 widens it
// to 0 to 4.5 (the larger of 2 and 1.5 times 3), and a key of 1.2 to 0 to 2.
void CFEMKeyTree::Insert(CFEMKeyTreeNode* node)
{
    if (!node)
        return;
    node->Sequence = m_sequence++;
    // Keys beyond the range would pile up in one chain below the range's end: widen the
    // range first (the order of the keys does not depend on the tree's shape).
    if (Root && (node->Key > RangeMax || node->Key < RangeMin))
        Rebuild(std::min(RangeMin, node->Key), std::max(2.0 * RangeMax, 1.5 * node->Key));
    Link(node);
}

void CFEMKeyTree::Link(CFEMKeyTreeNode* node)
{
    node->Left = node->Right = nullptr;
    node->NextEqual = node->PreviousEqual = node;
    node->Bucketed = false;
    if (!Root)
    {
        node->Parent = nullptr;
        node->Depth = 0;
        node->RangeMin = RangeMin;
        node->RangeMax = RangeMax;
        node->RangeMid = 0.5 * (RangeMin + RangeMax);
        Root = node;
        return;
    }
    CFEMKeyTreeNode* q = Root;
    for (;;)
    {
        // Equal keys take the same turns, so a linked node with this key is met before a free
        // place is reached.
        if (q->Key == node->Key)
        {
            // A key already in the tree: the node joins the end of that key's list.
            node->PreviousEqual = q->PreviousEqual;
            node->NextEqual = q;
            q->PreviousEqual->NextEqual = node;
            q->PreviousEqual = node;
            node->Bucketed = true;
            node->Parent = nullptr;
            node->Depth = q->Depth;
            node->RangeMin = q->RangeMin;
            node->RangeMid = q->RangeMid;
            node->RangeMax = q->RangeMax;
            return;
        }
        // With range 0 to 1 the root splits at 0.5: key 0.7 goes right and gets 0.5 to 1, then 0.6
        // goes left of that node (split at 0.75) and gets 0.5 to 0.75.
        bool right = node->Key >= q->RangeMid;
        CFEMKeyTreeNode* next = right ? q->Right : q->Left;
        if (!next)
        {
            if (right)
            {
                q->Right = node;
                node->RangeMin = q->RangeMid;
                node->RangeMax = q->RangeMax;
            }
            else
            {
                q->Left = node;
                node->RangeMin = q->RangeMin;
                node->RangeMax = q->RangeMid;
            }
            node->RangeMid = 0.5 * (node->RangeMin + node->RangeMax);
            node->Parent = q;
            node->Depth = q->Depth + 1;
            return;
        }
        q = next;
    }
}

void CFEMKeyTree::Rebuild(double min, double max)
{
    std::vector<CFEMKeyTreeNode*> all;
    CollectNodes(&all);
    // Relinking by age keeps the earliest node of a key as the linked one and its list in
    // insertion order.
    std::sort(all.begin(), all.end(),
              [](const CFEMKeyTreeNode* a, const CFEMKeyTreeNode* b) { return a->Sequence < b->Sequence; });
    Root = nullptr;
    RangeMin = min;
    RangeMax = max;
    for (CFEMKeyTreeNode* n : all)
        Link(n);
}

void CFEMKeyTree::Remove(CFEMKeyTreeNode* node)
{
    if (!node)
        return;
    // A waiting node holds no place in the tree, so leaving the list is enough.
    if (node->Bucketed)
    {
        node->PreviousEqual->NextEqual = node->NextEqual;
        node->NextEqual->PreviousEqual = node->PreviousEqual;
        node->NextEqual = node->PreviousEqual = node;
        node->Bucketed = false;
        return;
    }
    if (node->NextEqual != node)
    {
        // The next node of the same key takes the place.
        CFEMKeyTreeNode* next = node->NextEqual;
        node->PreviousEqual->NextEqual = next;
        next->PreviousEqual = node->PreviousEqual;
        node->NextEqual = node->PreviousEqual = node;
        next->Bucketed = false;
        TakePlace(next, node, Root);
        return;
    }
    if (!node->Left && !node->Right)
    {
        ReplaceChild(node->Parent, node, nullptr, Root);
        node->Parent = nullptr;
        return;
    }
    // A leaf below the node, preferring right children.
    CFEMKeyTreeNode* leaf = node;
    while (leaf->Left || leaf->Right)
        leaf = leaf->Right ? leaf->Right : leaf->Left;
    // The leaf fits here because its key led through this place on the way down. It is detached
    // first: were it a direct child, TakePlace would copy a link from the leaf to itself.
    ReplaceChild(leaf->Parent, leaf, nullptr, Root);
    TakePlace(leaf, node, Root);
}

void CFEMKeyTree::CollectNodes(std::vector<CFEMKeyTreeNode*>* list) const
{
    if (!Root)
        return;
    // An explicit stack keeps a long chain from deepening the call stack. Right is pushed before
    // left so that left is taken first.
    std::vector<CFEMKeyTreeNode*> stack{Root};
    while (!stack.empty())
    {
        CFEMKeyTreeNode* n = stack.back();
        stack.pop_back();
        list->push_back(n);
        for (CFEMKeyTreeNode* e = n->NextEqual; e != n; e = e->NextEqual)
            list->push_back(e);
        if (n->Right)
            stack.push_back(n->Right);
        if (n->Left)
            stack.push_back(n->Left);
    }
}

void CFEMKeyTree::Clear()
{
    // Gathered first, since deleting during the walk would destroy the links it follows.
    std::vector<CFEMKeyTreeNode*> all;
    CollectNodes(&all);
    for (CFEMKeyTreeNode* n : all)
        delete n;
    Root = nullptr;
}

// Left keys are smaller than right ones, so the right side matters only where the left is empty.
// Each node on the path is compared because its own key may be the smallest. Waiting nodes are
// passed over, being later than their linked one.
CFEMKeyTreeNode* CFEMKeyTree::FindMinimum() const
{
    CFEMKeyTreeNode* best = Root;
    for (CFEMKeyTreeNode* n = Root; n; n = n->Left ? n->Left : n->Right)
        if (Before(n, best))
            best = n;
    return best;
}

void CFEMKeyTree::CollectItems(std::vector<CFEMFrontEdge*>* list) const
{
    if (!list)
        return;
    std::vector<CFEMKeyTreeNode*> all;
    CollectNodes(&all);
    for (CFEMKeyTreeNode* n : all)
        list->push_back(n->Item);
}
