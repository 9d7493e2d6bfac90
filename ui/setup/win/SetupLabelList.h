#pragma once

// The label list of the condition and subdomain list dialogs. Internal to the library.

#include "OrvWinDlg.h"

#include <vector>

namespace SetupLabelList
{
// One item per distinct, non-blank label (the list's own search: exact, ignoring case),
// with the record as data and its kind as image; the first item selected and focused.
template <class Record> void Fill(CListCtrl& list, const std::vector<Record*>& records)
{
    for (Record* record : records)
    {
        if (record == nullptr)
            continue;
        CString label = record->m_strLabel;
        label.TrimLeft();
        label.TrimRight();
        LVFINDINFOA find = {};
        find.flags = LVFI_STRING;
        find.psz = record->m_strLabel;
        if (label.IsEmpty() || list.FindItem(&find) >= 0)
            continue;
        list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, list.GetItemCount(), record->m_strLabel, 0, 0,
                        record->m_nKind, (LPARAM)record);
    }
    list.SetFocus();
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

template <class Record> Record* ItemRecord(const CListCtrl& list, int nItem)
{
    if (nItem < 0 || nItem >= list.GetItemCount())
        return nullptr;
    return reinterpret_cast<Record*>(list.GetItemData(nItem));
}

// The numbers of all records of the label, in list order.
template <class Record>
void CollectNumbers(const std::vector<Record*>& records, const CString& label, std::vector<int>* pNumbers)
{
    if (pNumbers == nullptr)
        return;
    pNumbers->clear();
    for (const Record* record : records)
        if (record != nullptr && record->m_strLabel == label)
            pNumbers->push_back(record->m_nNumber);
}

// A notified item that carries a new state becomes the current one; TRUE when the
// values must move (the previous item differs).
inline BOOL MoveSelection(const NMHDR* pNMHDR, int& nPrevItem, int& nCurItem)
{
    const NMLISTVIEW* nm = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if (nm->uNewState == 0)
        return FALSE;
    nPrevItem = nCurItem;
    nCurItem = nm->iItem;
    return nPrevItem != nCurItem;
}

template <size_t N> void EnableIds(HWND hDlg, const int (&ids)[N], BOOL enable)
{
    for (int id : ids)
        ::EnableWindow(::GetDlgItem(hDlg, id), enable);
}

} // namespace SetupLabelList
