// Measuring and drawing of an axis.
#include "TracelyAxis.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "TracelyAxisGridPropPage.h"
#include "TracelyAxisPropPage.h"
#include "TracelyAxisTicksPropPage.h"
#include "TracelyPropertySheet.h"

#include "TracelyFontSelector.h"
#include "TracelyTransform.h"
#include "ZeltPenSelector.h"

#include <algorithm>

namespace {

// Measures with the font now selected into hDC, so callers select theirs first.
SIZE TextSize(HDC hDC, const CString& text)
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(hDC, (LPCTSTR)text, text.GetLength(), &size);
    return size;
}

// DT_NOCLIP lets text run past the box, which therefore sets the alignment and does not limit the
// length.
void DrawBoxText(HDC hDC, const CString& text, int left, int top, int right, int bottom, UINT format)
{
    RECT r = {left, top, right, bottom};
    ::DrawTextA(hDC, (LPCTSTR)text, text.GetLength(), &r, format | DT_SINGLELINE | DT_NOCLIP);
}

} // namespace

// Gives only the size across the axis and leaves the other at 0. A horizontal axis needs two text
// lines, each with a quarter-line gap: cy = 16 gives 2 * (16 + 4) = 40. A vertical one needs its
// widest tick label, a quarter-line gap and two line heights: a label width of 30 gives 30 + 4 +
// 32 = 66.
CSize CTracelyAxis::GetNeededSize(CDC* pDC)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    CTracelyFontSelector font(hDC, (HFONT)m_font.GetSafeHandle());
    const int cy = TextSize(hDC, " ").cy;
    if (!IsVertical())
        return CSize(0, 2 * (cy + cy / 4));
    int w = 0;
    for (double v : m_majorTicks)
        w = std::max(w, (int)TextSize(hDC, GetTickLabel(v)).cx);
    return CSize(w + cy / 4 + 2 * cy, 0);
}

// Paints from back to front: grid, tick marks, then selection, labels and axis text. Grid and
// marks follow their own flags, not m_bVisible, so an axis that isn't visible can still show them.
// Without a subplot or a partner axis nothing is drawn, as the partner supplies the plot's other
// direction.
void CTracelyAxis::Draw(CDC* pDC)
{
    if (!m_pSubplot || !m_pPartner)
        return;
    HDC hDC = AfxGetSafeHdc(pDC);
    const CRect own = m_rect, other = m_pPartner->GetRect();
    // P is the plot area: this axis's rectangle gives the extent along the axis, the partner's the
    // extent across it.
    const CRect P = IsVertical() ? CRect(other.left, own.top, other.right, own.bottom)
                                 : CRect(own.left, other.top, own.right, other.bottom);
    CTracelyAxis* pX = IsVertical() ? m_pPartner : this;
    CTracelyAxis* pY = IsVertical() ? this : m_pPartner;
    CTracelyTransform tr;
    // The transform needs both ranges, so x comes from the horizontal axis and y from the vertical
    // one, whichever of the two is drawing.
    tr.Set(P.left, P.top, P.right, P.bottom, pX->GetMin(), pY->GetMin(), pX->GetMax(), pY->GetMax());
    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);

    auto grid = [&](const std::vector<double>& ticks, int type, int width, COLORREF color) {
        CZeltPenSelector pen(hDC, color);
        pen.SetLineType(type, width, color);
        for (double v : ticks) {
            // The ticks of a vertical axis give horizontal grid lines, and the other way round.
            if (IsVertical())
                tr.DrawHorizontalLine(pDC, P.left + 1, v, P.right - P.left - 2, 0);
            else
                tr.DrawVerticalLine(pDC, v, P.top + 1, 0, P.bottom - P.top - 1);
        }
    };
    // The minor grid goes first so that major lines lie on top where both meet.
    if (m_bShowMinorGrid)
        grid(m_minorTicks, m_nMinorGridType, m_nMinorGridWidth, m_minorGridColor);
    if (m_bShowMajorGrid)
        grid(m_majorTicks, m_nMajorGridType, m_nMajorGridWidth, m_majorGridColor);

    // Draws each mark twice, pointing inward from two opposite edges of the plot. Ticks on or
    // beyond an edge are skipped: with P.top = 10 and P.bottom = 110, only y from 11 to 108 gets
    // marks.
    auto marks = [&](const std::vector<double>& ticks, int length) {
        for (double v : ticks) {
            if (IsVertical()) {
                const int y = tr.ToScreenY(v);
                if (!(P.top < y && y < P.bottom - 1))
                    continue;
                ::MoveToEx(hDC, P.left, y, nullptr);
                ::LineTo(hDC, P.left + length, y);
                ::MoveToEx(hDC, P.right - 1, y, nullptr);
                ::LineTo(hDC, P.right - 1 - length, y);
            } else {
                const int x = tr.ToScreenX(v);
                if (!(P.left < x && x < P.right - 1))
                    continue;
                ::MoveToEx(hDC, x, P.bottom - 1, nullptr);
                ::LineTo(hDC, x, P.bottom - 1 - length);
                ::MoveToEx(hDC, x, P.top, nullptr);
                ::LineTo(hDC, x, P.top + length);
            }
        }
    };
    if (m_bShowMajorTicks) {
        CZeltPenSelector pen(hDC, PS_SOLID, 2, m_color);
        marks(m_majorTicks, m_nMajorTickLength);
    }
    if (m_bShowMinorTicks) {
        CZeltPenSelector pen(hDC, PS_SOLID, 1, m_color);
        marks(m_minorTicks, m_nMinorTickLength);
    }

    if (m_bVisible) {
        if (ShowsSelection()) {
            CZeltPenSelector pen(hDC, PS_SOLID, 1, m_color);
            if (IsVertical())
                CTracelyTransform::DrawLineWithHandles(pDC, P.left - 1, P.bottom, P.left - 1, P.top, 0, 0);
            else
                CTracelyTransform::DrawLineWithHandles(pDC, P.left, P.bottom, P.right, P.bottom, 0, 0);
        }
        const COLORREF oldColor = ::SetTextColor(hDC, m_color);
        // Collects the widest tick label, which later decides where the turned axis text goes. It
        // stays 0 on a horizontal axis.
        int w = 0;
        {
            // The inner block ends this selector's life before textFont is set up for the axis
            // text.
            CTracelyFontSelector font(hDC, (HFONT)m_font.GetSafeHandle());
            const SIZE space = TextSize(hDC, " ");
            const int cx = space.cx, cy = space.cy;
            const int top = m_rect.top;
            for (double v : m_majorTicks) {
                const CString label = GetTickLabel(v);
                if (IsVertical()) {
                    const int y = tr.ToScreenY(v);
                    // The box reaches one text height above and below the tick, which centres the
                    // label on it, and stops a quarter line short of the right edge, the gap that
                    // GetNeededSize allows for.
                    DrawBoxText(hDC, label, m_rect.left, y - cy, m_rect.right - cy / 4, y + cy, DT_RIGHT | DT_VCENTER);
                    w = std::max(w, (int)TextSize(hDC, label).cx);
                } else {
                    const int x = tr.ToScreenX(v);
                    // The box is only two blanks wide around the tick. Centring without clipping
                    // lets a longer label spread evenly to both sides.
                    DrawBoxText(hDC, label, x - cx, top + cy / 4, x + cx, top + cy, DT_CENTER);
                }
            }
            // A positive exponent gets an explicit plus sign: 3 gives "x 1e+3" and -3 gives "x
            // 1e-3". The factor stands above a vertical axis, or at the right end of a horizontal
            // axis's second text line.
            if (m_nExponent != 0) {
                CString factor;
                factor.Format(m_nExponent > 0 ? "x 1e+%d" : "x 1e%d", m_nExponent);
                if (IsVertical())
                    DrawBoxText(hDC, factor, m_rect.left, m_rect.top - cy, m_rect.right - cy / 4, m_rect.top,
                                DT_RIGHT | DT_VCENTER);
                else
                    DrawBoxText(hDC, factor, m_rect.left, top + cy / 4 + cy, m_rect.right, top + cy / 4 + 2 * cy,
                                DT_RIGHT | DT_VCENTER);
            }
        }
        // An axis without a font of its own gets 16 and Times New Roman for its text. On a
        // vertical axis the text is turned by 900, a quarter turn in GDI's tenths of a degree.
        const int height = m_bHasFont ? (int)m_logFont.lfHeight : 16;
        const CString face = m_bHasFont ? CString(m_logFont.lfFaceName) : CString("Times New Roman");
        CTracelyFontSelector textFont(hDC, height, face, IsVertical() ? 900 : 0);
        const int cy = TextSize(hDC, " ").cy;
        if (IsVertical()) {
            // The text column is cy wide and lies half a line left of the widest label. With cy =
            // 16, w = 30 and a rectangle from 0 to 66, it runs from 66 - 8 - 30 - 16 = 12 to 28. A
            // rectangle narrower than 16 + 8 + 30 = 54 puts the column at its left edge instead.
            CRect R = (m_rect.Width() < cy + cy / 2 + w)
                          ? CRect(m_rect.left, m_rect.top, m_rect.left + cy, m_rect.bottom)
                          : CRect(m_rect.right - cy / 2 - w - cy, m_rect.top, m_rect.right - cy / 2 - w, m_rect.bottom);
            const SIZE extent = TextSize(hDC, m_strText);
            // DrawText aligns as if the text were level, while the turned text runs upward from
            // its starting point. With the box centred at y = 100 and an extent of 60 by 16,
            // DT_VCENTER would start at 92; moving down by 30 + 8 starts it at 130, so it ends at
            // 70 and is centred on 100.
            R.OffsetRect(-extent.cy / 2, extent.cx / 2 + extent.cy / 2);
            DrawBoxText(hDC, m_strText, R.left, R.top, R.right, R.bottom, DT_LEFT | DT_VCENTER);
        } else {
            DrawBoxText(hDC, m_strText, m_rect.left, m_rect.top + cy / 4 + cy, m_rect.right,
                        m_rect.top + cy / 4 + 2 * cy, DT_CENTER);
        }
        ::SetTextColor(hDC, oldColor);
    }
    ::SetBkMode(hDC, oldMode);
}

CString CTracelyAxis::GetPropertyLabel()
{
    return CTracelyLanguage::LoadString(IsVertical() ? IDS_TRACELY_YAXIS_PROPERTIES : IDS_TRACELY_XAXIS_PROPERTIES);
}

// Copies the axis's settings into three pages and back again only after OK. Any other result
// returns FALSE and leaves the axis as it was, including the remembered page.
BOOL CTracelyAxis::ShowProperty(CWnd* pParent)
{
    CTracelyPropertySheet sheet(GetPropertyLabel(), pParent, (UINT)GetLastPage());
    // No Apply button, since the pages' values are read back only after the sheet has closed.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // Both the view and the ticks page point to this variable, so a new scale type chosen on one
    // reaches the other while the sheet is still open.
    int axisType = IsLog() ? 1 : 0;
    CTracelyAxisPropPage view;
    view.m_bVisible = m_bVisible;
    view.m_strText = m_strText;
    view.m_color = m_color;
    view.m_nFontHeight = GetFontHeight();
    view.m_nAxisType = axisType;
    view.m_pAxisType = &axisType;
    CTracelyAxisTicksPropPage ticks;
    ticks.m_bAutoLimits = m_bAutoLimits;
    ticks.m_bShowMajorTicks = m_bShowMajorTicks;
    ticks.m_bShowMinorTicks = m_bShowMinorTicks;
    ticks.m_bAutoTicks = m_bAutoTicks;
    ticks.m_dMin = ToDisplay(m_visMin);
    ticks.m_dMax = ToDisplay(m_visMax);
    ticks.m_dMajor = m_majorStep;
    ticks.m_dMinor = m_minorStep;
    ticks.m_pAxisType = &axisType;
    CTracelyAxisGridPropPage grid;
    grid.m_bShowMajor = m_bShowMajorGrid;
    grid.m_nMajorType = m_nMajorGridType;
    grid.m_nMajorWidth = m_nMajorGridWidth;
    grid.m_majorColor = m_majorGridColor;
    grid.m_bShowMinor = m_bShowMinorGrid;
    grid.m_nMinorType = m_nMinorGridType;
    grid.m_nMinorWidth = m_nMinorGridWidth;
    grid.m_minorColor = m_minorGridColor;
    sheet.AddPage(&view);
    sheet.AddPage(&ticks);
    sheet.AddPage(&grid);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    SetLastPage(sheet.GetLastActiveIndex());
    m_bVisible = view.m_bVisible;
    m_strText = view.m_strText;
    m_color = view.m_color;
    // SetFont runs only for a changed height, so an unchanged one keeps the present face.
    if (view.m_nFontHeight != GetFontHeight())
        SetFont(view.m_nFontHeight, "Times New Roman");
    m_bAutoLimits = ticks.m_bAutoLimits;
    m_bShowMajorTicks = ticks.m_bShowMajorTicks;
    m_bShowMinorTicks = ticks.m_bShowMinorTicks;
    m_bAutoTicks = ticks.m_bAutoTicks;
    // The limits go back through the scale type the sheet opened with.
    m_visMin = FromDisplay(ticks.m_dMin);
    m_visMax = FromDisplay(ticks.m_dMax);
    m_majorStep = ticks.m_dMajor;
    m_minorStep = ticks.m_dMinor;
    m_bShowMajorGrid = grid.m_bShowMajor;
    m_nMajorGridType = grid.m_nMajorType;
    m_nMajorGridWidth = grid.m_nMajorWidth;
    m_majorGridColor = grid.m_majorColor;
    m_bShowMinorGrid = grid.m_bShowMinor;
    m_nMinorGridType = grid.m_nMinorType;
    m_nMinorGridWidth = grid.m_nMinorWidth;
    m_minorGridColor = grid.m_minorColor;
    // Has to follow the FromDisplay calls, which still need the old scale type.
    if ((view.m_nAxisType == 1) != (IsLog() != 0))
        SetScaleType(view.m_nAxisType == 1 ? SCALE_LOG : SCALE_NORMAL);
    // Comes last so that it works from the complete set of new values.
    Recalc();
    return TRUE;
}
