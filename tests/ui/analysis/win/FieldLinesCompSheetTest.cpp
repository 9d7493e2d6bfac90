// The field-line computation sheet as the report editor builds it: start boundaries,
// show, advanced and coefficient pages in the library's property sheet.
#include "FieldLinesCompTestSupport.h"
#include "win/FEMInterfaceFieldLinesCompAdvancedPropPage.h"
#include "win/FEMInterfaceFieldLinesCompCalcPropPage.h"
#include "win/FEMInterfaceFieldLinesCompCoefPropPage.h"
#include "win/FEMInterfaceFieldLinesCompMainPropPage.h"
#include "win/FEMInterfaceFieldLinesCompReportPropPage.h"
#include "win/FEMInterfaceFieldLinesCompShowPropPage.h"

#include "PellwickResource.h"

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
const UINT kSheetCaption = 62427;

// Holds the four pages as members, so that they outlive the sheet made in Run and the tests can
// read their data afterwards. Run plays the same user actions for OK and for Cancel; the tests
// differ only in what must have been stored.
class FieldLinesCompSheetTest : public FieldLinesCompTest
{
protected:
    void SetUp() override
    {
        FieldLinesCompTest::SetUp();
        bound.reset(new CFEMInterfaceBoundCondData(0, 0, "Anode", 0, 0, 0, 0, 0, 0, 0));
        // The page gets the plain pointer; the fixture keeps ownership.
        main.m_BoundData.push_back(bound.get());
        show.m_Data.SetDefault();
        advanced.m_Data.SetDefault();
        coef.m_Data.SetDefault();
        // Offers method 2, which the script later picks as item 1 of the list.
        coef.m_bMethod2 = 1;
    }
    INT_PTR Run(bool ok)
    {
        CFEMInterfacePropertySheet sheet(kSheetCaption);
        // The order of these calls sets the page numbers that SelectPage uses below: 0 is the main
        // page and 3 the coefficient page.
        sheet.AddPage(&main);
        sheet.AddPage(&show);
        sheet.AddPage(&advanced);
        sheet.AddPage(&coef);
        ModalScript script([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            DialogDriver p = driver.Page();
            // The buttons are updated in the idle pass, so one is forced before the state is read;
            // otherwise the read could see the state from before the update.
            driver.KickIdle();
            addBefore = p.Enabled(IDC_ANALYSIS_FL_ADD);
            // A plain selection; the sheet's idle pass updates the page's buttons.
            ListView_SetItemState(p.Item(IDC_ANALYSIS_FL_BOUNDS), 0, LVIS_SELECTED, LVIS_SELECTED);
            driver.KickIdle();
            addAfter = p.Enabled(IDC_ANALYSIS_FL_ADD);
            // Opens the dialog for the new start, which the step given to Then fills in and
            // closes. The script goes on to the other pages after that.
            p.Click(IDC_ANALYSIS_FL_ADD);
            driver.SelectPage(1);
            driver.Page().SelectCombo(IDC_ANALYSIS_FL_SHOW_MODE, 3);
            driver.SelectPage(2);
            driver.Page().Click(IDC_ANALYSIS_FL_CONTOUR);
            driver.SelectPage(3);
            driver.Page().SelectCombo(IDC_ANALYSIS_FL_METHOD, 1);
            if (ok)
                driver.Ok();
            else
                driver.Cancel();
        });
        script.Then([](CWnd* wnd) {
            DialogDriver d(wnd);
            // The typed step is what GetBoundDelta returns for the new line.
            d.SetText(IDC_ANALYSIS_FL_STEP, "0.5");
            d.Click(IDOK);
        });
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(script.LeftOpen(), 0);
        // Two windows are expected: the sheet and the dialog opened by the Add button.
        EXPECT_EQ(script.Opened(), 2);
        return result;
    }

    // Declared before the main page, so it is destroyed after it and the page's pointer stays
    // valid until then.
    std::unique_ptr<CFEMInterfaceBoundCondData> bound;
    CFEMInterfaceFieldLinesCompMainPropPage main;
    CFEMInterfaceFieldLinesCompShowPropPage show;
    CFEMInterfaceFieldLinesCompAdvancedPropPage advanced;
    CFEMInterfaceFieldLinesCompCoefPropPage coef;
    // Both start with the opposite of the expected value, so a script that never ran cannot pass
    // the checks.
    bool addBefore = true;
    bool addAfter = false;
};
} // namespace

TEST_F(FieldLinesCompSheetTest, OkStoresEveryPage)
{
    EXPECT_EQ(Run(true), IDOK);
    EXPECT_FALSE(addBefore);
    EXPECT_TRUE(addAfter);
    // Stops the test if there is no entry, because the next lines read the first one.
    ASSERT_EQ(main.m_MainData.m_FieldLines.size(), 1u);
    EXPECT_STREQ(main.m_MainData.m_FieldLines[0].GetBoundLabel(), "Anode");
    EXPECT_EQ(main.m_MainData.m_FieldLines[0].GetBoundDelta(), 0.5);
    EXPECT_EQ(show.m_Data.m_nShowMode, 3);
    EXPECT_EQ(advanced.m_Data.m_nShowContour, 1);
    EXPECT_EQ(coef.m_Data.m_nVariant, 2) << "the second item of the list is the second optional method";
}

TEST_F(FieldLinesCompSheetTest, CancelKeepsTheSettingsPages)
{
    // Copies are taken before Run, since the script changes a setting on each of these three pages
    // before it cancels.
    const CFEMInterfaceFieldLinesCompShowData showBefore(&show.m_Data);
    const CFEMInterfaceFieldLinesCompAdvancedData advancedBefore(&advanced.m_Data);
    const CFEMInterfaceFieldLinesCompCoefData coefBefore(&coef.m_Data);
    EXPECT_EQ(Run(false), IDCANCEL);
    EXPECT_TRUE(show.m_Data == showBefore);
    EXPECT_TRUE(advanced.m_Data == advancedBefore);
    EXPECT_TRUE(coef.m_Data == coefBefore);
    // The start entries change while the user works; the caller keeps its own copy on Cancel.
    EXPECT_EQ(main.m_MainData.m_FieldLines.size(), 1u);
}

TEST(FieldLinesCompPages, AreCreatableByTheirRunTimeClass)
{
    // Listed by class and not by object: the test needs neither the fixture nor a sheet.
    CRuntimeClass* classes[] = {RUNTIME_CLASS(CFEMInterfaceFieldLinesCompMainPropPage),
                                RUNTIME_CLASS(CFEMInterfaceFieldLinesCompShowPropPage),
                                RUNTIME_CLASS(CFEMInterfaceFieldLinesCompAdvancedPropPage),
                                RUNTIME_CLASS(CFEMInterfaceFieldLinesCompCoefPropPage),
                                RUNTIME_CLASS(CFEMInterfaceFieldLinesCompCalcPropPage),
                                RUNTIME_CLASS(CFEMInterfaceFieldLinesCompReportPropPage)};
    for (CRuntimeClass* runtimeClass : classes)
    {
        SCOPED_TRACE(runtimeClass->m_lpszClassName);
        // CreateObject returns a new heap object, or null for a class that does not support
        // dynamic creation. The pointer deletes it through the virtual destructor of CObject.
        std::unique_ptr<CObject> object(runtimeClass->CreateObject());
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CPropertyPage)));
    }
}

TEST_F(FieldLinesCompSheetTest, PagesShowTheirIconsInTheSheet)
{
    // Made while the language library is the resource module, as the report editor makes them.
    CFEMInterfaceFieldLinesCompMainPropPage mainPage;
    // Local pages are used because the fixture's own pages are already constructed when SetUp
    // runs.
    CFEMInterfaceFieldLinesCompShowPropPage showPage;
    CFEMInterfaceFieldLinesCompAdvancedPropPage advancedPage;
    CFEMInterfaceFieldLinesCompCoefPropPage coefPage;
    CFEMInterfaceFieldLinesCompCalcPropPage calcPage;
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&mainPage, &showPage, &advancedPage, &coefPage})
    {
        // The flag and the handle are both needed: without PSP_USEHICON the property sheet ignores
        // hIcon.
        EXPECT_TRUE(page->m_psp.dwFlags & PSP_USEHICON);
        EXPECT_NE(page->m_psp.hIcon, nullptr);
    }
    EXPECT_FALSE(calcPage.m_psp.dwFlags & PSP_USEHICON) << "the calculation page has no icon";
}
