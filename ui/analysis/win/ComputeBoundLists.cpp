/*
 * Fills and marks the list of boundaries and offers the row helpers that go with it. FillBoundList
 * builds the rows from the records and then lets UpdateBoundListIcons mark those that also stand
 * in the chosen list. Rows are matched by their text alone, so the text of column 0 serves as the
 * key in both lists. UpdateBoundListIcons can be called again whenever the chosen rows change.
 */
#include "ComputeBoundLists.h"

#include "ComputeCheckList.h"

#include <set>
#include <string>

namespace ComputeBoundLists
{
void SetUp(CZeltListCtrl& list, UINT nTitleId, CImageList& images, UINT nBitmapId, COLORREF clrMask)
{
    DWORD style = list.GetExtendedStyle() | LVS_EX_FULLROWSELECT;
    if (list.m_bXPStyle)
        style |= LVS_EX_FLATSB;
    list.SetExtendedStyle(style);
    CRect client;
    list.GetClientRect(&client);
    CString title;
    if (nTitleId)
        title.LoadString(nTitleId);
    list.InsertColumn(0, title, LVCFMT_LEFT, client.Width());
    // An image list that already has a handle is reused, so several controls can share one.
    if (!images.GetSafeHandle())
        images.Create(nBitmapId, 16, 1, clrMask);
    if (images.GetSafeHandle())
        list.SetImageList(&images, LVSIL_SMALL);
}

void FillBoundList(CZeltListCtrl& bounds, const std::vector<CFEMInterfaceBoundCondData*>& records,
                   CZeltListCtrl& chosen)
{
    bounds.DeleteAllItems();
    bounds.SendMessage(WM_SETREDRAW, FALSE);
    for (const CFEMInterfaceBoundCondData* record : records)
    {
        if (!record)
            continue;
        CString text = record->m_strLabel;
        text.Trim();
        // FindRow sees the rows added so far, so the first record of a name supplies the icon.
        if (text.IsEmpty() || FindRow(bounds, text) >= 0)
            continue;
        bounds.InsertItem(bounds.GetItemCount(), text, record->GetImageType());
    }
    UpdateBoundListIcons(bounds, chosen);
    // Redrawing stays off until the icons are marked too; Invalidate then asks for the one
    // repaint.
    bounds.SendMessage(WM_SETREDRAW, TRUE);
    bounds.Invalidate();
}

void UpdateBoundListIcons(CZeltListCtrl& bounds, CZeltListCtrl& chosen)
{
    // Collecting the chosen names first spares a search through the chosen rows for every
    // boundary.
    std::set<std::string> names;
    for (int row = 0; row < chosen.GetItemCount(); ++row)
        names.insert(static_cast<const char*>(chosen.GetItemText(row, 0)));
    for (int row = 0; row < bounds.GetItemCount(); ++row)
    {
        LVITEMA item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        bounds.GetItem(&item);
        int image = item.iImage;
        // Take off an earlier mark before deciding anew, or repeated calls would keep adding 5.
        // Image 7 becomes 2, then 7 again if the name is still chosen. This works only while the
        // plain icons are 0 to 4.
        if (image > 4)
            image -= 5;
        if (names.count(static_cast<const char*>(bounds.GetItemText(row, 0))))
            image += 5;
        SetRowImage(bounds, row, image);
    }
}

void FitColumn(CZeltListCtrl& list) { ComputeCheckList::FitColumn(list); }

std::vector<int> SelectedRows(const CZeltListCtrl& list)
{
    std::vector<int> rows;
    // Starting at -1 lets row 0 be found; each hit is the starting point of the next search.
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

int FindRow(const CZeltListCtrl& list, const CString& text)
{
    // The comparison is case-sensitive and trims nothing, so a caller that wants trimmed names
    // must trim first.
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 0) == text)
            return row;
    return -1;
}

void DeselectAll(CZeltListCtrl& list)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        SelectRow(list, row, FALSE);
}

void SelectRow(CZeltListCtrl& list, int row, BOOL bSelect)
{
    list.SetItemState(row, bSelect ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void SetRowImage(CZeltListCtrl& list, int row, int image)
{
    LVITEMA item = {};
    // With only the image in the mask, the row keeps its text, selection and check state.
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iImage = image;
    list.SetItem(&item);
}

bool HasRecord(const std::vector<CFEMInterfaceBoundCondData*>& records, const CString& name)
{
    // Unlike the rows, the record's label is compared untrimmed; null records are skipped.
    for (const CFEMInterfaceBoundCondData* record : records)
        if (record && record->m_strLabel == name)
            return true;
    return false;
}
} // namespace ComputeBoundLists
