// The solver's main and adaptive pages, driven in one sheet.
#include "AnalysisPageTest.h"
#include "win/FEMInterfacePropertySheet.h"
#include "win/FEMInterfaceSolverAdaptivePropertyPropPage.h"
#include "win/FEMInterfaceSolverMainPropertyPropPage.h"

#include "PellwickResource.h"

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// The fixture keeps the solver's main and adaptive pages as members and runs them together in one
// modal sheet. A test fills the pages' data, hands Run a script that selects pages, edits and
// closes the sheet, and afterwards checks what the data members hold. Because the pages outlive
// the sheet, a second Run in the same test opens with the data the first one left. Refused input
// keeps the sheet open, so such a script has to cancel it for DoModal to return.
class SolverPages : public AnalysisPageTest
{
protected:
    INT_PTR Run(std::function<void(const SheetDriver&)> script)
    {
        CFEMInterfacePropertySheet sheet("Solver");
        // The order of these calls sets the indexes the scripts pass to SelectPage: 0 is the main
        // page, 1 the adaptive page.
        sheet.AddPage(&m_main);
        sheet.AddPage(&m_adaptive);
        ModalScript modal([&](CWnd* wnd) { script(SheetDriver(wnd)); });
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(modal.LeftOpen(), 0);
        return result;
    }
    CFEMInterfaceSolverMainPropertyPropPage m_main;
    CFEMInterfaceSolverAdaptivePropertyPropPage m_adaptive;
};
} // namespace

TEST_F(SolverPages, MainPageOffersOnlyThePrecisionAndTheIterativeMethod)
{
    m_main.m_SolverMainData.m_nIterativeSolver = 0;
    m_main.m_SolverMainData.m_nMaxIterations = 500;
    m_main.m_SolverMainData.m_dPrecision = 1e-6;
    Run([&](const SheetDriver& sheet) {
        DialogDriver page = sheet.Page();
        EXPECT_EQ(page.Checked(IDC_ANALYSIS_SOLVER_DIRECT), 1);
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_SOLVER_DIRECT));
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_SOLVER_ITERATIONS));
        EXPECT_TRUE(page.Enabled(IDC_ANALYSIS_SOLVER_ITERATIVE));
        // The iteration count is shown although its edit is disabled, and OK must hand the same
        // 500 back.
        EXPECT_EQ(page.Text(IDC_ANALYSIS_SOLVER_ITERATIONS), "500");
        page.Click(IDC_ANALYSIS_SOLVER_ITERATIVE);
        page.SetText(IDC_ANALYSIS_SOLVER_PRECISION, "2.5e-7");
        sheet.Ok();
    });
    EXPECT_EQ(m_main.m_SolverMainData.m_nIterativeSolver, 1);
    EXPECT_EQ(m_main.m_SolverMainData.m_nMaxIterations, 500);
    EXPECT_DOUBLE_EQ(m_main.m_SolverMainData.m_dPrecision, 2.5e-7);
}

TEST_F(SolverPages, OkWithoutEditsKeepsBothPartsExceptTheSinglePrecisionErrorLimit)
{
    m_adaptive.m_SolverAdaptiveData.m_nAdaptiveSolver = 1;
    m_adaptive.m_SolverAdaptiveData.m_dMaxErrorPercent = 0.1;
    // A copy taken before the sheet opens, since OK writes into the page's own data.
    const CFEMInterfaceSolverMainData main(&m_main.m_SolverMainData);
    Run([&](const SheetDriver& sheet) {
        // A property page gets its window only when it is first shown. Without this visit the
        // adaptive data would never pass through its controls, and the rounding checked below
        // would not happen.
        sheet.SelectPage(1);
        sheet.SelectPage(0);
        sheet.Ok();
    });
    EXPECT_TRUE(m_main.m_SolverMainData == main);
    // The error limit went through a single-precision value.
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_dMaxErrorPercent, (double)0.1f);
    // The same value as a decimal number: 0.1 has no exact binary form, and the nearest float,
    // widened to double, is about 1.5e-9 too large.
    EXPECT_NEAR(m_adaptive.m_SolverAdaptiveData.m_dMaxErrorPercent, 0.100000001490116, 1e-15);
    // This limit and the pass count below were not set by the test, so these are the values a new
    // page starts with.
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_nMaxElements, 20000);
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_nMaxIterations, 20);
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_nAdaptiveSolver, 1);
}

TEST_F(SolverPages, AdaptiveFieldsFollowTheSwitchAndKeepTheirValues)
{
    m_adaptive.m_SolverAdaptiveData.m_nAdaptiveSolver = 0;
    m_adaptive.m_SolverAdaptiveData.m_nMaxElements = 1234;
    m_adaptive.m_SolverAdaptiveData.m_nMaxIterations = 7;
    // 2.5 and the 0.5 used later are exact in single precision, so they can be compared for
    // equality after the round trip, which 0.1 could not.
    m_adaptive.m_SolverAdaptiveData.m_dMaxErrorPercent = 2.5;
    Run([&](const SheetDriver& sheet) {
        sheet.SelectPage(1);
        DialogDriver page = sheet.Page();
        EXPECT_FALSE(page.Visible(IDC_ANALYSIS_ADAPTIVE_HIDDEN));
        for (int id : {IDC_ANALYSIS_ADAPTIVE_ELEMENTS, IDC_ANALYSIS_ADAPTIVE_ERROR, IDC_ANALYSIS_ADAPTIVE_PASSES,
                       IDC_ANALYSIS_ADAPTIVE_LABEL1})
            EXPECT_FALSE(page.Enabled(id)) << id;
        EXPECT_EQ(page.Text(IDC_ANALYSIS_ADAPTIVE_ELEMENTS), "1234");
        page.Click(IDC_ANALYSIS_ADAPTIVE_ON);
        EXPECT_TRUE(page.Enabled(IDC_ANALYSIS_ADAPTIVE_ELEMENTS));
        // The second click turns the switch off again, so the stored switch must be 0 while the
        // three disabled values still come back unchanged.
        page.Click(IDC_ANALYSIS_ADAPTIVE_ON);
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_ADAPTIVE_ELEMENTS));
        sheet.Ok();
    });
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_nAdaptiveSolver, 0);
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_nMaxElements, 1234);
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_nMaxIterations, 7);
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_dMaxErrorPercent, 2.5);

    Run([&](const SheetDriver& sheet) {
        sheet.SelectPage(1);
        DialogDriver page = sheet.Page();
        // Switched on first, so the edits are enabled when their texts are set.
        page.Click(IDC_ANALYSIS_ADAPTIVE_ON);
        page.SetText(IDC_ANALYSIS_ADAPTIVE_ELEMENTS, "50000");
        page.SetText(IDC_ANALYSIS_ADAPTIVE_PASSES, "3");
        page.SetText(IDC_ANALYSIS_ADAPTIVE_ERROR, "0.5");
        sheet.Ok();
    });
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_nAdaptiveSolver, 1);
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_nMaxElements, 50000);
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_nMaxIterations, 3);
    EXPECT_EQ(m_adaptive.m_SolverAdaptiveData.m_dMaxErrorPercent, 0.5);
}

TEST_F(SolverPages, TextThatIsNoIntegerIsRefusedAndCancelKeepsEverything)
{
    m_adaptive.m_SolverAdaptiveData.m_nAdaptiveSolver = 1;
    const CFEMInterfaceSolverAdaptiveData before(&m_adaptive.m_SolverAdaptiveData);
    // Has to exist while the sheet runs, so that the message box raised by the refused OK is
    // counted.
    BoxCapture boxes;
    bool stayed = false;
    EXPECT_EQ(Run([&](const SheetDriver& sheet) {
                  sheet.SelectPage(1);
                  DialogDriver page = sheet.Page();
                  // The pass count is an integer field, so "2.5" is refused as text, before any
                  // range matters.
                  page.SetText(IDC_ANALYSIS_ADAPTIVE_PASSES, "2.5");
                  sheet.Ok();
                  // Asked between OK and Cancel, because after Cancel the sheet is closed whether
                  // or not OK was refused.
                  stayed = !sheet.Closed();
                  sheet.Cancel();
              }),
              IDCANCEL);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_TRUE(m_adaptive.m_SolverAdaptiveData == before);
}

// What the project reader refuses, the pages refuse: the message, the focus in the edit,
// the sheet open and nothing taken.
TEST_F(SolverPages, ValuesTheProjectCannotHoldAreRefusedWithTheirMessage)
{
    m_adaptive.m_SolverAdaptiveData.m_nAdaptiveSolver = 1;
    const CFEMInterfaceSolverMainData main(&m_main.m_SolverMainData);
    const CFEMInterfaceSolverAdaptiveData adaptive(&m_adaptive.m_SolverAdaptiveData);
    // The rows sit at the edges of each range. Precision refuses 0 and 1 and takes 0.5; the
    // element count and the pass count refuse 0 and take 1; the error limit refuses 0 and 100.5
    // but takes 100.
    const struct
    {
        int page;
        int edit;
        const char* text;
        UINT message;   // 0: taken
    } cases[] = {
        {0, IDC_ANALYSIS_SOLVER_PRECISION, "-1", IDS_ANALYSIS_SOLVER_PRECISION_RANGE},
        {0, IDC_ANALYSIS_SOLVER_PRECISION, "0", IDS_ANALYSIS_SOLVER_PRECISION_RANGE},
        {0, IDC_ANALYSIS_SOLVER_PRECISION, "1", IDS_ANALYSIS_SOLVER_PRECISION_RANGE},
        {0, IDC_ANALYSIS_SOLVER_PRECISION, "0.5", 0},
        {1, IDC_ANALYSIS_ADAPTIVE_ELEMENTS, "-5", IDS_ANALYSIS_ADAPTIVE_ELEMENTS_RANGE},
        {1, IDC_ANALYSIS_ADAPTIVE_ELEMENTS, "0", IDS_ANALYSIS_ADAPTIVE_ELEMENTS_RANGE},
        {1, IDC_ANALYSIS_ADAPTIVE_ELEMENTS, "1", 0},
        {1, IDC_ANALYSIS_ADAPTIVE_ERROR, "0", IDS_ANALYSIS_ADAPTIVE_ERROR_RANGE},
        {1, IDC_ANALYSIS_ADAPTIVE_ERROR, "-3", IDS_ANALYSIS_ADAPTIVE_ERROR_RANGE},
        {1, IDC_ANALYSIS_ADAPTIVE_ERROR, "100.5", IDS_ANALYSIS_ADAPTIVE_ERROR_RANGE},
        {1, IDC_ANALYSIS_ADAPTIVE_ERROR, "100", 0},
        {1, IDC_ANALYSIS_ADAPTIVE_PASSES, "0", IDS_ANALYSIS_ADAPTIVE_PASSES_RANGE},
        {1, IDC_ANALYSIS_ADAPTIVE_PASSES, "1", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Taken values stay in the pages, so both parts are reset for each case. Otherwise the
        // precision 0.5 taken in the fourth row would make the comparison in the "-5" row fail.
        m_main.m_SolverMainData = main;
        m_adaptive.m_SolverAdaptiveData = adaptive;
        // One capture per case, so the count starts at zero and a box from an earlier case is not
        // counted again.
        BoxCapture boxes;
        bool stayed = false;
        int focus = 0;
        const INT_PTR result = Run([&](const SheetDriver& sheet) {
            sheet.SelectPage(c.page);
            DialogDriver page = sheet.Page();
            page.SetText(c.edit, c.text);
            sheet.Ok();
            stayed = !sheet.Closed();
            // A taken value has closed the sheet, and its controls are gone; neither the focus
            // query nor Cancel may follow.
            if (!stayed)
                return;
            // Read before Cancel, while the page still has its window and the refusal has just set
            // the focus.
            focus = page.FocusedId();
            sheet.Cancel();
        });
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(boxes.Count(), 0u);
            continue;
        }
        EXPECT_TRUE(stayed);
        // Must stop the test on failure, since the text check below reads the first box.
        ASSERT_EQ(boxes.Count(), 1u);
        CString text;
        text.LoadString(c.message);
        EXPECT_EQ(boxes.Boxes()[0].text, (LPCSTR)text);
        EXPECT_EQ(focus, c.edit);
        EXPECT_EQ(result, IDCANCEL);
        // Both parts are compared whichever page was edited, so a refusal on one page must not let
        // the other page's data change either.
        EXPECT_TRUE(m_main.m_SolverMainData == main);
        EXPECT_TRUE(m_adaptive.m_SolverAdaptiveData == adaptive);
    }
}
