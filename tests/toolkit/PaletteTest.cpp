// Colour ramps: stops, interpolation, colour tables and the eight built-in ramps.
#include "ZeltPaletteManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Positions of the built-in ramps in the manager, in the same order as the names it lists; a
// change of that order would make the tests look up other ramps.
enum { kRainbow, kGrayscale, kHotRed, kBlueRed, kCold, kCopper, kHot, kColdBlack };

// Reads stops by rising index until GetPaletteData reports that there is none, so the result shows
// the stored order and the count together.
std::vector<double> Positions(const CZeltPalette& palette)
{
    std::vector<double> positions;
    tagZeltPALETTEDATA data;
    for (int i = 0; palette.GetPaletteData(i, data); ++i)
        positions.push_back(data.position);
    return positions;
}

} // namespace

TEST(PaletteManager, EdgeValuesOfTheRamps)
{
    const CZeltPaletteManager manager;
    const struct
    {
        int index;
        double position;
        COLORREF colour;
    } cases[] = {
        {kRainbow, 0, RGB(0, 0, 255)},
        {kRainbow, 100, RGB(255, 0, 0)},
        {kRainbow, 50, RGB(0, 255, 0)},
        {kRainbow, 12.5, RGB(0, 127, 255)},
        {kRainbow, -5, RGB(0, 0, 255)},   // clamped to 0
        {kRainbow, 150, RGB(255, 0, 0)},  // clamped to 100
        {kRainbow, 87.5, RGB(255, 127, 0)},
        {kHot, 33.3, RGB(255, 0, 0)},
        {kHot, 50, RGB(255, 127, 0)},
        {kHot, 100, RGB(255, 255, 255)},
        {kColdBlack, 66.6, RGB(0, 255, 255)},
        {kCopper, 50, RGB(127, 100, 64)},
        {kHotRed, 75, RGB(255, 255, 127)},
        {8, 50, RGB(0, 0, 0)},  // no such ramp
        {-1, 50, RGB(0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.GetPaletteColor(c.index, c.position), c.colour)
            << "ramp " << c.index << " at " << c.position;
}

TEST(PaletteManager, NamesInOrderAndCount)
{
    CZeltPaletteManager manager;
    EXPECT_EQ(manager.GetPaletteCount(), 8);
    CStringList names;
    // An entry placed beforehand shows that the names are appended and the list is not cleared.
    names.AddTail("before");
    manager.GetPaletteNames(names);
    const char* expected[] = {"before", "Rainbow", "Grayscale", "Hot red", "Blue-Red",
                              "Cold", "Copper", "Hot", "Cold black"};
    // Stops the test on a wrong count, since the loop below walks the list once per expected name.
    ASSERT_EQ(names.GetCount(), 9);
    POSITION pos = names.GetHeadPosition();
    for (const char* name : expected)
        EXPECT_STREQ(static_cast<LPCTSTR>(names.GetNext(pos)), name);

    // With the list deleted, even a formerly valid index gives black.
    manager.DeletePaletteList();
    EXPECT_EQ(manager.GetPaletteCount(), 0);
    EXPECT_EQ(manager.GetPaletteColor(0, 50), RGB(0, 0, 0));
    manager.CreatePaletteList();
    // The second call must not add the ramps again: the count below stays at 8, not 16.
    manager.CreatePaletteList();
    EXPECT_EQ(manager.GetPaletteCount(), 8);
}

// Entry k of a table with n entries holds the colour at k * 100 / n. Four greys therefore sit at
// 0, 25, 50 and 75, and 63.75 and 191.25 are truncated to 63 and 191.
TEST(PaletteManager, ColourTables)
{
    CZeltPaletteManager manager;
    ASSERT_TRUE(manager.CreatePaletteArray(kGrayscale, 4));
    EXPECT_EQ(manager.GetPaletteArrayCount(kGrayscale), 4);
    const COLORREF greys[] = {RGB(0, 0, 0), RGB(63, 63, 63), RGB(127, 127, 127), RGB(191, 191, 191)};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(manager.GetColorFromPaletteArray(kGrayscale, k), greys[k]) << k;
    // Indices outside the table are clamped to its first or last entry.
    EXPECT_EQ(manager.GetColorFromPaletteArray(kGrayscale, -3), greys[0]);
    EXPECT_EQ(manager.GetColorFromPaletteArray(kGrayscale, 4), greys[3]);
    EXPECT_EQ(manager.GetColorFromPaletteArray(kGrayscale, 1000), greys[3]);

    // Rainbow in 8: every stop and the midpoints between them, never the colour at 100.
    ASSERT_TRUE(manager.CreatePaletteArray(kRainbow, 8));
    const COLORREF rainbow[] = {RGB(0, 0, 255),   RGB(0, 127, 255), RGB(0, 255, 255), RGB(0, 255, 127),
                                RGB(0, 255, 0),   RGB(127, 255, 0), RGB(255, 255, 0), RGB(255, 127, 0)};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(manager.GetColorFromPaletteArray(kRainbow, k), rainbow[k]) << k;

    // Deleting the table leaves the ramp itself in place; the entry count just goes back to 0.
    EXPECT_TRUE(manager.DeletePaletteArray(kGrayscale));
    EXPECT_EQ(manager.GetPaletteArrayCount(kGrayscale), 0);
    // A table needs at least one entry and an existing ramp; both failures are reported by the
    // return value.
    EXPECT_FALSE(manager.CreatePaletteArray(kGrayscale, 0));
    EXPECT_FALSE(manager.CreatePaletteArray(8, 4));
    EXPECT_FALSE(manager.DeletePaletteArray(-1));
    EXPECT_EQ(manager.GetPaletteArrayCount(99), 0);
    EXPECT_EQ(manager.GetColorFromPaletteArray(99, 0), RGB(0, 0, 0));
}

// Without a table the index is not used, and the colour of the lowest stop is returned, or black
// if there are no stops.
TEST(Palette, TableNeverCreatedGivesTheFirstColour)
{
    CZeltPalette palette("p");
    EXPECT_EQ(palette.GetColorFromPaletteArray(-1), RGB(0, 0, 0));
    palette.AddPaletteData(10, RGB(1, 2, 3));
    palette.AddPaletteData(90, RGB(200, 100, 50));
    EXPECT_EQ(palette.GetColorFromPaletteArray(-1), RGB(1, 2, 3));
    EXPECT_EQ(palette.GetColorFromPaletteArray(5), RGB(1, 2, 3));
    // A failed creation leaves no table either.
    EXPECT_FALSE(palette.CreatePaletteArray(-2));
    EXPECT_EQ(palette.GetColorFromPaletteArray(0), RGB(1, 2, 3));
}

TEST(Palette, TableWithStopsInsideTheRange)
{
    // Stops at 20 and 60: first colour up to 20, a ramp to 60, the last colour after.
    CZeltPalette palette;
    // The higher stop is added first, so the result also depends on the palette sorting its stops.
    palette.AddPaletteData(60, RGB(200, 0, 100));
    palette.AddPaletteData(20, RGB(0, 200, 100));
    ASSERT_TRUE(palette.CreatePaletteArray(10));
    // The ten entries lie at 0, 10 and so on to 90. The one at 30 is a quarter of the way from 20
    // to 60: red rises by 50 to 50, green falls by 50 to 150, and blue stays at 100.
    const COLORREF expected[] = {RGB(0, 200, 100), RGB(0, 200, 100), RGB(0, 200, 100),
                                 RGB(50, 150, 100), RGB(100, 100, 100), RGB(150, 50, 100),
                                 RGB(200, 0, 100), RGB(200, 0, 100), RGB(200, 0, 100),
                                 RGB(200, 0, 100)};
    ASSERT_EQ(palette.GetPaletteArrayCount(), 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(palette.GetColorFromPaletteArray(k), expected[k]) << k;
    // A table of a ramp without stops cannot be made.
    CZeltPalette empty;
    EXPECT_FALSE(empty.CreatePaletteArray(4));
    EXPECT_EQ(empty.GetColor(50), RGB(0, 0, 0));
}

// Indices refer to the sorted order, so adding or moving a stop can change the index of others.
TEST(Palette, StopsStaySortedAndEqualPositionsKeepTheirOrder)
{
    CZeltPalette palette("x");
    palette.AddPaletteData(50, RGB(1, 1, 1));
    palette.AddPaletteData(10, RGB(2, 2, 2));
    palette.AddPaletteData(90, RGB(3, 3, 3));
    // Inserted after the existing stop at 50, as the two colours read back at indices 1 and 2
    // show.
    palette.AddPaletteData(50, RGB(4, 4, 4));
    EXPECT_EQ(Positions(palette), (std::vector<double>{10, 50, 50, 90}));
    tagZeltPALETTEDATA data{};
    ASSERT_TRUE(palette.GetPaletteData(1, data));
    EXPECT_EQ(data.colour, RGB(1, 1, 1));
    ASSERT_TRUE(palette.GetPaletteData(2, data));
    EXPECT_EQ(data.colour, RGB(4, 4, 4));
    // Two stops at one place: the pair that ends there gives the first one's colour.
    EXPECT_EQ(palette.GetColor(50), RGB(1, 1, 1));

    tagZeltPALETTEDATA moved{95, RGB(9, 9, 9)};
    // Replacing the stop at index 0 moves it from 10 to 95, so it must be sorted again and ends up
    // last, at index 3.
    EXPECT_TRUE(palette.SetPaletteData(0, moved));
    EXPECT_EQ(Positions(palette), (std::vector<double>{50, 50, 90, 95}));
    EXPECT_TRUE(palette.RemovePaletteDataAt(3));
    // Three stops remain after the first removal, so index 3 is now one past the end and is
    // refused.
    EXPECT_FALSE(palette.RemovePaletteDataAt(3));
    EXPECT_FALSE(palette.RemovePaletteDataAt(-1));
    EXPECT_FALSE(palette.GetPaletteData(3, data));
    EXPECT_FALSE(palette.SetPaletteData(7, moved));
    // The refused calls have changed nothing: the stops at 50, 50 and 90 are left.
    EXPECT_EQ(palette.GetColorCount(), 3);
    EXPECT_STREQ(static_cast<LPCTSTR>(palette.GetName()), "x");
}
