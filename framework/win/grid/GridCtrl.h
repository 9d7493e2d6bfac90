#pragma once
#include "grid/GridCell.h"
#include "grid/GridInPlaceEdit.h"
#include "wnd/Wnd.h"

#include <vector>

// A grid of cells: fixed rows and columns on top and left, plain or numeric
// cells, in-place editing with begin-edit and end-edit notifications to the
// parent, per-cell text, format, state, colours and data, column widths and row
// heights, vertical scrolling by rows. A cell is edited by a double click, a
// click on the focused cell, F2 or typing; arrows move the focus.
class ORVFRAME_API CGridCtrl : public CWnd
{
    DECLARE_DYNCREATE(CGridCtrl)
public:
    CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    ~CGridCtrl() override;

    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    // Takes over a placeholder control of a dialog template: same place, id and z order.
    BOOL CreateFromControl(CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);

    // Size.
    BOOL SetRowCount(int nRows);
    BOOL SetColumnCount(int nCols);
    BOOL SetFixedRowCount(int nFixedRows);
    BOOL SetFixedColumnCount(int nFixedCols);
    int GetRowCount() const { return (int)m_cells.size(); }
    int GetColumnCount() const { return (int)m_colWidths.size(); }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    // Inserts a row before nRow (at the end when nRow is -1 or past the end) with
    // the heading in its first cell; the new row's index, -1 on failure.
    int InsertRow(LPCSTR strHeading, int nRow = -1);
    BOOL DeleteRow(int nRow);
    BOOL SetColumnWidth(int nCol, int width);
    int GetColumnWidth(int nCol) const;
    BOOL SetRowHeight(int nRow, int height);
    int GetRowHeight(int nRow) const;
    void SetDefaultRowHeight(int height) { m_nDefaultRowHeight = height; }

    // Cells.
    CGridCell* GetCell(int nRow, int nCol) const;
    BOOL IsValid(int nRow, int nCol) const;
    // The cell becomes an object of the class (a CGridCell or a class derived from it),
    // keeping text, format, state, colours and data.
    BOOL SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass);
    BOOL SetItem(const GV_ITEM* pItem);
    BOOL GetItem(GV_ITEM* pItem) const;
    // FALSE when the cell refuses the text (a numeric cell keeps its number then).
    BOOL SetItemText(int nRow, int nCol, LPCSTR str);
    CString GetItemText(int nRow, int nCol) const;
    BOOL SetItemState(int nRow, int nCol, UINT state);
    UINT GetItemState(int nRow, int nCol) const;
    BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
    UINT GetItemFormat(int nRow, int nCol) const;
    BOOL SetItemBkColour(int nRow, int nCol, COLORREF cr = GRID_DEFAULT_COLOUR);
    COLORREF GetItemBkColour(int nRow, int nCol) const;
    BOOL SetItemFgColour(int nRow, int nCol, COLORREF cr = GRID_DEFAULT_COLOUR);
    BOOL SetItemData(int nRow, int nCol, LPARAM lParam);
    LPARAM GetItemData(int nRow, int nCol) const;

    // Look.
    void SetGridBkColor(COLORREF cr) { m_crGridBk = cr; }
    COLORREF GetGridBkColor() const { return m_crGridBk; }
    void SetGridLineColor(COLORREF cr) { m_crGridLine = cr; }
    COLORREF GetGridLineColor() const { return m_crGridLine; }
    void SetFixedBkColor(COLORREF cr) { m_crFixedBk = cr; }
    COLORREF GetFixedBkColor() const { return m_crFixedBk; }
    void SetTextBkColor(COLORREF cr) { m_crTextBk = cr; }
    COLORREF GetTextBkColor() const { return m_crTextBk; }
    void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
    BOOL IsEditable() const { return m_bEditable; }
    // The cell's rectangle in client coordinates; FALSE when it is scrolled away.
    BOOL GetCellRect(int nRow, int nCol, LPRECT pRect) const;
    // The cell under a client point; FALSE outside every cell.
    BOOL HitTest(POINT point, int& nRow, int& nCol) const;
    void Refresh();
    // Paints the whole grid into a device context (also WM_PRINTCLIENT).
    void OnDraw(HDC hDC);

    // Focus and editing.
    BOOL SetFocusCell(int nRow, int nCol);
    int GetFocusRow() const { return m_nFocusRow; }
    int GetFocusCol() const { return m_nFocusCol; }
    BOOL EnsureVisible(int nRow, int nCol);
    int GetTopRow() const { return m_nTopRow; }
    BOOL IsCellEditable(int nRow, int nCol) const;
    // Starts editing a cell (nChar: the first typed character, 0 for none); FALSE
    // when the cell cannot be edited or the parent refuses.
    BOOL EditCell(int nRow, int nCol, UINT nChar = 0);
    // Ends the edit under way: the text goes into the cell unless bCancel; the
    // parent gets the end-edit notification in both cases.
    void EndEditing(BOOL bCancel = FALSE);
    BOOL IsEditing() const { return m_bEditing; }
    // Whether the cell refused the text of the edit that ended last (it kept its text).
    BOOL IsEditRefused() const { return m_bEditRefused; }
    CGridInPlaceEdit* GetInPlaceEdit() { return &m_edit; }
    // Used by the in-place edit.
    BOOL IsCharAllowedInEdit(UINT nChar) const;
    void FilterEditText();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    LRESULT SendGridNotify(UINT code, int nRow, int nCol);
    void DeleteAllCells();
    void UpdateScrollBar();
    int VisibleScrollRows() const;
    void ScrollTo(int nTopRow);
    void OnKey(UINT nChar);
    void OnClick(POINT point, BOOL bDouble);
    int ColumnLeft(int nCol) const;
    int RowTop(int nRow) const;

    std::vector<std::vector<CGridCell*>> m_cells;
    std::vector<int> m_colWidths;
    std::vector<int> m_rowHeights;
    int m_nFixedRows;
    int m_nFixedCols;
    int m_nDefaultRowHeight;
    int m_nDefaultColWidth;
    int m_nTopRow; // first scrollable row shown
    int m_nFocusRow;
    int m_nFocusCol;
    BOOL m_bEditable;
    BOOL m_bEditing;
    BOOL m_bEditRefused;
    int m_nEditRow;
    int m_nEditCol;
    CString m_strEditOldText;
    COLORREF m_crGridBk;
    COLORREF m_crGridLine;
    COLORREF m_crFixedBk;
    COLORREF m_crTextBk;
    HFONT m_hFont;
    CGridInPlaceEdit m_edit;
};
