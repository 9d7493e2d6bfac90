/*
 * Keeps a text box attached to a point of a curve. SnapToCurve finds the curve point for a pixel,
 * stores it both as data values and as a screen anchor, formats the two values and starts the
 * layout; RecalcLayout measures the text and PlaceBox fixes the box and the end of its connecting
 * line. The label is usable only while m_bPlaced is set, which each new layout first clears. The
 * subplot and the curve are referenced, not owned.
 */
#include "TracelyDataLabel.h"

#include "TracelySubplot.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_SERIAL(CTracelyDataLabel, CTracelyObject, 1)

namespace {

const UINT kKeyLeft = 0x25;
const UINT kKeyRight = 0x27;

// Goes from curve to plot area to subplot and gives null if either link is absent.
CTracelySubplot* SubplotOfCurve(CTracelyPlotData* pCurve)
{
    CTracelyDataSeries* pSeries = pCurve ? pCurve->GetOwner() : nullptr;
    return pSeries ? pSeries->GetOwner() : nullptr;
}

} // namespace

// With the default null arguments, as used when loading, the axis names stay empty and SnapToCurve
// returns at once, leaving the label unplaced.
CTracelyDataLabel::CTracelyDataLabel(CTracelySubplot* pSubplot, CTracelyPlotData* pCurve, int x, int y)
    : m_pSubplot(pSubplot), m_pCurve(pCurve), m_nAnchorX(0), m_nAnchorY(0), m_nSnapX(0), m_nSnapY(0),
      m_bShadow(TRUE), m_bPlaced(FALSE), m_nOffsetX(10), m_nOffsetY(-10), m_borderColor(0x000000),
      m_snapLineColor(0x0000FF)
{
    std::memset(m_reserved, 0, sizeof(m_reserved));
    m_color = 0x000000;
    m_backColor = 0xE0FFFF;
    if (CTracelySubplot* pOwner = (pSubplot ? SubplotOfCurve(pCurve) : nullptr)) {
        m_strXName = pOwner->GetXAxis()->GetName();
        m_strYName = pOwner->GetYAxis()->GetName();
    }
    SetFont(nullptr);
    SnapToCurve(x, y);
}

CTracelyDataLabel::~CTracelyDataLabel() = default;

// The lower left corner is what counts: its distance from the anchor becomes the new offset. With
// the anchor at (100, 200), a box with left 120 and bottom 170 gives the offset (20, -30), which
// later moves of the anchor keep.
void CTracelyDataLabel::SetRect(int left, int top, int right, int bottom)
{
    m_rect = CRect(left, top, right, bottom);
    m_nOffsetX = left - m_nAnchorX;
    m_nOffsetY = bottom - m_nAnchorY;
}

// Returns FALSE before anchor, box or texts change if there is no curve point for x or it lies
// above or below the plot area. TRUE means the anchor has moved; whether the box was also laid out
// is told by IsPlaced.
BOOL CTracelyDataLabel::SnapToCurve(int x, int y)
{
    m_bPlaced = FALSE;
    CTracelySubplot* pOwner = SubplotOfCurve(m_pCurve);
    if (!m_pSubplot || !pOwner)
        return FALSE;
    CTracelyDataSeries* pSeries = m_pCurve->GetOwner();
    const CRect R = pSeries->GetRect();
    // Only x is limited to the plot area, so a drag or key step beyond its side uses the edge.
    x = std::min(std::max(x, (int)R.left), (int)R.right);
    double X = 0.0, Y = 0.0;
    // Only the result 1 comes with coordinates written to X and Y.
    if (m_pCurve->FindPointAt(CPoint(x, y), pSeries->GetTransform(), &X, &Y) != 1)
        return FALSE;
    const CPoint s = pSeries->GetTransform()->ToScreen(X, Y);
    if (s.y < R.top || s.y > R.bottom)
        return FALSE;
    m_nAnchorX = s.x;
    m_nAnchorY = s.y;
    m_rect.left = s.x + m_nOffsetX;
    m_rect.bottom = s.y + m_nOffsetY;
    m_dataPoint = CTracelyPoint(X, Y);

    CTracelyAxis* pX = pOwner->GetXAxis();
    CTracelyAxis* pY = pOwner->GetYAxis();
    // The number of decimals follows the axis's minor step, so the label is as fine as the scale
    // beside it.
    m_strXValue = CTracelyAxis::FormatValue(pX->ToDisplay(X), CTracelyAxis::GetDecimals(pX->GetMinorStep()), TRUE);
    m_strYValue = CTracelyAxis::FormatValue(pY->ToDisplay(Y), CTracelyAxis::GetDecimals(pY->GetMinorStep()), FALSE);
    RecalcLayout(FALSE);
    return TRUE;
}

// Projects the stored data point again, for use after the transform has changed. A point outside
// the plot area leaves anchor and box as they were. RecalcLayout has checked m_pCurve before
// calling this.
BOOL CTracelyDataLabel::AnchorFromPoint()
{
    CTracelyDataSeries* pSeries = m_pCurve->GetOwner();
    if (!pSeries)
        return FALSE;
    const CRect R = pSeries->GetRect();
    const CPoint s = pSeries->GetTransform()->ToScreen(m_dataPoint.GetX(), m_dataPoint.GetY());
    if (s.x < R.left || s.x > R.right || s.y < R.top || s.y > R.bottom)
        return FALSE;
    m_nAnchorX = s.x;
    m_nAnchorY = s.y;
    m_rect.left = s.x + m_nOffsetX;
    m_rect.bottom = s.y + m_nOffsetY;
    return TRUE;
}

CString CTracelyDataLabel::GetLine1() const
{
    return m_strXName + " = " + m_strXValue;
}

CString CTracelyDataLabel::GetLine2() const
{
    return m_strYName + " = " + m_strYValue;
}

// Pass TRUE to find the anchor again from the data point, FALSE when the anchor is already
// current, as after SnapToCurve. Any early return leaves the label unplaced, and Select then
// ignores it.
void CTracelyDataLabel::RecalcLayout(BOOL bFromPoint)
{
    m_bPlaced = FALSE;
    if (!m_pSubplot || !m_pCurve)
        return;
    if (bFromPoint && !AnchorFromPoint())
        return;
    int w = 0, h = 0, wc = 0;
    if (!MeasureLines(&w, &h, &wc))
        return;
    PlaceBox(w, h, wc);
}

// Builds the box upwards and to the right from the lower left corner in m_rect. With left 110,
// bottom 190, w = 80, h = 12 and no comment it becomes 90 wide and 34 high, so right is 200 and
// top 156.
void CTracelyDataLabel::PlaceBox(int w, int h, int wc)
{
    CRect box = m_rect;
    box.right = box.left + std::max(w, wc) + 10;
    box.top = box.bottom - (m_strComment.IsEmpty() ? 2 * h : 3 * h) - 10;
    if (m_pSubplot) {
        // The right side is corrected after the left and the bottom after the top, so a box larger
        // than the subplot ends flush right and bottom. Only the box is shifted; the stored offset
        // keeps the wanted distance for the next anchor.
        const CRect S = m_pSubplot->GetRect();
        if (box.left < S.left)
            box.OffsetRect(S.left - box.left, 0);
        if (box.right > S.right)
            box.OffsetRect(S.right - box.right, 0);
        if (box.top < S.top)
            box.OffsetRect(0, S.top - box.top);
        if (box.bottom > S.bottom)
            box.OffsetRect(0, S.bottom - box.bottom);
    }
    m_rect = box;
    const int mx = (box.left + box.right) / 2, my = (box.top + box.bottom) / 2;
    // Corners and edge centres, one pixel inside the box. For the box 110, 156, 200, 190 and the
    // anchor (100, 200) the lower left one, (111, 189), wins with 121 + 121 = 242; on a tie the
    // earlier one stays.
    const CPoint candidates[] = {{box.left + 1, box.top + 1},     {box.left + 1, my},  {box.left + 1, box.bottom - 1},
                                 {mx, box.bottom - 1},            {box.right - 1, box.bottom - 1},
                                 {box.right - 1, my},             {box.right - 1, box.top + 1},
                                 {mx, box.top + 1}};
    long long best = -1;
    for (const CPoint& c : candidates) {
        const long long dx = c.x - m_nAnchorX, dy = c.y - m_nAnchorY;
        const long long d = dx * dx + dy * dy;
        if (best < 0 || d < best) {
            best = d;
            m_nSnapX = c.x;
            m_nSnapY = c.y;
        }
    }
    m_bPlaced = TRUE;
}

// The box is tested before the anchor, so it wins where they overlap. The anchor's area is half
// open: for an anchor at x = 100 it covers 95 to 104.
BOOL CTracelyDataLabel::Select(CPoint point)
{
    if (!m_bPlaced)
        return FALSE;
    if (PtInRect(point)) {
        m_bSelected = TRUE;
        DragBox(point);
    } else if (point.x >= m_nAnchorX - 5 && point.x < m_nAnchorX + 5 && point.y >= m_nAnchorY - 5 &&
               point.y < m_nAnchorY + 5) {
        m_bSelected = TRUE;
        DragAnchor(point);
    }
    return m_bSelected;
}

BOOL CTracelyDataLabel::MoveAlongCurve(int nStep)
{
    SnapToCurve(m_nAnchorX + nStep, m_nAnchorY);
    // SnapToCurve clears the flag first, but when it fails it has not touched the anchor or the
    // box. Setting the flag again keeps the label where it was at the end of a curve.
    m_bPlaced = TRUE;
    return TRUE;
}

// Returns TRUE for the two arrow keys, even when the label could not move, and FALSE for other
// keys. Control makes the step 20 pixels instead of 1.
BOOL CTracelyDataLabel::OnKeyDown(UINT nKey)
{
    const int step = TracelyControlKeyDown() ? 20 : 1;
    if (nKey == kKeyLeft)
        return MoveAlongCurve(-step);
    if (nKey == kKeyRight)
        return MoveAlongCurve(step);
    return FALSE;
}

// Both branches must keep the same order and field widths, since nothing in the stream names the
// fields. The pixel values go through LONG arrays to fix their size.
void CTracelyDataLabel::Serialize(CArchive& ar)
{
    CTracelyObject::Serialize(ar);
    m_dataPoint.Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pSubplot);
        ar.WriteObject(m_pCurve);
        ar.Write(m_reserved, sizeof(m_reserved));
        const LONG points[4] = {m_nAnchorX, m_nAnchorY, m_nSnapX, m_nSnapY};
        ar.Write(points, sizeof(points));
        ar << m_strXValue << m_strYValue << m_strComment << m_strXName << m_strYName;
        ar << (LONG)m_bShadow;
        const LONG offset[2] = {m_nOffsetX, m_nOffsetY};
        ar.Write(offset, sizeof(offset));
        ar << (DWORD)m_borderColor << (DWORD)m_snapLineColor;
    } else {
        // Both were written before the label; a label never brings objects of its own.
        m_pSubplot = static_cast<CTracelySubplot*>(ar.ReadReference(RUNTIME_CLASS(CTracelySubplot)));
        m_pCurve = static_cast<CTracelyPlotData*>(ar.ReadReference(RUNTIME_CLASS(CTracelyPlotData)));
        ar.ReadExact(m_reserved, sizeof(m_reserved));
        LONG points[4] = {0, 0, 0, 0};
        ar.ReadExact(points, sizeof(points));
        // Coordinates are checked before they reach the members.
        CheckPixels(ar, points, 4);
        m_nAnchorX = points[0];
        m_nAnchorY = points[1];
        m_nSnapX = points[2];
        m_nSnapY = points[3];
        ar >> m_strXValue >> m_strYValue >> m_strComment >> m_strXName >> m_strYName;
        LONG shadow = 0;
        ar >> shadow;
        m_bShadow = shadow;
        LONG offset[2] = {0, 0};
        ar.ReadExact(offset, sizeof(offset));
        CheckPixels(ar, offset, 2);
        m_nOffsetX = offset[0];
        m_nOffsetY = offset[1];
        DWORD border = 0, snap = 0;
        ar >> border >> snap;
        m_borderColor = border;
        m_snapLineColor = snap;
        // The placed state is not stored; RecalcLayout(TRUE) sets it again from the data point
        // once the plot area has its transform.
        m_bPlaced = FALSE;
    }
}
