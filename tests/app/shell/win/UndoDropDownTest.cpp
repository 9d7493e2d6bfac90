// The undo and redo drop-downs of the main toolbar over the geometry editor's
// history: opened from the button's arrow, hovered and clicked as a user would.
#include "ProgramFixture.h"
#include "UndoBar.h"
#include "UndoButton.h"
#include "UndoMenu.h"

#include "GeometryCommand.h"
#include "GeometryCommandManager.h"
#include "GeometryEditorView.h"

#include <gtest/gtest.h>

namespace {

// Keeps the order from head to tail. An empty list has a null head position and gives an empty
// vector.
std::vector<std::string> Names(const CStringList& list)
{
    std::vector<std::string> names;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        names.push_back(static_cast<LPCSTR>(list.GetNext(pos)));
    return names;
}

std::vector<std::string> Entries(CListBox& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString text;
        list.GetText(i, text);
        entries.push_back(static_cast<LPCSTR>(text));
    }
    return entries;
}

// GetSel answers LB_ERR, which is negative, on failure. Testing for more than 0 keeps that from
// counting as selected.
std::vector<int> Selected(CListBox& list)
{
    std::vector<int> selected;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetSel(i) > 0)
            selected.push_back(i);
    return selected;
}

// An edit of the drawing that only counts how often it is in force.
class CountingCommand : public CGeometryCommand
{
public:
    CountingCommand(const char* name, int& applied) : CGeometryCommand(nullptr, name), m_applied(applied) {}
    // Returns the new count, which is not zero as long as the counter started at zero or above.
    int Do() override { return ++m_applied; }
    int Undo() override
    {
        --m_applied;
        return 1;
    }

private:
    // Refers to the fixture's counter, so a command must not be done or undone once the fixture
    // has gone.
    int& m_applied;
};

// Long enough to push the drop-down beyond its least width of 160, which the size test relies on.
const char* const kLongName = "Rotate the selected objects about the chosen centre";

// Builds the expected text from the program's own string resources, so the tests hold for
// whichever language is loaded.
std::string Formatted(UINT nID, int n)
{
    CString format, text;
    format.LoadString(nID);
    text.Format(format, n);
    return static_cast<LPCSTR>(text);
}

class UndoDropDowns : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        frame->ShowWindow(SW_SHOW);
        PumpWaiting();
    }
    void TearDown() override
    {
        // A start that failed, or a frame already closed, leaves no window to restore a view in.
        if (frame && ::IsWindow(AfxGetSafeHwnd(frame)))
        {
            // The former view becomes active again first, so the frame is not left with an active
            // view that is about to be destroyed.
            if (previousView)
                frame->SetActiveView(previousView, FALSE);
            // An MFC view deletes itself once its window is destroyed, so there is no delete here.
            if (editor)
                editor->DestroyWindow();
        }
        ProgramFixture::TearDown();
    }

    // The library's editor view as the frame's active view, with three edits in its history.
    void ActivateEditorWithThreeEdits()
    {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CGeometryEditorView);
        // The id lies away from AFX_IDW_PANE_FIRST, which a frame's main view normally has, so the
        // two views can exist side by side.
        editor = dynamic_cast<CGeometryEditorView*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST + 40));
        ASSERT_NE(editor, nullptr);
        // Remembered before the editor takes over, for TearDown to put back.
        previousView = frame->GetActiveView();
        frame->SetActiveView(editor, FALSE);
        CGeometryCommandManager* commands = editor->GetEditor()->GetCommandManager();
        for (const char* name : {"Draw line", "Move", kLongName})
            ASSERT_NE(commands->AddCommand(new CountingCommand(name, applied)), 0);
        // Adding a command also carries it out: three additions bring the counter from 0 to 3.
        ASSERT_EQ(applied, 3);
    }

    CUndoButton* Button(UINT nID)
    {
        CBCGPToolBar& bar = frame->m_wndToolBar;
        return dynamic_cast<CUndoButton*>(bar.GetButton(bar.CommandToIndex(nID)));
    }
    // Clicks the button's arrow; the drop-down that opened, or null.
    CUndoMenu* OpenDropDown(UINT nID)
    {
        CBCGPToolBar& bar = frame->m_wndToolBar;
        const CRect rect = bar.GetButtonRect(bar.CommandToIndex(nID));
        // Three pixels in from the right edge lies on the arrow; the middle of the button would be
        // the plain undo or redo command.
        const CPoint arrow(rect.right - 3, rect.CenterPoint().y);
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(arrow.x, arrow.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(arrow.x, arrow.y));
        // The drop-down may need posted messages to finish opening, so they are handled before the
        // active menu is asked for. The cast gives null when nothing opened or when the open menu
        // is of another class.
        PumpWaiting();
        return dynamic_cast<CUndoMenu*>(CBCGPPopupMenu::GetActiveMenu());
    }
    static CUndoBar* Bar(CUndoMenu* menu) { return dynamic_cast<CUndoBar*>(menu->GetMenuBar()); }
    static CPoint Middle(CListBox& list, int index)
    {
        // The rectangle is in the list's client coordinates, as the mouse messages need them.
        CRect rect;
        list.GetItemRect(index, &rect);
        return rect.CenterPoint();
    }
    static void Hover(CListBox& list, int index)
    {
        const CPoint p = Middle(list, index);
        list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    }
    static void ClickEntry(CListBox& list, int index)
    {
        const CPoint p = Middle(list, index);
        // The pointer moves to the entry before the button goes down, as with a real mouse, since
        // it is hovering that selects the entries.
        list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        PumpWaiting();
    }

    CGeometryEditorView* editor = nullptr;
    CView* previousView = nullptr;
    // How many of the three edits are in force.
    int applied = 0;
};

} // namespace

TEST_F(UndoDropDowns, TheUndoListShowsTheEditorsHistoryAndAClickUndoesTheChosenNumber)
{
    ActivateEditorWithThreeEdits();
    CStringList history;
    editor->GetUndoNameList(history);
    // The newest edit comes first, because undoing has to start with it.
    ASSERT_EQ(Names(history), (std::vector<std::string>{kLongName, "Move", "Draw line"}));

    CUndoMenu* menu = OpenDropDown(ID_EDIT_UNDO);
    ASSERT_NE(menu, nullptr);
    CUndoButton* undo = Button(ID_EDIT_UNDO);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->m_bUndo, 1);
    EXPECT_EQ(undo->m_nSelNum, 0);
    CUndoBar* bar = Bar(menu);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetParentButton(), undo);
    CListBox& list = bar->m_wndList;
    EXPECT_EQ(Entries(list), Names(history));
    // A list with single selection could not show the whole run of edits that a click would undo.
    EXPECT_TRUE(list.GetStyle() & LBS_MULTIPLESEL);

    // Hovering the first entry selects it alone; the second selects two.
    Hover(list, 0);
    EXPECT_EQ(Selected(list), (std::vector<int>{0}));
    EXPECT_EQ(std::string(bar->m_strStatus), Formatted(UNDO_IDS_UNDO_ONE, 1));
    // Jumps over entry 1, which must be selected all the same: the selection runs from the top
    // down to the pointer. Moving back to entry 1 afterwards has to shorten it again.
    Hover(list, 2);
    EXPECT_EQ(Selected(list), (std::vector<int>{0, 1, 2}));
    Hover(list, 1);
    EXPECT_EQ(Selected(list), (std::vector<int>{0, 1}));
    EXPECT_EQ(std::string(bar->m_strStatus), Formatted(UNDO_IDS_UNDO_MANY, 2));
    // Makes sure the number really appears in the text. Without it, a format string that lost its
    // placeholder would pass the comparison above.
    EXPECT_NE(Formatted(UNDO_IDS_UNDO_MANY, 2).find('2'), std::string::npos);

    // The click undoes both and closes the drop-down.
    ClickEntry(list, 1);
    EXPECT_EQ(CBCGPPopupMenu::GetActiveMenu(), nullptr);
    EXPECT_EQ(undo->GetPopupMenu(), nullptr);
    // Entry index 1 means two edits, so of the three in force one is left.
    EXPECT_EQ(undo->m_nSelNum, 2);
    EXPECT_EQ(applied, 1);
    CStringList left, redo;
    editor->GetUndoNameList(left);
    editor->GetRedoNameList(redo);
    EXPECT_EQ(Names(left), std::vector<std::string>{"Draw line"});
    EXPECT_EQ(redo.GetCount(), 2);

    // The redo list offers the two undone actions, next to redo first; its first entry redoes one.
    menu = OpenDropDown(ID_EDIT_REDO);
    ASSERT_NE(menu, nullptr);
    CUndoButton* redoButton = Button(ID_EDIT_REDO);
    EXPECT_EQ(redoButton->m_bUndo, 0);
    CListBox& redoList = Bar(menu)->m_wndList;
    EXPECT_EQ(Entries(redoList), Names(redo));
    Hover(redoList, 0);
    EXPECT_EQ(std::string(Bar(menu)->m_strStatus), Formatted(UNDO_IDS_REDO_ONE, 1));
    Hover(redoList, 1);
    EXPECT_EQ(std::string(Bar(menu)->m_strStatus), Formatted(UNDO_IDS_REDO_MANY, 2));
    ClickEntry(redoList, 0);
    EXPECT_EQ(redoButton->m_nSelNum, 1);
    // One edit was still in force after the undo, and redoing the first entry makes it two.
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(CBCGPPopupMenu::GetActiveMenu(), nullptr);
}

TEST_F(UndoDropDowns, TheDropDownKeepsItsSizeAndItsStatusLineBelowTheList)
{
    ActivateEditorWithThreeEdits();
    CUndoMenu* menu = OpenDropDown(ID_EDIT_UNDO);
    ASSERT_NE(menu, nullptr);
    CUndoBar* bar = Bar(menu);
    CRect client, list;
    bar->GetClientRect(&client);
    // As wide as the longest name needs beside the scroll bar, always 120 high.
    CClientDC dc(&bar->m_wndList);
    // A new device context starts with the system font. The width has to be measured in the list's
    // own font or it would not match.
    CFont* font = dc.SelectObject(bar->m_wndList.GetFont());
    const int needed = dc.GetTextExtent(kLongName).cx + 3 * ::GetSystemMetrics(SM_CXBORDER) + 4 +
                       ::GetSystemMetrics(SM_CXVSCROLL);
    dc.SelectObject(font);
    // Proves that the name is wide enough to make the drop-down grow; at 160 or less the next
    // check would only see the least width.
    EXPECT_GT(needed, 160);
    EXPECT_EQ(client.Width(), needed);
    EXPECT_EQ(client.Height(), 120);
    EXPECT_EQ(bar->m_nLineHeight, globalData.GetTextHeight() + 2);
    // The status line takes the bottom of the 120. With a line height of 18, for example, it would
    // run from 102 to 120.
    EXPECT_EQ(bar->m_rectStatus, CRect(0, 120 - bar->m_nLineHeight, client.Width(), 120));
    bar->m_wndList.GetWindowRect(&list);
    // GetWindowRect answers in screen coordinates, whereas the status rectangle is relative to the
    // bar.
    bar->ScreenToClient(&list);
    EXPECT_EQ(list.bottom, bar->m_rectStatus.top);
    EXPECT_FALSE(bar->m_wndList.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(bar->m_wndList.GetStyle() & WS_BORDER);
    // The status line is painted on the button face with the text in the button-text colour.
    Hover(bar->m_wndList, 2);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    // Made from the screen's device context, because a new memory one holds a monochrome bitmap
    // and would give a monochrome copy. Painting off screen also keeps other windows out of the
    // pixels.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.Width(), client.Height());
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    bar->DrawStatus(CDC::FromHandle(memory));
    int text = 0;
    // The nearest colour the bitmap can hold, since that is what GetPixel will report for the
    // button face.
    const COLORREF face = ::GetNearestColor(memory, ::GetSysColor(COLOR_BTNFACE));
    for (int y = bar->m_rectStatus.top; y < bar->m_rectStatus.bottom; ++y)
        for (int x = 0; x < client.Width(); ++x)
            text += ::GetPixel(memory, x, y) != face;
    EXPECT_EQ(::GetPixel(memory, 0, bar->m_rectStatus.top), face);
    // Counts pixels that differ from the face. A low limit shows that something was written
    // without tying the test to a font.
    EXPECT_GT(text, 10) << "the status text is drawn";
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    menu->SendMessage(WM_CLOSE);
    PumpWaiting();
    // Hovering selected all three entries, yet only a click may act on them.
    EXPECT_EQ(applied, 3) << "closing without a click undoes nothing";
}

TEST_F(UndoDropDowns, OtherViewsGiveAnEmptyListAndCustomisationOpensNothing)
{
    // The field view keeps no history.
    CUndoMenu* menu = OpenDropDown(ID_EDIT_UNDO);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Bar(menu)->m_wndList.GetCount(), 0);
    CRect client;
    Bar(menu)->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(160, 120)) << "an empty list keeps the least width";
    menu->SendMessage(WM_CLOSE);
    PumpWaiting();
    // Neither does the line-plot view.
    frame->SendMessage(WM_COMMAND, ID_VIEW_LINEPLOT);
    menu = OpenDropDown(ID_EDIT_REDO);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Bar(menu)->m_wndList.GetCount(), 0);
    menu->SendMessage(WM_CLOSE);
    PumpWaiting();

    // The mode is shared by all toolbars, so it is switched off right after the click and before
    // the check, and no later test starts in it.
    CBCGPToolBar::SetCustomizeMode(TRUE);
    menu = OpenDropDown(ID_EDIT_UNDO);
    CBCGPToolBar::SetCustomizeMode(FALSE);
    EXPECT_EQ(menu, nullptr);
}
