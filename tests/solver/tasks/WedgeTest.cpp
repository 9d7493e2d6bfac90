/*
 * Checks the wedge builder on a field that can be worked out by hand: the potential rises linearly
 * with y, so the stress is 3 kV/mm at every probe inside the box. Each test solves a Gap,
 * describes one segment on boundary 5 with Request and runs Build, which writes its results into
 * the corners of that same request.
 */
#include "FEMWedgeBuilder.h"
#include "FEMWedgeData.h"

#include "PlotTestField.h"

#include <gtest/gtest.h>

namespace
{
// Lengths in mm (coefficient 0.001), potentials in V: u = 3000 y gives
// 3 kV/mm along y. Boundary 5 is a short piece in the middle of the box.
struct Gap
{
    Gap() : field(8, 8, 0, 0, 8, 8, [](double, double y) { return 3000.0 * y; })
    {
        field.Mesh().units.SetLengthUnitsCoef(0.001);
        // A flat line at y = 4 from x = 3 to 5, so its bounding box has no height until it is
        // widened.
        field.Mesh().AddLine(3, 4, 5, 4, nullptr);
        field.Solve();
    }
    PlotTestField field;
};

CFEMWedgeData Request(int type, bool right = true)
{
    CFEMWedgeData data;
    data.m_WedgeType = type;
    CFEMWedgeSegmentData segment;
    segment.m_Boundaries = {5};
    segment.m_FirstDistance = 0.5;
    segment.m_SecondDistance = 1.0;
    segment.m_SecondSide = right;
    data.m_Segments.push_back(segment);
    return data;
}
} // namespace

TEST(Wedge, UniformFieldGivesTheMarginOfTheWedgeType)
{
    struct Case { int type; double margin; };
    // Two margins are written as a strength over the 3 kV/mm stress: 2.48 / 3 is about 0.827. Type
    // 7 expects a margin of 0 although its stress is still computed.
    for (const Case& c : {Case{2, 2.0}, Case{0, 2.48 / 3.0}, Case{3, 11.5 / 3.0}, Case{7, 0.0}})
    {
        Gap gap;
        CFEMWedgeData data = Request(c.type);
        CFEMWedgeBuilder(gap.field.task.get()).Build(&data);
        CFEMWedgeSegmentData& s = data.m_Segments[0];
        for (CFEMWedgeSegmentCornerData* corner : {&s.m_Corner1, &s.m_Corner2, &s.m_Corner3, &s.m_Corner4})
        {
            EXPECT_NEAR(corner->m_Stress, 3.0, 1e-6) << c.type;
            EXPECT_NEAR(corner->m_SafetyMargin, c.margin, 1e-6) << c.type;
            EXPECT_NEAR(std::fabs(corner->m_SecondPosition - corner->m_FirstPosition), 1.0, 1e-12);
        }
        // probes 0.5 mm left and 1 mm right of the box widened by 1 um
        EXPECT_NEAR(s.m_Corner1.m_LinePosition, 3.0 - 0.001 - 0.5, 1e-12);
        // Left probes sit at 2.499, right ones at 6.001.
        EXPECT_NEAR(s.m_Corner3.m_LinePosition, 5.0 + 0.001 + 1.0, 1e-12);
        EXPECT_NEAR(s.m_Corner1.m_FirstPosition, 4.001, 1e-12);
        EXPECT_NEAR(s.m_Corner2.m_SecondPosition, 4.0 - 0.001 - 1.0, 1e-12);
        // 3000 * 4.001 is 12003 V, expected here as 12.003, so in kV.
        EXPECT_NEAR(s.m_Corner1.m_FirstPotential, 3.0 * 4.001, 1e-6);
    }
}

TEST(Wedge, SideOffAndProbesOutsideLeaveCornersAlone)
{
    Gap gap;
    CFEMWedgeData data = Request(2, false);
    data.m_Segments[0].m_FirstDistance = 20.0;   // 20 mm left: outside the mesh
    CFEMWedgeBuilder(gap.field.task.get()).Build(&data);
    CFEMWedgeSegmentData& s = data.m_Segments[0];
    EXPECT_EQ(s.m_Corner1.m_Stress, 0.0);
    EXPECT_EQ(s.m_Corner1.m_FirstPotential, 0.0);
    // The position is written even where the probe misses the mesh (-17.001); only stress and
    // potential stay zero.
    EXPECT_NEAR(s.m_Corner1.m_LinePosition, 3.0 - 0.001 - 20.0, 1e-12);
    EXPECT_EQ(s.m_Corner3.m_LinePosition, 0.0);
    EXPECT_EQ(s.m_Corner4.m_SafetyMargin, 0.0);
}
