/*
 * Lists the passes of a solver report in a table, one row each. OnInitDialog sets up the columns
 * and images, then fills the rows from the report's four parallel lists, where one index stands
 * for the same pass. The table is filled once and the report is not changed.
 */
#include "FEMInterfaceSolverReportTablePropPage.h"

#include "NumberFormat.h"
#include "PlotPageControls.h"

#include "PellwickResource.h"

#include <algorithm>

using namespace PlotPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceSolverReportTablePropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceSolverReportTablePropPage, CZeltPropertyPage)
END_MESSAGE_MAP()

CFEMInterfaceSolverReportTablePropPage::CFEMInterfaceSolverReportTablePropPage()
    : CZeltPropertyPage(IDD_ANALYSIS_REPORT_TABLE), m_pSolverReportData(nullptr)
{
    SetPageIcon(this, IDI_ANALYSIS_REPORT_TABLE);
}

CFEMInterfaceSolverReportTablePropPage::~CFEMInterfaceSolverReportTablePropPage() {}

void CFEMInterfaceSolverReportTablePropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_REPORT_TABLE, m_listPasses);
}

BOOL CFEMInterfaceSolverReportTablePropPage::OnInitDialog()
{
    CZeltPropertyPage::OnInitDialog();
    m_listPasses.SetExtendedStyle(m_listPasses.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                                  LVS_EX_GRIDLINES);
    // The order must match the column numbers passed to SetItemText below, and the count must
    // match the loop's 5.
    const UINT headers[] = {IDS_ANALYSIS_PASS, IDS_ANALYSIS_ERROR_ESTIMATE, IDS_ANALYSIS_ELEMENTS, IDS_ANALYSIS_NODES,
                            IDS_ANALYSIS_UNKNOWNS};
    for (int c = 0; c < 5; ++c)
    {
        m_listPasses.InsertColumn(c, LoadText(headers[c]), LVCFMT_LEFT, 10);
        m_listPasses.SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
    }
    // The images live in a member because a CImageList destroys its images with itself; a local
    // one would leave the control with a dead handle. If loading fails, the table goes without
    // images.
    if (CreateImageList(m_Images, IDB_ANALYSIS_PASS_IMAGES))
        m_listPasses.SetImageList(&m_Images, LVSIL_SMALL);
    const CFEMInterfaceSolverReportData* pData = m_pSolverReportData;
    // The columns are already in place here, so a missing report gives an empty table with its
    // headers.
    if (pData == nullptr)
        return TRUE;
    // The lists are meant to be of one length; a shorter one ends the table.
    const size_t passes = std::min({pData->m_Elements.size(), pData->m_Nodes.size(), pData->m_Unknowns.size(),
                                    pData->m_ErrorEstimates.size()});
    // Lists of 4, 4, 4 and 3 entries give 3 rows, numbered 0 to 2; one empty list gives no rows.
    CString text;
    for (size_t i = 0; i < passes; ++i)
    {
        text.Format("%d", (int)i);
        // InsertItem fills column 0 and returns the row's index, which the other columns need. The
        // state is passed as value and mask alike, so the row starts selected.
        const int row = m_listPasses.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_STATE, (int)i, text, LVIS_SELECTED,
                                                LVIS_SELECTED, 1, 0);
        m_listPasses.SetItemText(row, 1, CNumberFormat::Format(pData->m_ErrorEstimates[i], 'e', 4));
        text.Format("%d", pData->m_Elements[i]);
        m_listPasses.SetItemText(row, 2, text);
        text.Format("%d", pData->m_Nodes[i]);
        m_listPasses.SetItemText(row, 3, text);
        text.Format("%d", pData->m_Unknowns[i]);
        m_listPasses.SetItemText(row, 4, text);
    }
    return TRUE;
}
