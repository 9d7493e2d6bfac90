/*
 * Edits one tolerance and two switches on a property page. The values pass from m_data into the
 * page fields when the dialog opens, and edits go back through SaveToRecord on OK or a wizard
 * step. CheckTolerance guards losing focus, switching pages and the wizard buttons: it raises a
 * tolerance that is too small, tells the user and makes the step fail.
 */
#include "FEMInterfaceGeometryPropPage.h"

#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"
#include "pellwick/EditorStringsResource.h"

using namespace GeometryDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceGeometryPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceGeometryPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_GEOMETRY_DEFAULT, OnDefault)
    ON_EN_KILLFOCUS(IDC_GEOMETRY_TOLERANCE, OnToleranceKillFocus)
END_MESSAGE_MAP()

namespace
{
// The smallest tolerance, compared in single precision.
const float kMinimumTolerance = 1e-6f;
} // namespace

CFEMInterfaceGeometryPropPage::CFEMInterfaceGeometryPropPage()
    : CPropertyPage(IDD_FEM_GEOMETRY), m_dTolerance(1e-6), m_bFirst(0), m_bSecond(0), m_bChecking(0)
{
    m_psp.dwFlags |= PSP_USEICONID;
    m_psp.pszIcon = MAKEINTRESOURCEA(IDI_FEM_GEOMETRY_PAGE);
}

CFEMInterfaceGeometryPropPage::~CFEMInterfaceGeometryPropPage() {}

BOOL CFEMInterfaceGeometryPropPage::OnInitDialog()
{
    m_dTolerance = m_data.m_dTolerance;
    m_bFirst = m_data.m_nSplitCrossings;
    m_bSecond = m_data.m_nRemoveOpenSegments;
    // The fields are filled first because the base call runs DoDataExchange, which writes them to
    // the controls.
    return CPropertyPage::OnInitDialog();
}

void CFEMInterfaceGeometryPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    m_toolkit.Exchange(pDX, {IDC_GEOMETRY_TOLERANCE}, {}, {}, {IDC_GEOMETRY_GROUP}, {IDC_GEOMETRY_SPLIT, IDC_GEOMETRY_REMOVE},
                      {IDC_GEOMETRY_DEFAULT});
    // Only a read converts the text, and it must do so before DDX_TextZelt takes the number from
    // it.
    if (pDX->m_bSaveAndValidate)
        CommasToPoints(this, {IDC_GEOMETRY_TOLERANCE});
    DDX_TextZelt(pDX, IDC_GEOMETRY_TOLERANCE, m_dTolerance);
    DDX_CheckZelt(pDX, IDC_GEOMETRY_SPLIT, m_bFirst);
    DDX_CheckZelt(pDX, IDC_GEOMETRY_REMOVE, m_bSecond);
}

void CFEMInterfaceGeometryPropPage::OnDefault()
{
    m_data.SetDefault();
    m_dTolerance = m_data.m_dTolerance;
    m_bFirst = m_data.m_nSplitCrossings;
    m_bSecond = m_data.m_nRemoveOpenSegments;
    UpdateData(FALSE);
}

int CFEMInterfaceGeometryPropPage::CheckTolerance()
{
    if (m_bChecking || !UpdateData(TRUE))
        return 0;
    // Both sides are floats so that the value set below passes the next check: 1e-6f widened to
    // double is slightly less than 1e-6, yet as a float it equals the minimum. A typed 5e-7 is
    // reset.
    if (!(static_cast<float>(m_dTolerance) < kMinimumTolerance))
        return 1;
    // The message box takes the focus from the edit field, which would call OnToleranceKillFocus
    // and this check again; the flag blocks that until the focus is back.
    m_bChecking = 1;
    m_dTolerance = static_cast<double>(kMinimumTolerance);
    UpdateData(FALSE);
    AfxMessageBox(IDS_EDITORSTRINGS_TOLERANCE_RESET, MB_OK);
    ::SetFocus(::GetDlgItem(GetSafeHwnd(), IDC_GEOMETRY_TOLERANCE));
    m_bChecking = 0;
    return 0;
}

void CFEMInterfaceGeometryPropPage::OnToleranceKillFocus()
{
    if (!m_bChecking)
        CheckTolerance();
}

BOOL CFEMInterfaceGeometryPropPage::OnKillActive() { return CheckTolerance() ? TRUE : FALSE; }

int CFEMInterfaceGeometryPropPage::SaveToRecord()
{
    if (!UpdateData(TRUE))
        return 0;
    m_data.m_dTolerance = m_dTolerance;
    m_data.m_nSplitCrossings = m_bFirst;
    m_data.m_nRemoveOpenSegments = m_bSecond;
    return 1;
}

void CFEMInterfaceGeometryPropPage::OnOK()
{
    SaveToRecord();
    CPropertyPage::OnOK();
}

LRESULT CFEMInterfaceGeometryPropPage::OnWizardBack() { return CheckTolerance() && SaveToRecord() ? 0 : -1; }
LRESULT CFEMInterfaceGeometryPropPage::OnWizardNext() { return CheckTolerance() && SaveToRecord() ? 0 : -1; }
BOOL CFEMInterfaceGeometryPropPage::OnWizardFinish() { return CheckTolerance() && SaveToRecord() ? TRUE : FALSE; }
