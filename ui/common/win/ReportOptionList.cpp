/*
 * Builds a checkbox list in a fixed order: SetUp makes the column, AddRow appends rows, and
 * FitColumn comes last because it counts them.
 */
#include "ReportOptionList.h"

namespace ReportOptionList
{
void SetUp(CZeltListCtrl& list)
{
    // Joined with the present styles, which the call would otherwise replace.
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    CRect client;
    list.GetClientRect(&client);
    list.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
}

void AddRow(CZeltListCtrl& list, UINT nTextId, BOOL bChecked)
{
    CString text;
    text.LoadString(nTextId);
    const int row = list.InsertItem(list.GetItemCount(), text);
    list.SetCheck(row, bChecked);
}

void FitColumn(CZeltListCtrl& list)
{
    CRect client;
    list.GetClientRect(&client);
    int width = client.Width();
    if (list.GetItemCount() > list.GetCountPerPage())
        width -= ::GetSystemMetrics(SM_CXVSCROLL);
    list.SetColumnWidth(0, width);
}
} // namespace ReportOptionList
