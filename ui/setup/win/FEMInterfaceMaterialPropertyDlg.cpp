/*
 * Edits the name and values of one material in a modal dialog. The caller sets the members and
 * m_ExistingNames before DoModal and reads the members back after IDOK. The base class's
 * OnInitDialog brings them into the edits through DoDataExchange; OnOK fetches them again and
 * closes the dialog when the checks hold.
 */
#include "FEMInterfaceMaterialPropertyDlg.h"

#include "SetupDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace SetupDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceMaterialPropertyDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceMaterialPropertyDlg, CDialog)
END_MESSAGE_MAP()

namespace
{
// Needs as many entries as m_Labels, since DoDataExchange pairs the two by index.
const int kLabels[8] = {IDC_SETUP_MATERIAL_NAME_LABEL,   IDC_SETUP_MATERIAL_EPS_LABEL,   IDC_SETUP_MATERIAL_LAMBDA_LABEL,
                        IDC_SETUP_MATERIAL_LAMBDA_UNIT,  IDC_SETUP_MATERIAL_MU_LABEL,    IDC_SETUP_MATERIAL_MU_UNIT,
                        IDC_SETUP_MATERIAL_SIGMA_LABEL,  IDC_SETUP_MATERIAL_SIGMA_UNIT};
} // namespace

// These defaults lie within the limits that OnOK checks, so a new material lacks just a name.
CFEMInterfaceMaterialPropertyDlg::CFEMInterfaceMaterialPropertyDlg(CWnd* pParent)
    : CDialog(IDD_SETUP_MATERIAL, pParent), m_dEps(1.0), m_dMu(1.0), m_dSigma(0.0), m_dLambda(1.0)
{
}

CFEMInterfaceMaterialPropertyDlg::~CFEMInterfaceMaterialPropertyDlg() {}

void CFEMInterfaceMaterialPropertyDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUP_MATERIAL_NAME, m_NameEdit);
    DDX_Control(pDX, IDC_SETUP_MATERIAL_EPS, m_EpsEdit);
    DDX_Control(pDX, IDC_SETUP_MATERIAL_MU, m_MuEdit);
    DDX_Control(pDX, IDC_SETUP_MATERIAL_SIGMA, m_SigmaEdit);
    DDX_Control(pDX, IDC_SETUP_MATERIAL_LAMBDA, m_LambdaEdit);
    DDX_Control(pDX, IDC_SETUP_MATERIAL_NAME_GROUP, m_NameGroup);
    DDX_Control(pDX, IDC_SETUP_MATERIAL_VALUES_GROUP, m_ValuesGroup);
    for (int i = 0; i < 8; ++i)
        DDX_Control(pDX, kLabels[i], m_Labels[i]);
    DDX_Text(pDX, IDC_SETUP_MATERIAL_NAME, m_strName);
    DDX_TextZelt(pDX, IDC_SETUP_MATERIAL_EPS, m_dEps);
    DDX_TextZelt(pDX, IDC_SETUP_MATERIAL_MU, m_dMu);
    DDX_TextZelt(pDX, IDC_SETUP_MATERIAL_SIGMA, m_dSigma);
    DDX_TextZelt(pDX, IDC_SETUP_MATERIAL_LAMBDA, m_dLambda);
}

BOOL CFEMInterfaceMaterialPropertyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Sigma is greyed and lambda hidden, yet both stay in the exchange, so the values set by the
    // caller still pass through the dialog.
    Enable(this, {IDC_SETUP_MATERIAL_SIGMA, IDC_SETUP_MATERIAL_SIGMA_LABEL, IDC_SETUP_MATERIAL_SIGMA_UNIT}, FALSE);
    Show(this, {IDC_SETUP_MATERIAL_LAMBDA, IDC_SETUP_MATERIAL_LAMBDA_LABEL, IDC_SETUP_MATERIAL_LAMBDA_UNIT}, FALSE);
    return TRUE;
}

// The focus moves after the message, since the message box takes it while it is up. The result is
// 1 in every case.
int CFEMInterfaceMaterialPropertyDlg::Refuse(UINT nMessage, int nEdit)
{
    AfxMessageBox(nMessage, MB_OK);
    ::SetFocus(::GetDlgItem(m_hWnd, nEdit));
    return 1;
}

// The first check that fails shows its message and ends the method with the dialog still open. The
// limits themselves are accepted: an eps of 1.0 passes, 0.99 does not.
void CFEMInterfaceMaterialPropertyDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strName.IsEmpty())
    {
        Refuse(IDS_SETUP_MATERIAL_NO_NAME, IDC_SETUP_MATERIAL_NAME);
        return;
    }
    // The caller leaves out the material's own name, so an unchanged name passes. Case counts:
    // "Iron" and "iron" are two names.
    for (const CString& existing : m_ExistingNames)
        if (existing == m_strName)
        {
            Refuse(IDS_SETUP_MATERIAL_NAME_TAKEN, IDC_SETUP_MATERIAL_NAME);
            return;
        }
    // Written so that a value that is not a number fails too.
    if (!(m_dEps >= 1.0))
        Refuse(IDS_SETUP_MATERIAL_EPS_RANGE, IDC_SETUP_MATERIAL_EPS);
    else if (!(m_dMu >= 1.0))
        Refuse(IDS_SETUP_MATERIAL_MU_RANGE, IDC_SETUP_MATERIAL_MU);
    else if (!(m_dSigma >= 0.0))
        Refuse(IDS_SETUP_MATERIAL_SIGMA_RANGE, IDC_SETUP_MATERIAL_SIGMA);
    else if (!(m_dLambda >= 1.0))
        Refuse(IDS_SETUP_MATERIAL_LAMBDA_RANGE, IDC_SETUP_MATERIAL_LAMBDA);
    else
        CDialog::OnOK();
}
