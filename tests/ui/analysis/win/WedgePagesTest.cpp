// The wedge pages and entry dialog driven as a user would.
#include "AnalysisTestSupport.h"
#include "win/FEMInterfaceCapacitanceMainPropPage.h"
#include "win/FEMInterfaceWedgeCompAdvancedPropPage.h"
#include "win/FEMInterfaceWedgeCompCoefPropPage.h"
#include "win/FEMInterfaceWedgeCompMainPropPage.h"
#include "win/FEMInterfaceWedgeDlg.h"

#include "PellwickResource.h"

#include <cstdlib>

using harness::DialogDriver;
using harness::ModalScript;
using harness::IconPixel;
using harness::SheetDriver;

namespace
{
class WedgePagesTest : public AnalysisDialogTest
{
protected:
    // Sets only the label and the inner offset and leaves the rest at its defaults. Giving entries
    // different inner offsets lets a test tell whose values ended up where.
    static CFEMInterfaceWedgeData Entry(const char* name, double inner = 0.0)
    {
        CFEMInterfaceWedgeData entry;
        entry.SetBoundLabel(name);
        entry.SetInnerOffset(inner);
        return entry;
    }
};
} // namespace

TEST_F(WedgePagesTest, AddingGivesEveryNewBoundaryTheValuesOfOneDialog)
{
    for (const char* name : {"A", "B", "C"})
        AddRecord(name);
    // Runs the same steps twice, once accepting the entry dialog and once cancelling it; the sheet
    // itself is closed with OK both times.
    for (bool confirm : {true, false})
    {
        SCOPED_TRACE(confirm);
        CFEMInterfaceWedgeCompMainPropPage page;
        page.m_BoundData = Records();
        // "Unknown" matches no record, so the page does not list it, and after OK it is gone from
        // the stored wedges too.
        page.m_MainData.m_Wedges = {Entry("B", 4.0), Entry("Unknown")};
        std::string label;
        ModalScript script([&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            DialogDriver p = sheet.Page();
            ListDriver bounds(p, IDC_COMPUTE_WEDGE_BOUNDS);
            ListDriver entries(p, IDC_COMPUTE_WEDGE_ENTRIES);
            EXPECT_EQ(entries.Texts(), (std::vector<std::string>{"B"}));
            // B already has an entry, so only A and C need new ones.
            bounds.Select({"A", "B", "C"});
            // The enabled state of the Add button is read after an idle pass.
            p.KickIdle();
            EXPECT_TRUE(p.Enabled(IDC_COMPUTE_WEDGE_ADD));
            // Opens the entry dialog, which the Then step below drives. The call returns once that
            // dialog is closed, so the checks after it see the finished lists.
            bounds.DoubleClick();
            if (confirm)
            {
                // New entries go behind the existing one in boundary order, and all three are then
                // selected, B included.
                EXPECT_EQ(entries.Texts(), (std::vector<std::string>{"B", "A", "C"}));
                EXPECT_EQ(entries.SelectedTexts(), (std::vector<std::string>{"B", "A", "C"}));
                EXPECT_EQ(entries.Images(), (std::vector<int>{3, 3, 3}));
                // The boundaries just added lose their selection; B, which gained nothing, keeps
                // its own.
                EXPECT_EQ(bounds.SelectedTexts(), (std::vector<std::string>{"B"}));
                EXPECT_EQ(bounds.Images(), (std::vector<int>{8, 8, 8}));
            }
            else
            {
                EXPECT_EQ(entries.Texts(), (std::vector<std::string>{"B"}));
                EXPECT_TRUE(entries.SelectedTexts().empty());
            }
            sheet.Ok();
        });
        // Handles the second modal window, the entry dialog opened on top of the sheet.
        script.Then([&](CWnd* wnd) {
            DialogDriver dialog(wnd);
            label = dialog.Text(IDC_COMPUTE_WEDGE_INNER_UNIT);
            EXPECT_EQ(dialog.Checked(IDC_COMPUTE_WEDGE_INNER), 1);
            dialog.SetCheck(IDC_COMPUTE_WEDGE_OUTER, 0);
            dialog.SetText(IDC_COMPUTE_WEDGE_INNER_OFFSET, "0.25");
            dialog.Click(confirm ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(RunPage(page), IDOK);
        // Two windows in total, the sheet and a single entry dialog, although two boundaries were
        // added: A and C share one set of values.
        EXPECT_EQ(script.Opened(), 2);
        // The page was given no units of its own, so the label is compared with the text from a
        // default units object.
        EXPECT_EQ(label, std::string(CFEMInterfaceGlobalUnitsData().GetLengthUnitsString(-1)));
        const auto& wedges = page.m_MainData.m_Wedges;
        if (!confirm)
        {
            EXPECT_EQ(Names(wedges), (std::vector<std::string>{"B"}));
            continue;
        }
        ASSERT_EQ(Names(wedges), (std::vector<std::string>{"B", "A", "C"}));
        // B was part of the selection, but adding must not overwrite an existing entry, so its 4.0
        // stays.
        EXPECT_EQ(wedges[0].GetInnerOffset(), 4.0);
        for (int i : {1, 2})
        {
            EXPECT_EQ(wedges[i].GetInnerOffset(), 0.25);
            EXPECT_EQ(wedges[i].IsEnabledOuterWedge(), 0);
            EXPECT_EQ(wedges[i].IsEnabledInnerWedge(), 1);
        }
    }
}

// One dialog edits the whole selection. It opens with the values of the last selected entry, and
// OK copies the full set to every selected entry, not just the field that was changed.
TEST_F(WedgePagesTest, EditingGivesAllSelectedEntriesTheLastOnesValues)
{
    for (const char* name : {"A", "B", "C", "D"})
        AddRecord(name);
    CFEMInterfaceWedgeCompMainPropPage page;
    page.m_BoundData = Records();
    page.m_MainData.m_Wedges = {Entry("A", 1.0), Entry("B", 2.0), Entry("C", 3.0), Entry("D", 4.0)};
    std::string shown;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        ListDriver entries(sheet.Page(), IDC_COMPUTE_WEDGE_ENTRIES);
        // With an empty selection the double click must do nothing. The count of two opened
        // windows below confirms it, since the second is the dialog for A, B and C.
        entries.Select({});
        entries.DoubleClick(); // nothing selected: no dialog
        entries.Select({"A", "B", "C"});
        entries.DoubleClick();
        // The three edited entries change their image, while D, left out of the selection, keeps
        // 3.
        EXPECT_EQ(entries.Images(), (std::vector<int>{1, 1, 1, 3}));
        sheet.Ok();
    });
    script.Then([&](CWnd* wnd) {
        DialogDriver dialog(wnd);
        shown = dialog.Text(IDC_COMPUTE_WEDGE_INNER_OFFSET);
        // Only the outer offset is typed. The inner offset of A and B still changes, from 1 and 2
        // to C's 3.
        dialog.SetText(IDC_COMPUTE_WEDGE_OUTER_OFFSET, "-1");
        dialog.Click(IDOK);
    });
    EXPECT_EQ(RunPage(page), IDOK);
    EXPECT_EQ(script.Opened(), 2);
    // Compared as a number so that the check does not depend on how the dialog formats 3.
    EXPECT_EQ(std::atof(shown.c_str()), 3.0);
    const auto& wedges = page.m_MainData.m_Wedges;
    ASSERT_EQ(Names(wedges), (std::vector<std::string>{"A", "B", "C", "D"}));
    for (int i : {0, 1, 2})
    {
        EXPECT_EQ(wedges[i].GetInnerOffset(), 3.0);
        EXPECT_EQ(wedges[i].GetOuterOffset(), -1.0);
    }
    // D was not selected and keeps its inner offset of 4 and the default outer offset of 0.
    EXPECT_EQ(wedges[3].GetInnerOffset(), 4.0);
    EXPECT_EQ(wedges[3].GetOuterOffset(), 0.0);
}

TEST_F(WedgePagesTest, RemovingAndCancelKeepTheCallersData)
{
    AddRecord("A");
    AddRecord("B");
    CFEMInterfaceWedgeCompMainPropPage page;
    page.m_BoundData = Records();
    page.m_MainData.m_Wedges = {Entry("A"), Entry("B")};
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        ListDriver entries(p, IDC_COMPUTE_WEDGE_ENTRIES);
        entries.Select({"A", "B"});
        p.Click(IDC_COMPUTE_WEDGE_REMOVE);
        EXPECT_EQ(entries.Count(), 0);
        // Without entries, both boundaries go back from the image for used ones, 8 in the adding
        // test, to 3.
        EXPECT_EQ(ListDriver(p, IDC_COMPUTE_WEDGE_BOUNDS).Images(), (std::vector<int>{3, 3}));
        // The Remove button is judged after an idle pass; with no entries left it must be
        // disabled.
        p.KickIdle();
        EXPECT_FALSE(p.Enabled(IDC_COMPUTE_WEDGE_REMOVE));
        sheet.Ok();
    });
    EXPECT_EQ(RunPage(page), IDOK);
    EXPECT_TRUE(page.m_MainData.m_Wedges.empty());
}

TEST_F(WedgePagesTest, EntryDialogSwitchesDisableOffsetsYetOkStoresThem)
{
    CFEMInterfaceWedgeDlg dialog;
    dialog.m_Data.SetInnerOffset(1.5);
    dialog.m_Data.SetOuterOffset(2.5);
    dialog.m_strBoundLabel = "Rim";
    dialog.m_strUnits = "cm";
    // Captures the message box raised for the invalid number. The count below expects exactly one,
    // so the later valid exchanges must stay silent.
    harness::BoxCapture boxes;
    ModalScript script([](CWnd* wnd) {
        DialogDriver d(wnd);
        EXPECT_EQ(d.Text(IDC_COMPUTE_WEDGE_OUTER_UNIT), "cm");
        d.SetText(IDC_COMPUTE_WEDGE_OUTER_OFFSET, "abc");
        // The click flips the check box, but "abc" makes the data exchange fail before the fields
        // are updated, so the inner offset stays enabled.
        d.Click(IDC_COMPUTE_WEDGE_INNER); // the exchange refuses the text
        EXPECT_TRUE(d.Enabled(IDC_COMPUTE_WEDGE_INNER_OFFSET));
        d.SetText(IDC_COMPUTE_WEDGE_OUTER_OFFSET, "2.5");
        // With valid text the exchange succeeds and picks up both switches: the outer one just
        // cleared and the inner one still clear from the refused click. That is why all six
        // controls go grey after one more click.
        d.Click(IDC_COMPUTE_WEDGE_OUTER);
        for (int id : {IDC_COMPUTE_WEDGE_INNER_OFFSET, IDC_COMPUTE_WEDGE_INNER_LABEL, IDC_COMPUTE_WEDGE_INNER_UNIT,
                       IDC_COMPUTE_WEDGE_OUTER_OFFSET, IDC_COMPUTE_WEDGE_OUTER_LABEL, IDC_COMPUTE_WEDGE_OUTER_UNIT})
            EXPECT_FALSE(d.Enabled(id)) << id;
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(dialog.m_Data.IsEnabledInnerWedge(), 0);
    EXPECT_EQ(dialog.m_Data.IsEnabledOuterWedge(), 0);
    // A disabled offset is still stored, so switching a wedge off does not lose its value.
    EXPECT_EQ(dialog.m_Data.GetInnerOffset(), 1.5);
    EXPECT_EQ(dialog.m_Data.GetOuterOffset(), 2.5);
    // The label was set on the dialog, not on its data; OK is what carries it across.
    EXPECT_EQ(std::string(dialog.m_Data.GetBoundLabel()), "Rim");
}

TEST_F(WedgePagesTest, AdvancedPageColumnFlagsAndReportSwitch)
{
    struct Case
    {
        int enableReport;
        int flags;
        // Each row stands for one bit, row n for 1 << n. 29 is 1 + 4 + 8 + 16, hence rows 0, 2, 3
        // and 4. 0xFF has eight bits set, but the list has only seven rows.
        std::vector<int> checked;
    } cases[] = {{1, 29, {0, 2, 3, 4}}, {0, 0xFF, {0, 1, 2, 3, 4, 5, 6}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.enableReport);
        CFEMInterfaceWedgeCompAdvancedPropPage page;
        page.m_bEnableReport = c.enableReport;
        page.m_Data.m_nOptions = c.flags;
        page.m_Data.m_nCreateReport = 1;
        page.m_Data.m_strReportFile = "C:\\out\\w.html";
        ModalScript script([&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            DialogDriver p = sheet.Page();
            ListDriver options(p, IDC_COMPUTE_WEDGE_OPTIONS);
            EXPECT_EQ(options.Count(), 7);
            EXPECT_EQ(options.CheckedRows(), c.checked);
            EXPECT_EQ(p.Text(IDC_COMPUTE_WEDGE_REPORT_PATH), "C:\\out\\w.html");
            // Without report support the three report controls are disabled, yet the path is still
            // shown and the create switch keeps its 1 through OK.
            for (int id : {IDC_COMPUTE_WEDGE_CREATE_REPORT, IDC_COMPUTE_WEDGE_REPORT_PATH, IDC_COMPUTE_WEDGE_BROWSE})
                EXPECT_EQ(p.Enabled(id), c.enableReport != 0) << id;
            options.SetCheck(1, true);
            sheet.Ok();
        });
        EXPECT_EQ(RunPage(page), IDOK);
        // Checking row 1 adds bit 2, so 29 becomes 31. In the second case the mask drops bit 7,
        // which has no row, and 0xFF is stored as 0x7F.
        EXPECT_EQ(page.m_Data.m_nOptions, (c.flags | 2) & 0x7F);
        EXPECT_EQ(page.m_Data.m_nCreateReport, 1);
    }
}

TEST_F(WedgePagesTest, AdvancedPagePromptsForAnEmptyPathAndCancelClearsTheSwitch)
{
    CFEMInterfaceWedgeCompAdvancedPropPage page;
    std::string proposed;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        EXPECT_FALSE(p.Enabled(IDC_COMPUTE_WEDGE_REPORT_PATH));
        // The path is empty, so switching the report on opens a file dialog at once. The click
        // returns after that dialog has closed without a chosen file, and the switch is clear
        // again.
        p.Click(IDC_COMPUTE_WEDGE_CREATE_REPORT);
        EXPECT_EQ(p.Checked(IDC_COMPUTE_WEDGE_CREATE_REPORT), 0);
        EXPECT_FALSE(p.Enabled(IDC_COMPUTE_WEDGE_REPORT_PATH));
        sheet.Ok();
    });
    script.Then([&](CWnd* wnd) {
        // Zeroed first, so a failed read leaves an empty string. That lets the code below try the
        // second control when the first yields no name.
        char name[MAX_PATH] = {};
        ::GetDlgItemTextA(AfxGetSafeHwnd(wnd), 0x47c, name, sizeof name);
        if (!name[0])
            ::GetDlgItemTextA(AfxGetSafeHwnd(wnd), 0x480, name, sizeof name);
        proposed = name;
    });
    EXPECT_EQ(RunPage(page), IDOK);
    EXPECT_EQ(script.Opened(), 2);
    EXPECT_EQ(proposed, "Report_wedge.html");
    EXPECT_EQ(page.m_Data.m_nCreateReport, 0);
    // The default column flags, untouched by the abandoned report choice.
    EXPECT_EQ(page.m_Data.m_nOptions, 29);
}

TEST_F(WedgePagesTest, CoefficientPageClass)
{
    for (int initial : {0, 3})
    {
        CFEMInterfaceWedgeCompCoefPropPage page;
        page.m_Data.m_nMethod = initial;
        ModalScript script([&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            DialogDriver p = sheet.Page();
            // Relies on the class buttons having consecutive resource ids, so that the method
            // number can be added to the first one.
            EXPECT_EQ(p.Checked(IDC_COMPUTE_WEDGE_CLASS0 + initial), 1);
            if (initial == 3)
                p.Click(IDC_COMPUTE_WEDGE_CLASS1);
            sheet.Ok();
        });
        EXPECT_EQ(RunPage(page), IDOK);
        // Method 0 passes through OK unedited, while 3 is replaced by the clicked class 1.
        EXPECT_EQ(page.m_Data.m_nMethod, initial == 3 ? 1 : 0);
    }
}

TEST_F(WedgePagesTest, WedgeMainAndCapacitancePagesCarryTheirTabIconsInBothLanguages)
{
    const COLORREF black = RGB(0, 0, 0), yellow = RGB(255, 224, 64), red = RGB(224, 32, 32), blue = RGB(32, 96, 224),
                   white = RGB(255, 255, 255);
    for (const char* file : {"PellwickResENG.dll", "PellwickResRUS.dll"})
    {
        SCOPED_TRACE(file);
        // Loaded before the pages are constructed, because their icons are checked straight after
        // construction without any sheet being shown. The pages are also destroyed before the
        // library at the end of each pass.
        harness::LanguageLibrary library(file);
        ASSERT_TRUE(library.Loaded());
        CFEMInterfaceWedgeCompMainPropPage wedge;
        CFEMInterfaceCapacitanceMainPropPage capacitance;
        for (CPropertyPage* page : {static_cast<CPropertyPage*>(&wedge), static_cast<CPropertyPage*>(&capacitance)})
        {
            // hIcon shares a union with a resource name pointer, so it is a handle only when this
            // flag is set. The flag is therefore checked before the pixels are read.
            EXPECT_NE(page->m_psp.dwFlags & PSP_USEHICON, 0u);
            ASSERT_NE(page->m_psp.hIcon, nullptr);
        }
        // The wedge: an outlined yellow triangle; the capacitor: a red and a blue plate.
        EXPECT_EQ(IconPixel(wedge.m_psp.hIcon, 1, 2), black);
        EXPECT_EQ(IconPixel(wedge.m_psp.hIcon, 3, 10), yellow);
        // White is expected outside the drawn shape, here right of the triangle and below in the
        // corner of the capacitor icon.
        EXPECT_EQ(IconPixel(wedge.m_psp.hIcon, 14, 2), white);
        EXPECT_EQ(IconPixel(capacitance.m_psp.hIcon, 4, 5), red);
        EXPECT_EQ(IconPixel(capacitance.m_psp.hIcon, 4, 10), blue);
        EXPECT_EQ(IconPixel(capacitance.m_psp.hIcon, 0, 0), white);
    }
}
