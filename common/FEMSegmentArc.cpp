/*
 * Builds a circular arc from three borrowed points and answers distance, crossing, direction and
 * position queries on it. UpdateData derives the centre, radius, angles, sweep, length and box,
 * and the queries read those cached values, so it must run again after a point moves. It also
 * makes the arc run counter-clockwise, which the angle comparisons rely on. An end angle below the
 * start angle means the arc passes the place where angles start over, and a full turn is added
 * before comparing.
 */
#include "FEMSegmentArc.h"

#include "FEMGeometryTools.h"
#include "FEMNodeHelper.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace FEMGeometry;

CFEMSegmentArc::CFEMSegmentArc()
    : CFEMSegment(2, 0), MiddlePoint(nullptr), ArcLength(0.0), StartAngle(0.0), MiddleAngle(0.0), EndAngle(0.0),
      Radius(0.0), CenterPointX(0.0), CenterPointY(0.0), Valid(false)
{
}

// UpdateData may exchange the ends, so StartPoint can differ from the start passed in.
CFEMSegmentArc::CFEMSegmentArc(int number, CFEMNodeHelper* start, CFEMNodeHelper* middle, CFEMNodeHelper* end)
    : CFEMSegmentArc()
{
    Number = number;
    StartPoint = start;
    MiddlePoint = middle;
    EndPoint = end;
    UpdateData();
}

CFEMSegmentArc::CFEMSegmentArc(CFEMSegmentArc* other) : CFEMSegmentArc()
{
    if (other != nullptr)
        *this = *other;
}

CFEMSegmentArc::CFEMSegmentArc(CFEMSegmentArc const& other)
    : CFEMSegment(other), MiddlePoint(other.MiddlePoint), ArcLength(other.ArcLength), StartAngle(other.StartAngle),
      MiddleAngle(other.MiddleAngle), EndAngle(other.EndAngle), Radius(other.Radius),
      CenterPointX(other.CenterPointX), CenterPointY(other.CenterPointY), Valid(other.Valid)
{
}

CFEMSegmentArc& CFEMSegmentArc::operator=(CFEMSegmentArc const& other)
{
    CFEMSegment::operator=(other);
    MiddlePoint = other.MiddlePoint;
    ArcLength = other.ArcLength;
    StartAngle = other.StartAngle;
    MiddleAngle = other.MiddleAngle;
    EndAngle = other.EndAngle;
    Radius = other.Radius;
    CenterPointX = other.CenterPointX;
    CenterPointY = other.CenterPointY;
    Valid = other.Valid;
    return *this;
}

CFEMSegmentArc::~CFEMSegmentArc() {}

double CFEMSegmentArc::GetStartAngleDeg() const
{
    return StartAngle * 180.0 / kPi;
}

double CFEMSegmentArc::GetMiddleAngleDeg() const
{
    return MiddleAngle * 180.0 / kPi;
}

double CFEMSegmentArc::GetEndAngleDeg() const
{
    return EndAngle * 180.0 / kPi;
}

// Puts the point's angle on the same scale as StartAngle and UnwrappedEndAngle, so that plain
// comparisons work on arcs that pass the wrap.
double CFEMSegmentArc::UnwrappedAngle(double x, double y) const
{
    return UnwrapPointAngle(AngleAbout(x, y, CenterPointX, CenterPointY), StartAngle, EndAngle);
}

// With a start of 3 and an end of 1 this gives 1 + 6.28 = 7.28, so the end lies above the start.
double CFEMSegmentArc::UnwrappedEndAngle() const
{
    return UnwrapEndAngle(StartAngle, EndAngle);
}

CFEMSegment* CFEMSegmentArc::Clone()
{
    return new CFEMSegmentArc(*this);
}

CFEMSegment* CFEMSegmentArc::GetCopy(std::vector<CFEMNodeHelper*>* nodes, double tolerance, bool byNumber)
{
    if (nodes == nullptr || StartPoint == nullptr || MiddlePoint == nullptr || EndPoint == nullptr)
        return nullptr;
    std::vector<CFEMNodeHelper*> bound = BindNodes(nodes, {StartPoint, MiddlePoint, EndPoint}, tolerance, byNumber);
    CFEMSegmentArc* copy = new CFEMSegmentArc(*this);
    copy->StartPoint = bound[0];
    copy->MiddlePoint = bound[1];
    copy->EndPoint = bound[2];
    // Matched points may sit slightly off the originals, so the copied angles, radius and box are
    // derived afresh. This can also exchange the copy's ends.
    copy->UpdateData();
    return copy;
}

bool CFEMSegmentArc::GetDistance(CFEMNodeHelper* node, double& distance)
{
    if (node == nullptr)
        return false;
    return GetDistance(node->X, node->Y, distance);
}

// Measures along the radius, and only where the point's direction falls within the sweep;
// elsewhere it returns false and leaves distance alone. With centre (0, 0), radius 5 and the point
// (0, 3), the result is |5 - 3| = 2 if the arc covers that direction.
bool CFEMSegmentArc::GetDistance(const double& x, const double& y, double& distance)
{
    if (!Valid)
        return false;
    const double angle = UnwrappedAngle(x, y);
    if (ArcClosed(angle, StartAngle, UnwrappedEndAngle()))
    {
        distance = std::fabs(Radius - std::hypot(x - CenterPointX, y - CenterPointY));
        return true;
    }
    return false;
}

bool CFEMSegmentArc::PtInSegment(CFEMNodeHelper* node, const double& tolerance)
{
    if (node == nullptr)
        return false;
    return PtInSegment(node->X, node->Y, tolerance);
}

bool CFEMSegmentArc::PtInSegment(const double& x, const double& y, const double& tolerance)
{
    if (!Valid)
        return false;
    if (std::fabs(Radius - std::hypot(x - CenterPointX, y - CenterPointY)) > tolerance)
        return false;
    return ArcClosed(UnwrappedAngle(x, y), StartAngle, UnwrappedEndAngle());
}

// Appends three entries even when points are missing, so callers must expect nulls.
void CFEMSegmentArc::GetNodes(std::vector<CFEMNodeHelper*>* nodes)
{
    if (nodes == nullptr)
        return;
    nodes->push_back(StartPoint);
    nodes->push_back(MiddlePoint);
    nodes->push_back(EndPoint);
}

void CFEMSegmentArc::SetNodes(std::vector<CFEMNodeHelper*>* nodes)
{
    if (nodes == nullptr || nodes->size() != 3)
        return;
    StartPoint = (*nodes)[0];
    MiddlePoint = (*nodes)[1];
    EndPoint = (*nodes)[2];
    UpdateData();
}

bool CFEMSegmentArc::GetCrossPoints(CFEMSegment* other, std::vector<double>* xs, std::vector<double>* ys,
                                    bool endPoints)
{
    if (xs == nullptr || ys == nullptr)
        return false;
    return CrossPoints(other, xs, ys, nullptr, endPoints);
}

bool CFEMSegmentArc::GetCrossPoints(CFEMSegment* other, std::vector<double>* positions, bool endPoints)
{
    if (positions == nullptr)
        return false;
    return CrossPoints(other, nullptr, nullptr, positions, endPoints);
}

// Shared by both GetCrossPoints overloads: they pass either positions or both coordinate lists,
// and append relies on that. Results are added behind what the lists already hold.
bool CFEMSegmentArc::CrossPoints(CFEMSegment* other, std::vector<double>* xs, std::vector<double>* ys,
                                 std::vector<double>* positions, bool endPoints)
{
    if (other == nullptr || !Valid)
        return false;
    if (!endPoints && !IntersectObject(other))
        return false;
    const double endUnwrapped = UnwrappedEndAngle();
    int found = 0;
    auto append = [&](double angle, double x, double y) {
        // A position here is the unwrapped angle in radians, not a fraction from 0 to 1.
        if (positions != nullptr)
            positions->push_back(angle);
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
        const LineCircleRoots roots = LineCircleCross(os->X, os->Y, oe->X, oe->Y, oe->X - os->X, oe->Y - os->Y,
                                                      CenterPointX, CenterPointY, Radius);
        for (int i = 0; i < roots.Count; ++i)
        {
            const double angle = UnwrappedAngle(roots.X[i], roots.Y[i]);
            // Without endPoints a crossing at this arc's own ends is dropped, while the line's
            // ends still count.
            if ((endPoints || ArcInterior(angle, StartAngle, endUnwrapped)) && LineClosed(roots.T[i]))
                append(angle, roots.X[i], roots.Y[i]);
        }
    }
    else if (other->GetType() == 2)
    {
        CFEMSegmentArc* arc = dynamic_cast<CFEMSegmentArc*>(other);
        if (arc == nullptr || !arc->Valid)
            return false;
        double px[2], py[2], h = 0.0;
        if (!CircleCircleCross(CenterPointX, CenterPointY, Radius, arc->CenterPointX, arc->CenterPointY, arc->Radius,
                               true, px[0], py[0], px[1], py[1], h))
            return false;
        const double otherEnd = arc->UnwrappedEndAngle();
        for (int i = 0; i < 2; ++i)
        {
            const double angle = UnwrappedAngle(px[i], py[i]);
            const double otherAngle = arc->UnwrappedAngle(px[i], py[i]);
            if (ArcInterior(angle, StartAngle, endUnwrapped) &&
                (endPoints || ArcClosed(otherAngle, arc->StartAngle, otherEnd)))
                append(angle, px[i], py[i]);
        }
    }
    return found > 0;
}

bool CFEMSegmentArc::IsSegmentPoint(CFEMNodeHelper* node)
{
    return node != nullptr && (node == StartPoint || node == MiddlePoint || node == EndPoint);
}

bool CFEMSegmentArc::IsNullSegment()
{
    if (StartPoint == nullptr || MiddlePoint == nullptr || EndPoint == nullptr)
        return true;
    if (StartPoint == MiddlePoint || StartPoint == EndPoint || MiddlePoint == EndPoint)
        return true;
    return !Valid;
}

void CFEMSegmentArc::SetNodesOrder(std::vector<CFEMNodeHelper*>* nodes)
{
    if (nodes == nullptr || !Valid)
        return;
    // Keys are gathered first, so a null node ends the call with the list unchanged.
    std::vector<std::pair<double, CFEMNodeHelper*>> keyed;
    keyed.reserve(nodes->size());
    for (CFEMNodeHelper* node : *nodes)
    {
        if (node == nullptr)
            return;
        double key = AngleAbout(node->X, node->Y, CenterPointX, CenterPointY);
        // Past the wrap a turn is added: with start 3 and end 1, a node at 0.5 gets 6.78 and sorts
        // after one at 3.1. The tolerance keeps a node at the start from jumping to the end
        // through rounding.
        if (EndAngle < StartAngle && key < StartAngle - kTolerance)
            key += k2Pi;
        keyed.emplace_back(key, node);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const std::pair<double, CFEMNodeHelper*>& a, const std::pair<double, CFEMNodeHelper*>& b) {
                         return a.first < b.first;
                     });
    for (size_t i = 0; i < keyed.size(); ++i)
        (*nodes)[i] = keyed[i].second;
}

// When GetNormal fails the local zero is returned, so 0 may also mean that there is no normal.
double CFEMSegmentArc::GetNormalX(double x, double y)
{
    double nx = 0.0, ny = 0.0;
    GetNormal(x, y, nx, ny);
    return nx;
}

double CFEMSegmentArc::GetNormalY(double x, double y)
{
    double nx = 0.0, ny = 0.0;
    GetNormal(x, y, nx, ny);
    return ny;
}

double CFEMSegmentArc::GetTangentX(double x, double y)
{
    double tx = 0.0, ty = 0.0;
    GetTangent(x, y, tx, ty);
    return tx;
}

double CFEMSegmentArc::GetTangentY(double x, double y)
{
    double tx = 0.0, ty = 0.0;
    GetTangent(x, y, tx, ty);
    return ty;
}

// Unit vector away from the centre, taken at (x, y) even if that is off the arc. With centre (0,
// 0), the point (3, 4) gives (0.6, 0.8). On failure nx and ny are untouched.
bool CFEMSegmentArc::GetNormal(double x, double y, double& nx, double& ny)
{
    const double rho = std::hypot(x - CenterPointX, y - CenterPointY);
    if (!Valid || !(rho > 0.0))
        return false;
    nx = (x - CenterPointX) / rho;
    ny = (y - CenterPointY) / rho;
    return true;
}

// The normal turned a quarter turn counter-clockwise, the direction of travel from start to end:
// (3, 4) about (0, 0) gives (-0.8, 0.6).
bool CFEMSegmentArc::GetTangent(double x, double y, double& tx, double& ty)
{
    const double rho = std::hypot(x - CenterPointX, y - CenterPointY);
    if (!Valid || !(rho > 0.0))
        return false;
    tx = -(y - CenterPointY) / rho;
    ty = (x - CenterPointX) / rho;
    return true;
}

// Inverse of GetPoint for points on the arc. With start 3, end 1 and a sweep of 4.28, angle 1
// gives r = -2, then 4.28, so the result is 1. Nothing is clamped, and an invalid arc gives 0, the
// same as the start point.
double CFEMSegmentArc::GetRelativeLength(double x, double y)
{
    if (!Valid || !(ArcLength > 0.0))
        return 0.0;
    double r = AngleAbout(x, y, CenterPointX, CenterPointY) - StartAngle;
    if (StartAngle > EndAngle && r < -kTolerance)
        r += k2Pi;
    return r / ArcLength;
}

bool CFEMSegmentArc::GetPoint(double t, double& x, double& y)
{
    // Values slightly beyond 0 and 1 are accepted to absorb rounding; NaN fails the comparison and
    // is refused.
    if (!(-kTolerance < t && t < 1.0 + kTolerance) || !Valid)
        return false;
    const double theta = StartAngle + t * ArcLength;
    x = CenterPointX + Radius * std::cos(theta);
    y = CenterPointY + Radius * std::sin(theta);
    return true;
}

// The arrow sits at the middle point and follows the chord from start to end, so it needs the
// points but no valid circle. A chord of zero length gives the direction (0, 0) instead of a
// division by zero.
void CFEMSegmentArc::GetArrowPoints(double length, double width, double& x1, double& y1, double& x2, double& y2,
                                    double& x3, double& y3, double& x4, double& y4)
{
    if (StartPoint == nullptr || MiddlePoint == nullptr || EndPoint == nullptr)
        return;
    const double cx = EndPoint->X - StartPoint->X, cy = EndPoint->Y - StartPoint->Y;
    const double chord = std::sqrt(cx * cx + cy * cy);
    const double ux = chord > 0.0 ? cx / chord : 0.0;
    const double uy = chord > 0.0 ? cy / chord : 0.0;
    ArrowPoints(MiddlePoint->X, MiddlePoint->Y, ux, uy, length, width, x1, y1, x2, y2, x3, y3, x4, y4);
}

void CFEMSegmentArc::GetMiddlePoints(std::vector<CFEMNodeHelper*>* nodes, std::vector<double>* xs,
                                     std::vector<double>* ys)
{
    if (nodes == nullptr || xs == nullptr || ys == nullptr || !Valid || nodes->size() < 2)
        return;
    for (CFEMNodeHelper* node : *nodes)
        if (node == nullptr)
            return;
    for (size_t i = 0; i + 1 < nodes->size(); ++i)
    {
        const double a = AngleAbout((*nodes)[i]->X, (*nodes)[i]->Y, CenterPointX, CenterPointY);
        const double b = AngleAbout((*nodes)[i + 1]->X, (*nodes)[i + 1]->Y, CenterPointX, CenterPointY);
        // The pair is taken counter-clockwise from a to b, so the nodes should already be in the
        // order SetNodesOrder gives.
        const double m = MiddleAngleOf(a, b);
        xs->push_back(CenterPointX + Radius * std::cos(m));
        ys->push_back(CenterPointY + Radius * std::sin(m));
    }
}

void CFEMSegmentArc::UpdateData()
{
    if (StartPoint == nullptr || MiddlePoint == nullptr || EndPoint == nullptr)
        return;
    const double sx = StartPoint->X, sy = StartPoint->Y;
    const double mx = MiddlePoint->X, my = MiddlePoint->Y;
    const double ex = EndPoint->X, ey = EndPoint->Y;

    double cx = 0.0, cy = 0.0, radius = 0.0;
    if (!CircleThrough(sx, sy, mx, my, ex, ey, cx, cy, radius))
    {
        // No circle: an invalid arc that answers no geometric query.
        Valid = false;
        Radius = 0.0;
        // The centre falls back to the middle of the chord. The box is still filled from the three
        // points, so the bounding-box test keeps working.
        CenterPointX = (sx + ex) / 2.0;
        CenterPointY = (sy + ey) / 2.0;
        StartAngle = MiddleAngle = EndAngle = 0.0;
        ArcLength = 0.0;
        Length = 0.0;
        MinX = std::min({sx, mx, ex});
        MaxX = std::max({sx, mx, ex});
        MinY = std::min({sy, my, ey});
        MaxY = std::max({sy, my, ey});
        return;
    }
    Valid = true;
    Radius = radius;
    CenterPointX = cx;
    CenterPointY = cy;

    // Counter-clockwise from start through middle to end.
    const double k = (mx - sx) * (ey - sy) - (my - sy) * (ex - sx);
    // A positive k means a left turn. Start (1, 0), middle (0, 1), end (-1, 0) gives 2 and stays;
    // with the ends exchanged it gives -2 and they are swapped.
    if (k < 0.0)
        std::swap(StartPoint, EndPoint);

    // Read through the pointers again: after a swap, sx, sy, ex and ey belong to the opposite
    // ends.
    StartAngle = AngleAbout(StartPoint->X, StartPoint->Y, cx, cy);
    EndAngle = AngleAbout(EndPoint->X, EndPoint->Y, cx, cy);
    MiddleAngle = MiddleAngleOf(StartAngle, EndAngle);
    // MiddleAngle is halfway along the arc, so doubling its distance from the start gives the
    // sweep without separate wrap handling. A half circle from 0 has 2 * 1.57 = 3.14.
    ArcLength = 2.0 * std::fabs(MiddleAngle - StartAngle);
    Length = Radius * ArcLength;

    // The ends give only a first box: the arc bulges past them where it passes the lowest,
    // rightmost, highest or leftmost point of the circle.
    MinX = std::min(StartPoint->X, EndPoint->X);
    MaxX = std::max(StartPoint->X, EndPoint->X);
    MinY = std::min(StartPoint->Y, EndPoint->Y);
    MaxY = std::max(StartPoint->Y, EndPoint->Y);
    const double s = StartAngle;
    const double A = s > EndAngle ? EndAngle + k2Pi : EndAngle;
    // With s = 3 and an end of 1, A is 7.28. Then 3.14, 4.71 and 6.28 are inside, so MinX, MinY
    // and MaxX go out to the circle, while 1.57 and 7.85 are not, so MaxY stays with the ends.
    // Each direction is tested in two forms because A can run past a full turn.
    auto inside = [s, A](double v) { return s < v && v < A; };
    if (inside(-kHalfPi) || inside(kPi * 1.5))
        MinY = cy - Radius;
    if (inside(0.0) || inside(k2Pi))
        MaxX = cx + Radius;
    if (inside(kHalfPi) || inside(kPi * 2.5))
        MaxY = cy + Radius;
    if (inside(kPi) || inside(kPi * 3.0))
        MinX = cx - Radius;
}
