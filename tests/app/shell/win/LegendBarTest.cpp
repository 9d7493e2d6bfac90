// The colour legend: the unit prefix and number format chosen from the range,
// the entries made from contour levels, subdomain and boundary values, the
// stepped scale's bands by their pixels and the metafile written to a file.
#include "LegendBar.h"

#include "OrvantaResource.h"
#include "ShellWinSupport.h"
#include "TempFolder.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceContourPlotData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceSubdomainData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reaches the drawing steps.
class TestLegend : public CLegendBar
{
public:
    using CLegendBar::DrawSteps;
};

// The legend's entry positions in their stored order, so that a test can compare the whole scale
// with one vector.
std::vector<double> Positions(const CLegendBar& legend)
{
    std::vector<double> positions;
    for (const tagLEGENDENTRY& entry : legend.m_Entries)
        positions.push_back(entry.position);
    return positions;
}

// Allocates with new and hands ownership to the caller, which keeps it in a unique_ptr while the
// legend gets raw pointers. Only the permittivity and the kind vary, since the tests below tell
// materials apart by these two.
CFEMInterfaceSubdomainData* Material(double eps, int kind = 1)
{
    return new CFEMInterfaceSubdomainData(0, "S", "M", kind, eps, 1, 0, 1, 0, 0, 0, 0, 0);
}

// GoogleTest builds a new fixture for each test, so captions, range and entries never carry over
// from one test to the next. The resources are declared first and therefore exist before the
// legend and outlive it.
class Legend : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test compares its captions
    // with texts that were not loaded.
    void SetUp() override { ASSERT_TRUE(resources.Loaded()); }
    EnglishResources resources;
    CFEMInterfaceGlobalUnitsData units{1};
    TestLegend legend;
};

} // namespace

TEST_F(Legend, RangeChoosesThePrefixAndFourSignificantDigits)
{
    // The exponents go in steps of three and the prefix index follows them as exponent / 3 + 4: 3
    // gives 5, 0 gives 4 and -12 gives 0. The decimals follow the scaled size: 5000 is 5.000 with
    // exponent 3 and needs three, 2e-10 is 200.0 with exponent -12 and needs one. An exact power
    // of ten gets one digit more, as 1.0 shown with "%.4f".
    const struct
    {
        double minimum, maximum;
        double exponent;
        int prefix;
        const char* format;
    } cases[] = {
        {0.0, 5000.0, 3, 5, "%.3f"},    {0.0, 0.002, -3, 3, "%.3f"},     {0.0, 1.0, 0, 4, "%.4f"},
        {-20.0, 20.0, 0, 4, "%.2f"},    {0.0, 3e7, 6, 6, "%.2f"},        {0.0, 2e-10, -12, 0, "%.1f"},
        {0.0, 5e13, 12, 8, "%.2f"},     {100.0, 25000.0, 3, 5, "%.2f"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.maximum);
        // The range has to be in place before SetCaptions, which derives the exponent, the prefix
        // and the format from it.
        legend.m_dMin = c.minimum;
        legend.m_dMax = c.maximum;
        legend.SetCaptions(2, 1, &units);
        EXPECT_EQ(legend.m_dExponent, c.exponent);
        EXPECT_EQ(legend.m_nPrefix, c.prefix);
        EXPECT_EQ(std::string(legend.m_strFormat), c.format);
    }
    legend.m_dMin = 0.0;
    legend.m_dMax = 5000.0;
    legend.SetCaptions(0, 0, &units);
    EXPECT_EQ(std::string(legend.m_strCaptions[0]), Text(IDS_SOLVE_LEGEND_POTENTIAL1));
    // The third caption line is built from the quantity's symbol, a comma and a blank, then the
    // prefix and the unit.
    EXPECT_EQ(std::string(legend.m_strCaptions[2]),
              "V, " + Text(IDS_SOLVE_PREFIX_KILO) + std::string(units.GetVoltageUnitsString(2)));
    // The range's choice, made by a quantity outside the project's voltage unit.
    legend.SetCaptions(2, 1, &units);

    // A range of 1e-16 or less keeps the previous choice; no units change nothing.
    legend.m_dMin = 10.0;
    // Equal ends make the range zero. The exponent 3 and "%.3f" below are therefore still those of
    // the 0 to 5000 call above, while the caption does move on to the new quantity.
    legend.m_dMax = 10.0;
    legend.SetCaptions(1, 2, &units);
    EXPECT_EQ(legend.m_dExponent, 3);
    EXPECT_EQ(std::string(legend.m_strFormat), "%.3f");
    EXPECT_EQ(std::string(legend.m_strCaptions[2]).substr(0, 4), "Ez, ");
    // The range is widened before the call without units, because 1e9 would call for another
    // exponent. Finding 3 and "Ez, " afterwards shows that the call returned without touching
    // anything.
    legend.m_dMax = 1e9;
    legend.SetCaptions(2, 5, nullptr);
    EXPECT_EQ(legend.m_dExponent, 3);
    EXPECT_EQ(std::string(legend.m_strCaptions[2]).substr(0, 4), "Ez, ");
    // The same kind and quantity as in the call before, now with units. The caption changes this
    // time, so it was the null pointer that stopped it.
    legend.SetCaptions(2, 5, &units);
    EXPECT_EQ(std::string(legend.m_strCaptions[0]), Text(IDS_SOLVE_LEGEND_STRENGTH1));
    EXPECT_EQ(std::string(legend.m_strCaptions[2]).substr(0, 4), "Hy, ");
    // A combination without captions leaves them.
    legend.SetCaptions(0, 9, &units);
    EXPECT_EQ(std::string(legend.m_strCaptions[2]).substr(0, 4), "Hy, ");
}

TEST_F(Legend, PotentialsAndFieldsKeepTheProjectsVoltageUnitWhateverTheRange)
{
    // A solved 1 kV electrode gives 1000 V before a re-solve and 999.9999 V after it.
    const struct
    {
        int voltageUnit;
        double maximum;
        double exponent;
        const char* format;
    } cases[] = {
        {3, 1000.0, 3, "%.4f"}, {3, 999.9999, 3, "%.4f"}, {3, 0.5, 3, "%.7f"},
        {2, 1000.0, 0, "%.1f"}, {2, 999.9999, 0, "%.1f"}, {4, 2e6, 6, "%.3f"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.voltageUnit << " " << c.maximum);
        // Changes the fixture's own units object, the one SetCaptions reads below, so the expected
        // unit text has to be fetched after this line.
        units.m_nVoltageUnits = c.voltageUnit;
        const std::string unit = std::string(units.GetVoltageUnitsString(-1));
        // Each row runs for four combinations of kind and quantity, all of which must follow the
        // project's unit in the same way.
        for (int kind : {0, 1})
            for (int quantity : {0, 3})
            {
                legend.m_dMin = 0.0;
                legend.m_dMax = c.maximum;
                legend.SetCaptions(kind, quantity, &units);
                EXPECT_EQ(legend.m_dExponent, c.exponent);
                EXPECT_EQ(std::string(legend.m_strFormat), c.format);
                const std::string caption = std::string(legend.m_strCaptions[2]);
                // Skips the symbol and the two characters of ", " and then takes as many
                // characters as the expected unit has, so text after the unit does not matter.
                const std::string shown = caption.substr(caption.find(", ") + 2, unit.size());
                EXPECT_EQ(shown, unit) << caption;
            }
    }
}

TEST_F(Legend, EntriesFromContourLevelsSubdomainsAndBoundaries)
{
    // Nine levels from 10 to 90 give ten entries, because the legend puts one at position 0 in
    // front when the levels do not start there. The first level's colour is therefore found at
    // index 1.
    CFEMInterfaceContourPlotData contour;
    for (int level = 10; level <= 90; level += 10)
        contour.m_LevelStyles.AddTail(tagCONTOURPLOTDATA{static_cast<double>(level), 1, 0, RGB(level, 0, 0), 0});
    contour.m_nPalette = 2;
    legend.SetContourLegend(&contour, &units);
    EXPECT_EQ(legend.m_nMode, 0);
    EXPECT_EQ(legend.m_nPalette, 2);
    ASSERT_EQ(legend.m_Entries.size(), 10u);
    EXPECT_EQ(legend.m_Entries[0].position, 0.0);
    EXPECT_EQ(legend.m_Entries[1].colour, RGB(10, 0, 0));
    // With a level at 0 nothing is added in front. The count stays at ten and entry 0 carries the
    // level's own colour.
    contour.m_LevelStyles.AddHead(tagCONTOURPLOTDATA{0.0, 1, 0, RGB(1, 2, 3), 0});
    legend.SetContourLegend(&contour, &units);
    ASSERT_EQ(legend.m_Entries.size(), 10u);
    EXPECT_EQ(legend.m_Entries[0].colour, RGB(1, 2, 3));

    std::vector<std::unique_ptr<CFEMInterfaceSubdomainData>> owned;
    std::vector<CFEMInterfaceSubdomainData*> records;
    // The value 1.0 comes twice but makes one entry, so four materials give three. As 2.5 lies
    // halfway between 1 and 4, the position 50 fits both even spacing and spacing by value.
    for (double eps : {1.0, 2.5, 1.0, 4.0})
    {
        // The records live on the heap, so the raw pointers stay valid when the owning vector
        // grows further down.
        owned.emplace_back(Material(eps));
        records.push_back(owned.back().get());
    }
    owned.emplace_back(Material(99.0, 0)); // no region: not counted
    records.push_back(owned.back().get());
    legend.SetSubdomainLegend(records);
    EXPECT_EQ(legend.m_nMode, 0);
    EXPECT_EQ(Positions(legend), (std::vector<double>{0.0, 50.0, 100.0}));
    EXPECT_EQ(legend.m_dMin, 1.0);
    // The excluded record's 99 would show up here if it were counted.
    EXPECT_EQ(legend.m_dMax, 4.0);
    EXPECT_EQ(std::string(legend.m_strFormat), "%g");
    // Adds the values 10 to 29, which makes 23 distinct ones. That is too many for steps: the mode
    // changes to 1 and the entries are emptied.
    for (int i = 0; i < 20; ++i)
    {
        owned.emplace_back(Material(10.0 + i));
        records.push_back(owned.back().get());
    }
    legend.SetSubdomainLegend(records);
    EXPECT_EQ(legend.m_nMode, 1);
    EXPECT_TRUE(legend.m_Entries.empty());

    // Potentials all below zero: the top of the range becomes 1.
    std::vector<std::unique_ptr<CFEMInterfaceBoundCondData>> bounds;
    bounds.emplace_back(new CFEMInterfaceBoundCondData(0, 0, "A", 1, -5.0, 0, 0, 0, 0, 0));
    bounds.emplace_back(new CFEMInterfaceBoundCondData(0, 0, "B", 1, -1.0, 0, 0, 0, 0, 0));
    // The second boundary has -1 both from its constructor and from this call, yet -1 makes only
    // one entry. The -3 adds an entry of its own.
    bounds.back()->AddValue1ord(-1.0, -3.0);
    // This record has kind 2 and must be left out: its 7 would otherwise be the top of the range
    // and a fourth entry.
    bounds.emplace_back(new CFEMInterfaceBoundCondData(0, 0, "C", 2, 7.0, 0, 0, 0, 0, 0));
    std::vector<CFEMInterfaceBoundCondData*> boundRecords;
    for (auto& b : bounds)
        boundRecords.push_back(b.get());
    legend.SetBoundaryLegend(boundRecords, &units);
    // The range is stored multiplied by the voltage unit's coefficient, so the expected ends are
    // scaled in the same way.
    EXPECT_EQ(legend.m_dMin, -5.0 * units.GetVoltageUnitsCoef(-1));
    EXPECT_EQ(legend.m_dMax, 1.0 * units.GetVoltageUnitsCoef(-1));
    EXPECT_EQ(legend.m_Entries.size(), 3u); // -5, -3, -1
    EXPECT_EQ(std::string(legend.m_strCaptions[0]), Text(IDS_SOLVE_LEGEND_POTENTIAL1));
}

TEST_F(Legend, StepsFillTheirBandsAndAnEmptyRectangleDrawsNothing)
{
    const COLORREF colours[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};
    legend.m_Entries.clear();
    for (int k = 0; k < 4; ++k)
        legend.m_Entries.push_back({k * 25.0, colours[k]});
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 200;
    info.bmiHeader.biHeight = 200;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    // Drawing into a 32-bit bitmap in memory gives exact colours to read back, whatever the colour
    // depth of the screen.
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    // The previous bitmap is kept because it must be selected again before the new one is deleted;
    // GDI does not delete a bitmap that is still selected into a device context.
    HGDIOBJ old = ::SelectObject(memory.GetSafeHdc(), bitmap);
    // Grey is none of the four band colours, so a pixel that is still grey was not drawn on.
    memory.FillSolidRect(0, 0, 200, 200, RGB(128, 128, 128));

    // A box 95 pixels high with four entries: bands of 23 pixels, r = 3.
    const CRect box(10, 100, 40, 195);
    legend.DrawSteps(&memory, box, 200);
    // Entry 0 is at the bottom and the bands go upwards. 95 / 4 is 23 with 3 left over, and the
    // spare pixels shift the upper bands by 1 and 2. The centres are at 183, 160, 136 and 112.
    const int centres[4] = {195 - 12, 195 - 23 - 12, 195 - 46 - 1 - 12, 195 - 69 - 2 - 12};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(memory.GetPixel(25, centres[k]), colours[k]) << k;
    EXPECT_EQ(memory.GetPixel(25, 100 - 3), RGB(128, 128, 128)); // above the last band

    // Left equals right, so the rectangle has no width. The full rectangle drawn next turns its
    // background white, which shows that the grey here comes from the empty size.
    legend.DrawLegend(&memory, CRect(50, 50, 50, 150));
    EXPECT_EQ(memory.GetPixel(50, 60), RGB(128, 128, 128));
    legend.DrawLegend(&memory, CRect(0, 0, 150, 200));
    EXPECT_EQ(memory.GetPixel(120, 5), RGB(255, 255, 255));
    ::SelectObject(memory.GetSafeHdc(), old);
    ::DeleteObject(bitmap);
}

TEST_F(Legend, SavedMetafileCarriesItsHeaderAndDescription)
{
    TempFolder folder;
    const std::string path = folder.File("legend.emf");
    legend.m_dMin = 0.0;
    legend.m_dMax = 5000.0;
    legend.SetCaptions(0, 0, &units);
    const CRect rect(0, 0, 150, 200);
    ASSERT_EQ(legend.SaveAsMetafile(path.c_str(), &rect), 1);
    // Binary mode keeps the bytes as they are on disk; the length is compared with the header's
    // own count below.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Must be fatal, as the copy into the header below would otherwise read past the end of a
    // short file.
    ASSERT_GE(bytes.size(), sizeof(ENHMETAHEADER));
    ENHMETAHEADER header;
    std::memcpy(&header, bytes.data(), sizeof header);
    EXPECT_EQ(header.iType, static_cast<DWORD>(EMR_HEADER));
    EXPECT_EQ(header.dSignature, static_cast<DWORD>(ENHMETA_SIGNATURE));
    EXPECT_EQ(header.nBytes, bytes.size());
    ASSERT_GT(header.nDescription, 0u);
    // The header gives the description's offset in bytes but its length in wide characters.
    std::wstring description(reinterpret_cast<const wchar_t*>(bytes.data() + header.offDescription),
                             header.nDescription);
    EXPECT_EQ(description.substr(0, 9), L"LegendBar");
    // Text records: the labels and captions were drawn.
    EXPECT_NE(bytes.find(std::string("\x54\x00\x00\x00", 4)), std::string::npos); // EMR_EXTTEXTOUTW
    // The system's own reader has to accept the file as well, not just the header checks above.
    HENHMETAFILE metafile = ::GetEnhMetaFileA(path.c_str());
    ASSERT_NE(metafile, nullptr);
    ::DeleteEnhMetaFile(metafile);

    // The folder "missing" was never created, so the file cannot be opened and the result is 0
    // instead of 1.
    EXPECT_EQ(legend.SaveAsMetafile(folder.File("missing/legend.emf").c_str(), &rect), 0);
    EXPECT_EQ(legend.SaveAsMetafile("", &rect), 0);
}

TEST_F(Legend, CopyPutsAnEnhancedMetafileOnTheClipboard)
{
    // The clipboard is emptied first, so that a metafile left by another program or test cannot
    // satisfy the checks.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
    const CRect rect(0, 0, 150, 200);
    legend.CopyToClipboard(&rect);
    ASSERT_TRUE(::OpenClipboard(nullptr));
    // The clipboard owns this handle, so it is not deleted here. EmptyClipboard at the end
    // releases it, after the last use of the handle.
    HENHMETAFILE metafile = static_cast<HENHMETAFILE>(::GetClipboardData(CF_ENHMETAFILE));
    ASSERT_NE(metafile, nullptr);
    ENHMETAHEADER header = {};
    EXPECT_EQ(::GetEnhMetaFileHeader(metafile, sizeof header, &header), sizeof header);
    EXPECT_EQ(header.dSignature, static_cast<DWORD>(ENHMETA_SIGNATURE));
    // A metafile in which nothing was drawn would hold little more than its header and end
    // records.
    EXPECT_GT(header.nRecords, 10u);
    ::EmptyClipboard();
    ::CloseClipboard();
}
