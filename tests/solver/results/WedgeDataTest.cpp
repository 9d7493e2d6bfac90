/*
 * Checks the electric stress and safety margin computed at the corners of wedge segments, and the
 * defaults, copying and clearing of the wedge containers. Corner builds one corner from two
 * positions and their potentials; CalculateSafetyMargin then fills m_Stress and m_SafetyMargin
 * from the wedge type and the length unit.
 */
#include "FEMWedgeData.h"

#include <gtest/gtest.h>

namespace
{
CFEMWedgeSegmentCornerData Corner(double first, double second, double v1, double v2)
{
    CFEMWedgeSegmentCornerData c;
    c.m_FirstPosition = first;
    c.m_SecondPosition = second;
    c.m_FirstPotential = v1;
    c.m_SecondPotential = v2;
    return c;
}
} // namespace

TEST(WedgeDataTest, AllowableStrengthByWedgeType)
{
    struct Case
    {
        int type;
        double margin;
    } cases[] = {{0, 0.496}, {1, 0.496}, {2, 1.2}, {3, 2.3}, {4, 2.3}, {5, 0.0}, {-1, 0.0}};
    // A difference of 5 over 0.001 is 5000, which is stored as a stress of 5.0. The margin is
    // strength over stress, so 0.496, 1.2 and 2.3 stand for strengths of 2.48, 6 and 11.5; an
    // unknown type gives 0.
    for (const Case& k : cases)
    {
        CFEMWedgeSegmentCornerData c = Corner(0.0, 0.001, 0.0, 5.0);
        c.CalculateSafetyMargin(k.type, 1.0);
        EXPECT_DOUBLE_EQ(5.0, c.m_Stress) << k.type;
        EXPECT_NEAR(k.margin, c.m_SafetyMargin, 1e-12) << k.type;
    }
}

TEST(WedgeDataTest, ReversedPointsGiveTheSameStrength)
{
    CFEMWedgeSegmentCornerData c = Corner(0.001, 0.0, 5.0, 0.0);
    c.CalculateSafetyMargin(2, 1.0);
    EXPECT_DOUBLE_EQ(5.0, c.m_Stress);
    // One model unit times 0.001 is the same gap as above, so the stress is again 5.0.
    CFEMWedgeSegmentCornerData mm = Corner(0.0, 1.0, 0.0, 5.0);
    mm.CalculateSafetyMargin(2, 0.001);  // model units of mm
    EXPECT_DOUBLE_EQ(5.0, mm.m_Stress);
}

TEST(WedgeDataTest, EqualPotentialsKeepTheEarlierMargin)
{
    CFEMWedgeSegmentCornerData fresh = Corner(0.0, 0.001, 3.0, 3.0);
    fresh.CalculateSafetyMargin(2, 1.0);
    EXPECT_EQ(0.0, fresh.m_Stress);
    EXPECT_EQ(0.0, fresh.m_SafetyMargin);

    CFEMWedgeSegmentCornerData used = Corner(0.0, 0.001, 0.0, 5.0);
    used.CalculateSafetyMargin(2, 1.0);
    // With zero stress there is nothing to divide by: the stress is updated to 0 while the margin
    // stays at 1.2 from the previous call.
    used.m_SecondPotential = 0.0;
    used.CalculateSafetyMargin(2, 1.0);
    EXPECT_EQ(0.0, used.m_Stress);
    EXPECT_DOUBLE_EQ(1.2, used.m_SafetyMargin);
}

TEST(WedgeDataTest, SegmentDefaultsAndClear)
{
    CFEMWedgeSegmentData segment;
    EXPECT_TRUE(segment.m_FirstSide);
    EXPECT_TRUE(segment.m_SecondSide);
    EXPECT_EQ(0.0, segment.m_FirstDistance);
    EXPECT_EQ(0.0, segment.m_Corner4.m_SafetyMargin);

    CFEMWedgeData data;
    data.m_WedgeType = 3;
    segment.m_Boundaries = {1, 2};
    segment.m_Corner2.m_Stress = 4.0;
    data.m_Segments.push_back(segment);
    // The copy is taken before ClearData, so it must own its segments and boundary lists to
    // survive it.
    CFEMWedgeData copy(data);
    data.ClearData();
    EXPECT_EQ(0, data.m_WedgeType);
    EXPECT_TRUE(data.m_Segments.empty());
    ASSERT_EQ(1u, copy.m_Segments.size());
    EXPECT_EQ(3, copy.m_WedgeType);
    EXPECT_EQ(4.0, copy.m_Segments[0].m_Corner2.m_Stress);
    EXPECT_EQ((std::vector<int>{1, 2}), copy.m_Segments[0].m_Boundaries);
}
