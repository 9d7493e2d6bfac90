/*
 * Turns a model's loose segments into closed curves and nested regions, and builds offset copies
 * of a closed chain. AnalyseGeometry drops old results, lets the builder split or check the
 * segments, has TestLoop mark or delete those that close no loop, then runs FindLoops and
 * BuildRegions in that order. PrepareImageObjects copies chosen segments into the temporary lists
 * and curve, and ImageObjects afterwards offsets that curve into the model and frees them, so each
 * offset needs a fresh preparation. Throughout, a node's number is its list position plus one.
 */
#include "FEMGeometryAnalyser.h"

#include "FEMArcHelper.h"
#include "FEMCurve.h"
#include "FEMEdgeHelper.h"
#include "FEMGeometryAnalyserData.h"
#include "FEMGeometryBuilder.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMRegionHelper.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_set>
#include <utility>

namespace
{

const double kTwoPi = 6.2831853072;
const double kHalfPi = 1.5707963268;

// Zero-based index of a node addressed by its number, or -1.
int IndexOf(CFEMNodeHelper* node, size_t count)
{
    // Only the range is checked, not that the list holds this very node. With count 5, number 5
    // gives index 4, while 0 and 6 give -1.
    if (node == nullptr)
        return -1;
    const int number = node->GetNumber();
    return number >= 1 && static_cast<size_t>(number) <= count ? number - 1 : -1;
}

// Undirected multigraph over node indices with one entry per edge: the connected-piece count
// and the bridges (Tarjan's low-link, without recursion).
class EdgeGraph
{
public:
    // Packs the edge lists of all nodes into one array. For 3 nodes and edges (0,1), (1,2) the
    // degrees are 1, 2, 1, so m_start becomes 0, 1, 3, 4 and m_incident 0, 0, 1, 1. Node indices
    // must lie in 0 to nodes - 1; they are not checked.
    EdgeGraph(size_t nodes, const std::vector<std::pair<int, int>>& edges) : m_edges(edges), m_start(nodes + 1, 0)
    {
        for (const auto& e : edges)
        {
            // Degrees are counted one slot ahead, so the running sum below turns m_start[i] into
            // the first entry of node i.
            ++m_start[e.first + 1];
            ++m_start[e.second + 1];
        }
        for (size_t i = 0; i < nodes; ++i)
            m_start[i + 1] += m_start[i];
        m_incident.resize(2 * edges.size());
        // A moving write position per node; m_start itself has to stay unchanged for the lookups.
        std::vector<int> fill(m_start.begin(), m_start.end() - 1);
        for (size_t k = 0; k < edges.size(); ++k)
        {
            m_incident[fill[edges[k].first]++] = static_cast<int>(k);
            m_incident[fill[edges[k].second]++] = static_cast<int>(k);
        }
    }

    int Degree(int node) const { return m_start[node + 1] - m_start[node]; }

    // Pieces made of nodes that have at least one edge.
    int CountPieces() const
    {
        const size_t n = m_start.size() - 1;
        std::vector<char> seen(n, 0);
        std::vector<int> stack;
        int pieces = 0;
        for (size_t s = 0; s < n; ++s)
        {
            if (seen[s] || Degree(static_cast<int>(s)) == 0)
                continue;
            ++pieces;
            // Nodes are marked when pushed, not when popped, so none enters the stack twice.
            seen[s] = 1;
            stack.push_back(static_cast<int>(s));
            while (!stack.empty())
            {
                const int u = stack.back();
                stack.pop_back();
                for (int k = m_start[u]; k < m_start[u + 1]; ++k)
                {
                    const int v = Other(m_incident[k], u);
                    if (!seen[v])
                    {
                        seen[v] = 1;
                        stack.push_back(v);
                    }
                }
            }
        }
        return pieces;
    }

    // Per edge: whether removing it disconnects its two ends.
    std::vector<char> Bridges() const
    {
        const size_t n = m_start.size() - 1;
        std::vector<char> bridge(m_edges.size(), 0);
        // order is the visiting number, -1 while unvisited; low is the smallest visiting number
        // known to be reachable from the node's subtree without the edge that led into it.
        std::vector<int> order(n, -1), low(n, 0);
        struct Frame
        {
            int node;
            int viaEdge;
            // Next entry of m_incident to look at, so a node resumes where it stopped when its
            // child is finished.
            int next;
        };
        std::vector<Frame> stack;
        int counter = 0;
        for (size_t root = 0; root < n; ++root)
        {
            if (order[root] >= 0 || Degree(static_cast<int>(root)) == 0)
                continue;
            order[root] = low[root] = counter++;
            stack.push_back({static_cast<int>(root), -1, m_start[root]});
            while (!stack.empty())
            {
                Frame& top = stack.back();
                const int u = top.node;
                if (top.next < m_start[u + 1])
                {
                    const int edge = m_incident[top.next++];
                    // The way back is skipped by edge index, not by node. Two parallel edges
                    // between 0 and 1 therefore protect each other: the second one brings low[1]
                    // down to 0 and neither counts as a bridge.
                    if (edge == top.viaEdge)
                        continue;
                    const int v = Other(edge, u);
                    if (order[v] < 0)
                    {
                        order[v] = low[v] = counter++;
                        // The push may move the frames in memory, so top must not be used after it
                        // in this turn.
                        stack.push_back({v, edge, m_start[v]});
                    }
                    else
                        low[u] = std::min(low[u], order[v]);
                    continue;
                }
                // Copied before the pop, which ends the life of the frame that top refers to.
                const int via = top.viaEdge;
                stack.pop_back();
                if (!stack.empty())
                {
                    const int parent = stack.back().node;
                    low[parent] = std::min(low[parent], low[u]);
                    // Nothing below u reaches the parent or anything earlier except through this
                    // edge. On the path 0-1-2, low[2] is 2 and order[1] is 1, so the edge 1-2 is a
                    // bridge.
                    if (low[u] > order[parent])
                        bridge[via] = 1;
                }
            }
        }
        return bridge;
    }

private:
    int Other(int edge, int node) const
    {
        // Expects node to be one of the edge's two ends; this is not checked.
        return m_edges[edge].first == node ? m_edges[edge].second : m_edges[edge].first;
    }

    std::vector<std::pair<int, int>> m_edges;
    // The edges of node i are m_incident[m_start[i]] up to, but not including,
    // m_incident[m_start[i + 1]].
    std::vector<int> m_start;
    std::vector<int> m_incident;
};

// Node adjacency of the loop search: per node its neighbours in ascending order, each with the
// segment that joins them (the last in segment order) and a live flag.
struct Adjacency
{
    std::vector<int> start;     // per node: first entry
    std::vector<int> neighbour;
    std::vector<int> segment;   // index into the segment list
    // The entries u to v and v to u have separate flags, so an edge is gone only when both halves
    // are cleared.
    std::vector<char> live;
    // Live entries per node; it has to be lowered together with each flag that is cleared.
    std::vector<int> liveCount;

    int Find(int u, int v) const
    {
        // The binary search relies on ascending neighbours within a node. A dead entry is found as
        // well, so a caller that cares must look at live itself.
        auto first = neighbour.begin() + start[u];
        auto last = neighbour.begin() + start[u + 1];
        auto found = std::lower_bound(first, last, v);
        return found != last && *found == v ? static_cast<int>(found - neighbour.begin()) : -1;
    }
};

// Start nodes of the traces: fewest y first, then larger x, then node order.
struct StartOrder
{
    const std::vector<CFEMNodeHelper*>* nodes;
    bool operator()(int a, int b) const
    {
        const CFEMNodeHelper* p = (*nodes)[a];
        const CFEMNodeHelper* q = (*nodes)[b];
        // The set in FindLoops finds and erases nodes by these coordinates, so they must be finite
        // and must not change while the set is in use.
        if (p->GetY() != q->GetY())
            return p->GetY() < q->GetY();
        if (p->GetX() != q->GetX())
            return p->GetX() > q->GetX();
        // The index decides between nodes at the same point; without it the set would keep just
        // one of them.
        return a < b;
    }
};

// Direction angle of the move from p toward q over the segment; directionX receives the x of
// the direction point (q for a line, the point a short step along an arc).
double DirectionAngle(CFEMNodeHelper* p, CFEMNodeHelper* q, CFEMSegment* segment, double& directionX)
{
    // Type 2 is the arc, which makes the cast below valid; any other type is treated as a straight
    // line.
    if (segment->GetType() != 2)
    {
        directionX = q->GetX();
        return std::atan2(q->GetY() - p->GetY(), q->GetX() - p->GetX());
    }
    CFEMSegmentArc* arc = static_cast<CFEMSegmentArc*>(segment);
    CFEMNodeHelper* s = arc->GetStartPoint();
    CFEMNodeHelper* m = arc->GetMiddlePoint();
    CFEMNodeHelper* e = arc->GetEndPoint();
    // Positive when start, middle and end run counter-clockwise. For (1,0), (0,1), (-1,0) it is
    // (-1)(0) - (1)(-2) = 2, so the step is positive.
    const double cross = (m->GetX() - s->GetX()) * (e->GetY() - s->GetY()) -
                         (m->GetY() - s->GetY()) * (e->GetX() - s->GetX());
    double step = cross > 0.0 ? 0.001 : -0.001;
    // From middle to start or from end to middle the move runs against the arc, so the rotation
    // turns round too.
    if ((p == m && q == s) || (p == e && q == m))
        step = -step;
    // An arc length divided by the radius is an angle, so the direction point lies about 0.001
    // along the arc whatever its size; a radius of 2 gives 0.0005 radians.
    const double angle = step / arc->GetRadius();
    const double cx = arc->GetCenterPointX(), cy = arc->GetCenterPointY();
    const double c = std::cos(angle), sn = std::sin(angle);
    // Rotates p about the arc's centre by that angle. The chord to the rotated point stands in for
    // the tangent, which tells apart an arc and a line that lead to the same node.
    const double rx = cx + (p->GetX() - cx) * c - (p->GetY() - cy) * sn;
    const double ry = cy + (p->GetX() - cx) * sn + (p->GetY() - cy) * c;
    directionX = rx;
    return std::atan2(ry - p->GetY(), rx - p->GetX());
}

struct Box
{
    double minX, minY, maxX, maxY;
};

// The node graph of the segments: per node its neighbours in order, with the joining segment
// (of two segments joining the same nodes the later one) and all half edges live.
Adjacency BuildAdjacency(CFEMInputData* model)
{
    std::vector<CFEMNodeHelper*>& nodes = model->NodeList;
    std::vector<CFEMSegment*>& segments = model->SegmentList;
    const size_t n = nodes.size();

    // Node pairs with the segment that joins them; the last segment in order wins.
    struct Link
    {
        int from, to, segment;
    };
    std::vector<Link> links;
    std::vector<CFEMNodeHelper*> points;
    for (size_t i = 0; i < segments.size(); ++i)
    {
        if (segments[i] == nullptr)
            continue;
        points.clear();
        segments[i]->GetNodes(&points);
        for (size_t k = 0; k + 1 < points.size(); ++k)
        {
            const int u = IndexOf(points[k], n);
            const int v = IndexOf(points[k + 1], n);
            // A node counts only if the list holds that very object under its number. Pairs of one
            // node with itself are dropped as well, so the graph has no loops of a single edge.
            if (u < 0 || v < 0 || u == v || nodes[u] != points[k] || nodes[v] != points[k + 1])
                continue;
            // Both directions are stored, which is why FindLoops halves the entry count to get the
            // edges.
            links.push_back({u, v, static_cast<int>(i)});
            links.push_back({v, u, static_cast<int>(i)});
        }
    }
    // The sort must be stable: links of the same pair have to stay in segment order for the last
    // of a run to be the later segment.
    std::stable_sort(links.begin(), links.end(), [](const Link& a, const Link& b) {
        return a.from != b.from ? a.from < b.from : a.to < b.to;
    });

    Adjacency adj;
    adj.start.assign(n + 1, 0);
    for (size_t k = 0; k < links.size(); ++k)
    {
        // Of the links 0 to 1 by segment 2 and 0 to 1 by segment 5, only the one by segment 5 is
        // kept. The opposite direction gives the same choice, so both halves name one segment.
        const bool lastOfPair =
            k + 1 == links.size() || links[k + 1].from != links[k].from || links[k + 1].to != links[k].to;
        if (!lastOfPair)
            continue;
        adj.neighbour.push_back(links[k].to);
        adj.segment.push_back(links[k].segment);
        // Counted one slot ahead; the running sum below makes start[i] the first entry of node i.
        ++adj.start[links[k].from + 1];
    }
    for (size_t i = 0; i < n; ++i)
        adj.start[i + 1] += adj.start[i];
    adj.live.assign(adj.neighbour.size(), 1);
    adj.liveCount.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
        adj.liveCount[i] = adj.start[i + 1] - adj.start[i];
    return adj;
}

// The first edge from start node s: the first counter-clockwise from straight down, so that
// the outer face lies on its right. With straight segments every edge leaves s upward or along
// its level and this is the edge of the smallest angle; an arc may leave s below its level.
// -1 when no live edge leaves s.
int FirstEdge(const Adjacency& adj, const std::vector<CFEMNodeHelper*>& nodes,
              const std::vector<CFEMSegment*>& segments, int s)
{
    int first = -1;
    double firstAngle = 0.0, firstX = 0.0;
    for (int k = adj.start[s]; k < adj.start[s + 1]; ++k)
    {
        const int f = adj.neighbour[k];
        if (!adj.live[k] || f == s)
            continue;
        double x = 0.0;
        // Adding a quarter turn puts zero at straight down: right becomes pi/2, up pi and left 3
        // pi/2. Down to the left gives -pi/4 and is lifted to 7 pi/4, so it comes last.
        double angle = DirectionAngle(nodes[s], nodes[f], segments[adj.segment[k]], x) + kHalfPi;
        if (angle < 0.0)
            angle += kTwoPi;
        // Of equal angles the one with the direction point farther right wins, then the neighbour
        // met first.
        if (first < 0 || angle < firstAngle || (angle == firstAngle && x > firstX))
        {
            first = f;
            firstAngle = angle;
            firstX = x;
        }
    }
    return first;
}

// Walks the face from s along first, always taking the sharpest turn to the right; a return
// to a node of the path cuts that loop off and goes on. True when the walk comes back to s:
// the face's nodes and segments are then in nodePath and segmentPath.
bool WalkFace(const Adjacency& adj, const std::vector<CFEMNodeHelper*>& nodes,
              const std::vector<CFEMSegment*>& segments, int s, int first, int stamp,
              std::vector<int>& markStamp, std::vector<int>& pathPos, std::vector<int>& nodePath,
              std::vector<int>& segmentPath)
{
    const size_t n = nodes.size();
    auto segmentOf = [&](int u, int v) -> int {
        // Gives -1 for nodes that are not neighbours.
        const int k = adj.Find(u, v);
        return k < 0 ? -1 : adj.segment[k];
    };
    // The path starts with its first move already made. nodePath holds one node more than
    // segmentPath holds segments, and each cut below keeps it that way.
    nodePath.assign({s, first});
    segmentPath.assign({segmentOf(s, first)});
    int last = s, current = first;
    int excluded1 = -1, excluded2 = -1;
    bool closed = false;
    // At most n moves, cuts included; a walk that has not closed by then counts as not closed.
    for (size_t step = 0; step < n; ++step)
    {
        double unused = 0.0;
        // Measured from the current node back to the one it came from, as the zero direction for
        // the turns.
        const double incoming = DirectionAngle(nodes[current], nodes[last],
                                               segments[segmentOf(current, last)], unused);
        int next = -1;
        double bestTurn = 0.0;
        for (int k = adj.start[current]; k < adj.start[current + 1]; ++k)
        {
            const int c = adj.neighbour[k];
            // Besides the way back, the two branches of the loop cut off last are barred; they
            // stay barred until another cut replaces them.
            if (!adj.live[k] || c == last || c == excluded1 || c == excluded2)
                continue;
            // The turn is clockwise from the way back. Moving along +x, incoming is pi: a move
            // along +y gives pi/2, straight on pi and along -y 3 pi/2. The smallest turn is thus
            // the sharpest one toward +y, which keeps the traced face beside the path.
            double turn =
                incoming - DirectionAngle(nodes[current], nodes[c], segments[adj.segment[k]], unused);
            if (turn < 0.0)
                turn += kTwoPi;
            if (next < 0 || turn < bestTurn)
            {
                next = c;
                bestTurn = turn;
            }
        }
        if (next < 0)
        {
            // A dead end gives up the whole face, and the emptied paths go with the false result.
            nodePath.clear();
            segmentPath.clear();
            break;
        }
        // The start node s is not marked during its own walk, so reaching it is not taken for a
        // cut but ends the walk further down.
        if (markStamp[next] == stamp)
        {
            // Back to a node of the path: cut the loop off and go on from there.
            const int pos = pathPos[next];
            // With the path s, a, b, c, d and a move from d back to b, pos is 2 and followed is c.
            // The path shrinks to s, a, b with two segments, c and d are barred, and the walk goes
            // on at b as if it had come from a.
            const int followed = nodePath[pos + 1];
            for (size_t k = pos + 1; k < nodePath.size(); ++k)
                markStamp[nodePath[k]] = 0;
            nodePath.resize(pos + 1);
            segmentPath.resize(pos);
            excluded1 = followed;
            excluded2 = current;
            // This entry exists because s at position 0 is unmarked, so pos is at least 1.
            last = nodePath[pos - 1];
            current = next;
            continue;
        }
        // Done before next is appended, while current is still the last entry of nodePath.
        markStamp[current] = stamp;
        pathPos[current] = static_cast<int>(nodePath.size()) - 1;
        nodePath.push_back(next);
        segmentPath.push_back(segmentOf(current, next));
        // On success s stands at both ends of nodePath.
        if (next == s)
        {
            closed = true;
            break;
        }
        last = current;
        current = next;
    }
    return closed;
}


// One segment of the contour with its offset copy.
struct ImagePiece
{
    // Belongs to the temporary curve and keeps its old position, so it is usable only until
    // DeleteTmpData.
    CFEMSegment* source;
    CFEMSegment* copy;  // null: an arc that shrank to nothing
    // True when the contour runs from the segment's end to its start.
    bool reversed;
    double nx, ny;               // outward normal of the chord
    CFEMNodeHelper* head;        // first node in the contour's direction
    CFEMNodeHelper* tail;        // last node in the contour's direction
};

// Recomputes an arc copy's middle node about its centre so that it runs counter-clockwise.
void RefreshArc(CFEMSegmentArc* arc, double cx, double cy)
{
    // Works from end nodes that may already have moved, so the caller passes the centre it read
    // before the move.
    CFEMNodeHelper* a = arc->StartPoint;
    CFEMNodeHelper* m = arc->MiddlePoint;
    CFEMNodeHelper* b = arc->EndPoint;
    // Positive when start, middle and end run counter-clockwise; the old middle node is still good
    // enough to tell the side.
    const double turn = (m->GetX() - a->GetX()) * (b->GetY() - a->GetY()) -
                        (m->GetY() - a->GetY()) * (b->GetX() - a->GetX());
    CFEMArcHelper helper;
    if (turn > 0.0)
        helper.SetMiddlePoint(a->GetX(), a->GetY(), cx, cy, b->GetX(), b->GetY());
    else
    {
        helper.SetMiddlePoint(b->GetX(), b->GetY(), cx, cy, a->GetX(), a->GetY());
        // Only the roles in the arc change. The head and tail of an ImagePiece point to the nodes
        // themselves and stay right.
        std::swap(arc->StartPoint, arc->EndPoint);
    }
    m->SetX(helper.GetMiddlePoint().GetX());
    m->SetY(helper.GetMiddlePoint().GetY());
    // Comes last, since the arc's own data has to follow the moved nodes.
    arc->UpdateData();
}

CFEMArcHelper ArcHelperOf(CFEMSegmentArc* arc)
{
    return CFEMArcHelper(*arc->GetStartPoint(), *arc->GetMiddlePoint(), *arc->GetEndPoint());
}

CFEMEdgeHelper EdgeHelperOf(CFEMSegment* line)
{
    return CFEMEdgeHelper(*line->GetStartPoint(), *line->GetEndPoint());
}

// Brings the two ends of a joint to one point; it does not merge the nodes.
void MoveBoth(CFEMNodeHelper* p, CFEMNodeHelper* q, double x, double y)
{
    p->SetX(x);
    p->SetY(y);
    q->SetX(x);
    q->SetY(y);
}

// The joint of two offset lines: their crossing, or with roundCorners a rounding arc about
// the old corner where the offset opens a gap.
void JoinLines(CFEMInputData* model, const ImagePiece& pi, const ImagePiece& pj, double distance, int roundCorners)
{
    CFEMNodeHelper* p = pi.tail;
    CFEMNodeHelper* q = pj.head;
    // The cross product of the normals is positive at a left turn. A square's bottom side has
    // normal (0,-1) and its right side (1,0), giving 1: a distance of 0.5 opens a gap and gets an
    // arc, while -0.5 makes the lines overlap and goes on to the crossing.
    if (roundCorners == 1 && distance * (pi.nx * pj.ny - pi.ny * pj.nx) > 0.0)
    {
        // Taken from the source, since the copy has already been moved away from the corner.
        CFEMNodeHelper* corner = pi.reversed ? pi.source->GetStartPoint() : pi.source->GetEndPoint();
        CFEMArcHelper helper;
        helper.SetMiddlePoint(p->GetX(), p->GetY(), corner->GetX(), corner->GetY(), q->GetX(), q->GetY());
        std::vector<CFEMNodeHelper*>& list = model->NodeList;
        // The number is worked out before the push, so it equals the new position plus one. The
        // arc gets end nodes of its own at the places of p and q.
        CFEMNodeHelper* a = new CFEMNodeHelper(static_cast<int>(list.size()) + 1, p->GetX(), p->GetY());
        list.push_back(a);
        CFEMNodeHelper* m = new CFEMNodeHelper(static_cast<int>(list.size()) + 1, helper.GetMiddlePoint().GetX(),
                                               helper.GetMiddlePoint().GetY());
        list.push_back(m);
        CFEMNodeHelper* b = new CFEMNodeHelper(static_cast<int>(list.size()) + 1, q->GetX(), q->GetY());
        list.push_back(b);
        CFEMSegmentArc* arc = new CFEMSegmentArc(static_cast<int>(model->SegmentList.size()) + 1, a, m, b);
        model->SegmentList.push_back(arc);
        return;
    }
    const CFEMEdgeHelper first = EdgeHelperOf(pi.copy);
    const CFEMEdgeHelper second = EdgeHelperOf(pj.copy);
    // A t still at -1000.0 is read as no crossing; the two ends then stay where the offset put
    // them.
    double t = -1000.0, u = 0.0;
    first.GetCross(second, t, u);
    if (t != -1000.0)
    {
        CFEMNodeHelper* a = pi.copy->GetStartPoint();
        CFEMNodeHelper* b = pi.copy->GetEndPoint();
        // t runs along the first line, 0 at its start and 1 at its end; from (0,0) to (4,0) a t of
        // 1.25 gives (5,0). Both coordinates are computed before the call, because p is one of the
        // line's own ends.
        MoveBoth(p, q, a->GetX() + t * (b->GetX() - a->GetX()), a->GetY() + t * (b->GetY() - a->GetY()));
    }
}

// The joint of an offset line and an offset arc: the crossing nearer the line's end there.
void JoinLineAndArc(const ImagePiece& pi, const ImagePiece& pj)
{
    CFEMNodeHelper* p = pi.tail;
    CFEMNodeHelper* q = pj.head;
    // Exactly one of the two pieces is a line here, as ImageObjects chooses this joint only for
    // mixed types.
    const bool lineI = pi.copy->GetType() == 1;
    CFEMSegment* line = lineI ? pi.copy : pj.copy;
    CFEMSegmentArc* arc = static_cast<CFEMSegmentArc*>(lineI ? pj.copy : pi.copy);
    // Written as a negation so that a radius that is not a number is turned away as well.
    if (!(arc->GetRadius() > 0.0))
        return;
    // Read before the joint moves an end of the arc, because RefreshArc has to rebuild it about
    // the unchanged centre.
    const double cx = arc->GetCenterPointX(), cy = arc->GetCenterPointY();
    const CFEMEdgeHelper edge = EdgeHelperOf(line);
    const CFEMArcHelper circle = ArcHelperOf(arc);
    double t1 = -1.0, t2 = -1.0;
    const int found = circle.GetCross(edge, t1, t2);
    if (found > 0)
    {
        // Of two crossings, the one nearer the line's end at this joint.
        double t = t1;
        if (found == 2)
        {
            CFEMNodeHelper* joint = lineI ? p : q;
            // The line parameter of this joint. At the line's end it is 1.0, so of the crossings
            // 0.2 and 1.1 the second wins, with a distance of 0.1 against 0.8.
            const double atEnd = joint == line->GetStartPoint() ? 0.0 : 1.0;
            if (std::fabs(t2 - atEnd) < std::fabs(t1 - atEnd))
                t = t2;
        }
        CFEMNodeHelper* a = line->GetStartPoint();
        CFEMNodeHelper* b = line->GetEndPoint();
        MoveBoth(p, q, a->GetX() + t * (b->GetX() - a->GetX()), a->GetY() + t * (b->GetY() - a->GetY()));
    }
    // Runs without a crossing too, so the arc leaves the joint counter-clockwise in either case.
    RefreshArc(arc, cx, cy);
}

// The joint of two offset arcs: their single crossing.
void JoinArcs(const ImagePiece& pi, const ImagePiece& pj)
{
    CFEMSegmentArc* first = static_cast<CFEMSegmentArc*>(pi.copy);
    CFEMSegmentArc* second = static_cast<CFEMSegmentArc*>(pj.copy);
    const double c1x = first->GetCenterPointX(), c1y = first->GetCenterPointY();
    const double c2x = second->GetCenterPointX(), c2y = second->GetCenterPointY();
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    // Any count other than one leaves both arcs as the scaling made them.
    if (ArcHelperOf(first).GetCross(ArcHelperOf(second), x1, y1, x2, y2) == 1)
    {
        MoveBoth(pi.tail, pj.head, x1, y1);
        RefreshArc(first, c1x, c1y);
        // In a chain of one piece both names stand for the same arc, which needs only one refresh.
        if (second != first)
            RefreshArc(second, c2x, c2y);
    }
}

}  // namespace

// The settings and both lists stay the caller's: they are not deleted here and must outlive the
// analyser. Each of them may be null.
CFEMGeometryAnalyser::CFEMGeometryAnalyser(CFEMGeometryAnalyserData* settings, std::vector<int>* markedList,
                                           std::vector<int>* originList)
    : Settings(settings), MarkedList(markedList), OriginList(originList), TmpCurve(nullptr)
{
}

// The copy shares settings and lists but starts without temporary data, so it needs its own
// PrepareImageObjects before ImageObjects.
CFEMGeometryAnalyser::CFEMGeometryAnalyser(const CFEMGeometryAnalyser& other)
    : Settings(other.Settings), MarkedList(other.MarkedList), OriginList(other.OriginList), TmpCurve(nullptr)
{
}

CFEMGeometryAnalyser& CFEMGeometryAnalyser::operator=(const CFEMGeometryAnalyser& other)
{
    // Without this test a self-assignment would throw away a prepared chain.
    if (this != &other)
    {
        DeleteTmpData();
        Settings = other.Settings;
        MarkedList = other.MarkedList;
        OriginList = other.OriginList;
    }
    return *this;
}

CFEMGeometryAnalyser::~CFEMGeometryAnalyser()
{
    DeleteTmpData();
}

void CFEMGeometryAnalyser::DeleteTmpData()
{
    TmpNumberMap.clear();
    // The curve goes first, before the segments it refers to. Everything ends up null or empty, so
    // a repeated call has nothing to delete twice.
    delete TmpCurve;
    TmpCurve = nullptr;
    for (CFEMNodeHelper* node : TmpNodes)
        delete node;
    TmpNodes.clear();
    for (CFEMSegment* segment : TmpSegments)
        delete segment;
    TmpSegments.clear();
}

// Returns 0 when finished or when there is nothing to do, 1 for open segments left in place, 2
// when the builder's check reports something, and 3 for an unusable coordinate. With 3 the model
// is untouched; with 1 or 2 its old curves and regions are already gone.
int CFEMGeometryAnalyser::AnalyseGeometry(CFEMInputData* model)
{
    if (model == nullptr)
        return 0;
    // Coordinates beyond the usable range would overflow the geometry: refused up front.
    for (CFEMNodeHelper* node : model->NodeList)
        if (node != nullptr &&
            (!CFEMNodeHelper::IsUsableCoordinate(node->GetX()) || !CFEMNodeHelper::IsUsableCoordinate(node->GetY())))
            return 3;
    // Curves and regions of an earlier analysis refer to nodes that are about to be replaced.
    for (CFEMCurve* curve : model->CurveList)
        delete curve;
    model->CurveList.clear();
    for (CFEMRegion* region : model->RegionList)
        delete region;
    model->RegionList.clear();

    {
        // The block ends the builder's life before TestLoop may delete segments.
        CFEMGeometryBuilder builder(Settings, model, OriginList);
        // Without settings the geometry is split; checking alone happens only when the settings
        // turn splitting off.
        if (Settings == nullptr || Settings->SplitCrossings)
            builder.SplitGeometry();
        else if (builder.CheckGeometry(MarkedList))
            return 2;
    }

    const int open = TestLoop(&model->SegmentList, &model->NodeList, false);
    // The same condition under which TestLoop keeps the open segments. If it has deleted them
    // instead, the analysis goes on with the rest.
    if (open != 0 && MarkedList != nullptr && Settings != nullptr && !Settings->RemoveOpenSegments)
        return 1;
    if (model->NodeList.empty() || model->SegmentList.empty())
        return 0;

    FindLoops(model);
    BuildRegions(model);
    return 0;
}

// Returns 0 if each segment can be part of a loop, 1 for a segment that merely links two parts,
// and 2 once an open end is found, which replaces a 1. With singlePiece set, separate pieces also
// give 1 and nothing is changed; otherwise the bad segments are marked, deleted or both.
int CFEMGeometryAnalyser::TestLoop(std::vector<CFEMSegment*>* segments, std::vector<CFEMNodeHelper*>* nodes,
                                   bool singlePiece)
{
    if (segments == nullptr || nodes == nullptr)
        return 0;
    const size_t n = nodes->size();
    const size_t m = segments->size();
    std::vector<char> bad(m, 0);
    int result = 0;

    if (m >= 2)
    {
        std::vector<std::pair<int, int>> edges;
        // A segment whose first node pair is unusable keeps -1 and is passed over by the bridge
        // test.
        std::vector<int> firstEdge(m, -1);
        std::vector<CFEMNodeHelper*> points;
        for (size_t i = 0; i < m; ++i)
        {
            CFEMSegment* segment = (*segments)[i];
            if (segment == nullptr)
                continue;
            points.clear();
            segment->GetNodes(&points);
            for (size_t k = 0; k + 1 < points.size(); ++k)
            {
                const int u = IndexOf(points[k], n);
                const int v = IndexOf(points[k + 1], n);
                if (u < 0 || v < 0 || u == v)
                    continue;
                if (k == 0)
                    firstEdge[i] = static_cast<int>(edges.size());
                edges.emplace_back(u, v);
            }
        }
        EdgeGraph graph(n, edges);
        if (singlePiece && graph.CountPieces() > 1)
            return 1;
        // Removing a segment's first edge raises the piece count exactly when the edge is a
        // bridge and both its ends keep another edge.
        const std::vector<char> bridge = graph.Bridges();
        for (size_t i = 0; i < m; ++i)
        {
            const int e = firstEdge[i];
            if (e < 0 || !bridge[e])
                continue;
            // In two triangles joined by one segment, both its ends have degree 3, so it is bad. A
            // dangling segment is a bridge too, but its free end has degree 1; it is left to the
            // peeling below.
            if (graph.Degree(edges[e].first) >= 2 && graph.Degree(edges[e].second) >= 2)
            {
                bad[i] = 1;
                result = 1;
            }
        }
    }

    // Open ends: peel, again and again, every node that only one good segment starts or ends at.
    {
        std::vector<int> count(n, 0);
        // Lists the segments at each node, bad ones included, while count covers only those still
        // good. A segment that starts and ends at one node counts twice and is therefore not
        // peeled.
        std::vector<std::vector<int>> atNode(n);
        for (size_t i = 0; i < m; ++i)
        {
            CFEMSegment* segment = (*segments)[i];
            if (segment == nullptr)
                continue;
            for (CFEMNodeHelper* end : {segment->GetStartPoint(), segment->GetEndPoint()})
            {
                const int u = IndexOf(end, n);
                if (u < 0)
                    continue;
                atNode[u].push_back(static_cast<int>(i));
                if (!bad[i])
                    ++count[u];
            }
        }
        std::vector<int> queue;
        for (size_t u = 0; u < n; ++u)
            if (count[u] == 1)
                queue.push_back(static_cast<int>(u));
        while (!queue.empty())
        {
            const int u = queue.back();
            queue.pop_back();
            // The count may have dropped to 0 since the node was queued, as happens to the second
            // end of a lone segment.
            if (count[u] != 1)
                continue;
            result = 2;
            for (int i : atNode[u])
            {
                if (bad[i])
                    continue;
                // Peels a whole tail. With A-B-C hanging on a loop at C, A has one segment, so A-B
                // goes; B falls from 2 to 1 and takes B-C with it; C falls from 3 to 2 and the
                // peeling stops.
                bad[i] = 1;
                CFEMSegment* segment = (*segments)[i];
                for (CFEMNodeHelper* end : {segment->GetStartPoint(), segment->GetEndPoint()})
                {
                    const int v = IndexOf(end, n);
                    if (v < 0)
                        continue;
                    if (--count[v] == 1)
                        queue.push_back(v);
                }
            }
        }
    }

    if (singlePiece || result == 0)
        return result;

    if (MarkedList != nullptr)
    {
        // Filled before the renumbering below, so the marks carry the numbers the segments had on
        // entry.
        MarkedList->clear();
        for (size_t i = 0; i < m; ++i)
            if (bad[i] && (*segments)[i] != nullptr)
                MarkedList->push_back((*segments)[i]->GetNumber());
        std::sort(MarkedList->begin(), MarkedList->end());
    }
    // Deletes when told to, and also when there is no list to report to or no settings to ask.
    if (MarkedList == nullptr || Settings == nullptr || Settings->RemoveOpenSegments)
    {
        std::vector<CFEMSegment*> keptSegments;
        std::vector<int> keptOrigin;
        for (size_t i = 0; i < m; ++i)
        {
            CFEMSegment* segment = (*segments)[i];
            if (segment == nullptr)
                continue;
            if (bad[i])
            {
                delete segment;
                continue;
            }
            // Closes the gaps, so a segment's number is again its position plus one.
            segment->SetNumber(static_cast<int>(keptSegments.size()) + 1);
            keptSegments.push_back(segment);
            // OriginList runs parallel to the segments, so it must lose the same positions.
            if (OriginList != nullptr && i < OriginList->size())
                keptOrigin.push_back((*OriginList)[i]);
        }
        segments->swap(keptSegments);
        if (OriginList != nullptr)
            OriginList->swap(keptOrigin);
    }
    return result;
}

// Takes the lowest start node, traces the face beside its first edge and removes that edge, until
// no start is left. In the unit square the start is (1,0), the lower node with the larger x; the
// walk goes up to (1,1), then over (0,1) and (0,0) back to it.
void CFEMGeometryAnalyser::FindLoops(CFEMInputData* model)
{
    std::vector<CFEMNodeHelper*>& nodes = model->NodeList;
    std::vector<CFEMSegment*>& segments = model->SegmentList;
    const size_t n = nodes.size();

    Adjacency adj = BuildAdjacency(model);
    const size_t edgeCount = adj.neighbour.size() / 2;

    StartOrder order{&nodes};
    std::set<int, StartOrder> starts(order);
    // A face needs two ways out of its start node. Coordinates that are not finite would upset the
    // order of the set.
    for (size_t i = 0; i < n; ++i)
        if (adj.liveCount[i] >= 2 && std::isfinite(nodes[i]->GetX()) && std::isfinite(nodes[i]->GetY()))
            starts.insert(static_cast<int>(i));
    // Nodes that may have been left with one live neighbour.
    std::vector<int> pending;
    for (size_t i = 0; i < n; ++i)
        if (adj.liveCount[i] == 1)
            pending.push_back(static_cast<int>(i));

    // The single place where a half edge dies, so starts and pending keep up with liveCount. A
    // repeated drop of the same half does nothing.
    auto dropHalf = [&](int u, int v) {
        const int k = adj.Find(u, v);
        if (k < 0 || !adj.live[k])
            return;
        adj.live[k] = 0;
        if (--adj.liveCount[u] < 2)
            starts.erase(u);
        if (adj.liveCount[u] == 1)
            pending.push_back(u);
    };
    auto removeEdge = [&](int u, int v) {
        dropHalf(u, v);
        dropHalf(v, u);
    };

    std::vector<int> markStamp(n, 0);
    std::vector<int> pathPos(n, 0);
    int stamp = 0;
    int curveNumber = 0;
    std::vector<int> nodePath, segmentPath;

    // Each repetition removes one edge, so the edge count bounds them.
    for (size_t repetition = 0; repetition < edgeCount; ++repetition)
    {
        if (starts.empty())
            break;
        const int s = *starts.begin();

        const int first = FirstEdge(adj, nodes, segments, s);
        // No live edge at the start node means no removal, so going on would pick the same node
        // again.
        if (first < 0)
            break;

        // A new stamp makes all marks of earlier walks invalid without clearing the array.
        ++stamp;
        const bool closed =
            WalkFace(adj, nodes, segments, s, first, stamp, markStamp, pathPos, nodePath, segmentPath);
        // The edge goes whether or not the walk closed; otherwise the next turn would repeat the
        // same walk. Everything else lies on or above s, so a face traced along this edge does not
        // need it again.
        removeEdge(s, first);

        if (closed && segmentPath.size() >= 2)
        {
            // Clears the tails left by the removal: each dropped edge may leave the next node with
            // one neighbour and put it on pending. In the lone square this removes the three
            // remaining edges.
            while (!pending.empty())
            {
                const int u = pending.back();
                pending.pop_back();
                // An entry can be out of date, because later removals may have taken the node's
                // last edge.
                if (adj.liveCount[u] != 1)
                    continue;
                for (int k = adj.start[u]; k < adj.start[u + 1]; ++k)
                    if (adj.live[k])
                    {
                        removeEdge(u, adj.neighbour[k]);
                        break;
                    }
            }
            CFEMCurve* curve = new CFEMCurve(nullptr, nullptr, ++curveNumber);
            std::unordered_set<int> added;
            std::vector<CFEMSegment*> path;
            // A segment passed in several moves, such as an arc through its middle node, appears
            // once per move. The indices 4, 4, 7 become the segments 4 and 7, in walking order.
            for (int index : segmentPath)
                if (index >= 0 && added.insert(index).second)
                    path.push_back(segments[index]);
            curve->AddSegments(path, std::vector<int>(path.size(), 0));
            model->CurveList.push_back(curve);
        }
    }
}

// Gives each curve a region and finds its parent, the innermost curve around it. It reads
// CurveList, so FindLoops must have run.
void CFEMGeometryAnalyser::BuildRegions(CFEMInputData* model)
{
    std::vector<CFEMCurve*>& curves = model->CurveList;
    // Done before the boxes and polygon helpers are made from the curves.
    for (CFEMCurve* curve : curves)
        if (curve != nullptr)
            curve->SetCCW();

    const size_t count = curves.size();
    std::vector<Box> boxes(count);
    for (size_t k = 0; k < count; ++k)
    {
        if (curves[k] == nullptr)
            continue;
        Box box{0.0, 0.0, 0.0, 0.0};
        bool first = true;
        for (CFEMSegment* segment : curves[k]->SegmentList)
        {
            double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
            segment->GetMinMax(x0, y0, x1, y1);
            // The first segment seeds the box; starting from zeros would stretch it to the origin.
            if (first)
                box = {x0, y0, x1, y1};
            box.minX = std::min(box.minX, x0);
            box.minY = std::min(box.minY, y0);
            box.maxX = std::max(box.maxX, x1);
            box.maxY = std::max(box.maxY, y1);
            first = false;
        }
        // The polygon of an arc is made of rotated points; allow for their rounding.
        const double slack = 1e-9 * (1.0 + std::fabs(box.minX) + std::fabs(box.maxX) + std::fabs(box.minY) +
                                     std::fabs(box.maxY));
        box.minX -= slack;
        box.minY -= slack;
        box.maxX += slack;
        box.maxY += slack;
        boxes[k] = box;
    }

    // Curve k lies inside curve l only when a point of k lies in the triangles of l, so only
    // pairs with overlapping boxes need the test. They are found through a grid of about one
    // cell per curve: each pair is tested in the cell that holds the lower left corner of the
    // overlap of its boxes. A polygon helper is made when its curve is first met and freed after
    // the last cell of the curve, so only the curves near the current cell row hold one.
    std::vector<size_t> present;
    Box all{0.0, 0.0, 0.0, 0.0};
    for (size_t k = 0; k < count; ++k)
    {
        if (curves[k] == nullptr)
            continue;
        if (present.empty())
            all = boxes[k];
        all.minX = std::min(all.minX, boxes[k].minX);
        all.minY = std::min(all.minY, boxes[k].minY);
        all.maxX = std::max(all.maxX, boxes[k].maxX);
        all.maxY = std::max(all.maxY, boxes[k].maxY);
        present.push_back(k);
    }
    // Ten curves give a side of 3 and so nine cells; there is at least one cell even without
    // curves.
    const int side = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(present.size()))));
    // Without any extent the cell size becomes 1.0, which avoids a division by zero.
    const double cellW = all.maxX > all.minX ? (all.maxX - all.minX) / side : 1.0;
    const double cellH = all.maxY > all.minY ? (all.maxY - all.minY) / side : 1.0;
    auto column = [&](double x) {
        const double c = std::floor((x - all.minX) / cellW);
        // Clamped to the grid, because the largest x falls just outside: over 0 to 9 with three
        // columns, x = 9 gives 3 and becomes 2.
        return c >= 0.0 ? (c < side ? static_cast<int>(c) : side - 1) : 0;
    };
    auto row = [&](double y) {
        const double c = std::floor((y - all.minY) / cellH);
        return c >= 0.0 ? (c < side ? static_cast<int>(c) : side - 1) : 0;
    };
    std::vector<std::vector<size_t>> cells(static_cast<size_t>(side) * side);
    std::vector<size_t> lastCell(count, 0);
    for (size_t k : present)
    {
        const int c0 = column(boxes[k].minX), c1 = column(boxes[k].maxX);
        const int r0 = row(boxes[k].minY), r1 = row(boxes[k].maxY);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                cells[static_cast<size_t>(r) * side + c].push_back(k);
        // The curve's highest cell index. Cells are visited in ascending order, so its helper is
        // no longer needed after this one.
        lastCell[k] = static_cast<size_t>(r1) * side + c1;
    }

    std::vector<CFEMRegionHelper*> helpers(count, nullptr);
    auto helperOf = [&](size_t k) {
        if (helpers[k] == nullptr)
            helpers[k] = new CFEMRegionHelper(curves[k]);
        return helpers[k];
    };
    std::vector<std::vector<size_t>> containers(count);
    std::vector<int> contained(count, 0);
    // One direction only: asks whether k lies inside l, notes l as a container of k and counts k
    // among the contents of l. Each pair therefore needs two calls.
    auto test = [&](size_t k, size_t l) {
        if (helperOf(k)->CheckInteriorRegion(helperOf(l)) == 1)
        {
            containers[k].push_back(l);
            ++contained[l];
        }
    };
    for (size_t cell = 0; cell < cells.size(); ++cell)
    {
        const std::vector<size_t>& members = cells[cell];
        for (size_t a = 0; a < members.size(); ++a)
            for (size_t b = a + 1; b < members.size(); ++b)
            {
                const Box& p = boxes[members[a]];
                const Box& q = boxes[members[b]];
                if (p.minX > q.maxX || q.minX > p.maxX || p.minY > q.maxY || q.minY > p.maxY)
                    continue;
                // Two boxes can share many cells, but the corner of their overlap lies in just
                // one, and both are listed there. Without this test a pair would be counted
                // several times in contained, which would spoil the choice of parents.
                const size_t home =
                    static_cast<size_t>(row(std::max(p.minY, q.minY))) * side + column(std::max(p.minX, q.minX));
                if (home != cell)
                    continue;
                test(members[a], members[b]);
                test(members[b], members[a]);
            }
        for (size_t k : members)
            if (lastCell[k] == cell)
            {
                delete helpers[k];
                helpers[k] = nullptr;
            }
    }

    for (size_t k = 0; k < count; ++k)
    {
        if (curves[k] == nullptr)
            continue;
        // The region takes its curve's number. The model's RegionList holds it for deletion by the
        // next analysis, while the curve merely refers to it.
        CFEMRegion* region = new CFEMRegion(curves[k]->GetNumber(), 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0);
        model->RegionList.push_back(region);
        curves[k]->Region = region;
    }
    for (size_t k = 0; k < count; ++k)
    {
        if (curves[k] == nullptr)
            continue;
        CFEMCurve* parent = nullptr;
        size_t best = 0;
        for (size_t l : containers[k])
        {
            // Of nested containers the one with the fewest curves inside is the innermost. With A
            // around B around C, contained is 2 for A and 1 for B, so C gets B. Equal counts go to
            // the lower index.
            if (parent == nullptr || contained[l] < contained[best] || (contained[l] == contained[best] && l < best))
            {
                parent = curves[l];
                best = l;
            }
        }
        curves[k]->Parent = parent;
    }
    for (CFEMRegionHelper* helper : helpers)
        delete helper;
}

double CFEMGeometryAnalyser::GetImageTolerance() const
{
    // Missing settings or a tolerance that is not positive fall back to 1e-6.
    return Settings != nullptr && Settings->Tolerance > 0.0 ? Settings->Tolerance : 1e-6;
}

// Returns 1 when the chain is ready and has two lines in a row, the only joint that can be
// rounded, and 0 when it is ready without one. It returns -2 for missing input, no usable segment
// or an open end, and -1 for separate pieces, a linking segment or a curve that cannot be
// oriented. Negative results leave no temporary data.
int CFEMGeometryAnalyser::PrepareImageObjects(CFEMInputData* model, std::vector<int>* numbers)
{
    DeleteTmpData();
    if (model == nullptr || numbers == nullptr)
        return -2;
    const double tolerance = GetImageTolerance();
    const int segmentCount = static_cast<int>(model->SegmentList.size());
    // Maps a temporary segment number minus one to the source number. It is sized for the whole
    // request, so skipped entries leave zeros at its end.
    TmpNumberMap.assign(numbers->size(), 0);
    for (int k : *numbers)
    {
        if (k < 1 || k > segmentCount || model->SegmentList[k - 1] == nullptr)
            continue;
        CFEMSegment* source = model->SegmentList[k - 1];
        // TestLoop recognises joints by node number, so copies that meet have to share their nodes
        // in TmpNodes.
        CFEMSegment* copy = source->GetCopy(&TmpNodes, tolerance, false);
        if (copy == nullptr)
            continue;
        // A copy that starts and ends at one node, or matches an earlier copy, would disturb the
        // loop test.
        bool discard = copy->GetStartPoint() == copy->GetEndPoint();
        for (size_t i = 0; !discard && i < TmpSegments.size(); ++i)
            discard = copy->IsEqualPoints(TmpSegments[i]);
        if (discard)
        {
            delete copy;
            continue;
        }
        // For the request 7, 3 the map becomes 7, 3, and the copies are numbered 1 and 2. The
        // entry is written before the push, while the list size is still the new index.
        TmpNumberMap[TmpSegments.size()] = source->GetNumber();
        copy->SetNumber(static_cast<int>(TmpSegments.size()) + 1);
        TmpSegments.push_back(copy);
    }
    if (TmpNodes.empty() || TmpSegments.empty())
    {
        DeleteTmpData();
        return -2;
    }

    const int loop = TestLoop(&TmpSegments, &TmpNodes, true);
    if (loop != 0)
    {
        DeleteTmpData();
        // An open end, 2, becomes -2; separate pieces or a linking segment, 1, become -1.
        return -loop;
    }

    TmpCurve = new CFEMCurve(nullptr, nullptr, 1);
    TmpCurve->AddSegments(TmpSegments, std::vector<int>(TmpSegments.size(), 0));
    if (TmpCurve->SetCCW() == -1)
    {
        DeleteTmpData();
        return -1;
    }

    const std::vector<CFEMSegment*>& chain = TmpCurve->SegmentList;
    for (size_t i = 0; i < chain.size(); ++i)
    {
        // The index wraps round, so the last and first segments are compared as well.
        const CFEMSegment* next = chain[(i + 1) % chain.size()];
        if (chain[i]->GetType() == 1 && next->GetType() == 1)
            return 1;
    }
    return 0;
}

// Adds the prepared contour to the model, shifted outward by a positive distance and inward by a
// negative one. Copies are made and moved first, then joined, then handed over. Without a prepared
// chain it does nothing.
void CFEMGeometryAnalyser::ImageObjects(CFEMInputData* model, double distance, int roundCorners)
{
    if (model == nullptr || TmpNodes.empty() || TmpSegments.empty() || TmpCurve == nullptr ||
        TmpCurve->SegmentList.empty())
        return;
    const double tolerance = GetImageTolerance();
    const std::vector<CFEMSegment*>& chain = TmpCurve->SegmentList;
    const size_t count = chain.size();

    std::vector<ImagePiece> pieces(count);

    for (size_t i = 0; i < count; ++i)
    {
        ImagePiece& piece = pieces[i];
        CFEMSegment* s = chain[i];
        piece.source = s;
        piece.copy = nullptr;
        piece.reversed = i < TmpCurve->DirectionList.size() && TmpCurve->DirectionList[i] != 0;
        double tx = s->GetEndPoint()->GetX() - s->GetStartPoint()->GetX();
        double ty = s->GetEndPoint()->GetY() - s->GetStartPoint()->GetY();
        const double length = std::sqrt(tx * tx + ty * ty);
        // A chord of no length keeps a zero normal instead of being divided by zero.
        if (length > 0.0)
        {
            tx /= length;
            ty /= length;
        }
        if (piece.reversed)
        {
            tx = -tx;
            ty = -ty;
        }
        // The normal points to the right of the running direction, which is outside on a
        // counter-clockwise contour. A bottom side running along (1,0) gets (0,-1).
        piece.nx = ty;
        piece.ny = -tx;

        double factor = 1.0;
        if (s->GetType() == 2)
        {
            CFEMSegmentArc* arc = static_cast<CFEMSegmentArc*>(s);
            CFEMNodeHelper* a = arc->GetStartPoint();
            CFEMNodeHelper* m = arc->GetMiddlePoint();
            CFEMNodeHelper* b = arc->GetEndPoint();
            double bulge = (m->GetX() - a->GetX()) * (b->GetY() - a->GetY()) -
                           (m->GetY() - a->GetY()) * (b->GetX() - a->GetX());
            // The sign is needed in the contour's direction, not in the arc's own.
            if (piece.reversed)
                bulge = -bulge;
            // An outward bulge grows by the distance, a hollow shrinks by it.
            const double radius = arc->GetRadius();
            const double offset = bulge > 0.0 ? radius + distance : radius - distance;
            // The piece keeps a null copy, so the joints on both its sides are skipped and nothing
            // is added for it.
            if (!(offset > tolerance) || !(radius > 0.0))
                continue;
            // With radius 5 and distance 2, an outward bulge goes to 7 and a factor of 1.4, a
            // hollow to 3 and a factor of 0.6.
            factor = offset / radius;
        }

        CFEMSegment* copy = s->GetCopy(&model->NodeList, 0.0, false);
        if (copy == nullptr)
            continue;
        const int number = s->GetNumber();
        // Gives the copy the number of the model segment it stems from, or 0 if the map has no
        // entry for it.
        copy->SetNumber(number >= 1 && static_cast<size_t>(number) <= TmpNumberMap.size() ? TmpNumberMap[number - 1]
                                                                                          : 0);
        if (copy->GetType() == 2)
        {
            CFEMSegmentArc* arc = static_cast<CFEMSegmentArc*>(copy);
            // Scaling about the centre changes the radius and leaves the centre in place.
            if (factor != 1.0)
                copy->ScalePoints(arc->GetCenterPointX(), arc->GetCenterPointY(), factor);
        }
        else
            copy->MovePoints(distance * piece.nx, distance * piece.ny);
        piece.copy = copy;
        // From here on the joints need not ask for the direction: the tail of one piece meets the
        // head of the next.
        piece.head = piece.reversed ? copy->GetEndPoint() : copy->GetStartPoint();
        piece.tail = piece.reversed ? copy->GetStartPoint() : copy->GetEndPoint();
    }

    // Runs only after the copies are moved, because a joint needs both neighbours in their new
    // place. The last piece is joined to the first.
    for (size_t i = 0; i < count; ++i)
    {
        const ImagePiece& pi = pieces[i];
        const ImagePiece& pj = pieces[(i + 1) % count];
        if (pi.copy == nullptr || pj.copy == nullptr)
            continue;
        const bool lineI = pi.copy->GetType() == 1;
        const bool lineJ = pj.copy->GetType() == 1;
        if (lineI && lineJ)
            JoinLines(model, pi, pj, distance, roundCorners);
        else if (lineI != lineJ)
            JoinLineAndArc(pi, pj);
        else
            JoinArcs(pi, pj);
    }

    for (const ImagePiece& piece : pieces)
    {
        if (piece.copy == nullptr)
            continue;
        // The nodes took their final places in the joints, so the segment's own data is brought up
        // to date only now.
        piece.copy->UpdateData();
        // The model takes over the copy. Rounding arcs were added during the joints and so stand
        // before these pieces.
        model->SegmentList.push_back(piece.copy);
    }
    // Must stay last, since the pieces and JoinLines read the temporary sources until here.
    DeleteTmpData();
}
