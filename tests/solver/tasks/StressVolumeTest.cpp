/*
 * Checks the stress-volume builder on a coaxial gap whose field is known in closed form. Coax
 * meshes and solves the gap in its constructor, a test then requests entries in a
 * CFEMStressVolumeData, and Fill runs the builder, which writes its results into those entries.
 * The tests compare area and peak with the exact field, then turn to entries without a region, a
 * zero field, an own law with exponent zero and an axisymmetric task.
 */
#include "FEMStressVolumeBuilder.h"
#include "FEMStressVolumeCurveData.h"
#include "FEMStressVolumeData.h"
#include "FEMTaskESAxisym2.h"

#include "PlotTestField.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double kPi = 3.1415926536;

// A quarter of a coaxial gap a = 1 < r < b = 3, u = 1 on the inner conductor
// (curve 1, inside curve 2 of region 1) and 0 on the outer one:
// E = 1 / (r ln 3), largest at r = a.
struct Coax
{
    // The mesh starts as the rectangle 1 to 3 by 0 to pi/2, read as (r, angle). field keeps a
    // pointer to mesh, so mesh has to be declared first.
    Coax(int nr, int nt, double voltage = 1.0) : mesh(nr, nt, 1.0, 0.0, 3.0, kPi / 2), field(&mesh)
    {
        // Bends the rectangle into the quarter ring. This has to precede Solve, which assembles
        // from the node positions.
        for (CFEMNode* node : mesh.nodes)
        {
            double r = node->X, t = node->Y;
            node->X = r * std::cos(t);
            node->Y = r * std::sin(t);
        }
        mesh.AddLine(0, 0, 0, nt, mesh.Value(voltage));
        mesh.AddLine(nr, 0, nr, nt, mesh.Value(0.0));
        CFEMCurve* gap = new CFEMCurve(mesh.regions[0], nullptr, 2);
        CFEMCurve* inner = new CFEMCurve(nullptr, gap, 1);
        inner->BoundaryList.push_back(mesh.boundaries[0]);
        mesh.curves = {inner, gap};
        field.Solve();
    }
    TaskTestMesh mesh;
    PlotTestField field;
};

// Needs at least one entry requested beforehand, because the area returned is that of entry 0.
double Fill(Coax& coax, CFEMStressVolumeData& data)
{
    CFEMStressVolumeBuilder(coax.field.field.get()).Build(&data);
    return data.m_Curves[0]->m_Area;
}
} // namespace

TEST(StressVolume, CoaxialAnnulusUpToAOverFConverges)
{
    const double f = 0.8;
    // E falls as 1/r, so E >= f * Emax holds up to r = a / f = 1.25. The quarter ring from 1 to
    // 1.25 has area pi/4 * (1.5625 - 1) = 0.4418.
    const double expected = kPi / 4 * (1.0 / (f * f) - 1.0);
    double previous = 1.0;
    for (int n : {1, 2, 4})
    {
        Coax coax(10 * n, 8 * n);
        CFEMStressVolumeData data;
        data.m_Threshold = f;
        data.CreateStressVolumesData({1});
        double area = Fill(coax, data);
        CFEMStressVolumeCurveData* entry = data.m_Curves[0];
        double error = std::fabs(area - expected);
        EXPECT_LT(error, previous) << n;
        previous = error;
        // The exact peak at r = 1 is 1 / ln 3 = 0.910, compared here after scaling by 1e-6. The
        // tolerance shrinks with the mesh size, from 0.03e-6 to 0.0075e-6.
        EXPECT_NEAR(entry->m_MaxStress, 1e-6 / std::log(3.0), 0.03e-6 / n);
        EXPECT_FALSE(entry->m_AxialMode);
        EXPECT_FALSE(entry->m_Lines.empty());
        // every trim-line piece lies near r = a / f
        for (auto* line : entry->m_Lines)
            EXPECT_NEAR(std::hypot(line->x1, line->y1), 1.0 / f, 0.05 / n);
        EXPECT_NEAR(entry->m_Volume, area * 1e6 * entry->m_Depth, 1e-9 * entry->m_Volume);
        EXPECT_GT(entry->m_SafetyMargin, 0.0);
    }
    // previous now holds the error of the finest mesh, n = 4, which must stay below about 0.0044.
    EXPECT_LT(previous, 0.01 * expected);
}

TEST(StressVolume, EntryWithoutContourOnlyGetsTheMargin)
{
    Coax coax(5, 4);
    CFEMStressVolumeData data;
    // The mesh has curves 1 and 2, so number 0 yields an entry that has no contour to start from.
    data.CreateStressVolumesData({0});
    Fill(coax, data);
    CFEMStressVolumeCurveData* entry = data.m_Curves[0];
    EXPECT_EQ(entry->m_MaxStress, 0.0);
    EXPECT_EQ(entry->m_Volume, 0.0);
    EXPECT_TRUE(entry->m_Elements.empty());
}

TEST(StressVolume, ListedBoundariesServeAsContour)
{
    Coax coax(10, 8);
    CFEMStressVolumeData data;
    data.m_Threshold = 0.8;
    data.AddStressVolumesData(std::vector<int>{1}, 0, 0.0, 0.0);
    Fill(coax, data);
    // boundary 1 lies on no curve's segment list: no region, the entry is left alone
    EXPECT_EQ(data.m_Curves[0]->m_MaxStress, 0.0);
    EXPECT_TRUE(data.m_Curves[0]->m_Elements.empty());

    // curves[1] is the gap, curve 2. Once the segment is on its list, naming boundary 1 must
    // select the same region as naming curve 1.
    coax.mesh.curves[1]->SegmentList.push_back(coax.mesh.segments[0]);
    CFEMStressVolumeData listed;
    listed.m_Threshold = 0.8;
    listed.AddStressVolumesData(std::vector<int>{1}, 0, 0.0, 0.0);
    CFEMStressVolumeData byCurve;
    byCurve.m_Threshold = 0.8;
    byCurve.CreateStressVolumesData({1});
    EXPECT_NEAR(Fill(coax, listed), Fill(coax, byCurve), 1e-12);
}

TEST(StressVolume, ZeroFieldMarksNothing)
{
    // With both conductors at 0 the peak is 0, and a bare E >= f * peak test would accept the
    // whole gap. The builder has to mark no element instead.
    Coax coax(5, 4, 0.0);
    CFEMStressVolumeData data;
    data.CreateStressVolumesData({1});
    Fill(coax, data);
    EXPECT_TRUE(data.m_Curves[0]->m_Elements.empty());
    EXPECT_EQ(data.m_Curves[0]->m_SafetyMargin, 0.0);
}

TEST(StressVolume, OwnLawWithExponentZeroIsRefused)
{
    Coax coax(10, 8);
    CFEMStressVolumeData data;
    data.m_IsOwnLaw = true;
    data.m_FactorA = 5.0;
    data.m_ExponentM = 0.0;
    data.m_AddendB = 1.0;
    data.CreateStressVolumesData({1});
    Fill(coax, data);
    // The refused law affects the allowable stress and the margin, while the volume is still
    // computed.
    EXPECT_GT(data.m_Curves[0]->m_Volume, 0.0);
    EXPECT_EQ(data.m_Curves[0]->m_AllowableStress, 0.0);
    EXPECT_EQ(data.m_Curves[0]->m_SafetyMargin, 0.0);
}

TEST(StressVolume, AxisymmetricTaskSetsTheAxialFlag)
{
    Coax coax(10, 8);
    TaskTestMesh& mesh = coax.mesh;
    CFEMTaskESAxisym2 task(&mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions,
                           &mesh.boundaries, &mesh.units);
    task.MakeGlobalS();
    task.Solve(1, 1e-14, 500);
    task.SPRGradientRecovery();
    CFEMPlotFieldES field(&task);
    CFEMStressVolumeData data;
    // Entry 1 has no contour, yet it must carry the axial flag too: the flag follows the task, not
    // the region found.
    data.CreateStressVolumesData({1, 0});
    CFEMStressVolumeBuilder(&field).Build(&data);
    EXPECT_TRUE(data.m_Curves[0]->m_AxialMode);
    EXPECT_TRUE(data.m_Curves[1]->m_AxialMode);
    EXPECT_FALSE(data.m_Curves[0]->m_Elements.empty());
}
