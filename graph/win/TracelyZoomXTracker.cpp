/*
 * Draws a level line with a 50-pixel tick at each end, for a drag that may move only sideways.
 */
#include "TracelyZoomXTracker.h"

#include "ZeltPenSelector.h"

#include <algorithm>

CTracelyZoomXTracker::CTracelyZoomXTracker(CRect bounds, CPoint start) : CTracelyTracker(bounds, start) {}

CTracelyZoomXTracker::~CTracelyZoomXTracker() = default;

void CTracelyZoomXTracker::DrawTracker(CDC* pDC)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    // With a black pen the mode gives NOT(D XOR 0) = NOT D, so a second identical drawing restores
    // the picture.
    const int oldRop = ::SetROP2(hDC, R2_NOTXORPEN);
    {
        CZeltPenSelector pen(hDC, PS_SOLID, 1, 0x000000);
        ::MoveToEx(hDC, m_nStartX, m_nStartY - 25, nullptr);
        ::LineTo(hDC, m_nStartX, m_nStartY + 25);
        ::MoveToEx(hDC, m_nStartX, m_nStartY, nullptr);
        ::LineTo(hDC, m_nCurrentX, m_nCurrentY);
        ::MoveToEx(hDC, m_nCurrentX, m_nCurrentY - 25, nullptr);
        ::LineTo(hDC, m_nCurrentX, m_nCurrentY + 25);
    }
    ::SetROP2(hDC, oldRop);
}

void CTracelyZoomXTracker::Track(CDC* pDC, int x, int y)
{
    (void)y;
    x = std::min(std::max(x, m_nLeft + 1), m_nRight - 2);
    // Passing the start y on keeps the line level wherever the mouse goes.
    CTracelyTracker::Track(pDC, x, m_nStartY);
}
