/*
 * Checks how CFEMGeometryAnalyser turns drawn lines and arcs into split, numbered segments and
 * closed curves with a region each. The tests draw into a ModelDrawing, run AnalyseGeometry on its
 * model in place, and read the result from the model's lists. Shared helpers check the numbering
 * and the links of a finished model and reduce its faces to sorted areas, so that most checks do
 * not depend on the order in which faces are found. The settings and the marked and origin lists
 * are handed over as pointers and must outlive the analyser's use of them. AnalyseGeometry returns
 * 0 on success, 1 for open segments that were to be reported, and 2 for crossings found with
 * splitting off.
 */
#include "FEMCurve.h"
#include "FEMGeometryAnalyser.h"
#include "FEMGeometryAnalyserData.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "ModelDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

const double kPi = 3.14159265358979323846;

// A 3 x 3 grid of unit squares drawn as four long lines each way, every square cut by a diagonal.
void GridWithDiagonals(ModelDrawing& d)
{
    // The bound is inclusive: four lines each way enclose three squares each way. The lines cross
    // without shared nodes in the drawing, so the analyser has to cut each into three.
    for (int i = 0; i <= 3; ++i)
    {
        d.Line(0.0, i, 3.0, i);
        d.Line(i, 0.0, i, 3.0);
    }
    // The diagonals meet the grid lines only at grid points and stay whole. Together that makes 8
    // * 3 + 9 = 33 segments and 18 triangles of area 0.5.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            d.Line(i, j, i + 1.0, j + 1.0);
}

// Upper half of the unit circle, its diameter, and a radius from the centre to the apex.
void SemicircleWithRadius(ModelDrawing& d)
{
    const int right = d.Node(1.0, 0.0);
    const int apex = d.Node(0.0, 1.0);
    const int left = d.Node(-1.0, 0.0);
    d.Arc(right, apex, left);
    // Drawn as one line, so the radius starting at its middle has to cut it. With the arc cut at
    // the apex, the result is 2 + 2 + 1 = 5 segments.
    d.Line(left, right);
    d.Line(0.0, 0.0, 0.0, 1.0);  // both ends on fresh nodes: the apex one merges with the arc's middle
}

// A figure whose lowest node starts an arc (tangent 10 degrees, chord to its middle 32.5 degrees)
// and a line at 20 degrees: the arc leaves first, so the face between arc and line is traced first.
void ArcAndLineFromTheLowestNode(ModelDrawing& d, bool arcDrawnBackwards)
{
    const double deg = kPi / 180.0;
    const double r = 2.0;
    // The centre lies 2 away from the origin at 100 degrees, so the origin is on the circle at -80
    // degrees. The tangent there is at -80 + 90 = 10 degrees.
    const double cx = r * std::cos(100.0 * deg), cy = r * std::sin(100.0 * deg);
    const int o = d.Node(0.0, 0.0);
    // The arc runs from -80 to 10 degrees and -35 is halfway. The chord to this point turns off
    // the tangent by half of the 45 degrees covered, 22.5, which gives the 32.5.
    const int m = d.Node(cx + r * std::cos(-35.0 * deg), cy + r * std::sin(-35.0 * deg));
    const int b = d.Node(cx + r * std::cos(10.0 * deg), cy + r * std::sin(10.0 * deg));
    // At 20 degrees the line lies between tangent and chord, so the two ways of measuring the
    // arc's direction give opposite orders.
    const int a = d.Node(0.6 * std::cos(20.0 * deg), 0.6 * std::sin(20.0 * deg));
    const int top = d.Node(-0.2, 1.2);
    // The same shape with the lowest node as the arc's last node, so the tangent has to be taken
    // at either end.
    if (arcDrawnBackwards)
        d.Arc(b, m, o);
    else
        d.Arc(o, m, b);
    d.Line(o, a);
    d.Line(a, b);
    d.Line(a, top);
    d.Line(top, o);
}

// Faces are recognised by area because their numbers depend on the tracing order. No face has area
// 0, so a parent area of 0 can stand for "no parent".
struct Expected
{
    double area;        // of the curve
    double parentArea;  // of its parent curve, 0 without one
};

// One drawing with the faces and the segment count expected from it. The faces may be listed in
// any order, as both sides are sorted before comparing.
struct Case
{
    std::string name;
    std::function<void(ModelDrawing&)> draw;
    std::vector<Expected> curves;
    int segments;  // after the analysis
};

// Every curve: closed, counter-clockwise, numbered in list order, with its own region.
void ExpectCleanModel(CFEMInputData& model, bool counterClockwise = true)
{
    // Numbers start at 1, so the object at index i carries number i + 1.
    for (size_t i = 0; i < model.NodeList.size(); ++i)
        EXPECT_EQ(model.NodeList[i]->GetNumber(), static_cast<int>(i) + 1);
    for (size_t i = 0; i < model.SegmentList.size(); ++i)
    {
        CFEMSegment* s = model.SegmentList[i];
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetNumber(), static_cast<int>(i) + 1);
        std::vector<CFEMNodeHelper*> nodes;
        s->GetNodes(&nodes);
        // Compares pointers, not coordinates: a segment still holding a node that was merged away
        // would fail here even if the position were the same.
        for (CFEMNodeHelper* node : nodes)
            EXPECT_EQ(model.NodeList[node->GetNumber() - 1], node);
    }
    // Equal sizes are needed before the loop can index both lists with i.
    ASSERT_EQ(model.RegionList.size(), model.CurveList.size());
    for (size_t i = 0; i < model.CurveList.size(); ++i)
    {
        CFEMCurve* c = model.CurveList[i];
        EXPECT_EQ(c->GetNumber(), static_cast<int>(i) + 1);
        EXPECT_TRUE(CurveIsClosedChain(c)) << "curve " << i + 1;
        // Switched off by the one test in which a face is known to come out clockwise.
        if (counterClockwise)
        {
            // The area is signed, and positive means counter-clockwise.
            EXPECT_GT(CurveArea(c), 0.0) << "curve " << i + 1;
        }
        // Curves and regions are paired by position as well as by pointer and number.
        EXPECT_EQ(c->Region, model.RegionList[i]);
        CFEMRegion* region = model.RegionList[i];
        EXPECT_EQ(region->GetNumber(), c->GetNumber());
        // A new region starts with neutral values: 1 for the four material properties and 0 for
        // source, coefficient and value.
        EXPECT_EQ(region->GetEps(), 1.0);
        EXPECT_EQ(region->GetMu(), 1.0);
        EXPECT_EQ(region->GetSigma(), 1.0);
        EXPECT_EQ(region->GetLambda(), 1.0);
        EXPECT_EQ(region->GetSource(), 0.0);
        EXPECT_EQ(region->GetCoef(), 0.0);
        EXPECT_EQ(region->GetValue(), 0.0);
    }
}

// Describes each curve by its own area and its parent's, sorted, so that two models can be
// compared without regard to numbering.
std::vector<std::pair<double, double>> AreasAndParents(CFEMInputData& model)
{
    std::vector<std::pair<double, double>> result;
    for (CFEMCurve* c : model.CurveList)
        result.emplace_back(CurveArea(c), c->Parent != nullptr ? CurveArea(c->Parent) : 0.0);
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace

TEST(AnalyserTest, DrawingsGiveTheirFacesAndParents)
{
    const double quarterDisc = kPi / 4.0;
    // Each half of the lens is a circular segment cut 0.5 from its centre: 1.0472 - 0.4330 =
    // 0.6142. The lens is therefore about 1.2284, and each remaining crescent 3.1416 - 1.2284 =
    // 1.9132.
    const double lens = 2.0 * (std::acos(0.5) - 0.5 * std::sqrt(0.75));  // unit circles 1 apart
    const std::vector<Case> cases = {
        {"empty model", [](ModelDrawing&) {}, {}, 0},
        {"nodes only", [](ModelDrawing& d) { d.Node(0, 0); d.Node(1, 1); }, {}, 0},
        {"rectangle", [](ModelDrawing& d) { d.Rectangle(0, 0, 2, 1); }, {{2, 0}}, 4},
        {"square in square",
         [](ModelDrawing& d) {
             // The outer face counts 16, not 15: a curve's area is that of its outline, and an
             // inner curve is not subtracted.
             d.Rectangle(0, 0, 4, 4);
             d.Rectangle(1, 1, 2, 2);
         },
         {{1, 16}, {16, 0}},
         8},
        {"three levels",
         [](ModelDrawing& d) {
             // The innermost square is drawn first, so nesting cannot follow from drawing order.
             // Its expected parent is the nearest one around it, area 4, not the outermost of 16.
             d.Rectangle(1.5, 1.5, 2.5, 2.5);
             d.Rectangle(0, 0, 4, 4);
             d.Rectangle(1, 1, 3, 3);
         },
         {{1, 4}, {4, 16}, {16, 0}},
         12},
        {"3x3 grid cut by diagonals", GridWithDiagonals, std::vector<Expected>(18, {0.5, 0}), 33},
        {"semicircle with diameter and radius to the apex", SemicircleWithRadius,
         {{quarterDisc, 0}, {quarterDisc, 0}},
         5},
        {"stem touching two lines",
         [](ModelDrawing& d) {
             // The stem's ends lie in the middle of the top and bottom sides, which are cut in
             // two: 4 + 2 + 1 = 7 segments.
             d.Rectangle(0, 0, 4, 2);
             d.Line(2, 0, 2, 2);
         },
         {{4, 0}, {4, 0}},
         7},
        {"stem touching a slanted line",
         [](ModelDrawing& d) {
             // The second line ends at (2, 2), the middle of the slanted side. It halves the area
             // of 8 and raises the count to 5.
             d.Polygon({{0, 0}, {4, 0}, {4, 4}});
             d.Line(4, 0, 2, 2);
         },
         {{4, 0}, {4, 0}},
         5},
        {"squares sharing a side",
         [](ModelDrawing& d) {
             // The common side is drawn twice and must remain once, so 8 segments become 7.
             d.Rectangle(0, 0, 1, 1);
             d.Rectangle(1, 0, 2, 1);
         },
         {{1, 0}, {1, 0}},
         7},
        {"squares touching at a corner",
         [](ModelDrawing& d) {
             // A shared corner merges two nodes but no segment, and neither square becomes the
             // other's parent.
             d.Rectangle(0, 0, 1, 1);
             d.Rectangle(1, 1, 2, 2);
         },
         {{1, 0}, {1, 0}},
         8},
        {"square standing on part of a side",
         [](ModelDrawing& d) {
             // The long top side is cut in three, and its middle piece merges with the small
             // square's bottom: 3 + 3 + 3 = 9 segments.
             d.Rectangle(0, 0, 3, 1);
             d.Rectangle(1, 1, 2, 2);
         },
         {{1, 0}, {3, 0}},
         9},
        {"circle touching the inside of a square",
         [](ModelDrawing& d) {
             // The circle has radius 0.5, so its area is also pi / 4. It touches the bottom side
             // at (1, 0) and cuts it, giving 5 + 2 segments, yet it still counts as inside the
             // square.
             d.Rectangle(0, 0, 2, 2);
             const int bottom = d.Node(1, 0), top = d.Node(1, 1);
             d.Arc(bottom, d.Node(1.5, 0.5), top);
             d.Arc(top, d.Node(0.5, 0.5), bottom);
         },
         {{quarterDisc, 4}, {4, 0}},
         7},
        {"circle in a square",
         [](ModelDrawing& d) {
             d.Rectangle(-2, -2, 2, 2);
             const int right = d.Node(1, 0), left = d.Node(-1, 0);
             d.Arc(right, d.Node(0, 1), left);
             d.Arc(left, d.Node(0, -1), right);
         },
         {{kPi, 16}, {16, 0}},
         6},
        {"overlapping circles",
         [](ModelDrawing& d) {
             // The circles cross at x = 0.5, once above and once below the axis. Each of the four
             // arcs is cut once, which makes 8.
             for (double cx : {0.0, 1.0})
             {
                 const int right = d.Node(cx + 1, 0), left = d.Node(cx - 1, 0);
                 d.Arc(right, d.Node(cx, 1), left);
                 d.Arc(left, d.Node(cx, -1), right);
             }
         },
         {{lens, 0}, {kPi - lens, 0}, {kPi - lens, 0}},
         8},
        {"overlapping rectangles",
         [](ModelDrawing& d) {
             // The sides cross at (2, 1) and (1, 2). Four sides are cut in two, so 8 segments
             // become 12, and the faces are the overlap of 1 and two remainders of 4 - 1 = 3.
             d.Rectangle(0, 0, 2, 2);
             d.Rectangle(1, 1, 3, 3);
         },
         {{1, 0}, {3, 0}, {3, 0}},
         12},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ModelDrawing d;
        c.draw(d);
        // Default settings split crossings but do not remove open segments, so a result of 0 also
        // shows that no open segment was found.
        CFEMGeometryAnalyserData settings;
        std::vector<int> marked, origin;
        CFEMGeometryAnalyser analyser(&settings, &marked, &origin);
        ASSERT_EQ(analyser.AnalyseGeometry(&d.model), 0);
        ExpectCleanModel(d.model);
        EXPECT_EQ(static_cast<int>(d.model.SegmentList.size()), c.segments);
        // The origin list has one entry for each segment of the finished model.
        EXPECT_EQ(origin.size(), d.model.SegmentList.size());
        std::vector<std::pair<double, double>> want;
        for (const Expected& e : c.curves)
            want.emplace_back(e.area, e.parentArea);
        std::sort(want.begin(), want.end());
        const std::vector<std::pair<double, double>> got = AreasAndParents(d.model);
        // Must hold before the loop indexes both lists with i.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_NEAR(got[i].first, want[i].first, 1e-9);
            EXPECT_NEAR(got[i].second, want[i].second, 1e-9);
        }
    }
}

TEST(AnalyserTest, FirstEdgeFollowsTheArcTangent)
{
    // Both drawing directions have to give the same two faces in the same order.
    for (bool backwards : {false, true})
    {
        SCOPED_TRACE(backwards ? "arc drawn backwards" : "arc drawn forwards");
        ModelDrawing d;
        ArcAndLineFromTheLowestNode(d, backwards);
        CFEMGeometryAnalyser analyser;
        ASSERT_EQ(analyser.AnalyseGeometry(&d.model), 0);
        ASSERT_EQ(d.model.CurveList.size(), 2u);
        // Chosen by the chord, the line would leave first and the second face would take in the first.
        const CFEMCurve* first = d.model.CurveList[0];
        const CFEMCurve* second = d.model.CurveList[1];
        EXPECT_EQ(first->SegmentList.size(), 3u);
        // Line, line and line. An outline that had taken in the first face would have four
        // segments: the arc, the two lines that meet at a, and the one from top.
        EXPECT_EQ(second->SegmentList.size(), 3u);
        // Type 2 is the arc; the drawing has just one, and it belongs to the face between arc and
        // line.
        const bool firstHasArc = std::any_of(first->SegmentList.begin(), first->SegmentList.end(),
                                             [](CFEMSegment* s) { return s->GetType() == 2; });
        EXPECT_TRUE(firstHasArc);
        EXPECT_EQ(d.model.SegmentList.size(), 5u);
        // The orientation of the face between arc and line is left out: judged at its lowest
        // node by the chords there, it comes out clockwise.
        ExpectCleanModel(d.model, false);
    }
}

TEST(AnalyserTest, TJunctionSplitsAndTheOriginListNamesThePiecesTwice)
{
    ModelDrawing d;
    d.Rectangle(0, 0, 4, 2);  // segments 1 to 4; 1 is the bottom side, 3 the top side
    d.Line(2, 0, 2, 2);       // segment 5 ends on the middles of 1 and 3
    CFEMGeometryAnalyserData settings;
    std::vector<int> marked, origin;
    CFEMGeometryAnalyser analyser(&settings, &marked, &origin);
    ASSERT_EQ(analyser.AnalyseGeometry(&d.model), 0);
    // Sorted because the order of the finished segments is not what is tested here.
    std::vector<int> sorted = origin;
    std::sort(sorted.begin(), sorted.end());
    // Sides 1 and 3 are each cut at x = 2, so their numbers appear twice; the uncut 2, 4 and 5
    // appear once. The seven entries are the seven finished segments.
    EXPECT_EQ(sorted, (std::vector<int>{1, 1, 2, 3, 3, 4, 5}));
}

TEST(AnalyserTest, OpenSegmentsAreRemovedOrReported)
{
    struct OpenCase
    {
        std::string name;
        std::function<void(ModelDrawing&)> draw;
        int offending;      // number of the open segment in the drawing
        double x1, y1, x2, y2;  // its end points
        size_t curves;      // after removal
        size_t segments;    // after removal
    };
    const std::vector<OpenCase> cases = {
        {"line hanging off a corner",
         [](ModelDrawing& d) {
             // The rectangle takes numbers 1 to 4, so the hanging line is 5. Only its end at (2,
             // 1) touches anything.
             d.Rectangle(0, 0, 2, 1);
             d.Line(d.Node(2, 1), d.Node(3, 2));
         },
         5, 2, 1, 3, 2, 1, 4},
        {"two rectangles joined by a line",
         [](ModelDrawing& d) {
             // Both ends of this line touch a rectangle, yet it bounds no face and so counts as
             // open. It still cuts the two sides it touches, and those cuts remain after its
             // removal: 5 + 5 = 10 segments.
             d.Rectangle(0, 0, 1, 1);
             d.Line(d.Node(1, 0.5), d.Node(3, 0.5));
             d.Rectangle(3, 0, 4, 1);
         },
         5, 1, 0.5, 3, 0.5, 2, 10},
    };
    for (const OpenCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            // Removal off with a marked list: reported, nothing built.
            ModelDrawing d;
            c.draw(d);
            CFEMGeometryAnalyserData settings;
            settings.RemoveOpenSegments = false;
            // The old entry has to disappear: the size check below expects the open segment's
            // number alone.
            std::vector<int> marked = {99};
            CFEMGeometryAnalyser analyser(&settings, &marked);
            EXPECT_EQ(analyser.AnalyseGeometry(&d.model), 1);
            // The marked numbers are those of the model after the analysis.
            ASSERT_EQ(marked.size(), 1u);
            // These bounds make the lookup on the line after them valid. Numbers start at 1, hence
            // the index marked[0] - 1.
            ASSERT_GE(marked[0], 1);
            ASSERT_LE(marked[0], static_cast<int>(d.model.SegmentList.size()));
            CFEMSegment* open = d.model.SegmentList[marked[0] - 1];
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // A bounding box does not depend on which end comes first, so it is compared with the
            // smaller and larger of the expected coordinates.
            open->GetMinMax(x0, y0, x1, y1);
            EXPECT_EQ(x0, std::min(c.x1, c.x2));
            EXPECT_EQ(x1, std::max(c.x1, c.x2));
            EXPECT_EQ(y0, std::min(c.y1, c.y2));
            EXPECT_EQ(y1, std::max(c.y1, c.y2));
            EXPECT_TRUE(d.model.CurveList.empty());
            EXPECT_TRUE(d.model.RegionList.empty());
        }
        {
            // Removal on: the open segment goes and the rest is renumbered.
            ModelDrawing d;
            c.draw(d);
            CFEMGeometryAnalyserData settings;
            settings.RemoveOpenSegments = true;
            std::vector<int> marked, origin;
            CFEMGeometryAnalyser analyser(&settings, &marked, &origin);
            EXPECT_EQ(analyser.AnalyseGeometry(&d.model), 0);
            EXPECT_EQ(d.model.CurveList.size(), c.curves);
            EXPECT_EQ(d.model.SegmentList.size(), c.segments);
            // No finished segment may trace back to the removed line.
            EXPECT_EQ(std::count(origin.begin(), origin.end(), c.offending), 0);
            ExpectCleanModel(d.model);
        }
        {
            // No settings: removal on.
            ModelDrawing d;
            c.draw(d);
            // A missing settings object is not the same as a default one: a default
            // CFEMGeometryAnalyserData has removal off.
            CFEMGeometryAnalyser analyser;
            EXPECT_EQ(analyser.AnalyseGeometry(&d.model), 0);
            EXPECT_EQ(d.model.CurveList.size(), c.curves);
        }
    }
}

TEST(AnalyserTest, CheckPassReportsCrossingsAndBuildsNothing)
{
    ModelDrawing d;
    d.Rectangle(0, 0, 2, 2);  // 1 bottom, 2 right, 3 top, 4 left
    d.Rectangle(1, 1, 3, 3);  // 5 bottom, 6 right, 7 top, 8 left
    CFEMGeometryAnalyserData settings;
    // With splitting off the analyser only looks for crossings.
    settings.SplitCrossings = false;
    std::vector<int> marked, origin;
    CFEMGeometryAnalyser analyser(&settings, &marked, &origin);
    EXPECT_EQ(analyser.AnalyseGeometry(&d.model), 2);
    std::sort(marked.begin(), marked.end());
    // The bottom of the second square crosses the right side of the first at (2, 1), segments 5
    // and 2. Its left side crosses the top at (1, 2), segments 8 and 3.
    EXPECT_EQ(marked, (std::vector<int>{2, 3, 5, 8}));
    // The drawing is left as it was; splitting would have given 10 nodes and 12 segments.
    EXPECT_EQ(d.model.NodeList.size(), 8u);
    EXPECT_EQ(d.model.SegmentList.size(), 8u);
    EXPECT_TRUE(d.model.CurveList.empty());
}

TEST(AnalyserTest, AnalysingTheOutputAgainChangesNothing)
{
    const std::vector<std::function<void(ModelDrawing&)>> drawings = {
        GridWithDiagonals,
        SemicircleWithRadius,
        [](ModelDrawing& d) {
            d.Rectangle(0, 0, 4, 4);
            d.Rectangle(1, 1, 3, 3);
            // Shares a corner and parts of two sides with the large square and crosses the middle
            // one, so the first pass has to merge as well as split.
            d.Rectangle(0, 0, 2, 2);
        },
    };
    // The model as nodes in order, segments by their node numbers, and curves by their
    // segments (named by node numbers), directions and parents. The order of the segment list
    // itself is the order in which segments leave the builder's box tree, which a second pass
    // may permute; no segment, node, curve or region changes.
    struct Snapshot
    {
        // Kept in list order and compared exactly. The other two lists name nodes by number, which
        // means something only if the numbering is unchanged.
        std::vector<std::pair<double, double>> nodes;
        std::vector<std::vector<int>> segments;  // type, then node numbers; sorted
        std::vector<std::vector<int>> curves;    // number, parent, region, then per segment its key and direction
        bool operator==(const Snapshot& o) const
        {
            return nodes == o.nodes && segments == o.segments && curves == o.curves;
        }
    };
    // Names a segment by its type and node numbers, so it can be recognised even if its own number
    // has changed.
    auto key = [](CFEMSegment* seg) {
        std::vector<CFEMNodeHelper*> nodes;
        seg->GetNodes(&nodes);
        std::vector<int> row = {seg->GetType()};
        for (CFEMNodeHelper* n : nodes)
            row.push_back(n->GetNumber());
        return row;
    };
    auto take = [&key](CFEMInputData& model) {
        Snapshot s;
        for (CFEMNodeHelper* n : model.NodeList)
            s.nodes.emplace_back(n->GetX(), n->GetY());
        for (CFEMSegment* seg : model.SegmentList)
            s.segments.push_back(key(seg));
        // Sorting removes the list order, the one thing a second pass may change.
        std::sort(s.segments.begin(), s.segments.end());
        for (CFEMCurve* c : model.CurveList)
        {
            // Numbers start at 1, so 0 is free to mean no parent or no region.
            std::vector<int> row = {c->GetNumber(), c->Parent ? c->Parent->GetNumber() : 0,
                                    c->Region ? c->Region->GetNumber() : 0};
            // Not sorted: the sequence of segments around a curve and their directions must be the
            // same after both passes.
            for (size_t i = 0; i < c->SegmentList.size(); ++i)
            {
                const std::vector<int> k = key(c->SegmentList[i]);
                row.insert(row.end(), k.begin(), k.end());
                row.push_back(c->DirectionList[i]);
            }
            s.curves.push_back(row);
        }
        return s;
    };
    for (size_t k = 0; k < drawings.size(); ++k)
    {
        SCOPED_TRACE(k);
        ModelDrawing d;
        drawings[k](d);
        CFEMGeometryAnalyser analyser;
        ASSERT_EQ(analyser.AnalyseGeometry(&d.model), 0);
        const Snapshot once = take(d.model);
        // Without curves the comparison below would prove little.
        ASSERT_FALSE(once.curves.empty());
        // The same analyser object runs again on its own output, so nothing left over from the
        // first run may affect the second.
        ASSERT_EQ(analyser.AnalyseGeometry(&d.model), 0);
        EXPECT_TRUE(once == take(d.model));
        ExpectCleanModel(d.model);
    }
}

TEST(AnalyserTest, SettingsAndCopies)
{
    CFEMGeometryAnalyserData settings;
    EXPECT_EQ(settings.Tolerance, 1e-6);
    EXPECT_TRUE(settings.SplitCrossings);
    EXPECT_FALSE(settings.RemoveOpenSegments);
    // Every value is changed from its default, so a field missed by the copy would show.
    settings.Tolerance = 0.5;
    settings.SplitCrossings = false;
    settings.RemoveOpenSegments = true;
    CFEMGeometryAnalyserData copy(settings);
    EXPECT_EQ(copy.Tolerance, 0.5);
    EXPECT_FALSE(copy.SplitCrossings);
    EXPECT_TRUE(copy.RemoveOpenSegments);
    // Resetting the copy must leave the original alone; the assignment further down then brings
    // back its 0.5.
    copy.SetDefault();
    EXPECT_EQ(copy.Tolerance, 1e-6);
    EXPECT_TRUE(copy.SplitCrossings);
    copy = settings;
    EXPECT_EQ(copy.Tolerance, 0.5);

    std::vector<int> marked, origin;
    CFEMGeometryAnalyser analyser(&settings, &marked, &origin);
    // A copied analyser shares the caller's settings and lists by pointer and does not duplicate
    // them. TmpCurve is null in the copy.
    CFEMGeometryAnalyser other(analyser);
    EXPECT_EQ(other.Settings, &settings);
    EXPECT_EQ(other.MarkedList, &marked);
    EXPECT_EQ(other.OriginList, &origin);
    EXPECT_EQ(other.TmpCurve, nullptr);
    CFEMGeometryAnalyser third;
    EXPECT_EQ(third.Settings, nullptr);
    third = analyser;
    EXPECT_EQ(third.OriginList, &origin);
    // A null model gives 0, the same code as success.
    EXPECT_EQ(analyser.AnalyseGeometry(nullptr), 0);
}

TEST(AnalyserTest, TestLoopSinglePieceChangesNothing)
{
    ModelDrawing d;
    d.Rectangle(0, 0, 1, 1);
    d.Rectangle(2, 0, 3, 1);
    // A marker value: the list must come back exactly as it was.
    std::vector<int> marked = {7};
    CFEMGeometryAnalyser analyser(nullptr, &marked);
    // The calls here and below use the same lists, two squares that do not touch, so the last
    // argument alone makes the difference between 1 and 0.
    EXPECT_EQ(analyser.TestLoop(&d.model.SegmentList, &d.model.NodeList, true), 1);
    EXPECT_EQ(d.model.SegmentList.size(), 8u);
    EXPECT_EQ(marked, (std::vector<int>{7}));
    EXPECT_EQ(analyser.TestLoop(&d.model.SegmentList, &d.model.NodeList, false), 0);
    // A missing segment list is answered with 0.
    EXPECT_EQ(analyser.TestLoop(nullptr, &d.model.NodeList, false), 0);
}

TEST(AnalyserTest, LargeGridOfSquares)
{
    // 5041 nodes: square node tables would take hundreds of megabytes here.
    const int m = 70;
    ModelDrawing d;
    // The node at (i, j) sits at index j * 71 + i; (3, 2), for example, is at 145.
    std::vector<int> node((m + 1) * (m + 1));
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i <= m; ++i)
            node[j * (m + 1) + i] = d.Node(i, j);
    // For each j the inner loop draws one full row, from (i, j) to (i + 1, j), and one full column
    // with the roles swapped, from (j, i) to (j, i + 1). Neighbouring lines share their nodes.
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i < m; ++i)
        {
            d.Line(node[j * (m + 1) + i], node[j * (m + 1) + i + 1]);
            d.Line(node[i * (m + 1) + j], node[(i + 1) * (m + 1) + j]);
        }
    CFEMGeometryAnalyser analyser;
    ASSERT_EQ(analyser.AnalyseGeometry(&d.model), 0);
    ASSERT_EQ(d.model.CurveList.size(), static_cast<size_t>(m * m));
    // 2 * 70 * 71 = 9940, the number drawn: with the nodes already shared there is nothing to
    // split or merge.
    EXPECT_EQ(d.model.SegmentList.size(), static_cast<size_t>(2 * m * (m + 1)));
    for (CFEMCurve* c : d.model.CurveList)
    {
        EXPECT_EQ(c->SegmentList.size(), 4u);
        EXPECT_NEAR(CurveArea(c), 1.0, 1e-12);
        // Squares side by side do not enclose one another, so none has a parent.
        EXPECT_EQ(c->Parent, nullptr);
    }
}
