/*
 * Meshes each region using boundary points alone. Generate turns input points into nodes, gives
 * each segment a chain of nodes, and lets MeshGroup close each curve group by advancing a front
 * over those chains. Points and segments are found through their numbers, which count from 1 and
 * index the tables as number minus 1. The node and element counters run through the whole call, so
 * numbers stay unique across segments and regions.
 */
#include "FEMPreGenerator.h"
#include "FEMAllocation.h"
#include <unordered_map>

#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMFront.h"
#include "FEMFrontEdge.h"
#include "FEMFrontNode.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "GridmoraInData.h"
#include "GridmoraOutData.h"

#include <algorithm>
#include <cmath>

namespace
{
const double Pi = 3.1415926536;

// The counter is raised before use, so a counter starting at 0 gives the first node number 1.
CFEMNode* NewNode(CGridmoraOutData* out, double x, double y, int& counter)
{
    CFEMNode* n = RequireAllocated(out->AddNode(x, y, ++counter));
    out->NodeList.push_back(n);
    return n;
}

}  // namespace

CFEMPreGenerator::CFEMPreGenerator() {}

CFEMPreGenerator::~CFEMPreGenerator() {}

int CFEMPreGenerator::Generate(CGridmoraInData* in, CGridmoraOutData* out)
{
    if (!in || !out)
        return 0;
    static std::vector<CFEMNodeHelper*> noPoints;
    static std::vector<CFEMSegment*> noSegments;
    static std::vector<CFEMCurve*> noCurves;
    std::vector<CFEMNodeHelper*>& points = in->NodeList ? *in->NodeList : noPoints;
    std::vector<CFEMSegment*>& segments = in->SegmentList ? *in->SegmentList : noSegments;
    std::vector<CFEMCurve*>& curves = in->CurveList ? *in->CurveList : noCurves;

    // Curve groups and the number of curves holding each segment.
    std::vector<std::vector<CFEMCurve*>> groups;
    // Each curve heads a group of its own, followed by the curves whose parent has its number. An
    // outer curve 1 with an enclosed curve 2 gives the groups {1, 2} and {2}, so the inside of
    // curve 2 becomes a region too.
    for (CFEMCurve* c : curves)
    {
        if (!c)
            continue;
        std::vector<CFEMCurve*> group{c};
        for (CFEMCurve* d : curves)
            if (d && d->Parent && d->Parent->GetNumber() == c->GetNumber())
                group.push_back(d);
        groups.push_back(group);
    }
    const int S = static_cast<int>(segments.size());
    // MeshGroup uses these counts to tell a segment held once from one shared between curves.
    // Segments numbered outside 1 to S are not counted.
    std::vector<int> curveCounts(S, 0);
    for (CFEMCurve* c : curves)
        if (c)
            for (CFEMSegment* s : c->SegmentList)
                if (s && s->GetNumber() >= 1 && s->GetNumber() <= S)
                    ++curveCounts[s->GetNumber() - 1];

    // One output node per input point.
    int nodeCounter = 0;
    // Entries stay null for numbers no point carries; if two points share a number, the later one
    // wins.
    std::vector<CFEMNode*> nodeMap(points.size(), nullptr);
    for (CFEMNodeHelper* p : points)
    {
        if (!p)
            continue;
        CFEMNode* n = NewNode(out, p->GetX(), p->GetY(), nodeCounter);
        if (p->GetNumber() >= 1 && static_cast<size_t>(p->GetNumber()) <= nodeMap.size())
            nodeMap[p->GetNumber() - 1] = n;
    }
    auto mapped = [&](const CFEMNodeHelper* p) -> CFEMNode* {
        if (!p || p->GetNumber() < 1 || static_cast<size_t>(p->GetNumber()) > nodeMap.size())
            return nullptr;
        return nodeMap[p->GetNumber() - 1];
    };

    // The curves holding each segment, in curve-list order.
    std::unordered_map<const CFEMSegment*, std::vector<CFEMCurve*>> holders;
    for (CFEMCurve* c : curves)
        if (c)
            for (CFEMSegment* s : c->SegmentList)
            {
                std::vector<CFEMCurve*>& list = holders[s];
                // Curves are handled one after another, so comparing with the last entry is enough
                // to keep a curve that lists a segment twice from being entered twice.
                if (list.empty() || list.back() != c)
                    list.push_back(c);
            }

    // A boundary and a chain of nodes per segment.
    std::vector<std::vector<CFEMNode*>> pointLists(S);
    std::vector<CFEMBoundary*> boundaries(S, nullptr);
    for (CFEMSegment* s : segments)
    {
        if (!s)
            continue;
        CFEMBoundary* b = RequireAllocated(out->AddBoundary(s->GetNumber()));
        b->SetSegment(s);
        out->BoundaryList.push_back(b);
        const auto held = holders.find(s);
        if (held != holders.end())
            for (CFEMCurve* c : held->second)
                c->BoundaryList.push_back(b);
        // A segment numbered outside 1 to S keeps its boundary but gets no chain, so it adds
        // nothing to a front.
        const int index = s->GetNumber() - 1;
        if (index < 0 || index >= S)
            continue;
        boundaries[index] = b;
        std::vector<CFEMNode*>& list = pointLists[index];
        // The middle point is asked for only when the type is 2, since the cast to an arc is valid
        // only then.
        AddSegmentChain(s, mapped(s->GetStartPoint()), mapped(s->GetEndPoint()),
                        s->GetType() == 2 ? mapped(static_cast<CFEMSegmentArc*>(s)->GetMiddlePoint()) : nullptr,
                        nodeCounter, list, out, &segments);
        // An end node shared by two segments collects both boundaries, while a node inside a chain
        // gets one.
        for (CFEMNode* n : list)
        {
            n->BoundaryList.push_back(b);
            b->NodeList.push_back(n);
        }
    }

    // Every group closed with a front over its boundary nodes.
    int result = 1;
    int elementCounter = 0;
    for (size_t g = 0; g < groups.size(); ++g)
    {
        const int closed =
            MeshGroup(groups[g], static_cast<int>(g) + 1, curveCounts, boundaries, pointLists, elementCounter, out);
        // The remaining groups are still meshed after a failure, and the last failing code is
        // returned: -1 followed by 0 gives 0.
        if (closed != 1)
            result = closed;
    }

    // A failed run leaves its mesh in place (and a dump of it).
    if (result != 1)
        DumpMesh(out);
    return result;
}

// Fills the list in order from start to end, reusing the mapped end nodes so that adjoining
// segments share them. If a needed point is not mapped, the list stays empty.
void CFEMPreGenerator::AddSegmentChain(CFEMSegment* s, CFEMNode* start, CFEMNode* end, CFEMNode* middle,
                                       int& nodeCounter, std::vector<CFEMNode*>& list, CGridmoraOutData* out,
                                       std::vector<CFEMSegment*>* segments)
{
    if (s->GetType() == 1 && start && end)
    {
        list.push_back(start);
        list.push_back(NewNode(out, start->GetX() + (end->GetX() - start->GetX()) / 2.0,
                               start->GetY() + (end->GetY() - start->GetY()) / 2.0, nodeCounter));
        list.push_back(end);
    }
    else if (s->GetType() == 2 && start && end && middle)
    {
        auto* arc = static_cast<CFEMSegmentArc*>(s);
        const double xS = start->GetX(), yS = start->GetY();
        const double xM = middle->GetX(), yM = middle->GetY();
        const double xE = end->GetX(), yE = end->GetY();
        // The cross product of start-to-middle and start-to-end is positive when the arc runs
        // counter-clockwise. Start (1,0), middle (0,1), end (-1,0) gives 2, so the sign is 1.
        const double sign = (yE - yS) * (xM - xS) - (yM - yS) * (xE - xS) > 0.0 ? 1.0 : -1.0;
        const double sweep = arc->GetArcLength();
        // The step is at most Pi/24 and at most a sixth of the sweep, so short arcs are divided
        // too. A counter-clockwise sweep of 1.0 gives step 0.1309, n = int(3.82 + 1) = 4 and delta
        // 0.5 / 4 = 0.125 for each half.
        const double step = std::min(Pi / 24.0, std::fabs(sweep) / 6.0);
        const int n = step > 0.0 ? static_cast<int>(std::fabs(sweep) / 2.0 / step + 1.0) : 1;
        const double delta = sign * sweep / 2.0 / n;
        list.push_back(start);
        PlaceArcPoints(arc, true, sign, delta, nodeCounter, list, out, segments);
        list.push_back(middle);
        PlaceArcPoints(arc, false, sign, delta, nodeCounter, list, out, segments);
        list.push_back(end);
    }
}

int CFEMPreGenerator::MeshGroup(const std::vector<CFEMCurve*>& group, int number, const std::vector<int>& curveCounts,
                                const std::vector<CFEMBoundary*>& boundaries,
                                std::vector<std::vector<CFEMNode*>>& pointLists, int& elementCounter,
                                CGridmoraOutData* out)
{
    const int S = static_cast<int>(curveCounts.size());
    int result = 1;
    CFEMCurve* first = group.front();
    // Registered before anything can fail, so region numbers match group positions even when a
    // region ends up without triangles.
    CFEMRegion* region = out->AddRegion(number, 1.0, 0, 0, 0, 0, 0, 0);
    out->RegionList.push_back(region);

    double minX, minY, maxX, maxY;
    CurveBox(first, minX, minY, maxX, maxY);
    CFEMFront* front = new CFEMFront(minX, minY, maxX, maxY);

    // The enclosing curve walked counter-clockwise, the enclosed ones clockwise.
    std::vector<CFEMFrontEdge*> initial;
    for (size_t k = 0; k < group.size(); ++k)
    {
        CFEMCurve* c = group[k];
        for (size_t m = 0; m < c->SegmentList.size(); ++m)
        {
            CFEMSegment* s = c->SegmentList[m];
            if (!s)
                continue;
            const int index = s->GetNumber() - 1;
            if (index < 0 || index >= S)
                continue;
            // An enclosed curve's segment that is held more than once is left out. Two enclosed
            // curves with a common side therefore bring only their joint outline into the front.
            if (k > 0 && curveCounts[index] != 1)
                continue;
            if (boundaries[index])
                c->BoundaryList.push_back(boundaries[index]);
            const int direction = m < c->DirectionList.size() ? c->DirectionList[m] : 0;
            // The direction flag is read the opposite way for enclosed curves: flag 0 means
            // forward for the group's first curve and backward for the others. An enclosed curve
            // is thus walked one way in its own group and the other way in its parent's.
            const bool forward = (k == 0) ? direction == 0 : direction == 1;
            AddChainEdges(front, pointLists[index], forward, initial);
        }
    }
    front->Initialise(&initial);
    // Chains that do not close (an open or broken curve) leave loose ends: nothing to mesh.
    if (!CFEMFront::IsClosed(initial))
    {
        front->Dump(true);
        delete front;
        return 0;
    }

    // Each turn builds one triangle on the current edge. A missing edge or candidate, or one that
    // cannot be closed, ends the group with 0 and keeps the triangles made so far.
    while (front->HasEdges())
    {
        CFEMFrontEdge* e = front->NextEdge();
        CFEMFrontNode* c = e ? front->FindCandidate() : nullptr;
        if (!c || !front->CanClose(c))
        {
            front->Dump(true);
            result = 0;
            break;
        }
        // Closing edges may free front nodes: keep the mesh nodes first.
        CFEMFrontNode* a = e->FirstNode;
        CFEMFrontNode* b = e->SecondNode;
        CFEMNode* an = a->MeshNode;
        CFEMNode* bn = b->MeshNode;
        CFEMNode* cn = c->MeshNode;
        // The new sides run from a to c and from c to b, so together they lead the same way as the
        // edge from a to b that they replace.
        front->ToggleEdge(a, c);
        front->ToggleEdge(c, b);
        AddTriangle(out, an, bn, cn, region, ++elementCounter);
        front->RemoveCurrentEdge();
        // The size covers the whole output, not just this group, so regions meshed earlier use up
        // part of the limit.
        if (out->ElementList.size() > static_cast<size_t>(ElementLimit))
        {
            result = -1;
            break;
        }
    }
    delete front;
    return result;
}

void CFEMPreGenerator::PlaceArcPoints(CFEMSegmentArc* arc, bool fromStart, double s, double delta, int& counter,
                                      std::vector<CFEMNode*>& points, CGridmoraOutData* out,
                                      std::vector<CFEMSegment*>* segments)
{
    // The direction s is a divisor below, so zero is refused.
    if (!arc || !out || !(s != 0.0))
        return;
    CFEMNodeHelper* from = fromStart ? arc->GetStartPoint() : arc->GetMiddlePoint();
    if (!from)
        return;
    const double xO = arc->GetCenterPointX();
    const double yO = arc->GetCenterPointY();
    const double R = arc->GetRadius();
    const double limit = arc->GetArcLength() / 2.0 - delta / 10.0;
    // A zero delta would never advance the walk, and R is a divisor. The negated comparisons also
    // refuse NaN.
    if (!(limit > 0.0) || !(R > 0.0) || !(delta != 0.0))
        return;
    double x = from->GetX();
    double y = from->GetY();
    double walked = 0.0;
    // Turns the current point, not the arc's first one, about the centre. It reads x and y by
    // reference, so each call starts from the last accepted point.
    auto rotate = [&](double theta, double& xr, double& yr) {
        xr = xO + std::cos(theta) * (x - xO) - std::sin(theta) * (y - yO);
        yr = yO + std::sin(theta) * (x - xO) + std::cos(theta) * (y - yO);
    };
    for (;;)
    {
        double theta = delta;
        double xc, yc;
        rotate(theta, xc, yc);

        // The chord to the candidate must not cross another arc.
        double t = 1.0;
        if (segments)
        {
            CFEMNodeHelper p0(0, x, y);
            CFEMNodeHelper p1(0, xc, yc);
            CFEMSegmentLine probe(0, &p0, &p1);
            for (CFEMSegment* other : *segments)
            {
                if (!other || other == arc || other->GetType() != 2)
                    continue;
                std::vector<double> positions;
                probe.GetCrossPoints(other, &positions, false);
                // Keeps the smallest position found along the chord, looking at no more than two
                // crossings per arc.
                for (size_t i = 0; i < positions.size() && i < 2; ++i)
                    t = std::min(t, positions[i]);
            }
        }
        if (t > 0.0 && t < 1.0)
        {
            // The shortened chord length divided by the radius stands for the angle, which is
            // close for small steps. Rotating again puts the point back on the arc, where a point
            // cut off along the chord would lie off it.
            theta = std::hypot(xc - x, yc - y) * t * s / R;
            rotate(theta, xc, yc);
        }

        // Dividing by s makes progress count upwards for clockwise arcs, where theta is negative.
        walked += theta / s;
        if (!(walked < limit))
            break;
        CFEMNode* n = RequireAllocated(out->AddNode(xc, yc, ++counter));
        out->NodeList.push_back(n);
        points.push_back(n);
        // Only accepted points move the walk on; the candidate that reaches the limit is dropped
        // before a node is made.
        x = xc;
        y = yc;
    }
}

void CFEMPreGenerator::DumpMesh(CGridmoraOutData* out)
{
    WriteMeshDump(out, "Results_Mesh_Precreate.mh2");
}
