#include "FEMLinePlotBuilder.h"
#include "FEMLinePlotData.h"
#include "FEMLinePlotDataSegment.h"
#include "FEMLinePlotDataSerie.h"
#include "FEMSegmentArc.h"

#include "PlotTestField.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Two layers x < 0.5 (eps 1, region 1) and x > 0.5 (eps 3, region 2), u = 0 on
// the left and 4 on the right: E = (-6, 0) and (-2, 0). Boundary 5 is the
// interface, running upwards.
struct Layers
{
    explicit Layers(int ny = 2)
        : mesh(4, ny, 0, 0, 1, 1, [](double x, double) { return x < 0.5 ? 1 : 2; }, 2,
               [](int r) { return r == 1 ? 1.0 : 3.0; }),
          field(&mesh)
    {
        mesh.AddSides(nullptr, mesh.Value(4.0), nullptr, mesh.Value(0.0));
        mesh.AddLine(2, 0, 2, ny, nullptr);
        field.Solve();
    }
    TaskTestMesh mesh;
    PlotTestField field;
};

// A path piece on points of its own (the plot data deletes both).
CFEMSegmentLine* Line(double x1, double y1, double x2, double y2)
{
    return new CFEMSegmentLine(1, new CFEMNodeHelper(0, x1, y1), new CFEMNodeHelper(0, x2, y2));
}
} // namespace

TEST(LinePlot, InterfaceGivesBothSidesWithTheirRegions)
{
    Layers layers;
    for (int kind : {3, 5})
    {
        CFEMLinePlotData data;
        data.Quantity = kind;
        data.BoundaryNumbers = {5};
        CFEMLinePlotBuilder(layers.field.field.get()).Build(&data);
        ASSERT_EQ(data.Series.size(), 1u);
        CFEMLinePlotDataSerie* serie = data.Series[0];
        EXPECT_EQ(serie->Number, 5);
        ASSERT_EQ(serie->Samples.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
        {
            CFEMLinePlotDataSegment* s = serie->Samples[i];
            EXPECT_EQ(s->Type, 2);
            EXPECT_EQ(s->I1, 1);   // against the normal (1, 0)
            EXPECT_EQ(s->I2, 2);
            EXPECT_NEAR(s->D1, 0.5 * i, 1e-12);
            EXPECT_NEAR(s->D4, kind == 3 ? 6.0 : -6.0, 1e-8);
            EXPECT_NEAR(s->D5, kind == 3 ? 2.0 : -2.0, 1e-8);
            if (kind == 5)   // eps1 En1 = eps2 En2
            {
                EXPECT_NEAR(1.0 * s->D4, 3.0 * s->D5, 1e-8);
            }
        }
    }
    CFEMLinePlotData potential;
    potential.Quantity = 0;
    potential.BoundaryNumbers = {5};
    CFEMLinePlotBuilder(layers.field.field.get()).Build(&potential);
    for (CFEMLinePlotDataSegment* s : potential.Series[0]->Samples)
    {
        EXPECT_EQ(s->Type, 1);
        EXPECT_NEAR(s->D4, 3.0, 1e-9);
        EXPECT_EQ(s->D5, 0.0);
        EXPECT_EQ(s->I1, 0);
    }
}

TEST(LinePlot, BoundaryOfTwoNodesStillFindsItsSides)
{
    Layers layers(1);
    CFEMLinePlotData data;
    data.Quantity = 1;
    data.BoundaryNumbers = {5};
    CFEMLinePlotBuilder(layers.field.field.get()).Build(&data);
    ASSERT_EQ(data.Series.size(), 1u);
    ASSERT_EQ(data.Series[0]->Samples.size(), 2u);
    for (CFEMLinePlotDataSegment* s : data.Series[0]->Samples)
    {
        EXPECT_EQ(s->I1, 1);
        EXPECT_EQ(s->I2, 2);
        EXPECT_NEAR(s->D4, -6.0, 1e-8);
        EXPECT_NEAR(s->D5, -2.0, 1e-8);
    }
}

TEST(LinePlot, OuterBoundaryHasOneSideAndUnknownKindNoRecords)
{
    Layers layers;
    CFEMLinePlotData data;
    data.Quantity = 1;
    data.BoundaryNumbers = {1, 99};   // the bottom; 99 does not exist
    CFEMLinePlotBuilder(layers.field.field.get()).Build(&data);
    ASSERT_EQ(data.Series.size(), 1u);
    for (CFEMLinePlotDataSegment* s : data.Series[0]->Samples)
    {
        // bottom runs in +x, its normal (0, -1) points out of the mesh; the sides
        // are those found at its first inner node
        EXPECT_EQ(s->I1, 1);
        EXPECT_EQ(s->I2, 0);
        EXPECT_EQ(s->D5, 0.0);
    }
    CFEMLinePlotData unknown;
    unknown.Quantity = 9;
    unknown.BoundaryNumbers = {1};
    CFEMLinePlotBuilder(layers.field.field.get()).Build(&unknown);
    ASSERT_EQ(unknown.Series.size(), 1u);
    EXPECT_TRUE(unknown.Series[0]->Samples.empty());
}

TEST(LinePlot, ChainRunsBackwardsThroughBothBoundaries)
{
    // u = x on a 4 x 1 mesh; boundary 1 runs from (0.5, 0) to (0, 0), boundary 2
    // from (1, 0) to (0.5, 0): listed 2, 1 the chain is reversed as a whole.
    PlotTestField f(4, 1, 0, 0, 1, 1, [](double x, double) { return x; });
    TaskTestMesh& mesh = f.Mesh();
    mesh.points.push_back(new CFEMNodeHelper(1, 0.0, 0.0));
    CFEMNodeHelper* R = mesh.points.back();
    mesh.points.push_back(new CFEMNodeHelper(2, 0.5, 0.0));
    CFEMNodeHelper* P = mesh.points.back();
    mesh.points.push_back(new CFEMNodeHelper(3, 1.0, 0.0));
    CFEMNodeHelper* Q = mesh.points.back();
    mesh.segments.push_back(new CFEMSegmentLine(11, R, P));
    CFEMSegment* s1 = mesh.segments.back();
    mesh.segments.push_back(new CFEMSegmentLine(12, P, Q));
    CFEMSegment* s2 = mesh.segments.back();
    CFEMBoundary* b1 = new CFEMBoundary(11, nullptr);
    b1->SetSegment(s1);
    for (int i = 0; i <= 2; ++i)
        b1->NodeList.push_back(mesh.Node(i, 0));
    CFEMBoundary* b2 = new CFEMBoundary(12, nullptr);
    b2->SetSegment(s2);
    for (int i = 2; i <= 4; ++i)
        b2->NodeList.push_back(mesh.Node(i, 0));
    mesh.boundaries.push_back(b1);
    mesh.boundaries.push_back(b2);
    f.Solve();
    CFEMLinePlotData data;
    data.Quantity = 4;
    data.BoundaryNumbers = {12, 11};
    CFEMLinePlotBuilder(f.field.get()).Build(&data);
    ASSERT_EQ(data.Series.size(), 2u);
    EXPECT_EQ(data.Series[0]->Number, 12);
    EXPECT_EQ(data.Series[1]->Number, 11);
    // boundary 2 from its end (abscissa 0) to its start (0.5), boundary 1 on from 0.5
    const double expected2[] = {0.5, 0.25, 0.0}, expected1[] = {1.0, 0.75, 0.5};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(data.Series[0]->Samples[i]->D1, expected2[i], 1e-12);
        EXPECT_NEAR(data.Series[1]->Samples[i]->D1, expected1[i], 1e-12);
    }
    // reversed: the normal points into the mesh and the tangent along -x, E = (-1, 0)
    for (CFEMLinePlotDataSerie* serie : data.Series)
        for (CFEMLinePlotDataSegment* s : serie->Samples)
        {
            EXPECT_EQ(s->I1, 0);
            EXPECT_EQ(s->I2, 1);
            EXPECT_NEAR(s->D5, 1.0, 1e-8);
        }
}

TEST(LinePlot, PathAcrossTheInterfaceSplitsAtTheBoundary)
{
    Layers layers;
    CFEMLinePlotData data;
    data.Quantity = 1;
    data.PathMode = 1;
    data.Path.push_back(Line(0.1, 0.4, 0.9, 0.4));
    CFEMLinePlotBuilder(layers.field.field.get()).Build(&data);
    ASSERT_EQ(data.Series.size(), 2u);
    CFEMLinePlotDataSerie* left = data.Series[0];
    CFEMLinePlotDataSerie* right = data.Series[1];
    EXPECT_EQ(left->Number, 1);
    EXPECT_EQ(right->Number, 1);
    ASSERT_GE(left->Samples.size(), 3u);
    ASSERT_GE(right->Samples.size(), 3u);
    for (CFEMLinePlotDataSegment* s : left->Samples)
    {
        EXPECT_EQ(s->I1, 1);
        EXPECT_NEAR(s->D4, -6.0, 1e-8);
        EXPECT_NEAR(s->D3, 0.4, 1e-12);
        EXPECT_NEAR(s->D1, s->D2 - 0.1, 1e-12);
    }
    for (CFEMLinePlotDataSegment* s : right->Samples)
    {
        EXPECT_EQ(s->I1, 2);
        EXPECT_NEAR(s->D4, -2.0, 1e-8);
    }
    // the left part ends exactly on the interface, the right one starts just past it
    EXPECT_DOUBLE_EQ(left->Samples.back()->D2, 0.5);
    EXPECT_GT(right->Samples.front()->D2, 0.5);
    EXPECT_LT(right->Samples.front()->D2, 0.5 + 1e-3);
    EXPECT_NEAR(right->Samples.back()->D1, 0.8, 1e-12);
    // normal flux eps E continuous across the interface
    EXPECT_NEAR(1.0 * left->Samples.back()->D4, 3.0 * right->Samples.front()->D4, 1e-8);
    // samples advance monotonically
    for (size_t i = 1; i < left->Samples.size(); ++i)
        EXPECT_GT(left->Samples[i]->D1, left->Samples[i - 1]->D1);
}

TEST(LinePlot, ArcAbscissaeAreAnglesFromTheStart)
{
    PlotTestField f(4, 4, 0, 0, 1, 1, [](double x, double) { return x; });
    f.Solve();
    const double r = 0.3;
    for (int kind : {0, 4})
    {
        CFEMLinePlotData data;
        data.Quantity = kind;
        data.PathMode = 1;
        data.Path.push_back(new CFEMSegmentArc(
            1, new CFEMNodeHelper(0, 0.5, 0.5 + r),
            new CFEMNodeHelper(0, 0.5 - r / std::sqrt(2.0), 0.5 + r / std::sqrt(2.0)),
            new CFEMNodeHelper(0, 0.5 - r, 0.5)));
        CFEMLinePlotBuilder(f.field.get()).Build(&data);
        ASSERT_EQ(data.Series.size(), 1u) << "no boundary crosses the arc";
        auto& samples = data.Series[0]->Samples;
        ASSERT_GE(samples.size(), 3u);
        EXPECT_LT(samples.front()->D1, 1e-3);
        EXPECT_NEAR(samples.back()->D1, 1.5707963268, 1e-9);
        // the first sample is stepped in along the chord direction; the others lie on the arc
        for (size_t i = 1; i < samples.size(); ++i)
        {
            CFEMLinePlotDataSegment* s = samples[i];
            double angle = 1.5707963268 + s->D1;
            EXPECT_GT(s->D1, samples[i - 1]->D1);
            EXPECT_LE(s->D1, 1.5707963268 + 1e-9);
            EXPECT_NEAR(s->D2, 0.5 + r * std::cos(angle), 1e-9);
            EXPECT_NEAR(s->D3, 0.5 + r * std::sin(angle), 1e-9);
            // u = x; E = (-1, 0) along the counter-clockwise tangent is sin(angle)
            EXPECT_NEAR(s->D4, kind == 0 ? s->D2 : std::sin(angle), 1e-8);
        }
    }
}

TEST(LinePlot, PathStartingOutsideTheMeshGivesNoSeries)
{
    Layers layers;
    CFEMLinePlotData data;
    data.Quantity = 0;
    data.PathMode = 1;
    data.Path.push_back(Line(2.0, 0.5, 3.0, 0.5));
    CFEMLinePlotBuilder(layers.field.field.get()).Build(&data);
    EXPECT_TRUE(data.Series.empty());
}
