/*
 * Turns the stream of mouse moves into one hover start and one hover end. OnMouseMove asks Windows
 * for a leave notification from the window under the pointer, and OnMouseOut accepts a leave only
 * from that window; both redraw the control through ApplyFlags. Init has to supply the handle
 * first, because both return FALSE while it is null.
 */
#include "ZeltMouseManager.h"

CZeltMouseManager::CZeltMouseManager() : m_hWnd(nullptr), m_hWndTrack(nullptr), m_wFlags(0), m_bMouseOver(FALSE) {}

CZeltMouseManager::CZeltMouseManager(const CZeltMouseManager& other) = default;

CZeltMouseManager& CZeltMouseManager::operator=(const CZeltMouseManager& other) = default;

CZeltMouseManager::~CZeltMouseManager() = default;

void CZeltMouseManager::Init(HWND hWnd, WORD wFlags)
{
    m_hWnd = hWnd;
    m_wFlags = wFlags;
}

void CZeltMouseManager::ApplyFlags()
{
    if (m_wFlags & MM_INVALIDATE)
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    if (m_wFlags & MM_FRAMECHANGED)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZeltMouseManager::TrackLeave(HWND hWnd, DWORD dwFlags)
{
    TRACKMOUSEEVENT tme = {};
    tme.cbSize = sizeof(tme);
    tme.dwFlags = dwFlags;
    tme.hwndTrack = hWnd;
    ::TrackMouseEvent(&tme);
}

BOOL CZeltMouseManager::OnMouseMove(HWND hWnd)
{
    if (!m_hWnd)
        return FALSE;
    if (!hWnd)
        hWnd = m_hWnd;
    if (m_bMouseOver) {
        // Crossing to another window, such as a child, keeps the hover state and only moves the
        // leave request, so the control is not redrawn.
        if (hWnd != m_hWndTrack) {
            TrackLeave(m_hWndTrack, TME_CANCEL | TME_LEAVE);
            m_hWndTrack = hWnd;
            TrackLeave(m_hWndTrack, TME_LEAVE);
        }
        return FALSE;
    }
    m_bMouseOver = TRUE;
    ApplyFlags();
    m_hWndTrack = hWnd;
    TrackLeave(m_hWndTrack, TME_LEAVE);
    return TRUE;
}

BOOL CZeltMouseManager::OnMouseOut(HWND hWnd)
{
    if (!m_hWnd)
        return FALSE;
    if (!hWnd)
        hWnd = m_hWnd;
    // A leave from a window that is no longer tracked must not end the hover.
    if (hWnd != m_hWndTrack)
        return FALSE;
    m_bMouseOver = FALSE;
    ApplyFlags();
    return TRUE;
}

BOOL CZeltMouseManager::MouseOver() const { return m_bMouseOver; }
