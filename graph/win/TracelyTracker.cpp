/*
 * Runs a mouse drag in a message loop of its own while the window holds the capture. Run calls
 * OnBegin, passes pointer moves to Track and finishes with OnEnd; derived classes override these
 * and DrawTracker. The base Track erases and redraws by calling DrawTracker twice, so an override
 * must undo itself when drawn again at the same place. The snapshot methods offer a saved picture
 * of the bounds to derived classes.
 */
#include "TracelyTracker.h"

#include "Tracely.h"

CTracelyTracker::CTracelyTracker(CRect bounds, CPoint start)
    : m_pWnd(nullptr), m_nLeft(bounds.left), m_nTop(bounds.top), m_nRight(bounds.right), m_nBottom(bounds.bottom),
      m_nStartX(start.x), m_nStartY(start.y), m_nCurrentX(start.x), m_nCurrentY(start.y), m_hSnapshot(nullptr),
      m_hMemDC(nullptr), m_hOldBitmap(nullptr)
{
}

CTracelyTracker::~CTracelyTracker() { FreeSnapshot(); }

void CTracelyTracker::DrawTracker(CDC*) {}

void CTracelyTracker::Track(CDC* pDC, int x, int y)
{
    // An unchanged position is skipped, which avoids flicker and keeps the calls of DrawTracker in
    // pairs.
    if (x == m_nCurrentX && y == m_nCurrentY)
        return;
    // The first call erases the figure at the old position, the second draws it at the new one, so
    // the position must change between them.
    DrawTracker(pDC);
    m_nCurrentX = x;
    m_nCurrentY = y;
    DrawTracker(pDC);
}

BOOL CTracelyTracker::OnBegin() { return TRUE; }

BOOL CTracelyTracker::OnEnd(BOOL bAccepted) { return bAccepted; }

BOOL CTracelyTracker::Run(CTracely* pWnd, int x, int y)
{
    // A capture already held means another drag is in progress, so this one does not start.
    if (::GetCapture() != nullptr || !pWnd || !AfxGetSafeHwnd(pWnd))
        return 0;
    // The start given here replaces the constructor's one.
    m_nStartX = m_nCurrentX = x;
    m_nStartY = m_nCurrentY = y;
    m_pWnd = pWnd;
    if (!OnBegin())
        return 0;
    const HWND hWnd = AfxGetSafeHwnd(pWnd);
    ::SetCapture(hWnd);
    ::UpdateWindow(hWnd);
    HDC hDC = ::GetDC(hWnd);
    CDC dc;
    dc.Attach(hDC);
    Track(&dc, x, y);
    BOOL result = 0;
    bool drawn = false;
    MSG msg;
    for (;;) {
        // WM_QUIT is posted again so that the outer message loop also sees it and ends.
        if (!::GetMessageA(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
        // Another window took the capture, or it was released: the drag ends undecided, without
        // OnEnd, and this message is dropped.
        if (::GetCapture() != hWnd)
            break;
        bool cancel = false;
        bool done = false;
        switch (msg.message) {
        case WM_CANCELMODE:
            done = true;
            break;
        case WM_KEYDOWN:
            cancel = msg.wParam == VK_ESCAPE;
            break;
        case WM_MOUSEMOVE:
            // Track begins by erasing, so the figure must be on the screen once before the first
            // move.
            if (!drawn) {
                DrawTracker(&dc);
                drawn = true;
            }
            // Captured moves can lie left of or above the window; the cast keeps the sign, so
            // 0xFFFF becomes -1 and not 65535.
            Track(&dc, (short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
            break;
        case WM_LBUTTONUP:
            result = OnEnd(TRUE);
            done = true;
            break;
        case WM_RBUTTONDOWN:
            cancel = true;
            break;
        // Painting, timers and the like go on during the drag. Keys other than Escape are
        // swallowed above.
        default:
            ::DispatchMessageA(&msg);
            break;
        }
        if (cancel) {
            // Drawing once more removes the figure, but only if a move had put it there.
            if (drawn)
                DrawTracker(&dc);
            result = OnEnd(FALSE);
            break;
        }
        if (done)
            break;
    }
    // The window's DC is only borrowed: detaching stops the CDC destructor from deleting it, and
    // ReleaseDC gives it back.
    dc.Detach();
    ::ReleaseDC(hWnd, hDC);
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
    return result;
}

void CTracelyTracker::TakeSnapshot(HDC hWindowDC)
{
    FreeSnapshot();
    const int w = m_nRight - m_nLeft, h = m_nBottom - m_nTop;
    if (w <= 0 || h <= 0)
        return;
    m_hSnapshot = ::CreateCompatibleBitmap(hWindowDC, w, h);
    m_hMemDC = ::CreateCompatibleDC(hWindowDC);
    // If just one of the two was created, FreeSnapshot releases it and RestoreSnapshot then does
    // nothing.
    if (!m_hSnapshot || !m_hMemDC) {
        FreeSnapshot();
        return;
    }
    m_hOldBitmap = ::SelectObject(m_hMemDC, m_hSnapshot);
    ::BitBlt(m_hMemDC, 0, 0, w, h, hWindowDC, m_nLeft, m_nTop, SRCCOPY);
}

void CTracelyTracker::RestoreSnapshot(HDC hDC)
{
    if (m_hMemDC)
        ::BitBlt(hDC, m_nLeft, m_nTop, m_nRight - m_nLeft, m_nBottom - m_nTop, m_hMemDC, 0, 0, SRCCOPY);
}

void CTracelyTracker::FreeSnapshot()
{
    if (m_hMemDC) {
        // GDI does not delete a bitmap that is still selected into a DC, so the old one is put
        // back and the DC deleted first.
        if (m_hOldBitmap)
            ::SelectObject(m_hMemDC, m_hOldBitmap);
        ::DeleteDC(m_hMemDC);
    }
    if (m_hSnapshot)
        ::DeleteObject(m_hSnapshot);
    m_hMemDC = nullptr;
    m_hSnapshot = nullptr;
    m_hOldBitmap = nullptr;
}
