/*
 * Keeps a legend's curve list, fonts and place inside its subplot. The anchor is the wanted top
 * left corner, while m_rect is the result after RecalcLayout has pushed it into the owner's
 * rectangle. Changing the anchor or the curve list runs the layout again, but the size changes
 * only through SetSizeFromNames or a load.
 */
#include "TracelyLegend.h"

#include "TracelyPlotData.h"
#include "TracelySubplot.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTracelyLegend, CTracelyObject, 1)

CTracelyLegend::CTracelyLegend()
    : m_pOwner(nullptr), m_frameColor(0x000000), m_nAnchorX(-1), m_nAnchorY(-1), m_bShadow(TRUE)
{
}

CTracelyLegend::~CTracelyLegend() = default;

BOOL CTracelyLegend::SetFont(int nHeight, CString strFace)
{
    LOGFONT lf;
    MakeLogFont(&lf, nHeight, (LPCTSTR)strFace);
    // Goes to this class's overload, so the bold font is made too; the base's height version would
    // bypass it.
    return SetFont(&lf);
}

BOOL CTracelyLegend::SetFont(const LOGFONT* pFont)
{
    BOOL created = CTracelyObject::SetFont(pFont);
    m_boldFont.DeleteObject();
    if (created) {
        // m_logFont was just set by the base, so a null pFont gives the default face in bold as
        // well.
        LOGFONT bold = m_logFont;
        bold.lfWeight = 700;
        created = m_boldFont.CreateFontIndirect(&bold);
    }
    return created;
}

// Moves the legend only; the right and bottom arguments are ignored, as the size comes from the
// names.
void CTracelyLegend::SetRect(int left, int top, int, int)
{
    m_nAnchorX = left;
    m_nAnchorY = top;
    RecalcLayout();
}

BOOL CTracelyLegend::HitTest(CPoint point)
{
    return PtInRect(point);
}

BOOL CTracelyLegend::Select(CPoint point)
{
    m_bSelected = PtInRect(point);
    return m_bSelected;
}

// Keeps the top left corner and does not clamp. Widest 60, tallest 8 and 3 names give b = 10, a
// width of 101 and a height of 13 * 3 + 3 = 42.
void CTracelyLegend::SetSizeFromNames(int nWidest, int nTallest, int nCount)
{
    const int b = std::max(nTallest, 10);
    m_rect.right = m_rect.left + nWidest + 41;
    m_rect.bottom = m_rect.top + (b + 3) * nCount + 3;
}

void CTracelyLegend::RecalcLayout()
{
    const int w = m_rect.Width(), h = m_rect.Height();
    if (!m_pOwner) {
        m_rect = CRect(m_nAnchorX, m_nAnchorY, m_nAnchorX + w, m_nAnchorY + h);
        return;
    }
    const CRect R = m_pOwner->GetRect();
    // An anchor of -1, -1 means not placed yet; it is replaced by the owner's top right corner, so
    // later calls use that corner.
    if (m_nAnchorX == -1 && m_nAnchorY == -1) {
        m_nAnchorX = R.right;
        m_nAnchorY = R.top;
    }
    CRect r(m_nAnchorX, m_nAnchorY, m_nAnchorX + w, m_nAnchorY + h);
    if (r.left < R.left)
        r.OffsetRect(R.left - r.left, 0);
    if (r.top < R.top)
        r.OffsetRect(0, R.top - r.top);
    // With an owner from 0 to 500 and a legend 100 wide anchored at 500, right is 600 and the
    // shift of -101 gives 399 to 499. Right and bottom are clamped last, so an oversized legend
    // sticks out at the left or top.
    if (r.right > R.right - 1)
        r.OffsetRect(R.right - 1 - r.right, 0);
    if (r.bottom > R.bottom - 1)
        r.OffsetRect(0, R.bottom - 1 - r.bottom);
    m_rect = r;
}

void CTracelyLegend::AddCurve(CTracelyPlotData* pCurve)
{
    if (!pCurve)
        return;
    m_curves.AddTail(pCurve);
    RecalcLayout();
}

void CTracelyLegend::RemoveCurve(CObject* pCurve)
{
    if (!pCurve)
        return;
    if (POSITION pos = m_curves.Find(pCurve))
        m_curves.RemoveAt(pos);
    RecalcLayout();
}

void CTracelyLegend::RemoveAllCurves()
{
    m_curves.RemoveAll();
    RecalcLayout();
}

CTracelyPlotData* CTracelyLegend::GetCurve(int nIndex) const
{
    POSITION pos = m_curves.FindIndex(nIndex);
    return pos ? static_cast<CTracelyPlotData*>(m_curves.GetAt(pos)) : nullptr;
}

void CTracelyLegend::Serialize(CArchive& ar)
{
    CTracelyObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD)m_curves.GetCount());
        for (POSITION pos = m_curves.GetHeadPosition(); pos;)
            ar.WriteObject(m_curves.GetNext(pos));
        ar << (DWORD)m_frameColor;
        const LONG anchor[2] = {m_nAnchorX, m_nAnchorY};
        ar.Write(anchor, sizeof(anchor));
        ar << (LONG)m_bShadow;
    } else {
        m_curves.RemoveAll();
        const DWORD n = ar.ReadCount();
        for (DWORD i = 0; i < n; ++i) {
            CObject* pCurve = ar.ReadObject(RUNTIME_CLASS(CTracelyPlotData));
            if (pCurve)
                m_curves.AddTail(pCurve);
        }
        DWORD color = 0;
        ar >> color;
        m_frameColor = color;
        LONG anchor[2] = {0, 0};
        ar.ReadExact(anchor, sizeof(anchor));
        CheckPixels(ar, anchor, 2);
        m_nAnchorX = anchor[0];
        m_nAnchorY = anchor[1];
        LONG shadow = 0;
        ar >> shadow;
        m_bShadow = shadow;
        // The owner is not in the archive; until SetOwner is called, RecalcLayout places the
        // legend at its anchor without clamping.
        m_pOwner = nullptr;
    }
}
