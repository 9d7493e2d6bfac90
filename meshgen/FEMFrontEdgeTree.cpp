/*
 * Files front edges by their bounding boxes in a binary tree and answers which of them cross a
 * proposed triangle side. The four keys of an edge, least x, least y, greatest x and greatest y,
 * take turns by depth in halving a range. Range belongs to a place in the tree and steers
 * insertion and lookup, while Extent is the true bound of the edges below and must be kept up on
 * each change. Queries run through Walk, which skips subtrees by both; its pending list is shared,
 * so a visitor must not start another walk on the same tree.
 */
#include "FEMFrontEdgeTree.h"

#include "FEMFrontEdge.h"
#include "FEMFrontEdgeTreeNode.h"
#include "FEMFrontNode.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace
{
std::atomic<bool> crossingPruning{true};

void AddUnique(std::vector<CFEMFrontNode*>* list, CFEMFrontNode* n)
{
    if (std::find(list->begin(), list->end(), n) == list->end())
        list->push_back(n);
}
}  // namespace

void CFEMFrontEdgeTree::SetCrossingPruning(bool on)
{
    crossingPruning = on;
}

bool CFEMFrontEdgeTree::GetCrossingPruning()
{
    return crossingPruning;
}

CFEMFrontEdgeTree::CFEMFrontEdgeTree() : BoxMinX(0.0), BoxMinY(0.0), BoxMaxX(1.0), BoxMaxY(1.0) {}

CFEMFrontEdgeTree::~CFEMFrontEdgeTree()
{
    Clear();
}

// The box is read when an edge enters an empty tree, so it has to be set before the first
// insertion. Edges should lie inside it: one outside would still be filed, but Walk could skip it
// by its range.
void CFEMFrontEdgeTree::SetBox(double minX, double minY, double maxX, double maxY)
{
    BoxMinX = minX;
    BoxMinY = minY;
    BoxMaxX = maxX;
    BoxMaxY = maxY;
}

void CFEMFrontEdgeTree::Insert(CFEMSearchTreeNode* base)
{
    auto* node = static_cast<CFEMFrontEdgeTreeNode*>(base);
    if (!node)
        return;
    node->Left = node->Right = nullptr;
    if (!Root)
    {
        const double lo[4] = {BoxMinX, BoxMinY, BoxMinX, BoxMinY};
        const double hi[4] = {BoxMaxX, BoxMaxY, BoxMaxX, BoxMaxY};
        // Range holds the lower bound, the middle and the upper bound of each key. The least and
        // the greatest coordinates start from the same box.
        for (int k = 0; k < 4; ++k)
        {
            node->Range[k][0] = lo[k];
            node->Range[k][2] = hi[k];
            node->Range[k][1] = 0.5 * (lo[k] + hi[k]);
        }
        node->Parent = nullptr;
        node->Depth = 0;
        for (int k = 0; k < 4; ++k)
            node->Extent[k] = node->GetKey(k);
        Root = node;
        return;
    }
    auto* q = static_cast<CFEMFrontEdgeTreeNode*>(Root);
    for (;;)
    {
        const int k = q->Depth % 4;
        // A key equal to the middle goes right, and FindEdge has to branch the same way. With a
        // range of 0 to 100, key 50 goes right into 50 to 100, whose middle is 75. Edges with
        // equal boxes simply follow each other down the tree.
        const bool right = node->GetKey(k) >= q->Range[k][1];
        auto* next = static_cast<CFEMFrontEdgeTreeNode*>(right ? q->Right : q->Left);
        if (next)
        {
            q = next;
            continue;
        }
        // The child takes over its parent's ranges and halves just the one that the parent's depth
        // selects.
        for (int j = 0; j < 4; ++j)
            for (int m = 0; m < 3; ++m)
                node->Range[j][m] = q->Range[j][m];
        if (right)
            node->Range[k][0] = q->Range[k][1];
        else
            node->Range[k][2] = q->Range[k][1];
        node->Range[k][1] = 0.5 * (node->Range[k][0] + node->Range[k][2]);
        if (right)
            q->Right = node;
        else
            q->Left = node;
        node->Parent = q;
        node->Depth = q->Depth + 1;
        for (int k = 0; k < 4; ++k)
            node->Extent[k] = node->GetKey(k);
        // A new edge can only widen the bounds, so merging it into the ancestors is enough;
        // removal needs Refit.
        for (auto* p = q; p; p = static_cast<CFEMFrontEdgeTreeNode*>(p->Parent))
        {
            p->Extent[0] = std::min(p->Extent[0], node->Extent[0]);
            p->Extent[1] = std::min(p->Extent[1], node->Extent[1]);
            p->Extent[2] = std::max(p->Extent[2], node->Extent[2]);
            p->Extent[3] = std::max(p->Extent[3], node->Extent[3]);
        }
        return;
    }
}

// Recomputes the bounds from n up to the root. The children's bounds must already be right, so n
// has to be the lowest node whose subtree changed.
void CFEMFrontEdgeTree::Refit(CFEMFrontEdgeTreeNode* n)
{
    for (; n; n = static_cast<CFEMFrontEdgeTreeNode*>(n->Parent))
    {
        for (int k = 0; k < 4; ++k)
            n->Extent[k] = n->GetKey(k);
        for (const CFEMSearchTreeNode* base : {n->Left, n->Right})
        {
            if (!base)
                continue;
            const auto* c = static_cast<const CFEMFrontEdgeTreeNode*>(base);
            n->Extent[0] = std::min(n->Extent[0], c->Extent[0]);
            n->Extent[1] = std::min(n->Extent[1], c->Extent[1]);
            n->Extent[2] = std::max(n->Extent[2], c->Extent[2]);
            n->Extent[3] = std::max(n->Extent[3], c->Extent[3]);
        }
    }
}

void CFEMFrontEdgeTree::Remove(CFEMSearchTreeNode* base)
{
    auto* node = static_cast<CFEMFrontEdgeTreeNode*>(base);
    if (!node)
        return;
    // The extents change on the path from the leaf that takes the node's place (or from the
    // node itself) up to the root.
    CFEMSearchTreeNode* from = node->Parent;
    if (!node->IsLeaf())
    {
        // This is settled before RemoveNode changes the links. A leaf directly below the node ends
        // up in its place and is itself the start; a deeper leaf leaves a gap at its old parent,
        // and the path up from there passes the new place.
        CFEMSearchTreeNode* below = FirstLeafBelow(node);
        from = below->Parent == node ? below : below->Parent;
    }
    auto* leaf = static_cast<CFEMFrontEdgeTreeNode*>(RemoveNode(node));
    // The ranges belong to the place, so the leaf takes over those of the node it replaces. The
    // removed node itself is not freed here; the front does that.
    if (leaf)
        for (int j = 0; j < 4; ++j)
            for (int m = 0; m < 3; ++m)
                leaf->Range[j][m] = node->Range[j][m];
    Refit(static_cast<CFEMFrontEdgeTreeNode*>(from));
}

// Calls visit on the edges that may matter, until it returns true. crossingsOnly is for visitors
// that want nothing but crossings, as it also drops edges that merely lie near the trial edge.
template <class Visit>
bool CFEMFrontEdgeTree::Walk(const Trial& trial, bool crossingsOnly, Visit visit) const
{
    const double minX = trial.MinX, minY = trial.MinY, maxX = trial.MaxX, maxY = trial.MaxY;
    const bool extents = GetCrossingPruning();
    auto reaches = [&](const CFEMSearchTreeNode* base) -> CFEMFrontEdgeTreeNode* {
        auto* n = static_cast<CFEMFrontEdgeTreeNode*>(const_cast<CFEMSearchTreeNode*>(base));
        // The lower bounds of the least coordinates and the upper bounds of the greatest ones tell
        // that no box below can overlap the trial box.
        if (!n || n->Range[0][0] > maxX || n->Range[1][0] > maxY || n->Range[2][2] < minX ||
            n->Range[3][2] < minY)
            return nullptr;
        // No edge of the subtree overlaps the trial box.
        if (extents && (n->Extent[0] > maxX || n->Extent[1] > maxY || n->Extent[2] < minX || n->Extent[3] < minY))
            return nullptr;
        // An edge crossing the trial edge holds a point of it, inside the subtree's extent.
        if (crossingsOnly && trial.Misses(n->Extent[0], n->Extent[1], n->Extent[2], n->Extent[3]))
            return nullptr;
        return n;
    };
    CFEMFrontEdgeTreeNode* n = reaches(Root);
    if (!n)
        return false;
    // Pre-order: the node, its left subtree, then its right subtree.
    std::vector<CFEMFrontEdgeTreeNode*>& pending = m_Stack;
    pending.clear();
    for (;;)
    {
        if (n->Item && visit(n->Item))
            return true;
        CFEMFrontEdgeTreeNode* left = reaches(n->Left);
        CFEMFrontEdgeTreeNode* right = reaches(n->Right);
        if (left)
        {
            // The right subtree waits while the left one is walked. Pruning leaves this order as
            // it is, which matters because the order of collected nodes decides between equal
            // angles.
            if (right)
                pending.push_back(right);
            n = left;
        }
        else if (right)
            n = right;
        else if (!pending.empty())
        {
            n = pending.back();
            pending.pop_back();
        }
        else
            return false;
    }
}

CFEMFrontEdgeTree::Trial::Trial(const CFEMFrontNode* from, const CFEMFrontNode* to)
    : P(from), C(to), X1(from->GetX()), Y1(from->GetY()), X2(to->GetX()), Y2(to->GetY())
{
    MinX = std::min(X1, X2);
    MaxX = std::max(X1, X2);
    MinY = std::min(Y1, Y2);
    MaxY = std::max(Y1, Y2);
}

bool CFEMFrontEdgeTree::Trial::Misses(double x0, double y0, double x1, double y1) const
{
    // All four corners clearly on one side of the trial edge's line (the margin is far
    // above the rounding of the crossing test, at the sizes and at the distance from the
    // origin of the coordinates, so no subtree with a crossing is skipped).
    const double dx = X2 - X1, dy = Y2 - Y1;
    const double reach = std::fabs(dx) + std::fabs(dy);
    const double far = std::fabs(X1) + std::fabs(Y1) + std::fabs(x0) + std::fabs(y0) + std::fabs(x1) + std::fabs(y1);
    const double margin = reach * (1e-9 * (reach + (x1 - x0) + (y1 - y0)) + 1e-12 * far);
    int above = 0, below = 0;
    for (double x : {x0, x1})
        for (double y : {y0, y1})
        {
            // The sign tells the side of the line. For a trial edge (0,0) to (10,10) and the box
            // from (6,0) to (9,3) the corners give 60, 30, 90 and 60: all on one side, so the
            // subtree is skipped although the boxes overlap.
            const double side = (x - X1) * dy - (y - Y1) * dx;
            if (side > margin)
                ++above;
            else if (side < -margin)
                ++below;
        }
    return above == 4 || below == 4;
}

bool CFEMFrontEdgeTree::Crosses(const CFEMFrontEdge* edge, const CFEMFrontNode* p1, const CFEMFrontNode* p2)
{
    if (!p1 || !p2)
        return false;
    return Crosses(edge, Trial(p1, p2));
}

bool CFEMFrontEdgeTree::Crosses(const CFEMFrontEdge* edge, const Trial& trial)
{
    if (edge->MinX > trial.MaxX || edge->MaxX < trial.MinX || edge->MinY > trial.MaxY || edge->MaxY < trial.MinY)
        return false;
    const CFEMFrontNode* p3 = edge->FirstNode;
    const CFEMFrontNode* p4 = edge->SecondNode;
    if (!p3 || !p4)
        return false;
    // Edges that meet the trial edge at a common front node are neighbours and do not count as
    // crossing.
    if (p3 == trial.P || p3 == trial.C || p4 == trial.P || p4 == trial.C)
        return false;
    const double x1 = trial.X1, y1 = trial.Y1;
    const double x3 = p3->GetX(), y3 = p3->GetY();
    const double d1x = trial.X2 - x1, d1y = trial.Y2 - y1;
    const double d2x = p4->GetX() - x3, d2y = p4->GetY() - y3;
    const double w = d1x * d2y - d1y * d2x;
    // Parallel edges count as not crossing, even if they lie on one line.
    if (w == 0.0)
        return false;
    // s is the position of the intersection along the trial edge and t along the front edge;
    // touching an end counts. For (0,0) to (2,2) against (0,2) to (2,0), w is -8 and both are -4 /
    // -8 = 0.5.
    const double s = (d2x * (y1 - y3) - d2y * (x1 - x3)) / w;
    const double t = (d1x * (y1 - y3) - d1y * (x1 - x3)) / w;
    return s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0;
}

// Tests the sides a-c and b-c and appends the ends of the crossing edges once each. The answer is
// whether the list grew, so the list should not hold such nodes beforehand; FindCandidate passes
// an empty one. longest is only raised, so the caller sets its start value.
bool CFEMFrontEdgeTree::FindCrossingEdges(CFEMFrontNode* a, CFEMFrontNode* b, CFEMFrontNode* c, double& longest,
                                          std::vector<CFEMFrontNode*>* nodes,
                                          std::vector<CFEMFrontEdge*>* incident)
{
    if (!a || !b || !c || !nodes)
        return false;
    const size_t before = nodes->size();
    CFEMFrontNode* firsts[2] = {a, b};
    for (CFEMFrontNode* p : firsts)
    {
        const Trial trial(p, c);
        const double minX = trial.MinX, maxX = trial.MaxX, minY = trial.MinY, maxY = trial.MaxY;
        // Edges that start or end at p do not cross the side, so the line test is left out when
        // they are wanted too.
        Walk(trial, incident == nullptr && GetCrossingPruning(), [&](CFEMFrontEdge* e) {
            if (Crosses(e, trial))
            {
                AddUnique(nodes, e->FirstNode);
                AddUnique(nodes, e->SecondNode);
                if (e->Length > longest)
                    longest = e->Length;
            }
            if (incident && (e->FirstNode == p || e->SecondNode == p) && e->MinX <= maxX && e->MaxX >= minX &&
                e->MinY <= maxY && e->MaxY >= minY)
                incident->push_back(e);
            return false;
        });
    }
    return nodes->size() > before;
}

// The yes-or-no form stops at the first crossing and collects nothing.
bool CFEMFrontEdgeTree::HasCrossingEdge(CFEMFrontNode* a, CFEMFrontNode* b, CFEMFrontNode* c)
{
    if (!a || !b || !c)
        return false;
    CFEMFrontNode* firsts[2] = {a, b};
    for (CFEMFrontNode* p : firsts)
    {
        const Trial trial(p, c);
        if (Walk(trial, GetCrossingPruning(), [&](CFEMFrontEdge* e) { return Crosses(e, trial); }))
            return true;
    }
    return false;
}

CFEMFrontEdgeTreeNode* CFEMFrontEdgeTree::FindEdge(CFEMFrontNode* a, CFEMFrontNode* b) const
{
    if (!a || !b)
        return nullptr;
    // Least and greatest coordinates are the same for both directions, so one descent finds a->b
    // or b->a. It retraces the path of Insert, which requires that node coordinates do not change
    // while the edge is filed.
    const double key[4] = {std::min(a->GetX(), b->GetX()), std::min(a->GetY(), b->GetY()),
                           std::max(a->GetX(), b->GetX()), std::max(a->GetY(), b->GetY())};
    auto* n = static_cast<CFEMFrontEdgeTreeNode*>(Root);
    while (n)
    {
        if (n->Item && ((n->Item->FirstNode == a && n->Item->SecondNode == b) ||
                        (n->Item->FirstNode == b && n->Item->SecondNode == a)))
            return n;
        const int k = n->Depth % 4;
        n = static_cast<CFEMFrontEdgeTreeNode*>(key[k] >= n->Range[k][1] ? n->Right : n->Left);
    }
    return nullptr;
}
