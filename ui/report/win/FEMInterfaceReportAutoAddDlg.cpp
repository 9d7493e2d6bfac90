/*
 * Lets the user choose up to three steps through check boxes and returns the choices as flags. The
 * flags start at 1, go to the boxes when the dialog opens and come back from them on OK; Cancel
 * leaves them as they were. The dialog itself carries out none of the steps.
 */
#include "FEMInterfaceReportAutoAddDlg.h"

#include "ZeltDDX.h"

#include "PellwickResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceReportAutoAddDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceReportAutoAddDlg, CDialog)
    ON_UPDATE_COMMAND_UI(IDOK, OnUpdateOK)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

CFEMInterfaceReportAutoAddDlg::CFEMInterfaceReportAutoAddDlg(CWnd* pParent)
    : CDialog(IDD_REPORT_AUTO_ADD, pParent), m_bDeleteItems(1), m_bAddPictures(1), m_bAddTable(1)
{
}

CFEMInterfaceReportAutoAddDlg::~CFEMInterfaceReportAutoAddDlg() {}

void CFEMInterfaceReportAutoAddDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_AUTO_DELETE, m_chkDelete);
    DDX_Control(pDX, IDC_REPORT_AUTO_PICTURES, m_chkPictures);
    DDX_Control(pDX, IDC_REPORT_AUTO_TABLE, m_chkTable);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, ID_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_REPORT_AUTO_GROUP, m_Group);
    DDX_CheckZelt(pDX, IDC_REPORT_AUTO_DELETE, m_bDeleteItems);
    DDX_CheckZelt(pDX, IDC_REPORT_AUTO_PICTURES, m_bAddPictures);
    DDX_CheckZelt(pDX, IDC_REPORT_AUTO_TABLE, m_bAddTable);
}

BOOL CFEMInterfaceReportAutoAddDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_Group.SetXPGroupStyle(CZeltGroupBox::ZGBS_RECT);
    return TRUE;
}

void CFEMInterfaceReportAutoAddDlg::OnUpdateOK(CCmdUI* pCmdUI)
{
    // OK stays available for any combination, with all boxes clear too.
    pCmdUI->Enable(TRUE);
}

LRESULT CFEMInterfaceReportAutoAddDlg::OnKickIdle(WPARAM, LPARAM)
{
    // Idle processing is what calls OnUpdateOK in a modal dialog.
    UpdateDialogControls(this, FALSE);
    return 0;
}
