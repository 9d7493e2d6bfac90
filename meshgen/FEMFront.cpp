/*
 * Keeps the advancing front of a triangle mesher and finds the node that closes the next triangle
 * on its shortest edge. An edge is recorded at both end nodes and in the edge tree, and once
 * ordered also in the length tree; a node is deleted together with its last edge. NextEdge has to
 * set CurrentEdge before FindCandidate or CanClose can give an answer, and the caller then closes
 * the triangle with two ToggleEdge calls. The searches share scratch lists held by the front, so
 * one front serves one search at a time.
 */
#include "FEMFront.h"

#include "FEMDiagnosticFile.h"
#include "FEMFrontEdge.h"
#include "FEMFrontEdgeTreeNode.h"
#include "FEMFrontNode.h"
#include "FEMFrontNodeTreeNode.h"
#include "FEMKeyTreeNode.h"
#include "FEMNode.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <locale>
#include <unordered_map>

namespace
{
const double Pi = 3.1415926536;

// Twice the signed area of triangle abc, above 0 when c lies left of a->b. With a (0,0), b (2,0)
// and c (1,3) it gives 3 * 2 - 1 * 0 = 6; divided by the edge length 2 that is 3, c's distance
// from the line.
double Cross(const CFEMFrontNode* a, const CFEMFrontNode* b, const CFEMFrontNode* c)
{
    return (c->GetY() - a->GetY()) * (b->GetX() - a->GetX()) - (c->GetX() - a->GetX()) * (b->GetY() - a->GetY());
}

double Angle(const CFEMFrontNode* a, const CFEMFrontNode* b, const CFEMFrontNode* c)
{
    double angle = std::fabs(std::atan2(b->GetY() - c->GetY(), b->GetX() - c->GetX()) -
                             std::atan2(a->GetY() - c->GetY(), a->GetX() - c->GetX()));
    // The two directions can lie on either side of the jump of atan2: 170 and -170 degrees differ
    // by 340, which folds back to the true 20.
    if (angle > Pi)
        angle = 2.0 * Pi - angle;
    return angle;
}

// Whether tree node u comes before v in the pre-order of their tree (a node before its
// subtrees, the left subtree before the right one).
bool PrecedesInPreOrder(const CFEMSearchTreeNode* u, const CFEMSearchTreeNode* v)
{
    if (u == v)
        return false;
    int du = 0, dv = 0;
    for (const CFEMSearchTreeNode* p = u->Parent; p; p = p->Parent)
        ++du;
    for (const CFEMSearchTreeNode* p = v->Parent; p; p = p->Parent)
        ++dv;
    const CFEMSearchTreeNode* cu = nullptr;   // the child of the common ancestor on u's path
    while (du > dv)
    {
        cu = u;
        u = u->Parent;
        --du;
    }
    while (dv > du)
    {
        v = v->Parent;
        --dv;
    }
    // One climb ended at the other node, so one is the ancestor of the other. cu is set only if u
    // climbed, and then v is the ancestor and comes first.
    if (u == v)
        return cu == nullptr;   // u is v's ancestor
    // At equal depth in different branches both climb in step until they are siblings. The nodes
    // must belong to one tree, or there is no common parent to compare under.
    while (u->Parent != v->Parent)
    {
        u = u->Parent;
        v = v->Parent;
    }
    return u->Parent->Left == u;
}

void AddUnique(std::vector<CFEMFrontNode*>& list, CFEMFrontNode* n)
{
    if (std::find(list.begin(), list.end(), n) == list.end())
        list.push_back(n);
}


// Process-wide switches that all fronts share, atomic so that one thread may set them while
// another searches.
std::atomic<bool> ringPruning{true};
std::atomic<bool> relativeOffLine{true};
}  // namespace

void CFEMFront::SetRingPruning(bool on)
{
    ringPruning = on;
}

bool CFEMFront::GetRingPruning()
{
    return ringPruning;
}

void CFEMFront::SetRelativeOffLine(bool on)
{
    relativeOffLine = on;
}

bool CFEMFront::GetRelativeOffLine()
{
    return relativeOffLine;
}

CFEMFront::CFEMFront(double minX, double minY, double maxX, double maxY)
    : CurrentEdge(nullptr), MinX(minX), MinY(minY), MaxX(maxX), MaxY(maxY)
{
    const double w = maxX - minX;
    const double h = maxY - minY;
    // No segment inside the box is longer than its diagonal, which is at most w + h. Initialise
    // later narrows this range to the edges really present.
    LengthTree.SetRange(0.0, w + h);
    NodeTree.SetBox(minX - 0.05 * w, minY - 0.05 * h, maxX + 0.05 * w, maxY + 0.05 * h);
    EdgeTree.SetBox(minX - 0.05 * w, minY - 0.05 * h, maxX + 0.05 * w, maxY + 0.05 * h);
}

// Takes the front apart edge by edge, because RemoveEdge is what frees the end nodes and the tree
// nodes. Clearing the trees first would lose the way to them.
CFEMFront::~CFEMFront()
{
    while (!EdgeTree.IsEmpty())
    {
        if (LengthTree.IsEmpty())
        {
            // Edges never ordered: take them from the edge tree.
            CurrentEdge = static_cast<CFEMFrontEdgeTreeNode*>(EdgeTree.GetRoot())->Item;
        }
        else
            NextEdge();
        RemoveCurrentEdge();
    }
    LengthTree.Clear();
    NodeTree.Clear();
    EdgeTree.Clear();
}

CFEMFrontNode* CFEMFront::AddNode(CFEMNode* meshNode)
{
    CFEMFrontNode* node = new CFEMFrontNode(meshNode);
    node->TreeNode = new CFEMFrontNodeTreeNode(node);
    NodeTree.Insert(node->TreeNode);
    return node;
}

// Keeps one front node per mesh node. Edges are matched and shared ends recognised by comparing
// front node pointers, so a second front node for the same mesh node would go unrecognised.
CFEMFrontNode* CFEMFront::FindOrAddNode(CFEMNode* meshNode)
{
    if (CFEMFrontNodeTreeNode* t = NodeTree.Locate(meshNode))
        return t->Item;
    return AddNode(meshNode);
}

// Adds the edge without looking for an existing one between the same nodes; ToggleEdge does that.
// With ordered false the edge stays out of the length tree, and NextEdge cannot return it until
// Initialise has filed it.
CFEMFrontEdge* CFEMFront::AddEdge(CFEMFrontNode* first, CFEMFrontNode* second, bool ordered)
{
    if (!first || !second)
        return nullptr;
    CFEMFrontEdge* edge = new CFEMFrontEdge(first, second);
    first->AddEdge(edge);
    second->AddEdge(edge);
    edge->EdgeTreeNode = new CFEMFrontEdgeTreeNode(edge);
    EdgeTree.Insert(edge->EdgeTreeNode);
    if (ordered)
    {
        edge->LengthTreeNode = new CFEMKeyTreeNode(edge, edge->Length);
        LengthTree.Insert(edge->LengthTreeNode);
    }
    return edge;
}

void CFEMFront::Initialise(std::vector<CFEMFrontEdge*>* edges)
{
    double longest = 0.0;
    if (edges)
        for (CFEMFrontEdge* e : *edges)
            if (e && e->Length > longest)
                longest = e->Length;
    // The range leaves 5 percent above the longest edge: a longest edge of 10 gives 0 to 10.5. It
    // is set before the insertions below, which are sorted into it.
    LengthTree.SetRange(0.0, 1.05 * longest);
    if (!edges)
        return;
    // Sorts a copy, so the caller's list keeps its order.
    std::vector<CFEMFrontEdge*> sorted(*edges);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CFEMFrontEdge* a, const CFEMFrontEdge* b) { return a->Length < b->Length; });
    for (CFEMFrontEdge* e : sorted)
    {
        // An edge that already has its length tree node was ordered by AddEdge or ToggleEdge;
        // filing it again would leave two entries for one edge.
        if (!e || e->LengthTreeNode)
            continue;
        e->LengthTreeNode = new CFEMKeyTreeNode(e, e->Length);
        LengthTree.Insert(e->LengthTreeNode);
    }
}

// The edge stays in the length tree, so the caller has to remove it before asking for the next
// one.
CFEMFrontEdge* CFEMFront::NextEdge()
{
    CFEMKeyTreeNode* n = LengthTree.FindMinimum();
    CurrentEdge = n ? n->Item : nullptr;
    return CurrentEdge;
}

// Closing a->b at c calls this for a->c and c->b. If the front already holds c->a, that side is
// now meshed from both sides and vanishes; otherwise a->c becomes new front with the unmeshed part
// on its left.
CFEMFrontEdge* CFEMFront::ToggleEdge(CFEMFrontNode* p, CFEMFrontNode* q)
{
    if (!p || !q)
        return nullptr;
    if (CFEMFrontEdgeTreeNode* t = EdgeTree.FindEdge(p, q))
    {
        // This can delete p or q as well, if the edge was their last one, so neither pointer may
        // be used afterwards without knowing that another edge holds it.
        RemoveEdge(t->Item);
        return nullptr;
    }
    CFEMFrontEdge* edge = new CFEMFrontEdge(p, q);
    p->AddEdge(edge);
    q->AddEdge(edge);
    edge->LengthTreeNode = new CFEMKeyTreeNode(edge, edge->Length);
    LengthTree.Insert(edge->LengthTreeNode);
    edge->EdgeTreeNode = new CFEMFrontEdgeTreeNode(edge);
    EdgeTree.Insert(edge->EdgeTreeNode);
    return edge;
}

bool CFEMFront::CanClose(CFEMFrontNode* c) const
{
    if (!CurrentEdge || !c)
        return false;
    CFEMFrontNode* a = CurrentEdge->FirstNode;
    CFEMFrontNode* b = CurrentEdge->SecondNode;
    if (!a || !b || c == a || c == b)
        return false;
    // Only the edge between a and c matters here. If c's single edge leads to b instead, the first
    // toggle adds a->c and c keeps a second edge through the next toggle. a and b are held by the
    // current edge as long as that is not removed.
    return !(c->EdgeCount <= 1 && EdgeTree.FindEdge(a, c));
}

// Each edge counts +1 at its first node and -1 at its second. The triangle a->b, b->c, c->a leaves
// 0 everywhere, while the open chain a->b, b->c leaves +1 at a and -1 at c. An empty list counts
// as closed.
bool CFEMFront::IsClosed(const std::vector<CFEMFrontEdge*>& edges)
{
    std::unordered_map<const CFEMFrontNode*, long long> balance;
    for (const CFEMFrontEdge* e : edges)
    {
        if (!e)
            continue;
        ++balance[e->FirstNode];
        --balance[e->SecondNode];
    }
    for (const auto& entry : balance)
        if (entry.second != 0)
            return false;
    return true;
}

void CFEMFront::DeleteNode(CFEMFrontNode* node)
{
    // The tree node must leave the node tree before it is freed, or the next search would step
    // onto released memory.
    if (node->TreeNode)
    {
        NodeTree.Remove(node->TreeNode);
        delete node->TreeNode;
        node->TreeNode = nullptr;
    }
    delete node;
}

void CFEMFront::RemoveEdge(CFEMFrontEdge* edge)
{
    if (!edge)
        return;
    // A removed edge must not remain current, since the candidate searches read its nodes and
    // length without further checks.
    if (edge == CurrentEdge)
        CurrentEdge = nullptr;
    // Both ends drop the edge first; the edge counts then tell which nodes have no edge left and
    // go with it.
    CFEMFrontNode* ends[2] = {edge->FirstNode, edge->SecondNode};
    for (CFEMFrontNode* n : ends)
        if (n)
            n->RemoveEdge(edge);
    for (int i = 0; i < 2; ++i)
        if (ends[i] && ends[i]->EdgeCount == 0 && (i == 0 || ends[1] != ends[0]))
            DeleteNode(ends[i]);
    if (edge->LengthTreeNode)
    {
        LengthTree.Remove(edge->LengthTreeNode);
        delete edge->LengthTreeNode;
    }
    if (edge->EdgeTreeNode)
    {
        EdgeTree.Remove(edge->EdgeTreeNode);
        delete edge->EdgeTreeNode;
    }
    delete edge;
}

void CFEMFront::RemoveCurrentEdge()
{
    if (CurrentEdge)
        RemoveEdge(CurrentEdge);
    CurrentEdge = nullptr;
}

// Keeps the widest angle so far and replaces it only by a strictly wider one, which is why the
// order of the candidates decides between equals. rejected receives the candidates that would have
// taken the lead but for a crossing; those with a narrower angle are not tested at all.
CFEMFrontNode* CFEMFront::ChooseCandidate(const std::vector<CFEMFrontNode*>& candidates,
                                          std::vector<CFEMFrontNode*>* rejected, double offLine)
{
    CFEMFrontNode* a = CurrentEdge->FirstNode;
    CFEMFrontNode* b = CurrentEdge->SecondNode;
    const double L = CurrentEdge->Length;
    double best = 0.0;
    CFEMFrontNode* result = nullptr;
    for (CFEMFrontNode* c : candidates)
    {
        // Cross / L is the distance from the edge's line. A node almost on the line between a and
        // b would see the edge under nearly Pi and win with a sliver, so it is dropped before
        // angles are compared. The negated comparisons also drop a NaN.
        if (offLine > 0.0 ? (c == a || c == b || !(Cross(a, b, c) / L > offLine)) : !(Cross(a, b, c) > 0.0))
            continue;
        const double angle = Angle(a, b, c);
        if (!(angle > best))
            continue;
        // The crossing test walks the edge tree twice and is by far the dearest step, so it comes
        // after the angle test.
        if (!EdgeTree.HasCrossingEdge(a, b, c))
        {
            best = angle;
            result = c;
        }
        else if (rejected)
            rejected->push_back(c);
    }
    return result;
}

// Gathers the ends of edges in the way of n and the nodes close to n, and lets n itself compete
// only if there are neither. Reusing a near node avoids tiny edges beside n.
CFEMFrontNode* CFEMFront::FindCandidate(CFEMNode* n, double h)
{
    if (!n)
        return FindCandidate();
    if (!CurrentEdge)
        return nullptr;
    CFEMFrontNode* a = CurrentEdge->FirstNode;
    CFEMFrontNode* b = CurrentEdge->SecondNode;
    const double L = CurrentEdge->Length;
    double r;
    // The search radius follows h but stays between 0.55 L and 2 L, and the second radius is at
    // most 0.9 L. With L = 10, h = 3 gives 5.5 and 5.5, h = 12 gives 12 and 9, and h = 30 gives 20
    // and 9.
    if (h <= 0.55 * L)
        r = 0.55 * L;
    else if (h <= 2.0 * L)
        r = h;
    else
        r = 2.0 * L;
    const double r2 = std::min(r, 0.9 * L);

    // Stands in for n during the crossing test without entering the front, so nothing has to be
    // undone if n is not taken.
    CFEMFrontNode provisional(n);
    std::vector<CFEMFrontNode*>& candidates = m_Candidates;
    candidates.clear();
    double longest = 0.0;
    const bool blocked = EdgeTree.FindCrossingEdges(a, b, &provisional, longest, &candidates, nullptr);
    const bool crowded = NodeTree.FindInRadii(n->GetX(), n->GetY(), r, r2, &candidates);

    CFEMFrontNode* fresh = nullptr;
    if (!blocked && !crowded)
    {
        fresh = new CFEMFrontNode(n);
        candidates.push_back(fresh);
    }
    std::vector<CFEMFrontNode*>& rejected = m_Rejected;
    rejected.clear();
    CFEMFrontNode* result = ChooseCandidate(candidates, &rejected);
    if (!result)
    {
        // The near nodes all failed, but no front edge crosses the sides to n, so n is taken in
        // spite of the crowding.
        if (!blocked && crowded)
        {
            fresh = new CFEMFrontNode(n);
            result = fresh;
        }
        else if (!rejected.empty())
        {
            // Second and last round: the edges that blocked the rejected nodes lie nearer to the
            // current edge, so their ends are tried in turn.
            candidates.clear();
            for (CFEMFrontNode* x : rejected)
            {
                std::vector<CFEMFrontNode*>& found = m_Found;
                found.clear();
                double len = 0.0;
                EdgeTree.FindCrossingEdges(a, b, x, len, &found, nullptr);
                for (CFEMFrontNode* f : found)
                    AddUnique(candidates, f);
            }
            result = ChooseCandidate(candidates, nullptr);
        }
    }
    // A node outside the node tree's box could not be found reliably by later searches, so it is
    // refused.
    if (result && result->MeshNode && !NodeTree.IsInBox(result->GetX(), result->GetY()))
        result = nullptr;
    if (fresh)
    {
        // The new node joins the node tree only when chosen, and has no edges until the caller's
        // toggles add them. Otherwise nothing else refers to it and it is deleted here.
        if (result == fresh)
        {
            fresh->TreeNode = new CFEMFrontNodeTreeNode(fresh);
            NodeTree.Insert(fresh->TreeNode);
        }
        else
            delete fresh;
    }
    return result;
}

// Searches rings around the edge's midpoint and stops at the first with a usable node, so a node
// in a near ring wins over a wider angle farther out.
CFEMFrontNode* CFEMFront::FindCandidate()
{
    if (!CurrentEdge)
        return nullptr;
    CFEMFrontNode* a = CurrentEdge->FirstNode;
    CFEMFrontNode* b = CurrentEdge->SecondNode;
    const double L = CurrentEdge->Length;
    const double mx = 0.5 * (a->GetX() + b->GetX());
    const double my = 0.5 * (a->GetY() + b->GetY());
    const double limit = 3.0 * ((MaxX - MinX) + (MaxY - MinY));
    // The ring searches divide by L, so an edge without length has no answer.
    if (!(L > 0.0))
        return nullptr;
    // Nodes within 1e-6 of the edge's line are never taken, within 1e-6 L for an edge shorter
    // than 1 (beside a gently bent boundary of many short edges the nodes lie closer).
    const double offLine = GetRelativeOffLine() ? 1e-6 * std::min(1.0, L) : 1e-6;
    double rOut = L;
    double rIn = 0.0;
    for (;;)
    {
        CFEMFrontNode* result = GetRingPruning() ? BestInRing(mx, my, rIn, rOut, offLine)
                                                 : BestInFullRing(mx, my, rIn, rOut, offLine);
        if (result)
            return result;
        // The rings overlap by 1e-6 so that rounding cannot drop a node on their common border.
        // With L = 1 and a limit of 60 the outer radii are 1, 2, 4, 8, 16 and 32; 64 ends the
        // search.
        rIn = rOut - 1e-6;
        rOut = 2.0 * rOut;
        if (rOut > limit)
            break;
    }
    return nullptr;
}

CFEMFrontNode* CFEMFront::BestInFullRing(double mx, double my, double rIn, double rOut, double offLine)
{
    std::vector<CFEMFrontNode*>& ring = m_Found;
    ring.clear();
    NodeTree.FindInRing(mx, my, rIn, rOut, &ring);
    return ChooseCandidate(ring, nullptr, offLine);
}

// Walks the node tree and drops whole subtrees by their boxes. Each margin below leans towards
// keeping a box, so that rounding costs time but not a node.
CFEMFrontNode* CFEMFront::BestInRing(double mx, double my, double rIn, double rOut, double offLine)
{
    CFEMFrontNode* a = CurrentEdge->FirstNode;
    CFEMFrontNode* b = CurrentEdge->SecondNode;
    const double L = CurrentEdge->Length;
    const double ex = (b->GetX() - a->GetX()) / L;
    const double ey = (b->GetY() - a->GetY()) / L;
    // Every node of a box lies right of the edge's line.
    auto rightOfLine = [&](const CFEMFrontNodeTreeNode* t) {
        // The cross product is linear in x and y, so its largest value over a box is at a corner
        // and four tests settle it.
        const double xs[2] = {t->MinX, t->MaxX}, ys[2] = {t->MinY, t->MaxY};
        for (double x : xs)
            for (double y : ys)
            {
                const double p = (y - a->GetY()) * (b->GetX() - a->GetX());
                const double q = (x - a->GetX()) * (b->GetY() - a->GetY());
                if (!(p - q + 1e-12 * (std::fabs(p) + std::fabs(q)) < 0.0))
                    return false;
            }
        return true;
    };
    // Every node of a box lies nearer than rIn to the midpoint.
    auto insideInner = [&](const CFEMFrontNodeTreeNode* t) {
        const double dx = std::max(std::fabs(t->MinX - mx), std::fabs(t->MaxX - mx));
        const double dy = std::max(std::fabs(t->MinY - my), std::fabs(t->MaxY - my));
        return (dx * dx + dy * dy) * (1.0 + 1e-9) < rIn * rIn;
    };
    auto missesSquare = [&](const CFEMFrontNodeTreeNode* t) {
        return mx - rOut > t->MaxX || mx + rOut < t->MinX || my - rOut > t->MaxY || my + rOut < t->MinY;
    };
    // The nodes left of the edge that see it under at least some angle lie in a disc through
    // a and b; a box that misses the disc of a slightly smaller angle holds no better node.
    double best = 0.0;
    bool disc = false;
    double cx = 0.0, cy = 0.0, rr = 0.0;
    auto setDisc = [&]() {
        // The angle is taken slightly smaller, which makes the disc slightly larger, so nodes that
        // tie with the best one stay inside.
        const double angle = best * (1.0 - 1e-6) - 1e-9;
        disc = angle > 0.0;
        if (!disc)
            return;
        // By the inscribed angle theorem the centre lies t along the left normal (-ey, ex) from
        // the midpoint. For L = 2 and 90 degrees t is about 0 and the radius about 1; for 60
        // degrees they are about 0.577 and 1.155. Beyond 90 degrees t turns negative and the disc
        // moves to the right.
        const double t = 0.5 * L * std::cos(angle) / std::sin(angle);
        const double radius = 0.5 * L / std::sin(angle) * (1.0 + 1e-9) + 1e-12 * L;
        cx = mx - t * ey;
        cy = my + t * ex;
        rr = radius * radius;
    };
    auto missesDisc = [&](const CFEMFrontNodeTreeNode* t) {
        if (!disc)
            return false;
        const double dx = cx < t->MinX ? t->MinX - cx : (cx > t->MaxX ? cx - t->MaxX : 0.0);
        const double dy = cy < t->MinY ? t->MinY - cy : (cy > t->MaxY ? cy - t->MaxY : 0.0);
        return dx * dx + dy * dy > rr;
    };
    auto squareDistance = [&](const CFEMFrontNodeTreeNode* t) {
        const double dx = mx < t->MinX ? t->MinX - mx : (mx > t->MaxX ? mx - t->MaxX : 0.0);
        const double dy = my < t->MinY ? t->MinY - my : (my > t->MaxY ? my - t->MaxY : 0.0);
        return dx * dx + dy * dy;
    };

    std::vector<RingNode>& found = m_Ring;
    found.clear();
    std::vector<CFEMFrontNodeTreeNode*>& stack = m_Stack;
    stack.clear();
    if (NodeTree.GetRoot())
        stack.push_back(static_cast<CFEMFrontNodeTreeNode*>(NodeTree.GetRoot()));
    while (!stack.empty())
    {
        CFEMFrontNodeTreeNode* t = stack.back();
        stack.pop_back();
        if (missesSquare(t) || insideInner(t) || rightOfLine(t) || missesDisc(t))
            continue;
        CFEMFrontNode* c = t->Item;
        if (c && c != a && c != b)
        {
            const double dx = t->GetItemX() - mx;
            const double dy = t->GetItemY() - my;
            const double d2 = dx * dx + dy * dy;
            const double d = std::sqrt(d2);
            if (rIn <= d && d < rOut && Cross(a, b, c) / L > offLine)
            {
                const double angle = Angle(a, b, c);
                if (angle > best)
                {
                    // Crossing nodes do not raise best: a blocked wide angle must not shrink the
                    // disc and hide a usable narrower one.
                    const bool crossing = EdgeTree.HasCrossingEdge(a, b, c);
                    found.push_back({t, d2, angle, crossing ? 1 : 0});
                    if (!crossing)
                    {
                        best = angle;
                        setDisc();
                    }
                }
                else if (angle > 0.0 && angle == best)
                    found.push_back({t, d2, angle, -1});
            }
        }
        // The nearer child first.
        auto* left = static_cast<CFEMFrontNodeTreeNode*>(t->Left);
        auto* right = static_cast<CFEMFrontNodeTreeNode*>(t->Right);
        // Starting near the midpoint tends to find a wide angle early and so shrinks the disc
        // sooner. The stack returns the last entry first, hence the nearer child is pushed last.
        if (left && right && squareDistance(right) < squareDistance(left))
            std::swap(left, right);
        if (right)
            stack.push_back(right);
        if (left)
            stack.push_back(left);
    }
    if (!(best > 0.0))
        return nullptr;
    const RingNode* result = nullptr;
    for (RingNode& r : found)
    {
        // best is a copy of one of the stored angles, so the exact comparison is sound. The walk
        // does not follow the pre-order, so ties are settled here and not by the order of finding.
        if (r.Angle != best)
            continue;
        if (r.Crossing < 0)
            r.Crossing = EdgeTree.HasCrossingEdge(a, b, r.TreeNode->Item) ? 1 : 0;
        if (r.Crossing != 0)
            continue;
        if (!result || r.SquaredDistance < result->SquaredDistance ||
            (r.SquaredDistance == result->SquaredDistance && PrecedesInPreOrder(r.TreeNode, result->TreeNode)))
            result = &r;
    }
    return result ? result->TreeNode->Item : nullptr;
}

void CFEMFront::Dump(bool preMesh) const
{
    CFEMDiagnosticFile file(preMesh ? "Results_Mesh_Precreate.frs" : "Results_Mesh.frs");
    std::ostream& out = file.Stream();
    // The classic locale keeps the decimal point and leaves out digit grouping, whatever locale
    // the program has set.
    out.imbue(std::locale::classic());
    std::vector<CFEMFrontEdge*> edges;
    // The edges come from the length tree, so those not yet ordered are missing from the count and
    // the list.
    LengthTree.CollectItems(&edges);
    out << edges.size() << "\n";
    for (CFEMFrontEdge* e : edges)
        out << e->FirstNode->GetX() << " " << e->FirstNode->GetY() << " " << e->SecondNode->GetX() << " "
            << e->SecondNode->GetY() << "\n";
}
