/*
 * Shows a flag word as a list of check boxes and reads it back. AddRows numbers its bits from 0
 * for each call while ReadBits uses the row index, so the two agree only when AddRows starts with
 * an empty list.
 */
#include "ComputeCheckList.h"

namespace ComputeCheckList
{
void SetUp(CZeltListCtrl& list, BOOL bNarrow)
{
    DWORD style = list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT;
    if (list.m_bXPStyle)
        style |= LVS_EX_FLATSB;
    list.SetExtendedStyle(style);
    CRect client;
    list.GetClientRect(&client);
    int width = client.Width();
    if (bNarrow)
        width -= ::GetSystemMetrics(SM_CXVSCROLL);
    list.InsertColumn(0, "", LVCFMT_LEFT, width);
}

void AddRows(CZeltListCtrl& list, std::initializer_list<UINT> textIds, DWORD dwBits)
{
    int bit = 0;
    for (UINT id : textIds)
    {
        CString text;
        text.LoadString(id);
        const int row = list.InsertItem(list.GetItemCount(), text);
        // With dwBits 5, binary 101, rows 0 and 2 are checked and row 1 is not.
        list.SetCheck(row, (dwBits >> bit) & 1 ? TRUE : FALSE);
        ++bit;
    }
}

DWORD ReadBits(const CZeltListCtrl& list)
{
    DWORD bits = 0;
    // A DWORD has 32 bits, and a shift by 32 or more would be undefined.
    for (int row = 0; row < list.GetItemCount() && row < 32; ++row)
        if (list.GetCheck(row))
            bits |= 1u << row;
    return bits;
}

void FitColumn(CZeltListCtrl& list)
{
    CRect client;
    list.GetClientRect(&client);
    int width = client.Width();
    // The client area leaves out a visible scroll bar, so its width is added back first. With a
    // 17-pixel bar, a client width of 183 becomes 200, and drops to 183 again only if the rows
    // still overflow.
    if (list.GetStyle() & WS_VSCROLL)
        width += ::GetSystemMetrics(SM_CXVSCROLL);
    if (list.GetItemCount() > list.GetCountPerPage())
        width -= ::GetSystemMetrics(SM_CXVSCROLL);
    list.SetColumnWidth(0, width);
}
} // namespace ComputeCheckList
