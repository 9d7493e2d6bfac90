/*
 * Pans the graph live while the base class's loop runs: each Track call moves the graph by the
 * step since the last position and repaints at once. No outline is drawn, so DrawTracker stays the
 * base's empty one.
 */
#include "TracelyPanTracker.h"

#include "Tracely.h"

CTracelyPanTracker::CTracelyPanTracker(CRect bounds, CPoint start, CTracely* pGraph)
    : CTracelyTracker(bounds, start), m_pGraph(pGraph)
{
    m_pWnd = pGraph;
}

CTracelyPanTracker::~CTracelyPanTracker() = default;

void CTracelyPanTracker::Track(CDC*, int x, int y)
{
    if (x == m_nCurrentX && y == m_nCurrentY)
        return;
    if (m_pGraph) {
        // The step is relative to the previous position, not the start: moving from 10 to 13 to 15
        // passes 3, then 2. Hence the current point must be updated below after each move.
        m_pGraph->Move(CPoint(x - m_nCurrentX, y - m_nCurrentY));
        m_pGraph->UpdateDataLabels();
        if (HWND hWnd = AfxGetSafeHwnd(m_pGraph)) {
            const RECT bounds = {m_nLeft, m_nTop, m_nRight, m_nBottom};
            ::InvalidateRect(hWnd, &bounds, FALSE);
            ::UpdateWindow(hWnd);
        }
    }
    m_nCurrentX = x;
    m_nCurrentY = y;
}
