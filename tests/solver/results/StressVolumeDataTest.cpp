/*
 * Checks the stressed-volume entry of a curve: polygons are trimmed at a line parallel to an axis,
 * split into triangles and added to the running area, volume and centroid sums.
 * CalculateSafetyMargin then scales the volume and derives the allowable stress and the margin,
 * using the law held by the owner. The last tests cover the owning data object, which creates the
 * entries and passes on its depth, and the copying of entries with their records.
 */
#include "FEMStressVolumeData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
std::vector<double> Corners(const tagFEMSTRESSVOLUMEELEMENT* e)
{
    return {e->x1, e->y1, e->x2, e->y2, e->x3, e->y3};
}
} // namespace

TEST(StressVolumeDataTest, TrimKindOneCutsTheLeftPart)
{
    // The arguments are owner, curve number, depth, trim kind and the x and y of the trim line.
    CFEMStressVolumeCurveData entry(nullptr, 1, 1.0, 1, 0.0, 0.0);
    std::vector<double> xs = {-1, 1, 1}, ys = {0, 0, 1};
    // The call rewrites both lists in place. The point at x = -1 is dropped and the crossings (0,
    // 0) and (0, 0.5) take its place. The part cut off has area 0.25, which leaves 0.75 of the
    // original 1.
    entry.AddStressVolumeElement(xs, ys);
    EXPECT_EQ((std::vector<double>{0, 1, 1, 0}), xs);
    EXPECT_EQ((std::vector<double>{0, 0, 1, 0.5}), ys);
    ASSERT_EQ(2u, entry.m_Elements.size());
    // fanned as (p1, p2, p0), (p2, p3, p0)
    EXPECT_EQ((std::vector<double>{1, 0, 1, 1, 0, 0}), Corners(entry.m_Elements[0]));
    EXPECT_EQ((std::vector<double>{1, 1, 0, 0.5, 0, 0}), Corners(entry.m_Elements[1]));
    EXPECT_DOUBLE_EQ(0.75, entry.m_Area);
}

TEST(StressVolumeDataTest, BothBitsOfOneAxisLeaveThePolygon)
{
    // Kind 3 sets both x bits, 1 and 2. Together they cancel the trim, so the triangle keeps its
    // full area of 2 x 1 / 2 = 1.
    CFEMStressVolumeCurveData entry(nullptr, 1, 1.0, 3, 0.0, 0.0);
    std::vector<double> xs = {-1, 1, 1}, ys = {0, 0, 1};
    entry.AddStressVolumeElement(xs, ys);
    EXPECT_EQ(3u, xs.size());
    EXPECT_EQ(1u, entry.m_Elements.size());
    EXPECT_DOUBLE_EQ(1.0, entry.m_Area);
}

TEST(StressVolumeDataTest, TrimCases)
{
    struct Case
    {
        // A bit field naming the side cut away: 1 is left of trimX, 2 right of it, 4 below trimY
        // and 8 above it.
        int kind;
        double trimX, trimY;
        size_t elements;
        // The full triangle has area 0.5. Above y = 0.5 a tip with legs of 0.5 remains, 0.125 in
        // area, and the trapezoid below it has the other 0.375.
        double area;
    } cases[] = {
        {2, -2.0, 0.0, 0, 0.0},    // wholly on the cut-away side
        {1, 0.0, 0.0, 1, 0.5},     // corners on the line stay: nothing dropped
        {4, 0.0, 0.5, 1, 0.125},   // the tip above y = 0.5 remains
        {8, 0.0, 0.5, 2, 0.375},   // the trapezoid below y = 0.5 remains
        {8, 0.0, 2.0, 1, 0.5},     // nothing dropped
        {12, 0.0, 0.5, 1, 0.5},    // both y bits: untouched
    };
    for (const Case& c : cases)
    {
        CFEMStressVolumeCurveData entry(nullptr, 1, 1.0, 0, 0.0, 0.0);
        // Replaces the trim given to the constructor, and must come before the element is added
        // because trimming happens at that point.
        entry.SetTrimLine(c.kind, c.trimX, c.trimY);
        entry.AddStressVolumeElement(0, 0, 1, 0, 0, 1);
        EXPECT_EQ(c.elements, entry.m_Elements.size()) << c.kind;
        EXPECT_DOUBLE_EQ(c.area, entry.m_Area) << c.kind;
    }
}

TEST(StressVolumeDataTest, PointOnTheTrimLineAddsNoCrossing)
{
    CFEMStressVolumeCurveData entry(nullptr, 1, 1.0, 1, 0.0, 0.0);
    // The first corner lies on the line x = 0 and is kept. The edge from (-1, 1) back to it adds
    // no second point there, so only the crossing (0, 0.5) is new and no duplicate corner appears.
    std::vector<double> xs = {0, 1, -1}, ys = {0, 0, 1};
    entry.AddStressVolumeElement(xs, ys);
    EXPECT_EQ((std::vector<double>{0, 1, 0}), xs);
    EXPECT_EQ((std::vector<double>{0, 0, 0.5}), ys);
    EXPECT_DOUBLE_EQ(0.25, entry.m_Area);
}

TEST(StressVolumeDataTest, PlaneAndAxialSums)
{
    CFEMStressVolumeCurveData plane(nullptr, 1, 1.0, 0, 0.0, 0.0);
    plane.AddStressVolumeElement(0, 0, 1, 0, 0, 1);
    EXPECT_DOUBLE_EQ(0.5, plane.m_Area);
    EXPECT_DOUBLE_EQ(0.5, plane.m_Volume);
    // Until CalculateSafetyMargin runs, the centroid fields hold sums of area times triangle
    // centre, here 0.5 x 1 / 3.
    EXPECT_DOUBLE_EQ(0.5 / 3.0, plane.m_CentroidX);
    EXPECT_DOUBLE_EQ(0.5 / 3.0, plane.m_CentroidY);

    CFEMStressVolumeCurveData axial(nullptr, 1, 1.0, 0, 0.0, 0.0);
    // Has to precede the elements, since their volume is added as they arrive. In axial mode it is
    // area times the circle through the triangle centre: 0.5 x 2 pi x 1 / 3, about 1.0472.
    axial.SetAxialMode(true);
    axial.AddStressVolumeElement(0, 0, 1, 0, 0, 1);
    EXPECT_DOUBLE_EQ(0.5 * 1.0 * 3.1415926536 * 2.0 / 3.0, axial.m_Volume);
    EXPECT_NEAR(1.0472, axial.m_Volume, 1e-4);

    CFEMStressVolumeCurveData quad(nullptr, 1, 1.0, 0, 0.0, 0.0);
    quad.AddStressVolumeElement(0, 0, 2, 0, 2, 1, 0, 1);
    EXPECT_EQ(2u, quad.m_Elements.size());
    EXPECT_DOUBLE_EQ(2.0, quad.m_Area);
}

TEST(StressVolumeDataTest, MarginLawBuiltInAndOwn)
{
    CFEMStressVolumeData owner;
    // volume 1e-6 model units^3 at unit 1 scales to 1 (with depth 1)
    CFEMStressVolumeCurveData entry(&owner, 1, 1.0, 0, 0.0, 0.0);
    entry.m_Volume = 1e-6;
    // The margin is the allowable stress divided by this value: 10.152 / 2 = 5.076.
    entry.m_MaxStress = 2.0;
    entry.CalculateSafetyMargin(1.0);
    EXPECT_DOUBLE_EQ(1.0, entry.m_Volume);
    EXPECT_NEAR(10.152, entry.m_AllowableStress, 1e-12);
    EXPECT_NEAR(5.076, entry.m_SafetyMargin, 1e-12);

    // The expected result follows factor x volume^(-1 / exponent) + addend: 10 x 4^(-1 / 2) + 1 =
    // 6, and 6 / 3 gives a margin of 2.
    owner.m_IsOwnLaw = true;
    owner.m_FactorA = 10.0;
    owner.m_ExponentM = 2.0;
    owner.m_AddendB = 1.0;
    CFEMStressVolumeCurveData own(&owner, 1, 1000.0, 0, 0.0, 0.0);
    own.m_Volume = 4e-9;  // x 1e6 x depth 1000 = 4
    own.m_MaxStress = 3.0;
    own.CalculateSafetyMargin(1.0);
    EXPECT_NEAR(4.0, own.m_Volume, 1e-12);
    EXPECT_NEAR(6.0, own.m_AllowableStress, 1e-12);
    EXPECT_NEAR(2.0, own.m_SafetyMargin, 1e-12);

    CFEMStressVolumeCurveData axial(&owner, 1, 1000.0, 0, 0.0, 0.0);
    axial.SetAxialMode(true);
    axial.m_Volume = 4.0;
    axial.m_MaxStress = 1.0;
    axial.CalculateSafetyMargin(0.01);  // 4 x 1e-6 x 1e6, no depth
    EXPECT_NEAR(4.0, axial.m_Volume, 1e-12);
}

TEST(StressVolumeDataTest, NoStressOrNoOwnerGivesNoMargin)
{
    CFEMStressVolumeCurveData entry(nullptr, 1, 1.0, 0, 0.0, 0.0);
    entry.AddStressVolumeElement(0, 0, 3, 0, 0, 3);
    double volume = entry.m_Volume;
    // No maximum stress is set, so the volume stays unscaled and no margin results. The centroid
    // sums are still divided by the area: 4.5 / 4.5 = 1.
    entry.CalculateSafetyMargin(1.0);
    EXPECT_EQ(volume, entry.m_Volume);
    EXPECT_EQ(0.0, entry.m_AllowableStress);
    EXPECT_EQ(0.0, entry.m_SafetyMargin);
    EXPECT_DOUBLE_EQ(1.0, entry.m_CentroidX);
    EXPECT_DOUBLE_EQ(1.0, entry.m_CentroidY);

    // Without an owner there is no law to apply: the volume is scaled, but the allowable stress
    // stays 0.
    CFEMStressVolumeCurveData orphan(nullptr, 1, 1.0, 0, 0.0, 0.0);
    orphan.m_Volume = 1e-6;
    orphan.m_MaxStress = 1.0;
    orphan.CalculateSafetyMargin(1.0);
    EXPECT_DOUBLE_EQ(1.0, orphan.m_Volume);
    EXPECT_EQ(0.0, orphan.m_AllowableStress);
}

TEST(StressVolumeDataTest, EntriesTakeOwnerAndDepth)
{
    CFEMStressVolumeData data;
    // Set before the entries are created, because they receive the depth at that point.
    data.m_Depth = 250.0;
    data.CreateStressVolumesData({3, 5});
    data.AddStressVolumesData(7, 2, 1.5, 2.5);
    // The list overload makes a single entry covering both boundaries, with curve number 0,
    // whereas CreateStressVolumesData makes one entry per number. That gives 2 + 1 + 1 = 4
    // entries.
    data.AddStressVolumesData(std::vector<int>{11, 12}, 4, 0.0, 3.0);
    ASSERT_EQ(4u, data.m_Curves.size());
    EXPECT_EQ(3, data.m_Curves[0]->m_CurveNumber);
    EXPECT_EQ(5, data.m_Curves[1]->m_CurveNumber);
    EXPECT_EQ(0, data.m_Curves[1]->m_TrimKind);
    EXPECT_EQ(250.0, data.m_Curves[1]->m_Depth);
    EXPECT_EQ(&data, data.m_Curves[0]->m_Owner);
    EXPECT_EQ(2, data.m_Curves[2]->m_TrimKind);
    EXPECT_EQ(1.5, data.m_Curves[2]->m_TrimX);
    EXPECT_EQ(0, data.m_Curves[3]->m_CurveNumber);
    EXPECT_EQ((std::vector<int>{11, 12}), data.m_Curves[3]->m_Boundaries);
}

TEST(StressVolumeDataTest, ClearDataRestoresDefaults)
{
    CFEMStressVolumeData data;
    EXPECT_EQ(0.8, data.m_Threshold);
    EXPECT_EQ(1000.0, data.m_Depth);
    EXPECT_EQ(2, data.m_ElementOrder);
    EXPECT_TRUE(data.m_IsAdvanced);
    data.m_Threshold = 0.5;
    data.m_Refinements = 3;
    data.m_IsOwnLaw = true;
    // The nested solver and mesh settings are changed too, to show that ClearData resets them
    // along with the record's own fields.
    data.m_SolverData.SetAdaptiveSolver(1);
    data.m_MeshData.SetMeshDensity(9.0);
    data.CreateStressVolumesData({1});
    data.ClearData();
    EXPECT_EQ(0.8, data.m_Threshold);
    EXPECT_EQ(0, data.m_Refinements);
    EXPECT_FALSE(data.m_IsOwnLaw);
    EXPECT_EQ(0, data.m_SolverData.IsAdaptiveSolver());
    EXPECT_EQ(2.0, data.m_MeshData.GetMeshDensity());
    EXPECT_TRUE(data.m_Curves.empty());
    EXPECT_EQ(nullptr, data.m_pProgressData);
}

TEST(StressVolumeDataTest, CurveEntryCopiesOwnTheirRecords)
{
    CFEMStressVolumeCurveData entry(nullptr, 4, 1.0, 0, 0.0, 0.0);
    entry.AddStressVolumeElement(0, 0, 1, 0, 0, 1);
    entry.AddStressVolumeLine(0, 0, 1, 1);
    CFEMStressVolumeCurveData copy(entry);
    CFEMStressVolumeCurveData assigned;
    assigned = entry;
    ASSERT_EQ(1u, copy.m_Elements.size());
    // The lists hold pointers, so different addresses show that the records themselves were
    // duplicated.
    EXPECT_NE(entry.m_Elements[0], copy.m_Elements[0]);
    EXPECT_NE(entry.m_Lines[0], assigned.m_Lines[0]);
    EXPECT_EQ(1.0, assigned.m_Lines[0]->x2);
    EXPECT_EQ(4, assigned.m_CurveNumber);
}
