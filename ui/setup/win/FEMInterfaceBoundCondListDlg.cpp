/*
 * Edits boundary conditions by label: records that share a label share one condition, and a change
 * is written to each of them. SetBoundCondData loads the record of the current row into the dialog
 * fields, and GetBoundCondData writes the fields to the records of the previous row. The kind, 0
 * to 2, decides which inputs are enabled, and the problem type picks the electrostatic or thermal
 * texts. Filling the list and following the selection is left to the base class.
 */
#include "FEMInterfaceBoundCondListDlg.h"

#include "FEMInterfaceFunction.h"

#include "pellwick/SetupListsResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceBoundCondListDlg, CFEMInterfaceLabelListDlg)

BEGIN_MESSAGE_MAP(CFEMInterfaceBoundCondListDlg, CFEMInterfaceLabelListDlg)
    ON_BN_CLICKED(IDC_SETUPLISTS_BLIST_KIND0, OnBoundCondListBoundCondType)
    ON_BN_CLICKED(IDC_SETUPLISTS_BLIST_KIND1, OnBoundCondListBoundCondType2)
    ON_BN_CLICKED(IDC_SETUPLISTS_BLIST_KIND2, OnBoundCondListBoundCondType3)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_SETUPLISTS_BLIST_LIST, OnItemchangedBoundCondListBoundList)
    ON_NOTIFY(LVN_ENDLABELEDITA, IDC_SETUPLISTS_BLIST_LIST, OnEndlabeleditBoundCondListBoundList)
END_MESSAGE_MAP()

namespace
{
// Texts of the electrostatic (first) and thermal (second) problems, kept in the program.
const char* const kTexts[][2] = {
    {"\310\347\356\353\377\366\350\377 \350\353\350 \356\361\374 \361\350\354\354\345\362\360\350\350 ( n (eps gradV) = 0 )", "\310\347\356\353\377\366\350\377 \350\353\350 \356\361\374 \361\350\354\354\345\362\360\350\350 ( n (k gradT) = 0 )"}, // kInsulation
    {"\303\360\340\355\350\367\355\356\345 \363\361\353\356\342\350\345 1 \360\356\344\340 ( V = V0 )", "\303\360\340\355\350\367\355\356\345 \363\361\353\356\342\350\345 1 \360\356\344\340 ( T = T0 )"}, // kFirstKind
    {"V0 =", "T0 ="}, // kFirstLabel
    {"\302", "\260\321"}, // kFirstUnit
    {"\303\360\340\355\350\367\355\356\345 \363\361\353\356\342\350\345 2 \360\356\344\340 ( n (eps gradV) = sigma )", "\303\360\340\355\350\367\355\373\345 \363\361\353\356\342\350\377 2 \350 3 \360\356\344\340 ( n (k gradT) = - q + alpha (T - Text) )"}, // kSecondKind
    {"sigma =", "q ="}, // kSecondLabel
    {"\312\353/\3542", "\302\362/\3542"}, // kSecondUnit
    {"", "alpha ="}, // kAlphaLabel
    {"", "\302\362/\3542*K"}, // kAlphaUnit
    {"", "Text ="}, // kAmbientLabel
    {"", "\260\321"}, // kAmbientUnit
};
// Row numbers of kTexts, in the same order; a row added or moved there must be added or moved here
// too, or controls get each other's texts.
enum { kInsulation, kFirstKind, kFirstLabel, kFirstUnit, kSecondKind, kSecondLabel, kSecondUnit, kAlphaLabel, kAlphaUnit, kAmbientLabel, kAmbientUnit };

// Label, edit and unit of the value used by kind 1.
const int kFirst[3] = {IDC_SETUPLISTS_BLIST_VALUE1_LABEL, IDC_SETUPLISTS_BLIST_VALUE1, IDC_SETUPLISTS_BLIST_VALUE1_UNIT};
// The inputs of kind 2. Alpha and ambient belong to the thermal problems only and are hidden for
// the others, though they are enabled and disabled together with the rest.
const int kOthers[9] = {IDC_SETUPLISTS_BLIST_VALUE2_LABEL,  IDC_SETUPLISTS_BLIST_VALUE2,  IDC_SETUPLISTS_BLIST_VALUE2_UNIT,
                        IDC_SETUPLISTS_BLIST_ALPHA_LABEL,   IDC_SETUPLISTS_BLIST_ALPHA,   IDC_SETUPLISTS_BLIST_ALPHA_UNIT,
                        IDC_SETUPLISTS_BLIST_AMBIENT_LABEL, IDC_SETUPLISTS_BLIST_AMBIENT, IDC_SETUPLISTS_BLIST_AMBIENT_UNIT};

// A record without a function for a value shows it as 0.
double ValueOf(const CFEMInterfaceFunction* function) { return function != nullptr ? function->GetValue() : 0.0; }

// The values are matched by position, so their order has to stay that of the base class's
// Controls.
const CFEMInterfaceLabelListDlg::Controls kControls = {IDC_SETUPLISTS_BLIST_LIST,   IDC_SETUPLISTS_BLIST_KIND0,
                                                       IDC_SETUPLISTS_BLIST_ALPHA,  IDC_SETUPLISTS_BLIST_VALUE1,
                                                       IDC_SETUPLISTS_BLIST_VALUE2, IDC_SETUPLISTS_BLIST_AMBIENT};
} // namespace

CFEMInterfaceBoundCondListDlg::CFEMInterfaceBoundCondListDlg(CWnd* pParent)
    : CFEMInterfaceLabelListDlg(IDD_SETUPLISTS_BOUND_COND_LIST, kControls, pParent), m_nBoundCondType(0)
{
}

CFEMInterfaceBoundCondListDlg::~CFEMInterfaceBoundCondListDlg() {}

BOOL CFEMInterfaceBoundCondListDlg::OnInitDialog()
{
    CFEMInterfaceLabelListDlg::OnInitDialog();
    // Types 0 and 1 take the electrostatic column and 2 and 3 the thermal one; for any other type
    // the texts of the dialog template stay.
    if (m_nProblemType >= 0 && m_nProblemType <= 3)
    {
        const int column = m_nProblemType >= 2 ? 1 : 0;
        const struct
        {
            int id;
            int text;
        } texts[] = {{IDC_SETUPLISTS_BLIST_KIND0, kInsulation},       {IDC_SETUPLISTS_BLIST_KIND1, kFirstKind},
                     {IDC_SETUPLISTS_BLIST_VALUE1_LABEL, kFirstLabel}, {IDC_SETUPLISTS_BLIST_VALUE1_UNIT, kFirstUnit},
                     {IDC_SETUPLISTS_BLIST_KIND2, kSecondKind},       {IDC_SETUPLISTS_BLIST_VALUE2_LABEL, kSecondLabel},
                     {IDC_SETUPLISTS_BLIST_VALUE2_UNIT, kSecondUnit}, {IDC_SETUPLISTS_BLIST_ALPHA_LABEL, kAlphaLabel},
                     {IDC_SETUPLISTS_BLIST_ALPHA_UNIT, kAlphaUnit},   {IDC_SETUPLISTS_BLIST_AMBIENT_LABEL, kAmbientLabel},
                     {IDC_SETUPLISTS_BLIST_AMBIENT_UNIT, kAmbientUnit}};
        for (const auto& text : texts)
            SetDlgItemText(text.id, kTexts[text.text][column]);
        const BOOL thermal = column == 1;
        for (int id : {IDC_SETUPLISTS_BLIST_ALPHA_LABEL, IDC_SETUPLISTS_BLIST_ALPHA_UNIT, IDC_SETUPLISTS_BLIST_AMBIENT_LABEL,
                       IDC_SETUPLISTS_BLIST_AMBIENT_UNIT, IDC_SETUPLISTS_BLIST_ALPHA, IDC_SETUPLISTS_BLIST_AMBIENT})
            ::ShowWindow(::GetDlgItem(m_hWnd, id), thermal ? SW_SHOW : SW_HIDE);
    }
    FillLabels(m_BoundCondData, IDB_SETUPLISTS_BOUND_KINDS);
    // FALSE tells Windows not to set the default focus itself.
    return FALSE;
}

// Loads the current row into the fields. The handlers called here only enable and disable inputs,
// so the kind itself is stored separately below; a kind outside 0 to 2 leaves the inputs as they
// were.
void CFEMInterfaceBoundCondListDlg::SetBoundCondData()
{
    const CFEMInterfaceBoundCondData* record = ItemRecord<CFEMInterfaceBoundCondData>(m_nCurItem);
    if (record == nullptr)
        return;
    switch (record->m_nKind)
    {
    case 0: OnBoundCondListBoundCondType(); break;
    case 1: OnBoundCondListBoundCondType2(); break;
    case 2: OnBoundCondListBoundCondType3(); break;
    default: break;
    }
    m_nBoundCondType = record->m_nKind;
    m_fValue1 = (float)ValueOf(record->m_pValue1ord);
    m_fValue2 = (float)ValueOf(record->m_pValue2ord);
    m_fAlpha = (float)ValueOf(record->m_pCoef3ord);
    m_fAmbient = (float)ValueOf(record->m_pValue3ord);
    // Passes the label on with all the records, since other records may carry it too.
    ShowLabelUses(m_BoundCondData, record->m_strLabel);
}

void CFEMInterfaceBoundCondListDlg::GetBoundCondData()
{
    // When an input fails validation, no record is touched.
    if (!UpdateData(TRUE))
        return;
    const CFEMInterfaceBoundCondData* item = ItemRecord<CFEMInterfaceBoundCondData>(m_nPrevItem);
    if (item == nullptr)
        return;
    // This must be a copy: the loop overwrites the labels, and with a reference to the item's own
    // label the comparison would stop matching the remaining records once that item was renamed.
    const CString label = item->m_strLabel;
    // The row may have been renamed in place, so its text is the new label while the records still
    // carry the old one.
    const CString text = m_listLabels.GetItemText(m_nPrevItem, 0);
    int kind = m_nBoundCondType;
    // Kind 2 with nothing but zeros says the same as the zero-flux condition of kind 0 and is
    // stored as that. With q and alpha 0 but Text 20 it stays kind 2.
    if (kind == 2 && m_fValue2 == 0.0f && m_fAlpha == 0.0f && m_fAmbient == 0.0f)
        kind = 0;
    // Every record with the old label gets the new label, kind and all four values, also those
    // that the kind does not use, so they are still there if the kind is switched back later.
    for (CFEMInterfaceBoundCondData* record : m_BoundCondData)
        if (record != nullptr && record->m_strLabel == label)
        {
            record->m_strLabel = text;
            record->m_nKind = kind;
            record->AddValue1ord((double)m_fValue1);
            record->AddValue2ord((double)m_fValue2);
            record->AddCoef3ord((double)m_fAlpha);
            record->AddValue3ord((double)m_fAmbient);
        }
    m_listLabels.SetItem(m_nPrevItem, 0, LVIF_IMAGE, nullptr, m_nBoundCondType, 0, 0, 0);
}

// Kind 0 fixes the flux at zero and needs no value, so all inputs are disabled.
void CFEMInterfaceBoundCondListDlg::OnBoundCondListBoundCondType()
{
    SetupLabelList::EnableIds(m_hWnd, kFirst, FALSE);
    SetupLabelList::EnableIds(m_hWnd, kOthers, FALSE);
}

// Kind 1 prescribes the potential or temperature itself, which takes the first value only.
void CFEMInterfaceBoundCondListDlg::OnBoundCondListBoundCondType2()
{
    SetupLabelList::EnableIds(m_hWnd, kFirst, TRUE);
    SetupLabelList::EnableIds(m_hWnd, kOthers, FALSE);
}

// Kind 2 prescribes the flux: the second value and, in thermal problems, alpha and the ambient
// temperature.
void CFEMInterfaceBoundCondListDlg::OnBoundCondListBoundCondType3()
{
    SetupLabelList::EnableIds(m_hWnd, kFirst, FALSE);
    SetupLabelList::EnableIds(m_hWnd, kOthers, TRUE);
}

void CFEMInterfaceBoundCondListDlg::OnItemchangedBoundCondListBoundList(NMHDR* pNMHDR, LRESULT* pResult)
{
    OnListItemChanged(pNMHDR, pResult);
}

// TRUE makes the list keep the edited text; the records receive it later, when GetBoundCondData
// reads the row.
void CFEMInterfaceBoundCondListDlg::OnEndlabeleditBoundCondListBoundList(NMHDR*, LRESULT* pResult) { *pResult = TRUE; }
