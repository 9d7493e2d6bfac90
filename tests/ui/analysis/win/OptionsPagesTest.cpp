// The program options pages, the insulation-method option pages and the
// capacitance page, each in the library's property sheet.
#include "AnalysisTestSupport.h"
#include "FEMInterfaceOptionsExtraData.h"
#include "ZeltGlobalData.h"
#include "win/FEMInterfaceCapacitanceMainPropPage.h"
#include "win/FEMInterfaceOptionsMIVITPage.h"
#include "win/FEMInterfaceOptionsMIWeidmannPage.h"
#include "win/FEMInterfaceOptionsMainPage.h"
#include "win/FEMInterfaceProgram2PropPage.h"
#include "win/FEMInterfaceProgramPropPage.h"
#include "win/FEMInterfacePropertySheet.h"

#include "PellwickResource.h"

#include <cstdlib>

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// Shows one page without the Apply button and returns how the sheet ended. The flag has to be set
// before DoModal creates the window. The page belongs to the caller, who reads its members
// afterwards.
INT_PTR RunInHost(CPropertyPage& page)
{
    CFEMInterfacePropertySheet sheet("Options");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    return sheet.DoModal();
}

// Text that does not start with a number reads as 0.
double Number(const DialogDriver& page, int id) { return std::atof(page.Text(id).c_str()); }

// The flat-look flag lives in a process-wide object and the program page writes to it directly, so
// it would leak into later tests. The fixture saves it after the base class has set up and puts it
// back before the base class tears down.
class OptionsPagesTest : public AnalysisDialogTest
{
protected:
    void SetUp() override
    {
        AnalysisDialogTest::SetUp();
        m_flat = CZeltGlobalData::GetInstance()->m_bOfficeXPStyle;
    }
    void TearDown() override
    {
        CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = m_flat;
        AnalysisDialogTest::TearDown();
    }
    int m_flat = 0;
};
} // namespace

TEST_F(OptionsPagesTest, ProgramPageTakesTheFlatLookAtOnceEvenOnCancel)
{
    // The flag and the page's member disagree on purpose. The box must come up checked, which
    // shows that the page follows the flag.
    CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = 1;
    CFEMInterfaceProgramPropPage page;
    page.m_nLanguage = 1;
    page.m_bFlatLook = 0; // replaced by the toolkit's flag
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        EXPECT_EQ(p.Checked(IDC_COMPUTE_PROGRAM_ENGLISH), 1);
        EXPECT_EQ(p.Checked(IDC_COMPUTE_PROGRAM_RUSSIAN), 0);
        EXPECT_EQ(p.Checked(IDC_COMPUTE_PROGRAM_FLAT), 1);
        // The flag changes with the click and not with OK. The language and splash changes that
        // follow are left pending, and the sheet is then cancelled.
        p.Click(IDC_COMPUTE_PROGRAM_FLAT);
        EXPECT_EQ(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle, 0);
        p.Click(IDC_COMPUTE_PROGRAM_RUSSIAN);
        p.SetCheck(IDC_COMPUTE_PROGRAM_SPLASH, 1);
        sheet.Cancel();
    });
    EXPECT_NE(RunInHost(page), IDOK);
    EXPECT_EQ(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle, 0) << "Cancel does not undo the look";

    // A new page picks up the flag as the cancelled sheet left it, so the flat box is now clear.
    // Its language is the page's own default, which shows as Russian.
    CFEMInterfaceProgramPropPage second;
    ModalScript ok([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        EXPECT_EQ(p.Checked(IDC_COMPUTE_PROGRAM_FLAT), 0);
        EXPECT_EQ(p.Checked(IDC_COMPUTE_PROGRAM_RUSSIAN), 1);
        p.Click(IDC_COMPUTE_PROGRAM_ENGLISH);
        p.SetCheck(IDC_COMPUTE_PROGRAM_SPLASH, 1);
        p.SetCheck(IDC_COMPUTE_PROGRAM_FLAT, 1);
        sheet.Ok();
    });
    EXPECT_EQ(RunInHost(second), IDOK);
    EXPECT_EQ(second.m_nLanguage, 1);
    EXPECT_EQ(second.m_bSplashScreen, 1);
    EXPECT_EQ(second.m_bFlatLook, 1);
    EXPECT_EQ(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle, 1);
}

// Row 0 stands for bit 0 and row 1 for bit 1, so the value 2 checks just the second row. Clearing
// both rows of the value 3 must store 0.
TEST_F(OptionsPagesTest, ResultsPageRowsAreTheTwoBits)
{
    struct Case
    {
        int initial;
        std::vector<int> checked;
        bool uncheckAll;
        int afterOk;
    } cases[] = {{0, {}, false, 0}, {3, {0, 1}, false, 3}, {2, {1}, false, 2}, {3, {0, 1}, true, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.initial);
        CFEMInterfaceProgram2PropPage page;
        page.m_nResultsOptions = c.initial;
        ModalScript script([&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            ListDriver rows(sheet.Page(), IDC_COMPUTE_PROGRAM2_LIST);
            EXPECT_EQ(rows.Texts(), (std::vector<std::string>{static_cast<const char*>(Text(62460)),
                                                              static_cast<const char*>(Text(62461))}));
            EXPECT_EQ(rows.CheckedRows(), c.checked);
            if (c.uncheckAll)
                for (int row : {0, 1})
                    rows.SetCheck(row, false);
            sheet.Ok();
        });
        EXPECT_EQ(RunInHost(page), IDOK);
        EXPECT_EQ(page.m_nResultsOptions, c.afterOk);
    }
}

TEST_F(OptionsPagesTest, OptionsMainPageEditsBitsOneFourAndFive)
{
    CFEMInterfaceOptionsMainPage page;
    // The rows stand for 0x1, 0x10 and 0x20, so this value checks rows 0 and 2. The 0x2 has no
    // row. After row 0 is cleared and row 1 checked, OK builds 0x10 + 0x20 = 0x30, and the 0x2 is
    // gone.
    page.m_dwOptions = 0x1 | 0x20 | 0x2;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        ListDriver rows(sheet.Page(), IDC_COMPUTE_OPTIONS_LIST);
        ASSERT_EQ(rows.Count(), 3);
        EXPECT_EQ(rows.CheckedRows(), (std::vector<int>{0, 2}));
        rows.SetCheck(0, false);
        rows.SetCheck(1, true);
        sheet.Ok();
    });
    EXPECT_EQ(RunInHost(page), IDOK);
    EXPECT_EQ(page.m_dwOptions, 0x30u) << "the word is rebuilt from the three rows";
}

TEST_F(OptionsPagesTest, MethodPagesEditTheirBlockAndDefaultsFillOnlyThePage)
{
    CFEMInterfaceOptionsExtraData extra;
    extra.m_VITData.m_dCurve3 = 1.0;
    extra.m_VITData.m_dwSwitch1 = 0;
    CFEMInterfaceOptionsMIVITPage vit;
    // The page works on the block inside the option record through this pointer, so the record
    // must outlive the sheet.
    vit.m_pData = &extra.m_VITData;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        EXPECT_EQ(Number(p, IDC_COMPUTE_VIT_CURVE3), 1.0);
        EXPECT_EQ(p.Checked(IDC_COMPUTE_VIT_SWITCH1), 0);
        // The button fills the controls and leaves the block alone: the field shows 12.8 while the
        // block still has 1.0. The factor is typed after this click, so the defaults do not
        // overwrite it, and OK stores both.
        p.Click(IDC_COMPUTE_VIT_DEFAULTS);
        EXPECT_EQ(Number(p, IDC_COMPUTE_VIT_CURVE3), 12.8);
        EXPECT_EQ(p.Checked(IDC_COMPUTE_VIT_SWITCH1), 1);
        EXPECT_EQ(extra.m_VITData.m_dCurve3, 1.0) << "the block waits for OK";
        p.SetText(IDC_COMPUTE_VIT_FACTOR2, "3.5");
        sheet.Ok();
    });
    EXPECT_EQ(RunInHost(vit), IDOK);
    EXPECT_EQ(extra.m_VITData.m_dCurve3, 12.8);
    EXPECT_EQ(extra.m_VITData.m_dwSwitch1, 1u);
    EXPECT_EQ(extra.m_VITData.m_dFactor2, 3.5);

    // Without a block the page shows the defaults and OK stores nothing.
    CFEMInterfaceOptionsMIWeidmannPage weidmann;
    ModalScript second([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        EXPECT_EQ(Number(p, IDC_COMPUTE_WEIDMANN_CURVE3), 0.37);
        EXPECT_EQ(Number(p, IDC_COMPUTE_WEIDMANN_FACTOR3), 2.3);
        p.SetText(IDC_COMPUTE_WEIDMANN_FACTOR1, "9");
        sheet.Ok();
    });
    EXPECT_EQ(RunInHost(weidmann), IDOK);
    // The 9 typed above had nowhere to go, so the block in the record still equals a newly built
    // one.
    EXPECT_TRUE(extra.m_WeidmannData == CFEMInterfaceOptionsMIWeidmannData());

    CFEMInterfaceOptionsMIWeidmannPage edited;
    edited.m_pData = &extra.m_WeidmannData;
    ModalScript third([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        p.SetCheck(IDC_COMPUTE_WEIDMANN_SWITCH, 1);
        p.SetText(IDC_COMPUTE_WEIDMANN_CURVE1, "-4");
        sheet.Ok();
    });
    EXPECT_EQ(RunInHost(edited), IDOK);
    EXPECT_EQ(extra.m_WeidmannData.m_dwSwitch, 1u);
    EXPECT_EQ(extra.m_WeidmannData.m_dCurve1, -4.0);
    std::vector<BYTE> state;
    // The test stops here if the record cannot be written out, before a byte of it is read by its
    // offset.
    ASSERT_EQ(extra.GetState(state), 1);
    EXPECT_EQ(state[84], 1);
}

TEST_F(OptionsPagesTest, CapacitanceListsDistinctElectrodesAndKeepsTheChecks)
{
    // Six records give three rows. The two spellings of Anode differ in blanks alone and share one
    // row, Ground is left out for its zero value and Wall for its kind, 2. Cathode shows that a
    // negative value counts too. The rows keep the order of the records.
    AddRecord("Anode", 1, 100.0);
    AddRecord(" Anode ", 1, 100.0);
    AddRecord("Ground", 1, 0.0);
    AddRecord("Wall", 2, 5.0);
    CFEMInterfaceBoundCondData* ramp = AddRecord("Ramp", 1, 0.0);
    ramp->AddValue1ord(0.0, 10.0); // linear: zero at one end, still an electrode
    AddRecord("Cathode", 1, -5.0);
    CFEMInterfaceCapacitanceMainPropPage page;
    page.m_BoundData = Records();
    // Checks are restored by label, so the page must find Cathode in row 2 although it is the
    // first label stored.
    page.m_Data.m_Labels = {"Cathode"};
    page.m_Data.m_strReportFile = "C:\\kept.html";
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        ListDriver rows(p, IDC_COMPUTE_CAPACITANCE_LIST);
        EXPECT_EQ(rows.Texts(), (std::vector<std::string>{"Anode", "Ramp", "Cathode"}));
        EXPECT_EQ(rows.CheckedRows(), (std::vector<int>{2}));
        EXPECT_EQ(rows.Images(), (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(rows.ColumnTitle(0), std::string(Text(62018)));
        // The file name is shown but cannot be edited while the report switch is off.
        EXPECT_FALSE(p.Enabled(IDC_COMPUTE_CAPACITANCE_FILE));
        EXPECT_EQ(p.Text(IDC_COMPUTE_CAPACITANCE_FILE), "C:\\kept.html");
        rows.SetCheck(0, true);
        rows.SetCheck(2, false);
        rows.SetCheck(1, true);
        sheet.Ok();
    });
    EXPECT_EQ(RunInHost(page), IDOK);
    // The labels are rebuilt from the checked rows, from top to bottom, and Cathode drops out
    // because its row was cleared.
    ASSERT_EQ(page.m_Data.m_Labels.size(), 2u);
    EXPECT_EQ(std::string(page.m_Data.m_Labels[0]), "Anode");
    EXPECT_EQ(std::string(page.m_Data.m_Labels[1]), "Ramp");
    EXPECT_EQ(page.m_Data.m_nCreateReport, 0);
}

TEST_F(OptionsPagesTest, CapacitanceReportCheckWithoutNamePromptsAndCancelClearsIt)
{
    CFEMInterfaceCapacitanceMainPropPage page;
    std::string proposed;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        // With no file name yet, the click opens the file dialog and comes back after that has
        // closed. No name was chosen, so the check must be gone again and the field stays
        // disabled.
        p.Click(IDC_COMPUTE_CAPACITANCE_REPORT);
        EXPECT_EQ(p.Checked(IDC_COMPUTE_CAPACITANCE_REPORT), 0);
        EXPECT_FALSE(p.Enabled(IDC_COMPUTE_CAPACITANCE_FILE));
        sheet.Ok();
    });
    script.Then([&](CWnd* wnd) {
        char name[MAX_PATH] = {};
        ::GetDlgItemTextA(AfxGetSafeHwnd(wnd), 0x47c, name, sizeof name);
        // The name field has one of two ids, depending on the dialog, so the second is tried when
        // the first gives no text.
        if (!name[0])
            ::GetDlgItemTextA(AfxGetSafeHwnd(wnd), 0x480, name, sizeof name);
        proposed = name;
    });
    EXPECT_EQ(RunInHost(page), IDOK);
    // The sheet and the file dialog, one of each, so the prompt came up just once.
    EXPECT_EQ(script.Opened(), 2);
    EXPECT_EQ(proposed, "CapReport.html");
    EXPECT_EQ(page.m_Data.m_nCreateReport, 0);
}

TEST_F(OptionsPagesTest, CapacitanceBrowseTakesTheChosenPathAndSetsTheSwitch)
{
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    // GetTempPath ends its result with a backslash, so the name can be appended directly. A file
    // left there earlier is deleted, so the dialog has no existing file to ask about.
    const std::string path = std::string(folder) + "capacitance-choice.html";
    ::DeleteFileA(path.c_str());
    CFEMInterfaceCapacitanceMainPropPage page;
    page.m_Data.m_strReportFile = "Earlier.html";
    std::string proposed;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        p.Click(IDC_COMPUTE_CAPACITANCE_BROWSE);
        EXPECT_EQ(p.Checked(IDC_COMPUTE_CAPACITANCE_REPORT), 1);
        EXPECT_TRUE(p.Enabled(IDC_COMPUTE_CAPACITANCE_FILE));
        sheet.Ok();
    });
    script.Then([&](CWnd* wnd) {
        HWND dialog = AfxGetSafeHwnd(wnd);
        int nameId = 0x47c;
        char name[MAX_PATH] = {};
        // GetDlgItemText returns 0 when it copies no text, which covers a missing control. The id
        // that is settled here is used again below to write the new path.
        if (!::GetDlgItemTextA(dialog, nameId, name, sizeof name))
            nameId = 0x480, ::GetDlgItemTextA(dialog, nameId, name, sizeof name);
        // The proposed name is read before it is replaced. OK is posted and not sent, so this
        // script can finish before the dialog handles it and closes.
        proposed = name;
        ::SetDlgItemTextA(dialog, nameId, path.c_str());
        ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(RunInHost(page), IDOK);
    EXPECT_EQ(proposed, "Earlier.html");
    EXPECT_EQ(page.m_Data.m_nCreateReport, 1);
    // Windows paths do not depend on case, so a difference in case between the path typed and the
    // path returned is accepted.
    EXPECT_STRCASEEQ(static_cast<const char*>(page.m_Data.m_strReportFile), path.c_str());
}
