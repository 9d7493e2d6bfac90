/*
 * Runs the boundary stage of the front generator on small models and checks how segments are
 * divided: where the nodes fall, how fast the steps grow, and from which end they are numbered.
 * The stage runs in a fixed order: PrepareOutput, BuildRegionGroups, PrepareBoundaries,
 * DivideBoundaries. Between the last two, tests swap the size table or the caps, so that the
 * division follows from values they chose. Results are read back from the output's boundary and
 * node lists.
 */
#include "FEMBoundCondition1ord.h"
#include "FEMFrontGenerator.h"
#include "FEMGridSizeFunction1ord.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "support/Geometries.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The ten decimals matter: this value is about 1e-11 above the full pi, which moves Pi / 24.1 by
// about 4e-13, far more than the 1e-15 allowed when SegmentCaps is compared.
const double Pi = 3.1415926536;

// Runs the set-up, replaces the table by the given constant boundary size (none: an empty
// table) and divides the boundaries.
void Divide(TestModel& m, CFEMFrontGenerator& g, double size)
{
    m.PrepareOutput();
    g.BuildRegionGroups(&m.In);
    g.PrepareBoundaries(&m.In, &m.Out);
    // A negative size fails both comparisons and keeps the table that PrepareBoundaries filled.
    if (size > 0.0 || size == 0.0)
    {
        g.SizeTable.Clear();
        if (size > 0.0)
            g.SizeTable.AddBoundaryFunction(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, size, 0, 0));
    }
    g.DivideBoundaries(&m.In, &m.Out);
}

const std::vector<CFEMNode*>& NodesOf(TestModel& m, int segmentNumber)
{
    for (CFEMBoundary* b : m.Out.BoundaryList)
        if (b->GetNumber() == segmentNumber)
            return b->NodeList;
    // A static list outlives the call, so the returned reference stays valid; an unknown segment
    // number then fails the caller's size check instead of leaving it without a list.
    static std::vector<CFEMNode*> none;
    return none;
}

TEST(BoundaryDiscretiser, LineOfLengthTenWithStepOneGetsNineInteriorNodes)
{
    TestModel m;
    m.Curve(m.Rectangle(0, 0, 10, 10), nullptr, true);
    CFEMFrontGenerator g;
    Divide(m, g, 1.0);
    const auto& nodes = NodesOf(m, 1);  // (0, 0) -> (10, 0)
    ASSERT_EQ(11u, nodes.size());
    for (int i = 0; i <= 10; ++i)
    {
        EXPECT_NEAR(i, nodes[i]->GetX(), 1e-12);
        EXPECT_EQ(0.0, nodes[i]->GetY());
    }
    // The four corners come first, then the nodes of each segment in creation order.
    EXPECT_EQ(4 + 4 * 9u, m.Out.NodeList.size());
    // The corners hold numbers 1 to 4, so the nine interior nodes of segment 1 get 5 to 13.
    EXPECT_EQ(5, nodes[1]->GetNumber());
    EXPECT_EQ(13, nodes[9]->GetNumber());
    EXPECT_EQ(1u, nodes[1]->BoundaryList.size());
    EXPECT_EQ(2u, nodes[0]->BoundaryList.size());  // a corner lies on two boundaries
}

TEST(BoundaryDiscretiser, StepsGrowByAtMostTheStepRatio)
{
    TestModel m;
    m.Curve(m.Rectangle(0, 0, 10, 10), nullptr, true);
    CFEMFrontGenerator g;
    m.PrepareOutput();
    g.BuildRegionGroups(&m.In);
    g.PrepareBoundaries(&m.In, &m.Out);
    g.SizeTable.Clear();
    // 0.5 at (0, 0) rising to 2 at (10, 0).
    g.SizeTable.AddBoundaryFunction(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, 0.5, 0.15, 0));
    g.DivideBoundaries(&m.In, &m.Out);
    const auto& nodes = NodesOf(m, 1);
    ASSERT_GT(nodes.size(), 4u);
    // The first step has no predecessor, and the step that reaches the end node is left out of the
    // comparison.
    for (size_t i = 2; i + 1 < nodes.size(); ++i)
    {
        const double previous = nodes[i - 1]->GetX() - nodes[i - 2]->GetX();
        const double step = nodes[i]->GetX() - nodes[i - 1]->GetX();
        EXPECT_LE(step, 1.5 * previous + 1e-12) << i;
        EXPECT_GT(step, 0.0);
    }
    // Created from the fine start: numbers rise along the segment.
    EXPECT_LT(nodes[1]->GetNumber(), nodes[2]->GetNumber());
}

TEST(BoundaryDiscretiser, DivisionStartsAtTheEndWithTheSmallerSize)
{
    TestModel m;
    m.Curve(m.Rectangle(0, 0, 10, 10), nullptr, true);
    CFEMFrontGenerator g;
    m.PrepareOutput();
    g.BuildRegionGroups(&m.In);
    g.PrepareBoundaries(&m.In, &m.Out);
    g.SizeTable.Clear();
    // 2 at (0, 0) falling to 0.5 at (10, 0).
    g.SizeTable.AddBoundaryFunction(new CFEMGridSizeFunctionPolynomial1ord(0, 10, 0, 0.5, 0.15, 0));
    g.DivideBoundaries(&m.In, &m.Out);
    const auto& nodes = NodesOf(m, 1);
    ASSERT_GT(nodes.size(), 4u);
    for (size_t i = 1; i < nodes.size(); ++i)
        EXPECT_GT(nodes[i]->GetX(), nodes[i - 1]->GetX());  // listed from S to E
    // Only interior nodes are compared, since the corners at both ends were numbered before any
    // segment was divided.
    for (size_t i = 2; i + 1 < nodes.size(); ++i)
        EXPECT_GT(nodes[i - 1]->GetNumber(), nodes[i]->GetNumber());  // numbered from E
}

TEST(BoundaryDiscretiser, ArcWithoutSizesIsSteppedByItsCapAndEndsAtTheMiddle)
{
    TestModel m;
    geometries::DShape(m);
    CFEMFrontGenerator g;
    Divide(m, g, 0.0);
    auto* arc = static_cast<CFEMSegmentArc*>(m.Model.SegmentList[0]);
    const double R = arc->GetRadius();
    // Caps are indexed by position in the segment list, so segment 1 is entry 0. An arc's cap is a
    // length, the angle Pi / 24.1 times the radius.
    EXPECT_NEAR(Pi / 24.1 * R, g.SegmentCaps[0], 1e-15);
    const auto& nodes = NodesOf(m, 1);
    ASSERT_GE(nodes.size(), 5u);
    // The middle point (1, 0) is a node; the halves are symmetric.
    const size_t mid = nodes.size() / 2;
    // With 27 nodes mid is 13: the start node, twelve nodes, then the middle.
    EXPECT_EQ(1.0, nodes[mid]->GetX());
    EXPECT_EQ(0.0, nodes[mid]->GetY());
    const double cap = Pi / 24.1;
    double previous = -1.0;
    for (size_t i = 1; i < nodes.size(); ++i)
    {
        // The arc runs from -90 to 90 degrees through (1, 0), so atan2 has no jump along it and
        // the differences are true steps.
        const double a0 = std::atan2(nodes[i - 1]->GetY(), nodes[i - 1]->GetX());
        const double a1 = std::atan2(nodes[i]->GetY(), nodes[i]->GetX());
        const double step = a1 - a0;
        EXPECT_GT(step, 0.0);
        // Each half is 12.05 caps long and takes 13 equal steps, so one step is 12.05 / 13 = 0.927
        // caps.
        EXPECT_LE(step, cap + 1e-12);
        if (previous > 0.0)
        {
            EXPECT_NEAR(previous, step, 1e-9) << i;  // equal steps, scaled to end at the middle
        }
        previous = step;
        EXPECT_NEAR(1.0, std::hypot(nodes[i]->GetX(), nodes[i]->GetY()), 1e-12);
    }
    // Half the sweep is 12.05 caps: 12 nodes per half, the 13th step ends at the middle.
    EXPECT_EQ(1u + 12u + 1u + 12u + 1u, nodes.size());
}

TEST(BoundaryDiscretiser, ModeZeroIgnoresTheModelsFunctionsAndModeTwoDropsTheImplicitOnes)
{
    for (int mode : {0, 1, 2})
    {
        TestModel m;
        geometries::DShape(m);
        m.In.MeshData.SetGridSizeMode(mode);
        m.Model.BoundaryGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(2, 0, 0, 0.01, 0, 0));
        CFEMFrontGenerator g;
        m.PrepareOutput();
        g.BuildRegionGroups(&m.In);
        g.PrepareBoundaries(&m.In, &m.Out);
        // The implicit arc step is a boundary function of row 1 (the arc's number).
        const bool arcStep = g.SizeTable.GetBoundaryRowCount() > 1 && !g.SizeTable.BoundaryFunctions[1].empty() &&
                             g.SizeTable.BoundaryFunctions[1][0]->GetMinValue() == g.SegmentCaps[0];
        double x = 0, y = 0.5;
        const double lineSize = g.SizeTable.GetBoundarySize(x, y, 2, -1.0);
        // Mode 0 has the implicit step alone, mode 1 has it beside the model's 0.01 for segment 2,
        // and mode 2 has the model's function alone.
        EXPECT_EQ(mode != 2, arcStep) << "mode " << mode;
        if (mode == 0)
            EXPECT_GT(lineSize, 0.01);
        else
            EXPECT_EQ(0.01, lineSize) << "mode " << mode;
        // The caps stay in every mode.
        EXPECT_NEAR(Pi / 24.1, g.SegmentCaps[0], 1e-15);
    }
}

TEST(BoundaryDiscretiser, UnusedSegmentGetsABoundaryWithItsConditionButNoNodes)
{
    TestModel m;
    geometries::Square(m);
    // Belongs to no curve, so nothing asks for its division.
    CFEMSegment* loose = m.Line(m.Point(5, 5), m.Point(6, 5));
    CFEMBoundCondition1ord first(1, 1.0), second(2, 2.0);
    m.Out.BoundCondList = {&first, &second};
    // Each pair is a segment number and a zero-based index into BoundCondList: the loose segment
    // gets first, then second, and segment 1 gets second.
    m.Out.SegmentBoundCondList = {{loose->GetNumber(), 0}, {1, 1}, {loose->GetNumber(), 1}};
    CFEMFrontGenerator g;
    Divide(m, g, 0.25);
    ASSERT_EQ(5u, m.Out.BoundaryList.size());
    // Boundaries follow the segment list, so the loose segment comes after the four sides.
    CFEMBoundary* b = m.Out.BoundaryList[4];
    EXPECT_EQ(loose, b->GetSegment());
    EXPECT_EQ(&second, b->GetBoundCond());  // the later pair wins
    EXPECT_TRUE(b->NodeList.empty());
    EXPECT_EQ(&second, m.Out.BoundaryList[0]->GetBoundCond());
    EXPECT_EQ(nullptr, m.Out.BoundaryList[1]->GetBoundCond());
    EXPECT_EQ(4u + 4u * 3u, m.Out.NodeList.size());  // the loose points are no boundary points
    // The conditions are locals declared after m and go before it, so the list must drop its
    // pointers to them first.
    m.Out.BoundCondList.clear();
}

TEST(BoundaryDiscretiser, BoundaryOfASharedSegmentIsListedInBothCurves)
{
    TestModel m;
    geometries::TwoRegionsSharingInterface(m);
    CFEMFrontGenerator g;
    Divide(m, g, 0.25);
    CFEMBoundary* shared = m.Out.BoundaryList[1];  // segment 2, the interface
    // Both curves must hold the same object, once each, so that the interface has a single set of
    // nodes.
    for (CFEMCurve* c : m.Model.CurveList)
        EXPECT_EQ(1, std::count(c->BoundaryList.begin(), c->BoundaryList.end(), shared));
}

TEST(BoundaryDiscretiser, GrowthRatioIsClamped)
{
    // 1.05 falls back to 1.3 and not to the nearer 1.1, while 1.1 itself is kept; at the upper end
    // 12 is cut to 10.
    EXPECT_EQ(1.3, CFEMGridGenerator::ClampGrowthRatio(1.05));
    EXPECT_EQ(1.1, CFEMGridGenerator::ClampGrowthRatio(1.1));
    EXPECT_EQ(10.0, CFEMGridGenerator::ClampGrowthRatio(12.0));
    EXPECT_EQ(1.0, CFEMGridGenerator::ClampDensity(0.5));
    EXPECT_EQ(100.0, CFEMGridGenerator::ClampDensity(500.0));
    EXPECT_EQ(2.5, CFEMGridGenerator::ClampDensity(2.5));
}

TEST(BoundaryDiscretiser, SegmentWithoutSizeOrCapStaysWhole)
{
    TestModel m;
    m.Curve(m.Rectangle(0, 0, 10, 10), nullptr, true);
    CFEMFrontGenerator g;
    m.PrepareOutput();
    g.BuildRegionGroups(&m.In);
    g.PrepareBoundaries(&m.In, &m.Out);
    g.SizeTable.Clear();
    // A cap of 0 sets no limit. The vector keeps its length, and with the table empty too, segment
    // 1 is left with its two end nodes.
    g.SegmentCaps.assign(g.SegmentCaps.size(), 0.0);
    g.DivideBoundaries(&m.In, &m.Out);
    EXPECT_EQ(2u, NodesOf(m, 1).size());
}
}  // namespace
