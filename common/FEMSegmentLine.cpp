/*
 * Works out the geometry of a straight segment between two node pointers: distances, crossings,
 * directions and points along it. UpdateData derives dX, dY, Length and the bounding box from the
 * two nodes, and nearly everything else reads those cached values. It must therefore run again
 * whenever a node moves or is replaced; the node constructor, GetCopy and SetNodes do this
 * themselves. Positions along the segment are a fraction t of dX and dY, 0 at the start node and 1
 * at the end node.
 */
#include "FEMSegmentLine.h"

#include "FEMGeometryTools.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace FEMGeometry;

CFEMSegmentLine::CFEMSegmentLine() : CFEMSegment(1, 0), dX(0.0), dY(0.0) {}

CFEMSegmentLine::CFEMSegmentLine(int number, CFEMNodeHelper* start, CFEMNodeHelper* end)
    : CFEMSegment(1, number), dX(0.0), dY(0.0)
{
    StartPoint = start;
    EndPoint = end;
    UpdateData();
}

// Delegates to the default constructor first, so a null source leaves a segment with number 0 and
// zero differences.
CFEMSegmentLine::CFEMSegmentLine(CFEMSegmentLine* other) : CFEMSegmentLine()
{
    if (other != nullptr)
        *this = *other;
}

CFEMSegmentLine::CFEMSegmentLine(CFEMSegmentLine const& other) : CFEMSegment(other), dX(other.dX), dY(other.dY) {}

CFEMSegmentLine& CFEMSegmentLine::operator=(CFEMSegmentLine const& other)
{
    CFEMSegment::operator=(other);
    dX = other.dX;
    dY = other.dY;
    return *this;
}

CFEMSegmentLine::~CFEMSegmentLine() {}

CFEMSegment* CFEMSegmentLine::Clone()
{
    return new CFEMSegmentLine(*this);
}

// The caller receives a new object tied to nodes chosen by BindNodes, or null when the list or an
// end node is missing.
CFEMSegment* CFEMSegmentLine::GetCopy(std::vector<CFEMNodeHelper*>* nodes, double tolerance, bool byNumber)
{
    if (nodes == nullptr || StartPoint == nullptr || EndPoint == nullptr)
        return nullptr;
    std::vector<CFEMNodeHelper*> bound = BindNodes(nodes, {StartPoint, EndPoint}, tolerance, byNumber);
    CFEMSegmentLine* copy = new CFEMSegmentLine(*this);
    copy->StartPoint = bound[0];
    copy->EndPoint = bound[1];
    // The copied differences, box and length belong to the old nodes, so they are recomputed from
    // the ones just bound.
    copy->UpdateData();
    return copy;
}

bool CFEMSegmentLine::GetDistance(CFEMNodeHelper* node, double& distance)
{
    if (node == nullptr)
        return false;
    return GetDistance(node->X, node->Y, distance);
}

// Perpendicular distance, given only if the foot of the perpendicular falls on the segment, with
// kTolerance of slack at both ends. Otherwise it returns false and leaves distance untouched. For
// (0,0) to (3,4) and the point (0,5), the unit direction is (0.6, 0.8), the projection is 4,
// within the length 5, and the distance is |5 * 0.6 - 0 * 0.8| = 3.
bool CFEMSegmentLine::GetDistance(const double& x, const double& y, double& distance)
{
    // Nearly vertical segments are treated as exactly vertical. A segment without extent also ends
    // up here, because this test comes first.
    if (std::fabs(dX) < kTolerance)
    {
        if (MinY - kTolerance < y && y < MaxY + kTolerance)
        {
            distance = std::fabs(x - MinX);
            return true;
        }
        return false;
    }
    if (std::fabs(dY) < kTolerance)
    {
        if (MinX - kTolerance < x && x < MaxX + kTolerance)
        {
            distance = std::fabs(y - MinY);
            return true;
        }
        return false;
    }
    // Written as a negated comparison so that a NaN length is refused along with zero, before the
    // divisions below.
    if (StartPoint == nullptr || !(Length > 0.0))
        return false;
    const double ux = dX / Length, uy = dY / Length;
    const double px = x - StartPoint->X, py = y - StartPoint->Y;
    const double projection = px * ux + py * uy;
    if (-kTolerance < projection && projection < Length + kTolerance)
    {
        distance = std::fabs(py * ux - px * uy);
        return true;
    }
    return false;
}

bool CFEMSegmentLine::PtInSegment(CFEMNodeHelper* node, const double& tolerance)
{
    if (node == nullptr)
        return false;
    return PtInSegment(node->X, node->Y, tolerance);
}

// The tolerance widens the segment only sideways. Past its ends GetDistance allows just
// kTolerance, so a point further out is refused however large the tolerance is.
bool CFEMSegmentLine::PtInSegment(const double& x, const double& y, const double& tolerance)
{
    double distance = 0.0;
    return GetDistance(x, y, distance) && distance <= tolerance;
}

// Appends start then end without clearing the list; SetNodes expects exactly this order and a list
// of exactly two.
void CFEMSegmentLine::GetNodes(std::vector<CFEMNodeHelper*>* nodes)
{
    if (nodes == nullptr)
        return;
    nodes->push_back(StartPoint);
    nodes->push_back(EndPoint);
}

void CFEMSegmentLine::SetNodes(std::vector<CFEMNodeHelper*>* nodes)
{
    if (nodes == nullptr || nodes->size() != 2)
        return;
    StartPoint = (*nodes)[0];
    EndPoint = (*nodes)[1];
    UpdateData();
}

bool CFEMSegmentLine::GetCrossPoints(CFEMSegment* other, std::vector<double>* xs, std::vector<double>* ys,
                                     bool endPoints)
{
    if (xs == nullptr || ys == nullptr)
        return false;
    return CrossPoints(other, xs, ys, nullptr, endPoints);
}

bool CFEMSegmentLine::GetCrossPoints(CFEMSegment* other, std::vector<double>* positions, bool endPoints)
{
    if (positions == nullptr)
        return false;
    return CrossPoints(other, nullptr, nullptr, positions, endPoints);
}

// Appends to the caller's lists without clearing them and returns whether this call added
// something. A non-null positions selects output as t values; otherwise xs and ys must both be
// valid, which the two public forms check. With endPoints set, t is not limited, so crossings on
// the extension of this segment count too, and the IntersectObject pre-check is skipped.
bool CFEMSegmentLine::CrossPoints(CFEMSegment* other, std::vector<double>* xs, std::vector<double>* ys,
                                  std::vector<double>* positions, bool endPoints)
{
    if (other == nullptr || StartPoint == nullptr || EndPoint == nullptr)
        return false;
    if (!endPoints && !IntersectObject(other))
        return false;
    const double sx = StartPoint->X, sy = StartPoint->Y;
    int found = 0;
    auto append = [&](double t, double x, double y) {
        if (positions != nullptr)
            positions->push_back(t);
        else
        {
            xs->push_back(x);
            ys->push_back(y);
        }
        ++found;
    };

    if (other->GetType() == 1)
    {
        CFEMNodeHelper* os = other->GetStartPoint();
        CFEMNodeHelper* oe = other->GetEndPoint();
        if (os == nullptr || oe == nullptr)
            return false;
        const double ax = EndPoint->X - sx, ay = EndPoint->Y - sy;
        const double bx = oe->X - os->X, by = oe->Y - os->Y;
        const double wx = sx - os->X, wy = sy - os->Y;
        const double det = ax * by - ay * bx;
        // Exactly parallel lines, overlapping ones included, report no crossing; this also keeps
        // the divisions below from dividing by zero.
        if (det == 0.0)
            return false;
        // t is the position on this segment and u the one on the other. For (0,0)-(4,4) against
        // (0,2)-(4,2), det is -16 and both t and u are -8 / -16 = 0.5, which gives the point
        // (2,2).
        const double t = (wy * bx - wx * by) / det;
        const double u = (wy * ax - wx * ay) / det;
        if ((endPoints || LineInterior(t)) && LineClosed(u))
            append(t, sx + t * dX, sy + t * dY);
    }
    else if (other->GetType() == 2)
    {
        CFEMSegmentArc* arc = dynamic_cast<CFEMSegmentArc*>(other);
        if (arc == nullptr || !arc->IsValid())
            return false;
        const double cx = arc->GetCenterPointX(), cy = arc->GetCenterPointY();
        const double start = arc->GetStartAngle(), end = arc->GetEndAngle();
        // ArcClosed compares angles as plain numbers, so the end angle and each root's angle are
        // unwrapped relative to the start first.
        const double endUnwrapped = UnwrapEndAngle(start, end);
        const LineCircleRoots roots =
            LineCircleCross(sx, sy, EndPoint->X, EndPoint->Y, dX, dY, cx, cy, arc->GetRadius());
        for (int i = 0; i < roots.Count; ++i)
        {
            const double angle = UnwrapPointAngle(AngleAbout(roots.X[i], roots.Y[i], cx, cy), start, end);
            if (!std::isfinite(roots.T[i]))
                continue;
            if ((endPoints || LineInterior(roots.T[i])) && ArcClosed(angle, start, endUnwrapped))
                append(roots.T[i], roots.X[i], roots.Y[i]);
        }
    }
    return found > 0;
}

bool CFEMSegmentLine::IsSegmentPoint(CFEMNodeHelper* node)
{
    return node != nullptr && (node == StartPoint || node == EndPoint);
}

// Compares node pointers, not coordinates: two different nodes at the same place do not make a
// null segment here.
bool CFEMSegmentLine::IsNullSegment()
{
    return StartPoint == nullptr || EndPoint == nullptr || StartPoint == EndPoint;
}

// Sorts the nodes from the start node towards the end node. The list is written back only after
// every key is computed, so a null node or an unusable key leaves it unchanged.
void CFEMSegmentLine::SetNodesOrder(std::vector<CFEMNodeHelper*>* nodes)
{
    if (nodes == nullptr || StartPoint == nullptr)
        return;
    std::vector<std::pair<double, CFEMNodeHelper*>> keyed;
    keyed.reserve(nodes->size());
    for (CFEMNodeHelper* node : *nodes)
    {
        if (node == nullptr)
            return;
        // Dividing by the signed difference makes the key grow along the segment's direction. With
        // start x 10 and dX -10, nodes at x 8 and x 2 get 0.2 and 0.8, so the one at 8 comes
        // first.
        const double key = std::fabs(dX) > kTolerance ? (node->X - StartPoint->X) / dX : (node->Y - StartPoint->Y) / dY;
        if (!std::isfinite(key))
            return;  // a segment without extent gives no order
        keyed.emplace_back(key, node);
    }
    // Nodes with equal keys keep their given order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const std::pair<double, CFEMNodeHelper*>& a, const std::pair<double, CFEMNodeHelper*>& b) {
                         return a.first < b.first;
                     });
    for (size_t i = 0; i < keyed.size(); ++i)
        (*nodes)[i] = keyed[i].second;
}

// The normal is the tangent turned 90 degrees clockwise: (0.8, -0.6) for a segment from (0,0) to
// (3,4). It is the same along the whole line, so x and y are not used.
double CFEMSegmentLine::GetNormalX(double x, double y)
{
    return Length > 0.0 ? dY / Length : 0.0;
}

double CFEMSegmentLine::GetNormalY(double x, double y)
{
    return Length > 0.0 ? -dX / Length : 0.0;
}

double CFEMSegmentLine::GetTangentX(double x, double y)
{
    return Length > 0.0 ? dX / Length : 0.0;
}

double CFEMSegmentLine::GetTangentY(double x, double y)
{
    return Length > 0.0 ? dY / Length : 0.0;
}

// Unlike GetNormalX and GetNormalY, which answer 0, this reports a segment without length by
// returning false and leaves nx and ny as they were.
bool CFEMSegmentLine::GetNormal(double x, double y, double& nx, double& ny)
{
    if (!(Length > 0.0))
        return false;
    nx = dY / Length;
    ny = -dX / Length;
    return true;
}

bool CFEMSegmentLine::GetTangent(double x, double y, double& tx, double& ty)
{
    if (!(Length > 0.0))
        return false;
    tx = dX / Length;
    ty = dY / Length;
    return true;
}

// Divides the start node's distance to the point by Length; the point is not projected onto the
// line first.
double CFEMSegmentLine::GetRelativeLength(double x, double y)
{
    if (StartPoint == nullptr || !(Length > 0.0))
        return 0.0;
    return StartPoint->GetDistance(x, y) / Length;
}

// Accepts t slightly outside 0 to 1 and does not clamp it, so the result may lie a hair beyond an
// end. A NaN t fails the comparison and is refused.
bool CFEMSegmentLine::GetPoint(double t, double& x, double& y)
{
    if (!(-kTolerance < t && t < 1.0 + kTolerance) || StartPoint == nullptr)
        return false;
    x = StartPoint->X + t * dX;
    y = StartPoint->Y + t * dY;
    return true;
}

void CFEMSegmentLine::GetArrowPoints(double length, double width, double& x1, double& y1, double& x2, double& y2,
                                     double& x3, double& y3, double& x4, double& y4)
{
    if (StartPoint == nullptr || EndPoint == nullptr)
        return;
    const double mx = (StartPoint->X + EndPoint->X) / 2.0;
    const double my = (StartPoint->Y + EndPoint->Y) / 2.0;
    // Without length the arrow gets a zero direction instead of a division by zero.
    const double ux = Length > 0.0 ? dX / Length : 0.0;
    const double uy = Length > 0.0 ? dY / Length : 0.0;
    ArrowPoints(mx, my, ux, uy, length, width, x1, y1, x2, y2, x3, y3, x4, y4);
}

void CFEMSegmentLine::UpdateData()
{
    // With a node missing, the previously cached values stay in place.
    if (StartPoint == nullptr || EndPoint == nullptr)
        return;
    MinX = std::min(StartPoint->X, EndPoint->X);
    MaxX = std::max(StartPoint->X, EndPoint->X);
    MinY = std::min(StartPoint->Y, EndPoint->Y);
    MaxY = std::max(StartPoint->Y, EndPoint->Y);
    dX = EndPoint->X - StartPoint->X;
    dY = EndPoint->Y - StartPoint->Y;
    Length = std::sqrt(dX * dX + dY * dY);
}
