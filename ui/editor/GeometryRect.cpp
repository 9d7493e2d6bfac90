/*
 * Reorders, resizes and clips a rectangle's edges in place and tests points against them. The hit
 * test and the size limits use the edges as stored, so a rectangle with swapped corners has to go
 * through NormalizeRect first.
 */
#include "GeometryRect.h"

#include <utility>

CGeometryRect::~CGeometryRect() {}

void CGeometryRect::NormalizeRect()
{
    if (m_dLeft > m_dRight)
        std::swap(m_dLeft, m_dRight);
    if (m_dBottom > m_dTop)
        std::swap(m_dBottom, m_dTop);
}

void CGeometryRect::InflateRect(double dx, double dy)
{
    if (dx > 0.0 || dx < GetWidth() / 2.0)
    {
        m_dLeft -= dx;
        m_dRight += dx;
    }
    if (dy > 0.0 || dy < GetHeight() / 2.0)
    {
        m_dBottom -= dy;
        m_dTop += dy;
    }
}

// Each axis is judged separately, and an amount of half the size or more leaves that axis
// unchanged: width 10 becomes 2 with dx 4 but stays 10 with dx 5.
void CGeometryRect::DeflateRect(double dx, double dy)
{
    if (dx < 0.0 || dx < GetWidth() / 2.0)
    {
        m_dLeft += dx;
        m_dRight -= dx;
    }
    if (dy < 0.0 || dy < GetHeight() / 2.0)
    {
        m_dBottom += dy;
        m_dTop -= dy;
    }
}

void CGeometryRect::LimitRect(const CGeometryRect* bounds)
{
    if (bounds == nullptr)
        return;
    if (m_dLeft < bounds->m_dLeft)
        m_dLeft = bounds->m_dLeft;
    if (m_dRight > bounds->m_dRight)
        m_dRight = bounds->m_dRight;
    if (m_dBottom < bounds->m_dBottom)
        m_dBottom = bounds->m_dBottom;
    if (m_dTop > bounds->m_dTop)
        m_dTop = bounds->m_dTop;
}

int CGeometryRect::PtInRect(const CGeometryPoint& point) const
{
    return m_dLeft <= point.GetX() && point.GetX() <= m_dRight && m_dBottom <= point.GetY() &&
                   point.GetY() <= m_dTop
               ? 1
               : 0;
}
