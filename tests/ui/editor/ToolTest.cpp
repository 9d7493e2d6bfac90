/*
 * Drives the editor's tools as a user would: a Start call picks a tool, TrackCursor moves the
 * cursor, ClickAt and ToolClick give points by mouse, and ToolEnterPoint asks for them through
 * faked dialogs. The tests then read back the tool's step, its prompt, the primitives its preview
 * sends to the recording renderer, the ids noted by the dialogs and the text form of the drawing.
 * The step decides what the next point means, so the order of clicks matters. Tools that change
 * objects take them from the selection, which the tests therefore make before the Start call.
 */
#include "EditorTestSupport.h"
#include "GeometryAddLineCommand.h"
#include "GeometryArc.h"
#include "GeometryLine.h"
#include "GeometryMath.h"
#include "GeometryTool.h"

#include <cmath>

namespace
{
// Preview colours: red for the marker at the cursor, mid grey for the shapes of the drawing tools,
// light grey for the tools that change existing objects.
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kLightGrey = RGB(192, 192, 192);

// Snapping is off here, so a point given as (2, 0.5) reaches the tool as exactly that and preview
// coordinates can be compared without a tolerance.
class ToolTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that the switches below have the last word on the snap
        // settings.
        EditorFixture::SetUp();
        // No object or grid snapping unless a test asks for it.
        editor.GetSnapEngine()->EnableSnapToPoint(0);
        editor.GetSnapEngine()->EnableSnapToMiddlePoint(0);
        editor.GetSnapEngine()->EnableSnapToCenterPoint(0);
        editor.GetSnapEngine()->EnableSnapToTangentPoint(0);
        editor.GetSnapEngine()->EnableSnapToNormalPoint(0);
    }
    // Adds the line through the command manager, so each call leaves one undo step that counts in
    // Undos(). The returned pointer serves for selecting and inspecting; the tests do not delete
    // it.
    CGeometryLine* AddLine(double x1, double y1, double x2, double y2)
    {
        CGeometryLine* line = new CGeometryLine(x1, y1, x2, y2);
        editor.GetCommandManager()->AddCommand(new CGeometryAddLineCommand(&editor, line));
        return line;
    }
    // The preview of the current tool alone.
    std::vector<RecordingRenderer::Primitive> Preview()
    {
        // Earlier primitives are dropped first, so counts and indexes refer to this one drawing. A
        // tool must be active, because GetTool() is null once the tool has ended.
        renderer.primitives.clear();
        editor.GetTool()->DrawFeedback(&renderer);
        return renderer.primitives;
    }
    // Includes the steps left by AddLine, so a test that adds lines must allow for them or compare
    // with an earlier count.
    int Undos() { return editor.GetCommandManager()->GetUndoCount(); }
    static void ExpectCurrentPoint(const RecordingRenderer::Primitive& p, double x, double y)
    {
        EXPECT_EQ(p.kind, RecordingRenderer::Point);
        EXPECT_EQ(p.color, kRed);
        EXPECT_EQ(p.pointSize, 7.0);
        EXPECT_NEAR(p.values[0], x, 1e-12);
        EXPECT_NEAR(p.values[1], y, 1e-12);
    }
    // Compares exactly and in order: the same line drawn from its other end does not match.
    static void ExpectLine(const RecordingRenderer::Primitive& p, COLORREF color, double x1, double y1, double x2,
                           double y2)
    {
        EXPECT_EQ(p.kind, RecordingRenderer::Line);
        EXPECT_EQ(p.color, color);
        EXPECT_EQ(p.values, (std::vector<double>{x1, y1, x2, y2}));
    }
};
} // namespace

TEST_F(ToolTest, LineToolChainsAndIgnoresRepeatedPoints)
{
    editor.StartLine();
    // Strings come back as "#" and their id, which keeps the checks independent of a language.
    EXPECT_EQ(editor.GetToolPrompt(), "#62158");
    EXPECT_EQ(editor.GetToolMenuString(), "#62160");
    editor.TrackCursor(CGeometryPoint(1, 1));
    auto p = Preview();
    ASSERT_EQ(p.size(), 1u);
    ExpectCurrentPoint(p[0], 1, 1);
    ClickAt(0, 0);
    EXPECT_EQ(editor.GetToolPrompt(), "#62159");
    editor.TrackCursor(CGeometryPoint(2, 0.5));
    p = Preview();
    ASSERT_EQ(p.size(), 2u);
    ExpectCurrentPoint(p[0], 2, 0.5);
    ExpectLine(p[1], kGrey, 0, 0, 2, 0.5);
    // Repeating the start point would give a line of zero length. It is ignored: no undo step, and
    // the tool goes on waiting for an end point.
    ClickAt(0, 0);
    EXPECT_EQ(Undos(), 0);
    // Each accepted end point starts the next line: (0, 0) to (2, 0), then (2, 0) to (2, 2). The
    // step therefore stays 1 and the base point is the last click.
    ClickAt(2, 0);
    ClickAt(2, 2);
    EXPECT_EQ(editor.GetToolStep(), 1);
    EXPECT_EQ(Drawing(), "L 0.000000 0.000000 2.000000 0.000000\nL 2.000000 0.000000 2.000000 2.000000\n");
    CGeometryPoint base;
    EXPECT_EQ(editor.GetToolBasePoint(base), 1);
    EXPECT_EQ(base.GetX(), 2.0);
    EXPECT_EQ(base.GetY(), 2.0);
}

TEST_F(ToolTest, LineToolByDialogs)
{
    editor.StartLine();
    // An answer is {result, x, y}. Result 0 is Cancel and leaves the tool at step 0.
    dialogs.answers = {{0, 0, 0}};
    editor.ToolEnterPoint();
    EXPECT_EQ(editor.GetToolStep(), 0);
    dialogs.answers = {{1, 1, 1}, {1, 4, 5}};
    editor.ToolEnterPoint();
    editor.ToolEnterPoint();
    // The cancelled dialog is listed too, hence the first-point title twice. Only the next-point
    // dialog receives a base, the first point (1, 1).
    EXPECT_EQ(dialogs.titles, (std::vector<UINT>{62162u, 62162u, 62163u}));
    ASSERT_EQ(dialogs.bases.size(), 1u);
    EXPECT_EQ(dialogs.bases[0].GetX(), 1.0);
    EXPECT_EQ(Drawing(), "L 1.000000 1.000000 4.000000 5.000000\n");
}

TEST_F(ToolTest, ArcToolStartCentreDirection)
{
    editor.StartArc();
    ClickAt(1, 0);
    // A centre on the start point would mean radius zero, so the repeated click leaves the step at
    // 1.
    ClickAt(1, 0);
    EXPECT_EQ(editor.GetToolStep(), 1);
    ClickAt(0, 0);
    EXPECT_EQ(editor.GetToolStep(), 2);
    // The radius is already fixed by start and centre, so the last point contributes its direction
    // alone: a cursor 3 units up still previews radius 1 and ends at a quarter turn.
    editor.TrackCursor(CGeometryPoint(0, 3));
    auto p = Preview();
    ASSERT_EQ(p.size(), 3u);
    ExpectCurrentPoint(p[0], 0, 3);
    ExpectLine(p[1], kGrey, 0, 0, 0, 3);
    EXPECT_EQ(p[2].kind, RecordingRenderer::ArcAngles);
    EXPECT_EQ(p[2].color, kGrey);
    // For this primitive, value 2 is the radius, 3 the start angle and 4 the end angle, in
    // radians.
    EXPECT_NEAR(p[2].values[2], 1.0, 1e-12);
    EXPECT_NEAR(p[2].values[3], 0.0, 1e-12);
    EXPECT_NEAR(p[2].values[4], std::atan2(3.0, 0.0), 1e-12);
    ClickAt(0, 1);
    EXPECT_EQ(editor.GetToolStep(), 1);
    ASSERT_EQ(editor.GetObjects()->GetCount(), 1);
    auto* arc = dynamic_cast<CGeometryArc*>(At(0));
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->GetRadius(), 1.0, 1e-12);
    EXPECT_NEAR(arc->GetStartAngle(), 0.0, 1e-12);
    EXPECT_NEAR(arc->GetEndAngle(), GeometryMath::kHalfPi, 1e-9);
    // The next arc starts at (0, 1): the next click gives its centre.
    CGeometryPoint base;
    editor.GetToolBasePoint(base);
    EXPECT_NEAR(base.GetY(), 1.0, 1e-12);
    EXPECT_EQ(editor.GetToolPrompt(), "#62165");
}

TEST_F(ToolTest, CircleAndRectangleTools)
{
    editor.StartCircle();
    ClickAt(1, 1);
    editor.TrackCursor(CGeometryPoint(3, 1));
    auto p = Preview();
    // The marker, the radius line and two half circles. With centre (1, 1) and radius 2 the first
    // half runs from (1, -1) through (3, 1) to (1, 3).
    ASSERT_EQ(p.size(), 4u);
    ExpectLine(p[1], kGrey, 1, 1, 3, 1);
    EXPECT_EQ(p[2].kind, RecordingRenderer::Arc3);
    EXPECT_EQ(p[2].values, (std::vector<double>{1, -1, 3, 1, 1, 3}));
    ClickAt(3, 1);
    EXPECT_EQ(editor.GetToolStep(), 0);
    // A circle is stored as two arcs sharing their end points, so it counts as two objects.
    EXPECT_EQ(Drawing(), "A 1.000000 -1.000000 3.000000 1.000000 1.000000 3.000000\n"
                         "A 1.000000 3.000000 -1.000000 1.000000 1.000000 -1.000000\n");
    editor.StartRect();
    ClickAt(2, 3);
    editor.TrackCursor(CGeometryPoint(0, 1));
    p = Preview();
    // The marker and four sides. The first side starts at the lower left corner (0, 1), although
    // (2, 3) was given first.
    ASSERT_EQ(p.size(), 5u);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(p[i].color, kGrey);
    ExpectLine(p[1], kGrey, 0, 1, 2, 1);
    ClickAt(0, 1);
    // Two arcs from the circle and four separate lines from the rectangle.
    EXPECT_EQ(editor.GetObjects()->GetCount(), 6);
    EXPECT_EQ(Describe(At(2)), "L 0.000000 1.000000 2.000000 1.000000");
}

TEST_F(ToolTest, CircleOnItsCentreIsRefusedWithAMessage)
{
    editor.StartCircle();
    // By the point dialogs: the point on the circle typed as the centre.
    dialogs.answers = {{1, 2, 2}, {1, 2, 2}};
    editor.ToolEnterPoint();
    editor.ToolEnterPoint();
    // The refusal shows one message, keeps the centre and stays at step 1, so no arcs of zero
    // radius reach the drawing.
    EXPECT_EQ(dialogs.messages, std::vector<UINT>{62264u});
    EXPECT_EQ(editor.GetToolStep(), 1);
    EXPECT_EQ(editor.GetObjects()->GetCount(), 0);
    // The next point is asked for again and makes the circle.
    dialogs.answers = {{1, 3, 2}};
    editor.ToolEnterPoint();
    EXPECT_EQ(editor.GetToolStep(), 0);
    EXPECT_EQ(editor.GetObjects()->GetCount(), 2);
    // By the mouse: the second click on the centre.
    ClickAt(5, 5);
    ClickAt(5, 5);
    // The message list is not cleared in between, so the second refusal shows as a second entry.
    EXPECT_EQ(dialogs.messages, (std::vector<UINT>{62264u, 62264u}));
    EXPECT_EQ(editor.GetToolStep(), 1);
    EXPECT_EQ(editor.GetObjects()->GetCount(), 2);
}

TEST_F(ToolTest, MoveToolPreviewsAndMoves)
{
    AddLine(0, 0, 1, 0)->SetSelected(1);
    AddLine(5, 5, 6, 6);
    editor.StartMove();
    ClickAt(1, 1);
    editor.TrackCursor(CGeometryPoint(3, 2));
    // The shift is cursor minus base: (3, 2) - (1, 1) = (2, 1). The preview holds the marker, the
    // shift line and the one selected object; the unselected line is left out.
    auto p = Preview();
    ASSERT_EQ(p.size(), 3u);
    ExpectLine(p[1], kLightGrey, 1, 1, 3, 2);
    ExpectLine(p[2], kLightGrey, 2, 1, 3, 1);
    ClickAt(3, 2);
    EXPECT_EQ(editor.GetToolStep(), 0);
    EXPECT_EQ(Drawing(), "L 2.000000 1.000000 3.000000 1.000000\nL 5.000000 5.000000 6.000000 6.000000\n");
    // The tool keeps its list when the selection changes later.
    editor.UnselectAllObjects();
    // A shift of (0, 1) takes the same line from y = 1 to y = 2 although nothing is selected any
    // more.
    ClickAt(0, 0);
    ClickAt(0, 1);
    EXPECT_EQ(Describe(At(0)), "L 2.000000 2.000000 3.000000 2.000000");
}

TEST_F(ToolTest, CopyToolPlacesCopiesFromOneBase)
{
    AddLine(0, 0, 1, 0)->SetSelected(1);
    editor.StartCopy();
    // The first click sets a base that stays for the later clicks, so the offsets (1, 0) and (2,
    // 0) both count from the original, not from the previous copy.
    ClickAt(0, 0);
    ClickAt(1, 0);
    ClickAt(2, 0);
    EXPECT_EQ(editor.GetToolStep(), 1);
    // One step for AddLine and one for each copy.
    EXPECT_EQ(Undos(), 3);
    EXPECT_EQ(Drawing(), "L 0.000000 0.000000 1.000000 0.000000\n"
                         "L 1.000000 0.000000 2.000000 0.000000\n"
                         "L 2.000000 0.000000 3.000000 0.000000\n");
}

TEST_F(ToolTest, ScaleToolFactorFromTheLargerDistance)
{
    // The factor is the larger of |dx| and |dy| from the base: (0.5, 3) gives 3 and (-2, -1) gives
    // +2. On the base itself there is no distance and the object keeps its size.
    struct Case
    {
        double x, y;
        double length;
    } cases[] = {{2, 0.5, 2.0}, {0.5, 3, 3.0}, {0, 0, 1.0}, {-2, -1, 2.0}};
    for (const Case& c : cases)
    {
        // Lines of earlier cases stay in the drawing, so the selection is cleared to scale the new
        // one alone. Its length is 1, so the length afterwards equals the factor.
        CGeometryLine* line = AddLine(0, 0, 1, 0);
        editor.UnselectAllObjects();
        line->SetSelected(1);
        // Taken after AddLine, so the difference is the scaling alone: one step, or none at zero
        // distance.
        const int before = Undos();
        editor.StartScale();
        ClickAt(0, 0);
        editor.TrackCursor(CGeometryPoint(c.x, c.y));
        if (c.length != 1.0)
        {
            auto p = Preview();
            ASSERT_EQ(p.size(), 3u);
            EXPECT_EQ(p[2].values[2], c.length);
        }
        editor.ToolClick();
        EXPECT_EQ(editor.GetToolStep(), 0);
        EXPECT_NEAR(line->GetLength(), c.length, 1e-12) << c.x << " " << c.y;
        EXPECT_EQ(Undos() - before, c.x == 0 && c.y == 0 ? 0 : 1) << c.x;
    }
}

TEST_F(ToolTest, ScaleToolByDialog)
{
    CGeometryLine* line = AddLine(0, 0, 1, 0);
    line->SetSelected(1);
    editor.StartScale();
    // The first pair gives base (0, 0) and factor -2, which doubles the length. The second pair
    // gives factor 0, which would collapse the line to a point, so nothing is recorded.
    dialogs.answers = {{1, 0, 0}, {1, -2, 0}, {1, 0, 0}, {1, 0, 0}};
    editor.ToolEnterPoint();
    editor.ToolEnterPoint();
    EXPECT_NEAR(line->GetLength(), 2.0, 1e-12);
    EXPECT_EQ(dialogs.offered, (std::vector<double>{1.0}));
    EXPECT_EQ(dialogs.kinds, (std::vector<int>{1}));
    const int before = Undos();
    editor.ToolEnterPoint();
    editor.ToolEnterPoint();
    EXPECT_EQ(Undos(), before);
}

TEST_F(ToolTest, RotateToolThreeClicks)
{
    // The angle is the target direction minus the reference direction: from (1, 0) to (0, 1) is
    // +90 degrees, the reverse -90. The end point (2, 0) lands on (0, 2) or (0, -2).
    struct Case
    {
        double rx, ry, tx, ty;
        double angle;
    } cases[] = {{1, 0, 0, 1, GeometryMath::kHalfPi}, {0, 1, 1, 0, -GeometryMath::kHalfPi}};
    for (const Case& c : cases)
    {
        CGeometryLine* line = AddLine(1, 0, 2, 0);
        editor.UnselectAllObjects();
        line->SetSelected(1);
        editor.StartRotate();
        ClickAt(0, 0);
        EXPECT_EQ(editor.GetToolPrompt(), "#62345");
        editor.TrackCursor(CGeometryPoint(c.rx, c.ry));
        auto p = Preview();
        // Without a reference direction there is no angle yet; the rotated object joins the
        // preview after the second click.
        EXPECT_EQ(p.size(), 2u);
        editor.ToolClick();
        editor.TrackCursor(CGeometryPoint(c.tx, c.ty));
        p = Preview();
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(p[2].color, kLightGrey);
        editor.ToolClick();
        EXPECT_EQ(editor.GetToolStep(), 0);
        const CGeometryPoint e = line->GetEndPoint();
        EXPECT_NEAR(e.GetX(), 2 * std::cos(c.angle), 1e-9);
        EXPECT_NEAR(e.GetY(), 2 * std::sin(c.angle), 1e-9);
    }
}

TEST_F(ToolTest, RotateToolByDialogInDegrees)
{
    CGeometryLine* line = AddLine(1, 0, 2, 0);
    line->SetSelected(1);
    SetAngleUnits(0);
    editor.StartRotate();
    // The dialogs need no reference direction: the second answer carries the angle itself, 90,
    // read as degrees because of the unit set above.
    dialogs.answers = {{1, 0, 0}, {1, 90, 0}};
    editor.ToolEnterPoint();
    editor.ToolEnterPoint();
    EXPECT_EQ(dialogs.titles, (std::vector<UINT>{62201u, 62202u}));
    EXPECT_EQ(dialogs.kinds, (std::vector<int>{2}));
    EXPECT_NEAR(line->GetEndPoint().GetY(), 2.0, 1e-9);
    // Zero angle: nothing recorded.
    const int before = Undos();
    dialogs.answers = {{1, 0, 0}, {1, 0, 0}};
    editor.ToolEnterPoint();
    editor.ToolEnterPoint();
    EXPECT_EQ(Undos(), before);
}

TEST_F(ToolTest, MirrorToolAddsImages)
{
    AddLine(1, 1, 2, 1)->SetSelected(1);
    editor.StartMirror();
    ClickAt(0, 0);
    editor.TrackCursor(CGeometryPoint(3, 0));
    auto p = Preview();
    ASSERT_EQ(p.size(), 3u);
    // The axis lies on y = 0, so y changes sign. The original stays and the image is added after
    // it.
    ExpectLine(p[2], kLightGrey, 1, -1, 2, -1);
    editor.ToolClick();
    EXPECT_EQ(Drawing(), "L 1.000000 1.000000 2.000000 1.000000\nL 1.000000 -1.000000 2.000000 -1.000000\n");
}

TEST_F(ToolTest, TrimAndExtendToolsHaveNoPreviewOrDialog)
{
    AddLine(0, 0, 4, 0);
    CGeometryLine* cutter = AddLine(2, -1, 2, 1);
    cutter->SetSelected(1);
    editor.StartTrim();
    EXPECT_EQ(editor.GetToolPrompt(), "#62220");
    EXPECT_EQ(editor.GetToolMenuString(), "");
    // Not even the cursor marker is drawn, and asking for a point by dialog opens nothing.
    EXPECT_TRUE(Preview().empty());
    editor.ToolEnterPoint();
    EXPECT_TRUE(dialogs.titles.empty());
    // The click chooses the part to remove: x = 3 is right of the cutter at x = 2, so 2 to 4 goes
    // and 0 to 2 stays. The shortened line now follows the cutter in the drawing's order.
    ClickAt(3, 0.05);
    EXPECT_EQ(editor.GetToolStep(), 0);
    EXPECT_EQ(Drawing(), "L 2.000000 -1.000000 2.000000 1.000000\nL 0.000000 0.000000 2.000000 0.000000\n");
    editor.StartExtend();
    EXPECT_EQ(editor.GetToolPrompt(), "#62328");
    // Cursor positions are taken without snapping.
    editor.GetSnapEngine()->EnableSnapToPoint(1);
    EXPECT_EQ(editor.TrackCursor(CGeometryPoint(0.02, 0.01)).GetX(), 0.02);
}

TEST_F(ToolTest, MovePointToolFromTheSelection)
{
    CGeometryLine* line = AddLine(0, 0, 4, 0);
    line->SetSelected(1);
    // Screen position of the end point (4, 0).
    const CPoint end = renderer.WorldToScreen(CGeometryPoint(4, 0));
    // A hit on an end point of the selected line starts the tool with that point already picked,
    // so the next click places it.
    ASSERT_EQ(editor.SelectObjectPoint(end), 1);
    editor.TrackCursor(CGeometryPoint(4, 3));
    auto p = Preview();
    ASSERT_EQ(p.size(), 2u);
    ExpectCurrentPoint(p[0], 4, 3);
    ExpectLine(p[1], kLightGrey, 0, 0, 4, 3);
    editor.ToolClick();
    EXPECT_EQ(editor.GetToolStep(), 1);
    EXPECT_EQ(Drawing(), "L 0.000000 0.000000 4.000000 3.000000\n");
    editor.GetCommandManager()->Undo(1);
    EXPECT_EQ(Drawing(), "L 0.000000 0.000000 4.000000 0.000000\n");

    // An arc's end point starts no tool.
    editor.EndTool();
    // Unselected so that the arc alone offers its points.
    line->SetSelected(0);
    CGeometryArc* arc = new CGeometryArc(1, 0, 0, 1, -1, 0);
    CObList list;
    list.AddTail(arc);
    editor.AddObject(arc);
    arc->SetSelected(1);
    EXPECT_EQ(editor.SelectObjectPoint(renderer.WorldToScreen(CGeometryPoint(-1, 0))), 0);
    EXPECT_EQ(editor.GetTool(), nullptr);
    // The arc was added without a command, so the test takes it out and deletes it itself.
    editor.RemoveObject(arc);
    delete arc;
}

TEST_F(ToolTest, CancelledDialogsChangeNothing)
{
    // No answers are queued and nothing is selected; the first dialog of each of the eight tools
    // must leave it at step 0.
    for (int mode = 0; mode < 8; ++mode)
    {
        switch (mode)
        {
        case 0: editor.StartLine(); break;
        case 1: editor.StartArc(); break;
        case 2: editor.StartCircle(); break;
        case 3: editor.StartRect(); break;
        case 4: editor.StartMove(); break;
        case 5: editor.StartScale(); break;
        case 6: editor.StartRotate(); break;
        default: editor.StartMirror(); break;
        }
        editor.ToolEnterPoint();
        EXPECT_EQ(editor.GetToolStep(), 0) << mode;
    }
    EXPECT_EQ(Undos(), 0);
    editor.EndTool();
    // Step -1 means that no tool is active. The cursor is still tracked, and its position comes
    // back unchanged.
    EXPECT_EQ(editor.GetToolStep(), -1);
    EXPECT_EQ(editor.GetToolPrompt(), "");
    EXPECT_EQ(editor.TrackCursor(CGeometryPoint(7, 8)).GetX(), 7.0);
}
