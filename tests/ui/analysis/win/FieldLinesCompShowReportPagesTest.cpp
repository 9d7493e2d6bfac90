// The show and report pages of the field-line computation in a sheet.
#include "FieldLinesCompTestSupport.h"
#include "TempFolder.h"
#include "win/FEMInterfaceFieldLinesCompReportPropPage.h"
#include "win/FEMInterfaceFieldLinesCompShowPropPage.h"

#include "PellwickResource.h"

#include <dlgs.h>

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
using FieldLinesCompShowReportPagesTest = FieldLinesCompTest;

// The enabled state of the show page's controls, in two groups that switch together: the value
// with its label and unit, and the count with its label and spin button.
struct Enabled
{
    bool value, valueLabel, valueUnit, count, countLabel, spin;
};

// The values are matched to the members by position, so the order here must follow the order in
// the struct.
Enabled ReadEnabled(const DialogDriver& p)
{
    return {p.Enabled(IDC_ANALYSIS_FL_VALUE),       p.Enabled(IDC_ANALYSIS_FL_VALUE_LABEL),
            p.Enabled(IDC_ANALYSIS_FL_VALUE_UNIT),  p.Enabled(IDC_ANALYSIS_FL_COUNT),
            p.Enabled(IDC_ANALYSIS_FL_COUNT_LABEL), p.Enabled(IDC_ANALYSIS_FL_COUNT_SPIN)};
}

// Asks an open file dialog for the name in its edit box. The window must be the file dialog
// itself, as other windows do not know this message.
std::string FileSpec(CWnd* wnd)
{
    char text[MAX_PATH] = {};
    ::SendMessageA(AfxGetSafeHwnd(wnd), CDM_GETSPEC, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

// Reads the caption of a window, cut at 255 characters if it is longer.
std::string WindowTitle(CWnd* wnd)
{
    char text[256] = {};
    ::GetWindowTextA(AfxGetSafeHwnd(wnd), text, sizeof text);
    return text;
}
} // namespace

TEST_F(FieldLinesCompShowReportPagesTest, ShowPageEnablesByModeAndKeepsValues)
{
    struct Case
    {
        int mode;
        bool value;
        bool count;
    };
    // Mode 0 needs neither input, mode 1 uses the value, and modes 2 and 3 use the count.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        CFEMInterfaceFieldLinesCompShowPropPage page;
        page.m_UnitsData.m_nVoltageUnits = 1;
        page.m_UnitsData.m_nLengthUnits = 2;
        page.m_Data.m_nShow = 0;
        page.m_Data.m_nDisplay = 5;
        page.m_Data.m_nShowMode = c.mode;
        page.m_Data.m_nCount = 42;
        // 1/7 has no short decimal form, so a value read back from the shown text would differ
        // from it.
        page.m_Data.m_dThreshold = 1.0 / 7.0;
        // Taken before the sheet opens, so that OK without edits can be compared with the whole
        // data.
        const CFEMInterfaceFieldLinesCompShowData before(&page.m_Data);
        Enabled seen = {};
        std::vector<std::string> kinds, modes;
        // -2 and -1 mark values that were not read; neither is an expected result.
        int kind = -2, mode = -2, spinPos = -1;
        std::string units, count;
        CFEMInterfacePropertySheet sheet("Field Lines");
        sheet.AddPage(&page);
        ModalScript script([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            DialogDriver p = driver.Page();
            seen = ReadEnabled(p);
            kinds = p.ComboItems(IDC_ANALYSIS_FL_KIND);
            modes = p.ComboItems(IDC_ANALYSIS_FL_SHOW_MODE);
            kind = p.ComboSelection(IDC_ANALYSIS_FL_KIND);
            mode = p.ComboSelection(IDC_ANALYSIS_FL_SHOW_MODE);
            units = p.Text(IDC_ANALYSIS_FL_VALUE_UNIT);
            count = p.Text(IDC_ANALYSIS_FL_COUNT);
            // The message returns the position in the low word and an error flag in the high word,
            // so only the low word is compared with 42.
            spinPos = LOWORD(::SendMessageA(p.Item(IDC_ANALYSIS_FL_COUNT_SPIN), UDM_GETPOS, 0, 0));
            driver.Ok();
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(seen.value, c.value);
        EXPECT_EQ(seen.valueLabel, c.value);
        EXPECT_EQ(seen.valueUnit, c.value);
        EXPECT_EQ(seen.count, c.count);
        EXPECT_EQ(seen.countLabel, c.count);
        EXPECT_EQ(seen.spin, c.count);
        EXPECT_EQ(kinds, (std::vector<std::string>{flc::Text(IDS_ANALYSIS_FL_KIND0), flc::Text(IDS_ANALYSIS_FL_KIND1),
                                                   flc::Text(IDS_ANALYSIS_FL_KIND2), flc::Text(IDS_ANALYSIS_FL_KIND3),
                                                   flc::Text(IDS_ANALYSIS_FL_KIND4), flc::Text(IDS_ANALYSIS_FL_KIND5)}));
        EXPECT_EQ(modes.size(), 4u);
        EXPECT_EQ(modes[0], flc::Text(IDS_ANALYSIS_FL_MODE0));
        EXPECT_EQ(kind, 5);
        EXPECT_EQ(mode, c.mode);
        // The expected unit is voltage per length, built from the page's own units data, so the
        // test does not depend on fixed unit names.
        EXPECT_EQ(units, std::string(page.m_UnitsData.GetVoltageUnitsString(-1)) + "/" +
                             static_cast<const char*>(page.m_UnitsData.GetLengthUnitsString(-1)));
        EXPECT_EQ(count, "42");
        EXPECT_EQ(spinPos, 42);
        EXPECT_TRUE(page.m_Data == before) << "OK without edits";
        EXPECT_EQ(page.m_Data.m_dThreshold, 1.0 / 7.0);
    }
}

TEST_F(FieldLinesCompShowReportPagesTest, ShowPageTakesTheUsersChoices)
{
    CFEMInterfaceFieldLinesCompShowPropPage page;
    page.m_Data.SetDefault();
    Enabled afterMode = {};
    CFEMInterfacePropertySheet sheet("Field Lines");
    sheet.AddPage(&page);
    ModalScript script([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        DialogDriver p = driver.Page();
        // Chosen first, so that the enabled state is read right after the mode change and before
        // other edits.
        p.SelectCombo(IDC_ANALYSIS_FL_SHOW_MODE, 2);
        afterMode = ReadEnabled(p);
        p.SelectCombo(IDC_ANALYSIS_FL_KIND, 1);
        p.SetText(IDC_ANALYSIS_FL_COUNT, "250");
        // Mode 2 disables the value edit, but its text is still read on OK: 3.5 must be stored
        // although the mode does not use it.
        p.SetText(IDC_ANALYSIS_FL_VALUE, "3.5");
        p.Click(IDC_ANALYSIS_FL_SWITCH);
        driver.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_FALSE(afterMode.value);
    EXPECT_TRUE(afterMode.count);
    EXPECT_EQ(page.m_Data.m_nShowMode, 2);
    EXPECT_EQ(page.m_Data.m_nDisplay, 1);
    EXPECT_EQ(page.m_Data.m_nCount, 250) << "only the spin button keeps to 0..100";
    EXPECT_EQ(page.m_Data.m_dThreshold, 3.5);
    EXPECT_EQ(page.m_Data.m_nShow, 0);

    // The second half makes its edits on a new page and ends with Cancel, so nothing from the
    // first run can affect the result.
    CFEMInterfaceFieldLinesCompShowPropPage cancelled;
    cancelled.m_Data.SetDefault();
    CFEMInterfacePropertySheet second("Field Lines");
    second.AddPage(&cancelled);
    ModalScript again([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        DialogDriver p = driver.Page();
        p.SelectCombo(IDC_ANALYSIS_FL_SHOW_MODE, 1);
        p.SetText(IDC_ANALYSIS_FL_VALUE, "9");
        driver.Cancel();
    });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    // Built separately from the page, so this also shows that the page's data still equals fresh
    // defaults.
    CFEMInterfaceFieldLinesCompShowData defaults;
    defaults.SetDefault();
    EXPECT_TRUE(cancelled.m_Data == defaults);
}

TEST_F(FieldLinesCompShowReportPagesTest, ReportPageRowsFromMasksAndOtherBitsCleared)
{
    CFEMInterfaceFieldLinesCompReportPropPage page;
    page.m_Data.m_nCreateReport = 1;
    page.m_Data.m_strReportFile = "C:\\out\\lines.html";
    page.m_Data.m_nTotalTable = 0;
    // The list has eight rows for bits 0 to 7. 0x1A5 is binary 1 1010 0101: read from the low bit,
    // the rows show 1, 0, 1, 0, 0, 1, 0, 1. Bit 8 has no row and is dropped on OK, which leaves
    // 0xA5.
    page.m_Data.m_nTotalColumns = 0x1A5;
    page.m_Data.m_nSingleTable = 1;
    // Nine rows here, so the low nine of the eleven set bits are shown and 0x1FF is stored.
    page.m_Data.m_nSingleColumns = 0x7FF;
    std::vector<int> totalChecks, singleChecks;
    std::vector<std::string> totalRows;
    // Each flag starts with the opposite of its expected value, so a read that did not happen is
    // noticed.
    bool fileEnabled = false, totalEnabled = true, singleEnabled = false, totalAfterClick = false;
    std::string path;
    CFEMInterfacePropertySheet sheet("Field Lines");
    sheet.AddPage(&page);
    ModalScript script([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        DialogDriver p = driver.Page();
        totalChecks = flc::Checks(p.Item(IDC_ANALYSIS_FL_TOTAL_COLUMNS));
        singleChecks = flc::Checks(p.Item(IDC_ANALYSIS_FL_SINGLE_COLUMNS));
        totalRows = flc::Rows(p.Item(IDC_ANALYSIS_FL_TOTAL_COLUMNS));
        fileEnabled = p.Enabled(IDC_ANALYSIS_FL_REPORT_FILE);
        totalEnabled = p.Enabled(IDC_ANALYSIS_FL_TOTAL_COLUMNS);
        singleEnabled = p.Enabled(IDC_ANALYSIS_FL_SINGLE_COLUMNS);
        path = p.Text(IDC_ANALYSIS_FL_REPORT_FILE);
        p.Click(IDC_ANALYSIS_FL_TOTAL);
        totalAfterClick = p.Enabled(IDC_ANALYSIS_FL_TOTAL_COLUMNS);
        // Switches the table off again, so that OK stores the same 0 as at the start. The column
        // mask must be kept even though its list is disabled then.
        p.Click(IDC_ANALYSIS_FL_TOTAL);
        driver.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(totalChecks, (std::vector<int>{1, 0, 1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(singleChecks, std::vector<int>(9, 1));
    // Stops the test on a wrong number of rows, because row 7 is read below.
    ASSERT_EQ(totalRows.size(), 8u);
    EXPECT_EQ(totalRows[0], flc::Text(IDS_ANALYSIS_FL_TOTAL_COLUMN0));
    EXPECT_EQ(totalRows[7], flc::Text(IDS_ANALYSIS_FL_TOTAL_COLUMN0 + 7));
    EXPECT_TRUE(fileEnabled);
    EXPECT_FALSE(totalEnabled);
    EXPECT_TRUE(singleEnabled);
    EXPECT_TRUE(totalAfterClick);
    EXPECT_EQ(path, "C:\\out\\lines.html");
    EXPECT_EQ(page.m_Data.m_nTotalColumns, 0xA5);
    EXPECT_EQ(page.m_Data.m_nSingleColumns, 0x1FF);
    EXPECT_EQ(page.m_Data.m_nCreateReport, 1);
    EXPECT_EQ(page.m_Data.m_nTotalTable, 0);
    EXPECT_STREQ(page.m_Data.m_strReportFile, "C:\\out\\lines.html");
}

TEST_F(FieldLinesCompShowReportPagesTest, CreatingAReportWithoutPathAsksForOne)
{
    struct Case
    {
        const char* name;
        bool choose;
    };
    // Both rounds click the same box; they differ only in how the file dialog ends.
    for (const Case& c : {Case{"cancelled", false}, Case{"chosen", true}})
    {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string target = folder.File("lines.html");
        CFEMInterfaceFieldLinesCompReportPropPage page;
        page.m_Data.SetDefault();
        std::string offered, title;
        int checkedAfter = -1;
        bool editEnabledAfter = true;
        std::string pathAfter;
        CFEMInterfacePropertySheet sheet("Field Lines");
        sheet.AddPage(&page);
        ModalScript script([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            DialogDriver p = driver.Page();
            // Checking the box opens the file dialog. The reads below must see what that dialog
            // left behind: the box cleared again after a cancel, or checked with the chosen path.
            p.Click(IDC_ANALYSIS_FL_CREATE_REPORT);
            checkedAfter = p.Checked(IDC_ANALYSIS_FL_CREATE_REPORT);
            editEnabledAfter = p.Enabled(IDC_ANALYSIS_FL_REPORT_FILE);
            pathAfter = p.Text(IDC_ANALYSIS_FL_REPORT_FILE);
            driver.Ok();
        });
        // Answers the file dialog. The name field can be a combo box (cmb13) or a plain edit
        // (edt1) depending on the dialog's style, so the path is sent to both. OK is posted and
        // not sent, so this step can return before the dialog handles it.
        script.Then([&](CWnd* wnd) {
            offered = FileSpec(wnd);
            title = WindowTitle(wnd);
            // Leaves without choosing a file; the test expects the same result as a cancelled
            // dialog.
            if (!c.choose)
                return;
            ::SendMessageA(AfxGetSafeHwnd(wnd), CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(target.c_str()));
            ::SendMessageA(AfxGetSafeHwnd(wnd), CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(target.c_str()));
            ::PostMessageA(AfxGetSafeHwnd(wnd), WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(script.Opened(), 2);
        EXPECT_EQ(offered, "Report.html");
        EXPECT_EQ(title, flc::Text(IDS_ANALYSIS_FL_REPORT_TITLE));
        // The box, the edit and the stored flag must agree: a report is switched on only together
        // with a path.
        EXPECT_EQ(checkedAfter, c.choose ? 1 : 0);
        EXPECT_EQ(editEnabledAfter, c.choose);
        EXPECT_EQ(page.m_Data.m_nCreateReport, c.choose ? 1 : 0);
        if (c.choose)
        {
            EXPECT_EQ(pathAfter, target);
            EXPECT_STREQ(page.m_Data.m_strReportFile, target.c_str());
        }
        else
            EXPECT_TRUE(page.m_Data.m_strReportFile.IsEmpty());
    }
}

TEST_F(FieldLinesCompShowReportPagesTest, BrowsingOffersTheCurrentPath)
{
    CFEMInterfaceFieldLinesCompReportPropPage page;
    // The report starts switched on with a path, so the last checks can tell a cleared flag from
    // one that was never set.
    page.m_Data.m_nCreateReport = 1;
    page.m_Data.m_strReportFile = "C:\\nowhere\\old.html";
    std::string offered;
    CFEMInterfacePropertySheet sheet("Field Lines");
    sheet.AddPage(&page);
    ModalScript script([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        DialogDriver p = driver.Page();
        p.Click(IDC_ANALYSIS_FL_REPORT_BROWSE);
        driver.Ok();
    });
    // Only reads the offered name and chooses nothing, so the file dialog ends without a new path.
    script.Then([&](CWnd* wnd) { offered = FileSpec(wnd); });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The file dialog gives the name without its folder, so the full path is reduced to
    // "old.html".
    EXPECT_EQ(offered, "old.html");
    EXPECT_EQ(page.m_Data.m_nCreateReport, 0) << "cancelling the file dialog switches the report off";
    // Only the flag is cleared; the old path stays stored.
    EXPECT_STREQ(page.m_Data.m_strReportFile, "C:\\nowhere\\old.html");
}
