/*
 * Adapts the base page to magnetostatic units and to the editing of one given record. If
 * m_pSingleRecord is set before the page opens, the combo holds just that record's label,
 * disabled, and edits go to that record; otherwise the base class handles the labels.
 */
#include "FEMInterfaceBoundPropertyMSPropPage.h"

#include "PellwickResource.h"

IMPLEMENT_DYNCREATE(CFEMInterfaceBoundPropertyMSPropPage, CFEMInterfaceBoundPropertyESPropPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceBoundPropertyMSPropPage, CFEMInterfaceBoundPropertyESPropPage)
END_MESSAGE_MAP()

CFEMInterfaceBoundPropertyMSPropPage::CFEMInterfaceBoundPropertyMSPropPage()
    : CFEMInterfaceBoundPropertyESPropPage(IDD_SETUP_BOUND_MS), m_pSingleRecord(nullptr), m_nLabelMode(1)
{
}

CFEMInterfaceBoundPropertyMSPropPage::~CFEMInterfaceBoundPropertyMSPropPage() {}

INT_PTR CFEMInterfaceBoundPropertyMSPropPage::DoModal() { return CDialog::DoModal(); }

BOOL CFEMInterfaceBoundPropertyMSPropPage::OnInitDialog()
{
    // This must precede the base call, which runs FillLabels and SelectInitialLabel, and both test
    // m_nLabelMode.
    if (m_pSingleRecord)
        m_nLabelMode = 0;
    CFEMInterfaceBoundPropertyESPropPage::OnInitDialog();
    m_ModeRadios[1].EnableWindow(FALSE);
    return TRUE;
}

void CFEMInterfaceBoundPropertyMSPropPage::BuildUnitTexts()
{
    m_strPotentialUnit = m_units.GetFluxUnitsString(-1);
    m_strDensityUnit = m_units.GetCurrentUnitsString(-1) + "/" + m_units.GetLengthUnitsString(-1);
}

void CFEMInterfaceBoundPropertyMSPropPage::FillLabels()
{
    if (m_nLabelMode)
        CFEMInterfaceBoundPropertyESPropPage::FillLabels();
}

void CFEMInterfaceBoundPropertyMSPropPage::SelectInitialLabel()
{
    if (m_nLabelMode || !m_pSingleRecord)
    {
        CFEMInterfaceBoundPropertyESPropPage::SelectInitialLabel();
        return;
    }
    // FillLabels added nothing in this mode, so the record's label becomes the sole item.
    CString label = m_pSingleRecord->m_strLabel;
    label.Trim();
    const int item = m_LabelCombo.AddString(label);
    m_LabelCombo.SetItemDataPtr(item, m_pSingleRecord);
    m_LabelCombo.SetCurSel(item);
    m_LabelCombo.EnableWindow(FALSE);
    ShowBoundData(m_pSingleRecord);
}

CFEMInterfaceBoundCondData* CFEMInterfaceBoundPropertyMSPropPage::FindNamedRecord(const CString& label)
{
    // The single record wins whatever the label, so OnOK creates no new record for it.
    return m_pSingleRecord ? m_pSingleRecord : CFEMInterfaceBoundPropertyESPropPage::FindNamedRecord(label);
}

BOOL CFEMInterfaceBoundPropertyMSPropPage::IsFunctionAllowed() const { return FALSE; }
