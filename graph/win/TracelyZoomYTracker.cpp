/*
 * Draws an upright line with a 50-pixel tick at each end, for a drag that may move only up or
 * down.
 */
#include "TracelyZoomYTracker.h"

#include "ZeltPenSelector.h"

#include <algorithm>

CTracelyZoomYTracker::CTracelyZoomYTracker(CRect bounds, CPoint start) : CTracelyTracker(bounds, start) {}

CTracelyZoomYTracker::~CTracelyZoomYTracker() = default;

void CTracelyZoomYTracker::DrawTracker(CDC* pDC)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    // Black inverts the pixels beneath, so both ticks cancel out while the start and current
    // points coincide.
    const int oldRop = ::SetROP2(hDC, R2_NOTXORPEN);
    {
        CZeltPenSelector pen(hDC, PS_SOLID, 1, 0x000000);
        ::MoveToEx(hDC, m_nStartX - 25, m_nStartY, nullptr);
        ::LineTo(hDC, m_nStartX + 25, m_nStartY);
        ::MoveToEx(hDC, m_nStartX, m_nStartY, nullptr);
        ::LineTo(hDC, m_nCurrentX, m_nCurrentY);
        ::MoveToEx(hDC, m_nCurrentX - 25, m_nCurrentY, nullptr);
        ::LineTo(hDC, m_nCurrentX + 25, m_nCurrentY);
    }
    ::SetROP2(hDC, oldRop);
}

void CTracelyZoomYTracker::Track(CDC* pDC, int x, int y)
{
    (void)x;
    // With edges at 0 and 200, a y of 250 becomes 198. In an area under three pixels high the
    // upper limit wins.
    y = std::min(std::max(y, m_nTop + 1), m_nBottom - 2);
    CTracelyTracker::Track(pDC, m_nStartX, y);
}
