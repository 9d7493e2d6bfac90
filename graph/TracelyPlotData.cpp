/*
 * Turns the given points into a curve kept twice: raw values as given, and display values with the
 * logarithm applied on log axes. Build fills both lists in step, and BuildInterpolator then makes
 * a spline or polyline from the display points and takes the extents from it. Screen queries go
 * straight to that interpolator. An axis change recomputes display values from the raw ones, so no
 * precision is lost by switching back and forth.
 */
#include "TracelyPlotData.h"

#include "TracelyAxis.h"
#include "TracelyCubicSpline.h"
#include "TracelyDataSeries.h"
#include "TracelyPolyline.h"
#include "TracelySubplot.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CTracelyPlotData, CTracelyObject, 1)

namespace {

// 1000 gives 3; zero, negative values and NaN give 0, the same place as the value 1.
double LogOrZero(double v)
{
    return v > 0.0 ? std::log10(v) : 0.0;
}

} // namespace

// The extents of 0 to 1 stay in force for a curve without points, as no interpolator replaces
// them.
CTracelyPlotData::CTracelyPlotData()
    : m_pOwner(nullptr), m_tableColor(0xFF0000), m_bSmoothing(TRUE), m_xMin(0.0), m_yMin(0.0), m_xMax(1.0),
      m_yMax(1.0), m_pInterpolator(nullptr)
{
    SetLookDefaults();
}

CTracelyPlotData::CTracelyPlotData(CTracelyDataSeries* pOwner, CString strName,
                                   const std::vector<CTracelyPoint>& points, BOOL bSort, BOOL bSmooth, BOOL bSkip)
    : CTracelyPlotData()
{
    // Owner and smoothing must be set before Build, which reads the axis scales through the owner
    // and picks the interpolator by m_bSmoothing.
    m_pOwner = pOwner;
    m_strText = strName;
    m_bSmoothing = bSmooth;
    Build(points, bSort, bSkip);
}

CTracelyPlotData::CTracelyPlotData(CTracelyDataSeries* pOwner, CString strName, int nCount, const double* pX,
                                   const double* pY, BOOL bSort, BOOL bSmooth, BOOL bSkip)
    : CTracelyPlotData()
{
    m_pOwner = pOwner;
    m_strText = strName;
    m_bSmoothing = bSmooth;
    std::vector<CTracelyPoint> points;
    // A null array or a count of zero or less gives an empty curve.
    if (nCount > 0 && pX && pY) {
        points.reserve(nCount);
        for (int i = 0; i < nCount; ++i)
            points.emplace_back(pX[i], pY[i]);
    }
    Build(points, bSort, bSkip);
}

CTracelyPlotData::~CTracelyPlotData()
{
    delete m_pInterpolator;
}

void CTracelyPlotData::SetLookDefaults()
{
    m_bVisible = TRUE;
    m_bSelected = FALSE;
    // COLORREF keeps blue in its high byte, so this is pure blue, replacing the base's black.
    m_color = 0xFF0000;
    m_nLineType = 0;
    m_nLineWidth = 1;
    m_bShowMarkers = FALSE;
    m_nMarkerType = 0;
    m_nMarkerSize = 10;
}

// The tolerance is relative above 1 and fixed below: about 2.2e-13 at 1000, but 2.2e-16 at 0.5.
// NaN equals nothing, not even itself.
BOOL CTracelyPlotData::SameX(double a, double b)
{
    const double m = std::max(std::fabs(a), std::fabs(b));
    const double tolerance = 2.220446e-16;
    return m > 1.0 ? std::fabs(a - b) <= tolerance * m : std::fabs(a - b) <= tolerance;
}

void CTracelyPlotData::Build(const std::vector<CTracelyPoint>& points, BOOL bSort, BOOL bSkip)
{
    std::vector<CTracelyPoint> work(points);
    // std::sort is not stable, so points with equal X may change places.
    if (bSort) {
        // Abscissas that are not numbers go last, so the ordering stays strict.
        std::sort(work.begin(), work.end(), [](const CTracelyPoint& a, const CTracelyPoint& b) {
            const bool an = std::isnan(a.GetX()), bn = std::isnan(b.GetX());
            if (an || bn)
                return !an && bn;
            return a.GetX() < b.GetX();
        });
    }
    // Without an owner or subplot both axes count as linear.
    BOOL logX = FALSE, logY = FALSE;
    CTracelySubplot* pSubplot = m_pOwner ? m_pOwner->GetOwner() : nullptr;
    if (pSubplot) {
        logX = pSubplot->GetXAxis()->IsLog();
        logY = pSubplot->GetYAxis()->IsLog();
    }
    for (const CTracelyPoint& p : work) {
        // Compares with the last point kept, so the first of a run stays: X values 1, 1, 2 become
        // 1, 2. Unsorted input loses only neighboring repeats, so 1, 2, 1 is kept whole.
        if (bSkip && !m_raw.empty() && SameX(p.GetX(), m_raw.back().GetX()))
            continue;
        m_raw.push_back(p);
        CTracelyPoint d(p);
        if (logX)
            d.SetX(LogOrZero(p.GetX()));
        if (logY)
            d.SetY(LogOrZero(p.GetY()));
        m_display.push_back(d);
    }
    if (!m_display.empty())
        BuildInterpolator();
}

// Must be called again after SetSmoothing or a change of display points. With no points it returns
// early and keeps the old interpolator and extents.
void CTracelyPlotData::BuildInterpolator()
{
    if (m_display.empty())
        return;
    delete m_pInterpolator;
    // Cleared before the new allocation; if that throws, the destructor must not delete the old
    // object again.
    m_pInterpolator = nullptr;
    if (m_bSmoothing)
        m_pInterpolator = new CTracelyCubicSpline;
    else
        m_pInterpolator = new CTracelyPolyline;
    m_pInterpolator->SetPoints(m_display);
    // The interpolator wants X min, X max, Y min, Y max, not the order of this class's own
    // GetExtents.
    m_pInterpolator->GetExtents(&m_xMin, &m_xMax, &m_yMin, &m_yMax);
}

void CTracelyPlotData::GetExtents(double* pXMin, double* pYMin, double* pXMax, double* pYMax) const
{
    *pXMin = m_xMin;
    *pYMin = m_yMin;
    *pXMax = m_xMax;
    *pYMax = m_yMax;
}

int CTracelyPlotData::FindPointAt(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY)
{
    return m_pInterpolator ? m_pInterpolator->FindPointAt(point, pTransform, pX, pY) : 0;
}

int CTracelyPlotData::FindNearestPoint(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY)
{
    return m_pInterpolator ? m_pInterpolator->FindNearestPoint(point, pTransform, pX, pY) : 0;
}

int CTracelyPlotData::Distance(int x, int y, CTracelyTransform* pTransform, int nTolerance)
{
    return m_pInterpolator ? m_pInterpolator->Distance(x, y, pTransform, nTolerance) : -1;
}

// More than a query: the result becomes the selection state, so a miss deselects the curve.
BOOL CTracelyPlotData::HitTestCurve(int x, int y, CTracelyTransform* pTransform, int nTolerance)
{
    m_bSelected = m_pInterpolator ? m_pInterpolator->HitTest(x, y, pTransform, nTolerance) : FALSE;
    return m_bSelected;
}

// Takes the scale from nNewType and not from the axis, so it does not matter whether the axis has
// switched yet. A raw X of 100 becomes 2 on a log axis and exactly 100 again on a normal one.
void CTracelyPlotData::OnAxisTypeChanged(CTracelyAxis* pAxis, UINT nNewType)
{
    CTracelySubplot* pSubplot = m_pOwner ? m_pOwner->GetOwner() : nullptr;
    // The loop below indexes both lists together, so they must be equally long.
    if (!pSubplot || m_raw.size() != m_display.size())
        return;
    const BOOL isX = pAxis == pSubplot->GetXAxis();
    if (!isX && pAxis != pSubplot->GetYAxis())
        return;
    if (nNewType != CTracelyAxis::SCALE_NORMAL && nNewType != CTracelyAxis::SCALE_LOG)
        return;
    const BOOL toLog = nNewType == CTracelyAxis::SCALE_LOG;
    for (size_t i = 0; i < m_raw.size(); ++i) {
        if (isX) {
            const double v = m_raw[i].GetX();
            m_display[i].SetX(toLog ? LogOrZero(v) : v);
        } else {
            const double v = m_raw[i].GetY();
            m_display[i].SetY(toLog ? LogOrZero(v) : v);
        }
    }
    BuildInterpolator();
}

void CTracelyPlotData::Serialize(CArchive& ar)
{
    CTracelyObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (DWORD)m_tableColor;
        ar << (LONG)m_bSmoothing << (LONG)m_nLineType << (LONG)m_nLineWidth << (LONG)m_bShowMarkers
           << (LONG)m_nMarkerType << (LONG)m_nMarkerSize;
        ar << m_xMin << m_yMin << m_xMax << m_yMax;
        // One count serves both lists, since Build adds to them in pairs.
        ar << (LONG)m_display.size();
        for (CTracelyPoint& p : m_display)
            p.Serialize(ar);
        for (CTracelyPoint& p : m_raw)
            p.Serialize(ar);
    } else {
        DWORD color = 0;
        ar >> color;
        m_tableColor = color;
        LONG v[6];
        for (LONG& x : v)
            ar >> x;
        m_bSmoothing = v[0];
        m_nLineType = v[1];
        m_nLineWidth = v[2];
        m_bShowMarkers = v[3];
        m_nMarkerType = v[4];
        m_nMarkerSize = v[5];
        CheckSize(ar, v[2], MaxLineWidth);
        CheckSize(ar, v[5], MaxMarkerSize);
        ar >> m_xMin >> m_yMin >> m_xMax >> m_yMax;
        const double extents[4] = {m_xMin, m_yMin, m_xMax, m_yMax};
        // Finite extents are required even though a curve with points has them computed anew
        // below.
        CheckFinite(ar, extents, 4);
        LONG n = 0;
        ar >> n;
        // Each point takes 36 bytes, twice: a count beyond the bytes left is damage.
        if (n < 0 || (ULONGLONG)n * 72 > ar.GetBytesLeft())
            AfxThrowArchiveException(CArchiveException::endOfFile);
        m_display.clear();
        m_raw.clear();
        m_display.resize(n);
        m_raw.resize(n);
        // Display points are read rather than derived, as the axis scales cannot be reached
        // without an owner.
        for (CTracelyPoint& p : m_display)
            p.Serialize(ar);
        for (CTracelyPoint& p : m_raw)
            p.Serialize(ar);
        delete m_pInterpolator;
        m_pInterpolator = nullptr;
        if (!m_display.empty())
            BuildInterpolator();
        // The owner is not stored; SetOwner must restore it before OnAxisTypeChanged has any
        // effect.
        m_pOwner = nullptr;
    }
}
