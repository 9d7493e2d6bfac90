/*
 * Implements a graph window that stacks subplots in one column and turns mouse, keyboard and menu
 * input into zooming, panning, selecting and labelling. The current mode decides what a click
 * does; zooming keeps a tracker alive between two clicks, while panning and the data cursor run
 * theirs inside the button handler. Data labels refer to a subplot and a curve, so they are
 * deleted before either of these. Changes of content usually end in RecalcLayout, which places the
 * subplots in m_rect, and Redraw, which invalidates the window for OnPaint.
 */
#include "Tracely.h"

#include "BCMenu.h"
#include "PlumeriaResource.h"
#include "TracelyCursorTracker.h"
#include "TracelyDataLabel.h"
#include "TracelyGraphFile.h"
#include "TracelyLanguage.h"
#include "TracelyMemDC.h"
#include "TracelyPanTracker.h"
#include "TracelySubplot.h"
#include "TracelyWindowCommon.h"
#include "TracelyZoomRectTracker.h"
#include "TracelyZoomXTracker.h"
#include "TracelyZoomYTracker.h"
#include "ZeltResource.h"

#include <algorithm>

namespace {

const char kClassName[] = "Tracely";
// Shared by all graphs. When set, the context menu is handed to this function instead of being
// opened on the screen.
CTracely::MenuChooser menuChooser = nullptr;

// Calls f for subplot n, counted from 1, or for every subplot when n lies outside the list. With 3
// subplots, 2 visits the second alone, while 0 and 7 both visit all three. Callers for whom a
// wrong number must not mean "all" have to test it first.
template <class F>
void ForSubplots(const CObList& list, int n, F f)
{
    const int count = (int)list.GetCount();
    int i = 1;
    for (POSITION pos = list.GetHeadPosition(); pos; ++i) {
        CTracelySubplot* p = static_cast<CTracelySubplot*>(list.GetNext(pos));
        if (n < 1 || n > count || n == i)
            f(p);
    }
}

} // namespace

// Most menu commands come in pairs: one handler does the work, the other sets the item's text,
// check mark and enabled state when the popup is about to open.
BEGIN_MESSAGE_MAP(CTracely, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_MEASUREITEM, OnMeasureMenuItem)
    ON_MESSAGE(WM_DRAWITEM, OnDrawMenuItem)
    ON_MESSAGE(WM_MENUCHAR, OnMenuChar)
    ON_WM_GETDLGCODE()
    ON_COMMAND(ID_TRACELY_CANCEL, OnCancelCommand)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_CANCEL, OnUpdateCancel)
    ON_COMMAND(ID_TRACELY_SCALEX, OnScaleX)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SCALEX, OnUpdateScaleX)
    ON_COMMAND(ID_TRACELY_SCALEY, OnScaleY)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SCALEY, OnUpdateScaleY)
    ON_COMMAND(ID_TRACELY_SCALEXY, OnScaleXY)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SCALEXY, OnUpdateScaleXY)
    ON_COMMAND(ID_TRACELY_ZOOMOUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_ZOOMOUT, OnUpdateZoomOut)
    ON_COMMAND(ID_TRACELY_SHOWALL, OnShowAll)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SHOWALL, OnUpdateShowAll)
    ON_COMMAND(ID_TRACELY_MOVE, OnMoveCommand)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_MOVE, OnUpdateMove)
    ON_COMMAND(ID_TRACELY_DATACURSOR, OnDataCursor)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_DATACURSOR, OnUpdateDataCursor)
    ON_COMMAND(ID_TRACELY_DATALINE, OnDataLine)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_DATALINE, OnUpdateDataLine)
    ON_COMMAND(ID_TRACELY_PROPERTIES, OnProperties)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_PROPERTIES, OnUpdateProperties)
END_MESSAGE_MAP()

CTracely::CTracely()
    : m_subplots(10), m_dataLabels(10), m_dataLine(this), m_rect(0, 0, 0, 0), m_pZoomSubplot(nullptr),
      m_pSelectedSubplot(nullptr), m_pSelectedDataLabel(nullptr), m_pTracker(nullptr), m_nMode(GM_NONE),
      m_nXAxisMode(XAXIS_SHOW_ALL), m_nReserved(0)
{
    // Indexed by mode. Slot 0 is the system's arrow, loaded separately, and slots 4 and 6 use the
    // same resource.
    static const WORD ids[7] = {0, IDC_TRACELY_ZOOMX, IDC_TRACELY_ZOOMY, IDC_TRACELY_ZOOMXY,
                                IDC_TRACELY_MOVE, IDC_TRACELY_DATACURSOR, IDC_TRACELY_MOVE};
    m_hCursors[0] = ::LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    for (int i = 1; i < 7; ++i) {
        // A cursor that cannot be loaded is replaced by the shared arrow, which the destructor
        // must then leave alone.
        m_hCursors[i] = ZeltLoadIcon(ids[i], CTracelyLanguage::GetLanguage(), FALSE, 32, 32, 0);
        if (!m_hCursors[i])
            m_hCursors[i] = m_hCursors[0];
    }
    m_border.SetFont(nullptr);
    m_dataLine.SetOwner(this);
    m_dataLine.SetVisible(FALSE);
    // CS_DBLCLKS is needed for the double-click handler to be called at all. The two redraw styles
    // repaint the whole window when its size changes, so OnSize need not invalidate it.
    TracelyRegisterClass(kClassName, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}

CTracely::~CTracely()
{
    // The labels refer to subplots and curves, so they go before the subplots.
    DeleteTracker();
    DeleteAllDataLabels();
    while (!m_subplots.IsEmpty())
        delete m_subplots.RemoveHead();
    // The arrow belongs to the system and is skipped. Slot 6 is compared with slot 4 because both
    // may hold one handle, which may be destroyed only once.
    for (int i = 1; i < 7; ++i)
        if (m_hCursors[i] && m_hCursors[i] != m_hCursors[0] && (i != 6 || m_hCursors[6] != m_hCursors[4]))
            ::DestroyCursor(m_hCursors[i]);
}

void CTracely::SetMenuChooser(MenuChooser pfnChooser) { menuChooser = pfnChooser; }

CTracelySubplot* CTracely::GetSubplot(int n) const
{
    // Subplots are numbered from 1. The range is tested first because GetAt needs a valid
    // position.
    if (n < 1 || n > GetSubplotCount())
        return nullptr;
    return static_cast<CTracelySubplot*>(m_subplots.GetAt(m_subplots.FindIndex(n - 1)));
}

CTracelyDataLabel* CTracely::GetDataLabel(int nIndex) const
{
    // Labels are counted from 0, unlike the subplots; an index past the end gives null.
    POSITION pos = m_dataLabels.FindIndex(nIndex);
    return pos ? static_cast<CTracelyDataLabel*>(m_dataLabels.GetAt(pos)) : nullptr;
}

HCURSOR CTracely::GetModeCursor(CTracelyMode nMode) const
{
    // The data-line mode shows the arrow, as selection does.
    return (nMode >= GM_NONE && nMode <= GM_RESERVED) ? m_hCursors[nMode] : m_hCursors[0];
}

void CTracely::Redraw()
{
    // No erasing is requested, because OnPaint covers the client area from a memory context.
    // Before the window exists there is nothing to invalidate.
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CTracely::SetRect(CRect rect)
{
    m_rect = rect;
    RecalcLayout();
}

// Works in two passes. The first asks each subplot for the size it needs, the second places them
// from top to bottom. The widest left margin is used for all, so the plot areas line up, and the
// height left over is shared equally. Nothing happens for an empty rectangle or without subplots.
void CTracely::RecalcLayout()
{
    if (m_rect.IsRectEmpty() || m_subplots.IsEmpty())
        return;
    int L = 0, S = 0;
    const int k = GetSubplotCount();
    {
        HDC hDC = ::GetDC(m_hWnd);
        CDC dc;
        // If no window context is available, a memory context serves for measuring. Detach below
        // takes the handle back before the CDC object goes, so that it is freed once and in the
        // way it was obtained.
        dc.Attach(hDC ? hDC : ::CreateCompatibleDC(nullptr));
        for (POSITION pos = m_subplots.GetHeadPosition(); pos;) {
            CTracelySubplot* p = static_cast<CTracelySubplot*>(m_subplots.GetNext(pos));
            const CSize needed = p->GetNeededSize(&dc);
            L = std::max(L, (int)needed.cx);
            S += needed.cy;
        }
        HDC hUsed = dc.Detach();
        if (hDC)
            ::ReleaseDC(m_hWnd, hDC);
        else
            ::DeleteDC(hUsed);
    }
    // A height of 600 with two subplots that need 50 each leaves (600 - 100) / 2 = 250 for each
    // plot area. The lower limit of 20 keeps a plot area usable in a small window; the column then
    // runs past the bottom of the rectangle.
    int H = (m_rect.Height() - S) / k;
    if (H < 20)
        H = 20;
    int y = m_rect.top;
    for (POSITION pos = m_subplots.GetHeadPosition(); pos;) {
        CTracelySubplot* p = static_cast<CTracelySubplot*>(m_subplots.GetNext(pos));
        const CRect m = p->GetMargins();
        p->SetMargins(L, m.top, m.right, m.bottom);
        const int bottom = y + m.top + m.bottom + H;
        p->SetRect(m_rect.left, y, m_rect.right, bottom);
        // Each subplot begins exactly where the one above it ends.
        y = bottom;
    }
    // Comes after the subplots have their rectangles, since the labels are laid out anew in them.
    UpdateDataLabels();
    m_border.SetRect(m_rect);
}

// Sets which subplots show their x axis and whether all of them share one x range, then shows the
// full range and repaints at once. Without subplots it returns before storing the mode, which
// Serialize has to allow for.
void CTracely::SetXAxisMode(UINT nMode)
{
    if (m_subplots.IsEmpty())
        return;
    m_nXAxisMode = nMode;
    const BOOL showAll = (nMode & XAXIS_SHOW_ALL) != 0;
    ForSubplots(m_subplots, 0, [&](CTracelySubplot* p) { p->SetXAxisVisible(showAll); });
    // The lowest subplot keeps its axis in both cases, so the column has at least one x scale.
    static_cast<CTracelySubplot*>(m_subplots.GetTail())->SetXAxisVisible(TRUE);
    if (nMode & XAXIS_COMMON) {
        bool first = true;
        double lo = 0.0, hi = 0.0;
        // Forms the union of all x ranges: 0 to 5 and 3 to 9 give 0 to 9. The first subplot sets
        // the start values, so the initial zeros do not widen the range.
        ForSubplots(m_subplots, 0, [&](CTracelySubplot* p) {
            double x0, y0, x1, y1;
            p->GetFullExtents(&x0, &y0, &x1, &y1);
            lo = first ? x0 : std::min(lo, x0);
            hi = first ? x1 : std::max(hi, x1);
            first = false;
        });
        // Needs a pass of its own, because the common limits are final only after every subplot
        // has been asked.
        ForSubplots(m_subplots, 0, [&](CTracelySubplot* p) {
            p->SetCommonX(TRUE);
            p->SetCommonXRange(lo, hi);
        });
    } else {
        ForSubplots(m_subplots, 0, [&](CTracelySubplot* p) {
            p->SetCommonX(FALSE);
            p->RefreshExtents();
        });
    }
    ShowAll();
    RecalcLayout();
    Redraw();
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

CTracely::CTracelyMode CTracely::SetCurMode(CTracelyMode nMode)
{
    const CTracelyMode old = m_nMode;
    // The cursor is changed at once, since the system asks for it again only when the mouse moves.
    // The previous mode is returned.
    m_nMode = nMode;
    ::SetCursor(GetModeCursor(nMode));
    return old;
}

int CTracely::AddSubplot()
{
    m_pZoomSubplot = nullptr;
    // When only the lowest subplot shows its x axis, the one that is last now must hide it before
    // a new one is added below.
    if (!(m_nXAxisMode & XAXIS_SHOW_ALL) && !m_subplots.IsEmpty())
        static_cast<CTracelySubplot*>(m_subplots.GetTail())->SetXAxisVisible(FALSE);
    CTracelySubplot* p = new CTracelySubplot(this);
    p->SetBorder(&m_border);
    m_subplots.AddTail(p);
    RecalcLayout();
    Redraw();
    // The new count is also the number of the new subplot, as counting starts at 1.
    return GetSubplotCount();
}

// Deletes the labels that belong to the given subplot or to the given curve; a null argument
// matches no label. It has to run while the subplot or curve still exists, so that no label is
// left pointing to a deleted object.
void CTracely::DeleteLabelsOf(CTracelySubplot* pSubplot, CTracelyPlotData* pCurve)
{
    for (POSITION pos = m_dataLabels.GetHeadPosition(); pos;) {
        // The position is kept because GetNext has already moved on; removing the old node leaves
        // the next one valid.
        POSITION at = pos;
        CTracelyDataLabel* pLabel = static_cast<CTracelyDataLabel*>(m_dataLabels.GetNext(pos));
        if ((pSubplot && pLabel->GetSubplot() == pSubplot) || (pCurve && pLabel->GetCurve() == pCurve)) {
            if (m_pSelectedDataLabel == pLabel)
                m_pSelectedDataLabel = nullptr;
            m_dataLabels.RemoveAt(at);
            delete pLabel;
        }
    }
}

int CTracely::DeleteSubplot(int n)
{
    // 0 stands for the last subplot. Another number outside the list finds nothing, and the
    // function returns 0 without a change.
    CTracelySubplot* p = GetSubplot(n == 0 ? GetSubplotCount() : n);
    if (!p)
        return 0;
    m_pSelectedSubplot = nullptr;
    m_pSelectedDataLabel = nullptr;
    // The zoom target is dropped only if it is the subplot being deleted, so a zoomed neighbour
    // can still be zoomed out.
    if (m_pZoomSubplot == p)
        m_pZoomSubplot = nullptr;
    DeleteLabelsOf(p, nullptr);
    m_subplots.RemoveAt(m_subplots.Find(p));
    delete p;
    RecalcLayout();
    Redraw();
    return 1;
}

void CTracely::DeleteAllSubplots()
{
    m_pSelectedSubplot = nullptr;
    m_pSelectedDataLabel = nullptr;
    m_pZoomSubplot = nullptr;
    DeleteAllDataLabels();
    while (!m_subplots.IsEmpty())
        delete m_subplots.RemoveHead();
    // Returns at once now that the list is empty; the repaint then shows the border alone.
    RecalcLayout();
    Redraw();
}

int CTracely::GetDataSeriesCount(int n)
{
    // 0 asks for the total over all subplots; a number that does not exist gives 0.
    if (n == 0) {
        int total = 0;
        ForSubplots(m_subplots, 0, [&](CTracelySubplot* p) { total += p->GetDataSeries()->GetCurveCount(); });
        return total;
    }
    CTracelySubplot* p = GetSubplot(n);
    return p ? p->GetDataSeries()->GetCurveCount() : 0;
}

DWORD CTracely::AddDataSeries(CString strName, std::vector<CTracelyPoint>& points, int n, BOOL bSortByX,
                              BOOL bSmooth, BOOL bSkipEqualX)
{
    // A number below 1 means the last subplot, but one past the end adds nothing and returns 0.
    // The layout is redone afterwards because the needed sizes are asked for again.
    CTracelySubplot* p = GetSubplot(n < 1 ? GetSubplotCount() : n);
    if (!p)
        return 0;
    CTracelyPlotData* pCurve = p->AddDataSeries(strName, points, bSortByX, bSmooth, bSkipEqualX);
    RecalcLayout();
    Redraw();
    return (DWORD)(UINT_PTR)pCurve;
}

DWORD CTracely::AddDataSeries(CString strName, int nCount, const double* pX, const double* pY, int n,
                              BOOL bSortByX, BOOL bSmooth, BOOL bSkipEqualX)
{
    CTracelySubplot* p = GetSubplot(n < 1 ? GetSubplotCount() : n);
    if (!p)
        return 0;
    CTracelyPlotData* pCurve = p->AddDataSeries(strName, nCount, pX, pY, bSortByX, bSmooth, bSkipEqualX);
    RecalcLayout();
    Redraw();
    return (DWORD)(UINT_PTR)pCurve;
}

BOOL CTracely::DeleteDataSeries(DWORD dwHandle)
{
    CTracelyPlotData* pCurve = reinterpret_cast<CTracelyPlotData*>((UINT_PTR)dwHandle);
    // The handle carries no subplot number, so each subplot is asked whether it holds the curve. A
    // handle that none of them knows gives FALSE.
    for (POSITION pos = m_subplots.GetHeadPosition(); pos;) {
        CTracelySubplot* p = static_cast<CTracelySubplot*>(m_subplots.GetNext(pos));
        if (p->GetDataSeries()->HoldsCurve(pCurve)) {
            // A label never outlives its curve.
            DeleteLabelsOf(nullptr, pCurve);
            p->DeleteDataSeries(pCurve);
            RecalcLayout();
            Redraw();
            return TRUE;
        }
    }
    return FALSE;
}

void CTracely::DeleteAllDataSeries(int n)
{
    // ForSubplots takes a number outside the list as "all", so without this test a wrong number
    // would empty the whole graph. 0 does mean all here.
    if (n != 0 && !GetSubplot(n))
        return;
    ForSubplots(m_subplots, n == 0 ? -1 : n, [&](CTracelySubplot* p) {
        // The labels go first, while the curves they refer to still exist.
        DeleteLabelsOf(p, nullptr);
        p->DeleteAllDataSeries();
    });
    RecalcLayout();
    Redraw();
}

void CTracely::ShowLegends(BOOL bShow, int n)
{
    // This setter and those that follow pass n straight to ForSubplots, so 0 or a number outside
    // the list changes every subplot.
    ForSubplots(m_subplots, n, [&](CTracelySubplot* p) { p->SetLegendVisible(bShow); });
    Redraw();
}

void CTracely::SetXAxisLabel(CString s, int n)
{
    ForSubplots(m_subplots, n, [&](CTracelySubplot* p) { p->SetXAxisLabel(s); });
    Redraw();
}

void CTracely::SetYAxisLabel(CString s, int n)
{
    ForSubplots(m_subplots, n, [&](CTracelySubplot* p) { p->SetYAxisLabel(s); });
    Redraw();
}

void CTracely::SetSubplotLabel(CString s, int n)
{
    ForSubplots(m_subplots, n, [&](CTracelySubplot* p) { p->SetCaptionText(s); });
    Redraw();
}

void CTracely::SetXAxisName(CString s, int n)
{
    ForSubplots(m_subplots, n, [&](CTracelySubplot* p) { p->SetXAxisName(s); });
    Redraw();
}

void CTracely::SetYAxisName(CString s, int n)
{
    ForSubplots(m_subplots, n, [&](CTracelySubplot* p) { p->SetYAxisName(s); });
    Redraw();
}

void CTracely::SetXAxisType(UINT nType, int n)
{
    ForSubplots(m_subplots, n, [&](CTracelySubplot* p) { p->SetXAxisType(nType); });
    Redraw();
}

void CTracely::SetYAxisType(UINT nType, int n)
{
    ForSubplots(m_subplots, n, [&](CTracelySubplot* p) { p->SetYAxisType(nType); });
    Redraw();
}

void CTracely::SetXYAxisProperties(int nAxis, double dMin, double dMax, double dMajor, double dMinor,
                                   int nFontHeight, int n, BOOL bRedraw)
{
    ForSubplots(m_subplots, n, [&](CTracelySubplot* p) {
        // 0 selects the x axis and any other value the y axis.
        CTracelyAxis* pAxis = nAxis == 0 ? p->GetXAxis() : p->GetYAxis();
        // The automatic limits and ticks are switched off before the given range and steps are
        // set. The ticks are computed once both are in place, and the curves are fitted last, to
        // the finished axis.
        pAxis->SetAutoLimits(FALSE);
        pAxis->SetAutoTicks(FALSE);
        pAxis->ShowMajorTicks(TRUE);
        pAxis->ShowMinorTicks(TRUE);
        pAxis->SetVisibleRange(dMin, dMax);
        pAxis->SetSteps(dMajor, dMinor);
        pAxis->SetFont(nFontHeight, "Times New Roman");
        pAxis->CalcTicks();
        p->FitCurves();
    });
    // A caller that changes several axes can pass FALSE and have the window painted once at the
    // end.
    if (bRedraw)
        Redraw();
}

void CTracely::SetCurveProperties(int n, int nCurve, CString strName, DWORD color, int nSmooth, int nLineType,
                                  int nLineWidth, int nShowMarkers, int nMarkerType, int nMarkerSize, BOOL bRedraw)
{
    ForSubplots(m_subplots, n, [&](CTracelySubplot* p) {
        p->SetCurveProperties(nCurve, strName, color, nSmooth, nLineType, nLineWidth, nShowMarkers, nMarkerType,
                              nMarkerSize);
    });
    if (bRedraw)
        Redraw();
}

void CTracely::SetBorderBackColor(COLORREF color)
{
    m_border.SetBackColor(color);
    Redraw();
}

void CTracely::SetBorderFrameColor(COLORREF color)
{
    m_border.SetFrameColor(color);
    Redraw();
}

void CTracely::ScaleX()
{
    // Cancelling comes first in all these mode commands, because it resets the mode to none and
    // removes a half-finished zoom. The new mode would be lost if the order were reversed.
    CancelAction();
    SetCurMode(GM_SCALEX);
}

void CTracely::ScaleY()
{
    CancelAction();
    SetCurMode(GM_SCALEY);
}

void CTracely::ScaleXY()
{
    CancelAction();
    SetCurMode(GM_SCALEXY);
}

void CTracely::Move()
{
    CancelAction();
    SetCurMode(GM_MOVE);
}

void CTracely::DataCursor()
{
    CancelAction();
    SetCurMode(GM_DATACURSOR);
}

void CTracely::DataLine()
{
    CancelAction();
    SetCurMode(GM_DATALINE);
    // Shown last, because CancelAction hides the line.
    m_dataLine.SetVisible(TRUE);
}

// Ends the current mode together with its tracker and data line. The selection is left alone;
// OnCancelCommand deals with that.
void CTracely::CancelAction()
{
    SetCurMode(GM_NONE);
    DeleteTracker();
    m_dataLine.SetVisible(FALSE);
    Redraw();
}

void CTracely::ZoomOut()
{
    // The target is set by the first click of a zoom or by opening the context menu over a plot
    // area, and cleared when the zoom is completed.
    if (!m_pZoomSubplot)
        return;
    m_pZoomSubplot->ZoomOut();
    // With a common x axis the other subplots take over the x range that the zoomed one has
    // returned to, so all of them stay aligned.
    if (m_nXAxisMode & XAXIS_COMMON) {
        const double a = m_pZoomSubplot->GetXAxis()->GetMin(), b = m_pZoomSubplot->GetXAxis()->GetMax();
        ForSubplots(m_subplots, 0, [&](CTracelySubplot* p) {
            if (p == m_pZoomSubplot)
                return;
            CTracelyAxis* pAxis = p->GetXAxis();
            // The automatic limits are off only while the range is set; the user's choice is put
            // back afterwards.
            const BOOL saved = pAxis->GetAutoLimits();
            pAxis->SetAutoLimits(FALSE);
            pAxis->SetRange(a, b);
            pAxis->SetAutoLimits(saved);
            p->FitCurves();
        });
    }
    UpdateDataLabels();
    UpdateGraph();
}

void CTracely::ShowAll()
{
    ForSubplots(m_subplots, 0, [&](CTracelySubplot* p) { p->ShowAll(); });
    UpdateDataLabels();
    UpdateGraph();
}

void CTracely::Move(CPoint delta)
{
    if (!m_pSelectedSubplot)
        return;
    if (m_nXAxisMode & XAXIS_COMMON) {
        // Every subplot moves in x, the selected one included, so the call after it passes 0 for
        // x. Otherwise the selected subplot would move twice.
        ForSubplots(m_subplots, 0, [&](CTracelySubplot* p) { p->Pan(delta.x, 0, TRUE); });
        m_pSelectedSubplot->Pan(0, delta.y, TRUE);
    } else {
        m_pSelectedSubplot->Pan(delta.x, delta.y, TRUE);
    }
}

// Applies the pixel interval between two clicks to the zoom target, in the directions that the
// current mode names. The mode and the target must therefore still be set when it is called.
void CTracely::Scale(CPoint p1, CPoint p2)
{
    if (!m_pZoomSubplot)
        return;
    if (m_nMode == GM_SCALEX)
        ScaleX(p1, p2);
    else if (m_nMode == GM_SCALEY)
        ScaleY(p1, p2);
    else if (m_nMode == GM_SCALEXY)
        ScaleXY(p1, p2);
    RecalcLayout();
}

void CTracely::ScaleX(CPoint p1, CPoint p2)
{
    if (m_nXAxisMode & XAXIS_COMMON) {
        // The same pixel interval of the zoomed subplot for all.
        const CRect r = m_pZoomSubplot->GetXAxis()->GetRect();
        // The interval is moved to each axis's own left edge. If the zoomed axis starts at 50 and
        // another at 60, pixel 80 of the first becomes pixel 90 of the second.
        ForSubplots(m_subplots, 0, [&](CTracelySubplot* p) {
            const CRect q = p->GetXAxis()->GetRect();
            p->ZoomX(p1.x - r.left + q.left, p2.x - r.left + q.left, TRUE);
        });
    } else {
        m_pZoomSubplot->ZoomX(p1.x, p2.x, TRUE);
    }
}

void CTracely::ScaleY(CPoint p1, CPoint p2) { m_pZoomSubplot->ZoomY(p1.y, p2.y, TRUE); }

void CTracely::ScaleXY(CPoint p1, CPoint p2)
{
    // The x step may affect all subplots, the y step affects the zoomed one only.
    ScaleX(p1, p2);
    ScaleY(p1, p2);
}

// Deletes the labels that are no longer visible, then lays out and repaints. Hiding a label
// therefore removes it for good at the next update, and label pointers must not be kept across
// this call.
void CTracely::UpdateGraph()
{
    for (POSITION pos = m_dataLabels.GetHeadPosition(); pos;) {
        POSITION at = pos;
        CTracelyDataLabel* pLabel = static_cast<CTracelyDataLabel*>(m_dataLabels.GetNext(pos));
        if (!pLabel->IsVisible()) {
            if (m_pSelectedDataLabel == pLabel)
                m_pSelectedDataLabel = nullptr;
            m_dataLabels.RemoveAt(at);
            delete pLabel;
        }
    }
    RecalcLayout();
    Redraw();
}

void CTracely::UpdateDataLabels()
{
    // The pointer to the selected label is dropped here, and so by each RecalcLayout that gets
    // this far. Code that needs the label must use it before the layout.
    m_pSelectedDataLabel = nullptr;
    for (POSITION pos = m_dataLabels.GetHeadPosition(); pos;)
        static_cast<CTracelyDataLabel*>(m_dataLabels.GetNext(pos))->RecalcLayout(TRUE);
}

// Paints from back to front: border, subplots, labels, data line.
void CTracely::Draw(CDC* pDC)
{
    m_border.Draw(pDC);
    for (POSITION pos = m_subplots.GetHeadPosition(); pos;)
        static_cast<CTracelySubplot*>(m_subplots.GetNext(pos))->Draw(pDC);
    // Two passes over the labels, first the unselected and then the selected ones, so a selected
    // label lies on top of its neighbours.
    for (int selected = 0; selected < 2; ++selected)
        for (POSITION pos = m_dataLabels.GetHeadPosition(); pos;) {
            CTracelyDataLabel* pLabel = static_cast<CTracelyDataLabel*>(m_dataLabels.GetNext(pos));
            if ((pLabel->IsSelected() != 0) == (selected != 0))
                pLabel->Draw(pDC);
        }
    m_dataLine.Draw(pDC);
}

void CTracely::DeleteSelectedObject()
{
    if (!m_pSelectedDataLabel)
        return;
    // The pointer is looked up in the list before it is deleted, and cleared before UpdateGraph
    // walks the list.
    POSITION pos = m_dataLabels.Find(m_pSelectedDataLabel);
    if (!pos)
        return;
    m_dataLabels.RemoveAt(pos);
    delete m_pSelectedDataLabel;
    m_pSelectedDataLabel = nullptr;
    UpdateGraph();
}

BOOL CTracely::EnableDataCursor() { return GetDataSeriesCount(0) > 0; }

BOOL CTracely::EnableDataLine() { return EnableDataCursor(); }

BOOL CTracely::EnableDataExport()
{
    return m_pSelectedSubplot && m_pSelectedSubplot->IsSelected() &&
           m_pSelectedSubplot->GetDataSeries()->GetCurveCount() > 0;
}

WORD CTracely::GetLanguage() { return CTracelyLanguage::GetLanguage(); }

void CTracely::SetLanguage(WORD wLangID)
{
    CTracelyLanguage::SetLanguage(wLangID);
    // Without a window there is nothing to lay out or draw yet.
    if (m_hWnd)
        UpdateGraph();
}

// Makes the tracker for the three zoom modes; the other modes get null. The caller keeps it in
// m_pTracker, and DeleteTracker frees it.
CTracelyTracker* CTracely::CreateTracker(CRect bounds, CPoint start)
{
    switch (m_nMode) {
    case GM_SCALEX:
        return new CTracelyZoomXTracker(bounds, start);
    case GM_SCALEY:
        return new CTracelyZoomYTracker(bounds, start);
    case GM_SCALEXY:
        return new CTracelyZoomRectTracker(bounds, start);
    default:
        return nullptr;
    }
}

void CTracely::DeleteTracker()
{
    delete m_pTracker;
    // A null pointer tells OnMouseMove and OnLButtonDown that no zoom is in progress.
    m_pTracker = nullptr;
}

BOOL CTracely::SelectGraphObject(CPoint point)
{
    UnselectAllGraphObjects();
    // The first hit ends the search. Labels are tried first because they are drawn over the
    // subplots, and the border comes last because it surrounds everything.
    BOOL selected = SelectDataLabel(point) || SelectSubplot(point) || m_border.Select(point);
    if (selected)
        Redraw();
    return selected;
}

void CTracely::UnselectAllGraphObjects()
{
    UnselectAllSubplots();
    UnselectAllDataLabels();
    m_border.SetSelected(FALSE);
}

// Only records which subplot lies under the point; unlike SelectSubplot it does not ask the
// subplot to select anything. Both selection pointers are reset even when nothing is hit.
BOOL CTracely::HitTestSubplot(CPoint point)
{
    m_pSelectedSubplot = nullptr;
    m_pSelectedDataLabel = nullptr;
    for (POSITION pos = m_subplots.GetHeadPosition(); pos;) {
        CTracelySubplot* p = static_cast<CTracelySubplot*>(m_subplots.GetNext(pos));
        if (p->HitTest(point)) {
            m_pSelectedSubplot = p;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CTracely::SelectSubplot(CPoint point)
{
    m_pSelectedSubplot = nullptr;
    for (POSITION pos = m_subplots.GetHeadPosition(); pos;) {
        CTracelySubplot* p = static_cast<CTracelySubplot*>(m_subplots.GetNext(pos));
        if (p->Select(point)) {
            m_pSelectedSubplot = p;
            return TRUE;
        }
    }
    return FALSE;
}

void CTracely::UnselectAllSubplots()
{
    m_pSelectedSubplot = nullptr;
    ForSubplots(m_subplots, 0, [](CTracelySubplot* p) { p->SetSelected(FALSE); });
}

BOOL CTracely::AddDataLabel(CPoint point)
{
    if (!HitTestSubplot(point))
        return FALSE;
    // The label is tied to the curve nearest to the point. A subplot without such a curve gets no
    // label.
    CTracelyPlotData* pCurve = m_pSelectedSubplot->GetDataSeries()->FindNearestCurve(point.x, point.y);
    if (!pCurve)
        return FALSE;
    m_dataLabels.AddTail(new CTracelyDataLabel(m_pSelectedSubplot, pCurve, point.x, point.y));
    Redraw();
    return TRUE;
}

void CTracely::DeleteAllDataLabels()
{
    m_pSelectedDataLabel = nullptr;
    while (!m_dataLabels.IsEmpty())
        delete m_dataLabels.RemoveHead();
}

BOOL CTracely::SelectDataLabel(CPoint point)
{
    m_pSelectedDataLabel = nullptr;
    for (POSITION pos = m_dataLabels.GetHeadPosition(); pos;) {
        CTracelyDataLabel* pLabel = static_cast<CTracelyDataLabel*>(m_dataLabels.GetNext(pos));
        if (pLabel->Select(point)) {
            m_pSelectedDataLabel = pLabel;
            return TRUE;
        }
    }
    return FALSE;
}

void CTracely::UnselectAllDataLabels()
{
    for (POSITION pos = m_dataLabels.GetHeadPosition(); pos;)
        static_cast<CTracelyDataLabel*>(m_dataLabels.GetNext(pos))->SetSelected(FALSE);
}

// Opens the dialog of the selected object, looking at label, subplot and border in that order. The
// graph is updated only if the dialog was confirmed.
void CTracely::ShowProperty()
{
    BOOL confirmed = FALSE;
    if (m_pSelectedDataLabel)
        confirmed = m_pSelectedDataLabel->ShowProperty(this);
    else if (m_pSelectedSubplot)
        confirmed = m_pSelectedSubplot->ShowProperty(this);
    else if (m_border.IsSelected())
        confirmed = m_border.ShowProperty(this);
    if (confirmed)
        UpdateGraph();
}

// Later assignments replace earlier ones, so a label wins over a subplot and a subplot over the
// border. That must stay the same precedence as in ShowProperty, because the menu item with this
// text opens that dialog.
CString CTracely::GetPropertyLabel()
{
    CString label;
    if (m_border.IsSelected())
        label = m_border.GetPropertyLabel();
    if (m_pSelectedSubplot)
        label = m_pSelectedSubplot->GetPropertyLabel();
    if (m_pSelectedDataLabel)
        label = m_pSelectedDataLabel->GetPropertyLabel();
    return label;
}

CTracelySubplot* CTracely::SubplotAtPlotArea(CPoint point) const
{
    for (POSITION pos = m_subplots.GetHeadPosition(); pos;) {
        CTracelySubplot* p = static_cast<CTracelySubplot*>(m_subplots.GetNext(pos));
        // Only the area of the curves counts here; a point on an axis or caption finds no subplot.
        if (p->GetDataSeries()->GetRect().PtInRect(point))
            return p;
    }
    return nullptr;
}

// Brings the graph back to its initial state without layout or repaint, which is left to the
// caller.
void CTracely::ResetToEmpty()
{
    DeleteTracker();
    DeleteAllDataLabels();
    while (!m_subplots.IsEmpty())
        delete m_subplots.RemoveHead();
    m_pZoomSubplot = m_pSelectedSubplot = nullptr;
    m_pSelectedDataLabel = nullptr;
    m_nMode = GM_NONE;
    // The values of a new border are copied into the existing member instead of replacing it,
    // since subplots are given the address of m_border.
    CTracelyBorder fresh;
    fresh.SetFont(nullptr);
    CTracelyGraphFile::CopyBorder(fresh, m_border);
    m_nXAxisMode = XAXIS_SHOW_ALL;
    m_nReserved = 0;
    m_strProjectName.Empty();
}

void CTracely::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CTracelyGraphFile::Store(ar, m_border, m_subplots, m_dataLabels, m_rect, m_nXAxisMode, m_nReserved,
                                 m_strProjectName);
        return;
    }
    // The old graph is gone before reading starts, so a failed load cannot bring it back.
    ResetToEmpty();
    CTracelyGraphFile file;
    try {
        file.Load(ar);
    } catch (...) {
        // A damaged file leaves a valid graph: one empty subplot on a fresh border.
        AddSubplot();
        if (m_hWnd) {
            CRect client;
            ::GetClientRect(m_hWnd, &client);
            SetRect(client);
        }
        // Passed on after the graph has been made usable again, so the caller still learns that
        // loading failed.
        throw;
    }
    CTracelyGraphFile::CopyBorder(file.m_border, m_border);
    // Adding a whole list copies its pointers, so the loaded objects are in the loader's lists as
    // well at this point. Release follows before the loader goes out of scope.
    m_subplots.AddTail(&file.m_subplots);
    m_dataLabels.AddTail(&file.m_labels);
    file.Release();
    m_nReserved = file.m_nReserved;
    m_strProjectName = file.m_strProjectName;
    // The loaded subplots still have to be tied to this graph and its border, which must happen
    // before SetXAxisMode lays them out.
    ForSubplots(m_subplots, 0, [&](CTracelySubplot* p) {
        p->SetGraph(this);
        p->SetBorder(&m_border);
    });
    // The stored rectangle counts only without a window; otherwise the client area takes its
    // place.
    m_rect = file.m_rect;
    if (m_hWnd) {
        CRect client;
        ::GetClientRect(m_hWnd, &client);
        m_rect = client;
    }
    SetXAxisMode(file.m_dwXAxisMode);
    // SetXAxisMode returns early for a graph without subplots, so the loaded mode is stored
    // directly.
    if (m_subplots.IsEmpty())
        m_nXAxisMode = file.m_dwXAxisMode;
}

// Window messages.

int CTracely::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Set before the first subplot is added, because the layout does nothing for an empty
    // rectangle.
    m_rect = CRect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy);
    AddSubplot();
    RecalcLayout();
    return 0;
}

void CTracely::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised window reports a size of zero; the last layout is kept for when it returns.
    if (cx != 0 && cy != 0) {
        m_rect = CRect(0, 0, cx, cy);
        RecalcLayout();
    }
}

void CTracely::OnPaint()
{
    CPaintDC dc(this);
    // Declared after the paint context and so destroyed before it, while that context is still
    // valid.
    CTracelyMemDC memDC(&dc, SRCCOPY);
    Draw(&memDC);
}

// Claims that the background is erased. Painting covers it anyway, and erasing first would
// flicker.
BOOL CTracely::OnEraseBkgnd(CDC*) { return TRUE; }

// Without this a dialog would use the arrow keys, Escape and Enter itself, and OnKeyDown would not
// see them.
UINT CTracely::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTALLKEYS; }

// Acts by mode: select an object, take one of the two clicks of a zoom, or run a pan or cursor
// tracker.
void CTracely::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_nMode == GM_RESERVED)
        m_nMode = GM_NONE;
    switch (m_nMode) {
    case GM_NONE:
        SelectGraphObject(point);
        break;
    case GM_SCALEX:
    case GM_SCALEY:
    case GM_SCALEXY: {
        // A click outside all plot areas is ignored, and a zoom already begun stays open.
        CTracelySubplot* p = SubplotAtPlotArea(point);
        if (!p)
            break;
        // The second click. Scale needs the mode, the tracker's points and the zoom target, so
        // these are cleared only afterwards. The target is still the subplot of the first click,
        // even if this click hit another one. The mode stays on, so the next click begins a new
        // zoom.
        if (m_pTracker) {
            Scale(m_pTracker->GetStart(), m_pTracker->GetCurrent());
            DeleteTracker();
            m_pZoomSubplot = nullptr;
            UpdateDataLabels();
            Redraw();
        } else {
            // The first click. The tracker is bounded by the plot area of the subplot that was hit
            // and follows the mouse through OnMouseMove until the next click.
            m_pTracker = CreateTracker(p->GetDataSeries()->GetRect(), point);
            if (m_pTracker) {
                CClientDC dc(this);
                m_pTracker->Track(&dc, point.x, point.y);
            }
            m_pZoomSubplot = p;
        }
        break;
    }
    case GM_MOVE:
    case GM_DATACURSOR: {
        UnselectAllGraphObjects();
        if (!HitTestSubplot(point))
            break;
        CTracelySubplot* p = m_pSelectedSubplot;
        p->SetSelected(TRUE);
        p->GetDataSeries()->SetSelected(TRUE);
        // Painted at once, so that the selection is on the screen before the tracker starts.
        Redraw();
        ::UpdateWindow(m_hWnd);
        // These trackers live on the stack for the length of Run and never use m_pTracker. Without
        // a curve near the point no data cursor is started.
        if (m_nMode == GM_MOVE) {
            CTracelyPanTracker tracker(p->GetRect(), point, this);
            tracker.Run(this, point.x, point.y);
        } else if (CTracelyPlotData* pCurve = p->GetDataSeries()->FindNearestCurve(point.x, point.y)) {
            CTracelyCursorTracker tracker(m_rect, point, pCurve, this);
            tracker.Run(this, point.x, point.y);
        }
        Redraw();
        break;
    }
    default:
        break;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CTracely::OnMouseMove(UINT nFlags, CPoint point)
{
    // The range test relies on the three zoom modes having neighbouring values.
    if (m_pTracker && m_nMode >= GM_SCALEX && m_nMode <= GM_SCALEXY) {
        CClientDC dc(this);
        m_pTracker->Track(&dc, point.x, point.y);
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CTracely::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nMode == GM_DATACURSOR)
        Redraw();
    CWnd::OnLButtonUp(nFlags, point);
}

void CTracely::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The first click of the pair has already selected the object whose properties are shown. With
    // the data cursor active, a double click attaches a label to the curve instead.
    if (m_nMode == GM_NONE)
        ShowProperty();
    else if (m_nMode == GM_DATACURSOR)
        AddDataLabel(point);
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CTracely::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // Escape and Delete count only without Ctrl and Shift, so such combinations remain free for
    // others.
    if (!ctrl && !shift) {
        if (nChar == VK_ESCAPE)
            OnCancelCommand();
        else if (nChar == VK_DELETE)
            DeleteSelectedObject();
    }
    // The arrow keys go to the selected label first. Only if it does not use the key does the base
    // class get it.
    if (m_nMode == GM_NONE && m_pSelectedDataLabel &&
        (nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN)) {
        if (m_pSelectedDataLabel->OnKeyDown(nChar)) {
            Redraw();
            return;
        }
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CTracely::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Only the client area shows the mode's cursor; over the frame the default handling applies.
    if (nHitTest == HTCLIENT) {
        ::SetCursor(GetModeCursor(m_nMode));
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CTracely::OnContextMenu(CWnd*, CPoint point)
{
    CPoint client = point;
    // Both coordinates are -1 when the menu is called from the keyboard. It then opens at the top
    // left corner of the graph. From here on point is in screen coordinates and client in those of
    // the window.
    if (point.x == -1 && point.y == -1) {
        client = CPoint(m_rect.left + 1, m_rect.top + 1);
        point = client;
        ClientToScreen(&point);
    } else {
        ScreenToClient(&client);
    }
    // The subplot under the pointer becomes the zoom target, which also enables the zoom-out
    // command in the menu about to open.
    if (CTracelySubplot* p = SubplotAtPlotArea(client))
        m_pZoomSubplot = p;
    BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_XP);
    BCMenu menu;
    const void* pTemplate = ZeltLoadResource(RT_MENU, IDR_TRACELY_CONTEXT, GetLanguage());
    if (!pTemplate || !menu.LoadMenuIndirect(pTemplate))
        return;
    // The images are optional; without them the menu works with texts alone.
    if (HINSTANCE hInst = CTracelyLanguage::FindImageHandle(IDR_TRACELY_CONTEXT_IMAGES, MAKEINTRESOURCE(241)))
        menu.LoadToolbar(hInst, IDR_TRACELY_CONTEXT_IMAGES);
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup)
        return;
    // Indexed by mode, so the current mode's command appears in bold and Properties does when no
    // mode is active. The test below keeps later modes from reading past the end.
    static const UINT defaults[] = {ID_TRACELY_PROPERTIES, ID_TRACELY_SCALEX, ID_TRACELY_SCALEY, ID_TRACELY_SCALEXY,
                                    ID_TRACELY_MOVE, ID_TRACELY_DATACURSOR};
    if (m_nMode >= GM_NONE && m_nMode <= GM_DATACURSOR)
        pPopup->SetDefaultItem(defaults[m_nMode]);
    if (menuChooser) {
        // The chooser sees the popup as it would open.
        ::SendMessageA(m_hWnd, WM_INITMENUPOPUP, (WPARAM)AfxGetSafeHmenu(pPopup), 0);
        // A result of 0 means that nothing was chosen, and no command is sent.
        const UINT id = menuChooser(this, AfxGetSafeHmenu(pPopup));
        if (id)
            ::SendMessageA(m_hWnd, WM_COMMAND, id, 0);
    } else {
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
    menu.DestroyMenu();
}

void CTracely::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    if (bSysMenu || !pPopupMenu)
        return;
    // A changed item text would drop the default mark.
    const UINT defaultItem = ::GetMenuDefaultItem(AfxGetSafeHmenu(pPopupMenu), FALSE, GMDI_USEDISABLED);
    // The order matters: the handlers may change item texts, RefreshItems then takes these over
    // and makes the items owner-drawn again, and the default mark is restored last.
    UpdateMenu(pPopupMenu);
    BCMenu::RefreshItems(AfxGetSafeHmenu(pPopupMenu));
    if (defaultItem != (UINT)-1)
        pPopupMenu->SetDefaultItem(defaultItem);
}

// The system sends the requests for owner-drawn items to the window that owns the menu, so these
// three messages are passed on from here.
LRESULT CTracely::OnMeasureMenuItem(WPARAM wParam, LPARAM lParam) { return TracelyMenuMessage(this, WM_MEASUREITEM, wParam, lParam); }
LRESULT CTracely::OnDrawMenuItem(WPARAM wParam, LPARAM lParam) { return TracelyMenuMessage(this, WM_DRAWITEM, wParam, lParam); }
LRESULT CTracely::OnMenuChar(WPARAM wParam, LPARAM lParam) { return TracelyMenuMessage(this, WM_MENUCHAR, wParam, lParam); }

void CTracely::UpdateMenu(CMenu* pPopup)
{
    TracelyUpdateMenu(this, pPopup, TRUE);
}

// Commands.

void CTracely::OnCancelCommand()
{
    // Cancelling works in two steps: the first call ends an active mode and keeps the selection,
    // the next one drops the selection. The mode is tested first because CancelAction resets it.
    if (m_nMode == GM_NONE)
        UnselectAllGraphObjects();
    CancelAction();
}

void CTracely::OnUpdateCancel(CCmdUI* pCmdUI)
{
    // Follows the two steps of OnCancelCommand: the item offers to cancel while a mode is active,
    // to deselect while something is selected, and is disabled otherwise.
    if (m_nMode != GM_NONE) {
        pCmdUI->SetText(CTracelyLanguage::LoadString(IDS_TRACELY_CANCEL_ACTION));
        pCmdUI->Enable(TRUE);
    } else if ((m_pSelectedSubplot && m_pSelectedSubplot->IsSelected()) ||
               (m_pSelectedDataLabel && m_pSelectedDataLabel->IsSelected()) || m_border.IsSelected()) {
        pCmdUI->SetText(CTracelyLanguage::LoadString(IDS_TRACELY_DESELECT));
        pCmdUI->Enable(TRUE);
    } else {
        pCmdUI->SetText(CTracelyLanguage::LoadString(IDS_TRACELY_CANCEL_ACTION));
        pCmdUI->Enable(FALSE);
    }
}

void CTracely::OnScaleX() { ScaleX(); }
void CTracely::OnScaleY() { ScaleY(); }
void CTracely::OnScaleXY() { ScaleXY(); }
void CTracely::OnUpdateScaleX(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nMode == GM_SCALEX); }
void CTracely::OnUpdateScaleY(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nMode == GM_SCALEY); }
void CTracely::OnUpdateScaleXY(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nMode == GM_SCALEXY); }
void CTracely::OnZoomOut() { ZoomOut(); }
// The same condition that ZoomOut tests, so the item is enabled only when the command has a
// target.
void CTracely::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pZoomSubplot != nullptr); }
void CTracely::OnShowAll() { ShowAll(); }
void CTracely::OnUpdateShowAll(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CTracely::OnMoveCommand() { Move(); }

void CTracely::OnUpdateMove(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nMode == GM_MOVE);
}

void CTracely::OnDataCursor() { DataCursor(); }

void CTracely::OnUpdateDataCursor(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(EnableDataCursor());
    pCmdUI->SetCheck(m_nMode == GM_DATACURSOR);
}

void CTracely::OnDataLine() { DataLine(); }

void CTracely::OnUpdateDataLine(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(EnableDataCursor());
    pCmdUI->SetCheck(m_nMode == GM_DATALINE);
}

void CTracely::OnProperties() { ShowProperty(); }

void CTracely::OnUpdateProperties(CCmdUI* pCmdUI)
{
    // With nothing selected the item keeps its own text ("Properties") and is disabled.
    const CString label = GetPropertyLabel();
    if (!label.IsEmpty())
        pCmdUI->SetText(label);
    pCmdUI->Enable(!label.IsEmpty());
}
