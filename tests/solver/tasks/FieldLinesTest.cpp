/*
 * Traces field lines between two plates, where the exact field is known, and checks where lines
 * start, run and end. A fixture builds the mesh, its boundaries and region outlines and solves for
 * the potential; its Trace method then wraps the start boundaries in one group and runs the
 * tracer, which leaves the lines in the data object. Tracing options live in that object, so a
 * test sets them before calling Trace. The last test repeats these steps by hand on a much thinner
 * gap.
 */
#include "FEMFieldLine.h"
#include "FEMFieldLineTracer.h"
#include "FEMFieldLinesBound.h"
#include "FEMFieldLinesBoundGroup.h"
#include "FEMFieldLinesData.h"

#include "PlotTestField.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// u = 0 on the bottom and `top` on the top of the unit square; boundary 1 is
// the inner part x = 0.25 ... 0.75 of the bottom (boundaries 2 and 3 the rest),
// so that no line runs along the sides. With two layers the interface y = 0.5
// is boundary 7, region 1 below it and region 2 above.
struct Plates
{
    Plates(double top, bool layers, double eps1 = 1.0, double eps2 = 2.0)
        : mesh(4, 4, 0, 0, 1, 1, [layers](double, double y) { return layers && y > 0.5 ? 2 : 1; },
               layers ? 2 : 1, [eps1, eps2](int r) { return r == 1 ? eps1 : eps2; }),
          field(&mesh)
    {
        CFEMBoundCondition* zero = mesh.Value(0.0);
        // The order of these calls fixes the numbering: boundary n is segment n - 1. The curves
        // below and the start numbers in the tests depend on it, for example segment 6 being the
        // interface, boundary 7.
        mesh.AddLine(1, 0, 3, 0, zero);
        mesh.AddLine(0, 0, 1, 0, zero);
        mesh.AddLine(3, 0, 4, 0, zero);
        // The sides carry no condition, which leaves the field vertical and the lines straight.
        mesh.AddLine(4, 0, 4, 4, nullptr);
        mesh.AddLine(4, 4, 0, 4, mesh.Value(top));
        mesh.AddLine(0, 4, 0, 0, nullptr);
        if (layers)
        {
            mesh.AddLine(0, 2, 4, 2, nullptr);
            // The interface segment is listed in the outlines of both regions, because it bounds
            // the lower one from above and the upper one from below.
            CFEMCurve* below = new CFEMCurve(mesh.regions[0], nullptr, 1);
            below->SegmentList = {mesh.segments[0], mesh.segments[1], mesh.segments[2],
                                  mesh.segments[6]};
            CFEMCurve* above = new CFEMCurve(mesh.regions[1], nullptr, 2);
            above->SegmentList = {mesh.segments[6], mesh.segments[4]};
            mesh.curves = {below, above};
        }
        else
        {
            CFEMCurve* all = new CFEMCurve(mesh.regions[0], nullptr, 1);
            all->SegmentList = mesh.segments;
            mesh.curves = {all};
        }
        // Comes last because the solution depends on the conditions attached above, and tracing
        // needs the solved potential.
        field.Solve();
    }

    // Each start number gets a bound of its own in the order given, so Lines(data, i) returns what
    // starts[i] produced, even when a number is repeated.
    void Trace(CFEMFieldLinesData& data, std::vector<int> starts)
    {
        auto* group = new CFEMFieldLinesBoundGroup(1, 0, 0.0);
        for (int s : starts)
            group->AddFieldLinesBound(new CFEMFieldLinesBound(s));
        data.AddBoundsGroup(group);
        CFEMFieldLineTracer(field.field.get()).Trace(&data);
    }

    // Must stay declared before field: members are initialised in declaration order, and field is
    // built from the address of mesh.
    TaskTestMesh mesh;
    PlotTestField field;
};

// Returns a copy of the pointer list. The lines still belong to the traced data, so data has to
// outlive the result.
std::vector<CFEMFieldLine*> Lines(CFEMFieldLinesData& data, int bound = 0)
{
    CFEMFieldLinesBound* b = data.m_Groups[0]->m_Bounds[bound];
    return b->m_Lines;
}
} // namespace

TEST(FieldLines, UniformFieldGivesStraightLinesEndingOnTheElectrode)
{
    // With one material and 1 on the top plate the potential equals y, so Ey is -1 and the
    // magnitude 1 at each point.
    Plates plates(1.0, false);
    CFEMFieldLinesData data;
    plates.Trace(data, {1});
    auto lines = Lines(data);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        CFEMFieldLine* line = lines[i];
        EXPECT_EQ(line->Number, int(i) + 1);
        // Boundary 1 has mesh nodes at 0.25, 0.5 and 0.75, and each starts one line.
        const double x = 0.25 * (i + 1);
        ASSERT_GE(line->Points.size(), 3u);
        for (size_t p = 0; p < line->Points.size(); ++p)
        {
            EXPECT_NEAR(line->Points[p].X, x, 1e-9);
            EXPECT_NEAR(line->Potentials[p], line->Points[p].Y, 1e-9);
            EXPECT_NEAR(line->Ey[p], -1.0, 1e-8);
            EXPECT_NEAR(line->Em[p], 1.0, 1e-8);
            if (p > 0)
            {
                EXPECT_GT(line->Points[p].Y, line->Points[p - 1].Y);
            }
        }
        // traced against E (which leaves the mesh at the start) up to the top plate
        EXPECT_GT(line->Points.front().Y, 0.0);
        EXPECT_NEAR(line->Points.back().Y, 1.0, 1e-9);
    }
}

TEST(FieldLines, InterfaceCrossingIsRecordedTwice)
{
    // eps1 E1 = eps2 E2 and 0.5 (E1 + E2) = 1: E1 = 4/3, E2 = 2/3.
    Plates plates(1.0, true);
    CFEMFieldLinesData data;
    plates.Trace(data, {1});
    auto lines = Lines(data);
    ASSERT_EQ(lines.size(), 3u);
    for (CFEMFieldLine* line : lines)
    {
        // Zero doubles as "not found", so the assertion below also demands at least one point
        // ahead of the crossing.
        size_t crossing = 0;
        for (size_t p = 0; p + 1 < line->Points.size(); ++p)
            if (line->Points[p].Y == line->Points[p + 1].Y && line->Points[p].X == line->Points[p + 1].X)
                crossing = p;
        ASSERT_GT(crossing, 0u);
        EXPECT_NEAR(line->Points[crossing].Y, 0.5, 1e-9);
        // The first of the two coinciding points carries the field of the lower layer, the second
        // that of the upper one. The potential is shared: 0.5 * 4/3 = 2/3 on both sides.
        EXPECT_NEAR(line->Ey[crossing], -4.0 / 3.0, 1e-8);
        EXPECT_NEAR(line->Ey[crossing + 1], -2.0 / 3.0, 1e-8);
        EXPECT_NEAR(line->Potentials[crossing], line->Potentials[crossing + 1], 1e-12);
        EXPECT_NEAR(line->Points.back().Y, 1.0, 1e-9);
    }
}

TEST(FieldLines, LinesEndAtTheFirstCrossingWhenAsked)
{
    // Four ways to stop at y = 0.5: either tracing switch alone, region 2 deselected by {1, 0}, or
    // the first switch with an all-zero selection. That last list still yields three lines, unlike
    // {0, 1} in the next test.
    struct Case { bool first, second; std::vector<int> selection; };
    for (const Case& c : {Case{true, false, {}}, Case{false, true, {}}, Case{false, false, {1, 0}},
                          Case{true, false, {0, 0}}})
    {
        Plates plates(1.0, true);
        CFEMFieldLinesData data;
        data.m_IsFirstTracing = c.first;
        data.m_IsSecondTracing = c.second;
        data.m_SubdomainSwitches = c.selection;
        plates.Trace(data, {1});
        auto lines = Lines(data);
        ASSERT_EQ(lines.size(), 3u);
        for (CFEMFieldLine* line : lines)
            EXPECT_NEAR(line->Points.back().Y, 0.5, 1e-9);
    }
}

TEST(FieldLines, DeselectedStartRegionAndZeroFieldStartNoLine)
{
    {
        Plates plates(1.0, true);
        CFEMFieldLinesData data;
        // Entry i stands for region i + 1. Region 1, which touches the start boundary, is switched
        // off, so no line may begin.
        data.m_SubdomainSwitches = {0, 1};
        plates.Trace(data, {1});
        EXPECT_TRUE(Lines(data).empty());
    }
    {
        // Both plates are at 0, so the field vanishes and gives no direction to follow.
        Plates plates(0.0, false);
        CFEMFieldLinesData data;
        plates.Trace(data, {1});
        EXPECT_TRUE(Lines(data).empty());
    }
}

TEST(FieldLines, InterfaceStartsIntoTheWeakerDielectric)
{
    struct Case { double eps1, eps2, end; };
    // The end is the y of the plate reached. With 1 below and 2 above the line goes down to 0,
    // with 4 below and 2 above it goes up to 1, and equal values also send it up.
    for (const Case& c : {Case{1.0, 2.0, 0.0}, Case{4.0, 2.0, 1.0}, Case{2.0, 2.0, 1.0}})
    {
        Plates plates(1.0, true, c.eps1, c.eps2);
        CFEMFieldLinesData data;
        plates.Trace(data, {7});
        // the interface nodes on the sides start lines along the sides: only inner ones count
        std::vector<CFEMFieldLine*> lines;
        for (CFEMFieldLine* line : Lines(data))
            if (line->Points.front().X > 0.1 && line->Points.front().X < 0.9)
                lines.push_back(line);
        ASSERT_EQ(lines.size(), 3u) << c.eps1;
        for (CFEMFieldLine* line : lines)
            EXPECT_NEAR(line->Points.back().Y, c.end, 1e-9) << c.eps1 << " " << c.eps2;
    }
}

TEST(FieldLines, NodeStartsOneLineOnly)
{
    Plates plates(1.0, false);
    CFEMFieldLinesData data;
    // The second bound on boundary 1 finds its nodes already used and stays empty. Number 77
    // matches no boundary and yields an empty bound instead of a failure.
    plates.Trace(data, {1, 1, 77});
    EXPECT_EQ(Lines(data, 0).size(), 3u);
    EXPECT_TRUE(Lines(data, 1).empty());
    EXPECT_TRUE(Lines(data, 2).empty());
    // the lines were assessed and ranked
    EXPECT_GT(Lines(data, 0)[0]->GetLength(), 0.9);
}

TEST(FieldLines, LinesOfTwoPointsAreDropped)
{
    // A gap of 0.0044 between the plates: the first step (half of a quarter of
    // the element size) lands 0.00025 below the top, where even an eighth of the
    // step overshoots; the crossing at the top is the line's second and last point.
    TaskTestMesh mesh(4, 1, 0, 0, 1, 0.0044);
    // The boundaries are added in the same order as in the fixture, so number 1 is again the inner
    // part of the bottom with three start nodes.
    CFEMBoundCondition* zero = mesh.Value(0.0);
    mesh.AddLine(1, 0, 3, 0, zero);
    mesh.AddLine(0, 0, 1, 0, zero);
    mesh.AddLine(3, 0, 4, 0, zero);
    mesh.AddLine(4, 0, 4, 1, nullptr);
    mesh.AddLine(4, 1, 0, 1, mesh.Value(1.0));
    mesh.AddLine(0, 1, 0, 0, nullptr);
    CFEMCurve* all = new CFEMCurve(mesh.regions[0], nullptr, 1);
    all->SegmentList = mesh.segments;
    mesh.curves = {all};
    PlotTestField field(&mesh);
    field.Solve();
    CFEMFieldLinesData data;
    auto* group = new CFEMFieldLinesBoundGroup(1, 0, 0.0);
    group->AddFieldLinesBound(new CFEMFieldLinesBound(1));
    data.AddBoundsGroup(group);
    CFEMFieldLineTracer(field.field.get()).Trace(&data);
    // The field is not zero here, so the empty list comes from discarding lines with fewer than
    // three points.
    EXPECT_TRUE(Lines(data).empty());
}
