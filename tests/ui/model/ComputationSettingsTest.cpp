/*
 * Pins the byte layout, equality, copy and reset rules of the settings records for field line,
 * stressed volume and wedge computations. Tests fill a record, write it with StoreRecord and
 * compare the result with bytes assembled by hand; some feed bytes back through LoadRecord. The
 * three families do not share one set of rules, so which fields are written, how bounds are
 * compared and what SetDefault clears has to be checked per record.
 */
#include "FEMInterfaceFieldLinesCompData.h"
#include "FEMInterfaceFieldLinesCompPlotData.h"
#include "FEMInterfaceStressedVolumeCompData.h"
#include "FEMInterfaceWedgeCompData.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>

// Fields are written back to back, so a changed order or width shifts everything after it. The
// parts before the report take 4 + 24 + 20 + 4 + 4 = 56 bytes, the report the other 21.
TEST(FieldLinesCompData, DefaultAggregateIs77Bytes)
{
    CFEMInterfaceFieldLinesCompData data;
    Bytes expected = Cat({I32(0),                                                // no start entries
                          I32(1), I32(3), I32(0), I32(10), F64(0.0),             // display
                          I32(0), I32(0), I32(0), I32(1), I32(0),                // advanced
                          U16(0), U16(0),                                        // coefficients
                          I32(0),                                                // calculation
                          I32(0), Str(""), I32(1), I32(63), I32(1), I32(510)});  // report
    EXPECT_EQ(expected, StoreRecord(data));
    EXPECT_EQ(77u, expected.size());

    // Construction and SetDefault give different report settings: a new record holds 63 and 510
    // where a reset one holds 255 and 511. Swapping one for the other changes the stored bytes.
    data.SetDefault();
    Bytes report = StoreRecord(data.m_ReportData);
    EXPECT_EQ(Cat({I32(0), Str(""), I32(1), I32(255), I32(1), I32(511)}), report);
}

TEST(FieldLinesCompData, StartEntriesRoundTripAndAppend)
{
    CFEMInterfaceFieldLinesCompData data;
    CFEMInterfaceFieldLinesCompFieldLinesData entry;
    entry.SetBoundLabel("HV");
    entry.SetBoundType(5);
    entry.SetBoundDelta(0.25);
    data.m_MainData.m_FieldLines.push_back(entry);
    data.m_ShowData.m_dThreshold = 3e6;
    Bytes bytes = StoreRecord(data);
    EXPECT_EQ(Cat({I32(1), Str("HV"), I32(5), F64(0.25)}), Bytes(bytes.begin(), bytes.begin() + 19));

    CFEMInterfaceFieldLinesCompData read;
    LoadRecord(bytes, read);
    EXPECT_TRUE(read == data);
    // Loading adds to the list instead of replacing it, so reading the same bytes again leaves two
    // entries. To get just the stored entries, load into an empty record.
    LoadRecord(bytes, read);
    EXPECT_EQ(2u, read.m_MainData.m_FieldLines.size());
    EXPECT_EQ(CString("HV"), read.m_MainData.m_FieldLines[1].GetBoundLabel());
}

TEST(FieldLinesCompData, CoefficientsAreWordsAndNotStored)
{
    CFEMInterfaceFieldLinesCompCoefData coef;
    // Written as a 16-bit word, -1 becomes 0xFFFF and comes back as 65535, because loading does
    // not extend the sign.
    coef.m_nMethod = -1;
    coef.m_nVariant = 2;
    coef.m_dCoef1 = 4.5;
    EXPECT_EQ(Cat({U16(0xFFFF), U16(2)}), StoreRecord(coef));
    CFEMInterfaceFieldLinesCompCoefData read;
    read.m_dCoef1 = 7.0;
    LoadRecord(StoreRecord(coef), read);
    EXPECT_EQ(65535, read.m_nMethod);
    EXPECT_EQ(2, read.m_nVariant);
    EXPECT_EQ(7.0, read.m_dCoef1);

    CFEMInterfaceFieldLinesCompCoefData a;
    CFEMInterfaceFieldLinesCompCoefData b;
    // Equality looks at the coefficients although the bytes do not, so equal bytes are no proof of
    // equal records.
    b.m_dCoef3 = 1e-12;
    EXPECT_EQ(StoreRecord(a), StoreRecord(b));
    EXPECT_TRUE(a != b);
}

TEST(FieldLinesCompData, AssignmentDropsTheStateValue)
{
    CFEMInterfaceFieldLinesCompData source;
    source.m_nState = 5;
    source.m_CalcData.m_nCalc = 2;
    CFEMInterfaceFieldLinesCompData target;
    target.m_nState = 3;
    target = source;
    EXPECT_EQ(0, target.m_nState);
    EXPECT_EQ(2, target.m_CalcData.m_nCalc);
    EXPECT_TRUE(target == source);  // the state value is not compared
}

TEST(FieldLinesCompData, LabelsCompareCaseSensitively)
{
    CFEMInterfaceFieldLinesCompFieldLinesData a;
    a.SetBoundLabel("A");
    CFEMInterfaceFieldLinesCompFieldLinesData b(a);
    EXPECT_TRUE(a == b);
    b.SetBoundLabel("a");
    EXPECT_TRUE(a != b);
    b = a;
    b.SetBoundDelta(std::nextafter(0.0, 1.0));
    EXPECT_TRUE(a != b);  // the step compares exactly
}

TEST(FieldLinesCompPlotData, OnlyTheQuantityIsStored)
{
    CFEMInterfaceFieldLinesCompPlotData plot;
    plot.m_nQuantity = 3;
    plot.m_Types.push_back(CFEMInterfaceFieldLinesCompTypeData("A", 1, 1, 1, 2u, nullptr));
    EXPECT_EQ(I32(3), StoreRecord(plot));
    CFEMInterfaceFieldLinesCompPlotData copy(plot);
    EXPECT_EQ(1u, copy.m_Types.size());
    copy.SetDefault();
    EXPECT_TRUE(copy.m_Types.empty());
    EXPECT_EQ(0, copy.m_nQuantity);
}

TEST(FieldLinesCompTypeData, StoringResetsTheShownSwitch)
{
    // A made-up address that is carried and compared; nothing may dereference it.
    CFEMFieldLine* line = reinterpret_cast<CFEMFieldLine*>(0x1234);
    CFEMInterfaceFieldLinesCompTypeData entry("L1", 4, 7, 1, 9u, line);
    EXPECT_EQ(Cat({Str("L1"), I32(4), I32(1)}), StoreRecord(entry));
    // Storing changes the entry itself, so these checks must follow the StoreRecord call. Both
    // zeros are new, as no constructor argument was 0.
    EXPECT_EQ(0, entry.m_nShown);
    EXPECT_EQ(1, entry.m_nSecond);
    EXPECT_EQ(0u, entry.m_nValue);
    EXPECT_EQ(line, entry.m_pFieldLine);
    CFEMInterfaceFieldLinesCompTypeData read;
    LoadRecord(Cat({Str("L2"), I32(6), I32(1)}), read);
    EXPECT_EQ(CString("L2"), read.m_strName);
    EXPECT_EQ(6, read.m_nFirst);
    EXPECT_EQ(0, read.m_nShown);
}

TEST(StressedVolumeCompData, DefaultAggregateIs53Bytes)
{
    CFEMInterfaceStressedVolumeCompData data;
    Bytes expected = Cat({I32(0), I32(1), I32(0), F64(0.8), F64(0.0), F64(0.0), F64(0.0), I32(0), Str(""), I32(0)});
    EXPECT_EQ(expected, StoreRecord(data));
    EXPECT_EQ(53u, expected.size());
}

TEST(StressedVolumeCompData, EntryShownSwitchIsNotStored)
{
    CFEMInterfaceStressedVolumeData shown;
    shown.SetBoundLabel("E");
    shown.EnableTrim(1);
    shown.SetLeftBound(-1.0);
    shown.SetTopBound(2.0);
    CFEMInterfaceStressedVolumeData hidden(shown);
    hidden.ShowStressedVolume(0);
    EXPECT_TRUE(hidden == shown);
    EXPECT_EQ(StoreRecord(shown), StoreRecord(hidden));
    // Read after the store above: the entry reports itself visible although it was hidden earlier.
    EXPECT_EQ(1, hidden.IsStressedVolumeVisible());
    EXPECT_EQ(Cat({Str("E"), I32(1), F64(-1.0), F64(0.0), F64(0.0), F64(2.0)}), StoreRecord(shown));
}

TEST(StressedVolumeCompData, BoundsCompareWithinTolerance)
{
    // The tolerance lies between the first two cases: a left bound of 1e-17 against 0 counts as
    // equal, 1e-15 does not. The third has equal bounds, so the label alone separates the entries.
    // Field line deltas and wedge offsets get no such tolerance.
    struct Case
    {
        double left;
        const char* label;
        bool equal;
    } cases[] = {{1e-17, "E", true}, {1e-15, "E", false}, {0.0, "F", false}};
    for (const Case& c : cases)
    {
        CFEMInterfaceStressedVolumeData a;
        a.SetBoundLabel("E");
        CFEMInterfaceStressedVolumeData b;
        b.SetBoundLabel(c.label);
        b.SetLeftBound(c.left);
        EXPECT_EQ(c.equal, a == b) << c.left << c.label;
    }
}

TEST(StressedVolumeCompData, ReportSurvivesAReset)
{
    CFEMInterfaceStressedVolumeCompData data;
    data.m_ReportData.m_strReportFile = "sv.html";
    data.m_ReportData.m_nCreateReport = 1;
    data.m_CoefData.m_dCoef1 = 0.5;
    data.m_MainData.m_StressedVolumes.push_back(CFEMInterfaceStressedVolumeData());
    data.m_nState = 4;
    // The reset is partial: the coefficient returns to 0.8, the list empties and the state goes to
    // 0, but the report file and its switch stay.
    data.SetDefault();
    EXPECT_EQ(CString("sv.html"), data.m_ReportData.m_strReportFile);
    EXPECT_EQ(1, data.m_ReportData.m_nCreateReport);
    EXPECT_EQ(0.8, data.m_CoefData.m_dCoef1);
    EXPECT_TRUE(data.m_MainData.m_StressedVolumes.empty());
    EXPECT_EQ(0, data.m_nState);
}

TEST(WedgeCompData, DefaultAggregateIs17Bytes)
{
    CFEMInterfaceWedgeCompData data;
    Bytes expected = Cat({I32(0), I32(0), Str(""), I32(29), I32(0)});
    EXPECT_EQ(expected, StoreRecord(data));
    EXPECT_EQ(17u, expected.size());
}

TEST(WedgeCompData, EntryBytesAndExactOffsets)
{
    CFEMInterfaceWedgeCompMainData main;
    CFEMInterfaceWedgeData entry;
    entry.SetBoundLabel("W1");
    entry.SetInnerOffset(0.5);
    entry.SetOuterOffset(1.5);
    main.m_Wedges.push_back(entry);
    Bytes bytes = StoreRecord(main);
    EXPECT_EQ(Cat({I32(1), Str("W1"), I32(1), I32(1), F64(0.5), F64(1.5)}), bytes);
    CFEMInterfaceWedgeCompMainData read;
    LoadRecord(bytes, read);
    EXPECT_TRUE(read == main);

    CFEMInterfaceWedgeData other(entry);
    // The next double above 0.5 already makes the entries differ. The assignment below puts the
    // offset back so that the outer switch is tested alone.
    other.SetInnerOffset(std::nextafter(0.5, 1.0));
    EXPECT_TRUE(other != entry);
    other = entry;
    other.EnableOuterWedge(0);
    EXPECT_TRUE(other != entry);
}

TEST(WedgeCompData, AssignmentCopiesPartsAndDropsTheState)
{
    CFEMInterfaceWedgeCompData source;
    source.m_nState = 2;
    source.m_AdvancedData.m_strReportFile = "w.html";
    source.m_CoefData.m_nMethod = 4;
    source.m_MainData.m_Wedges.push_back(CFEMInterfaceWedgeData());
    // The pointer constructor follows the rule of field lines assignment: parts are copied, the
    // state starts at 0 and equality ignores it.
    CFEMInterfaceWedgeCompData copy(&source);
    EXPECT_EQ(0, copy.m_nState);
    EXPECT_TRUE(copy == source);
    copy.SetDefault();
    EXPECT_TRUE(copy != source);
    EXPECT_EQ(29, copy.m_AdvancedData.m_nOptions);
}
