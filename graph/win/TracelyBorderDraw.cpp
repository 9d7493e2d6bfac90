// Drawing of the graph's border.
#include "TracelyBorder.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "TracelyBorderPropPage.h"
#include "TracelyPropertySheet.h"

#include "TracelyTransform.h"
#include "ZeltBrushSelector.h"
#include "ZeltPenSelector.h"

void CTracelyBorder::Draw(CDC* pDC)
{
    if (!m_bVisible)
        return;
    HDC hDC = AfxGetSafeHdc(pDC);
    // Rectangle outlines with the current pen, so without a frame colour the pen takes the
    // background colour and no edge shows.
    CZeltPenSelector pen(hDC, m_bUseFrameColor ? m_frameColor : m_backColor);
    CZeltBrushSelector brush(hDC, m_backColor);
    // When selected, the selection frame is drawn in place of the plain rectangle, with the same
    // pen and brush.
    if (ShowsSelection())
        CTracelyTransform::DrawSelectionFrame(pDC, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, 0, 0);
    else
        ::Rectangle(hDC, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
}

CString CTracelyBorder::GetPropertyLabel() { return CTracelyLanguage::LoadString(IDS_TRACELY_BORDER_PROPERTIES); }

// Edits copies of the settings and writes them back only after OK. The page does not offer
// m_bUseFrameColor, so a new frame colour shows only while that flag is set.
BOOL CTracelyBorder::ShowProperty(CWnd* pParent)
{
    CTracelyPropertySheet sheet(GetPropertyLabel(), pParent, 0);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CTracelyBorderPropPage page;
    page.m_bVisible = m_bVisible;
    page.m_backColor = m_backColor;
    page.m_frameColor = m_frameColor;
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    m_bVisible = page.m_bVisible;
    m_backColor = page.m_backColor;
    m_frameColor = page.m_frameColor;
    return TRUE;
}
