// Drawing of a curve: markers, the line and the selection handles.
#include "TracelyPlotData.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "TracelyCurveDataPropPage.h"
#include "TracelyCurvePropPage.h"
#include "TracelyPropertySheet.h"
#include "TracelySubplot.h"

#include <cmath>

#include "ZeltBrushSelector.h"
#include "ZeltPenSelector.h"

// Paints in layers, later ones on top: markers, then the curve, then the selection handles. Each
// layer has its own block so that its pen selector ends before the next begins.
void CTracelyPlotData::Draw(CDC* pDC, CTracelyTransform* pTransform)
{
    if (!m_bVisible || m_display.empty() || !pTransform)
        return;
    HDC hDC = AfxGetSafeHdc(pDC);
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
    if (ShowsSelection()) {
        // With a black pen and brush this mode inverts the pixels beneath, so the handles appear
        // as the inverse of whatever the curve and background show there.
        const int oldRop = ::SetROP2(hDC, R2_NOTXORPEN);
        CZeltPenSelector pen(hDC, 0x000000);
        CZeltBrushSelector brush(hDC, 0x000000);
        for (const CTracelyPoint& p : m_display)
            CTracelyTransform::DrawHandle(pDC, pTransform->ToScreenX(p.GetX()), pTransform->ToScreenY(p.GetY()), 8);
        ::SetROP2(hDC, oldRop);
    }
}

CString CTracelyPlotData::GetPropertyLabel() { return CTracelyLanguage::LoadString(IDS_TRACELY_CURVE_PROPERTIES); }

// Copies the curve's settings into two local pages, runs the sheet and copies them back only after
// OK. The pages hold their own values, so Cancel leaves the curve as it was.
BOOL CTracelyPlotData::ShowProperty(CWnd* pParent)
{
    CTracelyPropertySheet sheet(GetPropertyLabel(), pParent, 0);
    // There is no Apply button because the values are read back only once DoModal has returned.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CTracelyCurvePropPage look;
    look.m_bSmoothing = m_bSmoothing;
    look.m_strName = m_strText;
    look.m_color = m_color;
    look.m_tableColor = m_tableColor;
    look.m_nLineType = m_nLineType;
    look.m_nLineWidth = m_nLineWidth;
    look.m_bShowMarkers = m_bShowMarkers;
    look.m_nMarkerType = m_nMarkerType;
    look.m_nMarkerSize = m_nMarkerSize;
    CTracelyCurveDataPropPage info;
    // On a logarithmic axis the limits are held as powers of ten: a stored 2 is shown as 100. A
    // curve without an owner or subplot shows its limits unconverted.
    double x0 = m_xMin, x1 = m_xMax, y0 = m_yMin, y1 = m_yMax;
    if (CTracelySubplot* pSubplot = m_pOwner ? m_pOwner->GetOwner() : nullptr) {
        // Extents of a logarithmic axis are shown as data values.
        if (pSubplot->GetXAxis()->IsLog()) {
            x0 = std::pow(10.0, x0);
            x1 = std::pow(10.0, x1);
        }
        if (pSubplot->GetYAxis()->IsLog()) {
            y0 = std::pow(10.0, y0);
            y1 = std::pow(10.0, y1);
        }
    }
    info.m_fXMin = (float)x0;
    info.m_fXMax = (float)x1;
    info.m_fYMin = (float)y0;
    info.m_fYMax = (float)y1;
    sheet.AddPage(&look);
    sheet.AddPage(&info);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    // The interpolator is rebuilt only when the smoothing choice changed, and after the new flag
    // is stored. The other settings copied here are plain values that Draw reads, or the name.
    if (look.m_bSmoothing != m_bSmoothing) {
        m_bSmoothing = look.m_bSmoothing;
        BuildInterpolator();
    }
    m_strText = look.m_strName;
    m_color = look.m_color;
    m_nLineType = look.m_nLineType;
    m_nLineWidth = look.m_nLineWidth;
    m_bShowMarkers = look.m_bShowMarkers;
    m_nMarkerType = look.m_nMarkerType;
    m_nMarkerSize = look.m_nMarkerSize;
    // TRUE means that OK was pressed, not that a value differs.
    return TRUE;
}
