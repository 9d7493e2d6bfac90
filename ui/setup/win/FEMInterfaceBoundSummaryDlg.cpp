/*
 * Shows boundary entries in a grid sorted by label and takes edited numbers back into m_Entries.
 * The caller fills m_Entries before opening; FillTable makes a row for each and stores the entry's
 * index in it, which ties the sorted rows to the unsorted list. The edit notifications compare the
 * text before and after and mark changed entries in m_Edited, and OnOK parses only the marked
 * rows.
 */
#include "FEMInterfaceBoundSummaryDlg.h"

#include "FEMInterfaceNumberUtils.h"
#include "grid/GridCellNumeric.h"
#include "grid/GridCtrl.h"

#include "pellwick/SetupListsResource.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CFEMInterfaceBoundSummaryDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceBoundSummaryDlg, CDialog)
    ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_SETUPLISTS_SUMMARY_GRID, OnBeginLabelEdit)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_SETUPLISTS_SUMMARY_GRID, OnEndLabelEdit)
END_MESSAGE_MAP()

namespace
{
const COLORREF kReadOnly = RGB(234, 234, 234);
const UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_WORDBREAK;
} // namespace

CFEMInterfaceBoundSummaryDlg::CFEMInterfaceBoundSummaryDlg(CWnd* pParent)
    : CDialog(IDD_SETUPLISTS_BOUND_SUMMARY, pParent), m_bModified(0), m_pGrid(new CGridCtrl)
{
}

// The grid is created in the constructor and belongs to the dialog.
CFEMInterfaceBoundSummaryDlg::~CFEMInterfaceBoundSummaryDlg() { delete m_pGrid; }

BOOL CFEMInterfaceBoundSummaryDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    m_pGrid->CreateFromControl(this, IDC_SETUPLISTS_SUMMARY_GRID);
    m_pGrid->ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    m_pGrid->ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    m_pGrid->SetColumnCount(4);
    m_pGrid->SetRowCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(0);
    m_pGrid->SetGridBkColor(RGB(244, 244, 244));
    CRect client;
    m_pGrid->GetClientRect(&client);
    // The label column takes what the others leave: 230 is 50 + 90 + 90, and the scroll bar's
    // width is kept free. A client width of 500 with a bar of 17 gives 253.
    m_pGrid->SetColumnWidth(0, client.Width() - ::GetSystemMetrics(SM_CXVSCROLL) - 230);
    m_pGrid->SetColumnWidth(1, 50);
    m_pGrid->SetColumnWidth(2, 90);
    m_pGrid->SetColumnWidth(3, 90);
    const UINT headers[4] = {IDS_SETUPLISTS_SUMMARY_LABEL, IDS_SETUPLISTS_SUMMARY_KIND, IDS_SETUPLISTS_SUMMARY_VALUE1,
                             IDS_SETUPLISTS_SUMMARY_VALUE2};
    for (int c = 0; c < 4; ++c)
    {
        GV_ITEM item;
        item.mask = GVIF_TEXT | GVIF_FORMAT;
        item.row = 0;
        item.col = c;
        item.strText.LoadString(headers[c]);
        item.nFormat = DT_CENTER | DT_WORDBREAK;
        m_pGrid->SetItem(&item);
    }
    FillTable();
    return result;
}

void CFEMInterfaceBoundSummaryDlg::FillCell(int nRow, int nCol, LPCSTR pszText)
{
    m_pGrid->SetItemText(nRow, nCol, pszText);
    m_pGrid->SetItemFormat(nRow, nCol, kCellFormat);
}

void CFEMInterfaceBoundSummaryDlg::FillCell(int nRow, int nCol, double value)
{
    CString text;
    // %g keeps six significant digits, so 1234.5678 is shown as 1234.57.
    text.Format("%g", value);
    FillCell(nRow, nCol, text);
}

void CFEMInterfaceBoundSummaryDlg::FillTable()
{
    // The flags are indexed like m_Entries, not by grid row, and start cleared.
    m_Edited.assign(m_Entries.size(), 0);
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        const tagFEMInterfaceBoundSummaryEntry& entry = m_Entries[i];
        // Sorted by label, case-insensitively; equal labels keep their list order.
        int position = -1;
        for (int r = m_pGrid->GetFixedRowCount(); r < m_pGrid->GetRowCount(); ++r)
        {
            const CString text = m_pGrid->GetItemText(r, 0);
            // Only a strictly greater label stops the search, so an equal one is passed and the
            // new row lands behind it. With "beta" in the grid, "Alpha" goes before it and "gamma"
            // finds no place and keeps -1, for the end.
            if (::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text, -1, entry.m_strLabel, -1) ==
                CSTR_GREATER_THAN)
            {
                position = r;
                break;
            }
        }
        const int row = m_pGrid->InsertRow(entry.m_strLabel, position);
        if (row < 0)
            continue;
        for (int c = 0; c < 2; ++c)
        {
            m_pGrid->SetItemState(row, c, GVIS_READONLY);
            m_pGrid->SetItemBkColour(row, c, kReadOnly);
        }
        m_pGrid->SetCellType(row, 2, RUNTIME_CLASS(CGridCellNumeric));
        m_pGrid->SetCellType(row, 3, RUNTIME_CLASS(CGridCellNumeric));
        FillCell(row, 2, entry.m_dValue1);
        CString kind;
        if (entry.m_nLinear != 0)
        {
            kind.LoadString(IDS_SETUPLISTS_SUMMARY_LINEAR);
            FillCell(row, 1, kind);
            FillCell(row, 3, entry.m_dValue2);
        }
        else
        {
            kind.LoadString(IDS_SETUPLISTS_SUMMARY_CONSTANT);
            FillCell(row, 1, kind);
            // A constant has no second value, so this cell stays empty and locked; only linear
            // rows can be edited in both columns.
            m_pGrid->SetItemState(row, 3, GVIS_READONLY);
            m_pGrid->SetItemBkColour(row, 3, kReadOnly);
        }
        // The row number changes as later entries are inserted above, so the index travels with
        // the row's first cell.
        m_pGrid->SetItemData(row, 0, (LPARAM)i);
    }
    m_pGrid->Refresh();
}

// Returns 1 only if the whole text, apart from blanks around it, is a number: "12 " gives 1, "12a"
// gives 0. The value is assigned in both cases, 12 in the second, so callers that need a valid
// number must test the result.
int CFEMInterfaceBoundSummaryDlg::SimpleDoubleParse(LPCSTR pszText, double& value)
{
    const char* text = pszText != nullptr ? pszText : "";
    while (*text == ' ' || *text == '\t')
        ++text;
    char* end = nullptr;
    value = std::strtod(text, &end);
    // strtod also returns 0 for text it can't read, so a zero is accepted only when the text
    // starts with the digit 0: "0.0" passes, "abc" and an empty text don't.
    if (value == 0.0 && *text != '0')
        return 0;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0' ? 1 : 0;
}

void CFEMInterfaceBoundSummaryDlg::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NM_GRIDVIEW* nm = reinterpret_cast<NM_GRIDVIEW*>(pNMHDR);
    // OnEndLabelEdit compares against this text, as the cell itself holds only the new one by
    // then.
    m_strTextBeforeEdit = m_pGrid->GetItemText(nm->iRow, nm->iColumn);
    *pResult = 0;
}

void CFEMInterfaceBoundSummaryDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NM_GRIDVIEW* nm = reinterpret_cast<NM_GRIDVIEW*>(pNMHDR);
    const CString text = m_pGrid->GetItemText(nm->iRow, nm->iColumn);
    if (text != m_strTextBeforeEdit)
    {
        const size_t entry = (size_t)m_pGrid->GetItemData(nm->iRow, 0);
        // Any change of text marks the entry, but m_bModified needs two valid numbers that differ:
        // "5" changed to "5.0" marks the row without reporting a modification.
        if (entry < m_Edited.size())
            m_Edited[entry] = 1;
        double before = 0.0, after = 0.0;
        if (SimpleDoubleParse(m_strTextBeforeEdit, before) == 1 && SimpleDoubleParse(text, after) == 1 &&
            !IsEqual(before, after))
            m_bModified = 1;
    }
    m_strTextBeforeEdit.Empty();
    *pResult = 0;
}

void CFEMInterfaceBoundSummaryDlg::OnOK()
{
    // An open cell has to be closed before the loop, which relies on the cell texts and on the
    // flags set in OnEndLabelEdit.
    if (m_pGrid->IsEditing())
        m_pGrid->EndEditing(FALSE);
    for (int r = m_pGrid->GetFixedRowCount(); r < m_pGrid->GetRowCount(); ++r)
    {
        const size_t index = (size_t)m_pGrid->GetItemData(r, 0);
        // Rows left alone keep their full values: the cells show only six digits.
        if (index >= m_Entries.size() || !m_Edited[index])
            continue;
        tagFEMInterfaceBoundSummaryEntry& entry = m_Entries[index];
        // The flag covers the row, so both values are taken from the cell texts even if one cell
        // was edited.
        SimpleDoubleParse(m_pGrid->GetItemText(r, 2), entry.m_dValue1);
        SimpleDoubleParse(m_pGrid->GetItemText(r, 3), entry.m_dValue2);
    }
    CDialog::OnOK();
}
