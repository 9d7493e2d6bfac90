/*
 * Edits subdomain parameters by label, so that one change reaches all records sharing that label.
 * The base class runs the list and calls back through virtual hooks: ShowCurrentItem leads to
 * SetSubdomainData, which loads the fields from the row's record, and StorePreviousItem leads to
 * GetSubdomainData, which writes them back. The problem type chooses both the texts on screen and
 * the slot of m_dValues behind the second value, and the load and store sides must agree on that
 * slot.
 */
#include "FEMInterfaceSubdomainListDlg.h"


#include "pellwick/SetupListsResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceSubdomainListDlg, CFEMInterfaceLabelListDlg)

BEGIN_MESSAGE_MAP(CFEMInterfaceSubdomainListDlg, CFEMInterfaceLabelListDlg)
    ON_BN_CLICKED(IDC_SETUPLISTS_SLIST_KIND0, OnSubdomainListSubdomainParameters)
    ON_BN_CLICKED(IDC_SETUPLISTS_SLIST_KIND1, OnSubdomainListSubdomainParameters2)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_SETUPLISTS_SLIST_LIST, OnItemchangedSubdomainListSubdomainList)
    ON_NOTIFY(LVN_ENDLABELEDITA, IDC_SETUPLISTS_SLIST_LIST, OnEndlabeleditSubdomainListSubdomainList)
END_MESSAGE_MAP()

namespace
{
// Texts of the electrostatic (first) and thermal (second) problems, kept in the program.
const char* const kTexts[][2] = {
    {"\316\362\355. \344\350\375\353. \357\360\356\355\350\366\340\345\354\356\361\362\374", "\312\356\375\364\364\350\366\350\355\362 \362\345\357\353\356\357\360\356\342\356\344\355\356\361\362\350"}, // kSecondLabel
    {"\356.\345.", "\302\362/\354*K"}, // kSecondUnit
    {"\316\341\372\345\354\355\373\351 \347\340\360\377\344", "\302\355\363\362\360. \350\361\362\356\367\355\350\352 \362\345\357\353\356\362\373"}, // kFirstLabel
    {"\312\353/\3543", "\302\362/\3543"}, // kFirstUnit
    {"", "\312\356\375\364. \352\356\355\342. \362\345\357\353\356\356\362\344\340\367\350"}, // kAlphaLabel
    {"", "\302\362/\3542*K"}, // kAlphaUnit
    {"", "\322\345\354\357\345\360\340\362\363\360\340 \352\356\355\342. \361\360\345\344"}, // kAmbientLabel
    {"", "\260\321"}, // kAmbientUnit
};
// These names index the rows of kTexts, so the order here must stay the same as the order of the
// rows there.
enum { kSecondLabel, kSecondUnit, kFirstLabel, kFirstUnit, kAlphaLabel, kAlphaUnit, kAmbientLabel, kAmbientUnit };

// Four groups of label, edit field and unit, switched on and off together by the two kind
// handlers.
const int kValueControls[12] = {
    IDC_SETUPLISTS_SLIST_VALUE1_LABEL,  IDC_SETUPLISTS_SLIST_VALUE1,  IDC_SETUPLISTS_SLIST_VALUE1_UNIT,
    IDC_SETUPLISTS_SLIST_VALUE2_LABEL,  IDC_SETUPLISTS_SLIST_VALUE2,  IDC_SETUPLISTS_SLIST_VALUE2_UNIT,
    IDC_SETUPLISTS_SLIST_ALPHA_LABEL,   IDC_SETUPLISTS_SLIST_ALPHA,   IDC_SETUPLISTS_SLIST_ALPHA_UNIT,
    IDC_SETUPLISTS_SLIST_AMBIENT_LABEL, IDC_SETUPLISTS_SLIST_AMBIENT, IDC_SETUPLISTS_SLIST_AMBIENT_UNIT};

// Filled by position, so the order must follow the members of Controls. Static storage keeps it
// alive for as long as any dialog might refer to it.
const CFEMInterfaceLabelListDlg::Controls kControls = {IDC_SETUPLISTS_SLIST_LIST,   IDC_SETUPLISTS_SLIST_KIND0,
                                                       IDC_SETUPLISTS_SLIST_ALPHA,  IDC_SETUPLISTS_SLIST_VALUE1,
                                                       IDC_SETUPLISTS_SLIST_VALUE2, IDC_SETUPLISTS_SLIST_AMBIENT};
} // namespace

CFEMInterfaceSubdomainListDlg::CFEMInterfaceSubdomainListDlg(CWnd* pParent)
    : CFEMInterfaceLabelListDlg(IDD_SETUPLISTS_SUBDOMAIN_LIST, kControls, pParent), m_nSubdomainType(0)
{
}

CFEMInterfaceSubdomainListDlg::~CFEMInterfaceSubdomainListDlg() {}

BOOL CFEMInterfaceSubdomainListDlg::OnInitDialog()
{
    CFEMInterfaceLabelListDlg::OnInitDialog();
    if (m_nProblemType >= 0 && m_nProblemType <= 3)
    {
        // Problem types 0 and 1 take the first text column, 2 and 3 the second. A type outside 0
        // to 3 skips this block and keeps the texts of the dialog template.
        const int column = m_nProblemType >= 2 ? 1 : 0;
        const struct
        {
            int id;
            int text;
        } texts[] = {{IDC_SETUPLISTS_SLIST_VALUE2_LABEL, kSecondLabel}, {IDC_SETUPLISTS_SLIST_VALUE2_UNIT, kSecondUnit},
                     {IDC_SETUPLISTS_SLIST_VALUE1_LABEL, kFirstLabel},  {IDC_SETUPLISTS_SLIST_VALUE1_UNIT, kFirstUnit},
                     {IDC_SETUPLISTS_SLIST_ALPHA_LABEL, kAlphaLabel},   {IDC_SETUPLISTS_SLIST_ALPHA_UNIT, kAlphaUnit},
                     {IDC_SETUPLISTS_SLIST_AMBIENT_LABEL, kAmbientLabel}, {IDC_SETUPLISTS_SLIST_AMBIENT_UNIT, kAmbientUnit}};
        for (const auto& text : texts)
            SetDlgItemText(text.id, kTexts[text.text][column]);
        // The alpha and ambient rows are hidden for the first column, yet their values still pass
        // through SetSubdomainData and GetSubdomainData.
        if (column == 0)
            for (int id : {IDC_SETUPLISTS_SLIST_ALPHA_LABEL, IDC_SETUPLISTS_SLIST_ALPHA_UNIT, IDC_SETUPLISTS_SLIST_ALPHA,
                           IDC_SETUPLISTS_SLIST_AMBIENT_LABEL, IDC_SETUPLISTS_SLIST_AMBIENT_UNIT, IDC_SETUPLISTS_SLIST_AMBIENT})
                ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
    }
    FillLabels(m_SubdomainData, IDB_SETUPLISTS_SUBDOMAIN_KINDS);
    // FALSE tells Windows not to move the focus to the default control.
    return FALSE;
}

// The second value is the permittivity of electrostatic problems, the thermal conductivity of thermal ones.
void CFEMInterfaceSubdomainListDlg::SetSubdomainData()
{
    // A row without a record leaves the fields as they are.
    const CFEMInterfaceSubdomainData* record = ItemRecord<CFEMInterfaceSubdomainData>(m_nCurItem);
    if (record == nullptr)
        return;
    if (record->m_nKind == 0)
        OnSubdomainListSubdomainParameters();
    else
        OnSubdomainListSubdomainParameters2();
    m_nSubdomainType = record->m_nKind;
    // Types 2 and 3 keep the second value in slot 3, all others in slot 0. With type 2 the value
    // in slot 0 is neither shown nor changed.
    const int second = m_nProblemType >= 2 && m_nProblemType <= 3 ? 3 : 0;
    m_fValue1 = (float)record->m_dValues[4];
    m_fValue2 = (float)record->m_dValues[second];
    m_fAlpha = (float)record->m_dValues[5];
    m_fAmbient = (float)record->m_dValues[6];
    ShowLabelUses(m_SubdomainData, record->m_strLabel);
}

void CFEMInterfaceSubdomainListDlg::GetSubdomainData()
{
    // If a field cannot be read, no record is changed.
    if (!UpdateData(TRUE))
        return;
    // The previous row is the one to store, since the fields still hold its values when the
    // selection moves to another row.
    const CFEMInterfaceSubdomainData* item = ItemRecord<CFEMInterfaceSubdomainData>(m_nPrevItem);
    if (item == nullptr)
        return;
    // A copy is needed because the loop may rename the very record it came from. With labels A, A,
    // B and the row text C, the first record becomes C, and the second is still compared with A
    // and found.
    const CString label = item->m_strLabel;
    const CString text = m_listLabels.GetItemText(m_nPrevItem, 0);
    const int second = m_nProblemType >= 2 && m_nProblemType <= 3 ? 3 : 0;
    for (CFEMInterfaceSubdomainData* record : m_SubdomainData)
        if (record != nullptr && record->m_strLabel == label)
        {
            record->m_strLabel = text;
            record->m_nKind = m_nSubdomainType;
            record->m_dValues[4] = (double)m_fValue1;
            record->m_dValues[second] = (double)m_fValue2;
            record->m_dValues[5] = (double)m_fAlpha;
            record->m_dValues[6] = (double)m_fAmbient;
        }
    // The kind doubles as the image index, so the row's picture follows the stored kind.
    m_listLabels.SetItem(m_nPrevItem, 0, LVIF_IMAGE, nullptr, m_nSubdomainType, 0, 0, 0);
}

// Serves both a click on the first kind button and SetSubdomainData, so a loaded record and a
// user's choice leave the fields in the same state: kind 0 has no editable values.
void CFEMInterfaceSubdomainListDlg::OnSubdomainListSubdomainParameters()
{
    SetupLabelList::EnableIds(m_hWnd, kValueControls, FALSE);
}

void CFEMInterfaceSubdomainListDlg::OnSubdomainListSubdomainParameters2()
{
    SetupLabelList::EnableIds(m_hWnd, kValueControls, TRUE);
}

void CFEMInterfaceSubdomainListDlg::OnItemchangedSubdomainListSubdomainList(NMHDR* pNMHDR, LRESULT* pResult)
{
    OnListItemChanged(pNMHDR, pResult);
}

// TRUE makes the list keep the typed label. The records are renamed later, when GetSubdomainData
// reads the row's text.
void CFEMInterfaceSubdomainListDlg::OnEndlabeleditSubdomainListSubdomainList(NMHDR*, LRESULT* pResult)
{
    *pResult = TRUE;
}
