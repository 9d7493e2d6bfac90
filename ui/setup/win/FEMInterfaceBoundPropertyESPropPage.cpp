/*
 * Edits the name, kind and value of a boundary condition and, on OK, writes them to a named record
 * and puts the name on the selected segments. OnInitDialog fills the label combo, whose items
 * carry their records, loads the first usable selected record into m_Values and takes a snapshot.
 * Clicks and label input then change m_Values, and OnApply and OnOK compare it with the snapshot.
 * The virtual methods for units, labels and record lookup let a derived page replace single steps;
 * several run inside OnInitDialog, so the state they need must be set before it.
 */
#include "FEMInterfaceBoundPropertyESPropPage.h"

#include "SetupBoundFunction.h"
#include "SetupDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace SetupDialogControls;

IMPLEMENT_DYNCREATE(CFEMInterfaceBoundPropertyESPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceBoundPropertyESPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SETUP_BOUND_TYPE1, OnBoundPropertyBoundCondType)
    ON_BN_CLICKED(IDC_SETUP_BOUND_TYPE2, OnBoundPropertyBoundCondType2)
    ON_BN_CLICKED(IDC_SETUP_BOUND_TYPE3, OnBoundPropertyBoundCondType3)
    ON_BN_CLICKED(IDC_SETUP_BOUND_TYPE4, OnBoundPropertyBoundCondType4)
    ON_BN_CLICKED(IDC_SETUP_BOUND_TYPE5, OnBoundPropertyBoundCondType5)
    ON_BN_CLICKED(IDC_SETUP_BOUND_CONSTANT, OnBoundPropertyBoundVariableValue)
    ON_BN_CLICKED(IDC_SETUP_BOUND_FUNCTION, OnBoundPropertyBoundVariableValue2)
    ON_CBN_SETFOCUS(IDC_SETUP_BOUND_LABEL, OnSetfocusBoundPropertyBoundCondLabel)
    ON_CBN_KILLFOCUS(IDC_SETUP_BOUND_LABEL, OnKillfocusBoundPropertyBoundCondLabel)
    ON_CBN_SELCHANGE(IDC_SETUP_BOUND_LABEL, OnSelchangeBoundPropertyBoundCondName)
    ON_CBN_EDITCHANGE(IDC_SETUP_BOUND_LABEL, OnEditchangeBoundPropertyBoundCondLabel)
    ON_UPDATE_COMMAND_UI(IDC_SETUP_BOUND_LABEL, OnUpdateBoundCondLabel)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

namespace
{
const int kTypeRadios[5] = {IDC_SETUP_BOUND_TYPE1, IDC_SETUP_BOUND_TYPE2, IDC_SETUP_BOUND_TYPE3,
                            IDC_SETUP_BOUND_TYPE4, IDC_SETUP_BOUND_TYPE5};

// The parameter is a copy, so trimming for a comparison leaves the label stored in the record
// unchanged.
CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

// The item with exactly the label, letter case included; -1 when none has it.
int FindExact(const CComboBox& combo, const CString& label)
{
    // CComboBox::FindStringExact ignores letter case, so the items are compared one by one; "Top"
    // and "top" are two names here.
    for (int item = 0; item < combo.GetCount(); ++item)
    {
        CString text;
        combo.GetLBText(item, text);
        if (text == label)
            return item;
    }
    return -1;
}
const SetupBoundValues::ValueControls kValueControls = {IDC_SETUP_BOUND_VALUE,
                                                        IDC_SETUP_BOUND_UNIT, IDC_SETUP_BOUND_CONSTANT, IDC_SETUP_BOUND_FUNCTION};
} // namespace

CFEMInterfaceBoundPropertyESPropPage::CFEMInterfaceBoundPropertyESPropPage()
    : CFEMInterfaceBoundPropertyESPropPage(IDD_SETUP_BOUND_ES)
{
}

CFEMInterfaceBoundPropertyESPropPage::CFEMInterfaceBoundPropertyESPropPage(UINT nIDTemplate)
    : CPropertyPage(nIDTemplate), m_units(1), m_bSecondKindAllowed(1), m_bLabelEnabled(1), m_bModified(0),
      m_bLabelFocused(0)
{
}

CFEMInterfaceBoundPropertyESPropPage::~CFEMInterfaceBoundPropertyESPropPage() {}

INT_PTR CFEMInterfaceBoundPropertyESPropPage::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceBoundPropertyESPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUP_BOUND_LABEL, m_LabelCombo);
    DDX_Control(pDX, IDC_SETUP_BOUND_LABEL_CAPTION, m_LabelCaption);
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, kTypeRadios[i], m_TypeRadios[i]);
    DDX_Control(pDX, IDC_SETUP_BOUND_VALUE, m_ValueEdit);
    DDX_Control(pDX, IDC_SETUP_BOUND_UNIT, m_UnitText);
    DDX_Control(pDX, IDC_SETUP_BOUND_CONSTANT, m_ModeRadios[0]);
    DDX_Control(pDX, IDC_SETUP_BOUND_FUNCTION, m_ModeRadios[1]);
    DDX_Control(pDX, IDC_SETUP_BOUND_GROUP, m_Group);
    DDX_Control(pDX, IDC_SETUP_BOUND_STATIC, m_Static);
    // The label and the function type are not part of the exchange: CurrentLabel reads the combo
    // text, and nFunctionType stays in m_Values.
    DDX_RadioZelt(pDX, IDC_SETUP_BOUND_TYPE1, m_Values.nBoundCondType);
    DDX_RadioZelt(pDX, IDC_SETUP_BOUND_CONSTANT, m_Values.nVariableValue);
    DDX_TextZelt(pDX, IDC_SETUP_BOUND_VALUE, m_Values.fValue);
}

void CFEMInterfaceBoundPropertyESPropPage::BuildUnitTexts()
{
    m_strPotentialUnit = m_units.GetVoltageUnitsString(-1);
    // With C and m this gives "C/m2".
    m_strDensityUnit = m_units.GetChargeUnitsString(-1) + "/" + m_units.GetLengthUnitsString(-1) + "2";
}

int CFEMInterfaceBoundPropertyESPropPage::IsLabelShown() const { return m_bLabelEnabled; }

BOOL CFEMInterfaceBoundPropertyESPropPage::IsFunctionAllowed() const { return TRUE; }

BOOL CFEMInterfaceBoundPropertyESPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    BuildUnitTexts();
    // Kinds are counted from 0, so the fifth radio is kind 4; when it is barred, a kind 4 preset
    // in m_Values falls back to 0.
    if (!m_bSecondKindAllowed)
    {
        m_TypeRadios[4].EnableWindow(FALSE);
        if (m_Values.nBoundCondType == 4)
            m_Values.nBoundCondType = 0;
    }
    m_UnitText.SetWindowText(m_strPotentialUnit);
    if (IsLabelShown())
    {
        // The list must be filled first, because SelectInitialLabel accepts only labels it finds
        // there.
        FillLabels();
        SelectInitialLabel();
    }
    else
    {
        Show(this, {IDC_SETUP_BOUND_LABEL_CAPTION, IDC_SETUP_BOUND_LABEL}, FALSE);
    }
    // This has to follow the label selection, which can load another kind. With nLastType equal to
    // the kind shown, a click on the radio already chosen keeps the value instead of resetting it.
    m_Values.nLastType = m_Values.nBoundCondType;
    UpdateValueControls();
    for (int i = 0; i < 5; ++i)
        m_TypeRadios[i].SetRadioNumber(i);
    m_ModeRadios[0].SetRadioNumber(0);
    m_ModeRadios[1].SetRadioNumber(1);
    UpdateData(FALSE);
    // The snapshot comes last, when the combo text and m_Values are final; taken earlier, the
    // loaded data would count as a user's change.
    SaveInitialData();
    return TRUE;
}

// Blank labels are skipped, and of several records with the same trimmed label the first one is
// listed and the rest are left out. The record pointer goes with the item, since FindNamedRecord
// and OnUpdateBoundCondLabel get their record from there.
void CFEMInterfaceBoundPropertyESPropPage::FillLabels()
{
    for (CFEMInterfaceBoundCondData* record : m_NamedBounds)
    {
        const CString label = Trimmed(record->m_strLabel);
        if (label.IsEmpty() || FindExact(m_LabelCombo, label) >= 0)
            continue;
        // A sorted combo can place the text anywhere, so the pointer is attached at the returned
        // index.
        const int item = m_LabelCombo.AddString(label);
        m_LabelCombo.SetItemDataPtr(item, record);
    }
}

// The first selected segment whose label is in the list decides what is shown: for labels "", "A"
// and "B", all but the blank one listed, it is "A". The values come from that segment's own
// record, not from the named record of the item. Without a match the combo is left empty and
// m_Values as preset.
void CFEMInterfaceBoundPropertyESPropPage::SelectInitialLabel()
{
    for (CFEMInterfaceBoundCondData* record : m_SelectedBounds)
    {
        const CString label = Trimmed(record->m_strLabel);
        if (label.IsEmpty())
            continue;
        const int item = FindExact(m_LabelCombo, label);
        if (item < 0)
            continue;
        ShowBoundData(record);
        m_LabelCombo.SetCurSel(item);
        return;
    }
    m_LabelCombo.SetCurSel(-1);
    m_LabelCombo.SetWindowText("");
}

// This fills m_Values and adjusts the value controls; the caller still has to run
// UpdateData(FALSE) to bring the numbers on screen.
void CFEMInterfaceBoundPropertyESPropPage::ShowBoundData(CFEMInterfaceBoundCondData* pRecord)
{
    if (!pRecord)
        return;
    SetupBoundValues::ShowRecord(*pRecord, m_Values);
    UpdateValueControls();
}

void CFEMInterfaceBoundPropertyESPropPage::UpdateValueControls()
{
    SetupBoundValues::UpdateValueControls(this, m_Values, kValueControls, m_strPotentialUnit, m_strDensityUnit,
                                          IsFunctionAllowed());
}

void CFEMInterfaceBoundPropertyESPropPage::OnConditionClicked()
{
    if (!UpdateData(TRUE))
        return;
    if (m_Values.nBoundCondType == m_Values.nLastType)
        return;
    m_Values.fValue = 0.0f;
    m_Values.nVariableValue = 0;
    m_Values.nFunctionType = 0;
    m_Values.nLastType = m_Values.nBoundCondType;
    UpdateValueControls();
    UpdateData(FALSE);
}

void CFEMInterfaceBoundPropertyESPropPage::OnBoundPropertyBoundCondType() { OnConditionClicked(); }
void CFEMInterfaceBoundPropertyESPropPage::OnBoundPropertyBoundCondType2() { OnConditionClicked(); }
void CFEMInterfaceBoundPropertyESPropPage::OnBoundPropertyBoundCondType3() { OnConditionClicked(); }
void CFEMInterfaceBoundPropertyESPropPage::OnBoundPropertyBoundCondType4() { OnConditionClicked(); }
void CFEMInterfaceBoundPropertyESPropPage::OnBoundPropertyBoundCondType5() { OnConditionClicked(); }

void CFEMInterfaceBoundPropertyESPropPage::OnBoundPropertyBoundVariableValue()
{
    SetupBoundValues::ChooseConstant(this, m_Values, kValueControls);
}

void CFEMInterfaceBoundPropertyESPropPage::OnBoundPropertyBoundVariableValue2()
{
    SetupBoundValues::ChooseFunction(this, m_Values, kValueControls, m_strPotentialUnit, m_strDensityUnit);
}

// The flag limits the idle update of the values to the time the user is in the label field;
// elsewhere it would overwrite the number being typed.
void CFEMInterfaceBoundPropertyESPropPage::OnSetfocusBoundPropertyBoundCondLabel() { m_bLabelFocused = 1; }
void CFEMInterfaceBoundPropertyESPropPage::OnKillfocusBoundPropertyBoundCondLabel() { m_bLabelFocused = 0; }
// Choosing and typing need no code of their own, because OnUpdateBoundCondLabel picks up the combo
// text in idle time while the field has the focus.
void CFEMInterfaceBoundPropertyESPropPage::OnSelchangeBoundPropertyBoundCondName() {}
void CFEMInterfaceBoundPropertyESPropPage::OnEditchangeBoundPropertyBoundCondLabel() {}

// Runs from OnKickIdle and shows the record of the first item that begins with the current text,
// ignoring case: typing "el" already loads "Electrode". When nothing matches, as for a new name,
// the values last shown stay and become the starting point for it.
void CFEMInterfaceBoundPropertyESPropPage::OnUpdateBoundCondLabel(CCmdUI*)
{
    if (!m_bLabelFocused || !IsLabelShown())
        return;
    const CString text = CurrentLabel();
    if (text.IsEmpty())
        return;
    for (int item = 0; item < m_LabelCombo.GetCount(); ++item)
    {
        CString label;
        m_LabelCombo.GetLBText(item, label);
        if (label.GetLength() < text.GetLength() || label.Left(text.GetLength()).CompareNoCase(text) != 0)
            continue;
        ShowBoundData(static_cast<CFEMInterfaceBoundCondData*>(m_LabelCombo.GetItemDataPtr(item)));
        UpdateData(FALSE);
        return;
    }
}

LRESULT CFEMInterfaceBoundPropertyESPropPage::OnKickIdle(WPARAM, LPARAM)
{
    // A property sheet's modal loop sends WM_KICKIDLE to its page, and this call turns it into the
    // update handlers of the message map. FALSE keeps controls without a handler from being
    // disabled.
    UpdateDialogControls(this, FALSE);
    return 0;
}

CString CFEMInterfaceBoundPropertyESPropPage::CurrentLabel() const
{
    CString text;
    m_LabelCombo.GetWindowText(text);
    return Trimmed(text);
}

void CFEMInterfaceBoundPropertyESPropPage::SaveInitialData()
{
    m_strInitialLabel = CurrentLabel();
    m_Initial = m_Values;
}

int CFEMInterfaceBoundPropertyESPropPage::IsModifiedInitialData()
{
    // The controls are read first, so a number still being edited is part of the comparison. A
    // changed name alone also counts as a modification, and so does a change of letter case.
    UpdateData(TRUE);
    return CurrentLabel() != m_strInitialLabel || SetupBoundValues::Differs(m_Values, m_Initial);
}

CFEMInterfaceBoundCondData* CFEMInterfaceBoundPropertyESPropPage::FindNamedRecord(const CString& label)
{
    const int item = FindExact(m_LabelCombo, label);
    if (item < 0)
        return nullptr;
    return static_cast<CFEMInterfaceBoundCondData*>(m_LabelCombo.GetItemDataPtr(item));
}

// CPropertyPage::OnApply calls OnOK, so the name is checked before anything is written. An empty
// name passes if nothing was changed; OnOK then returns without touching a record.
BOOL CFEMInterfaceBoundPropertyESPropPage::OnApply()
{
    // Edits under an empty name would be lost: the sheet stays until a name is given.
    if (IsLabelShown() && UpdateData(TRUE) && CurrentLabel().IsEmpty() && IsModifiedInitialData())
    {
        AfxMessageBox(IDS_SETUP_BOUND_NO_LABEL, MB_OK | MB_ICONWARNING);
        m_LabelCombo.SetFocus();
        return FALSE;
    }
    return CPropertyPage::OnApply();
}

void CFEMInterfaceBoundPropertyESPropPage::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const CString label = CurrentLabel();
    if (label.IsEmpty())
        return;
    // The comparison with the snapshot comes first and the relabelling can only add to it. With
    // segments "A" and "B" selected and "A" confirmed unchanged, "B" is renamed, which sets the
    // flag and has the record of "A" written too.
    m_bModified = IsModifiedInitialData();
    for (CFEMInterfaceBoundCondData* record : m_SelectedBounds)
        if (record->m_strLabel != label)
        {
            record->m_strLabel = label;
            m_bModified = 1;
        }
    if (m_bModified)
    {
        // A known name has its record overwritten in place with the values shown; an unknown one
        // gets a new record at the end of m_NamedBounds.
        CFEMInterfaceBoundCondData* named = FindNamedRecord(label);
        if (!named)
        {
            named = new CFEMInterfaceBoundCondData;
            named->m_strLabel = label;
            m_NamedBounds.push_back(named);
        }
        SetupBoundValues::WriteRecord(*named, m_Values);
    }
    CPropertyPage::OnOK();
}
