// The line and point tables of computed field lines: cells, the column menu,
// the point table of a double-clicked row and Ctrl+C.
#include "AnalysisTestSupport.h"
#include "FEMFieldLine.h"
#include "win/FEMInterfaceFieldLinesParametersSingleDlg.h"
#include "win/FEMInterfaceFieldLinesParametersTotalDlg.h"

#include "PellwickResource.h"

#include <algorithm>
#include <cstring>
#include <functional>

using harness::DialogDriver;
using harness::ModalScript;

namespace
{
// Reads the popup menu as it opens, then picks an item by keyboard (Escape
// when none is wanted); the keys wait in the queue for the menu's loop.
class MenuPick
{
public:
    // Create it right before the click and let it go out of scope after: the hook watches the
    // messages sent to windows of this thread, so it must already be in place when the menu opens
    // inside that click.
    explicit MenuPick(UINT pick) : m_pick(pick)
    {
        // A hook procedure gets no user pointer, so Watch finds its object through this static. It
        // is set before the hook is installed, and there can be one MenuPick at a time: a second
        // would take over the pointer and clear it on leaving.
        s_current = this;
        m_hook = ::SetWindowsHookExA(WH_CALLWNDPROC, Watch, nullptr, ::GetCurrentThreadId());
    }
    ~MenuPick()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_current = nullptr;
    }
    bool Opened() const { return m_opened; }
    // The commands of the items that showed a check.
    std::vector<UINT> Checked() const { return m_checked; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
    {
        MenuPick* self = s_current;
        const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        // m_opened limits this to the first popup, so a submenu opening later neither adds checks
        // nor posts more keys.
        if (self && code == HC_ACTION && call->message == WM_INITMENUPOPUP && !self->m_opened)
        {
            HMENU menu = reinterpret_cast<HMENU>(call->wParam);
            self->m_opened = true;
            // Stays -1 when no item has the wanted command, which ends in Escape. A pick of 0
            // counts as "none" as long as the menu has no separator, since GetMenuItemID gives 0
            // for one.
            int position = -1;
            for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
            {
                const UINT id = ::GetMenuItemID(menu, i);
                if (::GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED)
                    self->m_checked.push_back(id);
                if (id == self->m_pick)
                    position = i;
            }
            // The first Down highlights item 0, so the item at index 2 takes three Downs and then
            // Return. The keys are posted, not sent, because the menu's loop starts reading only
            // after this message has been handled.
            for (int i = 0; i <= position; ++i)
                ::PostMessageA(call->hwnd, WM_KEYDOWN, VK_DOWN, 0);
            ::PostMessageA(call->hwnd, WM_KEYDOWN, position >= 0 ? VK_RETURN : VK_ESCAPE, 0);
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static MenuPick* s_current;
    HHOOK m_hook;
    UINT m_pick;
    bool m_opened = false;
    std::vector<UINT> m_checked;
};
MenuPick* MenuPick::s_current = nullptr;

// A right click on the list's header (or, with onHeader false, on its rows).
void RightClick(const ListDriver& list, bool onHeader)
{
    RECT rect = {};
    HWND header = reinterpret_cast<HWND>(::SendMessageA(list.Handle(), LVM_GETHEADER, 0, 0));
    ::GetWindowRect(onHeader ? header : list.Handle(), &rect);
    // WM_CONTEXTMENU carries screen coordinates, which is what GetWindowRect gives. The header
    // point is 5 pixels in from the left at half height; the other lies 5 pixels above the list's
    // lower edge, well away from the header.
    POINT point = {rect.left + 5, onHeader ? (rect.top + rect.bottom) / 2 : rect.bottom - 5};
    ::SendMessageA(::GetParent(list.Handle()), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list.Handle()),
                   MAKELPARAM(point.x, point.y));
}

std::string Clipboard()
{
    std::string text = "<none>";
    if (!::OpenClipboard(nullptr))
        return "<closed>";
    if (HANDLE data = ::GetClipboardData(CF_TEXT))
    {
        const char* bytes = static_cast<const char*>(::GlobalLock(data));
        const size_t size = ::GlobalSize(data);
        // GlobalSize may be larger than the text, and the block need not end in a null, so the
        // length is the first null or the block's end, whichever comes first.
        text.assign(bytes, strnlen(bytes, size));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

void PutClipboard(const char* text)
{
    // In a helper, ASSERT_TRUE leaves just the helper: the failure is recorded, but the calling
    // test goes on.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // SetClipboardData needs a movable block. Once it succeeds the system owns the memory, so it
    // is not freed here. The extra byte is for the terminating null.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(::GlobalLock(memory), text, std::strlen(text) + 1);
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_TEXT, memory);
    ::CloseClipboard();
}

// Sends C while the thread's key table says Ctrl is down. The handler has to run within
// dialog.Key, because the old table is put back right after; otherwise later keys would still
// count as Ctrl combinations.
void PressCtrlC(const DialogDriver& dialog, int nID)
{
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    BYTE held[256];
    std::copy(keys, keys + 256, held);
    // The high bit of a key's byte means "held down".
    held[VK_CONTROL] = 0x80;
    ::SetKeyboardState(held);
    dialog.Key('C', nID);
    ::SetKeyboardState(keys);
}

// Gives the tests three rows that differ in what stands behind them: "Electrode" has a line with
// values, "Bare" has a null line, and "Empty" has a line with a number but no points. The rows
// point at the fixture's own lines, which are declared before the plot data and so are destroyed
// after it.
class FieldLineTablesTest : public AnalysisDialogTest
{
protected:
    void SetUp() override
    {
        AnalysisDialogTest::SetUp();
        first.Number = 7;
        first.Gradient = 617.25;
        first.Emmax[0] = 900.0;
        first.Emmin[0] = 10.0;
        first.Kzap = 1.5;
        for (int i = 0; i < 3; ++i)
        {
            // Number, x and y: (1, 0, 2), (2, 0.5, 3) and (3, 1, 4). The line therefore starts at
            // (0, 2) and ends at (1, 4).
            first.Points.emplace_back(i + 1, 0.5 * i, 2.0 + i);
            first.Potentials.push_back(100.0 - 10 * i);
            first.Ex.push_back(1.0 * i);
            first.Ey.push_back(-2.0 * i);
            first.Em.push_back(3.0 * i);
        }
        first.Em.pop_back(); // one value short: two rows
        empty.Number = 9;
        plot.m_Types.emplace_back("Electrode", 1, 1, 1, 0, &first);
        plot.m_Types.emplace_back("Bare", 1, 1, 1, 0, nullptr);
        plot.m_Types.emplace_back("Empty", 1, 1, 1, 0, &empty);
    }
    CFEMFieldLine first;
    CFEMFieldLine empty;
    CFEMInterfaceFieldLinesCompPlotData plot;
};
} // namespace

TEST_F(FieldLineTablesTest, LineTableCellsInDisplayUnits)
{
    CFEMInterfaceFieldLinesParametersTotalDlg dialog;
    dialog.m_pPlotData = &plot;
    // Coordinates are multiplied by the length factor, strengths by voltage over length, here 4 /
    // 2 = 2. Kzap is shown as it is.
    dialog.m_dLengthFactor = 2.0;
    dialog.m_dVoltageFactor = 4.0;
    ModalScript script([&](CWnd* wnd) {
        DialogDriver d(wnd);
        ListDriver list(d, IDC_COMPUTE_FIELDLINES_LINES);
        // A failed ASSERT leaves the lambda at once, so the click on OK at its end is skipped as
        // well.
        ASSERT_EQ(list.Columns(), 10);
        // The unit strings are read while the dialog is open, from the dialog's own unit data, so
        // the test doesn't fix any unit name.
        const std::string field =
            std::string(dialog.m_UnitsData.GetVoltageUnitsString(-1)) + "/" +
            static_cast<const char*>(dialog.m_UnitsData.GetLengthUnitsString(-1));
        EXPECT_EQ(list.ColumnTitle(3), std::string(Text(IDS_COMPUTE_TOTAL_EMEAN)) + field);
        EXPECT_EQ(list.ColumnTitle(9),
                  std::string(Text(IDS_COMPUTE_TOTAL_YEND)) + static_cast<const char*>(dialog.m_strLengthUnits));
        EXPECT_EQ(list.Texts(), (std::vector<std::string>{"Electrode", "Bare", "Empty"}));
        // Mean 617.25 * 2 = 1234.5, maximum 900 * 2 = 1800, minimum 10 * 2 = 20. The start (0, 2)
        // becomes 0 and 4, the end (1, 4) becomes 2 and 8. The end is that of the third point,
        // although the short Em leaves two rows in the point table.
        const std::vector<std::string> row0 = {"Electrode", "7", "1.5", "1234.5", "1800", "20", "0", "4", "2", "8"};
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(list.Text(0, c), row0[c]) << c;
        // Without a line the row keeps its name and leaves the other nine cells blank.
        for (int c = 1; c < 10; ++c)
            EXPECT_EQ(list.Text(1, c), "") << c;
        EXPECT_EQ(list.Text(2, 1), "9");
        EXPECT_EQ(list.Text(2, 6), "") << "a line without points has no ends";
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.LeftOpen(), 0);
}

TEST_F(FieldLineTablesTest, ColumnMenuHidesAndShowsColumns)
{
    CFEMInterfaceFieldLinesParametersTotalDlg dialog;
    dialog.m_pPlotData = &plot;
    ModalScript script([&](CWnd* wnd) {
        DialogDriver d(wnd);
        ListDriver list(d, IDC_COMPUTE_FIELDLINES_LINES);
        {
            // The inner blocks end the hook before the next MenuPick is made, so two never
            // overlap.
            MenuPick none(0);
            RightClick(list, false);
            EXPECT_FALSE(none.Opened()) << "no menu over the rows";
        }
        {
            MenuPick pick(ID_COMPUTE_TOTAL_SHOW_NUMBER);
            RightClick(list, true);
            ASSERT_TRUE(pick.Opened());
            EXPECT_EQ(pick.Checked().size(), 10u);
        }
        // The command chosen in the menu may still be in the queue when the click returns; pumping
        // lets the dialog handle it before the columns are counted.
        harness::Pump();
        ASSERT_EQ(list.Columns(), 9);
        // Column 1 held the number 7; with that column gone, the Kzap value takes its place.
        EXPECT_EQ(list.Text(0, 1), "1.5") << "the following columns move left";
        // Hide every other column by its command, then show one again.
        for (UINT id : {ID_COMPUTE_TOTAL_SHOW_BOUND, ID_COMPUTE_TOTAL_SHOW_KZAP, ID_COMPUTE_TOTAL_SHOW_EMEAN,
                        ID_COMPUTE_TOTAL_SHOW_EMAX, ID_COMPUTE_TOTAL_SHOW_EMIN, ID_COMPUTE_TOTAL_SHOW_XSTART,
                        ID_COMPUTE_TOTAL_SHOW_YSTART, ID_COMPUTE_TOTAL_SHOW_XEND, ID_COMPUTE_TOTAL_SHOW_YEND})
            ::SendMessageA(d.Handle(), WM_COMMAND, id, 0);
        EXPECT_EQ(list.Columns(), 0);
        EXPECT_EQ(list.Count(), 3) << "rows without cells";
        {
            // The same command that hid this column brings it back, since the command toggles. The
            // checks are read as the menu opens, before the pick takes effect, so none is set yet.
            MenuPick pick(ID_COMPUTE_TOTAL_SHOW_EMAX);
            RightClick(list, true);
            EXPECT_TRUE(pick.Checked().empty());
        }
        harness::Pump();
        ASSERT_EQ(list.Columns(), 1);
        // No factor is set in this test, and 900 comes out unscaled.
        EXPECT_EQ(list.Text(0, 0), "900");
        {
            // Escape closes this menu, so looking at the checks changes no column.
            MenuPick look(0);
            RightClick(list, true);
            EXPECT_EQ(look.Checked(), (std::vector<UINT>{ID_COMPUTE_TOTAL_SHOW_EMAX}));
        }
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(FieldLineTablesTest, DoubleClickOpensThePointTableOfTheFirstSelectedRow)
{
    CFEMInterfaceFieldLinesParametersTotalDlg dialog;
    dialog.m_pPlotData = &plot;
    dialog.m_dLengthFactor = 10.0;
    std::vector<std::string> captions;
    std::vector<int> rowCounts;
    // Drives the line table. The double click opens a modal point table, so the steps below it
    // wait until the matching pointTable script has closed that window.
    ModalScript script([&](CWnd* wnd) {
        DialogDriver d(wnd);
        ListDriver list(d, IDC_COMPUTE_FIELDLINES_LINES);
        // Rows 0 and 2 are selected together; the captions checked at the end show that row 0
        // decides.
        list.Select({"Electrode", "Empty"});
        list.DoubleClick();
        list.Select({"Bare"});
        list.DoubleClick();
        d.Click(IDOK);
    });
    // Serves both point tables in turn. The detailed checks run for the one with two rows, which
    // is Electrode's; the table for Bare has none and just leaves its caption and count.
    auto pointTable = [&](CWnd* wnd) {
        DialogDriver d(wnd);
        ListDriver points(d, IDC_COMPUTE_FIELDLINES_POINTS);
        char caption[256] = {};
        ::GetWindowTextA(AfxGetSafeHwnd(wnd), caption, sizeof caption);
        captions.push_back(caption);
        rowCounts.push_back(points.Count());
        if (points.Count() == 2)
        {
            EXPECT_EQ(points.Columns(), 7);
            EXPECT_EQ(points.ColumnTitle(1), "x, " + std::string(dialog.m_strLengthUnits));
            EXPECT_EQ(points.ColumnTitle(4), "Ex, " + std::string(dialog.m_strFieldUnits));
            // Second point, index 1: x = 0.5 * 10 = 5 and y = 3 * 10 = 30, the potential stays 90,
            // and the strengths 1, -2 and 3 are divided by the length factor 10.
            const std::vector<std::string> row1 = {"2", "5", "30", "90", "0.1", "-0.2", "0.3"};
            for (int c = 0; c < 7; ++c)
                EXPECT_EQ(points.Text(1, c), row1[c]) << c;
            EXPECT_TRUE(points.Selected(0) && points.Selected(1));
            MenuPick pick(ID_COMPUTE_SINGLE_SHOW_X);
            RightClick(points, true);
            EXPECT_EQ(pick.Checked().size(), 7u);
            harness::Pump();
            EXPECT_EQ(points.Columns(), 6);
            // Column 1 was x with 5; once it is hidden, y moves there.
            EXPECT_EQ(points.Text(1, 1), "30");
        }
        d.Click(IDOK);
    };
    // Queued before DoModal, once per double click, because the point tables open while that call
    // is still running.
    script.Then(pointTable);
    script.Then(pointTable);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The line table and two point tables.
    EXPECT_EQ(script.Opened(), 3);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], std::string(Text(IDS_COMPUTE_SINGLE_CAPTION1)) + "7" +
                               static_cast<const char*>(Text(IDS_COMPUTE_SINGLE_CAPTION2)) + "< Electrode >");
    EXPECT_EQ(captions[1], "Field Line") << "no line: the template's caption";
    // Three points but two values of Em give two rows; a null line gives none.
    EXPECT_EQ(rowCounts, (std::vector<int>{2, 0}));
}

TEST_F(FieldLineTablesTest, CtrlCCopiesTheMeanStrengthWithADecimalComma)
{
    CFEMInterfaceFieldLinesParametersTotalDlg dialog;
    dialog.m_pPlotData = &plot;
    // 617.25 * 2 = 1234.5, which is copied as "1234,5".
    dialog.m_dVoltageFactor = 2.0;
    std::vector<std::string> seen;
    ModalScript script([&](CWnd* wnd) {
        DialogDriver d(wnd);
        ListDriver list(d, IDC_COMPUTE_FIELDLINES_LINES);
        // A known text shows whether a key press left the clipboard alone. The first three presses
        // must: nothing selected, a row without a line, and C without Ctrl.
        PutClipboard("before");
        list.Select({});
        PressCtrlC(d, IDC_COMPUTE_FIELDLINES_LINES);
        seen.push_back(Clipboard());
        list.Select({"Bare"});
        PressCtrlC(d, IDC_COMPUTE_FIELDLINES_LINES);
        seen.push_back(Clipboard());
        list.Select({"Electrode"});
        d.Key('C', IDC_COMPUTE_FIELDLINES_LINES); // without Ctrl
        seen.push_back(Clipboard());
        PressCtrlC(d, IDC_COMPUTE_FIELDLINES_LINES);
        seen.push_back(Clipboard());
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "before", "before", "1234,5"}));
}

TEST_F(FieldLineTablesTest, NothingToShowGivesEmptyTables)
{
    // m_pPlotData is left unset, so both dialogs open without data.
    CFEMInterfaceFieldLinesParametersTotalDlg lines;
    ModalScript script([&](CWnd* wnd) {
        DialogDriver d(wnd);
        EXPECT_EQ(ListDriver(d, IDC_COMPUTE_FIELDLINES_LINES).Count(), 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(lines.DoModal(), IDOK);
    // Called with no data and after the window has closed; the test asks no more than that it
    // returns.
    lines.CopyTextToClipboard();

    CFEMInterfaceFieldLinesParametersSingleDlg points;
    ModalScript second([&](CWnd* wnd) {
        DialogDriver d(wnd);
        EXPECT_EQ(ListDriver(d, IDC_COMPUTE_FIELDLINES_POINTS).Count(), 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(points.DoModal(), IDOK);
}

namespace {

// The width a header item needs for its whole title: the text in the header's font and
// the three edges of room the header leaves on either side.
int NeededWidth(HWND header, const std::string& title)
{
    HDC dc = ::GetDC(header);
    // A fresh device context has the system font, so the header's own font is selected before
    // measuring. The old one goes back before the context is released.
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(header, WM_GETFONT, 0, 0)));
    SIZE size = {};
    ::GetTextExtentPoint32A(dc, title.c_str(), static_cast<int>(title.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(header, dc);
    // With an edge of 2 pixels this adds 12 to the text width.
    return size.cx + 6 * ::GetSystemMetrics(SM_CXEDGE);
}

} // namespace

TEST_F(FieldLineTablesTest, EveryHeaderShowsItsWholeTitleInEveryUnit)
{
    // Used just for the numbers of units; the units to test are set on each dialog's own data.
    CFEMInterfaceGlobalUnitsData units;
    for (int v = 0; v < units.GetVoltageUnitsCount(); ++v)
        for (int l = 0; l < units.GetLengthUnitsCount(); ++l)
        {
            // A new dialog for each pair of units, set up before it opens because the titles are
            // built with the units in them.
            CFEMInterfaceFieldLinesParametersTotalDlg dialog;
            dialog.m_pPlotData = &plot;
            dialog.m_UnitsData.m_nVoltageUnits = v;
            dialog.m_UnitsData.m_nLengthUnits = l;
            // Gathers the titles that don't fit, so a failure prints them together with the pair
            // of units.
            std::vector<std::string> cut;
            ModalScript script([&](CWnd* wnd) {
                DialogDriver d(wnd);
                HWND list = d.Item(IDC_COMPUTE_FIELDLINES_LINES);
                HWND header = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
                const int columns = static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
                EXPECT_EQ(columns, 10);
                for (int c = 0; c < columns; ++c)
                {
                    RECT rect = {};
                    ::SendMessageA(header, HDM_GETITEMRECT, c, reinterpret_cast<LPARAM>(&rect));
                    const std::string title = ListDriver(d, IDC_COMPUTE_FIELDLINES_LINES).ColumnTitle(c);
                    // A width exactly equal to the need is enough.
                    if (rect.right - rect.left < NeededWidth(header, title))
                        cut.push_back(title);
                }
                d.Click(IDOK);
            });
            EXPECT_EQ(dialog.DoModal(), IDOK);
            EXPECT_EQ(cut, std::vector<std::string>{}) << "voltage unit " << v << ", length unit " << l;
        }
}
