/*
 * Checks how an axis turns a range into ticks and labels, and how it treats manual steps, unusable
 * input, value texts and archives. Most tests get an axis from VisibleAxis, with its range fixed
 * and its ticks computed, and several compare its labels as one string built by Labels and Joined.
 * The tests of SetRange, display values and the archive set up their own axis.
 */
#include "TracelyAxis.h"

#include "GraphArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

std::vector<CString> Labels(const CTracelyAxis& axis)
{
    std::vector<CString> labels;
    for (double v : axis.GetMajorTicks())
        labels.push_back(axis.GetTickLabel(v));
    return labels;
}

// A space follows each label, the last one included, so the expected strings end in a space.
CString Joined(const std::vector<CString>& labels)
{
    CString s;
    for (const CString& l : labels)
        s += l + " ";
    return s;
}

CTracelyAxis* VisibleAxis(double lo, double hi, UINT scale = 0)
{
    CTracelyAxis* axis = new CTracelyAxis;
    axis->SetScaleType(scale);
    axis->SetAutoLimits(FALSE);
    axis->SetVisibleRange(lo, hi);
    axis->CalcTicks();
    return axis;
}

} // namespace

TEST(TracelyAxis, LinearTickTable)
{
    // In each row the minor step is a fifth of the major one. A label is the tick divided by ten
    // to the exponent, so 2000 with exponent 3 reads 2, while the range up to 5000 keeps exponent
    // 0 and reads in full.
    struct Case {
        double lo, hi, step, minor;
        int exponent;
        const char* labels;
    } cases[] = {
        {0.0, 1.0, 0.2, 0.04, 0, "0.2 0.4 0.6 0.8 1 "},
        {-0.5, 10.5, 2.0, 0.4, 0, "0 2 4 6 8 10 "},
        {0.0, 10000.0, 2000.0, 400.0, 3, "2 4 6 8 10 "},
        {0.0, 5000.0, 1000.0, 200.0, 0, "1000 2000 3000 4000 5000 "},
        {-3.0, -1.0, 0.5, 0.1, 0, "-2.5 -2 -1.5 -1 "},
        {0.0, 1e12, 2e11, 4e10, 9, "200 400 600 800 1000 "},
        {0.0, 1e-12, 2e-13, 4e-14, -12, "0.2 0.4 0.6 0.8 1 "},
        {1.0, 1.0 + 1e-6, 2e-7, 4e-8, 0, "1.0000002 1.0000004 1.0000006 1.0000008 1.000001 "},
        {0.0, 2.2e-9, 5e-10, 1e-10, -9, "0.5 1 1.5 2 "},
        {-1e-5, 1e-5, 5e-6, 1e-6, -6, "-5 0 5 10 "},
        {0.0, 1e13, 2e12, 4e11, 12, "2 4 6 8 10 "},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CTracelyAxis> axis(VisibleAxis(c.lo, c.hi));
        EXPECT_NEAR(c.step, axis->GetMajorStep(), c.step * 1e-12) << c.lo << " " << c.hi;
        EXPECT_NEAR(c.minor, axis->GetMinorStep(), c.minor * 1e-12) << c.lo << " " << c.hi;
        EXPECT_EQ(c.exponent, axis->GetExponent()) << c.lo << " " << c.hi;
        EXPECT_STREQ(c.labels, Joined(Labels(*axis))) << c.lo << " " << c.hi;
        // The first tick lies above the minimum, the minor ticks hold the major positions.
        ASSERT_FALSE(axis->GetMajorTicks().empty());
        EXPECT_GT(axis->GetMajorTicks().front(), c.lo);
        EXPECT_LE(axis->GetMinorTicks().size(), (size_t)CTracelyAxis::MAX_MINOR_TICKS);
    }
}

TEST(TracelyAxis, MinorTicksOfTheUnitRange)
{
    std::unique_ptr<CTracelyAxis> axis(VisibleAxis(0.0, 1.0));
    const std::vector<double>& minor = axis->GetMinorTicks();
    // The minimum itself is no tick; the last one may fall short of 1 by rounding.
    ASSERT_GE(minor.size(), 24u);
    ASSERT_LE(minor.size(), 25u);
    EXPECT_NEAR(0.04, minor.front(), 1e-12);
    EXPECT_LE(minor.back(), 1.0);
}

TEST(TracelyAxis, TinyRangeLabelsShowTheirDigitsWithAFactor)
{
    // In units of 1e-6 a tick at -2e-7 reads -0.2. The set then shows that no two ticks share a
    // label.
    std::unique_ptr<CTracelyAxis> axis(VisibleAxis(-3e-7, -1e-7));
    EXPECT_EQ(-6, axis->GetExponent());
    std::set<std::string> distinct;
    for (const CString& label : Labels(*axis)) {
        EXPECT_STRNE("-0", label);
        EXPECT_STRNE("0", label);
        distinct.insert(static_cast<LPCSTR>(label));
    }
    EXPECT_EQ(distinct.size(), Labels(*axis).size());
}

TEST(TracelyAxis, ReversedRangeTicksAreBounded)
{
    std::unique_ptr<CTracelyAxis> axis(VisibleAxis(10.0, 0.0));
    EXPECT_LE(axis->GetMajorTicks().size(), 2u);
    EXPECT_TRUE(std::isfinite(axis->GetMajorStep()));
}

TEST(TracelyAxis, UnusableRangesNeverStall)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The width of -1e308 to 1e308 overflows to infinity. Near 1e20 neighbouring doubles lie 16384
    // apart, so adding a step of 4000 changes nothing, and a loop that adds such steps would not
    // advance.
    const double ranges[][2] = {{0.0, 0.0}, {5.0, 5.0}, {nan, 1.0}, {0.0, nan}, {-inf, inf},
                                {1e300, 1e300 * (1 + 1e-15)}, {-1e308, 1e308}, {1e20, 1e20 + 1e5}};
    for (UINT scale : {0u, 16u}) {
        for (const auto& r : ranges) {
            std::unique_ptr<CTracelyAxis> axis(VisibleAxis(r[0], r[1], scale));
            EXPECT_LE(axis->GetMajorTicks().size(), (size_t)CTracelyAxis::MAX_MAJOR_TICKS);
            EXPECT_LE(axis->GetMinorTicks().size(), (size_t)CTracelyAxis::MAX_MINOR_TICKS);
        }
    }
}

TEST(TracelyAxis, ManualStepsAndTheirFallback)
{
    std::unique_ptr<CTracelyAxis> axis(VisibleAxis(0.0, 10.0));
    axis->SetAutoTicks(FALSE);
    axis->SetSteps(5.0, 1.0);
    axis->CalcTicks();
    EXPECT_STREQ("5 10 ", Joined(Labels(*axis)));
    EXPECT_EQ(10u, axis->GetMinorTicks().size());
    EXPECT_DOUBLE_EQ(1.0, axis->GetMinorTicks().front());
    EXPECT_FALSE(axis->GetAutoTicks());

    // Steps that would list too many ticks, or none at all, give way to the automatic step.
    const double steps[][2] = {{1e-9, 1e-10}, {1.0, 1e-7}, {0.0, 1.0}, {1.0, 0.0},
                               {std::numeric_limits<double>::quiet_NaN(), 1.0}};
    for (const auto& s : steps) {
        // The fallback of the round before has switched automatic ticks on, so they must be off
        // again before new steps can count.
        axis->SetAutoTicks(FALSE);
        axis->SetSteps(s[0], s[1]);
        axis->CalcTicks();
        EXPECT_TRUE(axis->GetAutoTicks());
        EXPECT_DOUBLE_EQ(2.0, axis->GetMajorStep());
        EXPECT_DOUBLE_EQ(0.4, axis->GetMinorStep());
    }
}

TEST(TracelyAxis, LogarithmicTicks)
{
    std::unique_ptr<CTracelyAxis> axis(VisibleAxis(0.5, 3.2, 16));
    EXPECT_STREQ("10 100 1000 ", Joined(Labels(*axis)));
    std::vector<double> expected;
    // log10(3) is 0.477 and lies below 0.5, so the first decade starts at 4. After 3.0 the next
    // tick would be log10(2000), 3.301, which is beyond 3.2.
    for (int i = 4; i <= 9; ++i)
        expected.push_back(std::log10((double)i));
    for (int v = 1; v <= 2; ++v)
        for (int j = 1; j <= 9; ++j)
            expected.push_back(v + std::log10((double)j));
    expected.push_back(3.0);
    ASSERT_EQ(expected.size(), axis->GetMinorTicks().size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i], axis->GetMinorTicks()[i], 1e-12) << i;

    // The whole numbers from -12 to 12 make 25 major ticks. Tick 0 reads 1 because ten to the
    // power 0 is 1.
    std::unique_ptr<CTracelyAxis> wide(VisibleAxis(-12.5, 12.5, 16));
    EXPECT_EQ(25u, wide->GetMajorTicks().size());
    EXPECT_STREQ("1e-12", wide->GetTickLabel(wide->GetMajorTicks().front()));
    EXPECT_STREQ("1", wide->GetTickLabel(0.0));
    EXPECT_STREQ("1e+12", wide->GetTickLabel(wide->GetMajorTicks().back()));
}

TEST(TracelyAxis, SetRange)
{
    CTracelyAxis axis;
    // Reversed limits are swapped, and the visible range gains 5 percent of the width on either
    // side, 0.5 for a width of 10. The ticks are ready without a call to CalcTicks.
    axis.SetRange(10.0, 0.0);
    EXPECT_DOUBLE_EQ(0.0, axis.GetDataMin());
    EXPECT_DOUBLE_EQ(10.0, axis.GetDataMax());
    EXPECT_DOUBLE_EQ(-0.5, axis.GetMin());
    EXPECT_DOUBLE_EQ(10.5, axis.GetMax());
    EXPECT_STREQ("0 2 4 6 8 10 ", Joined(Labels(axis)));

    CTracelyAxis same;
    same.SetAutoLimits(FALSE);
    // A range of no width is stretched to zero, here 0 to 5, and SetRange turns automatic limits
    // back on.
    same.SetRange(5.0, 5.0);
    EXPECT_TRUE(same.GetAutoLimits());
    EXPECT_DOUBLE_EQ(0.0, same.GetDataMin());
    EXPECT_DOUBLE_EQ(5.0, same.GetDataMax());

    CTracelyAxis bad;
    bad.SetRange(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(0.0, bad.GetDataMin());
    EXPECT_DOUBLE_EQ(1.0, bad.GetDataMax());
}

TEST(TracelyAxis, ScaleTypeAndDisplayValues)
{
    CTracelyAxis axis;
    axis.SetScaleType(8);
    EXPECT_EQ(0u, axis.GetScaleType());
    axis.SetScaleType(16);
    EXPECT_TRUE(axis.IsLog());
    EXPECT_DOUBLE_EQ(1000.0, axis.ToDisplay(3.0));
    EXPECT_DOUBLE_EQ(2.0, axis.FromDisplay(100.0));
    // Zero and negative values have no logarithm, so they map to the lower data limit.
    EXPECT_DOUBLE_EQ(axis.GetDataMin(), axis.FromDisplay(0.0));
    EXPECT_DOUBLE_EQ(axis.GetDataMin(), axis.FromDisplay(-5.0));
}

TEST(TracelyAxis, ValueTexts)
{
    // The count is one decimal more than the leading digit of the step needs, so 0.02 gives 3. The
    // sign does not matter, 1e-300 stops at 17, and zero or NaN gives 1.
    struct Case {
        double step;
        int decimals;
    } decimals[] = {{0.02, 3}, {0.5, 2}, {2.0, 1}, {5.0, 1}, {1.0, 1}, {0.0, 1}, {-0.02, 3}, {1e-300, 17},
                    {std::numeric_limits<double>::quiet_NaN(), 1}};
    for (const Case& c : decimals)
        EXPECT_EQ(c.decimals, CTracelyAxis::GetDecimals(c.step)) << c.step;
    // The half-unit shift before formatting is kept: 1.2341 reads 1.235.
    EXPECT_STREQ("1.235", CTracelyAxis::FormatValue(1.2341, 3, TRUE));
    EXPECT_STREQ("1.234", CTracelyAxis::FormatValue(1.2341, 3, FALSE));
    // The shift goes away from zero: -1.234 becomes -1.239 and then rounds to -1.24.
    EXPECT_STREQ("-1.24", CTracelyAxis::FormatValue(-1.234, 2, TRUE));
    EXPECT_STREQ("1.235", CTracelyAxis::FormatValue(1.2344, 3, TRUE));
}

TEST(TracelyAxis, ArchiveRoundTrip)
{
    CTracelyAxis axis;
    axis.Init(CTracelyAxis::KIND_Y, nullptr, nullptr);
    axis.SetText("y , m");
    axis.SetScaleType(16);
    axis.SetRange(-2.0, 3.0);
    const std::vector<BYTE> bytes = StoreBytes(axis);
    // Base with font (16 + text + 16 + 4 + 20 + 8 + face) then 15 32-bit values and 8 doubles.
    EXPECT_EQ(16 + 6 + 16 + 4 + 20 + 8 + 16 + 15 * 4 + 8 * 8, (int)bytes.size());
    CTracelyAxis read;
    LoadBytes(read, bytes);
    EXPECT_TRUE(read.IsLog());
    EXPECT_TRUE(read.IsVertical());
    EXPECT_DOUBLE_EQ(-2.0, read.GetDataMin());
    EXPECT_EQ(16, read.GetFontHeight());
    EXPECT_EQ(bytes, StoreBytes(read));
}
