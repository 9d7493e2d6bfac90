// The line-plot view: the graph that fills it, curve names and captions by task
// kind and quantity, series too short to draw, both sides of a material
// interface, and the field-line comparison.
#include "OrvantaLinePlotView.h"

#include "OrvantaResource.h"
#include "ViewsWinSupport.h"
#include "WinTestSupport.h"

#include "FEMFieldLine.h"
#include "FEMLinePlotDataSegment.h"
#include "FEMLinePlotDataSerie.h"
#include "TracelyCaption.h"
#include "TracelyDataSeries.h"
#include "TracelyPlotData.h"
#include "TracelySubplot.h"

#include <gtest/gtest.h>

namespace {

// Fills one shared document before the view is built over it, then reads the resulting curves back
// from the view's graph. The view draws on creation, so later changes to the document need
// UpdateGraph before they can be checked.
class LinePlotView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        // AddSerie refers to these regions by number, and their names end up behind the underscore
        // in curve names, as in "Ex_Gap".
        doc.ProjectData().m_SubdomainData = {Subdomain(1, "Gap", "Oil", 1), Subdomain(2, "Core", "Oil", 1)};
        doc.ProjectData().m_TaskData.m_nTaskType = 0;
    }
    // A series of n samples on boundary `number`; two-sided with regions r1, r2 when r1 or r2 is set.
    void AddSerie(int number, int n, int r1, int r2)
    {
        CFEMLinePlotDataSerie* serie = new CFEMLinePlotDataSerie(number);
        for (int i = 0; i < n; ++i)
        {
            // The sides get different values, 10i and 20i, so sample 4 holds 40 and 80 and a
            // mix-up of the sides shows.
            if (r1 || r2)
                serie->Samples.push_back(new CFEMLinePlotDataSegment(number, i, i, 0, 10.0 * i, 20.0 * i, r1, r2));
            else
                serie->Samples.push_back(new CFEMLinePlotDataSegment(number, i, i, 0, 10.0 * i));
        }
        doc.LinePlot().AddDataSerie(serie);
    }
    // Subplots count from 1 but curves from 0. A graph without the subplot also gives an empty
    // list, so an empty result alone does not prove that the subplot exists.
    std::vector<std::string> CurveNames(COrvantaLinePlotView* view)
    {
        std::vector<std::string> names;
        CTracelySubplot* subplot = view->m_Graph.GetSubplot(1);
        if (!subplot)
            return names;
        for (int i = 0; i < subplot->GetDataSeries()->GetCurveCount(); ++i)
            names.push_back(static_cast<LPCSTR>(subplot->GetDataSeries()->GetCurve(i)->GetText()));
        return names;
    }

    // Construction follows this order and destruction reverses it: the app exists before the
    // resources load and outlives the document.
    TestApp app;
    EnglishResources resources;
    COrvantaDoc doc;
};

} // namespace

TEST_F(LinePlotView, TheGraphFillsTheViewAndFollowsItsSize)
{
    ViewHost<COrvantaLinePlotView> host(300, 200, true, &doc);
    COrvantaLinePlotView* view = host.view();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(::IsWindow(view->m_Graph.GetSafeHwnd()));
    EXPECT_EQ(view->m_Graph.GetDlgCtrlID(), 1001);
    // No series was added, yet the graph still holds its one subplot.
    EXPECT_EQ(view->m_Graph.GetSubplotCount(), 1);
    view->SetWindowPos(nullptr, 0, 0, 250, 180, SWP_NOZORDER | SWP_NOMOVE);
    CRect graph;
    view->m_Graph.GetClientRect(&graph);
    // The match is exact, so neither the view nor the graph may lose pixels to a border.
    EXPECT_EQ(graph.Width(), 250);
    EXPECT_EQ(graph.Height(), 180);
    // The zoom commands toggle the graph's modes.
    SendCommand(*view, ID_VIEWS_GRAPH_SCALEX);
    EXPECT_EQ(view->m_Graph.GetCurMode(), CTracely::GM_SCALEX);
    EXPECT_EQ(CommandState(*view, ID_VIEWS_GRAPH_SCALEX).m_nChecked, 1);
    SendCommand(*view, ID_VIEWS_GRAPH_SCALEX);
    EXPECT_EQ(view->m_Graph.GetCurMode(), CTracely::GM_NONE);
    // The cursor needs curves to follow; the next test finds it enabled once there are some.
    EXPECT_FALSE(CommandState(*view, ID_VIEWS_GRAPH_CURSOR).m_bEnabled);
}

TEST_F(LinePlotView, CurvesAreNamedBySourceBoundaryQuantityAndRegion)
{
    doc.LinePlot().Quantity = 1;
    doc.LinePlot().PathMode = 0;
    AddSerie(4, 5, 1, 2);  // an interface between "Gap" and "Core": two curves
    AddSerie(5, 2, 0, 0);  // two points: no curve
    AddSerie(6, 4, 0, 2);  // no side-1 region on a boundary path: only side 2
    ViewHost<COrvantaLinePlotView> host(300, 200, true, &doc);
    COrvantaLinePlotView* view = host.view();
    ASSERT_NE(view, nullptr);
    const std::string boundary = Text(IDS_VIEWS_LP_BOUNDARY);
    // The order matters too: series in the order added, side 1 before side 2. That is why curve 1
    // below is the "Core" side of boundary 4.
    EXPECT_EQ(CurveNames(view), (std::vector<std::string>{boundary + " 4: Ex_Gap", boundary + " 4: Ex_Core",
                                                          boundary + " 6: Ex_Core"}));
    CTracelySubplot* subplot = view->m_Graph.GetSubplot(1);
    // Position 0 means that the caption starts with this text; a missing text would give npos.
    EXPECT_EQ(std::string(subplot->GetCaption()->GetText()).find(Text(IDS_VIEWS_LP_FIELD) + " Ex, "), 0u);
    EXPECT_EQ(std::string(subplot->GetYAxis()->GetName()), "Ex");
    EXPECT_EQ(std::string(subplot->GetXAxis()->GetName()), "L");
    // The second side carries the second values.
    const std::vector<CTracelyPoint>& core = subplot->GetDataSeries()->GetCurve(1)->GetRawPoints();
    ASSERT_EQ(core.size(), 5u);
    // fl turns mesh lengths into global ones and fv does the same for voltages. A field is voltage
    // over length, so it scales by fv / fl: with fl = 0.001 and fv = 1, the last value 20 * 4 = 80
    // would be drawn as 80000 at L = 0.004.
    const double fl = doc.ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() /
                      doc.ProjectData().m_GlobalUnitsData.GetLengthUnitsCoef(-1);
    const double fv = doc.ProjectData().m_MeshUnitsData.GetVoltageUnitsCoef() /
                      doc.ProjectData().m_GlobalUnitsData.GetVoltageUnitsCoef(-1);
    EXPECT_DOUBLE_EQ(core[4].GetY(), fv / fl * 80.0);
    EXPECT_DOUBLE_EQ(core[4].GetX(), fl * 4.0);
    EXPECT_TRUE(CommandState(*view, ID_VIEWS_GRAPH_CURSOR).m_bEnabled);
    // Axial symmetry: Er; the potential names no regions.
    doc.ProjectData().m_TaskData.m_nTaskType = 1;
    view->UpdateGraph();
    EXPECT_EQ(CurveNames(view)[0], boundary + " 4: Er_Gap");
    doc.LinePlot().Quantity = 0;
    view->UpdateGraph();
    // The potential has one value on both sides of an interface, so boundary 4 shrinks from two
    // curves to one. Boundary 5 stays out as too short.
    EXPECT_EQ(CurveNames(view), (std::vector<std::string>{boundary + " 4: V", boundary + " 6: V"}));
    // Magnetostatics: induction Bx.
    doc.ProjectData().m_TaskData.m_nTaskType = 2;
    doc.LinePlot().Quantity = 1;
    view->UpdateGraph();
    // The subplot is looked up again, so the check does not depend on UpdateGraph keeping the
    // earlier object.
    EXPECT_EQ(std::string(view->m_Graph.GetSubplot(1)->GetCaption()->GetText()).find(Text(IDS_VIEWS_LP_INDUCTION) + " Bx"),
              0u);
}

TEST_F(LinePlotView, ComparisonGraphsTheMarkedFieldLinesOnly)
{
    CFEMFieldLine first(3), second(4);
    for (CFEMFieldLine* line : {&first, &second})
        for (int i = 0; i < 3; ++i)
        {
            // Points, lengths and potentials run in parallel, one entry each per point: lengths 0,
            // 1, 2 with potentials 1, 0.5, 0.
            line->Points.emplace_back(i, 1.0 * i, 0.0);
            line->CumulativeLengths.push_back(1.0 * i);
            line->Potentials.push_back(1.0 - 0.5 * i);
        }
    doc.EditState().ShowLinePlotComparison(1);
    doc.FieldLinesComparison().m_nQuantity = 0;
    // The two entries differ only in the shown flag, 0 here and 1 below, and in their line.
    doc.FieldLinesComparison().m_Types.emplace_back("HV", 0, 1, 0, 0, &first);
    doc.FieldLinesComparison().m_Types.emplace_back("HV", 0, 1, 1, 0, &second);
    ViewHost<COrvantaLinePlotView> host(300, 200, true, &doc);
    COrvantaLinePlotView* view = host.view();
    ASSERT_NE(view, nullptr);
    // The number is the one given to the field line's constructor, not its index in m_Types, which
    // is 1.
    EXPECT_EQ(CurveNames(view), (std::vector<std::string>{"HV, line #4"}));
    // None marked: an empty subplot that keeps its captions.
    doc.FieldLinesComparison().m_Types[1].m_nShown = 0;
    view->UpdateGraph();
    EXPECT_TRUE(CurveNames(view).empty());
    EXPECT_EQ(std::string(view->m_Graph.GetSubplot(1)->GetYAxis()->GetName()), "V");
    // The entries point at the local lines, while the document belongs to the fixture and outlives
    // them, so they are removed before the lines go out of scope.
    doc.FieldLinesComparison().m_Types.clear();
}
