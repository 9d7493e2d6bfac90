/*
 * Builds small drawings as DXF group pairs, reads them through CFEMDXFReader, and checks what each
 * entity turns into on two paths: nodes and segments in a CFEMInputData, and lines and arcs in an
 * ObjectList of editor objects. Most tests go through Converted, which writes, reads and converts
 * both ways in its constructor; two read fixture files and run the same steps by hand. Node and
 * segment numbers are checked as well: they start at 1 and run on without gaps across entities.
 */
#include "DxfTestSupport.h"
#include "FEMDXFArc.h"
#include "FEMDXFCircle.h"
#include "FEMDXFInsert.h"
#include "FEMDXFLWPolyline.h"
#include "FEMDXFLine.h"
#include "FEMDXFPolyline.h"
#include "FEMDXFReader.h"
#include "FEMSegmentArc.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
void ExpectNode(const CFEMNodeHelper* node, int number, double x, double y, double tolerance = 1e-9)
{
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Number, number);
    EXPECT_NEAR(node->X, x, tolerance);
    EXPECT_NEAR(node->Y, y, tolerance);
}

void ExpectPoint(const CGeometryPoint& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.GetX(), x, tolerance);
    EXPECT_NEAR(p.GetY(), y, tolerance);
}

// Null stands for both an index past the end and an entity of another class, so one ASSERT_NE in
// the caller covers both.
template <class T>
T* EntityAt(CFEMDXFReader& reader, size_t index)
{
    return index < reader.GetEntities().size() ? dynamic_cast<T*>(reader.GetEntities()[index]) : nullptr;
}

// One entity of the ENTITIES section, read and converted both ways.
struct Converted
{
    // A constructor cannot use the ASSERT macros, so it keeps ReadDXF's result for the test to
    // check. The conversions run even after a failed read, on whatever entities the reader holds.
    explicit Converted(const std::string& entityPairs, const std::string& blockPairs = std::string())
    {
        std::string text;
        // BLOCKS goes ahead of ENTITIES, so that a block is already defined when an INSERT names
        // it.
        if (!blockPairs.empty())
            text = Pairs({{"  0", "SECTION"}, {"  2", "BLOCKS"}}) + blockPairs + Pairs({{"  0", "ENDSEC"}});
        text += Pairs({{"  0", "SECTION"}, {"  2", "ENTITIES"}}) + entityPairs + Pairs({{"  0", "ENDSEC"}, {"  0", "EOF"}});
        WriteText(folder.File("one.dxf"), text);
        result = reader.ReadDXF(folder.File("one.dxf").c_str());
        for (CFEMDXFEntity* entity : reader.GetEntities())
        {
            entity->ConvertToFEM(&model, CFEMDXFPoint());
            entity->ConvertToGeometry(&objects, CFEMDXFPoint());
        }
    }
    TempFolder folder;
    CFEMDXFReader reader;
    int result = -1;
    CFEMInputData model;
    ObjectList objects;
};
} // namespace

TEST(DxfEntities, FixtureWithEveryKind)
{
    CFEMDXFReader reader;
    ASSERT_EQ(reader.ReadDXF(DxfFixture("entities_r12.dxf").c_str()), 0);
    // TEXT and POINT are read over; everything else is kept in file order.
    ASSERT_EQ(reader.GetEntities().size(), 6u);
    EXPECT_NEAR(reader.GetExtMin().x, -1.5, 0);
    EXPECT_NEAR(reader.GetExtMin().y, -2.5, 0);
    EXPECT_NEAR(reader.GetExtMax().x, 12.0, 0);

    CFEMDXFLine* line = EntityAt<CFEMDXFLine>(reader, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetType(), 1);
    EXPECT_DOUBLE_EQ(line->m_EndPoint.y, 5.0);
    CFEMDXFArc* arc = EntityAt<CFEMDXFArc>(reader, 1);
    ASSERT_NE(arc, nullptr);
    EXPECT_DOUBLE_EQ(arc->m_dStartAngle, 350.0);
    ASSERT_NE(EntityAt<CFEMDXFCircle>(reader, 3), nullptr);
    CFEMDXFLWPolyline* lw = EntityAt<CFEMDXFLWPolyline>(reader, 4);
    ASSERT_NE(lw, nullptr);
    EXPECT_EQ(lw->m_bClosed, 1);
    ASSERT_EQ(lw->m_Vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(lw->m_Bulges[1], 1.0);
    CFEMDXFPolyline* poly = EntityAt<CFEMDXFPolyline>(reader, 5);
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->GetType(), 4);
    EXPECT_EQ(poly->m_bClosed, 1);  // the vertices' own group 70 does not change it
    ASSERT_EQ(poly->m_Vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(poly->m_Bulges[0], -1.0);

    CFEMInputData model;
    ObjectList objects;
    for (CFEMDXFEntity* entity : reader.GetEntities())
    {
        entity->ConvertToFEM(&model, CFEMDXFPoint());
        entity->ConvertToGeometry(&objects, CFEMDXFPoint());
    }
    // line 1 + arcs 2 + circle 2 + closed polylines of three vertices, one bulge each: 3 + 3
    EXPECT_EQ(model.SegmentList.size(), 11u);
    EXPECT_EQ(objects.GetCount(), 11);
    // Numbers follow list positions: the entities share one model, so each must go on from the
    // last number in it and not start again at 1.
    for (size_t i = 0; i < model.NodeList.size(); ++i)
        EXPECT_EQ(model.NodeList[i]->Number, int(i) + 1);
    for (size_t i = 0; i < model.SegmentList.size(); ++i)
        EXPECT_EQ(model.SegmentList[i]->Number, int(i) + 1);
}

TEST(DxfEntities, ArcMiddlePoints)
{
    struct Case
    {
        const char* start;
        const char* end;
        double middleDegrees;
    };
    // Arcs run counter-clockwise from start to end. 350 to 10 crosses zero and sweeps 20 degrees,
    // so its middle is 0 and not the plain average 180; 10 to 350 sweeps 340 degrees and does have
    // its middle at 180.
    const Case cases[] = {{"350", "10", 0.0}, {"10", "350", 180.0}, {"0", "90", 45.0}};
    for (const Case& c : cases)
    {
        Converted one(Pairs({{"  0", "ARC"}, {" 10", "1"}, {" 20", "2"}, {" 40", "3"}, {" 50", c.start}, {" 51", c.end}}));
        ASSERT_EQ(one.result, 0);
        ASSERT_EQ(one.model.NodeList.size(), 3u);
        // The same rounded constant as the conversion uses. Exact pi would differ by about 4e-10
        // radians at 180 degrees, which at radius 3 moves y by about 1.2e-9, more than
        // ExpectNode's 1e-9.
        const double m = c.middleDegrees * 3.141592654 / 180.0;
        ExpectNode(one.model.NodeList[1], 2, 1 + 3 * std::cos(m), 2 + 3 * std::sin(m));
        ASSERT_EQ(one.model.SegmentList.size(), 1u);
        EXPECT_EQ(one.model.SegmentList[0]->Type, 2);
        CGeometryArc* arc = one.objects.Arc(0);
        ASSERT_NE(arc, nullptr);
        // Three points at angles converted with 3.141592654: the centre comes out within 1e-7.
        ExpectPoint(arc->GetCenterPoint(), 1, 2, 1e-6);
        EXPECT_NEAR(arc->GetRadius(), 3, 1e-6);
        ExpectPoint(arc->GetMiddlePoint(), 1 + 3 * std::cos(m), 2 + 3 * std::sin(m));
    }
}

TEST(DxfEntities, CircleBecomesTwoHalves)
{
    Converted one(Pairs({{"  0", "CIRCLE"}, {" 10", "1"}, {" 20", "1"}, {" 40", "2"}}));
    ASSERT_EQ(one.result, 0);
    ASSERT_EQ(one.model.NodeList.size(), 4u);
    // Centre (1, 1) and radius 2 give bottom, right, top and left in that order; the right and
    // left nodes are the middle points of the two halves.
    ExpectNode(one.model.NodeList[0], 1, 1, -1);
    ExpectNode(one.model.NodeList[1], 2, 3, 1);
    ExpectNode(one.model.NodeList[2], 3, 1, 3);
    ExpectNode(one.model.NodeList[3], 4, -1, 1);
    ASSERT_EQ(one.model.SegmentList.size(), 2u);
    CFEMSegmentArc* first = static_cast<CFEMSegmentArc*>(one.model.SegmentList[0]);
    CFEMSegmentArc* second = static_cast<CFEMSegmentArc*>(one.model.SegmentList[1]);
    // Nodes are compared by address: the halves must share their end nodes, not just have ends at
    // equal coordinates.
    EXPECT_EQ(first->GetStartPoint(), one.model.NodeList[0]);  // bottom to top through the right
    EXPECT_EQ(first->GetEndPoint(), one.model.NodeList[2]);
    EXPECT_EQ(second->GetStartPoint(), one.model.NodeList[2]);
    EXPECT_EQ(second->GetEndPoint(), one.model.NodeList[0]);
    ASSERT_EQ(one.objects.GetCount(), 2);
    ExpectPoint(one.objects.Arc(0)->GetMiddlePoint(), 3, 1);
    ExpectPoint(one.objects.Arc(1)->GetMiddlePoint(), -1, 1);
}

TEST(DxfEntities, BulgesAndVertexCounts)
{
    // A bulge is the tangent of a quarter of the swept angle and belongs to the segment that
    // starts at its vertex. Bulge 1 is therefore 4 * 45 = 180 degrees, counter-clockwise: from (0,
    // 0) to (2, 0) the arc passes below the chord, through (1, -1).
    const std::string twoVertices = Pairs({{"  0", "LWPOLYLINE"}, {" 10", "0"}, {" 20", "0"}, {" 42", "1"}, {" 10", "2"}, {" 20", "0"}});
    {
        // Two vertices: nothing for the model, a half circle below the chord for the editor.
        Converted one(twoVertices);
        EXPECT_TRUE(one.model.SegmentList.empty());
        EXPECT_TRUE(one.model.NodeList.empty());
        ASSERT_EQ(one.objects.GetCount(), 1);
        ExpectPoint(one.objects.Arc(0)->GetMiddlePoint(), 1, -1);
    }
    {
        // Group 70 with value 1 closes the polyline, so the second vertex's bulge applies to the
        // way back from (2, 0) to (0, 0). Counter-clockwise again, that half passes above, through
        // (1, 1). The model still gets nothing, as there are only two vertices.
        Converted closed(Pairs({{"  0", "LWPOLYLINE"}, {" 70", "1"}, {" 10", "0"}, {" 20", "0"}, {" 42", "1"},
                                {" 10", "2"}, {" 20", "0"}, {" 42", "1"}}));
        EXPECT_TRUE(closed.model.SegmentList.empty());
        ASSERT_EQ(closed.objects.GetCount(), 2);  // a full circle from two halves
        ExpectPoint(closed.objects.Arc(0)->GetCenterPoint(), 1, 0);
        ExpectPoint(closed.objects.Arc(1)->GetCenterPoint(), 1, 0);
        ExpectPoint(closed.objects.Arc(1)->GetMiddlePoint(), 1, 1);
    }
    {
        // A negative bulge turns clockwise, so the same chord has its half circle above it.
        Converted negative(Pairs({{"  0", "LWPOLYLINE"}, {" 10", "0"}, {" 20", "0"}, {" 42", "-1"}, {" 10", "2"}, {" 20", "0"}}));
        ExpectPoint(negative.objects.Arc(0)->GetMiddlePoint(), 1, 1);
    }
    {
        // Closed triangle without bulges: three lines, the last back to the first vertex's node.
        Converted triangle(Pairs({{"  0", "LWPOLYLINE"}, {" 70", "1"}, {" 10", "0"}, {" 20", "0"}, {" 10", "3"},
                                  {" 20", "0"}, {" 10", "0"}, {" 20", "4"}}));
        ASSERT_EQ(triangle.model.NodeList.size(), 3u);
        ASSERT_EQ(triangle.model.SegmentList.size(), 3u);
        EXPECT_EQ(triangle.model.SegmentList[2]->GetEndPoint(), triangle.model.NodeList[0]);
        EXPECT_EQ(triangle.objects.GetCount(), 3);
    }
    {
        // Open with a bulge on the middle vertex: nodes v0, v1, v2, then the arc's middle.
        Converted open(Pairs({{"  0", "LWPOLYLINE"}, {" 10", "0"}, {" 20", "0"}, {" 10", "2"}, {" 20", "0"},
                              {" 42", "1"}, {" 10", "4"}, {" 20", "0"}}));
        ASSERT_EQ(open.model.NodeList.size(), 4u);
        ExpectNode(open.model.NodeList[2], 3, 4, 0);
        // The three vertices are numbered before the arc's middle point, so (3, -1) comes last
        // although the path reaches it before vertex (4, 0).
        ExpectNode(open.model.NodeList[3], 4, 3, -1);
        ASSERT_EQ(open.model.SegmentList.size(), 2u);
        EXPECT_EQ(open.model.SegmentList[1]->Type, 2);
    }
}

TEST(DxfEntities, DegenerateArcsNeverGiveNonFiniteGeometry)
{
    // A bulge too small to leave the chord, an arc of zero radius, a bulge between equal vertices and
    // a huge bulge: lines where a chord remains, nothing where it does not, never NaN.
    Converted one(Pairs({{"  0", "LWPOLYLINE"}, {" 10", "0"}, {" 20", "0"}, {" 42", "1e-30"}, {" 10", "5"}, {" 20", "0"},
                         {" 42", "1"}, {" 10", "5"}, {" 20", "0"}, {" 42", "1e300"}, {" 10", "6"}, {" 20", "0"},
                         {"  0", "ARC"}, {" 10", "1"}, {" 20", "1"}, {" 40", "0"}, {" 50", "0"}, {" 51", "90"},
                         {"  0", "CIRCLE"}, {" 10", "1"}, {" 20", "1"}, {" 40", "0"}}));
    ASSERT_EQ(one.result, 0);
    for (const CFEMNodeHelper* node : one.model.NodeList)
        EXPECT_TRUE(std::isfinite(node->X) && std::isfinite(node->Y));
    // Only the first segment is pinned down: bulge 1e-30 lifts the middle of the chord (0, 0) to
    // (5, 0) by about 2.5e-30, so it has to become a line, Type 1. The other shapes may vary in
    // number, within the checks for finite and valid values.
    ASSERT_GE(one.model.SegmentList.size(), 1u);
    EXPECT_EQ(one.model.SegmentList[0]->Type, 1);
    for (const CFEMSegment* segment : one.model.SegmentList)
        if (segment->Type == 2)
        {
            EXPECT_TRUE(static_cast<const CFEMSegmentArc*>(segment)->IsValid());
        }
    ASSERT_GE(one.objects.GetCount(), 1);
    ASSERT_NE(one.objects.Line(0), nullptr);
    POSITION pos = one.objects.GetHeadPosition();
    while (pos != nullptr)
    {
        CGeometryObject* object = static_cast<CGeometryObject*>(one.objects.GetNext(pos));
        const CGeometryRect e = object->GetExtent();
        EXPECT_TRUE(std::isfinite(e.GetLeft()) && std::isfinite(e.GetRight()) && std::isfinite(e.GetTop()) &&
                    std::isfinite(e.GetBottom()));
        // An arc without length must be left out, not stored, so the zero radii and the bulge
        // between the two vertices at (5, 0) may not show up here.
        if (object->IsKindOf(RUNTIME_CLASS(CGeometryArc)))
        {
            EXPECT_EQ(object->IsNullLength(), 0);
        }
    }
}

TEST(DxfEntities, InsertScaledAndRotated)
{
    CFEMDXFReader reader;
    ASSERT_EQ(reader.ReadDXF(DxfFixture("blocks.dxf").c_str()), 0);
    ASSERT_EQ(reader.GetEntities().size(), 5u);
    CFEMDXFInsert* first = EntityAt<CFEMDXFInsert>(reader, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->m_dScaleY, 5.0);  // read, but the X scale serves both axes
    // A reference to a name with no block keeps a null m_pBlock and still counts as an entity;
    // converting it adds nothing.
    EXPECT_EQ(EntityAt<CFEMDXFInsert>(reader, 2)->m_pBlock, nullptr);

    CFEMInputData model;
    ObjectList objects;
    for (CFEMDXFEntity* entity : reader.GetEntities())
    {
        entity->ConvertToFEM(&model, CFEMDXFPoint());
        entity->ConvertToGeometry(&objects, CFEMDXFPoint());
    }
    // B (first definition) at (10, 0), scale 2, 90 degrees: (10, 0) to (10, 2) both ways.
    ExpectNode(model.NodeList[0], 1, 10, 0);
    ExpectNode(model.NodeList[1], 2, 10, 2);
    CGeometryLine* line = objects.Line(0);
    ASSERT_NE(line, nullptr);
    ExpectPoint(line->GetStartPoint(), 10, 0);
    ExpectPoint(line->GetEndPoint(), 10, 2);
    // EARLY refers to a block defined after it and MISSING to none: nothing. Each PAIR holds B at (5, 0)
    // and a quarter circle; the two copies are the same geometry 10 apart.
    ASSERT_EQ(model.SegmentList.size(), 5u);
    // Two nodes from B, then five from each PAIR, two for the line and three for the quarter
    // circle: 2 + 5 + 5 = 12. The segments add up as 1 + 2 + 2 = 5.
    ASSERT_EQ(model.NodeList.size(), 12u);
    for (size_t i = 0; i < model.NodeList.size(); ++i)
        EXPECT_EQ(model.NodeList[i]->Number, int(i) + 1);
    for (size_t i = 0; i < model.SegmentList.size(); ++i)
        EXPECT_EQ(model.SegmentList[i]->Number, int(i) + 1);
    ExpectNode(model.NodeList[2], 3, 5, 10);
    ExpectNode(model.NodeList[3], 4, 6, 10);
    // Nodes at index 2 to 6 come from the first PAIR and 7 to 11 from the second, so index + 5 is
    // the same point in the other copy, 10 higher in y.
    for (int i = 2; i < 7; ++i)
    {
        EXPECT_NEAR(model.NodeList[size_t(i) + 5]->X, model.NodeList[size_t(i)]->X, 1e-12);
        EXPECT_NEAR(model.NodeList[size_t(i) + 5]->Y, model.NodeList[size_t(i)]->Y + 10, 1e-12);
    }
    CFEMSegmentArc* quarter = static_cast<CFEMSegmentArc*>(model.SegmentList[2]);
    ASSERT_EQ(quarter->Type, 2);
    EXPECT_NEAR(quarter->GetCenterPointY(), 10, 1e-9);  // recomputed from the moved nodes
    EXPECT_NEAR(quarter->GetRadius(), 1, 1e-9);
    ASSERT_EQ(objects.GetCount(), 5);
    ExpectPoint(objects.Arc(4)->GetCenterPoint(), 0, 20);
}

// Scale 0 collapses everything to a point, a huge scale carries the line beyond the model's bound:
// neither enters the model or the editor; the enlarged arc stays.
TEST(DxfEntities, InsertThatCollapsesOrOverflowsKeepsOnlyUsableGeometry)
{
    // Both references use Q, which holds a unit quarter circle and a line to x = 1e40. That line
    // is within the bound as read, so the result is 0, but scaled by 1e20 it would end at 1e60.
    // The arc's radius becomes only 1e20 and remains; scale 0 leaves neither shape with any
    // length.
    Converted one(Pairs({{"  0", "INSERT"}, {"  2", "Q"}, {" 41", "0"}, {"  0", "INSERT"}, {"  2", "Q"}, {" 41", "1e20"}}),
                  Pairs({{"  0", "BLOCK"}, {"  2", "Q"}, {" 10", "0"}, {" 20", "0"}, {" 30", "0"}, {"  0", "ARC"},
                         {" 10", "0"}, {" 20", "0"}, {" 40", "1"}, {" 50", "0"}, {" 51", "90"}, {"  0", "LINE"},
                         {" 10", "0"}, {" 20", "0"}, {" 11", "1e40"}, {" 21", "0"}, {"  0", "ENDBLK"}}));
    ASSERT_EQ(one.result, 0);
    for (const CFEMNodeHelper* node : one.model.NodeList)
        EXPECT_TRUE(CFEMNodeHelper::IsUsableCoordinate(node->X) && CFEMNodeHelper::IsUsableCoordinate(node->Y));
    ASSERT_EQ(one.model.SegmentList.size(), 1u);
    EXPECT_EQ(one.model.SegmentList[0]->Type, 2);
    // At 1e20 neighbouring doubles are 16384 apart, so the tolerance has to be large; 1e8 is still
    // one part in 1e12.
    EXPECT_NEAR(static_cast<CFEMSegmentArc*>(one.model.SegmentList[0])->GetRadius(), 1e20, 1e8);
    ASSERT_EQ(one.objects.GetCount(), 1);
    ASSERT_NE(one.objects.Arc(0), nullptr);
    const CGeometryRect e = one.objects.Arc(0)->GetExtent();
    EXPECT_NEAR(e.GetRight(), 1e20, 1e8);
}

// Repeated vertices and lines without length make no zero-length segments, either way.
TEST(DxfEntities, RepeatedPointsMakeNoZeroLengthSegments)
{
    // The vertices are (0, 0), (2, 0), (2, 0) again, (2, 2) and (0, 0). The repeated one gives no
    // segment, and since the last already equals the first, closing the polyline adds none either.
    // The line from (5, 5) to itself gives no segment and no node.
    Converted one(Pairs({{"  0", "LWPOLYLINE"}, {" 70", "1"}, {" 10", "0"}, {" 20", "0"}, {" 10", "2"}, {" 20", "0"},
                         {" 10", "2"}, {" 20", "0"}, {" 10", "2"}, {" 20", "2"}, {" 10", "0"}, {" 20", "0"},
                         {"  0", "LINE"}, {" 10", "5"}, {" 20", "5"}, {" 11", "5"}, {" 21", "5"}}));
    ASSERT_EQ(one.result, 0);
    // The closed triangle (0,0) (2,0) (2,2): three segments over three nodes.
    ASSERT_EQ(one.model.SegmentList.size(), 3u);
    EXPECT_EQ(one.model.NodeList.size(), 3u);
    for (size_t i = 0; i < one.model.NodeList.size(); ++i)
        EXPECT_EQ(one.model.NodeList[i]->Number, int(i) + 1);
    for (CFEMSegment* segment : one.model.SegmentList)
        EXPECT_GT(segment->GetStartPoint()->GetDistance(segment->GetEndPoint()), 1.0);
    EXPECT_EQ(one.objects.GetCount(), 3);
    for (int i = 0; i < one.objects.GetCount(); ++i)
    {
        ASSERT_NE(one.objects.Line(i), nullptr);
        EXPECT_GT(one.objects.Line(i)->GetStartPoint().GetDistance(one.objects.Line(i)->GetEndPoint()), 1.0);
    }
}

TEST(DxfEntities, ExtrusionAndThicknessAreIgnored)
{
    // A circle seen from below (extrusion 0, 0, -1) still converts at its stored centre.
    Converted one(Pairs({{"  0", "CIRCLE"}, {" 39", "5"}, {" 10", "2"}, {" 20", "0"}, {" 30", "7"}, {" 40", "1"},
                         {"210", "0"}, {"220", "0"}, {"230", "-1"}}));
    ASSERT_EQ(one.result, 0);
    ASSERT_EQ(one.model.NodeList.size(), 4u);
    ExpectNode(one.model.NodeList[1], 2, 3, 0);
    ExpectPoint(one.objects.Arc(0)->GetCenterPoint(), 2, 0);
}
