// Measuring and drawing of a subplot.
#include "TracelySubplot.h"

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
