/*
 * Runs a dialog in which field lines are ticked for display. OnInitDialog fills the list from
 * m_pPlotData, the three buttons work on the list control, and OnOK stores the result. The pointer
 * starts out null, so it has to be set before DoModal for there to be lines to choose from.
 */
#include "FEMInterfaceFieldLinesCompShowDlg.h"

#include "FieldLinesCompLineList.h"

#include "PellwickResource.h"

BEGIN_MESSAGE_MAP(CFEMInterfaceFieldLinesCompShowDlg, CDialog)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_SHOW_CHECK_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_SHOW_UNCHECK_ALL, OnUnselectAll)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_SHOW_WITH_PLOT, OnSelectWithPlot)
END_MESSAGE_MAP()

CFEMInterfaceFieldLinesCompShowDlg::CFEMInterfaceFieldLinesCompShowDlg(CWnd* pParent)
    : CDialog(IDD_ANALYSIS_FL_SHOW_LINES, pParent), m_pPlotData(nullptr)
{
}

CFEMInterfaceFieldLinesCompShowDlg::~CFEMInterfaceFieldLinesCompShowDlg() {}

void CFEMInterfaceFieldLinesCompShowDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SHOW_LINES_LIST, m_listLines);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SHOW_CHECK_ALL, m_btnCheckAll);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SHOW_UNCHECK_ALL, m_btnUncheckAll);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SHOW_WITH_PLOT, m_btnWithPlot);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SHOW_LINES_GROUP, m_group);
}

BOOL CFEMInterfaceFieldLinesCompShowDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The false here must match the one in OnOK; the plot dialog passes true to both calls.
    FieldLinesCompLineList::Fill(m_listLines, m_images, m_pPlotData, false);
    return TRUE;
}

void CFEMInterfaceFieldLinesCompShowDlg::OnOK()
{
    // Without plot data there is nothing to store, and the dialog just closes.
    if (m_pPlotData != nullptr)
        FieldLinesCompLineList::Store(m_listLines, false);
    CDialog::OnOK();
}

void CFEMInterfaceFieldLinesCompShowDlg::OnSelectAll() { FieldLinesCompLineList::CheckAll(m_listLines, TRUE); }

void CFEMInterfaceFieldLinesCompShowDlg::OnUnselectAll() { FieldLinesCompLineList::CheckAll(m_listLines, FALSE); }

void CFEMInterfaceFieldLinesCompShowDlg::OnSelectWithPlot() { FieldLinesCompLineList::CheckGraphed(m_listLines); }
