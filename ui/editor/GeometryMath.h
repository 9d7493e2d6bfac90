#pragma once

// Constants and the circle-and-line computation shared by the drawable objects.
// Internal to the library: everything here is inline.

#include <cmath>

namespace GeometryMath
{
const double kPi = 3.1415926536;
const double k2Pi = 6.2831853072;
const double kHalfPi = 1.5707963268;
const double kTolerance = 1e-8;
// Slack of a line touching a circle.
const double kTouchTolerance = 1e-6;

// An angle below the start of a range that passes through angle 0, raised by one turn.
inline double WrapAngle(double angle, double startAngle, double endAngle)
{
    if (endAngle < startAngle && angle < startAngle)
        angle += k2Pi;
    return angle;
}

// The end of an angular range, raised by one turn when it lies below the start.
inline double WrapEndAngle(double startAngle, double endAngle)
{
    return endAngle < startAngle ? endAngle + k2Pi : endAngle;
}

// Middle angle of a range from its start and end angle.
inline double MiddleAngle(double startAngle, double endAngle)
{
    double middle = (startAngle + endAngle) / 2.0;
    if (startAngle > endAngle)
        middle += kPi;
    if (middle >= k2Pi)
        middle -= k2Pi;
    return middle;
}

// Where the line S-E meets the circle (C, r): up to two points, each with its angle
// about C and its parameter along the line (0 at S, 1 at E).
struct CircleLineCrossing
{
    int Count = 0;
    double Angle[2] = {0.0, 0.0};
    double T[2] = {0.0, 0.0};
};

inline CircleLineCrossing CrossCircleLine(double sx, double sy, double ex, double ey, double cx, double cy,
                                          double r)
{
    CircleLineCrossing out;
    const double dx = ex - sx, dy = ey - sy;
    if (std::fabs(dx) < kTolerance)
    {
        // Vertical line (a line without length has no parameter).
        const double u = sx - cx;
        if (std::fabs(u) > r || dy == 0.0)
            return out;
        const double h = std::sqrt(r * r - u * u);
        const double y1 = cy + h, y2 = 2.0 * cy - y1;
        out.Angle[0] = std::atan2(y1 - cy, u);
        out.T[0] = (y1 - sy) / dy;
        out.Count = 1;
        if (y2 != y1)
        {
            out.Angle[1] = std::atan2(y2 - cy, u);
            out.T[1] = (y2 - sy) / dy;
            out.Count = 2;
        }
        return out;
    }
    if (std::fabs(dy) < kTolerance)
    {
        const double v = sy - cy;
        if (std::fabs(v) > r)
            return out;
        const double x1 = cx + std::sqrt(r * r - v * v), x2 = 2.0 * cx - x1;
        out.Angle[0] = std::atan2(v, x1 - cx);
        out.T[0] = (x1 - sx) / dx;
        out.Count = 1;
        if (x2 != x1)
        {
            out.Angle[1] = std::atan2(v, x2 - cx);
            out.T[1] = (x2 - sx) / dx;
            out.Count = 2;
        }
        return out;
    }
    const double k = dy / dx;
    const double t0 = (sy - cy) - k * (sx - cx);
    const double q = 1.0 + k * k;
    if (!(std::sqrt(t0 * t0 / q) < r + kTouchTolerance))
        return out;
    double disc = std::fabs(r * r * q - t0 * t0);
    if (disc < kTolerance)
        disc = 0.0;
    const double root = std::sqrt(disc);
    const double xs[2] = {(root - k * t0) / q, (-k * t0 - root) / q};
    out.Count = disc > 0.0 ? 2 : 1;
    for (int i = 0; i < out.Count; ++i)
    {
        const double y = t0 + k * xs[i];
        out.Angle[i] = std::atan2(y, xs[i]);
        out.T[i] = (xs[i] + cx - sx) / dx;
    }
    return out;
}
} // namespace GeometryMath
