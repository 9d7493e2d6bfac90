#pragma once

#include "GeometryPoint.h"
#include "PellwickExport.h"

// An axis-aligned rectangle of world coordinates. The corners are kept as given: it is
// normalised (left <= right, bottom <= top) only by NormalizeRect.
class PELLWICK_API CGeometryRect
{
public:
    CGeometryRect() : m_dLeft(0.0), m_dRight(0.0), m_dBottom(0.0), m_dTop(0.0) {}
    CGeometryRect(double x1, double y1, double x2, double y2) : m_dLeft(x1), m_dRight(x2), m_dBottom(y1), m_dTop(y2) {}
    CGeometryRect(CGeometryPoint p1, CGeometryPoint p2)
        : m_dLeft(p1.GetX()), m_dRight(p2.GetX()), m_dBottom(p1.GetY()), m_dTop(p2.GetY())
    {
    }
    CGeometryRect(const CGeometryRect& rect) = default;
    CGeometryRect& operator=(const CGeometryRect& rect) = default;
    virtual ~CGeometryRect();

    double GetLeft() const { return m_dLeft; }
    void SetLeft(double value) { m_dLeft = value; }
    double GetRight() const { return m_dRight; }
    void SetRight(double value) { m_dRight = value; }
    double GetBottom() const { return m_dBottom; }
    void SetBottom(double value) { m_dBottom = value; }
    double GetTop() const { return m_dTop; }
    void SetTop(double value) { m_dTop = value; }
    double GetWidth() const { return m_dRight - m_dLeft; }
    double GetHeight() const { return m_dTop - m_dBottom; }

    void NormalizeRect();
    // A positive amount moves each pair of edges apart, a negative one together (see the .cpp for the limits).
    void InflateRect(double dx, double dy);
    void DeflateRect(double dx, double dy);
    // Clamps every edge into the bounds.
    void LimitRect(const CGeometryRect* bounds);
    // 1 when the point lies inside or on an edge.
    int PtInRect(const CGeometryPoint& point) const;

protected:
    double m_dLeft;
    double m_dRight;
    double m_dBottom;
    double m_dTop;
};
