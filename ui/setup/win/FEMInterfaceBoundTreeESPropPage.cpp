/*
 * Edits one boundary condition record through a working copy. OnInitDialog builds the unit texts,
 * loads the record into m_Values, pushes that into the controls and keeps a snapshot in m_Initial.
 * Clicks on the kind and mode buttons then change m_Values, and OnOK compares it with the snapshot
 * before writing to the record. The rules for showing, comparing and storing the values sit in
 * SetupBoundValues, so the page mainly decides when each step runs.
 */
#include "FEMInterfaceBoundTreeESPropPage.h"

#include "SetupBoundFunction.h"
#include "SetupDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace SetupDialogControls;

IMPLEMENT_DYNCREATE(CFEMInterfaceBoundTreeESPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceBoundTreeESPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SETUP_TREE_TYPE1, OnBoundTreePropertyBoundCondType)
    ON_BN_CLICKED(IDC_SETUP_TREE_TYPE2, OnBoundTreePropertyBoundCondType2)
    ON_BN_CLICKED(IDC_SETUP_TREE_TYPE3, OnBoundTreePropertyBoundCondType3)
    ON_BN_CLICKED(IDC_SETUP_TREE_TYPE4, OnBoundTreePropertyBoundCondType4)
    ON_BN_CLICKED(IDC_SETUP_TREE_TYPE5, OnBoundTreePropertyBoundCondType5)
    ON_BN_CLICKED(IDC_SETUP_TREE_CONSTANT, OnBoundTreePropertyBoundVariableValue)
    ON_BN_CLICKED(IDC_SETUP_TREE_FUNCTION, OnBoundTreePropertyBoundVariableValue2)
END_MESSAGE_MAP()

namespace
{
// The position in this array ties a button to m_TypeRadios and to the number it gets in
// OnInitDialog, so the order must stay in step with the kinds.
const int kTypeRadios[5] = {IDC_SETUP_TREE_TYPE1, IDC_SETUP_TREE_TYPE2, IDC_SETUP_TREE_TYPE3, IDC_SETUP_TREE_TYPE4,
                            IDC_SETUP_TREE_TYPE5};
const SetupBoundValues::ValueControls kValueControls = {IDC_SETUP_TREE_VALUE,
                                                        IDC_SETUP_TREE_UNIT, IDC_SETUP_TREE_CONSTANT, IDC_SETUP_TREE_FUNCTION};
} // namespace

// The caller points m_pBoundData at a record before the page opens, because OnInitDialog reads it
// just once. With a null pointer nothing is loaded, and OnOK has nowhere to write.
CFEMInterfaceBoundTreeESPropPage::CFEMInterfaceBoundTreeESPropPage()
    : CPropertyPage(IDD_SETUP_BOUND_TREE), m_units(1), m_pBoundData(nullptr), m_bModified(0)
{
}

CFEMInterfaceBoundTreeESPropPage::~CFEMInterfaceBoundTreeESPropPage() {}

void CFEMInterfaceBoundTreeESPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // The control objects are attached before the value transfers below. MFC attaches each one on
    // the first pass, and later passes leave an attached control as it is.
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, kTypeRadios[i], m_TypeRadios[i]);
    DDX_Control(pDX, IDC_SETUP_TREE_VALUE, m_ValueEdit);
    DDX_Control(pDX, IDC_SETUP_TREE_UNIT, m_UnitText);
    DDX_Control(pDX, IDC_SETUP_TREE_CONSTANT, m_ModeRadios[0]);
    DDX_Control(pDX, IDC_SETUP_TREE_FUNCTION, m_ModeRadios[1]);
    DDX_Control(pDX, IDC_SETUP_TREE_GROUP, m_Group);
    DDX_RadioZelt(pDX, IDC_SETUP_TREE_TYPE1, m_Values.nBoundCondType);
    DDX_RadioZelt(pDX, IDC_SETUP_TREE_CONSTANT, m_Values.nVariableValue);
    DDX_TextZelt(pDX, IDC_SETUP_TREE_VALUE, m_Values.fValue);
}

BOOL CFEMInterfaceBoundTreeESPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The unit texts must exist before UpdateValueControls runs, since it passes them on.
    m_strPotentialUnit = m_units.GetVoltageUnitsString(-1);
    // Charge per area, put together as text: with the unit names C and m this gives C/m2.
    m_strDensityUnit = m_units.GetChargeUnitsString(-1) + "/" + m_units.GetLengthUnitsString(-1) + "2";
    if (m_pBoundData)
        SetupBoundValues::ShowRecord(*m_pBoundData, m_Values);
    UpdateValueControls();
    for (int i = 0; i < 5; ++i)
        m_TypeRadios[i].SetRadioNumber(i);
    m_ModeRadios[0].SetRadioNumber(0);
    m_ModeRadios[1].SetRadioNumber(1);
    // The base class already transferred values once, before the record was loaded, so the
    // controls need this second pass to show it.
    UpdateData(FALSE);
    // Taken after loading, so that filling m_Values from the record does not count as an edit.
    SaveInitialData();
    return TRUE;
}

void CFEMInterfaceBoundTreeESPropPage::UpdateValueControls()
{
    SetupBoundValues::UpdateValueControls(this, m_Values, kValueControls, m_strPotentialUnit, m_strDensityUnit,
                                          TRUE);
}

// Shared by the five kind buttons. The transfer picks up the newly chosen kind, then the value
// goes back to a constant zero, as a number typed for one kind has no meaning for another. A 5
// typed earlier thus becomes 0, even if the kind clicked was already chosen.
void CFEMInterfaceBoundTreeESPropPage::OnConditionClicked()
{
    if (!UpdateData(TRUE))
        return;
    m_Values.fValue = 0.0f;
    m_Values.nVariableValue = 0;
    m_Values.nFunctionType = 0;
    UpdateValueControls();
    // Without this the edit would go on showing the old number, and the next transfer would read
    // it back into m_Values.
    UpdateData(FALSE);
}

void CFEMInterfaceBoundTreeESPropPage::OnBoundTreePropertyBoundCondType() { OnConditionClicked(); }
void CFEMInterfaceBoundTreeESPropPage::OnBoundTreePropertyBoundCondType2() { OnConditionClicked(); }
void CFEMInterfaceBoundTreeESPropPage::OnBoundTreePropertyBoundCondType3() { OnConditionClicked(); }
void CFEMInterfaceBoundTreeESPropPage::OnBoundTreePropertyBoundCondType4() { OnConditionClicked(); }
void CFEMInterfaceBoundTreeESPropPage::OnBoundTreePropertyBoundCondType5() { OnConditionClicked(); }

void CFEMInterfaceBoundTreeESPropPage::OnBoundTreePropertyBoundVariableValue()
{
    SetupBoundValues::ChooseConstant(this, m_Values, kValueControls);
}

void CFEMInterfaceBoundTreeESPropPage::OnBoundTreePropertyBoundVariableValue2()
{
    SetupBoundValues::ChooseFunction(this, m_Values, kValueControls, m_strPotentialUnit, m_strDensityUnit);
}

void CFEMInterfaceBoundTreeESPropPage::SaveInitialData() { m_Initial = m_Values; }

int CFEMInterfaceBoundTreeESPropPage::IsModifiedInitialData()
{
    // Brings in what was typed since the last transfer; m_Values alone may lag behind the
    // controls.
    UpdateData(TRUE);
    return SetupBoundValues::Differs(m_Values, m_Initial);
}

void CFEMInterfaceBoundTreeESPropPage::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_bModified = IsModifiedInitialData();
    if (!m_bModified)
        return;
    // The record is first touched here, so leaving the page by another way keeps its old contents.
    if (m_pBoundData)
        SetupBoundValues::WriteRecord(*m_pBoundData, m_Values);
    CPropertyPage::OnOK();
}
