/*
 * Sets up icons, single-column lists, check rows and number fields for pages and dialogs.
 * AddCheckRows and CheckedRows are opposites that turn a bit mask into row checks and back.
 */
#include "FieldLinesCompPageSupport.h"

#include "NumberFormat.h"
#include "win/ReportOptionList.h"
#include "ZeltDDX.h"

#include <cfloat>

namespace FieldLinesCompPageSupport
{
void UsePageIcon(CPropertyPage& page, UINT nIconId)
{
    HICON hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIconId));
    if (hIcon != nullptr)
    {
        // The sheet reads these fields when it is created, so the call has to come before that.
        page.m_psp.dwFlags |= PSP_USEHICON;
        page.m_psp.hIcon = hIcon;
    }
}

void SetUpList(CZeltListCtrl& list, const CString& title, DWORD dwExtraStyles)
{
    DWORD styles = LVS_EX_FULLROWSELECT | dwExtraStyles;
    if (list.m_bXPStyle)
        styles |= LVS_EX_FLATSB;
    list.SetExtendedStyle(list.GetExtendedStyle() | styles);
    CRect client;
    list.GetClientRect(&client);
    list.InsertColumn(0, title, LVCFMT_LEFT, client.Width());
}

void FitSingleColumn(CZeltListCtrl& list) { ReportOptionList::FitColumn(list); }

// Appends rows, so row i matches bit i only when the list starts empty and is not sorted.
void AddCheckRows(CZeltListCtrl& list, UINT nFirstText, int nRows, int nMask)
{
    for (int i = 0; i < nRows; ++i)
    {
        CString text;
        text.LoadString(nFirstText + i);
        const int row = list.InsertItem(list.GetItemCount(), text);
        list.SetCheck(row, (nMask >> i) & 1);
    }
}

int CheckedRows(const CZeltListCtrl& list)
{
    int mask = 0;
    // Stops at 31 rows to keep the shift inside a positive int. Rows 0 and 2 checked give 5.
    for (int row = 0; row < list.GetItemCount() && row < 31; ++row)
        if (list.GetCheck(row))
            mask |= 1 << row;
    return mask;
}

void ExchangeNumber(CDataExchange* pDX, int nIDC, double& value)
{
    if (pDX->m_bSaveAndValidate)
    {
        CString text;
        pDX->m_pDlgWnd->GetDlgItemText(nIDC, text);
        // One third shows as 0.333333333333333, and reading that back would change the stored
        // value.
        if (text == CNumberFormat::Format(value, 'g', DBL_DIG))
        {
            // Makes this edit the current one, so a validation that follows points at it.
            pDX->PrepareEditCtrl(nIDC);
            return;
        }
    }
    DDX_TextZelt(pDX, nIDC, value);
}

void EnableControls(CWnd* pWnd, std::initializer_list<int> ids, BOOL bEnable)
{
    for (int id : ids)
        if (CWnd* pItem = pWnd->GetDlgItem(id))
            pItem->EnableWindow(bEnable);
}
} // namespace FieldLinesCompPageSupport
