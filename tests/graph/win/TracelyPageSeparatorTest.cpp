/*
 * Opens five property pages under each of two languages and checks the etched lines that divide
 * their controls. The test builds a table pairing a factory for each page with its separator ids,
 * sets the language, then creates a page and shows it alone in a modal sheet. While the sheet is
 * open, a callback passes the page's window to CheckSeparators, which measures the separators in
 * client pixels, and then cancels the sheet so that DoModal can return.
 */
#include "PlumeriaResource.h"
#include "TracelyAxisPropPage.h"
#include "TracelyCurvePropPage.h"
#include "TracelyDataLabelPropPage.h"
#include "TracelyDataLabelTextPropPage.h"
#include "TracelyLanguage.h"
#include "TracelyLegendPropPage.h"
#include "TracelyPropertySheet.h"

#include "DialogHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct PageCase
{
    const char* name;
    // A factory rather than a page, because the test creates a new page for each language.
    std::function<CTracelyPropertyPage*()> make;
    std::vector<int> separators;
};

// Window rectangle of a child in its dialog's client coordinates.
CRect ChildRect(HWND hDlg, HWND hChild)
{
    CRect r;
    ::GetWindowRect(hChild, &r);
    ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Each separator: an etched horizontal static across the page (7 .. 213 dialog units),
// one unit high, visible, inside the page and over no other control.
void CheckSeparators(HWND hPage, const PageCase& c, LANGID language)
{
    // As the template places it: x 7, width 206, height 1, each mapped on its own.
    CRect across(7, 0, 206, 1);
    ::MapDialogRect(hPage, &across);
    // Adding the two mapped values can differ from mapping 213 at once: with a horizontal base
    // unit of 9, 7 gives 16 and 206 gives 464, together 480, while 213 gives 479.
    across.right += across.left;
    CRect page(0, 0, 220, 170);
    ::MapDialogRect(hPage, &page);
    for (int id : c.separators) {
        SCOPED_TRACE(testing::Message() << c.name << " " << language << " separator " << id);
        HWND hSeparator = ::GetDlgItem(hPage, id);
        // A missing separator ends only this function; the caller still cancels the sheet.
        ASSERT_NE(nullptr, hSeparator);
        char kind[32] = "";
        ::GetClassNameA(hSeparator, kind, sizeof(kind));
        EXPECT_STRCASEEQ("Static", kind);
        EXPECT_EQ(static_cast<LONG>(SS_ETCHEDHORZ), ::GetWindowLongA(hSeparator, GWL_STYLE) & SS_TYPEMASK);
        EXPECT_NE(0, ::GetWindowLongA(hSeparator, GWL_STYLE) & WS_VISIBLE);
        const CRect r = ChildRect(hPage, hSeparator);
        EXPECT_EQ(across.left, r.left);
        EXPECT_NEAR(across.right, r.right, 2);
        EXPECT_LE(r.Height(), across.Height() + 1);
        EXPECT_GE(r.top, page.top);
        EXPECT_LE(r.bottom, page.bottom);
        // Hidden controls count too, since the walk does not ask whether a child is visible.
        // Rectangles that merely touch do not intersect.
        for (HWND h = ::GetWindow(hPage, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
            if (h == hSeparator)
                continue;
            CRect overlap;
            EXPECT_FALSE(overlap.IntersectRect(r, ChildRect(hPage, h))) << "over control " << ::GetDlgCtrlID(h);
        }
    }
}

TEST(GraphPageSeparators, EveryPageShowsItsEtchedSeparatorsInBothLanguages)
{
    const std::vector<PageCase> cases = {
        {"legend", [] { return new CTracelyLegendPropPage; },
         {IDC_TRACELY_LEGEND_SEPARATOR1, IDC_TRACELY_LEGEND_SEPARATOR2}},
        {"data label", [] { return new CTracelyDataLabelPropPage; },
         {IDC_TRACELY_LABEL_SEPARATOR1, IDC_TRACELY_LABEL_SEPARATOR2}},
        {"label text", [] { return new CTracelyDataLabelTextPropPage; },
         {IDC_TRACELY_LABEL_TEXT_SEPARATOR1, IDC_TRACELY_LABEL_TEXT_SEPARATOR2, IDC_TRACELY_LABEL_TEXT_SEPARATOR3}},
        {"axis view", [] { return new CTracelyAxisPropPage; },
         {IDC_TRACELY_AXIS_SEPARATOR1, IDC_TRACELY_AXIS_SEPARATOR2, IDC_TRACELY_AXIS_SEPARATOR3}},
        {"curve", [] { return new CTracelyCurvePropPage; }, {IDC_TRACELY_CURVE_SEPARATOR}},
    };
    // An id has to be unique only within its page: 7603 serves both the legend and the label text
    // page, and GetDlgItem searches one dialog.
    EXPECT_EQ(7603, IDC_TRACELY_LEGEND_SEPARATOR1);
    EXPECT_EQ(7604, IDC_TRACELY_LEGEND_SEPARATOR2);
    EXPECT_EQ(7600, IDC_TRACELY_LABEL_SEPARATOR1);
    EXPECT_EQ(7601, IDC_TRACELY_LABEL_SEPARATOR2);
    EXPECT_EQ(7602, IDC_TRACELY_LABEL_TEXT_SEPARATOR1);
    EXPECT_EQ(7603, IDC_TRACELY_LABEL_TEXT_SEPARATOR2);
    EXPECT_EQ(7614, IDC_TRACELY_LABEL_TEXT_SEPARATOR3);
    EXPECT_EQ(7582, IDC_TRACELY_AXIS_SEPARATOR1);
    EXPECT_EQ(7583, IDC_TRACELY_AXIS_SEPARATOR2);
    EXPECT_EQ(7584, IDC_TRACELY_AXIS_SEPARATOR3);
    EXPECT_EQ(7592, IDC_TRACELY_CURVE_SEPARATOR);

    for (LANGID language : {LANGID(1033), LANGID(1049)}) {
        CTracelyLanguage::SetLanguage(language);
        for (const PageCase& c : cases) {
            // Declared before the sheet, so the page outlives the sheet that refers to it.
            std::unique_ptr<CTracelyPropertyPage> page(c.make());
            CTracelyPropertySheet sheet("Separators");
            sheet.AddPage(page.get());
            harness::ModalScript script([&](CWnd* pSheet) {
                harness::SheetDriver driver(pSheet);
                CheckSeparators(driver.Page().Handle(), c, language);
                driver.Cancel();
            });
            sheet.DoModal();
            // Without this count, a sheet that never opened would pass with no separator checked.
            EXPECT_EQ(1, script.Opened()) << c.name;
        }
    }
    CTracelyLanguage::SetLanguage(1033);
}

} // namespace
