#include <gtest/gtest.h>

#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
const double kPiFull = 3.14159265358979323846;

class CrossingPoints
{
public:
    CFEMNodeHelper* Add(double x, double y)
    {
        owned.emplace_back(new CFEMNodeHelper(static_cast<int>(owned.size()) + 1, x, y));
        return owned.back().get();
    }
    CFEMSegmentLine* Line(double x1, double y1, double x2, double y2)
    {
        segments.emplace_back(new CFEMSegmentLine(static_cast<int>(segments.size()) + 1, Add(x1, y1), Add(x2, y2)));
        return static_cast<CFEMSegmentLine*>(segments.back().get());
    }
    CFEMSegmentArc* Arc(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        segments.emplace_back(
            new CFEMSegmentArc(static_cast<int>(segments.size()) + 1, Add(x1, y1), Add(x2, y2), Add(x3, y3)));
        return static_cast<CFEMSegmentArc*>(segments.back().get());
    }

private:
    std::vector<std::unique_ptr<CFEMNodeHelper>> owned;
    std::vector<std::unique_ptr<CFEMSegment>> segments;
};

struct Found
{
    bool result;
    std::vector<double> positions, xs, ys;
};

// Both forms; checks that they agree on the result and the count.
Found Cross(CFEMSegment* self, CFEMSegment* other, bool endPoints)
{
    Found f;
    f.result = self->GetCrossPoints(other, &f.positions, endPoints);
    const bool coordinates = self->GetCrossPoints(other, &f.xs, &f.ys, endPoints);
    EXPECT_EQ(f.result, coordinates);
    EXPECT_EQ(f.positions.size(), f.xs.size());
    EXPECT_EQ(f.xs.size(), f.ys.size());
    return f;
}
}  // namespace

TEST(CrossingTest, StraightSegments)
{
    CrossingPoints p;
    struct Case
    {
        const char* name;
        CFEMSegment* self;
        CFEMSegment* other;
        bool endPoints;
        size_t count;
        double t, x, y;
    };
    CFEMSegmentLine* d1 = p.Line(0, 0, 2, 2);
    CFEMSegmentLine* d2 = p.Line(0, 2, 2, 0);
    CFEMSegmentLine* stem = p.Line(1, -1, 1, 0);  // ends on the interior of the bar
    CFEMSegmentLine* bar = p.Line(0, 0, 2, 0);
    CFEMSegmentLine* overlap = p.Line(1, 0, 3, 0);
    CFEMSegmentLine* shortOne = p.Line(0, 5, 1, 5);
    CFEMSegmentLine* post = p.Line(2, 4, 2, 6);
    CFEMSegmentLine* behind = p.Line(3, 5, 4, 5);
    const Case cases[] = {
        {"diagonals, one way", d1, d2, false, 1, 0.5, 1, 1},
        {"diagonals, other way", d2, d1, false, 1, 0.5, 1, 1},
        {"T-junction, the crossed segment reports", bar, stem, false, 1, 0.5, 1, 0},
        {"T-junction, the ending segment does not", stem, bar, false, 0, 0, 0, 0},
        {"T-junction, the ending segment with the flag", stem, bar, true, 1, 1.0, 1, 0},
        {"collinear overlap", bar, overlap, false, 0, 0, 0, 0},
        {"collinear overlap with the flag", bar, overlap, true, 0, 0, 0, 0},
        {"stops short", shortOne, post, false, 0, 0, 0, 0},
        {"stops short, extension with the flag", shortOne, post, true, 1, 2.0, 2, 5},
        {"behind its start, extension with the flag", behind, post, true, 1, -1.0, 2, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Found f = Cross(c.self, c.other, c.endPoints);
        EXPECT_EQ(c.count > 0, f.result);
        ASSERT_EQ(c.count, f.positions.size());
        if (c.count == 1)
        {
            EXPECT_NEAR(c.t, f.positions[0], 1e-12);
            EXPECT_NEAR(c.x, f.xs[0], 1e-12);
            EXPECT_NEAR(c.y, f.ys[0], 1e-12);
        }
    }
}

TEST(CrossingTest, StraightSegmentAndArcThroughTheArcsEnd)
{
    // The arc from (1, 0) counter-clockwise to (r, r); lines through its end point (r, r) in
    // three directions (none tangent) have it in their interior or end on it.
    const double r = std::sqrt(0.5);
    const double c = std::cos(kPiFull / 8), s = std::sin(kPiFull / 8);
    struct Case
    {
        const char* name;
        double dx, dy;
    };
    const Case directions[] = {{"vertical", 0, 1}, {"horizontal", 1, 0}, {"slanted", 1, 2}};
    for (const Case& d : directions)
    {
        SCOPED_TRACE(d.name);
        CrossingPoints p;
        CFEMSegmentArc* arc = p.Arc(1, 0, c, s, r, r);
        const double len = std::hypot(d.dx, d.dy);
        const double ux = 0.25 * d.dx / len, uy = 0.25 * d.dy / len;
        CFEMSegmentLine* through = p.Line(r - ux, r - uy, r + ux, r + uy);
        CFEMSegmentLine* ending = p.Line(r, r, r + ux, r + uy);

        // Interior of the line through the closed end of the arc: the line reports it...
        Found f = Cross(through, arc, false);
        ASSERT_EQ(1u, f.positions.size());
        EXPECT_NEAR(0.5, f.positions[0], 1e-12);
        EXPECT_NEAR(r, f.xs[0], 1e-12);
        EXPECT_NEAR(r, f.ys[0], 1e-12);
        // ...the arc does not (its end is outside its interior range).
        EXPECT_FALSE(Cross(arc, through, false).result);
        // Ending exactly on the arc's end: reported by neither.
        EXPECT_FALSE(Cross(ending, arc, false).result);
        EXPECT_FALSE(Cross(arc, ending, false).result);
        // With the flag the arc takes its end too, as an angle.
        f = Cross(arc, through, true);
        ASSERT_EQ(1u, f.positions.size());
        EXPECT_NEAR(kPiFull / 4, f.positions[0], 1e-12);
    }
}

TEST(CrossingTest, StraightSegmentAndArc)
{
    CrossingPoints p;
    CFEMSegmentArc* upper = p.Arc(1, 0, 0, 1, -1, 0);
    CFEMSegmentArc* right = p.Arc(0, -1, 1, 0, 0, 1);
    CFEMSegmentArc* seam = p.Arc(0, 1, -1, 0, 0, -1);
    struct Case
    {
        const char* name;
        CFEMSegment* self;
        CFEMSegment* other;
        std::vector<double> positions, xs, ys;
    };
    CFEMSegmentLine* vertical = p.Line(0, -2, 0, 2);
    CFEMSegmentLine* below = p.Line(-2, -0.5, 2, -0.5);
    CFEMSegmentLine* topTangent = p.Line(-2, 1, 2, 1);
    CFEMSegmentLine* sideTangent = p.Line(1, -2, 1, 2);
    CFEMSegmentLine* slanted = p.Line(-2, -1, 2, 1);  // y = x / 2
    CFEMSegmentLine* seamChord = p.Line(-0.5, 0.5, 0.5, 1.5);  // y = x + 1 through the seam arc's start
    const double q = 2.0 / std::sqrt(5.0);                      // the slanted line meets the circle at +-(q, q / 2)
    const Case cases[] = {
        {"vertical line, upper arc", vertical, upper, {0.75}, {0}, {1}},
        {"upper arc, vertical line: its angle", upper, vertical, {kPiFull / 2}, {0}, {1}},
        {"outside the arc's range", below, upper, {}, {}, {}},
        {"tangent at the top: one crossing", topTangent, upper, {0.5}, {0}, {1}},
        {"vertical tangent: one crossing", sideTangent, right, {0.5}, {1}, {0}},
        {"slanted line, upper arc", slanted, upper, {0.5 + q / 4}, {q}, {q / 2}},
        {"slanted line, seam arc", slanted, seam, {0.5 - q / 4}, {-q}, {-q / 2}},
        {"seam arc, slanted line: unwrapped angle", seam, slanted, {std::atan2(-0.5, -1.0) + 2 * 3.1415926536},
         {-q}, {-q / 2}},
        {"vertical line through both ends of the seam arc", vertical, seam, {0.75, 0.25}, {0, 0}, {1, -1}},
        {"seam arc, vertical line through its ends", seam, vertical, {}, {}, {}},
        {"line through the seam arc's start", seamChord, seam, {0.5}, {0}, {1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Found f = Cross(c.self, c.other, false);
        EXPECT_EQ(!c.positions.empty(), f.result);
        ASSERT_EQ(c.positions.size(), f.positions.size());
        for (size_t i = 0; i < c.positions.size(); ++i)
        {
            EXPECT_NEAR(c.positions[i], f.positions[i], 1e-12);
            EXPECT_NEAR(c.xs[i], f.xs[i], 1e-12);
            EXPECT_NEAR(c.ys[i], f.ys[i], 1e-12);
        }
    }
}

TEST(CrossingTest, TwoRootsInOrder)
{
    CrossingPoints p;
    CFEMSegmentArc* upper = p.Arc(1, 0, 0, 1, -1, 0);
    // Horizontal at y = 0.5, left to right: root 1 is the right-hand point.
    CFEMSegmentLine* chord = p.Line(-2, 0.5, 2, 0.5);
    const double h = std::sqrt(0.75);
    Found f = Cross(chord, upper, false);
    ASSERT_EQ(2u, f.positions.size());
    EXPECT_NEAR((h + 2) / 4, f.positions[0], 1e-12);
    EXPECT_NEAR((2 - h) / 4, f.positions[1], 1e-12);
    EXPECT_NEAR(h, f.xs[0], 1e-12);
    EXPECT_NEAR(-h, f.xs[1], 1e-12);
    f = Cross(upper, chord, false);
    ASSERT_EQ(2u, f.positions.size());
    EXPECT_NEAR(kPiFull / 6, f.positions[0], 1e-12);
    EXPECT_NEAR(5 * kPiFull / 6, f.positions[1], 1e-12);
}

TEST(CrossingTest, TwoArcs)
{
    CrossingPoints p;
    CFEMSegmentArc* right = p.Arc(0, -1, 1, 0, 0, 1);  // about (0, 0)
    CFEMSegmentArc* left = p.Arc(2, 1, 1, 0, 2, -1);   // about (2, 0), touching at (1, 0)
    // The touching point is inside this arc and on the other: appended twice.
    Found f = Cross(right, left, false);
    ASSERT_EQ(2u, f.positions.size());
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_NEAR(0.0, f.positions[i], 1e-12);
        EXPECT_NEAR(1.0, f.xs[i], 1e-12);
        EXPECT_NEAR(0.0, f.ys[i], 1e-12);
    }

    // Upper halves about (0, 0) and (1, 0) cross at (0.5, sqrt(3)/2).
    CFEMSegmentArc* a = p.Arc(1, 0, 0, 1, -1, 0);
    CFEMSegmentArc* b = p.Arc(2, 0, 1, 1, 0, 0);
    f = Cross(a, b, false);
    ASSERT_EQ(1u, f.positions.size());
    EXPECT_NEAR(kPiFull / 3, f.positions[0], 1e-12);
    EXPECT_NEAR(0.5, f.xs[0], 1e-12);
    EXPECT_NEAR(std::sqrt(0.75), f.ys[0], 1e-12);
    f = Cross(b, a, false);
    ASSERT_EQ(1u, f.positions.size());
    EXPECT_NEAR(2 * kPiFull / 3, f.positions[0], 1e-12);

    // This arc's end on the other arc: not in this arc's interior; the other arc takes it
    // (closed range on this one's side is the other's test).
    CFEMSegmentArc* quarter = p.Arc(1, 0, std::sqrt(0.5), std::sqrt(0.5), 0.5, std::sqrt(0.75));
    EXPECT_FALSE(Cross(quarter, b, false).result);
    f = Cross(b, quarter, false);
    ASSERT_EQ(1u, f.positions.size());
    EXPECT_NEAR(2 * kPiFull / 3, f.positions[0], 1e-12);

    // With the flag the other arc's range is lifted: the upper meeting point lies inside this
    // arc but not on the lower half about (1, 0); only the flag lets it through.
    CFEMSegmentArc* lowerB = p.Arc(0, 0, 1, -1, 2, 0);
    EXPECT_FALSE(Cross(a, lowerB, false).result);
    f = Cross(a, lowerB, true);
    ASSERT_EQ(1u, f.positions.size());
    EXPECT_NEAR(kPiFull / 3, f.positions[0], 1e-12);

    // Concentric and apart.
    CFEMSegmentArc* inner = p.Arc(0.5, 0, 0, 0.5, -0.5, 0);
    EXPECT_FALSE(Cross(a, inner, false).result);
    EXPECT_FALSE(Cross(a, a, false).result);
    CFEMSegmentArc* far = p.Arc(10, 0, 9, 1, 8, 0);
    EXPECT_FALSE(Cross(a, far, true).result);
}

TEST(CrossingTest, NothingForBadArguments)
{
    CrossingPoints p;
    CFEMSegmentLine* line = p.Line(-2, 0.5, 2, 0.5);
    CFEMSegmentArc* arc = p.Arc(1, 0, 0, 1, -1, 0);
    CFEMSegmentArc* flat = p.Arc(-1, 0.5, 0, 0.5, 1, 0.5);  // collinear: invalid
    CFEMSegmentLine bare;
    std::vector<double> xs = {7}, ys = {7}, ts = {7};
    for (CFEMSegment* self : std::vector<CFEMSegment*>{line, arc})
    {
        EXPECT_FALSE(self->GetCrossPoints(nullptr, &ts, true));
        EXPECT_FALSE(self->GetCrossPoints(nullptr, &xs, &ys, true));
        EXPECT_FALSE(self->GetCrossPoints(line, nullptr, true));
        EXPECT_FALSE(self->GetCrossPoints(line, &xs, nullptr, true));
        EXPECT_FALSE(self->GetCrossPoints(flat, &ts, true));
        EXPECT_FALSE(self->GetCrossPoints(&bare, &ts, true));
        EXPECT_FALSE(flat->GetCrossPoints(self, &ts, true));
    }
    EXPECT_EQ(1u, ts.size());
    EXPECT_EQ(1u, xs.size());
    EXPECT_EQ(1u, ys.size());

    // Results are appended, never cleared.
    EXPECT_TRUE(line->GetCrossPoints(arc, &ts, false));
    EXPECT_EQ(3u, ts.size());
    EXPECT_EQ(7.0, ts[0]);
}
