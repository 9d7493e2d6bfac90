#pragma once
#include "kit/BCGPBaseControlBar.h"

// A captioned pane that docks on one side of its frame at the size it was
// created with; the edge towards the frame's middle can be dragged to resize
// it. Derived panes fill the client area with their controls.
class ORVFRAME_API CBCGPDockingControlBar : public CBCGPBaseControlBar
{
    DECLARE_DYNAMIC(CBCGPDockingControlBar)
public:
    CBCGPDockingControlBar();
    ~CBCGPDockingControlBar() override;

    // rect gives the pane's width (docked left or right) and height (top or bottom).
    virtual BOOL Create(LPCSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle, DWORD dwTabbedStyle = 0, DWORD dwBCGStyle = 0);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize GetDockedSize() const { return m_sizeDocked; }
    void SetDockedSize(CSize size) { m_sizeDocked = size; }
    int GetCaptionHeight() const;
    BOOL HasGripper() const { return m_bHasGripper; }
    // The edge that resizes the pane: HTLEFT, HTRIGHT, HTTOP or HTBOTTOM by its side.
    UINT GetSizingEdge() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    static const int kSizingBorder = 4;

protected:
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void OnNcPaint();
    LRESULT OnNcHitTest(CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void ResizeTo(CPoint screenPoint);

    CSize m_sizeDocked;
    BOOL m_bHasGripper;
    BOOL m_bTracking;
    CPoint m_ptTrackStart;
    CSize m_sizeTrackStart;

    DECLARE_MESSAGE_MAP()
};
