// Measuring and drawing of a subplot's legend.
#include "TracelyLegend.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "TracelyLegendPropPage.h"
#include "TracelyPropertySheet.h"

#include "TracelyFontSelector.h"
#include "TracelyPlotData.h"
#include "TracelyTransform.h"
#include "ZeltBrushSelector.h"
#include "ZeltPenSelector.h"

#include <algorithm>

// Measures the names of the visible curves in the legend's normal font, lets SetSizeFromNames turn
// them into a size, and reads that size back from m_rect.
CSize CTracelyLegend::GetNeededSize(CDC* pDC)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    CTracelyFontSelector font(hDC, (HFONT)m_font.GetSafeHandle());
    // Widest name, tallest name and number of rows. Names of 40x16 and 60x14 give 60, 16 and 2;
    // with no visible curve the values stay 0, 10 and 0.
    int a = 0, b = 10, n = 0;
    for (POSITION pos = m_curves.GetHeadPosition(); pos;) {
        CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(m_curves.GetNext(pos));
        if (!pCurve->IsVisible())
            continue;
        const CString name = pCurve->GetText();
        SIZE size = {0, 0};
        ::GetTextExtentPoint32A(hDC, (LPCTSTR)name, name.GetLength(), &size);
        a = std::max(a, (int)size.cx);
        b = std::max(b, (int)size.cy);
        ++n;
    }
    SetSizeFromNames(a, b, n);
    return CSize(m_rect.Width(), m_rect.Height());
}

void CTracelyLegend::Draw(CDC* pDC)
{
    if (m_curves.IsEmpty() || !m_bVisible)
        return;
    // A legend whose curves are all hidden paints nothing, not even its frame.
    BOOL anyVisible = FALSE;
    for (POSITION pos = m_curves.GetHeadPosition(); pos && !anyVisible;)
        anyVisible = static_cast<CTracelyPlotData*>(m_curves.GetNext(pos))->IsVisible();
    if (!anyVisible)
        return;
    HDC hDC = AfxGetSafeHdc(pDC);
    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF oldColor = ::SetTextColor(hDC, m_color);
    {
        CTracelyFontSelector font(hDC, (HFONT)m_font.GetSafeHandle());
        // The shadow comes first, shifted by 4 each way, so the panel painted next covers all but
        // a strip at the right and bottom.
        if (m_bShadow) {
            CZeltPenSelector pen(hDC, 0x808080);
            CZeltBrushSelector brush(hDC, 0x808080);
            ::Rectangle(hDC, m_rect.left + 4, m_rect.top + 4, m_rect.right + 4, m_rect.bottom + 4);
        }
        {
            CZeltPenSelector pen(hDC, m_frameColor);
            CZeltBrushSelector brush(hDC, m_backColor);
            if (ShowsSelection())
                CTracelyTransform::DrawSelectionFrame(pDC, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, 0, 0);
            else
                ::Rectangle(hDC, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
        }
        SIZE space = {0, 0};
        ::GetTextExtentPoint32A(hDC, " ", 1, &space);
        // Row height from the legend font, at least 10, the same minimum GetNeededSize starts
        // from.
        const int r = std::max((int)space.cy, 10);
        // y is the middle line of a row. With r = 16 the first row lies at top + 11, and the next
        // one 19 lower, at top + 30.
        int y = m_rect.top + r / 2 + 3;
        for (POSITION pos = m_curves.GetHeadPosition(); pos;) {
            CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(m_curves.GetNext(pos));
            // Hidden curves are skipped without advancing y, so the visible rows close up.
            if (!pCurve->IsVisible())
                continue;
            const COLORREF color = pCurve->GetColor();
            {
                CZeltPenSelector pen(hDC, color);
                // A selected curve's sample is drawn at twice its width, for example 4 instead of
                // 2.
                pen.SetLineType(pCurve->GetLineType(), pCurve->GetLineWidth() * (pCurve->ShowsSelection() ? 2 : 1),
                                color);
                ::MoveToEx(hDC, m_rect.left + 3, y, nullptr);
                ::LineTo(hDC, m_rect.left + 35, y);
            }
            if (pCurve->GetShowMarkers()) {
                CZeltPenSelector pen(hDC, color);
                // 19 is the middle of the sample line, which runs from 3 to 35.
                CTracelyTransform::DrawMarker(pDC, m_rect.left + 19, y, pCurve->GetMarkerType(), 10);
            }
            // Bold marks the selected curve. The selector ends with each pass, which restores the
            // legend font before the next row; neither font is deleted, since the legend owns
            // both.
            CTracelyFontSelector nameFont(hDC, pCurve->ShowsSelection() ? (HFONT)m_boldFont.GetSafeHandle()
                                                                    : (HFONT)m_font.GetSafeHandle());
            const CString name = pCurve->GetText();
            // The box reaches r above and below y, so vertical centring puts the name level with
            // its sample line. DT_NOCLIP lets a name that is too long run past the right edge.
            RECT box = {m_rect.left + 38, y - r, m_rect.right, y + r};
            ::DrawTextA(hDC, (LPCTSTR)name, name.GetLength(), &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
            y += r + 3;
        }
    }
    ::SetTextColor(hDC, oldColor);
    ::SetBkMode(hDC, oldMode);
}

CString CTracelyLegend::GetPropertyLabel() { return CTracelyLanguage::LoadString(IDS_TRACELY_LEGEND_PROPERTIES); }

// The page works on copies of the legend's settings. They are written back only after OK, so
// cancelling leaves the legend as it was and returns FALSE.
BOOL CTracelyLegend::ShowProperty(CWnd* pParent)
{
    CTracelyPropertySheet sheet(GetPropertyLabel(), pParent, 0);
    // Removes the Apply button, as values are taken over only once the sheet has closed.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CTracelyLegendPropPage page;
    page.m_bVisible = m_bVisible;
    page.m_bShadow = m_bShadow;
    page.m_backColor = m_backColor;
    page.m_frameColor = m_frameColor;
    page.m_color = m_color;
    page.m_nFontHeight = GetFontHeight();
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    m_bVisible = page.m_bVisible;
    m_bShadow = page.m_bShadow;
    m_backColor = page.m_backColor;
    m_frameColor = page.m_frameColor;
    m_color = page.m_color;
    // The font is rebuilt only for a new height; a change of colour alone keeps the present one.
    if (page.m_nFontHeight != GetFontHeight())
        SetFont(page.m_nFontHeight, "Times New Roman");
    // Comes last, because a new font height alters the room the names need.
    RecalcLayout();
    return TRUE;
}
