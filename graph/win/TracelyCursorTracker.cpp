/*
 * Snaps the mouse to the nearest point of a curve and draws a cross and a two-line read-out there.
 * The constructor takes a snapshot of the window, and Track restores it before each new drawing,
 * so old marks disappear without a repaint. Track prepares the position and both texts, which
 * DrawTracker then uses.
 */
#include "TracelyCursorTracker.h"

#include "Tracely.h"
#include "TracelyAxis.h"
#include "TracelyFontSelector.h"
#include "TracelyPlotData.h"
#include "TracelySubplot.h"
#include "ZeltBrushSelector.h"
#include "ZeltPenSelector.h"

#include <algorithm>
#include <cmath>

CTracelyCursorTracker::CTracelyCursorTracker(CRect bounds, CPoint start, CTracelyPlotData* pCurve, CTracely* pWnd)
    : CTracelyTracker(bounds, start), m_pCurve(pCurve)
{
    m_pWnd = pWnd;
    if (HWND hWnd = pWnd ? AfxGetSafeHwnd(pWnd) : nullptr) {
        HDC hDC = ::GetDC(hWnd);
        TakeSnapshot(hDC);
        ::ReleaseDC(hWnd, hDC);
    }
}

CTracelyCursorTracker::~CTracelyCursorTracker() = default;

void CTracelyCursorTracker::Track(CDC* pDC, int x, int y)
{
    CTracelyDataSeries* pSeries = m_pCurve ? m_pCurve->GetOwner() : nullptr;
    CTracelySubplot* pSubplot = pSeries ? pSeries->GetOwner() : nullptr;
    if (!m_pWnd || !pSubplot)
        return;
    const CRect P = pSeries->GetRect();
    // Only x is limited to the series rectangle, so moving past its side keeps tracking at the
    // edge.
    x = std::min(std::max(x, (int)P.left), (int)P.right);
    double X = 0.0, Y = 0.0;
    if (m_pCurve->FindNearestPoint(CPoint(x, y), pSeries->GetTransform(), &X, &Y) != 1)
        return;
    const CPoint screen = pSeries->GetTransform()->ToScreen(X, Y);
    // A nearest point can lie outside the visible area, for example on a zoomed curve. The
    // previous cursor then stays as it is.
    if (screen.x < P.left || screen.x > P.right || screen.y < P.top || screen.y > P.bottom)
        return;
    m_value = CTracelyPoint(X, Y);
    CTracelyAxis* pX = pSubplot->GetXAxis();
    CTracelyAxis* pY = pSubplot->GetYAxis();
    const int dX = CTracelyAxis::GetDecimals(pX->GetMinorStep());
    const int dY = CTracelyAxis::GetDecimals(pY->GetMinorStep());
    m_strXLine = pX->GetName() + " = " + CTracelyAxis::FormatValue(pX->ToDisplay(X), dX, TRUE);
    m_strYLine = pY->GetName() + " = " + CTracelyAxis::FormatValue(pY->ToDisplay(Y), dY, FALSE);
    // Redrawing is skipped while the snapped pixel stays the same, which avoids flicker; the value
    // and texts above are refreshed anyway.
    if (screen.x != m_nCurrentX || screen.y != m_nCurrentY) {
        m_nCurrentX = screen.x;
        m_nCurrentY = screen.y;
        // The restore must come before the drawing, otherwise it would wipe out the new cross.
        RestoreSnapshot(AfxGetSafeHdc(pDC));
        DrawTracker(pDC);
    }
}

void CTracelyCursorTracker::DrawTracker(CDC* pDC)
{
    if (!m_pWnd || !m_pCurve || m_strXLine.IsEmpty() || m_strYLine.IsEmpty())
        return;
    HDC hDC = AfxGetSafeHdc(pDC);
    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF oldText = ::SetTextColor(hDC, 0x000000);
    {
        CTracelyFontSelector font(hDC, 16, "Times New Roman", 0);
        const CString& longer = m_strXLine.GetLength() > m_strYLine.GetLength() ? m_strXLine : m_strYLine;
        SIZE size = {0, 0};
        ::GetTextExtentPoint32A(hDC, longer, longer.GetLength(), &size);
        const int w = size.cx, h = size.cy;
        // The box sits up and right of the point, with a margin of 5 around the text. At (100,
        // 200) with w 80 and h 16 it spans 105 to 195 across and 153 to 195 down.
        int left = m_nCurrentX + 5, right = left + w + 10, bottom = m_nCurrentY - 5, top = bottom - 2 * h - 10;
        if (right > m_nRight) {
            right = m_nRight;
            left = right - w - 10;
        }
        // The box moves down by the overshoot and keeps its height: with a top limit of 170, the
        // box from 153 to 195 becomes 170 to 212.
        if (top < m_nTop) {
            bottom += m_nTop - top;
            top = m_nTop;
        }
        CZeltPenSelector pen(hDC, PS_SOLID, 1, 0x000000);
        {
            CZeltBrushSelector brush(hDC, 0xFFFFFF);
            ::Rectangle(hDC, left, top, right, bottom);
        }
        ::TextOutA(hDC, left + 5, top + 5, m_strXLine, m_strXLine.GetLength());
        ::TextOutA(hDC, left + 5, top + 5 + h, m_strYLine, m_strYLine.GetLength());
        ::MoveToEx(hDC, m_nCurrentX - 10, m_nCurrentY, nullptr);
        ::LineTo(hDC, m_nCurrentX + 10, m_nCurrentY);
        ::MoveToEx(hDC, m_nCurrentX, m_nCurrentY - 10, nullptr);
        ::LineTo(hDC, m_nCurrentX, m_nCurrentY + 10);
    }
    ::SetTextColor(hDC, oldText);
    ::SetBkMode(hDC, oldMode);
}
