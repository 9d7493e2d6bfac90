/*
 * Pins down the stored bytes, the comparison and the copying of the plot settings records. Two
 * helpers build a filled contour record and the bytes expected for its styles; the tests store a
 * record with StoreRecord and compare it with bytes put together by hand, or feed stored bytes
 * back through LoadRecord. The layout depends on m_strVersion, which is not part of the stored
 * record, so a 1.4 record needs it set before a load as well as before a store. The subdomain
 * visibility list is not stored either: it is worked out from two flag words.
 */
#include "FEMInterfaceDocumentVersion.h"
#include "FEMInterfacePlotPropertyData.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
tagCONTOURPLOTDATA Style(double level, int width, COLORREF line, COLORREF fill, int reserved = 0)
{
    tagCONTOURPLOTDATA style;
    style.dLevel = level;
    style.nLineWidth = width;
    style.crLine = line;
    style.crFill = fill;
    style.nReserved = reserved;
    return style;
}

// The level takes 8 bytes and the four integers 4 each, 24 in all;
// LongStyleListIsCountedWithTheLongForm relies on that size.
Bytes StyleBytes(const tagCONTOURPLOTDATA& s)
{
    return Cat({F64(s.dLevel), I32(s.nLineWidth), I32(s.crLine), I32(s.crFill), I32(s.nReserved)});
}

// The caller owns the record and puts it in a unique_ptr. Both versions get the same palette and
// styles, so a difference between two stored results comes from the version alone. Fields not set
// here keep their constructor values: they are the two ones after the quantity 5 in the expected
// bytes.
CFEMInterfaceContourPlotData* Contour(const char* version)
{
    CFEMInterfaceContourPlotData* contour = new CFEMInterfaceContourPlotData;
    contour->m_strVersion = version;
    contour->m_nShow = 1;
    contour->m_nTaskType = 2;
    contour->m_nQuantity = 5;
    contour->m_nPalette = 3;
    contour->m_Levels = {10.0, 50.0};
    contour->m_LevelStyles.AddTail(Style(10.0, 1, 0x0000FF, 0x00FF00));
    contour->m_LevelStyles.AddTail(Style(50.0, 2, 0xFF0000, 0x000000));
    return contour;
}
}

// Bit k of m_dwFlags2 selects subdomain k, so 1u << 3 with five subdomains gives {0, 0, 1, 0, 0}.
// With no subdomain bit set the list is filled with ones, and a count of zero or below gives an
// empty list whatever the bits say.
TEST(PlotInSubdomain, VisibilityFollowsTheFlagWords)
{
    struct Case
    {
        DWORD flags1;
        DWORD flags2;
        int count;
        std::vector<int> expected;
    } cases[] = {
        {1, 0, 4, {1, 1, 1, 1}},          // new project: every subdomain shown
        {1, 1u << 3, 5, {0, 0, 1, 0, 0}}, // subdomain 3 only
        {1u << 5, 1u << 1, 3, {1, 1, 1}}, // bits in both words: all shown
        {1, 0xFFFFFFFFu, 0, {}},
        {1, 1u << 2, -3, {}},
    };
    for (const Case& c : cases)
    {
        CFEMInterfacePlotPropertyData plot;
        // Old content that matches no expected list, to show that the update replaces it and does
        // not append.
        plot.m_PlotInSubdomain = {7, 7};
        plot.m_dwFlags1 = c.flags1;
        plot.m_dwFlags2 = c.flags2;
        plot.UpdatePlotInSubdomain(c.count);
        EXPECT_EQ(c.expected, plot.m_PlotInSubdomain) << c.flags1 << " " << c.flags2 << " " << c.count;
    }
}

// The upper word carries on after bit 31 of the lower one, with bit b standing for subdomain b +
// 28: bit 4 is subdomain 32 and bit 31 is 59. Subdomains 60 and 61 have no bit, so they stay shown
// while the other 58 are hidden.
TEST(PlotInSubdomain, UpperWordCoversSubdomainsFrom32To59)
{
    CFEMInterfacePlotPropertyData plot;
    plot.m_dwFlags1 = 1u << 4;  // subdomain 32
    plot.UpdatePlotInSubdomain(61);
    ASSERT_EQ(61u, plot.m_PlotInSubdomain.size());
    for (int k = 1; k <= 61; ++k)
        EXPECT_EQ(k == 32 || k >= 60 ? 1 : 0, plot.m_PlotInSubdomain[static_cast<size_t>(k - 1)]) << k;
}

// Both layouts share 22 integers, 88 bytes. Version 1.4 adds the palette, the level count and a
// 2-byte style count, 10 bytes; 1.3 adds the level count alone, 4 bytes.
TEST(PlotPropertyData, DefaultRecordIs98BytesIn14And92In13)
{
    for (const char* version : {ORX_VERSION_1_4, ORX_VERSION_1_3})
    {
        CFEMInterfacePlotPropertyData plot;
        plot.m_strVersion = version;
        Bytes expected = Cat({I32(1), I32(0), I32(0), I32(0), I32(0), I32(1), I32(1)});
        if (std::string(version) == ORX_VERSION_1_4)
            Append(expected, Cat({I32(0), I32(0), U16(0)}));  // palette, no levels, empty style list
        else
            Append(expected, I32(0));
        Append(expected, Cat({I32(0), I32(0), I32(0), I32(0), I32(0)}));              // colour map
        Append(expected, Cat({I32(0), I32(0), I32(0), I32(0)}));                      // field lines
        Append(expected, Cat({I32(0), I32(0), I32(0), I32(0), I32(0), I32(0)}));      // line plot
        EXPECT_EQ(expected, StoreRecord(plot)) << version;
        EXPECT_EQ(std::string(version) == ORX_VERSION_1_4 ? 98u : 92u, expected.size());
    }
}

TEST(PlotPropertyData, AggregateHandsItsVersionToTheContourRecord)
{
    CFEMInterfacePlotPropertyData plot;
    plot.m_strVersion = ORX_VERSION_1_4;
    // The contour record's own version is left alone here and in the reader. Palette 4 and the
    // style come through only if the aggregate passes 1.4 down in both directions, since the 1.3
    // layout has neither.
    plot.m_ContourPlotData.m_nPalette = 4;
    plot.m_ContourPlotData.m_LevelStyles.AddTail(Style(1.0, 1, 2, 3));
    plot.m_dwFlags2 = 1u << 2;
    Bytes bytes = StoreRecord(plot);

    CFEMInterfacePlotPropertyData read;
    read.m_strVersion = ORX_VERSION_1_4;
    // Stale flags that the load has to drop, because they belong to the project held before;
    // UpdatePlotInSubdomain fills the list again.
    read.m_PlotInSubdomain = {1, 1, 1};
    LoadRecord(bytes, read);
    EXPECT_TRUE(read.m_PlotInSubdomain.empty());
    EXPECT_EQ(4, read.m_ContourPlotData.m_nPalette);
    EXPECT_EQ(1, read.m_ContourPlotData.m_LevelStyles.GetCount());
    EXPECT_TRUE(read == plot);

    read.m_strVersion = "something else";
    EXPECT_TRUE(read == plot);  // versions are not compared
    // The visibility list does take part in the comparison, so records with equal flag words
    // differ until both lists are brought up to date.
    read.m_PlotInSubdomain = {1};
    EXPECT_TRUE(read != plot);
}

// A new record starts at version 1.3, and assigning from a 1.4 source must not change that.
TEST(PlotPropertyData, AssignmentKeepsTheTargetsVersion)
{
    CFEMInterfacePlotPropertyData source;
    source.m_strVersion = ORX_VERSION_1_4;
    source.m_dwFlags1 = 0x31;
    source.m_PlotInSubdomain = {1, 0};
    source.m_FieldLinesData.m_BoundLabels = {"A"};
    CFEMInterfacePlotPropertyData target;
    target = source;
    EXPECT_EQ(CString(ORX_VERSION_1_3), target.m_strVersion);
    EXPECT_TRUE(target == source);
    CFEMInterfacePlotPropertyData copy(&source);
    EXPECT_TRUE(copy == source);
    target.SetDefault();
    EXPECT_EQ(1u, target.m_dwFlags1);
    EXPECT_TRUE(target.m_PlotInSubdomain.empty());
    EXPECT_TRUE(target.m_FieldLinesData.m_BoundLabels.empty());
}

// The palette goes in front of the level count, and the styles follow the levels behind a 16-bit
// count. A 1.3 store leaves out the palette 3 and both styles without an error.
TEST(ContourPlotData, StoredLayoutDependsOnTheVersion)
{
    std::unique_ptr<CFEMInterfaceContourPlotData> v13(Contour(ORX_VERSION_1_3));
    EXPECT_EQ(Cat({I32(1), I32(2), I32(5), I32(1), I32(1), I32(2), F64(10.0), F64(50.0)}), StoreRecord(*v13));

    std::unique_ptr<CFEMInterfaceContourPlotData> v14(Contour(ORX_VERSION_1_4));
    Bytes expected = Cat({I32(1), I32(2), I32(5), I32(1), I32(1), I32(3), I32(2), F64(10.0), F64(50.0), U16(2)});
    for (POSITION pos = v14->m_LevelStyles.GetHeadPosition(); pos;)
        Append(expected, StyleBytes(v14->m_LevelStyles.GetNext(pos)));
    EXPECT_EQ(expected, StoreRecord(*v14));
}

// Loading does not clear the record first: level 1.0 stays in front of 10.0 and 50.0. Palette 9
// and the single style have no place in a 1.3 record and keep their values, so a caller who wants
// just the stored data has to start from a cleared record.
TEST(ContourPlotData, LoadingAppendsAndKeepsFieldsTheVersionExcludes)
{
    std::unique_ptr<CFEMInterfaceContourPlotData> stored(Contour(ORX_VERSION_1_3));
    Bytes bytes = StoreRecord(*stored);
    CFEMInterfaceContourPlotData read;
    read.m_strVersion = ORX_VERSION_1_3;
    read.m_nPalette = 9;
    read.m_Levels = {1.0};
    read.m_LevelStyles.AddTail(Style(1.0, 1, 1, 1));
    LoadRecord(bytes, read);
    EXPECT_EQ(9, read.m_nPalette);
    EXPECT_EQ((std::vector<double>{1.0, 10.0, 50.0}), read.m_Levels);
    EXPECT_EQ(1, read.m_LevelStyles.GetCount());

    std::unique_ptr<CFEMInterfaceContourPlotData> later(Contour(ORX_VERSION_1_4));
    CFEMInterfaceContourPlotData again;
    again.m_strVersion = ORX_VERSION_1_4;
    LoadRecord(StoreRecord(*later), again);
    EXPECT_TRUE(again == *later);
    tagCONTOURPLOTDATA last = again.m_LevelStyles.GetTail();
    EXPECT_EQ(2, last.nLineWidth);
    EXPECT_EQ(0xFF0000u, last.crLine);
}

// 65535 is the smallest count that needs the long form, because the word 0xFFFF is itself the mark
// for it. Style i has level i, so the tail tells whether the read reached the last one.
TEST(ContourPlotData, LongStyleListIsCountedWithTheLongForm)
{
    CFEMInterfaceContourPlotData contour;
    contour.m_strVersion = ORX_VERSION_1_4;
    for (int i = 0; i < 65535; ++i)
        contour.m_LevelStyles.AddTail(Style(i, 1, 0, 0));
    Bytes bytes = StoreRecord(contour);
    // six ints, the level count, then the word 0xFFFF and the 32-bit count
    ASSERT_EQ(28u + 6u + 65535u * 24u, bytes.size());
    EXPECT_EQ(Cat({U16(0xFFFF), I32(65535)}), Bytes(bytes.begin() + 28, bytes.begin() + 34));
    CFEMInterfaceContourPlotData read;
    read.m_strVersion = ORX_VERSION_1_4;
    LoadRecord(bytes, read);
    EXPECT_EQ(65535, read.m_LevelStyles.GetCount());
    EXPECT_EQ(65534.0, read.m_LevelStyles.GetTail().dLevel);
}

TEST(ContourPlotData, ComparisonRules)
{
    std::unique_ptr<CFEMInterfaceContourPlotData> a(Contour(ORX_VERSION_1_4));
    std::unique_ptr<CFEMInterfaceContourPlotData> b(Contour(ORX_VERSION_1_3));
    EXPECT_TRUE(*a == *b);  // versions differ only
    b->m_LevelStyles.GetHead().nReserved = 77;
    EXPECT_TRUE(*a == *b);  // the reserved field is ignored
    b->m_LevelStyles.GetHead().crFill = 1;
    EXPECT_TRUE(*a != *b);
    // A new record, so that the fill colour changed above no longer decides the result.
    b.reset(Contour(ORX_VERSION_1_4));
    b->m_Levels[1] = 50.0 + 1e-15;
    EXPECT_TRUE(*a == *b);  // levels by IsEqual
    b->m_Levels.push_back(1.0);
    EXPECT_TRUE(*a != *b);

    // The constructor sets m_nShow2 to 1 and SetDefault sets it to 0, so a new record and a reset
    // one are not interchangeable.
    CFEMInterfaceContourPlotData fresh;
    CFEMInterfaceContourPlotData reset;
    reset.SetDefault();
    EXPECT_EQ(1, fresh.m_nShow2);
    EXPECT_EQ(0, reset.m_nShow2);
    EXPECT_TRUE(fresh != reset);
}

TEST(ContourPlotData, CopiesAreDeepAndLeaveTheVersion)
{
    std::unique_ptr<CFEMInterfaceContourPlotData> source(Contour(ORX_VERSION_1_4));
    CFEMInterfaceContourPlotData copy(source.get());
    EXPECT_TRUE(copy.m_strVersion.IsEmpty());
    EXPECT_TRUE(copy == *source);
    copy.m_LevelStyles.GetHead().nLineWidth = 9;
    EXPECT_EQ(1, source->m_LevelStyles.GetHead().nLineWidth);

    CFEMInterfaceContourPlotData target;
    target.m_strVersion = "mine";
    target = *source;
    EXPECT_EQ(CString("mine"), target.m_strVersion);
    // Self-assignment must not empty the style list before copying from it.
    target = target;
    EXPECT_EQ(2, target.m_LevelStyles.GetCount());
}

TEST(FieldLinesData, LoadingKeepsTheOldLabelsFirst)
{
    CFEMInterfaceFieldLinesData stored;
    stored.m_nShow = 1;
    stored.m_nOptions = 3;
    stored.m_BoundLabels = {"B", "C"};
    Bytes bytes = StoreRecord(stored);
    EXPECT_EQ(Cat({I32(1), I32(0), I32(3), I32(2), Str("B"), Str("C")}), bytes);
    CFEMInterfaceFieldLinesData read;
    read.m_BoundLabels = {"A"};
    LoadRecord(bytes, read);
    EXPECT_EQ((std::vector<CString>{"A", "B", "C"}), read.m_BoundLabels);
    // Same count and order as the stored labels; the case of the first one is the whole
    // difference.
    read.m_BoundLabels = {"b", "C"};
    EXPECT_TRUE(read != stored);  // labels by exact bytes
}

// Five different values, so that two fields swapped in the stored order would show.
TEST(SurfacePlotData, FiveIntsInOrder)
{
    CFEMInterfaceSurfacePlotData surface;
    surface.m_nShow = 1;
    surface.m_nTaskType = 2;
    surface.m_nQuantity = 3;
    surface.m_nPalette = 4;
    surface.m_nShow2 = 5;
    EXPECT_EQ(Cat({I32(1), I32(2), I32(3), I32(4), I32(5)}), StoreRecord(surface));
    CFEMInterfaceSurfacePlotData copy(&surface);
    EXPECT_TRUE(copy == surface);
    copy.m_nShow2 = 0;
    EXPECT_TRUE(copy != surface);
}
