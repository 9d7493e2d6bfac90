/*
 * Shows the summary of a solver report as texts on a property page. OnInitDialog does the work
 * once, formatting the report's values into the dialog's controls, so later changes to the report
 * do not appear on an open page.
 */
#include "FEMInterfaceSolverReportMainPropPage.h"

#include "PlotPageControls.h"

#include "PellwickResource.h"

using namespace PlotPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceSolverReportMainPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceSolverReportMainPropPage, CZeltPropertyPage)
END_MESSAGE_MAP()

CFEMInterfaceSolverReportMainPropPage::CFEMInterfaceSolverReportMainPropPage()
    : CZeltPropertyPage(IDD_ANALYSIS_REPORT_MAIN), m_pSolverReportData(nullptr)
{
    SetPageIcon(this, IDI_ANALYSIS_REPORT_MAIN);
}

CFEMInterfaceSolverReportMainPropPage::~CFEMInterfaceSolverReportMainPropPage() {}

void CFEMInterfaceSolverReportMainPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_REPORT_GROUP1, m_group1);
    DDX_Control(pDX, IDC_ANALYSIS_REPORT_GROUP2, m_group2);
}

BOOL CFEMInterfaceSolverReportMainPropPage::OnInitDialog()
{
    CZeltPropertyPage::OnInitDialog();
    const CFEMInterfaceSolverReportData* pData = m_pSolverReportData;
    // Without a report the controls keep the texts of the dialog template.
    if (pData == nullptr)
        return TRUE;
    CString text;
    SetDlgItemText(IDC_ANALYSIS_REPORT_TIME, pData->m_strTime);
    text.Format("%d KB", pData->m_nPeakMemory);
    SetDlgItemText(IDC_ANALYSIS_REPORT_MEMORY, text);
    SetDlgItemText(IDC_ANALYSIS_REPORT_REFINEMENT,
                   LoadText(pData->m_nAdaptiveSolver ? IDS_ANALYSIS_ADAPTIVE : IDS_ANALYSIS_NOT_ADAPTIVE));
    // The number of passes is not stored by itself; it is the length of the element list, which
    // has one entry per pass.
    text.Format("%d", (int)pData->m_Elements.size());
    SetDlgItemText(IDC_ANALYSIS_REPORT_PASSES, text);
    // Indexed by m_nResult, so the order must follow its values: 0 is done and 3 is cancelled. Any
    // other value leaves the result text untouched.
    static const UINT results[] = {IDS_ANALYSIS_RESULT_DONE, IDS_ANALYSIS_RESULT_ELEMENTS, IDS_ANALYSIS_RESULT_PASSES,
                                   IDS_ANALYSIS_RESULT_CANCELLED};
    if (pData->m_nResult >= 0 && pData->m_nResult <= 3)
        SetDlgItemText(IDC_ANALYSIS_REPORT_RESULT, LoadText(results[pData->m_nResult]));
    return TRUE;
}
