/*
 * Checks how CStopwatch measures and prints time. Fixed second counts go through WriteElapsed for
 * exact text, while live watches are only compared for order, since real durations vary between
 * runs.
 */
#include "Stopwatch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
std::string Report(double seconds)
{
    std::ostringstream out;
    CStopwatch::WriteElapsed(out, seconds);
    return out.str();
}

// Seconds read back from a report line.
double ReportedSeconds(const std::string& line)
{
    // Extraction stops at spaces, so word swallows the unit labels: "1 h. 2 min. 5.5 sec." gives
    // 3600 + 120 + 5.5 = 3725.5.
    int h = -1, m = -1;
    double s = -1.0;
    std::istringstream in(line.substr(std::string("Time elapsed: ").size()));
    std::string word;
    in >> h >> word >> m >> word >> s;
    return h * 3600.0 + m * 60.0 + s;
}
} // namespace

TEST(StopwatchTest, ReportSplitsHoursMinutesSeconds)
{
    // 3725.5 splits into 3600 + 2 x 60 + 5.5. The 59.9999 case must not be rounded up to a minute,
    // and exactly 60 must carry into the minutes.
    struct Case
    {
        double seconds;
        const char* text;
    } cases[] = {
        {3725.5, "Time elapsed: 1 h. 2 min. 5.5 sec.\n"},
        {59.9999, "Time elapsed: 0 h. 0 min. 59.9999 sec.\n"},
        {7322.25, "Time elapsed: 2 h. 2 min. 2.25 sec.\n"},
        {0.0, "Time elapsed: 0 h. 0 min. 0 sec.\n"},
        {60.0, "Time elapsed: 0 h. 1 min. 0 sec.\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, Report(c.seconds)) << c.seconds;
}

TEST(StopwatchTest, NeverStartedReportsZero)
{
    CStopwatch watch;
    EXPECT_EQ(0.0, watch.Elapsed());
    std::ostringstream out;
    out << watch;
    EXPECT_EQ("Time elapsed: 0 h. 0 min. 0 sec.\n", out.str());
}

TEST(StopwatchTest, ReportWhileRunningKeepsRunning)
{
    CStopwatch watch;
    watch.Start();
    std::ostringstream first, second;
    // Printing must not stop the watch, so later readings may not be smaller.
    first << watch;
    second << watch;
    double a = ReportedSeconds(first.str());
    double b = ReportedSeconds(second.str());
    EXPECT_GE(a, 0.0);
    EXPECT_GE(b, a);
    EXPECT_GE(watch.Elapsed(), b);
}

TEST(StopwatchTest, StopFreezesAndSecondStopMeasuresFromSameStart)
{
    CStopwatch watch;
    watch.Start();
    watch.Stop();
    double first = watch.Elapsed();
    EXPECT_GE(first, 0.0);
    EXPECT_EQ(first, watch.Elapsed());
    // A second Stop measures again from the original Start, so the value can only stay or grow.
    watch.Stop();
    EXPECT_GE(watch.Elapsed(), first);
}

TEST(StopwatchTest, StopWithoutStartMeasuresNothing)
{
    CStopwatch watch;
    watch.Stop();
    EXPECT_EQ(0.0, watch.Elapsed());
}
