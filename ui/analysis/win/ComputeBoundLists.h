#pragma once

// The two lists of the computation main pages: the project's boundaries on one
// side, the chosen boundaries on the other. Internal to the library.

#include "FEMInterfaceBoundCondData.h"
#include "ZeltListCtrl.h"

#include <vector>

namespace ComputeBoundLists
{
// Full-row selection (flat scroll bars in the flat look), one column of the full
// client width titled with the string, and the 16-pixel images of the bitmap.
void SetUp(CZeltListCtrl& list, UINT nTitleId, CImageList& images, UINT nBitmapId, COLORREF clrMask);

// Every record once: names trimmed, blank and repeated names skipped, the
// condition icon as image; then the chosen ones marked.
void FillBoundList(CZeltListCtrl& bounds, const std::vector<CFEMInterfaceBoundCondData*>& records,
                   CZeltListCtrl& chosen);

// Images of the boundaries list: icon + 5 for a boundary that has a chosen row.
void UpdateBoundListIcons(CZeltListCtrl& bounds, CZeltListCtrl& chosen);

// The column narrowed by a vertical scroll bar while the rows do not fit, else full width.
void FitColumn(CZeltListCtrl& list);

// Row positions in list order.
std::vector<int> SelectedRows(const CZeltListCtrl& list);
// The row whose text is exactly the text; -1 for none.
int FindRow(const CZeltListCtrl& list, const CString& text);
void DeselectAll(CZeltListCtrl& list);
void SelectRow(CZeltListCtrl& list, int row, BOOL bSelect);
void SetRowImage(CZeltListCtrl& list, int row, int image);

// A record of that exact name exists.
bool HasRecord(const std::vector<CFEMInterfaceBoundCondData*>& records, const CString& name);

// Removes each selected chosen row, at most as many times as there were rows, and
// calls remove with its text first (the caller drops the first entry of that name).
template <typename RemoveEntry> void RemoveSelected(CZeltListCtrl& chosen, RemoveEntry remove)
{
    const int count = chosen.GetItemCount();
    for (int pass = 0; pass < count; ++pass)
    {
        const int row = chosen.GetNextItem(-1, LVNI_SELECTED);
        if (row < 0)
            break;
        remove(chosen.GetItemText(row, 0));
        if (!chosen.DeleteItem(row))
            SelectRow(chosen, row, FALSE);
    }
}

// The first entry of the list whose boundary name is exactly the name; -1 for none.
template <typename Entry> int FindEntry(const std::vector<Entry>& entries, const CString& name)
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].GetBoundLabel() == name)
            return static_cast<int>(i);
    return -1;
}

// Opening: a row for each entry of a known boundary whose trimmed name is not blank and
// not yet listed; the entries are then exactly the copies of those that got a row.
template <typename Entry>
void FillChosenList(CZeltListCtrl& chosen, std::vector<Entry>& entries,
                    const std::vector<CFEMInterfaceBoundCondData*>& records, int nImage)
{
    std::vector<Entry> kept;
    for (const Entry& entry : entries)
    {
        if (!HasRecord(records, entry.GetBoundLabel()))
            continue;
        CString text = entry.GetBoundLabel();
        text.Trim();
        if (text.IsEmpty() || FindRow(chosen, text) >= 0)
            continue;
        chosen.InsertItem(chosen.GetItemCount(), text, nImage);
        kept.push_back(entry);
    }
    entries = kept;
}

// OK: the entries in the order of the chosen rows, each the first entry of its name.
template <typename Entry> void RebuildFromRows(const CZeltListCtrl& chosen, std::vector<Entry>& entries)
{
    std::vector<Entry> rebuilt;
    for (int row = 0; row < chosen.GetItemCount(); ++row)
    {
        const int index = FindEntry(entries, chosen.GetItemText(row, 0));
        if (index >= 0)
            rebuilt.push_back(entries[index]);
    }
    entries = rebuilt;
}
} // namespace ComputeBoundLists
