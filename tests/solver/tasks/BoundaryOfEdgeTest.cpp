// Boundary edges are recognised by position along the segment, whatever the
// order of the boundary's node list (refinement appends the midpoints).
#include "FEMBoundCondition1ord.h"
#include "FEMBoundary.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "FEMTaskTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
const double kPi = 3.1415926536;

// Nodes on a boundary, listed in the given order.
struct Chain
{
    Chain(CFEMSegment* segment, const std::vector<double>& xs, const std::vector<double>& ys,
          const std::vector<int>& listed)
        : condition(1, 1.0), boundary(1, &condition)
    {
        boundary.SetSegment(segment);
        for (size_t i = 0; i < xs.size(); ++i)
            nodes.emplace_back(new CFEMNode(xs[i], ys[i], static_cast<int>(i) + 1));
        for (int k : listed)
        {
            boundary.NodeList.push_back(nodes[k].get());
            nodes[k]->BoundaryList.push_back(&boundary);
        }
    }
    CFEMBoundary* Edge(int a, int b) { return FindBoundaryOfEdge(nodes[a].get(), nodes[b].get()); }
    CFEMBoundCondition1ord condition;
    CFEMBoundary boundary;
    std::vector<std::unique_ptr<CFEMNode>> nodes;
};
} // namespace

TEST(BoundaryOfEdge, StraightSegmentGoesByPositionNotListOrder)
{
    CFEMNodeHelper start(1, 0.0, 0.0), end(2, 2.0, 0.0);
    CFEMSegmentLine line(1, &start, &end);
    // 0 at x = 0, 1 at x = 2, 2 at x = 1: the midpoint listed last.
    Chain chain(&line, {0.0, 2.0, 1.0}, {0.0, 0.0, 0.0}, {0, 1, 2});
    EXPECT_EQ(chain.Edge(0, 2), &chain.boundary);
    EXPECT_EQ(chain.Edge(2, 1), &chain.boundary);
    EXPECT_EQ(chain.Edge(0, 1), nullptr);
}

TEST(BoundaryOfEdge, ArcGoesByAngleAlsoAcrossTheCut)
{
    // Lower half circle from west through south to east: its angles pass +-pi.
    CFEMNodeHelper west(1, -1.0, 0.0), south(2, 0.0, -1.0), east(3, 1.0, 0.0);
    CFEMSegmentArc arc(1, &west, &south, &east);
    std::vector<double> angles = {kPi, 1.5 * kPi, 2.0 * kPi, 1.25 * kPi, 1.75 * kPi};
    std::vector<double> xs, ys;
    for (double t : angles)
    {
        xs.push_back(std::cos(t));
        ys.push_back(std::sin(t));
    }
    // West, south, east first, the two midpoints appended.
    Chain chain(&arc, xs, ys, {0, 1, 2, 3, 4});
    struct Case
    {
        int a, b;
        bool edge;
    };
    for (const Case& c : {Case{0, 3, true}, Case{3, 1, true}, Case{1, 4, true}, Case{4, 2, true},
                          Case{0, 1, false}, Case{1, 2, false}, Case{0, 2, false}})
        EXPECT_EQ(chain.Edge(c.a, c.b), c.edge ? &chain.boundary : nullptr) << c.a << "-" << c.b;
}
