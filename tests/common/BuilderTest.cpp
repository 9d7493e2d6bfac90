#include "FEMBoxTreeNode.h"
#include "FEMGeometryAnalyserData.h"
#include "FEMGeometryBuilder.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMPointTreeNode.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "ModelDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Segments of the model that refer to the node.
int UsesOf(CFEMInputData& model, CFEMNodeHelper* node)
{
    int uses = 0;
    for (CFEMSegment* s : model.SegmentList)
    {
        std::vector<CFEMNodeHelper*> nodes;
        s->GetNodes(&nodes);
        uses += static_cast<int>(std::count(nodes.begin(), nodes.end(), node));
    }
    return uses;
}

bool HasNodeAt(CFEMInputData& model, double x, double y, double tolerance = 1e-12)
{
    for (CFEMNodeHelper* n : model.NodeList)
        if (std::fabs(n->GetX() - x) <= tolerance && std::fabs(n->GetY() - y) <= tolerance)
            return true;
    return false;
}

}  // namespace

TEST(BuilderTest, NodesCloserThanTheToleranceMergeOntoTheFirst)
{
    struct Case
    {
        double setting;
        double gap;
        size_t nodes;
    } cases[] = {
        {1e-9, 5e-7, 3},   // the tolerance never falls below 1e-6
        {1e-9, 2e-6, 4},
        {0.001, 5e-4, 3},
        {0.0009765625, 0.0009765625, 4},  // exactly the tolerance apart: two nodes
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.gap);
        ModelDrawing d;
        const int a = d.Node(0, 0), b = d.Node(1, 0);
        const int b2 = d.Node(1 + c.gap, 0), e = d.Node(1, 1);
        d.Line(a, b);
        d.Line(b2, e);
        CFEMGeometryAnalyserData settings;
        settings.Tolerance = c.setting;
        CFEMGeometryBuilder builder(&settings, &d.model, nullptr);
        builder.SplitGeometry();
        EXPECT_EQ(d.model.NodeList.size(), c.nodes);
        if (c.nodes == 3)
        {
            // The merged node keeps the point of the first of its group.
            EXPECT_EQ(d.model.NodeList[1]->GetX(), 1.0);
            EXPECT_EQ(UsesOf(d.model, d.model.NodeList[1]), 2);
        }
        for (size_t i = 0; i < d.model.NodeList.size(); ++i)
            EXPECT_EQ(d.model.NodeList[i]->GetNumber(), static_cast<int>(i) + 1);
    }
}

TEST(BuilderTest, DuplicateAndNullSegmentsGo)
{
    ModelDrawing d;
    const int a = d.Node(0, 0), b = d.Node(2, 0), c = d.Node(2, 1e-7);
    d.Line(a, b);
    d.Line(b, a);  // the same line again: the later one stays
    d.Line(b, c);  // start and end merge: deleted
    CFEMSegment* later = d.model.SegmentList[1];
    std::vector<int> origin = {42};
    CFEMGeometryBuilder builder(nullptr, &d.model, &origin);
    builder.SplitGeometry();
    ASSERT_EQ(d.model.SegmentList.size(), 1u);
    EXPECT_EQ(d.model.SegmentList[0], later);
    EXPECT_EQ(later->GetNumber(), 1);
    EXPECT_EQ(origin, (std::vector<int>{2}));
}

TEST(BuilderTest, TJunctionSplitsTheOtherLineIntoPiecesOfItsNumber)
{
    ModelDrawing d;
    d.Line(0, 0, 4, 0);  // 1
    d.Line(1, 2, 1, 0);  // 2 ends on the middle of 1
    std::vector<int> origin;
    CFEMGeometryBuilder builder(nullptr, &d.model, &origin);
    builder.SplitGeometry();
    EXPECT_EQ(d.model.SegmentList.size(), 3u);
    std::vector<int> sorted = origin;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 1, 2}));
    // The stem's end node is shared by both pieces and the stem.
    CFEMNodeHelper* foot = nullptr;
    for (CFEMNodeHelper* n : d.model.NodeList)
        if (n->GetX() == 1.0 && n->GetY() == 0.0)
            foot = n;
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(UsesOf(d.model, foot), 3);
}

TEST(BuilderTest, CrossingLinesMeetAtANewLastNode)
{
    ModelDrawing d;
    d.Line(0, 0, 2, 2);
    d.Line(0, 2, 2, 0);
    CFEMGeometryBuilder builder(nullptr, &d.model, nullptr);
    builder.SplitGeometry();
    ASSERT_EQ(d.model.NodeList.size(), 5u);
    CFEMNodeHelper* centre = d.model.NodeList.back();
    EXPECT_NEAR(centre->GetX(), 1.0, 1e-12);
    EXPECT_NEAR(centre->GetY(), 1.0, 1e-12);
    EXPECT_EQ(centre->GetNumber(), 5);
    EXPECT_EQ(d.model.SegmentList.size(), 4u);
    EXPECT_EQ(UsesOf(d.model, centre), 4);
}

TEST(BuilderTest, ArcCrossedByALineBecomesTwoArcs)
{
    ModelDrawing d;
    const int s = d.Node(1, 0), m = d.Node(0, 1), e = d.Node(-1, 0);
    d.Arc(s, m, e);          // upper half of the unit circle
    d.Line(0, -1, 0, 2);     // crosses it at (0, 1), its middle node
    d.Line(-2, 0.5, -0.5, 0.5);
    CFEMGeometryBuilder builder(nullptr, &d.model, nullptr);
    builder.SplitGeometry();
    int arcs = 0;
    for (CFEMSegment* seg : d.model.SegmentList)
    {
        if (seg->GetType() != 2)
            continue;
        ++arcs;
        CFEMSegmentArc* arc = static_cast<CFEMSegmentArc*>(seg);
        EXPECT_NEAR(arc->GetRadius(), 1.0, 1e-9);
        EXPECT_NEAR(arc->GetCenterPointX(), 0.0, 1e-9);
        EXPECT_NEAR(arc->GetCenterPointY(), 0.0, 1e-9);
    }
    // The vertical line meets the arc at its middle node, the horizontal one at x = -sqrt(0.75).
    EXPECT_EQ(arcs, 3);
    EXPECT_TRUE(HasNodeAt(d.model, -std::sqrt(0.75), 0.5, 1e-9));
}

TEST(BuilderTest, FormerMiddleNodeStaysUnused)
{
    ModelDrawing d;
    const int s = d.Node(1, 0), m = d.Node(0, 1), e = d.Node(-1, 0);
    d.Arc(s, m, e);
    d.Line(0.5, -1, 0.5, 2);  // crosses at (0.5, sqrt(0.75))
    CFEMGeometryBuilder builder(nullptr, &d.model, nullptr);
    builder.SplitGeometry();
    ASSERT_EQ(d.model.SegmentList.size(), 4u);
    // Nodes: the five merged ones, the crossing, and one new middle per arc piece.
    EXPECT_EQ(d.model.NodeList.size(), 8u);
    CFEMNodeHelper* formerMiddle = d.model.NodeList[m - 1];
    EXPECT_EQ(formerMiddle->GetX(), 0.0);
    EXPECT_EQ(formerMiddle->GetY(), 1.0);
    EXPECT_EQ(UsesOf(d.model, formerMiddle), 0);
    for (CFEMSegment* seg : d.model.SegmentList)
        if (seg->GetType() == 2)
        {
            CFEMSegmentArc* arc = static_cast<CFEMSegmentArc*>(seg);
            const double angle = std::atan2(arc->GetMiddlePoint()->GetY(), arc->GetMiddlePoint()->GetX());
            EXPECT_NEAR(angle, arc->GetMiddleAngle(), 1e-9);
        }
}

TEST(BuilderTest, SegmentsSharingAnEndAreNotSplit)
{
    ModelDrawing d;
    const int a = d.Node(0, 0), b = d.Node(1, 0), c = d.Node(0.5, 1);
    d.Line(a, b);
    d.Line(b, c);
    const int m = d.Node(0.5, -0.5);
    d.Arc(a, m, b);
    std::vector<CFEMSegment*> before = d.model.SegmentList;
    CFEMGeometryBuilder builder(nullptr, &d.model, nullptr);
    builder.SplitGeometry();
    ASSERT_EQ(d.model.SegmentList.size(), 3u);
    for (CFEMSegment* seg : d.model.SegmentList)
        EXPECT_NE(std::find(before.begin(), before.end(), seg), before.end());
}

TEST(BuilderTest, ArcIsSplitAtItsMiddleNodeWhereAnotherSegmentEnds)
{
    ModelDrawing d;
    const int s = d.Node(1, 0), m = d.Node(0, 1), e = d.Node(-1, 0);
    d.Arc(s, m, e);
    d.Line(m, d.Node(0, 3));
    CFEMGeometryBuilder builder(nullptr, &d.model, nullptr);
    builder.SplitGeometry();
    ASSERT_EQ(d.model.SegmentList.size(), 3u);
    CFEMNodeHelper* apex = d.model.NodeList[m - 1];
    int arcsEndingAtApex = 0;
    for (CFEMSegment* seg : d.model.SegmentList)
        if (seg->GetType() == 2 && (seg->GetStartPoint() == apex || seg->GetEndPoint() == apex))
            ++arcsEndingAtApex;
    EXPECT_EQ(arcsEndingAtApex, 2);
    EXPECT_EQ(UsesOf(d.model, apex), 3);
}

TEST(BuilderTest, CrossingSearchGoesOnPastARejectedCandidate)
{
    // Segment 1, an arc from P whose circle crosses segment 3 again 5e-4 from P (within the
    // tolerance, so that crossing falls back onto P and is rejected); segment 2 crosses
    // segment 3 properly. Segment 3 is looked at first and meets the arc first.
    ModelDrawing d;
    const double cx = 0.00025, cy = 1.0, r = std::sqrt(cx * cx + cy * cy);
    const int p = d.Node(0, 0);
    const double pi = 3.14159265358979323846;
    const int m = d.Node(cx + r * std::cos(-pi / 4), cy + r * std::sin(-pi / 4));
    const int e = d.Node(cx + r, cy);
    d.Arc(p, m, e);
    d.Line(0.9, -0.5, 0.9, 0.3);
    d.Line(p, d.Node(1, 0));
    CFEMGeometryAnalyserData settings;
    settings.Tolerance = 0.001;
    CFEMGeometryBuilder builder(&settings, &d.model, nullptr);
    builder.SplitGeometry();
    EXPECT_EQ(d.model.SegmentList.size(), 5u);
    EXPECT_TRUE(HasNodeAt(d.model, 0.9, 0.0, 1e-12));
}

TEST(BuilderTest, CheckPassReportsACrossingPairOnceEachAndKeepsNothingExtra)
{
    ModelDrawing d;
    d.Line(0, 0, 2, 2);
    d.Line(0, 2, 2, 0);
    d.Line(5, 0, 6, 0);
    CFEMGeometryAnalyserData settings;
    settings.SplitCrossings = false;
    std::vector<int> marked = {3}, origin;
    CFEMGeometryBuilder builder(&settings, &d.model, &origin);
    EXPECT_TRUE(builder.CheckGeometry(&marked));
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, (std::vector<int>{1, 2, 3}));  // what it held stays
    EXPECT_EQ(d.model.NodeList.size(), 6u);
    EXPECT_EQ(d.model.SegmentList.size(), 3u);
    EXPECT_EQ(origin, (std::vector<int>{1, 2, 3}));
}

TEST(BuilderTest, CheckPassFindsATJunctionOnASlantedLine)
{
    // The stem leaves the box tree first; the slanted line must then find the stem's end node,
    // which lies farther from its box's centre than half the box's larger side.
    ModelDrawing d;
    d.Line(0, 0, 10, 10);
    d.Line(9, 9, 12, 9);
    std::vector<int> marked;
    CFEMGeometryAnalyserData settings;
    settings.SplitCrossings = false;
    CFEMGeometryBuilder builder(&settings, &d.model, nullptr);
    EXPECT_TRUE(builder.CheckGeometry(&marked));
    EXPECT_EQ(marked, (std::vector<int>{1}));
}

TEST(BuilderTest, CheckPassOfACleanDrawingReportsNothing)
{
    ModelDrawing d;
    d.Rectangle(0, 0, 1, 1);
    d.Rectangle(1, 0, 2, 1);
    std::vector<int> marked;
    CFEMGeometryAnalyserData settings;
    settings.SplitCrossings = false;
    CFEMGeometryBuilder builder(&settings, &d.model, nullptr);
    EXPECT_FALSE(builder.CheckGeometry(&marked));
    EXPECT_TRUE(marked.empty());
    EXPECT_EQ(d.model.SegmentList.size(), 7u);  // the shared side once

    CFEMInputData empty;
    CFEMGeometryBuilder nothing(&settings, &empty, nullptr);
    EXPECT_FALSE(nothing.CheckGeometry(&marked));
}

TEST(BuilderTest, SmallOperations)
{
    CFEMInputData model;
    CFEMGeometryBuilder builder(nullptr, &model, nullptr);
    EXPECT_EQ(builder.MinX, 0.0);
    EXPECT_EQ(builder.MaxY, 1.0);
    builder.PointTree.SetBox(0, 0, 10, 10);
    builder.BoxTree.SetBox(0, 0, 10, 10);

    std::vector<CFEMNodeHelper*> nodes;
    CFEMNodeHelper* a = builder.FindOrAddNode(1, 1, 1e-6, &nodes);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(a->GetNumber(), 1);
    EXPECT_EQ(builder.FindOrAddNode(1 + 5e-7, 1, 1e-6, &nodes), a);
    CFEMNodeHelper* b = builder.FindOrAddNode(3, 1, 1e-6, &nodes);
    CFEMNodeHelper* c = builder.FindOrAddNode(3, 3, 1e-6, &nodes);
    EXPECT_EQ(nodes.size(), 3u);

    EXPECT_FALSE(builder.AddLine(1, a, a));
    EXPECT_TRUE(builder.AddLine(1, a, b));
    EXPECT_FALSE(builder.AddArc(2, a, b, b));
    EXPECT_TRUE(builder.AddArc(2, a, c, b));

    // b is used twice, c (the arc's middle) once.
    builder.ReleaseNode(b);
    EXPECT_NE(builder.PointTree.Locate(b), nullptr);
    builder.ReleaseNode(c);
    EXPECT_EQ(builder.PointTree.Locate(c), nullptr);

    std::vector<int> marked;
    EXPECT_TRUE(builder.AddMarkedNumber(&marked, 4));
    EXPECT_FALSE(builder.AddMarkedNumber(&marked, 4));
    EXPECT_FALSE(builder.AddMarkedNumber(nullptr, 5));
    EXPECT_EQ(marked, (std::vector<int>{4}));

    // The pieces in the tree belong to the pass; take them out and free them here.
    while (!builder.BoxTree.IsEmpty())
    {
        CFEMBoxTreeNode* leaf = builder.BoxTree.FirstLeaf();
        CFEMSegment* segment = leaf->GetItem();
        builder.BoxTree.Remove(leaf);
        delete leaf;
        delete segment;
    }
    builder.PointTree.Clear();
    for (CFEMNodeHelper* n : nodes)
        delete n;
}
