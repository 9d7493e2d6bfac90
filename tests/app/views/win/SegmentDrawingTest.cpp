// The sweep the views draw an arc with: counter-clockwise from its start through its
// middle point, so a quarter arc is not drawn as its complement and each half circle
// stays on its own side.
#include "SegmentDrawing.h"

#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

struct ArcCase
{
    const char* name;
    double sx, sy, mx, my, ex, ey;
    double sweep;     // expected signed sweep
    double midY;      // sign of y at the swept arc's middle
};

// The point reached after half the sweep from the arc's start, about its centre.
void HalfwayPoint(CFEMSegmentArc& arc, double sweep, double& x, double& y)
{
    const double cx = arc.GetCenterPointX(), cy = arc.GetCenterPointY();
    const double dx = arc.StartPoint->X - cx, dy = arc.StartPoint->Y - cy;
    const double a = sweep / 2;
    x = cx + std::cos(a) * dx - std::sin(a) * dy;
    y = cy + std::sin(a) * dx + std::cos(a) * dy;
}

} // namespace

TEST(SegmentDrawing, ArcsSweepThroughTheirMiddlePoint)
{
    const double r = std::sqrt(2.0);
    const ArcCase cases[] = {
        {"quarter arc (2, 0) to (0, 2)", 2, 0, r, r, 0, 2, kPi / 2, 1},
        {"the same quarter given end first", 0, 2, r, r, 2, 0, kPi / 2, 1},
        {"upper half circle", 1, 0, 0, 1, -1, 0, kPi, 1},
        {"lower half circle", -1, 0, 0, -1, 1, 0, kPi, -1},
        {"lower half circle given end first", 1, 0, 0, -1, -1, 0, kPi, -1},
    };
    for (const ArcCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFEMNodeHelper s(1, c.sx, c.sy), m(2, c.mx, c.my), e(3, c.ex, c.ey);
        CFEMSegmentArc arc(1, &s, &m, &e);
        const double sweep = CSegmentDrawing::SignedSweep(&arc);
        EXPECT_NEAR(sweep, c.sweep, 1e-9);
        double x = 0, y = 0;
        HalfwayPoint(arc, sweep, x, y);
        EXPECT_NEAR(x, c.mx, 1e-9);
        EXPECT_NEAR(y, c.my, 1e-9);
        EXPECT_GT(y * c.midY, 0.0);
    }
}
