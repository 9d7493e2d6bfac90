/*
 * Checks the conversions of a drawing: rounding corners, building a contour at a distance,
 * exchanging data with the finite element input, and writing and reading DXF. Some tests call a
 * converter directly with lists of their own. Others go through the editor, where a successful
 * operation becomes one undoable command and a cancelled or failed one leaves no trace. The
 * fixture's dialogs answer instead of a user and record what was offered, so answers must be set
 * before the call they are meant for.
 */
#include "EditorTestSupport.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "GeometryAddArcCommand.h"
#include "GeometryAddLineCommand.h"
#include "GeometryArc.h"
#include "GeometryConverter.h"
#include "GeometryLine.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
class ConverterTest : public EditorFixture
{
protected:
    // Selected by default, since rounding and contours in the editor work on the selection. Each
    // line is also one undo step, which the counts below include.
    CGeometryLine* AddLine(double x1, double y1, double x2, double y2, int selected = 1)
    {
        CGeometryLine* line = new CGeometryLine(x1, y1, x2, y2);
        editor.GetCommandManager()->AddCommand(new CGeometryAddLineCommand(&editor, line));
        line->SetSelected(selected);
        return line;
    }
    static std::string Texts(CObList& list)
    {
        std::string out;
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
            out += Describe(static_cast<CGeometryObject*>(list.GetNext(pos))) + "\n";
        return out;
    }
    // For lists whose objects the test has to free, such as the created ones. The removed lists
    // only point at the original lines and must not come here.
    static void Free(CObList& list)
    {
        while (!list.IsEmpty())
            delete list.RemoveHead();
    }
    // Drops the sign of a printed zero, so that rounding noise just below zero does not make equal
    // drawings differ. Each pass removes one match, so the loop ends.
    static std::string WithoutNegativeZeros(std::string text)
    {
        for (size_t at; (at = text.find("-0.000000")) != std::string::npos;)
            text.erase(at, 1);
        return text;
    }
    int Undos() { return editor.GetCommandManager()->GetUndoCount(); }
    // A fresh converter with no radius or distance remembered from earlier, separate from the one
    // the editor keeps.
    CGeometryConverter converter()
    {
        CGeometryConverter c;
        c.SetDialogs(&editorDialogs);
        return c;
    }
};

// The corner at the origin rounded with radius 2: the centre is (2, 2), the tangent points are 2
// away from the corner, and the arc's middle lies at 2 - 2 / sqrt(2) = 0.585786 in both
// coordinates.
const char* const kRoundedCorner = "A 0.000000 2.000000 0.585786 0.585786 2.000000 0.000000\n"
                                   "L 2.000000 0.000000 10.000000 0.000000\n"
                                   "L 0.000000 2.000000 0.000000 10.000000\n";
} // namespace

TEST_F(ConverterTest, FilletOfARightCornerInEitherOrder)
{
    // The second case turns both lines round and swaps their order. The arc stays the same, and
    // each line keeps its own direction with only the end at the corner moved.
    struct Case
    {
        double a[4];
        double b[4];
        const char* expected;
    } cases[] = {
        {{0, 0, 10, 0}, {0, 0, 0, 10}, kRoundedCorner},
        {{0, 10, 0, 0}, {10, 0, 0, 0},
         "A 0.000000 2.000000 0.585786 0.585786 2.000000 0.000000\n"
         "L 0.000000 10.000000 0.000000 2.000000\nL 10.000000 0.000000 2.000000 0.000000\n"},
    };
    for (const Case& c : cases)
    {
        // Locals, so the converter may neither change nor delete them; the removed list just names
        // them.
        CGeometryLine first(c.a[0], c.a[1], c.a[2], c.a[3]), second(c.b[0], c.b[1], c.b[2], c.b[3]);
        CObList selected, removed, created;
        selected.AddTail(&first);
        selected.AddTail(&second);
        editorDialogs.answerRadius = 2.0;
        CGeometryConverter rounding = converter();
        EXPECT_EQ(rounding.RoundCorners(&selected, &removed, &created), 1);
        EXPECT_EQ(Texts(created), c.expected);
        EXPECT_EQ(removed.GetCount(), 2);
        EXPECT_EQ(rounding.GetLastRadius(), 2.0);
        // The selected lines themselves are left alone.
        CGeometryLine original(c.a[0], c.a[1], c.a[2], c.a[3]);
        EXPECT_EQ(Describe(&first), Describe(&original));
        Free(created);
    }
    EXPECT_EQ(editorDialogs.captions, (std::vector<UINT>{62219u, 62219u}));
}

TEST_F(ConverterTest, RectangleIsRoundedAtEveryCornerWithOneQuestion)
{
    // Sides of 4 and 3 lose radius 1 at both ends, which leaves 2 for the horizontal lines and 1
    // for the vertical ones.
    CGeometryLine l1(0, 0, 4, 0), l2(4, 0, 4, 3), l3(4, 3, 0, 3), l4(0, 3, 0, 0);
    CObList selected, removed, created;
    for (CGeometryLine* l : {&l1, &l2, &l3, &l4})
        selected.AddTail(l);
    editorDialogs.answerRadius = 1.0;
    CGeometryConverter rounding = converter();
    ASSERT_EQ(rounding.RoundCorners(&selected, &removed, &created), 1);
    // One radius serves all four corners, so the user is asked once.
    EXPECT_EQ(editorDialogs.offeredRadii.size(), 1u);
    EXPECT_EQ(removed.GetCount(), 4);
    int arcs = 0, lines = 0;
    for (POSITION pos = created.GetHeadPosition(); pos != nullptr;)
    {
        CObject* object = created.GetNext(pos);
        if (CGeometryArc* arc = dynamic_cast<CGeometryArc*>(object))
        {
            ++arcs;
            EXPECT_NEAR(arc->GetRadius(), 1.0, 1e-9);
        }
        else if (CGeometryLine* line = dynamic_cast<CGeometryLine*>(object))
        {
            ++lines;
            EXPECT_NEAR(line->GetLength(), line->GetStartPoint().GetY() == line->GetEndPoint().GetY() ? 2.0 : 1.0, 1e-9);
        }
    }
    EXPECT_EQ(arcs, 4);
    EXPECT_EQ(lines, 4);
    Free(created);
}

TEST_F(ConverterTest, CornersThatAreNotRounded)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<double>> lines;
        // How many times a radius is asked for. Without a corner to round there is no question; a
        // radius that is too long can only be found out after the answer.
        int asked;
    } cases[] = {
        {"three lines at one point", {{0, 0, 5, 0}, {0, 0, 0, 5}, {0, 0, -5, -5}}, 0},
        {"collinear", {{0, 0, 5, 0}, {5, 0, 9, 0}}, 0},
        {"ends apart", {{0, 0, 5, 0}, {5, 0.001, 5, 5}}, 0},
        // A radius whose tangent point lies beyond a line's far end leaves that corner sharp.
        {"radius longer than a line", {{0, 0, 1, 0}, {0, 0, 0, 10}}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The dialogs are shared by all cases, so earlier questions would be counted again.
        editorDialogs.offeredRadii.clear();
        editorDialogs.answerRadius = 2.0;
        std::vector<CGeometryLine> lines;
        lines.reserve(c.lines.size());
        CObList selected, removed, created;
        for (const auto& l : c.lines)
            lines.emplace_back(l[0], l[1], l[2], l[3]);
        // The addresses are taken once the vector is complete, because growing it could move the
        // lines and leave the list pointing at nothing.
        for (CGeometryLine& l : lines)
            selected.AddTail(&l);
        CGeometryConverter rounding = converter();
        EXPECT_EQ(rounding.RoundCorners(&selected, &removed, &created), 0);
        EXPECT_TRUE(created.IsEmpty());
        EXPECT_TRUE(removed.IsEmpty());
        EXPECT_EQ(static_cast<int>(editorDialogs.offeredRadii.size()), c.asked);
    }
}

TEST_F(ConverterTest, RoundingIsOneUndoableCommandAndTheRadiusPersists)
{
    AddLine(0, 0, 10, 0);
    AddLine(0, 0, 0, 10);
    const std::string before = Drawing();
    // Cancelled: nothing recorded, nothing changed.
    editorDialogs.ok = 0;
    editor.RoundSelected();
    // Just the two added lines; the cancelled rounding is not recorded.
    EXPECT_EQ(Undos(), 2);
    EXPECT_EQ(Drawing(), before);
    editorDialogs.ok = 1;
    editorDialogs.answerRadius = 2.0;
    editor.RoundSelected();
    EXPECT_EQ(Undos(), 3);
    EXPECT_EQ(Drawing(), kRoundedCorner);
    ASSERT_EQ(editor.GetCommandManager()->Undo(1), 1);
    // Sorted, because undo puts the removed lines back at the end of the list.
    EXPECT_EQ(Sorted(Drawing()), Sorted(before));
    // The next rounding offers the radius confirmed last.
    editor.SelectAllObjects();
    editor.RoundSelected();
    // The cancelled question leaves the remembered radius at 0, so 0 is offered twice. The undo
    // does not take back the confirmed 2, which is offered next.
    EXPECT_EQ(editorDialogs.offeredRadii, (std::vector<double>{0.0, 0.0, 2.0}));
    EXPECT_EQ(editor.GetConverter()->GetLastRadius(), 2.0);
}

TEST_F(ConverterTest, ToInputDataNumbersNodesAndKeepsObjectNumbers)
{
    CGeometryLine line(0, 0, 1, 0);
    line.SetNumber(7);
    CGeometryArc arc(1, 0, 0, 1, -1, 0);
    arc.SetNumber(9);
    CObList objects;
    objects.AddTail(&line);
    objects.AddTail(&arc);
    CFEMInputData model;
    converter().ToInputData(&objects, &model);
    // Two nodes for the line and three for the arc, whose middle point counts as well. The common
    // point (1, 0) appears as node 2 and again as node 3: equal points are not merged here.
    ASSERT_EQ(model.NodeList.size(), 5u);
    const double xs[] = {0, 1, 1, 0, -1}, ys[] = {0, 0, 0, 1, 0};
    for (int i = 0; i < 5; ++i)
    {
        // Nodes are numbered from 1 in list order, while segments keep the numbers of their
        // objects, 7 and 9.
        EXPECT_EQ(model.NodeList[i]->GetNumber(), i + 1);
        EXPECT_NEAR(model.NodeList[i]->GetX(), xs[i], 1e-12);
        EXPECT_NEAR(model.NodeList[i]->GetY(), ys[i], 1e-12);
    }
    ASSERT_EQ(model.SegmentList.size(), 2u);
    EXPECT_EQ(model.SegmentList[0]->GetType(), 1);
    EXPECT_EQ(model.SegmentList[0]->GetNumber(), 7);
    EXPECT_EQ(model.SegmentList[1]->GetType(), 2);
    EXPECT_EQ(model.SegmentList[1]->GetNumber(), 9);
}

TEST_F(ConverterTest, FromInputDataLeavesOutDegenerateSegments)
{
    CFEMInputData model;
    // Adds a node numbered by its place in the list, starting from 1, and returns it for use in
    // the segments.
    auto node = [&](double x, double y) {
        CFEMNodeHelper* n = new CFEMNodeHelper(static_cast<int>(model.NodeList.size()) + 1, x, y);
        model.NodeList.push_back(n);
        return n;
    };
    // Node c is 1e-7 away from a, so segment 4 has practically no length. Segment 6 starts and
    // ends at a, which fixes no single circle. Both are left out.
    CFEMNodeHelper *a = node(0, 0), *b = node(2, 0), *c = node(1e-7, 0), *d = node(1, 1);
    model.SegmentList.push_back(new CFEMSegmentLine(3, a, b));
    model.SegmentList.push_back(new CFEMSegmentLine(4, a, c));
    model.SegmentList.push_back(new CFEMSegmentArc(5, b, d, a));
    model.SegmentList.push_back(new CFEMSegmentArc(6, a, d, a));
    CObList objects;
    converter().FromInputData(&model, &objects, nullptr);
    ASSERT_EQ(objects.GetCount(), 2);
    EXPECT_EQ(Texts(objects), "L 0.000000 0.000000 2.000000 0.000000\n"
                              "A 2.000000 0.000000 1.000000 1.000000 0.000000 0.000000\n");
    // The objects left keep the numbers of their segments, with a gap where segment 4 was dropped.
    EXPECT_EQ(static_cast<CGeometryObject*>(objects.GetHead())->GetNumber(), 3);
    EXPECT_EQ(static_cast<CGeometryObject*>(objects.GetTail())->GetNumber(), 5);
    Free(objects);
}

TEST_F(ConverterTest, ImageOfASquare)
{
    for (auto* l : {AddLine(0, 0, 4, 0), AddLine(4, 0, 4, 4), AddLine(4, 4, 0, 4), AddLine(0, 4, 0, 0)})
        l->SetSelected(1);
    const std::string before = Drawing();
    // Cancelled: the dialog was shown, nothing is added.
    editorDialogs.ok = 0;
    editor.ImageSelected();
    EXPECT_EQ(Drawing(), before);
    // Nothing has been confirmed yet, so 0 is offered.
    EXPECT_EQ(editorDialogs.offeredDistances, (std::vector<double>{0.0}));
    editorDialogs.ok = 1;
    editorDialogs.answerDistance = 1.0;
    editor.ImageSelected();
    EXPECT_EQ(editor.GetConverter()->GetLastImageDistance(), 1.0);
    // The square itself stays, and the contour comes in addition to it.
    ASSERT_GT(editor.GetObjects()->GetCount(), 4);
    // The contour at distance 1 outside the square spans -1 .. 5 both ways.
    const CGeometryRect extent = editor.GetExtent();
    EXPECT_NEAR(extent.GetLeft(), -1.0, 1e-9);
    EXPECT_NEAR(extent.GetRight(), 5.0, 1e-9);
    EXPECT_NEAR(extent.GetBottom(), -1.0, 1e-9);
    EXPECT_NEAR(extent.GetTop(), 5.0, 1e-9);
    ASSERT_EQ(editor.GetCommandManager()->Undo(1), 1);
    // Compared unsorted: undo takes away only what was added, so the order does not change either.
    EXPECT_EQ(Drawing(), before);
    // The second question still offered 0, because the cancelled one stored nothing.
    EXPECT_EQ(editorDialogs.offeredDistances.back(), 0.0);
}

TEST_F(ConverterTest, ImageOfAnOpenSelectionIsRefused)
{
    AddLine(0, 0, 4, 0);
    editor.ImageSelected();
    // A single line encloses nothing, so a message appears and no distance is asked for. The one
    // undo step is the added line.
    EXPECT_EQ(editorDialogs.messages, (std::vector<UINT>{62262u}));
    EXPECT_TRUE(editorDialogs.offeredDistances.empty());
    EXPECT_EQ(Undos(), 1);
}

TEST_F(ConverterTest, DXFExportAndImportAgain)
{
    AddLine(0, 0, 2, 1);
    CGeometryArc* arc = new CGeometryArc(1, 0, 0, 1, -1, 0);
    editor.GetCommandManager()->AddCommand(new CGeometryAddArcCommand(&editor, arc));
    const std::string drawing = Drawing();
    const std::string path = ::testing::TempDir() + "editor-export.dxf";
    std::remove(path.c_str());
    editorDialogs.answerPath = path;
    // Export reports success with 0, unlike import, where 1 means that objects were added.
    EXPECT_EQ(editor.ExportDXF(), 0);
    EXPECT_EQ(editorDialogs.offeredFileNames, (std::vector<std::string>{"geometry.dxf"}));
    // Only the name is remembered, without the folder.
    EXPECT_EQ(editor.GetConverter()->GetDXFFileName(), "editor-export.dxf");
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // DXF alternates group codes and values: 10 and 20 are the start point, 11 and 21 the end
    // point.
    EXPECT_NE(text.find("  0\nLINE\n  8\n0\n 10\n0.000000\n 20\n0.000000\n 30\n0.0\n 11\n2.000000\n 21\n1.000000\n"),
              std::string::npos);
    // The arc of three points is written as centre, radius (code 40) and start and end angle in
    // degrees (50 and 51): here the upper half of the unit circle.
    EXPECT_NE(text.find("  0\nARC\n  8\n0\n 10\n0.000000\n 20\n0.000000\n 30\n0.0\n 40\n1.000000\n 50\n0.000000\n 51\n"
                        "180.000000\n"),
              std::string::npos);

    // Imported into an empty drawing: the same objects, one undoable command.
    editor.GetCommandManager()->Undo(2);
    ASSERT_EQ(editor.ImportDXF(), 1);
    // The points come back from angles, which can give a negative zero, and the order of the
    // objects is not part of what is checked.
    EXPECT_EQ(WithoutNegativeZeros(Sorted(Drawing())), Sorted(drawing));
    EXPECT_EQ(Undos(), 1);
    editor.GetCommandManager()->Undo(1);
    EXPECT_FALSE(editor.HasObjects());
    std::remove(path.c_str());
}

TEST_F(ConverterTest, DXFFailuresRecordNothing)
{
    const std::string path = ::testing::TempDir() + "editor-damaged.dxf";
    {
        std::ofstream out(path, std::ios::binary);
        // The line breaks off after code 10, where the value should follow.
        out << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n";
    }
    editorDialogs.answerPath = path;
    EXPECT_EQ(editor.ImportDXF(), 0);
    EXPECT_EQ(Undos(), 0);
    ASSERT_EQ(editorDialogs.messages.size(), 1u);
    EXPECT_GE(editorDialogs.messages[0], 62248u);
    EXPECT_LE(editorDialogs.messages[0], 62254u);
    // A drawing without an ENTITIES section is not taken as an empty import.
    {
        std::ofstream out(path, std::ios::binary);
        // Well formed down to its end mark, but with a header only; it gets a message of its own
        // instead of passing as an import of nothing.
        out << "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n";
    }
    EXPECT_EQ(editor.ImportDXF(), 0);
    EXPECT_EQ(Undos(), 0);
    ASSERT_EQ(editorDialogs.messages.size(), 2u);
    EXPECT_EQ(editorDialogs.messages[1], 62485u);
    {
        std::ofstream out(path, std::ios::binary);
        // Known content for the last check: if either call below wrote to the path, the text would
        // differ.
        out << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n";
    }
    // Cancelled dialogs: nothing read, nothing written.
    editorDialogs.ok = 0;
    EXPECT_EQ(editor.ImportDXF(), 0);
    EXPECT_EQ(editor.ExportDXF(), 0);
    EXPECT_EQ(Undos(), 0);
    // An empty drawing writes nothing and leaves the file as it was.
    EXPECT_EQ(editor.GetConverter()->WriteDXF(path.c_str(), editor.GetObjects()), 2);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n");
    // Windows refuses to delete a file that is still open this way, so the stream is closed first.
    in.close();
    std::remove(path.c_str());
}
