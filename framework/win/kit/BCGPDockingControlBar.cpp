/*
 * Reserves a caption and a drag strip in the pane's non-client area and lets the strip change the
 * docked size. OnNcCalcSize sets both aside; OnNcPaint and OnNcHitTest find them again from the
 * window and client rectangles. A drag runs from OnNcLButtonDown through OnMouseMove to
 * OnLButtonUp or OnCaptureChanged. ResizeTo stores the new size and asks the parent frame for a
 * layout, which reads it back through CalcFixedLayout. The side comes from the alignment bits in
 * m_dwStyle, so a pane without a side has no drag strip.
 */
#include "kit/BCGPDockingControlBar.h"

#include "doc/FrameWnd.h"

#include "kit/BCGPGlobalData.h"
#include "kit/BCGPVisualManager.h"

IMPLEMENT_DYNAMIC(CBCGPDockingControlBar, CBCGPBaseControlBar)

BEGIN_MESSAGE_MAP(CBCGPDockingControlBar, CBCGPBaseControlBar)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {

// Least width and height, in pixels, that a drag can give; Create and SetDockedSize do not apply
// it.
const int kLeastSize = 20;

} // namespace

CBCGPDockingControlBar::CBCGPDockingControlBar()
    : m_sizeDocked(0, 0), m_bHasGripper(TRUE), m_bTracking(FALSE), m_ptTrackStart(0, 0), m_sizeTrackStart(0, 0)
{
}

CBCGPDockingControlBar::~CBCGPDockingControlBar()
{
    // Destroying the window here, while the object is still of this class, lets the closing
    // messages reach its handlers; the parts of a derived pane are already gone.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CBCGPDockingControlBar::Create(LPCSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper,
                                    UINT nID, DWORD dwStyle, DWORD, DWORD)
{
    // Both values are set before the window is made, so handlers that run during creation already
    // find them.
    m_bHasGripper = bHasGripper;
    m_sizeDocked = CSize(rect.right - rect.left, rect.bottom - rect.top);
    if (!CreateKitWindow(0, lpszCaption, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // The frame was computed before the side and caption were known.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

CSize CBCGPDockingControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    return Stretched(m_sizeDocked, bStretch, bHorz);
}

int CBCGPDockingControlBar::GetCaptionHeight() const
{
    return m_bHasGripper ? globalData.GetTextHeight() + 6 : 0;
}

UINT CBCGPDockingControlBar::GetSizingEdge() const
{
    switch (m_dwStyle & CBRS_ALIGN_ANY)
    {
    case CBRS_ALIGN_LEFT:
        return HTRIGHT;
    case CBRS_ALIGN_RIGHT:
        return HTLEFT;
    case CBRS_ALIGN_TOP:
        return HTBOTTOM;
    case CBRS_ALIGN_BOTTOM:
        return HTTOP;
    default:
        return HTNOWHERE;
    }
}

void CBCGPDockingControlBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    // On entry rgrc[0] is the whole window, on return the client area. The strip comes off first,
    // then the caption, so at the bottom side the caption lies under the strip. A 200 by 300 pane
    // docked left with a caption of 20 keeps a client area of 196 by 280. The checks at the end
    // keep a very small pane from getting a negative size.
    RECT& rect = lpncsp->rgrc[0];
    switch (GetSizingEdge())
    {
    case HTLEFT:
        rect.left += kSizingBorder;
        break;
    case HTRIGHT:
        rect.right -= kSizingBorder;
        break;
    case HTTOP:
        rect.top += kSizingBorder;
        break;
    case HTBOTTOM:
        rect.bottom -= kSizingBorder;
        break;
    default:
        break;
    }
    rect.top += GetCaptionHeight();
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
    if (rect.right < rect.left)
        rect.right = rect.left;
}

void CBCGPDockingControlBar::OnNcPaint()
{
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    // A window DC has its origin at the window's top left corner, so both rectangles are moved
    // from screen to window coordinates, client first because the second call zeroes window's
    // origin.
    client.OffsetRect(-window.left, -window.top);
    window.OffsetRect(-window.left, -window.top);
    HDC hDC = ::GetWindowDC(m_hWnd);
    ::ExcludeClipRect(hDC, client.left, client.top, client.right, client.bottom);
    CBCGPVisualManager* look = CBCGPVisualManager::GetInstance();
    HBRUSH face = ::CreateSolidBrush(look->GetBarFaceColor());
    ::FillRect(hDC, &window, face);
    ::DeleteObject(face);
    if (m_bHasGripper)
    {
        // The caption ends one pixel above the client area, which leaves a line in the face colour
        // between them.
        CRect caption(client.left, client.top - GetCaptionHeight(), client.right, client.top - 1);
        HBRUSH captionBrush = ::CreateSolidBrush(look->GetPaneCaptionFaceColor(FALSE));
        ::FillRect(hDC, &caption, captionBrush);
        ::DeleteObject(captionBrush);
        caption.left += 3;
        HICON icon = reinterpret_cast<HICON>(SendMessage(WM_GETICON, ICON_SMALL));
        if (icon)
        {
            const int side = 16 < caption.Height() ? 16 : caption.Height();
            ::DrawIconEx(hDC, caption.left, caption.top + (caption.Height() - side) / 2, icon, side, side, 0, nullptr,
                         DI_NORMAL);
            caption.left += side + 3;
        }
        char text[256] = {};
        ::GetWindowTextA(m_hWnd, text, sizeof text);
        HGDIOBJ oldFont = ::SelectObject(hDC, AfxGetSafeHandle(globalData.GetRegularFont()));
        ::SetBkMode(hDC, TRANSPARENT);
        ::SetTextColor(hDC, look->GetPaneCaptionTextColor(FALSE));
        ::DrawTextA(hDC, text, -1, &caption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        ::SelectObject(hDC, oldFont);
    }
    ::ReleaseDC(m_hWnd, hDC);
}

LRESULT CBCGPDockingControlBar::OnNcHitTest(CPoint point)
{
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    if (client.PtInRect(point))
        return HTCLIENT;
    const UINT edge = GetSizingEdge();
    const BOOL onEdge = (edge == HTLEFT && point.x < window.left + kSizingBorder) ||
                        (edge == HTRIGHT && point.x >= window.right - kSizingBorder) ||
                        (edge == HTTOP && point.y < window.top + kSizingBorder) ||
                        (edge == HTBOTTOM && point.y >= window.bottom - kSizingBorder);
    // HTBORDER rather than HTCAPTION for the caption keeps the system from moving the pane when it
    // is dragged there.
    return onEdge ? edge : HTBORDER;
}

void CBCGPDockingControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == GetSizingEdge() && nHitTest != HTNOWHERE)
    {
        // The press is not passed on, so the system's own sizing loop does not start. The capture
        // keeps mouse messages coming when the pointer leaves the pane.
        m_bTracking = TRUE;
        m_ptTrackStart = point;
        m_sizeTrackStart = m_sizeDocked;
        SetCapture();
        return;
    }
    // A click on the caption takes the focus into the pane.
    HWND child = ::GetWindow(m_hWnd, GW_CHILD);
    ::SetFocus(child ? child : m_hWnd);
}

void CBCGPDockingControlBar::ResizeTo(CPoint screenPoint)
{
    const int dx = screenPoint.x - m_ptTrackStart.x;
    const int dy = screenPoint.y - m_ptTrackStart.y;
    // Each step starts from the size at the press, not from the last one, so the lower limit
    // causes no drift. Docked left at width 200, a move of 30 to the right gives 230; 200 to the
    // left gives 20, and going back to plus 30 gives 230 again.
    CSize size = m_sizeTrackStart;
    switch (GetSizingEdge())
    {
    case HTLEFT:
        size.cx -= dx;
        break;
    case HTRIGHT:
        size.cx += dx;
        break;
    case HTTOP:
        size.cy -= dy;
        break;
    case HTBOTTOM:
        size.cy += dy;
        break;
    default:
        return;
    }
    if (size.cx < kLeastSize)
        size.cx = kLeastSize;
    if (size.cy < kLeastSize)
        size.cy = kLeastSize;
    if (size == m_sizeDocked)
        return;
    // The size must be stored before the layout, which asks CalcFixedLayout for it.
    m_sizeDocked = size;
    if (CFrameWnd* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(::GetParent(m_hWnd))))
        frame->RecalcLayout();
}

void CBCGPDockingControlBar::OnMouseMove(UINT, CPoint point)
{
    if (!m_bTracking)
    {
        Default();
        return;
    }
    // The press was noted in screen coordinates; these also stay fixed while the pane itself moves
    // during the drag.
    ClientToScreen(&point);
    ResizeTo(point);
}

void CBCGPDockingControlBar::OnLButtonUp(UINT, CPoint point)
{
    if (!m_bTracking)
    {
        Default();
        return;
    }
    ClientToScreen(&point);
    ResizeTo(point);
    // Cleared before the capture is released, since the release itself sends WM_CAPTURECHANGED. If
    // another window takes the capture, OnCaptureChanged ends the drag at the last size.
    m_bTracking = FALSE;
    ::ReleaseCapture();
}

void CBCGPDockingControlBar::OnCaptureChanged(CWnd*)
{
    m_bTracking = FALSE;
}

LRESULT CBCGPDockingControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CBCGPBaseControlBar::WindowProc(message, wParam, lParam);
    // A new caption or icon is painted at once.
    if ((message == WM_SETTEXT || message == WM_SETICON) && m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    return result;
}
