/*
 * Implements a grid window that owns a table of heap-allocated cells, with row heights and column
 * widths kept beside it. RowTop and ColumnLeft turn these sizes into positions, which painting,
 * hit-testing and editing share. Fixed rows stay at the top while m_nTopRow counts the rows
 * scrolled away beneath them; columns do not scroll. One hidden edit box is moved over a cell by
 * EditCell, and EndEditing stores or drops its text. The item setters do not repaint by
 * themselves, so call Refresh after changing cells.
 */
#include "grid/GridCtrl.h"

#include "grid/GridCellNumeric.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

namespace
{
// Pixels left free between a cell's edge and its text.
const int kMargin = 2;

// GRID_DEFAULT_COLOUR in a cell means that the grid's own colour applies.
COLORREF Resolve(COLORREF cr, COLORREF fallback) { return cr == GRID_DEFAULT_COLOUR ? fallback : cr; }

void Fill(HDC hDC, const RECT& rect, COLORREF cr)
{
    HBRUSH brush = ::CreateSolidBrush(cr);
    ::FillRect(hDC, &rect, brush);
    ::DeleteObject(brush);
}
} // namespace

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : m_nFixedRows(0), m_nFixedCols(0), m_nDefaultRowHeight(20), m_nDefaultColWidth(60), m_nTopRow(0),
      m_nFocusRow(-1), m_nFocusCol(-1), m_bEditable(TRUE), m_bEditing(FALSE), m_bEditRefused(FALSE), m_nEditRow(-1), m_nEditCol(-1),
      m_crGridBk(::GetSysColor(COLOR_3DFACE)), m_crGridLine(RGB(192, 192, 192)),
      m_crFixedBk(::GetSysColor(COLOR_3DFACE)), m_crTextBk(::GetSysColor(COLOR_WINDOW)), m_hFont(nullptr)
{
    // Columns come first, so that SetRowCount makes rows of the full width. The fixed counts come
    // last, since they enlarge a grid that is too small: 1 row with 2 fixed rows ends as 2 rows.
    SetColumnCount(nCols);
    SetRowCount(nRows);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);
}

CGridCtrl::~CGridCtrl()
{
    // The window goes before the cells, because messages sent during its destruction still reach
    // WindowProc.
    if (m_hWnd)
        DestroyWindow();
    DeleteAllCells();
}

// Does nothing, so the object outlives its window and its owner must free it.
void CGridCtrl::PostNcDestroy() {}

void CGridCtrl::DeleteAllCells()
{
    for (auto& row : m_cells)
        for (CGridCell* cell : row)
            delete cell;
    m_cells.clear();
    m_rowHeights.clear();
}

// Creates the window and its hidden edit child; cells may be filled before this, as they do not
// depend on a window.
BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CWnd::Create(cls, "", dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID))
        return FALSE;
    // The size is provisional; EditCell moves the box onto the edited cell.
    RECT editRect = {0, 0, 10, 10};
    if (!m_edit.Create(WS_CHILD | ES_AUTOHSCROLL | WS_BORDER, editRect, this, 1))
        return FALSE;
    m_edit.SetGrid(this);
    // Without a font of its own the grid borrows the parent's; the handle is never deleted here.
    if (pParentWnd != nullptr && m_hFont == nullptr)
        m_hFont = (HFONT)pParentWnd->SendMessage(WM_GETFONT);
    if (m_hFont != nullptr)
        m_edit.SendMessage(WM_SETFONT, (WPARAM)m_hFont, FALSE);
    UpdateScrollBar();
    return TRUE;
}

// Replaces a dialog's placeholder control with the grid, taking over its rectangle, its ID and its
// place among the siblings. If Create fails, the placeholder is already gone.
BOOL CGridCtrl::CreateFromControl(CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    HWND hPlaceholder = ::GetDlgItem(AfxGetSafeHwnd(pParentWnd), nID);
    if (hPlaceholder == nullptr)
        return FALSE;
    RECT rect;
    ::GetWindowRect(hPlaceholder, &rect);
    ::MapWindowPoints(nullptr, AfxGetSafeHwnd(pParentWnd), (LPPOINT)&rect, 2);
    // Remembered before the placeholder is destroyed: inserting the grid after this sibling keeps
    // the dialog's tab order. With no previous sibling the grid goes to the top.
    HWND hPrevious = ::GetWindow(hPlaceholder, GW_HWNDPREV);
    ::DestroyWindow(hPlaceholder);
    if (!Create(rect, pParentWnd, nID, dwStyle))
        return FALSE;
    ::SetWindowPos(m_hWnd, hPrevious != nullptr ? hPrevious : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CGridCtrl::SetRowCount(int nRows)
{
    if (nRows < 0)
        return FALSE;
    // The edit is cancelled first, while its cell still exists.
    if (m_bEditing)
        EndEditing(TRUE);
    while ((int)m_cells.size() > nRows)
    {
        for (CGridCell* cell : m_cells.back())
            delete cell;
        m_cells.pop_back();
        m_rowHeights.pop_back();
    }
    while ((int)m_cells.size() < nRows)
    {
        std::vector<CGridCell*> row;
        for (size_t c = 0; c < m_colWidths.size(); ++c)
            row.push_back(new CGridCell);
        m_cells.push_back(row);
        m_rowHeights.push_back(m_nDefaultRowHeight);
    }
    // Fixed count, focus and scroll position must stay within the new size, since drawing and
    // navigation index with them.
    m_nFixedRows = std::min(m_nFixedRows, nRows);
    if (m_nFocusRow >= nRows)
        m_nFocusRow = m_nFocusCol = -1;
    // At least one scrollable row stays in view: 10 rows with 1 fixed allow a top row of at most
    // 10 - 1 - 1 = 8.
    m_nTopRow = std::min(m_nTopRow, std::max(0, nRows - m_nFixedRows - 1));
    UpdateScrollBar();
    return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols < 0)
        return FALSE;
    if (m_bEditing)
        EndEditing(TRUE);
    // Each row must hold exactly as many cells as there are column widths; IsValid checks the
    // widths alone for all rows.
    for (auto& row : m_cells)
    {
        while ((int)row.size() > nCols)
        {
            delete row.back();
            row.pop_back();
        }
        while ((int)row.size() < nCols)
            row.push_back(new CGridCell);
    }
    // Existing columns keep their width; added ones get the default.
    m_colWidths.resize(nCols, m_nDefaultColWidth);
    m_nFixedCols = std::min(m_nFixedCols, nCols);
    if (m_nFocusCol >= nCols)
        m_nFocusRow = m_nFocusCol = -1;
    return TRUE;
}

// More fixed rows than there are rows enlarge the grid instead of failing.
BOOL CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (nFixedRows < 0)
        return FALSE;
    if (nFixedRows > GetRowCount())
        SetRowCount(nFixedRows);
    m_nFixedRows = nFixedRows;
    UpdateScrollBar();
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols < 0)
        return FALSE;
    if (nFixedCols > GetColumnCount())
        SetColumnCount(nFixedCols);
    m_nFixedCols = nFixedCols;
    return TRUE;
}

// Inserts a row of plain cells with the heading in column 0 and returns its index, or -1 when the
// grid has no columns. An index out of range appends.
int CGridCtrl::InsertRow(LPCSTR strHeading, int nRow)
{
    if (GetColumnCount() < 1)
        return -1;
    // The typed text is stored before the row indexes shift.
    if (m_bEditing)
        EndEditing(FALSE);
    if (nRow < 0 || nRow > GetRowCount())
        nRow = GetRowCount();
    std::vector<CGridCell*> row;
    for (int c = 0; c < GetColumnCount(); ++c)
        row.push_back(new CGridCell);
    row[0]->SetText(strHeading);
    m_cells.insert(m_cells.begin() + nRow, row);
    m_rowHeights.insert(m_rowHeights.begin() + nRow, m_nDefaultRowHeight);
    // Focus follows its cell: with focus on row 3, inserting at row 2 moves it to 4. A focus of -1
    // is never moved, as nRow is at least 0 here.
    if (m_nFocusRow >= nRow)
        ++m_nFocusRow;
    UpdateScrollBar();
    return nRow;
}

BOOL CGridCtrl::DeleteRow(int nRow)
{
    if (nRow < 0 || nRow >= GetRowCount())
        return FALSE;
    // Any edit is dropped, even one in another row, because the rows below are about to shift.
    if (m_bEditing)
        EndEditing(TRUE);
    for (CGridCell* cell : m_cells[nRow])
        delete cell;
    m_cells.erase(m_cells.begin() + nRow);
    m_rowHeights.erase(m_rowHeights.begin() + nRow);
    // Deleting a fixed row must also lower the fixed count, or the first scrollable row would
    // become fixed.
    if (nRow < m_nFixedRows)
        --m_nFixedRows;
    // Focus is cleared if its own row went, and moves up with its cell if it was below.
    if (m_nFocusRow == nRow)
        m_nFocusRow = m_nFocusCol = -1;
    else if (m_nFocusRow > nRow)
        --m_nFocusRow;
    UpdateScrollBar();
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= GetColumnCount() || width < 0)
        return FALSE;
    m_colWidths[nCol] = width;
    return TRUE;
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    return (nCol >= 0 && nCol < GetColumnCount()) ? m_colWidths[nCol] : 0;
}

BOOL CGridCtrl::SetRowHeight(int nRow, int height)
{
    if (nRow < 0 || nRow >= GetRowCount() || height < 0)
        return FALSE;
    m_rowHeights[nRow] = height;
    // The scroll bar depends on the sum of the row heights.
    UpdateScrollBar();
    return TRUE;
}

int CGridCtrl::GetRowHeight(int nRow) const
{
    return (nRow >= 0 && nRow < GetRowCount()) ? m_rowHeights[nRow] : 0;
}

BOOL CGridCtrl::IsValid(int nRow, int nCol) const
{
    return nRow >= 0 && nRow < GetRowCount() && nCol >= 0 && nCol < GetColumnCount();
}

CGridCell* CGridCtrl::GetCell(int nRow, int nCol) const { return IsValid(nRow, nCol) ? m_cells[nRow][nCol] : nullptr; }

// Swaps a cell for a new one of another class, keeping format, state, colours and data. Pointers
// to the old cell become invalid.
BOOL CGridCtrl::SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass)
{
    // The check for derivation from CGridCell is what makes the static_cast below valid.
    if (!IsValid(nRow, nCol) || pRuntimeClass == nullptr || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCell)))
        return FALSE;
    CObject* object = pRuntimeClass->CreateObject();
    if (object == nullptr)
        return FALSE;
    CGridCell* cell = static_cast<CGridCell*>(object);
    CGridCell* old = m_cells[nRow][nCol];
    cell->CopyFrom(*old);
    // The new type decides about the text it is given.
    cell->SetText("");
    // A refused text leaves the cell empty: "abc" is lost on a change to CGridCellNumeric, while
    // "1,5" becomes "1.5".
    cell->SetText(old->GetText());
    // An open edit of this cell was started under the old type's rules, so it is cancelled.
    if (m_bEditing && m_nEditRow == nRow && m_nEditCol == nCol)
        EndEditing(TRUE);
    m_cells[nRow][nCol] = cell;
    delete old;
    return TRUE;
}

// Applies just the fields named in the mask. A text the cell refuses gives FALSE, but the other
// fields are still set.
BOOL CGridCtrl::SetItem(const GV_ITEM* pItem)
{
    if (pItem == nullptr)
        return FALSE;
    CGridCell* cell = GetCell(pItem->row, pItem->col);
    if (cell == nullptr)
        return FALSE;
    BOOL result = TRUE;
    if (pItem->mask & GVIF_TEXT)
        result = cell->SetText(pItem->strText);
    if (pItem->mask & GVIF_FORMAT)
        cell->SetFormat(pItem->nFormat);
    if (pItem->mask & GVIF_STATE)
        cell->SetState(pItem->nState);
    if (pItem->mask & GVIF_BKCLR)
        cell->SetBackClr(pItem->crBkClr);
    if (pItem->mask & GVIF_FGCLR)
        cell->SetTextClr(pItem->crFgClr);
    if (pItem->mask & GVIF_PARAM)
        cell->SetData(pItem->lParam);
    return result;
}

// Fills in just the fields named in the mask; row and col are inputs, and the rest stays
// untouched.
BOOL CGridCtrl::GetItem(GV_ITEM* pItem) const
{
    if (pItem == nullptr)
        return FALSE;
    const CGridCell* cell = GetCell(pItem->row, pItem->col);
    if (cell == nullptr)
        return FALSE;
    if (pItem->mask & GVIF_TEXT)
        pItem->strText = cell->GetText();
    if (pItem->mask & GVIF_FORMAT)
        pItem->nFormat = cell->GetFormat();
    if (pItem->mask & GVIF_STATE)
        pItem->nState = cell->GetState();
    if (pItem->mask & GVIF_BKCLR)
        pItem->crBkClr = cell->GetBackClr();
    if (pItem->mask & GVIF_FGCLR)
        pItem->crFgClr = cell->GetTextClr();
    if (pItem->mask & GVIF_PARAM)
        pItem->lParam = cell->GetData();
    return TRUE;
}

// FALSE means either that there is no such cell or that the cell refused the text.
BOOL CGridCtrl::SetItemText(int nRow, int nCol, LPCSTR str)
{
    CGridCell* cell = GetCell(nRow, nCol);
    return cell != nullptr && cell->SetText(str);
}

CString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell != nullptr ? CString(cell->GetText()) : CString();
}

BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (cell == nullptr)
        return FALSE;
    // Replaces the whole state, so combine with GetItemState to change a single flag.
    cell->SetState(state);
    // A cell that becomes read-only while being edited loses the pending text.
    if (m_bEditing && m_nEditRow == nRow && m_nEditCol == nCol && (state & GVIS_READONLY))
        EndEditing(TRUE);
    return TRUE;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell != nullptr ? cell->GetState() : 0;
}

BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (cell == nullptr)
        return FALSE;
    cell->SetFormat(nFormat);
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell != nullptr ? cell->GetFormat() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (cell == nullptr)
        return FALSE;
    cell->SetBackClr(cr);
    return TRUE;
}

// May return GRID_DEFAULT_COLOUR, which is a marker and not a colour to paint with.
COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell != nullptr ? cell->GetBackClr() : GRID_DEFAULT_COLOUR;
}

BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (cell == nullptr)
        return FALSE;
    cell->SetTextClr(cr);
    return TRUE;
}

BOOL CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam)
{
    CGridCell* cell = GetCell(nRow, nCol);
    if (cell == nullptr)
        return FALSE;
    cell->SetData(lParam);
    return TRUE;
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell != nullptr ? cell->GetData() : 0;
}

int CGridCtrl::ColumnLeft(int nCol) const
{
    int x = 0;
    for (int c = 0; c < nCol; ++c)
        x += m_colWidths[c];
    return x;
}

// Gives the top of a row in client coordinates, or -1 if it is scrolled away. With rows 20 high, 1
// fixed row and m_nTopRow 2, row 0 is at 0, rows 1 and 2 give -1, and row 3 is at 20.
int CGridCtrl::RowTop(int nRow) const
{
    int y = 0;
    for (int r = 0; r < std::min(nRow, m_nFixedRows); ++r)
        y += m_rowHeights[r];
    if (nRow < m_nFixedRows)
        return y;
    if (nRow < m_nFixedRows + m_nTopRow)
        return -1;
    for (int r = m_nFixedRows + m_nTopRow; r < nRow; ++r)
        y += m_rowHeights[r];
    return y;
}

// Fails for a row scrolled away above, but a row below the client area still gets a rectangle.
BOOL CGridCtrl::GetCellRect(int nRow, int nCol, LPRECT pRect) const
{
    if (!IsValid(nRow, nCol) || pRect == nullptr)
        return FALSE;
    const int top = RowTop(nRow);
    if (top < 0)
        return FALSE;
    pRect->left = ColumnLeft(nCol);
    pRect->top = top;
    pRect->right = pRect->left + m_colWidths[nCol];
    pRect->bottom = top + m_rowHeights[nRow];
    return TRUE;
}

// Finds the cell under a client point; both indexes are set, or both are -1. Left and top edges
// belong to the cell, right and bottom edges to the next one.
BOOL CGridCtrl::HitTest(POINT point, int& nRow, int& nCol) const
{
    nRow = nCol = -1;
    if (point.x < 0 || point.y < 0)
        return FALSE;
    int x = 0;
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        if (point.x >= x && point.x < x + m_colWidths[c])
        {
            nCol = c;
            break;
        }
        x += m_colWidths[c];
    }
    for (int r = 0; r < GetRowCount(); ++r)
    {
        RECT rect;
        // Column 0 stands for the row, as just top and bottom matter; rows scrolled away are
        // skipped.
        if (!GetCellRect(r, 0, &rect))
            continue;
        if (point.y >= rect.top && point.y < rect.bottom)
        {
            nRow = r;
            break;
        }
    }
    if (nRow < 0 || nCol < 0)
    {
        nRow = nCol = -1;
        return FALSE;
    }
    return TRUE;
}

void CGridCtrl::Refresh()
{
    if (m_hWnd != nullptr)
    {
        Invalidate();
        // Paints at once instead of waiting for the message queue.
        UpdateWindow();
    }
}

// Paints the whole grid for both WM_PAINT and WM_PRINTCLIENT. It must cover the entire client
// area, because WM_ERASEBKGND erases nothing.
void CGridCtrl::OnDraw(HDC hDC)
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    Fill(hDC, client, m_crGridBk);
    HFONT font = m_hFont != nullptr ? m_hFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    HGDIOBJ oldFont = ::SelectObject(hDC, font);
    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);
    HPEN pen = ::CreatePen(PS_SOLID, 1, m_crGridLine);
    HGDIOBJ oldPen = ::SelectObject(hDC, pen);
    const BOOL enabled = ::IsWindowEnabled(m_hWnd);
    for (int r = 0; r < GetRowCount(); ++r)
    {
        for (int c = 0; c < GetColumnCount(); ++c)
        {
            RECT rect;
            // Rows scrolled away above or lying wholly below the window are skipped.
            if (!GetCellRect(r, c, &rect) || rect.top >= client.bottom)
                continue;
            const CGridCell* cell = m_cells[r][c];
            const BOOL fixed = r < m_nFixedRows || c < m_nFixedCols;
            Fill(hDC, rect, Resolve(cell->GetBackClr(), fixed ? m_crFixedBk : m_crTextBk));
            // Grid lines on the right and bottom edge of every cell.
            ::MoveToEx(hDC, rect.right - 1, rect.top, nullptr);
            ::LineTo(hDC, rect.right - 1, rect.bottom - 1);
            ::LineTo(hDC, rect.left - 1, rect.bottom - 1);
            // The edit box covers this cell, so its old text is not drawn beneath.
            if (m_bEditing && r == m_nEditRow && c == m_nEditCol)
                continue;
            // The extra 1 keeps the text off the grid line: a cell 60 wide and 20 high at the
            // origin gives 2 to 57 across and 2 to 17 down.
            RECT textRect = {rect.left + kMargin, rect.top + kMargin, rect.right - 1 - kMargin, rect.bottom - 1 - kMargin};
            ::SetTextColor(hDC, enabled ? Resolve(cell->GetTextClr(), ::GetSysColor(COLOR_WINDOWTEXT))
                                        : ::GetSysColor(COLOR_GRAYTEXT));
            UINT format = cell->GetFormat() | DT_NOPREFIX;
            // DT_SINGLELINE, part of a cell's default format, would keep the text from wrapping.
            if ((format & DT_WORDBREAK) != 0)
                format &= ~(UINT)DT_SINGLELINE;
            ::DrawTextA(hDC, cell->GetText(), -1, &textRect, format);
            // The focus frame shows only while the grid itself has the keyboard, not while its
            // edit box does.
            if (r == m_nFocusRow && c == m_nFocusCol && ::GetFocus() == m_hWnd)
            {
                RECT focus = {rect.left + 1, rect.top + 1, rect.right - 2, rect.bottom - 2};
                ::DrawFocusRect(hDC, &focus);
            }
        }
    }
    ::SelectObject(hDC, oldPen);
    ::DeleteObject(pen);
    ::SetBkMode(hDC, oldMode);
    ::SelectObject(hDC, oldFont);
}

// Counts the whole rows that fit below the fixed ones from the current top row on. With a height
// of 100, one fixed row of 20 and rows of 30, 80 pixels hold 2. The minimum of 1 keeps paging
// moving even in a tiny window.
int CGridCtrl::VisibleScrollRows() const
{
    RECT client = {0, 0, 0, 0};
    if (m_hWnd != nullptr)
        ::GetClientRect(m_hWnd, &client);
    int height = client.bottom;
    for (int r = 0; r < m_nFixedRows; ++r)
        height -= m_rowHeights[r];
    int rows = 0;
    for (int r = m_nFixedRows + m_nTopRow; r < GetRowCount() && height >= m_rowHeights[r]; ++r, ++rows)
        height -= m_rowHeights[r];
    return std::max(rows, 1);
}

// Recomputes the vertical bar in units of rows, not pixels. Call it after a change to row count,
// heights, fixed rows, top row or window size; without a window it does nothing.
void CGridCtrl::UpdateScrollBar()
{
    if (m_hWnd == nullptr)
        return;
    const int scrollRows = GetRowCount() - m_nFixedRows;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    int total = 0;
    for (int h : m_rowHeights)
        total += h;
    // The zero range together with SIF_DISABLENOSCROLL shows a disabled bar rather than hiding it
    // when everything fits.
    SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    if (total > client.bottom && scrollRows > 0)
    {
        info.nMax = scrollRows - 1;
        info.nPage = (UINT)VisibleScrollRows();
        info.nPos = m_nTopRow;
        info.fMask &= ~SIF_DISABLENOSCROLL;
    }
    else
        m_nTopRow = 0;
    ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
}

void CGridCtrl::ScrollTo(int nTopRow)
{
    const int scrollRows = GetRowCount() - m_nFixedRows;
    // Clamping here lets callers pass any position. The outer max gives 0 even if there are no
    // scrollable rows.
    nTopRow = std::max(0, std::min(nTopRow, scrollRows - 1));
    if (nTopRow == m_nTopRow)
        return;
    // The edit box does not move with the rows, so its text is stored and the box closed first.
    if (m_bEditing)
        EndEditing(FALSE);
    m_nTopRow = nTopRow;
    UpdateScrollBar();
    Invalidate();
}

// Scrolls as little as needed to show the row; columns and fixed rows need no scrolling.
BOOL CGridCtrl::EnsureVisible(int nRow, int nCol)
{
    if (!IsValid(nRow, nCol))
        return FALSE;
    if (nRow < m_nFixedRows)
        return TRUE;
    const int index = nRow - m_nFixedRows;
    if (index < m_nTopRow)
        ScrollTo(index);
    else
        while (index >= m_nTopRow + VisibleScrollRows() && m_nTopRow < index)
            ScrollTo(m_nTopRow + 1);
    return TRUE;
}

// Moves the focus and scrolls it into view; -1, -1 clears it. Fixed cells are refused.
BOOL CGridCtrl::SetFocusCell(int nRow, int nCol)
{
    if (nRow == -1 && nCol == -1)
    {
        m_nFocusRow = m_nFocusCol = -1;
        Invalidate();
        return TRUE;
    }
    if (!IsValid(nRow, nCol) || nRow < m_nFixedRows || nCol < m_nFixedCols)
        return FALSE;
    // Leaving the edited cell stores its text; setting the focus to that same cell keeps the edit
    // open.
    if (m_bEditing && (nRow != m_nEditRow || nCol != m_nEditCol))
        EndEditing(FALSE);
    m_nFocusRow = nRow;
    m_nFocusCol = nCol;
    EnsureVisible(nRow, nCol);
    if (m_hWnd != nullptr)
        Invalidate();
    return TRUE;
}

// Requires an existing cell outside the fixed area that is not read-only, in an editable grid
// whose window, if there is one, is enabled.
BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    const CGridCell* cell = GetCell(nRow, nCol);
    return cell != nullptr && m_bEditable && nRow >= m_nFixedRows && nCol >= m_nFixedCols && !cell->IsReadOnly() &&
           (m_hWnd == nullptr || ::IsWindowEnabled(m_hWnd));
}

// Asks the parent through WM_NOTIFY and returns its answer, or 0 without a parent. The call is
// synchronous, so handlers may change the grid before it returns; look cells up again afterwards.
LRESULT CGridCtrl::SendGridNotify(UINT code, int nRow, int nCol)
{
    NM_GRIDVIEW nm = {};
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    nm.hdr.code = code;
    nm.iRow = nRow;
    nm.iColumn = nCol;
    HWND parent = ::GetParent(m_hWnd);
    if (parent == nullptr)
        return 0;
    return ::SendMessageA(parent, WM_NOTIFY, nm.hdr.idFrom, (LPARAM)&nm);
}

// Opens the edit box over a cell. With nChar 0 it starts with the cell's text selected; otherwise
// the typed character replaces that text. TRUE means that the cell is being edited, also if it
// already was.
BOOL CGridCtrl::EditCell(int nRow, int nCol, UINT nChar)
{
    if (m_hWnd == nullptr || !IsCellEditable(nRow, nCol))
        return FALSE;
    if (m_bEditing)
    {
        if (nRow == m_nEditRow && nCol == m_nEditCol)
            return TRUE;
        EndEditing(FALSE);
    }
    // A character the cell refuses does not open the editor at all.
    if (nChar != 0 && !GetCell(nRow, nCol)->IsCharAllowed(nChar))
        return FALSE;
    // This also scrolls the cell into view, so that GetCellRect below can find it.
    SetFocusCell(nRow, nCol);
    // Any nonzero answer from the parent vetoes the edit.
    if (SendGridNotify(GVN_BEGINLABELEDIT, nRow, nCol) != 0)
        return FALSE;
    // The parent may have changed the grid while it was asked.
    if (!IsCellEditable(nRow, nCol))
        return FALSE;
    RECT rect;
    if (!GetCellRect(nRow, nCol, &rect))
        return FALSE;
    // Set before the box receives the character, because IsCharAllowedInEdit and FilterEditText
    // find the cell through these members.
    m_bEditing = TRUE;
    m_nEditRow = nRow;
    m_nEditCol = nCol;
    m_strEditOldText = GetItemText(nRow, nCol);
    m_edit.SetWindowText(nChar != 0 ? "" : (LPCSTR)m_strEditOldText);
    m_edit.MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FALSE);
    m_edit.ShowWindow(SW_SHOW);
    m_edit.SetFocus();
    // Forwarded as a message, so the first character is handled by the edit box like later ones.
    if (nChar != 0)
        m_edit.SendMessage(WM_CHAR, nChar, 1);
    else
        m_edit.SetSel(0, -1);
    Invalidate();
    return TRUE;
}

// Closes the edit box and, unless cancelled, offers its text to the cell. The parent is notified
// in both cases and may undo the change with a negative answer.
void CGridCtrl::EndEditing(BOOL bCancel)
{
    if (!m_bEditing)
        return;
    // Cleared first, because hiding the box and moving the focus can send messages that lead back
    // here; such a nested call then returns at once.
    m_bEditing = FALSE;
    const int row = m_nEditRow;
    const int col = m_nEditCol;
    m_nEditRow = m_nEditCol = -1;
    CString text;
    m_edit.GetWindowText(text);
    // Read before hiding the box. Focus goes back to the grid only if the box had it, so a control
    // the user has moved to keeps it.
    const BOOL hadFocus = ::GetFocus() == m_edit.m_hWnd;
    m_edit.ShowWindow(SW_HIDE);
    if (hadFocus)
        ::SetFocus(m_hWnd);
    CGridCell* cell = GetCell(row, col);
    if (cell == nullptr)
        return;
    // A copy, as SetText may overwrite the text and the parent may want it back.
    const CString before = cell->GetText();
    // True only for a text the cell rejected; the cell then keeps its old one. A cancelled edit
    // leaves it FALSE.
    m_bEditRefused = !bCancel && !cell->SetText(text);
    if (SendGridNotify(GVN_ENDLABELEDIT, row, col) < 0)
    {
        // Looked up again, since the parent may have replaced or deleted the cell while handling
        // the message.
        cell = GetCell(row, col);
        if (cell != nullptr)
            cell->SetText(before);
    }
    Invalidate();
}

BOOL CGridCtrl::IsCharAllowedInEdit(UINT nChar) const
{
    const CGridCell* cell = GetCell(m_nEditRow, m_nEditCol);
    // Without an edited cell every character passes.
    return cell == nullptr || cell->IsCharAllowed(nChar);
}

// Removes characters the edited cell does not allow from the whole text of the box: for a numeric
// cell "12a3" becomes "123".
void CGridCtrl::FilterEditText()
{
    const CGridCell* cell = GetCell(m_nEditRow, m_nEditCol);
    if (cell == nullptr)
        return;
    CString text;
    m_edit.GetWindowText(text);
    CString kept;
    // The cast keeps characters from 0x80 up from turning into huge values through sign extension.
    for (int i = 0; i < text.GetLength(); ++i)
        if (cell->IsCharAllowed((unsigned char)text[i]))
            kept += text[i];
    // Written only if something was removed, so an acceptable text is not set again.
    if (kept != text)
        m_edit.SetWindowText(kept);
}

void CGridCtrl::OnKey(UINT nChar)
{
    int row = m_nFocusRow;
    int col = m_nFocusCol;
    // Without a focus, any key just places it on the first cell outside the fixed area.
    if (row < 0 || col < 0)
    {
        if (GetRowCount() > m_nFixedRows && GetColumnCount() > m_nFixedCols)
            SetFocusCell(m_nFixedRows, m_nFixedCols);
        return;
    }
    switch (nChar)
    {
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    case VK_LEFT: --col; break;
    case VK_RIGHT: ++col; break;
    // Home and End move within the column, to its first scrollable and its last row.
    case VK_HOME: row = m_nFixedRows; break;
    case VK_END: row = GetRowCount() - 1; break;
    case VK_PRIOR: row -= VisibleScrollRows(); break;
    case VK_NEXT: row += VisibleScrollRows(); break;
    case VK_F2: EditCell(row, col); return;
    default: return;
    }
    // Overshooting stops at the edge: Page Up from row 2 with 5 visible rows and 1 fixed gives -3,
    // which becomes 1.
    row = std::max(m_nFixedRows, std::min(row, GetRowCount() - 1));
    col = std::max(m_nFixedCols, std::min(col, GetColumnCount() - 1));
    SetFocusCell(row, col);
}

// The first click on a cell focuses it; a click on the focused cell, or a double click, opens the
// editor. Clicks on fixed cells just give the grid the keyboard.
void CGridCtrl::OnClick(POINT point, BOOL bDouble)
{
    if (::GetFocus() != m_hWnd)
        ::SetFocus(m_hWnd);
    int row, col;
    if (!HitTest(point, row, col) || row < m_nFixedRows || col < m_nFixedCols)
        return;
    // Must be read before SetFocusCell, which would make it true for every click.
    const BOOL wasFocus = row == m_nFocusRow && col == m_nFocusCol;
    SetFocusCell(row, col);
    if (bDouble || wasFocus)
        EditCell(row, col);
}

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
    {
        PAINTSTRUCT ps;
        HDC hDC = ::BeginPaint(m_hWnd, &ps);
        OnDraw(hDC);
        ::EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        OnDraw((HDC)wParam);
        return 0;
    case WM_ERASEBKGND:
        // Claims the background is erased, which avoids flicker; OnDraw fills it.
        return 1;
    case WM_SIZE:
        UpdateScrollBar();
        break;
    case WM_SETFONT:
        // The handle is kept but not owned, so the sender must keep the font alive while the grid
        // uses it.
        m_hFont = (HFONT)wParam;
        if (m_edit.m_hWnd != nullptr)
            m_edit.SendMessage(WM_SETFONT, wParam, FALSE);
        if (LOWORD(lParam))
            Invalidate();
        return 0;
    case WM_GETFONT:
        return (LRESULT)m_hFont;
    case WM_GETDLGCODE:
        // In a dialog, arrow keys and characters then reach the grid, while Tab still moves
        // between controls.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    {
        // The short casts keep the sign of coordinates left of or above the client area.
        POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        OnClick(point, FALSE);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
    {
        POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        OnClick(point, TRUE);
        return 0;
    }
    case WM_KEYDOWN:
        OnKey((UINT)wParam);
        return 0;
    case WM_CHAR:
        // Control characters such as Enter or Backspace do not start an edit.
        if (wParam >= 0x20 && m_nFocusRow >= 0 && m_nFocusCol >= 0)
            EditCell(m_nFocusRow, m_nFocusCol, (UINT)wParam);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focus frame depends on which window has the keyboard.
        Invalidate();
        break;
    case WM_ENABLE:
        // Disabling the grid stores the pending text and closes the box.
        if (!wParam)
            EndEditing(FALSE);
        Invalidate();
        break;
    case WM_VSCROLL:
    {
        int top = m_nTopRow;
        switch (LOWORD(wParam))
        {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= VisibleScrollRows(); break;
        case SB_PAGEDOWN: top += VisibleScrollRows(); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
        {
            // Read from the bar, because the message itself carries only 16 bits of the position.
            SCROLLINFO info = {sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
            ::GetScrollInfo(m_hWnd, SB_VERT, &info);
            top = info.nTrackPos;
            break;
        }
        case SB_TOP: top = 0; break;
        // Lies past the last position on purpose; ScrollTo clamps it.
        case SB_BOTTOM: top = GetRowCount(); break;
        default: break;
        }
        ScrollTo(top);
        return 0;
    }
    case WM_MOUSEWHEEL:
        // A positive delta means away from the user and scrolls up: one notch is 120 / 120 * 3 = 3
        // rows.
        ScrollTo(m_nTopRow - (short)HIWORD(wParam) / WHEEL_DELTA * 3);
        return 0;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
