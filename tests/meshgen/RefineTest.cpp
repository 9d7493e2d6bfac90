/*
 * Builds small meshes by hand or from a lattice, refines them whole or by a list of element
 * numbers, and compares the outcome with values worked out beforehand. Hand-made tests create the
 * nodes first, then the elements on them, then the boundaries that list them, and only then call
 * the refiner, which leaves its result in the same output object. New nodes are looked up
 * afterwards by number, index or position. ExpectConsistentLists covers the links between nodes
 * and elements, while Checked reorders the boundary lists before it hands the model to the mesh
 * checker, so it alters the mesh it tests.
 */
#include "FEMGridRefiner.h"
#include "FEMGridSmoother.h"
#include "support/Lattice.h"
#include "support/MeshChecker.h"
#include "support/RefineSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace refinetest;

namespace
{
// An equilateral triangle of side a has the area Root3 / 4 * a * a, so the lattice of side 2 used
// below covers exactly Root3.
const double Root3 = std::sqrt(3.0);

int Number(const CFEMNode* n)
{
    return n->GetNumber();
}

// Keeps the element's own node order, so a comparison also catches a child whose corners are right
// but rotated or turned over.
std::vector<int> Corners(const CFEMElement* e)
{
    return {Number(e->Node1), Number(e->Node2), Number(e->Node3)};
}

// Elements whose centroid lies inside the triangle (x0, y0), (x1, y1), (x2, y2).
int ElementsInside(const CGridmoraOutData& out, double x0, double y0, double x1, double y1, double x2, double y2)
{
    // Twice the signed area of a, b, p, positive when p lies to the left of the line from a to b.
    // For a = (0, 0), b = (1, 0), p = (0, 1) it is 1 * 1 - 0 * 0 = 1.
    auto side = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    int count = 0;
    for (CFEMElement* e : out.ElementList)
    {
        const double cx = (e->Node1->GetX() + e->Node2->GetX() + e->Node3->GetX()) / 3.0;
        const double cy = (e->Node1->GetY() + e->Node2->GetY() + e->Node3->GetY()) / 3.0;
        // All three signs must be positive, so the corners have to be given counter-clockwise; a
        // clockwise triangle would count nothing. A centroid exactly on a side is not counted
        // either.
        if (side(x0, y0, x1, y1, cx, cy) > 0 && side(x1, y1, x2, y2, cx, cy) > 0 && side(x2, y2, x0, y0, cx, cy) > 0)
            ++count;
    }
    return count;
}

// Every element lists its nodes, every node exactly the elements that use it.
void ExpectConsistentLists(const CGridmoraOutData& out)
{
    // Multisets keep repeats, so a node that lists the same element twice fails the comparison,
    // where a plain set would hide it.
    std::map<const CFEMNode*, std::multiset<const CFEMElement*>> uses;
    for (CFEMElement* e : out.ElementList)
        for (CFEMNode* n : {e->Node1, e->Node2, e->Node3})
            uses[n].insert(e);
    for (CFEMNode* n : out.NodeList)
    {
        std::multiset<const CFEMElement*> listed(n->ElementList.begin(), n->ElementList.end());
        // For a node that no element uses, uses[n] creates an empty entry, so such a node passes
        // only if its own list is empty.
        EXPECT_EQ(listed, uses[n]) << "node " << n->GetNumber();
    }
}

::testing::AssertionResult Checked(TestModel& m, double arcTolerance = 0.02)
{
    // Refinement puts boundary midpoints behind the old nodes, so the lists are not in order along
    // their segments until they are sorted here.
    SortBoundaryNodes(m.Out);
    return CheckMesh(m, arcTolerance);
}
}  // namespace

TEST(RefineGrid, OneTriangleGivesSixNodesAndFourElements)
{
    CGridmoraOutData out;
    CFEMNode* a = Node(out, 0, 0);
    CFEMNode* b = Node(out, 2, 0);
    CFEMNode* c = Node(out, 0, 2);
    Element(out, a, b, c, nullptr);
    CFEMGridRefiner refiner;
    refiner.RefineGrid(&out);

    ASSERT_EQ(out.NodeList.size(), 6u);
    ASSERT_EQ(out.ElementList.size(), 4u);
    // The corners keep their order and the numbers 1 to 3; the midpoints of AB, AC and BC follow
    // as 4, 5 and 6, called D, E and F below.
    const double expected[6][2] = {{0, 0}, {2, 0}, {0, 2}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(out.NodeList[i]->GetNumber(), i + 1);
        EXPECT_DOUBLE_EQ(out.NodeList[i]->GetX(), expected[i][0]);
        EXPECT_DOUBLE_EQ(out.NodeList[i]->GetY(), expected[i][1]);
    }
    // (A, D, E), (D, B, F), (D, F, E), (E, F, C).
    const std::vector<std::vector<int>> children = {{1, 4, 5}, {4, 2, 6}, {4, 6, 5}, {5, 6, 3}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(out.ElementList[i]->GetNumber(), i + 1);
        EXPECT_EQ(Corners(out.ElementList[i]), children[i]);
        // The value compared is twice the area: the parent with legs of 2 has 4, and four equal
        // children leave 1 for each.
        EXPECT_DOUBLE_EQ(out.ElementList[i]->GetDoubleSquare2(), 1.0);
    }
    ExpectConsistentLists(out);
    out.ClearData();
}

TEST(RefineGrid, TwoTrianglesShareTheMidpointOfTheirCommonEdge)
{
    CGridmoraOutData out;
    CFEMNode* p[4] = {Node(out, 0, 0), Node(out, 1, 0), Node(out, 1, 1), Node(out, 0, 1)};
    Element(out, p[0], p[1], p[2], nullptr);
    Element(out, p[0], p[2], p[3], nullptr);
    CFEMGridRefiner refiner;
    refiner.RefineGrid(&out);
    // Four corners plus one midpoint for each of the five distinct edges make 9; splitting the
    // diagonal once per triangle would give 10.
    EXPECT_EQ(out.NodeList.size(), 9u);
    EXPECT_EQ(out.ElementList.size(), 8u);
    EXPECT_DOUBLE_EQ(MeshArea(out), 1.0);
    int atCentre = 0;
    // Halves of 0 and 1 are exact in binary, so plain equality is enough to find the centre.
    for (CFEMNode* n : out.NodeList)
        atCentre += (n->GetX() == 0.5 && n->GetY() == 0.5) ? 1 : 0;
    EXPECT_EQ(atCentre, 1);
    ExpectConsistentLists(out);
    out.ClearData();
}

TEST(RefineGrid, StraightBoundaryMidpointJoinsTheBoundaryAfterTheCopies)
{
    TestModel m;
    auto p = m.Points({{0, 0}, {2, 0}, {0, 2}});
    std::vector<CFEMSegment*> s = m.Polygon(p);
    m.Curve(s, nullptr, true);
    m.PrepareOutput();
    CFEMNode* a = Node(m.Out, 0, 0);
    CFEMNode* b = Node(m.Out, 2, 0);
    CFEMNode* c = Node(m.Out, 0, 2);
    Element(m.Out, a, b, c, m.Out.RegionList[0]);
    Boundary(m.Out, s[0], {a, b});
    Boundary(m.Out, s[1], {b, c});
    Boundary(m.Out, s[2], {c, a});
    CFEMGridRefiner refiner;
    refiner.RefineGrid(&m.Out);

    CFEMBoundary* bottom = m.Out.BoundaryList[0];
    ASSERT_EQ(bottom->NodeList.size(), 3u);
    EXPECT_EQ(bottom->NodeList[0]->GetNumber(), 1);
    EXPECT_EQ(bottom->NodeList[1]->GetNumber(), 2);
    // The midpoint stands behind both end nodes and not between them, although it lies between
    // them on the segment.
    CFEMNode* d = bottom->NodeList[2];
    EXPECT_EQ(d->GetNumber(), 4);
    EXPECT_DOUBLE_EQ(d->GetX(), 1.0);
    EXPECT_DOUBLE_EQ(d->GetY(), 0.0);
    // The link has to exist in both directions: the boundary lists the node and the node lists the
    // boundary, once.
    ASSERT_EQ(d->BoundaryList.size(), 1u);
    EXPECT_EQ(d->BoundaryList[0], bottom);
    EXPECT_TRUE(Checked(m));
    EXPECT_DOUBLE_EQ(MeshArea(m.Out), 2.0);
}

TEST(RefineGrid, ArcMidpointIsMovedRadiallyOntoTheArc)
{
    TestModel m;
    const double r = std::sqrt(0.5);
    CFEMNodeHelper* s = m.Point(1, 0);
    CFEMNodeHelper* mid = m.Point(r, r);
    CFEMNodeHelper* e = m.Point(0, 1);
    CFEMSegment* arc = m.Arc(s, mid, e);
    // A on the arc only (30 degrees), B the arc's end point.
    CFEMNode* a = Node(m.Out, std::cos(3.1415926536 / 6), std::sin(3.1415926536 / 6));
    CFEMNode* b = Node(m.Out, 0, 1);
    CFEMNode* c = Node(m.Out, 0, 0);
    Element(m.Out, a, b, c, nullptr);
    CFEMBoundary* bd = Boundary(m.Out, arc, {a, b});
    CFEMGridRefiner refiner;
    refiner.RefineGrid(&m.Out);

    // AB is the first edge, so its midpoint comes right behind the three corners. The midpoint of
    // the chord lies at 60 degrees but only cos 30 = 0.866 away from the centre; moving it
    // outwards keeps the angle and brings the radius to 1.
    CFEMNode* d = m.Out.NodeList[3];
    EXPECT_NEAR(std::hypot(d->GetX(), d->GetY()), 1.0, 1e-12);
    // The wider tolerance leaves room for the rounded value of pi.
    EXPECT_NEAR(std::atan2(d->GetY(), d->GetX()), 3.1415926536 / 3, 1e-9);
    ASSERT_EQ(bd->NodeList.size(), 3u);
    EXPECT_EQ(bd->NodeList[2], d);
    ASSERT_EQ(d->BoundaryList.size(), 1u);
    EXPECT_EQ(d->BoundaryList[0], bd);
    // The other two midpoints are interior.
    EXPECT_TRUE(m.Out.NodeList[4]->BoundaryList.empty());
    EXPECT_TRUE(m.Out.NodeList[5]->BoundaryList.empty());
}

// A circular segment whose arc passes the angle cut at 180 degrees: arc nodes at 150, 170,
// 190 and 210 degrees, the chord line from 210 back to 150.
TEST(RefineGrid, ArcThroughTheAngleCutAndChordsAcrossTheRegion)
{
    TestModel m;
    auto at = [](double deg) { return std::make_pair(std::cos(deg * 3.1415926536 / 180), std::sin(deg * 3.1415926536 / 180)); };
    auto p = m.Points({at(150), at(180), at(210)});
    CFEMSegment* arc = m.Arc(p[0], p[1], p[2]);
    CFEMSegment* line = m.Line(p[2], p[0]);
    m.Curve({arc, line}, nullptr, true);
    m.PrepareOutput();
    // Guards the premise of the test: with the cut at 180 degrees the end at 210 reads as -150,
    // which is less than the start at 150. Without this the arc would be an ordinary one.
    ASSERT_GT(static_cast<CFEMSegmentArc*>(arc)->GetStartAngle(), static_cast<CFEMSegmentArc*>(arc)->GetEndAngle());
    CFEMRegion* region = m.Out.RegionList[0];
    CFEMNode* n150 = Node(m.Out, at(150).first, at(150).second);
    CFEMNode* n170 = Node(m.Out, at(170).first, at(170).second);
    CFEMNode* n190 = Node(m.Out, at(190).first, at(190).second);
    CFEMNode* n210 = Node(m.Out, at(210).first, at(210).second);
    Element(m.Out, n150, n170, n190, region);
    Element(m.Out, n150, n190, n210, region);
    Boundary(m.Out, arc, {n150, n170, n190, n210});
    Boundary(m.Out, line, {n210, n150});
    CFEMGridRefiner refiner;
    refiner.RefineGrid(&m.Out);

    // Four old nodes and one midpoint for each of the five edges, the chord from 150 to 190 being
    // shared by both triangles.
    ASSERT_EQ(m.Out.NodeList.size(), 4u + 5u);
    // Searches by position, so the test does not depend on the order in which the midpoints are
    // made. Gives null when no node is close enough, hence the assertions after each call.
    auto find = [&](double x, double y) -> CFEMNode* {
        for (CFEMNode* n : m.Out.NodeList)
            if (std::fabs(n->GetX() - x) < 1e-9 && std::fabs(n->GetY() - y) < 1e-9)
                return n;
        return nullptr;
    };
    // 170-190 lies across the cut: projected onto the arc at 180 degrees.
    CFEMNode* west = find(-1.0, 0.0);
    // The plain midpoint of this edge would be at x = -cos 10 = -0.985, far outside the search
    // tolerance, so finding a node at -1 shows that it was moved.
    ASSERT_NE(west, nullptr);
    ASSERT_EQ(west->BoundaryList.size(), 1u);
    EXPECT_EQ(west->BoundaryList[0]->GetSegment(), arc);
    // 150-190 is a chord through the region: it stays on the chord, on no boundary.
    CFEMNode* chord = find((at(150).first + at(190).first) / 2, (at(150).second + at(190).second) / 2);
    ASSERT_NE(chord, nullptr);
    // Both ends are in the arc's node list, but as its first and third entries. Sharing a boundary
    // is therefore not enough; the two nodes must be next to each other on it.
    EXPECT_TRUE(chord->BoundaryList.empty());
    // 210-150 are the arc's ends but neighbours only on the line: the midpoint joins the line.
    CFEMNode* onLine = find(at(150).first, 0.0);
    ASSERT_NE(onLine, nullptr);
    ASSERT_EQ(onLine->BoundaryList.size(), 1u);
    EXPECT_EQ(onLine->BoundaryList[0]->GetSegment(), line);
    EXPECT_TRUE(Checked(m, 0.1));
}

// A D-shape whose straight side is a single edge between the two corners, the line made
// before the arc: both corners lie on both boundaries.
TEST(RefineGrid, MidpointOfACornerToCornerEdgeStaysOnItsBoundaryThroughSmoothing)
{
    TestModel m;
    CFEMNodeHelper* top = m.Point(0, 1);
    CFEMNodeHelper* bottom = m.Point(0, -1);
    CFEMNodeHelper* tip = m.Point(1, 0);
    CFEMSegment* line = m.Line(top, bottom);
    CFEMSegment* arc = m.Arc(bottom, tip, top);
    m.Curve({line, arc}, nullptr, true);
    m.PrepareOutput();
    CFEMRegion* region = m.Out.RegionList[0];
    // The arc nodes stand at -90, -60, 0, 60 and 90 degrees on the unit circle, with cos 60 = 0.5
    // and sin 60 = Root3 / 2.
    const double h = Root3 / 2;
    CFEMNode* nb = Node(m.Out, 0, -1);
    CFEMNode* n1 = Node(m.Out, 0.5, -h);
    CFEMNode* n2 = Node(m.Out, 1, 0);
    CFEMNode* n3 = Node(m.Out, 0.5, h);
    CFEMNode* nt = Node(m.Out, 0, 1);
    Element(m.Out, nb, n1, n2, region);
    Element(m.Out, nb, n2, n3, region);
    Element(m.Out, nb, n3, nt, region);
    Boundary(m.Out, line, {nt, nb});
    // Here nt and nb are the last and first of five nodes with three others between them, while
    // the line's list holds just these two side by side.
    Boundary(m.Out, arc, {nb, n1, n2, n3, nt});

    CFEMGridRefiner refiner;
    refiner.RefineGrid(&m.Out);
    CFEMNode* centre = nullptr;
    // The midpoint of (0, 1) and (0, -1) is exactly the origin, so plain equality finds it. The
    // origin is also the centre of the arc's circle, where a radial move onto the arc would have
    // no direction.
    for (CFEMNode* n : m.Out.NodeList)
        if (n->GetX() == 0.0 && n->GetY() == 0.0)
            centre = n;
    ASSERT_NE(centre, nullptr);
    ASSERT_EQ(centre->BoundaryList.size(), 1u);
    EXPECT_EQ(centre->BoundaryList[0]->GetSegment(), line);
    EXPECT_TRUE(Checked(m, 0.1));

    CFEMGridSmoother smoother;
    smoother.Run(&m.Out);
    // Exact equality, because a node on a boundary is not to be moved at all, not merely brought
    // back close to its place.
    EXPECT_EQ(centre->GetX(), 0.0);
    EXPECT_EQ(centre->GetY(), 0.0);
    EXPECT_TRUE(Checked(m, 0.1));
}

// Where the arc is a single edge between two corners the two nodes are still neighbours
// along it: the midpoint goes onto the arc.
TEST(RefineGrid, SingleEdgeArcMidpointGoesOntoTheArc)
{
    TestModel m;
    const double r = std::sqrt(0.5);
    auto p = m.Points({{1, 0}, {r, r}, {0, 1}, {0, 0}});
    CFEMSegment* arc = m.Arc(p[0], p[1], p[2]);
    CFEMSegment* left = m.Line(p[2], p[3]);
    CFEMSegment* bottom = m.Line(p[3], p[0]);
    m.Curve({arc, left, bottom}, nullptr, true);
    m.PrepareOutput();
    CFEMNode* a = Node(m.Out, 1, 0);
    CFEMNode* b = Node(m.Out, 0, 1);
    CFEMNode* c = Node(m.Out, 0, 0);
    Element(m.Out, a, b, c, m.Out.RegionList[0]);
    // Only the arc lists both a and b. Their plain midpoint (0.5, 0.5) is 0.707 away from the
    // centre and has to end up at (r, r) with radius 1.
    Boundary(m.Out, arc, {a, b});
    Boundary(m.Out, left, {b, c});
    Boundary(m.Out, bottom, {c, a});
    CFEMGridRefiner refiner;
    refiner.RefineGrid(&m.Out);
    CFEMNode* d = m.Out.NodeList[3];
    EXPECT_NEAR(d->GetX(), r, 1e-12);
    EXPECT_NEAR(d->GetY(), r, 1e-12);
    ASSERT_EQ(d->BoundaryList.size(), 1u);
    EXPECT_EQ(d->BoundaryList[0]->GetSegment(), arc);
    EXPECT_TRUE(Checked(m, 0.3));
}

TEST(RefineSelected, InteriorElementIsSplitAndItsNeighboursBisected)
{
    TestModel m;
    TriangleLattice(m, 2, 2.0);  // elements 1, 2 (centre), 3 and 4 (top)
    ASSERT_EQ(m.Out.ElementList.size(), 4u);
    std::vector<int> list{2};
    CFEMGridRefiner refiner;
    // With a null list of levels the listed elements are refined in a single pass.
    refiner.RefineSelectedElements(0, &list, &m.Out);
    // Six lattice nodes plus the midpoints of the three sides of the centre triangle.
    EXPECT_EQ(m.Out.NodeList.size(), 9u);
    // Four pieces from the centre and two from each of its three neighbours. A neighbour has to be
    // cut through the new midpoint on the shared side, or that midpoint would be left hanging.
    EXPECT_EQ(m.Out.ElementList.size(), 4u + 3u * 2u);
    // The four children of the centre come first.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(m.Out.ElementList[i]->GetDoubleSquare2(), Root3 / 8, 1e-12);
    EXPECT_TRUE(Checked(m));
    EXPECT_NEAR(MeshArea(m.Out), Root3, 1e-12);
    ExpectConsistentLists(m.Out);
}

TEST(RefineSelected, UnlistedElementWithThreeListedNeighboursIsSplitIntoFour)
{
    TestModel m;
    TriangleLattice(m, 2, 2.0);
    std::vector<int> list{1, 3, 4};
    CFEMGridRefiner refiner;
    refiner.RefineSelectedElements(0, &list, &m.Out);
    // The result equals a full refinement: a lattice of four rows has 1 + 2 + 3 + 4 + 5 = 15 nodes
    // and 4 * 4 = 16 triangles. The middle element gets a midpoint on every side from its
    // neighbours, so it adds no node of its own.
    EXPECT_EQ(m.Out.NodeList.size(), 15u);
    EXPECT_EQ(m.Out.ElementList.size(), 16u);
    EXPECT_TRUE(Checked(m));
}

TEST(RefineSelected, NumbersOutsideTheMeshAreIgnoredAndAnEmptyListChangesNothing)
{
    TestModel m;
    SquareLattice(m, 3);
    // These vectors copy the pointers, so the comparison shows that an empty list leaves the same
    // objects in the same order.
    const std::vector<CFEMNode*> nodes(m.Out.NodeList);
    const std::vector<CFEMElement*> elements(m.Out.ElementList);
    CFEMGridRefiner refiner;
    std::vector<int> none;
    refiner.RefineSelectedElements(0, &none, &m.Out);
    EXPECT_EQ(m.Out.NodeList, nodes);
    EXPECT_EQ(m.Out.ElementList, elements);

    const auto before = Positions(m.Out);
    // Element numbers start at 1, so 0 and size + 1 are the nearest values outside the range at
    // either end.
    std::vector<int> outside{0, -5, static_cast<int>(elements.size()) + 1};
    refiner.RefineSelectedElements(0, &outside, &m.Out);
    // Counts and positions are compared here, not pointers, so this check would also accept lists
    // rebuilt with equal content.
    EXPECT_EQ(m.Out.ElementList.size(), elements.size());
    EXPECT_EQ(Positions(m.Out), before);
    EXPECT_TRUE(Checked(m));
}

TEST(RefineSelected, MarkedRefinementNeverLeavesAHangingNode)
{
    // Right triangles: most bisections fail the flatness test and spread the closure.
    for (int stride : {1, 2, 3, 5, 7, 11})
    {
        TestModel m;
        SquareLattice(m, 6);
        // Stride 1 lists every element, stride 11 only every eleventh, so the cases run from a
        // full split to scattered elements whose surroundings must be closed.
        std::vector<int> list;
        for (int i = 1; i <= static_cast<int>(m.Out.ElementList.size()); i += stride)
            list.push_back(i);
        CFEMGridRefiner refiner;
        refiner.RefineSelectedElements(0, &list, &m.Out);
        EXPECT_TRUE(Checked(m)) << "stride " << stride;
        // Cutting must neither lose nor double any area: 6 by 6 unit squares give 36.
        EXPECT_NEAR(MeshArea(m.Out), 36.0, 1e-9);
        ExpectConsistentLists(m.Out);
        // Twice more on the result, the listed elements taken from the new numbering.
        for (int round = 0; round < 2; ++round)
        {
            // The old list refers to numbers from before the last refinement and cannot be used
            // again. With stride 1 the first round takes 1, 4, 7 and so on, the second 2, 5, 8 and
            // so on.
            list.clear();
            for (int i = 1 + round; i <= static_cast<int>(m.Out.ElementList.size()); i += stride + 2)
                list.push_back(i);
            refiner.RefineSelectedElements(0, &list, &m.Out);
            EXPECT_TRUE(Checked(m)) << "stride " << stride << " round " << round;
        }
    }
}

TEST(RefineAdaptive, LevelFiveRefinesTheElementThreeTimes)
{
    TestModel m;
    TriangleLattice(m, 2, 2.0);
    // The two lists run in parallel: levels[i] belongs to the element with the number elements[i].
    std::vector<int> levels{5}, elements{2};
    CFEMGridRefiner refiner;
    refiner.RefineSelectedElements(&levels, &elements, &m.Out);
    // The centre triangle (1, 0), (1.5, h), (0.5, h) is cut into 4^3 pieces.
    const double h = Root3 / 2;
    // Only pieces inside the old triangle are counted, since the neighbours are cut as well to
    // keep the mesh closed and the total would not show the three passes.
    EXPECT_EQ(ElementsInside(m.Out, 1, 0, 1.5, h, 0.5, h), 64);
    EXPECT_TRUE(Checked(m));
    EXPECT_NEAR(MeshArea(m.Out), Root3, 1e-12);
}

TEST(RefineAdaptive, ElementsWithFewerPassesFollowOnceTheAverageFalls)
{
    TestModel m;
    TriangleLattice(m, 4, 4.0);  // 16 elements; 1 the bottom-left corner, 13 below the top
    std::vector<int> levels{5, 1}, elements{1, 16};
    CFEMGridRefiner refiner;
    refiner.RefineSelectedElements(&levels, &elements, &m.Out);
    const double h = Root3 / 2;
    // Three cycles for the first, one (the third) for the second.
    EXPECT_EQ(ElementsInside(m.Out, 0, 0, 1, 0, 0.5, h), 64);
    // This is the top triangle of the lattice, away from the first element. Exactly 4 pieces also
    // means that the cuts around the first element do not spread up to here.
    EXPECT_EQ(ElementsInside(m.Out, 1.5, 3 * h, 2.5, 3 * h, 2, 4 * h), 4);
    EXPECT_TRUE(Checked(m));
}

TEST(RefineAdaptive, LevelsOfZeroLeaveTheMeshUntouched)
{
    TestModel m;
    SquareLattice(m, 2);
    const std::vector<CFEMElement*> elements(m.Out.ElementList);
    std::vector<int> levels(elements.size(), 0), numbers;
    for (size_t i = 0; i < elements.size(); ++i)
        numbers.push_back(static_cast<int>(i) + 1);
    CFEMGridRefiner refiner;
    refiner.RefineSelectedElements(&levels, &numbers, &m.Out);
    // Equal pointers in equal order show that the elements were not even rebuilt, although each
    // one was listed.
    EXPECT_EQ(m.Out.ElementList, elements);
}

TEST(RefineSelected, AddUniqueElementComparesNumbers)
{
    // Two distinct objects share the number 3. The second is refused because of its number, not
    // its address, and the null pointer is skipped instead of being stored.
    CFEMElement a(nullptr, nullptr, nullptr, nullptr, 3), b(nullptr, nullptr, nullptr, nullptr, 3),
        c(nullptr, nullptr, nullptr, nullptr, 4);
    std::vector<CFEMElement*> list;
    CFEMGridRefiner refiner;
    refiner.AddUniqueElement(&a, list);
    refiner.AddUniqueElement(&b, list);
    refiner.AddUniqueElement(&c, list);
    refiner.AddUniqueElement(nullptr, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], &a);
    EXPECT_EQ(list[1], &c);
}

TEST(RefineGrid, NullAndEmptyOutputsAreLeftAlone)
{
    CFEMGridRefiner refiner;
    refiner.RefineGrid(nullptr);
    std::vector<int> list{1};
    refiner.RefineSelectedElements(0, &list, nullptr);
    // The same vector serves as levels and as numbers, so the call with levels is tried on a null
    // mesh as well.
    refiner.RefineSelectedElements(&list, &list, nullptr);
    CGridmoraOutData out;
    refiner.RefineGrid(&out);
    EXPECT_TRUE(out.NodeList.empty());
    EXPECT_TRUE(out.ElementList.empty());
}
