/*
 * Checks the curves of a subplot: which colour a new curve gets and when that colour is free
 * again, how points are dropped, sorted and converted for display, and which curve lies nearest a
 * screen point. A curve added to the subplot appears in both its data series and its legend, and
 * deleting must clear it from both. Each curve keeps raw points beside its display points, and a
 * logarithmic axis converts only the latter.
 */
#include "TracelyCubicSpline.h"
#include "TracelyPolyline.h"
#include "TracelySubplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

std::vector<CTracelyPoint> Line(double a, double b)
{
    return {CTracelyPoint(a, a), CTracelyPoint(b, b)};
}

} // namespace

TEST(TracelyDataSeries, ColourSlotsAcrossFortyCurves)
{
    CTracelySubplot subplot;
    CTracelyDataSeries* series = subplot.GetDataSeries();
    std::vector<CTracelyPlotData*> curves;
    for (int i = 0; i < 40; ++i)
        curves.push_back(subplot.AddDataSeries("c", Line(0, 1 + i), FALSE, FALSE, FALSE));
    // Colours hold blue in the high byte and red in the low one, so the first three curves are
    // blue, green and red.
    EXPECT_EQ(0xFF0000u, curves[0]->GetColor());
    EXPECT_EQ(0x00FF00u, curves[1]->GetColor());
    EXPECT_EQ(0x0000FFu, curves[2]->GetColor());
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(CTracelyDataSeries::GetTableColor(i), curves[i]->GetColor()) << i;
        EXPECT_EQ(curves[i]->GetColor(), curves[i]->GetTableColor());
    }
    // Past the 32 table entries no particular colour is expected, just one that fits in 24 bits.
    for (int i = 32; i < 40; ++i)
        EXPECT_LE(curves[i]->GetColor(), 0xFFFFFFu);
    EXPECT_EQ(40, subplot.GetLegend()->GetCurveCount());

    // A red curve occupies slots 2 and 13 together: with one of the two red curves left both stay taken,
    // without either both are free and the next two curves take them.
    ASSERT_TRUE(subplot.DeleteDataSeries(curves[2]));
    EXPECT_EQ(1, series->GetSlotCount(2));
    EXPECT_EQ(1, series->GetSlotCount(13));
    ASSERT_TRUE(subplot.DeleteDataSeries(curves[13]));
    EXPECT_EQ(0, series->GetSlotCount(13));
    EXPECT_EQ(0x0000FFu, subplot.AddDataSeries("n", Line(0, 1), FALSE, FALSE, FALSE)->GetColor());
    EXPECT_EQ(1, series->GetSlotCount(2));
    EXPECT_EQ(0x0000FFu, subplot.AddDataSeries("n", Line(0, 1), FALSE, FALSE, FALSE)->GetColor());
    EXPECT_EQ(40, subplot.GetLegend()->GetCurveCount());
    CTracelySubplot other;
    // A curve of another subplot is refused, and its owner still holds it.
    CTracelyPlotData* foreign = other.AddDataSeries("f", Line(0, 1), FALSE, FALSE, FALSE);
    EXPECT_FALSE(subplot.DeleteDataSeries(foreign));
    EXPECT_EQ(1, other.GetDataSeries()->GetCurveCount());
}

TEST(TracelyDataSeries, FreedSlotIsReused)
{
    CTracelySubplot subplot;
    CTracelyPlotData* a = subplot.AddDataSeries("a", Line(0, 1), FALSE, FALSE, FALSE);
    CTracelyPlotData* b = subplot.AddDataSeries("b", Line(0, 1), FALSE, FALSE, FALSE);
    subplot.AddDataSeries("c", Line(0, 1), FALSE, FALSE, FALSE);
    subplot.DeleteDataSeries(b);
    // Deleting the green curve frees its slot, and the next curve takes that one instead of moving
    // on to a fourth colour. Curve a keeps its blue.
    EXPECT_EQ(0x00FF00u, subplot.AddDataSeries("d", Line(0, 1), FALSE, FALSE, FALSE)->GetColor());
    EXPECT_EQ(0xFF0000u, a->GetColor());
    subplot.DeleteAllDataSeries();
    EXPECT_EQ(0, subplot.GetDataSeries()->GetCurveCount());
    EXPECT_EQ(0, subplot.GetLegend()->GetCurveCount());
    EXPECT_EQ(0xFF0000u, subplot.AddDataSeries("e", Line(0, 1), FALSE, FALSE, FALSE)->GetColor());
}

TEST(TracelyPlotData, SkipAndSortRules)
{
    // The next double after 1000 is about 1.1e-13 away, close enough to count as the same X when
    // the last flag asks for repeats to be skipped. The dropped point is missing from the raw
    // points too.
    const double next = std::nextafter(1000.0, 2000.0);
    const std::vector<CTracelyPoint> points = {CTracelyPoint(1000, 1), CTracelyPoint(next, 2), CTracelyPoint(2000, 3)};
    CTracelyPlotData skipped(nullptr, "s", points, FALSE, FALSE, TRUE);
    EXPECT_EQ(2u, skipped.GetDisplayPoints().size());
    EXPECT_EQ(2u, skipped.GetRawPoints().size());
    CTracelyPlotData kept(nullptr, "k", points, FALSE, FALSE, FALSE);
    EXPECT_EQ(3u, kept.GetDisplayPoints().size());

    struct Case {
        double a, b;
        BOOL same;
    } cases[] = {{0.0, 1e-16, TRUE}, {0.0, 3e-16, FALSE}, {1e6, 1e6 + 1e-10, TRUE}, {1e6, 1e6 + 1e-9, FALSE},
                 {-5.0, -5.0, TRUE}};
    for (const Case& c : cases)
        EXPECT_EQ(c.same, CTracelyPlotData::SameX(c.a, c.b)) << c.a << " " << c.b;

    const std::vector<CTracelyPoint> descending = {CTracelyPoint(3, 0), CTracelyPoint(2, 1), CTracelyPoint(1, 2)};
    CTracelyPlotData asGiven(nullptr, "d", descending, FALSE, FALSE, FALSE);
    EXPECT_EQ(3.0, asGiven.GetDisplayPoints()[0].GetX());
    // The first flag sorts by X and moves whole points, so the Y of 2 comes along with the X of 1.
    CTracelyPlotData sorted(nullptr, "d", descending, TRUE, FALSE, FALSE);
    EXPECT_EQ(1.0, sorted.GetDisplayPoints()[0].GetX());
    EXPECT_EQ(2.0, sorted.GetDisplayPoints()[0].GetY());

    // Abscissas that are not numbers sort last instead of breaking the ordering.
    std::vector<CTracelyPoint> withNan;
    // Every third X is NaN, 14 of the 40, and the others fall from 39 to 2, so the sort must
    // reorder them all without losing a point.
    for (int i = 0; i < 40; ++i)
        withNan.emplace_back(i % 3 ? (double)(40 - i) : std::numeric_limits<double>::quiet_NaN(), i);
    CTracelyPlotData nanSorted(nullptr, "n", withNan, TRUE, TRUE, FALSE);
    EXPECT_EQ(40u, nanSorted.GetDisplayPoints().size());
    EXPECT_FALSE(std::isnan(nanSorted.GetDisplayPoints()[0].GetX()));
    EXPECT_TRUE(std::isnan(nanSorted.GetDisplayPoints().back().GetX()));

    const double xs[] = {1, 2, 3}, ys[] = {4, 5, 6};
    CTracelyPlotData fromArrays(nullptr, "a", 3, xs, ys, FALSE, TRUE, FALSE);
    EXPECT_EQ(3u, fromArrays.GetRawPoints().size());
    EXPECT_EQ(0, fromArrays.GetRawPoints()[0].GetPointMode());
    // With a count of 0 there is no interpolator, the extents fall back to fixed values, and
    // Distance answers -1.
    CTracelyPlotData empty(nullptr, "e", 0, xs, ys, FALSE, TRUE, FALSE);
    EXPECT_EQ(nullptr, empty.GetInterpolator());
    double x0, y0, x1, y1;
    empty.GetExtents(&x0, &y0, &x1, &y1);
    EXPECT_EQ(0.0, x0);
    EXPECT_EQ(1.0, y1);
    CTracelyTransform tr;
    EXPECT_EQ(-1, empty.Distance(0, 0, &tr, 0));
    // A null X array gives an empty curve even though the count is 3.
    CTracelyPlotData noArray(nullptr, "e", 3, nullptr, ys, FALSE, TRUE, FALSE);
    EXPECT_TRUE(noArray.GetRawPoints().empty());
}

TEST(TracelyPlotData, LogarithmicAxesConvertDisplayPoints)
{
    CTracelySubplot subplot;
    subplot.SetYAxisType(CTracelyAxis::SCALE_LOG);
    CTracelyPlotData* curve = subplot.AddDataSeries("log", {CTracelyPoint(1, 100), CTracelyPoint(2, 0)}, FALSE,
                                                    FALSE, FALSE);
    // log10(100) is 2. Zero has no logarithm and is displayed at 0, the same place as a real value
    // of 1, so only the raw points tell the two apart.
    EXPECT_DOUBLE_EQ(2.0, curve->GetDisplayPoints()[0].GetY());
    EXPECT_DOUBLE_EQ(0.0, curve->GetDisplayPoints()[1].GetY());
    EXPECT_DOUBLE_EQ(100.0, curve->GetRawPoints()[0].GetY());
    EXPECT_DOUBLE_EQ(0.0, curve->GetRawPoints()[1].GetY());
    EXPECT_DOUBLE_EQ(1.0, curve->GetDisplayPoints()[0].GetX());

    // Switching the X axis converts X from the raw values; switching back restores them.
    CTracelyPlotData* second = subplot.AddDataSeries("x", {CTracelyPoint(10, 10, 20, 1), CTracelyPoint(-1, 10)},
                                                     FALSE, FALSE, FALSE);
    subplot.SetXAxisType(CTracelyAxis::SCALE_LOG);
    EXPECT_DOUBLE_EQ(1.0, second->GetDisplayPoints()[0].GetX());
    EXPECT_DOUBLE_EQ(10.0, second->GetDisplayPoints()[0].GetX1());
    EXPECT_DOUBLE_EQ(0.0, second->GetDisplayPoints()[1].GetX());
    EXPECT_DOUBLE_EQ(0.0, curve->GetDisplayPoints()[0].GetX());
    // The X of -1 was displayed as 0, so it can come back only from the raw points.
    subplot.SetXAxisType(CTracelyAxis::SCALE_NORMAL);
    EXPECT_DOUBLE_EQ(10.0, second->GetDisplayPoints()[0].GetX());
    EXPECT_DOUBLE_EQ(-1.0, second->GetDisplayPoints()[1].GetX());
}

TEST(TracelyDataSeries, ExtentsAndNearestCurve)
{
    CTracelySubplot subplot;
    subplot.SetRect(0, 0, 400, 300);
    CTracelyPlotData* a = subplot.AddDataSeries("a", Line(0, 10), FALSE, FALSE, FALSE);
    CTracelyPlotData* b = subplot.AddDataSeries("b", {CTracelyPoint(-5, 2), CTracelyPoint(5, 2)}, FALSE, FALSE, FALSE);
    double x0, y0, x1, y1;
    // Curve a spans 0 to 10 both ways and b runs from -5 to 5 at height 2, so together they cover
    // -5 to 10 in X and 0 to 10 in Y.
    subplot.GetDataSeries()->GetCurvesExtents(&x0, &y0, &x1, &y1, TRUE);
    EXPECT_EQ(-5.0, x0);
    EXPECT_EQ(0.0, y0);
    EXPECT_EQ(10.0, x1);
    EXPECT_EQ(10.0, y1);
    EXPECT_EQ(-5.0, subplot.GetXAxis()->GetDataMin());
    b->SetVisible(FALSE);
    // With FALSE the hidden curve b is left out, and the left end moves to the 0 of curve a.
    subplot.GetDataSeries()->GetCurvesExtents(&x0, &y0, &x1, &y1, FALSE);
    EXPECT_EQ(0.0, x0);

    CTracelyTransform* tr = subplot.GetDataSeries()->GetTransform();
    const CPoint onA = tr->ToScreen(3, 3);
    EXPECT_EQ(a, subplot.GetDataSeries()->FindNearestCurve(onA.x, onA.y));
    b->SetVisible(TRUE);
    const CPoint onB = tr->ToScreen(-4, 2);
    EXPECT_EQ(b, subplot.GetDataSeries()->FindNearestCurve(onB.x, onB.y));
    // Selecting in the plot area picks the curve under the point.
    EXPECT_TRUE(subplot.GetDataSeries()->Select(onB));
    EXPECT_EQ(b, subplot.GetDataSeries()->GetSelectedCurve());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
}

TEST(TracelyDataSeries, CurveProperties)
{
    CTracelySubplot subplot;
    CTracelyPlotData* a = subplot.AddDataSeries("a", Line(0, 10), FALSE, FALSE, FALSE);
    EXPECT_NE(nullptr, dynamic_cast<CTracelyPolyline*>(a->GetInterpolator()));
    // Curves are numbered from 1 here. The colour 0xFF000000 does not fit in 24 bits, and the
    // curve ends up with its blue table colour, while its polyline gives way to a cubic spline.
    subplot.SetCurveProperties(1, "renamed", 0xFF000000, 1, 3, 2, 1, 6, 12);
    EXPECT_STREQ("renamed", a->GetText());
    EXPECT_EQ(0xFF0000u, a->GetColor());
    EXPECT_NE(nullptr, dynamic_cast<CTracelyCubicSpline*>(a->GetInterpolator()));
    EXPECT_EQ(3, a->GetLineType());
    EXPECT_EQ(12, a->GetMarkerSize());
    subplot.SetCurveProperties(1, "c", 0x123456, 1, 0, 1, 0, 0, 10);
    EXPECT_EQ(0x123456u, a->GetColor());
    // With one curve present, numbers 2 and 0 match none, so the calls are ignored and the name
    // stays c.
    subplot.SetCurveProperties(2, "none", 0x1, 0, 0, 1, 0, 0, 10);
    subplot.SetCurveProperties(0, "none", 0x1, 0, 0, 1, 0, 0, 10);
    EXPECT_STREQ("c", a->GetText());
}
