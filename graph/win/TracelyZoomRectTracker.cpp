/*
 * Draws a dotted rectangle from the start point to the current one by inverting the screen, so
 * drawing it again at the same place erases it.
 */
#include "TracelyZoomRectTracker.h"

#include "ZeltPenSelector.h"

#include <algorithm>

CTracelyZoomRectTracker::CTracelyZoomRectTracker(CRect bounds, CPoint start) : CTracelyTracker(bounds, start) {}

CTracelyZoomRectTracker::~CTracelyZoomRectTracker() = default;

void CTracelyZoomRectTracker::DrawTracker(CDC* pDC)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    const int oldRop = ::SetROP2(hDC, R2_NOTXORPEN);
    // White is neutral in this mode, NOT(D XOR 1) = D, so gaps filled with the background colour
    // leave the picture as it was.
    const COLORREF oldBack = ::SetBkColor(hDC, 0xFFFFFF);
    {
        CZeltPenSelector pen(hDC, PS_SOLID, 1, 0x000000);
        pen.SetLineType(2, 1, 0x000000);
        ::Rectangle(hDC, m_nStartX, m_nStartY, m_nCurrentX, m_nCurrentY);
    }
    ::SetBkColor(hDC, oldBack);
    ::SetROP2(hDC, oldRop);
}

void CTracelyZoomRectTracker::Track(CDC* pDC, int x, int y)
{
    // With edges at 10 and 110, x stays within 11 to 108.
    x = std::min(std::max(x, m_nLeft + 1), m_nRight - 2);
    y = std::min(std::max(y, m_nTop + 1), m_nBottom - 2);
    CTracelyTracker::Track(pDC, x, y);
}
