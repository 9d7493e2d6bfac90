/*
 * Holds a pair of coordinates with an integer number and gives it vector arithmetic and distances.
 * Compound addition and subtraction go through Offset, which changes the coordinates alone, while
 * assignment and both copying constructors take the number along. The two-operand operators after
 * the class build new points through the public getters.
 */
#pragma once

#include "PellwickExport.h"

#include <cmath>

// A numbered position of the editor, in drawing units with y upwards. Arithmetic keeps the number.
class PELLWICK_API CGeometryPoint
{
public:
    CGeometryPoint() : m_nNumber(0), m_dX(0.0), m_dY(0.0) {}
    CGeometryPoint(double x, double y) : m_nNumber(0), m_dX(x), m_dY(y) {}
    CGeometryPoint(int number, double x, double y) : m_nNumber(number), m_dX(x), m_dY(y) {}
    CGeometryPoint(const CGeometryPoint& point) : m_nNumber(point.m_nNumber), m_dX(point.m_dX), m_dY(point.m_dY) {}
    // Explicit, so that a pointer does not turn into a point silently. The pointer is dereferenced
    // unchecked and must not be null.
    explicit CGeometryPoint(const CGeometryPoint* point)
        : m_nNumber(point->m_nNumber), m_dX(point->m_dX), m_dY(point->m_dY)
    {
    }
    virtual ~CGeometryPoint();

    int GetNumber() const { return m_nNumber; }
    void SetNumber(int number) { m_nNumber = number; }
    double GetX() const { return m_dX; }
    void SetX(double x) { m_dX = x; }
    double GetY() const { return m_dY; }
    void SetY(double y) { m_dY = y; }

    void Offset(double dx, double dy)
    {
        m_dX += dx;
        m_dY += dy;
    }
    void Offset(const CGeometryPoint& d) { Offset(d.m_dX, d.m_dY); }

    // Replaces the number as well, unlike the compound operators, which keep the one of the
    // target.
    CGeometryPoint& operator=(const CGeometryPoint& point)
    {
        m_nNumber = point.m_nNumber;
        m_dX = point.m_dX;
        m_dY = point.m_dY;
        return *this;
    }
    CGeometryPoint& operator+=(const CGeometryPoint& point)
    {
        Offset(point.m_dX, point.m_dY);
        return *this;
    }
    // The negated coordinates are passed by value, so p -= p gives (0, 0) even though both
    // operands are the same object.
    CGeometryPoint& operator-=(const CGeometryPoint& point)
    {
        Offset(-point.m_dX, -point.m_dY);
        return *this;
    }
    CGeometryPoint& operator*=(double factor)
    {
        m_dX *= factor;
        m_dY *= factor;
        return *this;
    }
    // The divisor must not be zero, as it is used without a check.
    CGeometryPoint& operator/=(double divisor)
    {
        m_dX /= divisor;
        m_dY /= divisor;
        return *this;
    }
    CGeometryPoint operator-() const { return CGeometryPoint(m_nNumber, -m_dX, -m_dY); }

    // Straight-line distance: from (0, 0) to (3, 4) it is sqrt(9 + 16) = 5.
    double GetDistance(double x, double y) const
    {
        const double dx = x - m_dX, dy = y - m_dY;
        return std::sqrt(dx * dx + dy * dy);
    }
    double GetDistance(const CGeometryPoint& point) const { return GetDistance(point.m_dX, point.m_dY); }

protected:
    int m_nNumber;
    double m_dX;
    double m_dY;
};

// Two-operand arithmetic: the result carries the left operand's number.
inline CGeometryPoint operator+(const CGeometryPoint& a, const CGeometryPoint& b)
{
    return CGeometryPoint(a.GetNumber(), a.GetX() + b.GetX(), a.GetY() + b.GetY());
}
// Point 7 at (5, 5) minus point 9 at (2, 1) gives point 7 at (3, 4).
inline CGeometryPoint operator-(const CGeometryPoint& a, const CGeometryPoint& b)
{
    return CGeometryPoint(a.GetNumber(), a.GetX() - b.GetX(), a.GetY() - b.GetY());
}
inline CGeometryPoint operator*(const CGeometryPoint& a, double factor)
{
    return CGeometryPoint(a.GetNumber(), a.GetX() * factor, a.GetY() * factor);
}
inline CGeometryPoint operator/(const CGeometryPoint& a, double divisor)
{
    return CGeometryPoint(a.GetNumber(), a.GetX() / divisor, a.GetY() / divisor);
}
