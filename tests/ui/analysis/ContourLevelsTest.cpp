// Evenly spaced contour levels, their texts and the level put between two others.
#include "FEMInterfaceContourLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

// The count is trunc((max - min) / step + 0.5) + 1, and -1 refuses the input. From 10 to 10.4 by 1
// this gives trunc(0.9) + 1 = 1. A count of 991 is accepted and 1001 is not.
TEST(ContourLevels, CountFollowsTheRoundedNumberOfSteps)
{
    struct Case
    {
        double min, max, step;
        int count;
    };
    // Each comparison with NaN is false, so a check such as step <= 0 would let it through; it
    // needs cases of its own for the step and the minimum.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0.0, 95.0, 10.0, 11},  // the defaults
        {0.0, 50.0, 20.0, 4},   // trunc(2.5 + 0.5) + 1
        {0.0, 45.0, 20.0, 3},   // trunc(2.25 + 0.5) + 1
        {10.0, 10.4, 1.0, 1},
        {0.0, 99.0, 0.1, 991},
        {0.0, 99.0, 0.099, -1},  // 1001 levels
        {0.0, 95.0, 1e-9, -1},  // would never end: refused
        {0.0, 95.0, 0.0, -1},
        {0.0, 95.0, -5.0, -1},
        {0.0, 95.0, nan, -1},
        {nan, 95.0, 10.0, -1},
        {50.0, 0.0, 10.0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFEMInterfaceContourLevels::GetLevelCount(c.min, c.max, c.step), c.count)
            << c.min << " " << c.max << " " << c.step;
}

TEST(ContourLevels, LastLevelIsHeldAtTheMaximum)
{
    // The eleventh level would be 10 * 10 = 100, above the maximum, and becomes 95. The final
    // interval is then shorter than the step.
    EXPECT_EQ(CFEMInterfaceContourLevels::MakeLevels(0.0, 95.0, 10.0),
              (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95}));
    EXPECT_EQ(CFEMInterfaceContourLevels::MakeLevels(0.0, 50.0, 20.0), (std::vector<double>{0, 20, 40, 50}));
    EXPECT_TRUE(CFEMInterfaceContourLevels::MakeLevels(0.0, 95.0, 1e-9).empty());
    const std::vector<double> bound = CFEMInterfaceContourLevels::MakeLevels(0.0, 99.0, 0.1);
    ASSERT_EQ(bound.size(), 991u);
    // 0.1 has no exact binary form, hence the comparison with a small tolerance.
    EXPECT_DOUBLE_EQ(bound.back(), 99.0);
}

TEST(ContourLevels, TextHasEightSignificantDigits)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // Digits are counted from the first nonzero one, trailing zeros are dropped, and small values
    // switch to an exponent.
    const Case cases[] = {{12.3456789012, "12.345679"}, {95.0, "95"}, {0.0, "0"},
                          {0.5, "0.5"}, {1e-5, "1e-05"}, {33.333333333, "33.333333"}};
    for (const Case& c : cases)
        EXPECT_STREQ((LPCSTR)CFEMInterfaceContourLevels::FormatLevel(c.value), c.text);
}

TEST(ContourLevels, MiddleLevel)
{
    const double ten = 10.0;
    const double zero = 0.0;
    EXPECT_DOUBLE_EQ(CFEMInterfaceContourLevels::GetMiddleLevel(&ten, 20.0), 15.0);
    // Without a lower level the middle is taken from 0, so null and a pointer to 0 give the same
    // result: (0 + 10) / 2 = 5.
    EXPECT_DOUBLE_EQ(CFEMInterfaceContourLevels::GetMiddleLevel(nullptr, 10.0), 5.0);
    EXPECT_DOUBLE_EQ(CFEMInterfaceContourLevels::GetMiddleLevel(nullptr, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(CFEMInterfaceContourLevels::GetMiddleLevel(&zero, 10.0), 5.0);
}
