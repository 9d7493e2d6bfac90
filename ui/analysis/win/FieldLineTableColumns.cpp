/*
 * Builds a list's columns from a fixed table in which each column can be switched on or off.
 * Toggle changes only the shown flag; Insert then rebuilds the list and works out the position of
 * each shown column, and SetCell uses these positions to place text. After a Toggle, Insert must
 * therefore run, and the rows must be filled again, before cells are written.
 */
#include "FieldLineTableColumns.h"

#include "NumberFormat.h"

#include <algorithm>

namespace {

// The width a header item needs to show its whole title: the text in the header's font
// and the header's margins on both sides.
int TitleWidth(CZeltListCtrl& list, const CString& title)
{
    CHeaderCtrl* header = list.GetHeaderCtrl();
    // Without a header window the list itself supplies the font and the device context.
    HWND hHeader = header ? header->GetSafeHwnd() : nullptr;
    HWND hMeasured = hHeader ? hHeader : list.GetSafeHwnd();
    HDC dc = ::GetDC(hMeasured);
    // A width of 0 lets the proportional width win in Insert.
    if (!dc)
        return 0;
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(hMeasured, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(dc, title, title.GetLength(), &size);
    // The font must leave the device context before the context is released.
    if (old)
        ::SelectObject(dc, old);
    ::ReleaseDC(hMeasured, dc);
    return size.cx + 8 * ::GetSystemMetrics(SM_CXEDGE);
}

} // namespace

// Copies the table, with every column shown and none placed until Insert runs.
FieldLineTableColumns::FieldLineTableColumns(const Column* pColumns, int nCount)
    : m_columns(pColumns, pColumns + nCount), m_shown(nCount, TRUE), m_positions(nCount, -1)
{
}

int FieldLineTableColumns::FindCommand(UINT nCommand) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_columns[i].nCommand == nCommand)
            return i;
    return -1;
}

void FieldLineTableColumns::Insert(CZeltListCtrl& list, int nWidth, const CString& lengthUnits,
                                   const CString& voltageUnits, const CString& fieldUnits)
{
    list.DeleteAllItems();
    // Deleting column 0 moves the others down, so the loop ends when no column is left.
    while (list.DeleteColumn(0))
        ;
    int position = 0;
    for (int i = 0; i < GetCount(); ++i)
    {
        // Positions count shown columns only: with the second of four hidden they become 0, -1, 1,
        // 2.
        m_positions[i] = -1;
        if (!m_shown[i])
            continue;
        const Column& column = m_columns[i];
        CString title;
        if (column.nTitleId)
            title.LoadString(column.nTitleId);
        else
            title = column.pszTitle;
        if (column.nUnit == 1)
            title += lengthUnits;
        else if (column.nUnit == 2)
            title += voltageUnits;
        else if (column.nUnit == 3)
            title += fieldUnits;
        m_positions[i] = position;
        // The share is a minimum that a long title overrides: 400 wide at 0.25 gives 100, but a
        // title needing 130 gets 130.
        const int width = std::max(static_cast<int>(nWidth * column.dWidth), TitleWidth(list, title));
        list.InsertColumn(position, title, LVCFMT_LEFT, width);
        ++position;
    }
}

BOOL FieldLineTableColumns::TrackMenu(CZeltListCtrl& list, CWnd* pOwner, UINT nMenuId,
                                      const FieldLineTableColumns& columns, CPoint screenPoint)
{
    CHeaderCtrl* header = list.GetHeaderCtrl();
    if (!header)
        return FALSE;
    CPoint point = screenPoint;
    list.ScreenToClient(&point);
    CRect headerRect;
    header->GetClientRect(&headerRect);
    if (!headerRect.PtInRect(point))
        return FALSE;
    CMenu menu;
    if (!menu.LoadMenu(nMenuId))
        return FALSE;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return FALSE;
    for (int i = 0; i < columns.GetCount(); ++i)
        popup->CheckMenuItem(columns.GetColumn(i).nCommand,
                             MF_BYCOMMAND | (columns.IsShown(i) ? MF_CHECKED : MF_UNCHECKED));
    // Without TPM_RETURNCMD the choice reaches pOwner as WM_COMMAND, so TRUE means the menu was
    // shown, not that an item was chosen.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, pOwner);
    return TRUE;
}

void FieldLineTableColumns::SetCell(CZeltListCtrl& list, int row, int i, const CString& text) const
{
    // Holds the position from the last Insert, not the current shown flag.
    if (m_positions[i] >= 0)
        list.SetItemText(row, m_positions[i], text);
}

CString FieldLineTableColumns::Number(double value) { return CNumberFormat::Format(value, 'g'); }
