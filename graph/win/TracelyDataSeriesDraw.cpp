// Drawing of the plot area and its curves.
#include "TracelyDataSeries.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"

#include "ZeltBrushSelector.h"
#include "ZeltPenSelector.h"

// Fills the plot rectangle and outlines it, with a 2-wide border instead of 1 while the selection
// is shown. The curves are not painted here but in DrawCurves, which has to come later or this
// fill would cover them.
void CTracelyDataSeries::Draw(CDC* pDC)
{
    if (!m_pOwner || !m_bVisible)
        return;
    HDC hDC = AfxGetSafeHdc(pDC);
    CZeltPenSelector pen(hDC, PS_SOLID, ShowsSelection() ? 2 : 1, m_color);
    CZeltBrushSelector brush(hDC, m_backColor);
    ::Rectangle(hDC, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
}

void CTracelyDataSeries::DrawCurves(CDC* pDC)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    RECT clip = {0, 0, 0, 0};
    ::GetClipBox(hDC, &clip);
    // Curves may run beyond a zoomed plot, so drawing is limited to m_rect. SelectClipRgn keeps a
    // copy, which is why the region can be deleted at once.
    HRGN hPlot = ::CreateRectRgn(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    ::SelectClipRgn(hDC, hPlot);
    ::DeleteObject(hPlot);
    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);
    if (m_pOwner && !m_curves.IsEmpty()) {
        for (POSITION pos = m_curves.GetHeadPosition(); pos;)
            static_cast<CTracelyPlotData*>(m_curves.GetNext(pos))->Draw(pDC, &m_transform);
    }
    ::SetBkMode(hDC, oldMode);
    // Gives the caller back the bounding box saved above as its clip.
    HRGN hOld = ::CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
    ::SelectClipRgn(hDC, hOld);
    ::DeleteObject(hOld);
}

CString CTracelyDataSeries::GetPropertyLabel()
{
    if (m_pSelectedCurve)
        return m_pSelectedCurve->GetPropertyLabel();
    return CTracelyLanguage::LoadString(IDS_TRACELY_GRAPH_PROPERTIES);
}

// FALSE stands both for no selected curve and for a curve whose own dialog answered FALSE.
BOOL CTracelyDataSeries::ShowProperty(CWnd* pParent)
{
    return m_pSelectedCurve ? m_pSelectedCurve->ShowProperty(pParent) : FALSE;
}
