/*
 * Improves a triangle mesh in place, first by connectivity and then by position. Interior nodes
 * with just three triangles are removed and their triangles merged into one, the node and element
 * lists are rebuilt and renumbered, and the remaining interior nodes are moved towards the average
 * of their neighbours. Both stages find the triangles around a node through its ElementList, so
 * the lists must agree with the elements' corners, and the merge keeps them so. The rebuild runs
 * even when both stages are switched off.
 */
#include "FEMGridSmoother.h"

#include "FEMElement.h"
#include "FEMNode.h"
#include "GridmoraOutData.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace
{
// Twice the signed area, positive for counterclockwise corners: (0, 0), (1, 0), (0, 1) gives 1.
// All three corners must be set.
double Orientation(const CFEMElement* e)
{
    const CFEMNode* a = e->Node1;
    const CFEMNode* b = e->Node2;
    const CFEMNode* c = e->Node3;
    return (b->GetX() - a->GetX()) * (c->GetY() - a->GetY()) - (b->GetY() - a->GetY()) * (c->GetX() - a->GetX());
}

// Sine of the smallest angle of the triangle: twice its area over the two longer edges.
double AngleQuality(const CFEMElement* e)
{
    const CFEMNode* a = e->Node1;
    const CFEMNode* b = e->Node2;
    const CFEMNode* c = e->Node3;
    auto square = [](const CFEMNode* p, const CFEMNode* q) {
        const double dx = q->GetX() - p->GetX(), dy = q->GetY() - p->GetY();
        return dx * dx + dy * dy;
    };
    double l[3] = {square(a, b), square(b, c), square(c, a)};
    std::sort(l, l + 3);
    // The lengths are squared, so the root of the product of the two largest is the product of the
    // two longer edges, which enclose the smallest angle. A 3-4-5 triangle gives sqrt(16 * 25) =
    // 20 and 12 / 20 = 0.6.
    const double d = std::sqrt(l[1] * l[2]);
    // A triangle shrunk to a point gives 0, and a turned-over one keeps its negative sign, so it
    // ranks below every proper triangle.
    return d > 0.0 ? Orientation(e) / d : 0.0;
}

// Starts at 1, the largest possible sine, which is also the result for a node without triangles.
double WorstAngleQuality(const CFEMNode* n)
{
    double q = 1.0;
    for (const CFEMElement* e : n->ElementList)
        q = std::min(q, AngleQuality(e));
    return q;
}

bool Uses(const CFEMElement* e, const CFEMNode* n)
{
    return e->Node1 == n || e->Node2 == n || e->Node3 == n;
}
}  // namespace

CFEMGridSmoother::CFEMGridSmoother() : RemoveThreeElementNodes(1), SmoothNodes(1), SmoothingPasses(5) {}

CFEMGridSmoother::~CFEMGridSmoother() {}

// Appends each neighbour once and does not empty the list, so the caller clears it between nodes.
void CFEMGridSmoother::CollectNeighbours(CFEMNode* node, std::vector<CFEMNode*>& list)
{
    if (!node)
        return;
    for (CFEMElement* e : node->ElementList)
    {
        if (!e)
            continue;
        for (CFEMNode* n : {e->Node1, e->Node2, e->Node3})
            if (n && n != node && std::find(list.begin(), list.end(), n) == list.end())
                list.push_back(n);
    }
}

// Does nothing if the element is not in the node's list; the merge in Run relies on this.
void CFEMGridSmoother::RemoveElementFromNode(CFEMNode* node, CFEMElement* element)
{
    if (!node || !element)
        return;
    auto it = std::find(node->ElementList.begin(), node->ElementList.end(), element);
    if (it != node->ElementList.end())
        node->ElementList.erase(it);
}

// A node between two regions is refused as well, since moving it would shift the border between
// them and merging its triangles would mix them. The node itself must not be null.
bool CFEMGridSmoother::IsInterior(CFEMNode* node)
{
    if (!node->BoundaryList.empty() || node->ElementList.empty())
        return false;
    // Inside a closed fan every neighbour is met by exactly two of the node's triangles;
    // a neighbour met once marks an edge on the border of the mesh.
    std::vector<std::pair<CFEMNode*, int>> seen;
    const CFEMElement* first = node->ElementList.front();
    for (CFEMElement* e : node->ElementList)
    {
        // In the first round e is the same element as first, so the null test here also covers
        // first before its region is read.
        if (!e || !e->Node1 || !e->Node2 || !e->Node3 || !Uses(e, node) || e->Region != first->Region)
            return false;
        for (CFEMNode* n : {e->Node1, e->Node2, e->Node3})
        {
            if (n == node)
                continue;
            auto it = std::find_if(seen.begin(), seen.end(), [n](const std::pair<CFEMNode*, int>& s) { return s.first == n; });
            if (it == seen.end())
                seen.emplace_back(n, 1);
            else
                ++it->second;
        }
    }
    // Triangles (p, a, b), (p, b, c) and (p, c, a) meet a, b and c twice each. Without the last
    // one, a and c are met once and p lies on the border.
    for (const auto& s : seen)
        if (s.second != 2)
            return false;
    return true;
}

void CFEMGridSmoother::Run(CGridmoraOutData* out)
{
    if (!out)
        return;
    // Snapshots and deletion flags.
    const std::vector<CFEMNode*> nodes(out->NodeList);
    const std::vector<CFEMElement*> elements(out->ElementList);
    // The flags go by position in the snapshots, which stays valid while the lists of the mesh are
    // emptied and refilled.
    std::vector<char> nodeGone(nodes.size(), 0);
    std::vector<char> elementGone(elements.size(), 0);
    std::unordered_map<const CFEMElement*, size_t> elementIndex;

    // Interior nodes of three triangles are merged into one triangle.
    if (RemoveThreeElementNodes)
    {
        elementIndex.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i)
            elementIndex.emplace(elements[i], i);
        // Counts are taken before the first merge and not updated. Each merge costs the three
        // surrounding nodes one triangle, so a node that drops from 4 to 3 this way stays in the
        // mesh for this run.
        std::vector<int> count(nodes.size(), 0);
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i] && IsInterior(nodes[i]))
                count[i] = static_cast<int>(nodes[i]->ElementList.size());
        for (size_t i = 0; i < nodes.size(); ++i)
        {
            if (count[i] != 3)
                continue;
            CFEMNode* p = nodes[i];
            CFEMElement* e0 = p->ElementList[0];
            CFEMElement* e1 = p->ElementList[1];
            CFEMElement* e2 = p->ElementList[2];
            auto i0 = elementIndex.find(e0), i1 = elementIndex.find(e1), i2 = elementIndex.find(e2);
            if (i0 == elementIndex.end() || i1 == elementIndex.end() || i2 == elementIndex.end() ||
                elementGone[i0->second] || elementGone[i1->second] || elementGone[i2->second])
                continue;
            // The corner of e1 that e0 lacks. With p = 1, e0 = (1, 2, 3), e1 = (1, 3, 4) and e2 =
            // (1, 4, 2), c is node 4.
            CFEMNode* c = nullptr;
            for (CFEMNode* n : {e1->Node1, e1->Node2, e1->Node3})
                if (!c && n != p && !Uses(e0, n))
                    c = n;
            if (!c)
                continue;
            RemoveElementFromNode(c, e1);
            RemoveElementFromNode(c, e2);
            c->ElementList.push_back(e0);
            // Putting c in the very slot of p turns (1, 2, 3) into (4, 2, 3), which keeps the
            // sense of rotation when p lies inside the triangle of its neighbours. The region of
            // e0 holds for the whole, as IsInterior required one region.
            if (e0->Node1 == p)
                e0->Node1 = c;
            else if (e0->Node2 == p)
                e0->Node2 = c;
            else
                e0->Node3 = c;
            // The other two corners keep e0 and lose the one triangle they shared with p: node 3
            // loses e1 and node 2 loses e2.
            for (CFEMNode* n : {e0->Node1, e0->Node2, e0->Node3})
            {
                if (n == c)
                    continue;
                RemoveElementFromNode(n, e1);
                RemoveElementFromNode(n, e2);
            }
            // The objects are only flagged here; the rebuild below deletes them.
            nodeGone[i] = 1;
            elementGone[i1->second] = 1;
            elementGone[i2->second] = 1;
        }
    }

    // Rebuild and renumber.
    out->NodeList.clear();
    // Order is kept and the numbers close up: with the third of five nodes gone, 4 and 5 become 3
    // and 4. Null entries stay in the list without taking a number.
    int number = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        if (nodeGone[i])
        {
            out->DeleteNode(nodes[i]);
            continue;
        }
        if (nodes[i])
            nodes[i]->SetNumber(++number);
        out->NodeList.push_back(nodes[i]);
    }
    out->ElementList.clear();
    number = 0;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (elementGone[i])
        {
            out->DeleteElement(elements[i]);
            continue;
        }
        if (elements[i])
            elements[i]->SetNumber(++number);
        out->ElementList.push_back(elements[i]);
    }

    // Laplacian passes over the interior nodes; a move that turns a triangle over is undone.
    if (!SmoothNodes || SmoothingPasses <= 0)
        return;
    // Collected once for all passes, because smoothing changes coordinates only and cannot alter
    // which nodes are interior.
    std::vector<CFEMNode*> movable;
    for (CFEMNode* n : out->NodeList)
        if (n && IsInterior(n))
            movable.push_back(n);
    std::vector<CFEMNode*> neighbours;
    for (int pass = 0; pass < SmoothingPasses; ++pass)
    {
        // Each move takes effect at once, so later nodes in the same pass already average the new
        // positions.
        for (CFEMNode* n : movable)
        {
            neighbours.clear();
            CollectNeighbours(n, neighbours);
            if (neighbours.size() < 2)
                continue;
            double sx = 0.0, sy = 0.0;
            for (CFEMNode* q : neighbours)
            {
                sx += q->GetX();
                sy += q->GetY();
            }
            const double x = n->GetX(), y = n->GetY();
            // Measured before the node moves, as the quality reads its coordinates. From 0.5, a
            // move to 0.4 is undone, while one that stays at 0.5 is kept.
            const double before = WorstAngleQuality(n);
            // Neighbours (0, 0), (4, 0), (4, 4) and (0, 4) pull a node at (1, 1) to (2, 2).
            n->SetX(sx / static_cast<double>(neighbours.size()));
            n->SetY(sy / static_cast<double>(neighbours.size()));
            bool keep = true;
            for (CFEMElement* e : n->ElementList)
            {
                // Written as a negation so that a NaN area is rejected along with zero and
                // negative ones.
                if (!(Orientation(e) > 0.0))
                {
                    keep = false;
                    break;
                }
            }
            // Nor may the move make the worst angle around the node worse.
            if (!keep || WorstAngleQuality(n) < before)
            {
                n->SetX(x);
                n->SetY(y);
            }
        }
    }
}
