#pragma once

// Constants and small routines shared by the segment classes and the edge and arc calculators.
// Internal to the library: everything here is inline.

#include <cmath>
#include <vector>

#include "FEMNodeHelper.h"

namespace FEMGeometry
{
const double kPi = 3.1415926536;
const double k2Pi = 6.2831853072;
const double kHalfPi = 1.5707963268;
const double kTolerance = 1e-8;

// Angle of (x, y) about (cx, cy), in (-pi, pi].
inline double AngleAbout(double x, double y, double cx, double cy)
{
    return std::atan2(y - cy, x - cx);
}

// End angle of an arc, one turn added when it is smaller than the start angle.
inline double UnwrapEndAngle(double startAngle, double endAngle)
{
    return endAngle < startAngle ? endAngle + k2Pi : endAngle;
}

// A point angle against an arc that crosses the seam: one turn added when it lies before the
// start angle (by more than the tolerance, so that the closed range keeps its margin at the start).
inline double UnwrapPointAngle(double angle, double startAngle, double endAngle)
{
    if (endAngle < startAngle && angle < startAngle - kTolerance)
        angle += k2Pi;
    return angle;
}

// Middle angle of an arc from its start and end angle.
inline double MiddleAngleOf(double startAngle, double endAngle)
{
    double middle = (startAngle + endAngle) / 2.0;
    if (startAngle > endAngle)
        middle += kPi;
    if (middle >= k2Pi)
        middle -= k2Pi;
    return middle;
}

// Circle through three points. False (and nothing written) when the points are collinear or
// coinciding within the tolerance: the middle point nearer than it to the chord's line, or the
// chord shorter than it.
inline bool CircleThrough(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                          double& cy, double& radius)
{
    const double ax = x2 - x1, ay = y2 - y1;  // start -> middle
    const double bx = x3 - x1, by = y3 - y1;  // start -> end
    const double chord = std::sqrt(bx * bx + by * by);
    const double cross = ax * by - ay * bx;
    if (!(chord >= kTolerance) || !(std::fabs(cross) >= kTolerance * chord))
        return false;
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by;
    const double d = 2.0 * cross;
    const double ux = (by * a2 - ay * b2) / d;
    const double uy = (ax * b2 - bx * a2) / d;
    if (!std::isfinite(ux) || !std::isfinite(uy))
        return false;
    cx = x1 + ux;
    cy = y1 + uy;
    radius = std::sqrt((x2 - cx) * (x2 - cx) + (y2 - cy) * (y2 - cy));
    return std::isfinite(radius) && radius > 0.0;
}

// Points where the carrier line of the straight segment S-E meets the circle (C, R). The branch
// follows the segment's direction (dX, dY): vertical, horizontal or sloped. Root 2 is given only
// when it differs from root 1. t is the position along the segment (0 at S, 1 at E).
struct LineCircleRoots
{
    int Count = 0;
    double X[2] = {0.0, 0.0};
    double Y[2] = {0.0, 0.0};
    double T[2] = {0.0, 0.0};
};

inline LineCircleRoots LineCircleCross(double sx, double sy, double ex, double ey, double dX, double dY,
                                       double cx, double cy, double r)
{
    LineCircleRoots roots;
    if (std::fabs(dX) < kTolerance)
    {
        const double X = sx - cx;
        const double q = r * r - X * X;
        if (q < 0.0)
            return roots;
        const double y1 = cy + std::sqrt(q);
        const double y2 = 2.0 * cy - y1;
        roots.X[0] = sx;
        roots.Y[0] = y1;
        roots.T[0] = (y1 - sy) / (ey - sy);
        roots.Count = 1;
        if (y2 != y1)
        {
            roots.X[1] = sx;
            roots.Y[1] = y2;
            roots.T[1] = (y2 - sy) / (ey - sy);
            roots.Count = 2;
        }
    }
    else if (std::fabs(dY) < kTolerance)
    {
        const double Y = sy - cy;
        const double q = r * r - Y * Y;
        if (q < 0.0)
            return roots;
        const double x1 = cx + std::sqrt(q);
        const double x2 = 2.0 * cx - x1;
        roots.X[0] = x1;
        roots.Y[0] = sy;
        roots.T[0] = (x1 - sx) / (ex - sx);
        roots.Count = 1;
        if (x2 != x1)
        {
            roots.X[1] = x2;
            roots.Y[1] = sy;
            roots.T[1] = (x2 - sx) / (ex - sx);
            roots.Count = 2;
        }
    }
    else
    {
        const double k = (ey - sy) / (ex - sx);
        const double c = (sy - cy) - (sx - cx) * k;
        const double A = k * k + 1.0;
        const double D = A * r * r - c * c;
        if (D < 0.0)
            return roots;
        const double root = std::sqrt(D);
        const double X1 = (root - c * k) / A;
        roots.X[0] = cx + X1;
        roots.Y[0] = cy + (X1 * k + c);
        roots.T[0] = (cx + X1 - sx) / (ex - sx);
        roots.Count = 1;
        if (D > 0.0)
        {
            const double X2 = (-c * k - root) / A;
            roots.X[1] = cx + X2;
            roots.Y[1] = cy + (X2 * k + c);
            roots.T[1] = (cx + X2 - sx) / (ex - sx);
            roots.Count = 2;
        }
    }
    return roots;
}

// Points where two circles meet (A first, then B); false when they do not within the tolerance
// (or are concentric). With touching false the circles must cross by more than the tolerance.
inline bool CircleCircleCross(double c1x, double c1y, double r1, double c2x, double c2y, double r2, bool touching,
                              double& ax, double& ay, double& bx, double& by, double& h)
{
    const double ex = c2x - c1x, ey = c2y - c1y;
    const double d = std::sqrt(ex * ex + ey * ey);
    if (!(d > 0.0))
        return false;
    if (touching)
    {
        if (!(std::fabs(r1 - r2) - kTolerance <= d && d <= r1 + r2 + kTolerance))
            return false;
    }
    else if (!(std::fabs(r1 - r2) + kTolerance <= d && d <= r1 + r2 - kTolerance))
        return false;
    const double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
    const double q = r1 * r1 - a * a;
    if (q < 0.0)
        return false;
    h = std::sqrt(q);
    const double px = c1x + ex * a / d, py = c1y + ey * a / d;
    ax = px + ey * h / d;
    ay = py - ex * h / d;
    bx = px - ey * h / d;
    by = py + ex * h / d;
    return true;
}
// Range tests on a relative position along a straight segment.
inline bool LineInterior(double t)
{
    return t > kTolerance && t < 1.0 - kTolerance;
}

inline bool LineClosed(double t)
{
    return t > -kTolerance && t < 1.0 + kTolerance;
}

// Range tests on an unwrapped angle against an arc (end angle already unwrapped).
inline bool ArcInterior(double angle, double startAngle, double endAngle)
{
    return startAngle + kTolerance <= angle && angle <= endAngle - kTolerance;
}

inline bool ArcClosed(double angle, double startAngle, double endAngle)
{
    return startAngle - kTolerance <= angle && angle <= endAngle + kTolerance;
}

// Binds the points of a segment to points of a list: a list point matches when it lies
// strictly nearer than the tolerance (tolerance > 0) or, when asked, has the same number; the last
// match wins. Points without a match are created afterwards, in the given order, numbered after
// the list's current size, and appended to the list.
inline std::vector<CFEMNodeHelper*> BindNodes(std::vector<CFEMNodeHelper*>* list,
                                              const std::vector<CFEMNodeHelper*>& points, double tolerance,
                                              bool byNumber)
{
    std::vector<CFEMNodeHelper*> bound(points.size(), nullptr);
    for (size_t i = 0; i < points.size(); ++i)
    {
        for (CFEMNodeHelper* candidate : *list)
        {
            if (candidate == nullptr)
                continue;
            if (tolerance > 0.0)
            {
                if (candidate->ComparePoints(points[i], tolerance))
                    bound[i] = candidate;
            }
            else if (byNumber && candidate->GetNumber() == points[i]->GetNumber())
                bound[i] = candidate;
        }
    }
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (bound[i] != nullptr)
            continue;
        bound[i] = new CFEMNodeHelper(static_cast<int>(list->size()) + 1, points[i]->GetX(), points[i]->GetY());
        list->push_back(bound[i]);
    }
    return bound;
}

// Corners of a direction arrow anchored at (mx, my) with unit direction (ux, uy).
inline void ArrowPoints(double mx, double my, double ux, double uy, double a, double b, double& x1, double& y1,
                        double& x2, double& y2, double& x3, double& y3, double& x4, double& y4)
{
    const double nx = -uy, ny = ux;
    x1 = mx - a * ux + b * nx;
    y1 = my - a * uy + b * ny;
    x2 = mx - a * ux - b * nx;
    y2 = my - a * uy - b * ny;
    x3 = mx + a * ux;
    y3 = my + a * uy;
    if (a * uy >= a * ux)
    {
        x4 = x2 + 1.5 * a * uy;
        y4 = y2 - 1.5 * a * ux;
    }
    else
    {
        x4 = x1 - 1.5 * a * uy;
        y4 = y1 + 1.5 * a * ux;
    }
}
}  // namespace FEMGeometry
