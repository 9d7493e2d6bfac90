/*
 * Compares CFEMEdgeHelper, a straight edge between two points, with values worked out by hand:
 * stored measures, distances, crossings, point tests and arrow points. Several questions can be
 * asked in two forms that treat limits or tolerances differently, so both are run on the same
 * input where their answers can be compared. In the distance and crossing tables, outputs are
 * preset to 99 so that a call that leaves them unwritten can be told from one that writes 0.
 */
#include <gtest/gtest.h>

#include "FEMArcHelper.h"
#include "FEMEdgeHelper.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentLine.h"

#include <cmath>

TEST(EdgeHelperTest, CachedValues)
{
    // The steps are -3 in x and 4 in y, so the length is exactly 5 and can be compared exactly.
    // The slope 4 / -3 has no exact double and gets the looser comparison.
    double x1 = 4, y1 = -1, x2 = 1, y2 = 3;
    CFEMEdgeHelper edge(x1, y1, x2, y2);
    EXPECT_EQ(1.0, edge.GetMinX());
    EXPECT_EQ(4.0, edge.GetMaxX());
    EXPECT_EQ(-1.0, edge.GetMinY());
    EXPECT_EQ(3.0, edge.GetMaxY());
    EXPECT_EQ(-3.0, edge.GetdX());
    EXPECT_EQ(4.0, edge.GetdY());
    EXPECT_EQ(5.0, edge.GetLength());
    EXPECT_DOUBLE_EQ(-4.0 / 3.0, edge.GetM());
    EXPECT_EQ(0, edge.GetStartPoint().GetNumber());
    EXPECT_EQ(4.0, edge.GetStartPoint().GetX());

    // Points given as nodes: their numbers are not taken.
    CFEMEdgeHelper fromNodes(CFEMNodeHelper(5, 0, 0), CFEMNodeHelper(6, 2, 0));
    EXPECT_EQ(0, fromNodes.GetEndPoint().GetNumber());
    EXPECT_EQ(0.0, fromNodes.GetM());  // axis-parallel: no slope
    CFEMEdgeHelper copy(edge);
    // Starts as a default edge, so the checks below fail unless assignment carries the slope and
    // length along with the points.
    CFEMEdgeHelper assigned;
    assigned = edge;
    EXPECT_EQ(edge.GetM(), copy.GetM());
    EXPECT_EQ(edge.GetEndPoint().GetY(), assigned.GetEndPoint().GetY());
    EXPECT_EQ(edge.GetLength(), assigned.GetLength());
}

TEST(EdgeHelperTest, Distance)
{
    CFEMEdgeHelper diagonal(0.0, 0.0, 2.0, 2.0);
    CFEMEdgeHelper vertical(1.0, 0.0, 1.0, 2.0);
    CFEMEdgeHelper horizontal(0.0, 1.0, 2.0, 1.0);
    struct Case
    {
        const char* name;
        const CFEMEdgeHelper* edge;
        double x, y;
        double unsignedDistance;  // -1: the foot falls outside
        int onEdge;
        // The sign is not one side rule for all directions: it is positive below the diagonal and
        // to the right of the vertical edge, but negative below the horizontal one. With the foot
        // outside, the slanted edge still writes its distance, 5 / sqrt(2) for (5, 0), while the
        // axis-parallel edges leave the 99.
        double signedDistance;
    };
    // On the slanted edge a point of the carrier line counts as on the edge even past the end: (5,
    // 5) gives 0 and 1 for an edge ending at (2, 2). The vertical edge rejects (1, 3), which is
    // also on its line.
    const Case cases[] = {
        {"on the carrier line beyond the end", &diagonal, 5, 5, 0.0, 1, 0.0},
        {"foot beyond the end", &diagonal, 5, 0, -1.0, 0, 5.0 / std::sqrt(2.0)},
        {"below the middle", &diagonal, 1, 0, std::sqrt(0.5), 1, std::sqrt(0.5)},
        {"above the middle", &diagonal, 0, 1, std::sqrt(0.5), 1, -std::sqrt(0.5)},
        {"vertical, to the right", &vertical, 3, 1, 2.0, 1, 2.0},
        {"vertical, to the left", &vertical, -1, 2, 2.0, 1, -2.0},
        {"vertical, above", &vertical, 1, 3, -1.0, 0, 99.0},
        {"horizontal, below", &horizontal, 1, 0, 1.0, 1, -1.0},
        {"horizontal, beyond", &horizontal, 3, 1, -1.0, 0, 99.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.unsignedDistance, c.edge->GetDistance(c.x, c.y), 1e-12);
        EXPECT_NEAR(c.unsignedDistance, c.edge->GetDistance(CFEMNodeHelper(0, c.x, c.y)), 1e-12);
        double d = 99.0;
        EXPECT_EQ(c.onEdge, c.edge->GetDistance(c.x, c.y, d));
        EXPECT_NEAR(c.signedDistance, d, 1e-12);
    }
}

TEST(EdgeHelperTest, EdgeCrossings)
{
    struct Case
    {
        const char* name;
        double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
        int result;
        // t runs from 0 to 1 along the first edge and s along the second. Both are written when
        // the lines cross outside the edges, as with t = 2 in the last case, so the result has to
        // be tested before they are used. Parallel and collinear edges write neither.
        double t, s;  // 99: not written
    };
    const Case cases[] = {
        {"diagonals", 0, 0, 2, 2, 0, 2, 2, 0, 1, 0.5, 0.5},
        {"meeting at an end", 0, 0, 1, 0, 1, 0, 1, 1, 1, 1.0, 0.0},
        {"parallel", 0, 0, 1, 0, 0, 1, 1, 1, 0, 99, 99},
        {"collinear", 0, 0, 2, 0, 1, 0, 3, 0, 0, 99, 99},
        {"lines cross outside", 0, 0, 1, 0, 2, -1, 2, 1, 0, 2.0, 0.5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFEMEdgeHelper a(c.ax1, c.ay1, c.ax2, c.ay2);
        CFEMEdgeHelper b(c.bx1, c.by1, c.bx2, c.by2);
        double t = 99, s = 99;
        EXPECT_EQ(c.result, a.GetCross(c.bx1, c.by1, c.bx2, c.by2, t, s));
        EXPECT_NEAR(c.t, t, 1e-12);
        EXPECT_NEAR(c.s, s, 1e-12);
        // Reset so that the edge form cannot pass on values left by the coordinate form.
        t = s = 99;
        EXPECT_EQ(c.result, a.GetCross(b, t, s));
        EXPECT_NEAR(c.t, t, 1e-12);
        EXPECT_NEAR(c.s, s, 1e-12);
    }
}

TEST(EdgeHelperTest, EdgeFormSnapsPositions)
{
    // The crossing lies 1e-10 beyond the other edge's end: snapped to 1 and accepted.
    CFEMEdgeHelper a(0.0, 0.0, 2.0, 0.0);
    CFEMEdgeHelper b(1.0, 1.0, 1.0, 1e-10);
    double t = 0, s = 0;
    // The coordinate form does not snap: s = 1 / (1 - 1e-10) is slightly above 1, so it reports no
    // crossing.
    EXPECT_EQ(0, a.GetCross(1.0, 1.0, 1.0, 1e-10, t, s));
    EXPECT_GT(s, 1.0);
    EXPECT_EQ(1, a.GetCross(b, t, s));
    EXPECT_EQ(1.0, s);
    EXPECT_EQ(0.5, t);
}

TEST(EdgeHelperTest, PointTests)
{
    CFEMEdgeHelper diagonal(0.0, 0.0, 10.0, 10.0);
    // Relative positions 0.5 and 0.55 differ by less than 0.1; the distance is about 0.354.
    EXPECT_EQ(1, diagonal.PtInEdge(5, 5.5, 0.1));
    // The same tolerance means different things: PtInEdge compares the relative positions, while
    // PtInEdge2 compares the true distance 0.5 / sqrt(2) with 0.1.
    EXPECT_EQ(0, diagonal.PtInEdge2(5, 5.5, 0.1));
    EXPECT_EQ(1, diagonal.PtInEdge2(5, 5.5, 0.36));
    EXPECT_EQ(0, diagonal.PtInEdge(11, 11, 0.1));  // outside the box
    EXPECT_EQ(0, diagonal.PtInEdge2(10.5, 10.5, 0.1));

    // On axis-parallel edges both forms accept an offset of 0.05 and reject 0.2 at tolerance 0.1.
    // The box is widened by the tolerance too, so (2.05, 0.95) is still accepted for the
    // horizontal edge ending at x = 2.
    CFEMEdgeHelper vertical(1.0, 0.0, 1.0, 2.0);
    EXPECT_EQ(1, vertical.PtInEdge(1.05, 1.0, 0.1));
    EXPECT_EQ(1, vertical.PtInEdge2(1.05, 1.0, 0.1));
    EXPECT_EQ(0, vertical.PtInEdge(1.2, 1.0, 0.1));
    EXPECT_EQ(0, vertical.PtInEdge2(1.2, 1.0, 0.1));
    CFEMEdgeHelper horizontal(0.0, 1.0, 2.0, 1.0);
    EXPECT_EQ(1, horizontal.PtInEdge(2.05, 0.95, 0.1));
    EXPECT_EQ(0, horizontal.PtInEdge(1.0, 1.2, 0.1));
}

TEST(EdgeHelperTest, ArrowPointsMatchTheSegment)
{
    // The last edge has zero length. Since a NaN never equals itself, the exact comparison below
    // also demands ordinary numbers from both classes there.
    const double cases[][4] = {{0, 0, 2, 0}, {0, 0, 0, 2}, {3, 1, -1, 4}, {1, 1, 1, 1}};
    for (const auto& c : cases)
    {
        CFEMEdgeHelper edge(c[0], c[1], c[2], c[3]);
        CFEMNodeHelper s(1, c[0], c[1]), e(2, c[2], c[3]);
        CFEMSegmentLine line(1, &s, &e);
        double a[8], b[8];
        edge.GetArrowPoints(8.0, -4.0, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        line.GetArrowPoints(8.0, -4.0, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(b[i], a[i]) << "output " << i;
    }
    // Pointing right from (0, 0) to (2, 0), length 1, half width 0.5.
    CFEMEdgeHelper right(0.0, 0.0, 2.0, 0.0);
    double v[8];
    right.GetArrowPoints(1.0, 0.5, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    const double expected[8] = {0, 0.5, 0, -0.5, 2, 0, 0, 2};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(expected[i], v[i]) << "output " << i;
}
