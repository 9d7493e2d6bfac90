/*
 * Builds chains of segments and brings them into counter-clockwise order. SegmentList and
 * DirectionList run in parallel, and the adding methods collect the segments' distinct points in
 * NodeList. For three or more segments SetCCW links them by shared point objects in local lists,
 * lets CFEMRegionHelper judge the orientation, and only then rebuilds the three lists through
 * AddSegments. Points are matched by address, so neighbouring segments must share the same object,
 * not just coordinates.
 */
#include "FEMCurve.h"

#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMRegionHelper.h"
#include "FEMSegment.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

namespace
{
// The segment's defining points in walking order (start, middle of an arc, end);
// empty when the segment is missing or lacks a point.
std::vector<CFEMNodeHelper*> SegmentNodes(CFEMSegment* segment)
{
    std::vector<CFEMNodeHelper*> nodes;
    if (!segment)
        return nodes;
    segment->GetNodes(&nodes);
    // One null point discards the whole list, so callers test for empty and can then dereference
    // every entry.
    if (std::find(nodes.begin(), nodes.end(), nullptr) != nodes.end())
        nodes.clear();
    return nodes;
}

bool HasNode(const std::vector<CFEMNodeHelper*>& nodes, CFEMNodeHelper* node)
{
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}
}

CFEMCurve::CFEMCurve()
    : Region(nullptr), Parent(nullptr), Number(0)
{
}

CFEMCurve::CFEMCurve(CFEMRegion* region, CFEMCurve* parent, int number)
    : Region(region), Parent(parent), Number(number)
{
}

CFEMCurve::CFEMCurve(CFEMCurve* source, std::vector<CFEMNodeHelper*>* nodes,
                     std::vector<CFEMSegment*>* segments, std::vector<CFEMRegion*>* regions,
                     std::vector<CFEMCurve*>* curves)
    : Region(nullptr), Parent(nullptr), Number(0)
{
    if (!source)
        return;
    if (source->Region && regions)
    {
        for (CFEMRegion* region : *regions)
        {
            if (region && region->GetNumber() == source->Region->GetNumber())
                Region = region;
        }
    }
    if (source->Parent && curves)
    {
        // The parent's copy must already be in the list at this time; otherwise Parent stays null.
        for (CFEMCurve* curve : *curves)
        {
            if (curve && curve->Number == source->Parent->Number)
                Parent = curve;
        }
    }
    Number = source->Number;
    if (nodes)
    {
        for (CFEMNodeHelper* node : source->NodeList)
        {
            if (!node)
                continue;
            for (CFEMNodeHelper* target : *nodes)
            {
                if (target && target->GetNumber() == node->GetNumber())
                {
                    NodeList.push_back(target);
                    break;
                }
            }
        }
    }
    if (segments)
    {
        for (std::size_t i = 0; i < source->SegmentList.size(); ++i)
        {
            CFEMSegment* segment = source->SegmentList[i];
            if (!segment)
                continue;
            CFEMSegment* match = nullptr;
            for (CFEMSegment* target : *segments)
            {
                if (target && target->GetNumber() == segment->GetNumber())
                    match = target;
            }
            if (!match)
                continue;
            SegmentList.push_back(match);
            // A missing direction counts as 0, which keeps both lists the same length even when
            // segments were skipped.
            DirectionList.push_back(i < source->DirectionList.size() ? source->DirectionList[i] : 0);
        }
    }
}

CFEMCurve::CFEMCurve(const CFEMCurve& other) = default;

CFEMCurve& CFEMCurve::operator=(const CFEMCurve& other) = default;

bool CFEMCurve::HasParentCycle(const std::vector<CFEMCurve*>& curves, std::size_t first)
{
    for (std::size_t i = first; i < curves.size(); ++i)
    {
        if (!curves[i])
            continue;
        const CFEMCurve* walk = curves[i]->Parent;
        std::size_t steps = 0;
        // When all ancestors are in the list, a chain without repeats ends within its size. For
        // two curves that are each other's parent, the walk is still not null after three steps,
        // which proves a cycle.
        while (walk && steps <= curves.size())
        {
            walk = walk->Parent;
            ++steps;
        }
        if (walk)
            return true;
    }
    return false;
}

CFEMCurve::~CFEMCurve() = default;

void CFEMCurve::AddSegment(CFEMSegment* segment, int direction)
{
    if (!segment)
        return;
    SegmentList.push_back(segment);
    std::vector<CFEMNodeHelper*> nodes;
    segment->GetNodes(&nodes);
    for (CFEMNodeHelper* node : nodes)
    {
        // Neighbours share a point: adding segments 1-2 and 2-3 gives nodes 1, 2, 3. The scan is
        // linear in the list, so AddSegments suits long chains better.
        if (node && !HasNode(NodeList, node))
            NodeList.push_back(node);
    }
    DirectionList.push_back(direction);
}

void CFEMCurve::AddSegments(const std::vector<CFEMSegment*>& segments, const std::vector<int>& directions)
{
    // Seeded with the nodes already held, so points from earlier calls are not appended again.
    std::unordered_set<CFEMNodeHelper*> held(NodeList.begin(), NodeList.end());
    std::vector<CFEMNodeHelper*> nodes;
    for (std::size_t i = 0; i < segments.size(); ++i)
    {
        CFEMSegment* segment = segments[i];
        if (!segment)
            continue;
        SegmentList.push_back(segment);
        nodes.clear();
        segment->GetNodes(&nodes);
        for (CFEMNodeHelper* node : nodes)
            if (node && held.insert(node).second)
                NodeList.push_back(node);
        DirectionList.push_back(i < directions.size() ? directions[i] : 0);
    }
}

void CFEMCurve::CopyCurve(CFEMCurve* other)
{
    // Copying from itself would insert a vector's own range into it, which std::vector does not
    // allow.
    if (!other || other == this)
        return;
    Region = other->Region;
    Parent = other->Parent;
    Number = other->Number;
    BoundaryList.insert(BoundaryList.end(), other->BoundaryList.begin(), other->BoundaryList.end());
    NodeList.insert(NodeList.end(), other->NodeList.begin(), other->NodeList.end());
    SegmentList.insert(SegmentList.end(), other->SegmentList.begin(), other->SegmentList.end());
    DirectionList.insert(DirectionList.end(), other->DirectionList.begin(), other->DirectionList.end());
}

int CFEMCurve::SetCCW()
{
    const std::size_t n = SegmentList.size();
    if (NodeList.empty() || n == 0 || n == 1)
        return -1;

    // Two segments need no chain walk: they keep their list order and only get directions.
    if (n == 2)
    {
        // Each segment is oriented around the point halfway between the segments' mean points.
        double mx[2] = {0.0, 0.0};
        double my[2] = {0.0, 0.0};
        std::vector<CFEMNodeHelper*> nodes[2];
        for (int k = 0; k < 2; ++k)
        {
            nodes[k] = SegmentNodes(SegmentList[k]);
            for (CFEMNodeHelper* node : nodes[k])
            {
                mx[k] += node->X;
                my[k] += node->Y;
            }
            if (!nodes[k].empty())
            {
                mx[k] /= static_cast<double>(nodes[k].size());
                my[k] /= static_cast<double>(nodes[k].size());
            }
        }
        const double cx = (mx[0] + mx[1]) / 2.0;
        const double cy = (my[0] + my[1]) / 2.0;
        if (DirectionList.size() < 2)
            DirectionList.resize(2, 0);
        for (int k = 0; k < 2; ++k)
        {
            if (nodes[k].size() < 2)
                return -1;
            CFEMNodeHelper* p0 = nodes[k][0];
            CFEMNodeHelper* p1 = nodes[k][1];
            // Positive when the centre lies left of the line from p0 to p1, so walking from start
            // to end runs counter-clockwise around it. For p0 (0,0), p1 (2,0) and centre (1,1) it
            // is 2, giving direction 0; with the points swapped it is -2, giving 1.
            const double cross = (p1->X - p0->X) * (cy - p0->Y) - (p1->Y - p0->Y) * (cx - p0->X);
            DirectionList[k] = cross > 0.0 ? 0 : 1;
        }
        return 1;
    }

    // Chain walk from the first segment.
    std::vector<CFEMSegment*> chain;
    std::vector<int> directions;
    std::vector<CFEMNodeHelper*> chainNodes = SegmentNodes(SegmentList[0]);
    if (chainNodes.empty())
        return -1;
    // The first segment is walked from start to end, so its start is the point the chain has to
    // come back to.
    CFEMNodeHelper* first = chainNodes.front();
    std::vector<bool> placed(n, false);
    chain.push_back(SegmentList[0]);
    directions.push_back(0);
    placed[0] = true;
    std::size_t placedCount = 1;

    // Segments by their end points, in list order: the walk takes the first unplaced
    // segment of the list that starts or ends at the chain's last point.
    std::vector<std::vector<CFEMNodeHelper*>> ends(n);
    std::unordered_map<CFEMNodeHelper*, std::vector<std::size_t>> atPoint;
    for (std::size_t i = 1; i < n; ++i)
    {
        ends[i] = SegmentNodes(SegmentList[i]);
        // A segment without usable points never enters the index, so the count below falls short
        // and the result is -1.
        if (ends[i].empty())
            continue;
        // Listed under both ends so that it is found whichever way it has to be walked; a segment
        // ending where it starts is listed once.
        atPoint[ends[i].front()].push_back(i);
        if (ends[i].back() != ends[i].front())
            atPoint[ends[i].back()].push_back(i);
    }
    // Each pass places at most one segment, so n - 1 passes suffice. If nothing fits, the last
    // point stays the same, the remaining passes change nothing and the final count reports the
    // failure.
    for (std::size_t pass = 1; pass < n; ++pass)
    {
        CFEMNodeHelper* last = chainNodes.back();
        const auto candidates = atPoint.find(last);
        if (candidates == atPoint.end())
            continue;
        for (std::size_t i : candidates->second)
        {
            if (placed[i])
                continue;
            const std::vector<CFEMNodeHelper*>& nodes = ends[i];
            int direction;
            if (nodes.front() == last)
            {
                direction = 0;
                // Only inner points are added here, because the shared point is already in the
                // chain and the far end is handled below. An arc 1, 2, 3 joined at 1 adds 2 now
                // and 3 later.
                chainNodes.insert(chainNodes.end(), nodes.begin() + 1, nodes.end() - 1);
            }
            else if (nodes.back() == last)
            {
                direction = 1;
                // Walked backwards, the inner points have to be added in reverse.
                chainNodes.insert(chainNodes.end(), nodes.rbegin() + 1, nodes.rend() - 1);
            }
            else
            {
                continue;
            }
            chain.push_back(SegmentList[i]);
            directions.push_back(direction);
            placed[i] = true;
            CFEMNodeHelper* far = direction == 0 ? nodes.back() : nodes.front();
            // placedCount does not include this segment yet, so n - 1 marks the last one. Its far
            // end is the first point, which must not be listed twice.
            if (placedCount < n - 1)
            {
                if (far == first)
                    return -1;  // closed before every segment was used
                chainNodes.push_back(far);
            }
            else if (far != first)
            {
                return -1;  // the last segment does not close the chain
            }
            ++placedCount;
            break;
        }
    }
    if (placedCount != n)
        return -1;  // a segment that connects to nothing

    // The helper gets the points in walking order together with their segments, so its answer
    // applies to the chain, not to the original list order.
    CFEMRegionHelper helper(&chainNodes, &chain);
    const int result = helper.CheckCCW();
    if (result != 0 && result != 1)
        return result;

    // The lists are cleared only now, after every failing return of the chain walk, so a rejected
    // chain leaves them as they were.
    NodeList.clear();
    SegmentList.clear();
    DirectionList.clear();
    if (result == 0)
    {
        // Turning the chain round needs both steps: the order is reversed and each direction
        // flipped. A 0, B 1, C 0 becomes C 1, B 0, A 1.
        std::reverse(chain.begin(), chain.end());
        std::reverse(directions.begin(), directions.end());
        for (int& direction : directions)
            direction = direction == 1 ? 0 : 1;
    }
    // Refills NodeList by first encounter, taking each segment's points from start to end even for
    // direction 1, so it need not follow the walking order.
    AddSegments(chain, directions);
    return result;
}
