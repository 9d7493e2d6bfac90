/*
 * Checks the arc's geometry: how it is completed from points or angles, and how it is hit, moved,
 * mirrored, crossed, trimmed and extended. The expected values follow from one rule: an arc runs
 * counter-clockwise from start to end, with an end angle below the start raised by a turn. Trim
 * and Extend leave the arc itself alone and append new arcs to a result list, which is an
 * OwnedList here. The cutting lines live on the stack, so the CObList passed in merely refers to
 * them.
 */
#include "FakeRenderer.h"
#include "GeometryArc.h"
#include "GeometryLine.h"
#include "OwnedList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Rounded to ten decimals and about 1e-11 above pi, so a comparison with it needs a tolerance of
// 1e-10 or more unless the arc's own value is built from the same number.
const double kPi = 3.1415926536;

void ExpectPoint(const CGeometryPoint& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.GetX(), x, tolerance);
    EXPECT_NEAR(p.GetY(), y, tolerance);
}

// NaN and infinity both fail. The const_cast is there because GetExtent is not callable on a const
// arc.
bool Finite(const CGeometryArc& arc)
{
    const CGeometryRect e = const_cast<CGeometryArc&>(arc).GetExtent();
    for (double v : {arc.GetRadius(), arc.GetLength(), arc.GetStartAngle(), arc.GetMiddleAngle(), arc.GetEndAngle(),
                     arc.GetCenterPoint().GetX(), arc.GetCenterPoint().GetY(), e.GetLeft(), e.GetRight(),
                     e.GetBottom(), e.GetTop()})
        if (!std::isfinite(v))
            return false;
    return true;
}
} // namespace

TEST(GeometryArc, ThroughThreePointsRunsCounterClockwise)
{
    // Given from either end, the same three points must make the same arc, from (1, 0) over the
    // top to (-1, 0). The ends are compared with tolerance 0, since they are taken over and not
    // recomputed.
    for (bool reversed : {false, true})
    {
        CGeometryArc arc = reversed ? CGeometryArc(-1, 0, 0, 1, 1, 0) : CGeometryArc(1, 0, 0, 1, -1, 0);
        ExpectPoint(arc.GetCenterPoint(), 0, 0);
        EXPECT_DOUBLE_EQ(arc.GetRadius(), 1);
        ExpectPoint(arc.GetStartPoint(), 1, 0, 0);
        ExpectPoint(arc.GetEndPoint(), -1, 0, 0);
        EXPECT_DOUBLE_EQ(arc.GetStartAngle(), 0);
        // Compared with atan2 and not with kPi, whose rounding error is too large for
        // EXPECT_DOUBLE_EQ.
        EXPECT_DOUBLE_EQ(arc.GetEndAngle(), std::atan2(0.0, -1.0));
        EXPECT_NEAR(arc.GetMiddleAngle(), kPi / 2, 1e-10);
        EXPECT_NEAR(arc.GetLength(), kPi, 1e-10);
        EXPECT_NEAR(arc.GetExtent().GetTop(), 1, 1e-12);
        EXPECT_NEAR(arc.GetExtent().GetBottom(), 0, 1e-12);
    }
}

TEST(GeometryArc, AngleCompletionAcrossTheNegativeAxis)
{
    CGeometryArc arc;
    // The end becomes -3.1 + 6.2831853072 = 3.1831853072, so the length is 0.0831853072 and the
    // middle lies at 3.1415926536. The tolerance of 1e-12 is finer than the rounding of that
    // constant, so the arc must add a turn built from the same ten-decimal value.
    arc.SetPoints(2.0, 1.0, 1.0, 3.1, -3.1);
    EXPECT_NEAR(arc.GetMiddleAngle(), 3.1415926536, 1e-12);
    EXPECT_NEAR(arc.GetLength(), 0.0831853072, 1e-12);
    EXPECT_DOUBLE_EQ(arc.GetExtent().GetLeft(), 1.0);  // centre x - radius
    // The short arc rises only to about 1 + sin(3.1) = 1.04; taken the long way round it would
    // reach 2.
    EXPECT_LT(arc.GetExtent().GetTop(), 1.1);

    CGeometryArc quarter;
    quarter.SetPointsDeg(0, 0, 1, 0, 90);
    EXPECT_DOUBLE_EQ(quarter.GetStartAngle(), 0);
    EXPECT_DOUBLE_EQ(quarter.GetEndAngle(), 3.1415926536 / 2);
    EXPECT_NEAR(quarter.GetEndAngleDeg(), 90, 1e-12);
    ExpectPoint(quarter.GetMiddlePoint(), std::sqrt(0.5), std::sqrt(0.5));
}

// Equal angles mean an arc of length 0, not a full circle. The cutter does cross the circle at y =
// 0.5, yet Trim and Extend return 0 and add nothing.
TEST(GeometryArc, EqualAnglesMakeANullArc)
{
    CGeometryArc arc;
    arc.SetPoints(0, 0, 1, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(arc.GetLength(), 0);
    EXPECT_EQ(arc.IsNullLength(), 1);
    CGeometryLine cutter(-2, 0.5, 2, 0.5);
    CObList cutters;
    Refer(cutters, {&cutter});
    OwnedList result;
    EXPECT_EQ(arc.Trim(CGeometryPoint(0, 1), &cutters, &result), 0);
    EXPECT_EQ(arc.Extend(CGeometryPoint(0, 1), &cutters, &result), 0);
    EXPECT_TRUE(result.IsEmpty());
}

TEST(GeometryArc, PointsWithoutACircleGiveAFiniteNullArc)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double cases[][6] = {
        {0, 0, 1, 0, 2, 0},      // middle point on the chord's midpoint
        {1, 1, 1, 1, 1, 1},      // one point three times
        {0, 0, inf, 1, 2, 0},
        {0, nan, 1, 1, 2, 0},
    };
    for (const auto& c : cases)
    {
        CGeometryArc arc(c[0], c[1], c[2], c[3], c[4], c[5]);
        EXPECT_TRUE(Finite(arc));
        EXPECT_EQ(arc.IsNullLength(), 1);
        EXPECT_DOUBLE_EQ(arc.GetRadius(), 0);
    }
    // A good arc must also stay finite when a move brings in an infinite coordinate.
    CGeometryArc moved(1, 0, 0, 1, -1, 0);
    moved.Move(CGeometryPoint(inf, 0));
    EXPECT_TRUE(Finite(moved));
}

// Two limits apply. Along the arc, an angle may pass the end by about 1e-8: 0.5e-8 still hits,
// 2e-8 does not, although that point is far closer than tol. Across it, tol counts: with radius 1,
// 1.0009 hits and 1.0011 misses.
TEST(GeometryArc, HitTestAtTheEndAngle)
{
    CGeometryArc arc;
    arc.SetPoints(0, 0, 1, 0.0, 1.0);
    const double tol = 1e-3;
    EXPECT_EQ(arc.PtInObject(CGeometryPoint(std::cos(1.0 + 2e-8), std::sin(1.0 + 2e-8)), tol), 0);
    EXPECT_EQ(arc.PtInObject(CGeometryPoint(std::cos(1.0 + 0.5e-8), std::sin(1.0 + 0.5e-8)), tol), 1);
    EXPECT_EQ(arc.PtInObject(CGeometryPoint(1.0009 * std::cos(0.5), 1.0009 * std::sin(0.5)), tol), 1);
    EXPECT_EQ(arc.PtInObject(CGeometryPoint(1.0011 * std::cos(0.5), 1.0011 * std::sin(0.5)), tol), 0);
    // Through angle 0: an angle below the start counts as one turn on.
    CGeometryArc wrapped;
    // The end -3 becomes about 3.283. The point (-1, 0) at angle pi lies within; (1, 0) at angle 0
    // counts as 6.283 and lies beyond.
    wrapped.SetPoints(0, 0, 1, 3.0, -3.0);
    EXPECT_EQ(wrapped.PtInObject(CGeometryPoint(-1, 0), tol), 1);
    EXPECT_EQ(wrapped.PtInObject(CGeometryPoint(1, 0), tol), 0);
}

TEST(GeometryArc, SelectionUsesAllThreePoints)
{
    CGeometryArc arc(1, 0, 0, 1, -1, 0);
    // The result is the number of the point hit: 2 for the middle, 3 for the end.
    EXPECT_EQ(arc.SelectPoint(CGeometryPoint(0.05, 1), 0.1), 2);
    EXPECT_EQ(arc.SelectPoint(CGeometryPoint(-1, 0.05), 0.1), 3);
    EXPECT_EQ(arc.SelectObject(CGeometryRect(-1, 0, 1, 0.99), 0.0), 0);  // the middle point is outside
    EXPECT_EQ(arc.SelectObject(CGeometryRect(-1, 0, 1, 1), 0.0), 1);
    EXPECT_EQ(arc.IsSelected(), 1);
}

TEST(GeometryArc, MirrorExchangesTheEnds)
{
    CGeometryArc arc(CGeometryPoint(1, 0), CGeometryPoint(std::sqrt(0.5), std::sqrt(0.5)), CGeometryPoint(0, 1));
    arc.Mirror(CGeometryPoint(0, 0), 0.0);  // in the x axis: the quarter below, still counter-clockwise
    ExpectPoint(arc.GetStartPoint(), 0, -1);
    ExpectPoint(arc.GetEndPoint(), 1, 0);
    EXPECT_NEAR(arc.GetStartAngle(), -kPi / 2, 1e-9);
    EXPECT_NEAR(arc.GetLength(), kPi / 2, 1e-9);

    // A half turn keeps the direction, so here the ends are not exchanged: the start (0, -1) goes
    // to (0, 1).
    arc.Rotate(CGeometryPoint(0, 0), kPi);
    ExpectPoint(arc.GetStartPoint(), 0, 1);
    ExpectPoint(arc.GetEndPoint(), -1, 0);
}

TEST(GeometryArc, MoveAndScaleCompleteFromTheCentre)
{
    CGeometryArc arc(1, 0, 0, 1, -1, 0);
    arc.Move(CGeometryPoint(2, 3));
    ExpectPoint(arc.GetCenterPoint(), 2, 3);
    ExpectPoint(arc.GetMiddlePoint(), 2, 4);
    arc.Scale(CGeometryPoint(2, 3), 2.0);
    EXPECT_NEAR(arc.GetRadius(), 2, 1e-12);
    ExpectPoint(arc.GetMiddlePoint(), 2, 5);
    EXPECT_NEAR(arc.GetExtent().GetTop(), 5, 1e-12);

    // SetMiddlePoint takes the radius from the start and leaves the end where it is.
    CGeometryArc completed;
    // The three-argument points carry a number first. The start (2, 0) sets the radius to 2; the
    // end (0, 3) lies off that circle and is kept as given. The middle is at 45 degrees, at 2 *
    // sqrt(0.5) = sqrt(2) both ways.
    completed.SetMiddlePoint(CGeometryPoint(3, 2, 0), CGeometryPoint(0, 0), CGeometryPoint(4, 0, 3));
    EXPECT_EQ(completed.GetStartPoint().GetNumber(), 3);
    EXPECT_DOUBLE_EQ(completed.GetRadius(), 2);
    ExpectPoint(completed.GetEndPoint(), 0, 3, 0);
    ExpectPoint(completed.GetMiddlePoint(), std::sqrt(2.0), std::sqrt(2.0));
}

TEST(GeometryArc, PreviewsAndDispatch)
{
    FakeRenderer renderer;
    CGeometryArc arc(1, 0, 0, 1, -1, 0);
    arc.Draw(&renderer);
    ASSERT_EQ(renderer.arcObjects.size(), 1u);
    arc.DrawMove(&renderer, CGeometryPoint(1, 1));
    ASSERT_EQ(renderer.points.size(), 3u);
    ExpectPoint(renderer.points[1], 1, 2);
    arc.DrawMirror(&renderer, CGeometryPoint(0, 0), 0.0);
    ExpectPoint(renderer.points[1], 0, -1);  // previews map the points only
    // The preview must not touch the arc: its own middle point is still (0, 1).
    ExpectPoint(arc.GetMiddlePoint(), 0, 1);
    FakeSnap snap;
    arc.GetSnapPoint(&snap);
    EXPECT_EQ(snap.arcs.size(), 1u);
}

TEST(GeometryArc, CrossingsReturnTheTargetsParameter)
{
    // The two unit circles meet at (0.5, 0.866) and (0.5, -0.866). From the target's centre (1, 0)
    // the upper crossing lies at 120 degrees, hence 2 * pi / 3.
    CGeometryArc upper(1, 0, 0, 1, -1, 0);
    CGeometryArc shifted(2, 0, 1, 1, 0, 0);  // upper half circle about (1, 0)
    std::vector<double> values;
    upper.GetCrossPoint(&shifted, values, 0);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 2 * kPi / 3, 1e-9);  // seen from (1, 0)
    values.clear();
    upper.GetCrossPoint(&shifted, values, 1);
    EXPECT_EQ(values.size(), 1u);  // the lower crossing is not on this arc

    CGeometryLine line(-2, 0.5, 2, 0.5);
    values.clear();
    upper.GetCrossPoint(&line, values, 0);
    ASSERT_EQ(values.size(), 2u);
    // For a line the parameter is the fraction of the way from start to end. The crossing at x =
    // 0.866 gives (0.866 + 2) / 4 = 0.717, and the one at x = -0.866 gives 0.283.
    EXPECT_NEAR(values[0], (std::sqrt(0.75) + 2) / 4, 1e-9);
    EXPECT_NEAR(values[1], (-std::sqrt(0.75) + 2) / 4, 1e-9);

    // Concentric and far-apart circles never cross.
    CGeometryArc inner(0.5, 0, 0, 0.5, -0.5, 0), distant(11, 0, 10, 1, 9, 0);
    values.clear();
    upper.GetCrossPoint(&inner, values, 1);
    upper.GetCrossPoint(&distant, values, 1);
    EXPECT_TRUE(values.empty());
}

TEST(GeometryArc, TrimLeavesThePiecesAwayFromThePick)
{
    CGeometryArc arc(1, 0, 0, 1, -1, 0);
    arc.SetNumber(9);
    CGeometryLine cutter(0, -2, 0, 2);  // crosses at 90 degrees
    CObList cutters;
    Refer(cutters, {&cutter});
    OwnedList result;
    // The pick at about 18 degrees lies between the start and the cut at 90, so that part goes and
    // 90 to 180 remains. The piece keeps the arc's number.
    ASSERT_EQ(arc.Trim(CGeometryPoint(0.9, 0.3), &cutters, &result), 1);
    ASSERT_EQ(result.GetCount(), 1);
    CGeometryArc* piece = result.At<CGeometryArc>(0);
    ASSERT_NE(piece, nullptr);
    ExpectPoint(piece->GetStartPoint(), 0, 1);
    ExpectPoint(piece->GetEndPoint(), -1, 0);
    EXPECT_EQ(piece->GetNumber(), 9);

    CGeometryLine second(-0.5, -2, -0.5, 2);  // at 120 degrees
    cutters.AddTail(&second);
    OwnedList two;
    // The pick at about 107 degrees lies between the cuts at 90 and 120, so two pieces remain: 0
    // to 90 and 120 to 180.
    ASSERT_EQ(arc.Trim(CGeometryPoint(-0.3, 0.95), &cutters, &two), 1);
    ASSERT_EQ(two.GetCount(), 2);
    ExpectPoint(two.At<CGeometryArc>(0)->GetEndPoint(), 0, 1);
    ExpectPoint(two.At<CGeometryArc>(1)->GetStartPoint(), -0.5, std::sqrt(0.75));
}

TEST(GeometryArc, ExtendFindsTheCrossingAtAngleZero)
{
    CGeometryArc arc;
    arc.SetPointsDeg(0, 0, 1, 30, 150);
    CGeometryLine horizontal(-3, 0, 3, 0);  // through the centre's height
    CObList boundaries;
    Refer(boundaries, {&horizontal});
    OwnedList result;
    // The line y = 0 meets the circle at angles 0 and pi. The pick at 0.6 radians, about 34
    // degrees, is nearer the start at 30, so the start moves back to 0 and the end stays at 150.
    ASSERT_EQ(arc.Extend(CGeometryPoint(std::cos(0.6), std::sin(0.6)), &boundaries, &result), 1);
    CGeometryArc* longer = result.At<CGeometryArc>(0);
    ASSERT_NE(longer, nullptr);
    EXPECT_NEAR(longer->GetStartAngle(), 0.0, 1e-9);
    ExpectPoint(longer->GetEndPoint(), std::cos(150 * kPi / 180), std::sin(150 * kPi / 180));
    // Picked near the end: the end reaches angle pi.
    ASSERT_EQ(arc.Extend(CGeometryPoint(std::cos(2.5), std::sin(2.5)), &boundaries, &result), 1);
    EXPECT_NEAR(result.At<CGeometryArc>(1)->GetEndAngle(), kPi, 1e-9);
}

TEST(GeometryArc, CloneCopiesGeometryOnly)
{
    CGeometryArc arc(1, 0, 0, 1, -1, 0);
    arc.SetNumber(4);
    arc.SetSelected(1);
    CGeometryObject* clone = arc.Clone();
    // Must be an assert, because the static_cast below relies on the type.
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CGeometryArc)));
    EXPECT_EQ(clone->GetNumber(), 0);
    EXPECT_EQ(clone->IsSelected(), 0);
    EXPECT_DOUBLE_EQ(static_cast<CGeometryArc*>(clone)->GetRadius(), 1);
    EXPECT_DOUBLE_EQ(clone->GetExtent().GetTop(), arc.GetExtent().GetTop());
    // Clone hands over a new object that the caller has to delete.
    delete clone;
}
