/*
 * Shows computed quantities as curves in a graph window that fills the view. UpdateGraph rebuilds
 * the graph from the document: it picks the quantity, works out its names, units and conversion
 * factors once, labels the subplot with them and then adds either line plot curves or field line
 * curves. The graph must exist as a child window before it can be sized, sent keys or repainted,
 * so these paths test its handle first. The command handlers hand over to the graph, which also
 * holds the current mouse mode that the update handlers read.
 */
#include "OrvantaLinePlotView.h"

#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"

#include "FEMFieldLine.h"
#include "FEMLinePlotDataSegment.h"
#include "FEMLinePlotDataSerie.h"
#include "TracelyPoint.h"
#include "ZeltGlobalData.h"

#include <vector>

namespace {

// If the resource is not found the text stays empty, and the captions built from it simply lack
// their leading words.
CString Loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

IMPLEMENT_DYNCREATE(COrvantaLinePlotView, CBlankView)

BEGIN_MESSAGE_MAP(COrvantaLinePlotView, CBlankView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_COMMAND(ID_VIEWS_GRAPH_SCALEX, OnScaleX)
    ON_COMMAND(ID_VIEWS_GRAPH_SCALEY, OnScaleY)
    ON_COMMAND(ID_VIEWS_GRAPH_SCALEXY, OnScaleXY)
    ON_COMMAND(ID_VIEWS_GRAPH_CURSOR, OnDataCursor)
    ON_COMMAND(ID_VIEWS_GRAPH_SHOWALL, OnShowAll)
    ON_COMMAND(ID_VIEWS_GRAPH_EXPORT, OnDataExport)
    ON_COMMAND(ID_VIEWS_GRAPH_DELETE, OnDeleteSelected)
    ON_COMMAND(ID_VIEWS_COPY_FIGURE, OnCopyGraph)
    ON_COMMAND(ID_VIEWS_SAVE_FIGURE, OnSaveGraph)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_GRAPH_SCALEX, OnUpdateScaleX)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_GRAPH_SCALEY, OnUpdateScaleY)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_GRAPH_SCALEXY, OnUpdateScaleXY)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_GRAPH_CURSOR, OnUpdateDataCursor)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_GRAPH_EXPORT, OnUpdateDataExport)
END_MESSAGE_MAP()

COrvantaLinePlotView::COrvantaLinePlotView() : m_bModelChanged(0)
{
    // Gives the graph a language before its window is created. UpdateGraph sets it again from the
    // application, so a later change of language is picked up with the next update.
    if (CZeltGlobalData* global = CZeltGlobalData::GetInstance())
        m_Graph.SetLanguage(global->GetCurrentLangID());
}

COrvantaLinePlotView::~COrvantaLinePlotView()
{
}

BOOL COrvantaLinePlotView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the view's own painting out of the area covered by the graph, which would otherwise be
    // overdrawn and flicker.
    cs.style |= WS_CLIPCHILDREN;
    return CBlankView::PreCreateWindow(cs);
}

int COrvantaLinePlotView::OnCreate(LPCREATESTRUCT lpcs)
{
    // Returning -1 from OnCreate makes Windows destroy the new window, so a view whose base or
    // graph could not be created does not stay open.
    if (CBlankView::OnCreate(lpcs) == -1)
        return -1;
    CRect client;
    // The client area may still be small or empty at this point. OnSize gives the graph its final
    // size when the view is laid out.
    GetClientRect(&client);
    if (!m_Graph.Create("Tracely", "", WS_CHILD | WS_VISIBLE, client, this, 1001))
        return -1;
    return 0;
}

void COrvantaLinePlotView::OnInitialUpdate()
{
    CBlankView::OnInitialUpdate();
    UpdateGraph();
}

void COrvantaLinePlotView::OnSize(UINT nType, int cx, int cy)
{
    CBlankView::OnSize(nType, cx, cy);
    // The first WM_SIZE can arrive before OnCreate has made the graph, so the handle is tested
    // before the window is moved.
    if (m_Graph.GetSafeHwnd() && m_Graph.IsWindowVisible())
    {
        m_Graph.MoveWindow(0, 0, cx, cy);
        m_Graph.Invalidate();
    }
}

BOOL COrvantaLinePlotView::OnEraseBkgnd(CDC*)
{
    // TRUE reports the background as done. The graph covers the client area, so erasing it first
    // would only cause flicker.
    return TRUE;
}

void COrvantaLinePlotView::OnDraw(CDC* pDC)
{
    // On screen the graph window paints itself; a figure in memory gets the graph's picture.
    if (pDC && ::GetObjectType(AfxGetSafeHdc(pDC)) == OBJ_MEMDC && m_Graph.GetSafeHwnd())
    {
        CRect client;
        GetClientRect(&client);
        // White is laid down first because a new bitmap has no defined background and OnEraseBkgnd
        // paints none.
        pDC->FillSolidRect(&client, RGB(255, 255, 255));
        m_Graph.Draw(pDC);
    }
}

void COrvantaLinePlotView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Keys arrive at the view when it has the focus, so they are passed on to the graph, which
    // sees them before the base class does. SendMessage returns only after the graph has handled
    // the key. The lParam is 0, so the repeat count and key flags do not reach the graph.
    if (m_Graph.GetSafeHwnd())
        m_Graph.SendMessage(WM_KEYDOWN, nChar, 0);
    CBlankView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void COrvantaLinePlotView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Passed on like the key press, so that the graph sees a key go down and come up again.
    if (m_Graph.GetSafeHwnd())
        m_Graph.SendMessage(WM_KEYUP, nChar, 0);
    CBlankView::OnKeyUp(nChar, nRepCnt, nFlags);
}

void COrvantaLinePlotView::SetModelChanged()
{
    // Only records the change. The curves stay as they are until UpdateGraph is called, and that
    // method neither tests nor clears the flag.
    m_bModelChanged = 1;
}

// What the line plot shows: the quantity's index, symbol, unit and caption, and the factors
// from the solver's units to the displayed ones (lengths, potentials, the quantity).
struct COrvantaLinePlotView::SPlottedQuantity
{
    int q = 0;
    // Factors of 1 leave the solver's values unchanged, which is what happens for a quantity or
    // task type that is not described below.
    double fl = 1.0, fv = 1.0, fy = 1.0;
    // The caption starts with a neutral text that remains if no quantity is recognised. The name
    // and unit stay empty in that case.
    CString length, name, caption = "Tracely", unit;
};

void COrvantaLinePlotView::UpdateGraph()
{
    COrvantaDoc* doc = GetDocument();
    if (!doc)
        return;
    if (COrvantaApp* app = GetOrvantaApp())
        m_Graph.SetLanguage(app->m_wLanguage);
    // The graph is emptied first, or each update would add another subplot beside the old one. The
    // new subplot has to exist before labels and curves are set.
    m_Graph.DeleteAllSubplots();
    m_Graph.AddSubplot();
    // Worked out once and handed to both the labels and the curves, so the unit shown on the axis
    // always belongs to the factor applied to the values.
    const SPlottedQuantity quantity = PlottedQuantity(*doc);
    LabelSubplot(*doc, quantity);
    // PlottedQuantity asks the same question to choose its index, so the index and the curves come
    // from the same source.
    if (!doc->GetEditState().ShowsLinePlotComparison())
        AddLinePlotSeries(*doc, quantity);
    else
        AddFieldLineSeries(*doc, quantity);
    // UpdateGraph can fill the graph without a window, but only an existing window can be
    // repainted.
    if (m_Graph.GetSafeHwnd())
        m_Graph.Invalidate();
}

// The plotted quantity of the line plot or the field-line comparison in the project's units.
COrvantaLinePlotView::SPlottedQuantity COrvantaLinePlotView::PlottedQuantity(const COrvantaDoc& doc) const
{
    SPlottedQuantity quantity;
    // The comparison and the line plot each store their own selected quantity, and switching
    // between them leaves the other one's choice untouched.
    const int q =
        doc.GetEditState().ShowsLinePlotComparison() ? doc.FieldLinesComparison().m_nQuantity : doc.LinePlot().Quantity;
    const CFEMInterfaceGlobalUnitsData& units = doc.ProjectData().m_GlobalUnitsData;
    const CFEMGlobalUnitsData& solver = doc.ProjectData().m_MeshUnitsData;
    quantity.q = q;
    quantity.length = units.GetLengthUnitsString(-1);
    // Solver coefficient divided by display coefficient: with 1 and 0.001 the factor is 1000, so a
    // length of 0.02 is drawn as 20. The voltage factor follows the same rule.
    quantity.fl = solver.GetLengthUnitsCoef() / units.GetLengthUnitsCoef(-1);
    quantity.fv = solver.GetVoltageUnitsCoef() / units.GetVoltageUnitsCoef(-1);
    const int kind = doc.ProjectData().m_TaskData.m_nTaskType;
    // Types 0 and 1 share one description and differ only in the names of their components. A type
    // other than 0, 1 or 2 keeps the defaults.
    if (kind == 0 || kind == 1)
        DescribeElectricQuantity(kind, units, quantity);
    else if (kind == 2)
        DescribeMagneticQuantity(units, solver, quantity);
    return quantity;
}

// Potential or field strength of a plane (0) or axial (1) electrostatic task.
void COrvantaLinePlotView::DescribeElectricQuantity(int kind, const CFEMInterfaceGlobalUnitsData& units,
                                                    SPlottedQuantity& quantity) const
{
    // The position in the table is the quantity's index, so the order must not change.
    // AddFieldLineSeries uses the same numbers for its first four cases.
    static const char* const plane[] = {"V", "Ex", "Ey", "Em", "Et", "En"};
    static const char* const axial[] = {"V", "Er", "Ez", "Em", "Et", "En"};
    const int q = quantity.q;
    // Guards the table access below. An index outside 0 to 5 leaves the default caption and a
    // factor of 1.
    if (q < 0 || q > 5)
        return;
    const CString voltage = units.GetVoltageUnitsString(-1);
    quantity.name = kind == 0 ? plane[q] : axial[q];
    // Field strength is voltage per length, so "kV" and "mm" give "kV/mm", while the potential
    // keeps the plain voltage unit.
    quantity.unit = q == 0 ? voltage : voltage + "/" + quantity.length;
    quantity.caption =
        Loaded(q == 0 ? IDS_VIEWS_LP_POTENTIAL : IDS_VIEWS_LP_FIELD) + " " + quantity.name + ", " + quantity.unit;
    // The factor follows the unit: with fv = 0.001 and fl = 1000 it is 0.000001, which turns
    // 5000000 V/m into 5 kV/mm.
    quantity.fy = q == 0 ? quantity.fv : quantity.fv / quantity.fl;
}

// Vector potential, induction or field strength H of a magnetostatic task.
void COrvantaLinePlotView::DescribeMagneticQuantity(const CFEMInterfaceGlobalUnitsData& units,
                                                    const CFEMGlobalUnitsData& solver, SPlottedQuantity& quantity) const
{
    // Index 0 is the vector potential, 1 to 5 are the components of B and 6 to 10 those of H. The
    // branches below depend on these limits.
    static const char* const names[] = {"A", "Bx", "By", "Bm", "Bt", "Bn", "Hx", "Hy", "Hm", "Ht", "Hn"};
    const int q = quantity.q;
    if (q < 0 || q > 10)
        return;
    quantity.name = names[q];
    if (q == 0)
    {
        quantity.unit = units.GetFluxUnitsString(-1) + "/" + quantity.length;
        quantity.caption = Loaded(IDS_VIEWS_LP_VECTOR_POTENTIAL);
        // The unit is a flux per length, so its value shrinks as the length number grows: with fl
        // = 1000 the factor is 0.001. The flux part is not rescaled.
        quantity.fy = 1.0 / quantity.fl;
    }
    else if (q <= 5)
    {
        quantity.unit = units.GetInductionUnitsString(-1);
        quantity.caption = Loaded(IDS_VIEWS_LP_INDUCTION);
        // Induction is flux per area, so the solver's length coefficient enters squared: 0.001
        // gives a factor of 1000000. The display length plays no part, as the induction unit is
        // not built from it.
        quantity.fy = 1.0 / (solver.GetLengthUnitsCoef() * solver.GetLengthUnitsCoef());
    }
    else
    {
        quantity.unit = units.GetCurrentUnitsString(-1) + "/" + quantity.length;
        quantity.caption = Loaded(IDS_VIEWS_LP_FIELD_H);
        // Current per length, converted in the same way as the vector potential.
        quantity.fy = 1.0 / quantity.fl;
    }
    // Added after the branches because the three captions end alike, for example in " Bx, T".
    quantity.caption += " " + quantity.name + ", " + quantity.unit;
}

// The subplot's caption, the axes' labels and names, and the project's name.
void COrvantaLinePlotView::LabelSubplot(const COrvantaDoc& doc, const SPlottedQuantity& quantity)
{
    m_Graph.SetSubplotLabel(quantity.caption, 1);
    m_Graph.SetXAxisLabel("L , " + quantity.length, 1);
    m_Graph.SetXAxisName("L", 1);
    m_Graph.SetYAxisLabel(quantity.name + ", " + quantity.unit, 1);
    m_Graph.SetYAxisName(quantity.name, 1);
    m_Graph.SetProjectName(doc.GetTitle());
}

// One or two curves per sampled boundary or path: the value on the first side and, for a
// derived quantity on an interface boundary, the value on the second.
void COrvantaLinePlotView::AddLinePlotSeries(const COrvantaDoc& doc, const SPlottedQuantity& quantity)
{
    const int q = quantity.q;
    const double fl = quantity.fl, fy = quantity.fy;
    const int source = doc.LinePlot().PathMode ? 1 : 0;
    for (CFEMLinePlotDataSerie* serie : doc.LinePlot().Series)
    {
        // Empty slots in the list are passed over, so one missing series does not stop the others.
        if (!serie)
            continue;
        const std::vector<CFEMLinePlotDataSegment*>& samples = serie->Samples;
        CString serieName = Loaded(source == 0 ? IDS_VIEWS_LP_BOUNDARY : IDS_VIEWS_LP_PATH);
        // The number comes from the first sample and stands for the whole series. With number 3
        // and quantity Ex the name ends in " 3: Ex".
        if (!samples.empty() && samples[0])
        {
            CString number;
            number.Format("%d", samples[0]->GetNumber());
            serieName += " " + number;
        }
        serieName += ": " + quantity.name;
        // A series with fewer than three samples is not drawn. The test for the first sample
        // protects the reference taken below.
        if (samples.size() < 3 || !samples[0])
            continue;
        const CFEMLinePlotDataSegment& first = *samples[0];
        // The potential and the path mode need no region on the first side. A derived quantity on
        // a boundary does, so with I1 = 0 this curve is left out.
        if (q == 0 || source == 1 || first.I1 > 0)
        {
            std::vector<CTracelyPoint> points;
            for (const CFEMLinePlotDataSegment* s : samples)
                if (s)
                    points.emplace_back(fl * s->D1, fl * s->D2, fl * s->D3, fy * s->D4);
            // The potential gets no region suffix. For derived quantities the suffix tells apart
            // the curves of the two sides of a boundary.
            const CString curve = q > 0 ? serieName + RegionSuffix(doc, first.I1) : serieName;
            m_Graph.AddDataSeries(curve, points, 0, TRUE, FALSE, TRUE);
        }
        // The second curve repeats the same positions but takes its values from D5. It is added
        // only for a derived quantity, a second region and a first sample of type 2.
        if (q > 0 && first.I2 > 0 && first.GetType() == 2)
        {
            std::vector<CTracelyPoint> points;
            for (const CFEMLinePlotDataSegment* s : samples)
                if (s)
                    points.emplace_back(fl * s->D1, fl * s->D2, fl * s->D3, fy * s->D5);
            const CString curve = source == 0 ? serieName + RegionSuffix(doc, first.I2) : serieName;
            m_Graph.AddDataSeries(curve, points, 0, TRUE, FALSE, TRUE);
        }
    }
}

// "_" and the name of the k-th subdomain record of kind 1, or "_in" when it has none.
CString COrvantaLinePlotView::RegionSuffix(const COrvantaDoc& doc, int k)
{
    int seen = 0;
    CString region;
    for (CFEMInterfaceSubdomainData* record : doc.ProjectData().m_SubdomainData)
        if (record && record->m_nKind == 1 && ++seen == k)
        {
            region = record->m_strLabel;
            break;
        }
    return region.IsEmpty() ? CString("_in") : "_" + region;
}

// One curve per shown field line of the comparison, over its cumulative length.
void COrvantaLinePlotView::AddFieldLineSeries(const COrvantaDoc& doc, const SPlottedQuantity& quantity)
{
    const int q = quantity.q;
    const double fl = quantity.fl, fv = quantity.fv;
    for (const CFEMInterfaceFieldLinesCompTypeData& entry : doc.FieldLinesComparison().m_Types)
    {
        // An entry that is switched off and one without a field line are treated alike: neither
        // adds a curve.
        const CFEMFieldLine* line = entry.m_nShown ? entry.m_pFieldLine : nullptr;
        if (!line)
            continue;
        CString curve;
        // Format takes variable arguments, so the name is cast to a plain pointer first.
        curve.Format("%s, line #%d", static_cast<LPCSTR>(entry.m_strName), line->Number);
        std::vector<CTracelyPoint> points;
        // The cumulative lengths decide how many points the curve has. Where another array is
        // shorter, its missing entries count as 0, so nothing is read past its end.
        const size_t n = line->CumulativeLengths.size();
        for (size_t i = 0; i < n; ++i)
        {
            const double x = i < line->Points.size() ? line->Points[i].X : 0.0;
            const double y = i < line->Points.size() ? line->Points[i].Y : 0.0;
            auto at = [i](const std::vector<double>& values) { return i < values.size() ? values[i] : 0.0; };
            double value = 0.0;
            switch (q)
            {
            case 0: value = fv * at(line->Potentials); break;
            // Field strengths are converted with fv / fl, just as fy is formed for the electric
            // line plot. The margins in case 4 are drawn without conversion.
            case 1: value = fv * at(line->Ex) / fl; break;
            case 2: value = fv * at(line->Ey) / fl; break;
            case 3: value = fv * at(line->Em) / fl; break;
            case 4: value = at(line->Margins); break;
            default: break;
            }
            points.emplace_back(fl * line->CumulativeLengths[i], fl * x, fl * y, value);
        }
        m_Graph.AddDataSeries(curve, points, 0, FALSE, FALSE, TRUE);
    }
}

void COrvantaLinePlotView::ToggleMode(int mode)
{
    // Choosing the active mode again switches it off. Otherwise the graph enters the new mode, and
    // since it reports a single current mode, at most one of the four items is ticked.
    if (m_Graph.GetCurMode() == mode)
    {
        m_Graph.SetCurMode(CTracely::GM_NONE);
        return;
    }
    switch (mode)
    {
    case CTracely::GM_SCALEX: m_Graph.ScaleX(); break;
    case CTracely::GM_SCALEY: m_Graph.ScaleY(); break;
    case CTracely::GM_SCALEXY: m_Graph.ScaleXY(); break;
    case CTracely::GM_DATACURSOR: m_Graph.DataCursor(); break;
    default: break;
    }
}

void COrvantaLinePlotView::OnScaleX()
{
    ToggleMode(CTracely::GM_SCALEX);
}

void COrvantaLinePlotView::OnScaleY()
{
    ToggleMode(CTracely::GM_SCALEY);
}

void COrvantaLinePlotView::OnScaleXY()
{
    ToggleMode(CTracely::GM_SCALEXY);
}

void COrvantaLinePlotView::OnDataCursor()
{
    ToggleMode(CTracely::GM_DATACURSOR);
}

void COrvantaLinePlotView::OnShowAll()
{
    m_Graph.ShowAll();
}

void COrvantaLinePlotView::OnDataExport()
{
    m_Graph.DataExport();
}

void COrvantaLinePlotView::OnDeleteSelected()
{
    m_Graph.DeleteSelectedObject();
}

void COrvantaLinePlotView::OnCopyGraph()
{
    m_Graph.CopyFigure();
}

void COrvantaLinePlotView::OnSaveGraph()
{
    m_Graph.SaveFigure();
}

void COrvantaLinePlotView::OnUpdateScaleX(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_Graph.GetCurMode() == CTracely::GM_SCALEX);
}

void COrvantaLinePlotView::OnUpdateScaleY(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_Graph.GetCurMode() == CTracely::GM_SCALEY);
}

void COrvantaLinePlotView::OnUpdateScaleXY(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_Graph.GetCurMode() == CTracely::GM_SCALEXY);
}

void COrvantaLinePlotView::OnUpdateDataCursor(CCmdUI* pCmdUI)
{
    // The graph decides whether a data cursor is possible at the moment. The tick is set
    // separately, from the current mode.
    pCmdUI->Enable(m_Graph.EnableDataCursor());
    pCmdUI->SetCheck(m_Graph.GetCurMode() == CTracely::GM_DATACURSOR);
}

void COrvantaLinePlotView::OnUpdateDataExport(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_Graph.EnableDataExport());
}
