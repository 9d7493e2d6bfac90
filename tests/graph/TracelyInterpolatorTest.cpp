/*
 * Tests the two curve interpolators, the cubic spline and the polyline, on positions, extents,
 * distances in pixels and the nearest point. Points() supplies the data, and UnitTransform() gives
 * a scale on which pixel results can be worked out by hand. The spline is checked against an
 * independent solution, in which NaturalMoments solves for the second derivatives and NaturalValue
 * evaluates a segment from them. Its distances are checked against dense sampling of the curve.
 */
#include "TracelyCubicSpline.h"
#include "TracelyPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

std::vector<CTracelyPoint> Points(std::initializer_list<std::pair<double, double>> xy)
{
    std::vector<CTracelyPoint> points;
    for (const auto& p : xy)
        points.emplace_back(p.first, p.second);
    return points;
}

CTracelyTransform UnitTransform()
{
    // One unit is 100 pixels; the plot area is (0, 0, 400, 400) for [0, 4] on both axes.
    CTracelyTransform t;
    // Screen Y grows downwards, so a point (x, y) lands on pixel (100x, 400 - 100y); for example
    // (1, 1) becomes (100, 300).
    t.Set(0, 0, 400, 400, 0.0, 0.0, 4.0, 4.0);
    return t;
}

// Natural spline second derivatives at the knots of a uniform parameter, solved densely.
std::vector<double> NaturalMoments(const std::vector<double>& v)
{
    const size_t n = v.size();
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    // The first and last rows say that the moment is 0, which is the natural end condition.
    a[0][0] = 1.0;
    a[n - 1][n - 1] = 1.0;
    for (size_t j = 1; j + 1 < n; ++j) {
        a[j][j - 1] = 1.0;
        a[j][j] = 4.0;
        a[j][j + 1] = 1.0;
        a[j][n] = 6.0 * (v[j + 1] - 2.0 * v[j] + v[j - 1]);
    }
    // No row exchange is needed: the diagonal outweighs the rest of each row, so no pivot becomes
    // zero.
    for (size_t c = 0; c < n; ++c)
        for (size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (size_t k = c; k <= n; ++k)
                a[r][k] -= f * a[c][k];
        }
    std::vector<double> m(n);
    // Back substitution from the last row. The decrement sits in the condition so that the
    // unsigned index handles row 0 and then stops.
    for (size_t r = n; r-- > 0;) {
        double s = a[r][n];
        for (size_t k = r + 1; k < n; ++k)
            s -= a[r][k] * m[k];
        m[r] = s / a[r][r];
    }
    return m;
}

// Evaluates segment seg at t from 0 to 1, with knots one unit apart. The moment terms vanish at
// both ends, so the result there is exactly v[seg] or v[seg + 1]. Needs seg + 1 to be a valid
// index.
double NaturalValue(const std::vector<double>& v, const std::vector<double>& m, size_t seg, double t)
{
    return (1 - t) * v[seg] + t * v[seg + 1] + ((1 - t) * (1 - t) * (1 - t) - (1 - t)) * m[seg] / 6.0 +
           (t * t * t - t) * m[seg + 1] / 6.0;
}

} // namespace

TEST(TracelyCubicSpline, TwoPointsGiveAStraightSegment)
{
    CTracelyCubicSpline spline;
    spline.SetPoints(Points({{0, 0}, {1, 1}}));
    // One segment has four control points, here at the thirds of the straight line. X and Y are
    // equal along it, so one table serves both.
    const double expected[] = {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0};
    ASSERT_EQ(4u, spline.GetControlX().size());
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(expected[i], spline.GetControlX()[i], 1e-15);
        EXPECT_NEAR(expected[i], spline.GetControlY()[i], 1e-15);
    }
    // The starting value 9 lies outside the curve, so it would show if GetExtents merged with the
    // old contents instead of overwriting them.
    double x0 = 9, x1 = 9, y0 = 9, y1 = 9;
    spline.GetExtents(&x0, &x1, &y0, &y1);
    EXPECT_DOUBLE_EQ(0.0, x0);
    EXPECT_DOUBLE_EQ(1.0, x1);
    EXPECT_DOUBLE_EQ(0.0, y0);
    EXPECT_DOUBLE_EQ(1.0, y1);
}

TEST(TracelyCubicSpline, OvershootOfThreePoints)
{
    CTracelyCubicSpline spline;
    spline.SetPoints(Points({{0, 1}, {1, 1}, {2, 0}}));
    double x0, x1, y0, y1;
    spline.GetExtents(&x0, &x1, &y0, &y1);
    // The Y values 1, 1, 0 have moments 0, -1.5, 0, so the first segment is 1 + (t - t³) / 4. It
    // peaks at t = 1/√3 with about 1.096, above every given point. The extents must therefore come
    // from the curve and not from its knots.
    EXPECT_NEAR(1.0 + 1.0 / (6.0 * std::sqrt(3.0)), y1, 1e-12);
    EXPECT_DOUBLE_EQ(0.0, y0);
    const CTracelySplineSegment& first = spline.GetSegments()[0];
    const double t = 1.0 / std::sqrt(3.0);
    EXPECT_NEAR(0.57735, first.X(t), 1e-5);
    EXPECT_NEAR(1.096225, first.Y(t), 1e-6);
}

TEST(TracelyCubicSpline, MatchesTheNaturalSplineEverywhere)
{
    const std::vector<double> xs = {0.0, 0.5, 1.7, 2.0, 3.1, 3.3};
    const std::vector<double> ys = {1.0, -2.0, 0.5, 3.0, 2.5, -1.0};
    std::vector<CTracelyPoint> points;
    for (size_t i = 0; i < xs.size(); ++i)
        points.emplace_back(xs[i], ys[i]);
    CTracelyCubicSpline spline;
    spline.SetPoints(points);
    // X and Y are two separate splines over the same uniform parameter, so each gets its own
    // moments.
    const std::vector<double> mx = NaturalMoments(xs), my = NaturalMoments(ys);
    for (size_t seg = 0; seg + 1 < xs.size(); ++seg)
        for (double t = 0.0; t <= 1.0; t += 0.125) {
            EXPECT_NEAR(NaturalValue(xs, mx, seg, t), spline.GetSegments()[seg].X(t), 1e-12);
            EXPECT_NEAR(NaturalValue(ys, my, seg, t), spline.GetSegments()[seg].Y(t), 1e-12);
        }
    // Points on a straight line at uniform steps stay on it.
    CTracelyCubicSpline line;
    line.SetPoints(Points({{0, 1}, {1, 3}, {2, 5}, {3, 7}}));
    // Segment 1 runs from (1, 3) to (2, 5), hence Y = 1 + 2(1 + t); at t = 0.5 that is 4.
    for (double t = 0.0; t <= 1.0; t += 0.25)
        EXPECT_NEAR(1.0 + 2.0 * (1 + t), line.GetSegments()[1].Y(t), 1e-12);
}

TEST(TracelyCubicSpline, NewtonDistanceAgainstBruteForce)
{
    CTracelyTransform tr = UnitTransform();
    CTracelyCubicSpline spline;
    spline.SetPoints(Points({{0.5, 0.5}, {1.5, 3.0}, {2.5, 1.0}, {3.5, 2.5}}));
    for (int qx = 20; qx < 400; qx += 37)
        for (int qy = 20; qy < 400; qy += 41) {
            // The reference is the least distance over 20001 samples per segment, using unrounded
            // screen coordinates.
            double best = 1e300;
            for (const CTracelySplineSegment& s : spline.GetSegments())
                for (int i = 0; i <= 20000; ++i) {
                    const double t = i / 20000.0;
                    const double dx = tr.ToScreenXExact(s.X(t)) - qx, dy = tr.ToScreenYExact(s.Y(t)) - qy;
                    best = std::min(best, std::sqrt(dx * dx + dy * dy));
                }
            const int d = spline.Distance(qx, qy, &tr, 0);
            // A point whose nearest place is a curve end has no stationary point there.
            if (d >= 0)
            {
                // Only a lower bound is checked: when a curve end is nearest, a stationary point
                // farther away may be reported. The 1 allows for whole-pixel rounding.
                EXPECT_GE(d, (int)best - 1) << qx << "," << qy;
            }
            double x = 0, y = 0;
            if (spline.FindNearestPoint(CPoint(qx, qy), &tr, &x, &y) == 1) {
                const double dx = tr.ToScreenXExact(x) - qx, dy = tr.ToScreenYExact(y) - qy;
                // Distance and FindNearestPoint have to agree on the same place, to within one
                // pixel.
                EXPECT_NEAR(d, std::sqrt(dx * dx + dy * dy), 1.0);
            }
        }
    // A point on the curve itself.
    const CTracelySplineSegment& s = spline.GetSegments()[1];
    // Converting to whole pixels moves the point slightly off the curve, so a distance of 1 is
    // accepted besides 0.
    const int px = tr.ToScreenX(s.X(0.3)), py = tr.ToScreenY(s.Y(0.3));
    EXPECT_LE(spline.Distance(px, py, &tr, 0), 1);
}

TEST(TracelyCubicSpline, FewPoints)
{
    CTracelyTransform tr = UnitTransform();
    CTracelyCubicSpline spline;
    double x = 0, y = 0;
    EXPECT_EQ(-1, spline.FindPointAt(CPoint(1, 1), &tr, &x, &y));
    EXPECT_EQ(-1, spline.Distance(1, 1, &tr, 0));
    spline.SetPoints(Points({{1, 1}}));
    EXPECT_EQ(0, spline.FindNearestPoint(CPoint(1, 1), &tr, &x, &y));
    // Pixel (100, 300) is exactly where the only point lies, yet there is no segment to measure
    // and the answer stays -1.
    EXPECT_EQ(-1, spline.Distance(100, 300, &tr, 0));
    EXPECT_TRUE(spline.GetControlX().empty());
}

TEST(TracelyPolyline, DistanceCases)
{
    CTracelyTransform tr = UnitTransform();
    CTracelyPolyline line;
    // (100, 300) - (300, 100) oblique, then (300, 100) - (300, 300) vertical, then horizontal to (400, 300).
    line.SetPoints(Points({{1, 1}, {3, 3}, {3, 1}, {4, 1}}));
    struct Case {
        // The tolerance widens the region in which a segment is measured; it does not cap the
        // result, so (310, 200) gives 10 with tolerance 0. On screen the oblique segment is x + y
        // = 400, and (95, 315) is 10/√2, about 7, away from it. The foot of (0, 0) would be (200,
        // 200), on that segment, but the point is still not measured.
        int x, y, tolerance, distance;
    } cases[] = {
        {200, 200, 0, 0},  // on the oblique segment
        {300, 200, 0, 0},  // on the vertical segment
        {310, 200, 0, 10}, // beside it
        {350, 290, 0, 10}, // above the horizontal one
        {95, 315, 0, -1},  // beyond the oblique end, no tolerance: not measured
        {95, 315, 20, 7},  // within the tolerance of its projection
        {0, 0, 5, -1},     // outside every box
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.distance, line.Distance(c.x, c.y, &tr, c.tolerance)) << c.x << "," << c.y;
    // The tolerance is inclusive: 5 pixels from the vertical segment at 300 is a hit, 6 is not.
    EXPECT_TRUE(line.HitTest(305, 200, &tr, 5));
    EXPECT_FALSE(line.HitTest(306, 200, &tr, 5));
}

TEST(TracelyPolyline, FindPointAtAndNearestPoint)
{
    CTracelyTransform tr = UnitTransform();
    CTracelyPolyline backwards;
    // X falls from point to point here, so the search may not assume rising X. Pixel column 150 is
    // X = 1.5, halfway between (2, 1) and (1, 3), which gives Y = 2; the row clicked plays no
    // part.
    backwards.SetPoints(Points({{3, 2}, {2, 1}, {1, 3}}));
    double x = 0, y = 0;
    ASSERT_EQ(1, backwards.FindPointAt(CPoint(150, 0), &tr, &x, &y));
    EXPECT_DOUBLE_EQ(1.5, x);
    EXPECT_DOUBLE_EQ(2.0, y);
    // Column 390 is X = 3.9, beyond the data from 1 to 3, and the answer is 0. An interpolator
    // without points answers -1.
    EXPECT_EQ(0, backwards.FindPointAt(CPoint(390, 0), &tr, &x, &y));

    CTracelyPolyline line;
    line.SetPoints(Points({{1, 1}, {3, 3}, {3, 1}}));
    // A click on the vertical segment gives its X.
    ASSERT_EQ(1, line.FindNearestPoint(CPoint(300, 250), &tr, &x, &y));
    EXPECT_DOUBLE_EQ(3.0, x);
    EXPECT_DOUBLE_EQ(1.5, y);
    // The foot of the perpendicular on the oblique one.
    ASSERT_EQ(1, line.FindNearestPoint(CPoint(100, 200), &tr, &x, &y));
    // The foot is pixel (150, 250), which is (1.5, 1.5). One pixel is 0.01 units, so the margin of
    // 0.011 accepts a foot rounded to a whole pixel.
    EXPECT_NEAR(1.5, x, 0.011);
    EXPECT_NEAR(1.5, y, 0.011);

    CTracelyPolyline one;
    one.SetPoints(Points({{1, 1}}));
    EXPECT_EQ(0, one.FindNearestPoint(CPoint(100, 300), &tr, &x, &y));
    EXPECT_EQ(-1, one.Distance(100, 300, &tr, 0));
    CTracelyPolyline none;
    EXPECT_EQ(-1, none.FindNearestPoint(CPoint(100, 300), &tr, &x, &y));
    // Without points GetExtents leaves its outputs alone, so a caller has to set them beforehand.
    double e0 = 7, e1 = 7, e2 = 7, e3 = 7;
    none.GetExtents(&e0, &e1, &e2, &e3);
    EXPECT_EQ(7, e0);
    line.GetExtents(&e0, &e1, &e2, &e3);
    EXPECT_EQ(1, e0);
    EXPECT_EQ(3, e1);
    EXPECT_EQ(1, e2);
    EXPECT_EQ(3, e3);
}
