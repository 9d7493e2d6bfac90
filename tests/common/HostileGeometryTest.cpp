// Drawings the analyser must refuse in time, and the linear-time curve building
// that large drawings rely on.

#include "FEMCurve.h"
#include "FEMGeometryAnalyser.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "ModelDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

// Feeds the geometry analyser and the curve class drawings built with ModelDrawing. A refusal must
// return 3 and leave the segment pointers and list sizes as they were, while a triangle reaching
// exactly to the coordinate limit must give one curve. The second test builds a chain from the
// same shuffled segments in bulk and one by one, compares the two, then turns the bulk chain
// counter-clockwise and walks it.
TEST(HostileGeometryTest, UnusableCoordinatesAreRefusedAndChangeNothing)
{
    // The square of 1.3e154 is about 1.69e308 and still finite, but the sum of two such squares
    // overflows a double.
    const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), 1.3e154, -2e50};
    for (double v : values)
    {
        SCOPED_TRACE(v);
        ModelDrawing d;
        d.Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        d.model.NodeList[2]->SetY(v);
        // An empty curve put in beforehand shows that a refusal leaves the old curve list alone
        // too.
        d.model.CurveList.push_back(new CFEMCurve(nullptr, nullptr, 1));
        const std::vector<CFEMSegment*> segments = d.model.SegmentList;
        CFEMGeometryAnalyser analyser;
        EXPECT_EQ(3, analyser.AnalyseGeometry(&d.model));
        EXPECT_EQ(segments, d.model.SegmentList);
        EXPECT_EQ(4u, d.model.NodeList.size());
        EXPECT_EQ(1u, d.model.CurveList.size());
    }
    // The limit itself is usable.
    ModelDrawing d;
    d.Polygon({{0, 0}, {CFEMNodeHelper::MaxCoordinate, 0}, {0, CFEMNodeHelper::MaxCoordinate}});
    CFEMGeometryAnalyser analyser;
    EXPECT_EQ(0, analyser.AnalyseGeometry(&d.model));
    EXPECT_EQ(1u, d.model.CurveList.size());
}

// SetCCW on a shuffled polygon gives the chain the one-by-one build gives: every
// node once in the order met, directions along the chain, counter-clockwise.
TEST(HostileGeometryTest, ChainOfAShuffledPolygonIsOrdered)
{
    const int n = 2000;
    ModelDrawing d;
    std::vector<std::pair<double, double>> corners;
    // The negative angle makes the corners run clockwise, so SetCCW has work to do.
    for (int i = 0; i < n; ++i)
        corners.emplace_back(std::cos(-6.283185307179586 * i / n), std::sin(-6.283185307179586 * i / n));
    d.Polygon(corners);
    std::vector<CFEMSegment*> shuffled = d.model.SegmentList;
    std::mt19937 random(7);
    // The first segment stays in front; the fixed seed repeats the same order on each run.
    std::shuffle(shuffled.begin() + 1, shuffled.end(), random);

    CFEMCurve curve(nullptr, nullptr, 1);
    curve.AddSegments(shuffled, std::vector<int>(shuffled.size(), 0));
    CFEMCurve single(nullptr, nullptr, 1);
    for (CFEMSegment* s : shuffled)
        single.AddSegment(s, 0);
    EXPECT_EQ(single.NodeList, curve.NodeList);
    EXPECT_EQ(single.SegmentList, curve.SegmentList);

    // Drawn clockwise: reversed.
    ASSERT_EQ(0, curve.SetCCW());
    ASSERT_EQ(static_cast<size_t>(n), curve.SegmentList.size());
    ASSERT_EQ(static_cast<size_t>(n), curve.NodeList.size());
    for (size_t i = 0; i + 1 < curve.SegmentList.size(); ++i)
    {
        CFEMSegment* a = curve.SegmentList[i];
        CFEMSegment* b = curve.SegmentList[i + 1];
        // Direction 0 means the segment is walked from start to end, otherwise from end to start.
        CFEMNodeHelper* aEnd = curve.DirectionList[i] == 0 ? a->GetEndPoint() : a->GetStartPoint();
        CFEMNodeHelper* bStart = curve.DirectionList[i + 1] == 0 ? b->GetStartPoint() : b->GetEndPoint();
        ASSERT_EQ(aEnd, bStart) << i;
    }
    // Shoelace sum, twice the signed area: positive for a counter-clockwise chain.
    double area = 0.0;
    for (size_t i = 0; i < curve.NodeList.size(); ++i)
    {
        const CFEMNodeHelper* p = curve.NodeList[i];
        const CFEMNodeHelper* q = curve.NodeList[(i + 1) % curve.NodeList.size()];
        area += p->GetX() * q->GetY() - q->GetX() * p->GetY();
    }
    EXPECT_GT(area, 0.0);
}
