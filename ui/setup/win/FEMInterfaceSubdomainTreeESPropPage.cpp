/*
 * Edits the electrostatic values of the one record in m_pRecord. OnInitDialog copies the record
 * into the members, calls the handler of the matching radio button to enable the right controls,
 * sends the members to the controls and saves them as the baseline. OnOK reads the controls back
 * through IsModifiedInitialData and writes the record if something differs. With a null record the
 * page shows its defaults and stores nothing.
 */
#include "FEMInterfaceSubdomainTreeESPropPage.h"

#include "FEMInterfaceNumberUtils.h"
#include "SubdomainPageControls.h"
#include "ZeltDDX.h"

using namespace SubdomainPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceSubdomainTreeESPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceSubdomainTreeESPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SETUPLISTS_STREE_CONDUCTOR, OnSubdomainTreePropertyConductor)
    ON_BN_CLICKED(IDC_SETUPLISTS_STREE_REGION, OnSubdomainTreePropertyConductor2)
    ON_CBN_SELCHANGE(IDC_SETUPLISTS_STREE_MATERIAL, OnSelchangeSubdomainTreePropertySubdomainMaterial)
END_MESSAGE_MAP()

namespace
{
// Needs the dialog window to exist. An id without a control gives a null handle, for which
// EnableWindow does nothing.
void EnableIds(HWND hDlg, std::initializer_list<int> ids, BOOL enable)
{
    for (int id : ids)
        ::EnableWindow(::GetDlgItem(hDlg, id), enable);
}
} // namespace

CFEMInterfaceSubdomainTreeESPropPage::CFEMInterfaceSubdomainTreeESPropPage()
    : CPropertyPage(IDD_SETUPLISTS_SUBDOMAIN_TREE_ES), m_GlobalUnitsData(1), m_pRecord(nullptr), m_nKind(1),
      m_bChargeAllowed(1), m_fPermittivity(1.0f), m_fChargeDensity(0.0f), m_bModified(0), m_nInitialKind(1),
      m_fInitialPermittivity(1.0f), m_fInitialChargeDensity(0.0f)
{
}

CFEMInterfaceSubdomainTreeESPropPage::~CFEMInterfaceSubdomainTreeESPropPage() {}

void CFEMInterfaceSubdomainTreeESPropPage::DoDataExchange(CDataExchange* pDX)
{
    // The controls are attached before the values are exchanged. The kind is exchanged through the
    // first radio button on behalf of the pair.
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUPLISTS_STREE_MATERIAL, m_comboMaterial);
    DDX_Control(pDX, IDC_SETUPLISTS_STREE_EPS, m_editPermittivity);
    DDX_Control(pDX, IDC_SETUPLISTS_STREE_CHARGE, m_editChargeDensity);
    DDX_Control(pDX, IDC_SETUPLISTS_STREE_CONDUCTOR, m_radioConductor);
    DDX_Control(pDX, IDC_SETUPLISTS_STREE_REGION, m_radioRegion);
    DDX_Control(pDX, IDC_SETUPLISTS_STREE_GROUP, m_groupProperties);
    DDX_RadioZelt(pDX, IDC_SETUPLISTS_STREE_CONDUCTOR, m_nKind);
    DDX_TextZelt(pDX, IDC_SETUPLISTS_STREE_EPS, m_fPermittivity);
    DDX_TextZelt(pDX, IDC_SETUPLISTS_STREE_CHARGE, m_fChargeDensity);
}

void CFEMInterfaceSubdomainTreeESPropPage::EnablePermittivity(BOOL bEnable)
{
    EnableIds(m_hWnd, {IDC_SETUPLISTS_STREE_EPS_CAPTION, IDC_SETUPLISTS_STREE_EPS, IDC_SETUPLISTS_STREE_EPS_UNIT},
              bEnable);
}

BOOL CFEMInterfaceSubdomainTreeESPropPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    // Charge density is charge per volume, hence the 3 after the length unit: units C and m give
    // "C/m3".
    SetDlgItemText(IDC_SETUPLISTS_STREE_CHARGE_UNIT,
                   m_GlobalUnitsData.GetChargeUnitsString(-1) + "/" + m_GlobalUnitsData.GetLengthUnitsString(-1) + "3");
    // The list must be filled before the radio handlers run, since
    // OnSubdomainTreePropertyConductor2 looks up the record's material in it.
    FillMaterials(m_comboMaterial, m_Materials);
    if (m_pRecord != nullptr)
    {
        m_fChargeDensity = (float)m_pRecord->m_dValues[4];
        m_nKind = 1;
        m_fPermittivity = (float)m_pRecord->m_dValues[0];
        // A dielectric needs both a permittivity of at least 1 and a kind other than 0. A record
        // with kind 1 and permittivity 0.5 therefore opens as a conductor with permittivity 1 and
        // charge density 0. These adjusted values also form the baseline, so they do not count as
        // an edit by themselves.
        if (m_pRecord->m_dValues[0] >= 1.0 && m_pRecord->m_nKind != 0)
            OnSubdomainTreePropertyConductor2();
        else
        {
            m_nKind = 0;
            if (m_fPermittivity < 1.0f)
                m_fPermittivity = 1.0f;
            m_fChargeDensity = 0.0f;
            OnSubdomainTreePropertyConductor();
        }
    }
    // The radio numbers are the values of m_nKind, 0 for a conductor and 1 for a dielectric, and
    // are set before UpdateData passes m_nKind to the buttons.
    m_radioConductor.SetRadioNumber(0);
    m_radioRegion.SetRadioNumber(1);
    UpdateData(FALSE);
    SaveInitialData();
    return result;
}

// Disables the controls but leaves their values and the members as they are.
void CFEMInterfaceSubdomainTreeESPropPage::OnSubdomainTreePropertyConductor()
{
    EnableIds(m_hWnd,
              {IDC_SETUPLISTS_STREE_EPS_CAPTION, IDC_SETUPLISTS_STREE_EPS, IDC_SETUPLISTS_STREE_EPS_UNIT,
               IDC_SETUPLISTS_STREE_CHARGE_CAPTION, IDC_SETUPLISTS_STREE_CHARGE, IDC_SETUPLISTS_STREE_CHARGE_UNIT,
               IDC_SETUPLISTS_STREE_MATERIAL, IDC_SETUPLISTS_STREE_MATERIAL_CAPTION, IDC_SETUPLISTS_STREE_GROUP},
              FALSE);
}

void CFEMInterfaceSubdomainTreeESPropPage::OnSubdomainTreePropertyConductor2()
{
    EnableIds(m_hWnd,
              {IDC_SETUPLISTS_STREE_EPS_CAPTION, IDC_SETUPLISTS_STREE_EPS, IDC_SETUPLISTS_STREE_EPS_UNIT,
               IDC_SETUPLISTS_STREE_MATERIAL, IDC_SETUPLISTS_STREE_MATERIAL_CAPTION, IDC_SETUPLISTS_STREE_GROUP},
              TRUE);
    // Charge has its own switch, so a dielectric can be edited while its charge density stays
    // locked.
    EnableIds(m_hWnd,
              {IDC_SETUPLISTS_STREE_CHARGE_CAPTION, IDC_SETUPLISTS_STREE_CHARGE, IDC_SETUPLISTS_STREE_CHARGE_UNIT},
              m_bChargeAllowed != 0);
    // Entry 0 of the list stands for no material, so a result above 0 means a real one. Its
    // permittivity is fixed by the material, and the edit enabled above is locked again.
    if (m_pRecord != nullptr && SelectMaterial(m_comboMaterial, m_pRecord->m_strMaterialName) > 0)
        EnablePermittivity(FALSE);
}

void CFEMInterfaceSubdomainTreeESPropPage::OnSelchangeSubdomainTreePropertySubdomainMaterial()
{
    // Typed values are fetched first, because UpdateData(FALSE) at the end would otherwise put
    // older member values over them. If the exchange fails, the page is left as it is.
    if (!UpdateData(TRUE))
        return;
    const int index = m_comboMaterial.GetCurSel();
    const CFEMInterfaceMaterialData* material =
        index > 0 ? static_cast<const CFEMInterfaceMaterialData*>(m_comboMaterial.GetItemDataPtr(index)) : nullptr;
    // Entry 0 and a missing selection both lead here: the permittivity is unlocked and the numbers
    // stay. A material with m_dEps 2.5 instead shows a locked 2.5 and resets the charge density to
    // 0.
    if (material == nullptr)
        EnablePermittivity(TRUE);
    else
    {
        m_fChargeDensity = 0.0f;
        m_fPermittivity = (float)material->m_dEps;
        EnablePermittivity(FALSE);
    }
    UpdateData(FALSE);
}

// Takes the numbers from the members but the material from the combo, so both must be up to date
// when it is called.
void CFEMInterfaceSubdomainTreeESPropPage::SaveInitialData()
{
    m_strInitialMaterial = ComboText(m_comboMaterial);
    m_nInitialKind = m_nKind;
    m_fInitialPermittivity = m_fPermittivity;
    m_fInitialChargeDensity = m_fChargeDensity;
}

int CFEMInterfaceSubdomainTreeESPropPage::IsModifiedInitialData()
{
    // Brings the members up to date before the comparison, so OnOK can use them without an
    // exchange of its own.
    UpdateData(TRUE);
    return ComboText(m_comboMaterial) != m_strInitialMaterial || m_nKind != m_nInitialKind ||
           !IsEqualF(m_fPermittivity, m_fInitialPermittivity) || !IsEqualF(m_fChargeDensity, m_fInitialChargeDensity);
}

void CFEMInterfaceSubdomainTreeESPropPage::OnOK()
{
    m_bModified = IsModifiedInitialData();
    if (m_bModified && m_pRecord != nullptr)
    {
        // Clearing the name first means that entry 0 or no selection stores an empty material
        // name.
        m_pRecord->m_strMaterialName.Empty();
        if (m_comboMaterial.GetCurSel() > 0)
            m_comboMaterial.GetLBText(m_comboMaterial.GetCurSel(), m_pRecord->m_strMaterialName);
        m_pRecord->m_nKind = m_nKind;
        // The limit matches the test in OnInitDialog: a dielectric stored with 0.5 would open as a
        // conductor next time, so it is stored as 1.
        m_pRecord->m_dValues[0] = m_fPermittivity < 1.0f ? 1.0 : (double)m_fPermittivity;
        m_pRecord->m_dValues[4] = (double)m_fChargeDensity;
        m_pRecord->m_dValues[5] = 0.0;
        m_pRecord->m_dValues[6] = 0.0;
    }
    CPropertyPage::OnOK();
}
