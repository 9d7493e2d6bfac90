#include "FEMFrontGenerator.h"
#include "FEMGridSizeFunction.h"
#include "support/Geometries.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
void SetUpSizes(TestModel& m, CFEMFrontGenerator& g)
{
    m.PrepareOutput();
    g.BuildRegionGroups(&m.In);
    g.PrepareBoundaries(&m.In, &m.Out);
}

std::vector<CFEMGridSizeFunction*> OfType(const std::vector<std::vector<CFEMGridSizeFunction*>>& table, size_t row,
                                          int type)
{
    std::vector<CFEMGridSizeFunction*> found;
    if (row < table.size())
        for (CFEMGridSizeFunction* f : table[row])
            if (f->GetType() == type)
                found.push_back(f);
    return found;
}

std::vector<double> Parameters(CFEMGridSizeFunction* f)
{
    std::vector<double> v;
    f->GetParameters(&v);
    return v;
}

// Two regions whose facing sides, of lengths 4 and 6, are 0.5 apart.
void FacingSides(TestModel& m)
{
    m.Curve(m.Rectangle(1, -3, 5, 0), nullptr, true);
    m.Curve(m.Rectangle(0, 0.5, 6, 3.5), nullptr, true);
}

TEST(GeometrySizes, FacingSidesGiveOneStripAlongTheShorterAndTwoEndSizes)
{
    TestModel m;
    FacingSides(m);
    CFEMFrontGenerator g;
    SetUpSizes(m, g);
    const auto strips = OfType(g.SizeTable.RegionFunctions, 0, 5);
    ASSERT_EQ(1u, strips.size());
    const auto p = Parameters(strips[0]);  // x1, y1, x2, y2, r, h0, k, q
    ASSERT_EQ(8u, p.size());
    EXPECT_EQ(0.0, p[1]);
    EXPECT_EQ(0.0, p[3]);
    EXPECT_EQ(4.0, std::fabs(p[2] - p[0]));
    EXPECT_DOUBLE_EQ(0.25, p[4]);
    EXPECT_DOUBLE_EQ(0.25, p[5]);
    EXPECT_DOUBLE_EQ(0.5, p[6]);  // q - 1 with the default ratio 1.5
    const auto ends = OfType(g.SizeTable.BoundaryFunctions, 0, 1);
    ASSERT_EQ(2u, ends.size());
    for (CFEMGridSizeFunction* f : ends)
    {
        const auto e = Parameters(f);  // x0, y0, r, h0, k
        EXPECT_EQ(0.0, e[1]);
        EXPECT_TRUE(e[0] == 1.0 || e[0] == 5.0);
        EXPECT_EQ(0.0, e[2]);
        EXPECT_DOUBLE_EQ(0.25, e[3]);
    }
}

TEST(GeometrySizes, IndexedPairSearchGivesTheSameFunctionsAsThePlainPass)
{
    for (const auto& entry : geometries::All())
    {
        TestModel m1, m2;
        entry.Build(m1);
        entry.Build(m2);
        CFEMFrontGenerator indexed, plain;
        plain.IndexedPairs = false;
        SetUpSizes(m1, indexed);
        SetUpSizes(m2, plain);
        for (int table = 0; table < 2; ++table)
        {
            const auto& a = table ? indexed.SizeTable.BoundaryFunctions : indexed.SizeTable.RegionFunctions;
            const auto& b = table ? plain.SizeTable.BoundaryFunctions : plain.SizeTable.RegionFunctions;
            ASSERT_EQ(a.size(), b.size()) << entry.Name;
            for (size_t r = 0; r < a.size(); ++r)
            {
                ASSERT_EQ(a[r].size(), b[r].size()) << entry.Name << " row " << r;
                for (size_t k = 0; k < a[r].size(); ++k)
                {
                    EXPECT_EQ(a[r][k]->GetType(), b[r][k]->GetType());
                    EXPECT_EQ(Parameters(a[r][k]), Parameters(b[r][k])) << entry.Name;
                }
            }
        }
        EXPECT_EQ(indexed.NodeSizes, plain.NodeSizes) << entry.Name;
    }
}

TEST(GeometrySizes, SegmentsSharingAnEndPointNeverFormAGap)
{
    TestModel m;
    geometries::LShape(m);
    CFEMFrontGenerator g;
    SetUpSizes(m, g);
    EXPECT_TRUE(OfType(g.SizeTable.RegionFunctions, 0, 5).empty());
    // The reflex corner's sides face the outer sides at distance 1, more than density x cap.
    EXPECT_TRUE(OfType(g.SizeTable.BoundaryFunctions, 0, 1).empty());
}

TEST(GeometrySizes, ArcAndLineWhoseFootLiesOutsideTheArcGiveNothing)
{
    TestModel m;
    // A half disc above y = 0 (arc from (1, 0) over (0, 1) to (-1, 0)) and, as a separate
    // region, a square under it whose top faces away from the arc's range.
    CFEMNodeHelper* e = m.Point(1, 0.2);
    CFEMNodeHelper* n = m.Point(0, 1.2);
    CFEMNodeHelper* w = m.Point(-1, 0.2);
    m.Curve({m.Arc(e, n, w), m.Line(w, e)}, nullptr, true);
    m.Curve(m.Rectangle(-1, -2, 1, 0), nullptr, true);
    CFEMFrontGenerator g;
    SetUpSizes(m, g);
    EXPECT_TRUE(OfType(g.SizeTable.RegionFunctions, 0, 1).empty());
}

TEST(GeometrySizes, ConcentricArcsGetAConstantBoundarySize)
{
    TestModel m;
    CFEMCurve* outer = m.Curve(m.Circle(0, 0, 1.2), nullptr, true);
    m.Curve(m.Circle(0, 0, 1.0), outer, false);
    CFEMFrontGenerator g;
    SetUpSizes(m, g);
    // The inner arcs are segments 3 and 4; row 3 holds 0.2 / 2 / 1.1 from the facing arcs.
    bool found = false;
    for (CFEMGridSizeFunction* f : OfType(g.SizeTable.BoundaryFunctions, 3, 2))
        if (std::fabs(f->GetMinValue() - 0.2 / 2.0 / 1.1) < 1e-12)
            found = true;
    EXPECT_TRUE(found);
    // The hole inside a two-segment parent: gap 1.2 - 1.0 = 0.2 over the density, 0.1.
    found = false;
    for (CFEMGridSizeFunction* f : OfType(g.SizeTable.BoundaryFunctions, 1, 2))
        if (std::fabs(f->GetMinValue() - 0.1) < 1e-12)
            found = true;
    EXPECT_TRUE(found);
}

TEST(GeometrySizes, ShortSegmentsAreCutIntoAboutDensityPieces)
{
    // Unit square: caps 4 / 16 = 0.25, so a walk along a side needs 4 steps. With density 2
    // the end sizes stay at the caps; with density 5 each side is graded to mean size L / D
    // when its turn comes (so corners shared with later sides end up finer still).
    for (double density : {2.0, 5.0})
    {
        TestModel m;
        geometries::Square(m);
        m.In.MeshData.SetMeshDensity(density);
        CFEMFrontGenerator g;
        SetUpSizes(m, g);
        for (double size : g.NodeSizes)
        {
            if (density == 2.0)
                EXPECT_DOUBLE_EQ(0.25, size);
            else
            {
                EXPECT_LT(size, 0.25);
                EXPECT_GT(size, 0.15);
            }
        }
        g.DivideBoundaries(&m.In, &m.Out);
        for (CFEMBoundary* b : m.Out.BoundaryList)
            EXPECT_GE(b->NodeList.size(), density == 2.0 ? 5u : 6u) << density;
    }
}

TEST(GeometrySizes, HoleGrowsSizesAwayFromIt)
{
    TestModel m;
    geometries::SquareWithSquareHole(m);
    CFEMFrontGenerator g;
    SetUpSizes(m, g);
    // Hole caps 4 / 16 = 0.25 below the outer caps 16 / 16 = 1: a point function of size 0.25
    // at the hole's centre with radius its half-diagonal, for the outer curve's region.
    const auto points = OfType(g.SizeTable.RegionFunctions, 1, 1);
    ASSERT_EQ(1u, points.size());
    const auto p = Parameters(points[0]);
    EXPECT_EQ(2.0, p[0]);
    EXPECT_EQ(2.0, p[1]);
    EXPECT_DOUBLE_EQ(std::sqrt(2.0) / 2.0, p[2]);
    EXPECT_DOUBLE_EQ(0.25, p[3]);
    EXPECT_DOUBLE_EQ(0.1, p[4]);
}
}  // namespace
