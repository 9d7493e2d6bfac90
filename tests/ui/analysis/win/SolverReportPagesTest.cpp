// The solver report's summary, pass table and convergence graph.
#include "AnalysisPageTest.h"
#include "win/FEMInterfacePropertySheet.h"
#include "TracelyDataSeries.h"
#include "TracelySubplot.h"
#include "win/FEMInterfaceSolverReportGraphPropPage.h"
#include "win/FEMInterfaceSolverReportMainPropPage.h"
#include "win/FEMInterfaceSolverReportTablePropPage.h"

#include "PellwickResource.h"

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// Builds a report whose lists have one entry per pass. Pass 1 has 100 elements, 60 nodes, 50
// unknowns and the error 12.345678; pass 2 doubles the counts and halves the error to 6.172839.
// Zero passes give four empty lists.
CFEMInterfaceSolverReportData Report(int passes, int result)
{
    CFEMInterfaceSolverReportData report;
    report.m_strTime = "00:01:02";
    report.m_nPeakMemory = 123456;
    report.m_nResult = result;
    // A single pass counts as not adaptive, which is what the first summary case expects.
    report.m_nAdaptiveSolver = passes > 1 ? 1 : 0;
    for (int i = 0; i < passes; ++i)
    {
        report.m_Elements.push_back(100 * (i + 1));
        report.m_Nodes.push_back(60 * (i + 1));
        report.m_Unknowns.push_back(50 * (i + 1));
        report.m_ErrorEstimates.push_back(12.345678 / (i + 1));
    }
    return report;
}

// Runs the three report pages in one sheet over a single report. The pages show the report and are
// checked through their controls while the sheet is open, so the scripts do most of the work here.
class SolverReportPages : public AnalysisPageTest
{
protected:
    void Run(CFEMInterfaceSolverReportData* pReport, std::function<void(const SheetDriver&)> script)
    {
        // All three pages get the same pointer, so the report has to live until the sheet has
        // closed. Null is allowed and stands for no record.
        m_main.m_pSolverReportData = pReport;
        m_table.m_pSolverReportData = pReport;
        m_graph.m_pSolverReportData = pReport;
        // 1033 is the Windows language identifier of US English.
        m_graph.m_wLangID = 1033;
        CFEMInterfacePropertySheet sheet("Report");
        sheet.AddPage(&m_main);
        sheet.AddPage(&m_table);
        sheet.AddPage(&m_graph);
        ModalScript modal([&](CWnd* wnd) { script(SheetDriver(wnd)); });
        sheet.DoModal();
        EXPECT_EQ(modal.LeftOpen(), 0);
    }
    int Curves() { return m_graph.GetGraph()->GetDataSeriesCount(1); }
    CFEMInterfaceSolverReportMainPropPage m_main;
    CFEMInterfaceSolverReportTablePropPage m_table;
    CFEMInterfaceSolverReportGraphPropPage m_graph;
};
} // namespace

TEST_F(SolverReportPages, SummaryTexts)
{
    struct Case
    {
        int passes;
        int result;
        UINT resultText;
        UINT refinement;
    };
    // The result code alone selects the result text, and the adaptive flag that Report derives
    // from the pass count selects the refinement text.
    const Case cases[] = {{1, 0, IDS_ANALYSIS_RESULT_DONE, IDS_ANALYSIS_NOT_ADAPTIVE},
                          {3, 1, IDS_ANALYSIS_RESULT_ELEMENTS, IDS_ANALYSIS_ADAPTIVE},
                          {2, 2, IDS_ANALYSIS_RESULT_PASSES, IDS_ANALYSIS_ADAPTIVE},
                          {4, 3, IDS_ANALYSIS_RESULT_CANCELLED, IDS_ANALYSIS_ADAPTIVE}};
    for (const Case& c : cases)
    {
        CFEMInterfaceSolverReportData report = Report(c.passes, c.result);
        // Each case has its own page and sheet and does not go through Run, because only the
        // summary page is needed.
        CFEMInterfaceSolverReportMainPropPage page;
        page.m_pSolverReportData = &report;
        CFEMInterfacePropertySheet sheet("Report");
        sheet.AddPage(&page);
        std::string time, memory, passes, result, refinement;
        ModalScript modal([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            DialogDriver p = driver.Page();
            time = p.Text(IDC_ANALYSIS_REPORT_TIME);
            memory = p.Text(IDC_ANALYSIS_REPORT_MEMORY);
            passes = p.Text(IDC_ANALYSIS_REPORT_PASSES);
            result = p.Text(IDC_ANALYSIS_REPORT_RESULT);
            refinement = p.Text(IDC_ANALYSIS_REPORT_REFINEMENT);
            driver.Ok();
        });
        sheet.DoModal();
        EXPECT_EQ(time, "00:01:02");
        // The page adds the unit to the plain number 123456 from the report.
        EXPECT_EQ(memory, "123456 KB");
        EXPECT_EQ(passes, std::to_string(c.passes));
        EXPECT_EQ(result, Prompt(c.resultText));
        EXPECT_EQ(refinement, Prompt(c.refinement));
    }
}

TEST_F(SolverReportPages, TableHasOneRowPerPass)
{
    CFEMInterfaceSolverReportData report = Report(3, 0);
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> columns;
    Run(&report, [&](const SheetDriver& sheet) {
        sheet.SelectPage(1);
        HWND hList = sheet.Page().Item(IDC_ANALYSIS_REPORT_TABLE);
        // The five columns are the pass number, the error estimate, elements, nodes and unknowns,
        // in that order.
        for (int c = 0; c < 5; ++c)
            columns.push_back(Column(hList, c));
        sheet.Ok();
    });
    // Passes are numbered from 0 in the table, although the summary gives their count.
    EXPECT_EQ(columns[0], (std::vector<std::string>{"0", "1", "2"}));
    // Four decimals in exponent form: 12.345678 rounds to 1.2346e+01, half of it to 6.1728e+00 and
    // a third, 4.115226, to 4.1152e+00.
    EXPECT_EQ(columns[1], (std::vector<std::string>{"1.2346e+01", "6.1728e+00", "4.1152e+00"}));
    EXPECT_EQ(columns[2], (std::vector<std::string>{"100", "200", "300"}));
    EXPECT_EQ(columns[3], (std::vector<std::string>{"60", "120", "180"}));
    EXPECT_EQ(columns[4], (std::vector<std::string>{"50", "100", "150"}));

    // Lists of unequal length: the table ends with the shortest.
    report.m_Unknowns.pop_back();
    // Emptied so that the one column read in the second run is found at index 0.
    columns.clear();
    Run(&report, [&](const SheetDriver& sheet) {
        sheet.SelectPage(1);
        columns.push_back(Column(sheet.Page().Item(IDC_ANALYSIS_REPORT_TABLE), 4));
        sheet.Ok();
    });
    // The unknowns now have two entries while the other lists still have three; a third row with
    // an empty cell would show up here as an extra entry.
    EXPECT_EQ(columns[0], (std::vector<std::string>{"50", "100"}));
}

TEST_F(SolverReportPages, GraphDrawsACurveOnlyForMoreThanOnePass)
{
    // With 0 or 1 pass the graph window and its captions are still there and only the curve is
    // absent; from 2 passes on there is exactly one curve.
    for (int passes : {0, 1, 2, 5})
    {
        CFEMInterfaceSolverReportData report = Report(passes, 0);
        CFEMInterfaceSolverReportGraphPropPage page;
        page.m_pSolverReportData = &report;
        page.m_wLangID = 1033;
        CFEMInterfacePropertySheet sheet("Report");
        sheet.AddPage(&page);
        // Starts at a count no graph can have, so the check after the sheet fails if the script
        // never reached the graph.
        int curves = -1;
        std::vector<std::string> types;
        std::string caption, xAxis;
        // All three end up in the page's client coordinates. The window rectangles arrive in
        // screen coordinates and are mapped as two points each, the upper left and lower right
        // corner.
        CRect graph, combo, client;
        ModalScript modal([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            DialogDriver p = driver.Page();
            types = p.ComboItems(IDC_ANALYSIS_REPORT_GRAPH_TYPE);
            HWND hGraph = p.Item(IDC_ANALYSIS_REPORT_GRAPH);
            ASSERT_NE(hGraph, nullptr);
            ::GetWindowRect(hGraph, &graph);
            ::MapWindowPoints(nullptr, p.Handle(), reinterpret_cast<POINT*>(&graph), 2);
            ::GetWindowRect(p.Item(IDC_ANALYSIS_REPORT_GRAPH_TYPE), &combo);
            ::MapWindowPoints(nullptr, p.Handle(), reinterpret_cast<POINT*>(&combo), 2);
            ::GetClientRect(p.Handle(), &client);
            // The curve count and the texts are read before the combo box is touched, so they
            // belong to the type selected at opening, the error.
            curves = page.GetGraph()->GetDataSeriesCount(1);
            caption = (LPCSTR)page.GetGraph()->GetSubplot(1)->GetCaption()->GetText();
            xAxis = (LPCSTR)page.GetGraph()->GetSubplot(1)->GetXAxis()->GetText();
            // The third entry is the node count. The caption must change at once, while the number
            // of curves stays the same.
            p.SelectCombo(IDC_ANALYSIS_REPORT_GRAPH_TYPE, 2);
            EXPECT_EQ((LPCSTR)page.GetGraph()->GetSubplot(1)->GetCaption()->GetText(),
                      Prompt(IDS_ANALYSIS_GRAPH_NODES));
            EXPECT_EQ(page.GetGraph()->GetDataSeriesCount(1), passes > 1 ? 1 : 0);
            driver.Ok();
        });
        sheet.DoModal();
        EXPECT_EQ(types.size(), 4u);
        EXPECT_EQ(curves, passes > 1 ? 1 : 0) << passes;
        EXPECT_EQ(caption, Prompt(IDS_ANALYSIS_GRAPH_ERROR));
        EXPECT_EQ(xAxis, Prompt(IDS_ANALYSIS_PASS_AXIS));
        // The graph under the combo box, as far from it and from the page's edges as the combo
        // box is from the right edge.
        const int d = client.right - combo.right;
        // If the client area ends at 300 and the combo box at 290, the margin is 10: the graph
        // then starts 10 from the left edge and 10 below the combo box, and ends at 290 and 10
        // above the bottom.
        EXPECT_EQ(graph, CRect(client.left + d, combo.bottom + d, combo.right, client.bottom - d));
    }
}

TEST_F(SolverReportPages, WithoutARecordThePagesStayEmpty)
{
    Run(nullptr, [&](const SheetDriver& sheet) {
        EXPECT_EQ(sheet.Page().Text(IDC_ANALYSIS_REPORT_PASSES), "");
        sheet.SelectPage(1);
        EXPECT_EQ(ListView_GetItemCount(sheet.Page().Item(IDC_ANALYSIS_REPORT_TABLE)), 0);
        sheet.SelectPage(2);
        // Without a record the graph window is not even created, unlike a report with zero passes,
        // where it exists without a curve.
        EXPECT_EQ(::GetDlgItem(sheet.Page().Handle(), IDC_ANALYSIS_REPORT_GRAPH), nullptr);
        sheet.Ok();
    });
}
