/*
 * Answers orientation and containment questions about a closed curve. The curve constructor copies
 * the lists, sizes Marks and then calls TriangulateRegion, which turns lines and arcs into one
 * polygon, marks the arcs' middle points and fills ElementList. PtInRegion searches those
 * triangles; CheckInteriorRegion and CheckCrossRegion build on it and return -1 while either
 * region has no triangles. CheckCCW works from the points and segments alone. Both are borrowed,
 * so they must stay alive as long as the helper reads them.
 */
#include "FEMRegionHelper.h"

#include "FEMCurve.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{
const double Pi = 3.1415926536;
const double ArcStep = Pi * (1.0 / 18.0);   // 10 degrees
const int PassLimit = 100000;
const double ArcOffset = 0.001;              // length along an arc at a corner of CheckCCW

// Orientation of (m - s) against (e - s): positive when s, m, e turn counter-clockwise.
double Turn(const CFEMNodeHelper* s, const CFEMNodeHelper* m, const CFEMNodeHelper* e)
{
    // The value is twice the signed area of the triangle: s (0,0), m (1,0), e (0,1) gives 1, and
    // points on one line give 0.
    return (m->X - s->X) * (e->Y - s->Y) - (m->Y - s->Y) * (e->X - s->X);
}

CFEMNodeHelper Rotate(const CFEMNodeHelper& point, double cx, double cy, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dx = point.X - cx;
    const double dy = point.Y - cy;
    return CFEMNodeHelper(point.Number, cx + dx * c - dy * s, cy + dx * s + dy * c);
}

// Point very close to corner c on the arc, rotated by baseAngle (its sign flipped when the
// pair is walked against the arc), limited to a quarter of the sweep.
CFEMNodeHelper NearCorner(CFEMSegmentArc* arc, CFEMNodeHelper* from, CFEMNodeHelper* to, CFEMNodeHelper* c,
                          double positiveTurnAngle)
{
    CFEMNodeHelper* s = arc->StartPoint;
    CFEMNodeHelper* m = arc->MiddlePoint;
    CFEMNodeHelper* e = arc->EndPoint;
    double angle = Turn(s, m, e) > 0.0 ? positiveTurnAngle : -positiveTurnAngle;
    // Walking from middle to start or from end to middle runs against the arc, so going forward
    // along the curve needs the opposite rotation.
    if ((from == m && to == s) || (from == e && to == m))
        angle = -angle;
    // Length divided by radius gives radians: 0.001 on radius 2 is 0.0005. The limit below keeps
    // the moved point close to its corner on a very short arc.
    angle /= arc->GetRadius();
    const double limit = std::fabs(arc->GetArcLength()) / 4.0;
    if (std::fabs(angle) > limit)
        angle = angle < 0.0 ? -limit : limit;
    return Rotate(*c, arc->GetCenterPointX(), arc->GetCenterPointY(), angle);
}

CFEMSegmentArc* AsArc(CFEMSegment* segment)
{
    if (!segment || segment->GetType() != 2)
        return nullptr;
    CFEMSegmentArc* arc = dynamic_cast<CFEMSegmentArc*>(segment);
    if (!arc || !arc->StartPoint || !arc->MiddlePoint || !arc->EndPoint)
        return nullptr;
    return arc;
}
} // namespace

CFEMRegionHelper::CFEMRegionHelper()
    : Number(0)
{
}

CFEMRegionHelper::CFEMRegionHelper(std::vector<CFEMNodeHelper*>* nodes, std::vector<CFEMSegment*>* segments)
    : Number(0)
{
    if (nodes)
        NodeList = *nodes;
    if (segments)
        SegmentList = *segments;
}

CFEMRegionHelper::CFEMRegionHelper(CFEMCurve* curve)
    : Number(0)
{
    if (!curve)
        return;
    SegmentList = curve->SegmentList;
    NodeList = curve->NodeList;
    DirectionFlags.reserve(curve->DirectionList.size());
    for (int direction : curve->DirectionList)
        DirectionFlags.push_back(static_cast<unsigned char>(direction));

    int largest = 0;
    for (CFEMNodeHelper* node : NodeList)
    {
        if (node && node->GetNumber() > largest)
            largest = node->GetNumber();
    }
    // Must precede TriangulateRegion, which marks only numbers that fit: a largest number of 7
    // gives entries 0 to 6 for points 1 to 7.
    if (largest > 0)
        Marks.assign(static_cast<std::size_t>(largest), 0);

    TriangulateRegion();
}

CFEMRegionHelper::CFEMRegionHelper(const CFEMRegionHelper& other) = default;

CFEMRegionHelper& CFEMRegionHelper::operator=(const CFEMRegionHelper& other) = default;

CFEMRegionHelper::~CFEMRegionHelper()
{
}

bool CFEMRegionHelper::IsMarked(int number) const
{
    return number > 0 && static_cast<std::size_t>(number) <= Marks.size() && Marks[number - 1] == 1;
}

bool CFEMRegionHelper::HasNodeNumber(int number) const
{
    for (CFEMNodeHelper* node : NodeList)
    {
        if (node && node->GetNumber() == number)
            return true;
    }
    return false;
}

int CFEMRegionHelper::TriangulateRegion()
{
    // The polygon: chord points of the segments in walking order, numbered 1, 2, 3, ...
    std::vector<CFEMNodeHelper> polygon;
    auto append = [&polygon](double x, double y) {
        polygon.emplace_back(static_cast<int>(polygon.size()) + 1, x, y);
    };

    for (std::size_t i = 0; i < SegmentList.size(); ++i)
    {
        CFEMSegment* segment = SegmentList[i];
        if (!segment)
            continue;
        const bool reversed = i < DirectionFlags.size() && DirectionFlags[i] != 0;
        if (segment->GetType() == 1)
        {
            // Only the first point is added, because the far end is the first point of the next
            // segment; adding both would duplicate the corners.
            CFEMNodeHelper* first = reversed ? segment->EndPoint : segment->StartPoint;
            if (first)
                append(first->X, first->Y);
        }
        else if (CFEMSegmentArc* arc = AsArc(segment))
        {
            const int middle = arc->MiddlePoint->GetNumber();
            if (middle >= 1 && static_cast<std::size_t>(middle) <= Marks.size())
                Marks[middle - 1] = 1;

            // The rotation sign depends on both the arc's own turn and the walking direction: a
            // counter-clockwise arc walked from its end turns by -sweep.
            const double turn = Turn(arc->StartPoint, arc->MiddlePoint, arc->EndPoint);
            const double sweep = arc->GetArcLength();
            CFEMNodeHelper* first;
            double a;
            if (!reversed)
            {
                first = arc->StartPoint;
                a = turn > 0.0 ? sweep : -sweep;
            }
            else
            {
                first = arc->EndPoint;
                a = turn > 0.0 ? -sweep : sweep;
            }
            // The extra 1 keeps the chords within ArcStep: a 45 degree arc gives 4 + 1 = 5 chords
            // of 9 degrees, adding the first point and four rotated ones.
            const int m = static_cast<int>(std::fabs(a) / ArcStep) + 1;
            const double da = a / m;
            const double cx = arc->GetCenterPointX();
            const double cy = arc->GetCenterPointY();
            double x = first->X;
            double y = first->Y;
            append(x, y);
            const double c = std::cos(da);
            const double s = std::sin(da);
            for (int k = 1; k < m; ++k)
            {
                // Both new coordinates need the old x and y, so neither may be overwritten before
                // the other is computed.
                const double nx = cx + (x - cx) * c - (y - cy) * s;
                const double ny = cy + (x - cx) * s + (y - cy) * c;
                x = nx;
                y = ny;
                append(x, y);
            }
        }
    }

    if (polygon.empty())
        return 0;

    // Ear clipping on a counter-clockwise polygon.
    std::vector<CFEMNodeHelper> work = polygon;
    int triangles = 0;
    for (int pass = 1; !work.empty() && pass <= PassLimit; ++pass)
    {
        // The last three points are taken as they stand, without the corner test below. A polygon
        // of five points that clips in every pass ends after three passes with three triangles.
        if (work.size() == 3)
        {
            ElementList.emplace_back(++triangles, work[0], work[1], work[2]);
            work.clear();
            break;
        }
        if (work.size() < 3)
            break;

        const std::size_t n = work.size();
        bool clipped = false;
        for (std::size_t b = 0; b < n && !clipped; ++b)
        {
            const CFEMNodeHelper& pb = work[b];
            const CFEMNodeHelper& pp = work[(b + n - 1) % n];
            const CFEMNodeHelper& pn = work[(b + 1) % n];
            // A corner that turns clockwise or is straight cannot be an ear: (0,0), (1,0), (2,0)
            // gives 0 and is skipped.
            if ((pb.X - pp.X) * (pn.Y - pp.Y) - (pn.X - pp.X) * (pb.Y - pp.Y) <= 0.0)
                continue;

            CFEMElementHelper candidate(0, pp, pb, pn);
            bool ear = true;
            for (const CFEMNodeHelper& q : work)
            {
                const int number = q.GetNumber();
                // Corners are recognised by number, not position, so another point at the same
                // coordinates is still tested.
                if (number == pp.GetNumber() || number == pb.GetNumber() || number == pn.GetNumber())
                    continue;
                if (candidate.PtInElement(q.X, q.Y) == 1)
                {
                    ear = false;
                    break;
                }
            }
            if (!ear)
                continue;

            candidate.SetNumber(++triangles);
            ElementList.push_back(candidate);
            // The erase shifts the later points, so pp, pb and pn no longer name this corner
            // afterwards. Setting clipped ends the search, and the next pass starts again at index
            // 0.
            work.erase(work.begin() + static_cast<std::ptrdiff_t>(b));
            clipped = true;
        }
        // A pass without an ear leaves the list as it is, so every later pass would fail too.
        if (!clipped)
            break;
    }
    // The checks below test ElementList rather than this result, which is 1 even when no ear was
    // found.
    return 1;
}

int CFEMRegionHelper::PtInRegion(double x, double y, double)
{
    if (ElementList.empty())
        return -1;
    for (const CFEMElementHelper& triangle : ElementList)
    {
        if (triangle.PtInElement(x, y) == 1)
            return 1;
    }
    return 0;
}

CFEMSegment* CFEMRegionHelper::GetCommonSegment(CFEMNodeHelper* first, CFEMNodeHelper* second)
{
    if (!first || !second)
        return nullptr;
    std::vector<CFEMNodeHelper*> nodes;
    for (CFEMSegment* segment : SegmentList)
    {
        if (!segment)
            continue;
        nodes.clear();
        segment->GetNodes(&nodes);
        const bool hasFirst = std::find(nodes.begin(), nodes.end(), first) != nodes.end();
        const bool hasSecond = std::find(nodes.begin(), nodes.end(), second) != nodes.end();
        if (hasFirst && hasSecond)
            return segment;
    }
    return nullptr;
}

int CFEMRegionHelper::CheckCCW()
{
    const std::size_t n = NodeList.size();
    if (n < 3)
        return -1;
    for (CFEMNodeHelper* node : NodeList)
    {
        if (!node)
            return -1;
    }

    // Lowest point: smallest y, among equal y the largest x.
    std::size_t lowest = 0;
    // The lowest point is an outward corner, so the turn there gives the direction of the whole
    // curve; an inward corner would give the opposite. The tie-break avoids a point in the middle
    // of a flat bottom edge, where the turn would be 0.
    for (std::size_t i = 1; i < n; ++i)
    {
        const CFEMNodeHelper* node = NodeList[i];
        const CFEMNodeHelper* best = NodeList[lowest];
        if (node->Y < best->Y || (node->Y == best->Y && node->X > best->X))
            lowest = i;
    }
    CFEMNodeHelper* c = NodeList[lowest];
    CFEMNodeHelper* previous = NodeList[(lowest + n - 1) % n];
    CFEMNodeHelper* next = NodeList[(lowest + 1) % n];

    CFEMNodeHelper p(*previous);
    CFEMNodeHelper q(*next);

    // Where two arcs meet at the corner, judge by their directions at the corner.
    CFEMSegment* g1 = GetCommonSegment(previous, c);
    CFEMSegment* g2 = GetCommonSegment(c, next);
    CFEMSegmentArc* arc1 = AsArc(g1);
    CFEMSegmentArc* arc2 = AsArc(g2);
    // When the corner is the middle point of a single arc, both lookups can return that same arc;
    // the neighbouring points are then used unchanged.
    if (g1 && g2 && g1 != g2 && arc1 && arc2)
    {
        // The negative offset steps back along the incoming arc and the positive one steps forward
        // along the outgoing arc, so p and q lie just before and after the corner.
        p = NearCorner(arc1, previous, c, c, -ArcOffset);
        q = NearCorner(arc2, c, next, c, ArcOffset);
    }

    // For the square (0,0), (1,0), (1,1), (0,1) the corner is (1,0), and the result is 1 * 1 - 0 *
    // 1 = 1: counter-clockwise.
    return (c->X - p.X) * (q.Y - p.Y) - (c->Y - p.Y) * (q.X - p.X) > 0.0 ? 1 : 0;
}

int CFEMRegionHelper::CheckInteriorRegion(CFEMRegionHelper* other)
{
    if (!other || ElementList.empty() || other->ElementList.empty())
        return -1;
    for (CFEMNodeHelper* node : NodeList)
    {
        if (!node)
            continue;
        const int number = node->GetNumber();
        if (!Marks.empty() && IsMarked(number))
            continue;
        // A shared point lies on the other curve, where a triangle border counts as inside, so it
        // says nothing about containment.
        if (other->HasNodeNumber(number))
            continue;
        if (other->PtInRegion(node->X, node->Y, 1e-8) == 1)
            return 1;
    }
    return -1;
}

int CFEMRegionHelper::CheckCrossRegion(CFEMRegionHelper* other)
{
    if (!other || ElementList.empty() || other->ElementList.empty() || NodeList.empty())
        return -1;
    bool shared = false;
    for (CFEMNodeHelper* node : NodeList)
    {
        if (!node)
            continue;
        if (other->HasNodeNumber(node->GetNumber()))
        {
            shared = true;
            continue;
        }
        if (other->PtInRegion(node->X, node->Y, 1e-8) == 1)
            return 1;
    }
    if (!shared)
        return -1;
    // With shared points and no other point inside, the triangle centres decide: a single centre
    // outside the other region is enough for 0.
    for (const CFEMElementHelper& triangle : ElementList)
    {
        const double x = (triangle.Point1.X + triangle.Point2.X + triangle.Point3.X) / 3.0;
        const double y = (triangle.Point1.Y + triangle.Point2.Y + triangle.Point3.Y) / 3.0;
        if (other->PtInRegion(x, y, 1e-8) == 0)
            return 0;
    }
    return 1;
}
