/*
 * Declares a list control that owns its subclassed header, the arrow images shown there and the
 * mouse tracking for its frame. The sort column and direction are shared by sorting, header arrows
 * and shading. Two flags let the parent take over drawing or check box clicks.
 */
#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "ZeltHeaderCtrl.h"
#include "ZeltMouseManager.h"

// A report-view list control that sorts its rows by a clicked column
// (numerically when every cell is a number), shades the sort column, shows
// cut-off cells in a tooltip and toggles a row's check box by a click on it.
class FENWRIGHT_API CZeltListCtrl : public CListCtrl
{
    DECLARE_DYNCREATE(CZeltListCtrl)
public:
    CZeltListCtrl();
    ~CZeltListCtrl() override;

    void SortListItems();
    void SetXPStyle(BOOL bXPStyle);
    // When on, custom draw notifications go to the parent and the background is erased natively.
    void EnableParentCustomDraw(BOOL bEnable) { m_bParentCustomDraw = bEnable; }
    // When on, a click on a row leaves its check box alone and goes to the parent.
    void EnableParentSetCheck(BOOL bEnable) { m_bParentSetCheck = bEnable; }
    int GetStringWidthEx(CString strText);
    int SetSel(int nIndex, BOOL bSelect);
    int SelItemRange(BOOL bSelect, int nFirst, int nEnd);
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bSortAscending; }
    // Only records the choice; rows and arrow stay as they are until SortListItems runs.
    void SetSortColumn(int nColumn, BOOL bAscending)
    {
        m_nSortColumn = nColumn;
        m_bSortAscending = bAscending;
    }
    CZeltHeaderCtrl& GetZeltHeader() { return m_HeaderCtrl; }

    void PreSubclassWindow() override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const override;

    // Writing this directly updates neither border nor header; on a live window use SetXPStyle.
    int m_bXPStyle;

protected:
    void SetUp();
    void CreateSortIcons();
    void SetSortIcon();
    static BOOL IsNumber(LPCSTR pszText);
    // low and high are both inclusive row indexes, and a high of -1 means the last row.
    BOOL SortTextItems(int nCol, BOOL bAscending, int low = 0, int high = -1);
    BOOL SortNumericItems(int nCol, BOOL bAscending, int low = 0, int high = -1);
    void SwapRows(int a, int b);
    BOOL CanSort(int nCol) const;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnNcPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseOut();
    BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnDblClick(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);

    CZeltMouseManager m_MouseManager;
    // -1 while no column is sorted.
    int m_nSortColumn;
    int m_bSortAscending;
    CZeltHeaderCtrl m_HeaderCtrl;
    // Image 0 is the down arrow and image 1 the up arrow; stays empty if the bitmaps fail to load.
    CImageList m_SortImages;
    int m_bParentCustomDraw;
    int m_bParentSetCheck;

    static BOOL s_bToolTipConfigured;

    DECLARE_MESSAGE_MAP()
};
