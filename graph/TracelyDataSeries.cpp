/*
 * Manages the curves of one plot area and keeps colours, extents, legend, axes and transform in
 * step with them. New curves pass through Register, which picks a colour, widens the extents and
 * hands the ranges to the subplot's axes; the transform is then rebuilt from those axes and
 * m_rect. Hit tests and searches use that transform. Without an owner the curves are still kept,
 * but legend, axes and transform are left alone.
 */
#include "TracelyDataSeries.h"

#include "TracelyAxis.h"
#include "TracelyLegend.h"
#include "TracelySubplot.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(CTracelyDataSeries, CTracelyObject, 1)

namespace {

const COLORREF kColorTable[CTracelyDataSeries::COLOR_SLOTS] = {
    0xFF0000, 0x00FF00, 0x0000FF, 0xC0C000, 0xC000C0, 0x8080FF, 0x80FFFF, 0x80FF80, 0x808000, 0xFFFF80, 0xFF8000,
    0xC080FF, 0xFF80FF, 0x0000FF, 0x00FFFF, 0x00FF80, 0x0066FF, 0xFFCC00, 0x663399, 0xCC99FF, 0x99CCFF, 0x99FFFF,
    0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0x00CCFF, 0x800080, 0xFF6633, 0xCCCC33, 0x669933, 0x00CC99, 0x356666};

// One colour component from the C library's generator, on the 0..32767 scale of its Windows form.
int RandomComponent()
{
    const int r = std::rand() & 0x7FFF;
    return (int)((double)r * 255 / 32767);
}

} // namespace

CTracelyDataSeries::CTracelyDataSeries()
    : m_pOwner(nullptr), m_xMin(0.0), m_yMin(0.0), m_xMax(1.0), m_yMax(1.0), m_pSelectedCurve(nullptr)
{
    m_rect = CRect(0, 0, 100, 100);
    std::memset(m_slots, 0, sizeof(m_slots));
}

// The list holds plain pointers, so the curves must be deleted one by one.
CTracelyDataSeries::~CTracelyDataSeries()
{
    while (!m_curves.IsEmpty())
        delete static_cast<CTracelyPlotData*>(m_curves.RemoveTail());
}

// nSlot must lie in 0 to COLOR_SLOTS - 1.
COLORREF CTracelyDataSeries::GetTableColor(int nSlot)
{
    return kColorTable[nSlot];
}

// Counts from 0 and gives null for an index past the end. SetCurveProperties counts from 1.
CTracelyPlotData* CTracelyDataSeries::GetCurve(int nIndex) const
{
    POSITION pos = m_curves.FindIndex(nIndex);
    return pos ? static_cast<CTracelyPlotData*>(m_curves.GetAt(pos)) : nullptr;
}

// Compares addresses without reading the object, so a pointer of unknown origin can be asked
// about.
BOOL CTracelyDataSeries::HoldsCurve(const CObject* pCurve) const
{
    return pCurve && m_curves.Find(const_cast<CObject*>(pCurve)) != nullptr;
}

CTracelyPlotData* CTracelyDataSeries::AddCurve(CString strName, const std::vector<CTracelyPoint>& points, BOOL bSort,
                                               BOOL bSmooth, BOOL bSkip)
{
    return Register(new CTracelyPlotData(this, strName, points, bSort, bSmooth, bSkip));
}

CTracelyPlotData* CTracelyDataSeries::AddCurve(CString strName, int nCount, const double* pX, const double* pY,
                                               BOOL bSort, BOOL bSmooth, BOOL bSkip)
{
    return Register(new CTracelyPlotData(this, strName, nCount, pX, pY, bSort, bSmooth, bSkip));
}

// Takes ownership of the curve. Both AddCurve forms end here, so colour, extents and legend are
// handled alike.
CTracelyPlotData* CTracelyDataSeries::Register(CTracelyPlotData* pCurve)
{
    COLORREF color = 0;
    int slot = 0;
    // Takes the first slot with a count of zero: with slots 0 and 1 in use the curve gets slot 2,
    // 0x0000FF, which is red as a COLORREF. Once all 32 are in use the colour is random and no
    // slot is counted.
    while (slot < COLOR_SLOTS && m_slots[slot] != 0)
        ++slot;
    if (slot < COLOR_SLOTS) {
        m_slots[slot] = 1;
        color = kColorTable[slot];
    } else {
        const int blue = RandomComponent();
        const int green = RandomComponent();
        const int red = RandomComponent();
        color = RGB(red, green, blue);
    }
    pCurve->SetColor(color);
    // The table colour stays with the curve when its visible colour is changed later, so
    // RecountSlots can still find its slot.
    pCurve->SetTableColor(color);
    m_curves.AddTail(pCurve);

    double x0, y0, x1, y1;
    // Curves report x minimum, y minimum, x maximum, y maximum; the interpolators use another
    // order, with both x values first.
    pCurve->GetExtents(&x0, &y0, &x1, &y1);
    // The first curve replaces the old extents, such as the initial 0 to 1, which would otherwise
    // stay in the range. Later curves can only widen it: 0 to 5 joined by -2 to 3 gives -2 to 5.
    if (m_curves.GetCount() == 1) {
        m_xMin = x0;
        m_yMin = y0;
        m_xMax = x1;
        m_yMax = y1;
    } else {
        m_xMin = std::min(m_xMin, x0);
        m_yMin = std::min(m_yMin, y0);
        m_xMax = std::max(m_xMax, x1);
        m_yMax = std::max(m_yMax, y1);
    }
    if (m_pOwner) {
        // The axes come first because RefreshTransform reads its limits from them, not from the
        // extents here.
        m_pOwner->GetXAxis()->SetRange(m_xMin, m_xMax);
        m_pOwner->GetYAxis()->SetRange(m_yMin, m_yMax);
        m_pOwner->GetLegend()->AddCurve(pCurve);
        RefreshTransform();
    }
    return pCurve;
}

// Rebuilds the counts from the remaining curves. The table holds 0x0000FF at both 2 and 13, so a
// curve of that colour marks both as used.
void CTracelyDataSeries::RecountSlots()
{
    std::memset(m_slots, 0, sizeof(m_slots));
    for (POSITION pos = m_curves.GetHeadPosition(); pos;) {
        const COLORREF color = static_cast<CTracelyPlotData*>(m_curves.GetNext(pos))->GetTableColor();
        for (int i = 0; i < COLOR_SLOTS; ++i)
            if (kColorTable[i] == color)
                ++m_slots[i];
    }
}

// Deletes only a curve found in the list; null or a foreign pointer gives FALSE. Extents and axes
// keep their range until RecalcExtents is called.
BOOL CTracelyDataSeries::DeleteCurve(CTracelyPlotData* pCurve)
{
    POSITION pos = pCurve ? m_curves.Find(pCurve) : nullptr;
    if (!pos)
        return FALSE;
    m_curves.RemoveAt(pos);
    // The selection and the legend must let go of the curve before it is deleted, as both refer to
    // it by pointer.
    if (m_pSelectedCurve == pCurve)
        m_pSelectedCurve = nullptr;
    if (m_pOwner)
        m_pOwner->GetLegend()->RemoveCurve(pCurve);
    delete pCurve;
    RecountSlots();
    return TRUE;
}

// Empties the list, selection, legend and colour slots, but keeps the extents and the axis ranges.
void CTracelyDataSeries::DeleteAllCurves()
{
    m_pSelectedCurve = nullptr;
    while (!m_curves.IsEmpty())
        delete static_cast<CTracelyPlotData*>(m_curves.RemoveTail());
    if (m_pOwner)
        m_pOwner->GetLegend()->RemoveAllCurves();
    std::memset(m_slots, 0, sizeof(m_slots));
}

// nIndex counts from 1; an index out of range changes nothing.
void CTracelyDataSeries::SetCurveProperties(int nIndex, CString strName, DWORD color, int nSmooth, int nLineType,
                                            int nLineWidth, int nShowMarkers, int nMarkerType, int nMarkerSize)
{
    if (nIndex < 1 || nIndex > GetCurveCount())
        return;
    CTracelyPlotData* pCurve = GetCurve(nIndex - 1);
    pCurve->SetText(strName);
    // 0xFF000000 means keep the present colour. It cannot clash with an RGB value, whose top byte
    // is zero.
    if (color != 0xFF000000)
        pCurve->SetColor(color);
    // Must be read before SetSmoothing overwrites the old value. Only switching between zero and
    // non-zero rebuilds the curve: 0 to 1 does, 1 to 2 does not.
    const BOOL smoothingChanged = (pCurve->GetSmoothing() != 0) != (nSmooth != 0);
    pCurve->SetSmoothing(nSmooth);
    pCurve->SetLineType(nLineType);
    pCurve->SetLineWidth(nLineWidth);
    pCurve->SetShowMarkers(nShowMarkers);
    pCurve->SetMarkerType(nMarkerType);
    pCurve->SetMarkerSize(nMarkerSize);
    if (smoothingChanged)
        pCurve->BuildInterpolator();
}

// With bAll the stored extents are returned as they stand. Otherwise they are computed from the
// visible curves, and with none visible the outputs are not written, so callers should preset
// them.
void CTracelyDataSeries::GetCurvesExtents(double* pXMin, double* pYMin, double* pXMax, double* pYMax, BOOL bAll)
{
    if (bAll) {
        *pXMin = m_xMin;
        *pYMin = m_yMin;
        *pXMax = m_xMax;
        *pYMax = m_yMax;
        return;
    }
    BOOL first = TRUE;
    for (POSITION pos = m_curves.GetHeadPosition(); pos;) {
        CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(m_curves.GetNext(pos));
        if (!pCurve->IsVisible())
            continue;
        double x0, y0, x1, y1;
        pCurve->GetExtents(&x0, &y0, &x1, &y1);
        if (first) {
            *pXMin = x0;
            *pYMin = y0;
            *pXMax = x1;
            *pYMax = y1;
            first = FALSE;
        } else {
            *pXMin = std::min(*pXMin, x0);
            *pYMin = std::min(*pYMin, y0);
            *pXMax = std::max(*pXMax, x1);
            *pYMax = std::max(*pYMax, y1);
        }
    }
}

// Computes the extents afresh, so unlike Register it can also shrink them. Hidden curves count
// too. An empty list keeps the old extents and axis ranges.
void CTracelyDataSeries::RecalcExtents()
{
    if (m_curves.IsEmpty())
        return;
    BOOL first = TRUE;
    for (POSITION pos = m_curves.GetHeadPosition(); pos;) {
        CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(m_curves.GetNext(pos));
        double x0, y0, x1, y1;
        pCurve->GetExtents(&x0, &y0, &x1, &y1);
        if (first) {
            m_xMin = x0;
            m_yMin = y0;
            m_xMax = x1;
            m_yMax = y1;
            first = FALSE;
        } else {
            m_xMin = std::min(m_xMin, x0);
            m_yMin = std::min(m_yMin, y0);
            m_xMax = std::max(m_xMax, x1);
            m_yMax = std::max(m_yMax, y1);
        }
        // Each curve is handed to the legend again, which also covers curves loaded before an
        // owner was set.
        if (m_pOwner)
            m_pOwner->GetLegend()->AddCurve(pCurve);
    }
    if (m_pOwner) {
        m_pOwner->GetXAxis()->SetRange(m_xMin, m_xMax);
        m_pOwner->GetYAxis()->SetRange(m_yMin, m_yMax);
        RefreshTransform();
    }
}

// Reacts only to the two axes of the owning subplot. Each visible curve is told first and measured
// afterwards, so the extents reflect the new type. The axis ranges and the transform are not
// updated here.
void CTracelyDataSeries::OnAxisTypeChanged(CTracelyAxis* pAxis, UINT, UINT nNewType)
{
    if (!m_pOwner || (pAxis != m_pOwner->GetXAxis() && pAxis != m_pOwner->GetYAxis()))
        return;
    BOOL first = TRUE;
    for (POSITION pos = m_curves.GetHeadPosition(); pos;) {
        CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(m_curves.GetNext(pos));
        if (!pCurve->IsVisible())
            continue;
        pCurve->OnAxisTypeChanged(pAxis, nNewType);
        double x0, y0, x1, y1;
        pCurve->GetExtents(&x0, &y0, &x1, &y1);
        if (first) {
            m_xMin = x0;
            m_yMin = y0;
            m_xMax = x1;
            m_yMax = y1;
            first = FALSE;
        } else {
            m_xMin = std::min(m_xMin, x0);
            m_yMin = std::min(m_yMin, y0);
            m_xMax = std::max(m_xMax, x1);
            m_yMax = std::max(m_yMax, y1);
        }
    }
}

// Returns null when no visible curve gives a distance; negative values mean there is none. Of
// equally near curves the first in the list wins.
CTracelyPlotData* CTracelyDataSeries::FindNearestCurve(int x, int y)
{
    CTracelyPlotData* pBest = nullptr;
    int best = -1;
    for (POSITION pos = m_curves.GetHeadPosition(); pos;) {
        CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(m_curves.GetNext(pos));
        if (!pCurve->IsVisible())
            continue;
        const int d = pCurve->Distance(x, y, &m_transform, 0);
        if (d >= 0 && (best < 0 || d < best)) {
            best = d;
            pBest = pCurve;
        }
    }
    return pBest;
}

// Needed after each change of m_rect or of an axis range, since the transform keeps its own copy
// of neither on request but is set from both here.
void CTracelyDataSeries::RefreshTransform()
{
    if (!m_pOwner)
        return;
    CTracelyAxis* pX = m_pOwner->GetXAxis();
    CTracelyAxis* pY = m_pOwner->GetYAxis();
    m_transform.Set(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, pX->GetMin(), pY->GetMin(), pX->GetMax(),
                    pY->GetMax());
}

void CTracelyDataSeries::SetRect(int left, int top, int right, int bottom)
{
    m_rect = CRect(left, top, right, bottom);
    RefreshTransform();
}

// Marks the area and its curves alike, so no single curve remains picked out.
void CTracelyDataSeries::SetSelected(BOOL bSelected)
{
    m_pSelectedCurve = nullptr;
    m_bSelected = bSelected;
    for (POSITION pos = m_curves.GetHeadPosition(); pos;)
        static_cast<CTracelyPlotData*>(m_curves.GetNext(pos))->SetSelected(bSelected);
}

// The result tells whether the area was hit, not whether a curve was; ask GetSelectedCurve for
// that. The search ends at the first visible curve within the tolerance of 5, in list order, which
// need not be the nearest.
BOOL CTracelyDataSeries::Select(CPoint point)
{
    m_pSelectedCurve = nullptr;
    m_bSelected = PtInRect(point);
    if (m_bSelected && m_pOwner && !m_curves.IsEmpty()) {
        for (POSITION pos = m_curves.GetHeadPosition(); pos;)
            static_cast<CTracelyPlotData*>(m_curves.GetNext(pos))->SetSelected(FALSE);
        for (POSITION pos = m_curves.GetHeadPosition(); pos;) {
            CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(m_curves.GetNext(pos));
            if (pCurve->IsVisible() && pCurve->HitTestCurve(point.x, point.y, &m_transform, 5)) {
                m_pSelectedCurve = pCurve;
                break;
            }
        }
    }
    return m_bSelected;
}

// Loading replaces the present content and leaves the owner null. The caller has to set the owner
// again before the transform can be refreshed.
void CTracelyDataSeries::Serialize(CArchive& ar)
{
    CTracelyObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD)m_curves.GetCount());
        for (POSITION pos = m_curves.GetHeadPosition(); pos;)
            ar.WriteObject(m_curves.GetNext(pos));
        ar << m_xMin << m_yMin << m_xMax << m_yMax;
    } else {
        // Runs while the old owner is still set, so its legend is emptied along with the list.
        DeleteAllCurves();
        const DWORD n = ar.ReadCount();
        for (DWORD i = 0; i < n; ++i) {
            CObject* pObject = ar.ReadObject(RUNTIME_CLASS(CTracelyPlotData));
            CTracelyPlotData* pCurve = static_cast<CTracelyPlotData*>(pObject);
            // A curve listed twice, or one that belongs to another plot area, is not taken.
            if (!pCurve || HoldsCurve(pCurve) || (pCurve->GetOwner() && pCurve->GetOwner() != this))
                continue;
            pCurve->SetOwner(this);
            m_curves.AddTail(pCurve);
        }
        ar >> m_xMin >> m_yMin >> m_xMax >> m_yMax;
        m_pSelectedCurve = nullptr;
        m_pOwner = nullptr;
    }
}
