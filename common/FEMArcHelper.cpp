/*
 * Builds circular arcs from three points, from start, centre and end, or from centre, angles and
 * radius, and intersects them with edges and other arcs. The setters fill the same public fields
 * and the queries read them without recomputing, so a field changed by hand leaves the others
 * stale. Crossings are first found on the full circle, then kept only where their unwrapped angle
 * lies between the start and the unwrapped end angle. Valid gates the crossings and the point
 * test.
 */
#include "FEMArcHelper.h"

#include "FEMEdgeHelper.h"
#include "FEMGeometryTools.h"

#include <cmath>

using namespace FEMGeometry;

namespace
{
// Puts a position within kTolerance of either edge end exactly on 0 or 1, so callers can compare
// ends exactly; other values pass unchanged.
double Snap(double v)
{
    if (std::fabs(v) < kTolerance)
        return 0.0;
    if (std::fabs(v - 1.0) < kTolerance)
        return 1.0;
    return v;
}

// An angle brought into [-pi, pi], the range of the angles computed about a centre; angles within
// the tolerance of a half turn keep their side (180 degrees stays pi, -180 stays -pi).
double NormaliseAngle(double angle)
{
    if (!std::isfinite(angle))
        return angle;
    // fmod keeps the sign and leaves a magnitude below 2 pi, so one correction is enough: 270
    // degrees becomes -90, and -200 becomes 160.
    angle = std::fmod(angle, k2Pi);
    if (angle > kPi + kTolerance)
        angle -= k2Pi;
    else if (angle < -kPi - kTolerance)
        angle += k2Pi;
    return angle;
}
}  // namespace

// The coordinate constructors delegate here, and Valid stays false until a setter accepts its
// input.
CFEMArcHelper::CFEMArcHelper() : Radius(0.0), StartAngle(0.0), MiddleAngle(0.0), EndAngle(0.0), Valid(false) {}

CFEMArcHelper::CFEMArcHelper(const double& x1, const double& y1, const double& x2, const double& y2,
                             const double& x3, const double& y3)
    : CFEMArcHelper()
{
    SetPoints(x1, y1, x2, y2, x3, y3);
}

CFEMArcHelper::CFEMArcHelper(const CFEMNodeHelper& first, const CFEMNodeHelper& middle, const CFEMNodeHelper& last)
    : CFEMArcHelper()
{
    SetPoints(first.X, first.Y, middle.X, middle.Y, last.X, last.Y);
}

CFEMArcHelper::CFEMArcHelper(CFEMArcHelper const& other) = default;

CFEMArcHelper& CFEMArcHelper::operator=(CFEMArcHelper const& other) = default;

CFEMArcHelper::~CFEMArcHelper() {}

// Must run after StartAngle and EndAngle are both set, since it derives the middle from them alone
// and ignores MiddlePoint.
void CFEMArcHelper::SetMiddleAngle()
{
    MiddleAngle = MiddleAngleOf(StartAngle, EndAngle);
}

void CFEMArcHelper::SetPoints(double x1, double y1, double x2, double y2, double x3, double y3)
{
    MiddlePoint.X = x2;
    MiddlePoint.Y = y2;
    // k is twice the signed area of the triangle, positive when the points already turn
    // counter-clockwise. (1, 0), (0, 1), (-1, 0) give k = 2 and keep their order; passed in
    // reverse they give -2 and the ends are swapped.
    const double k = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    if (k > 0.0)
    {
        StartPoint.X = x1;
        StartPoint.Y = y1;
        EndPoint.X = x3;
        EndPoint.Y = y3;
    }
    else
    {
        StartPoint.X = x3;
        StartPoint.Y = y3;
        EndPoint.X = x1;
        EndPoint.Y = y1;
    }
    double cx = 0.0, cy = 0.0, radius = 0.0;
    Valid = CircleThrough(x1, y1, x2, y2, x3, y3, cx, cy, radius);
    if (!Valid)
    {
        // Without a circle the centre falls back to the midpoint of the first and last points, and
        // radius and angles are zeroed so that nothing remains of an earlier arc.
        CenterPoint.X = (x1 + x3) / 2.0;
        CenterPoint.Y = (y1 + y3) / 2.0;
        Radius = 0.0;
        StartAngle = MiddleAngle = EndAngle = 0.0;
        return;
    }
    CenterPoint.X = cx;
    CenterPoint.Y = cy;
    Radius = radius;
    StartAngle = AngleAbout(StartPoint.X, StartPoint.Y, cx, cy);
    EndAngle = AngleAbout(EndPoint.X, EndPoint.Y, cx, cy);
    // MiddlePoint stays the point that was passed in, so it need not lie at MiddleAngle.
    SetMiddleAngle();
}

void CFEMArcHelper::SetMiddlePoint(double startX, double startY, double centerX, double centerY, double endX,
                                   double endY)
{
    StartPoint.X = startX;
    StartPoint.Y = startY;
    CenterPoint.X = centerX;
    CenterPoint.Y = centerY;
    EndPoint.X = endX;
    EndPoint.Y = endY;
    // The radius comes from the start point alone. The end point is stored as given, even at
    // another distance from the centre, and contributes only its angle.
    Radius = std::hypot(startX - centerX, startY - centerY);
    StartAngle = AngleAbout(startX, startY, centerX, centerY);
    EndAngle = AngleAbout(endX, endY, centerX, centerY);
    SetMiddleAngle();
    MiddlePoint.X = centerX + Radius * std::cos(MiddleAngle);
    MiddlePoint.Y = centerY + Radius * std::sin(MiddleAngle);
    Valid = std::isfinite(Radius) && Radius > 0.0;
}

void CFEMArcHelper::SetMiddlePoint(CFEMNodeHelper start, CFEMNodeHelper center, CFEMNodeHelper end)
{
    SetMiddlePoint(start.X, start.Y, center.X, center.Y, end.X, end.Y);
}

void CFEMArcHelper::SetMiddlePoint(double centerX, double centerY, double startAngle, double endAngle,
                                   double radius)
{
    CenterPoint.X = centerX;
    CenterPoint.Y = centerY;
    Radius = radius;
    // Both angles are normalised before the middle angle and the three points are derived, so all
    // of them rest on the stored values.
    StartAngle = NormaliseAngle(startAngle);
    EndAngle = NormaliseAngle(endAngle);
    SetMiddleAngle();
    StartPoint.X = centerX + radius * std::cos(StartAngle);
    StartPoint.Y = centerY + radius * std::sin(StartAngle);
    MiddlePoint.X = centerX + radius * std::cos(MiddleAngle);
    MiddlePoint.Y = centerY + radius * std::sin(MiddleAngle);
    EndPoint.X = centerX + radius * std::cos(EndAngle);
    EndPoint.Y = centerY + radius * std::sin(EndAngle);
    Valid = std::isfinite(radius) && radius > 0.0 && std::isfinite(StartAngle) && std::isfinite(EndAngle);
}

void CFEMArcHelper::SetMiddlePointDeg(double centerX, double centerY, double startAngle, double endAngle,
                                      double radius)
{
    // This is 1/180, so 90 degrees becomes pi / 2.
    const double toRadians = 0.005555555555555556;
    SetMiddlePoint(centerX, centerY, startAngle * kPi * toRadians, endAngle * kPi * toRadians, radius);
}

double CFEMArcHelper::GetStartAngleDeg() const
{
    return StartAngle * 180.0 / kPi;
}

double CFEMArcHelper::GetMiddleAngleDeg() const
{
    return MiddleAngle * 180.0 / kPi;
}

double CFEMArcHelper::GetEndAngleDeg() const
{
    return EndAngle * 180.0 / kPi;
}

// The result is the sweep angle and does not depend on Radius: start 0 and middle pi / 2 give pi.
// Multiply by Radius for a length.
double CFEMArcHelper::GetArcLength() const
{
    return 2.0 * (MiddleAngle - StartAngle);
}

double CFEMArcHelper::UnwrappedAngle(double x, double y) const
{
    return UnwrapPointAngle(AngleAbout(x, y, CenterPoint.X, CenterPoint.Y), StartAngle, EndAngle);
}

double CFEMArcHelper::UnwrappedEndAngle() const
{
    return UnwrapEndAngle(StartAngle, EndAngle);
}

namespace
{
// Roots of the edge's carrier line on the arc's circle, with whether each counts and its
// position along the edge.
struct EdgeRoots
{
    int Count = 0;
    bool Counts[2] = {false, false};
    double T[2] = {0.0, 0.0};
};

EdgeRoots EdgeArcRoots(const CFEMArcHelper& arc, const CFEMEdgeHelper& edge)
{
    EdgeRoots result;
    // An invalid arc reports no roots, which makes both edge crossing methods return 0.
    if (!arc.IsValid())
        return result;
    const double x1 = edge.StartPoint.X, y1 = edge.StartPoint.Y, x2 = edge.EndPoint.X, y2 = edge.EndPoint.Y;
    const bool vertical = std::fabs(edge.dX) < kTolerance;
    const bool horizontal = !vertical && std::fabs(edge.dY) < kTolerance;
    const LineCircleRoots roots =
        LineCircleCross(x1, y1, x2, y2, edge.dX, edge.dY, arc.CenterPoint.X, arc.CenterPoint.Y, arc.Radius);
    // EndAngle can be numerically below StartAngle, as in an arc from 170 to -170 degrees;
    // comparing with the raw end would then reject every root.
    const double end = arc.UnwrappedEndAngle();
    result.Count = roots.Count;
    for (int i = 0; i < roots.Count; ++i)
    {
        const double x = roots.X[i], y = roots.Y[i];
        const bool inX = edge.MinX - kTolerance <= x && x <= edge.MaxX + kTolerance;
        const bool inY = edge.MinY - kTolerance <= y && y <= edge.MaxY + kTolerance;
        // For an axis-parallel edge only the coordinate that varies along it is tested; a slanted
        // edge needs both.
        const bool inBounds = vertical ? inY : (horizontal ? inX : (inX && inY));
        const double angle = arc.UnwrappedAngle(x, y);
        result.Counts[i] = inBounds && arc.StartAngle <= angle && angle <= end;
        // The position is measured along x unless the edge has next to no x extent, where that
        // division would break down. An edge from x = 2 to x = 6 with a root at x = 3 gives 0.25.
        if (vertical || (i == 1 && !horizontal && std::fabs(x2 - x1) <= kTolerance))
            result.T[i] = (y - y1) / (y2 - y1);
        else
            result.T[i] = (x - x1) / (x2 - x1);
    }
    return result;
}
}  // namespace

// Both outputs are reset to -1 first, so a position without a crossing reads as -1.
int CFEMArcHelper::GetCross(const CFEMEdgeHelper& edge, double& t1, double& t2) const
{
    t1 = -1.0;
    t2 = -1.0;
    const EdgeRoots roots = EdgeArcRoots(*this, edge);
    double found[2];
    int count = 0;
    for (int i = 0; i < roots.Count; ++i)
        if (roots.Counts[i])
            found[count++] = Snap(roots.T[i]);
    if (count == 1)
        t1 = found[0];
    else if (count == 2)
    {
        t1 = std::fmin(found[0], found[1]);
        t2 = std::fmax(found[0], found[1]);
    }
    return count;
}

// Positions keep the order of the roots, and a lone second root is moved into t1. Callers must go
// by the returned count, as the outputs are not reset.
int CFEMArcHelper::GetCross2(const CFEMEdgeHelper& edge, double& t1, double& t2) const
{
    const EdgeRoots roots = EdgeArcRoots(*this, edge);
    int count = 0;
    if (roots.Count > 0 && roots.Counts[0])
    {
        t1 = roots.T[0];
        ++count;
    }
    if (roots.Count > 1 && roots.Counts[1])
    {
        if (count == 0)
            t1 = roots.T[1];
        else
            t2 = roots.T[1];
        ++count;
    }
    return count;
}

int CFEMArcHelper::CrossArc(const CFEMArcHelper& arc, double& x1, double& y1, double& x2, double& y2,
                            bool touching) const
{
    if (!Valid || !arc.Valid)
        return 0;
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0, h = 0.0;
    if (!CircleCircleCross(CenterPoint.X, CenterPoint.Y, Radius, arc.CenterPoint.X, arc.CenterPoint.Y, arc.Radius,
                           touching, ax, ay, bx, by, h))
        return 0;
    // From here the outputs hold the crossings of the full circles even if the arcs miss them, so
    // only as many points as the returned count are meaningful.
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    const double end = UnwrappedEndAngle(), otherEnd = arc.UnwrappedEndAngle();
    // A crossing counts only if it lies within the sweep of both arcs, each measured against its
    // own start.
    auto counts = [&](double x, double y) {
        const double a = UnwrappedAngle(x, y);
        const double b = arc.UnwrappedAngle(x, y);
        return StartAngle <= a && a <= end && arc.StartAngle <= b && b <= otherEnd;
    };
    const bool countsA = counts(ax, ay);
    const bool countsB = counts(bx, by);
    if (countsA && countsB)
        return 2;
    if (countsA)
        return 1;
    // The second point replaces the first only when h exceeds kTolerance; otherwise the first
    // point alone decides.
    if (countsB && h > kTolerance)
    {
        x1 = bx;
        y1 = by;
        return 1;
    }
    return 0;
}

int CFEMArcHelper::GetCross(const CFEMArcHelper& arc, double& x1, double& y1, double& x2, double& y2) const
{
    return CrossArc(arc, x1, y1, x2, y2, true);
}

int CFEMArcHelper::GetCross2(const CFEMArcHelper& arc, double& x1, double& y1, double& x2, double& y2) const
{
    return CrossArc(arc, x1, y1, x2, y2, false);
}

void CFEMArcHelper::GetArrowPoints(double length, double width, double& x1, double& y1, double& x2, double& y2,
                                   double& x3, double& y3, double& x4, double& y4) const
{
    const double cx = EndPoint.X - StartPoint.X, cy = EndPoint.Y - StartPoint.Y;
    const double chord = std::sqrt(cx * cx + cy * cy);
    // The arrow sits at MiddlePoint and follows the chord from start to end: a chord of (3, 4)
    // gives (0.6, 0.8). Coinciding ends give a zero direction instead of a division by zero.
    const double ux = chord > 0.0 ? cx / chord : 0.0;
    const double uy = chord > 0.0 ? cy / chord : 0.0;
    ArrowPoints(MiddlePoint.X, MiddlePoint.Y, ux, uy, length, width, x1, y1, x2, y2, x3, y3, x4, y4);
}

int CFEMArcHelper::PtInArc(double x, double y, double tolerance) const
{
    if (!Valid)
        return 0;
    // The caller's tolerance is applied to the distance from the circle: with radius 5 and
    // tolerance 0.1, a point 5.05 from the centre passes and one at 5.2 does not.
    if (std::fabs(Radius - std::hypot(x - CenterPoint.X, y - CenterPoint.Y)) > tolerance)
        return 0;
    return ArcClosed(UnwrappedAngle(x, y), StartAngle, UnwrappedEndAngle()) ? 1 : 0;
}
