#pragma once

#include "ZeltPopupWnd.h"
#include "ZeltColorGrid.h"

class CZeltColorPicker;

// The borderless window of 40 standard colours, an automatic row and a custom
// row that a colour picker opens under itself; it holds the mouse capture while
// open and deletes itself when its window ends.
class CZeltColorPopup : public CZeltPopupWnd
{
public:
    // Null texts select the toolkit's strings for the two rows.
    CZeltColorPopup(CPoint point, COLORREF crColor, COLORREF crDefault, CZeltColorPicker* pPicker,
                    LPCSTR lpszDefaultText, LPCSTR lpszCustomText);
    ~CZeltColorPopup() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    int GetHotCell() const { return m_nHotCell; }
    int GetChosenCell() const { return m_nChosenCell; }
    COLORREF GetCurrentColor() const { return m_crColor; }
    const CZeltColorGrid& GetGrid() const { return m_Grid; }
    // The popup drawing into a device context.
    void Paint(CDC* pDC) override;

protected:
    BOOL Create(CPoint point);
    void ChangeSelection(int nCell);
    void EndSelection(UINT message);
    void DrawCell(CDC* pDC, int nCell);
    COLORREF CellFill(int nCell) const;

    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    LRESULT OnActivateApp(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryNewPalette(WPARAM wParam, LPARAM lParam);
    LRESULT OnPaletteChanged(WPARAM wParam, LPARAM lParam);

    CZeltColorGrid m_Grid;
    int m_nHotCell;
    int m_nChosenCell;
    CString m_strDefaultText;
    CString m_strCustomText;
    CRect m_WindowRect;
    CPalette m_Palette;
    COLORREF m_crColor;
    COLORREF m_crInitialColor;
    COLORREF m_crDefaultColor;
    CToolTipCtrl m_ToolTip;
    CZeltColorPicker* m_pPicker;
    HWND m_hPicker;
    int m_bButtonDown;
    int m_bDialogOpen;

    DECLARE_MESSAGE_MAP()
};
