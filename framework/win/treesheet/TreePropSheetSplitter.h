#pragma once
#include "wnd/Wnd.h"

// Two panes side by side with a bar between them that the user drags. The pane
// windows are siblings of the splitter, placed over its rectangle.
class ORVFRAME_API CTreePropSheetSplitter : public CWnd
{
public:
    CTreePropSheetSplitter(int nPanes, int nMinTree, int nMinPage, int nBarWidth);
    ~CTreePropSheetSplitter() override;

    BOOL Create(CWnd* pParent, const RECT& rect, UINT nID);
    void SetPane(int nPane, CWnd* pWnd);
    CWnd* GetPane(int nPane) const { return nPane >= 0 && nPane < 2 ? m_pPanes[nPane] : nullptr; }
    // Proportions from two pane widths.
    void SetPaneSizes(const int* pSizes);
    int GetPaneSize(int nPane) const { return m_nSizes[nPane]; }
    void SetFrozenPanes(bool bFirst, bool bSecond);
    void SetRealtime(bool bRealtime) { m_bRealtime = bRealtime; }
    void SetAllowUserResizing(bool bAllow) { m_bAllowResizing = bAllow; }
    int GetBarWidth() const { return m_nBarWidth; }
    // Moves the bar to x (client coordinates of the splitter), within the minimums.
    void MoveBar(int x);
    void RecalcLayout();

    static UINT GetLayoutMessage();

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    BOOL OnEraseBkgnd(CDC* pDC);

    CWnd* m_pPanes[2];
    int m_nSizes[2];
    int m_nMin[2];
    bool m_bFrozen[2];
    int m_nBarWidth;
    bool m_bRealtime;
    bool m_bAllowResizing;
    bool m_bDragging;
    int m_nLastWidth;

    DECLARE_MESSAGE_MAP()
};
