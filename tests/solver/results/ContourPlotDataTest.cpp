/*
 * Checks how a contour plot record turns percentages into levels, computes level values from a
 * range, and stores line segments and fill triangles per level. Initialize creates the levels, so
 * it comes before adding segments or updating values. UpdateLevelValues reads the range, so
 * m_MinValue and m_MaxValue are set before it. The later tests cover what the two delete calls
 * keep and whether copies have their own storage.
 */
#include "FEMContourPlotData.h"

#include <gtest/gtest.h>

namespace
{
// Opens the members the field task fills through.
class ContourProbe : public CFEMContourPlotData
{
public:
    using CFEMContourPlotData::AddContourFillSegment;
    using CFEMContourPlotData::AddContourSegment;
    using CFEMContourPlotData::DeleteResults;
    using CFEMContourPlotData::ReserveMemory;
    using CFEMContourPlotData::UpdateLevelValues;
};

// Fixes the quantity at 3, the value later checks expect in m_Quantity. Taking the levels by value
// lets the tests pass a braced list.
void Init(ContourProbe& plot, std::vector<double> levels, bool fills = true)
{
    plot.Initialize(3, fills, levels);
}
} // namespace

TEST(ContourPlotDataTest, NewObjectHasRangeZeroToOneAndNoLevels)
{
    CFEMContourPlotData plot;
    EXPECT_EQ(0, plot.m_Quantity);
    EXPECT_EQ(0.0, plot.m_MinValue);
    EXPECT_EQ(1.0, plot.m_MaxValue);
    EXPECT_TRUE(plot.IsEmptyLines());
    EXPECT_TRUE(plot.IsEmptyFills());
    EXPECT_EQ(0, plot.GetLevelCount());
    EXPECT_FALSE(plot.m_IsFills);
}

TEST(ContourPlotDataTest, InitializeTruncatesPercentsTowardZero)
{
    ContourProbe plot;
    // Set before Initialize to show that preparing the levels leaves the region selection alone.
    plot.m_RegionSelection = {1, 0};
    // The inputs tell truncation from rounding and from floor: 12.9 gives 12 where rounding gives
    // 13, and -3.7 gives -3 where floor gives -4.
    Init(plot, {12.9, -3.7, 50.0});
    ASSERT_EQ(3, plot.GetLevelCount());
    EXPECT_EQ(12, plot.m_Levels[0].m_Percent);
    EXPECT_EQ(-3, plot.m_Levels[1].m_Percent);
    EXPECT_EQ(50, plot.m_Levels[2].m_Percent);
    EXPECT_EQ(3, plot.m_Quantity);
    EXPECT_TRUE(plot.m_IsFills);
    EXPECT_EQ((std::vector<int>{1, 0}), plot.m_RegionSelection);
}

TEST(ContourPlotDataTest, LevelValuesArePercentOfRange)
{
    ContourProbe plot;
    Init(plot, {25.0, 0.0, 100.0});
    plot.m_MinValue = 10.0;
    plot.m_MaxValue = 20.0;
    plot.UpdateLevelValues();
    // The value is minimum plus percent of the span, here 10 + 25 / 100 x 10 = 12.5. Levels stay
    // in the order given; they are not sorted.
    EXPECT_DOUBLE_EQ(12.5, plot.GetLevelValue(0));
    EXPECT_DOUBLE_EQ(10.0, plot.GetLevelValue(1));
    EXPECT_DOUBLE_EQ(20.0, plot.GetLevelValue(2));
    // An index outside the list answers 0.0, which can also be a genuine level value, so callers
    // cannot use it to detect a bad index.
    EXPECT_EQ(0.0, plot.GetLevelValue(-1));
    EXPECT_EQ(0.0, plot.GetLevelValue(3));
}

TEST(ContourPlotDataTest, SegmentsAreStoredAsFloatsAndReadBack)
{
    ContourProbe plot;
    Init(plot, {50.0});
    double x1 = 0.1, y1 = 0.2, x2 = 0.3, y2 = 0.4;
    plot.AddContourSegment(0, x1, y1, x2, y2);
    EXPECT_FALSE(plot.IsEmptyLines());
    EXPECT_EQ(1, plot.GetLevelLineCount(0));
    float a = -1, b = -1, c = -1, d = -1;
    ASSERT_TRUE(plot.GetLevelLinePoints(0, 0, a, b, c, d));
    // The results are compared with float literals because the stored value is the rounded float;
    // the double 0.1 does not equal 0.1f.
    EXPECT_EQ(0.1f, a);
    EXPECT_EQ(0.2f, b);
    EXPECT_EQ(0.3f, c);
    EXPECT_EQ(0.4f, d);

    // The preset 7 shows that a failed read leaves the output arguments as they were. The failing
    // calls use a segment index past the end, a negative one and a level that does not exist.
    float u = 7, v = 7, w = 7, z = 7;
    EXPECT_FALSE(plot.GetLevelLinePoints(0, 1, u, v, w, z));
    EXPECT_FALSE(plot.GetLevelLinePoints(0, -1, u, v, w, z));
    EXPECT_FALSE(plot.GetLevelLinePoints(1, 0, u, v, w, z));
    EXPECT_EQ(7.0f, u);
    EXPECT_EQ(7.0f, z);
    EXPECT_EQ(0, plot.GetLevelLineCount(5));
    EXPECT_EQ(0, plot.GetLevelFillCount(-1));
}

TEST(ContourPlotDataTest, PolygonFillFansFromFirstPoint)
{
    struct Case
    {
        int points;
        // Three to five points give two triangles fewer than points, while both 6 and 8 points are
        // expected to give two. Two points give none, yet IsEmptyFills still turns false.
        int triangles;
    } cases[] = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 2}, {8, 2}};
    for (const Case& c : cases)
    {
        ContourProbe plot;
        Init(plot, {10.0});
        std::vector<double> xs, ys;
        for (int i = 0; i < c.points; ++i)
        {
            // The points lie on one straight line, so the triangles have zero area; they are
            // stored and counted all the same.
            xs.push_back(i);
            ys.push_back(10.0 * i);
        }
        plot.AddContourFillSegment(0, xs, ys);
        EXPECT_EQ(c.triangles, plot.GetLevelFillCount(0)) << c.points;
        EXPECT_FALSE(plot.IsEmptyFills()) << c.points;
    }

    ContourProbe plot;
    Init(plot, {10.0});
    std::vector<double> xs = {0, 1, 2, 3, 4}, ys = {0, 10, 20, 30, 40};
    plot.AddContourFillSegment(0, xs, ys);
    float p[6];
    // Triangle k joins points 0, k + 1 and k + 2. Index 2 therefore gives points 0, 3 and 4, read
    // back as (0, 0), (3, 30), (4, 40).
    ASSERT_TRUE(plot.GetLevelFillPoints(0, 2, p[0], p[1], p[2], p[3], p[4], p[5]));
    EXPECT_EQ((std::vector<float>{0, 0, 3, 30, 4, 40}), std::vector<float>(p, p + 6));
    ASSERT_TRUE(plot.GetLevelFillPoints(0, 1, p[0], p[1], p[2], p[3], p[4], p[5]));
    EXPECT_EQ((std::vector<float>{0, 0, 2, 20, 3, 30}), std::vector<float>(p, p + 6));
}

TEST(ContourPlotDataTest, PolygonWithUnequalListsAddsNothing)
{
    ContourProbe plot;
    Init(plot, {10.0});
    // Four x values against three y values: the whole polygon is refused, rather than cut to the
    // shorter list, and the fills still count as empty.
    std::vector<double> xs = {0, 1, 1, 0}, ys = {0, 0, 1};
    plot.AddContourFillSegment(0, xs, ys);
    EXPECT_EQ(0, plot.GetLevelFillCount(0));
    EXPECT_TRUE(plot.IsEmptyFills());

    // This overload takes the six coordinates of one triangle and stores it directly.
    plot.AddContourFillSegment(0, 0, 0, 1, 0, 0, 1);
    EXPECT_EQ(1, plot.GetLevelFillCount(0));
    float p[6];
    EXPECT_FALSE(plot.GetLevelFillPoints(0, 1, p[0], p[1], p[2], p[3], p[4], p[5]));
}

TEST(ContourPlotDataTest, EmptyLevelListMakesNoLevels)
{
    ContourProbe plot;
    Init(plot, {});
    EXPECT_EQ(0, plot.GetLevelCount());
    // With zero levels both calls have nothing to work on and must return without creating any.
    plot.UpdateLevelValues();
    plot.ReserveMemory(100, 100);
    EXPECT_EQ(0, plot.GetLevelCount());
}

TEST(ContourPlotDataTest, ReserveMemoryKeepsContents)
{
    ContourProbe plot;
    // Fills are switched off, so the 70 passed to ReserveMemory must not allocate fill storage,
    // while both levels get room for 50 lines.
    Init(plot, {10.0, 20.0}, false);
    double a = 1, b = 2, c = 3, d = 4;
    plot.AddContourSegment(1, a, b, c, d);
    plot.ReserveMemory(50, 70);
    // A vector may reserve more than it was asked for, so only a lower bound is tested.
    EXPECT_GE(plot.m_Levels[0].m_LineX1.capacity(), 50u);
    EXPECT_GE(plot.m_Levels[1].m_LineY2.capacity(), 50u);
    EXPECT_EQ(0u, plot.m_Levels[0].m_FillX1.capacity());
    EXPECT_EQ(1, plot.GetLevelLineCount(1));
}

TEST(ContourPlotDataTest, DeleteResultsKeepsSettingsAndRestoresRange)
{
    ContourProbe plot;
    plot.m_RegionSelection = {1};
    Init(plot, {10.0});
    plot.m_MinValue = -5.0;
    plot.m_MaxValue = 7.0;
    plot.m_MaxX = 3.0;
    double a = 1, b = 2, c = 3, d = 4;
    plot.AddContourSegment(0, a, b, c, d);
    // Drops the levels and puts the range back to 0 to 1 and the extent to 0, but keeps the
    // quantity, the fill switch and the region selection so the plot can be computed again.
    plot.DeleteResults();
    EXPECT_EQ(0.0, plot.m_MinValue);
    EXPECT_EQ(1.0, plot.m_MaxValue);
    EXPECT_EQ(0.0, plot.m_MaxX);
    EXPECT_EQ(0, plot.GetLevelCount());
    EXPECT_TRUE(plot.IsEmptyLines());
    EXPECT_EQ(3, plot.m_Quantity);
    EXPECT_TRUE(plot.m_IsFills);
    EXPECT_EQ(1u, plot.m_RegionSelection.size());

    // Goes further than DeleteResults and resets those settings too.
    plot.DeleteAllData();
    EXPECT_EQ(0, plot.m_Quantity);
    EXPECT_FALSE(plot.m_IsFills);
    EXPECT_TRUE(plot.m_RegionSelection.empty());
}

TEST(ContourPlotDataTest, CopiesOwnTheirLevels)
{
    ContourProbe plot;
    Init(plot, {10.0, 90.0});
    double a = 1, b = 2, c = 3, d = 4;
    plot.AddContourSegment(1, a, b, c, d);
    CFEMContourPlotData copy(plot);
    CFEMContourPlotData assigned;
    assigned = plot;
    plot.DeleteAllData();
    EXPECT_EQ(2, copy.GetLevelCount());
    EXPECT_EQ(1, copy.GetLevelLineCount(1));
    EXPECT_EQ(1, assigned.GetLevelLineCount(1));
    // Both objects hold the same levels, so the inequality concerns where they are stored, not
    // what they contain.
    EXPECT_NE(copy.m_Levels, assigned.m_Levels);
}
