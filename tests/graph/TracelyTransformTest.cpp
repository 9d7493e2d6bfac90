/*
 * Checks the mapping between data coordinates and screen pixels, first on an ordinary plot
 * rectangle in both directions, then with ranges and values that give no ordinary scale. Each test
 * sets up its own transforms, so none depends on another.
 */
#include "TracelyTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TracelyTransform, MapsPlotRectangleBothWays)
{
    CTracelyTransform t;
    t.Set(10, 20, 110, 220, 0.0, 0.0, 10.0, 100.0);
    // The x span of 10 covers 100 pixels, so 5 lands at 10 + 50 = 60. Screen y grows downward, so
    // 25 lands at 220 - 50 = 170.
    EXPECT_EQ(60, t.ToScreenX(5.0));
    EXPECT_EQ(170, t.ToScreenY(25.0));
    EXPECT_DOUBLE_EQ(25.0, t.ToDataY(170));
    EXPECT_DOUBLE_EQ(5.0, t.ToDataX(60));
    EXPECT_EQ(CPoint(10, 220), t.ToScreen(0.0, 0.0));
    EXPECT_EQ(CPoint(110, 20), t.ToScreen(10.0, 100.0));
    // At 10 pixels per unit the 1e-9 is 1e-8 of a pixel, enough to absorb a rounding error just
    // below a whole pixel.
    for (int px = 10; px <= 110; px += 7)
        EXPECT_EQ(px, t.ToScreenX(t.ToDataX(px) + 1e-9)) << px;
}

TEST(TracelyTransform, DegenerateRangesKeepAUsableMapping)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row is x min, y min, x max, y max: zero width, NaN in x, and spans near the limit of
    // double with y reversed.
    const double ranges[][4] = {{5.0, 5.0, 5.0, 5.0}, {nan, 0.0, nan, 1.0}, {0.0, 0.0, 1e308, -1e308}};
    for (const auto& r : ranges) {
        CTracelyTransform t;
        t.Set(0, 0, 100, 50, r[0], r[1], r[2], r[3]);
        EXPECT_TRUE(std::isfinite(t.GetScaleX()));
        EXPECT_TRUE(std::isfinite(t.GetScaleY()));
        EXPECT_NE(0.0, t.GetScaleX());
        EXPECT_TRUE(std::isfinite(t.ToDataX(50)));
        EXPECT_TRUE(std::isfinite(t.ToDataY(25)));
    }
    CTracelyTransform empty;
    empty.Set(3, 3, 3, 3, 0.0, 0.0, 1.0, 1.0);
    EXPECT_EQ(3, empty.ToScreenX(0.7));
    EXPECT_TRUE(std::isfinite(empty.ToDataX(9)));
}

TEST(TracelyTransform, FarValuesStayInPixelRange)
{
    CTracelyTransform t;
    t.Set(0, 0, 100, 100, 0.0, 0.0, 1.0, 1.0);
    EXPECT_EQ(1000000000, t.ToScreenX(1e300));
    EXPECT_EQ(-1000000000, t.ToScreenX(-1e300));
    // NaN has no side of its own; it must land on the lower bound.
    EXPECT_EQ(-1000000000, t.ToScreenX(std::numeric_limits<double>::quiet_NaN()));
}
