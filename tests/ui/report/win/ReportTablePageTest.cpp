// The table page in a sheet: rows of the table's kind checked from its column set, written back on leaving.
#include "DialogHarness.h"
#include "LanguageLibraryTest.h"
#include "FEMInterfaceReportTable.h"
#include "win/FEMInterfaceReportTablePage.h"

#include "PellwickResource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// First-column texts in display order. CheckedBits relies on the same order, so row i in one is
// bit i in the other.
std::vector<std::string> RowTexts(HWND hList)
{
    std::vector<std::string> texts;
    const int count = ListView_GetItemCount(hList);
    for (int i = 0; i < count; ++i)
    {
        char text[256] = {};
        ListView_GetItemText(hList, i, 0, text, sizeof(text));
        texts.push_back(text);
    }
    return texts;
}

// Turns the checks into a column set with row i as bit i: rows 0, 1 and 3 give 1 + 2 + 8 = 11.
// This fits only kinds whose rows follow the bit order.
int CheckedBits(HWND hList)
{
    int bits = 0;
    for (int i = 0; i < ListView_GetItemCount(hList); ++i)
        if (ListView_GetCheckState(hList, i))
            bits |= 1 << i;
    return bits;
}

class ReportTablePageTest : public harness::LanguageLibraryTest
{
};
} // namespace

TEST_F(ReportTablePageTest, RowsOfTheKindCheckedFromTheColumnSet)
{
    struct Case
    {
        unsigned type;
        int columns;
        std::vector<std::string> rows;
        int toggle; // row whose check the user flips, -1 none
        int stored;
    };
    // Traced: 11 checks rows 0, 1 and 3, and flipping row 2 adds 4 for 15. 7 without row 0 is 6.
    // 0x30 has no bit among the four rows, so nothing is checked, and flipping row 3 stores just
    // 8. A kind without rows stores 0.
    const Case cases[] = {
        {4098, 11, {"Material", "Area", "Label", "Comment"}, 2, 15},
        {4100, 7, {"Label", "Potential", "Comment", "Value"}, 0, 6},
        {4100, 0x30, {"Label", "Potential", "Comment", "Value"}, 3, 8},
        {4097, 5, {}, -1, 0},
    };
    for (const Case& c : cases)
    {
        CFEMInterfaceReportTable item(c.type, nullptr);
        item.m_nColumns = c.columns;
        item.m_strCaption = "Old";
        CFEMInterfaceReportTablePage page;
        // The page writes through this pointer when it is left, so the item is declared first and
        // outlives it.
        page.m_pItem = &item;
        CPropertySheet sheet("Report");
        sheet.AddPage(&page);
        std::vector<std::string> rows;
        // Set to -1 because 0 is a valid result for a list with nothing checked.
        int shownBits = -1;
        bool listVisible = true;
        std::string caption;
        ModalScript script([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            DialogDriver p = driver.Page();
            HWND hList = p.Item(IDC_REPORT_TABLE_COLUMNS);
            rows = RowTexts(hList);
            shownBits = CheckedBits(hList);
            // False only when the list and the box around it are both hidden.
            listVisible = p.Visible(IDC_REPORT_TABLE_COLUMNS) || p.Visible(IDC_REPORT_TABLE_COLUMNS_GROUP);
            caption = p.Text(IDC_REPORT_TABLE_CAPTION);
            if (c.toggle >= 0)
                ListView_SetCheckState(hList, c.toggle, !ListView_GetCheckState(hList, c.toggle));
            p.SetText(IDC_REPORT_TABLE_CAPTION, "New caption");
            driver.Ok();
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(script.LeftOpen(), 0);
        EXPECT_EQ(rows, c.rows) << c.type;
        EXPECT_EQ(caption, "Old");
        EXPECT_EQ(listVisible, !c.rows.empty()) << c.type;
        // A kind without rows shows an empty list: nothing checked.
        EXPECT_EQ(shownBits, c.rows.empty() ? 0 : c.columns & 0xF) << c.type;
        EXPECT_EQ(item.m_nColumns, c.stored) << c.type;
        EXPECT_EQ(std::string(item.m_strCaption), "New caption");
    }
}
