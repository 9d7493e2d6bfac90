#pragma once

#include "OrvWinDlg.h"

// What the drop-down windows of the pickers share: the message font, buffered
// painting, the frame in either look, and deleting themselves with their window.
class CZeltPopupWnd : public CWnd
{
public:
    ~CZeltPopupWnd() override;

    // The window drawing into a device context.
    virtual void Paint(CDC* pDC) = 0;

protected:
    CZeltPopupWnd();

    // Makes the hidden popup window, owned by the parent of hPicker.
    BOOL CreatePopup(HWND hPicker, CPoint point, CSize size);
    // Whether a point of the client area lies inside the window.
    BOOL IsInWindow(CPoint point);
    // The client background: a flat border or a raised edge.
    void DrawBackground(CDC* pDC, BOOL bFlat);
    // A rectangle outlined and filled.
    static void DrawFramedRect(CDC* pDC, const CRect& rect, COLORREF crFrame, COLORREF crFill);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void PostNcDestroy() override;

    CFont m_Font;

    DECLARE_MESSAGE_MAP()
};
