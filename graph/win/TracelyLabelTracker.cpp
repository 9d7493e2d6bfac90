/*
 * Drags a data label by letting it snap to its curve and repainting it over a saved picture of the
 * window.
 */
#include "TracelyLabelTracker.h"

#include "Tracely.h"
#include "TracelyDataLabel.h"

CTracelyLabelTracker::CTracelyLabelTracker(CRect bounds, CPoint start, CTracelyDataLabel* pLabel, CTracely* pWnd)
    : CTracelyTracker(bounds, start), m_pLabel(pLabel)
{
    m_pWnd = pWnd;
    if (HWND hWnd = pWnd ? AfxGetSafeHwnd(pWnd) : nullptr) {
        HDC hDC = ::GetDC(hWnd);
        if (pLabel) {
            CDC dc;
            dc.Attach(hDC);
            // Drawn before the snapshot is taken, so the ghost is part of the picture that each
            // restore brings back.
            pLabel->DrawGhost(&dc);
            dc.Detach();
        }
        TakeSnapshot(hDC);
        ::ReleaseDC(hWnd, hDC);
    }
}

CTracelyLabelTracker::~CTracelyLabelTracker() = default;

void CTracelyLabelTracker::DrawTracker(CDC* pDC)
{
    if (m_pLabel)
        m_pLabel->Draw(pDC);
}

void CTracelyLabelTracker::Track(CDC* pDC, int x, int y)
{
    if (!m_pLabel)
        return;
    const CPoint before = m_pLabel->GetAnchor();
    m_pLabel->SnapToCurve(x, y);
    m_nCurrentX = x;
    m_nCurrentY = y;
    // Moves that snap to the same anchor skip the repaint, which avoids needless flicker.
    if (m_pLabel->GetAnchor() != before) {
        RestoreSnapshot(AfxGetSafeHdc(pDC));
        DrawTracker(pDC);
    }
}
