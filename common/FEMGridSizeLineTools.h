#pragma once

// Segment data and strip distance shared by the straight-segment size functions.
// Internal to the library: everything here is inline.

#include <algorithm>
#include <cmath>

namespace FEMGridSizeLine
{
// Derived from the segment (x1, y1)-(x2, y2) by Calc.
struct SegmentData
{
    int DirectionKind = 0;    // 1 vertical, 2 horizontal, 3 general, 0 not set
    double Dx = 0.0;
    double Dy = 0.0;
    double Length = 0.0;
    double Ux = 0.0;
    double Uy = 0.0;
    double Xmin = 0.0;
    double Ymin = 0.0;
    double Xmax = 0.0;
    double Ymax = 0.0;

    void Calc(double x1, double y1, double x2, double y2)
    {
        Dx = x2 - x1;
        Dy = y2 - y1;
        Ux = 0.0;
        Uy = 0.0;
        if (std::fabs(Dx) < 1e-6)
        {
            DirectionKind = 1;
            Length = std::fabs(Dy);
        }
        else if (std::fabs(Dy) < 1e-6)
        {
            DirectionKind = 2;
            Length = std::fabs(Dx);
        }
        else
        {
            DirectionKind = 3;
            Length = std::sqrt(Dx * Dx + Dy * Dy);
            Ux = Dx / Length;
            Uy = Dy / Length;
        }
        Xmin = std::min(x1, x2);
        Xmax = std::max(x1, x2);
        Ymin = std::min(y1, y2);
        Ymax = std::max(y1, y2);
    }

    // False when (x, y) lies outside the strip of the segment starting at (x1, y1); otherwise
    // e is its distance from the segment's line. Kinds other than 1 and 2 use the general
    // projection.
    bool GetStripDistance(double x1, double y1, double x, double y, double& e) const
    {
        if (DirectionKind == 1)
        {
            if (y < Ymin || y > Ymax)
                return false;
            e = std::fabs(x1 - x);
            return true;
        }
        if (DirectionKind == 2)
        {
            if (x < Xmin || x > Xmax)
                return false;
            e = std::fabs(y1 - y);
            return true;
        }
        const double t = (x - x1) * Ux + (y - y1) * Uy;
        if (t < 0.0 || t > Length)
            return false;
        e = std::fabs((y - y1) * Ux - (x - x1) * Uy);
        return true;
    }
};
}
