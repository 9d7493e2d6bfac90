/*
 * Runs one graph panel: it lays out the axes, caption, legend and plot area, passes mouse
 * selection to them, and turns pixel moves into axis ranges. Curves live in the plot area, and the
 * legend only lists them. Zooming and panning change the axis ranges first and then refit the
 * curves through FitCurves, which callers may postpone. The panel also keeps curve extents of its
 * own, apart from the axis ranges, so that x can be shared between panels. Loading needs special
 * care over which list owns a curve.
 */
#include "TracelySubplot.h"

#include "SaveFile.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CTracelySubplot, CTracelyObject, 1)

CTracelySubplot::CTracelySubplot(CTracely* pGraph)
    : m_pGraph(pGraph), m_pBorder(nullptr), m_nLeftMargin(0), m_nTopMargin(0), m_nRightMargin(0),
      m_nBottomMargin(0), m_xMin(0.0), m_yMin(0.0), m_xMax(1.0), m_yMax(1.0), m_bCommonX(FALSE)
{
    // Each axis gets the panel and the other axis as pointers to members, so these addresses hold
    // as long as the panel does.
    m_xAxis.Init(CTracelyAxis::KIND_X, this, &m_yAxis);
    m_yAxis.Init(CTracelyAxis::KIND_Y, this, &m_xAxis);
    m_xAxis.SetText("x , m");
    m_yAxis.SetText("y , m");
    // "Graph" in the Russian code page.
    m_caption.SetText("\xC3\xF0\xE0\xF4\xE8\xEA");
    m_caption.SetFont(nullptr);
    m_legend.SetOwner(this);
    m_legend.SetFont(nullptr);
    m_dataSeries.SetOwner(this);
}

CTracelySubplot::~CTracelySubplot()
{
    // The legend lists curves of the plot area, which goes first.
    m_legend.RemoveAllCurves();
}

void CTracelySubplot::SetMargins(int left, int top, int right, int bottom)
{
    m_nLeftMargin = left;
    m_nTopMargin = top;
    m_nRightMargin = right;
    m_nBottomMargin = bottom;
}

void CTracelySubplot::GetFullExtents(double* pXMin, double* pYMin, double* pXMax, double* pYMax) const
{
    *pXMin = m_xMin;
    *pYMin = m_yMin;
    *pXMax = m_xMax;
    *pYMax = m_yMax;
}

CRect CTracelySubplot::GetPlotRect() const
{
    return CRect(m_rect.left + m_nLeftMargin, m_rect.top + m_nTopMargin, m_rect.right - m_nRightMargin,
                 m_rect.bottom - m_nBottomMargin);
}

void CTracelySubplot::SetRect(int left, int top, int right, int bottom)
{
    m_rect = CRect(left, top, right, bottom);
    // A zero left or right margin counts as not set, and then all four are derived from the size.
    // A panel of 400 by 200 gets left 60, right 40, top 20 and bottom 50.
    if (m_nLeftMargin == 0 || m_nRightMargin == 0) {
        const int W = m_rect.Width(), H = m_rect.Height();
        m_nLeftMargin = (int)(0.15 * W);
        m_nRightMargin = (int)(0.1 * W);
        m_nTopMargin = (int)(0.1 * H);
        m_nBottomMargin = (int)(0.25 * H);
    }
    // Needs m_rect and the margins settled above. The x axis takes the strip below the plot, the y
    // axis the strip to its left and the caption the strip above.
    const CRect P = GetPlotRect();
    // The qualified name calls the base class version directly, without virtual dispatch.
    m_xAxis.CTracelyObject::SetRect(CRect(P.left, P.bottom, P.right, m_rect.bottom));
    m_yAxis.CTracelyObject::SetRect(CRect(m_rect.left, P.top, P.left, P.bottom));
    m_caption.CTracelyObject::SetRect(CRect(P.left, m_rect.top, P.right, P.top));
    m_dataSeries.SetRect(P.left, P.top, P.right, P.bottom);
    m_legend.RecalcLayout();
}

void CTracelySubplot::SetSelected(BOOL bSelected)
{
    m_caption.SetSelected(bSelected);
    m_dataSeries.SetSelected(bSelected);
    m_xAxis.SetSelected(bSelected);
    m_yAxis.SetSelected(bSelected);
    m_legend.SetSelected(bSelected);
}

BOOL CTracelySubplot::HitTest(CPoint point)
{
    return PtInRect(point);
}

BOOL CTracelySubplot::Select(CPoint point)
{
    m_bSelected = FALSE;
    if (!PtInRect(point))
        return FALSE;
    // The legend is asked first, so where it overlaps the plot it gets the click, and the drag
    // starts at once. The other parts are asked in turn until one accepts the point.
    if (m_legend.IsVisible() && m_legend.Select(point)) {
        m_bSelected = TRUE;
        DragLegend(point);
    }
    else if (m_xAxis.Select(point) || m_yAxis.Select(point) || m_dataSeries.Select(point) || m_caption.Select(point))
        m_bSelected = TRUE;
    return m_bSelected;
}

CTracelyPlotData* CTracelySubplot::AddDataSeries(CString strName, const std::vector<CTracelyPoint>& points,
                                                 BOOL bSort, BOOL bSmooth, BOOL bSkip)
{
    CTracelyPlotData* pCurve = m_dataSeries.AddCurve(strName, points, bSort, bSmooth, bSkip);
    // The new curve may reach beyond the stored extents, so they are taken again before the caller
    // sees it.
    RefreshExtents();
    return pCurve;
}

CTracelyPlotData* CTracelySubplot::AddDataSeries(CString strName, int nCount, const double* pX, const double* pY,
                                                 BOOL bSort, BOOL bSmooth, BOOL bSkip)
{
    CTracelyPlotData* pCurve = m_dataSeries.AddCurve(strName, nCount, pX, pY, bSort, bSmooth, bSkip);
    RefreshExtents();
    return pCurve;
}

BOOL CTracelySubplot::DeleteDataSeries(CTracelyPlotData* pCurve)
{
    return m_dataSeries.DeleteCurve(pCurve);
}

void CTracelySubplot::DeleteAllDataSeries()
{
    m_dataSeries.DeleteAllCurves();
    RefreshExtents();
    m_legend.RemoveAllCurves();
}

void CTracelySubplot::SetCurveProperties(int nCurve, CString strName, DWORD color, int nSmooth, int nLineType,
                                         int nLineWidth, int nShowMarkers, int nMarkerType, int nMarkerSize)
{
    m_dataSeries.SetCurveProperties(nCurve, strName, color, nSmooth, nLineType, nLineWidth, nShowMarkers,
                                    nMarkerType, nMarkerSize);
}

void CTracelySubplot::RefreshExtents()
{
    double x0, y0, x1, y1;
    m_dataSeries.GetCurvesExtents(&x0, &y0, &x1, &y1, TRUE);
    m_yMin = y0;
    m_yMax = y1;
    // With a common x the range comes from SetCommonXRange and must survive changes to this
    // panel's curves; y always follows them.
    if (!m_bCommonX) {
        m_xMin = x0;
        m_xMax = x1;
    }
}

void CTracelySubplot::SetCommonX(BOOL bCommon)
{
    m_bCommonX = bCommon;
    // Switching off brings back the x extents of the panel's own curves; switching on keeps the
    // present ones until a common range is set.
    RefreshExtents();
}

void CTracelySubplot::SetCommonXRange(double xMin, double xMax)
{
    m_xMin = xMin;
    m_xMax = xMax;
}

void CTracelySubplot::SetRangeWithoutMargin(CTracelyAxis& axis, double a, double b)
{
    // Auto limits are off just for the SetRange call, and the axis gets its former setting back.
    const BOOL saved = axis.GetAutoLimits();
    axis.SetAutoLimits(FALSE);
    axis.SetRange(a, b);
    axis.SetAutoLimits(saved);
}

void CTracelySubplot::ZoomX(int x1, int x2, BOOL bRefit)
{
    const CRect r = m_xAxis.GetRect();
    if (r.right == r.left)
        return;
    const double a = m_xAxis.GetMin(), b = m_xAxis.GetMax();
    // Axis units per pixel. For an axis from pixel 100 to 300 showing 0 to 10, h is 0.05, and a
    // drag between 140 and 220 selects 2 to 6. Taking the smaller and larger pixel lets the user
    // drag either way.
    const double h = (b - a) / (r.right - r.left);
    SetRangeWithoutMargin(m_xAxis, a + h * (std::min(x1, x2) - r.left), a + h * (std::max(x1, x2) - r.left));
    if (bRefit)
        FitCurves();
}

void CTracelySubplot::ZoomY(int y1, int y2, BOOL bRefit)
{
    const CRect r = m_yAxis.GetRect();
    if (r.top == r.bottom)
        return;
    const double a = m_yAxis.GetMin(), b = m_yAxis.GetMax();
    // Pixels grow downwards while values grow upwards, so h is negative for a normal rectangle and
    // offsets are counted from the bottom, where the minimum lies.
    const double h = (b - a) / (r.top - r.bottom);
    SetRangeWithoutMargin(m_yAxis, a + h * (std::min(y1, y2) - r.bottom), a + h * (std::max(y1, y2) - r.bottom));
    if (bRefit)
        FitCurves();
}

void CTracelySubplot::Pan(int dx, int dy, BOOL bRefit)
{
    const CRect rx = m_xAxis.GetRect(), ry = m_yAxis.GetRect();
    if (rx.Width() != 0) {
        const double a = m_xAxis.GetMin(), b = m_xAxis.GetMax();
        const double hx = (b - a) / rx.Width();
        // Moving right lowers both limits so that the curves follow the mouse: at 0.05 units per
        // pixel, dx = 20 turns 0 to 10 into -1 to 9.
        SetRangeWithoutMargin(m_xAxis, a - dx * hx, b - dx * hx);
    }
    if (ry.top != ry.bottom) {
        const double c = m_yAxis.GetMin(), d = m_yAxis.GetMax();
        // Negative for a normal rectangle, so a move down raises both limits.
        const double hy = (d - c) / (ry.top - ry.bottom);
        SetRangeWithoutMargin(m_yAxis, c - dy * hy, d - dy * hy);
    }
    if (bRefit)
        FitCurves();
}

void CTracelySubplot::ZoomOut()
{
    for (CTracelyAxis* pAxis : {&m_xAxis, &m_yAxis}) {
        const double a = pAxis->GetMin(), b = pAxis->GetMax();
        // Adds a quarter of the range at each end, so 0 to 10 becomes -2.5 to 12.5. Unlike ZoomX,
        // this leaves the axis's auto limits setting in force.
        pAxis->SetRange(a - (b - a) / 4, b + (b - a) / 4);
    }
    FitCurves();
}

void CTracelySubplot::ShowAll()
{
    // The axes' data limits are the starting values handed to GetCurvesExtents.
    double x0 = m_xAxis.GetDataMin(), x1 = m_xAxis.GetDataMax();
    double y0 = m_yAxis.GetDataMin(), y1 = m_yAxis.GetDataMax();
    m_dataSeries.GetCurvesExtents(&x0, &y0, &x1, &y1, FALSE);
    m_xAxis.SetRange(x0, x1);
    m_yAxis.SetRange(y0, y1);
    FitCurves();
}

void CTracelySubplot::FitCurves()
{
    m_dataSeries.RefreshTransform();
}

void CTracelySubplot::OnAxisScaleChanged(CTracelyAxis* pAxis, UINT nOldType, UINT nNewType)
{
    if (pAxis != &m_xAxis && pAxis != &m_yAxis)
        return;
    // The plot area learns of the new scale type before ShowAll asks it for extents and refits.
    m_dataSeries.OnAxisTypeChanged(pAxis, nOldType, nNewType);
    ShowAll();
}

void CTracelySubplot::Serialize(CArchive& ar)
{
    // The order of parts is the file format, so both directions must change together. Only reading
    // needs ReadCurves, which settles who owns the curves.
    CTracelyObject::Serialize(ar);
    m_xAxis.Serialize(ar);
    m_yAxis.Serialize(ar);
    m_caption.Serialize(ar);
    if (ar.IsStoring()) {
        m_legend.Serialize(ar);
        m_dataSeries.Serialize(ar);
    } else {
        ReadCurves(ar);
    }
    if (ar.IsStoring()) {
        const LONG margins[4] = {m_nLeftMargin, m_nTopMargin, m_nRightMargin, m_nBottomMargin};
        ar.Write(margins, sizeof(margins));
        ar << m_xMin << m_yMin << m_xMax << m_yMax;
        ar << (LONG)m_bCommonX;
    } else {
        LONG margins[4] = {0, 0, 0, 0};
        ar.ReadExact(margins, sizeof(margins));
        // The margins are checked while still in the local array, so bad values don't reach the
        // members.
        CheckPixels(ar, margins, 4);
        SetMargins(margins[0], margins[1], margins[2], margins[3]);
        ar >> m_xMin >> m_yMin >> m_xMax >> m_yMax;
        const double extents[4] = {m_xMin, m_yMin, m_xMax, m_yMax};
        CheckFinite(ar, extents, 4);
        LONG common = 0;
        ar >> common;
        m_bCommonX = common;
        m_legend.SetOwner(this);
        m_dataSeries.SetOwner(this);
        m_legend.RemoveAllCurves();
        m_dataSeries.RecalcExtents();
    }
}

void CTracelySubplot::ReadCurves(CArchive& ar)
{
    // The legend's list holds the curves in full, the plot area's list refers to them. Curves that
    // only the legend names are nobody's: they go when the plot area has been read, or when reading fails.
    std::vector<CObject*> named;
    // Used on both the normal and the failing path. It must run after the plot area has taken its
    // curves, or it would delete ones still to be claimed.
    auto dropUnowned = [&]() {
        // A damaged list may name one curve twice.
        std::sort(named.begin(), named.end());
        // unique removes only neighbouring duplicates, hence the sort; a curve left in twice would
        // be deleted twice.
        named.erase(std::unique(named.begin(), named.end()), named.end());
        for (CObject* pCurve : named)
            if (!m_dataSeries.HoldsCurve(pCurve) && !static_cast<CTracelyPlotData*>(pCurve)->GetOwner()) {
                // The archive must drop its reference before the object is freed.
                ar.ForgetObject(pCurve);
                delete pCurve;
            }
        m_legend.RemoveAllCurves();
    };
    try {
        m_legend.Serialize(ar);
        // Noted before the plot area is read, so that a failure there still finds the curves to
        // release.
        for (int i = 0; i < m_legend.GetCurveCount(); ++i)
            named.push_back(m_legend.GetCurve(i));
        m_dataSeries.SetOwner(this);
        m_dataSeries.Serialize(ar);
    } catch (...) {
        // A failure inside the legend's list leaves what it had read so far in the legend.
        if (named.empty())
            for (int i = 0; i < m_legend.GetCurveCount(); ++i)
                named.push_back(m_legend.GetCurve(i));
        dropUnowned();
        throw;
    }
    dropUnowned();
}

BOOL CTracelySubplot::WriteDataFile(CString strPath, const std::vector<CTracelyPlotData*>& curves, CString strHeader,
                                    CString strProjectName)
{
    auto number = [](double v) { return CNumberFormat::Format(v, 'g'); };
    // The whole text is built in memory before the file is opened.
    CString text = strHeader + strProjectName + "\r\n" + m_caption.GetText() + "\r\n\r\n";
    BOOL written = FALSE;
    for (CTracelyPlotData* pCurve : curves) {
        const std::vector<CTracelyPoint>& points = pCurve->GetDisplayPoints();
        if (points.empty())
            continue;
        text += pCurve->GetText() + "\r\n";
        // The first point decides the columns for the whole curve, so points of mixed modes are
        // all printed in its layout.
        const bool full = points.front().GetPointMode() == 1;
        text += full ? "L     x1     x2     y\r\n" : "x     y\r\n";
        for (const CTracelyPoint& p : points) {
            if (full)
                text += number(p.GetX()) + " " + number(p.GetX1()) + " " + number(p.GetX2()) + " " + number(p.GetY()) +
                        "\r\n";
            else
                text += number(p.GetX()) + " " + number(p.GetY()) + "\r\n";
        }
        text += "\r\n";
        written = TRUE;
    }
    // An earlier data file stays until the new one is complete.
    CSaveFile file;
    if (!file.Create(strPath))
        return FALSE;
    try {
        file.Write((const char*)text, (UINT)text.GetLength());
    } catch (CException* e) {
        // A caught MFC exception has to be released by its handler.
        e->Delete();
        file.Discard();
        return FALSE;
    }
    // The commit comes first in the expression and so runs even when no curve had points; the
    // result is still FALSE then.
    return file.CommitNoThrow() && written;
}
