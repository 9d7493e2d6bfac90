/*
 * Checks how triangular plot elements are cut into coloured sub-triangles and read back corner by
 * corner. A test sizes the container with Initialize, whose arguments are the lattice order and
 * the number of slots, fills slots through AddElement, then queries counts, coordinates and colour
 * indices. The value range is set before SetPaletteColorCount, since the colour scale comes from
 * that range and the palette size. Out-of-range queries are expected to fail quietly, without
 * exceptions.
 */
#include "FEMSurfacePlotData.h"

#include <gtest/gtest.h>

namespace
{
// The using declarations make these inherited members public here, so the tests can call them
// directly.
class SurfaceProbe : public CFEMSurfacePlotData
{
public:
    using CFEMSurfacePlotData::AddSubElements;
    using CFEMSurfacePlotData::DeleteResults;
    using CFEMSurfacePlotData::Initialize;

    std::vector<int> Triangle(int t) const
    {
        // The table is flat with three point numbers per triangle, so triangle 2 starts at entry
        // 6. The index is not checked; t must lie inside the table.
        return {m_SubTriangles[3 * t], m_SubTriangles[3 * t + 1], m_SubTriangles[3 * t + 2]};
    }
};

// Lattice values: point p has x = p, y = 10 p and value v[p].
void AddElement(SurfaceProbe& plot, int slot, int subdivisions, const std::vector<double>& values)
{
    // The values are copied because data() of the const argument would give only a read-only
    // pointer.
    std::vector<double> x, y, v(values);
    for (size_t p = 0; p < values.size(); ++p)
    {
        x.push_back(static_cast<double>(p));
        y.push_back(10.0 * p);
    }
    plot.AddSubElements(slot, subdivisions, x.data(), y.data(), v.data());
}
} // namespace

TEST(SurfacePlotDataTest, ZeroArgumentsLeaveItEmpty)
{
    SurfaceProbe plot;
    plot.Initialize(0, 100);
    EXPECT_TRUE(plot.IsEmpty());
    EXPECT_EQ(0, plot.GetElementCount());
    // A valid order with no slots must also reset the point count to 0, not leave 6.
    plot.Initialize(2, 0);
    EXPECT_EQ(0, plot.GetElementCount());
    EXPECT_EQ(0, plot.m_PointsPerElement);
}

TEST(SurfacePlotDataTest, SubTriangleTables)
{
    SurfaceProbe plot;
    plot.Initialize(2, 1);
    // Order n has (n + 1)(n + 2) / 2 points and n * n sub-triangles: 6 points and 4 * 3 = 12
    // entries for order 2, 10 points and 27 entries for order 3.
    EXPECT_EQ(6, plot.m_PointsPerElement);
    ASSERT_EQ(12u, plot.m_SubTriangles.size());
    // Points are numbered row by row: 0, then 1 2, then 3 4 5. Triangles 1 to 3 fill the strip
    // between the last two rows.
    EXPECT_EQ((std::vector<int>{0, 1, 2}), plot.Triangle(0));
    EXPECT_EQ((std::vector<int>{1, 3, 4}), plot.Triangle(1));
    EXPECT_EQ((std::vector<int>{1, 4, 2}), plot.Triangle(2));
    EXPECT_EQ((std::vector<int>{2, 4, 5}), plot.Triangle(3));

    plot.Initialize(3, 1);
    EXPECT_EQ(10, plot.m_PointsPerElement);
    ASSERT_EQ(27u, plot.m_SubTriangles.size());
    EXPECT_EQ((std::vector<int>{5, 8, 9}), plot.Triangle(8));
}

TEST(SurfacePlotDataTest, SlotNeverAddedHasNoSubTriangles)
{
    SurfaceProbe plot;
    plot.Initialize(2, 3);
    EXPECT_EQ(0, plot.GetSubElementCount(1));
    float x = 5, y = 5;
    int c = 5;
    // A failed query must leave its output arguments alone, so x keeps the 5 it was given.
    EXPECT_FALSE(plot.GetSubElementNode(1, 0, 0, x, y, c));
    EXPECT_EQ(5.0f, x);
    EXPECT_EQ(0, plot.GetSubElementCount(-1));
    EXPECT_EQ(0, plot.GetSubElementCount(3));
    EXPECT_TRUE(plot.IsEmpty());
}

TEST(SurfacePlotDataTest, CornersComeFromTheTable)
{
    SurfaceProbe plot;
    plot.Initialize(2, 2);
    AddElement(plot, 1, 2, {0, 1, 2, 3, 4, 5});
    plot.m_MinValue = 0.0;
    plot.m_MaxValue = 5.0;
    // Five colours over the range 0 to 5 give a scale of 1, so the value 4 becomes index 4 * 1 - 1
    // = 3.
    plot.SetPaletteColorCount(5);
    EXPECT_FALSE(plot.IsEmpty());
    EXPECT_EQ(4, plot.GetSubElementCount(1));
    float x = 0, y = 0;
    int c = 0;
    ASSERT_TRUE(plot.GetSubElementNode(1, 2, 1, x, y, c));  // triangle (1, 4, 2), corner 1 is point 4
    EXPECT_EQ(4.0f, x);
    EXPECT_EQ(40.0f, y);
    EXPECT_EQ(3, c);
    EXPECT_FALSE(plot.GetSubElementNode(1, 4, 0, x, y, c));
    EXPECT_FALSE(plot.GetSubElementNode(1, 0, 3, x, y, c));
    EXPECT_FALSE(plot.GetSubElementNode(1, 0, -1, x, y, c));
    EXPECT_FALSE(plot.GetSubElementNode(2, 0, 0, x, y, c));
}

TEST(SurfacePlotDataTest, SlotAddedAsOneTriangleUsesLatticeVertices)
{
    SurfaceProbe plot;
    plot.Initialize(3, 1);
    AddElement(plot, 0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(1, plot.GetSubElementCount(0));
    float x = 0, y = 0;
    int c = 0;
    // One triangle over an order 3 lattice uses the lattice's own vertices: point 0 and the ends
    // of the last row, 6 and 9.
    int expected[3] = {0, 6, 9};
    for (int corner = 0; corner < 3; ++corner)
    {
        ASSERT_TRUE(plot.GetSubElementNode(0, 0, corner, x, y, c));
        EXPECT_EQ(static_cast<float>(expected[corner]), x) << corner;
    }
    EXPECT_FALSE(plot.GetSubElementNode(0, 1, 0, x, y, c));
}

TEST(SurfacePlotDataTest, ColourIndexIsTruncatedScaleMinusOne)
{
    SurfaceProbe plot;
    plot.Initialize(1, 1);
    plot.m_MinValue = 0.0;
    plot.m_MaxValue = 10.0;
    plot.SetPaletteColorCount(5);
    struct Case
    {
        // The scale is 5 / 10 = 0.5: 1.9 gives 0.95, cut to 0, hence -1; 2.0 gives 1, hence 0;
        // 10.0 gives 5, hence 4.
        double value;
        int index;
    } cases[] = {{0.0, -1}, {1.9, -1}, {2.0, 0}, {10.0, 4}};
    for (const Case& k : cases)
    {
        AddElement(plot, 0, 1, {k.value, k.value, k.value});
        float x, y;
        int c = 99;
        ASSERT_TRUE(plot.GetSubElementNode(0, 0, 0, x, y, c));
        EXPECT_EQ(k.index, c) << k.value;
    }

    // An empty range has no usable scale; it becomes 0, so even the value 7 ends at index -1.
    plot.m_MaxValue = plot.m_MinValue;
    plot.SetPaletteColorCount(5);
    EXPECT_EQ(0.0, plot.m_ColorScale);
    AddElement(plot, 0, 1, {7.0, 7.0, 7.0});
    float x, y;
    int c = 99;
    ASSERT_TRUE(plot.GetSubElementNode(0, 0, 2, x, y, c));
    EXPECT_EQ(-1, c);
}

TEST(SurfacePlotDataTest, AddingOutsideTheSlotsIsIgnored)
{
    SurfaceProbe plot;
    plot.Initialize(1, 2);
    AddElement(plot, 2, 1, {1, 2, 3});
    AddElement(plot, -1, 1, {1, 2, 3});
    EXPECT_TRUE(plot.IsEmpty());
}

TEST(SurfacePlotDataTest, DeleteAllDataResetsEverything)
{
    SurfaceProbe plot;
    // Quantity and region selection are choices rather than results: DeleteResults keeps them, and
    // DeleteAllData clears them too.
    plot.m_Quantity = 3;
    plot.m_RegionSelection = {1, 1};
    plot.Initialize(2, 4);
    plot.m_MaxValue = 4.0;
    plot.SetPaletteColorCount(8);
    AddElement(plot, 0, 2, {0, 1, 2, 3, 4, 5});
    plot.DeleteResults();
    EXPECT_EQ(3, plot.m_Quantity);
    EXPECT_EQ(2u, plot.m_RegionSelection.size());
    EXPECT_TRUE(plot.IsEmpty());
    EXPECT_EQ(0, plot.GetElementCount());
    EXPECT_EQ(0, plot.m_ColorCount);
    EXPECT_EQ(0.0, plot.m_MaxValue);
    plot.DeleteAllData();
    EXPECT_EQ(0, plot.m_Quantity);
    EXPECT_TRUE(plot.m_RegionSelection.empty());
}
