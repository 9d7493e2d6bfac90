/*
 * Checks the contour drawn at a given distance from a closed contour, against coordinates worked
 * out by hand. Each drawing goes through PrepareImageObjects, which takes segment numbers and
 * keeps its working copy in the analyser's Tmp members, and then through ImageObjects, which turns
 * that copy into lines and arcs in a second model. The order matters, because the prepared state
 * serves one image. A positive distance moves the contour outward, a negative one inward, and a
 * last argument of 1 asks for rounding arcs at convex corners. The helpers first put lines in a
 * fixed order, so the tests don't depend on list order or drawing direction.
 */
#include "FEMGeometryAnalyser.h"
#include "FEMGeometryAnalyserData.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "ModelDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{

using Point = std::pair<double, double>;

// Segment numbers count from 1, so the entry at index i of SegmentList is chosen as i + 1.
std::vector<int> AllSegments(const CFEMInputData& model)
{
    std::vector<int> numbers;
    for (size_t i = 0; i < model.SegmentList.size(); ++i)
        numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

// Compares each coordinate on its own, with the tolerance itself still accepted. A NaN fails the
// comparison and so never counts as near.
bool Near(const Point& a, double x, double y, double tolerance = 1e-12)
{
    return std::fabs(a.first - x) <= tolerance && std::fabs(a.second - y) <= tolerance;
}

// End points of the straight segments, each as (start, end) with the smaller point first.
std::vector<std::pair<Point, Point>> Lines(const CFEMInputData& model)
{
    std::vector<std::pair<Point, Point>> lines;
    for (CFEMSegment* s : model.SegmentList)
    {
        if (s->GetType() != 1)
            continue;
        Point a(s->GetStartPoint()->GetX(), s->GetStartPoint()->GetY());
        Point b(s->GetEndPoint()->GetX(), s->GetEndPoint()->GetY());
        // Pairs compare by x, then by y. A line drawn from (2, 2) to (-1, 2) is therefore stored
        // as (-1, 2), (2, 2), and its direction no longer matters.
        if (b < a)
            std::swap(a, b);
        lines.emplace_back(a, b);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The wanted list is taken by value because it is sorted here, which lets the tests write the
// sides in contour order. The size check comes first, since the loop indexes both lists together;
// when it fails, it leaves this helper but not the calling test.
void ExpectLines(const CFEMInputData& model, std::vector<std::pair<Point, Point>> want)
{
    std::sort(want.begin(), want.end());
    const std::vector<std::pair<Point, Point>> got = Lines(model);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
    {
        EXPECT_TRUE(Near(got[i].first, want[i].first.first, want[i].first.second))
            << got[i].first.first << ", " << got[i].first.second;
        EXPECT_TRUE(Near(got[i].second, want[i].second.first, want[i].second.second))
            << got[i].second.first << ", " << got[i].second.second;
    }
}

// Type 2 marks an arc, and the static_cast relies on that. The pointers still belong to the model,
// so the result must not outlive it.
std::vector<CFEMSegmentArc*> Arcs(const CFEMInputData& model)
{
    std::vector<CFEMSegmentArc*> arcs;
    for (CFEMSegment* s : model.SegmentList)
        if (s->GetType() == 2)
            arcs.push_back(static_cast<CFEMSegmentArc*>(s));
    return arcs;
}

// Node numbers must be the list position plus one, without gaps, and a failed crossing must not
// leave an infinite or NaN coordinate behind.
void ExpectNumberedInOrder(const CFEMInputData& model)
{
    for (size_t i = 0; i < model.NodeList.size(); ++i)
        EXPECT_EQ(model.NodeList[i]->GetNumber(), static_cast<int>(i) + 1);
    for (CFEMNodeHelper* n : model.NodeList)
    {
        EXPECT_TRUE(std::isfinite(n->GetX()));
        EXPECT_TRUE(std::isfinite(n->GetY()));
    }
}

}  // namespace

TEST(ImageContourTest, UnitSquareWithSharpCorners)
{
    ModelDrawing d;
    d.Rectangle(0, 0, 1, 1);
    CFEMGeometryAnalyser analyser;
    std::vector<int> numbers = AllSegments(d.model);
    ASSERT_EQ(analyser.PrepareImageObjects(&d.model, &numbers), 1);

    CFEMInputData image;
    analyser.ImageObjects(&image, 1.0, 0);
    // Four lines with two end points of their own each: joined sides meet at equal coordinates but
    // do not share a node.
    EXPECT_EQ(image.NodeList.size(), 8u);
    // Each side moves out by 1 and is extended to where it crosses its neighbour, so the corner
    // (0, 0) becomes (-1, -1) and a side grows from length 1 to 3.
    ExpectLines(image, {{{-1, -1}, {2, -1}}, {{2, -1}, {2, 2}}, {{-1, 2}, {2, 2}}, {{-1, -1}, {-1, 2}}});
    EXPECT_TRUE(Arcs(image).empty());
    // Every image segment carries the number of the segment it came from.
    std::vector<int> got;
    for (CFEMSegment* s : image.SegmentList)
        got.push_back(s->GetNumber());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 4}));
    ExpectNumberedInOrder(image);

    // One preparation serves one image.
    analyser.ImageObjects(&image, 1.0, 0);
    // The second call adds nothing: there are still 4 segments, not 8.
    EXPECT_EQ(image.SegmentList.size(), 4u);
}

TEST(ImageContourTest, UnitSquareWithRoundedCorners)
{
    ModelDrawing d;
    d.Rectangle(0, 0, 1, 1);
    CFEMGeometryAnalyser analyser;
    std::vector<int> numbers = AllSegments(d.model);
    ASSERT_EQ(analyser.PrepareImageObjects(&d.model, &numbers), 1);

    CFEMInputData image;
    analyser.ImageObjects(&image, 1.0, 1);
    ASSERT_EQ(image.SegmentList.size(), 8u);
    // Four arcs with three points each and four lines with two: 12 + 8 = 20.
    EXPECT_EQ(image.NodeList.size(), 20u);
    // The rounding arcs come first, numbered by their place in the list.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(image.SegmentList[i]->GetType(), 2);
        EXPECT_EQ(image.SegmentList[i]->GetNumber(), i + 1);
    }
    // Moved sides, not trimmed.
    ExpectLines(image, {{{0, -1}, {1, -1}}, {{2, 0}, {2, 1}}, {{0, 2}, {1, 2}}, {{-1, 0}, {-1, 1}}});
    // Quarter circles of radius 1 about the old corners, from the end of one side to the start
    // of the next, through the point at 45 degrees.
    const double h = std::sqrt(0.5);
    // Worked by hand for each corner. About (1, 0) the arc leaves the bottom side at (1, -1),
    // passes (1.7071, -0.7071) and reaches the right side at (2, 0), which is counter-clockwise.
    struct Corner
    {
        double cx, cy;
        Point start, middle, end;
    } corners[] = {
        {1, 0, {1, -1}, {1 + h, -h}, {2, 0}},
        {1, 1, {2, 1}, {1 + h, 1 + h}, {1, 2}},
        {0, 1, {0, 2}, {-h, 1 + h}, {-1, 1}},
        {0, 0, {-1, 0}, {-h, -h}, {0, -1}},
    };
    std::vector<CFEMSegmentArc*> arcs = Arcs(image);
    ASSERT_EQ(arcs.size(), 4u);
    for (const Corner& c : corners)
    {
        // Arcs are looked up by centre, so the test does not fix which corner comes first.
        auto found = std::find_if(arcs.begin(), arcs.end(), [&c](CFEMSegmentArc* a) {
            return std::fabs(a->GetCenterPointX() - c.cx) < 1e-9 && std::fabs(a->GetCenterPointY() - c.cy) < 1e-9;
        });
        // Must stop the test here, because the iterator is dereferenced on the next line.
        ASSERT_NE(found, arcs.end()) << c.cx << ", " << c.cy;
        CFEMSegmentArc* a = *found;
        EXPECT_NEAR(a->GetRadius(), 1.0, 1e-12);
        EXPECT_TRUE(Near({a->GetStartPoint()->GetX(), a->GetStartPoint()->GetY()}, c.start.first, c.start.second));
        // A middle angle across the seam adds pi as 3.1415926536, a hair off the true value.
        EXPECT_TRUE(Near({a->GetMiddlePoint()->GetX(), a->GetMiddlePoint()->GetY()}, c.middle.first, c.middle.second,
                         1e-10));
        EXPECT_TRUE(Near({a->GetEndPoint()->GetX(), a->GetEndPoint()->GetY()}, c.end.first, c.end.second));
    }
    ExpectNumberedInOrder(image);
}

TEST(ImageContourTest, InwardImageOfTheSquare)
{
    ModelDrawing d;
    // With side 4 and distance 1 the image runs from 1 to 3 on both axes, so something is left
    // after shrinking.
    d.Rectangle(0, 0, 4, 4);
    CFEMGeometryAnalyser analyser;
    std::vector<int> numbers = AllSegments(d.model);
    ASSERT_EQ(analyser.PrepareImageObjects(&d.model, &numbers), 1);
    CFEMInputData image;
    analyser.ImageObjects(&image, -1.0, 1);  // corners are concave for an inward image: no rounding
    EXPECT_TRUE(Arcs(image).empty());
    ExpectLines(image, {{{1, 1}, {3, 1}}, {{3, 1}, {3, 3}}, {{1, 3}, {3, 3}}, {{1, 1}, {1, 3}}});
}

TEST(ImageContourTest, CircleOfTwoArcsGrowsAndShrinks)
{
    // The radius becomes 1 + distance: 1.5 for 0.5 and 0.5 for -0.5. At -1 it reaches zero and at
    // -3 it would be negative, and in both cases the image must stay empty.
    struct Case
    {
        double distance;
        size_t arcs;
        double radius;
    } cases[] = {{0.5, 2, 1.5}, {-0.5, 2, 0.5}, {-1.0, 0, 0.0}, {-3.0, 0, 0.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.distance);
        ModelDrawing d;
        // The two end nodes are made once and used by both arcs, which is what joins the half
        // circles into one contour.
        const int right = d.Node(1, 0), left = d.Node(-1, 0);
        d.Arc(right, d.Node(0, 1), left);
        d.Arc(left, d.Node(0, -1), right);
        CFEMGeometryAnalyser analyser;
        std::vector<int> numbers = {1, 2};
        // Here the accepted result is 0, while the squares give 1; refusals are negative.
        ASSERT_EQ(analyser.PrepareImageObjects(&d.model, &numbers), 0);
        CFEMInputData image;
        analyser.ImageObjects(&image, c.distance, 1);
        const std::vector<CFEMSegmentArc*> arcs = Arcs(image);
        ASSERT_EQ(arcs.size(), c.arcs);
        EXPECT_EQ(image.SegmentList.size(), c.arcs);
        for (CFEMSegmentArc* a : arcs)
        {
            EXPECT_NEAR(a->GetRadius(), c.radius, 1e-12);
            EXPECT_NEAR(a->GetCenterPointX(), 0.0, 1e-12);
            EXPECT_NEAR(a->GetCenterPointY(), 0.0, 1e-12);
            // The value is an angle in radians, not a length: it is pi for radius 1.5 and for
            // radius 0.5 alike.
            EXPECT_NEAR(a->GetArcLength(), 3.14159265358979, 1e-9);
        }
        ExpectNumberedInOrder(image);
    }
}

TEST(ImageContourTest, HollowFilletShrinksByTheDistance)
{
    // An L whose inner corner is a concave quarter circle of radius 1 about (2, 2).
    ModelDrawing d;
    const int a = d.Node(0, 0), b = d.Node(3, 0), c = d.Node(3, 1), e = d.Node(2, 1);
    const double h = std::sqrt(0.5);
    // The arc's middle node lies on the diagonal towards the corner, at (1.2929, 1.2929), exactly
    // 1 away from (2, 2).
    const int m = d.Node(2 - h, 2 - h), f = d.Node(1, 2), g = d.Node(1, 3), k = d.Node(0, 3);
    d.Line(a, b);
    d.Line(b, c);
    d.Line(c, e);
    d.Arc(e, m, f);
    d.Line(f, g);
    d.Line(g, k);
    d.Line(k, a);
    CFEMGeometryAnalyser analyser;
    std::vector<int> numbers = AllSegments(d.model);
    ASSERT_EQ(analyser.PrepareImageObjects(&d.model, &numbers), 1);
    CFEMInputData image;
    analyser.ImageObjects(&image, 0.5, 0);
    // The outer sides move out by 0.5 as on a square. The two sides beside the fillet move towards
    // its centre, to y = 1.5 and x = 1.5, and end at (2, 1.5) and (1.5, 2), where the smaller arc
    // begins and ends.
    ExpectLines(image, {{{-0.5, -0.5}, {3.5, -0.5}},
                        {{3.5, -0.5}, {3.5, 1.5}},
                        {{2, 1.5}, {3.5, 1.5}},
                        {{1.5, 2}, {1.5, 3.5}},
                        {{-0.5, 3.5}, {1.5, 3.5}},
                        {{-0.5, -0.5}, {-0.5, 3.5}}});
    const std::vector<CFEMSegmentArc*> arcs = Arcs(image);
    ASSERT_EQ(arcs.size(), 1u);
    // Outward from the L is towards the centre of this hollow arc, so a positive distance makes
    // the radius smaller: 1 - 0.5 = 0.5. The centre stays at (2, 2).
    EXPECT_NEAR(arcs[0]->GetRadius(), 0.5, 1e-12);
    EXPECT_NEAR(arcs[0]->GetCenterPointX(), 2.0, 1e-12);
    EXPECT_NEAR(arcs[0]->GetCenterPointY(), 2.0, 1e-12);
    EXPECT_TRUE(Near({arcs[0]->GetMiddlePoint()->GetX(), arcs[0]->GetMiddlePoint()->GetY()}, 2 - 0.5 * h,
                     2 - 0.5 * h, 1e-12));
}

// A result of -1 stands for the drawings with two squares, even when a line joins them. A result
// of -2 covers an open end, a tail, and a list with no usable number. Polygon also draws the
// closing side, so the open polyline is made by choosing sides 1 and 2 and leaving out side 3.
// Numbers chosen twice count once.
TEST(ImageContourTest, PreparationRefusesWhatIsNotOneClosedContour)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*draw)(ModelDrawing&);
        std::vector<int> numbers;
        int result;
    } cases[] = {
        {"two separate squares",
         [](ModelDrawing& d) {
             d.Rectangle(0, 0, 1, 1);
             d.Rectangle(2, 0, 3, 1);
         },
         {1, 2, 3, 4, 5, 6, 7, 8}, -1},
        {"two squares joined by a line",
         [](ModelDrawing& d) {
             d.Rectangle(0, 0, 1, 1);
             d.Rectangle(2, 0, 3, 1);
             d.Line(1, 0, 2, 0);
         },
         {1, 2, 3, 4, 5, 6, 7, 8, 9}, -1},
        {"open polyline",
         [](ModelDrawing& d) { d.Polygon({{0, 0}, {1, 0}, {1, 1}}); },
         {1, 2}, -2},
        {"square with a tail",
         [](ModelDrawing& d) {
             d.Rectangle(0, 0, 1, 1);
             d.Line(1, 1, 2, 2);
         },
         {1, 2, 3, 4, 5}, -2},
        {"empty list", [](ModelDrawing& d) { d.Rectangle(0, 0, 1, 1); }, {}, -2},
        {"numbers out of range", [](ModelDrawing& d) { d.Rectangle(0, 0, 1, 1); }, {0, 5, -3}, -2},
        {"square chosen twice over", [](ModelDrawing& d) { d.Rectangle(0, 0, 1, 1); }, {1, 2, 3, 4, 4, 2},
         1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ModelDrawing d;
        c.draw(d);
        CFEMGeometryAnalyser analyser;
        // Copied because the cases are const here and the call takes a pointer to a list it may
        // change.
        std::vector<int> numbers = c.numbers;
        EXPECT_EQ(analyser.PrepareImageObjects(&d.model, &numbers), c.result);
        if (c.result < 0)
        {
            // A refusal must leave no half-built contour behind, so a following ImageObjects call
            // has nothing to draw.
            EXPECT_TRUE(analyser.TmpNodes.empty());
            EXPECT_TRUE(analyser.TmpSegments.empty());
            EXPECT_EQ(analyser.TmpCurve, nullptr);
            CFEMInputData image;
            analyser.ImageObjects(&image, 1.0, 0);
            EXPECT_TRUE(image.SegmentList.empty());
        }
    }
    CFEMGeometryAnalyser analyser;
    EXPECT_EQ(analyser.PrepareImageObjects(nullptr, nullptr), -2);
}

TEST(ImageContourTest, NumberMapFollowsTheChosenSegments)
{
    ModelDrawing d;
    // Takes segment number 1, which shifts the sides of the square to 2 to 5 and makes list
    // position and segment number differ.
    d.Line(5, 5, 6, 6);  // not chosen
    d.Rectangle(0, 0, 1, 1);
    CFEMGeometryAnalyserData settings;
    settings.Tolerance = 0.0;  // 1e-6 then
    CFEMGeometryAnalyser analyser(&settings);
    std::vector<int> numbers = {5, 4, 3, 2};
    ASSERT_EQ(analyser.PrepareImageObjects(&d.model, &numbers), 1);
    // Entry i holds the model's number for the i-th prepared segment, in the order chosen:
    // position 0 stands for segment 5.
    EXPECT_EQ(analyser.TmpNumberMap, (std::vector<int>{5, 4, 3, 2}));
    // Four corners: neighbouring sides share a node here, and the two ends of the line left out
    // are not taken over.
    EXPECT_EQ(analyser.TmpNodes.size(), 4u);
    CFEMInputData image;
    analyser.ImageObjects(&image, 0.25, 0);
    std::vector<int> got;
    for (CFEMSegment* s : image.SegmentList)
        got.push_back(s->GetNumber());
    std::sort(got.begin(), got.end());
    // The image carries the model's numbers 2 to 5, not positions 1 to 4; sorting removes the
    // order of drawing.
    EXPECT_EQ(got, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(analyser.TmpNumberMap.empty());
}

TEST(ImageContourTest, ChordAndArcTrimmedAtTheCrossingNearEachJoint)
{
    // A unit circle cut by the chord y = -0.8, drawn as the long arc and the chord. Moved 0.1
    // inward, the chord's line meets the smaller circle twice within the arc; each end of the
    // chord takes the crossing on its own side.
    ModelDrawing d;
    // 0.6, 0.8 and 1 form a right triangle, so both ends lie on the unit circle.
    const int a = d.Node(-0.6, -0.8), b = d.Node(0.6, -0.8);
    d.Arc(b, d.Node(0, 1), a);
    d.Line(a, b);
    CFEMGeometryAnalyser analyser;
    std::vector<int> numbers = {1, 2};
    ASSERT_EQ(analyser.PrepareImageObjects(&d.model, &numbers), 0);
    CFEMInputData image;
    analyser.ImageObjects(&image, -0.1, 0);
    // The arc shrinks to radius 0.9 and the chord rises to y = -0.7, so they cross at x =
    // ±sqrt(0.81 - 0.49), about ±0.5657.
    const double x = std::sqrt(0.9 * 0.9 - 0.7 * 0.7);
    const std::vector<std::pair<Point, Point>> lines = Lines(image);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Near(lines[0].first, -x, -0.7, 1e-9));
    EXPECT_TRUE(Near(lines[0].second, x, -0.7, 1e-9));
    const std::vector<CFEMSegmentArc*> arcs = Arcs(image);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0]->GetRadius(), 0.9, 1e-9);
    // The original arc starts at the right end of the chord, so its image must start at +x and
    // finish at -x. Taking the same crossing for both ends would collapse the line to a point.
    EXPECT_TRUE(Near({arcs[0]->GetStartPoint()->GetX(), arcs[0]->GetStartPoint()->GetY()}, x, -0.7, 1e-9));
    EXPECT_TRUE(Near({arcs[0]->GetEndPoint()->GetX(), arcs[0]->GetEndPoint()->GetY()}, -x, -0.7, 1e-9));
    // The middle point has to follow the trimmed arc over the top, at (0, 0.9); it tells the long
    // arc from the short one between the same ends.
    EXPECT_TRUE(Near({arcs[0]->GetMiddlePoint()->GetX(), arcs[0]->GetMiddlePoint()->GetY()}, 0.0, 0.9, 1e-9));
}
