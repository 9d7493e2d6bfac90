// Drawing of the graph's border.
#include "TracelyBorder.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"

#include "TracelyTransform.h"
#include "ZeltBrushSelector.h"
#include "ZeltPenSelector.h"

void CTracelyBorder::Draw(CDC* pDC)
{
    if (!m_bVisible)
        return;
    HDC hDC = pDC->GetSafeHdc();
    CZeltPenSelector pen(hDC, m_bUseFrameColor ? m_frameColor : m_backColor);
    CZeltBrushSelector brush(hDC, m_backColor);
    if (m_bSelected)
        CTracelyTransform::DrawSelectionFrame(pDC, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, 0, 0);
    else
        ::Rectangle(hDC, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
}

CString CTracelyBorder::GetPropertyLabel() { return CTracelyLanguage::LoadString(IDS_TRACELY_BORDER_PROPERTIES); }
