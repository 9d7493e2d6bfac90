/*
 * Shows the computed field lines as checkable rows and copies the checks to and from the entries'
 * flags. Fill stores each entry's address as the row's item data, and CheckGraphed and Store find
 * the entry again through it. The entries in m_Types must therefore stay in place while the list
 * is in use.
 */
#include "FieldLinesCompLineList.h"

#include "FEMFieldLine.h"

#include "PellwickResource.h"

namespace FieldLinesCompLineList
{
namespace
{
CFEMInterfaceFieldLinesCompTypeData* EntryOf(const CZeltListCtrl& list, int row)
{
    return reinterpret_cast<CFEMInterfaceFieldLinesCompTypeData*>(list.GetItemData(row));
}

// The shown flag is the entry's second integer, the graph flag its third.
int& FlagOf(CFEMInterfaceFieldLinesCompTypeData& entry, bool bGraphFlag)
{
    // The graph flag lives in m_nShown and the shown flag in m_nSecond, so the member names do not
    // tell which is which.
    return bGraphFlag ? entry.m_nShown : entry.m_nSecond;
}
} // namespace

// Adds columns and rows without clearing any, so it expects an empty list. Null plot data gives
// the columns but no rows.
void Fill(CZeltListCtrl& list, CImageList& images, CFEMInterfaceFieldLinesCompPlotData* pPlotData, bool bGraphFlag)
{
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES |
                          LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    CRect client;
    list.GetClientRect(&client);
    const int width = client.Width();
    CString title;
    title.LoadString(IDS_ANALYSIS_FL_LINE_BOUND);
    list.InsertColumn(0, title, LVCFMT_LEFT, width * 65 / 100);
    title.LoadString(IDS_ANALYSIS_FL_LINE_NUMBER);
    list.InsertColumn(1, title, LVCFMT_LEFT, width * 35 / 100);
    if (images.GetSafeHandle() == nullptr && images.Create(IDB_ANALYSIS_FL_LINES, 16, 1, RGB(0xFF, 0xFF, 0xFF)))
        list.SetImageList(&images, LVSIL_SMALL);
    if (pPlotData == nullptr)
        return;
    // Makes room for the vertical scroll bar: a client width of 300 gives columns of 195 and 105,
    // and a 17-pixel bar cuts the second to 88.
    if ((int)pPlotData->m_Types.size() > list.GetCountPerPage())
        list.SetColumnWidth(1, width * 35 / 100 - ::GetSystemMetrics(SM_CXVSCROLL));
    for (CFEMInterfaceFieldLinesCompTypeData& entry : pPlotData->m_Types)
    {
        // Skipped entries make row and entry indexes differ, which is why the item data is used to
        // get back.
        if (entry.m_pFieldLine == nullptr)
            continue;
        const int row = list.InsertItem(list.GetItemCount(), entry.m_strName, 0);
        CString number;
        number.Format("%d", entry.m_pFieldLine->GetNumber());
        list.SetItemText(row, 1, number);
        list.SetItemData(row, reinterpret_cast<DWORD_PTR>(&entry));
        list.SetCheck(row, FlagOf(entry, bGraphFlag) != 0);
    }
}

void CheckAll(CZeltListCtrl& list, BOOL bCheck)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        list.SetCheck(row, bCheck);
}

// Reads the flags into the checks, dropping any checks not yet stored.
void CheckGraphed(CZeltListCtrl& list)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (CFEMInterfaceFieldLinesCompTypeData* entry = EntryOf(list, row))
            list.SetCheck(row, FlagOf(*entry, true) != 0);
}

// Entries without a row keep their flags.
void Store(CZeltListCtrl& list, bool bGraphFlag)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (CFEMInterfaceFieldLinesCompTypeData* entry = EntryOf(list, row))
            FlagOf(*entry, bGraphFlag) = list.GetCheck(row) ? 1 : 0;
}
} // namespace FieldLinesCompLineList
