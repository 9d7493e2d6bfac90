/*
 * Checks the plot outputs of the plane magnetostatic task on a field known in closed form, so the
 * expected numbers follow from A = 2x by hand. Each test builds its own fixture, whose constructor
 * assembles, solves and recovers the field in that order, and then hands plot data objects to the
 * task to be filled and read back. B and H are the same at every point, so a value that varies
 * along a line or a boundary is an error.
 */
#include "FEMContourPlotData.h"
#include "FEMFieldLine.h"
#include "FEMFieldLinesBound.h"
#include "FEMFieldLinesBoundGroup.h"
#include "FEMFieldLinesData.h"
#include "FEMLinePlotData.h"
#include "FEMLinePlotDataSegment.h"
#include "FEMLinePlotDataSerie.h"
#include "FEMSurfacePlotData.h"
#include "FEMTaskMSPlane.h"

#include "TaskTestMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// A = 2 x prescribed all round the unit square: B = (0, -2), H = B / MU0.
// Boundary 1 is the inner part y = 0.25 ... 0.75 of the left side.
struct UniformA
{
    UniformA() : mesh(4, 4, 0, 0, 1, 1)
    {
        auto* c = mesh.Condition(1, [](double x, double) { return 2.0 * x; });
        // Boundaries are numbered in the order they are added, so this line must come before
        // AddSides: the field line test asks for boundary 1 and the line plot test for boundary 2,
        // the bottom.
        mesh.AddLine(0, 1, 0, 3, c);
        mesh.AddSides(c, c, c, c);
        CFEMCurve* all = new CFEMCurve(mesh.regions[0], nullptr, 1);
        all->SegmentList = mesh.segments;
        mesh.curves = {all};
        task.reset(new CFEMTaskMSPlane(&mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions,
                                       &mesh.boundaries, &mesh.units));
        task->MakeGlobalS();
        task->Solve(1, 1e-14, 500);
        task->SPRGradientRecovery();
    }
    // Declared before the task, which is built on pointers into the mesh: members are destroyed in
    // reverse order, so the task goes first.
    TaskTestMesh mesh;
    std::unique_ptr<CFEMTaskMSPlane> task;
};
} // namespace

TEST(MSPlot, FieldLinesRunAlongGradA)
{
    UniformA f;
    CFEMFieldLinesData data;
    auto* group = new CFEMFieldLinesBoundGroup(1, 0, 0.0);
    group->AddFieldLinesBound(new CFEMFieldLinesBound(1));
    data.AddBoundsGroup(group);
    f.task->GetFieldLinesPlot(&data);
    auto& lines = data.m_Groups[0]->m_Bounds[0]->m_Lines;
    // Boundary 1 covers the grid nodes at y = 0.25, 0.5 and 0.75, and one line is expected from
    // each, keeping its y across the square.
    ASSERT_EQ(lines.size(), 3u);
    const double H = 2.0 / MU0;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        CFEMFieldLine* line = lines[i];
        for (size_t p = 0; p < line->Points.size(); ++p)
        {
            EXPECT_NEAR(line->Points[p].Y, 0.25 * (i + 1), 1e-9);
            EXPECT_NEAR(line->Potentials[p], 2.0 * line->Points[p].X, 1e-9);
            // Ex, Ey and Em carry H here. It is perpendicular to grad A: the line advances in +x
            // while H = (0, -2 / MU0).
            EXPECT_NEAR(line->Ex[p], 0.0, 1e-6 * H);
            EXPECT_NEAR(line->Ey[p], -H, 1e-6 * H);
            EXPECT_NEAR(line->Em[p], H, 1e-6 * H);
            if (p > 0)
            {
                EXPECT_GT(line->Points[p].X, line->Points[p - 1].X);
            }
        }
        EXPECT_NEAR(line->Points.back().X, 1.0, 1e-9);
    }
}

TEST(MSPlot, ContourAndColourMapUseTheMagneticKinds)
{
    UniformA f;
    std::vector<double> levels = {25, 50, 75};
    CFEMContourPlotData flux;
    flux.Initialize(0, false, levels);
    f.task->GetContourPlot(&flux);
    EXPECT_NEAR(flux.m_MaxValue, 2.0, 1e-9);
    ASSERT_GT(flux.GetLevelLineCount(0), 0);
    for (int s = 0; s < flux.GetLevelLineCount(0); ++s)
    {
        float x1, y1, x2, y2;
        flux.GetLevelLinePoints(0, s, x1, y1, x2, y2);
        // Levels are percentages of the range: A runs from 0 to 2, so 25 means A = 0.5, which 2x
        // reaches at x = 0.25.
        EXPECT_NEAR(x1, 0.25, 1e-6);
        EXPECT_NEAR(x2, 0.25, 1e-6);
    }
    CFEMContourPlotData hy;
    hy.Initialize(5, false, levels);
    f.task->GetContourPlot(&hy);
    EXPECT_NEAR(hy.m_MinValue, -2.0 / MU0, 1e-6 / MU0);
    CFEMContourPlotData other;
    other.Initialize(9, false, levels);
    f.task->GetContourPlot(&other);
    EXPECT_EQ(other.m_MinValue, 0.0);
    EXPECT_EQ(other.m_MaxValue, 0.0);

    CFEMSurfacePlotData surface;
    surface.m_Quantity = 3;
    f.task->GetSurfacePlot(&surface);
    EXPECT_NEAR(surface.m_MinValue, 2.0, 1e-8);
    EXPECT_NEAR(surface.m_MaxValue, 2.0, 1e-8);
    // |B| is 2 everywhere, so the first element is expected as a single piece.
    EXPECT_EQ(surface.GetSubElementCount(0), 1);
}

TEST(MSPlot, LinePlotTakesBAndHKinds)
{
    UniformA f;
    for (int kind : {2, 7, 10})
    {
        CFEMLinePlotData data;
        data.Quantity = kind;
        data.BoundaryNumbers = {2};   // the bottom, normal (0, -1)
        f.task->GetLinePlot(&data);
        ASSERT_EQ(data.Series.size(), 1u);
        // the mesh lies against the outward normal: By, Hy and the normal H
        double expected = kind == 2 ? -2.0 : (kind == 7 ? -2.0 / MU0 : 2.0 / MU0);
        for (CFEMLinePlotDataSegment* s : data.Series[0]->Samples)
        {
            // For kind 10 the normal (0, -1) turns Hy = -2 / MU0 into +2 / MU0. The tolerance is
            // relative because B and H differ by the factor 1 / MU0.
            EXPECT_NEAR(s->D4, expected, 1e-6 * std::fabs(expected)) << kind;
            EXPECT_EQ(s->I1, 1);
            EXPECT_EQ(s->I2, 0);
        }
    }
}

TEST(MSPlot, WedgeAndStressedVolumeDoNothing)
{
    UniformA f;
    f.task->GetWedgePlot(nullptr);
    f.task->GetStressedVolume(nullptr);
    CFEMContourPlotData data;
    std::vector<double> levels = {50};
    data.Initialize(0, false, levels);
    // A second task on the same mesh, neither assembled nor solved: its maximum is expected to be
    // 1.0, where kind 9 on a solved task gives 0.
    CFEMTaskMSPlane fresh(&f.mesh.nodes, &f.mesh.elements, &f.mesh.curves, &f.mesh.regions,
                          &f.mesh.boundaries, &f.mesh.units);
    fresh.GetContourPlot(&data);
    EXPECT_EQ(data.m_MaxValue, 1.0);
}
