// Texts of path pieces and the orientation of arcs.
#include "FEMArcHelper.h"
#include "FEMInterfaceLinePlotPathTools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The nodes are the arc's start, a point on it between the ends, and its end. The middle one
// decides which way round the arc runs.
CFEMInterfaceLinePlotSegment Arc(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return CFEMInterfaceLinePlotSegment(CFEMInterfaceLinePlotNode(x1, y1), CFEMInterfaceLinePlotNode(x2, y2),
                                        CFEMInterfaceLinePlotNode(x3, y3));
}
} // namespace

TEST(LinePlotPathTools, DescribesLinesAndArcs)
{
    // The last coordinate has nine significant digits, so the text shows its rounding to eight.
    const CFEMInterfaceLinePlotSegment line(CFEMInterfaceLinePlotNode(1, 2), CFEMInterfaceLinePlotNode(4, 0.123456789));
    EXPECT_STREQ((LPCSTR)CFEMInterfaceLinePlotPathTools::Describe(line, "Line", "Arc"),
                 "Line ( x1 = 1, y1 = 2, x2 = 4, y2 = 0.12345679 )");
    // Quarter circle about (1, 1) of radius 2: centre, then start and middle point.
    const double r = std::sqrt(2.0);
    // The centre (1, 1) isn't stored in the piece; it has to be worked out from the three nodes.
    // The end point (1, 3) doesn't appear in the text.
    const CFEMInterfaceLinePlotSegment arc = Arc(3, 1, 1 + r, 1 + r, 1, 3);
    EXPECT_STREQ((LPCSTR)CFEMInterfaceLinePlotPathTools::Describe(arc, "Line", "Arc"),
                 "Arc ( x0 = 1, y0 = 1, x1 = 3, y1 = 1, x2 = 2.4142136, y2 = 2.4142136 )");
}

TEST(LinePlotPathTools, OrientationOfArcs)
{
    // 1 means counter-clockwise and 0 clockwise. Here the chords (-1, 1) and (-1, -1) have the
    // cross product 1 + 1 = 2, which is positive; swapping the ends makes it -2. Nodes on one line
    // give 0, so they have no direction.
    EXPECT_EQ(CFEMInterfaceLinePlotPathTools::GetOrientation(Arc(1, 0, 0, 1, -1, 0)), 1);
    EXPECT_EQ(CFEMInterfaceLinePlotPathTools::GetOrientation(Arc(-1, 0, 0, 1, 1, 0)), 0);
    EXPECT_EQ(CFEMInterfaceLinePlotPathTools::GetOrientation(Arc(0, 0, 1, 1, 2, 2)), -1);  // one line
    EXPECT_EQ(CFEMInterfaceLinePlotPathTools::GetOrientation(Arc(1, 1, 1, 1, 1, 1)), -1);  // one point
    const CFEMInterfaceLinePlotSegment line(CFEMInterfaceLinePlotNode(0, 0), CFEMInterfaceLinePlotNode(1, 1));
    EXPECT_EQ(CFEMInterfaceLinePlotPathTools::GetOrientation(line), -1);
}

TEST(LinePlotPathTools, MakeArcKeepsTheWantedDirectionAndRefusesDegenerateArcs)
{
    CFEMArcHelper helper;
    // The arguments are start, centre and end, two coordinates each.
    helper.SetMiddlePoint(1.0, 0.0, 0.0, 0.0, -1.0, 0.0);  // upper half circle, counter-clockwise
    CFEMInterfaceLinePlotSegment piece;
    ASSERT_TRUE(CFEMInterfaceLinePlotPathTools::MakeArc(helper, FALSE, piece));
    ASSERT_EQ(piece.m_nKind, 2);
    ASSERT_EQ(piece.m_Nodes.size(), 3u);
    EXPECT_NEAR(piece.m_Nodes[0].GetX(), 1.0, 1e-12);
    // Both half circles share these ends; only the middle node at y = 1 shows that the upper one
    // was taken.
    EXPECT_NEAR(piece.m_Nodes[1].GetY(), 1.0, 1e-12);
    EXPECT_NEAR(piece.m_Nodes[2].GetX(), -1.0, 1e-12);
    // TRUE swaps start and end, so the same half circle now runs clockwise.
    ASSERT_TRUE(CFEMInterfaceLinePlotPathTools::MakeArc(helper, TRUE, piece));
    EXPECT_NEAR(piece.m_Nodes[0].GetX(), -1.0, 1e-12);
    EXPECT_NEAR(piece.m_Nodes[2].GetX(), 1.0, 1e-12);
    EXPECT_EQ(CFEMInterfaceLinePlotPathTools::GetOrientation(piece), 0);

    // A refused arc must leave the caller's piece as it was, so the piece is compared as a whole
    // after both refusals.
    const CFEMInterfaceLinePlotSegment before = piece;
    CFEMArcHelper zero;
    zero.SetMiddlePoint(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);  // radius 0
    EXPECT_FALSE(CFEMInterfaceLinePlotPathTools::MakeArc(zero, FALSE, piece));
    CFEMArcHelper same;
    same.SetMiddlePoint(2.0, 1.0, 1.0, 1.0, 2.0, 1.0);  // start and end at one point
    EXPECT_FALSE(CFEMInterfaceLinePlotPathTools::MakeArc(same, FALSE, piece));
    EXPECT_EQ(piece, before);
}
