/*
 * Describes one line or arc by a parameter so that the path sampling can treat both alike. The
 * constructor copies the geometry once, and the other methods derive points, steps and abscissas
 * from it. Callers should check IsUsable first, because an arc without a positive radius is left
 * without normal and direction.
 */
#include "FEMLinePiece.h"

#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"

#include <cmath>

namespace
{
const double kTwoPi = 6.2831853072;
} // namespace

// The piece and both its end points must exist, as they are read without a check.
CFEMLinePiece::CFEMLinePiece(CFEMSegment* piece)
    : m_pPiece(piece), m_IsArc(piece->GetType() == 2), m_X1(piece->GetStartPoint()->X),
      m_Y1(piece->GetStartPoint()->Y), m_X2(piece->GetEndPoint()->X), m_Y2(piece->GetEndPoint()->Y),
      m_Length(0.0), m_CenterX(0.0), m_CenterY(0.0), m_Radius(0.0), m_StartAngle(0.0), m_EndAngle(0.0),
      m_IsWrapped(false), m_NormalX(0.0), m_NormalY(0.0), m_DirectionX(0.0), m_DirectionY(0.0)
{
    m_Length = std::sqrt((m_X2 - m_X1) * (m_X2 - m_X1) + (m_Y2 - m_Y1) * (m_Y2 - m_Y1));
    if (m_IsArc)
    {
        CFEMSegmentArc* arc = static_cast<CFEMSegmentArc*>(piece);
        m_CenterX = arc->GetCenterPointX();
        m_CenterY = arc->GetCenterPointY();
        m_Radius = arc->GetRadius();
        m_StartAngle = arc->GetStartAngle();
        m_EndAngle = arc->GetEndAngle();
        // Lifts the end by a full turn so that parameters always rise: from 5.5 to 1.0 becomes 5.5
        // to about 7.28.
        if (m_StartAngle > m_EndAngle)
        {
            m_EndAngle += kTwoPi;
            m_IsWrapped = true;
        }
        if (m_Radius <= 0.0)
            return;
    }
    piece->GetNormal(m_X1, m_Y1, m_NormalX, m_NormalY);
    // The normal turned a quarter turn counter-clockwise: normal (0, -1) gives direction (1, 0).
    m_DirectionX = -m_NormalY;
    m_DirectionY = m_NormalX;
}

void CFEMLinePiece::GetPoint(double t, double& x, double& y) const
{
    if (m_IsArc)
    {
        x = m_CenterX + m_Radius * std::cos(t);
        y = m_CenterY + m_Radius * std::sin(t);
    }
    else
    {
        x = m_X1 + t * (m_X2 - m_X1);
        y = m_Y1 + t * (m_Y2 - m_Y1);
    }
}

void CFEMLinePiece::GetInward(double t0, double t1, double& x, double& y) const
{
    x = m_DirectionX;
    y = m_DirectionY;
    if (m_IsArc)
    {
        double mid = 0.5 * (t0 + t1);
        // The tangent towards growing angles, taken at the middle of the stretch.
        x = -std::sin(mid);
        y = std::cos(mid);
    }
}

double CFEMLinePiece::GetStepIn(double h) const
{
    if (m_IsArc)
    {
        double delta = m_EndAngle - m_StartAngle;
        return 0.1 * delta / m_Radius > h ? 0.001 * h : 0.0001 * delta / m_Radius;
    }
    return 0.1 * m_Length > h ? 0.001 * h : 0.0001 * m_Length;
}

double CFEMLinePiece::GetStretchLength(double t0, double t1) const
{
    return m_IsArc ? t1 - t0 : (t1 - t0) * m_Length;
}

void CFEMLinePiece::Step(double h, double t0, double t1, double p, double z, double x, double y,
                         double& advance, double& px, double& py) const
{
    if (m_IsArc)
    {
        advance = std::atan(h / m_Radius);
        // Past the end the point is held at t1 but advance keeps its full size, which lets the
        // caller see that the stretch is used up.
        GetPoint(p + advance < z ? t0 + p + advance : t1, px, py);
    }
    else
    {
        advance = h;
        if (p + h < z)
        {
            px = x + h * m_DirectionX;
            py = y + h * m_DirectionY;
        }
        else
            GetPoint(t1, px, py);
    }
}

double CFEMLinePiece::GetAbscissa(double x, double y, double& nx, double& ny, double& dx, double& dy) const
{
    nx = m_NormalX;
    ny = m_NormalY;
    dx = m_DirectionX;
    dy = m_DirectionY;
    if (!m_IsArc)
        return std::sqrt((x - m_X1) * (x - m_X1) + (y - m_Y1) * (y - m_Y1));
    double angle = std::atan2(y - m_CenterY, x - m_CenterX);
    // atan2 ends at pi, so points beyond the wrap need the same full turn. The tolerance keeps a
    // start point with rounding error from jumping to the far end.
    if (m_IsWrapped && angle < m_StartAngle - 1e-8)
        angle += kTwoPi;
    m_pPiece->GetNormal(x, y, nx, ny);
    dx = -ny;
    dy = nx;
    return angle - m_StartAngle;
}
