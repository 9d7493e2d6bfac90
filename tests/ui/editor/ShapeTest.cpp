/*
 * Checks the lines and arcs that the shape commands create for circles, rectangles, rounded
 * rectangles and angles. The commands get no editor; the tests read their created objects straight
 * from GetCreated. Shape turns those objects into text for exact comparison, while
 * ExpectClosedChain checks only that the ends join up, which suits shapes whose coordinates are
 * not written out.
 */
#include "EditorTestSupport.h"
#include "GeometryAngleCommand.h"
#include "GeometryCircleCommand.h"
#include "GeometryRectCommand.h"
#include "GeometryRoundRectCommand.h"

#include <cmath>
#include <string>

namespace
{
std::string Shape(CGeometryAddShapeCommand& command)
{
    std::string out;
    CObList* created = command.GetCreated();
    // GetNext returns the current object and moves pos on, so the loop header has no step of its
    // own.
    for (POSITION pos = created->GetHeadPosition(); pos != nullptr;)
        out += EditorFixture::Describe(static_cast<CGeometryObject*>(created->GetNext(pos))) + "\n";
    return out;
}

// Every object's end meets the next one's start, the last one's end the first one's start.
void ExpectClosedChain(CGeometryAddShapeCommand& command)
{
    CObList* created = command.GetCreated();
    std::vector<std::pair<CGeometryPoint, CGeometryPoint>> ends;
    for (POSITION pos = created->GetHeadPosition(); pos != nullptr;)
    {
        CGeometryObject* o = static_cast<CGeometryObject*>(created->GetNext(pos));
        if (auto* l = dynamic_cast<CGeometryLine*>(o))
            ends.push_back({l->GetStartPoint(), l->GetEndPoint()});
        else if (auto* a = dynamic_cast<CGeometryArc*>(o))
            ends.push_back({a->GetStartPoint(), a->GetEndPoint()});
    }
    // Every end point is some other object's start or end point (the chain is closed).
    for (size_t i = 0; i < ends.size(); ++i)
        for (const CGeometryPoint& p : {ends[i].first, ends[i].second})
        {
            // Counts the other objects that touch this end point. Exactly one is right for a
            // closed outline: 0 means a gap, 2 or more a branch or a doubled piece.
            int meets = 0;
            for (size_t j = 0; j < ends.size(); ++j)
                if (j != i && (p.GetDistance(ends[j].first) < 1e-9 || p.GetDistance(ends[j].second) < 1e-9))
                    ++meets;
            EXPECT_EQ(meets, 1) << "object " << i << " at " << p.GetX() << ", " << p.GetY();
        }
}
} // namespace

TEST(GeometryShapes, CircleIsTwoHalves)
{
    // Centre (1, 2) and radius 3: the first half runs from the bottom (1, -1) through the right
    // (4, 2) to the top (1, 5), the second returns through the left (-2, 2).
    CGeometryCircleCommand circle(nullptr, 1.0, 2.0, 3.0);
    EXPECT_EQ(Shape(circle), "A 1.000000 -1.000000 4.000000 2.000000 1.000000 5.000000\n"
                             "A 1.000000 5.000000 -2.000000 2.000000 1.000000 -1.000000\n");
    ExpectClosedChain(circle);
}

TEST(GeometryShapes, RectangleCounterClockwise)
{
    // The arguments are left, right, bottom, top, and the outline starts at the lower left corner.
    CGeometryRectCommand rect(nullptr, 0.0, 4.0, 1.0, 3.0);
    EXPECT_EQ(Shape(rect), "L 0.000000 1.000000 4.000000 1.000000\n"
                           "L 4.000000 1.000000 4.000000 3.000000\n"
                           "L 4.000000 3.000000 0.000000 3.000000\n"
                           "L 0.000000 3.000000 0.000000 1.000000\n");
}

TEST(GeometryShapes, RoundedRectangle)
{
    CGeometryRoundRectCommand sharp(nullptr, 0.0, 10.0, 0.0, 6.0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(sharp.GetCreated()->GetCount(), 4);
    // The radii are given as lower left 1, lower right 2, upper right 0, upper left 3. The zero
    // corner stays sharp and gets no arc, which makes 4 lines and 3 arcs. The bottom line, for
    // example, is shortened to 0 + 1 = 1 and 10 - 2 = 8.
    CGeometryRoundRectCommand round(nullptr, 0.0, 10.0, 0.0, 6.0, 1.0, 2.0, 0.0, 3.0);
    EXPECT_EQ(round.GetCreated()->GetCount(), 7);
    const std::string text = Shape(round);
    EXPECT_EQ(text.substr(0, text.find("A")), "L 1.000000 0.000000 8.000000 0.000000\n"
                                              "L 10.000000 2.000000 10.000000 6.000000\n"
                                              "L 10.000000 6.000000 3.000000 6.000000\n"
                                              "L 0.000000 3.000000 0.000000 1.000000\n");
    // Quarter arcs: lower left about (1, 1), lower right about (8, 2), upper left about (3, 3).
    CObList* created = round.GetCreated();
    // The four lines come first in the list, so index 4 is the first arc.
    POSITION pos = created->FindIndex(4);
    // Each quarter starts on a horizontal side and ends on a vertical one, so the lower left arc
    // runs clockwise and the other two counterclockwise.
    struct Quarter
    {
        double cx, cy, r;
        double sx, sy, ex, ey;
    } quarters[] = {{1, 1, 1, 0, 1, 1, 0}, {8, 2, 2, 8, 0, 10, 2}, {3, 3, 3, 3, 6, 0, 3}};
    for (const Quarter& q : quarters)
    {
        auto* arc = dynamic_cast<CGeometryArc*>(static_cast<CGeometryObject*>(created->GetNext(pos)));
        // ASSERT_NE leaves the test at once, so a wrong object type never leads to a null access
        // below.
        ASSERT_NE(arc, nullptr);
        EXPECT_NEAR(arc->GetCenterPoint().GetX(), q.cx, 1e-9);
        EXPECT_NEAR(arc->GetCenterPoint().GetY(), q.cy, 1e-9);
        EXPECT_NEAR(arc->GetRadius(), q.r, 1e-9);
        EXPECT_NEAR(arc->GetStartPoint().GetX(), q.sx, 1e-9);
        EXPECT_NEAR(arc->GetStartPoint().GetY(), q.sy, 1e-9);
        EXPECT_NEAR(arc->GetEndPoint().GetX(), q.ex, 1e-9);
        EXPECT_NEAR(arc->GetEndPoint().GetY(), q.ey, 1e-9);
    }
}

TEST(GeometryShapes, AngleShapesAreClosedStrips)
{
    // Rectangle 0..10 x 0..8, half width 1: outer radius 2 (sharp inner corner) and 3 (inner arc of radius 1).
    for (int corner = 4; corner <= 7; ++corner)
        for (double b : {2.0, 3.0})
        {
            CGeometryAngleCommand angle(nullptr, corner, 0.0, 10.0, 0.0, 8.0, 1.0, b);
            // Names the failing case in the output: 43 means corner 4 with outer radius 3.
            SCOPED_TRACE(corner * 10 + b);
            // The strip is 2 wide, twice the half width. An outer radius of 2 leaves nothing for
            // the inner bend, so there are 4 lines and 3 arcs; with 3 the inner bend becomes a
            // fourth arc.
            EXPECT_EQ(angle.GetCreated()->GetCount(), b > 2.0 ? 8 : 7);
            ExpectClosedChain(angle);
            int arcs = 0;
            double innerRadius = -1.0;
            CObList* created = angle.GetCreated();
            for (POSITION pos = created->GetHeadPosition(); pos != nullptr;)
                if (auto* a = dynamic_cast<CGeometryArc*>(static_cast<CGeometryObject*>(created->GetNext(pos))))
                {
                    ++arcs;
                    if (std::fabs(a->GetRadius() - (b - 2.0)) < 1e-9)
                        innerRadius = a->GetRadius();
                }
            EXPECT_EQ(arcs, b > 2.0 ? 4 : 3);
            if (b > 2.0)
            {
                EXPECT_NEAR(innerRadius, 1.0, 1e-9);
            }
        }
}

TEST(GeometryShapes, AngleLowerLeftByHand)
{
    CGeometryAngleCommand angle(nullptr, 4, 0.0, 10.0, 0.0, 8.0, 1.0, 2.0);
    // Counterclockwise from the lower edge: each leg ends in a half circle of radius 1, the inner
    // corner at (2, 2) is sharp, and the outer bend about (2, 2) closes the outline. Its middle
    // point is 2 - 2 * cos(45 degrees) = 0.585786 in both coordinates.
    EXPECT_EQ(Shape(angle), "L 2.000000 0.000000 9.000000 0.000000\n"
                            "A 9.000000 0.000000 10.000000 1.000000 9.000000 2.000000\n"
                            "L 9.000000 2.000000 2.000000 2.000000\n"
                            "L 2.000000 2.000000 2.000000 7.000000\n"
                            "A 2.000000 7.000000 1.000000 8.000000 0.000000 7.000000\n"
                            "L 0.000000 7.000000 0.000000 2.000000\n"
                            "A 0.000000 2.000000 0.585786 0.585786 2.000000 0.000000\n");
}
