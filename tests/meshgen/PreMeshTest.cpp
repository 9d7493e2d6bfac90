/*
 * Runs the preview generator on small models and compares its nodes, triangles, regions and dump
 * files with values worked out by hand. A test builds curves or bare segments in M, calls Run,
 * which returns 1 for success and 0 for failure, and only then reads M.Out. Tests whose front
 * fails by design hold a TempFolder, because a failure writes dump files under a fixed name.
 */
#include "FEMPreGenerator.h"
#include "LinkedVictim.h"
#include "support/Geometries.h"
#include "support/MeshChecker.h"
#include "support/RefineSupport.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace refinetest;

namespace
{
const double Pi = 3.1415926536;

// The pre-mesh makes its own regions: the output owns everything it holds.
struct PreMesh
{
    TestModel M;
    CFEMPreGenerator Generator;
    // The destructor body runs before the members are destroyed, so Out is cleared while the model
    // it refers to is still alive.
    ~PreMesh() { M.Out.ClearData(); }
    int Run() { return Generator.Generate(&M.In, &M.Out); }
};

// GetDoubleSquare2 gives twice a triangle's area, hence the 0.5. Elements are matched by region
// address, so one assigned to the wrong region shows up as a wrong sum.
double RegionArea(const CGridmoraOutData& out, const CFEMRegion* region)
{
    double a = 0.0;
    for (CFEMElement* e : out.ElementList)
        if (e->Region == region)
            a += 0.5 * e->GetDoubleSquare2();
    return a;
}

// Takes the first boundary made from the segment, or null when the output has none.
CFEMBoundary* BoundaryOf(const CGridmoraOutData& out, const CFEMSegment* s)
{
    for (CFEMBoundary* b : out.BoundaryList)
        if (b->GetSegment() == s)
            return b;
    return nullptr;
}
}  // namespace

TEST(PreMesh, SquareGivesEightNodesAndSixTriangles)
{
    TempFolder folder;
    PreMesh p;
    geometries::Square(p.M);
    ASSERT_EQ(p.Run(), 1);
    // Each side is split once: 4 corners and 4 midpoints. A polygon with 8 boundary nodes and no
    // interior one always gives 8 - 2 = 6 triangles.
    EXPECT_EQ(p.M.Out.NodeList.size(), 8u);
    EXPECT_EQ(p.M.Out.ElementList.size(), 6u);
    ASSERT_EQ(p.M.Out.RegionList.size(), 1u);
    EXPECT_EQ(p.M.Out.RegionList[0]->GetNumber(), 1);
    EXPECT_EQ(p.M.Out.BoundaryList.size(), 4u);
    for (CFEMNode* n : p.M.Out.NodeList)
        EXPECT_FALSE(n->BoundaryList.empty()) << "interior node " << n->GetNumber();
    for (size_t i = 0; i < p.M.Out.ElementList.size(); ++i)
    {
        // Numbers start at 1 and follow the list order.
        EXPECT_EQ(p.M.Out.ElementList[i]->GetNumber(), static_cast<int>(i) + 1);
        EXPECT_EQ(p.M.Out.ElementList[i]->Region, p.M.Out.RegionList[0]);
    }
    EXPECT_TRUE(CheckMesh(p.M));
    EXPECT_DOUBLE_EQ(RegionArea(p.M.Out, p.M.Out.RegionList[0]), 1.0);
    // Only a failed run writes the dump; a good one must leave no file.
    EXPECT_FALSE(std::filesystem::exists("Results_Mesh_Precreate.mh2"));
}

// Arc step: at most 7.5 degrees and a sixth of the sweep; n steps per half.
TEST(PreMesh, ArcsGetEvenStepsOfAtMostSevenAndAHalfDegrees)
{
    struct Case
    {
        double Degrees;
        size_t Edges;
    };
    // 180 / 24 and 90 / 12 are both 7.5 degrees, the upper limit; the short arc gets 12 / 8 = 1.5
    // degrees, since the limit by sweep takes over.
    for (const Case& c : {Case{180, 24}, Case{90, 12}, Case{12, 8}})
    {
        PreMesh p;
        const double sweep = c.Degrees * std::acos(-1.0) / 180;
        CFEMNodeHelper* s = p.M.Point(1, 0);
        CFEMNodeHelper* m = p.M.Point(std::cos(sweep / 2), std::sin(sweep / 2));
        // sin(pi) in floating point is about 1.2e-16, not 0, so the half circle's end is given
        // exactly to keep the closing line on the axis.
        CFEMNodeHelper* e = c.Degrees == 180 ? p.M.Point(-1, 0) : p.M.Point(std::cos(sweep), std::sin(sweep));
        CFEMSegment* arc = p.M.Arc(s, m, e);
        // The chord from the end back to the start closes the arc into a region.
        p.M.Curve({arc, p.M.Line(e, s)}, nullptr, true);
        ASSERT_EQ(p.Run(), 1) << c.Degrees;
        CFEMBoundary* b = BoundaryOf(p.M.Out, arc);
        ASSERT_NE(b, nullptr);
        // An open chain has one node more than it has edges.
        ASSERT_EQ(b->NodeList.size(), c.Edges + 1) << c.Degrees;
        const double step = sweep / c.Edges;
        for (size_t i = 0; i < b->NodeList.size(); ++i)
        {
            CFEMNode* n = b->NodeList[i];
            EXPECT_NEAR(std::hypot(n->GetX(), n->GetY()), 1.0, 1e-12);
            double angle = std::atan2(n->GetY(), n->GetX());
            // atan2 may return -pi for the end of the half circle; adding a turn brings it back to
            // pi. The small threshold leaves a start node just below zero alone. Pi is off by
            // about 1e-11, well inside the 1e-9 allowed.
            if (angle < -1e-9)
                angle += 2 * Pi;
            EXPECT_NEAR(angle, i * step, 1e-9) << c.Degrees << " node " << i;
        }
        // Comes after the loop, so the angles are checked in the order the generator made.
        SortBoundaryNodes(p.M.Out);
        EXPECT_TRUE(CheckMesh(p.M)) << c.Degrees;
    }
}

TEST(PreMesh, StepsOfAnArcJustOutsideAnotherAreShortenedSoNoChordCrossesIt)
{
    PreMesh p;
    const double R = 1.001;
    // No curve is built from these points, so the test is about the division of the segments
    // alone.
    auto q = p.M.Points({{1, 0}, {0, 1}, {-1, 0}, {R, 0}, {0, R}, {-R, 0}});
    CFEMSegment* inner = p.M.Arc(q[0], q[1], q[2]);
    CFEMSegment* outer = p.M.Arc(q[3], q[4], q[5]);
    ASSERT_EQ(p.Run(), 1);
    CFEMBoundary* b = BoundaryOf(p.M.Out, outer);
    ASSERT_NE(b, nullptr);
    // A full 7.5 degree chord dips 0.0021 below the outer arc, deeper than the gap of 0.001.
    EXPECT_GT(b->NodeList.size(), 2 * 24u + 1);
    for (size_t i = 1; i < b->NodeList.size(); ++i)
    {
        const CFEMNode* u = b->NodeList[i - 1];
        const CFEMNode* v = b->NodeList[i];
        EXPECT_NEAR(std::hypot(v->GetX(), v->GetY()), R, 1e-12);
        // Both ends lie at radius R, so the midpoint is the chord's nearest point to the centre;
        // if it is outside radius 1, the whole chord is.
        EXPECT_GT(std::hypot((u->GetX() + v->GetX()) / 2, (u->GetY() + v->GetY()) / 2), 1.0) << "chord " << i;
    }
    // The inner arc, whose chords stay inside, keeps its even steps.
    EXPECT_EQ(BoundaryOf(p.M.Out, inner)->NodeList.size(), 25u);
}

TEST(PreMesh, EnclosedCurvesAreLeftOutAndMeshedAsRegionsOfTheirOwn)
{
    PreMesh p;
    geometries::SquareWithSquareHole(p.M);
    ASSERT_EQ(p.Run(), 1);
    ASSERT_EQ(p.M.Out.RegionList.size(), 2u);
    // The enclosed square is cut out of the first region and meshed again as the second, so the
    // areas 15 and 1 add up to the full 16.
    EXPECT_NEAR(RegionArea(p.M.Out, p.M.Out.RegionList[0]), 16.0 - 1.0, 1e-12);
    EXPECT_NEAR(RegionArea(p.M.Out, p.M.Out.RegionList[1]), 1.0, 1e-12);
    EXPECT_TRUE(CheckMesh(p.M));
}

TEST(PreMesh, TwoEnclosedCurvesSharingASegmentAreWalkedAroundTheirUnion)
{
    PreMesh p;
    geometries::TwoTouchingHoles(p.M);
    ASSERT_EQ(p.Run(), 1);
    ASSERT_EQ(p.M.Out.RegionList.size(), 3u);
    // The shared segment lies inside the union of the two curves, so it must not bound the outer
    // region; cutting out both 4s from 24 leaves 16.
    EXPECT_NEAR(RegionArea(p.M.Out, p.M.Out.RegionList[0]), 24.0 - 8.0, 1e-12);
    EXPECT_NEAR(RegionArea(p.M.Out, p.M.Out.RegionList[1]), 4.0, 1e-12);
    EXPECT_NEAR(RegionArea(p.M.Out, p.M.Out.RegionList[2]), 4.0, 1e-12);
    EXPECT_TRUE(CheckMesh(p.M));
}

TEST(PreMesh, GeometryTableClosesWithBoundaryNodesOnly)
{
    TempFolder folder;
    for (const auto& entry : geometries::All())
    {
        PreMesh p;
        entry.Build(p.M);
        ASSERT_EQ(p.Run(), 1) << entry.Name;
        // A node without a boundary would be an interior one, which the preview never adds.
        for (CFEMNode* n : p.M.Out.NodeList)
            EXPECT_FALSE(n->BoundaryList.empty()) << entry.Name;
        EXPECT_TRUE(CheckMesh(p.M, 0.05)) << entry.Name;
    }
}

// A "curve" of one straight segment: its front has no node off the line.
void OneSegmentCurve(PreMesh& p)
{
    CFEMNodeHelper* a = p.M.Point(0, 0);
    CFEMNodeHelper* b = p.M.Point(2, 0);
    // The run adds the midpoint (1, 0), so the front's three nodes lie on one line and no triangle
    // with an area can be formed.
    CFEMSegment* s = p.M.Line(a, b);
    auto* curve = new CFEMCurve(nullptr, nullptr, 1);
    curve->AddSegment(s, 0);
    p.M.Model.CurveList.push_back(curve);
}

TEST(PreMesh, AFailedRunReplacesALinkOfTheDumpsName)
{
    TempFolder folder;
    LinkedVictim mesh("Results_Mesh_Precreate.mh2");
    // Creating a symbolic link may be refused by the system, and without one there is nothing to
    // test.
    if (!mesh.Made())
        GTEST_SKIP() << "no symbolic links here";
    PreMesh p;
    OneSegmentCurve(p);
    ASSERT_EQ(p.Run(), 0);
    // The dump must not be written through the link: the file it pointed to keeps its text, and
    // the name itself becomes a regular file.
    EXPECT_EQ(LinkedVictim::Original(), mesh.VictimText());
    EXPECT_TRUE(mesh.NameIsRegularFile());
    EXPECT_EQ(0u, mesh.NameText().find("3\n0 0 1\n"));
    EXPECT_TRUE(std::filesystem::exists(folder.File("Results_Mesh_Precreate.frs")));
}

TEST(PreMesh, FrontThatCannotCloseIsDumpedAndTheOutputKept)
{
    TempFolder folder;
    PreMesh p;
    OneSegmentCurve(p);
    ASSERT_EQ(p.Run(), 0);
    // The two ends and the midpoint stay in the output after the failure, so a caller that gets 0
    // must not take the lists to be empty.
    EXPECT_EQ(p.M.Out.NodeList.size(), 3u);
    EXPECT_EQ(p.M.Out.BoundaryList.size(), 1u);
    EXPECT_EQ(p.M.Out.RegionList.size(), 1u);
    EXPECT_TRUE(p.M.Out.ElementList.empty());
    ASSERT_TRUE(std::filesystem::exists(folder.File("Results_Mesh_Precreate.frs")));
    std::ifstream mesh(folder.File("Results_Mesh_Precreate.mh2"));
    ASSERT_TRUE(mesh.good());
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(mesh)), std::istreambuf_iterator<char>());
    // Nodes are written as x, y and number; the ends come first, and the midpoint made by the run
    // is number 3.
    EXPECT_EQ(text, "3\n0 0 1\n2 0 2\n1 0 3\n\n0\n\n3 0\n\n");
}

TEST(PreMesh, EmptyAndMissingInput)
{
    PreMesh p;
    // A model without curves is not an error: it succeeds with no elements, whereas a null input
    // or output below gives 0.
    EXPECT_EQ(p.Run(), 1);
    EXPECT_TRUE(p.M.Out.ElementList.empty());
    EXPECT_EQ(p.Generator.Generate(nullptr, &p.M.Out), 0);
    EXPECT_EQ(p.Generator.Generate(&p.M.In, nullptr), 0);
}

// Models the editor or a damaged file could hand over: the front must fail cleanly (no
// freed front node is used), never mesh them as if they were sound.
TEST(PreMesh, BrokenModelsFailWithoutTouchingFreedNodes)
{
    TempFolder folder;
    struct Case
    {
        const char* Name;
        void (*Build)(TestModel& m);
        // When false, either result is accepted and only the element check after the run applies.
        bool Fails;
    };
    const Case cases[] = {
        {"open curve",
         [](TestModel& m) {
             std::vector<CFEMSegment*> square = m.Rectangle(0, 0, 1, 1);
             // Three sides remain, so the front's two loose ends never meet.
             square.pop_back();
             auto* c = new CFEMCurve(nullptr, nullptr, 1);
             for (CFEMSegment* s : square)
                 c->AddSegment(s, 0);
             m.Model.CurveList.push_back(c);
         },
         true},
        {"open curve around a closed one",
         [](TestModel& m) {
             std::vector<CFEMSegment*> outer = m.Rectangle(0, 0, 4, 4);
             outer.erase(outer.begin() + 1);
             auto* c = new CFEMCurve(nullptr, nullptr, 1);
             for (CFEMSegment* s : outer)
                 c->AddSegment(s, 0);
             m.Model.CurveList.push_back(c);
             // The inner square is sound, but the open curve is its parent, so the run as a whole
             // must still fail.
             m.Curve(m.Rectangle(1, 1, 2, 2), c, true);
         },
         true},
        {"two nodes numbered 1",
         [](TestModel& m) {
             m.Curve(m.Rectangle(0, 0, 1, 1), nullptr, true);
             // The fourth node takes the number of another, so a lookup by number can no longer
             // tell the two apart.
             m.Model.NodeList[3]->SetNumber(1);
         },
         true},
        {"a direction flag turned",
         [](TestModel& m) {
             CFEMCurve* c = m.Curve(m.Rectangle(0, 0, 1, 1), nullptr, true);
             // Swaps 0 and 1, so this one side runs against the other three.
             c->DirectionList[2] = 1 - c->DirectionList[2];
         },
         true},
        {"a segment held twice",
         [](TestModel& m) {
             CFEMCurve* c = m.Curve(m.Rectangle(0, 0, 1, 1), nullptr, true);
             // Both lists grow together because a direction belongs to the segment at the same
             // index.
             c->SegmentList.push_back(c->SegmentList[0]);
             c->DirectionList.push_back(c->DirectionList[0]);
         },
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        PreMesh p;
        c.Build(p.M);
        const int result = p.Run();
        if (c.Fails)
        {
            EXPECT_EQ(result, 0);
        }
        // Checked after a failure too: any element left in the output must still have its three
        // nodes.
        for (CFEMElement* e : p.M.Out.ElementList)
            ASSERT_TRUE(e->Node1 && e->Node2 && e->Node3);
    }
}

// A regular polygon with many sides turns by very little at each corner: its boundary nodes
// lie a tiny height off the lines of their neighbours' edges, at any scale. The preview still
// closes: 2n boundary nodes (corners and midpoints), no other node, and 2n - 2 triangles.
TEST(PreMesh, RegularPolygonsWithManySidesClose)
{
    TempFolder folder;
    const struct
    {
        int Sides;
        double Radius;
    } cases[] = {{10000, 1.0}, {30000, 1.0},
#if !defined(__SANITIZE_ADDRESS__)
                 // Minutes under the sanitizers; the smaller polygons fail the same way.
                 {100000, 1.0},
#endif
                 {1000, 1e-3}, {2000, 1e3}};
    // The triangle cut off at a corner by the two adjacent midpoints has height R sin^2(pi / n):
    // about 9.9e-8 for 10000 sides and radius 1, and 9.9e-9 for 1000 sides and radius 1e-3. A
    // fixed length tolerance would not suit every case.
    for (const auto& c : cases)
    {
        PreMesh p;
        std::vector<std::pair<double, double>> xy;
        // Stops before i reaches Sides, so the start point is not repeated; the polygon closes
        // itself.
        for (int i = 0; i < c.Sides; ++i)
        {
            const double a = 2.0 * 3.14159265358979323846 * i / c.Sides;
            xy.emplace_back(c.Radius * std::cos(a), c.Radius * std::sin(a));
        }
        p.M.Curve(p.M.Polygon(p.M.Points(xy)), nullptr, true);
        ASSERT_EQ(p.Run(), 1) << c.Sides << " sides, radius " << c.Radius;
        EXPECT_EQ(p.M.Out.NodeList.size(), static_cast<size_t>(2 * c.Sides)) << c.Sides;
        // For 10000 sides that is 20000 nodes and 19998 triangles, the fixed count for a polygon
        // without interior nodes.
        EXPECT_EQ(p.M.Out.ElementList.size(), static_cast<size_t>(2 * c.Sides - 2)) << c.Sides;
        EXPECT_TRUE(CheckMesh(p.M)) << c.Sides << " sides, radius " << c.Radius;
    }
}
