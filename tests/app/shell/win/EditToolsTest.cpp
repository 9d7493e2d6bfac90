// The geometry editor's buttons on the model toolbar: their order, tips and prompts in
// both languages, their place in a small frame, their states outside and during
// geometry editing, and clicks on them driving the editor.
#include "MainFrm.h"
#include "ProgramFixture.h"

#include "OrvantaDoc.h"
#include "OrvantaGeometryEditorView.h"
#include "OrvantaResource.h"
#include "orvanta/EditToolsResource.h"

#include "DialogHarness.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The model toolbar's own buttons, then the editor's; 0 is a separator.
const std::vector<UINT> kModelButtons = {
    ID_MESH_BUILD, ID_MESH_REFINE, 0, ID_CHECK_INPUT, ID_SOLVE, ID_PLOTS, ID_CAPACITANCE, ID_REPORT, 0,
    ID_GEOMETRY_LINE, ID_GEOMETRY_ARC, ID_GEOMETRY_CIRCLE, ID_GEOMETRY_RECT, 0,
    ID_GEOMETRY_MOVE, ID_GEOMETRY_COPY, ID_GEOMETRY_ROTATE, ID_GEOMETRY_MIRROR,
    ID_GEOMETRY_ROUND, ID_GEOMETRY_DELETE, 0,
    ID_GEOMETRY_SNAP_GRID, ID_GEOMETRY_SNAP_POINT, ID_GEOMETRY_ORTHO, 0,
    ID_VIEWS_FIT};
// Where the editor's buttons begin.
const size_t kFirstEditorButton = 9;

// The order matters: the button test pairs this array with its list of draw modes by index, so a
// shape added or moved here has to be added or moved there as well.
const UINT kShapes[] = {ID_GEOMETRY_LINE, ID_GEOMETRY_ARC, ID_GEOMETRY_CIRCLE, ID_GEOMETRY_RECT};
// Commands expected to be enabled with a single object selected. Rounding is left out because it
// stays disabled in that case, and the test checks it separately.
const UINT kTools[] = {ID_GEOMETRY_MOVE, ID_GEOMETRY_COPY, ID_GEOMETRY_ROTATE, ID_GEOMETRY_MIRROR, ID_GEOMETRY_DELETE};
const UINT kSnaps[] = {ID_GEOMETRY_SNAP_GRID, ID_GEOMETRY_SNAP_POINT, ID_GEOMETRY_ORTHO};

// Walks the expected layout from the first editor button and drops the separators, which leaves 14
// ids: 4 shapes, 6 tools, 3 switches and the fit command. Inserting a model button ahead of the
// group shifts the start, so kFirstEditorButton has to move with it.
std::vector<UINT> EditorButtons()
{
    std::vector<UINT> ids;
    for (size_t i = kFirstEditorButton; i < kModelButtons.size(); ++i)
        if (kModelButtons[i])
            ids.push_back(kModelButtons[i]);
    return ids;
}

// A string of a language library read as data, in its own characters.
std::wstring LibraryString(const char* library, UINT nID)
{
    const harness::LanguageModule module(library);
    // The fallback text has no line feed, so a library that fails to load trips the caller's
    // search for one, and the failure message names that library.
    if (!module.Loaded())
        return L"(no library)";
    // Zeroed so that an id absent from the string table leaves an empty text, which fails the same
    // line feed check.
    wchar_t text[512] = {};
    ::LoadStringW(module.Handle(), nID, text, 512);
    return text;
}

// Reads and drives the real toolbar control through window messages, so the tests see the states
// and positions a user would see. States() runs the idle update first, and Click() goes through
// States().
class EditTools : public ProgramFixture
{
protected:
    HWND Bar() const { return frame->m_wndToolBar3.GetSafeHwnd(); }

    // Reads the bar in the notation of kModelButtons, so that the two can be compared whole, with
    // order and grouping included.
    std::vector<UINT> Buttons() const
    {
        std::vector<UINT> ids;
        const int count = static_cast<int>(::SendMessageA(Bar(), TB_BUTTONCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
        {
            TBBUTTON button = {};
            ::SendMessageA(Bar(), TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
            // A separator is written as 0 whatever its command id holds, because only its position
            // counts here.
            ids.push_back((button.fsStyle & TBSTYLE_SEP) ? 0u : static_cast<UINT>(button.idCommand));
        }
        return ids;
    }
    // What a button shows after an idle pass: 0 off, 1 checked, -1 disabled.
    std::map<UINT, int> States()
    {
        // Toolbar buttons get their state from the idle update. Sending it directly makes the
        // result independent of whether the message loop has been idle; the TRUE in wParam also
        // disables commands that have no handler.
        frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        std::map<UINT, int> states;
        for (UINT id : EditorButtons())
        {
            const bool enabled = ::SendMessageA(Bar(), TB_ISBUTTONENABLED, id, 0) != 0;
            const bool checked = ::SendMessageA(Bar(), TB_ISBUTTONCHECKED, id, 0) != 0;
            // Disabled and still checked gets its own value, -2. A test that expects -1 therefore
            // also proves that the check mark was cleared.
            states[id] = enabled ? (checked ? 1 : 0) : (checked ? -2 : -1);
        }
        return states;
    }
    // A click on a button as the user makes it, after the idle pass that set its state.
    void Click(UINT id)
    {
        // The control ignores a press on a disabled button, so a stale state would swallow the
        // click or let through one that should be refused.
        States();
        const int index = static_cast<int>(::SendMessageA(Bar(), TB_COMMANDTOINDEX, id, 0));
        // An id missing from the bar gives index -1. The assertion leaves Click() alone, not the
        // calling test, which runs on with a failure recorded.
        ASSERT_GE(index, 0) << id;
        RECT rect = {};
        ::SendMessageA(Bar(), TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
        // The middle of the button in the bar's client coordinates, as mouse messages expect: a
        // button from 2 to 26 across is hit at x = 14.
        const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        ::SendMessageA(Bar(), WM_MOUSEMOVE, 0, at);
        ::SendMessageA(Bar(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageA(Bar(), WM_LBUTTONUP, 0, at);
        // Lets whatever the click posted run before the caller looks at the editor.
        PumpWaiting();
    }
    // Opens the coax project and enters geometry editing through the menu command. The result is
    // null when the active view is not the geometry editor, so callers assert on it before use.
    COrvantaGeometryEditorView* StartEditing()
    {
        OpenCoax();
        {
            // Captures message boxes while the command runs, so that none waits for a user; the
            // inner scope ends the capture before the pending messages are pumped.
            harness::BoxCapture boxes(IDYES);
            frame->SendMessage(WM_COMMAND, ID_GEOMETRY_EDIT);
        }
        PumpWaiting();
        EXPECT_EQ(doc->GetEditState().IsEditingGeometry(), 1);
        EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewGeometryEditor);
        return dynamic_cast<COrvantaGeometryEditorView*>(frame->GetActiveView());
    }
    // Counts by selecting everything and reading the size of the selection. An existing selection
    // is lost, so call it before selecting anything a test relies on.
    int ObjectCount(COrvantaGeometryEditorView& editor)
    {
        editor.SelectAllObjects();
        const int count = editor.GetSelObjectsCount();
        editor.UnselectAllObjects();
        return count;
    }
};

} // namespace

// Each string must have the form prompt, line feed, tip. The resource libraries are checked first,
// then what the running frame makes of the string in its tooltip and status bar.
TEST_F(EditTools, TheModelToolbarCarriesTheEditorsButtonsInGroupsWithTipsInBothLanguages)
{
    EXPECT_EQ(Buttons(), kModelButtons);
    for (UINT id : EditorButtons())
    {
        SCOPED_TRACE(id);
        for (const char* library : {"OrvantaResENG.dll", "OrvantaResRUS.dll"})
        {
            const std::wstring text = LibraryString(library, id);
            // Both halves must have text. In "Draw\nLine" the feed is at 4, which is above 0, and
            // 5 is below the length of 9; "Draw\n" fails because 5 is not below 5.
            const size_t feed = text.find(L'\n');
            ASSERT_NE(feed, std::wstring::npos) << library;
            EXPECT_GT(feed, 0u) << library;
            EXPECT_LT(feed + 1, text.size()) << library;
        }
        // The tip the toolbar gives its tooltip control, and the prompt in the status bar.
        const std::string full = Text(id);
        // Plays the part of the tooltip control asking for its text. With no flag saying that the
        // id is a window handle, idFrom is taken as the command id.
        NMTTDISPINFOA info = {};
        info.hdr.hwndFrom = Bar();
        info.hdr.idFrom = id;
        info.hdr.code = TTN_NEEDTEXTA;
        ::SendMessageA(Bar(), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&info));
        ASSERT_NE(info.lpszText, nullptr);
        EXPECT_EQ(std::string(info.lpszText), full.substr(full.find('\n') + 1));
        // No mouse message is sent in this test, so the prompt has to reach the first pane through
        // the handling of the tip request.
        EXPECT_EQ(std::string(frame->m_wndStatusBar.GetPaneText(0)), full.substr(0, full.find('\n')));
    }
}

// Draws each editor button's image onto white and compares the pixels with those of the editor
// buttons before it, which catches blank images and two buttons sharing one.
TEST_F(EditTools, EachEditorButtonShowsAPictureOfItsOwn)
{
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(::SendMessageA(Bar(), TB_GETIMAGELIST, 0, 0));
    ASSERT_NE(images, nullptr);
    // One picture a button of the bar.
    const auto buttons = std::count_if(kModelButtons.begin(), kModelButtons.end(), [](UINT id) { return id != 0; });
    // 7 model buttons and 14 editor buttons make 21 images; separators have none. A strip of a
    // different length would shift or lose pictures.
    ASSERT_EQ(ImageList_GetImageCount(images), buttons);
    HDC hScreen = ::GetDC(nullptr);
    HDC hDC = ::CreateCompatibleDC(hScreen);
    // Made from the screen DC on purpose: a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would lose the colours being compared.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 16, 15);
    ::ReleaseDC(nullptr, hScreen);
    // The original bitmap is kept so that it can be selected back at the end, since a bitmap must
    // not be deleted while it is selected into a DC.
    HGDIOBJ old = ::SelectObject(hDC, hBitmap);
    std::vector<std::vector<COLORREF>> pictures;
    for (UINT id : EditorButtons())
    {
        TBBUTTON button = {};
        ::SendMessageA(Bar(), TB_GETBUTTON, ::SendMessageA(Bar(), TB_COMMANDTOINDEX, id, 0),
                       reinterpret_cast<LPARAM>(&button));
        ::PatBlt(hDC, 0, 0, 16, 15, WHITENESS);
        // The image index comes from the button itself, so the test follows the mapping the bar
        // really uses. Transparent parts stay white and count as not drawn.
        ASSERT_TRUE(ImageList_Draw(images, button.iBitmap, hDC, 0, 0, ILD_NORMAL)) << id;
        std::vector<COLORREF> pixels;
        int drawn = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x)
            {
                pixels.push_back(::GetPixel(hDC, x, y));
                // The comparison adds 1 for each pixel that is not white; the total must exceed 10
                // of the 240 pixels.
                drawn += pixels.back() != RGB(255, 255, 255);
            }
        EXPECT_GT(drawn, 10) << id;
        // Pictures are appended in EditorButtons() order, so index k gives both an earlier picture
        // and the id to name in the failure.
        for (size_t k = 0; k < pictures.size(); ++k)
            EXPECT_NE(pixels, pictures[k]) << id << " draws as button " << EditorButtons()[k];
        pictures.push_back(pixels);
    }
    ::SelectObject(hDC, old);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
}

TEST_F(EditTools, TheLongerModelToolbarFitsASmallFrameInOneColumn)
{
    frame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER | SWP_NOACTIVATE);
    // Positions the bars for the new frame size at once, so that the rectangles read below are
    // current.
    frame->RecalcLayout();
    CRect bar, status;
    frame->m_wndToolBar3.GetWindowRect(&bar);
    frame->m_wndStatusBar.GetWindowRect(&status);
    // Both rectangles are in screen coordinates and can be compared directly. The button
    // rectangles further down are relative to the bar and are held against its client rectangle
    // instead.
    EXPECT_LE(bar.bottom, status.top);
    CRect client;
    frame->m_wndToolBar3.GetClientRect(&client);
    // Every button below the one before it in one column, the last inside the bar.
    RECT previous = {}, first = {};
    ::SendMessageA(Bar(), TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    int buttons = 0;
    for (int i = 0; i < static_cast<int>(kModelButtons.size()); ++i)
    {
        // Separators are skipped as they have no picture to place, but i still counts them because
        // the toolbar's item indexes include them.
        if (!kModelButtons[static_cast<size_t>(i)])
            continue;
        RECT rect = {};
        ::SendMessageA(Bar(), TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rect));
        // The first button has nothing above it to compare with, so the check starts with the
        // second.
        if (buttons++)
        {
            EXPECT_GE(rect.top, previous.bottom) << i;
        }
        // A shared left edge is what proves a single column; a wrapped button would start further
        // right.
        EXPECT_EQ(rect.left, first.left) << i;
        EXPECT_LE(rect.bottom, client.bottom) << i;
        EXPECT_LE(rect.right, client.right) << i;
        previous = rect;
    }
}

// Follows one editing session from start to end: before editing, with nothing, one object and
// everything selected, the switches, the shape modes, and after applying. Each stage relies on the
// editor state the previous one left.
TEST_F(EditTools, ButtonsAreOffOutsideEditingAndFollowTheEditorWhileEditing)
{
    OpenCoax();
    std::map<UINT, int> outside = States();
    for (UINT id : EditorButtons())
        // The field view fits its picture to the window too.
        EXPECT_EQ(outside[id], id == ID_VIEWS_FIT ? 0 : -1) << id;

    COrvantaGeometryEditorView* editor = StartEditing();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->GetSelObjectsCount(), 0);
    std::map<UINT, int> editing = States();
    for (UINT id : kShapes)
        EXPECT_EQ(editing[id], 0) << id;
    // The tools need a selection, rounding two objects.
    for (UINT id : kTools)
        EXPECT_EQ(editing[id], -1) << id;
    EXPECT_EQ(editing[ID_GEOMETRY_ROUND], -1);
    // The switches' initial values are not assumed; the button has to agree with whatever the
    // editor reports.
    EXPECT_EQ(editing[ID_GEOMETRY_SNAP_GRID], editor->IsEnableSnapToGrid() ? 1 : 0);
    EXPECT_EQ(editing[ID_GEOMETRY_SNAP_POINT], editor->IsEnableSnapToPoint() ? 1 : 0);
    EXPECT_EQ(editing[ID_GEOMETRY_ORTHO], editor->IsEnableOrthoMode() ? 1 : 0);
    EXPECT_EQ(editing[ID_VIEWS_FIT], 0);
    // A click on a disabled button does nothing.
    Click(ID_GEOMETRY_MOVE);
    EXPECT_EQ(editor->GetDrawMode(), GEDrawModeOff);

    editor->SetSelectedObjects({1});
    std::map<UINT, int> one = States();
    for (UINT id : kTools)
        EXPECT_EQ(one[id], 0) << id;
    // One object is enough for the tools in kTools but not for rounding, which becomes available
    // below when everything is selected.
    EXPECT_EQ(one[ID_GEOMETRY_ROUND], -1);
    editor->SelectAllObjects();
    EXPECT_EQ(States()[ID_GEOMETRY_ROUND], 0);
    Click(ID_GEOMETRY_ROTATE);
    EXPECT_EQ(editor->GetDrawMode(), GEDrawModeRotate);
    EXPECT_EQ(States()[ID_GEOMETRY_ROTATE], 1);
    // Leaves the rotate mode and drops the selection, so that the switch and shape checks start
    // from a neutral editor.
    editor->SetDrawModeOff();
    editor->UnselectAllObjects();

    // Each switch toggled by two clicks: the editor and the button follow.
    const struct
    {
        UINT id;
        // Pointers to the base class's getters let one loop check all three switches; they are
        // called through the derived view.
        int (CGeometryEditorView::*state)();
    } switches[] = {{ID_GEOMETRY_SNAP_GRID, &CGeometryEditorView::IsEnableSnapToGrid},
                    {ID_GEOMETRY_SNAP_POINT, &CGeometryEditorView::IsEnableSnapToPoint},
                    {ID_GEOMETRY_ORTHO, &CGeometryEditorView::IsEnableOrthoMode}};
    for (const auto& s : switches)
    {
        SCOPED_TRACE(s.id);
        // Reduced to 0 or 1 so that 1 - before is the opposite state: a switch that starts at 1
        // must read 0 after one click and 1 again after the second.
        const int before = (editor->*s.state)() ? 1 : 0;
        Click(s.id);
        EXPECT_EQ((editor->*s.state)() ? 1 : 0, 1 - before);
        EXPECT_EQ(States()[s.id], 1 - before);
        Click(s.id);
        EXPECT_EQ((editor->*s.state)() ? 1 : 0, before);
        EXPECT_EQ(States()[s.id], before);
    }

    // The shape buttons set their mode and show it; the same button again leaves it.
    const CGEDrawMode modes[] = {GEDrawModeLine, GEDrawModeArc, GEDrawModeCircle, GEDrawModeRect};
    // The mode is not switched off between shapes, so each click after the first also tests going
    // straight from one shape to another, with the old button released.
    for (size_t i = 0; i < std::size(kShapes); ++i)
    {
        SCOPED_TRACE(kShapes[i]);
        Click(kShapes[i]);
        EXPECT_EQ(editor->GetDrawMode(), modes[i]);
        std::map<UINT, int> states = States();
        for (UINT id : kShapes)
            EXPECT_EQ(states[id], id == kShapes[i] ? 1 : 0) << id;
    }
    // The loop ends with the rectangle mode on, so this is the second click on the same button.
    Click(ID_GEOMETRY_RECT);
    EXPECT_EQ(editor->GetDrawMode(), GEDrawModeOff);
    EXPECT_EQ(States()[ID_GEOMETRY_RECT], 0);

    // Applied: the editor's buttons are off again.
    {
        harness::BoxCapture boxes(IDYES);
        frame->SendMessage(WM_COMMAND, ID_GEOMETRY_APPLY);
    }
    PumpWaiting();
    ASSERT_EQ(doc->GetEditState().IsEditingGeometry(), 0);
    // The fit command is not checked here, as it is also available outside editing.
    std::map<UINT, int> after = States();
    for (UINT id : kShapes)
        EXPECT_EQ(after[id], -1) << id;
    for (UINT id : kSnaps)
        EXPECT_EQ(after[id], -1) << id;
}

TEST_F(EditTools, TheLineButtonThenTwoClicksInTheViewDrawALine)
{
    COrvantaGeometryEditorView* editor = StartEditing();
    ASSERT_NE(editor, nullptr);
    // Counted before the line mode is set, because counting changes the selection.
    const int before = ObjectCount(*editor);
    Click(ID_GEOMETRY_LINE);
    ASSERT_EQ(editor->GetDrawMode(), GEDrawModeLine);
    // Ends in the top left corner of the view, outside the coax, far enough apart not to
    // snap onto one grid point.
    CRect client;
    editor->GetClientRect(&client);
    // Both ends lie 8 pixels from the top, so the line is horizontal. In a view 1000 pixels wide
    // the second end is at x = 200.
    for (CPoint point : {CPoint(8, 8), CPoint(client.Width() / 5, 8)})
    {
        const LPARAM at = MAKELPARAM(point.x, point.y);
        // The move comes before the press, as with a real mouse, so the view has seen the cursor
        // at the point it is then clicked on.
        editor->SendMessage(WM_MOUSEMOVE, 0, at);
        editor->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        editor->SendMessage(WM_LBUTTONUP, 0, at);
        PumpWaiting();
    }
    EXPECT_EQ(ObjectCount(*editor), before + 1);
    // Finishing a line does not end the mode, so another can be drawn without pressing the button
    // again.
    EXPECT_EQ(editor->GetDrawMode(), GEDrawModeLine);
}
