/*
 * Checks the grid smoother on hand-built fans and lattices, then on meshes of the shared geometry
 * table. A run can merge away interior nodes with three triangles, move interior nodes to the
 * centroid of their neighbours, take back moves that spoil a triangle, and renumber what is left.
 * The small tests use coordinates chosen so that the outcome can be computed by hand.
 * SmoothQuality meshes a geometry, refines it in its second round, and compares quality figures
 * taken before and after smoothing.
 */
#include "FEMGridRefiner.h"
#include "FEMGridSmoother.h"
#include "support/Geometries.h"
#include "support/Lattice.h"
#include "support/MeshChecker.h"
#include "support/RefineSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace refinetest;

namespace
{
// A ring of nodes around an interior node p, one triangle per ring edge.
struct Fan
{
    CGridmoraOutData Out;
    CFEMNode* Centre = nullptr;
    std::vector<CFEMNode*> Ring;

    // The ring has to run counter-clockwise around (x, y) for the triangles to do so too. The
    // centre is made last and so ends the node list. The modulo closes the fan: with six ring
    // nodes the last triangle uses nodes 5 and 0.
    Fan(double x, double y, const std::vector<std::pair<double, double>>& ring)
    {
        for (const auto& q : ring)
            Ring.push_back(Node(Out, q.first, q.second));
        Centre = Node(Out, x, y);
        for (size_t i = 0; i < Ring.size(); ++i)
            Element(Out, Centre, Ring[i], Ring[(i + 1) % Ring.size()], nullptr);
    }
    ~Fan() { Out.ClearData(); }
};

// The corners start at angle 0 on the unit circle and run counter-clockwise. They add up to zero,
// so their centroid is the origin.
std::vector<std::pair<double, double>> Hexagon()
{
    std::vector<std::pair<double, double>> ring;
    for (int k = 0; k < 6; ++k)
        ring.emplace_back(std::cos(k * std::acos(-1.0) / 3), std::sin(k * std::acos(-1.0) / 3));
    return ring;
}
}  // namespace

TEST(Smoother, DefaultsRemoveSmoothAndRunFivePasses)
{
    CFEMGridSmoother smoother;
    EXPECT_EQ(smoother.RemoveThreeElementNodes, 1);
    EXPECT_EQ(smoother.SmoothNodes, 1);
    EXPECT_EQ(smoother.SmoothingPasses, 5);
}

TEST(Smoother, InteriorNodeOfThreeTrianglesIsMergedAway)
{
    // Triangle (0,0), (3,0), (0,3) on its boundary, interior node (1,1).
    TestModel m;
    std::vector<CFEMSegment*> s = m.Polygon(m.Points({{0, 0}, {3, 0}, {0, 3}}));
    m.Curve(s, nullptr, true);
    m.PrepareOutput();
    CFEMRegion* region = m.Out.RegionList[0];
    // Since p stands first in the node list, the numbers 1 to 3 expected below for a, b and c show
    // that the gap it leaves is closed.
    CFEMNode* p = Node(m.Out, 1, 1);
    CFEMNode* a = Node(m.Out, 0, 0);
    CFEMNode* b = Node(m.Out, 3, 0);
    CFEMNode* c = Node(m.Out, 0, 3);
    Element(m.Out, a, b, p, region);
    Element(m.Out, b, c, p, region);
    Element(m.Out, c, a, p, region);
    Boundary(m.Out, s[0], {a, b});
    Boundary(m.Out, s[1], {b, c});
    Boundary(m.Out, s[2], {c, a});
    CFEMGridSmoother smoother;
    smoother.Run(&m.Out);

    ASSERT_EQ(m.Out.NodeList.size(), 3u);
    ASSERT_EQ(m.Out.ElementList.size(), 1u);
    EXPECT_EQ(a->GetNumber(), 1);
    EXPECT_EQ(b->GetNumber(), 2);
    EXPECT_EQ(c->GetNumber(), 3);
    CFEMElement* e = m.Out.ElementList[0];
    EXPECT_EQ(e->GetNumber(), 1);
    EXPECT_EQ(e->Node1, a);
    EXPECT_EQ(e->Node2, b);
    EXPECT_EQ(e->Node3, c);
    // The corners' own lists must drop the three old triangles too, or they would refer to
    // elements that have left the mesh.
    for (CFEMNode* n : {a, b, c})
    {
        ASSERT_EQ(n->ElementList.size(), 1u);
        EXPECT_EQ(n->ElementList[0], e);
    }
    EXPECT_TRUE(CheckMesh(m));
}

TEST(Smoother, NodeOnABoundaryWithThreeTrianglesStays)
{
    TestModel m;
    std::vector<CFEMSegment*> s = m.Polygon(m.Points({{0, 0}, {3, 0}, {0, 3}}));
    Fan fan(1, 1, {{0, 0}, {3, 0}, {0, 3}});
    // Being listed by a boundary is what counts here: (1, 1) does not lie on this segment, which
    // runs from (0, 0) to (3, 0).
    Boundary(fan.Out, s[0], {fan.Centre});  // an interface node, say
    CFEMGridSmoother smoother;
    smoother.Run(&fan.Out);
    EXPECT_EQ(fan.Out.NodeList.size(), 4u);
    EXPECT_EQ(fan.Out.ElementList.size(), 3u);
    EXPECT_EQ(fan.Centre->GetX(), 1.0);
    EXPECT_EQ(fan.Centre->GetY(), 1.0);
}

TEST(Smoother, WithBothStepsOffOnlyTheNumbersChange)
{
    // The centre is placed away from the origin, the centroid of the ring, so a smoothing step
    // would show up as a change of position.
    Fan fan(0.3, -0.2, Hexagon());
    // Gives numbers with gaps, 17, 24 and on for the nodes and 62, 65 and on for the elements, so
    // that renumbering from 1 becomes visible.
    int k = 10;
    for (CFEMNode* n : fan.Out.NodeList)
        n->SetNumber(k += 7);
    for (CFEMElement* e : fan.Out.ElementList)
        e->SetNumber(k += 3);
    std::vector<std::pair<double, double>> before;
    for (CFEMNode* n : fan.Out.NodeList)
        before.emplace_back(n->GetX(), n->GetY());
    CFEMGridSmoother smoother;
    smoother.RemoveThreeElementNodes = 0;
    smoother.SmoothNodes = 0;
    smoother.Run(&fan.Out);
    for (size_t i = 0; i < fan.Out.NodeList.size(); ++i)
    {
        EXPECT_EQ(fan.Out.NodeList[i]->GetNumber(), static_cast<int>(i) + 1);
        EXPECT_EQ(fan.Out.NodeList[i]->GetX(), before[i].first);
        EXPECT_EQ(fan.Out.NodeList[i]->GetY(), before[i].second);
    }
    for (size_t i = 0; i < fan.Out.ElementList.size(); ++i)
        EXPECT_EQ(fan.Out.ElementList[i]->GetNumber(), static_cast<int>(i) + 1);
}

TEST(Smoother, InteriorNodeMovesToTheCentroidOfItsNeighbours)
{
    Fan centred(0.0, 0.0, Hexagon());
    CFEMGridSmoother smoother;
    smoother.Run(&centred.Out);
    EXPECT_NEAR(centred.Centre->GetX(), 0.0, 1e-15);
    EXPECT_NEAR(centred.Centre->GetY(), 0.0, 1e-15);

    // The ring is fixed, so the first pass already reaches the centroid and later passes have
    // nothing left to change. With six triangles the centre is no candidate for merging.
    Fan moved(0.3, -0.2, Hexagon());
    smoother.Run(&moved.Out);
    EXPECT_NEAR(moved.Centre->GetX(), 0.0, 1e-15);
    EXPECT_NEAR(moved.Centre->GetY(), 0.0, 1e-15);
    // The ring is the border of this mesh: it stays although its nodes carry no boundary.
    for (size_t k = 0; k < 6; ++k)
    {
        EXPECT_EQ(moved.Ring[k]->GetX(), Hexagon()[k].first);
        EXPECT_EQ(moved.Ring[k]->GetY(), Hexagon()[k].second);
    }
}

TEST(Smoother, MoveThatWouldTurnATriangleOverIsUndone)
{
    // A notch at (0.3, 0): the neighbours' centroid (2.06, 0) lies beyond it.
    Fan fan(0.0, 0.0, {{-1, -1}, {6, -0.2}, {0.3, 0}, {6, 0.2}, {-1, 1}});
    CFEMGridSmoother smoother;
    // For the triangle of the centre, (6, -0.2) and (0.3, 0), twice the signed area is 0.06 before
    // the move and would be -0.352 after it.
    smoother.RemoveThreeElementNodes = 0;
    smoother.Run(&fan.Out);
    EXPECT_EQ(fan.Centre->GetX(), 0.0);
    EXPECT_EQ(fan.Centre->GetY(), 0.0);
}

TEST(Smoother, MoveThatWouldWorsenTheWorstAngleAroundTheNodeIsUndone)
{
    // The centroid (0.04, 0.6) keeps every triangle counter-clockwise but brings the worst
    // angle of the fan from 21.4 down to 3.5 degrees.
    Fan fan(0.0, 0.0, {{2.2, 1.0}, {0.7, 2.4}, {-0.7, 0.7}, {-1.6, 0.7}, {-0.4, -1.8}});
    // The narrowest triangle is the one with (-0.7, 0.7) and (-1.6, 0.7): seen from the origin
    // they lie at 135 and 156.37 degrees, which leaves 21.37 between them.
    const double before = MinAngle(fan.Out);
    CFEMGridSmoother smoother;
    smoother.RemoveThreeElementNodes = 0;
    smoother.Run(&fan.Out);
    EXPECT_EQ(fan.Centre->GetX(), 0.0);
    EXPECT_EQ(fan.Centre->GetY(), 0.0);
    EXPECT_NEAR(before, 21.37, 0.01);
}

TEST(Smoother, NodesOnTheMeshBorderNeverMoveNorGoEvenWithoutABoundary)
{
    // A lattice whose boundaries were lost: (1, 0) has three triangles but lies on the border.
    TestModel m;
    SquareLattice(m, 2);
    // Both directions of the link are cut, here and in the next loop, so the border can only be
    // recognised from the triangles themselves.
    for (CFEMBoundary* b : m.Out.BoundaryList)
        b->NodeList.clear();
    for (CFEMNode* n : m.Out.NodeList)
        n->BoundaryList.clear();
    const auto before = Positions(m.Out);
    CFEMGridSmoother smoother;
    smoother.Run(&m.Out);
    EXPECT_EQ(m.Out.NodeList.size(), 9u);
    EXPECT_EQ(m.Out.ElementList.size(), 8u);
    auto after = Positions(m.Out);
    for (const auto& p : before)
    {
        // (1, 1) is the one interior node of this lattice and the only one free to move.
        if (p.second != std::make_pair(1.0, 1.0))
        {
            EXPECT_EQ(after[p.first], p.second) << "node " << p.first;
        }
    }
    EXPECT_DOUBLE_EQ(MeshArea(m.Out), 4.0);
}

TEST(Smoother, CollectNeighboursAndRemoveElementFromNode)
{
    Fan fan(0.0, 0.0, Hexagon());
    CFEMGridSmoother smoother;
    std::vector<CFEMNode*> list;
    smoother.CollectNeighbours(fan.Centre, list);
    // Each ring node belongs to two of the triangles but is collected once, in the order in which
    // it is first met.
    EXPECT_EQ(list, fan.Ring);
    list.clear();
    smoother.CollectNeighbours(fan.Ring[0], list);
    // Ring[0] is used by the first and the last triangle, which bring in Ring[1] and Ring[5] next
    // to the shared centre.
    EXPECT_EQ(list, (std::vector<CFEMNode*>{fan.Centre, fan.Ring[1], fan.Ring[5]}));

    CFEMNode* n = fan.Ring[0];
    CFEMElement* first = n->ElementList[0];
    // The list is now first, other, first. Removal takes out one entry, the front one, and leaves
    // other, first; removing every match would leave a single entry.
    n->ElementList.push_back(first);
    smoother.RemoveElementFromNode(n, first);
    ASSERT_EQ(n->ElementList.size(), 2u);
    EXPECT_EQ(n->ElementList[1], first);
    smoother.RemoveElementFromNode(nullptr, first);
    smoother.RemoveElementFromNode(n, nullptr);
    EXPECT_EQ(n->ElementList.size(), 2u);
    smoother.Run(nullptr);
}

// What the mesher runs after meshing and after each refinement.
class SmoothQuality : public ::testing::TestWithParam<size_t>
{
};

// A move is kept only when no triangle of the node turns over and its worst angle does not
// fall, so the worst angle of the mesh can only rise.
TEST_P(SmoothQuality, SmoothingRaisesTheWorstAngleAndTheMeanRadiusRatio)
{
    const auto& entry = geometries::All()[GetParam()];
    TempFolder folder;
    for (bool refined : {false, true})
    {
        // A new model for each round, so the refined round starts from the mesher's output and not
        // from an already smoothed mesh.
        TestModel m;
        entry.Build(m);
        // The geometry is recognised by its name, so renaming the entry in the table would
        // silently drop this setting.
        if (std::string(entry.Name) == "Polygon200")
            m.In.MeshData.SetGridSizeMode(2);
        ASSERT_EQ(FrontMesh(m), 1);
        if (refined)
        {
            CFEMGridRefiner refiner;
            refiner.RefineGrid(&m.Out);
        }
        // Taken after the refinement, so the comparison below shows the effect of the smoother
        // alone.
        const double minAngle = MinAngle(m.Out);
        const double ratio = MeanRadiusRatio(m.Out);
        CFEMGridSmoother smoother;
        smoother.Run(&m.Out);
        SortBoundaryNodes(m.Out);
        EXPECT_TRUE(CheckMesh(m));
        // The worst angle may stay as it is when its triangle cannot be improved, whereas the mean
        // ratio has to rise strictly.
        EXPECT_GE(MinAngle(m.Out), minAngle) << (refined ? "refined" : "meshed");
        EXPECT_GT(MeanRadiusRatio(m.Out), ratio) << (refined ? "refined" : "meshed");
    }
}

// The end of the range is excluded, so the indices run from 0 to size - 1.
INSTANTIATE_TEST_SUITE_P(Geometries, SmoothQuality, ::testing::Range<size_t>(0, geometries::All().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // GoogleTest wants these names unique and made of letters, digits and
                             // underscores only, which binds the names in the geometry table.
                             return std::string(geometries::All()[info.param].Name);
                         });
