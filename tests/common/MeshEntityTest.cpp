/*
 * Checks the geometry and links of mesh nodes, elements and boundaries, together with a helper
 * triangle that holds its points by value. Area, point location and area coordinates are compared
 * on a unit right triangle in both orientations, whose results can be worked out by hand. The
 * remaining tests mostly wire nodes, elements and boundaries together with raw pointers, and check
 * the search for a common neighbour and that copying or destroying one object leaves the objects
 * it points to alive.
 */
#include "FEMBoundCondition.h"
#include "FEMBoundConditionEquipotential.h"
#include "FEMBoundary.h"
#include "FEMElement.h"
#include "FEMElementHelper.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The unit right triangle (0,0), (1,0), (0,1) as mesh nodes.
struct UnitTriangle
{
    // Members are initialised in declaration order, so the nodes must stay above the elements that
    // receive their addresses.
    CFEMNode n1{0.0, 0.0, 1};
    CFEMNode n2{1.0, 0.0, 2};
    CFEMNode n3{0.0, 1.0, 3};
    CFEMElement ccw{&n1, &n2, &n3, nullptr, 1};
    // Swapping the last two corners reverses the walking direction and with it the sign of the
    // area.
    CFEMElement cw{&n1, &n3, &n2, nullptr, 2};
};

} // namespace

TEST(MeshElement, DoubledAreaOfBothOrientations)
{
    UnitTriangle t;
    // The same name means two things: on a mesh element GetDoubleSquare is the absolute value and
    // GetDoubleSquare2 the signed one, while the helper's GetDoubleSquare is signed. Code that
    // moves between the two types must watch the sign.
    EXPECT_DOUBLE_EQ(t.ccw.GetDoubleSquare(), 1.0);
    EXPECT_DOUBLE_EQ(t.ccw.GetDoubleSquare2(), 1.0);
    EXPECT_DOUBLE_EQ(t.cw.GetDoubleSquare(), 1.0);
    EXPECT_DOUBLE_EQ(t.cw.GetDoubleSquare2(), -1.0);

    // The helper triangle reports the signed value.
    CFEMElementHelper ccwHelper(1, CFEMNodeHelper(1, 0.0, 0.0), CFEMNodeHelper(2, 1.0, 0.0), CFEMNodeHelper(3, 0.0, 1.0));
    CFEMElementHelper cwHelper(2, CFEMNodeHelper(1, 0.0, 0.0), CFEMNodeHelper(3, 0.0, 1.0), CFEMNodeHelper(2, 1.0, 0.0));
    EXPECT_DOUBLE_EQ(ccwHelper.GetDoubleSquare(), 1.0);
    EXPECT_DOUBLE_EQ(cwHelper.GetDoubleSquare(), -1.0);
}

struct InsideCase
{
    double x, y;
    int expected;
};

class MeshElementInside : public ::testing::TestWithParam<InsideCase> {};

TEST_P(MeshElementInside, BothFormsAndTheHelperAgreeForAnyTolerance)
{
    const InsideCase c = GetParam();
    UnitTriangle t;
    // Non-const variables can bind to plain reference parameters, which literals and the const
    // members of c cannot, so these calls may reach a different overload.
    double x = c.x, y = c.y;
    double tolerance0 = 0.0, tolerance1 = 1.0;
    EXPECT_EQ(t.ccw.PtInElement(c.x, c.y, 0.0), c.expected);
    // A tolerance of 1.0 would let in (-0.1, 0.5) if it counted, yet the expected answer is the
    // same as for 0.0.
    EXPECT_EQ(t.ccw.PtInElement(c.x, c.y, 1.0), c.expected);
    EXPECT_EQ(t.ccw.PtInElement(x, y, tolerance0), c.expected);
    EXPECT_EQ(t.ccw.PtInElement(x, y, tolerance1), c.expected);
    const CFEMElement& constElement = t.ccw;
    EXPECT_EQ(constElement.PtInElement(x, y, tolerance0), c.expected);

    CFEMElementHelper helper(1, CFEMNodeHelper(1, 0.0, 0.0), CFEMNodeHelper(2, 1.0, 0.0), CFEMNodeHelper(3, 0.0, 1.0));
    EXPECT_EQ(helper.PtInElement(c.x, c.y), c.expected);

    // A clockwise triangle contains no point at all.
    EXPECT_EQ(t.cw.PtInElement(c.x, c.y, 0.0), 0);
}

// Edges and corners belong to the triangle. The limit is sharp: y = -1e-12 is already outside,
// even with tolerance 1.0. The points on the edges have exact binary coordinates, so rounding does
// not push them out.
INSTANTIATE_TEST_SUITE_P(UnitTriangle, MeshElementInside,
                         ::testing::Values(InsideCase{0.25, 0.25, 1},   // interior
                                           InsideCase{0.5, 0.5, 1},     // on the long edge
                                           InsideCase{1.0, 0.0, 1},     // a corner
                                           InsideCase{0.0, 0.0, 1},     // the right-angle corner
                                           InsideCase{0.5, 0.0, 1},     // on a short edge
                                           InsideCase{1.0, 1.0, 0},     // beyond the long edge
                                           InsideCase{-0.1, 0.5, 0},    // left of the y axis
                                           InsideCase{0.5, -1e-12, 0})); // just below the x axis

// The three expected coordinates belong to corners 1, 2 and 3. In the unit triangle they are |1 -
// x - y|, |x| and |y|.
struct SimplexCase
{
    double x, y;
    double l1, l2, l3;
};

class MeshElementSimplex : public ::testing::TestWithParam<SimplexCase> {};

TEST_P(MeshElementSimplex, AreaCoordinates)
{
    const SimplexCase c = GetParam();
    UnitTriangle t;
    // An area coordinate is not negative here, so -1 would reveal an output that was not written.
    double l1 = -1.0, l2 = -1.0, l3 = -1.0;
    t.ccw.GetSimplexCoordinate(c.x, c.y, l1, l2, l3);
    EXPECT_DOUBLE_EQ(l1, c.l1);
    EXPECT_DOUBLE_EQ(l2, c.l2);
    EXPECT_DOUBLE_EQ(l3, c.l3);

    // The absolute values make them independent of the corner orientation.
    double m1 = -1.0, m2 = -1.0, m3 = -1.0;
    // The clockwise element has n3 as its second corner and n2 as its third, so the last two
    // outputs are swapped to line up with the nodes again.
    t.cw.GetSimplexCoordinate(c.x, c.y, m1, m3, m2);
    EXPECT_DOUBLE_EQ(m1, c.l1);
    EXPECT_DOUBLE_EQ(m2, c.l2);
    EXPECT_DOUBLE_EQ(m3, c.l3);
}

// For (2, 0) the signed values are -1, 2 and 0 with sum 1, but the absolute values sum to 3. A sum
// above 1 therefore tells that a point is outside.
INSTANTIATE_TEST_SUITE_P(UnitTriangle, MeshElementSimplex,
                         ::testing::Values(SimplexCase{0.25, 0.25, 0.5, 0.25, 0.25},
                                           SimplexCase{2.0, 0.0, 1.0, 2.0, 0.0},      // outside: sum 3
                                           SimplexCase{0.0, 0.0, 1.0, 0.0, 0.0},      // corner 1
                                           SimplexCase{1.0, 0.0, 0.0, 1.0, 0.0},      // corner 2
                                           SimplexCase{0.0, 1.0, 0.0, 0.0, 1.0},      // corner 3
                                           SimplexCase{0.5, 0.5, 0.0, 0.5, 0.5}));    // long edge

TEST(MeshElement, AreaCoordinatesOfAGeneralTriangle)
{
    // Triangle (1,1), (5,2), (2,4): D = 4*3 - 1*1 = 11; its centroid has 1/3 each and
    // the point (2,2) has L1 = 6/11, L2 = 2/11, L3 = 3/11 by hand.
    CFEMNode a(1.0, 1.0, 1), b(5.0, 2.0, 2), c(2.0, 4.0, 3);
    CFEMElement e(&a, &b, &c, nullptr, 1);
    EXPECT_DOUBLE_EQ(e.GetDoubleSquare2(), 11.0);
    double l1, l2, l3;
    // The centroid is ((1 + 5 + 2) / 3, (1 + 2 + 4) / 3). Thirds and elevenths have no exact
    // binary form, so a small tolerance replaces the exact check.
    e.GetSimplexCoordinate(8.0 / 3.0, 7.0 / 3.0, l1, l2, l3);
    EXPECT_NEAR(l1, 1.0 / 3.0, 1e-15);
    EXPECT_NEAR(l2, 1.0 / 3.0, 1e-15);
    EXPECT_NEAR(l3, 1.0 / 3.0, 1e-15);
    e.GetSimplexCoordinate(2.0, 2.0, l1, l2, l3);
    EXPECT_NEAR(l1, 6.0 / 11.0, 1e-15);
    EXPECT_NEAR(l2, 2.0 / 11.0, 1e-15);
    EXPECT_NEAR(l3, 3.0 / 11.0, 1e-15);
}

TEST(MeshNode, CommonElementIsTheLastMatchByNumberAndHonoursTheExclusion)
{
    CFEMNode a(0.0, 0.0, 1), b(1.0, 0.0, 2);
    CFEMElement e4(&a, &b, nullptr, nullptr, 4);
    CFEMElement e9(&b, &a, nullptr, nullptr, 9);
    CFEMElement e7(&a, nullptr, nullptr, nullptr, 7);   // only at a
    a.ElementList = {&e4, &e7, &e9};
    b.ElementList = {&e9, &e4};

    // The result is the last entry of a's list that b also has. It is e9, although b's list ends
    // with e4; e7 does not count because b lacks it.
    EXPECT_EQ(a.GetCommonElement(&b, nullptr), &e9);
    // Excluding the element one comes from gives the neighbour across the edge from a to b.
    EXPECT_EQ(a.GetCommonElement(&b, &e9), &e4);
    EXPECT_EQ(a.GetCommonElement(&b, &e4), &e9);

    // Elements are compared by number: a different object numbered 9 counts as excluded.
    CFEMElement other9(nullptr, nullptr, nullptr, nullptr, 9);
    EXPECT_EQ(a.GetCommonElement(&b, &other9), &e4);

    // At the border of a mesh the edge has one element only.
    b.ElementList = {&e4};
    EXPECT_EQ(a.GetCommonElement(&b, &e4), nullptr);

    CFEMNode lonely(2.0, 2.0, 3);
    EXPECT_EQ(lonely.GetCommonElement(&a, nullptr), nullptr);
    EXPECT_EQ(a.GetCommonElement(nullptr, nullptr), nullptr);
}

TEST(MeshNode, CommonBoundary)
{
    CFEMNode a(0.0, 0.0, 1), b(1.0, 0.0, 2), c(2.0, 0.0, 3);
    CFEMBoundary b1(1), b2(2), b3(3);
    a.BoundaryList = {&b1, &b2};
    b.BoundaryList = {&b3};
    EXPECT_EQ(a.GetCommonBoundary(&b), nullptr);       // no common boundary
    EXPECT_EQ(c.GetCommonBoundary(&a), nullptr);       // empty boundary list
    EXPECT_EQ(a.GetCommonBoundary(nullptr), nullptr);

    b.BoundaryList = {&b2, &b1};
    EXPECT_EQ(a.GetCommonBoundary(&b), &b2);           // the last match in a's order
    EXPECT_EQ(b.GetCommonBoundary(&a), &b1);           // the last match in b's order
}

TEST(MeshNode, SettersReadTheirArguments)
{
    CFEMNode node;
    EXPECT_TRUE(node.BoundaryList.empty());
    EXPECT_TRUE(node.ElementList.empty());
    double x = 1.25, y = -3.5;
    int number = 17;
    node.SetX(x);
    node.SetY(y);
    node.SetNumber(number);
    // Setting X again replaces 1.25 by 2.5, while the variable x keeps its value.
    node.SetX(x * 2.0);   // temporaries are accepted as well
    EXPECT_EQ(node.GetX(), 2.5);
    EXPECT_EQ(node.GetY(), -3.5);
    EXPECT_EQ(node.GetNumber(), 17);
    EXPECT_EQ(x, 1.25);
}

TEST(MeshNode, CopyingANodeCopiesPointersOnly)
{
    // The smart pointers own both objects. If a node deleted what its lists hold, destroying the
    // copy would lead to a second deletion here.
    auto element = std::make_unique<CFEMElement>(nullptr, nullptr, nullptr, nullptr, 5);
    auto boundary = std::make_unique<CFEMBoundary>(3);
    CFEMNode original(1.0, 2.0, 8);
    original.ElementList.push_back(element.get());
    original.BoundaryList.push_back(boundary.get());

    auto copy = std::make_unique<CFEMNode>(original);
    EXPECT_EQ(copy->ElementList, original.ElementList);
    EXPECT_EQ(copy->BoundaryList, original.BoundaryList);
    EXPECT_EQ(copy->GetX(), 1.0);
    EXPECT_EQ(copy->GetNumber(), 8);
    copy.reset();

    // The element and boundary outlive the copy (the sanitizers would report otherwise).
    EXPECT_EQ(element->GetNumber(), 5);
    EXPECT_EQ(boundary->GetNumber(), 3);

    CFEMNode assigned;
    assigned = original;
    EXPECT_EQ(assigned.ElementList.size(), 1u);
    EXPECT_EQ(assigned.GetY(), 2.0);
}

TEST(MeshBoundary, ConditionIsSetAndRemovedWithoutOwnership)
{
    // Lives on the stack, so no boundary may delete it.
    CFEMBoundConditionEquipotential condition(4);
    CFEMBoundary boundary(12);
    EXPECT_EQ(boundary.GetNumber(), 12);
    EXPECT_EQ(boundary.IsEmptyBoundCond(), 1);
    EXPECT_EQ(boundary.GetBoundCond(), nullptr);
    EXPECT_EQ(boundary.GetSegment(), nullptr);

    boundary.SetValue(&condition);
    EXPECT_EQ(boundary.IsEmptyBoundCond(), 0);
    EXPECT_EQ(boundary.GetBoundCond(), &condition);
    boundary.SetNULLValue();
    EXPECT_EQ(boundary.IsEmptyBoundCond(), 1);

    {
        auto withCondition = std::make_unique<CFEMBoundary>(3, &condition);
        EXPECT_EQ(withCondition->IsEmptyBoundCond(), 0);
        CFEMBoundary copy(*withCondition);
        EXPECT_EQ(copy.GetBoundCond(), &condition);
        EXPECT_EQ(copy.GetNumber(), 3);
    }
    // Destroying boundaries never touches their condition.
    EXPECT_EQ(condition.GetType(), 4);
    EXPECT_EQ(condition.GetNumber(), 4);
}

TEST(MeshElementHelper, CopiesHoldTheirOwnPoints)
{
    CFEMElementHelper original(6, CFEMNodeHelper(1, 0.0, 0.0), CFEMNodeHelper(2, 2.0, 0.0), CFEMNodeHelper(3, 0.0, 2.0));
    CFEMElementHelper byPointer(&original);
    CFEMElementHelper byReference(original);
    CFEMElementHelper assigned;
    assigned = original;
    // Moving this corner stretches the base from 2 to 10: the doubled area becomes 10 * 2 = 20,
    // while the three copies keep 2 * 2 = 4.
    original.Point2.X = 10.0;
    for (const CFEMElementHelper* h : {&byPointer, &byReference, &assigned}) {
        EXPECT_EQ(h->GetNumber(), 6);
        EXPECT_DOUBLE_EQ(h->GetDoubleSquare(), 4.0);
        EXPECT_EQ(h->Point3.GetNumber(), 3);
    }
    EXPECT_DOUBLE_EQ(original.GetDoubleSquare(), 20.0);

    CFEMElementHelper empty;
    empty.SetNumber(9);
    EXPECT_EQ(empty.GetNumber(), 9);
    EXPECT_DOUBLE_EQ(empty.GetDoubleSquare(), 0.0);
}
