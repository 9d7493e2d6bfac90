// The geometry editor inside the program: command states from the editor's state,
// the editor's messages and cursor texts in the frame's panes, and the document's
// round trip of editing and applying the geometry with its records carried over.
#include "ProgramFrameFixture.h"

#include "DialogHarness.h"
#include "OrvantaApp.h"
#include "OrvantaGeometryEditorView.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "TempFolder.h"
#include "ViewsWinSupport.h"
#include "WinTestSupport.h"

#include "FEMInterfaceProjectPropertyData.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

typedef ViewHost<COrvantaGeometryEditorView> EditorHost;

// A unit square of four lines drawn into the editor.
void DrawSquare(COrvantaGeometryEditorView& view)
{
    // The polygon turns into four separate objects, which the tests select by the numbers 1 to 4.
    // Their expected counts rest on this, such as 2 left after deleting two.
    CFEMInputData model;
    AddPolygon(model, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, nullptr);
    view.ConvertToGeometryData(&model);
}

// This array and kToolModes are paired by index: command i must switch on mode i. A new tool needs
// an entry at the same place in both, and the loop that walks them has its bound of 7 written out.
const UINT kToolCommands[] = {ID_GEOMETRY_COPY,   ID_GEOMETRY_MOVE, ID_GEOMETRY_ROTATE, ID_GEOMETRY_SCALE,
                              ID_GEOMETRY_MIRROR, ID_GEOMETRY_TRIM, ID_GEOMETRY_EXTEND};
const CGEDrawMode kToolModes[] = {GEDrawModeCopy,   GEDrawModeMove, GEDrawModeRotate, GEDrawModeScale,
                                  GEDrawModeMirror, GEDrawModeTrim, GEDrawModeExtend};

// A menu item of an editor text: that text and enabled as the rule says, or the program's
// own text and disabled when the editor has none.
void ExpectMenuItem(COrvantaGeometryEditorView& view, UINT nID, const CString& editorText, UINT nFallback,
                    bool enabled)
{
    SCOPED_TRACE(nID);
    RecordedCmdUI state = CommandState(view, nID);
    // With an empty editor text the function returns early and the enabled argument plays no part.
    // A caller that passes true therefore also accepts a disabled item, as long as it shows the
    // fallback text.
    if (editorText.IsEmpty())
    {
        EXPECT_FALSE(state.m_bEnabled);
        EXPECT_EQ(state.m_strText, Text(nFallback));
        return;
    }
    EXPECT_EQ(state.m_bEnabled != FALSE, enabled);
    EXPECT_EQ(state.m_strText, std::string(static_cast<LPCSTR>(editorText)));
}

// An editor view of 400 x 200 pixels with the program's and the editor's English texts.
class GeometryEditorView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        ASSERT_TRUE(editorTexts.Loaded());
        ASSERT_NE(host.view(), nullptr);
    }
    COrvantaGeometryEditorView& View() { return *host.view(); }

    // The members are constructed in this order, so both sets of texts are loaded before the host
    // creates the view. On destruction the view goes first.
    EnglishResources resources;
    PellwickEnglish editorTexts;
    EditorHost host{400, 200};
};

} // namespace

TEST_F(GeometryEditorView, ToolCommandsNeedASelectionEvenWhileTheirModeIsOn)
{
    COrvantaGeometryEditorView& view = View();
    DrawSquare(view);
    for (size_t i = 0; i < 7; ++i)
    {
        SCOPED_TRACE(kToolCommands[i]);
        // Selected anew in each turn, because the previous one ended with an empty selection. The
        // mode is off at this point, so the item is enabled but not checked.
        view.SelectAllObjects();
        RecordedCmdUI before = CommandState(view, kToolCommands[i]);
        EXPECT_TRUE(before.m_bEnabled);
        EXPECT_EQ(before.m_nChecked, 0);
        SendCommand(view, kToolCommands[i]);
        ASSERT_EQ(view.GetDrawMode(), kToolModes[i]);
        RecordedCmdUI on = CommandState(view, kToolCommands[i]);
        EXPECT_TRUE(on.m_bEnabled);
        EXPECT_EQ(on.m_nChecked, 1);
        // The mode is still on here and only the selection is gone. Both the enabled state and the
        // check mark must drop, so neither may be derived from the draw mode alone.
        view.UnselectAllObjects();
        RecordedCmdUI none = CommandState(view, kToolCommands[i]);
        EXPECT_FALSE(none.m_bEnabled);
        EXPECT_EQ(none.m_nChecked, 0);
        // Switches off the mode that losing the selection left on, so that the next tool starts
        // without one.
        view.SetDrawModeOff();
    }
    // The shape commands are never disabled and show their mode.
    const UINT shapes[] = {ID_GEOMETRY_LINE, ID_GEOMETRY_ARC, ID_GEOMETRY_CIRCLE, ID_GEOMETRY_RECT};
    const CGEDrawMode shapeModes[] = {GEDrawModeLine, GEDrawModeArc, GEDrawModeCircle, GEDrawModeRect};
    for (size_t i = 0; i < 4; ++i)
    {
        // Each shape is chosen while the previous one is still on, so this also checks the direct
        // switch. The inner loop makes sure that the check mark moves and exactly one of the four
        // has it.
        SendCommand(view, shapes[i]);
        EXPECT_EQ(view.GetDrawMode(), shapeModes[i]);
        for (size_t k = 0; k < 4; ++k)
        {
            RecordedCmdUI state = CommandState(view, shapes[k]);
            EXPECT_TRUE(state.m_bEnabled);
            EXPECT_EQ(state.m_nChecked, k == i ? 1 : 0);
        }
    }
    // The same command again leaves the mode.
    SendCommand(view, ID_GEOMETRY_RECT);
    // The rectangle was the last shape of the loop and its mode was still on, which is why one
    // more command ends it instead of starting it.
    EXPECT_EQ(view.GetDrawMode(), GEDrawModeOff);
}

TEST_F(GeometryEditorView, SelectionCountsEnableImageRoundDeleteAndProperties)
{
    COrvantaGeometryEditorView& view = View();
    DrawSquare(view);
    struct Case
    {
        std::vector<int> selection;
        bool image, round, remove, properties;
    };
    // The rows cover the limits: image and delete need at least one object, round needs two, and
    // properties is offered for exactly one. With two objects, for example, round turns on and
    // properties turns off.
    const Case cases[] = {
        {{}, false, false, false, false},
        {{2}, true, false, true, true},
        {{1, 3}, true, true, true, false},
        {{1, 2, 3, 4}, true, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.selection.size());
        view.SetSelectedObjects(c.selection);
        ASSERT_EQ(view.GetSelObjectsCount(), static_cast<int>(c.selection.size()));
        EXPECT_EQ(CommandState(view, ID_GEOMETRY_IMAGE).m_bEnabled != FALSE, c.image);
        EXPECT_EQ(CommandState(view, ID_GEOMETRY_ROUND).m_bEnabled != FALSE, c.round);
        EXPECT_EQ(CommandState(view, ID_GEOMETRY_DELETE).m_bEnabled != FALSE, c.remove);
        EXPECT_EQ(CommandState(view, ID_GEOMETRY_DELETE2).m_bEnabled != FALSE, c.remove);
        // The editor's text is fetched after the selection is set, since it depends on it. For the
        // counts where the editor gives no text, the fallback is expected instead.
        ExpectMenuItem(view, ID_GEOMETRY_PROPERTIES, view.GetMenuShowPropString(), IDS_GEOMETRY_NO_PROPERTIES,
                       c.properties);
    }
    // Delete by command removes the selected objects.
    view.SetSelectedObjects({1, 2});
    SendCommand(view, ID_GEOMETRY_DELETE);
    // Selecting everything and counting the selection stands in for counting the drawing's
    // objects. It is repeated after each command, and the count goes from 4 to 2 by deleting, back
    // to 4 by undo and to 2 again by redo.
    view.SelectAllObjects();
    EXPECT_EQ(view.GetSelObjectsCount(), 2);
    // Undo brings them back; redo removes them again.
    EXPECT_TRUE(CommandState(view, ID_EDIT_UNDO).m_bEnabled);
    SendCommand(view, ID_EDIT_UNDO);
    view.SelectAllObjects();
    EXPECT_EQ(view.GetSelObjectsCount(), 4);
    EXPECT_TRUE(CommandState(view, ID_EDIT_REDO).m_bEnabled);
    SendCommand(view, ID_EDIT_REDO);
    view.SelectAllObjects();
    EXPECT_EQ(view.GetSelObjectsCount(), 2);
}

TEST_F(GeometryEditorView, EmptyMenuTextsFallBackToTheProgramsAndDisable)
{
    COrvantaGeometryEditorView& view = View();
    // Nothing to cancel or repeat, no tool for a point.
    RecordedCmdUI cancel = CommandState(view, ID_GEOMETRY_CANCEL);
    EXPECT_FALSE(cancel.m_bEnabled);
    EXPECT_EQ(cancel.m_strText, Text(IDS_GEOMETRY_NO_CANCEL));
    RecordedCmdUI point = CommandState(view, ID_GEOMETRY_ADD_POINT);
    EXPECT_FALSE(point.m_bEnabled);
    EXPECT_EQ(point.m_strText, Text(IDS_GEOMETRY_NO_ADD_POINT));
    // In the line tool both carry the editor's texts (when it has them) and are enabled.
    SendCommand(view, ID_GEOMETRY_LINE);
    // The expected text is read from the editor after the line tool is on, because it belongs to
    // the current mode.
    ExpectMenuItem(view, ID_GEOMETRY_CANCEL, view.GetMenuCancelString(), IDS_GEOMETRY_NO_CANCEL, true);
    ExpectMenuItem(view, ID_GEOMETRY_ADD_POINT, view.GetMenuAddPointString(), IDS_GEOMETRY_NO_ADD_POINT, true);
    // In a navigation mode the properties item has no editor text.
    SendCommand(view, ID_VIEWS_PAN_MODE);
    // Asserted first, because the fallback expected below holds only for an empty text.
    // ExpectMenuItem would accept either case and could not prove that this one occurs.
    ASSERT_TRUE(view.GetMenuShowPropString().IsEmpty());
    RecordedCmdUI properties = CommandState(view, ID_GEOMETRY_PROPERTIES);
    EXPECT_FALSE(properties.m_bEnabled);
    EXPECT_EQ(properties.m_strText, Text(IDS_GEOMETRY_NO_PROPERTIES));
}

TEST_F(GeometryEditorView, NavigationCommandsToggleOrSwitchTheMode)
{
    COrvantaGeometryEditorView& view = View();
    struct Step
    {
        UINT command;
        int mode;
    };
    // The steps form one sequence, each starting from the mode the previous one left. Mode 1 is
    // zoom in, 2 zoom out, 3 pan and 0 none. The second step ends with 0 because it repeats the
    // mode that its twin command switched on; the fourth goes straight from 3 to 1.
    const Step steps[] = {
        {ID_VIEWS_ZOOMIN_MODE2, 1}, {ID_VIEWS_ZOOMIN_MODE, 0}, {ID_VIEWS_PAN_MODE2, 3}, {ID_VIEWS_ZOOMIN_MODE, 1},
        {ID_VIEWS_ZOOMOUT_MODE, 2}, {ID_VIEWS_ZOOMOUT_MODE2, 0}, {ID_VIEWS_PAN_MODE, 3}, {ID_VIEWS_PAN_MODE, 0},
    };
    // Row m holds the two commands of mode m + 1. Both must show the same check mark, whichever of
    // them was sent, and in mode 0 no row is checked.
    const UINT checks[3][2] = {{ID_VIEWS_ZOOMIN_MODE, ID_VIEWS_ZOOMIN_MODE2},
                               {ID_VIEWS_ZOOMOUT_MODE, ID_VIEWS_ZOOMOUT_MODE2},
                               {ID_VIEWS_PAN_MODE, ID_VIEWS_PAN_MODE2}};
    for (const Step& step : steps)
    {
        SendCommand(view, step.command);
        EXPECT_EQ(view.GetNavigationState(), step.mode) << step.command;
        for (int m = 0; m < 3; ++m)
            for (UINT id : checks[m])
                EXPECT_EQ(CommandState(view, id).m_nChecked, step.mode == m + 1 ? 1 : 0) << id;
    }
}

TEST_F(GeometryEditorView, ZoomCommandsAndTheZoomPane)
{
    COrvantaGeometryEditorView& view = View();
    DrawSquare(view);
    EXPECT_FALSE(CommandState(view, ID_VIEWS_FIT_VISIBLE).m_bEnabled);
    // The three fit commands must do the same thing, so each goes through the full round of
    // fitting, zooming away and fitting again.
    for (UINT fit : {ID_VIEWS_FIT, ID_VIEWS_FIT2, ID_VIEWS_FIT3})
    {
        SendCommand(view, fit);
        const double fitted = view.GetScaleFactor();
        SendCommand(view, ID_VIEWS_ZOOMIN);
        EXPECT_GT(view.GetScaleFactor(), fitted);
        // Two steps out are needed: the first answers the zoom-in before it, the second takes the
        // factor below the fitted one. The fit that follows then has a real change to undo.
        SendCommand(view, ID_VIEWS_ZOOMOUT);
        SendCommand(view, ID_VIEWS_ZOOMOUT);
        EXPECT_LT(view.GetScaleFactor(), fitted);
        SendCommand(view, fit);
        EXPECT_DOUBLE_EQ(view.GetScaleFactor(), fitted) << fit;
    }
    RecordedCmdUI pane = CommandState(view, ID_VIEWS_ZOOM_PANE);
    CString expected;
    // The pane shows the factor in per cent with two decimals, so 1.5 would read "150.00%". The
    // doubled sign in the format prints one per cent sign.
    expected.Format("%.2f%%", 100.0 * view.GetScaleFactor());
    EXPECT_EQ(pane.m_strText, std::string(static_cast<LPCSTR>(expected)));
    EXPECT_TRUE(pane.m_bEnabled);
}

TEST_F(GeometryEditorView, SnapOrthoAndAxesSwitches)
{
    COrvantaGeometryEditorView& view = View();
    // The getters belong to the base class CGeometryEditorView. C++ converts a pointer to a base
    // member function to one of the derived class implicitly, so the table needs no casts.
    struct Switch
    {
        UINT command;
        int (COrvantaGeometryEditorView::*state)();
    };
    const Switch switches[] = {
        {ID_GEOMETRY_SNAP_GRID, &CGeometryEditorView::IsEnableSnapToGrid},
        {ID_GEOMETRY_SNAP_POINT, &CGeometryEditorView::IsEnableSnapToPoint},
        {ID_GEOMETRY_SNAP_MIDDLE, &CGeometryEditorView::IsEnableSnapToMiddlePoint},
        {ID_GEOMETRY_SNAP_CENTER, &CGeometryEditorView::IsEnableSnapToCenterPoint},
        {ID_GEOMETRY_SNAP_TANGENT, &CGeometryEditorView::IsEnableSnapToTangentPoint},
        {ID_GEOMETRY_SNAP_NORMAL, &CGeometryEditorView::IsEnableSnapToNormalPoint},
        {ID_GEOMETRY_ORTHO, &CGeometryEditorView::IsEnableOrthoMode},
        {ID_VIEWS_AXES, &CGeometryEditorView::IsVisibleAxes},
    };
    for (const Switch& s : switches)
    {
        SCOPED_TRACE(s.command);
        // The starting state is read instead of assumed, so the test does not depend on any
        // default. The command is sent twice, which also leaves each switch as it was for the rows
        // after it.
        const int before = (view.*s.state)();
        EXPECT_EQ(CommandState(view, s.command).m_nChecked, before ? 1 : 0);
        SendCommand(view, s.command);
        EXPECT_EQ((view.*s.state)() ? 1 : 0, before ? 0 : 1);
        EXPECT_EQ(CommandState(view, s.command).m_nChecked, before ? 0 : 1);
        SendCommand(view, s.command);
        EXPECT_EQ((view.*s.state)() ? 1 : 0, before ? 1 : 0);
    }
}

TEST_F(GeometryEditorView, PrintingDrawsTheCapturedPictureAcrossThePageWidth)
{
    COrvantaGeometryEditorView& view = View();
    DrawSquare(view);
    // The square is fitted to the window before the capture, so that the picture contains it.
    // Printing takes its pixels from this snapshot, which must therefore be made before OnDraw is
    // called for the page.
    view.ZoomToWindow();
    view.SnapshotWindow();
    ASSERT_EQ(view.m_Snapshot.GetWidth(), 400);
    ASSERT_EQ(view.m_Snapshot.GetHeight(), 200);
    std::set<COLORREF> colours;
    // Every second pixel both ways is enough and keeps the slow GetPixel calls to 20,000 instead
    // of 80,000. An empty picture would give a single colour.
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 400; x += 2)
            colours.insert(view.m_Snapshot.GetPixel(x, y));
    EXPECT_GE(colours.size(), 2u) << "the snapshot shows the drawing";
    const COLORREF corner = view.m_Snapshot.GetPixel(1, 1);
    // A "printer" with equal resolutions both ways: a memory DC of the screen's caps.
    CClientDC screen(nullptr);
    CDC page;
    ASSERT_TRUE(page.CreateCompatibleDC(&screen));
    // The page bitmap is as high as it is wide, while the picture is only half as high as wide.
    // The lower half stays free and shows where the drawing stops.
    const int pageWidth = ::GetDeviceCaps(page.GetSafeHdc(), HORZRES);
    HBITMAP paper = ::CreateCompatibleBitmap(screen.GetSafeHdc(), pageWidth, pageWidth);
    HGDIOBJ old = ::SelectObject(page.GetSafeHdc(), paper);
    // The fill colour marks paper that nothing has drawn on; the checks below look for it beneath
    // the picture and for its absence inside.
    page.FillSolidRect(0, 0, pageWidth, pageWidth, RGB(10, 20, 30));
    // A memory DC does not count as printing, so the flag is set by hand around the call to
    // OnDraw.
    page.m_bPrinting = TRUE;
    view.OnDraw(&page);
    page.m_bPrinting = FALSE;
    ::SelectObject(page.GetSafeHdc(), old);
    // The bitmap is read after it has been selected out of the DC and before it is deleted. Both
    // orders matter: a bitmap cannot be deleted while a DC holds it, and the checks below use the
    // pixels when it is already gone.
    Pixels printed(paper);
    ::DeleteObject(paper);
    // The picture covers the full width and half of it in height.
    const int height = pageWidth / 2;
    EXPECT_EQ(printed.At(2, 2), corner);
    EXPECT_EQ(printed.At(pageWidth - 3, 2), view.m_Snapshot.GetPixel(398, 1));
    // At a page width of 1920, for example, the 400 x 200 picture becomes 1920 x 960. The row at
    // 962 must still be paper and the row at 956 must be drawn.
    EXPECT_EQ(printed.At(pageWidth / 2, height + 2), RGB(10, 20, 30));
    EXPECT_NE(printed.At(pageWidth / 2, height - 4), RGB(10, 20, 30));
    view.OnEndPrinting(&page, nullptr);
    // The end of printing releases the snapshot, so a new print needs a new capture.
    EXPECT_EQ(view.m_Snapshot.GetWidth(), 0);
}

TEST_F(GeometryEditorView, SavePictureWritesTheChosenFileAndCancelWritesNothing)
{
    TempFolder folder;
    DrawSquare(View());
    View().ZoomToWindow();
    std::string proposed;
    {
        // This script only reads the proposed file name and sends no IDOK, which makes it the
        // cancel case. The name is copied into the outer string because the buffer ends with the
        // callback.
        harness::ModalScript script([&](CWnd* dialog) {
            char text[MAX_PATH] = {};
            ::SendMessageA(AfxGetSafeHwnd(dialog), CDM_GETSPEC, sizeof text, reinterpret_cast<LPARAM>(text));
            proposed = text;
        });
        SendCommand(View(), ID_VIEWS_SAVE_FIGURE);
        EXPECT_EQ(script.Opened(), 1);
    }
    EXPECT_EQ(proposed, Text(IDS_VIEWS_FIGURE_NAME));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "cancel wrote a file";
    const std::string path = folder.File("editor.bmp");
    {
        harness::ModalScript script([&](CWnd* dialog) {
            // The file name field of the common dialog is the combo box cmb13 or, in dialogs
            // without it, the edit control edt1. Sending IDOK as a command then acts like a click
            // on the button.
            HWND edit = ::GetDlgItem(AfxGetSafeHwnd(dialog), cmb13);
            if (!edit)
                edit = ::GetDlgItem(AfxGetSafeHwnd(dialog), edt1);
            ::SetWindowTextA(edit, path.c_str());
            ::SendMessageA(AfxGetSafeHwnd(dialog), WM_COMMAND, IDOK, 0);
        });
        SendCommand(View(), ID_VIEWS_SAVE_FIGURE);
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A bitmap file starts with the letters BM. Its 14-byte file header and 40-byte info header
    // make 54 bytes, so anything longer also holds picture data.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
}

namespace {

class EditorFrame : public ProgramFrameFixture
{
protected:
    // An ASSERT that fails in the base SetUp leaves only that function, so the failure is checked
    // before the document is used. The label and material are set so that the subdomain can be
    // recognised after its geometry has been edited and applied.
    void SetUp() override
    {
        ProgramFrameFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeCoaxDocument(*doc, 1.0, 3.0, false);
        doc->ProjectData().m_SubdomainData[0]->m_strLabel = "Gap";
        doc->ProjectData().m_SubdomainData[0]->m_strMaterialName = "Oil";
    }
    // Finds the text anywhere in a line, so text around it does not matter. It looks at all lines
    // of the pane and cannot tell a new message from an earlier one.
    bool HasOutput(const std::string& text) const
    {
        for (const std::string& line : OutputTexts())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Gives null when the active view is of another type, so tests call it after switching to the
    // editor and check the result.
    COrvantaGeometryEditorView* Editor() const
    {
        return dynamic_cast<COrvantaGeometryEditorView*>(frame->GetActiveView());
    }
};

} // namespace

TEST_F(EditorFrame, EditingAndApplyingCarriesTheRecordsOver)
{
    // The question is asked only when a mesh or a result would be removed.
    doc->SolveState().SetMeshState(1);
    {
        // No to the question: nothing changes.
        harness::BoxCapture boxes(IDNO);
        SendCommand(*frame, ID_GEOMETRY_EDIT);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, Text(IDS_GEOMETRY_EDIT_QUESTION));
        // The mask keeps just the bits for the set of buttons, so an icon or default button in the
        // type does not affect the comparison.
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    }
    EXPECT_EQ(doc->GetEditState().IsEditingGeometry(), 0);
    EXPECT_EQ(doc->ProjectData().m_BoundCondData.size(), 4u);
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewField);

    {
        harness::BoxCapture boxes(IDYES);
        SendCommand(*frame, ID_GEOMETRY_EDIT);
    }
    // Handles the messages still waiting in the queue before the state and the active view are
    // checked.
    PumpWaiting();
    EXPECT_EQ(doc->GetEditState().IsEditingGeometry(), 1);
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(frame->m_nCurrentView, CMainFrame::viewGeometryEditor);
    COrvantaGeometryEditorView* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(HasOutput(Text(IDS_GEOMETRY_EDITING)));
    // During editing the project holds no boundary records. The names checked at the end must
    // therefore have been kept elsewhere and matched to the applied geometry.
    EXPECT_TRUE(doc->ProjectData().m_BoundCondData.empty());
    // The model's four arcs are in the drawing, in one undoable command.
    editor->SelectAllObjects();
    EXPECT_EQ(editor->GetSelObjectsCount(), 4);
    editor->UnselectAllObjects();
    // While editing, the view answers the DXF and undo commands before the document.
    EXPECT_TRUE(CommandState(*frame, ID_DXF_IMPORT).m_bEnabled);
    EXPECT_TRUE(CommandState(*frame, ID_DXF_EXPORT).m_bEnabled);
    EXPECT_TRUE(CommandState(*frame, ID_EDIT_UNDO).m_bEnabled);
    // Edit and apply exclude each other: while the geometry is being edited only apply is offered,
    // and once it has been applied that command is disabled again.
    EXPECT_FALSE(CommandState(*frame, ID_GEOMETRY_EDIT).m_bEnabled);
    EXPECT_TRUE(CommandState(*frame, ID_GEOMETRY_APPLY).m_bEnabled);

    {
        // No to applying: editing goes on.
        harness::BoxCapture boxes(IDNO);
        SendCommand(*frame, ID_GEOMETRY_APPLY);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, Text(IDS_GEOMETRY_APPLY_QUESTION));
    }
    EXPECT_EQ(doc->GetEditState().IsEditingGeometry(), 1);
    {
        harness::BoxCapture boxes(IDYES);
        SendCommand(*frame, ID_GEOMETRY_APPLY);
        // A single box means that only the question was asked. A refused drawing would add a
        // second one with the reason.
        EXPECT_EQ(boxes.Count(), 1u);
    }
    PumpWaiting();
    EXPECT_EQ(doc->GetEditState().IsEditingGeometry(), 0);
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewField);
    EXPECT_TRUE(HasOutput(Text(IDS_GEOMETRY_ANALYSING)));
    EXPECT_TRUE(HasOutput(Text(IDS_GEOMETRY_APPLIED)));
    ASSERT_EQ(doc->ProjectData().m_BoundCondData.size(), 4u);
    // A multiset, because each name occurs twice and the order of the records after applying is
    // not fixed by the test. A plain set would hide a lost duplicate.
    std::multiset<std::string> names;
    for (const CFEMInterfaceBoundCondData* record : doc->ProjectData().m_BoundCondData)
        names.insert(static_cast<LPCSTR>(record->m_strLabel));
    EXPECT_EQ(names, (std::multiset<std::string>{"Ground", "Ground", "HV", "HV"}));
    // Label and material must be found together on one record; finding each on a different
    // subdomain would not count.
    bool gap = false;
    for (const CFEMInterfaceSubdomainData* record : doc->ProjectData().m_SubdomainData)
        gap = gap || (record->m_strLabel == "Gap" && record->m_strMaterialName == "Oil");
    EXPECT_TRUE(gap);
    EXPECT_FALSE(CommandState(*frame, ID_GEOMETRY_APPLY).m_bEnabled);
}

TEST_F(EditorFrame, AnOpenDrawingIsRefusedAndEditingGoesOn)
{
    {
        harness::BoxCapture boxes(IDYES);
        SendCommand(*frame, ID_GEOMETRY_EDIT);
    }
    PumpWaiting();
    COrvantaGeometryEditorView* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // One arc of the outer circle deleted: the outer circle no longer closes.
    editor->SetSelectedObjects({1});
    SendCommand(*editor, ID_GEOMETRY_DELETE);
    // The application is pointed at these local settings, with the removal of open segments
    // switched off, so that the open path has to be reported. The pointer is cleared after the
    // command because the settings end with the test.
    CFEMInterfaceGeometryData settings;
    settings.m_nRemoveOpenSegments = 0;
    app.m_pGeometryData = &settings;
    {
        harness::BoxCapture boxes(IDYES);
        SendCommand(*frame, ID_GEOMETRY_APPLY);
        // The first box is the question answered with yes, the second the refusal for the open
        // path, which is why index 1 is compared.
        ASSERT_EQ(boxes.Count(), 2u);
        EXPECT_EQ(boxes.Boxes()[1].text, Text(IDS_GEOMETRY_OPEN_PATHS));
    }
    app.m_pGeometryData = nullptr;
    EXPECT_EQ(doc->GetEditState().IsEditingGeometry(), 1);
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewGeometryEditor);
    EXPECT_TRUE(HasOutput(Text(IDS_GEOMETRY_NOT_APPLIED)));
    // A refused drawing must not reach the project, not even in part: the segment list is still
    // empty while editing goes on.
    EXPECT_TRUE(doc->ProjectData().m_InputData.SegmentList.empty());
    // The open arc is selected in the drawing.
    EXPECT_GE(editor->GetSelObjectsCount(), 1);
}

TEST_F(EditorFrame, CursorTextsAndMessagesGoToTheFramesPanes)
{
    for (int kind : {0, 1})
    {
        SCOPED_TRACE(kind);
        // The task type has to be set before the editor is shown. Type 1 labels the coordinates r
        // and z, type 0 x and y. Each turn ends in the field view, so the next one shows the
        // editor anew with the other type.
        doc->ProjectData().m_TaskData.m_nTaskType = kind;
        frame->ShowGeometryEditorView();
        COrvantaGeometryEditorView* editor = Editor();
        ASSERT_NE(editor, nullptr);
        editor->ShowWindow(SW_SHOW);
        CRect client;
        editor->GetClientRect(&client);
        editor->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.Width() / 2, client.Height() / 2));
        // The window is invalidated and painted at once, so the status bar is read only after both
        // the mouse move and a full paint have been handled.
        editor->Invalidate(FALSE);
        editor->UpdateWindow();
        const std::string text1 = static_cast<LPCSTR>(frame->m_wndStatusBar.GetPaneText(1));
        const std::string text2 = static_cast<LPCSTR>(frame->m_wndStatusBar.GetPaneText(2));
        // Only the first four characters are compared, because the number behind them depends on
        // the size of the window.
        EXPECT_EQ(text1.substr(0, 4), kind == 1 ? "r = " : "x = ");
        EXPECT_EQ(text2.substr(0, 4), kind == 1 ? "z = " : "y = ");
        frame->ShowFieldView();
    }
    frame->ShowGeometryEditorView();
    COrvantaGeometryEditorView* editor = Editor();
    ASSERT_NE(editor, nullptr);
    const int before = frame->m_wndOutputBar.m_wndList.GetItemCount();
    // An empty string adds no line, while a text and a resource text add one each. The counts are
    // relative to the start because the pane already has lines from showing the views.
    editor->AddOutputString(CString());
    EXPECT_EQ(frame->m_wndOutputBar.m_wndList.GetItemCount(), before);
    editor->AddOutputString(CString("plain line"));
    EXPECT_EQ(frame->m_wndOutputBar.m_wndList.GetItemCount(), before + 1);
    // The cast selects the overload that takes a resource ID instead of a string.
    editor->AddOutputString(static_cast<UINT>(IDS_GEOMETRY_EDITING), 10);
    EXPECT_EQ(frame->m_wndOutputBar.m_wndList.GetItemCount(), before + 2);
    std::vector<std::string> texts = OutputTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "plain line"), texts.end());
    EXPECT_TRUE(HasOutput(Text(IDS_GEOMETRY_EDITING)));
}

TEST_F(EditorFrame, DXFExportProposesTheTitlesNameAndWritesTheModel)
{
    // The proposed name comes from the document's title, with the extension replaced: "Coax.orx"
    // gives "Coax.dxf". The title must be set before the command.
    doc->SetTitle("Coax.orx");
    const std::string path = folder.File("exported.dxf");
    std::string proposed;
    harness::ModalScript script([&](CWnd* dialog) {
        char text[MAX_PATH] = {};
        ::SendMessageA(AfxGetSafeHwnd(dialog), CDM_GETSPEC, sizeof text, reinterpret_cast<LPARAM>(text));
        // The proposed name is saved before the script overwrites the field with its own path;
        // afterwards it could no longer be read.
        proposed = text;
        HWND edit = ::GetDlgItem(AfxGetSafeHwnd(dialog), cmb13);
        if (!edit)
            edit = ::GetDlgItem(AfxGetSafeHwnd(dialog), edt1);
        ::SetWindowTextA(edit, path.c_str());
        ::SendMessageA(AfxGetSafeHwnd(dialog), WM_COMMAND, IDOK, 0);
    });
    SendCommand(*frame, ID_DXF_EXPORT);
    EXPECT_EQ(script.Opened(), 1);
    EXPECT_EQ(proposed, "Coax.dxf");
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // No editing was started, so the arcs come from the document's model. EOF is the closing mark
    // of a DXF file and shows that it was written to the end.
    EXPECT_NE(text.find("ARC"), std::string::npos);
    EXPECT_NE(text.find("EOF"), std::string::npos);
}

TEST_F(EditorFrame, ARectangleDrawnWithTheMouseBecomesFourBoundaries)
{
    {
        harness::BoxCapture boxes(IDYES);
        SendCommand(*frame, ID_GEOMETRY_EDIT);
    }
    PumpWaiting();
    COrvantaGeometryEditorView* editor = Editor();
    ASSERT_NE(editor, nullptr);
    frame->SendMessage(WM_COMMAND, ID_GEOMETRY_RECT);
    EXPECT_EQ(editor->GetDrawMode(), GEDrawModeRect);
    // Corners in the top left corner of the view, outside the outer circle and far enough
    // apart not to snap onto one grid point.
    CRect client;
    editor->GetClientRect(&client);
    // The rectangle is drawn with two separate clicks, one for each corner, and not by dragging.
    // Each click is a move, a press and a release at the same point, as a user would produce them.
    for (CPoint point : {CPoint(8, 8), CPoint(client.Width() / 6, client.Height() / 5)})
    {
        const LPARAM at = MAKELPARAM(point.x, point.y);
        editor->SendMessage(WM_MOUSEMOVE, 0, at);
        editor->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        editor->SendMessage(WM_LBUTTONUP, 0, at);
        PumpWaiting();
    }
    editor->SelectAllObjects();
    // The model's four arcs and the four sides of the rectangle.
    EXPECT_EQ(editor->GetSelObjectsCount(), 8);
    editor->UnselectAllObjects();
    {
        harness::BoxCapture boxes(IDYES);
        SendCommand(*frame, ID_GEOMETRY_APPLY);
    }
    PumpWaiting();
    // A refused drawing would leave editing on and the record lists empty, so the test stops here
    // before counting them.
    ASSERT_EQ(doc->GetEditState().IsEditingGeometry(), 0);
    ASSERT_EQ(doc->ProjectData().m_BoundCondData.size(), 8u);
    int named = 0;
    for (const CFEMInterfaceBoundCondData* record : doc->ProjectData().m_BoundCondData)
        named += !record->m_strLabel.IsEmpty();
    // The four arcs keep their names "Ground" and "HV", twice each, while the four new sides start
    // without a name.
    EXPECT_EQ(named, 4);
    // The closed regions are the inner disc, the ring around it and the rectangle, which lies
    // outside the outer circle and so divides neither of them.
    EXPECT_EQ(doc->ProjectData().m_SubdomainData.size(), 3u);
}
