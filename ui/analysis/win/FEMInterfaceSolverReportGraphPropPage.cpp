/*
 * Plots one quantity of the solver report against the pass number. OnInitDialog creates the graph
 * window below the combo box, fills the box and draws type 0; each later selection goes through
 * PlotGraph, which rebuilds the plot from the report. The report is only read, and must stay alive
 * while the page can still plot.
 */
#include "FEMInterfaceSolverReportGraphPropPage.h"

#include "PlotPageControls.h"
#include "TracelyPoint.h"

#include "PellwickResource.h"

#include <vector>

using namespace PlotPageControls;

namespace
{
// The position here is the graph type: it is the order of the combo box entries and of the cases
// in PlotGraph. A new type needs an entry here, a case there and a higher bound where the name is
// looked up.
const UINT kTypeTexts[] = {IDS_ANALYSIS_GRAPH_ERROR, IDS_ANALYSIS_GRAPH_ELEMENTS, IDS_ANALYSIS_GRAPH_NODES,
                           IDS_ANALYSIS_GRAPH_UNKNOWNS};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceSolverReportGraphPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceSolverReportGraphPropPage, CZeltPropertyPage)
    ON_CBN_SELCHANGE(IDC_ANALYSIS_REPORT_GRAPH_TYPE, OnSelchangeGraphType)
END_MESSAGE_MAP()

CFEMInterfaceSolverReportGraphPropPage::CFEMInterfaceSolverReportGraphPropPage()
    : CZeltPropertyPage(IDD_ANALYSIS_REPORT_GRAPH), m_pSolverReportData(nullptr), m_wLangID(1049)
{
    SetPageIcon(this, IDI_ANALYSIS_PLOT);
}

CFEMInterfaceSolverReportGraphPropPage::~CFEMInterfaceSolverReportGraphPropPage() {}

void CFEMInterfaceSolverReportGraphPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_REPORT_GRAPH_TYPE, m_comboType);
}

BOOL CFEMInterfaceSolverReportGraphPropPage::OnInitDialog()
{
    CZeltPropertyPage::OnInitDialog();
    // Without a report neither the graph nor the combo box entries are made, and PlotGraph then
    // returns at its window test.
    if (m_pSolverReportData == nullptr)
        return TRUE;
    CRect client;
    GetClientRect(&client);
    CRect combo;
    m_comboType.GetWindowRect(&combo);
    ScreenToClient(&combo);
    // The gap right of the combo box serves as margin on the other sides. With a client area of
    // 300 by 200 and a combo box ending at 290, 30, d is 10 and the graph spans 10, 40 to 290,
    // 190.
    const int d = client.right - combo.right;
    const CRect rect(client.left + d, combo.bottom + d, combo.right, client.bottom - d);

    m_Graph.SetLanguage(m_wLangID);
    m_Graph.Create("Tracely", "", WS_CHILD | WS_VISIBLE, rect, this, IDC_ANALYSIS_REPORT_GRAPH);
    m_Graph.MoveWindow(rect);
    m_Graph.SetBorderBackColor(::GetSysColor(COLOR_BTNFACE));
    m_Graph.SetBorderFrameColor(RGB(0, 0, 0));

    for (UINT text : kTypeTexts)
        m_comboType.AddString(LoadText(text));
    m_comboType.SetCurSel(0);
    PlotGraph(0);
    return TRUE;
}

void CFEMInterfaceSolverReportGraphPropPage::PlotGraph(int nType)
{
    // PlotGraph is public and may be called before OnInitDialog has created the window.
    if (m_Graph.GetSafeHwnd() == nullptr)
        return;
    m_Graph.DeleteAllSubplots();
    m_Graph.AddSubplot();
    std::vector<CTracelyPoint> points;
    const CFEMInterfaceSolverReportData* pData = m_pSolverReportData;
    if (pData != nullptr)
    {
        // The three count lists share the loop after the switch; it stays null for the error
        // estimates, which are doubles and fill the points directly.
        const std::vector<int>* pCounts = nullptr;
        switch (nType)
        {
        case 0:
            for (size_t i = 0; i < pData->m_ErrorEstimates.size(); ++i)
                points.push_back(CTracelyPoint((double)i, pData->m_ErrorEstimates[i]));
            break;
        case 1:
            pCounts = &pData->m_Elements;
            break;
        case 2:
            pCounts = &pData->m_Nodes;
            break;
        case 3:
            pCounts = &pData->m_Unknowns;
            break;
        default:
            break;
        }
        if (pCounts != nullptr)
            for (size_t i = 0; i < pCounts->size(); ++i)
                points.push_back(CTracelyPoint((double)i, (double)(*pCounts)[i]));
    }
    // GetCurSel gives -1 when nothing is selected; the name is then empty and no points are
    // collected.
    const CString name = nType >= 0 && nType < 4 ? LoadText(kTypeTexts[nType]) : CString();
    // A line needs two points, so a report of a single pass shows the titled axes without a
    // series.
    if (points.size() > 1)
        m_Graph.AddDataSeries(name, points, 0, FALSE, TRUE, TRUE);
    m_Graph.SetSubplotLabel(name, 1);
    m_Graph.SetXAxisLabel(LoadText(IDS_ANALYSIS_PASS_AXIS), 1);
    m_Graph.SetYAxisLabel("", 1);
    m_Graph.ShowLegends(FALSE, 0);
    m_Graph.Invalidate();
}

void CFEMInterfaceSolverReportGraphPropPage::OnSelchangeGraphType()
{
    PlotGraph(m_comboType.GetCurSel());
}
