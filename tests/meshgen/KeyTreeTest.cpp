/*
 * Checks a binary tree that hands out the smallest key first, with earlier insertion deciding
 * ties. SetRange gives the root its interval before the first insert, and a child takes the left
 * or right half of its parent's. Shape, order and removal are tested on small hand-built trees,
 * then a long repeatable run compares the tree with a sorted set. Remove only unlinks a node, so
 * the test that removed it deletes it afterwards.
 */
#include "FEMKeyTree.h"
#include "FEMKeyTreeNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
TEST(KeyTree, FindMinimumReturnsTheSmallestKey)
{
    CFEMKeyTree tree;
    tree.SetRange(0.0, 1.0);
    auto* a = new CFEMKeyTreeNode(nullptr, 0.3);
    auto* b = new CFEMKeyTreeNode(nullptr, 0.7);
    auto* c = new CFEMKeyTreeNode(nullptr, 0.1);
    tree.Insert(a);
    tree.Insert(b);
    tree.Insert(c);
    // Finding does not unlink: c is still the left child of the root in the checks below.
    EXPECT_EQ(c, tree.FindMinimum());
    // 0.3 is the root; 0.7 goes right with range [0.5, 1]; 0.1 goes left with [0, 0.5].
    EXPECT_EQ(a, tree.Root);
    EXPECT_EQ(b, a->Right);
    EXPECT_EQ(c, a->Left);
    EXPECT_EQ(0.5, b->RangeMin);
    EXPECT_EQ(0.75, b->RangeMid);
    EXPECT_EQ(1, c->Depth);
    EXPECT_EQ(0.25, c->RangeMid);
}

TEST(KeyTree, EqualKeysComeOutInInsertionOrder)
{
    CFEMKeyTree tree;
    tree.SetRange(0.0, 2.0);
    std::vector<CFEMKeyTreeNode*> nodes;
    for (int i = 0; i < 200; ++i)
    {
        // 1.0 is the exact midpoint of [0, 2], so the equal keys also sit right on the root's
        // split.
        nodes.push_back(new CFEMKeyTreeNode(nullptr, 1.0));
        tree.Insert(nodes.back());
    }
    for (int i = 0; i < 200; ++i)
    {
        CFEMKeyTreeNode* min = tree.FindMinimum();
        // Compares node addresses, since the keys are all alike; a mismatch must stop the test
        // before the wrong node is deleted.
        ASSERT_EQ(nodes[i], min);
        tree.Remove(min);
        delete min;
    }
    EXPECT_TRUE(tree.IsEmpty());
}

TEST(KeyTree, RemovingTheRootPutsTheRightmostPathLeafInItsPlace)
{
    CFEMKeyTree tree;
    tree.SetRange(0.0, 1.0);
    auto* root = new CFEMKeyTreeNode(nullptr, 0.5);
    auto* left = new CFEMKeyTreeNode(nullptr, 0.2);
    auto* right = new CFEMKeyTreeNode(nullptr, 0.8);
    auto* rightLeft = new CFEMKeyTreeNode(nullptr, 0.6);
    for (auto* n : {root, left, right, rightLeft})
        tree.Insert(n);
    // Guards the setup: 0.6 lies in the right half [0.5, 1] but below its midpoint 0.75, so it
    // hangs left of 0.8.
    ASSERT_EQ(rightLeft, right->Left);
    tree.Remove(root);
    delete root;
    // Right child, then its only (left) child: 0.6 takes the root's place and range.
    EXPECT_EQ(rightLeft, tree.Root);
    EXPECT_EQ(nullptr, rightLeft->Parent);
    EXPECT_EQ(left, rightLeft->Left);
    EXPECT_EQ(right, rightLeft->Right);
    // The moved node must take over depth and range as well as links, because its old values
    // described a place two levels down.
    EXPECT_EQ(0, rightLeft->Depth);
    EXPECT_EQ(0.5, rightLeft->RangeMid);
    EXPECT_EQ(nullptr, right->Left);
    EXPECT_EQ(left, tree.FindMinimum());
}

TEST(KeyTree, CollectItemsRunsInPreOrder)
{
    CFEMKeyTree tree;
    tree.SetRange(0.0, 1.0);
    // Items are only carried: use distinct fake pointers.
    CFEMFrontEdge* items[4];
    // Gives the addresses 16, 32, 48 and 64: non-null, distinct and never dereferenced.
    for (int i = 0; i < 4; ++i)
        items[i] = reinterpret_cast<CFEMFrontEdge*>(static_cast<uintptr_t>(16 * (i + 1)));
    const double keys[4] = {0.5, 0.2, 0.8, 0.1};
    for (int i = 0; i < 4; ++i)
        tree.Insert(new CFEMKeyTreeNode(items[i], keys[i]));
    std::vector<CFEMFrontEdge*> list;
    tree.CollectItems(&list);
    ASSERT_EQ(4u, list.size());
    // 0.1 sits below 0.2, so the walk meets the keys as 0.5, 0.2, 0.1, 0.8, which are items 0, 1,
    // 3, 2.
    EXPECT_EQ(items[0], list[0]);
    EXPECT_EQ(items[1], list[1]);
    EXPECT_EQ(items[3], list[2]);
    EXPECT_EQ(items[2], list[3]);
    tree.Clear();
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(nullptr, tree.FindMinimum());
}
}  // namespace

#include <set>
#include <utility>

namespace
{
// The tree always yields the smallest key, the earliest inserted among equal keys, also with
// many equal keys and keys beyond its range.
TEST(KeyTree, MinimumFollowsKeyThenInsertionOrderUnderMixedOperations)
{
    CFEMKeyTree tree;
    tree.SetRange(0.0, 1.0);
    // Pairs sort by key and then by insertion number, so begin() is the node the tree must yield
    // next.
    std::set<std::pair<double, unsigned>> reference;
    // Ties each node to its insertion number, which its key alone cannot tell when keys repeat.
    std::vector<std::pair<CFEMKeyTreeNode*, unsigned>> live;
    unsigned state = 7u, sequence = 0;
    auto next = [&state]() {
        // Unsigned arithmetic wraps by definition, and the fixed seed makes a failing step
        // repeatable.
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFF;
    };
    for (int step = 0; step < 20000; ++step)
    {
        // Six of ten values insert, two take the minimum and two remove a random node, so the tree
        // tends to grow.
        const unsigned op = next() % 10;
        if (op < 6 || live.empty())
        {
            // Few distinct keys, some far beyond the range.
            const unsigned k = next() % 40;
            // Yields 16 distinct keys: 0 to 0.625 in steps of 0.125, and 1, 4, ... 28, nearly all
            // of the latter outside [0, 1].
            const double key = k < 30 ? 0.125 * (k % 6) : 1.0 + 3.0 * (k - 30);
            auto* n = new CFEMKeyTreeNode(nullptr, key);
            tree.Insert(n);
            reference.insert({key, sequence});
            live.push_back({n, sequence++});
        }
        else if (op < 8)
        {
            CFEMKeyTreeNode* min = tree.FindMinimum();
            ASSERT_NE(nullptr, min);
            ASSERT_EQ(reference.begin()->first, min->Key) << step;
            const auto it = std::find_if(live.begin(), live.end(), [min](const auto& e) { return e.first == min; });
            ASSERT_NE(live.end(), it);
            ASSERT_EQ(reference.begin()->second, it->second) << step;
            reference.erase(reference.begin());
            live.erase(it);
            tree.Remove(min);
            delete min;
        }
        else
        {
            const size_t at = next() % live.size();
            CFEMKeyTreeNode* n = live[at].first;
            // The key and the number must be read before the entry leaves live and the node is
            // deleted.
            reference.erase({n->Key, live[at].second});
            live.erase(live.begin() + static_cast<long>(at));
            tree.Remove(n);
            delete n;
        }
    }
    // The nodes all carry a null item, so only the count can be compared; null items must be
    // collected too.
    std::vector<CFEMFrontEdge*> items;
    tree.CollectItems(&items);
    EXPECT_EQ(live.size(), items.size());
}
}  // namespace
