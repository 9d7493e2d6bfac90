// Measuring and drawing of a subplot.
#include "TracelySubplot.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "Tracely.h"
#include "TracelyMoveRectTracker.h"
#include "TracelyBorder.h"
#include "TracelyBorderPropPage.h"
#include "TracelyCaptionPropPage.h"
#include "TracelyGraphPropPage.h"
#include "TracelyLegendPropPage.h"
#include "TracelyPropertySheet.h"

// Stores the four margins around the plot area and returns what the subplot needs beside it. The
// width covers the left margin alone, the height the top and bottom ones.
CSize CTracelySubplot::GetNeededSize(CDC* pDC)
{
    // A hidden X axis still leaves 20 pixels below the plot.
    m_nBottomMargin = m_xAxis.IsVisible() ? m_xAxis.GetNeededSize(pDC).cy : 20;
    m_nLeftMargin = m_yAxis.GetNeededSize(pDC).cx;
    m_nRightMargin = 20;
    m_nTopMargin = m_caption.GetNeededSize(pDC).cy;
    // Called for the legend's own measuring; its size is dropped because the legend lies over the
    // plot and takes no margin.
    m_legend.GetNeededSize(pDC);
    return CSize(m_nLeftMargin, m_nBottomMargin + m_nTopMargin);
}

// The order decides what covers what: the curves come after the axes, and the legend comes last,
// over everything else.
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
    // There is no break, so a later selected part overrides an earlier one.
    for (CTracelyObject* pPart : parts)
        if (pPart->IsSelected())
            label = pPart->GetPropertyLabel();
    return label;
}

// Lets the user drag the legend inside the subplot's rectangle; the call returns only when the
// drag is over.
void CTracelySubplot::DragLegend(CPoint point)
{
    if (!m_pGraph || !AfxGetSafeHwnd(m_pGraph))
        return;
    HCURSOR hOld = ::SetCursor(m_pGraph->GetModeCursor(CTracely::GM_MOVE));
    CTracelyMoveRectTracker tracker(m_rect, point, m_legend.GetRect());
    tracker.Run(m_pGraph, point.x, point.y);
    ::SetCursor(hOld);
    // Run's result is not needed: after a cancelled drag, or one that did not start, the tracker
    // still holds the legend's old rectangle.
    const CRect r = tracker.GetObjectRect();
    m_legend.SetRect(r.left, r.top, r.right, r.bottom);
}

BOOL CTracelySubplot::ShowProperty(CWnd* pParent)
{
    // The first selected part decides; parts without a sheet of their own yet give FALSE.
    if (m_caption.IsSelected())
        return m_caption.ShowProperty(pParent);
    // With a curve selected its own sheet opens; a click on the empty plot area opens the sheet
    // for the whole graph.
    if (m_dataSeries.IsSelected())
        return m_dataSeries.GetSelectedCurve() ? m_dataSeries.ShowProperty(pParent) : ShowGraphProperty(pParent);
    for (CTracelyAxis* pAxis : {&m_xAxis, &m_yAxis})
        if (pAxis->IsSelected()) {
            if (!pAxis->ShowProperty(pParent))
                return FALSE;
            // Accepted axis settings may change the scale, so the curves are fitted again; a
            // cancelled sheet skips this.
            FitCurves();
            return TRUE;
        }
    if (m_legend.IsSelected())
        return m_legend.ShowProperty(pParent);
    return FALSE;
}

// Fills four pages from the caption, plot area, legend and border, and writes them back only after
// OK. The sheet opens at the page remembered from the last accepted visit.
BOOL CTracelySubplot::ShowGraphProperty(CWnd* pParent)
{
    CTracelyPropertySheet sheet(CTracelyLanguage::LoadString(IDS_TRACELY_GRAPH_PROPERTIES), pParent,
                                (UINT)GetLastPage());
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CTracelyGraphPropPage graph;
    graph.m_backColor = m_dataSeries.GetBackColor();
    graph.m_pCurveList = m_dataSeries.GetCurveList();
    CTracelyCaptionPropPage caption;
    caption.m_bVisible = m_caption.IsVisible();
    caption.m_strText = m_caption.GetText();
    caption.m_color = m_caption.GetColor();
    caption.m_nFontHeight = m_caption.GetFontHeight();
    CTracelyLegendPropPage legend;
    legend.m_bVisible = m_legend.IsVisible();
    legend.m_bShadow = m_legend.GetShadow();
    legend.m_backColor = m_legend.GetBackColor();
    legend.m_frameColor = m_legend.GetFrameColor();
    legend.m_color = m_legend.GetColor();
    legend.m_nFontHeight = m_legend.GetFontHeight();
    CTracelyBorderPropPage border;
    // Without a border object its page is still added and shows its own defaults; the same test
    // below drops what was entered there.
    if (m_pBorder) {
        border.m_bVisible = m_pBorder->IsVisible();
        border.m_backColor = m_pBorder->GetBackColor();
        border.m_frameColor = m_pBorder->GetFrameColor();
    }
    sheet.AddPage(&graph);
    sheet.AddPage(&caption);
    sheet.AddPage(&legend);
    sheet.AddPage(&border);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    // Reached only after OK, so a cancelled sheet does not change the remembered page.
    SetLastPage(sheet.GetLastActiveIndex());
    m_dataSeries.SetBackColor(graph.m_backColor);
    m_caption.SetVisible(caption.m_bVisible);
    m_caption.SetText(caption.m_strText);
    m_caption.SetColor(caption.m_color);
    // SetFont also fixes the typeface, so it is called only for a new height; otherwise accepting
    // the sheet would replace the current font needlessly.
    if (caption.m_nFontHeight != m_caption.GetFontHeight())
        m_caption.SetFont(caption.m_nFontHeight, "Times New Roman");
    if (m_pBorder) {
        m_pBorder->SetVisible(border.m_bVisible);
        m_pBorder->SetBackColor(border.m_backColor);
        m_pBorder->SetFrameColor(border.m_frameColor);
    }
    m_legend.SetVisible(legend.m_bVisible);
    m_legend.SetBackColor(legend.m_backColor);
    m_legend.SetShadow(legend.m_bShadow);
    m_legend.SetColor(legend.m_color);
    if (legend.m_nFontHeight != m_legend.GetFontHeight())
        m_legend.SetFont(legend.m_nFontHeight, "Times New Roman");
    // Visibility and font height affect the legend's size, so the layout follows once they are all
    // set.
    m_legend.RecalcLayout();
    ShowAll();
    return TRUE;
}
