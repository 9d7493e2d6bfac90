/*
 * Edits the label, kind, material, permittivity and charge density of the selected subdomains.
 * OnInitDialog loads the first selected record whose label is known and then takes a snapshot,
 * against which IsModifiedInitialData compares later. While the label combo has the focus, idle
 * processing previews the named record that matches the typed text. OnKillActive checks the input,
 * and OnOK gives the selected records the label and stores the parameters in the named record.
 * Kind 0 is a conductor with its fields disabled, kind 1 a region with its fields open; slot 0 of
 * m_dValues holds the permittivity and slot 4 the charge density.
 */
#include "FEMInterfaceSubdomainPropertyESPropPage.h"

#include "FEMInterfaceNumberUtils.h"
#include "FEMInterfaceSettingLimits.h"
#include "SubdomainPageControls.h"
#include "ZeltDDX.h"
#include "win/GeometryDialogControls.h"

#include "PellwickResource.h"

using namespace SubdomainPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceSubdomainPropertyESPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceSubdomainPropertyESPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SETUPLISTS_SES_CONDUCTOR, OnSubdomainPropertyConductor)
    ON_BN_CLICKED(IDC_SETUPLISTS_SES_REGION, OnSubdomainPropertyConductor2)
    ON_CBN_SELCHANGE(IDC_SETUPLISTS_SES_MATERIAL, OnSelchangeSubdomainPropertySubdomainMaterial)
    ON_CBN_SELCHANGE(IDC_SETUPLISTS_SES_LABEL, OnSelchangeSubdomainPropertySubdomainLabel)
    ON_CBN_SETFOCUS(IDC_SETUPLISTS_SES_LABEL, OnSetfocusSubdomainPropertySubdomainLabel)
    ON_CBN_KILLFOCUS(IDC_SETUPLISTS_SES_LABEL, OnKillfocusSubdomainPropertySubdomainLabel)
    ON_UPDATE_COMMAND_UI(IDC_SETUPLISTS_SES_LABEL, OnUpdateSubdomainLabel)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

namespace
{
const int kPermittivity[3] = {IDC_SETUPLISTS_SES_EPS_CAPTION, IDC_SETUPLISTS_SES_EPS, IDC_SETUPLISTS_SES_EPS_UNIT};
const int kCharge[3] = {IDC_SETUPLISTS_SES_CHARGE_CAPTION, IDC_SETUPLISTS_SES_CHARGE, IDC_SETUPLISTS_SES_CHARGE_UNIT};
const int kMaterial[3] = {IDC_SETUPLISTS_SES_MATERIAL_CAPTION, IDC_SETUPLISTS_SES_MATERIAL, IDC_SETUPLISTS_SES_GROUP};

// The array reference fixes the length at three, so a group of another size does not compile.
void EnableAll(HWND hDlg, const int (&ids)[3], BOOL enable)
{
    for (int id : ids)
        ::EnableWindow(::GetDlgItem(hDlg, id), enable);
}
} // namespace

// The initial values repeat the live ones, so a fresh page counts as unmodified.
CFEMInterfaceSubdomainPropertyESPropPage::CFEMInterfaceSubdomainPropertyESPropPage()
    : CPropertyPage(IDD_SETUPLISTS_SUBDOMAIN_PROPERTY_ES), m_GlobalUnitsData(1), m_nKind(1), m_bChargeAllowed(1),
      m_bLabelEnabled(1), m_fPermittivity(1.0f), m_fChargeDensity(0.0f), m_bModified(0), m_bPropertiesShown(0),
      m_bLabelFocus(0), m_nInitialKind(1), m_fInitialPermittivity(1.0f), m_fInitialChargeDensity(0.0f)
{
}

CFEMInterfaceSubdomainPropertyESPropPage::~CFEMInterfaceSubdomainPropertyESPropPage() {}

INT_PTR CFEMInterfaceSubdomainPropertyESPropPage::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceSubdomainPropertyESPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUPLISTS_SES_MATERIAL, m_comboMaterial);
    DDX_Control(pDX, IDC_SETUPLISTS_SES_LABEL, m_comboLabel);
    DDX_Control(pDX, IDC_SETUPLISTS_SES_EPS, m_editPermittivity);
    DDX_Control(pDX, IDC_SETUPLISTS_SES_CHARGE, m_editChargeDensity);
    DDX_Control(pDX, IDC_SETUPLISTS_SES_CONDUCTOR, m_radioConductor);
    DDX_Control(pDX, IDC_SETUPLISTS_SES_REGION, m_radioRegion);
    DDX_Control(pDX, IDC_SETUPLISTS_SES_GROUP, m_groupProperties);
    // The radio group maps to m_nKind by position: 0 for the conductor button, 1 for the region
    // button.
    DDX_RadioZelt(pDX, IDC_SETUPLISTS_SES_CONDUCTOR, m_nKind);
    DDX_TextZelt(pDX, IDC_SETUPLISTS_SES_EPS, m_fPermittivity);
    DDX_TextZelt(pDX, IDC_SETUPLISTS_SES_CHARGE, m_fChargeDensity);
}

void CFEMInterfaceSubdomainPropertyESPropPage::EnablePermittivity(BOOL bEnable)
{
    EnableAll(m_hWnd, kPermittivity, bEnable);
}

// A material of the library fixes the permittivity.
void CFEMInterfaceSubdomainPropertyESPropPage::LookUpMaterial(const CFEMInterfaceSubdomainData* record)
{
    // Entry 0 and a failed search both mean no library material. This method locks the
    // permittivity but never unlocks it, so it has to run after the step that enables the fields.
    const int index = SelectMaterial(m_comboMaterial, record != nullptr ? record->m_strMaterialName : CString());
    if (index > 0)
        EnablePermittivity(FALSE);
}

BOOL CFEMInterfaceSubdomainPropertyESPropPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    m_strChargeUnit = m_GlobalUnitsData.GetChargeUnitsString(-1) + "/" + m_GlobalUnitsData.GetLengthUnitsString(-1) + "3";
    SetDlgItemText(IDC_SETUPLISTS_SES_CHARGE_UNIT, m_strChargeUnit);
    FillMaterials(m_comboMaterial, m_Materials);
    const CFEMInterfaceSubdomainData* loaded = nullptr;
    if (m_bLabelEnabled)
    {
        FillLabels(m_comboLabel, m_NamedSubdomains);
        // The first record with a non-empty label present in the combo wins, and the rest of the
        // selection is not consulted. If none fits, the members keep the values they had before
        // the dialog opened.
        for (const CFEMInterfaceSubdomainData* record : m_SelectedSubdomains)
        {
            const int item = record != nullptr ? FindLabel(m_comboLabel, Trimmed(record->m_strLabel)) : -1;
            if (item < 0 || Trimmed(record->m_strLabel).IsEmpty())
                continue;
            m_comboLabel.SetCurSel(item);
            m_nKind = record->m_nKind;
            m_fPermittivity = (float)record->m_dValues[0];
            m_fChargeDensity = (float)record->m_dValues[4];
            loaded = record;
            break;
        }
    }
    else
    {
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SETUPLISTS_SES_LABEL_CAPTION), FALSE);
        m_comboLabel.EnableWindow(FALSE);
    }
    if (m_nKind == 1)
        ShowProperty();
    else
    {
        // HideProperty would return at once here, because m_bPropertiesShown is still 0, so the
        // groups are disabled directly.
        for (const auto* group : {&kPermittivity, &kCharge, &kMaterial})
            EnableAll(m_hWnd, *group, FALSE);
        m_bPropertiesShown = 0;
    }
    LookUpMaterial(loaded);
    m_radioConductor.SetRadioNumber(0);
    m_radioRegion.SetRadioNumber(1);
    UpdateData(FALSE);
    // Taken last, because the snapshot reads the combo texts and must include everything loaded
    // above; an earlier one would make the loaded values look like edits.
    SaveInitialData();
    return result;
}

void CFEMInterfaceSubdomainPropertyESPropPage::ShowProperty()
{
    // Besides saving work, the early return keeps a permittivity field locked by a material from
    // being reopened by a repeated call.
    if (m_bPropertiesShown)
        return;
    EnableAll(m_hWnd, kPermittivity, TRUE);
    EnableAll(m_hWnd, kCharge, m_bChargeAllowed != 0);
    EnableAll(m_hWnd, kMaterial, TRUE);
    m_bPropertiesShown = 1;
}

void CFEMInterfaceSubdomainPropertyESPropPage::HideProperty()
{
    if (!m_bPropertiesShown)
        return;
    for (const auto* group : {&kPermittivity, &kCharge, &kMaterial})
        EnableAll(m_hWnd, *group, FALSE);
    m_bPropertiesShown = 0;
}

void CFEMInterfaceSubdomainPropertyESPropPage::OnSubdomainPropertyConductor() { HideProperty(); }

void CFEMInterfaceSubdomainPropertyESPropPage::OnSubdomainPropertyConductor2() { ShowProperty(); }

void CFEMInterfaceSubdomainPropertyESPropPage::OnSelchangeSubdomainPropertySubdomainMaterial()
{
    // Reads the other fields first, since UpdateData(FALSE) below rewrites them all and would
    // otherwise discard what was typed.
    if (!UpdateData(TRUE))
        return;
    const int index = m_comboMaterial.GetCurSel();
    const CFEMInterfaceMaterialData* material =
        index > 0 ? static_cast<const CFEMInterfaceMaterialData*>(m_comboMaterial.GetItemDataPtr(index)) : nullptr;
    if (material == nullptr)
        EnablePermittivity(TRUE);
    else
    {
        // Choosing a material with m_dEps 3.5 gives permittivity 3.5 and charge density 0, and
        // locks the permittivity. Entry 0 reopens the field and keeps both numbers.
        m_fChargeDensity = 0.0f;
        m_fPermittivity = (float)material->m_dEps;
        EnablePermittivity(FALSE);
    }
    UpdateData(FALSE);
}

void CFEMInterfaceSubdomainPropertyESPropPage::OnSetfocusSubdomainPropertySubdomainLabel() { m_bLabelFocus = 1; }

void CFEMInterfaceSubdomainPropertyESPropPage::OnKillfocusSubdomainPropertySubdomainLabel() { m_bLabelFocus = 0; }

// Nothing to do here: while the combo has the focus, OnUpdateSubdomainLabel picks up the chosen
// text.
void CFEMInterfaceSubdomainPropertyESPropPage::OnSelchangeSubdomainPropertySubdomainLabel() {}

LRESULT CFEMInterfaceSubdomainPropertyESPropPage::OnKickIdle(WPARAM, LPARAM)
{
    // A modal dialog gets no command updates by itself; this call is what makes
    // OnUpdateSubdomainLabel run. FALSE leaves controls without an update handler enabled.
    UpdateDialogControls(this, FALSE);
    return 0;
}

// While the label is typed, the first named subdomain it begins is previewed.
void CFEMInterfaceSubdomainPropertyESPropPage::OnUpdateSubdomainLabel(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLabelEnabled != 0);
    if (!m_bLabelFocus || !m_bLabelEnabled)
        return;
    const CString text = ComboText(m_comboLabel);
    if (text.IsEmpty())
        return;
    const CFEMInterfaceSubdomainData* record = Preview(m_NamedSubdomains, text);
    if (record != nullptr)
    {
        m_fChargeDensity = (float)record->m_dValues[4];
        // A record counts as a region if its kind is not 0 and its permittivity is at least 1:
        // kind 1 with 2.5 opens the fields and shows 2.5, while kind 1 with 0.5 is previewed as a
        // conductor with both numbers at 0.
        if (record->m_dValues[0] >= 1.0 && record->m_nKind != 0)
        {
            ShowProperty();
            m_nKind = 1;
            m_fPermittivity = (float)record->m_dValues[0];
            // ShowProperty does nothing if the fields are already open, so a lock left by an
            // earlier material is lifted here before LookUpMaterial decides on a new one.
            EnablePermittivity(TRUE);
            LookUpMaterial(record);
        }
        else
        {
            HideProperty();
            m_nKind = 0;
            m_fPermittivity = 0.0f;
            m_fChargeDensity = 0.0f;
        }
    }
    UpdateData(FALSE);
}

void CFEMInterfaceSubdomainPropertyESPropPage::SaveInitialData()
{
    // Trimmed here and in the comparison, so added blanks around the label do not count as a
    // change.
    m_strInitialLabel = Trimmed(ComboText(m_comboLabel));
    m_strInitialMaterial = ComboText(m_comboMaterial);
    m_nInitialKind = m_nKind;
    m_fInitialPermittivity = m_fPermittivity;
    m_fInitialChargeDensity = m_fChargeDensity;
}

int CFEMInterfaceSubdomainPropertyESPropPage::IsModifiedInitialData()
{
    // Refreshes the members from the controls, so callers also find the typed values in them
    // afterwards.
    UpdateData(TRUE);
    return Trimmed(ComboText(m_comboLabel)) != m_strInitialLabel || ComboText(m_comboMaterial) != m_strInitialMaterial ||
           m_nKind != m_nInitialKind || !IsEqualF(m_fPermittivity, m_fInitialPermittivity) ||
           !IsEqualF(m_fChargeDensity, m_fInitialChargeDensity);
}

// Edits under an empty label would be dropped: the page says so and stays.
BOOL CFEMInterfaceSubdomainPropertyESPropPage::OnKillActive()
{
    // The base call transfers the fields into the members, so the range check below sees the typed
    // permittivity. That check is limited to kind 1, as a previewed conductor carries 0.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    // A page with an empty label may still be left if nothing was edited, because
    // IsModifiedInitialData is then false.
    if (m_bLabelEnabled && Trimmed(ComboText(m_comboLabel)).IsEmpty() && IsModifiedInitialData())
    {
        AfxMessageBox(IDS_SETUPLISTS_EMPTY_LABEL, MB_OK);
        m_comboLabel.SetFocus();
        return FALSE;
    }
    // A region below the permittivity of vacuum is refused, as the project reader does.
    if (m_nKind == 1 && !CFEMInterfaceSettingLimits::IsPermittivity((double)m_fPermittivity))
        return GeometryDialogControls::RefuseEdit(this, IDS_SETUP_MATERIAL_EPS_RANGE, IDC_SETUPLISTS_SES_EPS);
    return TRUE;
}

void CFEMInterfaceSubdomainPropertyESPropPage::OnOK()
{
    UpdateData(TRUE);
    const CString label = Trimmed(ComboText(m_comboLabel));
    // Without a label there is no named record to store under, so the page closes with the records
    // unchanged.
    if (label.IsEmpty())
        return CPropertyPage::OnOK();
    m_bModified = IsModifiedInitialData();
    // Relabelling alone counts as a change. With A and B selected and the label A, only B is
    // rewritten, but m_bModified becomes 1 even if no field was touched.
    for (CFEMInterfaceSubdomainData* record : m_SelectedSubdomains)
        if (record != nullptr && record->m_strLabel != label)
        {
            record->m_strLabel = label;
            m_bModified = 1;
        }
    if (m_bModified)
    {
        // The parameters go into the record found for the label; in the loop above the selected
        // records receive just the name.
        CFEMInterfaceSubdomainData* named = NamedRecord(m_NamedSubdomains, label);
        named->m_strMaterialName.Empty();
        // Entry 0 leaves the name empty, which marks the permittivity as entered by hand.
        if (m_comboMaterial.GetCurSel() > 0)
            m_comboMaterial.GetLBText(m_comboMaterial.GetCurSel(), named->m_strMaterialName);
        named->m_nKind = m_nKind;
        named->m_dValues[0] = (double)m_fPermittivity;
        named->m_dValues[4] = (double)m_fChargeDensity;
        // Slots 5 and 6 are the alpha and ambient values of the subdomain list dialog. This page
        // has no fields for them and clears them, while slot 3 keeps its value.
        named->m_dValues[5] = 0.0;
        named->m_dValues[6] = 0.0;
    }
    CPropertyPage::OnOK();
}
