// Measuring and drawing of a data label.
#include "TracelyDataLabel.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "TracelyDataLabelPropPage.h"
#include "TracelyDataLabelTextPropPage.h"
#include "TracelyPropertySheet.h"
#include "Tracely.h"
#include "TracelyLabelTracker.h"
#include "TracelyMoveRectTracker.h"
#include "TracelySubplot.h"

#include "TracelyFontSelector.h"
#include "TracelyTransform.h"
#include "ZeltBrushSelector.h"
#include "ZeltPenSelector.h"

// Reports the width of the longer value line, the height of one line and the width of the comment.
// The outputs are untouched when it returns FALSE, so callers must check the result.
BOOL CTracelyDataLabel::MeasureLines(int* pW, int* pH, int* pWc)
{
    // The screen DC allows measuring without a window or a paint in progress.
    HDC hDC = ::GetDC(nullptr);
    if (!hDC)
        return FALSE;
    {
        CTracelyFontSelector font(hDC, (HFONT)m_font.GetSafeHandle());
        const CString line1 = GetLine1(), line2 = GetLine2();
        const CString& longer = line1.GetLength() > line2.GetLength() ? line1 : line2;
        SIZE size = {0, 0}, comment = {0, 0};
        ::GetTextExtentPoint32A(hDC, (LPCTSTR)longer, longer.GetLength(), &size);
        ::GetTextExtentPoint32A(hDC, (LPCTSTR)m_strComment, m_strComment.GetLength(), &comment);
        *pW = size.cx;
        *pH = size.cy;
        *pWc = comment.cx;
    }
    ::ReleaseDC(nullptr, hDC);
    return TRUE;
}

namespace {

// The five colours one drawing needs, which lets Draw and DrawGhost share DrawLabel with different
// palettes. Both fill it by position, so the order of the members matters.
struct LabelColours {
    COLORREF text, snap, shadow, border, back;
};

} // namespace

// Paints from back to front: anchor dot and snap line, shadow, box, then text. Later parts cover
// earlier ones, so changing the order would let the line or shadow run across the box.
static void DrawLabel(CDC* pDC, const CRect& box, CPoint anchor, CPoint snap, BOOL shadow, BOOL selected,
                      HFONT hFont, const CString& comment, const CString& line1, const CString& line2,
                      const LabelColours& c)
{
    HDC hDC = AfxGetSafeHdc(pDC);
    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF oldColor = ::SetTextColor(hDC, c.text);
    {
        CTracelyFontSelector font(hDC, hFont);
        SIZE space = {0, 0};
        ::GetTextExtentPoint32A(hDC, " ", 1, &space);
        // The height of a space in the label's font serves as line spacing, which works even when
        // the texts are empty.
        const int r = space.cy;
        {
            CZeltPenSelector pen(hDC, c.snap);
            CZeltBrushSelector brush(hDC, c.snap);
            ::Ellipse(hDC, anchor.x - 5, anchor.y - 5, anchor.x + 5, anchor.y + 5);
            ::MoveToEx(hDC, anchor.x, anchor.y, nullptr);
            ::LineTo(hDC, snap.x, snap.y);
        }
        // The shadow is a copy of the box shifted by 4 both ways; the box drawn next leaves only a
        // strip at the right and bottom visible.
        if (shadow) {
            CZeltPenSelector pen(hDC, c.shadow);
            CZeltBrushSelector brush(hDC, c.shadow);
            ::Rectangle(hDC, box.left + 4, box.top + 4, box.right + 4, box.bottom + 4);
        }
        {
            CZeltPenSelector pen(hDC, c.border);
            CZeltBrushSelector brush(hDC, c.back);
            if (selected)
                CTracelyTransform::DrawSelectionFrame(pDC, box.left, box.top, box.right, box.bottom, 0, 0);
            else
                ::Rectangle(hDC, box.left, box.top, box.right, box.bottom);
        }
        // An empty comment takes no line. With the box top at 100 and r 16, the value lines start
        // at 105 and 121; with a comment it takes 105 and they move to 121 and 137.
        int y = box.top + 5;
        if (!comment.IsEmpty()) {
            ::TextOutA(hDC, box.left + 5, y, (LPCTSTR)comment, comment.GetLength());
            y += r;
        }
        ::TextOutA(hDC, box.left + 5, y, (LPCTSTR)line1, line1.GetLength());
        ::TextOutA(hDC, box.left + 5, y + r, (LPCTSTR)line2, line2.GetLength());
    }
    ::SetTextColor(hDC, oldColor);
    ::SetBkMode(hDC, oldMode);
}

void CTracelyDataLabel::Draw(CDC* pDC)
{
    // A label is drawn only when it is visible, placed, tied to a subplot and a curve, and has
    // both value texts.
    if (!m_bVisible || !m_bPlaced || !m_pSubplot || !m_pCurve || m_strXValue.IsEmpty() || m_strYValue.IsEmpty())
        return;
    // Without a name the line shows the bare value.
    const CString line1 = m_strXName.IsEmpty() ? m_strXValue : GetLine1();
    const CString line2 = m_strYName.IsEmpty() ? m_strYValue : GetLine2();
    DrawLabel(pDC, m_rect, GetAnchor(), GetSnapPoint(), m_bShadow, ShowsSelection(), (HFONT)m_font.GetSafeHandle(),
              m_strComment, line1, line2, {m_color, m_snapLineColor, 0x808080, m_borderColor, m_backColor});
}

// Draws the label at its current position in grey on white, under the same conditions as Draw.
void CTracelyDataLabel::DrawGhost(CDC* pDC)
{
    if (!m_bVisible || !m_bPlaced || !m_pSubplot || !m_pCurve || m_strXValue.IsEmpty() || m_strYValue.IsEmpty())
        return;
    DrawLabel(pDC, m_rect, GetAnchor(), GetSnapPoint(), m_bShadow, ShowsSelection(), (HFONT)m_font.GetSafeHandle(),
              m_strComment, GetLine1(), GetLine2(), {0x808080, 0x808080, 0x808080, 0x808080, 0xFFFFFF});
}

CString CTracelyDataLabel::GetPropertyLabel() { return CTracelyLanguage::LoadString(IDS_TRACELY_LABEL_PROPERTIES); }

// Moves the box alone. The tracker works on a copy of the rectangle, and the label takes over the
// final position once the run ends.
void CTracelyDataLabel::DragBox(CPoint point)
{
    CTracely* pGraph = m_pSubplot ? m_pSubplot->GetGraph() : nullptr;
    if (!pGraph || !AfxGetSafeHwnd(pGraph))
        return;
    HCURSOR hOld = ::SetCursor(pGraph->GetModeCursor(CTracely::GM_MOVE));
    // The subplot's rectangle is passed as the bounds of the drag.
    CTracelyMoveRectTracker tracker(m_pSubplot->GetRect(), point, m_rect);
    tracker.Run(pGraph, point.x, point.y);
    ::SetCursor(hOld);
    const CRect r = tracker.GetObjectRect();
    SetRect(r.left, r.top, r.right, r.bottom);
    // The layout is recalculated after SetRect, so it starts from the new box position.
    RecalcLayout(TRUE);
}

// The counterpart of DragBox for the anchor. The tracker receives the label itself, so no result
// is copied back here.
void CTracelyDataLabel::DragAnchor(CPoint point)
{
    CTracely* pGraph = m_pSubplot ? m_pSubplot->GetGraph() : nullptr;
    if (!pGraph || !AfxGetSafeHwnd(pGraph))
        return;
    HCURSOR hOld = ::SetCursor(pGraph->GetModeCursor(CTracely::GM_MOVE));
    {
        CTracelyLabelTracker tracker(pGraph->GetRect(), point, this, pGraph);
        tracker.Run(pGraph, point.x, point.y);
    }
    ::SetCursor(hOld);
    RecalcLayout(TRUE);
}

// Edits copies of the settings on two pages and writes them back only after OK. The sheet opens on
// the page remembered from the last confirmed use.
BOOL CTracelyDataLabel::ShowProperty(CWnd* pParent)
{
    CTracelyPropertySheet sheet(GetPropertyLabel(), pParent, (UINT)GetLastPage());
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CTracelyDataLabelPropPage look;
    look.m_bVisible = m_bVisible;
    look.m_bShadow = m_bShadow;
    look.m_backColor = m_backColor;
    look.m_borderColor = m_borderColor;
    look.m_snapLineColor = m_snapLineColor;
    CTracelyDataLabelTextPropPage text;
    text.m_strXName = m_strXName;
    text.m_strYName = m_strYName;
    text.m_strComment = m_strComment;
    text.m_color = m_color;
    text.m_nFontHeight = GetFontHeight();
    // The axis names are handed over as defaults, apart from the label's own names; without a
    // subplot they are not set.
    if (m_pSubplot) {
        text.m_strDefaultXName = m_pSubplot->GetXAxis()->GetName();
        text.m_strDefaultYName = m_pSubplot->GetYAxis()->GetName();
    }
    sheet.AddPage(&look);
    sheet.AddPage(&text);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    // Reached only after OK, so cancelling does not change the remembered page.
    SetLastPage(sheet.GetLastActiveIndex());
    m_bVisible = look.m_bVisible;
    m_bShadow = look.m_bShadow;
    m_backColor = look.m_backColor;
    m_borderColor = look.m_borderColor;
    m_snapLineColor = look.m_snapLineColor;
    m_strXName = text.m_strXName;
    m_strYName = text.m_strYName;
    m_strComment = text.m_strComment;
    m_color = text.m_color;
    // Only a changed height replaces the font, so confirming other edits keeps the current
    // typeface.
    if (text.m_nFontHeight != GetFontHeight())
        SetFont(text.m_nFontHeight, "Times New Roman");
    return TRUE;
}
