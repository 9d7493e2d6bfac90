/*
 * Runs a dialog that picks one quantity and a set of field lines for a graph. OnInitDialog fills
 * the controls from m_pPlotData and OnOK writes the choice back through the same pointer, so the
 * data must outlive the dialog. The pointer, the task type and the extra-quantity flag have to be
 * set before DoModal, since the constructor leaves them null or 0.
 */
#include "FEMInterfaceFieldLinesCompPlotDlg.h"

#include "FieldLinesCompLineList.h"
#include "FieldLinesCompQuantities.h"

#include "PellwickResource.h"

BEGIN_MESSAGE_MAP(CFEMInterfaceFieldLinesCompPlotDlg, CDialog)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_CHECK_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_UNCHECK_ALL, OnUnselectAll)
END_MESSAGE_MAP()

CFEMInterfaceFieldLinesCompPlotDlg::CFEMInterfaceFieldLinesCompPlotDlg(CWnd* pParent)
    : CDialog(IDD_ANALYSIS_FL_PLOT, pParent), m_pPlotData(nullptr), m_nTaskType(0), m_bExtraQuantity(0)
{
}

CFEMInterfaceFieldLinesCompPlotDlg::~CFEMInterfaceFieldLinesCompPlotDlg() {}

void CFEMInterfaceFieldLinesCompPlotDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_FL_PLOT_QUANTITY, m_comboQuantity);
    DDX_Control(pDX, IDC_ANALYSIS_FL_PLOT_LINES, m_listLines);
    DDX_Control(pDX, IDC_ANALYSIS_FL_CHECK_ALL, m_btnCheckAll);
    DDX_Control(pDX, IDC_ANALYSIS_FL_UNCHECK_ALL, m_btnUncheckAll);
    DDX_Control(pDX, IDC_ANALYSIS_FL_PLOT_GROUP, m_group);
}

BOOL CFEMInterfaceFieldLinesCompPlotDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Only the plane and the axisymmetric task have quantities of their own.
    const int components = (m_nTaskType == 0 || m_nTaskType == 1) ? m_nTaskType : -1;
    // Task type 2, for example, is passed as -1. The list is filled before SetCurSel because a
    // position can be selected only once its item exists.
    FieldLinesCompQuantities::Fill(m_comboQuantity, components, m_bExtraQuantity);
    if (m_pPlotData != nullptr)
        m_comboQuantity.SetCurSel(m_pPlotData->m_nQuantity);
    // The last argument must agree with the one given to Store in OnOK.
    FieldLinesCompLineList::Fill(m_listLines, m_images, m_pPlotData, true);
    return TRUE;
}

void CFEMInterfaceFieldLinesCompPlotDlg::OnOK()
{
    if (m_pPlotData != nullptr)
    {
        // The quantity is kept as its position in the list, the same number that OnInitDialog
        // selects.
        m_pPlotData->m_nQuantity = m_comboQuantity.GetCurSel();
        FieldLinesCompLineList::Store(m_listLines, true);
    }
    CDialog::OnOK();
}

void CFEMInterfaceFieldLinesCompPlotDlg::OnSelectAll() { FieldLinesCompLineList::CheckAll(m_listLines, TRUE); }

void CFEMInterfaceFieldLinesCompPlotDlg::OnUnselectAll() { FieldLinesCompLineList::CheckAll(m_listLines, FALSE); }
