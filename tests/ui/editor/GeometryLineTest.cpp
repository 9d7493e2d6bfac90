/*
 * Checks a straight line segment against hand-worked coordinates, from its measures and hit tests
 * to crossings, trimming and extending. Crossings are reported as a parameter on a target line or
 * an angle on a target arc, while trimming and extending put new lines into a result list and
 * leave the original as it was. Cutters and boundaries live on the stack and are merely referred
 * to by a plain CObList; the new lines go into an OwnedList, which deletes them, so the two kinds
 * of list must not be swapped.
 */
#include "FakeRenderer.h"
#include "GeometryArc.h"
#include "GeometryLine.h"
#include "OwnedList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Rounded to ten decimals, about 1e-11 off, so checks that depend on it need more than
// ExpectPoint's default tolerance of 1e-12.
const double kPi = 3.1415926536;

void ExpectPoint(const CGeometryPoint& p, double x, double y, double tolerance = 1e-12)
{
    EXPECT_NEAR(p.GetX(), x, tolerance);
    EXPECT_NEAR(p.GetY(), y, tolerance);
}
} // namespace

TEST(GeometryLine, KeepsLengthAndExtentWithItsPoints)
{
    // The point number comes before x and y, so this runs from (0, 1) to (4, 4): sides 4 and 3,
    // length 5.
    CGeometryLine line(CGeometryPoint(3, 0, 1), CGeometryPoint(5, 4, 4));
    EXPECT_DOUBLE_EQ(line.GetLength(), 5);
    EXPECT_EQ(line.GetStartPoint().GetNumber(), 3);
    const CGeometryRect e = line.GetExtent();
    EXPECT_DOUBLE_EQ(e.GetLeft(), 0);
    EXPECT_DOUBLE_EQ(e.GetRight(), 4);
    EXPECT_DOUBLE_EQ(e.GetBottom(), 1);
    EXPECT_DOUBLE_EQ(e.GetTop(), 4);
    double x = 0, y = 4;
    line.SetEndPoint(x, y);
    EXPECT_EQ(line.GetEndPoint().GetNumber(), 5);
    EXPECT_DOUBLE_EQ(line.GetLength(), 3);
    CGeometryRect grown(10, 10, 11, 11);
    // GetMinMax widens the given rectangle instead of replacing it: left falls from 10 to 0, but
    // top stays 11 because the line reaches just 4.
    line.GetMinMax(grown);
    EXPECT_DOUBLE_EQ(grown.GetLeft(), 0);
    EXPECT_DOUBLE_EQ(grown.GetTop(), 11);
}

TEST(GeometryLine, HitTest)
{
    const double tol = 0.1;
    CGeometryLine slanted(0, 0, 3, 4);  // direction (0.6, 0.8)
    CGeometryLine horizontal(0, 0, 10, 0);
    CGeometryLine vertical(0, 0, 0, 10);
    struct Case
    {
        CGeometryLine* line;
        double x, y;
        int hit;
    };
    // (-0.8, 0.6) is the unit normal of the slanted line, so its multiples move the middle (1.5,
    // 2) straight sideways. Past its end that line allows about 1e-8, not tol: 0.5e-8 hits and
    // 2e-8 misses. An axis-parallel line is tested against its box widened by tol, so (10.09,
    // 0.05) still hits.
    const Case cases[] = {
        {&slanted, 1.5 - 0.8 * 0.0999, 2.0 + 0.6 * 0.0999, 1},  // just inside tol across from the middle
        {&horizontal, 5, tol, 1},                               // exactly tol away
        {&slanted, 1.5 - 0.8 * 0.11, 2.0 + 0.6 * 0.11, 0},      // beyond tol
        {&slanted, 3 + 0.6 * 2e-8, 4 + 0.8 * 2e-8, 0},          // beyond the end along the line
        {&slanted, 3 + 0.6 * 0.5e-8, 4 + 0.8 * 0.5e-8, 1},
        {&horizontal, 10.09, 0.05, 1},                          // the box decides on an axis-parallel line
        {&horizontal, 10.11, 0, 0},
        {&vertical, 0.05, -0.09, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line->PtInObject(CGeometryPoint(c.x, c.y), tol), c.hit) << c.x << "," << c.y;
}

TEST(GeometryLine, NullLineIsHitButNeitherTrimmedNorExtended)
{
    // Start and end coincide, which leaves no direction to cut or lengthen along: Trim and Extend
    // return 0 even with a cutter passing straight through (1, 1).
    CGeometryLine dot(1, 1, 1, 1);
    EXPECT_EQ(dot.IsNullLength(), 1);
    EXPECT_EQ(dot.PtInObject(CGeometryPoint(1.05, 0.95), 0.1), 1);
    CGeometryLine cutter(0, 0, 2, 2);
    CObList cutters;
    Refer(cutters, {&cutter});
    OwnedList result;
    EXPECT_EQ(dot.Trim(CGeometryPoint(1, 1), &cutters, &result), 0);
    EXPECT_EQ(dot.Extend(CGeometryPoint(1, 1), &cutters, &result), 0);
    EXPECT_TRUE(result.IsEmpty());
}

TEST(GeometryLine, Selection)
{
    CGeometryLine line(0, 0, 1, 0);
    // Returns 1 for the start, 2 for the end, 0 for neither. With a reach of 5 both qualify, and
    // the start wins although the end is nearer.
    EXPECT_EQ(line.SelectPoint(CGeometryPoint(0.9, 0), 5.0), 1);  // the start is tested first
    EXPECT_EQ(line.SelectPoint(CGeometryPoint(0.9, 0), 0.2), 2);
    EXPECT_EQ(line.SelectPoint(CGeometryPoint(0.5, 0), 0.2), 0);
    // A hit flips the selected flag and a miss leaves it alone, so the rectangle hit below turns
    // it off again.
    EXPECT_EQ(line.SelectObject(CGeometryPoint(0.5, 0.05), 0.1), 1);
    EXPECT_EQ(line.IsSelected(), 1);
    EXPECT_EQ(line.SelectObject(CGeometryPoint(0.5, 0.5), 0.1), 0);
    EXPECT_EQ(line.IsSelected(), 1);
    EXPECT_EQ(line.SelectObject(CGeometryRect(0, -1, 1, 1), 0.0), 1);  // edges included
    EXPECT_EQ(line.IsSelected(), 0);
    EXPECT_EQ(line.SelectObject(CGeometryRect(0, -1, 0.99, 1), 0.0), 0);
}

TEST(GeometryLine, CloneCopiesGeometryOnly)
{
    CGeometryLine line(CGeometryPoint(4, 1, 2), CGeometryPoint(5, 3, 4));
    line.SetNumber(12);
    line.SetSelected(1);
    // The caller owns the clone and deletes it below. Points keep their numbers, but the object's
    // own number and selected flag start at 0.
    CGeometryObject* clone = line.Clone();
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CGeometryLine)));
    CGeometryLine* copy = static_cast<CGeometryLine*>(clone);
    EXPECT_EQ(copy->GetNumber(), 0);
    EXPECT_EQ(copy->IsSelected(), 0);
    EXPECT_EQ(copy->GetStartPoint().GetNumber(), 4);
    EXPECT_DOUBLE_EQ(copy->GetLength(), line.GetLength());
    EXPECT_DOUBLE_EQ(copy->GetExtent().GetTop(), 4);
    delete clone;
}

TEST(GeometryLine, TransformationsKeepPointNumbers)
{
    const CGeometryPoint c(1, 1);
    CGeometryLine line(CGeometryPoint(7, 2, 1), CGeometryPoint(8, 3, 1));
    // Each step works in place on the previous result. The start goes from (2, 1) to (1, 2) by the
    // quarter turn, back to (2, 1) by the mirror, to (4, 1) by the scaling and to (0, 2) by the
    // move.
    line.Rotate(c, kPi / 2);
    ExpectPoint(line.GetStartPoint(), 1, 2, 1e-9);
    ExpectPoint(line.GetEndPoint(), 1, 3, 1e-9);
    EXPECT_EQ(line.GetStartPoint().GetNumber(), 7);
    line.Mirror(c, kPi / 4);  // reflection in y = x
    ExpectPoint(line.GetStartPoint(), 2, 1, 1e-9);
    line.Scale(c, 3.0);
    ExpectPoint(line.GetStartPoint(), 4, 1, 1e-9);
    ExpectPoint(line.GetEndPoint(), 7, 1, 1e-9);
    EXPECT_NEAR(line.GetLength(), 3, 1e-9);
    line.Move(CGeometryPoint(-4, 1));
    ExpectPoint(line.GetStartPoint(), 0, 2, 1e-9);
    EXPECT_EQ(line.GetEndPoint().GetNumber(), 8);
    EXPECT_NEAR(line.GetExtent().GetRight(), 3, 1e-9);
}

TEST(GeometryLine, PreviewsDrawTheMovedLineAndLeaveItAlone)
{
    FakeRenderer renderer;
    CGeometryLine line(0, 0, 1, 0);
    line.Draw(&renderer);
    ASSERT_EQ(renderer.lineObjects.size(), 1u);
    EXPECT_EQ(renderer.lineObjects[0], &line);
    // Previews reach the renderer as bare coordinates; points[0] and points[1] are the start and
    // end of the latest one.
    line.DrawRotate(&renderer, CGeometryPoint(0, 0), kPi / 2);
    ASSERT_EQ(renderer.points.size(), 2u);
    ExpectPoint(renderer.points[1], 0, 1, 1e-9);
    line.DrawMirror(&renderer, CGeometryPoint(0, 0), kPi / 2);
    ExpectPoint(renderer.points[1], -1, 0, 1e-9);
    line.DrawScale(&renderer, CGeometryPoint(1, 0), 2.0);
    ExpectPoint(renderer.points[0], -1, 0);
    line.DrawMove(&renderer, CGeometryPoint(0, 5));
    ExpectPoint(renderer.points[0], 0, 5);
    ExpectPoint(line.GetEndPoint(), 1, 0);

    FakeSnap snap;
    line.GetSnapPoint(&snap);
    ASSERT_EQ(snap.lines.size(), 1u);
    EXPECT_TRUE(snap.arcs.empty());
}

TEST(GeometryLine, ExtentsOverlapWithinTheTolerance)
{
    CGeometryLine a(0, 0, 1, 1);
    // Only the extents matter: near x = 1 line a is at y = 1 while this one starts at y = 0, so
    // the segments themselves do not meet. A gap of 0.9e-8 still counts as overlap.
    CGeometryLine touching(1 + 0.9e-8, 0, 2, 1);
    CGeometryLine apart(1 + 2e-8, 0, 2, 1);
    CGeometryLine above(0, 1 + 2e-8, 1, 2);
    EXPECT_EQ(a.IntersectObject(&touching), 1);
    EXPECT_EQ(a.IntersectObject(&apart), 0);
    EXPECT_EQ(a.IntersectObject(&above), 0);
}

TEST(GeometryLine, LineCrossingsAreTheTargetsParameter)
{
    CGeometryLine target(0, 0, 4, 0);
    std::vector<double> values;
    CGeometryLine(1, -1, 1, 3).GetCrossPoint(&target, values, 0);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_DOUBLE_EQ(values[0], 0.25);

    values.clear();
    CGeometryLine(1, 0, 3, 0).GetCrossPoint(&target, values, 1);  // collinear: parallel
    EXPECT_TRUE(values.empty());

    // Crosses exactly at the target's end, parameter 1.0, which counts only when the last argument
    // is 1.
    CGeometryLine atEnd(4, -1, 4, 1);
    atEnd.GetCrossPoint(&target, values, 0);
    EXPECT_TRUE(values.empty());
    atEnd.GetCrossPoint(&target, values, 1);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_DOUBLE_EQ(values[0], 1.0);

    // Beyond the target with the extend flag, but never beyond this line.
    values.clear();
    // 6 / 4 = 1.5 is measured on the target; along this line the crossing lies at 0.5.
    CGeometryLine(6, -1, 6, 1).GetCrossPoint(&target, values, 1);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_DOUBLE_EQ(values[0], 1.5);
    // GetCrossPoint appends and the vector is not cleared here, so a count still at 1 means
    // nothing was added.
    CGeometryLine(6, 1, 6, 2).GetCrossPoint(&target, values, 1);
    EXPECT_EQ(values.size(), 1u);
}

TEST(GeometryLine, ArcCrossingsAreTheArcsAngle)
{
    CGeometryArc upper(1, 0, 0, 1, -1, 0);  // unit upper half circle
    std::vector<double> values;
    // Tangent in general position at 45 degrees: one crossing.
    const double h = std::sqrt(0.5);
    // Passes through (h, h) at right angles to the radius. Since h is rounded, the line touches
    // the circle only to within rounding, yet must give exactly one crossing.
    CGeometryLine(h + 1, h - 1, h - 1, h + 1).GetCrossPoint(&upper, values, 0);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], kPi / 4, 1e-7);
    values.clear();
    CGeometryLine(-2, 1, 2, 1).GetCrossPoint(&upper, values, 1);  // horizontal tangent at the radius
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], kPi / 2, 1e-9);

    values.clear();
    // A sine of 0.5 gives 30 and 150 degrees. The smaller angle comes first, although the line,
    // running left to right, meets the other point first.
    CGeometryLine(-2, 0.5, 2, 0.5).GetCrossPoint(&upper, values, 0);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], kPi / 6, 1e-9);
    EXPECT_NEAR(values[1], 5 * kPi / 6, 1e-9);

    // A slanted line through the centre meets the lower half only with the extend flag.
    values.clear();
    CGeometryLine(-2, -2, 2, 2).GetCrossPoint(&upper, values, 0);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], kPi / 4, 1e-9);
    values.clear();
    CGeometryLine(-2, -2, 2, 2).GetCrossPoint(&upper, values, 1);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[1], -3 * kPi / 4, 1e-9);
}

TEST(GeometryLine, TrimRemovesThePickedPiece)
{
    CGeometryLine line(0, 0, 10, 0);
    line.SetNumber(5);
    CGeometryLine c1(3, -1, 3, 1), c2(7, -1, 7, 1);
    {
        CObList cutters;
        Refer(cutters, {&c1});
        OwnedList result;
        ASSERT_EQ(line.Trim(CGeometryPoint(1, 0), &cutters, &result), 1);
        ASSERT_EQ(result.GetCount(), 1);
        CGeometryLine* piece = result.At<CGeometryLine>(0);
        ExpectPoint(piece->GetStartPoint(), 3, 0);
        ExpectPoint(piece->GetEndPoint(), 10, 0);
        EXPECT_EQ(piece->GetNumber(), 5);
    }
    {
        CObList cutters;
        // The cutters come in the order 7, 3, yet the pieces must follow the line: 0..3, then
        // 7..10, with the picked stretch 3..7 gone.
        Refer(cutters, {&c2, &c1});
        OwnedList result;
        ASSERT_EQ(line.Trim(CGeometryPoint(5, 0), &cutters, &result), 1);
        ASSERT_EQ(result.GetCount(), 2);
        ExpectPoint(result.At<CGeometryLine>(0)->GetEndPoint(), 3, 0);
        ExpectPoint(result.At<CGeometryLine>(1)->GetStartPoint(), 7, 0);
        ExpectPoint(line.GetEndPoint(), 10, 0);  // the line itself stays
    }
    {
        CGeometryLine distant(20, -1, 20, 1);
        CObList cutters;
        Refer(cutters, {&distant});
        OwnedList result;
        EXPECT_EQ(line.Trim(CGeometryPoint(5, 0), &cutters, &result), 0);
        EXPECT_TRUE(result.IsEmpty());
    }
}

TEST(GeometryLine, ExtendReachesTheNearestBoundary)
{
    CGeometryLine line(0, 0, 10, 0);
    CGeometryLine before(-3, -1, -3, 1), further(-5, -1, -5, 1), beyond(12, -1, 12, 1);
    {
        CObList boundaries;
        // The farther boundary is listed first, so a start at -3 shows that distance decides and
        // not list order.
        Refer(boundaries, {&further, &before});
        OwnedList result;
        // Only crossings before the start: the start moves although the pick was near the end.
        ASSERT_EQ(line.Extend(CGeometryPoint(9, 0), &boundaries, &result), 1);
        ASSERT_EQ(result.GetCount(), 1);
        ExpectPoint(result.At<CGeometryLine>(0)->GetStartPoint(), -3, 0);
        ExpectPoint(result.At<CGeometryLine>(0)->GetEndPoint(), 10, 0);
    }
    {
        CObList boundaries;
        Refer(boundaries, {&before, &beyond});
        OwnedList result;
        // With a boundary on each side the pick chooses the end to move: x = 9 is nearer the end,
        // x = 1 nearer the start. The second call appends its line, hence index 1 below.
        ASSERT_EQ(line.Extend(CGeometryPoint(9, 0), &boundaries, &result), 1);
        ExpectPoint(result.At<CGeometryLine>(0)->GetEndPoint(), 12, 0);
        ASSERT_EQ(line.Extend(CGeometryPoint(1, 0), &boundaries, &result), 1);
        ExpectPoint(result.At<CGeometryLine>(1)->GetStartPoint(), -3, 0);
    }
}
