/*
 * Checks CFEMArcHelper, an arc built from three points, from a centre with two end points, or from
 * a centre, two angles and a radius. The tests read back its centre, radius, angles and length,
 * then use the finished arc in crossing, point and arrow queries. Arcs through three points are
 * stored counter-clockwise, so clockwise input comes back with its ends swapped. Several results
 * must equal those of CFEMSegmentArc bit for bit, which ties the arithmetic of the two classes
 * together. Output variables are preset to values such as 7, 9 or 99 to show whether a call wrote
 * to them.
 */
#include <gtest/gtest.h>

#include "FEMArcHelper.h"
#include "FEMEdgeHelper.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"

#include <cmath>

namespace
{
// Full double precision, for expected values that come from plain trigonometry.
const double kPiFull = 3.14159265358979323846;
// Pi rounded to ten decimals, about 1e-11 above kPiFull. The helper's degree conversion and its
// full-turn shift work with this value, so the tight checks on them must use it too.
const double kPiTen = 3.1415926536;
}  // namespace

TEST(ArcHelperTest, ThroughThreePoints)
{
    struct Case
    {
        const char* name;
        double x1, y1, x2, y2, x3, y3;
        // Expected results; start and end are in counter-clockwise order whatever the order of the
        // input.
        double cx, cy, radius, startX, startY, endX, endY;
    };
    const double c30 = std::cos(kPiFull / 6), s30 = std::sin(kPiFull / 6);
    // The clockwise row goes in as (-1, 0), (0, 1), (1, 0) and must come out starting at (1, 0).
    // In the last row the points (5, 2), (3, 4), (1, 2) are each 2 away from (3, 2), which gives
    // that centre and radius 2.
    const Case cases[] = {
        {"counter-clockwise", 1, 0, 0, 1, -1, 0, 0, 0, 1, 1, 0, -1, 0},
        {"clockwise", -1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, -1, 0},
        {"middle off the midpoint", 1, 0, c30, s30, 0, 1, 0, 0, 1, 1, 0, 0, 1},
        {"middle off the midpoint, clockwise", 0, 1, c30, s30, 1, 0, 0, 0, 1, 1, 0, 0, 1},
        {"shifted, radius 2", 5, 2, 3, 4, 1, 2, 3, 2, 2, 5, 2, 1, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFEMArcHelper arc(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        EXPECT_TRUE(arc.IsValid());
        EXPECT_NEAR(c.cx, arc.GetCenterPoint().GetX(), 1e-12);
        EXPECT_NEAR(c.cy, arc.GetCenterPoint().GetY(), 1e-12);
        EXPECT_NEAR(c.radius, arc.GetRadius(), 1e-12);
        EXPECT_NEAR(c.startX, arc.GetStartPoint().GetX(), 1e-12);
        EXPECT_NEAR(c.startY, arc.GetStartPoint().GetY(), 1e-12);
        EXPECT_NEAR(c.endX, arc.GetEndPoint().GetX(), 1e-12);
        EXPECT_NEAR(c.endY, arc.GetEndPoint().GetY(), 1e-12);
        // Exact comparison: the middle point is kept as given, not recomputed as the halfway point
        // of the arc.
        EXPECT_EQ(c.x2, arc.GetMiddlePoint().GetX());
        EXPECT_EQ(c.y2, arc.GetMiddlePoint().GetY());

        // The segment arc through the same points gives the same circle.
        CFEMNodeHelper s(1, c.x1, c.y1), m(2, c.x2, c.y2), e(3, c.x3, c.y3);
        // The nodes are passed by address, so they are declared first and outlive the segment.
        CFEMSegmentArc segment(1, &s, &m, &e);
        EXPECT_EQ(segment.GetCenterPointX(), arc.GetCenterPoint().GetX());
        EXPECT_EQ(segment.GetRadius(), arc.GetRadius());
        EXPECT_EQ(segment.GetStartAngle(), arc.GetStartAngle());
        EXPECT_EQ(segment.GetEndAngle(), arc.GetEndAngle());
        EXPECT_EQ(segment.GetMiddleAngle(), arc.GetMiddleAngle());
        EXPECT_NEAR(segment.GetArcLength(), arc.GetArcLength(), 1e-15);
    }

    CFEMArcHelper fromNodes(CFEMNodeHelper(4, 1, 0), CFEMNodeHelper(5, 0, 1), CFEMNodeHelper(6, -1, 0));
    EXPECT_NEAR(0.0, fromNodes.GetCenterPoint().GetX(), 1e-15);
    // The nodes were numbered 4 to 6, but the helper's own points carry number 0.
    EXPECT_EQ(0, fromNodes.GetStartPoint().GetNumber());
    EXPECT_NEAR(kPiFull, fromNodes.GetArcLength(), 1e-15);
    EXPECT_NEAR(90.0, fromNodes.GetMiddleAngleDeg(), 1e-9);
    // The exact comparison pins the rounded pi: a half turn reads about 6e-10 degrees below 180,
    // which a conversion with full pi would not reproduce.
    EXPECT_EQ(std::atan2(0.0, -1.0) * 180.0 / kPiTen, fromNodes.GetEndAngleDeg());
}

TEST(ArcHelperTest, CollinearPointsLeaveItInvalid)
{
    // In turn: points on a diagonal, start equal to end, all three points equal, and a middle
    // point lying beyond the end.
    const double cases[][6] = {{0, 0, 1, 1, 2, 2}, {0, 0, 1, 0, 0, 0}, {2, 2, 2, 2, 2, 2}, {0, 0, 3, 0, 1, 0}};
    for (const auto& c : cases)
    {
        CFEMArcHelper arc(c[0], c[1], c[2], c[3], c[4], c[5]);
        EXPECT_FALSE(arc.IsValid());
        // Even without a circle the stored numbers must not be NaN or infinite, as a division by
        // the zero determinant would make them.
        EXPECT_TRUE(std::isfinite(arc.GetRadius()));
        EXPECT_TRUE(std::isfinite(arc.GetCenterPoint().GetX()));
        EXPECT_TRUE(std::isfinite(arc.GetCenterPoint().GetY()));
        // The tested point is the arc's own middle point and the tolerance is wide, so only the
        // invalid state can account for the 0.
        EXPECT_EQ(0, arc.PtInArc(c[2], c[3], 1.0));
        CFEMEdgeHelper edge(-5.0, 0.5, 5.0, 0.5);
        double t1 = 7, t2 = 7;
        EXPECT_EQ(0, arc.GetCross(edge, t1, t2));
        // Edge crossings report "none" by writing -1, whereas the arc-to-arc form below leaves its
        // outputs alone.
        EXPECT_EQ(-1.0, t1);
        EXPECT_EQ(0, edge.GetCross(arc, t1, t2));
        CFEMArcHelper other(1, 0, 0, 1, -1, 0);
        double x1 = 7, y1 = 7, x2 = 7, y2 = 7;
        EXPECT_EQ(0, other.GetCross(arc, x1, y1, x2, y2));
        EXPECT_EQ(7.0, x1);
    }
}

TEST(ArcHelperTest, FromCentreAndEndPoints)
{
    CFEMArcHelper arc;
    // The arguments are start, centre, end. The radius comes from the start point alone: here it
    // is 1 although the end lies 2 away from the centre.
    arc.SetMiddlePoint(1.0, 0.0, 0.0, 0.0, 0.0, 2.0);  // the end is not moved onto the circle
    EXPECT_TRUE(arc.IsValid());
    EXPECT_EQ(1.0, arc.GetRadius());
    EXPECT_EQ(2.0, arc.GetEndPoint().GetY());
    EXPECT_NEAR(kPiFull / 4, arc.GetMiddleAngle(), 1e-15);
    EXPECT_NEAR(std::sqrt(0.5), arc.GetMiddlePoint().GetX(), 1e-15);
    EXPECT_NEAR(std::sqrt(0.5), arc.GetMiddlePoint().GetY(), 1e-15);

    // No orientation test: from (0, 1) counter-clockwise to (1, 0), three quarters.
    arc.SetMiddlePoint(CFEMNodeHelper(0, 0, 1), CFEMNodeHelper(0, 0, 0), CFEMNodeHelper(0, 1, 0));
    // The start angle is a quarter turn and the end angle 0, so a full turn is added to the end
    // before averaging: (90 + 360) / 2 = 225 degrees. That turn is twice the rounded pi, hence
    // kPiTen here and the looser 1e-10 for the coordinates.
    EXPECT_NEAR(kPiTen + kPiFull / 4, arc.GetMiddleAngle(), 1e-15);
    EXPECT_NEAR(-std::sqrt(0.5), arc.GetMiddlePoint().GetX(), 1e-10);
    EXPECT_NEAR(-std::sqrt(0.5), arc.GetMiddlePoint().GetY(), 1e-10);
}

TEST(ArcHelperTest, FromAnglesNormalisesThem)
{
    struct Case
    {
        const char* name;
        double start, end;  // degrees as given
        // Middle point on the unit circle; the checks scale it by the radius 2 and shift it by the
        // centre (1, 2).
        double normalStart, normalEnd, middleX, middleY;
    };
    const double r = std::sqrt(0.5);
    // Angles are brought into -180 to 180 by whole turns, and both limits stay as they are. For
    // example 765 becomes 45 and -945 becomes 135. The middle is taken after the end has been
    // lifted above the start: 0 to -90 means 0 to 270, with the middle at 135 degrees.
    const Case cases[] = {
        {"already in range", -90, 90, -90, 90, 1, 0},
        {"one turn up", 270, 450, -90, 90, 1, 0},
        {"one turn down", -450, -270, -90, 90, 1, 0},
        {"half turn kept", 0, 180, 0, 180, 0, 1},
        {"minus half turn", 0, -180, 0, -180, 0, 1},
        {"three quarters", 0, 270, 0, -90, -r, r},
        {"several turns", 45 + 720, 135 - 1080, 45, 135, 0, 1},
        {"across the seam", 135, 225, 135, -135, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFEMArcHelper deg;
        deg.SetMiddlePointDeg(1.0, 2.0, c.start, c.end, 2.0);
        CFEMArcHelper rad;
        // Converting with the helper's own rounded pi keeps the radian input equal to the degree
        // input within the tolerance.
        rad.SetMiddlePoint(1.0, 2.0, c.start * kPiTen / 180.0, c.end * kPiTen / 180.0, 2.0);
        for (const CFEMArcHelper* arc : {&deg, &rad})
        {
            EXPECT_TRUE(arc->IsValid());
            EXPECT_NEAR(c.normalStart, arc->GetStartAngleDeg(), 1e-9);
            EXPECT_NEAR(c.normalEnd, arc->GetEndAngleDeg(), 1e-9);
            EXPECT_NEAR(1.0 + 2.0 * c.middleX, arc->GetMiddlePoint().GetX(), 1e-9);
            EXPECT_NEAR(2.0 + 2.0 * c.middleY, arc->GetMiddlePoint().GetY(), 1e-9);
            // An end below the start means the arc passes the 180 degree seam, so 135 to -135
            // sweeps 90 degrees.
            const double sweep = (c.normalEnd < c.normalStart ? c.normalEnd + 360 : c.normalEnd) - c.normalStart;
            EXPECT_NEAR(sweep * kPiTen / 180.0, arc->GetArcLength(), 1e-9);
            EXPECT_NEAR(1.0 + 2.0 * std::cos(c.normalEnd * kPiFull / 180), arc->GetEndPoint().GetX(), 1e-9);
            EXPECT_EQ(2.0, arc->GetRadius());
        }
    }
}

TEST(ArcHelperTest, EdgeCrossings)
{
    CFEMArcHelper upper(1, 0, 0, 1, -1, 0);
    CFEMArcHelper lower(-1, 0, 0, -1, 1, 0);
    struct Case
    {
        const char* name;
        const CFEMArcHelper* arc;
        double x1, y1, x2, y2;
        int count;
        // Positions along the edge from 0 to 1, with -1 for a missing crossing.
        double t1, t2;          // sorted
        double first, second;   // GetCross2 order (99: untouched)
    };
    const double s3 = std::sqrt(3.0) / 2;
    // On the edge from (-2, 0) to (2, 0), x = -1 lies at 0.25 and x = 1 at 0.75. GetCross sorts
    // the two, while GetCross2 keeps the order of its roots and leaves unused outputs untouched.
    // In the slanted row the edge is sqrt(8) long, so a radius of 1 from its middle adds 1 /
    // sqrt(8) = sqrt(0.125).
    const Case cases[] = {
        {"horizontal through both ends", &upper, -2, 0, 2, 0, 2, 0.25, 0.75, 0.75, 0.25},
        {"lower half, horizontal", &lower, -2, 0, 2, 0, 2, 0.25, 0.75, 0.75, 0.25},
        {"tangent at the top", &upper, -2, 1, 2, 1, 1, 0.5, -1, 0.5, 99},
        {"vertical through the top", &upper, 0, -2, 0, 2, 1, 0.75, -1, 0.75, 99},
        {"slanted, one root on the arc", &upper, -1, -1, 1, 1, 1, 0.5 + std::sqrt(0.125), -1,
         0.5 + std::sqrt(0.125), 99},
        {"misses the circle", &upper, -2, 3, 2, 3, 0, -1, -1, 99, 99},
        {"stops short of the circle", &upper, 0, 0, 0, 0.5, 0, -1, -1, 99, 99},
        {"horizontal, root 2 only", &upper, 2, 0.5, -2, 0.5, 2, 0.5 - s3 / 4, 0.5 + s3 / 4, 0.5 - s3 / 4,
         0.5 + s3 / 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFEMEdgeHelper edge(c.x1, c.y1, c.x2, c.y2);
        double t1 = 99, t2 = 99;
        EXPECT_EQ(c.count, c.arc->GetCross(edge, t1, t2));
        EXPECT_NEAR(c.t1, t1, 1e-12);
        EXPECT_NEAR(c.t2, t2, 1e-12);
        t1 = t2 = 99;
        // Asking the edge about the arc must give the same answer as asking the arc about the
        // edge.
        EXPECT_EQ(c.count, edge.GetCross(*c.arc, t1, t2));
        EXPECT_NEAR(c.t1, t1, 1e-12);
        EXPECT_NEAR(c.t2, t2, 1e-12);
        t1 = t2 = 99;
        EXPECT_EQ(c.count, c.arc->GetCross2(edge, t1, t2));
        EXPECT_NEAR(c.first, t1, 1e-12);
        EXPECT_NEAR(c.second, t2, 1e-12);
    }
}

TEST(ArcHelperTest, ArcCrossings)
{
    CFEMArcHelper right(0, -1, 1, 0, 0, 1);    // about (0, 0)
    CFEMArcHelper left(2, 1, 1, 0, 2, -1);     // about (2, 0)
    double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
    // Touching at (1, 0): the point twice; the strict form finds none.
    EXPECT_EQ(2, right.GetCross(left, x1, y1, x2, y2));
    EXPECT_NEAR(1.0, x1, 1e-12);
    EXPECT_NEAR(0.0, y1, 1e-12);
    EXPECT_NEAR(1.0, x2, 1e-12);
    EXPECT_NEAR(0.0, y2, 1e-12);
    x1 = y1 = x2 = y2 = 9;
    EXPECT_EQ(0, right.GetCross2(left, x1, y1, x2, y2));
    EXPECT_EQ(9.0, x1);

    // Upper halves about (0, 0) and (1, 0) meet once, at (0.5, sqrt(3)/2): that is the second
    // point of the pair, copied into the first.
    CFEMArcHelper a(1, 0, 0, 1, -1, 0);
    CFEMArcHelper b(2, 0, 1, 1, 0, 0);
    // The strict form differs for touching circles only in this test; a real crossing is found by
    // both.
    for (int strict = 0; strict < 2; ++strict)
    {
        x1 = y1 = x2 = y2 = 9;
        EXPECT_EQ(1, strict ? a.GetCross2(b, x1, y1, x2, y2) : a.GetCross(b, x1, y1, x2, y2));
        EXPECT_NEAR(0.5, x1, 1e-12);
        EXPECT_NEAR(std::sqrt(3.0) / 2, y1, 1e-12);
    }

    // Full crossing: upper half about (0, 0) and the lower-left arc about (0, 1) from (-1, 1)
    // to (1, 1) through (0, 0): both meeting points lie on both arcs.
    CFEMArcHelper c(-1, 1, 0, 0, 1, 1);
    x1 = y1 = x2 = y2 = 9;
    EXPECT_EQ(2, a.GetCross(c, x1, y1, x2, y2));
    // Either of the two points may come first, so the sign of x1 is left open and x2 is checked
    // against it.
    EXPECT_NEAR(std::sqrt(3.0) / 2, std::fabs(x1), 1e-12);
    EXPECT_NEAR(0.5, y1, 1e-12);
    EXPECT_NEAR(-x1, x2, 1e-12);

    // Apart and concentric circles.
    CFEMArcHelper far(10, 0, 9, 1, 8, 0);
    EXPECT_EQ(0, a.GetCross(far, x1, y1, x2, y2));
    CFEMArcHelper inner(0.5, 0, 0, 0.5, -0.5, 0);
    EXPECT_EQ(0, a.GetCross(inner, x1, y1, x2, y2));
    // An arc against itself shares infinitely many points, yet counts as no crossing, like other
    // concentric circles.
    EXPECT_EQ(0, a.GetCross(a, x1, y1, x2, y2));
}

TEST(ArcHelperTest, PointTest)
{
    CFEMArcHelper upper(1, 0, 0, 1, -1, 0);
    EXPECT_EQ(0, upper.PtInArc(0, 0, 1e-6));  // the centre
    EXPECT_EQ(1, upper.PtInArc(0, 1, 1e-6));
    EXPECT_EQ(1, upper.PtInArc(0, 1.05, 0.1));
    EXPECT_EQ(0, upper.PtInArc(0, -1, 1e-6));
    EXPECT_EQ(1, upper.PtInArc(1, 0, 1e-6));
    EXPECT_EQ(1, upper.PtInArc(-1, 0, 1e-6));
    // This left half runs from 90 to -90 degrees across the seam. A plain range test would accept
    // (1, 0) at angle 0 and reject (-1, 0), the reverse of what is required.
    CFEMArcHelper seam(0, 1, -1, 0, 0, -1);
    EXPECT_EQ(1, seam.PtInArc(-1, 0, 1e-6));
    EXPECT_EQ(0, seam.PtInArc(1, 0, 1e-6));
    EXPECT_EQ(1, seam.PtInArc(0, 1, 1e-6));
    EXPECT_EQ(1, seam.PtInArc(0, -1, 1e-6));
}

TEST(ArcHelperTest, ArrowPointsMatchTheSegment)
{
    const double cases[][6] = {{1, 0, 0, 1, -1, 0}, {0, 1, -1, 0, 0, -1}, {5, 2, 3, 4, 1, 2}};
    for (const auto& c : cases)
    {
        CFEMArcHelper helper(c[0], c[1], c[2], c[3], c[4], c[5]);
        CFEMNodeHelper s(1, c[0], c[1]), m(2, c[2], c[3]), e(3, c[4], c[5]);
        CFEMSegmentArc arc(1, &s, &m, &e);
        double a[8], b[8];
        helper.GetArrowPoints(1.0, 0.25, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        arc.GetArrowPoints(1.0, 0.25, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
        // No tolerance: both classes have to compute the arrow with the same operations in the
        // same order.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(b[i], a[i]) << "output " << i;
    }
    CFEMArcHelper upper(1, 0, 0, 1, -1, 0);
    double v[8];
    upper.GetArrowPoints(1.0, 0.5, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    // Fixed numbers as well, since the comparison above would still pass if both classes changed
    // in the same way.
    const double expected[8] = {1, 0.5, 1, 1.5, -1, 1, 1, 3};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(expected[i], v[i]) << "output " << i;
}
