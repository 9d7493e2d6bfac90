/*
 * Lets the user edit the global mesh settings and shows the figures of a meshing report.
 * OnInitDialog copies the settings from m_MeshPropertyData into the page's own fields, UpdateData
 * moves them to and from the edits, and OnOK writes them back. The range checks sit in
 * OnKillActive, which a property sheet calls on the active page before leaving it or applying OK,
 * so OnOK does not repeat them.
 */
#include "FEMInterfaceMeshMainPropPage.h"

#include "SetupDialogControls.h"
#include "FEMInterfaceSettingLimits.h"
#include "ZeltDDX.h"

#include "pellwick/SetupListsResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceMeshMainPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceMeshMainPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SETUPLISTS_MESH_DEFAULT, OnMeshMainPropertySetDefault)
    ON_EN_KILLFOCUS(IDC_SETUPLISTS_MESH_RATIO, OnKillfocusMeshMainPropertyRatio)
    ON_EN_KILLFOCUS(IDC_SETUPLISTS_MESH_DENSITY, OnKillfocusMeshMainPropertyDensity)
END_MESSAGE_MAP()

CFEMInterfaceMeshMainPropPage::CFEMInterfaceMeshMainPropPage()
    : CPropertyPage(IDD_SETUPLISTS_MESH_MAIN), m_pMeshReportData(nullptr), m_GlobalUnitsData(1), m_nMaxElements(0),
      m_fRatioLimit(0.0f), m_fMeshDensity(0.0f)
{
    SetupDialogControls::SetPageIcon(this, IDI_SETUPLISTS_MESH_MAIN);
}

CFEMInterfaceMeshMainPropPage::~CFEMInterfaceMeshMainPropPage() {}

INT_PTR CFEMInterfaceMeshMainPropPage::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceMeshMainPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUPLISTS_MESH_MAX_ELEMENTS, m_editMaxElements);
    DDX_Control(pDX, IDC_SETUPLISTS_MESH_RATIO, m_editRatioLimit);
    DDX_Control(pDX, IDC_SETUPLISTS_MESH_DENSITY, m_editMeshDensity);
    DDX_Control(pDX, IDC_SETUPLISTS_MESH_DEFAULT, m_buttonDefault);
    DDX_Control(pDX, IDC_SETUPLISTS_MESH_TIME, m_staticTime);
    DDX_Control(pDX, IDC_SETUPLISTS_MESH_ELEMENTS, m_staticElements);
    DDX_Control(pDX, IDC_SETUPLISTS_MESH_NODES, m_staticNodes);
    DDX_Control(pDX, IDC_SETUPLISTS_MESH_GROUP1, m_groupMesh);
    DDX_Control(pDX, IDC_SETUPLISTS_MESH_GROUP2, m_groupReport);
    DDX_Text(pDX, IDC_SETUPLISTS_MESH_MAX_ELEMENTS, m_nMaxElements);
    DDX_TextZelt(pDX, IDC_SETUPLISTS_MESH_RATIO, m_fRatioLimit);
    DDX_TextZelt(pDX, IDC_SETUPLISTS_MESH_DENSITY, m_fMeshDensity);
}

BOOL CFEMInterfaceMeshMainPropPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    // Shown when there is no report: zero time and, below, zero counts.
    CString text = "00:00:00";
    int elements = 0;
    int nodes = 0;
    if (m_pMeshReportData != nullptr)
    {
        text = m_pMeshReportData->m_strTime;
        elements = m_pMeshReportData->m_nElements;
        nodes = m_pMeshReportData->m_nNodes;
    }
    SetDlgItemText(IDC_SETUPLISTS_MESH_TIME, text);
    // The time is already in its control, so the string can be reused for the counts.
    text.Format("%d", elements);
    SetDlgItemText(IDC_SETUPLISTS_MESH_ELEMENTS, text);
    text.Format("%d", nodes);
    SetDlgItemText(IDC_SETUPLISTS_MESH_NODES, text);
    m_nMaxElements = m_MeshPropertyData.m_nMaxElements;
    m_fRatioLimit = (float)m_MeshPropertyData.m_dRatioLimit;
    m_fMeshDensity = (float)m_MeshPropertyData.m_dMeshDensity;
    // The element limit cannot be typed here, but it still goes through the exchange and back into
    // the settings in OnOK.
    m_editMaxElements.EnableWindow(FALSE);
    // The base class ran its exchange while the fields were still zero; this one shows the loaded
    // values.
    UpdateData(FALSE);
    return result;
}

void CFEMInterfaceMeshMainPropPage::OnMeshMainPropertySetDefault()
{
    // Changes m_MeshPropertyData at once, without waiting for OnOK. The fields must be copied
    // again afterwards, or OnOK would write the old values back over the defaults.
    m_MeshPropertyData.SetDefault();
    m_nMaxElements = m_MeshPropertyData.m_nMaxElements;
    m_fRatioLimit = (float)m_MeshPropertyData.m_dRatioLimit;
    m_fMeshDensity = (float)m_MeshPropertyData.m_dMeshDensity;
    UpdateData(FALSE);
}

void CFEMInterfaceMeshMainPropPage::OnKillfocusMeshMainPropertyRatio() {}

void CFEMInterfaceMeshMainPropPage::OnKillfocusMeshMainPropertyDensity() {}

// A value out of range becomes the nearest limit, is shown with its message, and the page stays.
BOOL CFEMInterfaceMeshMainPropPage::Refuse(float& value, float limit, UINT nMessage, int nFocus)
{
    // The reference must be to a field bound in DoDataExchange, otherwise UpdateData would not
    // show the new number. The edit changes before the message opens, so the user sees both
    // together.
    value = limit;
    UpdateData(FALSE);
    AfxMessageBox(nMessage, MB_OK);
    ::SetFocus(::GetDlgItem(m_hWnd, nFocus));
    return FALSE;
}

BOOL CFEMInterfaceMeshMainPropPage::OnKillActive()
{
    if (!UpdateData(TRUE))
        return FALSE;
    // A float is compared with a double here. 1.1f is about 1.10000002 and so not below 1.1, which
    // lets the value put in by Refuse pass the next time. An entry of 0.5 becomes 1.1, and the
    // FALSE keeps the page active.
    if (m_fRatioLimit < 1.1)
        return Refuse(m_fRatioLimit, 1.1f, IDS_SETUPLISTS_RATIO_LOW, IDC_SETUPLISTS_MESH_RATIO);
    if (m_fRatioLimit > 3.0)
        return Refuse(m_fRatioLimit, 3.0f, IDS_SETUPLISTS_RATIO_HIGH, IDC_SETUPLISTS_MESH_RATIO);
    if (m_fMeshDensity < 1.0)
        return Refuse(m_fMeshDensity, 1.0f, IDS_SETUPLISTS_DENSITY_LOW, IDC_SETUPLISTS_MESH_DENSITY);
    // The test and the replacement value both come from CFEMInterfaceSettingLimits, so the upper
    // limit is not written out here.
    if (!CFEMInterfaceSettingLimits::IsMeshDensity((double)m_fMeshDensity))
        return Refuse(m_fMeshDensity, (float)CFEMInterfaceSettingLimits::MaxMeshDensity, IDS_SETUPLISTS_DENSITY_HIGH,
                      IDC_SETUPLISTS_MESH_DENSITY);
    return CPropertyPage::OnKillActive();
}

void CFEMInterfaceMeshMainPropPage::OnOK()
{
    UpdateData(TRUE);
    // Widening keeps the rounding of the float: an entry of 1.3 is stored as about 1.29999995.
    m_MeshPropertyData.m_dRatioLimit = (double)m_fRatioLimit;
    m_MeshPropertyData.m_dMeshDensity = (double)m_fMeshDensity;
    m_MeshPropertyData.m_nMaxElements = m_nMaxElements;
    CPropertyPage::OnOK();
}
