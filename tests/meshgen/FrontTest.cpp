#include "FEMFront.h"
#include "FEMFrontEdge.h"
#include "FEMFrontNode.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "FEMGridSizeTable.h"
#include "FEMKeyTreeNode.h"
#include "FEMNode.h"
#include "FEMRandom.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
struct MeshNodes
{
    CFEMNode* Add(double x, double y)
    {
        nodes.emplace_back(new CFEMNode(x, y, static_cast<int>(nodes.size()) + 1));
        return nodes.back().get();
    }
    std::vector<std::unique_ptr<CFEMNode>> nodes;
};

// Closed counter-clockwise loop through the points, initialised.
std::vector<CFEMFrontNode*> Loop(CFEMFront& front, MeshNodes& mesh, const std::vector<std::pair<double, double>>& xy)
{
    std::vector<CFEMFrontNode*> nodes;
    for (const auto& p : xy)
        nodes.push_back(front.AddNode(mesh.Add(p.first, p.second)));
    std::vector<CFEMFrontEdge*> edges;
    for (size_t i = 0; i < nodes.size(); ++i)
        edges.push_back(front.AddEdge(nodes[i], nodes[(i + 1) % nodes.size()], false));
    front.Initialise(&edges);
    return nodes;
}

TEST(FrontEdge, IdealPointIsTheEquilateralApexWhenTheSizeAllowsIt)
{
    MeshNodes mesh;
    CFEMFrontNode a(mesh.Add(0, 0)), b(mesh.Add(1, 0));
    CFEMFrontEdge e(&a, &b);
    CFEMGridSizeTable table;
    table.AddRegionFunction(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, 2.0, 0, 0));
    CFEMRandom random;
    for (int i = 0; i < 20; ++i)
    {
        double x, y, s;
        e.IdealPoint(&table, 0, 1.5, &random, x, y, s);
        // u = rho * L (the functions only lower it), and u >= L / rho.
        const double rho = s / 1.0;
        EXPECT_GE(rho, 0.97 * 1.5 - 1e-12);
        EXPECT_LE(rho, 0.97 * 1.5 + 0.06 + 1e-12);
        EXPECT_NEAR(0.5, x, 1e-12);
        EXPECT_NEAR(std::sqrt(3.0) / 2.0 * s, y, 1e-9);
    }
}

TEST(FrontEdge, IdealPointNeverDropsBelowLengthOverRho)
{
    MeshNodes mesh;
    CFEMFrontNode a(mesh.Add(0, 0)), b(mesh.Add(2, 0));
    CFEMFrontEdge e(&a, &b);
    CFEMGridSizeTable table;
    table.AddRegionFunction(new CFEMGridSizeFunctionPolynomial1ord(3, 0, 0, 0.1, 0, 0));
    double x, y, s;
    e.IdealPoint(&table, 3, 1.5, nullptr, x, y, s);
    EXPECT_DOUBLE_EQ(0.1, s);  // the wanted size is reported
    const double rho = 0.97 * 1.5 + 0.03;
    EXPECT_NEAR(1.0, x, 1e-12);
    EXPECT_NEAR(std::sqrt(3.0) / 2.0 * 2.0 / rho, y, 1e-9);
}

TEST(Front, InitialiseWithNoEdgesLeavesAnEmptyRangeAndFront)
{
    CFEMFront front(0, 0, 1, 1);
    EXPECT_EQ(2.0, front.LengthTree.GetRangeMax());
    std::vector<CFEMFrontEdge*> none;
    front.Initialise(&none);
    EXPECT_EQ(0.0, front.LengthTree.GetRangeMin());
    EXPECT_EQ(0.0, front.LengthTree.GetRangeMax());
    EXPECT_FALSE(front.HasEdges());
}

TEST(Front, NextEdgeIsTheShortestAndInitialiseSetsTheRange)
{
    MeshNodes mesh;
    CFEMFront front(0, 0, 4, 3);
    Loop(front, mesh, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    EXPECT_DOUBLE_EQ(1.05 * 4.0, front.LengthTree.GetRangeMax());
    CFEMFrontEdge* e = front.NextEdge();
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(3.0, e->Length);
    // The first of the two equal edges in list order.
    EXPECT_EQ(4.0, e->FirstNode->GetX());
}

TEST(Front, ToggleEdgeClosesTheOppositeEdgeAndDropsLoneNodes)
{
    MeshNodes mesh;
    CFEMFront front(0, 0, 1, 1);
    auto nodes = Loop(front, mesh, {{0, 0}, {1, 0}, {0, 1}});
    // Close the triangle from edge 0->1 with node 2: both other edges are toggled away.
    CFEMFrontEdge* e = front.NextEdge();
    ASSERT_EQ(nodes[0], e->FirstNode);
    EXPECT_EQ(nullptr, front.ToggleEdge(nodes[0], nodes[2]));
    EXPECT_EQ(nullptr, front.ToggleEdge(nodes[2], nodes[1]));
    front.RemoveCurrentEdge();
    EXPECT_FALSE(front.HasEdges());
    EXPECT_TRUE(front.NodeTree.IsEmpty());
    EXPECT_TRUE(front.LengthTree.IsEmpty());
}

TEST(Front, ToggleEdgeAddsAMissingEdge)
{
    MeshNodes mesh;
    CFEMFront front(0, 0, 2, 2);
    auto nodes = Loop(front, mesh, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    CFEMFrontEdge* added = front.ToggleEdge(nodes[0], nodes[2]);
    ASSERT_NE(nullptr, added);
    EXPECT_NE(nullptr, added->LengthTreeNode);
    EXPECT_EQ(added->EdgeTreeNode, front.EdgeTree.FindEdge(nodes[2], nodes[0]));
    EXPECT_EQ(3, nodes[0]->GetEdgeCount());
}

// Edge (0,0)->(1,0) of a unit square front; the tentative node sits at (0.5, 0.3).
struct SquareFront
{
    SquareFront() : front(0, 0, 1, 1)
    {
        nodes = Loop(front, mesh, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        front.NextEdge();
    }
    MeshNodes mesh;
    CFEMFront front;
    std::vector<CFEMFrontNode*> nodes;
};

TEST(Front, SmallSizeSearchesWithinHalfTheEdgeAndTakesTheNewPoint)
{
    SquareFront s;
    ASSERT_EQ(s.nodes[0], s.front.GetCurrentEdge()->FirstNode);
    CFEMNode* n = s.mesh.Add(0.5, 0.3);
    // h = 0.3 searches within 0.55: the corners at 0.86 are not met, the ends at 0.58 neither.
    CFEMFrontNode* c = s.front.FindCandidate(n, 0.3);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(n, c->MeshNode);
    EXPECT_NE(nullptr, c->TreeNode);  // the new node joined the front's node tree
    EXPECT_EQ(c->TreeNode, s.front.NodeTree.Locate(n));
    // Not owned by any edge yet: the generator adds its edges.
    s.front.AddEdge(s.nodes[0], c, true);
    s.front.AddEdge(c, s.nodes[1], true);
}

TEST(Front, LargeSizeFindsTheNearExistingNodes)
{
    SquareFront s;
    CFEMNode* n = s.mesh.Add(0.5, 0.3);
    // h = 5 searches within 2 L = 2: the top corners are nearer than 0.9 L, so the front is
    // crowded, and the best angle among them wins (the earlier of two equal angles).
    CFEMFrontNode* c = s.front.FindCandidate(n, 5.0);
    ASSERT_NE(nullptr, c);
    EXPECT_TRUE(c == s.nodes[2] || c == s.nodes[3]);
    EXPECT_TRUE(s.front.NodeTree.Locate(n) == nullptr);
}

TEST(Front, CrowdedNewPointIsTakenWhenNoExistingNodeQualifies)
{
    MeshNodes mesh;
    CFEMFront front(0, 0, 10, 10);
    // A long thin notch: the only nearby nodes lie on the edge's line or behind it.
    auto nodes = Loop(front, mesh, {{0, 0}, {1, 0}, {1.2, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Current edge (1, 0)->(1.2, 0), the shortest.
    CFEMFrontEdge* e = front.NextEdge();
    ASSERT_EQ(nodes[1], e->FirstNode);
    CFEMNode* m = mesh.Add(1.1, 0.05);
    // h = 0.2 gives r = 0.2 and r2 = 0.18: (1, 0) and (1.2, 0) at 0.112 crowd the new point,
    // but they lie on the edge's line (cross = 0), so the new point is taken.
    CFEMFrontNode* d = front.FindCandidate(m, 0.2);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(m, d->MeshNode);
    front.AddEdge(nodes[1], d, true);
    front.AddEdge(d, nodes[2], true);
}

TEST(Front, CandidateOutsideTheBoxIsRefused)
{
    MeshNodes mesh;
    // The front's box covers only the lower part of the loop.
    CFEMFront front(0, 0, 1, 1);
    Loop(front, mesh, {{0, 0}, {1, 0}, {1, 5}, {0, 5}});
    front.NextEdge();
    // Free of edges and nodes, but beyond the 5 % margin of the box.
    CFEMNode* n = mesh.Add(0.5, 2.0);
    EXPECT_EQ(nullptr, front.FindCandidate(n, 0.01));
}

TEST(Front, SearchWithoutNewNodeTakesTheBestAngleInGrowingRings)
{
    MeshNodes mesh;
    CFEMFront front(0, 0, 4, 4);
    auto nodes = Loop(front, mesh, {{0, 0}, {1, 0}, {4, 0}, {4, 4}, {0.5, 4}});
    CFEMFrontEdge* e = front.NextEdge();
    ASSERT_EQ(nodes[0], e->FirstNode);
    // Ring 0..1 holds nothing left of the edge; ring 1..2 neither; (0.5, 4) comes in at 4.
    CFEMFrontNode* c = front.FindCandidate();
    EXPECT_EQ(nodes[4], c);
}

TEST(Front, DumpWritesTheEdgesOfTheLengthTree)
{
    TempFolder folder;
    MeshNodes mesh;
    CFEMFront front(0, 0, 1, 1);
    Loop(front, mesh, {{0, 0}, {1, 0}, {0, 1}});
    front.Dump(false);
    front.Dump(true);
    std::ifstream plain(folder.File("Results_Mesh.frs"));
    int count = 0;
    plain >> count;
    EXPECT_EQ(3, count);
    double x1, y1, x2, y2;
    plain >> x1 >> y1 >> x2 >> y2;
    EXPECT_TRUE(plain.good());
    EXPECT_TRUE(std::ifstream(folder.File("Results_Mesh_Precreate.frs")).good());
    std::string text;
    std::ifstream again(folder.File("Results_Mesh.frs"));
    std::getline(again, text);
    EXPECT_EQ("3", text);
    std::getline(again, text);
    EXPECT_EQ("0 0 1 0", text);  // shortest first: the root of the length tree
}
}  // namespace

namespace
{
// Edge (0,0)->(1,0): a size below 0.55 L still searches within 0.55 L.
TEST(Front, SmallSizeSearchesWithinFiftyFiveHundredthsOfTheEdge)
{
    SquareFront s;
    // The top corners lie 0.539 from (0.5, 0.8): beyond h = 0.3, inside 0.55.
    CFEMNode* n = s.mesh.Add(0.5, 0.8);
    CFEMFrontNode* c = s.front.FindCandidate(n, 0.3);
    ASSERT_NE(nullptr, c);
    EXPECT_TRUE(c == s.nodes[2] || c == s.nodes[3]);
}

// Between 0.55 L and 2 L the search radius is h itself.
TEST(Front, MiddleSizeSearchesWithinTheSize)
{
    for (double h : {0.6, 0.7})
    {
        SquareFront s;
        // The top corners lie 0.673 from (0.5, 0.55).
        CFEMNode* n = s.mesh.Add(0.5, 0.55);
        CFEMFrontNode* c = s.front.FindCandidate(n, h);
        ASSERT_NE(nullptr, c);
        if (h < 0.673)
            EXPECT_EQ(n, c->MeshNode) << h;
        else
            EXPECT_TRUE(c == s.nodes[2] || c == s.nodes[3]) << h;
        if (c->MeshNode == n)
        {
            s.front.AddEdge(s.nodes[0], c, true);
            s.front.AddEdge(c, s.nodes[1], true);
        }
    }
}
}  // namespace

TEST(Front, LooseEndsAreNotClosedAndNotUsedAfterTheyGo)
{
    MeshNodes mesh;
    CFEMFront front(0, 0, 2, 2);
    // a->b with c hanging off a by its only edge c->a: an open chain.
    CFEMFrontNode* a = front.AddNode(mesh.Add(0, 0));
    CFEMFrontNode* b = front.AddNode(mesh.Add(1, 0));
    CFEMFrontNode* c = front.AddNode(mesh.Add(0.5, 1));
    std::vector<CFEMFrontEdge*> open{front.AddEdge(a, b, false), front.AddEdge(c, a, false)};
    EXPECT_FALSE(CFEMFront::IsClosed(open));
    front.Initialise(&open);
    ASSERT_EQ(front.NextEdge(), open[0]);
    EXPECT_FALSE(front.CanClose(c));
    EXPECT_FALSE(front.CanClose(a));
    EXPECT_FALSE(front.CanClose(b));

    // Closed into a triangle, c closes a->b.
    std::vector<CFEMFrontEdge*> closed{open[0], open[1], front.AddEdge(b, c, true)};
    EXPECT_TRUE(CFEMFront::IsClosed(closed));
    ASSERT_EQ(front.NextEdge(), open[0]);
    EXPECT_TRUE(front.CanClose(c));
    EXPECT_EQ(front.ToggleEdge(a, c), nullptr);
    EXPECT_EQ(front.ToggleEdge(c, b), nullptr);
    front.RemoveCurrentEdge();
    EXPECT_FALSE(front.HasEdges());
}
