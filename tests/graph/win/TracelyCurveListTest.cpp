/*
 * Drives the curve lists of the graph page and the export page with posted mouse and key messages,
 * and checks the resulting check boxes, selection, column width and curve visibility. A fixture
 * builds a graph of three curves. Each test opens a page in a modal sheet, and because a modal
 * sheet blocks its caller, the steps inside it are lambdas given to a harness::ModalScript before
 * the sheet opens. They record what they see in locals of the test, and the expectations are
 * checked once the sheet has closed.
 */
#include "PlumeriaResource.h"
#include "Tracely.h"
#include "TracelyDataExportPropPage.h"
#include "TracelyDataSeries.h"
#include "TracelyGraphPropPage.h"
#include "TracelyPlotData.h"
#include "TracelyPropertySheet.h"
#include "TracelySubplot.h"
#include "ZeltListCtrl.h"

#include "DialogHarness.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Posted clicks and keys on a page's curve list, and what its rows show.
class CurveRows
{
public:
    explicit CurveRows(HWND hList) : m_hList(hList) {}

    int Count() const { return ListView_GetItemCount(m_hList); }
    // One entry per row from the top, 1 for checked and 0 for not, so a whole list compares with a
    // literal such as {1, 0, 1}.
    std::vector<int> Checks() const
    {
        std::vector<int> checks;
        for (int i = 0; i < Count(); ++i)
            checks.push_back(ListView_GetCheckState(m_hList, i) ? 1 : 0);
        return checks;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < Count(); ++i) {
            char text[64] = "";
            ListView_GetItemText(m_hList, i, 0, text, sizeof(text));
            names.push_back(text);
        }
        return names;
    }
    // The search starts after index -1, so at row 0, and gives -1 when no row is selected.
    int Selected() const { return ListView_GetNextItem(m_hList, -1, LVNI_SELECTED); }
    int Focused() const { return ListView_GetNextItem(m_hList, -1, LVNI_FOCUSED); }
    // The part of the row left of its image where the hit test finds the check box.
    RECT CheckBox(int row) const
    {
        RECT bounds = {}, icon = {};
        ListView_GetItemRect(m_hList, row, &bounds, LVIR_BOUNDS);
        ListView_GetItemRect(m_hList, row, &icon, LVIR_ICON);
        // A left of -1 means not found yet. If no column hits, right stays -1 too, and a click
        // computed from the box lands at x = -1, outside the list.
        RECT box = {-1, bounds.top, -1, bounds.bottom};
        // Probes the row's middle line pixel by pixel, because a list view has no message that
        // returns the rectangle of the state image.
        for (int x = bounds.left; x < icon.right; ++x) {
            LVHITTESTINFO hit = {};
            hit.pt = {x, (bounds.top + bounds.bottom) / 2};
            if (ListView_HitTest(m_hList, &hit) == row && (hit.flags & LVHT_ONITEMSTATEICON)) {
                if (box.left < 0)
                    box.left = x;
                // The right edge is exclusive: hits at x = 4 to 16 give left 4 and right 17, and
                // ClickCheckBox then clicks at (4 + 17) / 2 = 10.
                box.right = x + 1;
            }
        }
        return box;
    }
    POINT Label(int row) const
    {
        RECT label = {};
        ListView_GetItemRect(m_hList, row, &label, LVIR_LABEL);
        // Near the start of the label even a short name has text, while the middle of a wide label
        // could lie past it.
        return {label.left + 4, (label.top + label.bottom) / 2};
    }
    // Posts both messages before either is handled, because a list view may wait for the button-up
    // inside its button-down handler and must then find it in the queue. Pump follows, so callers
    // can read the new state at once.
    void Click(POINT p) const
    {
        ::PostMessageA(m_hList, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        ::PostMessageA(m_hList, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        harness::Pump();
    }
    // Looks the box up anew at each call, so the point still fits after the list has scrolled or
    // changed its layout.
    void ClickCheckBox(int row) const
    {
        const RECT box = CheckBox(row);
        Click({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    }
    // Windows reports the second press of a double click as WM_LBUTTONDBLCLK, hence down, up,
    // double click, up. The first pair is a plain click in its own right, so a page that reacts to
    // single clicks sees that one as well.
    void DoubleClick(POINT p) const
    {
        const LPARAM at = MAKELPARAM(p.x, p.y);
        ::PostMessageA(m_hList, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageA(m_hList, WM_LBUTTONUP, 0, at);
        ::PostMessageA(m_hList, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::PostMessageA(m_hList, WM_LBUTTONUP, 0, at);
        harness::Pump();
    }
    // The key-up carries bits 30 and 31 (the key was down and is being released) beside the repeat
    // count of 1. Both messages go straight to the list, so their delivery does not depend on the
    // keyboard focus.
    void Key(UINT vk) const
    {
        ::PostMessageA(m_hList, WM_KEYDOWN, vk, 1);
        ::PostMessageA(m_hList, WM_KEYUP, vk, 0xC0000001);
        harness::Pump();
    }
    // The row's check box as the list paints it: its drawn (not white) and its dark pixels.
    std::pair<int, int> CheckBoxInk(int row) const
    {
        // Has the list paint into a memory bitmap instead of reading the screen, so windows lying
        // over it do not change the counts.
        RECT client = {};
        ::GetClientRect(m_hList, &client);
        HDC hScreen = ::GetDC(nullptr);
        HDC hDC = ::CreateCompatibleDC(hScreen);
        // Made from the screen DC, as a fresh memory DC holds a monochrome bitmap and would yield
        // another monochrome one.
        HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, client.right, client.bottom);
        ::ReleaseDC(nullptr, hScreen);
        HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
        ::FillRect(hDC, &client, (HBRUSH)::GetStockObject(WHITE_BRUSH));
        ::SendMessageA(m_hList, WM_PRINTCLIENT, (WPARAM)hDC, PRF_CLIENT | PRF_ERASEBKGND);
        const RECT box = CheckBox(row);
        // Both counts stay 0 when no check box was found, since left and right are then equal.
        std::pair<int, int> ink(0, 0);
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                const COLORREF c = ::GetPixel(hDC, x, y);
                ink.first += c != RGB(255, 255, 255);
                // Dark means a channel average below 100: grey 99 sums to 297 and counts, grey 100
                // sums to 300 and does not.
                ink.second += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100;
            }
        ::SelectObject(hDC, hOld);
        ::DeleteObject(hBitmap);
        ::DeleteDC(hDC);
        return ink;
    }

private:
    // Not owned. The window belongs to the page, so a CurveRows is of use only while its sheet is
    // open.
    HWND m_hList;
};

// A graph of three curves, "first", "second" (hidden) and "third", in a popup host.
class CurveList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "Graph host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                    nullptr, nullptr));
        m_graph.SetLanguage(1033);
        ASSERT_TRUE(m_graph.Create("Tracely", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 1001));
        const char* names[] = {"first", "second", "third"};
        for (int k = 0; k < 3; ++k) {
            std::vector<CTracelyPoint> points;
            // Curve k is the line y = (k + 1) * x at x = 0 to 4, so "third" ends at (4, 12).
            for (int i = 0; i <= 4; ++i)
                points.push_back(CTracelyPoint(i, i * (k + 1)));
            m_graph.AddDataSeries(names[k], points, 0, FALSE, FALSE, FALSE);
        }
        // With the middle curve hidden the starting state is {1, 0, 1}, which a page that ignores
        // visibility would not show by chance.
        Curve(1)->SetVisible(FALSE);
        harness::Pump();
    }
    void TearDown() override
    {
        m_graph.DestroyWindow();
        m_host.DestroyWindow();
    }
    const CObList* Curves() { return m_graph.GetSubplot(1)->GetDataSeries()->GetCurveList(); }
    // n counts from 0, unlike the subplot number, and must be below the number of curves: past the
    // end FindIndex gives a null position, which GetAt cannot take.
    CTracelyPlotData* Curve(int n) { return static_cast<CTracelyPlotData*>(Curves()->GetAt(Curves()->FindIndex(n))); }
    // Runs one page alone in a sheet of the library, as the owners do.
    INT_PTR RunPage(CPropertyPage& page)
    {
        CTracelyPropertySheet sheet("Curves", &m_host, 0);
        // Has to be set before DoModal, which creates the sheet from m_psh.
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&page);
        return sheet.DoModal();
    }
    // Reads the curves themselves, not a page's check boxes. The two differ after edits that are
    // not confirmed, as in the cancelled run below: checks {1, 1, 0}, curves {1, 0, 1}.
    std::vector<int> Visible()
    {
        std::vector<int> visible;
        for (int n = 0; n < 3; ++n)
            visible.push_back(Curve(n)->IsVisible() ? 1 : 0);
        return visible;
    }

    CWnd m_host;
    CTracely m_graph;
};

} // namespace

TEST_F(CurveList, GraphPageTogglesByTheCheckBoxAndSpaceAndShowsTheChecksOnOk)
{
    // The defaults of the flags and row numbers are wrong answers, so a script that does not run
    // makes the expectations fail.
    struct Seen
    {
        bool toolkitList = false;
        bool applyShown = true;
        std::vector<std::string> names;
        std::vector<int> start, afterLabel, afterBox, afterSpace;
        int selectedAfterLabel = -1, focusedAfterKeys = -1;
        std::pair<int, int> inkUnchecked, inkChecked;
    };
    // Each sheet: a click on the first name, a click on the second row's box, Down, Down and Space.
    auto drive = [](Seen& seen, bool ok) {
        // The returned lambda runs after drive has returned, so ok is copied, while seen refers to
        // an object of the test that must outlive the script.
        return [&seen, ok](CWnd* pSheet) {
            harness::SheetDriver sheet(pSheet);
            HWND hList = sheet.Page().Item(IDC_TRACELY_GRAPH_CURVES);
            // FromHandlePermanent finds just objects that MFC has attached to the handle, so a
            // plain list view without a C++ object gives null here.
            seen.toolkitList = dynamic_cast<CZeltListCtrl*>(CWnd::FromHandlePermanent(hList)) != nullptr;
            seen.applyShown = sheet.ButtonVisible(ID_APPLY_NOW);
            CurveRows rows(hList);
            seen.names = rows.Names();
            seen.start = rows.Checks();
            seen.inkUnchecked = rows.CheckBoxInk(1);
            rows.Click(rows.Label(0));
            seen.afterLabel = rows.Checks();
            seen.selectedAfterLabel = rows.Selected();
            rows.ClickCheckBox(1);
            seen.afterBox = rows.Checks();
            seen.inkChecked = rows.CheckBoxInk(1);
            // Two Downs end on the last row whether or not the click on the box moved the focus:
            // from row 0 they reach row 2, and from row 1 the second has nowhere to go. Space then
            // unchecks "third".
            rows.Key(VK_DOWN);
            rows.Key(VK_DOWN);
            seen.focusedAfterKeys = rows.Focused();
            rows.Key(VK_SPACE);
            seen.afterSpace = rows.Checks();
            if (ok)
                sheet.Ok();
            else
                sheet.Cancel();
        };
    };

    Seen cancelled;
    {
        harness::ModalScript script(drive(cancelled, false));
        EXPECT_FALSE(m_graph.GetSubplot(1)->ShowGraphProperty(&m_host));
        EXPECT_EQ(1, script.Opened());
    }
    // The edits did take effect on the page, so the unchanged curves in the next check are due to
    // Cancel.
    EXPECT_EQ((std::vector<int>{1, 1, 0}), cancelled.afterSpace);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), Visible());

    Seen confirmed;
    {
        harness::ModalScript script(drive(confirmed, true));
        EXPECT_TRUE(m_graph.GetSubplot(1)->ShowGraphProperty(&m_host));
        EXPECT_EQ(1, script.Opened());
    }
    EXPECT_TRUE(confirmed.toolkitList);
    EXPECT_FALSE(confirmed.applyShown);
    EXPECT_EQ((std::vector<std::string>{"first", "second", "third"}), confirmed.names);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), confirmed.start);
    // A click on a name selects the row and leaves its check box alone.
    EXPECT_EQ((std::vector<int>{1, 0, 1}), confirmed.afterLabel);
    EXPECT_EQ(0, confirmed.selectedAfterLabel);
    EXPECT_EQ((std::vector<int>{1, 1, 1}), confirmed.afterBox);
    EXPECT_EQ(2, confirmed.focusedAfterKeys);
    EXPECT_EQ((std::vector<int>{1, 1, 0}), confirmed.afterSpace);
    // The box's frame is drawn either way; only the checked box shows the dark check mark.
    EXPECT_GT(confirmed.inkUnchecked.first, 30);
    EXPECT_EQ(0, confirmed.inkUnchecked.second);
    EXPECT_GE(confirmed.inkChecked.second, 5);
    EXPECT_GE(confirmed.inkChecked.first, confirmed.inkUnchecked.first + 5);
    EXPECT_EQ((std::vector<int>{1, 1, 0}), Visible());
}

TEST_F(CurveList, DoubleClickOnAGraphRowOpensTheCurveAndKeepsItsCheck)
{
    CTracelyGraphPropPage page;
    // The page works on the graph's own list, not on a copy, so the new name can be read from
    // Curve(2) afterwards.
    page.m_pCurveList = Curves();
    std::vector<int> checks;
    std::vector<std::string> names;
    // One callback per sheet, in opening order. The curve sheet opens while DoubleClick pumps
    // messages, so the second callback runs inside the first, and the checks are read after the
    // inner sheet has closed.
    harness::ModalScript script({[&](CWnd* pSheet) {
                                     harness::SheetDriver driver(pSheet);
                                     CurveRows rows(driver.Page().Item(IDC_TRACELY_GRAPH_CURVES));
                                     rows.DoubleClick(rows.Label(2));
                                     checks = rows.Checks();
                                     driver.Cancel();
                                 },
                                 [&](CWnd* pCurveSheet) {
                                     harness::SheetDriver curve(pCurveSheet);
                                     names.push_back(curve.Page().Text(IDC_TRACELY_CURVE_NAME));
                                     curve.Page().SetText(IDC_TRACELY_CURVE_NAME, "renamed");
                                     curve.Ok();
                                 }});
    // Cancelling the outer sheet does not undo the rename, which the inner sheet's OK had already
    // confirmed.
    EXPECT_EQ(IDCANCEL, RunPage(page));
    EXPECT_EQ(2, script.Opened());
    EXPECT_EQ((std::vector<std::string>{"third"}), names);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), checks);
    EXPECT_EQ(1, page.m_bCurvesChanged);
    EXPECT_STREQ("renamed", Curve(2)->GetText());
    EXPECT_EQ((std::vector<int>{1, 0, 1}), Visible());
}

TEST_F(CurveList, ExportPageTogglesByANameClickAndCollectsTheCheckedRows)
{
    CTracelyDataExportPropPage page;
    page.m_pCurveList = Curves();
    bool toolkitList = false;
    std::vector<std::vector<int>> checks;
    harness::ModalScript script([&](CWnd* pSheet) {
        harness::SheetDriver driver(pSheet);
        harness::DialogDriver p = driver.Page();
        toolkitList = dynamic_cast<CZeltListCtrl*>(CWnd::FromHandlePermanent(p.Item(IDC_TRACELY_EXPORT_LIST))) != nullptr;
        CurveRows rows(p.Item(IDC_TRACELY_EXPORT_LIST));
        checks.push_back(rows.Checks());
        rows.Click(rows.Label(1));
        checks.push_back(rows.Checks());
        // This click undoes the one before: row 1 goes 0, 1, 0. Posted presses are not merged into
        // a double click, however fast they follow each other.
        rows.Click(rows.Label(1));
        rows.ClickCheckBox(0);
        checks.push_back(rows.Checks());
        p.Click(IDC_TRACELY_EXPORT_ALL);
        checks.push_back(rows.Checks());
        p.Click(IDC_TRACELY_EXPORT_NONE);
        checks.push_back(rows.Checks());
        // Row 2 is clicked before row 0, yet the head of m_selected is curve 0: the result follows
        // the list, not the order of the clicks.
        rows.Click(rows.Label(2));
        rows.Click(rows.Label(0));
        checks.push_back(rows.Checks());
        driver.Ok();
    });
    EXPECT_EQ(IDOK, RunPage(page));
    EXPECT_TRUE(toolkitList);
    // Every row starts unchecked, whatever the curve's visibility.
    EXPECT_EQ((std::vector<std::vector<int>>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 0, 1}}),
              checks);
    ASSERT_EQ(2, page.m_selected.GetCount());
    EXPECT_EQ(Curve(0), page.m_selected.GetHead());
    EXPECT_EQ(Curve(2), page.m_selected.GetTail());
    EXPECT_EQ((std::vector<int>{1, 0, 1}), Visible());
}

TEST_F(CurveList, ColumnFitsTheListWithAndWithoutAVerticalScrollBar)
{
    struct Fit
    {
        int column, client;
        bool vertical, horizontal;
    };
    auto measure = [](HWND hList) {
        harness::Pump();
        RECT client = {};
        ::GetClientRect(hList, &client);
        const LONG style = ::GetWindowLongA(hList, GWL_STYLE);
        // With left at 0, client.right is the client width, which already leaves out a vertical
        // scroll bar. A column of just that width leaves no gap and needs no horizontal bar.
        return Fit{ListView_GetColumnWidth(hList, 0), client.right, (style & WS_VSCROLL) != 0, (style & WS_HSCROLL) != 0};
    };
    const struct
    {
        int curves;
        bool scrolls;
    } cases[] = {{3, false}, {14, true}};
    for (const auto& c : cases) {
        // Adds nothing in the first case and eleven curves in the second, on top of the three from
        // SetUp.
        while (Curves()->GetCount() < c.curves) {
            std::vector<CTracelyPoint> points = {CTracelyPoint(0, 0), CTracelyPoint(1, 1)};
            m_graph.AddDataSeries("more", points, 0, FALSE, FALSE, FALSE);
        }
        std::vector<Fit> fits;
        auto record = [&](int nID) {
            return [&, nID](CWnd* pSheet) {
                harness::SheetDriver sheet(pSheet);
                fits.push_back(measure(sheet.Page().Item(nID)));
                sheet.Cancel();
            };
        };
        CTracelyGraphPropPage graph;
        graph.m_pCurveList = Curves();
        CTracelyDataExportPropPage exporter;
        exporter.m_pCurveList = Curves();
        harness::ModalScript script({record(IDC_TRACELY_GRAPH_CURVES), record(IDC_TRACELY_EXPORT_LIST)});
        RunPage(graph);
        RunPage(exporter);
        // Without this, a sheet that did not open would leave fewer entries and the loop below
        // would pass unnoticed.
        ASSERT_EQ(2u, fits.size()) << c.curves;
        for (const Fit& fit : fits) {
            EXPECT_EQ(fit.client, fit.column) << c.curves;
            EXPECT_EQ(c.scrolls, fit.vertical) << c.curves;
            EXPECT_FALSE(fit.horizontal) << c.curves;
        }
    }
}
