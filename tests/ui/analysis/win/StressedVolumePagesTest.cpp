// The stressed-volume pages and entry dialog driven as a user would.
#include "AnalysisTestSupport.h"
#include "win/FEMInterfaceStressedVolumeCompAdvancedPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompCoefPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompMainPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompReportPropPage.h"
#include "win/FEMInterfaceStressedVolumeDlg.h"
#include "ZeltTreePropSheet.h"

#include "PellwickResource.h"

#include <algorithm>
#include <cstdlib>
#include <dlgs.h>

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// Drives the page that picks boundaries, its companion pages and the entry dialog from scripts
// that run inside their modal loops. A test adds boundary records, gives the page its starting
// entries and runs it in a sheet; scripts queued with Then serve the dialogs the first script
// causes to open, in the order they open. Boundaries and entries are matched by name. The results
// are read from the page's data after the sheet has returned, in the order its entry list had.
class StressedVolumePagesTest : public AnalysisDialogTest
{
protected:
    // The left bound doubles as a mark: when two entries share a name, it tells which of them was
    // kept.
    static CFEMInterfaceStressedVolumeData Entry(const char* name, double left = 0.0)
    {
        CFEMInterfaceStressedVolumeData entry;
        entry.SetBoundLabel(name);
        entry.SetLeftBound(left);
        return entry;
    }
    // The entry dialog: trim on, four bounds typed, OK.
    static ModalScript::Script FillEntry(const char* left)
    {
        // Keeps the pointer, not the characters, so the text must still exist when the dialog
        // opens; the callers pass string literals. Only the left and top bounds are typed, and
        // right and bottom keep what the dialog had.
        return [left](CWnd* wnd) {
            DialogDriver dialog(wnd);
            // Trim goes on first, because the bound edits are disabled until then.
            dialog.SetCheck(IDC_COMPUTE_VOLUME_TRIM, 1);
            dialog.SetText(IDC_COMPUTE_VOLUME_LEFT, left);
            dialog.SetText(IDC_COMPUTE_VOLUME_TOP, "2.5");
            dialog.Click(IDOK);
        };
    }
    static ModalScript::Script CancelDialog()
    {
        return [](CWnd* wnd) { DialogDriver(wnd).Click(IDCANCEL); };
    }
};
} // namespace

TEST_F(StressedVolumePagesTest, OpeningKeepsKnownDistinctEntriesAndOkWritesThemSorted)
{
    AddRecord("Beta");
    AddRecord("Alpha", 0);
    AddRecord("Beta", 4);
    AddRecord("  ");
    CFEMInterfaceStressedVolumeCompMainPropPage page;
    page.m_BoundData = Records();
    // Of the five entries two remain: "Gone" has no record, the second Beta repeats a name, and
    // the blank one is dropped like the blank record.
    for (const auto& entry : {Entry("Beta", 1.0), Entry("Gone"), Entry("Alpha"), Entry("Beta", 2.0), Entry("  ")})
        page.m_MainData.m_StressedVolumes.push_back(entry);
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        ListDriver bounds(sheet.Page(), IDC_COMPUTE_VOLUME_BOUNDS);
        ListDriver entries(sheet.Page(), IDC_COMPUTE_VOLUME_ENTRIES);
        // Four records give two rows: the repeated Beta and the blank name are left out, and the
        // first Beta decides the icon.
        EXPECT_EQ(bounds.Texts(), (std::vector<std::string>{"Beta", "Alpha"}));
        // Beta is fixed-potential (icon 3), Alpha has no condition (icon 0); both chosen: + 5.
        EXPECT_EQ(bounds.Images(), (std::vector<int>{8, 5}));
        EXPECT_EQ(entries.Texts(), (std::vector<std::string>{"Beta", "Alpha"}));
        EXPECT_EQ(entries.Images(), (std::vector<int>{3, 3}));
        EXPECT_EQ(bounds.ColumnTitle(0), std::string(Text(IDS_COMPUTE_VOLUME_BOUNDS)));
        EXPECT_EQ(entries.ColumnTitle(0), std::string(Text(IDS_COMPUTE_VOLUME_ENTRIES)));
        sheet.Ok();
    });
    EXPECT_EQ(RunPage(page), IDOK);
    // The list shows the rows as they were added; OK keeps the list's order and drops the rest.
    EXPECT_EQ(Names(page.m_MainData.m_StressedVolumes), (std::vector<std::string>{"Beta", "Alpha"}));
    // 1.0 marks the first Beta entry; the one with 2.0 was dropped as the duplicate.
    EXPECT_EQ(page.m_MainData.m_StressedVolumes[0].GetLeftBound(), 1.0);
}

TEST_F(StressedVolumePagesTest, AddingOpensOneDialogPerNewBoundary)
{
    AddRecord("A");
    AddRecord("B");
    AddRecord("C");
    AddRecord("D");
    CFEMInterfaceStressedVolumeCompMainPropPage page;
    page.m_BoundData = Records();
    page.m_MainData.m_StressedVolumes.push_back(Entry("D", 7.0));
    std::vector<std::string> labels;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        ListDriver bounds(p, IDC_COMPUTE_VOLUME_BOUNDS);
        ListDriver entries(p, IDC_COMPUTE_VOLUME_ENTRIES);
        // The button states are brought up to date during idle processing, so an idle pass has to
        // come before the check.
        p.KickIdle();
        EXPECT_FALSE(p.Enabled(IDC_COMPUTE_VOLUME_ADD));
        EXPECT_FALSE(p.Enabled(IDC_COMPUTE_VOLUME_REMOVE));
        // Selected out of order on purpose: the dialogs still come in list order, A, B, C. D
        // already has an entry and opens none.
        bounds.Select({"C", "A", "B", "D"});
        p.KickIdle();
        EXPECT_TRUE(p.Enabled(IDC_COMPUTE_VOLUME_ADD));
        // The click returns only after the nested dialogs have closed, so the checks that follow
        // see the final lists.
        p.Click(IDC_COMPUTE_VOLUME_ADD);
        // New rows follow the present ones; the list is sorted only once a header was clicked.
        EXPECT_EQ(entries.Texts(), (std::vector<std::string>{"D", "A", "C"}));
        // D was among the chosen boundaries but already had an entry, so its present row ends up
        // selected.
        EXPECT_EQ(entries.SelectedTexts(), (std::vector<std::string>{"D"}));
        // B keeps its plain icon 3 because its dialog was cancelled; A and C are now chosen and D
        // was before, so they show 3 + 5 = 8.
        EXPECT_EQ(bounds.Images(), (std::vector<int>{8, 3, 8, 8}));
        sheet.Ok();
    });
    // One script per expected dialog, in opening order: A gets 1, B is cancelled, C gets 3. They
    // run later, inside RunPage, so left is captured by value and only labels by reference.
    for (const char* left : {"1", "cancel", "3"})
    {
        if (std::string(left) == "cancel")
            script.Then(CancelDialog());
        else
            script.Then([&labels, left](CWnd* wnd) {
                DialogDriver dialog(wnd);
                labels.push_back(dialog.Text(IDC_COMPUTE_VOLUME_LEFT_UNIT));
                // A new entry starts with trim off, so this has to be checked before FillEntry
                // switches it on.
                EXPECT_FALSE(dialog.Enabled(IDC_COMPUTE_VOLUME_LEFT));
                EXPECT_FALSE(dialog.Enabled(IDC_COMPUTE_VOLUME_TOP_UNIT));
                // FillEntry only builds a script; the second pair of parentheses runs it on this
                // dialog at once.
                FillEntry(left)(wnd);
            });
    }
    EXPECT_EQ(RunPage(page), IDOK);
    // The sheet itself and three entry dialogs.
    EXPECT_EQ(script.Opened(), 4);
    EXPECT_EQ(script.LeftOpen(), 0);
    const auto& volumes = page.m_MainData.m_StressedVolumes;
    ASSERT_EQ(Names(volumes), (std::vector<std::string>{"D", "A", "C"}));
    EXPECT_EQ(volumes[1].GetLeftBound(), 1.0);
    EXPECT_EQ(volumes[1].IsEnabledTrim(), 1);
    EXPECT_EQ(volumes[1].GetTopBound(), 2.5);
    EXPECT_EQ(volumes[2].GetLeftBound(), 3.0);
    // The entry that was there before keeps its own bound and its place at the front.
    EXPECT_EQ(volumes[0].GetLeftBound(), 7.0);
    // Two labels, from A and C, as the script that cancels B records none. Both show the unit
    // string that a default units object returns.
    EXPECT_EQ(labels, (std::vector<std::string>(2, static_cast<const char*>(CFEMInterfaceGlobalUnitsData()
                                                                               .GetLengthUnitsString(-1)))));
}

TEST_F(StressedVolumePagesTest, EditingNeedsExactlyOneSelectedRowAndRemovingDropsTheEntry)
{
    AddRecord("A");
    AddRecord("B");
    CFEMInterfaceStressedVolumeCompMainPropPage page;
    page.m_BoundData = Records();
    page.m_MainData.m_StressedVolumes = {Entry("A", 1.0), Entry("B", 2.0)};
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        ListDriver entries(p, IDC_COMPUTE_VOLUME_ENTRIES);
        entries.Select({"A", "B"});
        entries.DoubleClick(); // two rows: nothing
        entries.Select({});
        entries.DoubleClick(); // none: nothing
        entries.Select({"B"});
        entries.DoubleClick(); // the dialog below
        // B's dialog was confirmed and its row now shows icon 1, while the untouched A keeps 3.
        EXPECT_EQ(entries.Images(), (std::vector<int>{3, 1}));
        entries.Select({"A"});
        p.KickIdle();
        EXPECT_TRUE(p.Enabled(IDC_COMPUTE_VOLUME_REMOVE));
        p.Click(IDC_COMPUTE_VOLUME_REMOVE);
        EXPECT_EQ(entries.Texts(), (std::vector<std::string>{"B"}));
        // Removing the entry frees its boundary: A falls back from 8 to 3, and B is still chosen.
        EXPECT_EQ(ListDriver(p, IDC_COMPUTE_VOLUME_BOUNDS).Images(), (std::vector<int>{3, 8}));
        sheet.Ok();
    });
    // Queued before the sheet runs. It serves the only entry dialog, opened by the double click on
    // B.
    script.Then([](CWnd* wnd) {
        DialogDriver dialog(wnd);
        // Compared as a number, so the way the edit formats 2.0 does not matter.
        EXPECT_EQ(std::atof(dialog.Text(IDC_COMPUTE_VOLUME_LEFT).c_str()), 2.0);
        dialog.SetText(IDC_COMPUTE_VOLUME_RIGHT, "9");
        dialog.Click(IDOK);
    });
    EXPECT_EQ(RunPage(page), IDOK);
    // The sheet and one dialog. The double clicks with two rows and with none selected opened
    // nothing, or the count would be higher.
    EXPECT_EQ(script.Opened(), 2);
    ASSERT_EQ(Names(page.m_MainData.m_StressedVolumes), (std::vector<std::string>{"B"}));
    EXPECT_EQ(page.m_MainData.m_StressedVolumes[0].GetRightBound(), 9.0);
    // The left bound was not edited and must come back from the dialog unchanged next to the new
    // right bound.
    EXPECT_EQ(page.m_MainData.m_StressedVolumes[0].GetLeftBound(), 2.0);
}

TEST_F(StressedVolumePagesTest, EntryDialogStoresDisabledBoundsAndRefusesText)
{
    CFEMInterfaceStressedVolumeDlg dialog;
    // With trim on from the start the bounds are enabled, so the text can be typed before the
    // switch goes off.
    dialog.m_Data.EnableTrim(1);
    dialog.m_Data.SetBottomBound(-4.0);
    dialog.m_strBoundLabel = "Named";
    dialog.m_strUnits = "mm";
    harness::BoxCapture boxes;
    ModalScript script([](CWnd* wnd) {
        DialogDriver d(wnd);
        EXPECT_EQ(d.Checked(IDC_COMPUTE_VOLUME_TRIM), 1);
        EXPECT_TRUE(d.Enabled(IDC_COMPUTE_VOLUME_BOTTOM));
        EXPECT_EQ(d.Text(IDC_COMPUTE_VOLUME_TOP_UNIT), "mm");
        d.SetText(IDC_COMPUTE_VOLUME_RIGHT, "x");
        d.Click(IDOK); // refused: the dialog stays
        EXPECT_TRUE(d.Exists());
        d.SetText(IDC_COMPUTE_VOLUME_RIGHT, "1e3");
        // Trim is switched off after the bound was typed. The edits become disabled, yet OK still
        // stores 1e3 as 1000 and keeps the bottom bound -4.
        d.Click(IDC_COMPUTE_VOLUME_TRIM);
        for (int id : {IDC_COMPUTE_VOLUME_LEFT, IDC_COMPUTE_VOLUME_RIGHT, IDC_COMPUTE_VOLUME_BOTTOM,
                       IDC_COMPUTE_VOLUME_TOP, IDC_COMPUTE_VOLUME_LEFT_LABEL, IDC_COMPUTE_VOLUME_TOP_UNIT})
            EXPECT_FALSE(d.Enabled(id)) << id;
        d.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Only the OK with "x" raised a box; the second one passed quietly.
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(dialog.m_Data.IsEnabledTrim(), 0);
    EXPECT_EQ(dialog.m_Data.GetRightBound(), 1000.0);
    EXPECT_EQ(dialog.m_Data.GetBottomBound(), -4.0);
    // The dialog copies the label it was given into the entry, which is what ties the entry to its
    // boundary.
    EXPECT_EQ(std::string(dialog.m_Data.GetBoundLabel()), "Named");
}

TEST_F(StressedVolumePagesTest, AdvancedFlagsLoseTheBitsAboveFour)
{
    struct Case
    {
        int flags;
        std::vector<int> checked;
        int afterOk;
    } cases[] = {{1, {0}, 1}, {0x3F5, {0, 2, 4}, 0x15}, {0, {}, 0}};
    // Each row of the list stands for one bit, row 0 for bit 0. 0x3F5 has bits 0, 2, 4 and 5 to 9
    // set: the first three appear as checks, the others have no row, and OK writes back 0x15.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.flags);
        CFEMInterfaceStressedVolumeCompAdvancedPropPage page;
        page.m_Data.m_nOptions = c.flags;
        ModalScript script([&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            ListDriver options(sheet.Page(), IDC_COMPUTE_VOLUME_OPTIONS);
            EXPECT_EQ(options.Count(), 5);
            EXPECT_EQ(options.Text(3), std::string(Text(62425)));
            EXPECT_EQ(options.CheckedRows(), c.checked);
            sheet.Ok();
        });
        EXPECT_EQ(RunPage(page), IDOK);
        EXPECT_EQ(page.m_Data.m_nOptions, c.afterOk);
    }
    // Checks changed, then Cancel: the page's data is as it was.
    CFEMInterfaceStressedVolumeCompAdvancedPropPage page;
    // A new page starts with the value 1, so row 0 is checked when the sheet opens. Both edits
    // would change the data if Cancel let them through.
    ModalScript cancel([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        ListDriver options(sheet.Page(), IDC_COMPUTE_VOLUME_OPTIONS);
        options.SetCheck(0, false);
        options.SetCheck(4, true);
        sheet.Cancel();
    });
    EXPECT_NE(RunPage(page), IDOK);
    EXPECT_EQ(page.m_Data.m_nOptions, 1);
    // The same page is opened again and the same edits are confirmed: bit 0 goes, bit 4 comes, and
    // the result is 0x10.
    ModalScript edit([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        ListDriver options(sheet.Page(), IDC_COMPUTE_VOLUME_OPTIONS);
        options.SetCheck(0, false);
        options.SetCheck(4, true);
        sheet.Ok();
    });
    EXPECT_EQ(RunPage(page), IDOK);
    EXPECT_EQ(page.m_Data.m_nOptions, 0x10);
}

TEST_F(StressedVolumePagesTest, CoefficientPageDefaultsAndResetKey)
{
    // The stored set shows when the defaults step in. With the last three coefficients zero the
    // whole set is replaced, even a first one of 3.0 and even while the coefficients are hidden. A
    // second coefficient of 1.0 is enough to keep all four, zeros included.
    struct Case
    {
        int showCoefs;
        double coefs[4];
        std::vector<double> stored;
    } cases[] = {
        {1, {3.0, 0.0, 0.0, 0.0}, {0.8, 8.055, 7.0, 2.097}},
        {0, {3.0, 0.0, 0.0, 0.0}, {0.8, 8.055, 7.0, 2.097}},
        {1, {3.0, 1.0, 0.0, 0.0}, {3.0, 1.0, 0.0, 0.0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.coefs[1]);
        CFEMInterfaceStressedVolumeCompCoefPropPage page;
        page.m_bShowCoefs = c.showCoefs;
        page.m_Data.m_nMethod = 2;
        page.m_Data.m_dCoef1 = c.coefs[0];
        page.m_Data.m_dCoef2 = c.coefs[1];
        page.m_Data.m_dCoef3 = c.coefs[2];
        page.m_Data.m_dCoef4 = c.coefs[3];
        ModalScript script([&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            DialogDriver p = sheet.Page();
            EXPECT_EQ(p.Checked(IDC_COMPUTE_VOLUME_CLASS2), 1);
            // The page has two modes that exclude each other: with the coefficients shown the
            // class buttons are disabled, and with the classes usable the coefficients are hidden.
            EXPECT_EQ(p.Enabled(IDC_COMPUTE_VOLUME_CLASS0), !c.showCoefs);
            EXPECT_EQ(p.Enabled(IDC_COMPUTE_VOLUME_CLASS_FRAME), !c.showCoefs);
            for (int id : {IDC_COMPUTE_VOLUME_COEF1, IDC_COMPUTE_VOLUME_COEF4, IDC_COMPUTE_VOLUME_COEF_LABEL,
                           IDC_COMPUTE_VOLUME_COEF_FRAME2})
                EXPECT_EQ(p.Visible(id), c.showCoefs != 0) << id;
            EXPECT_EQ(std::atof(p.Text(IDC_COMPUTE_VOLUME_COEF2).c_str()), c.stored[1]);
            // The class can change only in the mode where its buttons are enabled. There it goes
            // from 2 to 4, while coefficient mode must leave it at 2.
            if (!c.showCoefs)
                p.Click(IDC_COMPUTE_VOLUME_CLASS4);
            sheet.Ok();
        });
        EXPECT_EQ(RunPage(page), IDOK);
        EXPECT_EQ(page.m_Data.m_nMethod, c.showCoefs ? 2 : 4);
        EXPECT_EQ(page.m_Data.m_dCoef1, c.stored[0]);
        EXPECT_EQ(page.m_Data.m_dCoef2, c.stored[1]);
        EXPECT_EQ(page.m_Data.m_dCoef3, c.stored[2]);
        EXPECT_EQ(page.m_Data.m_dCoef4, c.stored[3]);
    }
}

namespace
{
// Ctrl+Shift+Alt held while F12 goes down in the coefficient edit.
void PressResetKey(const DialogDriver& page)
{
    // The thread's present key state, kept so that it can be put back afterwards.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    BYTE held[256];
    // Starts from the real state, so only the three modifiers differ from it.
    std::copy(keys, keys + 256, held);
    // The high bit of an entry means that the key is down.
    for (int vk : {VK_CONTROL, VK_SHIFT, VK_MENU})
        held[vk] = 0x80;
    ::SetKeyboardState(held);
    // Has to happen between the two state changes. The handler must find the modifiers down, and
    // keys that follow must not.
    page.Key(VK_F12, IDC_COMPUTE_VOLUME_COEF3);
    ::SetKeyboardState(keys);
}
} // namespace

TEST_F(StressedVolumePagesTest, ResetKeyWorksOnlyInCoefficientMode)
{
    for (int showCoefs : {1, 0})
    {
        SCOPED_TRACE(showCoefs);
        CFEMInterfaceStressedVolumeCompCoefPropPage page;
        page.m_bShowCoefs = showCoefs;
        // A second coefficient other than zero keeps the defaults from being loaded at opening, so
        // a later 8.055 can only come from the key.
        page.m_Data.m_dCoef2 = 1.0;
        ModalScript script([&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            DialogDriver p = sheet.Page();
            p.SetText(IDC_COMPUTE_VOLUME_COEF3, "5");
            PressResetKey(p);
            // In coefficient mode the key replaces the typed 5 with the default 7.0. Otherwise the
            // hidden edit keeps the 5, and OK stores it.
            EXPECT_EQ(std::atof(p.Text(IDC_COMPUTE_VOLUME_COEF3).c_str()), showCoefs ? 7.0 : 5.0);
            sheet.Ok();
        });
        EXPECT_EQ(RunPage(page), IDOK);
        EXPECT_EQ(page.m_Data.m_dCoef2, showCoefs ? 8.055 : 1.0);
        EXPECT_EQ(page.m_Data.m_dCoef3, showCoefs ? 7.0 : 5.0);
    }
}

TEST_F(StressedVolumePagesTest, ReportPageCancelledPromptClearsTheSwitch)
{
    CFEMInterfaceStressedVolumeCompReportPropPage page;
    // The page has to carry this value through OK unchanged.
    page.m_Data.m_nSpare = 5;
    std::string proposed;
    ModalScript script([&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        EXPECT_FALSE(p.Enabled(IDC_COMPUTE_VOLUME_REPORT_PATH));
        EXPECT_EQ(ListDriver(p, IDC_COMPUTE_VOLUME_REPORT_LIST).Count(), 0);
        p.Click(IDC_COMPUTE_VOLUME_CREATE_REPORT); // empty path: the prompt opens, and is cancelled
        // The click had switched it on; the cancelled prompt leaves no path, so the switch goes
        // back off and the path edit stays disabled.
        EXPECT_EQ(p.Checked(IDC_COMPUTE_VOLUME_CREATE_REPORT), 0);
        EXPECT_FALSE(p.Enabled(IDC_COMPUTE_VOLUME_REPORT_PATH));
        sheet.Ok();
    });
    script.Then([&](CWnd* wnd) {
        char name[MAX_PATH] = {};
        ::GetDlgItemTextA(AfxGetSafeHwnd(wnd), cmb13, name, sizeof name);
        // The common file dialog keeps the file name in the combo box cmb13 or in the edit edt1,
        // depending on its style; the edit is asked only when the combo box gave nothing.
        if (!name[0])
            ::GetDlgItemTextA(AfxGetSafeHwnd(wnd), edt1, name, sizeof name);
        proposed = name;
    });
    EXPECT_EQ(RunPage(page), IDOK);
    // The sheet and the file prompt, which shows that the click really opened it.
    EXPECT_EQ(script.Opened(), 2);
    EXPECT_EQ(proposed, "Report_volume.html");
    EXPECT_EQ(page.m_Data.m_nCreateReport, 0);
    EXPECT_EQ(page.m_Data.m_nSpare, 5);
}


TEST_F(StressedVolumePagesTest, InTheTreeSheetOkWritesTheOrderTheSortedListShows)
{
    for (const char* name : {"Gamma", "Alpha", "Beta"})
        AddRecord(name);
    CFEMInterfaceStressedVolumeCompMainPropPage main;
    CFEMInterfaceStressedVolumeCompAdvancedPropPage advanced;
    CFEMInterfaceStressedVolumeCompCoefPropPage coef;
    main.m_BoundData = Records();
    main.m_MainData.m_StressedVolumes = {Entry("Gamma", 3.0), Entry("Alpha", 1.0), Entry("Beta", 2.0)};
    coef.m_bShowCoefs = 1;
    CZeltTreePropSheet sheet(IDS_COMPUTE_SHEET_CAPTION);
    // Removes the Apply button. The flag has to be set before DoModal, which creates the sheet
    // from this structure.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&main);
    sheet.AddPage(&advanced);
    sheet.AddPage(&coef);
    ModalScript script([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        ListDriver entries(driver.Page(), IDC_COMPUTE_VOLUME_ENTRIES);
        EXPECT_EQ(entries.Texts(), (std::vector<std::string>{"Gamma", "Alpha", "Beta"}));
        // The list opens in the order of the entries. The first click on the header sorts it
        // ascending, the second descending.
        entries.ClickHeader(0);
        EXPECT_EQ(entries.Texts(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
        entries.ClickHeader(0);
        EXPECT_EQ(entries.Texts(), (std::vector<std::string>{"Gamma", "Beta", "Alpha"}));
        // The visit creates the coefficient page, which loads its defaults; that is where the
        // 8.055 checked after OK comes from.
        driver.SelectPage(2);
        EXPECT_TRUE(driver.Page().Visible(IDC_COMPUTE_VOLUME_COEF4));
        driver.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The descending order of the last header click is written, neither the order of the records
    // nor that of the starting entries.
    EXPECT_EQ(Names(main.m_MainData.m_StressedVolumes), (std::vector<std::string>{"Gamma", "Beta", "Alpha"}));
    // Beta still has its own 2.0, so whole entries were reordered and not just their names.
    EXPECT_EQ(main.m_MainData.m_StressedVolumes[1].GetLeftBound(), 2.0);
    EXPECT_EQ(coef.m_Data.m_dCoef2, 8.055);
    // The advanced page was never shown, and its starting value is still there after OK.
    EXPECT_EQ(advanced.m_Data.m_nOptions, 1);
}

TEST_F(StressedVolumePagesTest, TheLimitIsTestedOnceBeforeAdding)
{
    for (const char* name : {"A", "B", "C"})
        AddRecord(name);
    struct Case
    {
        int maxBounds;
        int dialogs;
        size_t entries;
    } cases[] = {{1, 0, 1}, {2, 2, 3}, {0, 2, 3}};
    // A is already an entry. With a limit of 1 nothing can be added and no dialog opens. With 2
    // there is room when the test is made, so both B and C are added and the list ends with three.
    // Zero means no limit.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.maxBounds);
        CFEMInterfaceStressedVolumeCompMainPropPage page;
        page.m_BoundData = Records();
        page.m_nMaxBounds = c.maxBounds;
        page.m_MainData.m_StressedVolumes = {Entry("A")};
        ModalScript script([&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            ListDriver bounds(sheet.Page(), IDC_COMPUTE_VOLUME_BOUNDS);
            bounds.Select({"B", "C"});
            // A double click on the boundaries adds every selected one, like the Add button.
            bounds.DoubleClick();
            sheet.Ok();
        });
        // Queues a script for each dialog the case expects; with the limit reached there is none
        // to serve.
        for (int i = 0; i < c.dialogs; ++i)
            script.Then(FillEntry("1"));
        EXPECT_EQ(RunPage(page), IDOK);
        // The sheet plus one dialog for each added boundary.
        EXPECT_EQ(script.Opened(), 1 + c.dialogs);
        EXPECT_EQ(page.m_MainData.m_StressedVolumes.size(), c.entries);
    }
}
