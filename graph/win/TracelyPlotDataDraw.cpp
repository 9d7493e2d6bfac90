// Drawing of a curve: markers, the line and the selection handles.
#include "TracelyPlotData.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"

#include "ZeltBrushSelector.h"
#include "ZeltPenSelector.h"

void CTracelyPlotData::Draw(CDC* pDC, CTracelyTransform* pTransform)
{
    if (!m_bVisible || m_display.empty() || !pTransform)
        return;
    HDC hDC = pDC->GetSafeHdc();
    if (m_bShowMarkers) {
        CZeltPenSelector pen(hDC, m_color);
        for (const CTracelyPoint& p : m_display)
            CTracelyTransform::DrawMarker(pDC, pTransform->ToScreenX(p.GetX()), pTransform->ToScreenY(p.GetY()),
                                          m_nMarkerType, m_nMarkerSize);
    }
    {
        CZeltPenSelector pen(hDC, m_color);
        pen.SetLineType(m_nLineType, m_nLineWidth, m_color);
        if (m_pInterpolator)
            m_pInterpolator->Draw(pDC, pTransform);
    }
    if (m_bSelected) {
        const int oldRop = ::SetROP2(hDC, R2_NOTXORPEN);
        CZeltPenSelector pen(hDC, 0x000000);
        CZeltBrushSelector brush(hDC, 0x000000);
        for (const CTracelyPoint& p : m_display)
            CTracelyTransform::DrawHandle(pDC, pTransform->ToScreenX(p.GetX()), pTransform->ToScreenY(p.GetY()), 8);
        ::SetROP2(hDC, oldRop);
    }
}

CString CTracelyPlotData::GetPropertyLabel() { return CTracelyLanguage::LoadString(IDS_TRACELY_CURVE_PROPERTIES); }
