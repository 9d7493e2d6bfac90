/*
 * Refines a triangle mesh by splitting edges at their midpoints, either all of them or those of
 * chosen elements plus the edges that keep children from getting too flat. Refine drives a run: it
 * copies the nodes, settles which edges split, builds the child triangles on the copies and swaps
 * the new mesh in. The stages share one numbering, in which node number k sits at index k - 1 of
 * newNodes and a split edge names its midpoint by that number. Boundaries outlive a run, so their
 * node lists are rebuilt on the way and put back if an exception interrupts it.
 */
#include "FEMGridRefiner.h"

#include "FEMAllocation.h"
#include "FEMAssert.h"

#include "FEMBoundary.h"
#include "FEMCancelProbe.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMRefinementEdges.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "GridmoraOutData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
const double TwoPi = 6.2831853072;
const double Tolerance = 1e-8;

double Distance(double x0, double y0, double x1, double y1)
{
    return std::hypot(x1 - x0, y1 - y0);
}

double Length(const CFEMNode* a, const CFEMNode* b)
{
    return Distance(a->GetX(), a->GetY(), b->GetX(), b->GetY());
}

// Angle of q about the arc's centre, counted from the arc's start angle upwards.
double ArcAngle(const CFEMSegmentArc* arc, const CFEMNode* q)
{
    double phi = std::atan2(q->GetY() - arc->GetCenterPointY(), q->GetX() - arc->GetCenterPointX());
    // atan2 returns values from -pi to pi, so a node past that seam gets one turn added: with a
    // start angle of 3.0, a raw -3.0 becomes about 3.283. The tolerance keeps a node on the start
    // point, computed a hair too low, from jumping a full turn ahead.
    if (phi < arc->GetStartAngle() - Tolerance)
        phi += TwoPi;
    return phi;
}

// Whether a and b follow each other among the nodes of boundary S.
bool Neighbours(CFEMBoundary* S, CFEMNode* a, CFEMNode* b)
{
    // CopyNodes fills the lists in node-number order and midpoints are appended later, so list
    // position says nothing about adjacency and the coordinates decide.
    CFEMSegment* segment = S->GetSegment();
    if (segment->GetType() == 1)
    {
        const double dx = b->GetX() - a->GetX(), dy = b->GetY() - a->GetY();
        const double L2 = dx * dx + dy * dy;
        if (!(L2 > 0.0))
            return false;
        for (CFEMNode* q : S->NodeList)
        {
            if (q == a || q == b)
                continue;
            // t is the position of q's projection along a-b, 0 at a and 1 at b. With a (0, 0), b
            // (4, 0) and q (1, 0) it is 4 / 16 = 0.25, so q separates the pair. The tolerance lets
            // a node that coincides with an end pass.
            const double t = ((q->GetX() - a->GetX()) * dx + (q->GetY() - a->GetY()) * dy) / L2;
            if (t > Tolerance && t < 1.0 - Tolerance)
                return false;
        }
        return true;
    }
    const auto* arc = static_cast<const CFEMSegmentArc*>(segment);
    const double pa = ArcAngle(arc, a), pb = ArcAngle(arc, b);
    const double lo = std::min(pa, pb), hi = std::max(pa, pb);
    for (CFEMNode* q : S->NodeList)
    {
        if (q == a || q == b)
            continue;
        const double pq = ArcAngle(arc, q);
        if (lo < pq && pq < hi)
            return false;
    }
    return true;
}

struct Child
{
    int A, B, C;  // 0..5: A, B, C, D, E, F of the parent
};

// Children of an element by its split edges (bit 0 AB, bit 1 AC, bit 2 BC).
int Children(int splits, Child* out)
{
    // D, E and F are the midpoints of AB, AC and BC. The children keep the parent's turning sense,
    // so a reordered triple would flip its orientation.
    enum { A, B, C, D, E, F };
    switch (splits)
    {
    case 0:
        out[0] = {A, B, C};
        return 1;
    case 1:
        out[0] = {A, D, C};
        out[1] = {D, B, C};
        return 2;
    case 2:
        out[0] = {A, B, E};
        out[1] = {E, B, C};
        return 2;
    case 4:
        out[0] = {A, B, F};
        out[1] = {A, F, C};
        return 2;
    // Two split edges leave a quadrilateral whose diagonal is fixed: E to B for masks 3 and 6, D
    // to C for mask 5. CloseMarks measures these same diagonals, so the two places must change
    // together.
    case 3:
        out[0] = {A, D, E};
        out[1] = {D, B, E};
        out[2] = {E, B, C};
        return 3;
    case 6:
        out[0] = {A, B, E};
        out[1] = {E, B, F};
        out[2] = {E, F, C};
        return 3;
    case 5:
        out[0] = {A, D, C};
        out[1] = {D, B, F};
        out[2] = {D, F, C};
        return 3;
    default:
        out[0] = {A, D, E};
        out[1] = {D, B, F};
        out[2] = {D, F, E};
        out[3] = {E, F, C};
        return 4;
    }
}
}  // namespace

CFEMGridRefiner::CFEMGridRefiner() {}

CFEMGridRefiner::~CFEMGridRefiner() {}

void CFEMGridRefiner::RefineGrid(CGridmoraOutData* out)
{
    Refine(out, nullptr, nullptr, nullptr);
}

// The first parameter is not read. Element numbers count from 1, and those outside the list are
// skipped. A mark of 3 asks for all three edges to be split; SpreadMarks works out what the
// neighbours need.
void CFEMGridRefiner::RefineSelectedElements(int, std::vector<int>* elements, CGridmoraOutData* out)
{
    if (!out || !elements || elements->empty() || out->NodeList.empty() || out->ElementList.empty())
        return;
    const int E = static_cast<int>(out->ElementList.size());
    std::vector<int> marks(E, 0);
    for (int number : *elements)
        if (number >= 1 && number <= E)
            marks[number - 1] = 3;
    Refine(out, &marks, nullptr, nullptr);
}

// Refines elements by different amounts in repeated passes. A level becomes (level + 1) / 2
// passes, so 1 and 2 give one pass, 3 and 4 give two. Every round replaces the mesh, so Refine
// reports through next the new element numbers with the passes they still have. Lists of unequal
// length are read up to the shorter one.
void CFEMGridRefiner::RefineSelectedElements(std::vector<int>* levels, std::vector<int>* elements,
                                             CGridmoraOutData* out)
{
    if (!out || !levels || !elements || levels->empty() || elements->empty() || out->NodeList.empty() ||
        out->ElementList.empty())
        return;
    std::vector<std::pair<int, int>> pairs;
    const int E = static_cast<int>(out->ElementList.size());
    for (size_t i = 0; i < levels->size() && i < elements->size(); ++i)
    {
        const int number = (*elements)[i];
        const int level = (*levels)[i];
        if (number >= 1 && number <= E && level > 0)
            pairs.emplace_back(number, (level + 1) / 2);
    }
    std::vector<std::pair<int, int>> next;
    while (!pairs.empty())
    {
        double sum = 0.0;
        for (const auto& p : pairs)
            sum += p.second;
        // Elements at or above the average go first, which evens the counts out. For passes 3 and
        // 1 the average is 2 and only the first is marked; if the other stays whole, the next
        // average is (4 * 2 + 1) / 5 = 1.8 and the four children are marked again. The largest
        // count is never below the average, so no round goes without a mark.
        const double average = sum / static_cast<double>(pairs.size());
        if (!(average >= 1.0))
            break;
        const int count = static_cast<int>(out->ElementList.size());
        std::vector<int> passes(count, 0);
        std::vector<int> marks(count, 0);
        for (const auto& p : pairs)
        {
            if (p.first < 1 || p.first > count)
                continue;
            passes[p.first - 1] = p.second;
            if (p.second >= average)
                marks[p.first - 1] = 3;
        }
        // MakeChildren appends to next, so it must start empty. If Refine turns the mesh down it
        // stays empty, and the swap ends the loop.
        next.clear();
        CFEMCancelProbe::Check();
        Refine(out, &marks, &passes, &next);
        pairs.swap(next);
    }
}

// Equality goes by element number, not by address; a null element is ignored.
void CFEMGridRefiner::AddUniqueElement(CFEMElement* element, std::vector<CFEMElement*>& list)
{
    if (!element)
        return;
    for (CFEMElement* e : list)
        if (e && e->GetNumber() == element->GetNumber())
            return;
    list.push_back(element);
}

// Finds the boundary that the edge a-b runs along, or null if there is none. Sharing a boundary is
// not enough: an interior edge may join two nodes of one arc with others between them, which
// Neighbours rules out. A straight segment wins over an arc.
CFEMBoundary* CFEMGridRefiner::EdgeBoundary(CFEMNode* a, CFEMNode* b)
{
    CFEMBoundary* straight = nullptr;
    CFEMBoundary* arc = nullptr;
    for (CFEMBoundary* S : a->BoundaryList)
    {
        if (!S || !S->GetSegment())
            continue;
        const int type = S->GetSegment()->GetType();
        if (type != 1 && type != 2)
            continue;
        bool shared = false;
        for (CFEMBoundary* T : b->BoundaryList)
            if (T && T->GetNumber() == S->GetNumber())
                shared = true;
        if (!shared || !Neighbours(S, a, b))
            continue;
        if (type == 1)
            straight = straight ? straight : S;
        else
            arc = S;
    }
    return straight ? straight : arc;
}

CFEMNode* CFEMGridRefiner::CreateMiddleNode(CGridmoraOutData* out, CFEMNode* a, CFEMNode* b, int& counter)
{
    if (!out || !a || !b)
        return nullptr;
    ++counter;
    CFEMNode* n = RequireAllocated(out->AddNode((a->GetX() + b->GetX()) / 2.0, (a->GetY() + b->GetY()) / 2.0, counter));
    CFEMBoundary* S = EdgeBoundary(a, b);
    if (!S)
        return n;
    if (S->GetSegment()->GetType() == 2)
    {
        const auto* arc = static_cast<const CFEMSegmentArc*>(S->GetSegment());
        const double xO = arc->GetCenterPointX(), yO = arc->GetCenterPointY();
        // The chord's midpoint is moved along the ray from the centre onto the circle, so the
        // refined mesh follows the arc. For centre (0, 0), radius 5 and ends (4, 3) and (4, -3),
        // the midpoint (4, 0) has d = 4 and moves to x = 4 * 5 / 4 = 5.
        const double dx = n->GetX() - xO, dy = n->GetY() - yO;
        const double d = std::hypot(dx, dy);
        if (!(d > 0.0))
            return n;  // a chord through the centre has no nearest arc point
        const double x = xO + dx * arc->GetRadius() / d;
        const double y = yO + dy * arc->GetRadius() / d;
        n->SetX(x);
        n->SetY(y);
    }
    // Entered on both sides so that a later pass recognises the two halves as boundary edges;
    // otherwise their midpoints on an arc would stay on the chord.
    n->BoundaryList.push_back(S);
    S->NodeList.push_back(n);
    return n;
}

// Checks that numbers equal list index + 1 and that elements point into this very node list.
// Refine depends on it, because it finds the copy of an old node by that node's number.
bool CFEMGridRefiner::IsNumbered(const std::vector<CFEMNode*>& nodes,
                                 const std::vector<CFEMElement*>& elements)
{
    const size_t N = nodes.size();
    for (size_t i = 0; i < N; ++i)
        if (!nodes[i] || nodes[i]->GetNumber() != static_cast<int>(i) + 1)
            return false;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const CFEMElement* e = elements[i];
        if (!e || e->GetNumber() != static_cast<int>(i) + 1)
            return false;
        for (CFEMNode* n : {e->Node1, e->Node2, e->Node3})
            if (!n || n->GetNumber() < 1 || static_cast<size_t>(n->GetNumber()) > N || nodes[n->GetNumber() - 1] != n)
                return false;
    }
    return true;
}

// Runs one refinement: of the whole mesh without marks, else of the elements marked 3. The marks
// are overwritten on the way with counts of split edges. An empty or misnumbered mesh, or a mark
// list of the wrong length, makes it return with nothing changed.
void CFEMGridRefiner::Refine(CGridmoraOutData* out, std::vector<int>* marks, const std::vector<int>* passes,
                             std::vector<std::pair<int, int>>* nextPairs)
{
    if (!out || out->NodeList.empty() || out->ElementList.empty())
        return;
    const size_t N = out->NodeList.size();
    const size_t E = out->ElementList.size();
    if (!IsNumbered(out->NodeList, out->ElementList))
        return;
    if (marks && marks->size() != E)
        return;

    // Out of memory on the way leaves the mesh as it was: the boundaries' node lists are
    // kept to be put back, the new objects go.
    const std::vector<CFEMBoundary*> touched = GetMeshBoundaries(out);
    std::vector<std::vector<CFEMNode*>> keptLists;
    keptLists.reserve(touched.size());
    for (CFEMBoundary* b : touched)
        keptLists.push_back(b->NodeList);
    std::vector<CFEMNode*> newNodes;
    std::vector<CFEMElement*> newElements;
    try
    {
        CopyNodes(out, newNodes, N + (marks ? E : 3 * E / 2 + 16));
        CFEMRefinementEdges edges(out->ElementList);
        // The copies hold numbers 1 to N, so the first midpoint becomes N + 1 and lands at index N
        // of newNodes.
        int counter = static_cast<int>(N);
        if (marks)
        {
            SpreadMarks(out, *marks, edges, newNodes, counter);
        }
        else
        {
            for (size_t e = 0; e < E; ++e)
            {
                CFEMCancelProbe::Check(e);
                for (int j = 0; j < 3; ++j)
                    SplitEdge(out, edges, e, j, newNodes, counter);
            }
        }
        MakeChildren(out, edges, newNodes, newElements, marks ? E + E / 2 : 4 * E, passes, nextPairs);
    }
    catch (...)
    {
        for (CFEMElement* e : newElements)
            out->DeleteElement(e);
        for (CFEMNode* n : newNodes)
            out->DeleteNode(n);
        // Swapping vectors allocates nothing, so the lists can be put back even when memory has
        // run out.
        for (size_t i = 0; i < touched.size(); ++i)
            touched[i]->NodeList.swap(keptLists[i]);
        throw;
    }
    ReplaceMesh(out, newNodes, newElements);
}

// Collects the boundaries reachable from the output's list or from its nodes, once each. CopyNodes
// clears node lists by the same two routes; a boundary missed here would lose its nodes on a
// rollback. The sort only serves to drop repeats.
std::vector<CFEMBoundary*> CFEMGridRefiner::GetMeshBoundaries(CGridmoraOutData* out)
{
    std::vector<CFEMBoundary*> boundaries;
    for (CFEMBoundary* b : out->BoundaryList)
        if (b)
            boundaries.push_back(b);
    for (CFEMNode* n : out->NodeList)
        for (CFEMBoundary* b : n->BoundaryList)
            if (b)
                boundaries.push_back(b);
    std::sort(boundaries.begin(), boundaries.end());
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
    return boundaries;
}

void CFEMGridRefiner::CopyNodes(CGridmoraOutData* out, std::vector<CFEMNode*>& newNodes, size_t reserve)
{
    // Boundary node lists rebuilt from copies of the old nodes.
    for (CFEMBoundary* b : out->BoundaryList)
        if (b)
            b->NodeList.clear();
    // Clearing has to finish before the first copy is entered: nodes share boundaries, and a later
    // clear would drop copies already added.
    for (CFEMNode* n : out->NodeList)
        for (CFEMBoundary* b : n->BoundaryList)
            if (b)
                b->NodeList.clear();
    newNodes.reserve(reserve);
    // AddNode must leave out->NodeList alone, since this loop is walking it. Copies keep their
    // number and order, which makes newNodes[number - 1] the copy of an old node.
    for (CFEMNode* old : out->NodeList)
    {
        CFEMNode* n = RequireAllocated(out->AddNode(old->GetX(), old->GetY(), old->GetNumber()));
        for (CFEMBoundary* b : old->BoundaryList)
        {
            if (!b)
                continue;
            n->BoundaryList.push_back(b);
            b->NodeList.push_back(n);
        }
        newNodes.push_back(n);
    }
}

// Splits edge j of element e (0 AB, 1 AC, 2 BC) and returns whether a node was made. The
// midpoint's number is recorded before the node exists, so CreateMiddleNode must hand out exactly
// counter + 1 and the node must be appended at once; MakeChildren looks it up by that number.
bool CFEMGridRefiner::SplitEdge(CGridmoraOutData* out, CFEMRefinementEdges& edges, size_t e, int j,
                                std::vector<CFEMNode*>& newNodes, int& counter)
{
    if (!edges.MarkSplit(e, j, counter + 1))
        return false;
    CFEMElement* el = out->ElementList[e];
    CFEMNode* a = newNodes[CFEMRefinementEdges::EdgeStart(el, j)->GetNumber() - 1];
    CFEMNode* b = newNodes[CFEMRefinementEdges::EdgeEnd(el, j)->GetNumber() - 1];
    newNodes.push_back(CreateMiddleNode(out, a, b, counter));
    FEM_ASSERT(newNodes.size() == static_cast<size_t>(counter));
    return true;
}

// On entry a mark is 3 for an element to divide and 0 otherwise. The first loop counts the edges
// that other elements share with divided ones, the second splits edges, and the third replaces the
// marks by the counts of edges really split, which CloseMarks relies on. Queue order matters: it
// sets the order in which CloseMarks adds midpoints, and so their numbers.
void CFEMGridRefiner::SpreadMarks(CGridmoraOutData* out, std::vector<int>& mark, CFEMRefinementEdges& edges,
                                  std::vector<CFEMNode*>& newNodes, int& counter)
{
    const size_t E = mark.size();
    std::vector<size_t> work;
    std::vector<char> inWork(E, 0);
    auto addWork = [&](size_t e) {
        if (!inWork[e])
        {
            inWork[e] = 1;
            work.push_back(e);
        }
    };

    // Neighbours of the elements to split get one mark per split edge.
    for (size_t e = 0; e < E; ++e)
    {
        if (mark[e] != 3)
            continue;
        addWork(e);
        for (int j : {0, 2, 1})
        {
            const int n = edges.GetNeighbour(e, j);
            if (n >= 0 && mark[n] != 3)
            {
                ++mark[n];
                addWork(static_cast<size_t>(n));
            }
        }
    }
    // Their edges are split.
    for (size_t e = 0; e < E; ++e)
    {
        CFEMCancelProbe::Check(e);
        if (mark[e] == 3)
            for (int j = 0; j < 3; ++j)
                SplitEdge(out, edges, e, j, newNodes, counter);
    }
    // A mark is the number of split edges from here on.
    for (size_t e = 0; e < E; ++e)
    {
        int m = 0;
        for (int j = 0; j < 3; ++j)
            m += edges.IsSplit(e, j) ? 1 : 0;
        mark[e] = m;
        if (m > 0)
            addWork(e);
    }
    CloseMarks(out, mark, edges, work, inWork, newNodes, counter);
}

// Repeats rounds over the queue until one adds no split, which must happen because each change
// uses up a whole edge. mark[e] stays equal to the number of split edges of e, so addSplit raises
// it on both sides of the edge.
void CFEMGridRefiner::CloseMarks(CGridmoraOutData* out, std::vector<int>& mark, CFEMRefinementEdges& edges,
                                 std::vector<size_t>& work, std::vector<char>& inWork,
                                 std::vector<CFEMNode*>& newNodes, int& counter)
{
    // An element whose bisection would be too flat gets a further split. A visit depends
    // only on the element's mark and its neighbours' marks: one whose marks did not change
    // since its last visit would do nothing again and is passed over.
    std::vector<CFEMElement*>& elements = out->ElementList;
    std::vector<char> dirty(mark.size(), 1);
    auto touch = [&](size_t e) {
        dirty[e] = 1;
        for (int j = 0; j < 3; ++j)
        {
            const int n = edges.GetNeighbour(e, j);
            if (n >= 0)
                dirty[n] = 1;
        }
    };
    std::vector<size_t> additions;
    bool changed = true;
    while (changed)
    {
        changed = false;
        additions.clear();
        // A neighbour that gains a split may now be too flat itself, so it is queued; additions
        // holds it back until the next round.
        auto addSplit = [&](size_t e, int j) {
            if (!SplitEdge(out, edges, e, j, newNodes, counter))
                return;
            ++mark[e];
            touch(e);
            const int n = edges.GetNeighbour(e, j);
            if (n >= 0)
            {
                ++mark[n];
                touch(static_cast<size_t>(n));
                if (!inWork[n])
                {
                    inWork[n] = 1;
                    additions.push_back(static_cast<size_t>(n));
                }
            }
            changed = true;
        };
        const size_t count = work.size();
        for (size_t i = 0; i < count; ++i)
        {
            const size_t e = work[i];
            if (!dirty[e])
                continue;
            // Cleared before the tests, so that a split made during this visit sets it again
            // through touch and the element is looked at once more.
            dirty[e] = 0;
            CFEMElement* el = elements[e];
            if (mark[e] == 1)
            {
                // One split edge shared with an element split into four: a bisection
                // from a far opposite corner is too flat, the longer other edge is split too.
                for (int j = 0; j < 3 && mark[e] == 1; ++j)
                {
                    const int n = edges.GetNeighbour(e, j);
                    if (n < 0 || mark[n] != 3 || !edges.IsSplit(e, j))
                        continue;
                    CFEMNode* a = CFEMRefinementEdges::EdgeStart(el, j);
                    CFEMNode* b = CFEMRefinementEdges::EdgeEnd(el, j);
                    CFEMNode* o = CFEMRefinementEdges::Opposite(el, j);
                    const double mx = (a->GetX() + b->GetX()) / 2.0, my = (a->GetY() + b->GetY()) / 2.0;
                    const double h = Length(a, b) / 2.0;
                    const double d = Distance(mx, my, o->GetX(), o->GetY());
                    // h is half the split edge, d the distance from its midpoint to the opposite
                    // corner. For an edge of length 2 the limit is 1.8: a corner at distance 2
                    // calls for another split, one at 1.5 does not.
                    if (!(1.8 * h < d))
                        continue;
                    const double ab = Length(el->Node1, el->Node2);
                    const double ac = Length(el->Node1, el->Node3);
                    const double bc = Length(el->Node2, el->Node3);
                    int choice;
                    if (j == 0)
                        choice = ac > bc ? 1 : 2;
                    else if (j == 1)
                        choice = bc > ab ? 2 : 0;
                    else
                        choice = ab > ac ? 0 : 1;
                    addSplit(e, choice);
                }
            }
            // Deliberately a separate test and not an else branch: an element just raised from 1
            // to 2 is examined here in the same visit.
            if (mark[e] == 2)
            {
                // Two split edges: the third is split too when the pair would leave a flat child.
                CFEMNode* A = el->Node1;
                CFEMNode* B = el->Node2;
                CFEMNode* C = el->Node3;
                const double acx = (A->GetX() + C->GetX()) / 2.0, acy = (A->GetY() + C->GetY()) / 2.0;
                const double abx = (A->GetX() + B->GetX()) / 2.0, aby = (A->GetY() + B->GetY()) / 2.0;
                // acFlat compares half of AC with the diagonal from its midpoint to B, abFlat half
                // of AB with the diagonal to C. For A (0, 0), B (3, 0), C (0, 2) the midpoint of
                // AC is (0, 1); 1.8 * 1 is less than the 3.16 to B, so the third edge is split.
                const bool acFlat = 1.8 * Distance(acx, acy, C->GetX(), C->GetY()) <
                                    Distance(acx, acy, B->GetX(), B->GetY());
                const bool abFlat = 1.8 * Distance(abx, aby, B->GetX(), B->GetY()) <
                                    Distance(abx, aby, C->GetX(), C->GetY());
                if (edges.IsSplit(e, 0) && edges.IsSplit(e, 1) && acFlat && !edges.IsSplit(e, 2))
                    addSplit(e, 2);
                if (edges.IsSplit(e, 1) && edges.IsSplit(e, 2) && acFlat && !edges.IsSplit(e, 0))
                    addSplit(e, 0);
                if (edges.IsSplit(e, 0) && edges.IsSplit(e, 2) && abFlat && !edges.IsSplit(e, 1))
                    addSplit(e, 1);
            }
        }
        work.insert(work.end(), additions.begin(), additions.end());
    }
}

// Builds the new triangles on the copied nodes and leaves the old elements as they are. Numbers
// follow the order of creation, so those written to nextPairs still hold after ReplaceMesh has
// numbered the list.
void CFEMGridRefiner::MakeChildren(CGridmoraOutData* out, const CFEMRefinementEdges& edges,
                                   const std::vector<CFEMNode*>& newNodes, std::vector<CFEMElement*>& newElements,
                                   size_t reserve, const std::vector<int>* passes,
                                   std::vector<std::pair<int, int>>* nextPairs)
{
    // The elements split into four first, then the others, each by the edges that are
    // actually split, so that no midpoint is left hanging.
    const std::vector<CFEMElement*>& elements = out->ElementList;
    const size_t E = elements.size();
    newElements.reserve(reserve);
    int elementCounter = 0;
    auto makeChildren = [&](size_t e, int splits) {
        CFEMElement* el = elements[e];
        CFEMNode* corner[6] = {newNodes[el->Node1->GetNumber() - 1], newNodes[el->Node2->GetNumber() - 1],
                               newNodes[el->Node3->GetNumber() - 1], nullptr, nullptr, nullptr};
        // Midpoints of whole edges stay null here; Children names D, E or F only when the matching
        // bit is set.
        for (int j = 0; j < 3; ++j)
        {
            const int midpoint = edges.GetMidpoint(e, j);
            if (midpoint > 0)
                corner[3 + j] = newNodes[midpoint - 1];
        }
        Child children[4];
        const int count = Children(splits, children);
        const int p = passes ? (*passes)[e] : 0;
        for (int c = 0; c < count; ++c)
        {
            CFEMNode* n1 = corner[children[c].A];
            CFEMNode* n2 = corner[children[c].B];
            CFEMNode* n3 = corner[children[c].C];
            CFEMElement* child = RequireAllocated(out->AddElement(n1, n2, n3, el->Region, ++elementCounter));
            newElements.push_back(child);
            n1->ElementList.push_back(child);
            n2->ElementList.push_back(child);
            n3->ElementList.push_back(child);
            if (nextPairs)
            {
                // A division uses up one pass, even if the element was split only because of a
                // neighbour. With p = 3 the children get 2, with p = 1 they drop out, and an
                // unsplit element keeps p under its new number.
                if (splits != 0 && p >= 2)
                    nextPairs->emplace_back(elementCounter, p - 1);
                else if (splits == 0 && p > 0)
                    nextPairs->emplace_back(elementCounter, p);
            }
        }
    };
    std::vector<int> splits(E, 0);
    for (size_t e = 0; e < E; ++e)
        splits[e] = edges.GetSplits(e);
    for (size_t e = 0; e < E; ++e)
        if (splits[e] == 7)
            makeChildren(e, 7);
    for (size_t e = 0; e < E; ++e)
    {
        CFEMCancelProbe::Check(e);
        if (splits[e] != 7)
            makeChildren(e, splits[e]);
    }
}

// Pointers to the previous nodes and elements must not be used after this. The boundaries stay,
// and their lists already hold the new nodes.
void CFEMGridRefiner::ReplaceMesh(CGridmoraOutData* out, std::vector<CFEMNode*>& newNodes,
                                  std::vector<CFEMElement*>& newElements)
{
    // The old mesh goes; the new one is numbered in list order.
    for (CFEMNode* n : out->NodeList)
        out->DeleteNode(n);
    out->NodeList.clear();
    for (CFEMElement* e : out->ElementList)
        out->DeleteElement(e);
    out->ElementList.clear();
    out->NodeList.swap(newNodes);
    // This keeps the index + 1 rule that IsNumbered demands when the next pass starts.
    for (size_t i = 0; i < out->NodeList.size(); ++i)
        out->NodeList[i]->SetNumber(static_cast<int>(i) + 1);
    out->ElementList.swap(newElements);
    for (size_t i = 0; i < out->ElementList.size(); ++i)
        out->ElementList[i]->SetNumber(static_cast<int>(i) + 1);
}
