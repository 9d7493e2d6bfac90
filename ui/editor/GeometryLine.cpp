/*
 * Implements a straight segment from its two end points, with its length and bounding box kept
 * alongside for fast tests. Changes to the ends pass through UpdateData, which refreshes both.
 * Four point helpers do the arithmetic of moving, scaling, rotating and mirroring, once for the
 * previews and once for the lasting change. Trim and Extend work with positions along the line, 0
 * at the start and 1 at the end, and return new lines while this one stays as it is.
 */
#include "GeometryLine.h"

#include "GeometryArc.h"
#include "GeometryEditor.h"
#include "GeometryMath.h"
#include "GeometryRenderer.h"
#include "GeometrySnap.h"

#include <algorithm>
#include <cmath>
#include "pellwick/EditorStringsResource.h"

using namespace GeometryMath;

IMPLEMENT_SERIAL(CGeometryLine, CGeometryObject, 1)

CGeometryLine::CGeometryLine() : m_dLength(0.0) {}

CGeometryLine::CGeometryLine(double x1, double y1, double x2, double y2)
    : m_ptStart(x1, y1), m_ptEnd(x2, y2), m_dLength(0.0)
{
    UpdateData();
}

CGeometryLine::CGeometryLine(const CGeometryPoint& start, const CGeometryPoint& end)
    : m_ptStart(start), m_ptEnd(end), m_dLength(0.0)
{
    UpdateData();
}

// Copies the stored length and extent along with the ends, so no update is needed. The line's own
// number and selection mark are not copied here; a null source gives the default line.
CGeometryLine::CGeometryLine(const CGeometryLine* other) : m_dLength(0.0)
{
    if (other == nullptr)
        return;
    m_ptStart = other->m_ptStart;
    m_ptEnd = other->m_ptEnd;
    m_dLength = other->m_dLength;
    CopyExtent(*other);
}

CGeometryLine::~CGeometryLine() {}

// Must run after every change of an end point, because picking, Trim and Extend rely on the stored
// length and box.
void CGeometryLine::UpdateData()
{
    m_dLength = m_ptStart.GetDistance(m_ptEnd);
    SetExtent(std::min(m_ptStart.GetX(), m_ptEnd.GetX()), std::min(m_ptStart.GetY(), m_ptEnd.GetY()),
              std::max(m_ptStart.GetX(), m_ptEnd.GetX()), std::max(m_ptStart.GetY(), m_ptEnd.GetY()));
}

void CGeometryLine::SetStartPoint(const CGeometryPoint& point)
{
    m_ptStart = point;
    UpdateData();
}

void CGeometryLine::SetStartPoint(const double& x, const double& y)
{
    m_ptStart.SetX(x);
    m_ptStart.SetY(y);
    UpdateData();
}

void CGeometryLine::SetEndPoint(const CGeometryPoint& point)
{
    m_ptEnd = point;
    UpdateData();
}

void CGeometryLine::SetEndPoint(const double& x, const double& y)
{
    m_ptEnd.SetX(x);
    m_ptEnd.SetY(y);
    UpdateData();
}

void CGeometryLine::SetPoints(const CGeometryPoint& start, const CGeometryPoint& end)
{
    m_ptStart = start;
    m_ptEnd = end;
    UpdateData();
}

void CGeometryLine::SetPoints(const double& x1, const double& y1, const double& x2, const double& y2)
{
    m_ptStart.SetX(x1);
    m_ptStart.SetY(y1);
    m_ptEnd.SetX(x2);
    m_ptEnd.SetY(y2);
    UpdateData();
}

void CGeometryLine::SetPoints(const tagLINEPOINTSTRUCT& points)
{
    SetPoints(points.StartPoint, points.EndPoint);
}

void CGeometryLine::GetPoints(tagLINEPOINTSTRUCT& points) const
{
    points.StartPoint = m_ptStart;
    points.EndPoint = m_ptEnd;
}

CGeometryObject* CGeometryLine::Clone()
{
    return new CGeometryLine(this);
}

// Like the three helpers below it keeps the point's number, so a transformed line still refers to
// the same numbered points.
CGeometryPoint CGeometryLine::MovedPoint(const CGeometryPoint& p, const CGeometryPoint& offset)
{
    return CGeometryPoint(p.GetNumber(), p.GetX() + offset.GetX(), p.GetY() + offset.GetY());
}

// With centre (1, 1) and factor 2 the point (2, 3) goes to (3, 5). Factor 0 would collapse the
// line into the centre.
CGeometryPoint CGeometryLine::ScaledPoint(const CGeometryPoint& p, const CGeometryPoint& center, double factor)
{
    return CGeometryPoint(p.GetNumber(), center.GetX() + (p.GetX() - center.GetX()) * factor,
                          center.GetY() + (p.GetY() - center.GetY()) * factor);
}

// Turns counter-clockwise by an angle in radians: around (1, 1) a quarter turn takes (3, 1) to (1,
// 3).
CGeometryPoint CGeometryLine::RotatedPoint(const CGeometryPoint& p, const CGeometryPoint& center, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double x = p.GetX() - center.GetX(), y = p.GetY() - center.GetY();
    return CGeometryPoint(p.GetNumber(), center.GetX() + c * x - s * y, center.GetY() + s * x + c * y);
}

// Reflects across the axis that runs through point at the given angle, which takes the doubled
// angle. For a vertical axis through (1, 0), angle pi/2, the cosine is -1 and the sine 0, so (3,
// 2) goes to (-1, 2).
CGeometryPoint CGeometryLine::MirroredPoint(const CGeometryPoint& p, const CGeometryPoint& point, double angle)
{
    const double c = std::cos(2.0 * angle), s = std::sin(2.0 * angle);
    const double x = p.GetX() - point.GetX(), y = p.GetY() - point.GetY();
    return CGeometryPoint(p.GetNumber(), point.GetX() + c * x + s * y, point.GetY() + s * x - c * y);
}

void CGeometryLine::Draw(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawLine(this);
}

// The Draw methods for transforms show the line at its would-be place and leave its own points
// alone, so they can run on every cursor move.
void CGeometryLine::DrawMove(CGeometryRenderer* renderer, const CGeometryPoint& offset)
{
    if (renderer != nullptr)
        renderer->DrawLine(MovedPoint(m_ptStart, offset), MovedPoint(m_ptEnd, offset));
}

void CGeometryLine::DrawScale(CGeometryRenderer* renderer, const CGeometryPoint& center, const double& factor)
{
    if (renderer != nullptr)
        renderer->DrawLine(ScaledPoint(m_ptStart, center, factor), ScaledPoint(m_ptEnd, center, factor));
}

void CGeometryLine::DrawRotate(CGeometryRenderer* renderer, const CGeometryPoint& center, const double& angle)
{
    if (renderer != nullptr)
        renderer->DrawLine(RotatedPoint(m_ptStart, center, angle), RotatedPoint(m_ptEnd, center, angle));
}

void CGeometryLine::DrawMirror(CGeometryRenderer* renderer, const CGeometryPoint& point, const double& angle)
{
    if (renderer != nullptr)
        renderer->DrawLine(MirroredPoint(m_ptStart, point, angle), MirroredPoint(m_ptEnd, point, angle));
}

int CGeometryLine::PtInObject(const CGeometryPoint& p, const double& tolerance)
{
    const double px = p.GetX(), py = p.GetY();
    // The box, widened by the tolerance, rejects most points cheaply and also limits the upright
    // and level cases below, which check one coordinate only.
    if (px < m_dMinX - tolerance || px > m_dMaxX + tolerance || py < m_dMinY - tolerance || py > m_dMaxY + tolerance)
        return 0;
    const double sx = m_ptStart.GetX(), sy = m_ptStart.GetY();
    const double dx = m_ptEnd.GetX() - sx, dy = m_ptEnd.GetY() - sy;
    if (std::fabs(dx) < kTolerance && std::fabs(px - sx) <= tolerance)
        return 1;
    if (std::fabs(dy) < kTolerance && std::fabs(py - sy) <= tolerance)
        return 1;
    // Guards the division below.
    if (!(m_dLength > 0.0))
        return 0;
    const double ux = dx / m_dLength, uy = dy / m_dLength;
    // Splits the way from the start into a part along the line and a part across it. For (0, 0) to
    // (3, 4) and the point (2, 1) the direction is (0.6, 0.8), along is 2 and across is 1, so it
    // is a hit from tolerance 1 upwards.
    const double along = (px - sx) * ux + (py - sy) * uy;
    const double across = std::fabs((py - sy) * ux - (px - sx) * uy);
    return -kTolerance < along && along < m_dLength + kTolerance && across <= tolerance ? 1 : 0;
}

// Both ends inside are enough, since a segment between two points of a rectangle cannot leave it.
// The mark is flipped, not set, and 1 means a hit even if the line is now unselected.
int CGeometryLine::SelectObject(const CGeometryRect& rect, const double&)
{
    if (rect.PtInRect(m_ptStart) == 0 || rect.PtInRect(m_ptEnd) == 0)
        return 0;
    m_bSelected = m_bSelected ? 0 : 1;
    return 1;
}

// Returns 1 for the start, 2 for the end and 0 for neither. The start wins if both are near, and a
// tolerance of 0 hits nothing.
int CGeometryLine::SelectPoint(const CGeometryPoint& point, const double& tolerance)
{
    if (point.GetDistance(m_ptStart) < tolerance)
        return 1;
    if (point.GetDistance(m_ptEnd) < tolerance)
        return 2;
    return 0;
}

void CGeometryLine::Move(const CGeometryPoint& offset)
{
    SetPoints(MovedPoint(m_ptStart, offset), MovedPoint(m_ptEnd, offset));
}

void CGeometryLine::Scale(const CGeometryPoint& center, const double& factor)
{
    SetPoints(ScaledPoint(m_ptStart, center, factor), ScaledPoint(m_ptEnd, center, factor));
}

// Both new ends are computed before either is stored, so center may be one of the line's own ends.
void CGeometryLine::Rotate(const CGeometryPoint& center, const double& angle)
{
    SetPoints(RotatedPoint(m_ptStart, center, angle), RotatedPoint(m_ptEnd, center, angle));
}

void CGeometryLine::Mirror(const CGeometryPoint& point, const double& angle)
{
    SetPoints(MirroredPoint(m_ptStart, point, angle), MirroredPoint(m_ptEnd, point, angle));
}

// Values outside 0 to 1 give points beyond the ends, which Extend depends on.
CGeometryPoint CGeometryLine::PointAt(double t) const
{
    return CGeometryPoint(m_ptStart.GetX() + (m_ptEnd.GetX() - m_ptStart.GetX()) * t,
                          m_ptStart.GetY() + (m_ptEnd.GetY() - m_ptStart.GetY()) * t);
}

// Each piece inherits the line's number. It is allocated here and passes to whoever takes the
// result list.
CGeometryLine* CGeometryLine::NewPiece(const CGeometryPoint& start, const CGeometryPoint& end) const
{
    CGeometryLine* piece = new CGeometryLine(start, end);
    piece->SetNumber(m_nNumber);
    return piece;
}

// Cuts out the stretch around the pick, between the nearest crossing before it (f) and after it
// (g). With crossings at 0.2, 0.5 and 0.8 and a pick at 0.6, the pieces 0 to 0.5 and 0.8 to 1
// remain; a pick at 0.1 leaves only 0.2 to 1. Returns 0 and adds nothing if no cutter crosses.
int CGeometryLine::Trim(const CGeometryPoint& pick, CObList* cutters, CObList* result)
{
    if (m_dLength < kTolerance || result == nullptr)
        return 0;
    const std::vector<double> values = CollectCrossings(cutters, this, 0);
    if (values.empty())
        return 0;
    const double u = pick.GetDistance(m_ptStart) / m_dLength;
    bool hasF = false, hasG = false;
    double f = 0.0, g = 0.0;
    for (double v : values)
    {
        if (v <= u && (!hasF || v > f))
        {
            f = v;
            hasF = true;
        }
        if (v > u && (!hasG || v < g))
        {
            g = v;
            hasG = true;
        }
    }
    // There is at least one crossing and it lies on one side of the pick or the other, so f and g
    // cannot both be absent.
    if (!hasF)
        result->AddTail(NewPiece(PointAt(g), m_ptEnd));
    else if (!hasG)
        result->AddTail(NewPiece(m_ptStart, PointAt(f)));
    else
    {
        result->AddTail(NewPiece(m_ptStart, PointAt(f)));
        result->AddTail(NewPiece(PointAt(g), m_ptEnd));
    }
    return 1;
}

int CGeometryLine::Extend(const CGeometryPoint& pick, CObList* boundaries, CObList* result)
{
    if (m_dLength < kTolerance || result == nullptr)
        return 0;
    const std::vector<double> values = CollectCrossings(boundaries, this, 1);
    if (values.empty())
        return 0;
    const bool nearEnd = pick.GetDistance(m_ptStart) / m_dLength > 0.5;
    bool hasB = false, hasC = false;
    double b = 0.0, c = 0.0;
    // Finds the nearest crossing past each end and ignores those on the line itself: from -0.5,
    // 0.3, 1.4 and 2 it keeps b = -0.5 and c = 1.4.
    for (double v : values)
    {
        if (v > 1.0 && (!hasC || v < c))
        {
            c = v;
            hasC = true;
        }
        if (v < 0.0 && (!hasB || v > b))
        {
            b = v;
            hasB = true;
        }
    }
    if (!hasB && !hasC)
        return 0;
    // The end nearer to the pick is lengthened if a boundary lies beyond it, otherwise the
    // opposite end.
    if ((nearEnd && hasC) || !hasB)
        result->AddTail(NewPiece(m_ptStart, PointAt(c)));
    else
        result->AddTail(NewPiece(PointAt(b), m_ptEnd));
    return 1;
}

void CGeometryLine::ShowProperty(CGeometryEditor* editor)
{
    if (editor != nullptr)
        editor->ShowLineProperty(this);
}

void CGeometryLine::GetSnapPoint(CGeometrySnap* snap)
{
    if (snap != nullptr)
        snap->GetSnapPoint(this);
}

void CGeometryLine::GetCrossPoint(CGeometryLine* line, std::vector<double>& values, int extend)
{
    if (line == nullptr)
        return;
    // The early test fits only lines as they stand; an extended line may meet the cutter outside
    // its present reach.
    if (extend == 0 && IntersectObject(line) == 0)
        return;
    const double dx = m_ptEnd.GetX() - m_ptStart.GetX(), dy = m_ptEnd.GetY() - m_ptStart.GetY();
    const double ex = line->m_ptEnd.GetX() - line->m_ptStart.GetX();
    const double ey = line->m_ptEnd.GetY() - line->m_ptStart.GetY();
    const double m = dx * ey - dy * ex;
    // Parallel lines and lines without length have no single crossing.
    if (m == 0.0)
        return;
    const double rx = m_ptStart.GetX() - line->m_ptStart.GetX(), ry = m_ptStart.GetY() - line->m_ptStart.GetY();
    const double tP = (ry * ex - rx * ey) / m;
    const double tQ = (ry * dx - rx * dy) / m;
    // The cutter has to reach the crossing, its ends included. Without extend the crossing must
    // also lie strictly inside the other line, so one at its very end does not count and Trim gets
    // no empty piece from it.
    if (-kTolerance < tP && tP < 1.0 + kTolerance && (extend != 0 || (kTolerance < tQ && tQ < 1.0 - kTolerance)))
        values.push_back(tQ);
}

// As above, but the values are angles on the arc.
void CGeometryLine::GetCrossPoint(CGeometryArc* arc, std::vector<double>& values, int extend)
{
    if (arc == nullptr)
        return;
    if (extend == 0 && IntersectObject(arc) == 0)
        return;
    const CGeometryPoint center = arc->GetCenterPoint();
    const CircleLineCrossing crossing = CrossCircleLine(m_ptStart.GetX(), m_ptStart.GetY(), m_ptEnd.GetX(),
                                                        m_ptEnd.GetY(), center.GetX(), center.GetY(), arc->GetRadius());
    const double s = arc->GetStartAngle(), e = WrapEndAngle(s, arc->GetEndAngle());
    for (int i = 0; i < crossing.Count; ++i)
    {
        const double t = crossing.T[i];
        const double angle = WrapAngle(crossing.Angle[i], arc->GetStartAngle(), arc->GetEndAngle());
        // The wrapped angle serves only to compare with the arc's range; the angle stored is the
        // one the crossing came with.
        if (-kTolerance < t && t < 1.0 + kTolerance && (extend != 0 || (s + kTolerance <= angle && angle <= e - kTolerance)))
            values.push_back(crossing.Angle[i]);
    }
}

// Uses the same limit below which Trim and Extend refuse the line.
int CGeometryLine::IsNullLength()
{
    return m_dLength < kTolerance ? 1 : 0;
}

CString CGeometryLine::GetPropertyString()
{
    CString text;
    text.LoadString(IDS_EDITORSTRINGS_LINE_PROPERTIES);
    return text;
}
