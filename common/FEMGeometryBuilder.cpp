/*
 * Merges the nodes of a drawing that lie closer than a tolerance, then either splits the segments
 * where they cross or touch, or reports them. Both passes begin with CommonStart, which moves the
 * segments onto merged nodes, drops duplicates and sizes two trees: PointTree for nodes, BoxTree
 * for segments still to be tested. Each pass then takes segments out of BoxTree until it is empty,
 * while EndUses counts the segment ends at each node. Splitting puts the new pieces back into
 * BoxTree so that they are tested in turn; checking only removes entries. Both renumber the model
 * from 1 and can record the former segment numbers in OriginList.
 */
#include "FEMGeometryBuilder.h"

#include "FEMBoxTreeNode.h"
#include "FEMGeometryAnalyserData.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMPointTreeNode.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "FEMTreeItem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_set>
#include <utility>

namespace
{

// Grid of node positions for the merge: cells twice the tolerance wide, so that every node
// closer than the tolerance lies in one of the nine cells around a point.
class NodeGrid
{
public:
    explicit NodeGrid(double tolerance) : m_cell(2.0 * tolerance) {}

    // Index of the last listed node closer than the tolerance to (x, y), or -1.
    int FindLast(const std::vector<CFEMNodeHelper*>& nodes, CFEMNodeHelper* node, double tolerance) const
    {
        std::int64_t ix = 0, iy = 0;
        // A point with a non-finite coordinate has no cell, so it matches nothing and becomes a
        // node of its own.
        if (!CellOf(node->GetX(), node->GetY(), ix, iy))
            return -1;
        int best = -1;
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
            {
                auto found = m_cells.find(Key(ix + dx, iy + dy));
                if (found == m_cells.end())
                    continue;
                // Indexes grow as nodes are added, so the largest match is the node added last,
                // whichever cell holds it.
                for (int index : found->second)
                    if (index > best && nodes[index]->ComparePoints(node, tolerance))
                        best = index;
            }
        return best;
    }

    void Add(CFEMNodeHelper* node, int index)
    {
        std::int64_t ix = 0, iy = 0;
        if (CellOf(node->GetX(), node->GetY(), ix, iy))
            m_cells[Key(ix, iy)].push_back(index);
    }

private:
    struct PairHash
    {
        // A poor spread costs only time, since the map compares the full pair when hashes agree.
        size_t operator()(const std::pair<std::int64_t, std::int64_t>& p) const
        {
            const std::uint64_t a = static_cast<std::uint64_t>(p.first) * 0x9E3779B97F4A7C15ull;
            const std::uint64_t b = static_cast<std::uint64_t>(p.second) * 0xC2B2AE3D27D4EB4Full;
            return static_cast<size_t>(a ^ (b >> 17) ^ (b << 13));
        }
    };

    static std::pair<std::int64_t, std::int64_t> Key(std::int64_t ix, std::int64_t iy) { return {ix, iy}; }

    bool CellOf(double x, double y, std::int64_t& ix, std::int64_t& iy) const
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        // Casting a value beyond about 9.2e18 to a 64-bit integer is undefined, so cell indexes
        // are capped at 4e18, which also leaves room for the -1 and +1 steps in FindLast.
        const double limit = 4.0e18;
        // With a tolerance of 1e-6 a cell is 2e-6 wide: x = 5e-6 gives floor(2.5) = 2. Rounding
        // down also sends x = -1e-6 to cell -1, where truncation would make cell 0 twice as wide
        // as the others.
        const double fx = std::max(-limit, std::min(limit, std::floor(x / m_cell)));
        const double fy = std::max(-limit, std::min(limit, std::floor(y / m_cell)));
        ix = static_cast<std::int64_t>(fx);
        iy = static_cast<std::int64_t>(fy);
        return true;
    }

    double m_cell;
    std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::vector<int>, PairHash> m_cells;
};

// Key under which segments with equal points (IsEqualPoints) meet: the type, then the point
// objects in their order or reversed, whichever comes first.
std::vector<std::uintptr_t> EqualityKey(CFEMSegment* segment)
{
    std::vector<CFEMNodeHelper*> nodes;
    segment->GetNodes(&nodes);
    // A line from A to B and one from B to A get the same key, because the smaller of the two
    // orders is taken for both. The key is made of addresses, so it works only once the segments
    // share merged nodes: two separate nodes at one point would give different keys.
    std::vector<std::uintptr_t> forward, backward;
    for (CFEMNodeHelper* node : nodes)
        forward.push_back(reinterpret_cast<std::uintptr_t>(node));
    backward.assign(forward.rbegin(), forward.rend());
    std::vector<std::uintptr_t> key;
    key.push_back(static_cast<std::uintptr_t>(segment->GetType()));
    const std::vector<std::uintptr_t>& chosen = backward < forward ? backward : forward;
    key.insert(key.end(), chosen.begin(), chosen.end());
    return key;
}

// Walks the list in order and deletes (leaving null) every segment that is null or for which
// another not yet deleted segment with a different number answers IsEqualPoints; when a
// renumbering callback is given, it is called for each survivor at once, in order.
template <class OnKeep>
void CleanSegments(std::vector<CFEMSegment*>& list, OnKeep onKeep)
{
    // Equal segments share a key, so each one is compared with its own group instead of the whole
    // list.
    std::map<std::vector<std::uintptr_t>, std::vector<size_t>> groups;
    std::vector<bool> live(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (list[i] == nullptr || list[i]->IsNullSegment())
            continue;
        live[i] = true;
        groups[EqualityKey(list[i])].push_back(i);
    }
    // These pointers lead into the map's values and stay valid because the map is not changed
    // after this.
    std::vector<const std::vector<size_t>*> groupOf(list.size(), nullptr);
    for (const auto& group : groups)
        for (size_t i : group.second)
            groupOf[i] = &group.second;

    for (size_t i = 0; i < list.size(); ++i)
    {
        CFEMSegment* segment = list[i];
        if (segment == nullptr)
            continue;
        // A null segment belongs to no group, so it must be dropped here before groupOf is
        // dereferenced.
        bool drop = !live[i];
        if (!drop)
        {
            for (size_t j : *groupOf[i])
            {
                if (j == i || !live[j])
                    continue;
                CFEMSegment* other = list[j];
                // If segments 3 and 7 have equal points, 3 is reached first, finds 7 still live
                // and is deleted; 7 then finds no live partner and stays.
                if (other->GetNumber() != segment->GetNumber() && segment->IsEqualPoints(other))
                {
                    drop = true;
                    break;
                }
            }
        }
        if (drop)
        {
            // Clearing the flag keeps later members of the group from reading the deleted segment.
            live[i] = false;
            delete segment;
            list[i] = nullptr;
        }
        else
            onKeep(segment);
    }
}

}  // namespace

// Settings and originList may be null: the tolerance then falls back to its lower limit and no
// origins are recorded.
CFEMGeometryBuilder::CFEMGeometryBuilder(CFEMGeometryAnalyserData* settings, CFEMInputData* model,
                                         std::vector<int>* originList)
    : Settings(settings), Model(model), OriginList(originList), MinX(0.0), MinY(0.0), MaxX(1.0), MaxY(1.0)
{
}

// The trees refer to nodes and segments that belong to the model, so neither is deleted here.
CFEMGeometryBuilder::~CFEMGeometryBuilder()
{
    PointTree.Clear();
    BoxTree.Clear();
}

// Settings can raise the tolerance but not lower it below 1e-6: 0.01 is used as it is, while 1e-9,
// zero or a negative value gives 1e-6. NodeGrid divides by twice this value, so it must not be
// zero.
double CFEMGeometryBuilder::GetTolerance() const
{
    if (Settings != nullptr && Settings->Tolerance > 1e-6)
        return Settings->Tolerance;
    return 1e-6;
}

// Returns false when there is no model or no node, before anything has been changed. After true,
// the segments already point into newNodes while the model's NodeList still holds the old nodes,
// so the caller has to replace that list. The model's SegmentList then has null gaps where
// segments were dropped, and kept holds the survivors in order.
bool CFEMGeometryBuilder::CommonStart(std::vector<CFEMNodeHelper*>& newNodes, std::vector<CFEMSegment*>& kept)
{
    if (Model == nullptr)
        return false;
    std::vector<CFEMNodeHelper*>& oldNodes = Model->NodeList;
    CFEMNodeHelper* first = nullptr;
    for (CFEMNodeHelper* node : oldNodes)
        if (node != nullptr)
        {
            first = node;
            break;
        }
    if (first == nullptr)
        return false;

    // Bounding box of the drawing.
    MinX = MaxX = first->GetX();
    MinY = MaxY = first->GetY();
    for (CFEMSegment* segment : Model->SegmentList)
    {
        if (segment == nullptr)
            continue;
        double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
        segment->GetMinMax(x0, y0, x1, y1);
        if (x0 < MinX)
            MinX = x0;
        if (y0 < MinY)
            MinY = y0;
        if (x1 > MaxX)
            MaxX = x1;
        if (y1 > MaxY)
            MaxY = y1;
    }

    const double tolerance = GetTolerance();

    // Node merging: each node maps to the last new node closer than the tolerance, or to a new
    // node at its own point.
    NodeGrid grid(tolerance);
    std::unordered_map<CFEMNodeHelper*, CFEMNodeHelper*> byObject;
    std::vector<CFEMNodeHelper*> byNumber(oldNodes.size(), nullptr);
    for (size_t i = 0; i < oldNodes.size(); ++i)
    {
        CFEMNodeHelper* node = oldNodes[i];
        if (node == nullptr)
            continue;
        // The comparison is with the new nodes only, so merging does not run along a chain. With a
        // tolerance of 1e-6 and nodes at x = 0, 0.8e-6 and 1.6e-6, the second joins the first, but
        // the third is 1.6e-6 away from that node and starts a new one.
        const int match = grid.FindLast(newNodes, node, tolerance);
        CFEMNodeHelper* mapped = nullptr;
        if (match >= 0)
            mapped = newNodes[match];
        else
        {
            mapped = new CFEMNodeHelper(static_cast<int>(newNodes.size()) + 1, node->GetX(), node->GetY());
            grid.Add(mapped, static_cast<int>(newNodes.size()));
            newNodes.push_back(mapped);
        }
        byObject[node] = mapped;
        const int number = node->GetNumber();
        // Indexed by the node's own number, not its place in the list; if two nodes share a
        // number, the later one wins.
        if (number >= 1 && number <= static_cast<int>(byNumber.size()))
            byNumber[number - 1] = mapped;
    }

    // Segments move onto the merged nodes; one whose points are not the model's is dropped.
    std::vector<CFEMNodeHelper*> points;
    for (CFEMSegment*& segment : Model->SegmentList)
    {
        if (segment == nullptr)
            continue;
        points.clear();
        segment->GetNodes(&points);
        bool complete = !points.empty();
        for (CFEMNodeHelper*& point : points)
        {
            CFEMNodeHelper* mapped = nullptr;
            // The point object itself is looked up first. A point that is not an object of the
            // model's list can still be matched through its number.
            auto found = byObject.find(point);
            if (found != byObject.end())
                mapped = found->second;
            else if (point != nullptr && point->GetNumber() >= 1 &&
                     point->GetNumber() <= static_cast<int>(byNumber.size()))
                mapped = byNumber[point->GetNumber() - 1];
            if (mapped == nullptr)
                complete = false;
            point = mapped;
        }
        if (!complete)
        {
            delete segment;
            segment = nullptr;
            continue;
        }
        // From here on, segments that meet within the tolerance share the same node object, which
        // the pointer comparisons in the rest of the class depend on.
        segment->SetNodes(&points);
    }

    // Null and duplicate segments go; the later of two equal segments stays.
    kept.clear();
    CleanSegments(Model->SegmentList, [&kept](CFEMSegment* segment) { kept.push_back(segment); });

    PointTree.Clear();
    BoxTree.Clear();
    // The trees get a margin of 5 percent on each side: a drawing from x = 0 to 200 gives a box
    // from -10 to 210.
    const double dx = 0.05 * (MaxX - MinX);
    const double dy = 0.05 * (MaxY - MinY);
    PointTree.SetBox(MinX - dx, MinY - dy, MaxX + dx, MaxY + dy);
    BoxTree.SetBox(MinX - dx, MinY - dy, MaxX + dx, MaxY + dy);
    EndUses.clear();
    return true;
}

// Step is 1 when a segment comes in and -1 when it is deleted. An arc's middle node is not
// counted, so a positive count means that some segment really ends at the node.
void CFEMGeometryBuilder::CountEnds(CFEMSegment* segment, int step)
{
    if (segment == nullptr)
        return;
    if (segment->GetStartPoint() != nullptr)
        EndUses[segment->GetStartPoint()] += step;
    if (segment->GetEndPoint() != nullptr)
        EndUses[segment->GetEndPoint()] += step;
}

void CFEMGeometryBuilder::InsertSegment(CFEMSegment* segment)
{
    BoxTree.Insert(new CFEMBoxTreeNode(segment));
    CountEnds(segment, 1);
}

// Frees the entry but not its segment, which the caller goes on to keep or delete. EndUses is left
// alone on purpose of that: a finished segment outside the tree still counts as ending at its
// nodes.
void CFEMGeometryBuilder::RemoveEntry(CFEMBoxTreeNode* entry)
{
    if (entry == nullptr)
        return;
    BoxTree.Remove(entry);
    delete entry;
}

// The ends are counted off first because that reads the segment. Its tree entry must already be
// gone, or the entry would point to freed memory.
void CFEMGeometryBuilder::DeleteSegment(CFEMSegment* segment)
{
    CountEnds(segment, -1);
    delete segment;
}

void CFEMGeometryBuilder::ReleaseEntries(const std::vector<CFEMNodeHelper*>& nodes)
{
    for (CFEMNodeHelper* node : nodes)
    {
        CFEMPointTreeNode* entry = PointTree.Locate(node);
        if (entry != nullptr)
        {
            PointTree.Remove(entry);
            delete entry;
        }
    }
}

// Snaps to a node already in PointTree if one is near enough; otherwise creates one, adds it to
// the given list and makes it findable for later calls. With a null list it only looks up and may
// return null.
CFEMNodeHelper* CFEMGeometryBuilder::FindOrAddNode(double x, double y, double tolerance,
                                                   std::vector<CFEMNodeHelper*>* nodes)
{
    CFEMPointTreeNode* near = PointTree.FindNear(x, y, tolerance);
    if (near != nullptr)
        return near->GetItem();
    if (nodes == nullptr)
        return nullptr;
    CFEMNodeHelper* node = new CFEMNodeHelper(1, x, y);
    nodes->push_back(node);
    PointTree.Insert(new CFEMPointTreeNode(node));
    return node;
}

// Takes the former middle node of a split arc out of PointTree unless it is still in use. Left
// there, it could split a new piece again: an arc from 0 to 180 degrees with its middle node at
// 90, split at 60, leaves a piece from 60 to 180 that runs through 90. The node object itself
// stays in the caller's list.
void CFEMGeometryBuilder::ReleaseNode(CFEMNodeHelper* node)
{
    CFEMPointTreeNode* entry = PointTree.Locate(node);
    if (entry == nullptr)
        return;
    // The arc being split is still in BoxTree and accounts for one use. Its pieces are already
    // inserted too, so a piece that has taken over the node keeps it in PointTree.
    if (BoxTree.CountUses(node) < 2)
    {
        PointTree.Remove(entry);
        delete entry;
    }
}

// Refuses a line whose ends are one node, so a split point that coincides with an end produces no
// empty piece.
bool CFEMGeometryBuilder::AddLine(int number, CFEMNodeHelper* start, CFEMNodeHelper* end)
{
    if (start == nullptr || end == nullptr || start == end)
        return false;
    InsertSegment(new CFEMSegmentLine(number, start, end));
    return true;
}

// An arc needs three different nodes; a middle point that snapped to an end gives no arc.
bool CFEMGeometryBuilder::AddArc(int number, CFEMNodeHelper* start, CFEMNodeHelper* middle, CFEMNodeHelper* end)
{
    if (start == nullptr || middle == nullptr || end == nullptr || start == middle || start == end ||
        middle == end)
        return false;
    InsertSegment(new CFEMSegmentArc(number, start, middle, end));
    return true;
}

// Keeps each number once in the list. The result tells whether it was added, not whether there is
// a problem.
bool CFEMGeometryBuilder::AddMarkedNumber(std::vector<int>* marked, int number)
{
    if (marked == nullptr || std::find(marked->begin(), marked->end(), number) != marked->end())
        return false;
    marked->push_back(number);
    return true;
}

void CFEMGeometryBuilder::SplitAtNode(CFEMSegment* segment, CFEMNodeHelper* node, double tolerance,
                                      std::vector<CFEMNodeHelper*>* nodes)
{
    if (segment == nullptr || node == nullptr)
        return;
    std::vector<CFEMNodeHelper*> points = {segment->GetStartPoint(), node, segment->GetEndPoint()};
    SplitThrough(segment, points, {node}, tolerance, nodes);
}

void CFEMGeometryBuilder::SplitAtNodes(CFEMSegment* segment, CFEMNodeHelper* first, CFEMNodeHelper* second,
                                       double tolerance, std::vector<CFEMNodeHelper*>* nodes)
{
    if (segment == nullptr || first == nullptr || second == nullptr)
        return;
    std::vector<CFEMNodeHelper*> points = {segment->GetStartPoint(), first, second, segment->GetEndPoint()};
    SplitThrough(segment, points, {first, second}, tolerance, nodes);
}

// Replaces a segment by pieces between neighbouring points but does not remove the segment itself.
// The caller must take its entry out and delete it afterwards, because the pieces are derived from
// it here.
void CFEMGeometryBuilder::SplitThrough(CFEMSegment* segment, std::vector<CFEMNodeHelper*>& points,
                                       const std::vector<CFEMNodeHelper*>& given, double tolerance,
                                       std::vector<CFEMNodeHelper*>* nodes)
{
    if (points.front() == nullptr || points.back() == nullptr)
        return;
    // The crossings may come in any order, so the points are first put in order along the segment;
    // each neighbouring pair then bounds one piece.
    segment->SetNodesOrder(&points);
    // The pieces carry their source's number until the final renumbering, which is how OriginList
    // can name the source.
    const int number = segment->GetNumber();
    if (segment->GetType() == 2)
    {
        CFEMSegmentArc* arc = static_cast<CFEMSegmentArc*>(segment);
        std::vector<double> xs, ys;
        arc->GetMiddlePoints(&points, &xs, &ys);
        for (size_t i = 0; i + 1 < points.size() && i < xs.size(); ++i)
        {
            // Two crossings can snap to one node, or a crossing to an end. The repeated point
            // bounds no piece, but the index still advances so that xs and ys stay in step with
            // the points.
            if (points[i] == points[i + 1])
                continue;
            CFEMNodeHelper* middle = FindOrAddNode(xs[i], ys[i], tolerance, nodes);
            AddArc(number, points[i], middle, points[i + 1]);
        }
        CFEMNodeHelper* former = arc->GetMiddlePoint();
        // If the arc was split at its own middle node, that node is now an end of the pieces and
        // must stay findable.
        if (std::find(given.begin(), given.end(), former) == given.end())
            ReleaseNode(former);
    }
    else
    {
        for (size_t i = 0; i + 1 < points.size(); ++i)
            AddLine(number, points[i], points[i + 1]);
    }
}

bool CFEMGeometryBuilder::IsEndNode(CFEMSegment* segment, CFEMNodeHelper* node)
{
    return node != nullptr && (node == segment->GetStartPoint() || node == segment->GetEndPoint());
}

// Tells whether the node falls strictly between the ends, by ordering a scratch list and looking
// whether the node is still in the middle place.
bool CFEMGeometryBuilder::OrdersInside(CFEMSegment* segment, CFEMNodeHelper* node)
{
    if (node == nullptr || IsEndNode(segment, node))
        return false;
    std::vector<CFEMNodeHelper*> points = {segment->GetStartPoint(), node, segment->GetEndPoint()};
    segment->SetNodesOrder(&points);
    return points[1] == node;
}

CFEMNodeHelper* CFEMGeometryBuilder::FindNodeOnSegment(CFEMSegment* segment, double tolerance)
{
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    segment->GetMinMax(x0, y0, x1, y1);
    const double cx = (x0 + x1) / 2.0;
    const double cy = (y0 + y1) / 2.0;
    // Every point of the segment lies in its box, so within half the diagonal of the centre;
    // a node on it within the tolerance lies within that plus the tolerance (and the 1e-8 slack
    // of the segment's own range tests).
    double slack = 1e-8;
    CFEMSegmentArc* arc = segment->GetType() == 2 ? static_cast<CFEMSegmentArc*>(segment) : nullptr;
    if (arc != nullptr)
        slack += 1e-8 * std::fabs(arc->GetRadius());
    // For a line from (0, 0) to (3, 4) the centre is (1.5, 2) and half the diagonal is 2.5, to
    // which the tolerance and the slack are added.
    const double radius = 0.5 * std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0)) + tolerance + slack;

    std::vector<CFEMTreeItem*> found;
    PointTree.FindInRadius(cx, cy, radius, &found);
    for (CFEMTreeItem* item : found)
    {
        CFEMNodeHelper* node = item->GetItem();
        if (node == nullptr)
            continue;
        bool candidate = !segment->IsSegmentPoint(node);
        // An arc's own middle node splits it when another segment ends there.
        if (!candidate && arc != nullptr && node == arc->GetMiddlePoint())
        {
            auto uses = EndUses.find(node);
            candidate = uses != EndUses.end() && uses->second > 0;
        }
        // The circle also takes in nodes beside the segment, so each one is tested for distance
        // and then for its place between the ends. One node is enough, since a split sends the
        // pieces through this search again.
        if (candidate && segment->PtInSegment(node, tolerance) && OrdersInside(segment, node))
            return node;
    }
    return nullptr;
}

// Decides whether a contact calls for a split. A single contact at a common end is an ordinary
// joint, and an arc and its chord meet only at their two common ends, so both cases are refused.
// An end of one segment inside the other is accepted.
bool CFEMGeometryBuilder::AcceptCrossing(CFEMSegment* r, CFEMSegment* s, CFEMNodeHelper* a, CFEMNodeHelper* b)
{
    if (a == nullptr)
        return false;
    if (b == nullptr)
    {
        if (IsEndNode(r, a) && IsEndNode(s, a))
            return false;
    }
    else if (IsEndNode(r, a) && IsEndNode(r, b) && IsEndNode(s, a) && IsEndNode(s, b))
        return false;
    // A node found near the crossing that falls outside a segment would only copy it.
    for (CFEMNodeHelper* node : {a, b})
    {
        if (node == nullptr)
            continue;
        if (!IsEndNode(r, node) && !OrdersInside(r, node))
            return false;
        if (!IsEndNode(s, node) && !OrdersInside(s, node))
            return false;
    }
    return true;
}

// Uses BoxTree as a work list. A segment is split at one contact and its pieces are tested afresh;
// a segment with no contact left moves to kept, and the remaining ones are no longer compared with
// it. The loop ends when the tree is empty.
void CFEMGeometryBuilder::SplitGeometry()
{
    std::vector<CFEMNodeHelper*> newNodes;
    std::vector<CFEMSegment*> kept;
    if (!CommonStart(newNodes, kept))
        return;
    const double tolerance = GetTolerance();

    for (CFEMNodeHelper* node : newNodes)
        PointTree.Insert(new CFEMPointTreeNode(node));
    for (CFEMSegment* segment : kept)
        InsertSegment(segment);
    // Guard against a cycle of splits on degenerate input: far beyond what any drawing needs.
    const size_t stepLimit = 200 * (kept.size() + newNodes.size() + 16);
    // The tree now holds these segments, and the list is reused for the finished ones.
    kept.clear();

    size_t steps = 0;
    while (!BoxTree.IsEmpty())
    {
        CFEMBoxTreeNode* entry = BoxTree.FirstLeaf();
        CFEMSegment* r = entry->GetItem();
        if (r == nullptr || r->IsNullSegment())
        {
            RemoveEntry(entry);
            DeleteSegment(r);
            continue;
        }
        // For 10 segments and 12 nodes the limit is 200 * (10 + 12 + 16) = 7600. Beyond it,
        // segments are kept without testing; as no new pieces arise, the loop is sure to end.
        if (++steps > stepLimit)
        {
            RemoveEntry(entry);
            kept.push_back(r);
            continue;
        }

        // Existing nodes are used before crossings are computed, so a segment touched by a known
        // node is split exactly there.
        CFEMNodeHelper* onSegment = FindNodeOnSegment(r, tolerance);
        if (onSegment != nullptr)
        {
            SplitAtNode(r, onSegment, tolerance, &newNodes);
            RemoveEntry(entry);
            DeleteSegment(r);
            continue;
        }

        bool split = false;
        CFEMBoxTreeNode* after = nullptr;
        for (;;)
        {
            std::vector<double> xs, ys;
            // The search resumes behind the last refused candidate; starting from the beginning
            // would return the same one for ever.
            CFEMBoxTreeNode* other = BoxTree.FindCrossingAfter(entry, after, &xs, &ys);
            if (other == nullptr || xs.empty())
                break;
            CFEMSegment* s = other->GetItem();
            CFEMNodeHelper* a = FindOrAddNode(xs[0], ys[0], tolerance, &newNodes);
            CFEMNodeHelper* b = nullptr;
            if (xs.size() == 2)
                b = FindOrAddNode(xs[1], ys[1], tolerance, &newNodes);
            if (AcceptCrossing(r, s, a, b))
            {
                if (b != nullptr)
                {
                    SplitAtNodes(r, a, b, tolerance, &newNodes);
                    SplitAtNodes(s, a, b, tolerance, &newNodes);
                }
                else
                {
                    SplitAtNode(r, a, tolerance, &newNodes);
                    SplitAtNode(s, a, tolerance, &newNodes);
                }
                // Splitting still needed both segments and their entries in BoxTree, so they go
                // only now, entries before segments.
                RemoveEntry(entry);
                RemoveEntry(other);
                DeleteSegment(r);
                DeleteSegment(s);
                split = true;
                break;
            }
            after = other;
        }
        if (!split)
        {
            RemoveEntry(entry);
            kept.push_back(r);
        }
    }
    PointTree.Clear();

    // The merged and created nodes replace the model's nodes.
    for (CFEMNodeHelper* node : Model->NodeList)
        delete node;
    // No segment refers to the old nodes any more, because CommonStart moved them all to the new
    // ones.
    Model->NodeList = newNodes;
    // Nodes from FindOrAddNode all carry the number 1 up to this point.
    for (size_t i = 0; i < Model->NodeList.size(); ++i)
        Model->NodeList[i]->SetNumber(static_cast<int>(i) + 1);

    // Cleared without deleting: the listed segments were either deleted during the pass or are now
    // in kept.
    Model->SegmentList.clear();
    if (OriginList != nullptr)
        OriginList->clear();
    int next = 0;
    std::vector<CFEMSegment*>& segments = Model->SegmentList;
    std::vector<int>* origin = OriginList;
    CleanSegments(kept, [&](CFEMSegment* segment) {
        // The source number must be saved before SetNumber overwrites it. If segment 4 became two
        // pieces that end up as 1 and 2, the list starts with 4, 4.
        if (origin != nullptr)
            origin->push_back(segment->GetNumber());
        segment->SetNumber(++next);
        segments.push_back(segment);
    });
    EndUses.clear();
}

// Returns true if a crossing or touching pair was found. The model is not split, but its nodes are
// merged, its duplicates removed and its numbers renewed all the same. Without a model or nodes
// the result is false.
bool CFEMGeometryBuilder::CheckGeometry(std::vector<int>* marked)
{
    std::vector<CFEMNodeHelper*> newNodes;
    std::vector<CFEMSegment*> kept;
    if (!CommonStart(newNodes, kept))
        return false;
    const double tolerance = GetTolerance();

    for (CFEMNodeHelper* node : Model->NodeList)
        delete node;
    Model->NodeList = newNodes;
    for (size_t i = 0; i < Model->NodeList.size(); ++i)
        Model->NodeList[i]->SetNumber(static_cast<int>(i) + 1);

    if (OriginList != nullptr)
        OriginList->clear();
    Model->SegmentList.clear();
    for (CFEMSegment* segment : kept)
    {
        // Marked numbers refer to the new numbering, so entry n - 1 of this list leads from a
        // marked number n back to the former one.
        if (OriginList != nullptr)
            OriginList->push_back(segment->GetNumber());
        segment->SetNumber(static_cast<int>(Model->SegmentList.size()) + 1);
        Model->SegmentList.push_back(segment);
    }

    for (CFEMNodeHelper* node : Model->NodeList)
        PointTree.Insert(new CFEMPointTreeNode(node));
    for (CFEMSegment* segment : Model->SegmentList)
        InsertSegment(segment);

    // Crossing points need nodes for the tests below, but these are kept apart from the model's
    // list and deleted at the end.
    std::vector<CFEMNodeHelper*> crossingNodes;
    bool problem = false;
    while (!BoxTree.IsEmpty())
    {
        CFEMBoxTreeNode* entry = BoxTree.FirstLeaf();
        CFEMSegment* r = entry->GetItem();
        if (r != nullptr && FindNodeOnSegment(r, tolerance) != nullptr)
        {
            AddMarkedNumber(marked, r->GetNumber());
            RemoveEntry(entry);
            problem = true;
            continue;
        }

        bool reported = false;
        CFEMBoxTreeNode* after = nullptr;
        while (r != nullptr)
        {
            std::vector<double> xs, ys;
            CFEMBoxTreeNode* other = BoxTree.FindCrossingAfter(entry, after, &xs, &ys);
            if (other == nullptr || xs.empty())
                break;
            CFEMSegment* s = other->GetItem();
            CFEMNodeHelper* a = FindOrAddNode(xs[0], ys[0], tolerance, &crossingNodes);
            CFEMNodeHelper* b = nullptr;
            if (xs.size() == 2)
                b = FindOrAddNode(xs[1], ys[1], tolerance, &crossingNodes);
            if (AcceptCrossing(r, s, a, b))
            {
                AddMarkedNumber(marked, r->GetNumber());
                AddMarkedNumber(marked, s->GetNumber());
                // Both leave the tree, so a third segment is not compared with either of them
                // afterwards. The segments themselves stay in the model.
                RemoveEntry(entry);
                RemoveEntry(other);
                problem = true;
                reported = true;
                break;
            }
            after = other;
        }
        if (!reported)
            RemoveEntry(entry);
    }

    // The entries must leave PointTree before their nodes are deleted, or the tree would hold
    // dangling pointers.
    ReleaseEntries(crossingNodes);
    for (CFEMNodeHelper* node : crossingNodes)
        delete node;
    PointTree.Clear();
    EndUses.clear();
    return problem;
}
