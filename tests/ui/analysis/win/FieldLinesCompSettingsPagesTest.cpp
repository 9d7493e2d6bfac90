// The advanced, calculation and coefficient pages of the field-line computation in a sheet.
#include "FieldLinesCompTestSupport.h"
#include "win/FEMInterfaceFieldLinesCompAdvancedPropPage.h"
#include "win/FEMInterfaceFieldLinesCompCalcPropPage.h"
#include "win/FEMInterfaceFieldLinesCompCoefPropPage.h"

#include "PellwickResource.h"

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// Runs one page in a sheet; the script drives it, then OK or Cancel ends the sheet.
INT_PTR RunPage(CPropertyPage& page, const std::function<void(DialogDriver&)>& drive, bool ok = true)
{
    // The page belongs to the caller, so its data can still be read after this sheet is gone.
    CFEMInterfacePropertySheet sheet("Field Lines");
    sheet.AddPage(&page);
    // The script runs while DoModal is waiting. When RunPage returns, the locals captured by the
    // drive function are therefore filled and can be checked.
    ModalScript script([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        DialogDriver p = driver.Page();
        drive(p);
        if (ok)
            driver.Ok();
        else
            driver.Cancel();
    });
    const INT_PTR result = sheet.DoModal();
    // Catches a window that the script did not close itself.
    EXPECT_EQ(script.LeftOpen(), 0);
    return result;
}

// Expected text of the first quantity: the loaded word followed by the unit. It is loaded at run
// time, so it follows the language in use.
std::string Potential() { return flc::Text(IDS_ANALYSIS_FL_POTENTIAL) + " (V)"; }
// Expected text of a field quantity; Field("Ex") gives the loaded word followed by " (Ex)".
std::string Field(const char* name) { return flc::Text(IDS_ANALYSIS_FL_FIELD) + " (" + name + ")"; }

using FieldLinesCompSettingsPagesTest = FieldLinesCompTest;
} // namespace

TEST_F(FieldLinesCompSettingsPagesTest, AdvancedPageQuantitiesFlagsAndContourSwitch)
{
    // The first four numbers go into the page's data; the list and the last two are what the page
    // must show and store.
    struct Case
    {
        const char* name;
        int kind;
        int quantity;
        int contour;
        int flags;
        std::vector<std::string> items;
        int storedQuantity;
        int storedFlags;
    };
    // The flags fill three check boxes, one per bit. 5 is binary 101 and checks the first and
    // third; 0xF2 keeps only its low three bits and is stored as 2. The kind with no items has
    // nothing to select, so its stored quantity of 1 becomes -1.
    const Case cases[] = {
        {"plane", 0, 2, 1, 5, {Potential(), Field("Ex"), Field("Ey"), Field("Em")}, 2, 5},
        {"axial, high bits dropped", 1, 3, 0, 0xF2, {Potential(), Field("Er"), Field("Ez"), Field("Em")}, 3, 2},
        {"other kind: no items", 2, 1, 1, 1, {}, -1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFEMInterfaceFieldLinesCompAdvancedPropPage page;
        page.m_Data.m_nTaskType = c.kind;
        page.m_Data.m_nQuantity = c.quantity;
        page.m_Data.m_nShowContour = c.contour;
        page.m_Data.m_nOptions = c.flags;
        // A marker in a field that has no control in this test: it must come back unchanged after
        // OK.
        page.m_Data.m_nSpare = 77;
        std::vector<std::string> items, rows;
        std::vector<int> checks;
        bool enabled = false, labelEnabled = false, enabledAfterClick = false;
        // -2 means "not read yet", because -1 is a real answer here: a list with no selection.
        int selection = -2, selectionAfterClick = -2;
        RunPage(page, [&](DialogDriver& p) {
            items = p.ComboItems(IDC_ANALYSIS_FL_QUANTITY);
            selection = p.ComboSelection(IDC_ANALYSIS_FL_QUANTITY);
            enabled = p.Enabled(IDC_ANALYSIS_FL_QUANTITY);
            labelEnabled = p.Enabled(IDC_ANALYSIS_FL_QUANTITY_LABEL);
            rows = flc::Rows(p.Item(IDC_ANALYSIS_FL_FLAGS));
            checks = flc::Checks(p.Item(IDC_ANALYSIS_FL_FLAGS));
            p.Click(IDC_ANALYSIS_FL_CONTOUR);
            enabledAfterClick = p.Enabled(IDC_ANALYSIS_FL_QUANTITY);
            selectionAfterClick = p.ComboSelection(IDC_ANALYSIS_FL_QUANTITY);
            // The second click undoes the first, so OK must store the contour value that the case
            // began with.
            p.Click(IDC_ANALYSIS_FL_CONTOUR);
        });
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(selection, c.storedQuantity);
        EXPECT_EQ(enabled, c.contour != 0);
        EXPECT_EQ(labelEnabled, c.contour != 0);
        // One click turns the switch over, so the list is enabled exactly when the case began with
        // the contour off.
        EXPECT_EQ(enabledAfterClick, c.contour == 0);
        EXPECT_EQ(selectionAfterClick, selection) << "the switch keeps the selection";
        EXPECT_EQ(rows, (std::vector<std::string>{flc::Text(IDS_ANALYSIS_FL_FLAG0), flc::Text(IDS_ANALYSIS_FL_FLAG1),
                                                  flc::Text(IDS_ANALYSIS_FL_FLAG2)}));
        // Row n shows bit n: for 0xF2 this gives 0, 1, 0.
        EXPECT_EQ(checks, (std::vector<int>{c.flags & 1, (c.flags >> 1) & 1, (c.flags >> 2) & 1}));
        EXPECT_EQ(page.m_Data.m_nQuantity, c.storedQuantity);
        EXPECT_EQ(page.m_Data.m_nShowContour, c.contour);
        EXPECT_EQ(page.m_Data.m_nOptions, c.storedFlags);
        EXPECT_EQ(page.m_Data.m_nTaskType, c.kind);
        EXPECT_EQ(page.m_Data.m_nSpare, 77);
    }
}

TEST_F(FieldLinesCompSettingsPagesTest, AdvancedPageStoresTheUsersChoices)
{
    CFEMInterfaceFieldLinesCompAdvancedPropPage page;
    page.m_Data.SetDefault();
    RunPage(page, [&](DialogDriver& p) {
        // Switches the contour on first, because the quantity list is disabled while it is off.
        p.Click(IDC_ANALYSIS_FL_CONTOUR);
        p.SelectCombo(IDC_ANALYSIS_FL_QUANTITY, 3);
        flc::ToggleCheck(p.Item(IDC_ANALYSIS_FL_FLAGS), 0);
        flc::ToggleCheck(p.Item(IDC_ANALYSIS_FL_FLAGS), 2);
    });
    EXPECT_EQ(page.m_Data.m_nShowContour, 1);
    EXPECT_EQ(page.m_Data.m_nQuantity, 3);
    // The two toggles flip bits 0 and 2, a mask of 5. Ending at 4 shows that the defaults had only
    // bit 0 set.
    EXPECT_EQ(page.m_Data.m_nOptions, 4);

    CFEMInterfaceFieldLinesCompAdvancedPropPage cancelled;
    cancelled.m_Data.SetDefault();
    // A copy taken before the sheet runs, so that Cancel can be checked against the whole data and
    // not just the clicked field.
    const CFEMInterfaceFieldLinesCompAdvancedData before(&cancelled.m_Data);
    RunPage(cancelled, [&](DialogDriver& p) { p.Click(IDC_ANALYSIS_FL_CONTOUR); }, false);
    EXPECT_TRUE(cancelled.m_Data == before);
}

TEST_F(FieldLinesCompSettingsPagesTest, CalculationPageRadioGroup)
{
    // The position in this array is the stored number: m_nCalc 2 belongs to the third button.
    const int ids[4] = {IDC_ANALYSIS_FL_CALC0, IDC_ANALYSIS_FL_CALC1, IDC_ANALYSIS_FL_CALC2, IDC_ANALYSIS_FL_CALC3};
    struct Case
    {
        int stored;
        int click; // -1: no click
        bool ok;
        int expected;
    };
    // The last two cases differ in how the sheet ends: 1 with a click on button 2 and OK stores 2,
    // while 1 with a click on button 3 and Cancel stays 1.
    const Case cases[] = {{0, -1, true, 0}, {3, -1, true, 3}, {1, 2, true, 2}, {1, 3, false, 1}};
    for (const Case& c : cases)
    {
        // Gives each case its own number in a failure message: -1, 29, 12 and 13.
        SCOPED_TRACE(c.stored * 10 + c.click);
        CFEMInterfaceFieldLinesCompCalcPropPage page;
        page.m_Data.m_nCalc = c.stored;
        std::vector<int> checked;
        RunPage(
            page,
            [&](DialogDriver& p) {
                // Read before the click, so this shows the stored choice and not the new one.
                for (int id : ids)
                    checked.push_back(p.Checked(id));
                if (c.click >= 0)
                    p.Click(ids[c.click]);
            },
            c.ok);
        // Exactly one button may be checked, the one at the stored position.
        std::vector<int> expected(4, 0);
        expected[c.stored] = 1;
        EXPECT_EQ(checked, expected);
        EXPECT_EQ(page.m_Data.m_nCalc, c.expected);
    }
}

TEST_F(FieldLinesCompSettingsPagesTest, CoefficientPageModes)
{
    const std::string m0 = flc::Text(IDS_ANALYSIS_FL_METHOD0);
    const std::string m1 = flc::Text(IDS_ANALYSIS_FL_METHOD1);
    const std::string m2 = flc::Text(IDS_ANALYSIS_FL_METHOD2);
    // Position is the row in the list, while storedMethod and savedMethod are method numbers. The
    // two differ as soon as a method is left out.
    struct Case
    {
        const char* name;
        int showCoefs, method1, method2;
        int storedMethod;
        std::vector<std::string> items;
        int position;
        int savedMethod;
    };
    // The list starts with method 0 and adds the methods whose flag is set. With only method 2 it
    // holds two items, so stored method 2 is at position 1 and must be saved as 2, not as 1. A
    // stored method that is not offered falls back to position 0 and is saved as 0. Without a list
    // the position is -1 and 0 is saved.
    const Case cases[] = {
        {"no flag", 0, 0, 0, 2, {}, -1, 0},
        {"coefficients win", 1, 1, 1, 2, {}, -1, 0},
        {"both methods", 0, 1, 1, 2, {m0, m1, m2}, 2, 2},
        {"only method 1, stored 2", 0, 1, 0, 2, {m0, m1}, 0, 0},
        {"only method 1, stored 1", 0, 1, 0, 1, {m0, m1}, 1, 1},
        {"only method 2, stored 2", 0, 0, 1, 2, {m0, m2}, 1, 2},
        {"only method 2, stored 1", 0, 0, 1, 1, {m0, m2}, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFEMInterfaceFieldLinesCompCoefPropPage page;
        page.m_bShowCoefs = c.showCoefs;
        page.m_bMethod1 = c.method1;
        page.m_bMethod2 = c.method2;
        // Chooses the class button 3. It has to stay checked and be stored again in every case,
        // including the one where the class buttons are disabled.
        page.m_Data.m_nMethod = 3;
        page.m_Data.m_nVariant = c.storedMethod;
        page.m_Data.m_dCoef1 = 1.0 / 3.0;
        page.m_Data.m_dCoef2 = -2.5e-7;
        page.m_Data.m_dCoef3 = 0.1;
        const CFEMInterfaceFieldLinesCompCoefData stored(&page.m_Data);
        std::vector<std::string> items;
        int position = -2;
        bool methodVisible = false, coefsVisible = false, groupVisible = false, classEnabled = false;
        bool class3Checked = false;
        std::string groupTitle;
        RunPage(page, [&](DialogDriver& p) {
            items = p.ComboItems(IDC_ANALYSIS_FL_METHOD);
            position = p.ComboSelection(IDC_ANALYSIS_FL_METHOD);
            methodVisible = p.Visible(IDC_ANALYSIS_FL_METHOD);
            coefsVisible = p.Visible(IDC_ANALYSIS_FL_COEF1) && p.Visible(IDC_ANALYSIS_FL_COEF3) &&
                           p.Visible(IDC_ANALYSIS_FL_COEF_LABEL);
            groupVisible = p.Visible(IDC_ANALYSIS_FL_COEF_GROUP);
            groupTitle = p.Text(IDC_ANALYSIS_FL_COEF_GROUP);
            classEnabled = p.Enabled(IDC_ANALYSIS_FL_CLASS0) && p.Enabled(IDC_ANALYSIS_FL_CLASS_GROUP);
            class3Checked = p.Checked(IDC_ANALYSIS_FL_CLASS3) != 0;
        });
        // The coefficient flag goes first: the method list appears only without it and with at
        // least one method flag set.
        const bool methods = !c.showCoefs && (c.method1 || c.method2);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(methodVisible, methods);
        EXPECT_EQ(coefsVisible, c.showCoefs != 0);
        // Both modes share one group box; it is hidden only when neither is active.
        EXPECT_EQ(groupVisible, methods || c.showCoefs);
        if (methods)
        {
            EXPECT_EQ(groupTitle, flc::Text(IDS_ANALYSIS_FL_METHOD_TITLE));
        }
        EXPECT_EQ(classEnabled, !c.showCoefs);
        EXPECT_TRUE(class3Checked);
        EXPECT_EQ(page.m_Data.m_nMethod, 3);
        EXPECT_EQ(page.m_Data.m_nVariant, c.savedMethod);
        // The shown text has fewer digits than 1/3: an untouched edit keeps the value.
        EXPECT_EQ(page.m_Data.m_dCoef1, stored.m_dCoef1);
        EXPECT_EQ(page.m_Data.m_dCoef2, stored.m_dCoef2);
        EXPECT_EQ(page.m_Data.m_dCoef3, stored.m_dCoef3);
    }
}

TEST_F(FieldLinesCompSettingsPagesTest, CoefficientPageStoresTypedValues)
{
    CFEMInterfaceFieldLinesCompCoefPropPage page;
    page.m_bShowCoefs = 1;
    page.m_Data.m_dCoef1 = 1.0 / 3.0;
    // Collects the message boxes, so that the test can count how often the page complained.
    harness::BoxCapture boxes;
    bool stayed = false;
    // RunPage ends the sheet after one OK; this test needs a sheet of its own because it presses
    // OK twice.
    CFEMInterfacePropertySheet sheet("Field Lines");
    sheet.AddPage(&page);
    ModalScript script([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        DialogDriver p = driver.Page();
        // An exponent without digits is not a number, so the first OK must leave the sheet open
        // after one message.
        p.SetText(IDC_ANALYSIS_FL_COEF2, "1e");
        driver.Ok();
        stayed = !driver.Closed();
        // Corrected in the same open sheet; "1.5e3" is then stored as 1500.
        p.SetText(IDC_ANALYSIS_FL_COEF2, "1.5e3");
        p.SetText(IDC_ANALYSIS_FL_COEF3, "-0.25");
        p.Click(IDC_ANALYSIS_FL_CLASS4);
        driver.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(boxes.Count(), 1u);
    // The first coefficient was not typed over, so it must keep its full value even though an OK
    // failed in between.
    EXPECT_EQ(page.m_Data.m_dCoef1, 1.0 / 3.0);
    EXPECT_EQ(page.m_Data.m_dCoef2, 1500.0);
    EXPECT_EQ(page.m_Data.m_dCoef3, -0.25);
    EXPECT_EQ(page.m_Data.m_nMethod, 0) << "the class buttons are disabled in coefficient mode";
}
