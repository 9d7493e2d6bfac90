/*
 * Drives a CGeometryEditor through selection, undo, painting and property calls, and checks the
 * outcome as selected positions, drawing text, undo counts and recorded primitives. Lines enter
 * through AddLine, which wraps each in an undoable command, so the undo counts include the set-up.
 * Screen and ScreenRect turn world coordinates into the pixels that the selection calls take.
 * Dialog tests put their answers into editorDialogs before the editor opens a dialog, then read
 * back what it was offered. Selection positions count from 1, whereas At counts from 0.
 */
#include "EditorTestSupport.h"
#include "GeometryAddLineCommand.h"
#include "GeometryAddArcCommand.h"
#include "GeometryArc.h"
#include "GeometryLine.h"

namespace
{
class EditorTest : public EditorFixture
{
protected:
    // The line goes in through a command, so it adds one to the undo count and Undo can take it
    // out again. The returned pointer is for changing or comparing the line; the test must not
    // delete it.
    CGeometryLine* AddLine(double x1, double y1, double x2, double y2)
    {
        CGeometryLine* line = new CGeometryLine(x1, y1, x2, y2);
        editor.GetCommandManager()->AddCommand(new CGeometryAddLineCommand(&editor, line));
        return line;
    }
    CPoint Screen(double x, double y) { return renderer.WorldToScreen(CGeometryPoint(x, y)); }
    // The corners keep the order given, because the direction of the drag decides the kind of
    // selection: left to right is a window, right to left a crossing. Sorting them here would make
    // both kinds look the same.
    CRect ScreenRect(double x1, double y1, double x2, double y2)
    {
        const CPoint a = Screen(x1, y1), b = Screen(x2, y2);
        return CRect(a.x, a.y, b.x, b.y);
    }
    std::vector<int> Selected()
    {
        std::vector<int> positions;
        editor.GetSelectedObjects(positions);
        return positions;
    }
};
} // namespace

// Adding the line a second time or adding null leaves the count at 1. RemoveObject clears the
// selection flag but does not delete the line, which is why the pointer can still be read, removed
// once more without effect and put back.
TEST_F(EditorTest, ObjectListRefusesDuplicatesAndUnselectsOnRemoval)
{
    CGeometryLine* line = AddLine(0, 0, 1, 1);
    editor.AddObject(line);
    editor.AddObject(nullptr);
    EXPECT_EQ(editor.GetObjects()->GetCount(), 1);
    line->SetSelected(1);
    editor.RemoveObject(line);
    EXPECT_EQ(line->IsSelected(), 0);
    EXPECT_EQ(editor.HasObjects(), 0);
    editor.RemoveObject(line);
    editor.AddObject(line);
}

// The last argument is 0 for a plain click, 1 for Ctrl and 2 for Shift. The first two lines cross
// at the origin; the points (0, 1) and (1, 0) lie on one of them each.
TEST_F(EditorTest, ClickSelectionKinds)
{
    AddLine(-2, 0, 2, 0);
    AddLine(0, -2, 0, 2);
    AddLine(3, 3, 4, 4);
    // Where two overlap only the earlier one toggles.
    editor.SelectAtPoint(Screen(0, 0), 0);
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
    editor.SelectAtPoint(Screen(0, 1), 1);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    // Ctrl unselects, Shift keeps.
    editor.SelectAtPoint(Screen(0, 1), 1);
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
    editor.SelectAtPoint(Screen(1, 0), 2);
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
    // A plain click on nothing clears.
    editor.SelectAtPoint(Screen(5, -5), 0);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(EditorTest, WindowAndCrossingSelection)
{
    AddLine(0, 0, 1, 0);   // wholly inside
    AddLine(0.5, 0.5, 5, 0.5); // crosses the right edge
    AddLine(4, 4, 5, 5);   // outside
    editor.SelectInRect(ScreenRect(-1, -1, 2, 2), 0);
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
    editor.SelectInRect(ScreenRect(2, 2, -1, -1), 0);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    // Ctrl: a crossing object already selected is unselected; the inside one toggles.
    editor.SelectInRect(ScreenRect(2, 2, -1, -1), 1);
    EXPECT_TRUE(Selected().empty());
    // With all three selected, Shift must neither toggle the two lines that are touched nor drop
    // the third one outside.
    editor.SelectAllObjects();
    editor.SelectInRect(ScreenRect(2, 2, -1, -1), 2);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
}

TEST_F(EditorTest, SelectionByPosition)
{
    AddLine(0, 0, 1, 0);
    AddLine(0, 1, 1, 1);
    AddLine(0, 2, 1, 2);
    // Positions count from 1, so 0, 99 and -1 match no object and are skipped without an error; 2
    // is the only one that counts.
    editor.SetSelectedObjects({0, 2, 99, -1});
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    EXPECT_EQ(editor.GetSelObjectsCount(), 1);
    AddLine(0, 3, 1, 3);
    // The new set replaces the old one: position 2 does not stay selected.
    editor.SetSelectedObjects({1, 3});
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
    CObList list;
    editor.GetSelectedList(list);
    EXPECT_EQ(list.GetCount(), 2);
    // At(0) is the object at selection position 1.
    EXPECT_EQ(list.GetHead(), At(0));
}

// The menu text has three cases: 62215 with nothing selected, 62218 with several objects, and the
// object's own text with exactly one.
TEST_F(EditorTest, ExtentAndMenuTexts)
{
    EXPECT_EQ(editor.GetPropertyMenuString(), "#62215");
    // An empty drawing has an extent of zeros, not an inverted or unbounded rectangle.
    CGeometryRect empty = editor.GetExtent();
    EXPECT_EQ(empty.GetWidth(), 0.0);
    EXPECT_EQ(empty.GetTop(), 0.0);
    // A vertical line has an extent of zero width that must still count: after the second line the
    // right edge stays at 1, although that line reaches only from -2 to 0.
    AddLine(1, -1, 1, 3);
    CGeometryRect r = editor.GetExtent();
    EXPECT_EQ(r.GetWidth(), 0.0);
    EXPECT_EQ(r.GetHeight(), 4.0);
    AddLine(-2, 0, 0, 0);
    r = editor.GetExtent();
    EXPECT_EQ(r.GetLeft(), -2.0);
    EXPECT_EQ(r.GetRight(), 1.0);
    editor.SelectAllObjects();
    EXPECT_EQ(editor.GetPropertyMenuString(), "#62218");
    editor.SetSelectedObjects({1});
    EXPECT_EQ(editor.GetPropertyMenuString(), At(0)->GetPropertyString());
}

TEST_F(EditorTest, DeleteSelectedIsOneUndoableCommand)
{
    AddLine(0, 0, 1, 0);
    AddLine(0, 1, 1, 1);
    // Nothing is selected yet, so no command is recorded and the count stays at the two added
    // lines.
    editor.DeleteSelectedObjects();
    EXPECT_EQ(editor.GetCommandManager()->GetUndoCount(), 2);
    editor.SetSelectedObjects({2});
    editor.DeleteSelectedObjects();
    EXPECT_EQ(editor.GetObjects()->GetCount(), 1);
    editor.GetCommandManager()->Undo(1);
    EXPECT_EQ(editor.GetObjects()->GetCount(), 2);
}

// Checks the order by the index of the recorded primitives: a lower index was painted earlier, and
// so lies underneath.
TEST_F(EditorTest, PaintOrderAxesPreviewSelectedUnselected)
{
    CGeometryLine* grey = AddLine(-1, -1, 1, -1);
    CGeometryLine* red = AddLine(-1, 1, 1, 1);
    red->SetSelected(1);
    editor.StartLine();
    editor.TrackCursor(CGeometryPoint(2, 2));
    editor.Draw();
    const auto& all = renderer.primitives;
    // The size of the list stands for "not found". The asserts after the loop rely on it, so that
    // a primitive that was never drawn cannot pass an order check.
    size_t band = all.size(), preview = all.size(), redAt = all.size(), greyAt = all.size();
    for (size_t i = 0; i < all.size(); ++i)
    {
        // The frame and the preview point keep their first index, but the two lines keep their
        // last. The preview point is recognised by its size of 7.
        if (all[i].kind == RecordingRenderer::Frame && band == all.size())
            band = i;
        if (all[i].kind == RecordingRenderer::Point && all[i].pointSize == 7.0 && preview == all.size())
            preview = i;
        if (all[i].object == red)
            redAt = i;
        if (all[i].object == grey)
            greyAt = i;
    }
    ASSERT_LT(band, all.size());
    ASSERT_LT(preview, all.size());
    ASSERT_LT(redAt, all.size());
    ASSERT_LT(greyAt, all.size());
    EXPECT_LT(band, preview);
    EXPECT_LT(preview, redAt);
    EXPECT_LT(redAt, greyAt);
    EXPECT_EQ(all[redAt].color, RGB(255, 0, 0));
    EXPECT_EQ(all[greyAt].color, RGB(128, 128, 128));
    EXPECT_EQ(all[redAt].lineWidth, 2.0);
    EXPECT_EQ(all[redAt].pointSize, 5.0);
    // Draw has to put the width and the point size back to 1 after the wider selected line, or
    // later drawing would inherit them.
    EXPECT_EQ(renderer.LineWidth(), 1.0);
    EXPECT_EQ(renderer.PointSize(), 1.0);
    // Without a renderer nothing is drawn and nothing selected.
    editor.SetRenderer(nullptr);
    editor.Draw();
    editor.SelectAtPoint(CPoint(0, 0), 0);
    editor.SelectInRect(CRect(0, 0, 10, 10), 0);
}

// Runs many kinds of command through undo and redo, so that objects pass back and forth between
// the drawing and the command history.
TEST_F(EditorTest, EveryCommandDoneAndUndoneFreesItsObjects)
{
    CGeometryCommandManager& m = *editor.GetCommandManager();
    AddLine(0, 0, 2, 0)->SetSelected(1);
    m.AddCircleShape(0, 0, 1);
    m.AddRectShape(0, 1, 0, 1);
    m.AddRoundRectShape(0, 4, 0, 4, 1, 1, 1, 1);
    for (int corner = 4; corner <= 7; ++corner)
        m.AddAngleShape(corner, 0, 10, 0, 10, 1, 3);
    editor.SelectAllObjects();
    editor.StartCopy();
    // The first click gives the base point and the second the target, so the copies lie 20 to the
    // right. The two mirror clicks below give the axis x = 0.
    ClickAt(0, 0);
    ClickAt(20, 0);
    editor.StartMirror();
    ClickAt(0, 0);
    ClickAt(0, 5);
    editor.StartTrim();
    ClickAt(0.5, 0);
    editor.EndTool();
    editor.DeleteSelectedObjects();
    const int count = m.GetUndoCount();
    // Eight shapes are added, then come copy, mirror, trim and delete: at least 12 commands. A
    // tool that silently did nothing would show up here.
    EXPECT_GE(count, 12);
    EXPECT_EQ(m.Undo(count), 1);
    EXPECT_EQ(editor.HasObjects(), 0);
    EXPECT_EQ(m.Redo(count), 1);
    // Undoing half leaves some commands done and others undone, so destruction has to free both
    // sorts.
    EXPECT_EQ(m.Undo(count / 2), 1);
    // The editor's destruction frees every command and every object (checked by the sanitizers).
}

// Each case feeds the wizard's result to AddComposite and compares the objects it adds as text. In
// mode 1 the size counts: from (0, 0.1) with width 0.2 and height 0.1 the opposite corner is (0.2,
// 0.2), and both values of 9 are ignored. In mode 0 the two corners count, in either order. A
// circle becomes two half arcs, from the bottom to the top and back.
TEST_F(EditorTest, CompositeShapesFromTheWizard)
{
    struct Case
    {
        const char* name;
        int kind;
        int mode;
        double values[6]; // x1, x2, y1, y2, width, height
        double parameters[4];
        const char* expected;
    } cases[] = {
        {"size given", 1, 1, {0, 9, 0.1, 9, 0.2, 0.1}, {0, 0, 0, 0},
         "L 0.000000 0.100000 0.200000 0.100000\nL 0.200000 0.100000 0.200000 0.200000\n"
         "L 0.200000 0.200000 0.000000 0.200000\nL 0.000000 0.200000 0.000000 0.100000\n"},
        {"corners reversed", 1, 0, {2, 1, 4, 3, 0, 0}, {0, 0, 0, 0},
         "L 1.000000 3.000000 2.000000 3.000000\nL 2.000000 3.000000 2.000000 4.000000\n"
         "L 2.000000 4.000000 1.000000 4.000000\nL 1.000000 4.000000 1.000000 3.000000\n"},
        {"circle", 2, 0, {1, 1, 2, 2, 0, 0}, {0.5, 0, 0, 0},
         "A 1.000000 1.500000 1.500000 2.000000 1.000000 2.500000\n"
         "A 1.000000 2.500000 0.500000 2.000000 1.000000 1.500000\n"},
        {"rounded rectangle without radii", 3, 0, {0, 1, 0, 1, 0, 0}, {0, 0, 0, 0},
         "L 0.000000 0.000000 1.000000 0.000000\nL 1.000000 0.000000 1.000000 1.000000\n"
         "L 1.000000 1.000000 0.000000 1.000000\nL 0.000000 1.000000 0.000000 0.000000\n"},
        {"unknown kind", 9, 0, {0, 1, 0, 1, 0, 0}, {0, 0, 0, 0}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFEMInterfaceAddCompositeObjectData& r = editorDialogs.composite;
        r.m_nKind = c.kind;
        r.m_nMode = c.mode;
        r.m_dX1 = c.values[0];
        r.m_dX2 = c.values[1];
        r.m_dY1 = c.values[2];
        r.m_dY2 = c.values[3];
        r.m_dWidth = c.values[4];
        r.m_dHeight = c.values[5];
        r.m_dParameter1 = c.parameters[0];
        // The result is 1 for the unknown kind too: it tells that the wizard was finished, not
        // that something was drawn.
        EXPECT_EQ(editor.AddComposite(), 1);
        EXPECT_EQ(Drawing(), c.expected);
        editor.GetCommandManager()->Undo(1);
        if (*c.expected == '\0')
        {
            EXPECT_EQ(editor.GetCommandManager()->GetUndoCount(), 0);
        }
        // Undo moves the command to the redo list; clearing that lets the next case start without
        // history.
        editor.GetCommandManager()->ClearRedoList();
    }
    EXPECT_EQ(editorDialogs.captions.front(), 62260u);
    // Any result but Finish adds nothing; the axisymmetric flag reaches the wizard.
    editor.SetAxisymmetricTaskType(1);
    editorDialogs.wizardResult = 2;
    EXPECT_EQ(editor.AddComposite(), 0);
    EXPECT_FALSE(editor.HasObjects());
    EXPECT_EQ(editorDialogs.modes.back(), 1);
}

// In mode 1 the end point is the start plus the shift: (1, 1) + (3, 4) = (4, 5). The 99 in x2
// shows that the end point field is then ignored.
TEST_F(EditorTest, LinePropertiesByEndPointOrShift)
{
    CGeometryLine* line = AddLine(1, 1, 2, 3);
    // ShowObjectProperty works on the selection, so the line must be selected first;
    // ShowLineProperty below is given its line directly.
    line->SetSelected(1);
    editorDialogs.answerLine = [](tagLINEPROPERTYDATA v) {
        v.mode = 1;
        v.dx = 3;
        v.dy = 4;
        v.x2 = 99;
        return v;
    };
    editor.ShowObjectProperty();
    EXPECT_EQ(editorDialogs.captions, (std::vector<UINT>{62216u}));
    const tagLINEPROPERTYDATA& offered = editorDialogs.offeredLine;
    EXPECT_EQ(std::vector<double>({offered.x1, offered.y1, offered.x2, offered.y2, offered.dx, offered.dy}),
              std::vector<double>({1, 1, 2, 3, 1, 2}));
    EXPECT_EQ(offered.mode, 0);
    EXPECT_EQ(offered.firstPointEditable, 1);
    EXPECT_EQ(Drawing(), "L 1.000000 1.000000 4.000000 5.000000\n");
    editor.GetCommandManager()->Undo(1);
    EXPECT_EQ(Drawing(), "L 1.000000 1.000000 2.000000 3.000000\n");
    // Cancel changes nothing and records nothing.
    editorDialogs.ok = 0;
    const int undos = editor.GetCommandManager()->GetUndoCount();
    editor.ShowLineProperty(line);
    editor.ShowLineProperty(nullptr);
    EXPECT_EQ(editor.GetCommandManager()->GetUndoCount(), undos);
}

TEST_F(EditorTest, ArcPropertiesInTheUsersAngleUnit)
{
    // The unit has to be set before the dialog opens, since the angles are offered and read back
    // in it.
    SetAngleUnits(0);
    CGeometryArc* arc = new CGeometryArc();
    // From 350 to 10 degrees the arc passes through 0, so the end is offered as 10 + 360 = 370.
    arc->SetPointsDeg(0, 0, 2, 350, 10);
    editor.GetCommandManager()->AddCommand(new CGeometryAddArcCommand(&editor, arc));
    // The end angle below the start one is raised by a turn.
    editorDialogs.answerArc = [](tagARCPROPERTYDATA v) {
        v.mode = 1;
        v.startAngle = 0;
        v.endAngle = 90;
        v.radius = 3;
        return v;
    };
    editor.ShowArcProperty(arc);
    EXPECT_EQ(editorDialogs.captions, (std::vector<UINT>{62217u}));
    EXPECT_NEAR(editorDialogs.offeredArc.startAngle, 350.0, 1e-6);
    EXPECT_NEAR(editorDialogs.offeredArc.endAngle, 370.0, 1e-6);
    EXPECT_NEAR(editorDialogs.offeredArc.radius, 2.0, 1e-12);
    // The arc is changed in place, so the pointer stays good. With radius 3 from 0 to 90 degrees
    // it starts at (3, 0) and ends at (0, 3).
    EXPECT_NEAR(arc->GetRadius(), 3.0, 1e-9);
    EXPECT_NEAR(arc->GetStartPoint().GetX(), 3.0, 1e-9);
    EXPECT_NEAR(arc->GetEndPoint().GetY(), 3.0, 1e-9);
    // By points: start, centre and end as given.
    editorDialogs.answerArc = [](tagARCPROPERTYDATA v) {
        v.mode = 0;
        v.startX = 1, v.startY = 0, v.centerX = 0, v.centerY = 0, v.endX = -1, v.endY = 0;
        return v;
    };
    editor.ShowArcProperty(arc);
    EXPECT_EQ(Describe(arc), "A 1.000000 0.000000 0.000000 1.000000 -1.000000 0.000000");
    // One command for adding the arc and one for each of the two changes.
    EXPECT_EQ(editor.GetCommandManager()->GetUndoCount(), 3);
}

// Only the unit's index changes: the numbers in the drawing are not converted from the old length
// unit to the new one.
TEST_F(EditorTest, NewUnitsKeepTheCoordinates)
{
    AddLine(0, 0, 1, 2);
    CFEMInterfaceGlobalUnitsData units = editor.GetGlobalUnits();
    units.m_nLengthUnits = 0;
    editor.SetGlobalUnits(units);
    EXPECT_EQ(editor.GetGlobalUnits().m_nLengthUnits, 0);
    EXPECT_EQ(Drawing(), "L 0.000000 0.000000 1.000000 2.000000\n");
}
