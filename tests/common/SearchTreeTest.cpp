/*
 * Tests two binary trees over plane geometry, one keyed by point coordinates and one by the
 * bounding boxes of segments. A node cuts the middle of a range inherited from its parent, not the
 * coordinate of its own item, and a key equal to the cut goes right. The box is therefore set
 * before the first insert, since the root's ranges come from it. Nodes are created with new and
 * handed to the tree; after Remove the test deletes them itself. Points and segments stay with the
 * PointSet or Drawing, which is declared before the tree and so outlives it.
 */
#include "FEMBoxTree.h"
#include "FEMBoxTreeNode.h"
#include "FEMNodeHelper.h"
#include "FEMPointTreeNode.h"
#include "FEMSearchTree2D.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "FEMTreeItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <random>
#include <vector>

namespace
{

// Owns the points that a test puts into a tree.
struct PointSet
{
    // Held through unique_ptr so that the raw pointers given out stay valid when the vector grows.
    std::vector<std::unique_ptr<CFEMNodeHelper>> points;

    // Numbers the points from 1 in order of creation; the returned pointer is borrowed and lives
    // as long as the set.
    CFEMNodeHelper* Add(double x, double y)
    {
        points.emplace_back(new CFEMNodeHelper(static_cast<int>(points.size()) + 1, x, y));
        return points.back().get();
    }
};

// Wraps the point in a new node and links it into the tree. The returned pointer lets a test
// inspect the node's links and ranges, and stays usable until the node is deleted.
CFEMPointTreeNode* InsertPoint(CFEMSearchTree2D& tree, CFEMNodeHelper* point)
{
    CFEMPointTreeNode* node = new CFEMPointTreeNode(point);
    tree.Insert(node);
    return node;
}

// Every item of a subtree lies on the side of each ancestor's split that its position says.
void ExpectPointInvariant(const CFEMSearchTreeNode* base, int depth)
{
    if (base == nullptr)
        return;
    // The cast is unchecked; it holds because these trees are filled with point nodes alone.
    const CFEMPointTreeNode* node = static_cast<const CFEMPointTreeNode*>(base);
    // Depth decides the split axis, so a node that takes over another's place has to take over its
    // depth as well.
    EXPECT_EQ(node->Depth, depth);
    // Both bounds are inclusive: a point exactly on a cut belongs to the right child, where it
    // equals the minimum.
    EXPECT_GE(node->GetX(), node->MinX);
    EXPECT_LE(node->GetX(), node->MaxX);
    EXPECT_GE(node->GetY(), node->MinY);
    EXPECT_LE(node->GetY(), node->MaxY);
    for (const CFEMSearchTreeNode* child : {node->Left, node->Right})
    {
        if (child == nullptr)
            continue;
        EXPECT_EQ(child->Parent, node);
        const CFEMPointTreeNode* c = static_cast<const CFEMPointTreeNode*>(child);
        const bool right = child == node->Right;
        // The cut lies on the axis that SplitsByX selects. The child's bound facing its sibling
        // must equal it exactly: the minimum for a right child, the maximum for a left one.
        const double cut = node->GetMid();
        if (node->SplitsByX())
            EXPECT_EQ(right ? c->MinX : c->MaxX, cut);
        else
            EXPECT_EQ(right ? c->MinY : c->MaxY, cut);
        ExpectPointInvariant(child, depth + 1);
    }
}

}  // namespace

// Inserts two points into a box 4 wide and 4 high and checks the ranges that both nodes derive
// from it.
TEST(PointTreeTest, FirstInsertTakesTheBoxAndTheSecondGoesToTheHalfOfItsX)
{
    struct Case
    {
        // Fraction of the box width: 0.2 gives x = 0.8, 0.5 gives x = 2 exactly on the cut, and
        // 0.9 gives x = 3.6.
        double x;
        bool right;
    } cases[] = {{0.2, false}, {0.5, true}, {0.9, true}};
    for (const Case& c : cases)
    {
        PointSet points;
        CFEMSearchTree2D tree;
        tree.SetBox(0.0, -2.0, 4.0, 2.0);  // min x, min y, max x, max y
        // The root's own x of 3 plays no part in the split; the cut is at (0 + 4) / 2 = 2.
        CFEMPointTreeNode* root = InsertPoint(tree, points.Add(3.0, 1.0));
        EXPECT_EQ(tree.Root, root);
        EXPECT_EQ(root->Depth, 0);
        EXPECT_EQ(root->MinX, 0.0);
        EXPECT_EQ(root->MidX, 2.0);
        EXPECT_EQ(root->MaxX, 4.0);
        EXPECT_EQ(root->MinY, -2.0);
        EXPECT_EQ(root->MidY, 0.0);
        EXPECT_EQ(root->MaxY, 2.0);

        // The root splits at x = 2: a point on the mid goes right.
        CFEMPointTreeNode* second = InsertPoint(tree, points.Add(c.x * 4.0, -1.0));
        EXPECT_EQ(second->Depth, 1);
        EXPECT_EQ(second->Parent, root);
        EXPECT_EQ(c.right ? root->Right : root->Left, second);
        // A left child gets x from 0 to 2 with mid 1, a right child 2 to 4 with mid 3. The y range
        // is passed on whole, because the root cuts x.
        EXPECT_EQ(second->MinX, c.right ? 2.0 : 0.0);
        EXPECT_EQ(second->MaxX, c.right ? 4.0 : 2.0);
        EXPECT_EQ(second->MidX, c.right ? 3.0 : 1.0);
        EXPECT_EQ(second->MinY, -2.0);
        EXPECT_EQ(second->MaxY, 2.0);
    }
}

TEST(PointTreeTest, DefaultBoxAndFreshNode)
{
    CFEMSearchTree2D tree;
    EXPECT_EQ(tree.BoxMinX, 0.0);
    EXPECT_EQ(tree.BoxMaxX, 1.0);
    EXPECT_EQ(tree.BoxMinY, 0.0);
    EXPECT_EQ(tree.BoxMaxY, 1.0);
    CFEMPointTreeNode node;
    EXPECT_EQ(node.MidX, 0.5);
    EXPECT_EQ(node.MidY, 0.5);
    // A node without an item reports its coordinates as 0 and does not follow the null pointer.
    EXPECT_EQ(node.GetItem(), nullptr);
    EXPECT_EQ(node.GetX(), 0.0);
    EXPECT_EQ(node.GetY(), 0.0);
}

TEST(PointTreeTest, ThirdLevelSplitsByY)
{
    PointSet points;
    CFEMSearchTree2D tree;
    tree.SetBox(0.0, 0.0, 1.0, 1.0);
    // This point lies left of the root's cut at 0.5, which does not matter, since it becomes the
    // root itself.
    InsertPoint(tree, points.Add(0.1, 0.1));
    CFEMPointTreeNode* a = InsertPoint(tree, points.Add(0.7, 0.2));   // right of x = 0.5
    CFEMPointTreeNode* b = InsertPoint(tree, points.Add(0.8, 0.5));   // then y = 0.5 is the mid: right
    CFEMPointTreeNode* c = InsertPoint(tree, points.Add(0.9, 0.45));  // below y = 0.5: left
    EXPECT_EQ(a->Right, b);
    EXPECT_EQ(a->Left, c);
    EXPECT_EQ(b->MinY, 0.5);
    EXPECT_EQ(b->MaxY, 1.0);
    EXPECT_EQ(c->MinY, 0.0);
    EXPECT_EQ(c->MaxY, 0.5);
    // The x range of the grandchild is the one its parent got from the root's cut; cutting y
    // leaves it alone.
    EXPECT_EQ(c->MinX, 0.5);
    ExpectPointInvariant(tree.Root, 0);
}

TEST(PointTreeTest, FindInRadiusIsStrictAndInPreOrder)
{
    PointSet points;
    CFEMSearchTree2D tree;
    tree.SetBox(-2.0, -2.0, 2.0, 2.0);
    // Distances from the origin are about 0.85, exactly 1, 0.5 and about 2.12, so a strict radius
    // of 1 takes the first and third.
    CFEMNodeHelper* inside = points.Add(0.6, 0.6);
    CFEMNodeHelper* onCircle = points.Add(1.0, 0.0);
    CFEMNodeHelper* left = points.Add(-0.5, 0.0);
    CFEMNodeHelper* far = points.Add(1.5, 1.5);
    for (CFEMNodeHelper* p : {inside, onCircle, left, far})
        InsertPoint(tree, p);

    std::vector<CFEMTreeItem*> found;
    EXPECT_TRUE(tree.FindInRadius(0.0, 0.0, 1.0, &found));
    // Root (0.6, 0.6) first, then its left subtree (-0.5, 0).
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->GetItem(), inside);
    EXPECT_EQ(found[1]->GetItem(), left);

    // The list still holds the two earlier hits, so it is emptied before a query that must add
    // nothing.
    found.clear();
    EXPECT_FALSE(tree.FindInRadius(-1.9, 1.9, 0.1, &found));
    EXPECT_TRUE(found.empty());
    // Two points lie in this circle, yet without a list to fill the answer is false.
    EXPECT_FALSE(tree.FindInRadius(0.0, 0.0, 1.0, nullptr));
}

TEST(PointTreeTest, FindNearAndLocate)
{
    PointSet points;
    CFEMSearchTree2D tree;
    tree.SetBox(0.0, 0.0, 10.0, 10.0);
    std::vector<CFEMPointTreeNode*> nodes;
    // The points run down a diagonal, and nodes[i] belongs to points[i]; nodes[3] for example sits
    // at (3.5, 6.5).
    for (int i = 0; i < 10; ++i)
        nodes.push_back(InsertPoint(tree, points.Add(i + 0.5, 9.5 - i)));

    EXPECT_EQ(tree.FindNear(3.5, 6.5 + 0.9e-3, 1e-3), nodes[3]);
    // The last search result is remembered by the tree, and a later miss resets it to null, so it
    // cannot be read as a hit from an earlier call.
    EXPECT_EQ(tree.GetFoundNode(), nodes[3]);
    EXPECT_EQ(tree.FindNear(3.5, 6.5 + 1.1e-3, 1e-3), nullptr);
    EXPECT_EQ(tree.GetFoundNode(), nullptr);

    // Locate searches for the object itself, where FindNear searches for a place.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(tree.Locate(points.points[i].get()), nodes[i]);
    CFEMNodeHelper stranger(99, 3.5, 6.5);  // same place, other object
    EXPECT_EQ(tree.Locate(&stranger), nullptr);
    EXPECT_EQ(tree.Locate(nullptr), nullptr);
}

// With the x cut at 0.5, the points at x = 0.2 and x = 0.8 become the two leaves under the root.
// Removal fills the gap with a leaf, so the other child is only hung onto its new parent.
TEST(PointTreeTest, RemovingTheRootOfThreeNodesPutsItsLeftLeafInItsPlace)
{
    PointSet points;
    CFEMSearchTree2D tree;
    tree.SetBox(0.0, 0.0, 1.0, 1.0);
    CFEMPointTreeNode* root = InsertPoint(tree, points.Add(0.5, 0.5));
    CFEMPointTreeNode* left = InsertPoint(tree, points.Add(0.2, 0.3));
    CFEMPointTreeNode* right = InsertPoint(tree, points.Add(0.8, 0.3));

    tree.Remove(root);
    EXPECT_EQ(tree.Root, left);
    EXPECT_EQ(left->Parent, nullptr);
    EXPECT_EQ(left->Left, nullptr);
    // The right child keeps its range, because its new parent has taken the root's box and so cuts
    // at 0.5 as before.
    EXPECT_EQ(left->Right, right);
    EXPECT_EQ(right->Parent, left);
    EXPECT_EQ(left->Depth, 0);
    EXPECT_EQ(left->MinX, 0.0);
    EXPECT_EQ(left->MidX, 0.5);
    EXPECT_EQ(left->MaxX, 1.0);
    EXPECT_EQ(left->MinY, 0.0);
    EXPECT_EQ(left->MaxY, 1.0);
    // The removed node has lost all its links, so it can be deleted without affecting the nodes
    // that remain in the tree.
    EXPECT_EQ(root->Parent, nullptr);
    EXPECT_EQ(root->Left, nullptr);
    EXPECT_EQ(root->Right, nullptr);
    delete root;

    EXPECT_EQ(tree.Locate(points.points[2].get()), right);
    // Taking out a leaf and then the last node covers removal without a replacement; the second
    // has to clear Root.
    tree.Remove(right);
    delete right;
    tree.Remove(left);
    delete left;
    EXPECT_EQ(tree.Root, nullptr);
}

// Compares the tree with a plain list of its live nodes after many inserts and removals.
TEST(PointTreeTest, RandomInsertRemoveKeepsSearchesExact)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-3.0, 5.0);
    PointSet points;
    CFEMSearchTree2D tree;
    // The box matches the range of the random coordinates, so each generated point fits into the
    // root's ranges.
    tree.SetBox(-3.0, -3.0, 5.0, 5.0);
    std::vector<CFEMPointTreeNode*> live;
    for (int i = 0; i < 400; ++i)
        live.push_back(InsertPoint(tree, points.Add(coordinate(random), coordinate(random))));
    // Some points twice at one place.
    for (int i = 0; i < 20; ++i)
        live.push_back(InsertPoint(tree, points.Add(1.0, 1.0)));
    // Removes 150 of 420 nodes. The twenty equal points follow the same path down when inserted,
    // so removals also meet long one-sided branches.
    for (int i = 0; i < 150; ++i)
    {
        const size_t k = random() % live.size();
        // The node has to be unlinked while it still exists; only then is it deleted and dropped
        // from the list.
        tree.Remove(live[k]);
        delete live[k];
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(k));
    }
    ExpectPointInvariant(tree.Root, 0);

    // Equal coordinates cannot tell the twenty duplicates apart, so this also shows that the
    // lookup goes on until it meets the right object.
    for (CFEMPointTreeNode* node : live)
        EXPECT_EQ(tree.Locate(node->GetItem()), node);

    for (int q = 0; q < 50; ++q)
    {
        const double x = coordinate(random), y = coordinate(random), r = 0.7;
        std::vector<CFEMTreeItem*> found;
        tree.FindInRadius(x, y, r, &found);
        std::vector<CFEMNodeHelper*> got, want;
        for (CFEMTreeItem* item : found)
            got.push_back(item->GetItem());
        // The reference answer tests each live node with the same strict comparison as the tree
        // search.
        for (CFEMPointTreeNode* node : live)
            if (std::sqrt((node->GetX() - x) * (node->GetX() - x) + (node->GetY() - y) * (node->GetY() - y)) < r)
                want.push_back(node->GetItem());
        // The tree reports in its own visiting order, so both lists are sorted by address and
        // compared as sets.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
    tree.Clear();
    EXPECT_EQ(tree.Root, nullptr);
}

TEST(PointTreeTest, DeleteSubtreeUnlinksFromTheParent)
{
    PointSet points;
    CFEMSearchTree2D tree;
    CFEMPointTreeNode* root = InsertPoint(tree, points.Add(0.5, 0.5));
    CFEMPointTreeNode* left = InsertPoint(tree, points.Add(0.2, 0.5));
    InsertPoint(tree, points.Add(0.1, 0.9));  // below left
    CFEMPointTreeNode* right = InsertPoint(tree, points.Add(0.7, 0.5));
    // Takes the node below left with it. The parent's link must be cleared, or it would point at a
    // deleted node.
    tree.DeleteSubtree(left);
    EXPECT_EQ(root->Left, nullptr);
    EXPECT_EQ(root->Right, right);
    // The root has no parent to unlink from, so here it is Root that must become null.
    tree.DeleteSubtree(tree.Root);
    EXPECT_EQ(tree.Root, nullptr);
    EXPECT_EQ(points.points.size(), 4u);  // items are never deleted by the tree
}

namespace
{

// A drawing of lines and arcs whose segments a box tree indexes.
struct Drawing
{
    // Declared before the segments, so the points are destroyed after the segments that refer to
    // them.
    PointSet points;
    std::vector<std::unique_ptr<CFEMSegment>> segments;

    CFEMSegment* Line(CFEMNodeHelper* a, CFEMNodeHelper* b)
    {
        // Lines and arcs share one numbering that starts at 1.
        segments.emplace_back(new CFEMSegmentLine(static_cast<int>(segments.size()) + 1, a, b));
        return segments.back().get();
    }
    CFEMSegment* Arc(CFEMNodeHelper* a, CFEMNodeHelper* m, CFEMNodeHelper* b)
    {
        segments.emplace_back(new CFEMSegmentArc(static_cast<int>(segments.size()) + 1, a, m, b));
        return segments.back().get();
    }
};

// Counterpart of InsertPoint for the box tree; the segment stays owned by the Drawing.
CFEMBoxTreeNode* InsertSegment(CFEMBoxTree& tree, CFEMSegment* segment)
{
    CFEMBoxTreeNode* node = new CFEMBoxTreeNode(segment);
    tree.Insert(node);
    return node;
}

}  // namespace

TEST(BoxTreeTest, KeysAreCutAtTheMidOfTheirOwnRanges)
{
    Drawing d;
    CFEMBoxTree tree;
    EXPECT_EQ(tree.BoxMinX, 0.0);
    EXPECT_EQ(tree.BoxMaxY, 1.0);
    tree.SetBox(0.0, 0.0, 8.0, 4.0);
    CFEMBoxTreeNode* root = InsertSegment(tree, d.Line(d.points.Add(1, 1), d.points.Add(2, 2)));
    // Each key has a range stored as minimum, mid and maximum at indexes 0, 1 and 2. In the root
    // both x keys run from 0 to 8 and both y keys from 0 to 4.
    EXPECT_EQ(root->Range[CFEMBoxTreeNode::KeyMinX][0], 0.0);
    EXPECT_EQ(root->Range[CFEMBoxTreeNode::KeyMinX][1], 4.0);
    EXPECT_EQ(root->Range[CFEMBoxTreeNode::KeyMaxX][2], 8.0);
    EXPECT_EQ(root->Range[CFEMBoxTreeNode::KeyMinY][1], 2.0);
    EXPECT_EQ(root->Range[CFEMBoxTreeNode::KeyMaxY][1], 2.0);

    // Depth 0 splits by min x (mid 4): min x 5 goes right.
    CFEMBoxTreeNode* a = InsertSegment(tree, d.Line(d.points.Add(5, 1), d.points.Add(7, 3)));
    EXPECT_EQ(root->Right, a);
    // The right half of 0 to 8 is 4 to 8, with its own mid at 6.
    EXPECT_EQ(a->Range[CFEMBoxTreeNode::KeyMinX][0], 4.0);
    EXPECT_EQ(a->Range[CFEMBoxTreeNode::KeyMinX][1], 6.0);
    // Depth 1 splits by min y (mid 2): min y 1 goes left.
    CFEMBoxTreeNode* b = InsertSegment(tree, d.Line(d.points.Add(6, 1), d.points.Add(6.5, 3.5)));
    EXPECT_EQ(a->Left, b);
    EXPECT_EQ(b->Range[CFEMBoxTreeNode::KeyMinY][2], 2.0);
    EXPECT_EQ(b->Range[CFEMBoxTreeNode::KeyMinY][1], 1.0);
    // Depth 2 splits by max x (mid 4 of [0, 8]): max x 7.5 goes right; depth 3 by max y.
    CFEMBoxTreeNode* c = InsertSegment(tree, d.Line(d.points.Add(5, 0.5), d.points.Add(7.5, 1.5)));
    EXPECT_EQ(b->Right, c);
    // Cutting max x narrows that key alone, here to 4 to 8; the min x range came from the root's
    // cut and is separate.
    EXPECT_EQ(c->Range[CFEMBoxTreeNode::KeyMaxX][0], 4.0);
    EXPECT_EQ(c->Depth, 3);
    EXPECT_EQ(c->GetSplitKey(), CFEMBoxTreeNode::KeyMaxY);

    // The nodes form a zigzag chain: root to a on the right, a to b on the left, b to c on the
    // right. The walk takes whichever child exists and ends at c.
    EXPECT_EQ(tree.FirstLeaf(), c);
    tree.Remove(a);  // a's first leaf is c (through b)
    EXPECT_EQ(root->Right, c);
    // The leaf takes a's place, depth and ranges, so b with min y 1 is still left of the cut at 2.
    EXPECT_EQ(c->Left, b);
    EXPECT_EQ(c->Depth, 1);
    EXPECT_EQ(c->Range[CFEMBoxTreeNode::KeyMinX][0], 4.0);
    delete a;
    EXPECT_EQ(tree.FirstLeaf(), b);

    CFEMBoxTree empty;
    EXPECT_EQ(empty.FirstLeaf(), nullptr);
    CFEMBoxTreeNode bare;
    EXPECT_EQ(bare.GetKey(CFEMBoxTreeNode::KeyMaxX), 0.0);
}

TEST(BoxTreeTest, FindCrossingSkipsItselfAndEndPointContacts)
{
    Drawing d;
    CFEMBoxTree tree;
    tree.SetBox(-1.0, -1.0, 5.0, 5.0);
    CFEMNodeHelper* a = d.points.Add(0, 0);
    CFEMNodeHelper* b = d.points.Add(4, 0);
    CFEMNodeHelper* c = d.points.Add(4, 4);
    CFEMBoxTreeNode* r = InsertSegment(tree, d.Line(a, b));
    InsertSegment(tree, d.Line(b, c));              // meets R at R's end
    InsertSegment(tree, d.Line(d.points.Add(0, 3), a));  // meets R at R's start
    // Crossing coordinates come back in two parallel lists, xs[i] belonging to ys[i].
    std::vector<double> xs, ys;
    EXPECT_EQ(tree.FindCrossing(r, &xs, &ys), nullptr);
    EXPECT_TRUE(xs.empty());

    // A line from above ending on R's interior is reported, at that point.
    CFEMBoxTreeNode* t = InsertSegment(tree, d.Line(d.points.Add(1, 2), d.points.Add(1, 0)));
    EXPECT_EQ(tree.FindCrossing(r, &xs, &ys), t);
    EXPECT_EQ(tree.GetFoundNode(), t);
    ASSERT_EQ(xs.size(), 1u);
    EXPECT_NEAR(xs[0], 1.0, 1e-12);
    EXPECT_NEAR(ys[0], 0.0, 1e-12);
    // But from that line's side the contact is at its own end: nothing.
    xs.clear();
    ys.clear();
    // The contact at (1, 0) is an end of this segment but an inner point of the other, so the
    // result depends on which of the two asks.
    EXPECT_EQ(tree.FindCrossing(t, &xs, &ys), nullptr);
}

TEST(BoxTreeTest, FindCrossingAfterGoesOnPastACrossing)
{
    Drawing d;
    CFEMBoxTree tree;
    tree.SetBox(-1.0, -1.0, 11.0, 3.0);
    CFEMBoxTreeNode* r = InsertSegment(tree, d.Line(d.points.Add(0, 1), d.points.Add(10, 1)));
    std::vector<CFEMBoxTreeNode*> crossers;
    // The lines cross y = 1 at x = 2.25, 4.25, 6.25 and 8.25, well inside both partners, so no end
    // contact hides one.
    for (int i = 1; i <= 4; ++i)
        crossers.push_back(InsertSegment(tree, d.Line(d.points.Add(2 * i, 0), d.points.Add(2 * i + 0.5, 2))));
    std::vector<CFEMBoxTreeNode*> seen;
    // Null starts the search at the beginning; afterwards the last node found marks the place to
    // go on from.
    CFEMBoxTreeNode* after = nullptr;
    for (;;)
    {
        std::vector<double> xs, ys;
        CFEMBoxTreeNode* next = tree.FindCrossingAfter(r, after, &xs, &ys);
        if (next == nullptr)
            break;
        seen.push_back(next);
        after = next;
    }
    // The order of visits depends on the tree's shape, so both lists are sorted. A crosser
    // reported twice or left out still makes them differ.
    std::sort(seen.begin(), seen.end());
    std::sort(crossers.begin(), crossers.end());
    EXPECT_EQ(seen, crossers);
}

TEST(BoxTreeTest, CountUsesCountsEveryReference)
{
    Drawing d;
    CFEMBoxTree tree;
    tree.SetBox(-2.0, -2.0, 4.0, 4.0);
    CFEMNodeHelper* p = d.points.Add(0, 0);
    CFEMNodeHelper* q = d.points.Add(2, 0);
    CFEMNodeHelper* r = d.points.Add(0, 2);
    CFEMNodeHelper* m = d.points.Add(-1, -1);
    InsertSegment(tree, d.Line(p, q));
    InsertSegment(tree, d.Line(r, p));
    // Lower half circle about (2.5, 0) from q.
    CFEMNodeHelper* s = d.points.Add(3, 0);
    CFEMNodeHelper* middle = d.points.Add(2.5, -0.5);
    InsertSegment(tree, d.Arc(q, middle, s));
    // The point p starts one line and ends the other; q ends a line and starts the arc. The arc's
    // middle point counts as a use too.
    EXPECT_EQ(tree.CountUses(p), 2);
    EXPECT_EQ(tree.CountUses(q), 2);
    EXPECT_EQ(tree.CountUses(middle), 1);
    EXPECT_EQ(tree.CountUses(m), 0);
    EXPECT_EQ(tree.CountUses(nullptr), 0);
}
