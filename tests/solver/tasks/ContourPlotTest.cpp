/*
 * Checks contour plots against fields whose level lines and bands can be worked out by hand. The
 * plotting tests solve a field with a known u on a small mesh, fill a request with levels, run the
 * builder on it and then read the value range, the line segments and the fill triangles back from
 * that same request. The solve has to come before the build, because the builder works on the
 * field that the solve leaves behind. The clipping test skips the builder and puts a single
 * triangle straight into the lattice.
 */
#include "FEMContourBuilder.h"
#include "FEMContourPlotData.h"
#include "FEMPlotLattice.h"

#include "PlotTestField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Levels are percentages of the plotted value range, not field values, so they get a field value
// when the builder has found the range. With a range of 0 to 2, level 10 stands for 0.2.
CFEMContourPlotData Request(int kind, bool fills, std::vector<double> levels)
{
    CFEMContourPlotData data;
    data.Initialize(kind, fills, levels);
    return data;
}

// Sums the segments of one level. A gap makes the sum too short and a segment stored twice makes
// it too long, so comparing it with the exact length checks both.
double LevelLength(CFEMContourPlotData& data, int level)
{
    double sum = 0.0;
    for (int s = 0; s < data.GetLevelLineCount(level); ++s)
    {
        float x1, y1, x2, y2;
        data.GetLevelLinePoints(level, s, x1, y1, x2, y2);
        // Widening to double before the subtraction avoids a further rounding to float.
        sum += std::hypot(double(x2) - x1, double(y2) - y1);
    }
    return sum;
}

double FillArea(CFEMContourPlotData& data, int level)
{
    double sum = 0.0;
    for (int t = 0; t < data.GetLevelFillCount(level); ++t)
    {
        float x1, y1, x2, y2, x3, y3;
        data.GetLevelFillPoints(level, t, x1, y1, x2, y2, x3, y3);
        // Half the cross product of two edge vectors. The absolute value makes the corner order
        // irrelevant, while overlapping triangles still count twice.
        sum += 0.5 * std::fabs((double(x2) - x1) * (double(y3) - y1) -
                               (double(x3) - x1) * (double(y2) - y1));
    }
    return sum;
}
} // namespace

TEST(ContourPlot, UniformFieldGivesStraightEquallySpacedLines)
{
    PlotTestField f(4, 4, 0, 0, 1, 1, [](double x, double) { return 2.0 * x; });
    f.Solve();
    // u = 2x gives the range 0 to 2, so level 10 is the value 0.2, found at x = 0.1.
    auto data = Request(0, false, {10, 30, 50, 70, 90});
    CFEMContourBuilder(f.field.get()).Build(&data);
    EXPECT_NEAR(data.m_MinValue, 0.0, 1e-9);
    EXPECT_NEAR(data.m_MaxValue, 2.0, 1e-9);
    EXPECT_NEAR(data.m_MinPointX, 0.0, 1e-12);
    EXPECT_NEAR(data.m_MaxPointX, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(data.m_MinX, 0.0);
    EXPECT_DOUBLE_EQ(data.m_MaxY, 1.0);
    const double expected[] = {0.1, 0.3, 0.5, 0.7, 0.9};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(data.GetLevelValue(i), 2.0 * expected[i], 1e-9);
        // x = 0.5 runs along element edges, where only round-off decides whether
        // a sub-triangle is crossed; whatever is drawn lies on the line.
        if (i != 2)
        {
            ASSERT_GT(data.GetLevelLineCount(i), 0) << i;
        }
        for (int s = 0; s < data.GetLevelLineCount(i); ++s)
        {
            float x1, y1, x2, y2;
            data.GetLevelLinePoints(i, s, x1, y1, x2, y2);
            EXPECT_NEAR(x1, expected[i], 1e-6);
            EXPECT_NEAR(x2, expected[i], 1e-6);
        }
        if (i != 2)
        {
            // A vertical line crosses the unit square once, hence the length 1.
            EXPECT_NEAR(LevelLength(data, i), 1.0, 1e-6) << i;
        }
    }
}

TEST(ContourPlot, LevelThroughElementCornersStaysWhole)
{
    // Cells are cut along (1, 1); the level x + y = 1 runs through mesh nodes and
    // across the elements, meeting sub-triangles at a corner.
    PlotTestField f(4, 4, 0, 0, 1, 1, [](double x, double y) { return x + y; });
    f.Solve();
    // Level 50 of the range 0 to 2 is u = 1, the diagonal between (0, 1) and (1, 0).
    auto data = Request(0, false, {50});
    CFEMContourBuilder(f.field.get()).Build(&data);
    ASSERT_GT(data.GetLevelLineCount(0), 0);
    for (int s = 0; s < data.GetLevelLineCount(0); ++s)
    {
        float x1, y1, x2, y2;
        data.GetLevelLinePoints(0, s, x1, y1, x2, y2);
        EXPECT_NEAR(x1 + y1, 1.0, 1e-6);
        EXPECT_NEAR(x2 + y2, 1.0, 1e-6);
        // A sub-triangle touched at a single corner must not leave a segment of zero length
        // behind.
        EXPECT_GT(std::hypot(x2 - x1, y2 - y1), 1e-3);
    }
    EXPECT_NEAR(LevelLength(data, 0), std::sqrt(2.0), 1e-6);
}

TEST(ContourPlot, RegionSelectionLimitsRangeAndLines)
{
    auto regionOf = [](double x, double) { return x < 0.5 ? 1 : 2; };
    PlotTestField f(4, 2, 0, 0, 1, 1, [](double x, double) { return x; }, regionOf, 2);
    f.Solve();
    // The percentage refers to the selected region. Region 1 spans 0 to 0.5, so level 50 is 0.25;
    // over the whole mesh it would be 0.5.
    auto data = Request(0, false, {50});
    // Entry i belongs to region i + 1, and a nonzero entry selects it.
    data.m_RegionSelection = {1, 0};
    CFEMContourBuilder(f.field.get()).Build(&data);
    EXPECT_NEAR(data.m_MaxValue, 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(data.m_MaxX, 0.5);
    ASSERT_GT(data.GetLevelLineCount(0), 0);
    for (int s = 0; s < data.GetLevelLineCount(0); ++s)
    {
        float x1, y1, x2, y2;
        data.GetLevelLinePoints(0, s, x1, y1, x2, y2);
        EXPECT_NEAR(x1, 0.25, 1e-6);
    }

    // Region 3 is selected only by a third entry: with two entries nothing is plotted.
    auto none = Request(0, false, {50});
    none.m_RegionSelection = {0, 0, 1};
    CFEMContourBuilder(f.field.get()).Build(&none);
    EXPECT_EQ(none.m_MinValue, 0.0);
    EXPECT_EQ(none.m_MaxValue, 1.0);
    EXPECT_TRUE(none.IsEmptyLines());
}

TEST(ContourPlot, BandsCoverTheirExactAreas)
{
    // u = x + 2y: sub-triangle corners carry three different values, so bands
    // narrower than a sub-triangle are cut into pentagons.
    PlotTestField f(3, 3, 0, 0, 1, 1, [](double x, double y) { return x + 2.0 * y; });
    f.Solve();
    // On the range 0 to 3 these levels are 0, 0.21, 0.6, 0.69, 1.65 and 2.7. The band from 0.6 to
    // 0.69 is the narrow one.
    std::vector<double> levels = {0, 7, 20, 23, 55, 90};
    auto data = Request(0, true, levels);
    CFEMContourBuilder(f.field.get()).Build(&data);
    // Area of {x + 2y <= c} in the unit square.
    auto below = [](double c) {
        const int n = 200000;
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
        {
            double x = (i + 0.5) / n;
            double y = (c - x) / 2.0;
            // Midpoint rule over x, with the column height clamped to the square. For c = 0.6 the
            // region is a triangle 0.6 wide and 0.3 high, so the result is 0.09.
            sum += y < 0.0 ? 0.0 : (y > 1.0 ? 1.0 : y);
        }
        return sum / n;
    };
    double total = 0.0;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        double low = 3.0 * levels[i] / 100.0;
        // A band reaches up to the next level, and the last one up to the maximum of the field,
        // 3.0.
        double high = i + 1 < levels.size() ? 3.0 * levels[i + 1] / 100.0 : 3.0;
        EXPECT_NEAR(FillArea(data, int(i)), below(high) - below(low), 1e-6) << i;
        total += FillArea(data, int(i));
    }
    // The first level is the minimum, so the bands together tile the unit square.
    EXPECT_NEAR(total, 1.0, 1e-6);
}

TEST(ContourPlot, ClipPolygonsHaveThreeToFivePoints)
{
    PlotTestField f(1, 1, 0, 0, 1, 1, [](double x, double) { return x; });
    CFEMPlotLattice lattice(&f.Solve(), 1);
    // These arrays replace the lattice contents by one triangle A(0, 0), B(1, 0), C(0, 1) with the
    // values 0, 1 and 2.
    lattice.X = {0.0, 1.0, 0.0};
    lattice.Y = {0.0, 0.0, 1.0};
    lattice.Values = {0.0, 1.0, 2.0};
    const int abc[3] = {0, 1, 2};
    std::vector<double> xs, ys;
    struct Case { double low, high; size_t points; };
    // The first band keeps A and two crossings, the second cuts A off and keeps B, C and two
    // crossings, and the third keeps B and four crossings. The exact sizes also show that a call
    // replaces the points of the call before.
    for (const Case& c : {Case{-1.0, 0.5, 3}, Case{0.5, 3.0, 4}, Case{0.5, 1.5, 5}})
    {
        lattice.ClipToBand(abc, c.low, c.high, xs, ys);
        EXPECT_EQ(xs.size(), c.points) << c.low << " " << c.high;
        // counter-clockwise
        double area = 0.0;
        for (size_t i = 0; i < xs.size(); ++i)
        {
            size_t j = (i + 1) % xs.size();
            // Shoelace sum, twice the signed area; it is positive for counter-clockwise order.
            area += xs[i] * ys[j] - xs[j] * ys[i];
        }
        EXPECT_GT(area, 0.0);
    }
    // The pentagon in walk order: the low crossing on A-B, B, the high crossing
    // on B-C, then on C-A the high crossing before the low one.
    lattice.ClipToBand(abc, 0.5, 1.5, xs, ys);
    // On C-A the value falls from 2 to 0, so 1.5 is met at y = 0.75 and 0.5 at y = 0.25.
    const double ex[] = {0.5, 1.0, 0.5, 0.0, 0.0}, ey[] = {0.0, 0.0, 0.5, 0.75, 0.25};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(xs[i], ex[i], 1e-12);
        EXPECT_NEAR(ys[i], ey[i], 1e-12);
    }
}

TEST(ContourPlot, ConstantFieldFillsWholeElementsAndDrawsNoLine)
{
    PlotTestField f(2, 2, 0, 0, 1, 1, [](double, double) { return 0.0; });
    f.Solve();
    // Minimum and maximum coincide, so both percentages give the same value 0.
    auto data = Request(0, true, {0, 50});
    CFEMContourBuilder(f.field.get()).Build(&data);
    EXPECT_TRUE(data.IsEmptyLines());
    // One triangle for each of the 2 * 2 * 2 elements, in both bands.
    EXPECT_EQ(data.GetLevelFillCount(0), 8);
    EXPECT_EQ(data.GetLevelFillCount(1), 8);
}

TEST(ContourPlot, NothingWithoutSmoothedField)
{
    PlotTestField f(2, 2, 0, 0, 1, 1, [](double x, double) { return x; });
    f.Solve(false);
    auto data = Request(0, true, {50});
    // A marker that lies outside the field's range of 0 to 1. If it survives, the build stopped
    // before writing the range, although kind 0 plots u itself.
    data.m_MinValue = 7.0;
    CFEMContourBuilder(f.field.get()).Build(&data);
    EXPECT_EQ(data.m_MinValue, 7.0);
    EXPECT_EQ(data.m_MaxValue, 1.0);
    EXPECT_TRUE(data.IsEmptyLines());
    EXPECT_TRUE(data.IsEmptyFills());
}
