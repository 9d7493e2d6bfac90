/*
 * Checks the plot requests that an electrostatic plane task answers by filling a data object
 * prepared by the caller. One test solves a problem with a known potential and expects results in
 * the objects; the other asks a task that was never assembled or solved and expects no plot data.
 * Inputs such as levels or boundary numbers are set before an object is handed over, and the
 * results are read from the same object.
 */
#include "FEMContourPlotData.h"
#include "FEMFieldLinesBound.h"
#include "FEMFieldLinesBoundGroup.h"
#include "FEMFieldLinesData.h"
#include "FEMLinePlotData.h"
#include "FEMLinePlotDataSerie.h"
#include "FEMStressVolumeData.h"
#include "FEMSurfacePlotData.h"
#include "FEMWedgeData.h"

#include "PlotTestField.h"

#include <gtest/gtest.h>

// The electrostatic task serves the six plot requests through its own members.
TEST(ESPlotOperations, TaskFillsEveryPlot)
{
    PlotTestField f(4, 4, 0, 0, 1, 1, [](double, double y) { return y; });
    CFEMTaskESPlane2& task = f.Solve();
    // One curve, number 1, gathers all mesh segments. The line, field line and wedge requests
    // below refer to it by that number.
    CFEMCurve* all = new CFEMCurve(f.Mesh().regions[0], nullptr, 1);
    all->SegmentList = f.Mesh().segments;
    f.Mesh().curves = {all};

    CFEMContourPlotData contour;
    std::vector<double> levels = {50};
    contour.Initialize(0, true, levels);
    task.GetContourPlot(&contour);
    // The potential equals y on the unit square, so its maximum is 1, on the top side.
    EXPECT_NEAR(contour.m_MaxValue, 1.0, 1e-9);
    EXPECT_FALSE(contour.IsEmptyLines());

    CFEMSurfacePlotData surface;
    task.GetSurfacePlot(&surface);
    // Four by four cells of two triangles each give 32 elements.
    EXPECT_EQ(surface.GetElementCount(), 32);

    CFEMLinePlotData line;
    line.BoundaryNumbers = {1};
    task.GetLinePlot(&line);
    EXPECT_EQ(line.Series.size(), 1u);

    CFEMFieldLinesData lines;
    auto* group = new CFEMFieldLinesBoundGroup(1, 0, 0.0);
    group->AddFieldLinesBound(new CFEMFieldLinesBound(1));
    lines.AddBoundsGroup(group);
    task.GetFieldLinesPlot(&lines);
    EXPECT_FALSE(group->m_Bounds[0]->m_Lines.empty());

    CFEMWedgeData wedge;
    wedge.m_WedgeType = 2;
    CFEMWedgeSegmentData segment;
    segment.m_Boundaries = {1};
    wedge.m_Segments.push_back(segment);
    task.GetWedgePlot(&wedge);
    EXPECT_NE(wedge.m_Segments[0].m_Corner1.m_LinePosition, 0.0);

    CFEMStressVolumeData volume;
    volume.CreateStressVolumesData({0});
    task.GetStressedVolume(&volume);
    EXPECT_EQ(volume.m_Curves[0]->m_MaxStress, 0.0);
}

TEST(ESPlotOperations, NothingBeforeASolution)
{
    PlotTestField f(2, 2, 0, 0, 1, 1, [](double x, double) { return x; });
    TaskTestMesh& m = f.Mesh();
    // A separate task on the fixture's mesh; the fixture's own Solve is not called.
    CFEMTaskESPlane2 task(&m.nodes, &m.elements, &m.curves, &m.regions, &m.boundaries, &m.units);
    CFEMContourPlotData contour;
    std::vector<double> levels = {50};
    contour.Initialize(0, false, levels);
    task.GetContourPlot(&contour);
    EXPECT_EQ(contour.m_MaxValue, 1.0);
    CFEMLinePlotData line;
    line.BoundaryNumbers = {1};
    task.GetLinePlot(&line);
    EXPECT_TRUE(line.Series.empty());
    // A null request is accepted as well while there is no solution.
    task.GetWedgePlot(nullptr);
    task.GetStressedVolume(nullptr);
    task.GetFieldLinesPlot(nullptr);
}
