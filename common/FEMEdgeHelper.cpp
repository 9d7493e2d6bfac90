/*
 * Answers distance, point-on-edge and crossing questions for a straight segment. The coordinate
 * constructors run UpdateData, which derives the box, length, differences and slope that the
 * distance and point tests then read. The end points are public but UpdateData is private, so an
 * edge with new ends should be built anew and assigned. Edges nearly parallel to an axis take
 * their own branches, because the slope is stored as 0 for them.
 */
#include "FEMEdgeHelper.h"

#include "FEMArcHelper.h"
#include "FEMGeometryTools.h"

#include <algorithm>
#include <cmath>

using namespace FEMGeometry;

namespace
{
// Pulls a position within kTolerance of 0 or 1 onto that value, so that rounding does not lose a
// crossing at an end point; other values pass unchanged.
double Snap(double v)
{
    if (std::fabs(v) < kTolerance)
        return 0.0;
    if (std::fabs(v - 1.0) < kTolerance)
        return 1.0;
    return v;
}

// Angle between two directions, folded into [0, pi].
double AngleBetween(double ax, double ay, double bx, double by)
{
    // Each atan2 lies within [-pi, pi], so the raw difference can reach 2 pi. Directions at 170
    // and -170 degrees differ by 340, which folds to 20.
    double angle = std::fabs(std::atan2(ay, ax) - std::atan2(by, bx));
    if (angle > kPi)
        angle = k2Pi - angle;
    return angle;
}
}  // namespace

CFEMEdgeHelper::CFEMEdgeHelper()
    : MinX(0.0), MaxX(0.0), MinY(0.0), MaxY(0.0), Length(0.0), dX(0.0), dY(0.0), M(0.0)
{
}

CFEMEdgeHelper::CFEMEdgeHelper(const double& x1, const double& y1, const double& x2, const double& y2)
    : StartPoint(0, x1, y1), EndPoint(0, x2, y2)
{
    UpdateData();
}

CFEMEdgeHelper::CFEMEdgeHelper(const CFEMNodeHelper& start, const CFEMNodeHelper& end)
    : StartPoint(0, start.X, start.Y), EndPoint(0, end.X, end.Y)
{
    UpdateData();
}

CFEMEdgeHelper::CFEMEdgeHelper(CFEMEdgeHelper const& other) = default;

CFEMEdgeHelper& CFEMEdgeHelper::operator=(CFEMEdgeHelper const& other) = default;

CFEMEdgeHelper::~CFEMEdgeHelper() {}

void CFEMEdgeHelper::UpdateData()
{
    MinX = std::min(StartPoint.X, EndPoint.X);
    MaxX = std::max(StartPoint.X, EndPoint.X);
    MinY = std::min(StartPoint.Y, EndPoint.Y);
    MaxY = std::max(StartPoint.Y, EndPoint.Y);
    dX = EndPoint.X - StartPoint.X;
    dY = EndPoint.Y - StartPoint.Y;
    Length = std::sqrt(dX * dX + dY * dY);
    // A vertical edge also gets 0 here, so M alone does not describe the edge: check dX and dY
    // before using it.
    M = (std::fabs(dX) >= kTolerance && std::fabs(dY) >= kTolerance) ? dY / dX : 0.0;
}

bool CFEMEdgeHelper::FootOnEdge(double x, double y) const
{
    // Alpha is the angle at the start between the edge and the point, beta the same at the end.
    // For the edge (0,0)-(4,4) and the point (3,1) both are about 26.6 degrees, so the foot (2,2)
    // lies between the ends.
    const double alpha = AngleBetween(x - StartPoint.X, y - StartPoint.Y, dX, dY);
    const double beta = AngleBetween(x - EndPoint.X, y - EndPoint.Y, -dX, -dY);
    return alpha == 0.0 || beta == 0.0 || (alpha <= kHalfPi && beta <= kHalfPi);
}

double CFEMEdgeHelper::GetDistance(const double& x, const double& y) const
{
    // With M at 0 the line formula below would treat a vertical edge as horizontal, so
    // axis-parallel edges use a coordinate difference and a range check.
    if (std::fabs(dX) < kTolerance)
        return (MinY <= y && y <= MaxY) ? std::fabs(x - StartPoint.X) : -1.0;
    if (std::fabs(dY) < kTolerance)
        return (MinX <= x && x <= MaxX) ? std::fabs(y - StartPoint.Y) : -1.0;
    // The vertical gap to the line, scaled to the perpendicular. For the edge (0,0)-(4,4) and the
    // point (3,1) the gap is 2 and the distance 2 / sqrt(2), about 1.41.
    const double distance = std::fabs(StartPoint.Y + (x - StartPoint.X) * M - y) / std::sqrt(M * M + 1.0);
    return FootOnEdge(x, y) ? distance : -1.0;
}

double CFEMEdgeHelper::GetDistance(const CFEMNodeHelper& node) const
{
    return GetDistance(node.X, node.Y);
}

int CFEMEdgeHelper::GetDistance(const double& x, const double& y, double& distance) const
{
    if (std::fabs(dX) < kTolerance)
    {
        // The output stays unwritten here, while the sloped case below writes it even when it
        // returns 0; read it only after a result of 1.
        if (!(MinY <= y && y <= MaxY))
            return 0;
        distance = x - StartPoint.X;
        return 1;
    }
    if (std::fabs(dY) < kTolerance)
    {
        if (!(MinX <= x && x <= MaxX))
            return 0;
        distance = y - StartPoint.Y;
        return 1;
    }
    // Positive when the point lies below the line; swapping the edge's ends does not change the
    // sign.
    distance = ((x - StartPoint.X) * M + StartPoint.Y - y) / std::sqrt(M * M + 1.0);
    return FootOnEdge(x, y) ? 1 : 0;
}

int CFEMEdgeHelper::GetDistance(const CFEMNodeHelper& node, double& distance) const
{
    return GetDistance(node.X, node.Y, distance);
}

int CFEMEdgeHelper::GetCross(const double& x1, const double& y1, const double& x2, const double& y2, double& t,
                             double& s) const
{
    // Solves StartPoint + t*a = (x1, y1) + s*b by determinants. For this edge (0,0)-(4,0) and the
    // other (1,-1)-(1,1), det is 8, t is 0.25 and s is 0.5.
    const double ax = EndPoint.X - StartPoint.X, ay = EndPoint.Y - StartPoint.Y;
    const double bx = x2 - x1, by = y2 - y1;
    const double wx = StartPoint.X - x1, wy = StartPoint.Y - y1;
    const double det = ax * by - ay * bx;
    // Parallel edges, overlapping ones included, report no crossing and leave t and s untouched.
    if (det == 0.0)
        return 0;
    t = (wy * bx - wx * by) / det;
    s = (wy * ax - wx * ay) / det;
    return (0.0 <= t && t <= 1.0 && 0.0 <= s && s <= 1.0) ? 1 : 0;
}

int CFEMEdgeHelper::GetCross(const CFEMEdgeHelper& edge, double& t, double& s) const
{
    double tt = 0.0, ss = 0.0;
    const double x1 = edge.StartPoint.X, y1 = edge.StartPoint.Y, x2 = edge.EndPoint.X, y2 = edge.EndPoint.Y;
    const double ax = EndPoint.X - StartPoint.X, ay = EndPoint.Y - StartPoint.Y;
    const double det = ax * (y2 - y1) - ay * (x2 - x1);
    if (det == 0.0)
        return 0;
    // The result is ignored on purpose: a position just outside 0..1 may still count once snapped,
    // so the range is judged again below.
    GetCross(x1, y1, x2, y2, tt, ss);
    t = Snap(tt);
    s = Snap(ss);
    return (0.0 <= t && t <= 1.0 && 0.0 <= s && s <= 1.0) ? 1 : 0;
}

int CFEMEdgeHelper::GetCross(const CFEMArcHelper& arc, double& t1, double& t2) const
{
    return arc.GetCross(*this, t1, t2);
}

void CFEMEdgeHelper::GetArrowPoints(double length, double width, double& x1, double& y1, double& x2, double& y2,
                                    double& x3, double& y3, double& x4, double& y4) const
{
    const double mx = (StartPoint.X + EndPoint.X) / 2.0, my = (StartPoint.Y + EndPoint.Y) / 2.0;
    // An edge of zero length passes a zero direction instead of dividing by zero.
    const double ux = Length > 0.0 ? dX / Length : 0.0;
    const double uy = Length > 0.0 ? dY / Length : 0.0;
    ArrowPoints(mx, my, ux, uy, length, width, x1, y1, x2, y2, x3, y3, x4, y4);
}

int CFEMEdgeHelper::PtInEdge(double x, double y, double tolerance) const
{
    if (!(MinX - tolerance <= x && x <= MaxX + tolerance && MinY - tolerance <= y && y <= MaxY + tolerance))
        return 0;
    if (std::fabs(dX) < kTolerance && std::fabs(x - StartPoint.X) <= tolerance)
        return 1;
    if (std::fabs(dY) < kTolerance && std::fabs(y - StartPoint.Y) <= tolerance)
        return 1;
    if (std::fabs(dX) < kTolerance || std::fabs(dY) < kTolerance)
        return 0;
    // On the line, the relative positions along x and y are equal. The tolerance is compared with
    // a fraction of the edge here: for (0,0)-(10,20) and the point (5,11) the difference is 0.55 -
    // 0.5 = 0.05.
    return std::fabs((x - StartPoint.X) / dX - (y - StartPoint.Y) / dY) <= tolerance ? 1 : 0;
}

int CFEMEdgeHelper::PtInEdge2(double x, double y, double tolerance) const
{
    if (!(MinX - tolerance <= x && x <= MaxX + tolerance && MinY - tolerance <= y && y <= MaxY + tolerance))
        return 0;
    if (std::fabs(dX) < kTolerance && std::fabs(x - StartPoint.X) <= tolerance)
        return 1;
    if (std::fabs(dY) < kTolerance && std::fabs(y - StartPoint.Y) <= tolerance)
        return 1;
    // Here the tolerance is a length. For (0,0)-(10,20) and the point (5,11) the distance is 1 /
    // sqrt(5), about 0.45, where PtInEdge compares 0.05.
    const double distance = std::fabs(StartPoint.Y + (x - StartPoint.X) * M - y) / std::sqrt(M * M + 1.0);
    return (distance <= tolerance && FootOnEdge(x, y)) ? 1 : 0;
}
