/*
 * Runs a rubber-band drag in its own message loop and reports whether it was a drag or a click.
 * TrackRubberBand starts an empty rectangle at the mouse point and hands it to Track, which
 * captures the mouse, lets Moved work out each new rectangle and keeps m_rect equal to the outline
 * on the screen. DrawTrackerRect draws in XOR, so the same call both shows and erases an outline.
 */
#include "GeometryRubberBand.h"

#include <cstdlib>

CGeometryRubberBand::CGeometryRubberBand() : m_nKind(0), m_rect(0, 0, 0, 0), m_nClickX(10), m_nClickY(10) {}

CGeometryRubberBand::~CGeometryRubberBand() {}

int CGeometryRubberBand::TrackRubberBand(CWnd* window, int x, int y, int kind)
{
    m_nKind = kind;
    // With handle 2 the right and bottom edges follow the mouse: a press at (50, 40) and a move to
    // (80, 30) give 50, 40, 80, 30, a height of -10.
    m_rect = CRect(x, y, x, y);
    return Track(2, window, x, y, nullptr);
}

// Edges may cross here, since the result is not normalised; an unknown handle returns the start
// rectangle unchanged.
CRect CGeometryRubberBand::Moved(const CRect& start, int handle, int dx, int dy) const
{
    CRect r = start;
    switch (handle)
    {
    case 0:
        r.left += dx, r.top += dy;
        break;
    case 1:
        r.right += dx, r.top += dy;
        break;
    case 2:
        r.right += dx, r.bottom += dy;
        break;
    case 3:
        r.left += dx, r.bottom += dy;
        break;
    case 8:
        r.OffsetRect(dx, dy);
        break;
    default:
        break;
    }
    return r;
}

int CGeometryRubberBand::Track(int handle, CWnd* window, int x, int y, CWnd* clipWindow)
{
    // A null window gives -2 as well.
    if (window == nullptr || ::GetCapture() != nullptr)
        return -2;
    // Temporary handle wrappers are freed only at idle time, which this loop never reaches.
    HWND hWnd = AfxGetSafeHwnd(window);
    ::SetCapture(hWnd);
    ::UpdateWindow(hWnd);
    // Pending paints are finished first, because painting over an XOR outline would spoil its
    // later erasure.
    if (clipWindow != nullptr)
        ::UpdateWindow(AfxGetSafeHwnd(clipWindow));
    const CRect start = m_rect;
    HWND drawWindow = clipWindow != nullptr ? AfxGetSafeHwnd(clipWindow) : hWnd;
    HDC dc = clipWindow != nullptr ? ::GetDCEx(drawWindow, nullptr, DCX_CACHE) : ::GetDC(drawWindow);
    ::SetROP2(dc, R2_XORPEN);
    DrawTrackerRect(m_rect, clipWindow, dc, window);

    bool cancelled = false;
    for (bool done = false; !done;)
    {
        MSG msg;
        const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0)
        {
            // The application is closing: the quit message stays for the main loop.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // Losing the capture ends the loop without a cancel, so the rectangle reached so far is
        // measured below.
        if (got < 0 || ::GetCapture() != hWnd)
            break;
        switch (msg.message)
        {
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE)
                cancelled = done = true;
            break;
        case WM_MOUSEMOVE:
        {
            // The captured mouse can be left of or above the client area; the cast to short keeps
            // such coordinates negative, so 0xFFFB is -5 and not 65531.
            const int mx = static_cast<short>(LOWORD(msg.lParam));
            const int my = static_cast<short>(HIWORD(msg.lParam));
            const CRect next = Moved(start, handle, mx - x, my - y);
            if (next != m_rect)
            {
                // The old outline must be erased before m_rect changes, as only an identical
                // second drawing removes it.
                DrawTrackerRect(m_rect, clipWindow, dc, window);
                m_rect = next;
                DrawTrackerRect(m_rect, clipWindow, dc, window);
            }
            break;
        }
        case WM_LBUTTONUP:
            done = true;
            break;
        case WM_RBUTTONDOWN:
            cancelled = done = true;
            break;
        default:
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
            break;
        }
    }
    // Restoring the start rectangle makes the comparison below return 2.
    if (cancelled)
    {
        DrawTrackerRect(m_rect, clipWindow, dc, window);
        m_rect = start;
    }
    ::ReleaseDC(drawWindow, dc);
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    if (m_rect == start)
        return 2;
    // Both spans must be within the limits for a click: 10 by 10 gives 2, 11 by 3 gives 1.
    return std::abs(m_rect.Width()) <= m_nClickX && std::abs(m_rect.Height()) <= m_nClickY ? 2 : 1;
}

void CGeometryRubberBand::DrawTrackerRect(const CRect& rect, CWnd* clipWindow, HDC dc, CWnd* window)
{
    CRect r = rect;
    r.NormalizeRect();
    if (clipWindow != nullptr && window != nullptr)
    {
        window->ClientToScreen(&r);
        clipWindow->ScreenToClient(&r);
    }
    HPEN pen = ::CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    // Black in XOR leaves the inside of the rectangle unchanged.
    HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(BLACK_BRUSH));
    ::Rectangle(dc, r.left, r.top, r.right, r.bottom);
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
}
