// The free text page in a sheet: the item's text shown, the typed text written back on leaving.
#include "DialogHarness.h"
#include "LanguageLibraryTest.h"
#include "FEMInterfaceReportText.h"
#include "win/FEMInterfaceReportTextPage.h"

#include "PellwickResource.h"

#include <gtest/gtest.h>

#include <string>

using harness::ModalScript;
using harness::SheetDriver;

namespace
{
class ReportTextPageTest : public harness::LanguageLibraryTest
{
};
} // namespace

TEST_F(ReportTextPageTest, ShowsTheTextAndWritesItBackOnLeaving)
{
    // The page only borrows the item by pointer, so the item is declared first and outlives both
    // page and sheet.
    CFEMInterfaceReportText item;
    item.m_strText = "Old paragraph";
    CFEMInterfaceReportTextPage page;
    page.m_pItem = &item;
    CPropertySheet sheet("Report");
    sheet.AddPage(&page);
    std::string shown;
    // DoModal blocks until the sheet closes, so the script has to be in place beforehand; it runs
    // from within the modal loop and ends it with OK.
    ModalScript script([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        shown = driver.Page().Text(IDC_REPORT_TEXT);
        driver.Page().SetText(IDC_REPORT_TEXT, "New paragraph\r\nsecond line");
        driver.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(shown, "Old paragraph");
    EXPECT_EQ(std::string(item.m_strText), "New paragraph\r\nsecond line");
}

TEST_F(ReportTextPageTest, UnboundPageWritesNothing)
{
    // No item is assigned here, so both showing the page and leaving it with typed text must cope
    // without one.
    CFEMInterfaceReportTextPage page;
    CPropertySheet sheet("Report");
    sheet.AddPage(&page);
    // Starts as a mark no empty page could give, so the final comparison with "" also proves that
    // the script ran.
    std::string shown = "?";
    ModalScript script([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        shown = driver.Page().Text(IDC_REPORT_TEXT);
        driver.Page().SetText(IDC_REPORT_TEXT, "typed");
        driver.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(shown, "");
}
