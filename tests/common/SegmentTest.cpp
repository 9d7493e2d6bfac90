/*
 * Checks straight segments and arcs through three points, which share a common interface. Both
 * refer to points owned by the test and cache values derived from them, so a point changed
 * directly takes effect after UpdateData, while MovePoints, ScalePoints and SetNodes refresh the
 * cache themselves. Arcs are kept counter-clockwise, with start and end exchanged if the input
 * runs the other way. Angles follow atan2 and jump at the negative x axis, the seam, so arcs
 * crossing it need a full turn added. Where there is no answer, the bool queries return false and
 * the plain getters give 0.
 */
#include <gtest/gtest.h>

#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
const double kPiFull = 3.14159265358979323846;
// About 1e-11 larger than kPiFull. Expected values that depend on the code's own angle arithmetic
// have to use it to match.
const double kPiTen = 3.1415926536;
// Arcs across the seam add the ten-decimal pi to full-precision angles, which moves their
// middle angle and sweep by about 2e-11.
const double kSeamTolerance = 1e-10;

// Points owned by the test; segments refer to them.
class SegmentPoints
{
public:
    // Numbers points from 1 in order of creation. When several calls stand in one argument list,
    // C++ leaves their order open, so tests should not rely on which point got which number.
    CFEMNodeHelper* Add(double x, double y)
    {
        owned.emplace_back(new CFEMNodeHelper(static_cast<int>(owned.size()) + 1, x, y));
        return owned.back().get();
    }

private:
    // The unique_ptr keeps each point at a fixed address while the vector grows, which the
    // segments depend on.
    std::vector<std::unique_ptr<CFEMNodeHelper>> owned;
};

// One arc given by three points, with the values expected from it.
struct ArcCase
{
    const char* name;
    // Input in the order start, middle, end, as passed to the constructor.
    double sx, sy, mx, my, ex, ey;
    double cx, cy, radius;
    // Radians, for the arc in its stored counter-clockwise direction, even when the input was
    // clockwise.
    double startAngle, middleAngle, endAngle, sweep;
    double minX, minY, maxX, maxY;
    bool swapped;  // start and end exchanged (clockwise input)
};

// A point at 30 degrees on the unit circle. These constants are computed at start-up in order of
// definition, so they have to stand above the table that uses them.
const double c30 = std::cos(kPiFull / 6.0), s30 = std::sin(kPiFull / 6.0);

// In the seam case the end angle -pi/2 gets a full turn added: the sweep is -pi/2 + 2 * kPiTen -
// pi/2, and the middle angle, half of start plus raised end, is kPiTen.
const ArcCase kArcCases[] = {
    {"upper half", 1, 0, 0, 1, -1, 0, 0, 0, 1, 0, kPiFull / 2, kPiFull, kPiFull, -1, 0, 1, 1, false},
    {"upper half clockwise", -1, 0, 0, 1, 1, 0, 0, 0, 1, 0, kPiFull / 2, kPiFull, kPiFull, -1, 0, 1, 1, true},
    // The middle angle adds the ten-decimal pi, so the sweep is a hair above pi.
    {"across the seam", 0, 1, -1, 0, 0, -1, 0, 0, 1, kPiFull / 2, kPiTen, -kPiFull / 2, 2 * kPiTen - kPiFull, -1, -1,
     0, 1, false},
    {"right half", 0, -1, 1, 0, 0, 1, 0, 0, 1, -kPiFull / 2, 0, kPiFull / 2, kPiFull, 0, -1, 1, 1, false},
    {"middle point off the midpoint", 1, 0, c30, s30, 0, 1, 0, 0, 1, 0, kPiFull / 4, kPiFull / 2, kPiFull / 2, 0,
     0, 1, 1, false},
    {"shifted quarter", 4, 2, 2 + std::sqrt(0.5) * 2, 2 + std::sqrt(0.5) * 2, 2, 4, 2, 2, 2, 0, kPiFull / 4,
     kPiFull / 2, kPiFull / 2, 2, 2, 4, 4, false},
};
}  // namespace

TEST(SegmentArcTest, KnownArcs)
{
    for (const ArcCase& c : kArcCases)
    {
        // Adds the case name to a failure message, since the checks run in a loop.
        SCOPED_TRACE(c.name);
        SegmentPoints pts;
        CFEMNodeHelper* s = pts.Add(c.sx, c.sy);
        CFEMNodeHelper* m = pts.Add(c.mx, c.my);
        CFEMNodeHelper* e = pts.Add(c.ex, c.ey);
        CFEMSegmentArc arc(4, s, m, e);
        EXPECT_EQ(2, arc.GetType());
        EXPECT_EQ(4, arc.GetNumber());
        EXPECT_FALSE(arc.IsNullSegment());
        EXPECT_NEAR(c.cx, arc.GetCenterPointX(), 1e-12);
        EXPECT_NEAR(c.cy, arc.GetCenterPointY(), 1e-12);
        EXPECT_NEAR(c.radius, arc.GetRadius(), 1e-12);
        EXPECT_NEAR(c.startAngle, arc.GetStartAngle(), 1e-12);
        // This is the angle halfway along the arc, not that of the middle point: with a point at
        // 30 degrees on a quarter from 0 to 90, 45 degrees is expected.
        EXPECT_NEAR(c.middleAngle, arc.GetMiddleAngle(), 1e-12);
        EXPECT_NEAR(c.endAngle, arc.GetEndAngle(), 1e-12);
        // GetArcLength is the sweep in radians and GetLength the distance along the curve. The
        // shifted quarter with radius 2 has a sweep of pi/2 and a length of pi.
        EXPECT_NEAR(c.sweep, arc.GetArcLength(), 1e-12);
        EXPECT_NEAR(c.sweep * c.radius, arc.GetLength(), 1e-12);
        // The box has to include the points where the circle is widest, not just the ends. Both
        // ends of the upper half have y = 0, yet its maximum y is 1.
        EXPECT_NEAR(c.minX, arc.GetMinX(), 1e-12);
        EXPECT_NEAR(c.minY, arc.GetMinY(), 1e-12);
        EXPECT_NEAR(c.maxX, arc.GetMaxX(), 1e-12);
        EXPECT_NEAR(c.maxY, arc.GetMaxY(), 1e-12);
        // Compares pointers: clockwise input exchanges the two end points themselves, while the
        // middle point keeps its role.
        EXPECT_EQ(c.swapped ? e : s, arc.GetStartPoint());
        EXPECT_EQ(c.swapped ? s : e, arc.GetEndPoint());
        EXPECT_EQ(m, arc.GetMiddlePoint());
    }
}

TEST(SegmentArcTest, UpperHalfExactValues)
{
    SegmentPoints pts;
    CFEMSegmentArc arc(1, pts.Add(1, 0), pts.Add(0, 1), pts.Add(-1, 0));
    // These inputs involve no rounding that would show, so results are compared exactly and even a
    // change in the last bit is noticed.
    EXPECT_EQ(0.0, arc.GetCenterPointX());
    EXPECT_EQ(0.0, arc.GetCenterPointY());
    EXPECT_EQ(1.0, arc.GetRadius());
    EXPECT_EQ(0.0, arc.GetStartAngle());
    EXPECT_EQ(std::atan2(0.0, -1.0), arc.GetEndAngle());
    EXPECT_EQ(std::atan2(0.0, -1.0), arc.GetArcLength());
    // The ten-decimal pi in the conversion puts the result a hair below 180.
    EXPECT_EQ(std::atan2(0.0, -1.0) * 180.0 / kPiTen, arc.GetEndAngleDeg());
    // The shortfall is about 6e-10 degrees, so comparing a half turn with exactly 180 would miss.
    EXPECT_LT(arc.GetEndAngleDeg(), 180.0);
    EXPECT_NEAR(90.0, arc.GetMiddleAngleDeg(), 1e-9);
    EXPECT_EQ(0.0, arc.GetStartAngleDeg());
}

// Arcs whose points do not fix a usable circle have to be refused without dividing by zero.
TEST(SegmentArcTest, DegenerateArcsAreInvalid)
{
    struct Case
    {
        const char* name;
        double sx, sy, mx, my, ex, ey;
    };
    // In the last case a circle does exist, with a radius of about 5e8, but the points are so
    // nearly collinear that the arc counts as invalid.
    const Case cases[] = {
        {"collinear, middle between", 0, 0, 1, 1, 2, 2},
        {"collinear, middle outside", 0, 0, 3, 0, 2, 0},
        {"start and end coincide", 0, 0, 1, 0, 0, 0},
        {"middle on start", 1, 1, 1, 1, 2, 0},
        {"all coincide", 5, 5, 5, 5, 5, 5},
        {"middle within 1e-9 of the chord", 0, 0, 1, 1e-9, 2, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SegmentPoints pts;
        CFEMSegmentArc arc(1, pts.Add(c.sx, c.sy), pts.Add(c.mx, c.my), pts.Add(c.ex, c.ey));
        EXPECT_FALSE(arc.IsValid());
        EXPECT_TRUE(arc.IsNullSegment());
        EXPECT_TRUE(std::isfinite(arc.GetRadius()));
        EXPECT_TRUE(std::isfinite(arc.GetCenterPointX()));
        EXPECT_TRUE(std::isfinite(arc.GetCenterPointY()));
        EXPECT_TRUE(std::isfinite(arc.GetLength()));
        // Marker values that show whether a refused query still writes to its outputs.
        double x = 7.0, y = 7.0, d = 7.0;
        EXPECT_FALSE(arc.GetPoint(0.5, x, y));
        EXPECT_FALSE(arc.GetDistance(c.mx, c.my, d));
        EXPECT_FALSE(arc.PtInSegment(c.mx, c.my, 1.0));
        EXPECT_FALSE(arc.GetNormal(c.mx + 1.0, c.my, x, y));
        EXPECT_EQ(7.0, x);
        // This getter cannot report failure, so callers have to test the arc's validity to tell
        // this 0 from a point at the start.
        EXPECT_EQ(0.0, arc.GetRelativeLength(c.mx, c.my));

    }
}

// Being invalid is not permanent: the state is worked out anew from the points at each update.
TEST(SegmentArcTest, InvalidArcRecoversWhenItsPointsMove)
{
    SegmentPoints pts;
    CFEMNodeHelper* m = pts.Add(1, 1);
    CFEMSegmentArc arc(1, pts.Add(0, 0), m, pts.Add(2, 2));
    EXPECT_TRUE(arc.IsNullSegment());
    // The points become (0, 0), (2, 0) and (2, 2), with a right angle at the middle one. The outer
    // two then span a diameter, which puts the centre at (1, 1).
    m->SetX(2.0);
    m->SetY(0.0);
    // The arc does not notice that its point has moved until this call.
    arc.UpdateData();
    EXPECT_FALSE(arc.IsNullSegment());
    EXPECT_NEAR(1.0, arc.GetCenterPointX(), 1e-12);
    EXPECT_NEAR(1.0, arc.GetCenterPointY(), 1e-12);
    EXPECT_NEAR(std::sqrt(2.0), arc.GetRadius(), 1e-12);
}

TEST(SegmentArcTest, NullSegments)
{
    SegmentPoints pts;
    CFEMNodeHelper* a = pts.Add(1, 0);
    CFEMNodeHelper* b = pts.Add(0, 1);
    CFEMNodeHelper* c = pts.Add(-1, 0);
    EXPECT_TRUE(CFEMSegmentArc().IsNullSegment());
    EXPECT_TRUE(CFEMSegmentArc(1, a, nullptr, c).IsNullSegment());
    // Using one object for two roles already makes the segment null, whatever its coordinates.
    EXPECT_TRUE(CFEMSegmentArc(1, a, a, c).IsNullSegment());
    EXPECT_TRUE(CFEMSegmentArc(1, a, b, a).IsNullSegment());
    EXPECT_FALSE(CFEMSegmentArc(1, a, b, c).IsNullSegment());
    EXPECT_TRUE(CFEMSegmentLine().IsNullSegment());
    EXPECT_TRUE(CFEMSegmentLine(1, a, a).IsNullSegment());
    EXPECT_TRUE(CFEMSegmentLine(1, a, nullptr).IsNullSegment());
    EXPECT_FALSE(CFEMSegmentLine(1, a, c).IsNullSegment());
}

// Turns a point into its relative length and back, which ties GetRelativeLength and GetPoint to
// the same measure along a segment.
TEST(SegmentTest, GetPointReturnsThePointOfItsRelativeLength)
{
    SegmentPoints pts;
    CFEMSegmentLine line(1, pts.Add(-1, 2), pts.Add(3, -1));
    CFEMSegmentArc upper(2, pts.Add(1, 0), pts.Add(0, 1), pts.Add(-1, 0));
    CFEMSegmentArc seam(3, pts.Add(0, 1), pts.Add(-1, 0), pts.Add(0, -1));
    CFEMSegmentArc shifted(4, pts.Add(5, 2), pts.Add(3, 4), pts.Add(1, 2));  // centre (3, 2), radius 2
    struct Case
    {
        CFEMSegment* segment;
        double x, y;
    };
    const double r = std::sqrt(0.5);
    const double tolerance = kSeamTolerance;
    const Case cases[] = {
        {&line, -1, 2}, {&line, 3, -1}, {&line, 1, 0.5}, {&line, 0.2, 1.1},
        {&upper, 1, 0}, {&upper, r, r}, {&upper, -r, r}, {&upper, -1, 0},
        {&seam, 0, 1}, {&seam, -r, r}, {&seam, -1, 0}, {&seam, -r, -r}, {&seam, 0, -1},
        {&shifted, 3 + 2 * r, 2 + 2 * r}, {&shifted, 3, 4}, {&shifted, 1, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "segment " << c.segment->GetNumber() << " at " << c.x << ", " << c.y);
        // For example, (0.2, 1.1) is 1.5 away from the start of the line of length 5, so t is 0.3,
        // and 0.3 of the way along leads back to it.
        const double t = c.segment->GetRelativeLength(c.x, c.y);
        double x = 0.0, y = 0.0;
        ASSERT_TRUE(c.segment->GetPoint(t, x, y));
        // The seam arc gets the wider tolerance because of the ten-decimal pi in its sweep.
        EXPECT_NEAR(c.x, x, c.segment == &seam ? tolerance : 1e-12);
        EXPECT_NEAR(c.y, y, c.segment == &seam ? tolerance : 1e-12);
    }
}

TEST(SegmentTest, GetPointRange)
{
    SegmentPoints pts;
    CFEMSegmentLine line(1, pts.Add(0, 0), pts.Add(2, 4));
    CFEMSegmentArc arc(2, pts.Add(1, 0), pts.Add(0, 1), pts.Add(-1, 0));
    // Lines and arcs have to keep the same range rule, so both run through the same checks.
    for (CFEMSegment* s : std::vector<CFEMSegment*>{&line, &arc})
    {
        double x = 0.0, y = 0.0;
        ASSERT_TRUE(s->GetPoint(1.0, x, y));
        EXPECT_NEAR(s->GetEndPoint()->GetX(), x, 1e-15);
        EXPECT_NEAR(s->GetEndPoint()->GetY(), y, 1e-15);
        ASSERT_TRUE(s->GetPoint(0.0, x, y));
        EXPECT_NEAR(s->GetStartPoint()->GetX(), x, 1e-15);
        x = y = 42.0;
        // Relative lengths beyond 0 to 1 are refused and not clamped, even when they miss by as
        // little as 1e-8.
        EXPECT_FALSE(s->GetPoint(-1e-8, x, y));
        EXPECT_FALSE(s->GetPoint(1.0 + 1e-8, x, y));
        EXPECT_EQ(42.0, x);
        EXPECT_EQ(42.0, y);
    }
}

TEST(SegmentTest, NormalsAreTangentsTurnedClockwise)
{
    SegmentPoints pts;
    CFEMSegmentLine line(1, pts.Add(1, 1), pts.Add(4, 5));
    CFEMSegmentArc upper(2, pts.Add(1, 0), pts.Add(0, 1), pts.Add(-1, 0));
    CFEMSegmentArc seam(3, pts.Add(0, 1), pts.Add(-1, 0), pts.Add(0, -1));
    CFEMSegmentArc shifted(4, pts.Add(5, 2), pts.Add(3, 4), pts.Add(1, 2));

    // Straight segment: tangent along the direction, normal to its right.
    double tx, ty, nx, ny;
    // A line has one direction everywhere, so the position does not matter; (0, 0) is not even on
    // it. The direction is (3, 4) / 5.
    ASSERT_TRUE(line.GetTangent(0, 0, tx, ty));
    ASSERT_TRUE(line.GetNormal(0, 0, nx, ny));
    EXPECT_DOUBLE_EQ(0.6, tx);
    EXPECT_DOUBLE_EQ(0.8, ty);
    EXPECT_DOUBLE_EQ(0.8, nx);
    EXPECT_DOUBLE_EQ(-0.6, ny);

    struct Case
    {
        CFEMSegmentArc* arc;
        double angle;
    };
    // The seam arc is tried on both sides of the jump in angle: 2.5 before it and -2.5 after it.
    const Case cases[] = {{&upper, 0.3}, {&upper, 2.0}, {&seam, 2.5}, {&seam, -2.5}, {&shifted, 1.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "arc " << c.arc->GetNumber() << " angle " << c.angle);
        const double cx = c.arc->GetCenterPointX(), cy = c.arc->GetCenterPointY(), r = c.arc->GetRadius();
        const double x = cx + r * std::cos(c.angle), y = cy + r * std::sin(c.angle);
        ASSERT_TRUE(c.arc->GetTangent(x, y, tx, ty));
        ASSERT_TRUE(c.arc->GetNormal(x, y, nx, ny));
        // Counter-clockwise tangent, outward normal.
        EXPECT_NEAR(-std::sin(c.angle), tx, 1e-12);
        EXPECT_NEAR(std::cos(c.angle), ty, 1e-12);
        EXPECT_NEAR(std::cos(c.angle), nx, 1e-12);
        EXPECT_NEAR(std::sin(c.angle), ny, 1e-12);
        // A positive product with the radius vector means that the normal points away from the
        // centre.
        EXPECT_GT((x - cx) * nx + (y - cy) * ny, 0.0);
        // The normal is the tangent turned by a quarter: its x is the tangent's y and its y the
        // negated x. Exact equality holds because no further rounding comes in.
        EXPECT_EQ(c.arc->GetNormalX(x, y), c.arc->GetTangentY(x, y));
        EXPECT_EQ(c.arc->GetNormalY(x, y), -c.arc->GetTangentX(x, y));
    }
    EXPECT_EQ(line.GetNormalX(0, 0), line.GetTangentY(0, 0));
    EXPECT_EQ(line.GetNormalY(0, 0), -line.GetTangentX(0, 0));

    // No direction at the centre of an arc.
    nx = ny = 9.0;
    EXPECT_FALSE(upper.GetNormal(0, 0, nx, ny));
    EXPECT_EQ(9.0, nx);
    // The single-value getter cannot report the missing direction and returns 0 instead.
    EXPECT_EQ(0.0, upper.GetNormalX(0, 0));
}

// Two separate points at one place: there is a position but no direction.
TEST(SegmentLineTest, ZeroLength)
{
    SegmentPoints pts;
    CFEMSegmentLine line(1, pts.Add(2, 3), pts.Add(2, 3));
    double nx = 5.0, ny = 5.0;
    EXPECT_FALSE(line.GetNormal(0, 0, nx, ny));
    EXPECT_FALSE(line.GetTangent(0, 0, nx, ny));
    EXPECT_EQ(5.0, nx);
    EXPECT_EQ(0.0, line.GetNormalX(0, 0));
    EXPECT_EQ(0.0, line.GetNormalY(0, 0));
    EXPECT_EQ(0.0, line.GetTangentX(0, 0));
    EXPECT_EQ(0.0, line.GetTangentY(0, 0));
    // The distance from the start would be divided by a length of 0, so this case has to be caught
    // before the division.
    EXPECT_EQ(0.0, line.GetRelativeLength(7, 7));
    double x, y;
    // Unlike a degenerate arc, a line of zero length still answers, and a point in the middle of
    // the range gives the common position.
    ASSERT_TRUE(line.GetPoint(0.7, x, y));
    EXPECT_EQ(2.0, x);
    EXPECT_EQ(3.0, y);
}

TEST(SegmentLineTest, UpdateDataAndAccessors)
{
    SegmentPoints pts;
    CFEMNodeHelper* s = pts.Add(4, -1);
    CFEMNodeHelper* e = pts.Add(1, 3);
    CFEMSegmentLine line(6, s, e);
    EXPECT_EQ(1, line.GetType());
    EXPECT_EQ(6, line.GetNumber());
    // The differences are signed from start to end: 1 - 4 = -3 and 3 - (-1) = 4, giving the length
    // 5.
    EXPECT_EQ(-3.0, line.GetdX());
    EXPECT_EQ(4.0, line.GetdY());
    EXPECT_EQ(5.0, line.GetLength());
    double minX, minY, maxX, maxY;
    // The box is sorted even though the line runs towards smaller x.
    line.GetMinMax(minX, minY, maxX, maxY);
    EXPECT_EQ(1.0, minX);
    EXPECT_EQ(-1.0, minY);
    EXPECT_EQ(4.0, maxX);
    EXPECT_EQ(3.0, maxY);

    // Moving a point leaves the cache alone until UpdateData.
    e->SetX(4.0);
    // The line now runs from (4, -1) to (4, 3) with a true length of 4, but the cached 5 is still
    // returned.
    EXPECT_EQ(5.0, line.GetLength());
    line.UpdateData();
    EXPECT_EQ(4.0, line.GetLength());
}

// A distance exists for points whose foot of the perpendicular falls on the segment, with a small
// margin beyond the ends.
TEST(SegmentLineTest, DistanceCases)
{
    SegmentPoints pts;
    CFEMSegmentLine slanted(1, pts.Add(0, 0), pts.Add(3, 4));
    CFEMSegmentLine vertical(2, pts.Add(1, 0), pts.Add(1, 2));
    CFEMSegmentLine horizontal(3, pts.Add(0, 1), pts.Add(2, 1));
    struct Case
    {
        const char* name;
        CFEMSegmentLine* line;
        double x, y;
        bool beside;
        double distance;
    };
    // The first two cases enclose that margin: 5e-9 past the end is accepted and 1e-7 is not. The
    // third steps from the midpoint (1.5, 2) by the unit normal (0.8, -0.6), hence the distance 1.
    const Case cases[] = {
        {"5e-9 beyond the end on the line", &slanted, 3 + 3e-9, 4 + 4e-9, true, 0.0},
        {"1e-7 beyond the end on the line", &slanted, 3 + 0.6e-7, 4 + 0.8e-7, false, 0.0},
        {"beside the middle", &slanted, 1.5 + 0.8, 2 - 0.6, true, 1.0},
        {"behind the start", &slanted, -0.6, -0.8, false, 0.0},
        {"vertical, beside", &vertical, 4, 1, true, 3.0},
        {"vertical, above", &vertical, 1, 2.1, false, 0.0},
        {"horizontal, below", &horizontal, 0.5, -1, true, 2.0},
        {"horizontal, left of it", &horizontal, -0.1, 1, false, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        double d = -1.0;
        EXPECT_EQ(c.beside, c.line->GetDistance(c.x, c.y, d));
        // The distance has a meaning only when the call succeeds, so it is not checked otherwise.
        if (c.beside)
        {
            EXPECT_NEAR(c.distance, d, 1e-12);
        }
        CFEMNodeHelper p(0, c.x, c.y);
        double d2 = -1.0;
        EXPECT_EQ(c.beside, c.line->GetDistance(&p, d2));
        // The extra 1e-9 keeps rounding in the distance from deciding the result.
        EXPECT_EQ(c.beside, c.line->PtInSegment(c.x, c.y, c.distance + 1e-9));
    }
    double d = 0.0;
    EXPECT_FALSE(slanted.GetDistance(nullptr, d));
    EXPECT_FALSE(slanted.PtInSegment(nullptr, 1.0));
}

// For an arc the distance is measured along the radius, and the point's angle has to fall within
// the sweep.
TEST(SegmentArcTest, DistanceAndPointTests)
{
    SegmentPoints pts;
    CFEMSegmentArc upper(1, pts.Add(1, 0), pts.Add(0, 1), pts.Add(-1, 0));
    CFEMSegmentArc seam(2, pts.Add(0, 1), pts.Add(-1, 0), pts.Add(0, -1));
    struct Case
    {
        const char* name;
        CFEMSegmentArc* arc;
        double x, y;
        bool beside;
        double distance;
    };
    const double r = std::sqrt(0.5);
    const double a = kPiFull / 2 - 5e-9;  // just before the seam arc's start, inside its margin
    const double b = kPiFull / 2 - 1e-6;  // well before it
    // The point (2r, 2r) is 2 away from the centre, so 1 away from the unit circle. The point (0,
    // -1) lies exactly on the circle but below the arc's range, and is refused.
    const Case cases[] = {
        {"outside the upper arc", &upper, 2 * r, 2 * r, true, 1.0},
        {"inside the upper arc", &upper, 0, 0.5, true, 0.5},
        {"below the upper arc", &upper, 0, -1, false, 0.0},
        {"seam arc, on the left", &seam, -2, 0, true, 1.0},
        {"seam arc, on the right", &seam, 1, 0, false, 0.0},
        {"seam arc, just before its start", &seam, std::cos(a), std::sin(a), true, 0.0},
        {"seam arc, well before its start", &seam, std::cos(b), std::sin(b), false, 0.0},
        {"seam arc, at its end", &seam, 0, -1, true, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        double d = -1.0;
        EXPECT_EQ(c.beside, c.arc->GetDistance(c.x, c.y, d));
        if (c.beside)
        {
            EXPECT_NEAR(c.distance, d, 1e-12);
        }
        EXPECT_EQ(c.beside, c.arc->PtInSegment(c.x, c.y, c.distance + 1e-9));
    }
    // Off the circle by more than the tolerance.
    EXPECT_FALSE(upper.PtInSegment(0.0, 1.2, 0.1));
    // The tolerance is radial: at 1.05 the point is 0.05 off the circle and passes, while 1.2 is
    // 0.2 off.
    EXPECT_TRUE(upper.PtInSegment(0.0, 1.05, 0.1));
}

// The value is the straight distance from the start divided by the length, not a projection. Both
// (-3, 4) and (3, 4) are 5 away and give 0.5, so it cannot show on which side of the start a point
// lies.
TEST(SegmentLineTest, RelativeLengthIsADistanceRatio)
{
    SegmentPoints pts;
    CFEMSegmentLine line(1, pts.Add(0, 0), pts.Add(10, 0));
    EXPECT_DOUBLE_EQ(0.5, line.GetRelativeLength(-3, 4));  // behind the start
    EXPECT_DOUBLE_EQ(0.5, line.GetRelativeLength(3, 4));
    EXPECT_DOUBLE_EQ(1.2, line.GetRelativeLength(12, 0));
}

// On an arc the value is the angle from the start divided by the sweep. At (1, 0) on the seam arc
// this is 3pi/2 over pi, or 1.5.
TEST(SegmentArcTest, RelativeLength)
{
    SegmentPoints pts;
    CFEMSegmentArc seam(1, pts.Add(0, 1), pts.Add(-1, 0), pts.Add(0, -1));
    EXPECT_NEAR(0.0, seam.GetRelativeLength(0, 1), 1e-12);
    EXPECT_NEAR(0.5, seam.GetRelativeLength(-1, 0), kSeamTolerance);
    EXPECT_NEAR(1.0, seam.GetRelativeLength(0, -1), kSeamTolerance);
    // Not clamped: a point past the end keeps counting.
    EXPECT_NEAR(1.5, seam.GetRelativeLength(1, 0), kSeamTolerance);
}

TEST(SegmentTest, SetNodesTakesOnlyItsOwnCount)
{
    SegmentPoints pts;
    CFEMNodeHelper* a = pts.Add(0, 0);
    CFEMNodeHelper* b = pts.Add(1, 0);
    CFEMNodeHelper* c = pts.Add(2, 2);
    CFEMSegmentLine line(1, a, b);
    std::vector<CFEMNodeHelper*> three = {b, c, a};
    // A list of the wrong size is ignored as a whole; its first two points are not taken.
    line.SetNodes(&three);
    EXPECT_EQ(a, line.GetStartPoint());
    EXPECT_EQ(b, line.GetEndPoint());
    EXPECT_EQ(1.0, line.GetLength());
    std::vector<CFEMNodeHelper*> two = {a, c};
    // With two points the line is rebound and its cached length follows without a separate
    // UpdateData.
    line.SetNodes(&two);
    EXPECT_EQ(c, line.GetEndPoint());
    EXPECT_DOUBLE_EQ(std::sqrt(8.0), line.GetLength());
    line.SetNodes(nullptr);
    EXPECT_EQ(c, line.GetEndPoint());

    CFEMSegmentArc arc;
    // Two points are too few for an arc, so it stays as empty as it was constructed.
    arc.SetNodes(&two);
    EXPECT_TRUE(arc.IsNullSegment());
    std::vector<CFEMNodeHelper*> upper = {pts.Add(1, 0), pts.Add(0, 1), pts.Add(-1, 0)};
    arc.SetNodes(&upper);
    EXPECT_FALSE(arc.IsNullSegment());
    EXPECT_NEAR(kPiFull, arc.GetLength(), 1e-12);
}

TEST(SegmentTest, GetNodesAndIsSegmentPoint)
{
    SegmentPoints pts;
    CFEMNodeHelper* a = pts.Add(1, 0);
    CFEMNodeHelper* b = pts.Add(0, 1);
    CFEMNodeHelper* c = pts.Add(-1, 0);
    CFEMNodeHelper* other = pts.Add(1, 0);
    CFEMSegmentArc arc(1, a, b, c);
    CFEMSegmentLine line(2, a, c);
    // An entry already in the list shows that GetNodes appends and does not clear.
    std::vector<CFEMNodeHelper*> nodes = {other};
    arc.GetNodes(&nodes);
    line.GetNodes(&nodes);
    EXPECT_EQ((std::vector<CFEMNodeHelper*>{other, a, b, c, a, c}), nodes);
    EXPECT_TRUE(arc.IsSegmentPoint(b));
    EXPECT_FALSE(line.IsSegmentPoint(b));
    EXPECT_TRUE(line.IsSegmentPoint(c));
    // This point has the same coordinates as the start but is another object, so membership goes
    // by address.
    EXPECT_FALSE(arc.IsSegmentPoint(other));
    EXPECT_FALSE(arc.IsSegmentPoint(nullptr));
}

TEST(SegmentTest, IsEqualPointsComparesObjects)
{
    SegmentPoints pts;
    CFEMNodeHelper* a = pts.Add(1, 0);
    CFEMNodeHelper* b = pts.Add(0, 1);
    CFEMNodeHelper* c = pts.Add(-1, 0);
    CFEMSegmentArc arc(1, a, b, c);
    // Given clockwise, so its ends are exchanged on construction and it is stored in the same
    // direction as the first arc.
    CFEMSegmentArc reversed(2, c, b, a);
    CFEMSegmentArc lookalike(3, pts.Add(1, 0), pts.Add(0, 1), pts.Add(-1, 0));
    CFEMSegmentLine line(4, a, c);
    CFEMSegmentLine back(5, c, a);
    CFEMSegmentLine lineLookalike(6, pts.Add(1, 0), pts.Add(-1, 0));
    EXPECT_TRUE(arc.IsEqualPoints(&reversed));
    EXPECT_FALSE(arc.IsEqualPoints(&lookalike));
    EXPECT_FALSE(arc.IsEqualPoints(&line));
    // The direction of a line does not matter to the comparison, but other points at the same
    // places do not count as equal.
    EXPECT_TRUE(line.IsEqualPoints(&back));
    EXPECT_FALSE(line.IsEqualPoints(&lineLookalike));
    EXPECT_FALSE(line.IsEqualPoints(nullptr));
}

TEST(SegmentTest, CloneAndCopiesShareThePoints)
{
    SegmentPoints pts;
    CFEMSegmentArc arc(3, pts.Add(0, 1), pts.Add(-1, 0), pts.Add(0, -1));
    CFEMSegmentLine line(4, pts.Add(0, 0), pts.Add(2, 1));
    for (CFEMSegment* original : std::vector<CFEMSegment*>{&arc, &line})
    {
        // Clone returns a new object that the caller has to delete, here through the unique_ptr.
        std::unique_ptr<CFEMSegment> clone(original->Clone());
        EXPECT_EQ(original->GetType(), clone->GetType());
        EXPECT_EQ(original->GetNumber(), clone->GetNumber());
        EXPECT_EQ(original->GetLength(), clone->GetLength());
        EXPECT_EQ(original->GetMinX(), clone->GetMinX());
        EXPECT_TRUE(clone->IsEqualPoints(original));
        // A clone has its own number and cached values but refers to the same point objects, so
        // moving points through either one affects both.
        EXPECT_EQ(original->GetStartPoint(), clone->GetStartPoint());
        clone->SetNumber(99);
        EXPECT_NE(99, original->GetNumber());
    }
    std::unique_ptr<CFEMSegment> arcClone(arc.Clone());
    // The cast shows that cloning through the base class keeps the full arc and does not cut it
    // down to the common part.
    const CFEMSegmentArc* a2 = dynamic_cast<CFEMSegmentArc*>(arcClone.get());
    ASSERT_NE(nullptr, a2);
    EXPECT_EQ(arc.GetMiddlePoint(), a2->GetMiddlePoint());
    EXPECT_EQ(arc.GetCenterPointX(), a2->GetCenterPointX());
    EXPECT_EQ(arc.GetEndAngle(), a2->GetEndAngle());

    CFEMSegmentArc fromPointer(&arc);
    EXPECT_EQ(arc.GetArcLength(), fromPointer.GetArcLength());
    CFEMSegmentLine assigned;
    assigned = line;
    EXPECT_EQ(line.GetdX(), assigned.GetdX());
    EXPECT_EQ(line.GetEndPoint(), assigned.GetEndPoint());
}

// GetCopy binds a new segment to the points of another list and creates those it cannot match
// there.
TEST(SegmentTest, GetCopyAppendsUnmatchedPoints)
{
    SegmentPoints pts;
    CFEMSegmentArc arc(7, pts.Add(1, 0), pts.Add(0, 1), pts.Add(-1, 0));
    CFEMSegmentLine line(8, pts.Add(0, 0), pts.Add(2, 0));

    struct Case
    {
        const char* name;
        CFEMSegment* segment;
        double tolerance;
        bool byNumber;
        size_t created;
    };
    // The list holds points numbered 1..3 at other places and, for matching, near copies.
    const Case cases[] = {
        {"arc, nothing matches", &arc, 0.0, false, 3},
        {"line, nothing matches", &line, 0.0, false, 2},
        {"arc, by tolerance", &arc, 1e-3, false, 0},
        {"line, by tolerance, too tight", &line, 1e-6, false, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<CFEMNodeHelper*> list;
        // Owns the list's points. It is declared before the copy, so the points outlive the
        // segment bound to them.
        std::vector<std::unique_ptr<CFEMNodeHelper>> keep;
        std::vector<CFEMNodeHelper*> own;
        c.segment->GetNodes(&own);
        for (CFEMNodeHelper* p : own)
        {
            // The offset of 1e-5 lies between the two tolerances tried: within 1e-3 the points
            // match, within 1e-6 they do not.
            keep.emplace_back(new CFEMNodeHelper(static_cast<int>(list.size()) + 1, p->GetX() + 1e-5, p->GetY()));
            list.push_back(keep.back().get());
        }
        const size_t before = list.size();
        std::unique_ptr<CFEMSegment> copy(c.segment->GetCopy(&list, c.tolerance, c.byNumber));
        ASSERT_NE(nullptr, copy);
        ASSERT_EQ(before + c.created, list.size());
        for (size_t i = before; i < list.size(); ++i)
        {
            keep.emplace_back(list[i]);  // the list took them over; the test owns the list
            // New points are numbered by their place in the list: after three existing ones the
            // next is 4.
            EXPECT_EQ(static_cast<int>(i) + 1, list[i]->GetNumber());
        }
        EXPECT_EQ(c.segment->GetNumber(), copy->GetNumber());
        // A matched copy uses points shifted by 1e-5, so the lengths agree only roughly.
        EXPECT_NEAR(c.segment->GetLength(), copy->GetLength(), 1e-4);
        std::vector<CFEMNodeHelper*> bound;
        copy->GetNodes(&bound);
        for (CFEMNodeHelper* p : bound)
        {
            EXPECT_NE(std::find(list.begin(), list.end(), p), list.end());
            // The copy shares no point with its source, so moving one leaves the other in place.
            EXPECT_FALSE(c.segment->IsSegmentPoint(p));
        }
    }

    // Matching by number takes the last list point of that number.
    std::vector<CFEMNodeHelper*> numbered;
    std::vector<std::unique_ptr<CFEMNodeHelper>> keep;
    // The numbers are read from the points, since their order of creation is not fixed. The
    // start's number appears twice, at x = 0 and x = 10, with the end's at x = 5 between them.
    for (int n : {line.GetStartPoint()->GetNumber(), line.GetEndPoint()->GetNumber(), line.GetStartPoint()->GetNumber()})
    {
        keep.emplace_back(new CFEMNodeHelper(n, 5.0 * keep.size(), 1.0));
        numbered.push_back(keep.back().get());
    }
    std::unique_ptr<CFEMSegment> copy(line.GetCopy(&numbered, 0.0, true));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(3u, numbered.size());
    EXPECT_EQ(numbered[2], copy->GetStartPoint());
    EXPECT_EQ(numbered[1], copy->GetEndPoint());
    // The first point would also be 5 away from the end, so it is the pointer check above that
    // proves the last match wins.
    EXPECT_DOUBLE_EQ(5.0, copy->GetLength());

    EXPECT_EQ(nullptr, line.GetCopy(nullptr, 0.0, false));
    CFEMSegmentLine empty;
    // A segment without points has nothing to copy and yields null even with a usable list.
    EXPECT_EQ(nullptr, empty.GetCopy(&numbered, 0.0, false));
}

// Sorts a list of points in place by their position along the segment, from start to end.
TEST(SegmentTest, SetNodesOrder)
{
    SegmentPoints pts;
    CFEMSegmentArc seam(1, pts.Add(0, 1), pts.Add(-1, 0), pts.Add(0, -1));
    const double r = std::sqrt(0.5);
    CFEMNodeHelper* atPi = pts.Add(-1, 0);
    CFEMNodeHelper* atMinus3Quarter = pts.Add(-r, -r);
    CFEMNodeHelper* at3Quarter = pts.Add(-r, r);
    std::vector<CFEMNodeHelper*> onArc = {atPi, atMinus3Quarter, at3Quarter};
    // By raw angle -3pi/4 would come first. Counted from the start at pi/2 across the seam it
    // becomes 5pi/4 and goes last, after 3pi/4 and pi.
    seam.SetNodesOrder(&onArc);
    EXPECT_EQ((std::vector<CFEMNodeHelper*>{at3Quarter, atPi, atMinus3Quarter}), onArc);

    CFEMSegmentLine line(2, pts.Add(4, 0), pts.Add(0, 2));
    CFEMNodeHelper* p1 = pts.Add(1, 1.5);
    CFEMNodeHelper* p2 = pts.Add(3, 0.5);
    CFEMNodeHelper* p3 = pts.Add(2, 1);
    std::vector<CFEMNodeHelper*> onLine = {p1, p2, p3};
    // The line starts at x = 4, so the order is by falling x: 3, 2, 1.
    line.SetNodesOrder(&onLine);
    EXPECT_EQ((std::vector<CFEMNodeHelper*>{p2, p3, p1}), onLine);

    CFEMSegmentLine vertical(3, pts.Add(0, 5), pts.Add(0, 0));
    std::vector<CFEMNodeHelper*> onVertical = {pts.Add(0, 1), pts.Add(0, 4)};
    // Remembered before sorting, because the index changes. With equal x values the order has to
    // come from y, and the line starts at the top.
    CFEMNodeHelper* lower = onVertical[0];
    vertical.SetNodesOrder(&onVertical);
    EXPECT_EQ(lower, onVertical[1]);
}

TEST(SegmentArcTest, MiddlePoints)
{
    SegmentPoints pts;
    CFEMSegmentArc seam(1, pts.Add(0, 1), pts.Add(-1, 0), pts.Add(0, -1));
    std::vector<CFEMNodeHelper*> along = {seam.GetStartPoint(), pts.Add(-1, 0), seam.GetEndPoint()};
    // The old entries show that the lists are refilled: afterwards they hold three values, not
    // four.
    std::vector<double> xs = {9.0}, ys = {9.0};
    seam.GetMiddlePoints(&along, &xs, &ys);
    const double r = std::sqrt(0.5);
    ASSERT_EQ(3u, xs.size());
    ASSERT_EQ(3u, ys.size());
    // Entry i belongs to the stretch from point i - 1 to point i, so the first entry has no
    // stretch of its own.
    EXPECT_NEAR(-r, xs[1], 1e-12);  // between pi/2 and pi: 3pi/4
    EXPECT_NEAR(r, ys[1], 1e-12);
    EXPECT_NEAR(-r, xs[2], kSeamTolerance);  // between pi and -pi/2 across the seam: 5pi/4
    EXPECT_NEAR(-r, ys[2], kSeamTolerance);

    std::vector<CFEMNodeHelper*> one = {seam.GetStartPoint()};
    // A single point has no stretch, and a missing output list stops the call; both leave the
    // earlier results in place.
    seam.GetMiddlePoints(&one, &xs, &ys);
    seam.GetMiddlePoints(&along, nullptr, &ys);
    EXPECT_EQ(3u, xs.size());
    EXPECT_EQ(3u, ys.size());
}

TEST(SegmentTest, MoveAndScalePoints)
{
    SegmentPoints pts;
    CFEMSegmentArc arc(1, pts.Add(1, 0), pts.Add(0, 1), pts.Add(-1, 0));
    arc.MovePoints(2.0, 3.0);
    // The centre follows without UpdateData, so the move refreshes the cache as well as the
    // points.
    EXPECT_NEAR(2.0, arc.GetCenterPointX(), 1e-12);
    EXPECT_NEAR(3.0, arc.GetCenterPointY(), 1e-12);
    EXPECT_EQ(3.0, arc.GetStartPoint()->GetX());
    // Scaling about the arc's own centre (2, 3) keeps the centre and doubles radius and length.
    arc.ScalePoints(2.0, 3.0, 2.0);
    EXPECT_NEAR(2.0, arc.GetRadius(), 1e-12);
    EXPECT_NEAR(2.0 * kPiFull, arc.GetLength(), 1e-12);

    // A point shared by both ends moves once.
    CFEMNodeHelper* p = pts.Add(1, 1);
    CFEMSegmentLine loop(2, p, p);
    loop.MovePoints(1.0, 0.0);
    // Moving once per end instead of once per object would give 3.
    EXPECT_EQ(2.0, p->GetX());
}

TEST(SegmentTest, IntersectObjectIsABoxTest)
{
    SegmentPoints pts;
    CFEMSegmentLine a(1, pts.Add(0, 0), pts.Add(1, 1));
    CFEMSegmentLine touching(2, pts.Add(1 + 5e-9, 1), pts.Add(3, 3));
    CFEMSegmentLine apart(3, pts.Add(1 + 2e-8, 0), pts.Add(3, 3));
    CFEMSegmentArc arc(4, pts.Add(3, 0), pts.Add(2, 1), pts.Add(1, 0));  // box x 1..3, y 0..1
    // The gap of 5e-9 between the boxes still counts as contact, while 2e-8 does not.
    EXPECT_TRUE(a.IntersectObject(&touching));
    EXPECT_FALSE(a.IntersectObject(&apart));
    // The boxes share the edge x = 1 although the curves do not meet there, so a positive answer
    // means no more than a possible intersection.
    EXPECT_TRUE(a.IntersectObject(&arc));
    EXPECT_FALSE(a.IntersectObject(nullptr));
}

TEST(SegmentTest, ArrowPoints)
{
    SegmentPoints pts;
    struct Case
    {
        const char* name;
        CFEMSegment* segment;
        double x1, y1, x2, y2, x3, y3, x4, y4;
    };
    CFEMSegmentLine right(1, pts.Add(0, 0), pts.Add(2, 0));
    CFEMSegmentLine up(2, pts.Add(0, 0), pts.Add(0, 2));
    CFEMSegmentLine none(3, pts.Add(1, 1), pts.Add(1, 1));
    CFEMSegmentArc upper(4, pts.Add(1, 0), pts.Add(0, 1), pts.Add(-1, 0));  // chord to the left, anchor (0, 1)
    // For the line pointing right the anchor is its midpoint (1, 0). The first two points lie 1
    // behind it and 0.5 to either side, the third 1 ahead at (2, 0). An arc takes the direction of
    // its chord.
    const Case cases[] = {
        {"pointing right", &right, 0, 0.5, 0, -0.5, 2, 0, 0, 2},
        {"pointing up", &up, -0.5, 0, 0.5, 0, 0, 2, 2, 0},
        {"zero length", &none, 1, 1, 1, 1, 1, 1, 1, 1},
        {"upper half arc", &upper, 1, 0.5, 1, 1.5, -1, 1, 1, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        double v[8];
        // Without a direction, the eight outputs for the zero-length line have to fall back to the
        // point itself and stay finite.
        c.segment->GetArrowPoints(1.0, 0.5, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        const double expected[8] = {c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4};
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(expected[i], v[i], 1e-12) << "output " << i;
    }
}
