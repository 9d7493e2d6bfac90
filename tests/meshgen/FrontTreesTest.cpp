/*
 * Checks the two search trees of the meshing front, one over front nodes and one over front edges,
 * and the list of incident edges a front node keeps. Small fixtures own the objects, wrap each in
 * a tree node and insert it into a tree whose box was set beforehand. The tests then query by
 * distance, mesh node, crossing or end nodes and compare the answers by pointer, so fixture
 * objects must outlive the tree that refers to them.
 */
#include "FEMFrontEdge.h"
#include "FEMFrontEdgeTree.h"
#include "FEMFrontEdgeTreeNode.h"
#include "FEMFrontNode.h"
#include "FEMFrontNodeTree.h"
#include "FEMFrontNodeTreeNode.h"
#include "FEMNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Mesh nodes and front nodes owned by the test.
struct Nodes
{
    // Numbers mesh nodes from 1, as the size is read before the vector grows. The returned pointer
    // stays valid through later calls, because only the owning pointers move when a vector
    // reallocates.
    CFEMFrontNode* Add(double x, double y)
    {
        mesh.emplace_back(new CFEMNode(x, y, static_cast<int>(mesh.size()) + 1));
        front.emplace_back(new CFEMFrontNode(mesh.back().get()));
        return front.back().get();
    }
    std::vector<std::unique_ptr<CFEMNode>> mesh;
    // Declared after mesh, so front nodes are destroyed before the mesh nodes they were built on.
    std::vector<std::unique_ptr<CFEMFrontNode>> front;
};

struct NodeTree
{
    // The box is fixed before the first insertion and covers the points used here; the longest row
    // below ends at (9.13, -7.19).
    NodeTree() { tree.SetBox(-10, -10, 10, 10); }
    CFEMFrontNode* Add(double x, double y)
    {
        CFEMFrontNode* n = nodes.Add(x, y);
        n->TreeNode = new CFEMFrontNodeTreeNode(n);
        tree.Insert(n->TreeNode);
        return n;
    }
    Nodes nodes;
    // Declared after nodes, so the tree goes first and its items are still alive at that moment.
    CFEMFrontNodeTree tree;
};

TEST(FrontNodeTree, RingReportsTheCentreAndLeavesOutTheOuterRadius)
{
    NodeTree t;
    CFEMFrontNode* centre = t.Add(1.0, 1.0);
    CFEMFrontNode* atR2 = t.Add(3.0, 1.0);  // exactly 2 away
    CFEMFrontNode* inside = t.Add(1.0, 2.5);
    std::vector<CFEMFrontNode*> list;
    // Squared distances are 0, 4 and 2.25. Inner radius 0 lets the centre in, while 4 equals the
    // outer radius squared and stays out.
    EXPECT_EQ(2, t.tree.FindInRing(1.0, 1.0, 0.0, 2.0, &list));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(centre, list[0]);  // sorted by distance
    EXPECT_EQ(inside, list[1]);
    EXPECT_DOUBLE_EQ(2.25, inside->SquaredDistance);
    (void)atR2;
}

TEST(FrontNodeTree, RadiiAppendsInsideTheRadiusAndAnswersForTheInnerOne)
{
    NodeTree t;
    t.Add(0.0, 0.0);
    t.Add(0.5, 0.0);
    t.Add(1.0, 0.0);
    std::vector<CFEMFrontNode*> list;
    // Distances are 0, 0.5 and 1, so radius 0.9 collects two nodes. The inner test is strict: even
    // the node at distance 0 is not closer than 0.
    EXPECT_FALSE(t.tree.FindInRadii(0.0, 0.0, 0.9, 0.0, &list));  // nothing closer than 0
    EXPECT_EQ(2u, list.size());
    list.clear();
    // From (1, 0) the distances are 1, 0.5 and 0. Two lie within 0.6, and both also lie within
    // 0.51, which makes the answer true.
    EXPECT_TRUE(t.tree.FindInRadii(1.0, 0.0, 0.6, 0.51, &list));
    EXPECT_EQ(2u, list.size());
}

TEST(FrontNodeTree, LocateFindsTheFrontNodeOfAMeshNodeAndRemoveKeepsTheTreeSearchable)
{
    NodeTree t;
    std::vector<CFEMFrontNode*> all;
    for (int i = 0; i < 50; ++i)
        all.push_back(t.Add(-9.0 + 0.37 * i, 8.0 - 0.31 * i));
    for (CFEMFrontNode* n : all)
        ASSERT_EQ(n->TreeNode, t.tree.Locate(n->MeshNode));
    // Remove every third node; the rest stay findable.
    for (size_t i = 0; i < all.size(); i += 3)
    {
        // Remove only unlinks the tree node; deleting it is left to the caller.
        t.tree.Remove(all[i]->TreeNode);
        delete all[i]->TreeNode;
        all[i]->TreeNode = nullptr;
    }
    // Removed entries now hold null, so one comparison covers both cases: null for the 17 removed
    // nodes, their own tree node for the other 33.
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i]->TreeNode, t.tree.Locate(all[i]->MeshNode)) << i;
    CFEMNode stranger(0.0, 0.0, 99);
    EXPECT_EQ(nullptr, t.tree.Locate(&stranger));
}

TEST(FrontNodeTree, IsInBoxUsesClosedIntervals)
{
    CFEMFrontNodeTree tree;
    tree.SetBox(0, 0, 1, 2);
    EXPECT_TRUE(tree.IsInBox(1.0, 2.0));
    EXPECT_TRUE(tree.IsInBox(0.0, 0.0));
    EXPECT_FALSE(tree.IsInBox(1.0000001, 1.0));
    EXPECT_FALSE(tree.IsInBox(0.5, -1e-12));
}

struct EdgeTree
{
    EdgeTree() { tree.SetBox(-10, -10, 10, 10); }
    ~EdgeTree()
    {
        // The tree is emptied before the edges its nodes point to are deleted. The front nodes,
        // being members, are still alive throughout this body.
        tree.Clear();
        for (CFEMFrontEdge* e : edges)
            delete e;
    }
    CFEMFrontEdge* Add(CFEMFrontNode* a, CFEMFrontNode* b)
    {
        auto* e = new CFEMFrontEdge(a, b);
        e->EdgeTreeNode = new CFEMFrontEdgeTreeNode(e);
        tree.Insert(e->EdgeTreeNode);
        edges.push_back(e);
        return e;
    }
    Nodes nodes;
    CFEMFrontEdgeTree tree;
    std::vector<CFEMFrontEdge*> edges;
};

TEST(FrontEdgeTree, CrossingIgnoresSharedNodesAndCountsTouchingEnds)
{
    EdgeTree t;
    CFEMFrontNode* a = t.nodes.Add(0, 0);
    CFEMFrontNode* b = t.nodes.Add(2, 0);
    CFEMFrontNode* c = t.nodes.Add(1, 2);
    // Shares a with the trial edge a-c and lies along it: ignored, but incident.
    t.Add(a, t.nodes.Add(0.5, 1.0));
    EXPECT_FALSE(t.tree.HasCrossingEdge(a, b, c));
    // Another front node at c's position ends exactly on the trial edges' common end.
    CFEMFrontEdge* touching = t.Add(t.nodes.Add(1.5, 3.0), t.nodes.Add(1.0, 2.0));
    // Sharing is decided by node identity, not by position: this edge ends at c's coordinates but
    // on a different front node, so it counts as met.
    EXPECT_TRUE(t.tree.HasCrossingEdge(a, b, c));
    std::vector<CFEMFrontNode*> found;
    std::vector<CFEMFrontEdge*> incident;
    double longest = 0.0;
    EXPECT_TRUE(t.tree.FindCrossingEdges(a, b, c, longest, &found, &incident));
    ASSERT_EQ(2u, found.size());  // once, although it meets both trial edges
    EXPECT_EQ(touching->FirstNode, found[0]);
    EXPECT_EQ(touching->SecondNode, found[1]);
    // The length comes back through the reference: 0 on entry, sqrt(0.25 + 1), about 1.118, on
    // return.
    EXPECT_EQ(touching->Length, longest);
    ASSERT_EQ(1u, incident.size());
    EXPECT_EQ(a, incident[0]->FirstNode);
    // An edge beyond the trial edges' boxes is never met.
    found.clear();
    CFEMFrontEdgeTree empty;
    EXPECT_FALSE(empty.FindCrossingEdges(a, b, c, longest, &found, nullptr));
}

TEST(FrontEdgeTree, CollinearOverlappingEdgesNeverCross)
{
    EdgeTree t;
    CFEMFrontNode* a = t.nodes.Add(0, 0);
    CFEMFrontNode* b = t.nodes.Add(4, 4);
    CFEMFrontNode* c = t.nodes.Add(2, 0);
    // No node is shared here, so the false answer rests on collinearity. The other trial edge,
    // b-c, reaches y = 0 only at x = 2, beyond this edge's end at 1.5.
    t.Add(t.nodes.Add(1, 0), t.nodes.Add(1.5, 0));  // on the line of a-c, inside it
    EXPECT_FALSE(t.tree.HasCrossingEdge(a, b, c));
}

TEST(FrontEdgeTree, FindEdgeInEitherDirection)
{
    EdgeTree t;
    std::vector<CFEMFrontNode*> ring;
    // 0.5236 is about pi / 6, so twelve steps go once round the circle, and the modulo below
    // closes the ring.
    for (int i = 0; i < 12; ++i)
        ring.push_back(t.nodes.Add(5.0 * std::cos(i * 0.5236), 5.0 * std::sin(i * 0.5236)));
    for (int i = 0; i < 12; ++i)
        t.Add(ring[i], ring[(i + 1) % 12]);
    for (int i = 0; i < 12; ++i)
    {
        CFEMFrontEdgeTreeNode* forward = t.tree.FindEdge(ring[i], ring[(i + 1) % 12]);
        ASSERT_NE(nullptr, forward);
        EXPECT_EQ(forward, t.tree.FindEdge(ring[(i + 1) % 12], ring[i]));
        // A reversed query returns the same tree node, and the edge keeps the direction it was
        // inserted with.
        EXPECT_EQ(ring[i], forward->Item->FirstNode);
    }
    EXPECT_EQ(nullptr, t.tree.FindEdge(ring[0], ring[5]));
}

TEST(FrontNode, IncidentListAddsOnceAndRemovesWhatItHolds)
{
    Nodes nodes;
    CFEMFrontNode* a = nodes.Add(0, 0);
    CFEMFrontNode* b = nodes.Add(1, 0);
    // Two edge objects over the same nodes in opposite directions. Both are kept, so duplicates
    // are recognised by pointer and not by end nodes.
    CFEMFrontEdge e(a, b), f(b, a);
    a->AddEdge(&e);
    a->AddEdge(&e);
    a->AddEdge(&f);
    EXPECT_EQ(2, a->GetEdgeCount());
    CFEMFrontEdge other(b, b);
    EXPECT_EQ(0, a->RemoveEdge(&other));
    EXPECT_EQ(2, a->GetEdgeCount());
    EXPECT_EQ(1, a->RemoveEdge(&e));
    EXPECT_EQ(1, a->GetEdgeCount());
    EXPECT_FALSE(a->HasEdge(&e));
    EXPECT_TRUE(a->HasEdge(&f));
}
}  // namespace
