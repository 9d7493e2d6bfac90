// Measuring and drawing of a subplot.
#include "TracelySubplot.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "Tracely.h"
#include "TracelyMoveRectTracker.h"

CSize CTracelySubplot::GetNeededSize(CDC* pDC)
{
    m_nBottomMargin = m_xAxis.IsVisible() ? m_xAxis.GetNeededSize(pDC).cy : 20;
    m_nLeftMargin = m_yAxis.GetNeededSize(pDC).cx;
    m_nRightMargin = 20;
    m_nTopMargin = m_caption.GetNeededSize(pDC).cy;
    m_legend.GetNeededSize(pDC);
    return CSize(m_nLeftMargin, m_nBottomMargin + m_nTopMargin);
}

void CTracelySubplot::Draw(CDC* pDC)
{
    m_caption.Draw(pDC);
    m_dataSeries.Draw(pDC);
    m_xAxis.Draw(pDC);
    m_yAxis.Draw(pDC);
    m_dataSeries.DrawCurves(pDC);
    m_legend.Draw(pDC);
}

CString CTracelySubplot::GetPropertyLabel()
{
    // The last selected part in the order caption, plot area, X axis, Y axis, legend.
    CString label;
    CTracelyObject* parts[] = {&m_caption, &m_dataSeries, &m_xAxis, &m_yAxis, &m_legend};
    for (CTracelyObject* pPart : parts)
        if (pPart->IsSelected())
            label = pPart->GetPropertyLabel();
    return label;
}

void CTracelySubplot::DragLegend(CPoint point)
{
    if (!m_pGraph || !m_pGraph->GetSafeHwnd())
        return;
    HCURSOR hOld = ::SetCursor(m_pGraph->GetModeCursor(CTracely::GM_MOVE));
    CTracelyMoveRectTracker tracker(m_rect, point, m_legend.GetRect());
    tracker.Run(m_pGraph, point.x, point.y);
    ::SetCursor(hOld);
    const CRect r = tracker.GetObjectRect();
    m_legend.SetRect(r.left, r.top, r.right, r.bottom);
}

BOOL CTracelySubplot::ShowProperty(CWnd* pParent)
{
    // The first selected part decides; parts without a sheet of their own yet give FALSE.
    if (m_caption.IsSelected())
        return m_caption.ShowProperty(pParent);
    if (m_dataSeries.IsSelected())
        return m_dataSeries.ShowProperty(pParent);
    for (CTracelyAxis* pAxis : {&m_xAxis, &m_yAxis})
        if (pAxis->IsSelected()) {
            if (!pAxis->ShowProperty(pParent))
                return FALSE;
            FitCurves();
            return TRUE;
        }
    if (m_legend.IsSelected())
        return m_legend.ShowProperty(pParent);
    return FALSE;
}
