/*
 * Drags the outline of a rectangle with the pointer and keeps it inside the bounds. The base
 * class's Run loop feeds pointer positions to Track, which clamps them before the base redraws,
 * and calls OnEnd when the button is released or the drag is cancelled. The object's corners stay
 * at their starting place during the drag, and the offset from start to current point is added on
 * drawing.
 */
#include "TracelyMoveRectTracker.h"

#include "ZeltPenSelector.h"

#include <cstdlib>

CTracelyMoveRectTracker::CTracelyMoveRectTracker(CRect bounds, CPoint start, CRect object)
    : CTracelyTracker(bounds, start), m_nObjLeft(object.left), m_nObjTop(object.top), m_nObjRight(object.right),
      m_nObjBottom(object.bottom)
{
}

CTracelyMoveRectTracker::~CTracelyMoveRectTracker() = default;

void CTracelyMoveRectTracker::DrawTracker(CDC* pDC)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    const int dx = m_nCurrentX - m_nStartX, dy = m_nCurrentY - m_nStartY;
    // Drawing the same outline twice in this mode restores the pixels, which the base's Track
    // relies on to erase it.
    const int oldRop = ::SetROP2(hDC, R2_NOTXORPEN);
    HGDIOBJ oldBrush = ::SelectObject(hDC, ::GetStockObject(HOLLOW_BRUSH));
    {
        CZeltPenSelector pen(hDC, PS_SOLID, 1, 0x000000);
        pen.SetLineType(2, 1, 0x000000);
        ::Rectangle(hDC, m_nObjLeft + dx, m_nObjTop + dy, m_nObjRight + dx, m_nObjBottom + dy);
    }
    ::SelectObject(hDC, oldBrush);
    ::SetROP2(hDC, oldRop);
}

void CTracelyMoveRectTracker::Track(CDC* pDC, int x, int y)
{
    // Limits the pointer so the box stops at the edge. With the object's left at 40, start 50 and
    // bounds left 10, x = 5 would put the box at -5, so x becomes 10 - 40 + 50 = 20 and the box
    // lands on 10.
    if (m_nObjLeft + x - m_nStartX < m_nLeft)
        x = m_nLeft - m_nObjLeft + m_nStartX;
    // The right and bottom bounds are exclusive, so the last usable pixel is one less.
    if (m_nObjRight + x - m_nStartX > m_nRight - 1)
        x = m_nRight - 1 - m_nObjRight + m_nStartX;
    if (m_nObjTop + y - m_nStartY < m_nTop)
        y = m_nTop - m_nObjTop + m_nStartY;
    if (m_nObjBottom + y - m_nStartY > m_nBottom - 1)
        y = m_nBottom - 1 - m_nObjBottom + m_nStartY;
    CTracelyTracker::Track(pDC, x, y);
}

BOOL CTracelyMoveRectTracker::OnEnd(BOOL bAccepted)
{
    // A cancelled drag leaves the corners untouched, so GetObjectRect still gives the old place.
    if (!bAccepted)
        return FALSE;
    const int dx = m_nCurrentX - m_nStartX, dy = m_nCurrentY - m_nStartY;
    m_nObjLeft += dx;
    m_nObjRight += dx;
    m_nObjTop += dy;
    m_nObjBottom += dy;
    // The corners have already moved here; the result merely tells a click with a small jitter
    // from a real drag.
    if (std::abs(dx) <= ::GetSystemMetrics(SM_CXDRAG) && std::abs(dy) <= ::GetSystemMetrics(SM_CYDRAG))
        return 0;
    return TRUE;
}
