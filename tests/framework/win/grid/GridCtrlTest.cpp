// The grid control in a modeless dialog, driven by clicks, keys and typed
// characters; cells, notifications and pixels read back.
#include "../WinTestSupport.h"
#include "DialogHarness.h"
#include "DialogTemplate.h"
#include "grid/GridCellNumeric.h"
#include "grid/GridCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using harness::DialogTemplate;

namespace
{
// The id of the placeholder control, of the grid made from it and of the notifications in the
// message map. All three have to agree, or the host hears nothing.
const int IDC_GRID = 501;
const int IDC_OTHER = 502;

struct Event
{
    UINT code;
    int row;
    int col;
    std::string text; // the cell's text when the parent was told
};

// The parent of the grid: it keeps each edit notification and answers it as the test has set.
class GridHost : public CDialog
{
public:
    CGridCtrl grid;
    std::vector<Event> events;
    // Zero lets the edit begin; the tests use 1 to refuse it.
    LRESULT beginAnswer = 0;
    // Zero accepts the finished text; a negative value makes the grid put the old text back.
    LRESULT endAnswer = 0;

protected:
    void OnGridNotify(NMHDR* pNMHDR, LRESULT* pResult)
    {
        NM_GRIDVIEW* nm = reinterpret_cast<NM_GRIDVIEW*>(pNMHDR);
        // The text is read from the grid during the notification, not afterwards. This is how the
        // tests find out that a cell already holds the new text when the end of an edit is
        // announced.
        events.push_back({pNMHDR->code, nm->iRow, nm->iColumn, (LPCSTR)grid.GetItemText(nm->iRow, nm->iColumn)});
        *pResult = pNMHDR->code == GVN_BEGINLABELEDIT ? beginAnswer : endAnswer;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GridHost, CDialog)
    ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_GRID, OnGridNotify)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GRID, OnGridNotify)
END_MESSAGE_MAP()

struct GridFixture : ::testing::Test
{
    // Members are built in this order and destroyed in reverse, so the application is there before
    // the dialog and outlives it. The grid reference has to come after dlg, whose member it names.
    TestApp app;
    DialogTemplate tmpl{"Grid", 260, 160, WS_POPUP | WS_CAPTION};
    GridHost dlg;
    CGridCtrl& grid = dlg.grid;

    void SetUp() override
    {
        // A plain static control marks the place and the id; CreateFromControl below puts the grid
        // there, so it has to run after the dialog has been created.
        tmpl.Add("STATIC", "", IDC_GRID, 0, 5, 5, 200, 120);
        tmpl.Edit(IDC_OTHER, 5, 130);
        ASSERT_TRUE(dlg.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), nullptr));
        ASSERT_TRUE(grid.CreateFromControl(&dlg, IDC_GRID));
        dlg.ShowWindow(SW_SHOW);
        // Header row, then three rows: a name, a number and a read-only number.
        grid.SetColumnCount(3);
        // The counts come before the contents, as a text for a cell outside the grid is refused.
        grid.SetRowCount(4);
        grid.SetFixedRowCount(1);
        for (int c = 0; c < 3; ++c)
            grid.SetColumnWidth(c, 80);
        grid.SetItemText(0, 0, "Name");
        grid.SetItemText(0, 1, "Value");
        grid.SetItemText(1, 0, "alpha");
        // The type is set before the texts, so that the values below pass through the numeric
        // cell's own check.
        for (int r = 1; r < 4; ++r)
            grid.SetCellType(r, 1, RUNTIME_CLASS(CGridCellNumeric));
        grid.SetItemText(1, 1, "1.5");
        grid.SetItemText(2, 1, "2");
        grid.SetItemText(3, 1, "3");
        grid.SetItemState(3, 1, GVIS_READONLY);
        harness::Pump();
    }
    void TearDown() override { dlg.DestroyWindow(); }

    // Works in the client coordinates of the grid and needs a cell that is shown: for one scrolled
    // away GetCellRect fails and the check reports it. With columns of 80, the centre of column 1
    // is at x = 120.
    POINT CellCentre(int row, int col)
    {
        RECT rect;
        EXPECT_TRUE(grid.GetCellRect(row, col, &rect));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // Posts what Windows sends for a real click. A double click is down, up, double-click, up, so
    // the grid handles a single click on the cell first.
    void Click(int row, int col, bool twice = false)
    {
        const POINT p = CellCentre(row, col);
        const LPARAM at = MAKELPARAM(p.x, p.y);
        ::PostMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageA(grid, WM_LBUTTONUP, 0, at);
        if (twice)
        {
            ::PostMessageA(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            ::PostMessageA(grid, WM_LBUTTONUP, 0, at);
        }
        harness::Pump();
    }
    // Characters to the focused window, as typing sends them.
    void Type(const std::string& text)
    {
        // All characters are posted before any is handled, so they go to the window that has the
        // focus now. When the first one is to open an edit, the rest need a second call to reach
        // the edit box. The cast keeps characters above 127 from becoming negative.
        for (char c : text)
            ::PostMessageA(::GetFocus(), WM_CHAR, (unsigned char)c, 1);
        harness::Pump();
    }
    void Key(UINT vk) { harness::DialogDriver(&dlg).Key(vk); }
    // Needs an open edit, as it goes straight through the in-place edit; the tests check IsEditing
    // first.
    std::string EditText()
    {
        CString text;
        grid.GetInPlaceEdit()->GetWindowText(text);
        return (LPCSTR)text;
    }
    std::string Text(int row, int col) { return (LPCSTR)grid.GetItemText(row, col); }
};

TEST(GridNumericCell, HoldsOnlyCompleteNumbersWithFifteenDigits)
{
    struct Case
    {
        const char* typed;
        BOOL accepted;
        const char* held;
    };
    // An accepted text keeps the way it was typed, apart from two changes: outer blanks are
    // dropped and a decimal comma becomes a point. "1e3" is therefore not turned into 1000.
    // "1e999" is well formed but too large for a double, and is refused. An empty text is allowed.
    const Case cases[] = {
        {"1.5", TRUE, "1.5"},          {"1,5", TRUE, "1.5"},         {"  -2  ", TRUE, "-2"},
        {"1e3", TRUE, "1e3"},          {"+2.5E-3", TRUE, "+2.5E-3"},  {"0.1", TRUE, "0.1"},
        {"-1,25e+2", TRUE, "-1.25e+2"},                             {"1.0", TRUE, "1.0"},
        {"", TRUE, ""},                {"abc", FALSE, "7"},          {"1.2.3", FALSE, "7"},
        {"1-2", FALSE, "7"},           {"0x10", FALSE, "7"},         {"inf", FALSE, "7"},
        {"1e999", FALSE, "7"},         {"e", FALSE, "7"},            {"5 6", FALSE, "7"},
    };
    for (const Case& c : cases)
    {
        CGridCellNumeric cell;
        // Starting from "7" shows that a refused text leaves the old one in place and does not
        // empty the cell.
        ASSERT_TRUE(cell.SetText("7"));
        EXPECT_EQ(cell.SetText(c.typed), c.accepted) << c.typed;
        EXPECT_STREQ(cell.GetText(), c.held) << c.typed;
    }
    CGridCellNumeric cell;
    cell.SetNumber(1.0 / 3.0);
    EXPECT_STREQ(cell.GetText(), "0.333333333333333");
    // The value is -1.234567891 times ten to the 16th. That is more than fifteen digits before the
    // point, so the text takes the exponent form, as a %.15g format would give.
    cell.SetNumber(-1234567.891e10);
    EXPECT_STREQ(cell.GetText(), "-1.234567891e+16");
    EXPECT_DOUBLE_EQ(cell.GetNumber(), -1234567.891e10);

    // The filter looks at one character without its neighbours. It lets through all that "1-2" is
    // made of, and the whole text is judged later by SetText.
    for (char ch : std::string("0123456789.,-+eE"))
        EXPECT_TRUE(cell.IsCharAllowed((unsigned char)ch)) << ch;
    for (char ch : std::string("ax X/*_;"))
        EXPECT_FALSE(cell.IsCharAllowed((unsigned char)ch)) << ch;
    // Backspace also arrives as a character message, so a filter for digits alone would make it
    // impossible to delete while typing.
    EXPECT_TRUE(cell.IsCharAllowed(VK_BACK));
    CGridCell plain;
    EXPECT_TRUE(plain.IsCharAllowed('x'));
    EXPECT_TRUE(plain.SetText("any text"));
}

TEST_F(GridFixture, ItemsKeepTheirPartsAndRowsInsertWhereAsked)
{
    GV_ITEM item;
    // The mask says which parts of the item are taken over; a field set without its bit would not
    // count. The item read back below needs the same mask for the same reason.
    item.mask = GVIF_TEXT | GVIF_FORMAT | GVIF_STATE | GVIF_BKCLR | GVIF_PARAM;
    item.row = 2;
    item.col = 2;
    item.strText = "note";
    item.nFormat = DT_CENTER | DT_WORDBREAK;
    item.nState = GVIS_READONLY;
    item.crBkClr = RGB(1, 2, 3);
    item.lParam = 77;
    ASSERT_TRUE(grid.SetItem(&item));
    GV_ITEM back;
    back.mask = item.mask;
    back.row = 2;
    back.col = 2;
    ASSERT_TRUE(grid.GetItem(&back));
    EXPECT_EQ(std::string(back.strText), "note");
    EXPECT_EQ(back.nFormat, (UINT)(DT_CENTER | DT_WORDBREAK));
    EXPECT_EQ(back.nState, (UINT)GVIS_READONLY);
    EXPECT_EQ(back.crBkClr, RGB(1, 2, 3));
    EXPECT_EQ(back.lParam, 77);
    // The grid has four rows, so row 9 does not exist: writing reports failure and reading gives
    // an empty text.
    EXPECT_FALSE(grid.SetItemText(9, 0, "x"));
    EXPECT_EQ(Text(9, 0), "");

    // A cell changing its type keeps everything; a plain text is refused by a numeric cell.
    ASSERT_TRUE(grid.SetItemData(1, 0, 5));
    ASSERT_TRUE(grid.SetItemBkColour(1, 0, RGB(9, 9, 9)));
    ASSERT_TRUE(grid.SetCellType(1, 0, RUNTIME_CLASS(CGridCell)));
    EXPECT_EQ(grid.GetItemData(1, 0), 5);
    EXPECT_EQ(grid.GetItemBkColour(1, 0), RGB(9, 9, 9));
    EXPECT_EQ(Text(1, 0), "alpha");
    EXPECT_FALSE(grid.SetItemText(1, 1, "many"));
    EXPECT_EQ(Text(1, 1), "1.5");
    // A class that is no grid cell must be turned down.
    EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(CWnd)));

    // Rows go before the given row, or last.
    EXPECT_EQ(grid.InsertRow("first", 1), 1);
    // The return value is the index the row ended up at. Four rows became five with the first
    // insertion, so this one lands at 5 and the next at 6, its request for 99 being brought down
    // to the end.
    EXPECT_EQ(grid.InsertRow("last"), 5);
    EXPECT_EQ(grid.InsertRow("also last", 99), 6);
    EXPECT_EQ(grid.GetRowCount(), 7);
    EXPECT_EQ(Text(1, 0), "first");
    EXPECT_EQ(Text(2, 0), "alpha");
    // The numeric cell moved down together with its row, from row 1 to row 2.
    EXPECT_EQ(Text(2, 1), "1.5");
    EXPECT_EQ(Text(5, 0), "last");
    EXPECT_TRUE(grid.DeleteRow(1));
    EXPECT_EQ(Text(1, 0), "alpha");

    grid.SetRowHeight(2, 12);
    EXPECT_EQ(grid.GetRowHeight(2), 12);
    RECT r1, r2;
    ASSERT_TRUE(grid.GetCellRect(2, 1, &r1));
    ASSERT_TRUE(grid.GetCellRect(3, 1, &r2));
    EXPECT_EQ(r1.bottom - r1.top, 12);
    // Rows lie against each other without a gap, so a changed height moves all the rows below.
    EXPECT_EQ(r2.top, r1.bottom);
    EXPECT_EQ(r1.left, 80);
}

TEST_F(GridFixture, DoubleClickEditsWithNotificationsAndTypingIsFiltered)
{
    // The first click of the pair moves the focus to the cell, the double click opens the edit.
    // Exactly one begin notification may come out of both.
    Click(1, 1, true);
    ASSERT_TRUE(grid.IsEditing());
    ASSERT_EQ(dlg.events.size(), 1u);
    EXPECT_EQ(dlg.events[0].code, (UINT)GVN_BEGINLABELEDIT);
    EXPECT_EQ(dlg.events[0].row, 1);
    EXPECT_EQ(dlg.events[0].col, 1);
    EXPECT_EQ(dlg.events[0].text, "1.5");
    EXPECT_EQ(::GetFocus(), grid.GetInPlaceEdit()->m_hWnd);
    EXPECT_EQ(EditText(), "1.5");

    // The text was selected: typing replaces it; letters other than e and E never arrive.
    Type("12x.5a");
    EXPECT_EQ(EditText(), "12.5");
    Key(VK_RETURN);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Text(1, 1), "12.5");
    ASSERT_EQ(dlg.events.size(), 2u);
    EXPECT_EQ(dlg.events[1].code, (UINT)GVN_ENDLABELEDIT);
    EXPECT_EQ(dlg.events[1].row, 1);
    EXPECT_EQ(dlg.events[1].text, "12.5") << "the cell holds the new text when the parent is told";
    // The focus has to return to the grid, or the next arrow key or typed character would not
    // reach it.
    EXPECT_EQ(::GetFocus(), grid.m_hWnd);
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd)) << "Enter ends the edit, not the dialog";
}

TEST_F(GridFixture, FinishedTextsThatAreNoNumberKeepTheOldText)
{
    struct Case
    {
        const char* typed;
        UINT endKey;
        const char* held;
    };
    // The typed characters pass the filter here, so it is the finished text that is judged. "e5"
    // fails because no digit stands before the exponent. Escape drops even a valid number, while
    // Tab keeps it as Enter does.
    const Case cases[] = {
        {"1-2", VK_RETURN, "2"},   {"--", VK_RETURN, "2"},  {"e5", VK_RETURN, "2"}, {"4,25", VK_RETURN, "4.25"},
        {"7", VK_ESCAPE, "2"},     {"", VK_RETURN, ""},     {"9", VK_TAB, "9"},
    };
    for (const Case& c : cases)
    {
        // Each case starts from "2" again, since an accepted text from the case before would
        // otherwise be taken for the old one.
        grid.SetItemText(2, 1, "2");
        dlg.events.clear();
        ASSERT_TRUE(grid.EditCell(2, 1));
        ::SetWindowTextA(grid.GetInPlaceEdit()->m_hWnd, "");
        Type(c.typed);
        Key(c.endKey);
        EXPECT_FALSE(grid.IsEditing()) << c.typed;
        EXPECT_EQ(Text(2, 1), c.held) << c.typed;
        // One begin and one end notification for each edit, also when the text was refused or the
        // edit cancelled. The end then reports the text the cell has kept.
        ASSERT_EQ(dlg.events.size(), 2u) << c.typed;
        EXPECT_EQ(dlg.events[1].code, (UINT)GVN_ENDLABELEDIT);
        EXPECT_EQ(dlg.events[1].text, c.held);
    }
}

TEST_F(GridFixture, ReadOnlyFixedAndRefusedCellsAreNotEdited)
{
    Click(3, 1, true);
    EXPECT_FALSE(grid.IsEditing());
    Click(0, 1, true);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_TRUE(dlg.events.empty()) << "no notification for read-only or fixed cells";

    dlg.beginAnswer = 1;
    Click(2, 1, true);
    EXPECT_FALSE(grid.IsEditing());
    // A refused begin must not be followed by an end notification: the one event is the question
    // itself.
    ASSERT_EQ(dlg.events.size(), 1u);
    EXPECT_EQ(dlg.events[0].code, (UINT)GVN_BEGINLABELEDIT);

    // A negative answer to the end notification gives the old text back.
    dlg.beginAnswer = 0;
    // The cell holds "8" while the parent is told, so the old "2" has to be remembered until the
    // answer is in.
    dlg.endAnswer = -1;
    ASSERT_TRUE(grid.EditCell(2, 1));
    Type("8");
    Key(VK_RETURN);
    EXPECT_EQ(Text(2, 1), "2");

    // Two separate reasons to refuse an edit. Editing is switched on again first, so that the
    // second refusal comes from the disabled window alone.
    grid.SetEditable(FALSE);
    EXPECT_FALSE(grid.EditCell(2, 1));
    grid.SetEditable(TRUE);
    grid.EnableWindow(FALSE);
    EXPECT_FALSE(grid.EditCell(2, 1));
}

TEST_F(GridFixture, KeysMoveTheFocusAndTypingOrLeavingEditsTheFocusedCell)
{
    Click(1, 0);
    EXPECT_FALSE(grid.IsEditing()) << "one click only chooses the cell";
    EXPECT_EQ(grid.GetFocusRow(), 1);
    EXPECT_EQ(grid.GetFocusCol(), 0);
    Key(VK_RIGHT);
    Key(VK_DOWN);
    EXPECT_EQ(grid.GetFocusRow(), 2);
    EXPECT_EQ(grid.GetFocusCol(), 1);
    Key(VK_UP);
    // The second press goes up from row 1, the first row below the header, and must leave the
    // focus where it is.
    Key(VK_UP);
    EXPECT_EQ(grid.GetFocusRow(), 1) << "the fixed row takes no focus";

    // A typed character starts the edit with itself.
    Type("4");
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(EditText(), "4");
    // A call of its own, made after the edit has opened, so that this character goes to the edit
    // box and is added to the "4".
    Type("2");
    // Leaving the grid ends the edit and keeps the text.
    ::SetFocus(::GetDlgItem(dlg, IDC_OTHER));
    harness::Pump();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Text(1, 1), "42");
    EXPECT_EQ(dlg.events.back().code, (UINT)GVN_ENDLABELEDIT);

    // F2 edits the focused cell; a click on the focused cell does too; a letter on a numeric cell does not.
    ::SetFocus(grid);
    Key(VK_F2);
    EXPECT_TRUE(grid.IsEditing());
    Key(VK_ESCAPE);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Text(1, 1), "42");
    // The focus is on the numeric cell at row 1, column 1, whose filter refuses the letter, so no
    // edit may open for it.
    Type("q");
    EXPECT_FALSE(grid.IsEditing());
    // The focus was on row 1, so this click just moves it. The same click again finds the cell
    // already focused and opens the edit.
    Click(2, 1);
    EXPECT_FALSE(grid.IsEditing());
    Click(2, 1);
    EXPECT_TRUE(grid.IsEditing());
    // A click on another cell ends the edit there.
    Type("5");
    Click(1, 0);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Text(2, 1), "5");
}

TEST_F(GridFixture, RowsScrollAndClicksHitTheRowsShown)
{
    for (int i = 0; i < 30; ++i)
        grid.InsertRow(("row " + std::to_string(i)).c_str());
    // Four rows and thirty more make 34, so the focus goes to row 33, which cannot be shown
    // without scrolling.
    ASSERT_TRUE(grid.SetFocusCell(grid.GetRowCount() - 1, 0));
    EXPECT_GT(grid.GetTopRow(), 0);
    RECT rect;
    ASSERT_TRUE(grid.GetCellRect(grid.GetRowCount() - 1, 0, &rect));
    RECT client;
    grid.GetClientRect(&client);
    EXPECT_LE(rect.bottom, client.bottom);
    EXPECT_FALSE(grid.GetCellRect(1, 0, &rect)) << "scrolled away";
    // The header stays; the first scrolled row shown is under it.
    int row, col;
    // A point two pixels below the header, inside whichever row is shown first there.
    const POINT below = {5, grid.GetRowHeight(0) + 2};
    ASSERT_TRUE(grid.HitTest(below, row, col));
    // GetTopRow counts the scrolled rows without the fixed ones: with one fixed row, a top row of
    // 10 means that row 11 lies under the header.
    EXPECT_EQ(row, grid.GetFixedRowCount() + grid.GetTopRow());
    ::SendMessageA(grid, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(grid.GetTopRow(), 0);
    ASSERT_TRUE(grid.HitTest(below, row, col));
    EXPECT_EQ(row, 1);
}

TEST_F(GridFixture, PaintsBackgroundsLinesAndTexts)
{
    grid.SetGridBkColor(RGB(244, 244, 244));
    grid.SetFixedBkColor(RGB(200, 200, 255));
    grid.SetTextBkColor(RGB(255, 255, 255));
    grid.SetGridLineColor(RGB(0, 128, 0));
    grid.SetItemBkColour(2, 0, RGB(234, 234, 234));
    // Without a text the cell shows its background and lines alone, so it can serve as the
    // counterpart to "alpha" below.
    grid.SetItemText(2, 0, "");
    RECT client;
    grid.GetClientRect(&client);
    HDC screen = ::GetDC(nullptr);
    HDC mem = ::CreateCompatibleDC(screen);
    HBITMAP bmp = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
    ::ReleaseDC(nullptr, screen);
    // Painting into a bitmap makes the pixels independent of whatever covers the window on the
    // screen. The bitmap comes from the screen DC to have its colours.
    HGDIOBJ old = ::SelectObject(mem, bmp);
    ::SendMessageA(grid, WM_PRINTCLIENT, (WPARAM)mem, PRF_CLIENT);

    RECT header, name, empty;
    ASSERT_TRUE(grid.GetCellRect(0, 0, &header));
    ASSERT_TRUE(grid.GetCellRect(1, 0, &name));
    ASSERT_TRUE(grid.GetCellRect(2, 0, &empty));
    EXPECT_EQ(::GetPixel(mem, header.left + 1, header.top + 1), RGB(200, 200, 255));
    EXPECT_EQ(::GetPixel(mem, empty.left + 5, empty.top + 5), RGB(234, 234, 234));
    EXPECT_EQ(::GetPixel(mem, name.right - 3, name.top + 2), RGB(255, 255, 255));
    // The line belongs to the cell: it takes the last pixel column inside the rectangle, right -
    // 1, and likewise the last row at the bottom.
    EXPECT_EQ(::GetPixel(mem, name.right - 1, name.top + 3), RGB(0, 128, 0)) << "line on the right";
    EXPECT_EQ(::GetPixel(mem, name.left + 5, name.bottom - 1), RGB(0, 128, 0)) << "line at the bottom";
    // Outside the cells: the grid's background (three columns of 80 in a wider window).
    ASSERT_GT(client.right, 245);
    EXPECT_EQ(::GetPixel(mem, 245, 3), RGB(244, 244, 244));
    // The text "alpha" leaves dark pixels in its cell; the empty cell none.
    auto darkPixels = [&](const RECT& r) {
        // Both loops stop one pixel short to leave out the grid lines. Their colour, RGB(0, 128,
        // 0), has no red, so it would count as dark and even the empty cell would not come out at
        // zero.
        int dark = 0;
        for (int y = r.top; y < r.bottom - 1; ++y)
            for (int x = r.left; x < r.right - 1; ++x)
                if (GetRValue(::GetPixel(mem, x, y)) < 128)
                    ++dark;
        return dark;
    };
    EXPECT_GT(darkPixels(name), 5);
    EXPECT_EQ(darkPixels(empty), 0);
    ::SelectObject(mem, old);
    ::DeleteObject(bmp);
    ::DeleteDC(mem);
}
} // namespace
