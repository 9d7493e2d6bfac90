// The project, task and units pages in the library's sheet, the toolkit's tree sheet and its wizard.
#include "DialogHarness.h"
#include "SetupTestSupport.h"
#include "ZeltPropertyWizard.h"
#include "ZeltTreePropSheet.h"
#include "win/FEMInterfaceGlobalUnitsPropPage.h"
#include "win/FEMInterfaceProjectPropertyPropPage.h"
#include "win/FEMInterfacePropertySheet.h"
#include "win/FEMInterfaceTaskPropertyPropPage.h"

#include "PellwickResource.h"

#include <string>
#include <vector>

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;
using setuptest::Cp1251;
using setuptest::Language;

namespace
{
// Fixture for the page tests. A test fills a page's m_data, hands RunPage a script that works the
// open dialog, and compares m_data after the sheet has closed, because the record rather than the
// controls is what the caller of a page gets.
class ProjectPagesTest : public setuptest::EnglishFixture
{
protected:
    // Runs the page alone in the library's sheet with the script; the sheet's result.
    static INT_PTR RunPage(CPropertyPage& page, std::function<void(SheetDriver&, DialogDriver&)> script)
    {
        CFEMInterfacePropertySheet sheet("Sheet");
        // Leaves the Apply button out of the sheet. The flag has to be set before DoModal, which
        // reads m_psh when it creates the window.
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&page);
        // The script object must exist before DoModal, which does not return until the sheet is
        // closed. The lambda wraps the open sheet and its active page in drivers. The script
        // passed in has to end with Ok or Cancel, since nothing here closes the sheet for it.
        ModalScript modal([&](CWnd* wnd) {
            SheetDriver s(wnd);
            DialogDriver p = s.Page();
            script(s, p);
        });
        const INT_PTR result = sheet.DoModal();
        // Checked here once, so the tests that go through RunPage need no check of their own.
        EXPECT_EQ(modal.LeftOpen(), 0);
        return result;
    }
};

// Gives the page under test and the expected record the same starting values, so a comparison can
// differ only in what the test itself changed.
void FillProject(CFEMInterfaceProjectPropertyData& data)
{
    data.m_strText1 = "Bushing 110 kV";
    data.m_strText2 = "first draft";
    // CTime takes year, month, day, hour, minute and second. The single-digit parts test the zero
    // padding: 5 March at 7:08:09 must be shown as "05.03.2024 07:08:09".
    data.m_CreateTime = CTime(2024, 3, 5, 7, 8, 9);
    data.m_SaveTime = CTime(2025, 11, 30, 23, 59, 1);
}
} // namespace

// Three runs on separate pages: edit and OK, edit and Cancel, and OK without an edit. The last one
// guards against a page that alters the record merely by being opened and confirmed.
TEST_F(ProjectPagesTest, ProjectPageShowsTextsAndTimesAndWritesOnlyTheTexts)
{
    CFEMInterfaceProjectPropertyPropPage page;
    FillProject(page.m_data);
    EXPECT_EQ(RunPage(page,
                      [](SheetDriver& s, DialogDriver& p) {
                          EXPECT_EQ(p.Text(IDC_SETUP_PROJECT_TEXT1), "Bushing 110 kV");
                          EXPECT_EQ(p.Text(IDC_SETUP_PROJECT_TEXT2), "first draft");
                          EXPECT_EQ(p.Text(IDC_SETUP_PROJECT_CREATED), "Created: 05.03.2024 07:08:09");
                          EXPECT_EQ(p.Text(IDC_SETUP_PROJECT_SAVED), "Saved: 30.11.2025 23:59:01");
                          p.SetText(IDC_SETUP_PROJECT_TEXT1, "Bushing 220 kV");
                          // An emptied edit must reach the record as an empty string and not leave
                          // "first draft" behind.
                          p.SetText(IDC_SETUP_PROJECT_TEXT2, "");
                          s.Ok();
                      }),
              IDOK);
    CFEMInterfaceProjectPropertyData expected, original;
    FillProject(expected);
    FillProject(original);
    // Only the two texts are changed in the expected record; the times stay as FillProject set
    // them.
    expected.m_strText1 = "Bushing 220 kV";
    expected.m_strText2 = "";
    EXPECT_TRUE(page.m_data == expected);

    CFEMInterfaceProjectPropertyPropPage cancelled;
    FillProject(cancelled.m_data);
    RunPage(cancelled, [](SheetDriver& s, DialogDriver& p) {
        p.SetText(IDC_SETUP_PROJECT_TEXT1, "changed");
        s.Cancel();
    });
    EXPECT_TRUE(cancelled.m_data == original);

    CFEMInterfaceProjectPropertyPropPage untouched;
    FillProject(untouched.m_data);
    RunPage(untouched, [](SheetDriver& s, DialogDriver&) { s.Ok(); });
    EXPECT_TRUE(untouched.m_data == original);
}

// Table test: each row gives a new page a record, checks what the controls show, makes the row's
// choices, presses OK and compares the written record.
TEST_F(ProjectPagesTest, TaskPageMapsTheComboAndTheOrderRadios)
{
    struct Case
    {
        int type, order;         // the record given to the page
        int shownType, shownOrder; // combo selection and checked order radio (0: none checked)
        int chooseType;          // -1 leaves the combo
        int clickOrder;          // 0 leaves the radios
        int writtenType, writtenOrder;
    };
    // For example, {0, 3, 0, 3, 2, 2, 2, 2} opens with the first kind and order 3, then picks the
    // third kind and order 2, so 2 and 2 are written. The last row opens with no kind selected,
    // picks index 1 and leaves the radios, so 1 and 3 are written.
    const Case cases[] = {
        {1, 2, 1, 2, -1, 0, 1, 2},
        {0, 3, 0, 3, 2, 2, 2, 2},
        {2, 2, 2, 2, 0, 3, 0, 3},
        {1, 5, 1, 2, -1, 0, 1, 2},  // an order outside 2..4 opens as 2 and is written as 2
        {1, 4, 1, 4, -1, 0, 1, 4},  // order 4 is shown when the record holds it
        {1, 2, 1, 2, -1, 4, 1, 2},  // but its radio is disabled
        {7, 3, -1, 3, -1, 0, 7, 3}, // a kind the combo lacks is kept, never written as -1
        {-1, 3, -1, 3, 1, 0, 1, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("type " + std::to_string(c.type) + " order " + std::to_string(c.order));
        CFEMInterfaceTaskPropertyPropPage page;
        page.m_data.m_nTaskType = c.type;
        page.m_data.m_nElementOrder = c.order;
        RunPage(page, [&](SheetDriver& s, DialogDriver& p) {
            // The order of the items matters as well as their texts, because the record holds the
            // kind as the index in this list, 0 to 2.
            EXPECT_EQ(p.ComboItems(IDC_SETUP_TASK_TYPE),
                      (std::vector<std::string>{"Electrostatics in a plane", "Electrostatics with axial symmetry",
                                                "Magnetostatics in a plane"}));
            // A combo without a selection reports -1, which is what the rows with the kinds 7 and
            // -1 expect.
            EXPECT_EQ(p.ComboSelection(IDC_SETUP_TASK_TYPE), c.shownType);
            // Orders 2 to 4 sit at the indexes 0 to 2, hence the "- 2" below: order 3 is
            // radios[1].
            const int radios[] = {IDC_SETUP_TASK_ORDER2, IDC_SETUP_TASK_ORDER3, IDC_SETUP_TASK_ORDER4};
            // Looks at the unchecked radios too. With shownOrder 2 the expected states are 1, 0,
            // 0, so a second checked radio would fail the test.
            for (int order = 2; order <= 4; ++order)
                EXPECT_EQ(p.Checked(radios[order - 2]), order == c.shownOrder ? 1 : 0) << "order " << order;
            // Holds for each row, also for the one whose record has order 4 and shows that radio
            // checked.
            EXPECT_FALSE(p.Enabled(IDC_SETUP_TASK_ORDER4));
            if (c.chooseType >= 0)
                p.SelectCombo(IDC_SETUP_TASK_TYPE, c.chooseType);
            // In the row that clicks order 4 the click goes to the disabled radio, and the record
            // must still come back with order 2.
            if (c.clickOrder)
                p.Click(radios[c.clickOrder - 2]);
            s.Ok();
        });
        EXPECT_EQ(page.m_data.m_nTaskType, c.writtenType);
        EXPECT_EQ(page.m_data.m_nElementOrder, c.writtenOrder);
    }
}

// Order 9 is replaced by 2 when the page opens, so even a cancelled page leaves 2 in the record.
// The choices made before Cancel must not get there.
TEST_F(ProjectPagesTest, TaskPageCancelKeepsTheRecordButTheOpeningCorrectsAnOrderOutsideTheRange)
{
    CFEMInterfaceTaskPropertyPropPage page;
    page.m_data.m_nTaskType = 0;
    page.m_data.m_nElementOrder = 9;
    RunPage(page, [](SheetDriver& s, DialogDriver& p) {
        // Kind 2 and order 3 both differ from the values expected at the end, 0 and 2, so a Cancel
        // that wrote either of them would be noticed.
        p.SelectCombo(IDC_SETUP_TASK_TYPE, 2);
        p.Click(IDC_SETUP_TASK_ORDER3);
        s.Cancel();
    });
    EXPECT_EQ(page.m_data.m_nTaskType, 0);
    EXPECT_EQ(page.m_data.m_nElementOrder, 2);
}

TEST_F(ProjectPagesTest, UnitsPageShowsTheSelectionAndTheDefaultButtonResetsAllElevenUnits)
{
    CFEMInterfaceGlobalUnitsPropPage page;
    CFEMInterfaceGlobalUnitsData given(0);
    // Angle, capacitance, charge, current and inductance get the different indexes 1 to 5, so two
    // of these combos tied to each other's fields would show the wrong selection.
    given.m_nAngleUnits = 1;
    given.m_nCapacitanceUnits = 2;
    given.m_nChargeUnits = 3;
    given.m_nCurrentUnits = 4;
    given.m_nFluxUnits = 0;
    given.m_nInductanceUnits = 5;
    given.m_nInductionUnits = 0;
    given.m_nLengthUnits = 4;
    given.m_nResistanceUnits = 1;
    given.m_nTemperatureUnits = 1;
    given.m_nVoltageUnits = 4;
    page.m_data = given;
    RunPage(page, [&](SheetDriver& s, DialogDriver& p) {
        // The escape \xB5 ends before the m, which is no hex digit. The byte is the micro sign in
        // the Western and the Cyrillic Windows code page alike.
        EXPECT_EQ(p.ComboItems(IDC_SETUP_UNITS_LENGTH),
                  (std::vector<std::string>{"\xB5m", "mm", "cm", "m", "km"}));
        EXPECT_EQ(p.ComboItems(IDC_SETUP_UNITS_ANGLE), (std::vector<std::string>{"deg", "rad"}));
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_ANGLE), 1);
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_CAPACITANCE), 2);
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_CHARGE), 3);
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_CURRENT), 4);
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_INDUCTANCE), 5);
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_LENGTH), 4);
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_RESISTANCE), 1);
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_TEMPERATURE), 1);
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_VOLTAGE), 4);
        // These units cannot be changed by hand, yet the checks above require their combos to show
        // the record's values.
        for (int id : {IDC_SETUP_UNITS_CURRENT, IDC_SETUP_UNITS_CURRENT_LABEL, IDC_SETUP_UNITS_INDUCTANCE,
                       IDC_SETUP_UNITS_INDUCTANCE_LABEL, IDC_SETUP_UNITS_RESISTANCE, IDC_SETUP_UNITS_RESISTANCE_LABEL})
            EXPECT_FALSE(p.Enabled(id)) << id;
        // The hidden temperature combo still carries its selection, 1 in this record, as checked
        // above.
        EXPECT_FALSE(p.Visible(IDC_SETUP_UNITS_TEMPERATURE));
        EXPECT_FALSE(p.Visible(IDC_SETUP_UNITS_TEMPERATURE_LABEL));
        for (int id : {IDC_SETUP_UNITS_ANGLE, IDC_SETUP_UNITS_CAPACITANCE, IDC_SETUP_UNITS_CHARGE,
                       IDC_SETUP_UNITS_LENGTH, IDC_SETUP_UNITS_VOLTAGE})
            EXPECT_TRUE(p.Enabled(id) && p.Visible(id)) << id;
        // The button must change the combos while the page is still open. One combo the user can
        // work and one disabled combo are sampled; the whole record is compared after OK.
        p.Click(IDC_SETUP_UNITS_DEFAULT);
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_LENGTH), given.GetLengthUnitsDefaultIndex());
        EXPECT_EQ(p.ComboSelection(IDC_SETUP_UNITS_CURRENT), given.GetCurrentUnitsDefaultIndex());
        s.Ok();
    });
    // The expected record comes from SetDefault, so this test keeps no second list of default
    // indexes that would have to follow a change there.
    CFEMInterfaceGlobalUnitsData defaults(0);
    defaults.SetDefault();
    EXPECT_TRUE(page.m_data == defaults) << "flux and induction too";
}

TEST_F(ProjectPagesTest, UnitsPageWritesTheChoiceOnOkAndNothingOnCancel)
{
    // The same two choices are made in both passes and only the way out differs, so a difference
    // in the record can come only from OK or Cancel.
    for (bool ok : {true, false})
    {
        CFEMInterfaceGlobalUnitsPropPage page;
        RunPage(page, [&](SheetDriver& s, DialogDriver& p) {
            p.SelectCombo(IDC_SETUP_UNITS_LENGTH, 1);
            p.SelectCombo(IDC_SETUP_UNITS_VOLTAGE, 3);
            ok ? s.Ok() : s.Cancel();
        });
        // The page's record is not filled beforehand, so the Cancel pass also requires a new page
        // to start out equal to this record.
        CFEMInterfaceGlobalUnitsData expected(0);
        if (ok)
        {
            expected.m_nLengthUnits = 1;
            expected.m_nVoltageUnits = 3;
        }
        EXPECT_TRUE(page.m_data == expected) << (ok ? "OK" : "Cancel");
    }
}

TEST_F(ProjectPagesTest, NewProjectWizardKeepsEachPagesChoicesOnBackAndFinish)
{
    CFEMInterfaceProjectPropertyPropPage project;
    CFEMInterfaceTaskPropertyPropPage task;
    CFEMInterfaceGlobalUnitsPropPage units;
    FillProject(project.m_data);
    // The order of the AddPage calls is the order of the steps: project, task, units. The wizard
    // keeps pointers to the pages, which therefore are declared before it and outlive it.
    CZeltPropertyWizard wizard("New project");
    wizard.AddPage(&project);
    wizard.AddPage(&task);
    wizard.AddPage(&units);
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        // Page() is asked again for each action, because Next and Back change the active page and
        // a driver kept from an earlier step would still address the old one.
        s.Page().SetText(IDC_SETUP_PROJECT_TEXT1, "Cable joint");
        s.Next();
        s.Page().SelectCombo(IDC_SETUP_TASK_TYPE, 2);
        s.Page().Click(IDC_SETUP_TASK_ORDER3);
        s.Next();
        s.Page().SelectCombo(IDC_SETUP_UNITS_LENGTH, 4);
        s.Back();
        // Read while the wizard is still open: leaving a page by Next or Back must already have
        // written its record, without waiting for Finish.
        EXPECT_EQ(units.m_data.m_nLengthUnits, 4) << "Back keeps the units page's choice";
        EXPECT_EQ(task.m_data.m_nTaskType, 2);
        EXPECT_EQ(project.m_data.m_strText1, CString("Cable joint"));
        s.Next();
        // Coming forward again must show the choice made before Back and not reset the combo.
        EXPECT_EQ(s.Page().ComboSelection(IDC_SETUP_UNITS_LENGTH), 4);
        s.Page().SelectCombo(IDC_SETUP_UNITS_ANGLE, 1);
        s.Finish();
    });
    wizard.DoModal();
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(task.m_data.m_nTaskType, 2);
    EXPECT_EQ(task.m_data.m_nElementOrder, 3);
    EXPECT_EQ(units.m_data.m_nLengthUnits, 4);
    EXPECT_EQ(units.m_data.m_nAngleUnits, 1);
}

TEST_F(ProjectPagesTest, ProjectPagesInTheTreeSheetCarryTheirIcons)
{
    CFEMInterfaceProjectPropertyPropPage project;
    CFEMInterfaceTaskPropertyPropPage task;
    CFEMInterfaceGlobalUnitsPropPage units;
    // The icon is checked before a sheet exists, so it has to be set up by the time a page is
    // constructed.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&project, &task, &units})
    {
        // hIcon shares its storage with pszIcon, so the handle means something only when this flag
        // is set.
        EXPECT_TRUE(page->m_psp.dwFlags & PSP_USEHICON);
        EXPECT_NE(page->m_psp.hIcon, nullptr);
    }
    CZeltTreePropSheet sheet("Project properties");
    sheet.AddPage(&project);
    sheet.AddPage(&task);
    sheet.AddPage(&units);
    ModalScript script([&](CWnd* wnd) {
        SheetDriver s(wnd);
        // Index 2 is the units page, counted from 0 in the order of the AddPage calls.
        s.SelectPage(2);
        s.Page().SelectCombo(IDC_SETUP_UNITS_CHARGE, 1);
        s.Ok();
    });
    sheet.DoModal();
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(units.m_data.m_nChargeUnits, 1);
}

TEST_F(ProjectPagesTest, ProjectPagesShowTheirRussianTexts)
{
    SKIP_UNLESS_RUSSIAN_CODE_PAGE();
    // Loaded before the first page is built and in scope to the end of the test, so the three
    // pages below are shown with it.
    Language russian("PellwickResRUS.dll");
    CFEMInterfaceProjectPropertyPropPage project;
    FillProject(project.m_data);
    RunPage(project, [](SheetDriver& s, DialogDriver& p) {
        EXPECT_EQ(p.Text(IDC_SETUP_PROJECT_CREATED), Cp1251("Создан: 05.03.2024 07:08:09"));
        EXPECT_EQ(p.Text(IDC_SETUP_PROJECT_TIME_GROUP), Cp1251("Даты"));
        s.Cancel();
    });
    CFEMInterfaceTaskPropertyPropPage task;
    RunPage(task, [](SheetDriver& s, DialogDriver& p) {
        // The kinds stand in the same order as in the English list, so a stored index means the
        // same in both languages; index 2 is plane magnetostatics.
        EXPECT_EQ(p.ComboItems(IDC_SETUP_TASK_TYPE),
                  (std::vector<std::string>{Cp1251("Электростатика, плоская"), Cp1251("Электростатика, осесимметричная"),
                                            Cp1251("Магнитостатика, плоская")}));
        s.Cancel();
    });
    CFEMInterfaceGlobalUnitsPropPage units;
    RunPage(units, [](SheetDriver& s, DialogDriver& p) {
        // The second and the last unit, milli and mega, differ only in the case of their first
        // letter, so the comparison must stay case sensitive.
        EXPECT_EQ(p.ComboItems(IDC_SETUP_UNITS_VOLTAGE),
                  (std::vector<std::string>{Cp1251("мкВ"), Cp1251("мВ"), Cp1251("В"), Cp1251("кВ"), Cp1251("МВ")}));
        EXPECT_EQ(p.Text(IDC_SETUP_UNITS_DEFAULT), Cp1251("По умолчанию"));
        s.Cancel();
    });
}
