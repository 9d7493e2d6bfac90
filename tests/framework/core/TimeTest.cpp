#include "OrvCore.h"

#include <gtest/gtest.h>

// The test program runs in UTC (TZ=UTC0), so local and UTC texts agree.
TEST(Time, BreaksDownAndFormats)
{
    CTime time(static_cast<time_t>(1700000000));
    EXPECT_STREQ(time.FormatGmt("%Y-%m-%d %H:%M:%S"), "2023-11-14 22:13:20");
    EXPECT_STREQ(time.Format("%d.%m.%Y"), "14.11.2023");
    EXPECT_EQ(time.GetYear(), 2023);
    EXPECT_EQ(time.GetMonth(), 11);
    EXPECT_EQ(time.GetDay(), 14);
    EXPECT_EQ(time.GetHour(), 22);
    EXPECT_EQ(time.GetMinute(), 13);
    EXPECT_EQ(time.GetSecond(), 20);
    EXPECT_EQ(time.GetDayOfWeek(), 3); // a Tuesday
    EXPECT_STREQ(time.Format(""), "");

    CTime built(2023, 11, 14, 22, 13, 20);
    EXPECT_TRUE(built == time);
    EXPECT_TRUE(CTime(0) < time);
    EXPECT_GT(CTime::GetCurrentTime().GetTime(), 1700000000);
}
