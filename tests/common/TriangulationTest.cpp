/*
 * Checks how CFEMRegionHelper cuts the inside of a closed curve into triangles, and how it answers
 * questions about points, direction and other regions. Typically a test builds nodes, lines and
 * arcs in a Model, joins them into a curve and constructs a region from it, which triangulates at
 * once; the CheckCCW tests pass lists of points and segments instead. The results are compared
 * with values obtained independently: known areas, the shoelace sum, an even-odd test and sines of
 * the arc steps. Model hands out raw pointers that die with it, so it is declared before the
 * regions that use them.
 */
#include "FEMCurve.h"
#include "FEMElementHelper.h"
#include "FEMNodeHelper.h"
#include "FEMRegionHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
const double Pi = 3.14159265358979323846;

// Bare coordinates without a number; Polygon numbers the nodes by their position in the list.
struct Point
{
    double x;
    double y;
};

// Points, segments and a curve built from them; owns the points and segments.
class Model
{
public:
    // The returned pointer stays valid while the vector grows, because reallocation moves the
    // unique_ptr and not the node. It ends with the Model. Numbers are not checked for duplicates,
    // so a test with several polygons picks separate ranges.
    CFEMNodeHelper* Node(int number, double x, double y)
    {
        nodes.push_back(std::make_unique<CFEMNodeHelper>(number, x, y));
        return nodes.back().get();
    }

    // The number is the count of segments so far plus one. Lines and arcs share this count, so a
    // model's segments are numbered 1, 2, 3 and so on across its curves.
    CFEMSegment* Line(CFEMNodeHelper* a, CFEMNodeHelper* b)
    {
        segments.push_back(std::make_unique<CFEMSegmentLine>(static_cast<int>(segments.size()) + 1, a, b));
        return segments.back().get();
    }

    // Takes the start, a middle point on the arc, and the end, in that order.
    CFEMSegment* Arc(CFEMNodeHelper* s, CFEMNodeHelper* m, CFEMNodeHelper* e)
    {
        segments.push_back(std::make_unique<CFEMSegmentArc>(static_cast<int>(segments.size()) + 1, s, m, e));
        return segments.back().get();
    }

    // A closed polygon of lines through the points in the given order (point numbers from first).
    CFEMCurve* Polygon(const std::vector<Point>& points, int first = 1)
    {
        std::vector<CFEMNodeHelper*> made;
        // With first = 10, four points become nodes 10 to 13.
        for (size_t i = 0; i < points.size(); ++i)
            made.push_back(Node(first + static_cast<int>(i), points[i].x, points[i].y));
        return PolygonOf(made);
    }

    // Joins existing nodes, so two polygons can share the same node objects, which the tests of
    // touching regions rely on. Each call still creates its own lines, even along a shared edge.
    CFEMCurve* PolygonOf(const std::vector<CFEMNodeHelper*>& points)
    {
        CFEMCurve* curve = NewCurve();
        // The remainder closes the polygon: with four points the last line runs from index 3 to (3
        // + 1) % 4 = 0. The 0 given to AddSegment walks the line from its start to its end;
        // ArcWalkedBackwardsRunsClockwise passes 1 for the opposite direction.
        for (size_t i = 0; i < points.size(); ++i)
            curve->AddSegment(Line(points[i], points[(i + 1) % points.size()]), 0);
        return curve;
    }

    CFEMCurve* NewCurve()
    {
        curves.push_back(std::make_unique<CFEMCurve>());
        return curves.back().get();
    }

private:
    // Members are destroyed in reverse order of declaration: curves, then segments, then nodes.
    // Keep this order so that nothing is destroyed before the objects that were built from it.
    std::vector<std::unique_ptr<CFEMNodeHelper>> nodes;
    std::vector<std::unique_ptr<CFEMSegment>> segments;
    std::vector<std::unique_ptr<CFEMCurve>> curves;
};

// Signed area: positive for counter-clockwise points, negative for clockwise ones, 0 for an empty
// list. For the unit square the four terms are 0, 1, 1 and 0, so the result is 2 / 2 = 1.
double ShoelaceArea(const std::vector<Point>& points)
{
    double sum = 0.0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2.0;
}

// Even-odd test, for points strictly inside or outside.
bool InsidePolygon(const std::vector<Point>& points, double x, double y)
{
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too. For an
    // empty list the subtraction wraps around, but the loop body never runs.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        const Point& a = points[i];
        const Point& b = points[j];
        // The first condition holds only if the edge's ends lie on different sides of the height
        // y, so b.y - a.y cannot be zero in the division. Since a point exactly at y counts as not
        // above, a ray passing through a corner is not counted twice where the outline crosses it.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// GetDoubleSquare gives twice the area, hence the halving. No absolute value is taken, so the
// tests check separately that single triangles are positive.
double TriangleAreaSum(const CFEMRegionHelper& region)
{
    double sum = 0.0;
    for (const CFEMElementHelper& triangle : region.ElementList)
        sum += triangle.GetDoubleSquare() / 2.0;
    return sum;
}

// Starts at (radius, 0) and goes counter-clockwise because the angle grows with i; n = 6 gives
// corners 60 degrees apart.
std::vector<Point> RegularPolygon(int n, double radius)
{
    std::vector<Point> points;
    for (int i = 0; i < n; ++i)
        points.push_back({radius * std::cos(2.0 * Pi * i / n), radius * std::sin(2.0 * Pi * i / n)});
    return points;
}

// Outer and inner corners alternate, starting with an outer one on the positive x axis. Five
// spikes give ten corners 36 degrees apart. With radii 1 and 0.4 the inner corners are reflex, so
// they cannot be cut off as triangles.
std::vector<Point> Star(int spikes, double outer, double inner)
{
    std::vector<Point> points;
    for (int i = 0; i < 2 * spikes; ++i)
    {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = Pi * i / spikes;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

// The area is worked out by hand from the shape, so that it checks both ShoelaceArea and the
// triangulation.
struct PolygonCase
{
    std::string name;
    std::vector<Point> points;
    double area;  // known area
};

// The points must run counter-clockwise, as the areas are positive and are compared with the
// signed shoelace sum. Several shapes have collinear points, where cutting off the middle one
// would give a triangle of zero area. The comb, for example, is a 5 by 3 rectangle less two slots
// of 1 by 2: 15 - 4 = 11.
std::vector<PolygonCase> PolygonCases()
{
    return {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 0.5},
        {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0},
        {"hexagon", RegularPolygon(6, 1.0), 1.5 * std::sqrt(3.0)},
        {"40-gon", RegularPolygon(40, 2.0), 20.0 * 4.0 * std::sin(2.0 * Pi / 40.0)},
        {"square with edge midpoints", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, 4.0},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0},
        {"U shape with collinear runs",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}}, 5.0},
        {"arrow", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 10.0},
        {"comb",
         {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 11.0},
        // Area of a star of five spikes: 10 triangles of the centre with sides 1 and 0.4 at 36 degrees.
        {"star", Star(5, 1.0, 0.4), 10.0 * 0.5 * 1.0 * 0.4 * std::sin(Pi / 5.0)},
        {"collinear points on a reflex side",
         {{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 2}, {2, 2}, {1, 2}, {1, 4}, {0, 4}}, 12.0},
    };
}
} // namespace

TEST(TriangulationTest, SimplePolygonsGiveNMinusTwoTrianglesOfTheirArea)
{
    for (const PolygonCase& c : PolygonCases())
    {
        SCOPED_TRACE(c.name);
        // Tests the table entry itself first: a mistyped point or a clockwise list stops here and
        // is not blamed on the triangulation.
        ASSERT_NEAR(c.area, ShoelaceArea(c.points), 1e-12);
        Model model;
        CFEMRegionHelper region(model.Polygon(c.points));
        // The constructor has already triangulated. Collinear points count like other corners: the
        // square with edge midpoints has 8 points and must give 6 triangles.
        ASSERT_EQ(static_cast<int>(c.points.size()) - 2, region.GetElementsCount());
        EXPECT_NEAR(c.area, TriangleAreaSum(region), 1e-12);
        for (size_t k = 0; k < region.ElementList.size(); ++k)
        {
            const CFEMElementHelper& t = region.ElementList[k];
            // Triangle numbers start at 1 and follow the list order.
            EXPECT_EQ(static_cast<int>(k) + 1, t.GetNumber());
            EXPECT_GT(t.GetDoubleSquare(), 0.0);
            // The centroid of a triangle with positive area lies strictly inside it, which suits
            // InsidePolygon. Count and total area alone could still match if one triangle covered
            // a notch and another part were left out.
            const double cx = (t.Point1.X + t.Point2.X + t.Point3.X) / 3.0;
            const double cy = (t.Point1.Y + t.Point2.Y + t.Point3.Y) / 3.0;
            EXPECT_TRUE(InsidePolygon(c.points, cx, cy)) << "triangle " << k + 1;
        }
    }
}

// Fixes the exact order of cutting and of the corners, not just the shape. The first triangle is
// 4, 1, 2, the corner at point 1 with its neighbours; without point 1 the remaining points are 2,
// 3, 4.
TEST(TriangulationTest, UnitSquareEars)
{
    Model model;
    CFEMRegionHelper region(model.Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(4, region.GetNodesCount());
    EXPECT_EQ(4, region.GetSegmentsCount());
    ASSERT_EQ(2, region.GetElementsCount());
    const CFEMElementHelper& first = region.ElementList[0];
    EXPECT_EQ(1, first.GetNumber());
    EXPECT_EQ(4, first.Point1.GetNumber());
    EXPECT_EQ(1, first.Point2.GetNumber());
    EXPECT_EQ(2, first.Point3.GetNumber());
    const CFEMElementHelper& second = region.ElementList[1];
    EXPECT_EQ(2, second.GetNumber());
    EXPECT_EQ(2, second.Point1.GetNumber());
    EXPECT_EQ(3, second.Point2.GetNumber());
    EXPECT_EQ(4, second.Point3.GetNumber());
    EXPECT_EQ(0.0, first.Point1.X);
    EXPECT_EQ(1.0, first.Point1.Y);
}

// The constructor made two triangles, and the explicit call adds the same number again without
// clearing the list. Numbering restarts at 1, so a number does not identify a triangle after this,
// and the area doubles from 1 to 2.
TEST(TriangulationTest, SecondTriangulationAppends)
{
    Model model;
    CFEMRegionHelper region(model.Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(1, region.TriangulateRegion());
    ASSERT_EQ(4, region.GetElementsCount());
    EXPECT_EQ(1, region.ElementList[2].GetNumber());
    EXPECT_EQ(2, region.ElementList[3].GetNumber());
    EXPECT_NEAR(2.0, TriangleAreaSum(region), 1e-12);
}

TEST(TriangulationTest, NoPolygonPointsNoTriangles)
{
    CFEMRegionHelper empty;
    EXPECT_EQ(0, empty.TriangulateRegion());
    EXPECT_EQ(0, empty.GetElementsCount());
    // Without triangles the answer is -1, as distinct from the 0 given for a point outside an
    // existing triangulation.
    EXPECT_EQ(-1, empty.PtInRegion(0.0, 0.0, 1e-8));
    // The cast picks the constructor that takes a curve.
    CFEMRegionHelper fromNull(static_cast<CFEMCurve*>(nullptr));
    EXPECT_EQ(0, fromNull.GetElementsCount());
    CFEMRegionHelper fromNullLists(nullptr, nullptr);
    EXPECT_EQ(0, fromNullLists.GetNodesCount());
    EXPECT_EQ(-1, fromNullLists.CheckCCW());
}

TEST(TriangulationTest, PolygonsWithoutEarsStopAtOnce)
{
    // A clockwise square has no counter-clockwise corner; a bow tie has ears only at two corners.
    Model model;
    CFEMRegionHelper clockwise(model.Polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(0, clockwise.GetElementsCount());
    // Returns 1 although no triangle results, while the empty region returns 0. The return value
    // therefore does not tell whether triangles were made.
    EXPECT_EQ(1, clockwise.TriangulateRegion());
    EXPECT_EQ(0, clockwise.GetElementsCount());
    EXPECT_EQ(-1, clockwise.PtInRegion(0.5, 0.5, 1e-8));

    // The edges (0, 0)-(1, 1) and (1, 0)-(0, 1) cross, so there is no proper inside and no area to
    // compare. The test asks merely that the work ends with no more than n - 2 = 2 triangles.
    CFEMRegionHelper bowTie(model.Polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 10));
    EXPECT_LE(bowTie.GetElementsCount(), 2);
}

TEST(TriangulationTest, ArcOf95DegreesGivesTenPoints)
{
    // Sector of the unit circle from 0 to 95 degrees: centre, ten arc points 9.5 degrees apart,
    // then the arc's end: twelve polygon points.
    Model model;
    CFEMNodeHelper* o = model.Node(1, 0.0, 0.0);
    CFEMNodeHelper* s = model.Node(2, 1.0, 0.0);
    const double half = 47.5 * Pi / 180.0;
    const double end = 95.0 * Pi / 180.0;
    CFEMNodeHelper* m = model.Node(3, std::cos(half), std::sin(half));
    CFEMNodeHelper* e = model.Node(4, std::cos(end), std::sin(end));
    CFEMCurve* curve = model.NewCurve();
    curve->AddSegment(model.Line(o, s), 0);
    curve->AddSegment(model.Arc(s, m, e), 0);
    curve->AddSegment(model.Line(e, o), 0);

    CFEMRegionHelper region(curve);
    // Twelve polygon points less two. The arc's middle node serves to define the arc; the points
    // on it come from the even division.
    ASSERT_EQ(10, region.GetElementsCount());
    const double step = 9.5 * Pi / 180.0;
    // The area is that of ten triangles with two sides of length 1 and 9.5 degrees between them,
    // slightly less than the true sector.
    EXPECT_NEAR(0.5 * 10.0 * std::sin(step), TriangleAreaSum(region), 1e-9);
    // Every corner is the centre or an arc point at a multiple of 9.5 degrees, or the end.
    for (const CFEMElementHelper& t : region.ElementList)
    {
        for (const CFEMNodeHelper* p : {&t.Point1, &t.Point2, &t.Point3})
        {
            const double r = std::hypot(p->X, p->Y);
            // The centre is a legitimate corner, but it would fail the check for radius 1.
            if (r < 1e-12)
                continue;
            EXPECT_NEAR(1.0, r, 1e-9);
            // The angles run from 0 to 95 degrees, below the jump of atan2 at 180, so k goes from
            // 0 to 10 and the arc's end counts as k = 10.
            const double k = std::atan2(p->Y, p->X) / step;
            EXPECT_NEAR(std::round(k), k, 1e-6);
        }
    }
    // The middle point is marked.
    ASSERT_EQ(4u, region.Marks.size());
    EXPECT_EQ(1, region.Marks[2]);
    EXPECT_EQ(0, region.Marks[0]);
}

TEST(TriangulationTest, ArcOfFiveDegreesGivesItsFirstPointOnly)
{
    Model model;
    CFEMNodeHelper* o = model.Node(1, 0.0, 0.0);
    CFEMNodeHelper* s = model.Node(2, 1.0, 0.0);
    const double half = 2.5 * Pi / 180.0;
    const double end = 5.0 * Pi / 180.0;
    CFEMNodeHelper* m = model.Node(3, std::cos(half), std::sin(half));
    CFEMNodeHelper* e = model.Node(4, std::cos(end), std::sin(end));
    CFEMCurve* curve = model.NewCurve();
    curve->AddSegment(model.Line(o, s), 0);
    curve->AddSegment(model.Arc(s, m, e), 0);
    curve->AddSegment(model.Line(e, o), 0);

    CFEMRegionHelper region(curve);
    // The arc is one chord, so the polygon is the centre, the start and the end. Had the middle
    // point been used as a corner, there would be two triangles.
    ASSERT_EQ(1, region.GetElementsCount());
    EXPECT_NEAR(0.5 * std::sin(end), TriangleAreaSum(region), 1e-12);
}

TEST(TriangulationTest, ArcWalkedBackwardsRunsClockwise)
{
    // The unit square without the quarter disc at the origin: the arc runs counter-clockwise from
    // (1, 0) to (0, 1) and is walked backwards from (0, 1). A quarter turn is a hair less than nine
    // steps of 10 degrees formed from the ten-decimal pi, so it gives nine chords of 10 degrees.
    Model model;
    CFEMNodeHelper* a = model.Node(1, 0.0, 1.0);
    CFEMNodeHelper* b = model.Node(2, 1.0, 0.0);
    CFEMNodeHelper* c = model.Node(3, 1.0, 1.0);
    CFEMNodeHelper* m = model.Node(4, std::sqrt(0.5), std::sqrt(0.5));
    CFEMSegment* arc = model.Arc(b, m, a);
    // The arc itself keeps b as its start; the reversal comes from the 1 passed to AddSegment
    // below.
    ASSERT_EQ(b, arc->GetStartPoint());
    CFEMCurve* curve = model.NewCurve();
    curve->AddSegment(arc, 1);
    curve->AddSegment(model.Line(b, c), 0);
    curve->AddSegment(model.Line(c, a), 0);

    CFEMRegionHelper region(curve);
    // Nine chords have ten end points; with the corner (1, 1) that makes 11 polygon points and so
    // 9 triangles.
    ASSERT_EQ(9, region.GetElementsCount());
    // The nine removed triangles have an area of 0.5 * sin(10 degrees) each, 4.5 * sin(10 degrees)
    // = 0.781 together, which leaves about 0.219 of the square.
    EXPECT_NEAR(1.0 - 4.5 * std::sin(10.0 * Pi / 180.0), TriangleAreaSum(region), 1e-9);
    for (const CFEMElementHelper& t : region.ElementList)
        EXPECT_GT(t.GetDoubleSquare(), 0.0);
    EXPECT_EQ(1, region.PtInRegion(0.9, 0.9, 1e-8));
    // This point lies in the removed quarter disc, within the square but not in the region.
    EXPECT_EQ(0, region.PtInRegion(0.2, 0.2, 1e-8));
    EXPECT_EQ(0, region.PtInRegion(2.0, 2.0, 1e-8));
}

TEST(TriangulationTest, PointInRegion)
{
    Model model;
    CFEMRegionHelper square(model.Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    struct Case { double x; double y; int expected; };
    // The boundary belongs to the region. (0.5, 0.5) and (0.25, 0.75) lie on the diagonal shared
    // by the two triangles, where a gap would show. The points 1e-9 beyond an edge must give 0, so
    // the 1e-8 passed below does not widen the region by that distance.
    const Case cases[] = {
        {0.5, 0.5, 1}, {0.5, 0.0, 1}, {1.0, 1.0, 1}, {0.0, 0.3, 1}, {0.25, 0.75, 1},
        {1.5, 0.5, 0}, {-1e-9, 0.5, 0}, {0.5, 1.0 + 1e-9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, square.PtInRegion(c.x, c.y, 1e-8)) << c.x << " " << c.y;

    CFEMRegionHelper lShape(model.Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 10));
    EXPECT_EQ(1, lShape.PtInRegion(0.5, 1.5, 1e-8));
    EXPECT_EQ(1, lShape.PtInRegion(1.5, 0.5, 1e-8));
    // (1.5, 1.5) is in the notch of the L, inside its bounding box but outside the polygon.
    EXPECT_EQ(0, lShape.PtInRegion(1.5, 1.5, 1e-8));
}

// Expects 1 for counter-clockwise, 0 for clockwise and -1 for fewer than three points. The lists
// are passed without segments, so the points alone decide.
TEST(TriangulationTest, CheckCCWOfPointLists)
{
    Model model;
    CFEMNodeHelper* a = model.Node(1, 0.0, 0.0);
    CFEMNodeHelper* b = model.Node(2, 1.0, 0.0);
    CFEMNodeHelper* c = model.Node(3, 1.0, 1.0);
    CFEMNodeHelper* d = model.Node(4, 0.0, 1.0);
    std::vector<CFEMNodeHelper*> ccw = {a, b, c, d};
    std::vector<CFEMNodeHelper*> cw = {a, d, c, b};
    std::vector<CFEMNodeHelper*> two = {a, b};
    std::vector<CFEMSegment*> none;
    EXPECT_EQ(1, CFEMRegionHelper(&ccw, &none).CheckCCW());
    EXPECT_EQ(0, CFEMRegionHelper(&cw, &none).CheckCCW());
    EXPECT_EQ(-1, CFEMRegionHelper(&two, &none).CheckCCW());

    // The lowest point is (1, 0) here (largest x among the lowest); a concave list still answers.
    CFEMNodeHelper* e = model.Node(5, 0.5, 0.5);
    std::vector<CFEMNodeHelper*> concave = {a, b, c, e, d};
    EXPECT_EQ(1, CFEMRegionHelper(&concave, &none).CheckCCW());
    std::vector<CFEMNodeHelper*> concaveBack = {d, e, c, b, a};
    EXPECT_EQ(0, CFEMRegionHelper(&concaveBack, &none).CheckCCW());
}

TEST(TriangulationTest, CheckCCWOfTwoArcsMeetingAtTheBottom)
{
    // Circles of two half arcs meeting at the lowest point; for the tiny circle the offset along
    // each arc is limited to a quarter of its sweep.
    for (double radius : {1.0, 1e-4})
    {
        SCOPED_TRACE(radius);
        Model model;
        CFEMNodeHelper* bottom = model.Node(1, 0.0, -radius);
        CFEMNodeHelper* right = model.Node(2, radius, 0.0);
        CFEMNodeHelper* top = model.Node(3, 0.0, radius);
        CFEMNodeHelper* left = model.Node(4, -radius, 0.0);
        // The same arcs serve both lists below, so the answer has to follow the order of the
        // points and not the direction in which the arcs were made.
        std::vector<CFEMSegment*> arcs = {model.Arc(bottom, right, top), model.Arc(top, left, bottom)};
        std::vector<CFEMNodeHelper*> ccw = {bottom, right, top, left};
        std::vector<CFEMNodeHelper*> cw = {bottom, left, top, right};
        EXPECT_EQ(1, CFEMRegionHelper(&ccw, &arcs).CheckCCW());
        EXPECT_EQ(0, CFEMRegionHelper(&cw, &arcs).CheckCCW());
    }
}

TEST(TriangulationTest, CurveTurnedCounterClockwiseTriangulates)
{
    // A clockwise concave polygon: after SetCCW its triangles have positive area adding up to it.
    const std::vector<Point> clockwise = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    Model model;
    CFEMCurve* curve = model.Polygon(clockwise);
    // Must come before the region is built, as the constructor triangulates the curve in its
    // current direction and a clockwise one gives no triangles. The result 0 belongs to a curve
    // that was clockwise when called.
    EXPECT_EQ(0, curve->SetCCW());
    CFEMRegionHelper region(curve);
    ASSERT_EQ(4, region.GetElementsCount());
    for (const CFEMElementHelper& t : region.ElementList)
        EXPECT_GT(t.GetDoubleSquare(), 0.0);
    // The shoelace sum of the clockwise list is -3, hence the minus sign.
    EXPECT_NEAR(-ShoelaceArea(clockwise), TriangleAreaSum(region), 1e-12);
    EXPECT_NEAR(3.0, TriangleAreaSum(region), 1e-12);
}

TEST(TriangulationTest, InteriorOfNestedAndTouchingRegions)
{
    Model model;
    CFEMRegionHelper large(model.Polygon({{0, 0}, {3, 0}, {3, 3}, {0, 3}}, 1));
    CFEMRegionHelper small(model.Polygon({{1, 1}, {2, 1}, {2, 2}, {1, 2}}, 5));
    EXPECT_EQ(1, small.CheckInteriorRegion(&large));
    // The relation is one-way: the corners of the large square lie outside the small one.
    EXPECT_EQ(-1, large.CheckInteriorRegion(&small));
    EXPECT_EQ(-1, small.CheckInteriorRegion(nullptr));

    // Two rectangles sharing the points of one edge.
    CFEMNodeHelper* a = model.Node(11, 0.0, 0.0);
    CFEMNodeHelper* b = model.Node(12, 1.0, 0.0);
    CFEMNodeHelper* c = model.Node(13, 1.0, 1.0);
    CFEMNodeHelper* d = model.Node(14, 0.0, 1.0);
    CFEMNodeHelper* e = model.Node(15, 2.0, 0.0);
    CFEMNodeHelper* f = model.Node(16, 2.0, 1.0);
    CFEMRegionHelper leftRect(model.PolygonOf({a, b, c, d}));
    CFEMRegionHelper rightRect(model.PolygonOf({b, e, f, c}));
    // Points b and c are on the border of both rectangles, where PtInRegion would answer 1. They
    // must not make neighbours count as nested.
    EXPECT_EQ(-1, leftRect.CheckInteriorRegion(&rightRect));
    EXPECT_EQ(-1, rightRect.CheckInteriorRegion(&leftRect));

    // A rectangle of the same points as the left one but reaching into the right one.
    CFEMNodeHelper* g = model.Node(17, 1.5, 0.5);
    CFEMRegionHelper reaching(model.PolygonOf({a, b, g, c, d}));
    // Here g = (1.5, 0.5) lies in the right rectangle while a and d do not, and the answer is
    // still 1. A result of 1 therefore does not mean that the whole region is contained.
    EXPECT_EQ(1, reaching.CheckInteriorRegion(&rightRect));

    // Without triangles there is no answer.
    CFEMRegionHelper empty;
    EXPECT_EQ(-1, small.CheckInteriorRegion(&empty));
    EXPECT_EQ(-1, empty.CheckInteriorRegion(&large));
}

TEST(TriangulationTest, ArcMiddlePointsDoNotPlaceARegion)
{
    // Half disc whose arc middle point (0, 1) lies in a square above it; its other points do not.
    Model model;
    CFEMNodeHelper* left = model.Node(1, -1.0, 0.0);
    CFEMNodeHelper* right = model.Node(2, 1.0, 0.0);
    CFEMNodeHelper* apex = model.Node(3, 0.0, 1.0);
    CFEMCurve* half = model.NewCurve();
    half->AddSegment(model.Line(left, right), 0);
    half->AddSegment(model.Arc(right, apex, left), 0);
    CFEMRegionHelper halfDisc(half);
    CFEMRegionHelper square(model.Polygon({{-0.5, 0.8}, {0.5, 0.8}, {0.5, 1.5}, {-0.5, 1.5}}, 4));
    // Confirms the premise: the middle point does lie in the square, so the -1 below shows that it
    // was left out of the decision.
    ASSERT_EQ(1, square.PtInRegion(0.0, 1.0, 1e-8));
    EXPECT_EQ(-1, halfDisc.CheckInteriorRegion(&square));
    EXPECT_EQ(1, square.CheckInteriorRegion(&halfDisc));  // (-0.5, 0.8) lies in the half disc
    // The chords lie inside the arc, so the sum falls short of the half disc. With 18 chords of 10
    // degrees it is 9 * sin(10 degrees) = 1.563 against 1.571, which is why the tolerance is wide.
    EXPECT_NEAR(Pi / 2.0, TriangleAreaSum(halfDisc), 0.01);
}

TEST(TriangulationTest, CrossRegion)
{
    Model model;
    CFEMRegionHelper large(model.Polygon({{0, 0}, {3, 0}, {3, 3}, {0, 3}}, 1));
    CFEMRegionHelper small(model.Polygon({{1, 1}, {2, 1}, {2, 2}, {1, 2}}, 5));
    CFEMRegionHelper apart(model.Polygon({{5, 5}, {6, 5}, {6, 6}, {5, 6}}, 9));
    // As with CheckInteriorRegion, the order matters: the small square has its corners in the
    // large one, but not the other way round.
    EXPECT_EQ(1, small.CheckCrossRegion(&large));
    EXPECT_EQ(-1, large.CheckCrossRegion(&small));
    EXPECT_EQ(-1, apart.CheckCrossRegion(&large));

    CFEMNodeHelper* a = model.Node(21, 0.0, 0.0);
    CFEMNodeHelper* b = model.Node(22, 1.0, 0.0);
    CFEMNodeHelper* c = model.Node(23, 1.0, 1.0);
    CFEMNodeHelper* d = model.Node(24, 0.0, 1.0);
    CFEMNodeHelper* e = model.Node(25, 2.0, 0.0);
    CFEMNodeHelper* f = model.Node(26, 2.0, 1.0);
    CFEMRegionHelper leftRect(model.PolygonOf({a, b, c, d}));
    CFEMRegionHelper rightRect(model.PolygonOf({b, e, f, c}));
    // A second curve through the same node objects, so each of its points is shared with leftRect.
    CFEMRegionHelper sameAsLeft(model.PolygonOf({a, b, c, d}));
    // CheckInteriorRegion answers -1 for this same pair; here touching neighbours get their own
    // value, 0, and -1 is left for regions that neither share points nor reach into the other.
    EXPECT_EQ(0, leftRect.CheckCrossRegion(&rightRect));   // shares points, lies outside
    EXPECT_EQ(1, leftRect.CheckCrossRegion(&sameAsLeft));  // every point shared, lies inside
    CFEMRegionHelper empty;
    EXPECT_EQ(-1, empty.CheckCrossRegion(&large));
    EXPECT_EQ(-1, large.CheckCrossRegion(&empty));
}

TEST(TriangulationTest, CopiesAreIndependent)
{
    Model model;
    // Held by pointer so that it can be destroyed before the copies are examined.
    auto original = std::make_unique<CFEMRegionHelper>(model.Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    original->SetNumber(8);
    original->Marks[0] = 1;
    CFEMRegionHelper copy(*original);
    // Constructed empty first, so that the next line runs the assignment operator and not the copy
    // constructor.
    CFEMRegionHelper assigned;
    assigned = *original;
    // From here on the copies must stand on their own; triangles or marks still belonging to the
    // original would be gone. The Model, with its nodes and curve, stays alive.
    original.reset();
    for (CFEMRegionHelper* region : {&copy, &assigned})
    {
        EXPECT_EQ(8, region->GetNumber());
        EXPECT_EQ(2, region->GetElementsCount());
        EXPECT_EQ(4, region->GetNodesCount());
        ASSERT_EQ(4u, region->Marks.size());
        EXPECT_EQ(1, region->Marks[0]);
        EXPECT_EQ(1, region->PtInRegion(0.5, 0.5, 1e-8));
    }
    // Changing one copy must not show in the other, which would happen if they shared their marks.
    copy.Marks[0] = 0;
    EXPECT_EQ(1, assigned.Marks[0]);
}
