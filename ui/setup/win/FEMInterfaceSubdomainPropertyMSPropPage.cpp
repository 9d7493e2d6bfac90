/*
 * Edits relative permeability and current density in a two-column grid under a subdomain label.
 * OnInitDialog lays out the rows, picks a record, lets FillTable write it to the grid and then
 * reads the grid back as the baseline in m_InitialData. While the label combo has the focus, idle
 * processing shows the values of the named subdomain that matches its text. OnKillActive and OnOK
 * read the grid through ReadTable and compare it with the baseline by IsChanged. OnOK then puts
 * the label on the selected records and the values into the named record.
 */
#include "FEMInterfaceSubdomainPropertyMSPropPage.h"

#include "FEMInterfaceNumberUtils.h"
#include "SetupDialogControls.h"
#include "SubdomainPageControls.h"
#include "grid/GridCellNumeric.h"
#include "grid/GridCtrl.h"

using namespace SubdomainPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceSubdomainPropertyMSPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceSubdomainPropertyMSPropPage, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_SETUPLISTS_SES_LABEL, OnSelchangeSubdomainLabel)
    ON_CBN_SETFOCUS(IDC_SETUPLISTS_SES_LABEL, OnSetfocusSubdomainLabel)
    ON_CBN_KILLFOCUS(IDC_SETUPLISTS_SES_LABEL, OnKillfocusSubdomainLabel)
    ON_UPDATE_COMMAND_UI(IDC_SETUPLISTS_SES_LABEL, OnUpdateSubdomainLabel)
    ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_SETUPLISTS_SMS_GRID, OnBeginLabelEdit)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_SETUPLISTS_SMS_GRID, OnEndLabelEdit)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

using namespace SetupDialogControls;

namespace
{
const COLORREF kFixedValue = RGB(255, 230, 230);
const COLORREF kSeparator = RGB(192, 192, 192);
const COLORREF kMirrored = RGB(232, 232, 232);
const COLORREF kNames = RGB(234, 234, 234);
const UINT kValueFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
// Row 0 is the header and rows 2 and 6 are separators, which OnInitDialog addresses by plain
// number. A new row means raising kRows and moving those two numbers along with the names here.
enum { kRowMaterial = 1, kRowType = 3, kRowMuR = 4, kRowMuZ = 5, kRowCurrent = 7, kRows = 8 };
} // namespace

// The grid object exists from here on, but its window is made in OnInitDialog, so the methods that
// fill cells have to wait until then.
CFEMInterfaceSubdomainPropertyMSPropPage::CFEMInterfaceSubdomainPropertyMSPropPage()
    : CPropertyPage(IDD_SETUPLISTS_SUBDOMAIN_PROPERTY_MS), m_GlobalUnitsData(1), m_pSingleRecord(nullptr),
      m_bEditable(1), m_bLabelMode(1), m_pGrid(new CGridCtrl), m_pLastShown(nullptr), m_bLabelFocus(0),
      m_bModified(0)
{
}

// The page owns the grid, and a pointer handed out by GetGrid ends here.
CFEMInterfaceSubdomainPropertyMSPropPage::~CFEMInterfaceSubdomainPropertyMSPropPage() { delete m_pGrid; }

// Goes straight to the dialog class, so the page can run as a modal dialog of its own without a
// property sheet.
INT_PTR CFEMInterfaceSubdomainPropertyMSPropPage::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceSubdomainPropertyMSPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUPLISTS_SES_LABEL, m_comboLabel);
}

void CFEMInterfaceSubdomainPropertyMSPropPage::SetHeaderInfo(int nCol, LPCSTR pszText, UINT nFormat)
{
    m_pGrid->SetItemText(0, nCol, pszText);
    m_pGrid->SetItemFormat(0, nCol, nFormat | DT_WORDBREAK);
}

void CFEMInterfaceSubdomainPropertyMSPropPage::SetParameterInfo(int nRow, int nCol, LPCSTR pszText, COLORREF)
{
    // The mask names the members that SetItem is to take over, so a further member set here needs
    // its flag added as well.
    GV_ITEM item;
    item.mask = GVIF_TEXT | GVIF_FORMAT | GVIF_STATE | GVIF_BKCLR;
    item.row = nRow;
    item.col = nCol;
    item.strText = pszText;
    item.nFormat = DT_LEFT | DT_VCENTER | DT_WORDBREAK;
    item.nState = GVIS_READONLY;
    item.crBkClr = kNames;
    m_pGrid->SetItem(&item);
}

// Puts the text in column 0, blanks the other cells and makes the whole row read-only, so a
// separator cannot be edited.
void CFEMInterfaceSubdomainPropertyMSPropPage::AddEmptyLine(int nRow, LPCSTR pszText, COLORREF crColour)
{
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c)
    {
        m_pGrid->SetItemText(nRow, c, c == 0 ? pszText : "");
        m_pGrid->SetItemState(nRow, c, GVIS_READONLY);
        m_pGrid->SetItemBkColour(nRow, c, crColour);
    }
}

// The other two overloads turn their number into text and end here. Read-only is added to the
// state the cell already has; passing FALSE leaves the state alone and does not lift a read-only
// set earlier.
void CFEMInterfaceSubdomainPropertyMSPropPage::FillCell(int nRow, int nCol, LPCSTR pszText, BOOL bReadOnly,
                                                        UINT nFormat)
{
    m_pGrid->SetItemFormat(nRow, nCol, nFormat);
    m_pGrid->SetItemText(nRow, nCol, pszText);
    if (bReadOnly)
        m_pGrid->SetItemState(nRow, nCol, m_pGrid->GetItemState(nRow, nCol) | GVIS_READONLY);
}

void CFEMInterfaceSubdomainPropertyMSPropPage::FillCell(int nRow, int nCol, int value, BOOL bShowZero, BOOL bReadOnly,
                                                        UINT nFormat)
{
    // The text starts empty, so a zero with bShowZero off gives a blank cell rather than "0".
    CString text;
    if (value != 0 || bShowZero)
        text.Format("%d", value);
    FillCell(nRow, nCol, (LPCSTR)text, bReadOnly, nFormat);
}

// With six arguments the type of the value chooses between this overload and the one for int,
// which is why FillTable passes 1.0 and 0.0 and not 1 and 0.
void CFEMInterfaceSubdomainPropertyMSPropPage::FillCell(int nRow, int nCol, double value, BOOL bShowZero,
                                                        BOOL bReadOnly, UINT nFormat, LPCSTR pszFormat)
{
    CString text;
    if (value != 0.0 || bShowZero)
    {
        // A caller's format must take exactly one double. Without one, 15 significant digits are
        // written and trailing zeros dropped: 1.0 gives "1" and 0.1 gives "0.1", where 17 digits
        // would show 0.10000000000000001.
        if (pszFormat != nullptr)
            text.Format(pszFormat, value);
        else
            text.Format("%.*g", 15, value);
    }
    FillCell(nRow, nCol, (LPCSTR)text, bReadOnly, nFormat);
}

BOOL CFEMInterfaceSubdomainPropertyMSPropPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    m_font.CreateFont(13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_MODERN, "Tahoma");
    m_pGrid->CreateFromControl(this, IDC_SETUPLISTS_SMS_GRID);
    m_pGrid->SetFont(&m_font);
    m_pGrid->ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    m_pGrid->ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    // The row and column counts come before the captions, colours and values below, since those
    // address cells by index.
    m_pGrid->SetColumnCount(2);
    m_pGrid->SetRowCount(kRows);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(0);
    m_pGrid->SetGridBkColor(RGB(244, 244, 244));
    CRect client;
    m_pGrid->GetClientRect(&client);
    m_pGrid->SetColumnWidth(1, 130);
    // Column 0 takes what the fixed value column leaves: a client width of 400 gives 270 and 130.
    m_pGrid->SetColumnWidth(0, client.Width() - 130);
    SetHeaderInfo(0, LoadText(IDS_SETUPLISTS_MS_PARAMETER), DT_CENTER);
    SetHeaderInfo(1, LoadText(IDS_SETUPLISTS_MS_VALUE), DT_CENTER);
    SetParameterInfo(kRowMaterial, 0, LoadText(IDS_SETUPLISTS_MS_MATERIAL), kNames);
    SetParameterInfo(kRowType, 0, LoadText(IDS_SETUPLISTS_MS_MATERIAL_TYPE), kNames);
    SetParameterInfo(kRowMuR, 0, LoadText(IDS_SETUPLISTS_MS_MU_R), kNames);
    SetParameterInfo(kRowMuZ, 0, LoadText(IDS_SETUPLISTS_MS_MU_Z), kNames);
    // Current density is current per area, so the length unit is followed by a 2: units A and mm
    // give a caption ending in "A/mm2".
    const CString current = LoadText(IDS_SETUPLISTS_MS_CURRENT) + m_GlobalUnitsData.GetCurrentUnitsString(-1) + "/" +
                            m_GlobalUnitsData.GetLengthUnitsString(-1) + "2";
    SetParameterInfo(kRowCurrent, 0, current, kNames);
    AddEmptyLine(2, "", kSeparator);
    AddEmptyLine(6, "", kSeparator);
    for (int row : {kRowMuR, kRowMuZ, kRowCurrent})
        m_pGrid->SetCellType(row, 1, RUNTIME_CLASS(CGridCellNumeric));
    m_pGrid->SetItemBkColour(kRowMaterial, 1, kFixedValue);
    m_pGrid->SetItemBkColour(kRowType, 1, kFixedValue);
    // The second permeability cell is read-only because it repeats the first; OnEndLabelEdit keeps
    // the two alike.
    m_pGrid->SetItemBkColour(kRowMuZ, 1, kMirrored);
    m_pGrid->SetItemState(kRowMuZ, 1, GVIS_READONLY);
    m_pGrid->SetRowHeight(2, 12);
    m_pGrid->SetRowHeight(6, 12);

    // A single record overrides whatever label mode was set before: its label is shown in a
    // disabled combo.
    if (m_pSingleRecord != nullptr)
        m_bLabelMode = 0;
    CFEMInterfaceSubdomainData* shown = nullptr;
    if (m_bLabelMode)
    {
        FillLabels(m_comboLabel, m_NamedSubdomains);
        // The first selected record whose label is in the list decides what is shown; null records
        // and blank labels are passed over. With the labels "" and "coil", the second record is
        // shown if "coil" is listed. If none matches, shown stays null and FillTable writes its
        // defaults.
        for (CFEMInterfaceSubdomainData* record : m_SelectedSubdomains)
        {
            const CString label = record != nullptr ? Trimmed(record->m_strLabel) : CString();
            const int item = label.IsEmpty() ? -1 : FindLabel(m_comboLabel, label);
            if (item >= 0)
            {
                m_comboLabel.SetCurSel(item);
                shown = record;
                break;
            }
        }
    }
    else if (m_pSingleRecord != nullptr)
    {
        m_comboLabel.ResetContent();
        m_comboLabel.SetCurSel(m_comboLabel.AddString(Trimmed(m_pSingleRecord->m_strLabel)));
        shown = m_pSingleRecord;
    }
    FillTable(shown);
    m_comboLabel.EnableWindow(m_bLabelMode && m_bEditable);
    m_pGrid->EnableWindow(m_bEditable != 0);
    // The baseline is read from the grid and the combo, so this must follow FillTable and the
    // label selection. Taken earlier, it would make freshly loaded values look like edits.
    SaveInitialData();
    return result;
}

void CFEMInterfaceSubdomainPropertyMSPropPage::FillTable(CFEMInterfaceSubdomainData* pRecord)
{
    // Idle processing passes the same record again and again; without this return each pass would
    // overwrite what the user has typed. A null record is not held back and brings the defaults
    // each time.
    if (pRecord != nullptr && pRecord == m_pLastShown)
        return;
    m_pLastShown = pRecord;
    FillCell(kRowMaterial, 1, LoadText(IDS_SETUPLISTS_NO_MATERIAL), TRUE, kValueFormat);
    FillCell(kRowType, 1, LoadText(IDS_SETUPLISTS_MS_ISOTROPIC), TRUE, kValueFormat);
    FillCell(kRowCurrent, 1, "", FALSE, kValueFormat);
    if (pRecord != nullptr)
    {
        // A permeability below 1 is no material value: it becomes 1, in the record too.
        if (pRecord->m_dValues[1] < 1.0)
            pRecord->m_dValues[1] = 1.0;
        // Both permeability rows show entry 1, the second one read-only. Entry 4 is the current
        // density on this page.
        FillCell(kRowMuR, 1, pRecord->m_dValues[1], TRUE, FALSE, kValueFormat);
        FillCell(kRowMuZ, 1, pRecord->m_dValues[1], TRUE, TRUE, kValueFormat);
        FillCell(kRowCurrent, 1, pRecord->m_dValues[4], TRUE, FALSE, kValueFormat);
    }
    else
    {
        FillCell(kRowMuR, 1, 1.0, TRUE, FALSE, kValueFormat);
        FillCell(kRowMuZ, 1, 1.0, TRUE, TRUE, kValueFormat);
        FillCell(kRowCurrent, 1, 0.0, TRUE, FALSE, kValueFormat);
    }
    m_pGrid->Refresh();
}

// Fills just the label and entries 1 and 4 of the record and leaves its other members alone, so a
// table read this way is good for comparing those three. The mirrored permeability row is not
// read. A permeability of 0.5 comes back as 1, the same limit FillTable applies.
void CFEMInterfaceSubdomainPropertyMSPropPage::ReadTable(CFEMInterfaceSubdomainData* pRecord)
{
    pRecord->m_strLabel = Trimmed(ComboText(m_comboLabel));
    CString text = m_pGrid->GetItemText(kRowMuR, 1);
    double mu = 1.0;
    ParseDouble(text, mu);
    pRecord->m_dValues[1] = mu < 1.0 ? 1.0 : mu;
    text = m_pGrid->GetItemText(kRowCurrent, 1);
    double current = 0.0;
    ParseDouble(text, current);
    pRecord->m_dValues[4] = current;
}

// Taking the baseline through ReadTable gives it the same trimming, limit and 15-digit text as
// later reads, so the rounding of a displayed value is not mistaken for an edit.
void CFEMInterfaceSubdomainPropertyMSPropPage::SaveInitialData() { ReadTable(&m_InitialData); }

void CFEMInterfaceSubdomainPropertyMSPropPage::OnBeginLabelEdit(NMHDR*, LRESULT* pResult) { *pResult = 0; }

void CFEMInterfaceSubdomainPropertyMSPropPage::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NM_GRIDVIEW* nm = reinterpret_cast<NM_GRIDVIEW*>(pNMHDR);
    // A text that is not a number left the cell as it was: say why, as a number edit does.
    if (m_pGrid->IsEditRefused())
        AfxMessageBox(AFX_IDP_PARSE_REAL, MB_OK);
    // Carries a finished edit of the first permeability cell to its read-only copy: 500 in row 4
    // puts 500 in row 5. Edits in other cells, and those ending while the combo window itself has
    // the focus, copy nothing.
    if (nm->iRow == kRowMuR && nm->iColumn == 1 && ::GetFocus() != m_comboLabel.m_hWnd)
    {
        m_pGrid->SetItemText(kRowMuZ, 1, m_pGrid->GetItemText(kRowMuR, 1));
        m_pGrid->Refresh();
    }
    *pResult = 0;
}

// The flag tells OnUpdateSubdomainLabel that the label is being worked on; with the focus
// elsewhere, idle processing leaves the grid alone.
void CFEMInterfaceSubdomainPropertyMSPropPage::OnSetfocusSubdomainLabel() { m_bLabelFocus = 1; }

void CFEMInterfaceSubdomainPropertyMSPropPage::OnKillfocusSubdomainLabel() { m_bLabelFocus = 0; }

// Nothing is done at the moment of selection: OnUpdateSubdomainLabel picks up the new text in idle
// time while the combo has the focus.
void CFEMInterfaceSubdomainPropertyMSPropPage::OnSelchangeSubdomainLabel() {}

LRESULT CFEMInterfaceSubdomainPropertyMSPropPage::OnKickIdle(WPARAM, LPARAM)
{
    // Runs the ON_UPDATE_COMMAND_UI handler of the label combo, on which the preview depends.
    // FALSE keeps controls without such a handler from being disabled.
    UpdateDialogControls(this, FALSE);
    return 0;
}

void CFEMInterfaceSubdomainPropertyMSPropPage::OnUpdateSubdomainLabel(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLabelMode && m_bEditable);
    if (!m_bLabelMode || !m_bLabelFocus)
        return;
    const CString text = ComboText(m_comboLabel);
    // A label that yields no record leaves the grid as it is, so the values in it can be stored
    // under a new name by OnOK.
    CFEMInterfaceSubdomainData* record = text.IsEmpty() ? nullptr : Preview(m_NamedSubdomains, text);
    if (record != nullptr)
        FillTable(record);
}

// Expects a table filled by ReadTable, as the baseline was. The numbers are compared through
// IsEqual rather than by !=.
int CFEMInterfaceSubdomainPropertyMSPropPage::IsChanged(const CFEMInterfaceSubdomainData& table) const
{
    return table.m_strLabel != m_InitialData.m_strLabel || !IsEqual(table.m_dValues[1], m_InitialData.m_dValues[1]) ||
           !IsEqual(table.m_dValues[4], m_InitialData.m_dValues[4]);
}

// Edits under an empty label would be dropped: the page says so and stays.
BOOL CFEMInterfaceSubdomainPropertyMSPropPage::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    // An open cell edit is ended first, because ReadTable takes the text of the cells.
    if (m_pGrid->IsEditing())
        m_pGrid->EndEditing(FALSE);
    CFEMInterfaceSubdomainData table;
    ReadTable(&table);
    // An empty label is accepted as long as nothing differs from the baseline, so the user can
    // pass through an untouched page.
    if (table.m_strLabel.IsEmpty() && IsChanged(table))
    {
        AfxMessageBox(IDS_SETUPLISTS_EMPTY_LABEL, MB_OK);
        m_comboLabel.SetFocus();
        return FALSE;
    }
    return TRUE;
}

void CFEMInterfaceSubdomainPropertyMSPropPage::OnOK()
{
    if (m_pGrid->IsEditing())
        m_pGrid->EndEditing(FALSE);
    UpdateData(TRUE);
    CFEMInterfaceSubdomainData table;
    ReadTable(&table);
    const CString& label = table.m_strLabel;
    // With no label there is no subdomain to store under: no record is written and m_bModified
    // keeps its value.
    if (label.IsEmpty())
        return CPropertyPage::OnOK();
    m_bModified = IsChanged(table);
    // Giving a region another label counts as a change even when the numbers are the same, so the
    // block below then writes the named record too.
    for (CFEMInterfaceSubdomainData* record : m_SelectedSubdomains)
        if (record != nullptr && record->m_strLabel != label)
        {
            record->m_strLabel = label;
            m_bModified = 1;
        }
    if (m_bModified)
    {
        // The values go to the single record if the page was opened for one, otherwise to the
        // record NamedRecord returns for the label.
        CFEMInterfaceSubdomainData* named = m_pSingleRecord != nullptr ? m_pSingleRecord : NamedRecord(m_NamedSubdomains, label);
        // This page offers no material, so the name is cleared and the typed numbers stand by
        // themselves. Entry 4 receives the current density here, while the electrostatic tree page
        // keeps its charge density in the same entry.
        named->m_strMaterialName.Empty();
        named->m_nKind = 1;
        named->m_dValues[1] = table.m_dValues[1];
        named->m_dValues[4] = table.m_dValues[4];
        named->m_dValues[5] = 0.0;
        named->m_dValues[6] = 0.0;
    }
    CPropertyPage::OnOK();
}
