/*
 * Lets the user pick a unit for each quantity in a table and stores the picks in m_data. One row
 * of kQuantities links a combo and its label to the record's count, name and selection members, so
 * the same loops fill, select and save them all. OnInitDialog fills the combos and selects the
 * record's units. The selections go back to m_data on OK and whenever a wizard button leaves the
 * page.
 */
#include "FEMInterfaceGlobalUnitsPropPage.h"

#include "SetupDialogControls.h"

#include "PellwickResource.h"

using namespace SetupDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceGlobalUnitsPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceGlobalUnitsPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SETUP_UNITS_DEFAULT, OnDefault)
END_MESSAGE_MAP()

namespace
{
// One shown quantity: its combo, its label, how it is shown and the record's members behind it.
struct Quantity
{
    int nCombo;
    int nLabel;
    int nState; // 0 editable, 1 disabled, 2 hidden
    // These member pointers are applied to m_data with the .* operator. A new quantity needs a row
    // in the table and a higher ShownQuantities; raising the number alone leaves a zeroed row
    // whose null pointers would be called.
    int (CFEMInterfaceGlobalUnitsData::*count)() const;
    CString (CFEMInterfaceGlobalUnitsData::*name)(int) const;
    int CFEMInterfaceGlobalUnitsData::*selected;
};

typedef CFEMInterfaceGlobalUnitsData U;

// In the order the selections are written back.
const Quantity kQuantities[CFEMInterfaceGlobalUnitsPropPage::ShownQuantities] = {
    {IDC_SETUP_UNITS_ANGLE, IDC_SETUP_UNITS_ANGLE_LABEL, 0, &U::GetAngleUnitsCount, &U::GetAngleUnitsString,
     &U::m_nAngleUnits},
    {IDC_SETUP_UNITS_CAPACITANCE, IDC_SETUP_UNITS_CAPACITANCE_LABEL, 0, &U::GetCapacitanceUnitsCount,
     &U::GetCapacitanceUnitsString, &U::m_nCapacitanceUnits},
    {IDC_SETUP_UNITS_CHARGE, IDC_SETUP_UNITS_CHARGE_LABEL, 0, &U::GetChargeUnitsCount, &U::GetChargeUnitsString,
     &U::m_nChargeUnits},
    {IDC_SETUP_UNITS_CURRENT, IDC_SETUP_UNITS_CURRENT_LABEL, 1, &U::GetCurrentUnitsCount, &U::GetCurrentUnitsString,
     &U::m_nCurrentUnits},
    {IDC_SETUP_UNITS_INDUCTANCE, IDC_SETUP_UNITS_INDUCTANCE_LABEL, 1, &U::GetInductanceUnitsCount,
     &U::GetInductanceUnitsString, &U::m_nInductanceUnits},
    {IDC_SETUP_UNITS_LENGTH, IDC_SETUP_UNITS_LENGTH_LABEL, 0, &U::GetLengthUnitsCount, &U::GetLengthUnitsString,
     &U::m_nLengthUnits},
    {IDC_SETUP_UNITS_RESISTANCE, IDC_SETUP_UNITS_RESISTANCE_LABEL, 1, &U::GetResistanceUnitsCount,
     &U::GetResistanceUnitsString, &U::m_nResistanceUnits},
    {IDC_SETUP_UNITS_TEMPERATURE, IDC_SETUP_UNITS_TEMPERATURE_LABEL, 2, &U::GetTemperatureUnitsCount,
     &U::GetTemperatureUnitsString, &U::m_nTemperatureUnits},
    {IDC_SETUP_UNITS_VOLTAGE, IDC_SETUP_UNITS_VOLTAGE_LABEL, 0, &U::GetVoltageUnitsCount, &U::GetVoltageUnitsString,
     &U::m_nVoltageUnits},
};
} // namespace

CFEMInterfaceGlobalUnitsPropPage::CFEMInterfaceGlobalUnitsPropPage() : CPropertyPage(IDD_SETUP_UNITS), m_data(1)
{
    SetPageIcon(this, IDI_SETUP_PAGE);
}

CFEMInterfaceGlobalUnitsPropPage::~CFEMInterfaceGlobalUnitsPropPage() {}

// Runs the page as a modal dialog of its own, outside a property sheet.
INT_PTR CFEMInterfaceGlobalUnitsPropPage::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceGlobalUnitsPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < ShownQuantities; ++i)
    {
        DDX_Control(pDX, kQuantities[i].nCombo, m_Combos[i]);
        DDX_Control(pDX, kQuantities[i].nLabel, m_Labels[i]);
    }
    DDX_Control(pDX, IDC_SETUP_UNITS_GROUP1, m_Group1);
    DDX_Control(pDX, IDC_SETUP_UNITS_GROUP2, m_Group2);
    DDX_Control(pDX, IDC_SETUP_UNITS_DEFAULT, m_DefaultButton);
}

BOOL CFEMInterfaceGlobalUnitsPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int i = 0; i < ShownQuantities; ++i)
    {
        const Quantity& q = kQuantities[i];
        const int count = (m_data.*q.count)();
        // Names are added in unit order, so a combo index is also the unit number: picking the
        // third entry stores 2. A combo that sorts its entries would break this link.
        for (int unit = 0; unit < count; ++unit)
            m_Combos[i].AddString((m_data.*q.name)(unit));
    }
    // Must follow the filling, as an index can be selected only once its entry exists.
    SelectRecordUnits();
    for (int i = 0; i < ShownQuantities; ++i)
    {
        const Quantity& q = kQuantities[i];
        // Disabled and hidden combos are still filled and selected, because SaveToRecord reads
        // every row whatever its state.
        if (q.nState == 1)
            Enable(this, {q.nCombo, q.nLabel}, FALSE);
        else if (q.nState == 2)
            Show(this, {q.nCombo, q.nLabel}, FALSE);
    }
    m_Group1.SetXPGroupStyle(CZeltGroupBox::ZGBS_ROUNDED);
    m_Group2.SetXPGroupStyle(CZeltGroupBox::ZGBS_ROUNDED);
    return TRUE;
}

void CFEMInterfaceGlobalUnitsPropPage::SelectRecordUnits()
{
    // An index beyond the last entry clears the selection. If the record holds 7 and the combo has
    // 5 entries, GetCurSel later gives -1 and SaveToRecord leaves the 7 alone.
    for (int i = 0; i < ShownQuantities; ++i)
        m_Combos[i].SetCurSel(m_data.*kQuantities[i].selected);
}

void CFEMInterfaceGlobalUnitsPropPage::OnDefault()
{
    // The record changes at once, not on OK. The combos must follow, or the next SaveToRecord
    // would put the old picks back over the defaults.
    m_data.SetDefault();
    SelectRecordUnits();
}

void CFEMInterfaceGlobalUnitsPropPage::SaveToRecord()
{
    for (int i = 0; i < ShownQuantities; ++i)
    {
        // A unit the record names but the combo lacks stays as it was.
        const int selection = m_Combos[i].GetCurSel();
        if (selection >= 0)
            m_data.*kQuantities[i].selected = selection;
    }
}

void CFEMInterfaceGlobalUnitsPropPage::OnOK()
{
    SaveToRecord();
    CPropertyPage::OnOK();
}

LRESULT CFEMInterfaceGlobalUnitsPropPage::OnWizardBack()
{
    // Saved when going back as well as forward, so the picks are in m_data whichever way the user
    // leaves the page.
    SaveToRecord();
    return CPropertyPage::OnWizardBack();
}

LRESULT CFEMInterfaceGlobalUnitsPropPage::OnWizardNext()
{
    SaveToRecord();
    return CPropertyPage::OnWizardNext();
}

BOOL CFEMInterfaceGlobalUnitsPropPage::OnWizardFinish()
{
    // Saved before the base class ends the wizard, while the combos can still be read.
    SaveToRecord();
    return CPropertyPage::OnWizardFinish();
}
