/*
 * Fills an empty TestModel with a geometry: points first, then the segments between them, then
 * curves made of segments. A curve gets its enclosing curve, or null for an outermost one, and a
 * flag that is true for a region and false for a hole, so an outer curve has to exist before those
 * inside it. All() pairs the builders with names for parameterised tests.
 */
#pragma once

// The table of test geometries of the mesher tests.

#include "TestModel.h"

#include <cmath>
#include <string>

namespace geometries
{
inline void Square(TestModel& m)
{
    m.Curve(m.Rectangle(0, 0, 1, 1), nullptr, true);
}

inline void SquareWithSquareHole(TestModel& m)
{
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, 4, 4), nullptr, true);
    m.Curve(m.Rectangle(1.5, 1.5, 2.5, 2.5), outer, false);
}

// n square holes of side 0.2, one in each unit cell of a square region.
inline void ManyHoles(TestModel& m, int n)
{
    // The smallest square grid with room for n cells: n = 5 gives k = 3, and hole 4 starts at x =
    // 4 % 3 + 0.4 = 1.4, y = 4 / 3 + 0.4 = 1.4. n must be at least 1, as 0 gives a region of side
    // 0.
    const int k = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, k, k), nullptr, true);
    for (int i = 0; i < n; ++i)
    {
        const double x = i % k + 0.4, y = i / k + 0.4;
        m.Curve(m.Rectangle(x, y, x + 0.2, y + 0.2), outer, false);
    }
}

inline void SquareWithCircularHole(TestModel& m)
{
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, 4, 4), nullptr, true);
    m.Curve(m.Circle(2, 2, 0.5), outer, false);
}

inline void TwoRegionsSharingInterface(TestModel& m)
{
    auto p = m.Points({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}});
    CFEMSegment* bottomLeft = m.Line(p[0], p[1]);
    // One segment used by both curves, so the regions meet in a single line. The second curve runs
    // through it backwards, from p[4] to p[1].
    CFEMSegment* interface = m.Line(p[1], p[4]);
    CFEMSegment* topLeft = m.Line(p[4], p[5]);
    CFEMSegment* left = m.Line(p[5], p[0]);
    CFEMSegment* bottomRight = m.Line(p[1], p[2]);
    CFEMSegment* right = m.Line(p[2], p[3]);
    CFEMSegment* topRight = m.Line(p[3], p[4]);
    m.Curve({bottomLeft, interface, topLeft, left}, nullptr, true);
    m.Curve({bottomRight, right, topRight, interface}, nullptr, true);
}

inline void NestedRegion(TestModel& m)
{
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, 4, 4), nullptr, true);
    // True together with a parent: the inner square is a region of its own, not a hole.
    m.Curve(m.Rectangle(1, 1, 3, 3), outer, true);
}

inline void TwoTouchingHoles(TestModel& m)
{
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, 6, 4), nullptr, true);
    auto p = m.Points({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {5, 1}, {5, 3}});
    // Both holes use this side, so no material remains between them.
    CFEMSegment* shared = m.Line(p[1], p[2]);
    CFEMSegment* a1 = m.Line(p[0], p[1]);
    CFEMSegment* a3 = m.Line(p[2], p[3]);
    CFEMSegment* a4 = m.Line(p[3], p[0]);
    CFEMSegment* b1 = m.Line(p[1], p[4]);
    CFEMSegment* b2 = m.Line(p[4], p[5]);
    CFEMSegment* b3 = m.Line(p[5], p[2]);
    m.Curve({a1, shared, a3, a4}, outer, false);
    m.Curve({b1, b2, b3, shared}, outer, false);
}

// Two holes 0.1 apart: the gap between x = 4.95 and x = 5.05.
inline void ThinGap(TestModel& m)
{
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, 10, 4), nullptr, true);
    m.Curve(m.Rectangle(1, 1, 4.95, 3), outer, false);
    m.Curve(m.Rectangle(5.05, 1, 9, 3), outer, false);
}

inline void LShape(TestModel& m)
{
    m.Curve(m.Polygon(m.Points({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}})), nullptr, true);
}

// A line and an arc on the same two end points.
inline void DShape(TestModel& m)
{
    CFEMNodeHelper* bottom = m.Point(0, -1);
    CFEMNodeHelper* tip = m.Point(1, 0);
    CFEMNodeHelper* top = m.Point(0, 1);
    CFEMSegment* arc = m.Arc(bottom, tip, top);
    CFEMSegment* line = m.Line(top, bottom);
    m.Curve({arc, line}, nullptr, true);
}

inline void Polygon200(TestModel& m)
{
    std::vector<std::pair<double, double>> xy;
    // Steps of 1.8 degrees. The start is not repeated at the end, because Polygon joins the last
    // point to the first.
    for (int i = 0; i < 200; ++i)
    {
        const double a = 2.0 * 3.14159265358979323846 * i / 200.0;
        xy.emplace_back(std::cos(a), std::sin(a));
    }
    m.Curve(m.Polygon(m.Points(xy)), nullptr, true);
}

struct Entry
{
    const char* Name;
    void (*Build)(TestModel&);
};

inline const std::vector<Entry>& All()
{
    // Built on the first call, so its users do not depend on the order of static initialisation.
    // ManyHoles needs a count and does not fit the signature of Build.
    static const std::vector<Entry> all = {
        {"Square", Square},
        {"SquareWithSquareHole", SquareWithSquareHole},
        {"SquareWithCircularHole", SquareWithCircularHole},
        {"TwoRegionsSharingInterface", TwoRegionsSharingInterface},
        {"NestedRegion", NestedRegion},
        {"TwoTouchingHoles", TwoTouchingHoles},
        {"ThinGap", ThinGap},
        {"LShape", LShape},
        {"DShape", DShape},
        {"Polygon200", Polygon200},
    };
    return all;
}
}  // namespace geometries
