/*
 * Keeps an arc as three points, a centre, a radius and angles in radians, running
 * counter-clockwise from start to end. The setters take three points, or a centre with angles or
 * end points, derive the rest and finish with the extent; input they can't use becomes a null arc
 * of zero radius and sweep. Moving, scaling, rotating and mirroring go through the same
 * calculations, so the redundant fields stay in step. Trim and Extend put new pieces into a result
 * list and leave this arc's fields as they are.
 */
#include "GeometryArc.h"

#include "GeometryEditor.h"
#include "GeometryLine.h"
#include "GeometryMath.h"
#include "GeometryRenderer.h"
#include "GeometrySnap.h"

#include <algorithm>
#include <cmath>
#include "pellwick/EditorStringsResource.h"

using namespace GeometryMath;

IMPLEMENT_SERIAL(CGeometryArc, CGeometryObject, 1)

namespace
{
bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

double FiniteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

CGeometryArc::CGeometryArc()
    : m_dSweep(0.0), m_dStartAngle(0.0), m_dMiddleAngle(0.0), m_dEndAngle(0.0), m_dRadius(0.0)
{
}

CGeometryArc::CGeometryArc(double x1, double y1, double x2, double y2, double x3, double y3) : CGeometryArc()
{
    SetPoints(x1, y1, x2, y2, x3, y3);
}

CGeometryArc::CGeometryArc(const CGeometryPoint& first, const CGeometryPoint& middle, const CGeometryPoint& last)
    : CGeometryArc()
{
    SetPoints(first, middle, last);
}

CGeometryArc::CGeometryArc(const CGeometryArc* other) : CGeometryArc()
{
    if (other == nullptr)
        return;
    m_ptStart = other->m_ptStart;
    m_ptMiddle = other->m_ptMiddle;
    m_ptEnd = other->m_ptEnd;
    m_ptCenter = other->m_ptCenter;
    m_dSweep = other->m_dSweep;
    m_dStartAngle = other->m_dStartAngle;
    m_dMiddleAngle = other->m_dMiddleAngle;
    m_dEndAngle = other->m_dEndAngle;
    m_dRadius = other->m_dRadius;
    CopyExtent(*other);
}

CGeometryArc::~CGeometryArc() {}

double CGeometryArc::GetStartAngleDeg() const
{
    return m_dStartAngle * 180.0 / kPi;
}

double CGeometryArc::GetMiddleAngleDeg() const
{
    return m_dMiddleAngle * 180.0 / kPi;
}

double CGeometryArc::GetEndAngleDeg() const
{
    return m_dEndAngle * 180.0 / kPi;
}

// Takes the second point as the top of the arc, equally far from the other two, so the centre lies
// on the line from it through the chord's midpoint. l is the squared height over the chord, c4 the
// squared half chord. For (1,0), (0,1), (-1,0) both are 1, which gives radius 1, k = 1 and centre
// (0,0).
void CGeometryArc::SetPoints(const double& x1, const double& y1, const double& x2, const double& y2,
                             const double& x3, const double& y3)
{
    const double hx = (x1 + x3) / 2.0, hy = (y1 + y3) / 2.0;
    const double l = (x2 - hx) * (x2 - hx) + (y2 - hy) * (y2 - hy);
    const double c4 = ((x1 - x3) * (x1 - x3) + (y1 - y3) * (y1 - y3)) / 4.0;
    const double radius = (l + c4) / (2.0 * std::sqrt(l));
    const double k = (l + c4) / (2.0 * l);
    const double cx = x2 + (hx - x2) * k, cy = y2 + (hy - y2) * k;
    // A zero height has made the divisions above infinite or NaN; this catches it before a member
    // is written.
    if (!(l > 0.0) || !AllFinite({x1, y1, x2, y2, x3, y3, radius, cx, cy}))
    {
        MakeNull(x1, y1, x2, y2, x3, y3);
        return;
    }
    m_dRadius = radius;
    m_ptCenter.SetX(cx);
    m_ptCenter.SetY(cy);
    m_ptMiddle.SetX(x2);
    m_ptMiddle.SetY(y2);
    // Positive for counter-clockwise input; otherwise the ends are swapped. In the example above
    // cross is 0 - (-2) * 1 = 2, so the order stays.
    const double cross = (y3 - y1) * (x2 - x1) - (x3 - x1) * (y2 - y1);
    const bool forward = cross > 0.0;
    m_ptStart.SetX(forward ? x1 : x3);
    m_ptStart.SetY(forward ? y1 : y3);
    m_ptEnd.SetX(forward ? x3 : x1);
    m_ptEnd.SetY(forward ? y3 : y1);
    m_dStartAngle = std::atan2(m_ptStart.GetY() - cy, m_ptStart.GetX() - cx);
    m_dEndAngle = std::atan2(m_ptEnd.GetY() - cy, m_ptEnd.GetX() - cx);
    CompleteAngles();
    UpdateExtent();
}

void CGeometryArc::SetPoints(const CGeometryPoint& first, const CGeometryPoint& middle, const CGeometryPoint& last)
{
    SetPoints(first.GetX(), first.GetY(), middle.GetX(), middle.GetY(), last.GetX(), last.GetY());
}

void CGeometryArc::SetPoints(const tagARCPOINTSTRUCT& points)
{
    SetPoints(points.StartPoint, points.MiddlePoint, points.EndPoint);
}

void CGeometryArc::GetPoints(tagARCPOINTSTRUCT& points) const
{
    points.StartPoint = m_ptStart;
    points.MiddlePoint = m_ptMiddle;
    points.EndPoint = m_ptEnd;
}

// The angles are stored as given, not brought into a range, and the three points are computed from
// them.
void CGeometryArc::SetPoints(double centerX, double centerY, double radius, double startAngle, double endAngle)
{
    if (!AllFinite({centerX, centerY, radius, startAngle, endAngle}))
    {
        MakeNull(centerX, centerY, centerX, centerY, centerX, centerY);
        return;
    }
    m_ptCenter.SetX(centerX);
    m_ptCenter.SetY(centerY);
    m_dRadius = radius;
    m_dStartAngle = startAngle;
    m_dEndAngle = endAngle;
    CompleteAngles();
    const CGeometryPoint start = PointAtAngle(m_dStartAngle), middle = PointAtAngle(m_dMiddleAngle),
                         end = PointAtAngle(m_dEndAngle);
    m_ptStart.SetX(start.GetX());
    m_ptStart.SetY(start.GetY());
    m_ptMiddle.SetX(middle.GetX());
    m_ptMiddle.SetY(middle.GetY());
    m_ptEnd.SetX(end.GetX());
    m_ptEnd.SetY(end.GetY());
    UpdateExtent();
}

void CGeometryArc::SetPointsDeg(double centerX, double centerY, double radius, double startAngle, double endAngle)
{
    SetPoints(centerX, centerY, radius, startAngle * kPi * (1.0 / 180.0), endAngle * kPi * (1.0 / 180.0));
}

// Sets start, centre and end, in that order; the middle point is the one derived.
void CGeometryArc::SetMiddlePoint(const CGeometryPoint& start, const CGeometryPoint& center, const CGeometryPoint& end)
{
    m_ptStart = start;
    m_ptCenter = center;
    m_ptEnd = end;
    CompleteFromCenter();
}

void CGeometryArc::SetMiddlePoint(double startX, double startY, double centerX, double centerY, double endX,
                                  double endY)
{
    m_ptStart.SetX(startX);
    m_ptStart.SetY(startY);
    m_ptCenter.SetX(centerX);
    m_ptCenter.SetY(centerY);
    m_ptEnd.SetX(endX);
    m_ptEnd.SetY(endY);
    CompleteFromCenter();
}

void CGeometryArc::CompleteAngles()
{
    m_dMiddleAngle = MiddleAngle(m_dStartAngle, m_dEndAngle);
    m_dSweep = 2.0 * std::fabs(m_dMiddleAngle - m_dStartAngle);
}

// The radius is measured to the start point alone and the end point is kept as passed, so callers
// must supply two points equally far from the centre.
void CGeometryArc::CompleteFromCenter()
{
    const double cx = m_ptCenter.GetX(), cy = m_ptCenter.GetY();
    if (!AllFinite({m_ptStart.GetX(), m_ptStart.GetY(), cx, cy, m_ptEnd.GetX(), m_ptEnd.GetY()}))
    {
        MakeNull(m_ptStart.GetX(), m_ptStart.GetY(), cx, cy, m_ptEnd.GetX(), m_ptEnd.GetY());
        return;
    }
    m_dRadius = m_ptStart.GetDistance(m_ptCenter);
    m_dStartAngle = std::atan2(m_ptStart.GetY() - cy, m_ptStart.GetX() - cx);
    m_dEndAngle = std::atan2(m_ptEnd.GetY() - cy, m_ptEnd.GetX() - cx);
    CompleteAngles();
    const CGeometryPoint middle = PointAtAngle(m_dMiddleAngle);
    m_ptMiddle.SetX(middle.GetX());
    m_ptMiddle.SetY(middle.GetY());
    UpdateExtent();
}

// Non-finite coordinates become 0 so that no NaN or infinity is stored. The zero sweep makes Trim
// and Extend refuse the arc and IsNullLength report it.
void CGeometryArc::MakeNull(double x1, double y1, double x2, double y2, double x3, double y3)
{
    x1 = FiniteOrZero(x1), y1 = FiniteOrZero(y1), x2 = FiniteOrZero(x2);
    y2 = FiniteOrZero(y2), x3 = FiniteOrZero(x3), y3 = FiniteOrZero(y3);
    m_ptStart.SetX(x1);
    m_ptStart.SetY(y1);
    m_ptMiddle.SetX(x2);
    m_ptMiddle.SetY(y2);
    m_ptEnd.SetX(x3);
    m_ptEnd.SetY(y3);
    // Halved before adding, since the sum of two huge coordinates could overflow.
    m_ptCenter.SetX(x1 / 2.0 + x3 / 2.0);
    m_ptCenter.SetY(y1 / 2.0 + y3 / 2.0);
    m_dRadius = m_dSweep = m_dStartAngle = m_dMiddleAngle = m_dEndAngle = 0.0;
    SetExtent(std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}), std::max({y1, y2, y3}));
}

// The box spans the two end points and grows to centre plus or minus radius in each axis direction
// the arc passes. An arc over the seam at pi has its end raised by a turn, so each direction is
// tested at two angles a turn apart. Start 135 and end -135 degrees become 135 to 225; 180 is
// inside, so minX = cx - r.
void CGeometryArc::UpdateExtent()
{
    const double cx = m_ptCenter.GetX(), cy = m_ptCenter.GetY(), r = m_dRadius;
    double minX = std::min(m_ptStart.GetX(), m_ptEnd.GetX()), maxX = std::max(m_ptStart.GetX(), m_ptEnd.GetX());
    double minY = std::min(m_ptStart.GetY(), m_ptEnd.GetY()), maxY = std::max(m_ptStart.GetY(), m_ptEnd.GetY());
    const double a = m_dStartAngle, b = a > m_dEndAngle ? m_dEndAngle + k2Pi : m_dEndAngle;
    auto inside = [a, b](double v) { return a < v && v < b; };
    if (inside(-kHalfPi) || inside(1.5 * kPi))
        minY = cy - r;
    if (inside(0.0) || inside(k2Pi))
        maxX = cx + r;
    if (inside(kHalfPi) || inside(2.5 * kPi))
        maxY = cy + r;
    if (inside(kPi) || inside(3.0 * kPi))
        minX = cx - r;
    SetExtent(minX, minY, maxX, maxY);
}

CGeometryPoint CGeometryArc::PointAtAngle(double angle) const
{
    return CGeometryPoint(m_ptCenter.GetX() + m_dRadius * std::cos(angle),
                          m_ptCenter.GetY() + m_dRadius * std::sin(angle));
}

double CGeometryArc::WrappedAngle(double angle) const
{
    return WrapAngle(angle, m_dStartAngle, m_dEndAngle);
}

// The caller owns the piece. It takes over this arc's number, so both pieces of a trim carry the
// same one.
CGeometryArc* CGeometryArc::NewPiece(const CGeometryPoint& start, const CGeometryPoint& end) const
{
    CGeometryArc* piece = new CGeometryArc();
    piece->SetMiddlePoint(start, m_ptCenter, end);
    piece->SetNumber(m_nNumber);
    return piece;
}

CGeometryObject* CGeometryArc::Clone()
{
    return new CGeometryArc(this);
}

void CGeometryArc::Draw(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawArc(this);
}

// Sends shifted points straight to the renderer without changing the arc; the scale, rotate and
// mirror previews work likewise.
void CGeometryArc::DrawMove(CGeometryRenderer* renderer, const CGeometryPoint& offset)
{
    if (renderer != nullptr)
        renderer->DrawArc(CGeometryLine::MovedPoint(m_ptStart, offset), CGeometryLine::MovedPoint(m_ptMiddle, offset),
                          CGeometryLine::MovedPoint(m_ptEnd, offset));
}

void CGeometryArc::DrawScale(CGeometryRenderer* renderer, const CGeometryPoint& center, const double& factor)
{
    if (renderer != nullptr)
        renderer->DrawArc(CGeometryLine::ScaledPoint(m_ptStart, center, factor),
                          CGeometryLine::ScaledPoint(m_ptMiddle, center, factor),
                          CGeometryLine::ScaledPoint(m_ptEnd, center, factor));
}

void CGeometryArc::DrawRotate(CGeometryRenderer* renderer, const CGeometryPoint& center, const double& angle)
{
    if (renderer != nullptr)
        renderer->DrawArc(CGeometryLine::RotatedPoint(m_ptStart, center, angle),
                          CGeometryLine::RotatedPoint(m_ptMiddle, center, angle),
                          CGeometryLine::RotatedPoint(m_ptEnd, center, angle));
}

void CGeometryArc::DrawMirror(CGeometryRenderer* renderer, const CGeometryPoint& point, const double& angle)
{
    if (renderer != nullptr)
        renderer->DrawArc(CGeometryLine::MirroredPoint(m_ptStart, point, angle),
                          CGeometryLine::MirroredPoint(m_ptMiddle, point, angle),
                          CGeometryLine::MirroredPoint(m_ptEnd, point, angle));
}

// The point must be near the circle and its direction within the sweep, which kTolerance widens at
// both ends against rounding.
int CGeometryArc::PtInObject(const CGeometryPoint& point, const double& tolerance)
{
    const double x = point.GetX() - m_ptCenter.GetX(), y = point.GetY() - m_ptCenter.GetY();
    if (std::fabs(m_dRadius - std::sqrt(x * x + y * y)) > tolerance)
        return 0;
    const double angle = WrappedAngle(std::atan2(y, x));
    const double end = WrapEndAngle(m_dStartAngle, m_dEndAngle);
    return m_dStartAngle - kTolerance <= angle && angle <= end + kTolerance ? 1 : 0;
}

// All three points must lie in the rectangle. A hit toggles the selection, so 1 can also mean the
// arc was just deselected.
int CGeometryArc::SelectObject(const CGeometryRect& rect, const double&)
{
    if (rect.PtInRect(m_ptStart) == 0 || rect.PtInRect(m_ptMiddle) == 0 || rect.PtInRect(m_ptEnd) == 0)
        return 0;
    m_bSelected = m_bSelected ? 0 : 1;
    return 1;
}

int CGeometryArc::SelectPoint(const CGeometryPoint& point, const double& tolerance)
{
    if (point.GetDistance(m_ptStart) < tolerance)
        return 1;
    if (point.GetDistance(m_ptMiddle) < tolerance)
        return 2;
    if (point.GetDistance(m_ptEnd) < tolerance)
        return 3;
    return 0;
}

// The middle point is not moved itself: CompleteFromCenter works it out again from the other
// three. Scale does the same.
void CGeometryArc::Move(const CGeometryPoint& offset)
{
    m_ptStart = CGeometryLine::MovedPoint(m_ptStart, offset);
    m_ptEnd = CGeometryLine::MovedPoint(m_ptEnd, offset);
    m_ptCenter = CGeometryLine::MovedPoint(m_ptCenter, offset);
    CompleteFromCenter();
}

void CGeometryArc::Scale(const CGeometryPoint& center, const double& factor)
{
    m_ptStart = CGeometryLine::ScaledPoint(m_ptStart, center, factor);
    m_ptEnd = CGeometryLine::ScaledPoint(m_ptEnd, center, factor);
    m_ptCenter = CGeometryLine::ScaledPoint(m_ptCenter, center, factor);
    CompleteFromCenter();
}

// Rebuilds centre, radius and angles from the three points. Mirror does too and relies on the end
// swap in SetPoints, since a reflection reverses the direction.
void CGeometryArc::Rotate(const CGeometryPoint& center, const double& angle)
{
    SetPoints(CGeometryLine::RotatedPoint(m_ptStart, center, angle), CGeometryLine::RotatedPoint(m_ptMiddle, center, angle),
              CGeometryLine::RotatedPoint(m_ptEnd, center, angle));
}

void CGeometryArc::Mirror(const CGeometryPoint& point, const double& angle)
{
    SetPoints(CGeometryLine::MirroredPoint(m_ptStart, point, angle), CGeometryLine::MirroredPoint(m_ptMiddle, point, angle),
              CGeometryLine::MirroredPoint(m_ptEnd, point, angle));
}

// Drops the part between the crossings on either side of the pick and adds the rest to result as
// new arcs. For 170 to -170 degrees with crossings at 180 and -175 and the pick at -178, the pick
// becomes 182 and the crossings 180 and 185, leaving 170 to 180 and 185 to 190.
int CGeometryArc::Trim(const CGeometryPoint& pick, CObList* cutters, CObList* result)
{
    if (m_dSweep < kTolerance || result == nullptr)
        return 0;
    std::vector<double> values = CollectCrossings(cutters, this, 0);
    if (values.empty())
        return 0;
    double pickAngle = std::atan2(pick.GetY() - m_ptCenter.GetY(), pick.GetX() - m_ptCenter.GetX());
    // The arc passes the seam where atan2 jumps from pi to -pi; values after the jump are raised
    // by a turn so that their order follows the arc.
    if (m_dStartAngle > m_dEndAngle)
    {
        if (pickAngle < m_dStartAngle)
            pickAngle += k2Pi;
        for (double& v : values)
            if (v < m_dStartAngle)
                v += k2Pi;
    }
    bool hasF = false, hasG = false;
    double f = 0.0, g = 0.0;
    for (double v : values)
    {
        if (v <= pickAngle && (!hasF || v > f))
        {
            f = v;
            hasF = true;
        }
        if (v > pickAngle && (!hasG || v < g))
        {
            g = v;
            hasG = true;
        }
    }
    // At least one of f and g is set, as values is not empty. A side without a crossing is dropped
    // up to its end.
    if (!hasF)
        result->AddTail(NewPiece(PointAtAngle(g), m_ptEnd));
    else if (!hasG)
        result->AddTail(NewPiece(m_ptStart, PointAtAngle(f)));
    else
    {
        result->AddTail(NewPiece(m_ptStart, PointAtAngle(f)));
        result->AddTail(NewPiece(PointAtAngle(g), m_ptEnd));
    }
    return 1;
}

// The half of the arc the pick lies in chooses the end to change. For 0 to 90 degrees with
// crossings at 120 and -30, r becomes 120 and q becomes 330, the same direction as -30; a pick at
// 80 gives 0 to 120, a pick at 10 gives -30 to 90.
int CGeometryArc::Extend(const CGeometryPoint& pick, CObList* boundaries, CObList* result)
{
    if (m_dSweep < kTolerance || result == nullptr)
        return 0;
    const std::vector<double> values = CollectCrossings(boundaries, this, 1);
    if (values.empty())
        return 0;
    const double s = m_dStartAngle;
    const bool raised = m_dEndAngle < s;
    const double e = raised ? m_dEndAngle + k2Pi : m_dEndAngle;
    double pickAngle = std::atan2(pick.GetY() - m_ptCenter.GetY(), pick.GetX() - m_ptCenter.GetX());
    if (raised && pickAngle < s)
        pickAngle += k2Pi;
    const bool nearEnd = pickAngle > (s + e) / 2.0;
    bool hasR = false, hasQ = false;
    double r = 0.0, q = 0.0;
    for (double f : values)
    {
        // Raised to lie at or after the start, so the smallest value past e is the first crossing
        // met beyond the end.
        const double g = f >= s ? f : f + k2Pi;
        if (g > e && (!hasR || g < r))
        {
            r = g;
            hasR = true;
        }
        const double before = f > e ? f - k2Pi : f;
        if (before < s && (!hasQ || g > q))
        {
            q = g;
            hasQ = true;
        }
    }
    if (!hasR && !hasQ)
        return 0;
    // The picked end is a preference: when it has no candidate the other end is used.
    if ((nearEnd && hasR) || !hasQ)
        result->AddTail(NewPiece(m_ptStart, PointAtAngle(r)));
    else
        result->AddTail(NewPiece(PointAtAngle(q), m_ptEnd));
    return 1;
}

void CGeometryArc::ShowProperty(CGeometryEditor* editor)
{
    if (editor != nullptr)
        editor->ShowArcProperty(this);
}

void CGeometryArc::GetSnapPoint(CGeometrySnap* snap)
{
    if (snap != nullptr)
        snap->GetSnapPoint(this);
}

// This arc is the cutter or boundary and the line the object being changed, so values receives
// positions along the line, from 0 at its start to 1 at its end.
void CGeometryArc::GetCrossPoint(CGeometryLine* line, std::vector<double>& values, int extend)
{
    if (line == nullptr)
        return;
    // With extend set a crossing may lie beyond the line's present ends, so this early test is
    // skipped.
    if (extend == 0 && IntersectObject(line) == 0)
        return;
    const CGeometryPoint s = line->GetStartPoint(), e = line->GetEndPoint();
    const CircleLineCrossing crossing =
        CrossCircleLine(s.GetX(), s.GetY(), e.GetX(), e.GetY(), m_ptCenter.GetX(), m_ptCenter.GetY(), m_dRadius);
    const double end = WrapEndAngle(m_dStartAngle, m_dEndAngle);
    for (int i = 0; i < crossing.Count; ++i)
    {
        const double angle = WrappedAngle(crossing.Angle[i]);
        const double t = crossing.T[i];
        // This arc's own ends count, but without extend the line's ends do not, as cutting there
        // would leave a piece of no length.
        if (m_dStartAngle - kTolerance <= angle && angle <= end + kTolerance &&
            (extend != 0 || (kTolerance < t && t < 1.0 - kTolerance)))
            values.push_back(t);
    }
}

// Here values receives angles about the other arc's centre, between -pi and pi as atan2 gives
// them, which is the form Trim and Extend compare.
void CGeometryArc::GetCrossPoint(CGeometryArc* arc, std::vector<double>& values, int extend)
{
    if (arc == nullptr)
        return;
    if (extend == 0 && IntersectObject(arc) == 0)
        return;
    const double c1x = m_ptCenter.GetX(), c1y = m_ptCenter.GetY(), r1 = m_dRadius;
    const double c2x = arc->m_ptCenter.GetX(), c2y = arc->m_ptCenter.GetY(), r2 = arc->m_dRadius;
    const double d = std::sqrt((c2x - c1x) * (c2x - c1x) + (c2y - c1y) * (c2y - c1y));
    // Leaves out concentric circles, circles too far apart and one inside the other; the negated
    // test also stops a NaN distance.
    if (!(d > 0.0) || d < std::fabs(r1 - r2) - kTolerance || d > r1 + r2 + kTolerance)
        return;
    // a is the distance from this centre to the common chord, h half the chord. Radii of 5 with
    // centres (0,0) and (6,0) give a = 36 / 12 = 3 and h = 4, so the points are (3,-4) and (3,4).
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    const double h2 = r1 * r1 - a * a;
    if (!(h2 >= 0.0))
        return;
    const double h = std::sqrt(h2);
    const double ux = (c2x - c1x) / d, uy = (c2y - c1y) / d;
    const double p0x = c1x + a * ux, p0y = c1y + a * uy;
    const double px[2] = {p0x + h * uy, p0x - h * uy};
    const double py[2] = {p0y - h * ux, p0y + h * ux};
    const double end1 = WrapEndAngle(m_dStartAngle, m_dEndAngle);
    const double end2 = WrapEndAngle(arc->m_dStartAngle, arc->m_dEndAngle);
    // Touching circles give h = 0 and the same point twice; Trim and Extend only pick the nearest
    // values, so a duplicate changes nothing there.
    for (int i = 0; i < 2; ++i)
    {
        const double own = WrappedAngle(std::atan2(py[i] - c1y, px[i] - c1x));
        if (!(m_dStartAngle - kTolerance <= own && own <= end1 + kTolerance))
            continue;
        const double angle = std::atan2(py[i] - c2y, px[i] - c2x);
        const double target = arc->WrappedAngle(angle);
        // The target's sweep is narrowed by the tolerance where this arc's was widened, so a
        // crossing at the target's very end is not a cut.
        if (extend == 0 && !(arc->m_dStartAngle + kTolerance <= target && target <= end2 - kTolerance))
            continue;
        values.push_back(angle);
    }
}

int CGeometryArc::IsNullLength()
{
    return m_dSweep < kTolerance ? 1 : 0;
}

CString CGeometryArc::GetPropertyString()
{
    CString text;
    text.LoadString(IDS_EDITORSTRINGS_ARC_PROPERTIES);
    return text;
}
