/*
 * Edits one mesh-size function in a modal dialog: its type, name, target and values. The caller
 * fills the members and the name lists before DoModal and reads the members after IDOK. The type
 * decides which value rows are visible, and the target decides which of two combo boxes is
 * enabled. The tables below tie a value's index to its controls, so the exchange, the layout and
 * the checks in OnOK all use the same numbering.
 */
#include "FEMInterfaceMeshSizeFunctionDlg.h"

#include "ZeltDDX.h"

#include "pellwick/SetupListsResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceMeshSizeFunctionDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceMeshSizeFunctionDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_SETUPLISTS_MSF_TYPE, OnSelchangeMeshSizeFunctionType)
    ON_BN_CLICKED(IDC_SETUPLISTS_MSF_SUBDOMAIN_TARGET, OnMeshSizeFunctionBoundFunction)
    ON_BN_CLICKED(IDC_SETUPLISTS_MSF_BOUND_TARGET, OnMeshSizeFunctionBoundFunction2)
END_MESSAGE_MAP()

namespace
{
// Edit, label and unit of each record value.
struct ValueRow
{
    int edit;
    int label;
    int unit;
};
// Indexed by value number, in step with m_fValues, m_editValues and the enum below; a row moved
// here alone would put a value into the wrong edit.
const ValueRow kRows[CFEMInterfaceMeshSizeFunctionDlg::ValueCount] = {
    {IDC_SETUPLISTS_MSF_X1, IDC_SETUPLISTS_MSF_X1_LABEL, IDC_SETUPLISTS_MSF_X1_UNIT},
    {IDC_SETUPLISTS_MSF_Y1, IDC_SETUPLISTS_MSF_Y1_LABEL, IDC_SETUPLISTS_MSF_Y1_UNIT},
    {IDC_SETUPLISTS_MSF_X2, IDC_SETUPLISTS_MSF_X2_LABEL, IDC_SETUPLISTS_MSF_X2_UNIT},
    {IDC_SETUPLISTS_MSF_Y2, IDC_SETUPLISTS_MSF_Y2_LABEL, IDC_SETUPLISTS_MSF_Y2_UNIT},
    {IDC_SETUPLISTS_MSF_D, IDC_SETUPLISTS_MSF_D_LABEL, IDC_SETUPLISTS_MSF_D_UNIT},
    {IDC_SETUPLISTS_MSF_A, IDC_SETUPLISTS_MSF_A_LABEL, IDC_SETUPLISTS_MSF_A_UNIT},
    {IDC_SETUPLISTS_MSF_B, IDC_SETUPLISTS_MSF_B_LABEL, IDC_SETUPLISTS_MSF_B_UNIT},
    {IDC_SETUPLISTS_MSF_C, IDC_SETUPLISTS_MSF_C_LABEL, IDC_SETUPLISTS_MSF_C_UNIT},
};
const int kGroups[6] = {IDC_SETUPLISTS_MSF_GROUP1, IDC_SETUPLISTS_MSF_GROUP2, IDC_SETUPLISTS_MSF_GROUP3,
                        IDC_SETUPLISTS_MSF_GROUP4, IDC_SETUPLISTS_MSF_GROUP5, IDC_SETUPLISTS_MSF_GROUP6};
// Positions in kRows and m_fValues. D comes before A, B and C, so kD is 4, kA is 5 and kC is 7.
enum { kX1, kY1, kX2, kY2, kD, kA, kB, kC };

void Show(HWND hDlg, int id, BOOL show) { ::ShowWindow(::GetDlgItem(hDlg, id), show ? SW_SHOW : SW_HIDE); }

void Enable(HWND hDlg, int id, BOOL enable) { ::EnableWindow(::GetDlgItem(hDlg, id), enable); }

// Entry 0 stands for "all" and is selected at first; the names follow it. OnOK relies on this and
// takes just an index above 0 as a name.
void FillNames(CComboBox& combo, std::vector<CString>& names)
{
    combo.ResetContent();
    CString all;
    all.LoadString(IDS_SETUPLISTS_MSF_ALL);
    combo.AddString(all);
    for (CString& name : names)
    {
        const int index = combo.AddString(name);
        // The entry keeps the address of the vector's element, so the vector must not grow or
        // shrink while the combo box is in use.
        combo.SetItemDataPtr(index, &name);
    }
    combo.SetCurSel(0);
}
} // namespace

CFEMInterfaceMeshSizeFunctionDlg::CFEMInterfaceMeshSizeFunctionDlg(CWnd* pParent)
    : CDialog(IDD_SETUPLISTS_MESH_SIZE_FUNCTION, pParent), m_nType(0), m_nTarget(0), m_GlobalUnitsData(1)
{
    // With these zeros a new function is not yet acceptable: OnOK asks for an A above zero.
    for (float& value : m_fValues)
        value = 0.0f;
}

CFEMInterfaceMeshSizeFunctionDlg::~CFEMInterfaceMeshSizeFunctionDlg() {}

INT_PTR CFEMInterfaceMeshSizeFunctionDlg::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceMeshSizeFunctionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUPLISTS_MSF_TYPE, m_comboType);
    DDX_Control(pDX, IDC_SETUPLISTS_MSF_BOUND_COMBO, m_comboBound);
    DDX_Control(pDX, IDC_SETUPLISTS_MSF_SUBDOMAIN_COMBO, m_comboSubdomain);
    DDX_Control(pDX, IDC_SETUPLISTS_MSF_NAME, m_editName);
    DDX_Control(pDX, IDC_SETUPLISTS_MSF_SUBDOMAIN_TARGET, m_radioSubdomain);
    DDX_Control(pDX, IDC_SETUPLISTS_MSF_BOUND_TARGET, m_radioBound);
    DDX_Control(pDX, IDC_SETUPLISTS_MSF_BOUND_STATIC, m_staticBound);
    DDX_Control(pDX, IDC_SETUPLISTS_MSF_SUBDOMAIN_STATIC, m_staticSubdomain);
    for (int i = 0; i < 6; ++i)
        DDX_Control(pDX, kGroups[i], m_groups[i]);
    for (int i = 0; i < ValueCount; ++i)
        DDX_Control(pDX, kRows[i].edit, m_editValues[i]);
    DDX_Text(pDX, IDC_SETUPLISTS_MSF_NAME, m_strName);
    // The target is 0 for a subdomain and 1 for a boundary, matching the radio numbers set in
    // OnInitDialog.
    DDX_RadioZelt(pDX, IDC_SETUPLISTS_MSF_SUBDOMAIN_TARGET, m_nTarget);
    for (int i = 0; i < ValueCount; ++i)
        DDX_TextZelt(pDX, kRows[i].edit, m_fValues[i]);
}

// Lays out the rows from m_nType, not from the combo box, so m_nType must be up to date before the
// call. A, B and the first point show for all types, C for type 1, D for the types other than 1,
// and the second point for type 3. Hidden edits still take part in the exchange.
void CFEMInterfaceMeshSizeFunctionDlg::ShowRows(BOOL bInitial)
{
    const HWND hDlg = m_hWnd;
    auto showRow = [&](int value, BOOL show, BOOL withUnit) {
        Show(hDlg, kRows[value].label, show);
        Show(hDlg, kRows[value].edit, show);
        Show(hDlg, kRows[value].unit, show && withUnit);
    };
    const int type = m_nType;
    showRow(kA, TRUE, TRUE);
    showRow(kX1, TRUE, TRUE);
    showRow(kY1, TRUE, TRUE);
    // Rows B and C of the first two types open without their unit static.
    const BOOL bareUnit = !(bInitial && (type == 0 || type == 1));
    // In spite of its name, bareUnit is TRUE when the unit is to be shown. Opening with type 0
    // gives FALSE, so B appears without a unit; after a change of type bInitial is FALSE and the
    // unit appears.
    showRow(kB, TRUE, bareUnit);
    showRow(kC, type == 1, bareUnit);
    showRow(kD, type != 1, TRUE);
    showRow(kX2, type == 3, TRUE);
    showRow(kY2, type == 3, TRUE);
    // A type with two points numbers them 1 and 2; with a single point the labels read x0 and y0.
    SetDlgItemText(kRows[kX1].label, type == 3 ? "x1" : "x0");
    SetDlgItemText(kRows[kY1].label, type == 3 ? "y1" : "y0");
    SetDlgItemText(kRows[kX2].label, "x2");
    SetDlgItemText(kRows[kY2].label, "y2");
}

// Goes by m_nTarget, so it fits the opening of the dialog. The radio handlers run before that
// field is refreshed and therefore switch the controls themselves.
void CFEMInterfaceMeshSizeFunctionDlg::EnableTargets()
{
    const BOOL boundary = m_nTarget == 1;
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_BOUND_COMBO, boundary);
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_BOUND_STATIC, boundary);
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_SUBDOMAIN_COMBO, !boundary);
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_SUBDOMAIN_STATIC, !boundary);
}

BOOL CFEMInterfaceMeshSizeFunctionDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    const UINT types[4] = {IDS_SETUPLISTS_MSF_TYPE0, IDS_SETUPLISTS_MSF_TYPE1, IDS_SETUPLISTS_MSF_TYPE2,
                           IDS_SETUPLISTS_MSF_TYPE3};
    // The position in the combo box is used as the type number, so the strings must go in in type
    // order.
    for (UINT id : types)
    {
        CString text;
        text.LoadString(id);
        m_comboType.AddString(text);
    }
    m_comboType.SetCurSel(m_nType);
    const CString length = m_GlobalUnitsData.GetLengthUnitsString(-1);
    for (const ValueRow& row : kRows)
        SetDlgItemText(row.unit, length);
    ShowRows(TRUE);
    EnableTargets();
    FillNames(m_comboBound, m_BoundNames);
    FillNames(m_comboSubdomain, m_SubdomainNames);
    // An empty label means the "all" entry, which FillNames has already selected.
    if (!m_strTargetLabel.IsEmpty())
    {
        CComboBox& active = m_nTarget == 1 ? m_comboBound : m_comboSubdomain;
        const int found = active.FindString(-1, m_strTargetLabel);
        if (found != CB_ERR)
            active.SetCurSel(found);
    }
    // These numbers are the values m_nTarget takes for the two buttons.
    m_radioSubdomain.SetRadioNumber(0);
    m_radioBound.SetRadioNumber(1);
    UpdateData(FALSE);
    return result;
}

void CFEMInterfaceMeshSizeFunctionDlg::OnSelchangeMeshSizeFunctionType()
{
    // Fetches what has been typed before the layout changes, so the last UpdateData does not
    // overwrite it with older values. If an entry cannot be read, the rows stay as they are.
    if (!UpdateData(TRUE))
        return;
    const int selection = m_comboType.GetCurSel();
    if (selection >= 0)
        m_nType = selection;
    ShowRows(FALSE);
    UpdateData(FALSE);
}

// Handles the subdomain button, as the message map shows, and the method after it the boundary
// button. m_nTarget is not changed here; it follows with the next UpdateData(TRUE).
void CFEMInterfaceMeshSizeFunctionDlg::OnMeshSizeFunctionBoundFunction()
{
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_SUBDOMAIN_COMBO, TRUE);
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_SUBDOMAIN_STATIC, TRUE);
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_BOUND_COMBO, FALSE);
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_BOUND_STATIC, FALSE);
}

void CFEMInterfaceMeshSizeFunctionDlg::OnMeshSizeFunctionBoundFunction2()
{
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_SUBDOMAIN_COMBO, FALSE);
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_SUBDOMAIN_STATIC, FALSE);
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_BOUND_COMBO, TRUE);
    Enable(m_hWnd, IDC_SETUPLISTS_MSF_BOUND_STATIC, TRUE);
}

BOOL CFEMInterfaceMeshSizeFunctionDlg::Refuse(UINT nMessage, int nFocus)
{
    AfxMessageBox(nMessage, MB_OK);
    ::SetFocus(::GetDlgItem(m_hWnd, nFocus));
    return FALSE;
}

void CFEMInterfaceMeshSizeFunctionDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The label stays empty when "all" is selected. With entry 2 selected, it becomes the second
    // name of the active list.
    m_strTargetLabel.Empty();
    CComboBox& active = m_nTarget == 1 ? m_comboBound : m_comboSubdomain;
    const int selection = active.GetCurSel();
    if (selection > 0)
        active.GetLBText(selection, m_strTargetLabel);
    // Read again from the combo box, as the checks below depend on the type; with nothing selected
    // the earlier type stays.
    if (m_comboType.GetCurSel() >= 0)
        m_nType = m_comboType.GetCurSel();
    // Trimming comes before the tests for an empty and for an existing name, so "  f1 " is
    // compared as "f1" and a name of spaces counts as empty. Tabs are not removed.
    m_strName.TrimLeft(' ');
    m_strName.TrimRight(' ');
    if (m_strName.IsEmpty())
    {
        // Puts the trimmed, now empty name into the edit before the message appears.
        UpdateData(FALSE);
        Refuse(IDS_SETUPLISTS_MSF_NO_NAME, IDC_SETUPLISTS_MSF_NAME);
        return;
    }
    // Rows are checked only where the type shows them; hidden rows keep their values.
    if (m_nType != 1 && m_fValues[kD] < 0)
    {
        Refuse(IDS_SETUPLISTS_MSF_D_NEGATIVE, kRows[kD].edit);
        return;
    }
    // Unlike B, C and D, A may not be zero. The negated form also refuses a value that is not a
    // number.
    if (!(m_fValues[kA] > 0))
    {
        Refuse(IDS_SETUPLISTS_MSF_A_NOT_POSITIVE, kRows[kA].edit);
        return;
    }
    if (m_fValues[kB] < 0)
    {
        Refuse(IDS_SETUPLISTS_MSF_B_NEGATIVE, kRows[kB].edit);
        return;
    }
    // C is visible for type 1 alone, so a negative C left over from that type does not block the
    // others.
    if (m_nType == 1 && m_fValues[kC] < 0)
    {
        Refuse(IDS_SETUPLISTS_MSF_C_NEGATIVE, kRows[kC].edit);
        return;
    }
    for (const CString& existing : m_ExistingNames)
        if (existing == m_strName)
        {
            Refuse(IDS_SETUPLISTS_MSF_NAME_EXISTS, IDC_SETUPLISTS_MSF_NAME);
            return;
        }
    CDialog::OnOK();
}
