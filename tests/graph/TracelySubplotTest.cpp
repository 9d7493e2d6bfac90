/*
 * Tests the subplot and the objects it holds: layout, zooming and panning, legend placement, and
 * archiving. Layout and zoom tests first fix the margins or size, since conversions between pixels
 * and values depend on them. Archive tests store an object to bytes, load those into a fresh or
 * deliberately altered object, and store again to compare. The last two tests damage the bytes and
 * require an exception or, for single changed bytes, at least a subplot whose legend and curves
 * agree.
 */
#include "TracelyBorder.h"
#include "TracelyCubicSpline.h"
#include "TracelyPolyline.h"
#include "TracelySubplot.h"

#include "GraphArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(TracelySubplot, LayoutOfAZeroMarginSubplot)
{
    CTracelySubplot subplot;
    subplot.SetRect(0, 0, 400, 300);
    // The CRect serves as four margins here, not as a rectangle. For 400 by 300 they are 15 % of
    // the width on the left, 10 % of the height at the top, 10 % of the width on the right and 25
    // % of the height at the bottom.
    EXPECT_EQ(CRect(60, 30, 40, 75), subplot.GetMargins());
    // Right and bottom are the size less the margin: 400 - 40 = 360 and 300 - 75 = 225. The axes
    // and the caption fill the strips around this area.
    EXPECT_EQ(CRect(60, 30, 360, 225), subplot.GetDataSeries()->GetRect());
    EXPECT_EQ(CRect(60, 225, 360, 300), subplot.GetXAxis()->GetRect());
    EXPECT_EQ(CRect(0, 30, 60, 225), subplot.GetYAxis()->GetRect());
    EXPECT_EQ(CRect(60, 0, 360, 30), subplot.GetCaption()->GetRect());
    // Margins set before are kept.
    subplot.SetMargins(50, 20, 20, 40);
    subplot.SetRect(0, 100, 400, 300);
    EXPECT_EQ(CRect(50, 120, 380, 260), subplot.GetDataSeries()->GetRect());
}

TEST(TracelySubplot, ZoomPanAndZoomOut)
{
    CTracelySubplot subplot;
    subplot.SetMargins(10, 10, 10, 10);
    subplot.SetRect(0, 0, 120, 120); // X axis 100 pixels wide, Y axis 100 high
    CTracelyAxis* x = subplot.GetXAxis();
    CTracelyAxis* y = subplot.GetYAxis();
    x->SetAutoLimits(FALSE);
    x->SetRange(0.0, 10.0);
    y->SetAutoLimits(FALSE);
    y->SetRange(0.0, 100.0);

    // The X axis shows 10 units on 100 pixels, so moving the content 10 pixels to the right lowers
    // both limits by 1.
    subplot.Pan(10, 0, TRUE);
    EXPECT_DOUBLE_EQ(-1.0, x->GetMin());
    EXPECT_DOUBLE_EQ(9.0, x->GetMax());
    EXPECT_DOUBLE_EQ(0.0, y->GetMin());
    subplot.Pan(0, -20, TRUE); // the content follows the mouse upwards
    EXPECT_DOUBLE_EQ(-20.0, y->GetMin());
    EXPECT_DOUBLE_EQ(80.0, y->GetMax());

    x->SetRange(0.0, 10.0);
    // The pixels come in falling order and must be sorted. With the area starting at 10, pixel 30
    // is value 2 and pixel 60 is value 5.
    subplot.ZoomX(60, 30, TRUE);
    EXPECT_DOUBLE_EQ(2.0, x->GetMin());
    EXPECT_DOUBLE_EQ(5.0, x->GetMax());
    EXPECT_FALSE(x->GetAutoLimits());
    y->SetRange(0.0, 100.0);
    // Rows count downwards while values grow upwards: row 20 is 110 - 20 = 90 and row 60 is 50, so
    // the upper row gives the maximum.
    subplot.ZoomY(20, 60, TRUE); // screen rows 20 and 60 of a Y axis from 10 (top) to 110 (bottom)
    EXPECT_DOUBLE_EQ(50.0, y->GetMin());
    EXPECT_DOUBLE_EQ(90.0, y->GetMax());

    // An empty zoom keeps the data range, widened to the value, with the automatic margin on.
    x->SetRange(0.0, 10.0);
    // Pixel 110 is the right end of the axis, value 10, which the range 0 to 10 already includes;
    // the data limits therefore stay as they were.
    subplot.ZoomX(110, 110, TRUE);
    EXPECT_DOUBLE_EQ(0.0, x->GetDataMin());
    EXPECT_DOUBLE_EQ(10.0, x->GetDataMax());

    x->SetAutoLimits(FALSE);
    x->SetRange(0.0, 4.0);
    // Zooming out adds a quarter of the span on each side: 0 to 4 becomes -1 to 5.
    subplot.ZoomOut();
    EXPECT_DOUBLE_EQ(-1.0, x->GetMin());
    EXPECT_DOUBLE_EQ(5.0, x->GetMax());
    x->SetAutoLimits(TRUE);
    x->SetRange(0.0, 4.0);
    x->SetAutoLimits(FALSE);
    // The visible range is set while automatic limits are off and they are switched on again
    // afterwards. Zooming out then gives -1 to 5 as before, and the automatic margin of 5 % of
    // that span of 6 adds 0.3 on each side.
    x->SetVisibleRange(0.0, 4.0);
    x->SetAutoLimits(TRUE);
    subplot.ZoomOut();
    EXPECT_DOUBLE_EQ(-1.3, x->GetMin());
    EXPECT_DOUBLE_EQ(5.3, x->GetMax());
}

TEST(TracelySubplot, ShowAllAndTransform)
{
    CTracelySubplot subplot;
    subplot.SetRect(0, 0, 400, 300);
    subplot.AddDataSeries("a", {CTracelyPoint(0, 0), CTracelyPoint(10, 100)}, FALSE, FALSE, FALSE);
    // Narrows the X axis first, so that ShowAll has something to undo.
    subplot.ZoomX(100, 200, TRUE);
    subplot.ShowAll();
    // The data span of 10 gets a margin of 5 %, which is 0.5, on each side. The checks on the
    // transform show that these limits fall on the edges of the plot area.
    EXPECT_DOUBLE_EQ(-0.5, subplot.GetXAxis()->GetMin());
    EXPECT_DOUBLE_EQ(10.5, subplot.GetXAxis()->GetMax());
    CTracelyTransform* tr = subplot.GetDataSeries()->GetTransform();
    EXPECT_EQ(60, tr->ToScreenX(-0.5));
    EXPECT_EQ(360, tr->ToScreenX(10.5));
    EXPECT_EQ(225, tr->ToScreenY(-5.0));
    double x0, y0, x1, y1;
    // The order is both minimums and then both maximums, unlike GetExtents of the interpolators.
    // The results are the bare data limits without the margin.
    subplot.GetFullExtents(&x0, &y0, &x1, &y1);
    EXPECT_EQ(10.0, x1);
    EXPECT_EQ(100.0, y1);
    subplot.SetCommonX(TRUE);
    subplot.SetCommonXRange(-3, 3);
    subplot.AddDataSeries("b", {CTracelyPoint(0, 0), CTracelyPoint(20, 200)}, FALSE, FALSE, FALSE);
    subplot.GetFullExtents(&x0, &y0, &x1, &y1);
    // With a common X range its limit 3 replaces the curves' 20, while Y still follows the curves.
    EXPECT_EQ(3.0, x1);
    EXPECT_EQ(200.0, y1);
}

TEST(TracelyLegend, PlacementInsideItsSubplot)
{
    CTracelySubplot subplot;
    subplot.SetRect(0, 0, 200, 150);
    CTracelyLegend* legend = subplot.GetLegend();
    // One visible curve whose name measures 50 x 14.
    legend->SetSizeFromNames(50, 14, 1);
    legend->RecalcLayout();
    // The legend starts at the upper right, one pixel inside the width of 200. Its height is the
    // name's 14 plus 3, plus another 3, which makes 20.
    EXPECT_EQ(CRect(108, 0, 199, 20), legend->GetRect());
    // Moved by the user beyond the left and bottom edges, it is pushed back.
    legend->SetRect(-30, 140, 0, 0);
    EXPECT_EQ(CRect(0, 129, 91, 149), legend->GetRect());
    // The anchor keeps the place that was asked for, although the rectangle itself was moved
    // inside.
    EXPECT_EQ(CPoint(-30, 140), legend->GetAnchor());
    legend->SetSizeFromNames(10, 3, 3);
    // Names only 3 high still get rows of 13, so a row has a lower limit: three rows and the
    // closing 3 give 42.
    EXPECT_EQ(13 * 3 + 3, legend->GetRect().Height());
}

TEST(TracelySubplot, ArchiveRoundTripKeepsCurvesAndBytes)
{
    CTracelySubplot subplot;
    subplot.SetRect(0, 0, 400, 300);
    // A log axis makes displayed and raw points differ, so the test can tell whether both survive:
    // raw 1000 is displayed as 3.
    subplot.SetYAxisType(CTracelyAxis::SCALE_LOG);
    // The second flag picks the interpolator: TRUE here leads to a cubic spline, FALSE for the
    // next curve to a polyline.
    subplot.AddDataSeries("first", {CTracelyPoint(1, 10), CTracelyPoint(2, 1000), CTracelyPoint(3, 100)}, FALSE,
                          TRUE, FALSE);
    subplot.AddDataSeries("second", {CTracelyPoint(1, 0.5, 0.7, 5), CTracelyPoint(4, 50)}, FALSE, FALSE, FALSE);
    subplot.SetCaptionText("Caption text");
    const std::vector<BYTE> bytes = StoreBytes(subplot);

    CTracelySubplot read;
    LoadBytes(read, bytes);
    ASSERT_EQ(2, read.GetDataSeries()->GetCurveCount());
    ASSERT_EQ(2, read.GetLegend()->GetCurveCount());
    CTracelyPlotData* first = read.GetDataSeries()->GetCurve(0);
    // The legend has to list the same curve object that the data series holds, not a second copy
    // of it.
    EXPECT_EQ(first, read.GetLegend()->GetCurve(0));
    EXPECT_EQ(read.GetDataSeries(), first->GetOwner());
    EXPECT_STREQ("first", first->GetText());
    EXPECT_EQ(3u, first->GetDisplayPoints().size());
    EXPECT_EQ(3u, first->GetRawPoints().size());
    EXPECT_DOUBLE_EQ(3.0, first->GetDisplayPoints()[1].GetY());
    EXPECT_DOUBLE_EQ(1000.0, first->GetRawPoints()[1].GetY());
    EXPECT_NE(nullptr, dynamic_cast<CTracelyCubicSpline*>(first->GetInterpolator()));
    CTracelyPlotData* second = read.GetDataSeries()->GetCurve(1);
    EXPECT_NE(nullptr, dynamic_cast<CTracelyPolyline*>(second->GetInterpolator()));
    EXPECT_EQ(1, second->GetRawPoints()[0].GetPointMode());
    EXPECT_DOUBLE_EQ(0.7, second->GetRawPoints()[0].GetX2());
    EXPECT_TRUE(read.GetYAxis()->IsLog());
    EXPECT_STREQ("Caption text", read.GetCaption()->GetText());
    EXPECT_EQ(subplot.GetMargins(), read.GetMargins());
    EXPECT_EQ(bytes, StoreBytes(read));
    // Colour slots are not archived: after reading they are all free.
    EXPECT_EQ(0, read.GetDataSeries()->GetSlotCount(0));
}

TEST(TracelyObject, ArchiveFormsOfTheSimpleObjects)
{
    CTracelyObject plain;
    const std::vector<BYTE> bytes = StoreBytes(plain);
    // Rectangle, empty text, four values and the font flag 0.
    ASSERT_EQ(16u + 1 + 16 + 4, bytes.size());
    CTracelyObject readPlain;
    // A font is set beforehand to show that loading a font flag of 0 removes it.
    readPlain.SetFont(20, "Arial");
    LoadBytes(readPlain, bytes);
    EXPECT_FALSE(readPlain.HasFont());
    EXPECT_EQ(0, readPlain.GetFontHeight());
    EXPECT_EQ(bytes, StoreBytes(readPlain));

    CTracelyBorder border;
    border.SetText("frame");
    border.SetFont(nullptr);
    std::vector<BYTE> b = StoreBytes(border);
    CTracelyBorder readBorder;
    LoadBytes(readBorder, b);
    EXPECT_EQ(0xC8C8C8u, readBorder.GetBackColor());
    EXPECT_EQ(16, readBorder.GetFontHeight());
    EXPECT_EQ(b, StoreBytes(readBorder));
    // A border whose frame-colour flag reads 0.
    b[b.size() - 8] = 0;
    // The object has been loaded once already, so this also shows that a second load replaces the
    // flag.
    LoadBytes(readBorder, b);
    EXPECT_FALSE(readBorder.GetUseFrameColor());

    CTracelyCaption caption;
    const std::vector<BYTE> c = StoreBytes(caption);
    CTracelyCaption readCaption;
    // The text differs from the default on purpose, so that "Caption" can only have come from the
    // bytes.
    readCaption.SetText("x");
    LoadBytes(readCaption, c);
    EXPECT_STREQ("Caption", readCaption.GetText());
    EXPECT_EQ(c, StoreBytes(readCaption));

    CTracelyLegend legend;
    legend.SetRect(12, 34, 0, 0);
    legend.SetShadow(FALSE);
    const std::vector<BYTE> l = StoreBytes(legend);
    CTracelyLegend readLegend;
    LoadBytes(readLegend, l);
    EXPECT_EQ(CPoint(12, 34), readLegend.GetAnchor());
    EXPECT_FALSE(readLegend.GetShadow());
    EXPECT_EQ(l, StoreBytes(readLegend));

    CTracelyPoint point(1.5, 2.5, 3.5, 4.5);
    const std::vector<BYTE> p = StoreBytes(point);
    // Four doubles take 32 bytes and the remaining 4 hold the point mode, which is 1 for a point
    // built from four values.
    ASSERT_EQ(36u, p.size());
    CTracelyPoint readPoint;
    LoadBytes(readPoint, p);
    EXPECT_EQ(1, readPoint.GetPointMode());
    EXPECT_EQ(3.5, readPoint.GetX2());
}

TEST(TracelyPlotData, DamagedPointCountIsRefused)
{
    CTracelySubplot subplot;
    CTracelyPlotData* curve = subplot.AddDataSeries("c", {CTracelyPoint(0, 0), CTracelyPoint(1, 1)}, FALSE, FALSE,
                                                    FALSE);
    std::vector<BYTE> bytes = StoreBytes(*curve);
    // A single count precedes two lists of two points at 36 bytes each, so it lies 144 + 4 = 148
    // bytes before the end.
    const size_t countAt = bytes.size() - 2 * 2 * 36 - 4;
    // Tries a negative count, one more than is stored, and the largest LONG, whose size in bytes
    // would overflow 32 bits.
    for (LONG n : {-1, 3, 0x7FFFFFFF}) {
        std::vector<BYTE> damaged = bytes;
        std::memcpy(&damaged[countAt], &n, 4);
        CTracelyPlotData read;
        try {
            LoadBytes(read, damaged);
            ADD_FAILURE() << n;
        } catch (CArchiveException* e) {
            e->Delete();
        }
    }
}

TEST(TracelySubplot, DamagedArchivesGiveAnArchiveErrorAndLeaveNoStrayCurves)
{
    CTracelySubplot subplot;
    subplot.SetRect(0, 0, 400, 300);
    subplot.AddDataSeries("first", {CTracelyPoint(1, 10), CTracelyPoint(2, 1000)}, FALSE, TRUE, FALSE);
    subplot.AddDataSeries("second", {CTracelyPoint(1, 5), CTracelyPoint(4, 50)}, FALSE, FALSE, FALSE);
    const std::vector<BYTE> bytes = StoreBytes(subplot);
    // Every truncation fails with an archive or file error.
    for (size_t n = 0; n < bytes.size(); n += 3) {
        std::vector<BYTE> cut(bytes.begin(), bytes.begin() + n);
        CTracelySubplot read;
        try {
            LoadBytes(read, cut);
            ADD_FAILURE() << "read " << n << " of " << bytes.size() << " bytes";
        } catch (CException* e) {
            e->Delete();
        }
        // Loading may stop halfway, but even then the legend may not list more curves than the
        // data series holds.
        EXPECT_LE(read.GetLegend()->GetCurveCount(), read.GetDataSeries()->GetCurveCount()) << n;
    }
    // Single damaged bytes: either an error or a subplot whose legend lists only its own curves.
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::vector<BYTE> damaged = bytes;
        // The mask is not zero, so the byte is certain to change. Some changes only alter a value
        // such as a coordinate and still load, which is why success is accepted here.
        damaged[at] ^= 0xA5;
        CTracelySubplot read;
        try {
            LoadBytes(read, damaged);
        } catch (CException* e) {
            e->Delete();
        }
        // Runs after a failed load as well. A listed curve that the data series does not hold
        // would be a pointer nobody keeps valid.
        for (int i = 0; i < read.GetLegend()->GetCurveCount(); ++i)
            EXPECT_TRUE(read.GetDataSeries()->HoldsCurve(read.GetLegend()->GetCurve(i))) << at;
    }
}
