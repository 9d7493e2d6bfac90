/*
 * Checks the unit selection record CFEMInterfaceGlobalUnitsData: an index per quantity, the factor
 * and name each index stands for, and how the record is compared, copied, stored and converted to
 * plain factors. The fixture installs a string provider that turns an id into "#<id>", so an
 * expected name shows which id was loaded. Because names are fetched through that provider, it has
 * to be in place before a record loads them. An argument of -1 means the stored selection, while
 * other indices out of range lead to a fixed fallback.
 */
#include "ArchiveBytes.h"

#include "FEMInterfaceGlobalUnitsData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Names of the form "#<id>" for the ids 62000 to 62999.
BOOL UnitName(UINT id, CString& text)
{
    // Ids outside the range are refused and leave the text alone, so a name loaded from a wrong
    // block of ids cannot match an expected one.
    if (id < 62000 || id > 62999)
        return FALSE;
    text = ("#" + std::to_string(id)).c_str();
    return TRUE;
}

// The provider is set through static CString calls and so is shared by the whole process. SetUp
// runs before each test body, so records built there already find UnitName; TearDown puts the
// earlier provider back for tests that follow.
class GlobalUnitsDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read before the new provider is set; in the other order TearDown would reinstall
        // UnitName.
        m_previous = CString::GetStringProvider();
        CString::SetStringProvider(&UnitName);
    }
    void TearDown() override { CString::SetStringProvider(m_previous); }

    CString::StringProvider m_previous = nullptr;
};

// Copies the characters into a std::string, so that EXPECT_EQ compares contents and the result
// outlives a temporary CString.
std::string Text(const CString& s)
{
    return static_cast<const char*>(s);
}

// A new record starts from fixed indices, and -1 resolves through them: length index 1 gives 1e-3,
// voltage index 3 gives 1e3.
TEST_F(GlobalUnitsDataTest, DefaultSelectionAndItsFactors)
{
    CFEMInterfaceGlobalUnitsData units;
    EXPECT_EQ(0, units.m_nAngleUnits);
    EXPECT_EQ(0, units.m_nCapacitanceUnits);
    EXPECT_EQ(0, units.m_nChargeUnits);
    EXPECT_EQ(2, units.m_nCurrentUnits);
    EXPECT_EQ(1, units.m_nFluxUnits);
    EXPECT_EQ(3, units.m_nInductanceUnits);
    EXPECT_EQ(1, units.m_nInductionUnits);
    EXPECT_EQ(1, units.m_nLengthUnits);
    EXPECT_EQ(3, units.m_nResistanceUnits);
    EXPECT_EQ(0, units.m_nTemperatureUnits);
    EXPECT_EQ(3, units.m_nVoltageUnits);

    EXPECT_EQ(1e-3, units.GetLengthUnitsCoef(-1));
    EXPECT_EQ(1e3, units.GetVoltageUnitsCoef(-1));
    EXPECT_EQ(1.0, units.GetCurrentUnitsCoef(-1));
    EXPECT_EQ(1.0, units.GetInductanceUnitsCoef(-1));
    EXPECT_EQ(1.0, units.GetResistanceUnitsCoef(-1));
    // The comparison is exact, so the expected value uses pi to ten decimals times the rounded
    // 1/180; another pi or order of operations could differ in the last bit.
    EXPECT_EQ(3.1415926536 * (1.0 / 180.0), units.GetAngleUnitsCoef(-1));
    EXPECT_EQ(1.0, units.GetAngleUnitsCoef(1));
    EXPECT_EQ(1e-12, units.GetCapacitanceUnitsCoef(-1));
    EXPECT_EQ(1.0, units.GetFluxUnitsCoef(-1));
    EXPECT_EQ(1e-3, units.GetInductionUnitsCoef(0));
}

// Runs the same checks over a table of member function pointers, one row per quantity. A new unit
// in a quantity changes its count, its last factor and possibly the ids of its row.
TEST_F(GlobalUnitsDataTest, CountsDefaultsFallbacksAndNamesOfEveryQuantity)
{
    CFEMInterfaceGlobalUnitsData units;
    struct Quantity
    {
        const char* name;
        int count;
        int defaultIndex;
        // Index used for an argument out of range. It equals defaultIndex except for voltage,
        // where the default is 3 and the fallback 0.
        int fallback;
        double lastFactor;
        // Id of the name at index 0; index i has firstId + i. Voltage, with five units from 62076,
        // ends at 62080.
        UINT firstId;
        int (CFEMInterfaceGlobalUnitsData::*countOf)() const;
        int (CFEMInterfaceGlobalUnitsData::*defaultOf)() const;
        CString (CFEMInterfaceGlobalUnitsData::*stringOf)(int) const;
        double (CFEMInterfaceGlobalUnitsData::*coefOf)(int) const;
    };
    typedef CFEMInterfaceGlobalUnitsData U;
    const Quantity quantities[] = {
        {"angle", 2, 0, 0, 1.0, 62040, &U::GetAngleUnitsCount, &U::GetAngleUnitsDefaultIndex, &U::GetAngleUnitsString,
         &U::GetAngleUnitsCoef},
        {"capacitance", 5, 0, 0, 1.0, 62042, &U::GetCapacitanceUnitsCount, &U::GetCapacitanceUnitsDefaultIndex,
         &U::GetCapacitanceUnitsString, &U::GetCapacitanceUnitsCoef},
        {"charge", 5, 0, 0, 1.0, 62047, &U::GetChargeUnitsCount, &U::GetChargeUnitsDefaultIndex,
         &U::GetChargeUnitsString, &U::GetChargeUnitsCoef},
        {"current", 5, 2, 2, 1e6, 62052, &U::GetCurrentUnitsCount, &U::GetCurrentUnitsDefaultIndex,
         &U::GetCurrentUnitsString, &U::GetCurrentUnitsCoef},
        {"flux", 2, 1, 1, 1.0, 62466, &U::GetFluxUnitsCount, &U::GetFluxUnitsDefaultIndex, &U::GetFluxUnitsString,
         &U::GetFluxUnitsCoef},
        {"inductance", 6, 3, 3, 1e6, 62057, &U::GetInductanceUnitsCount, &U::GetInductanceUnitsDefaultIndex,
         &U::GetInductanceUnitsString, &U::GetInductanceUnitsCoef},
        {"induction", 2, 1, 1, 1.0, 62468, &U::GetInductionUnitsCount, &U::GetInductionUnitsDefaultIndex,
         &U::GetInductionUnitsString, &U::GetInductionUnitsCoef},
        {"length", 5, 1, 1, 1e3, 62063, &U::GetLengthUnitsCount, &U::GetLengthUnitsDefaultIndex,
         &U::GetLengthUnitsString, &U::GetLengthUnitsCoef},
        {"resistance", 6, 3, 3, 1e6, 62068, &U::GetResistanceUnitsCount, &U::GetResistanceUnitsDefaultIndex,
         &U::GetResistanceUnitsString, &U::GetResistanceUnitsCoef},
        {"temperature", 2, 0, 0, 1.0, 62074, &U::GetTemperatureUnitsCount, &U::GetTemperatureUnitsDefaultIndex,
         &U::GetTemperatureUnitsString, &U::GetTemperatureUnitsCoef},
        {"voltage", 5, 3, 0, 1e6, 62076, &U::GetVoltageUnitsCount, &U::GetVoltageUnitsDefaultIndex,
         &U::GetVoltageUnitsString, &U::GetVoltageUnitsCoef},
    };
    for (const Quantity& q : quantities)
    {
        // The parentheses are needed because a call binds tighter than the .* operator.
        EXPECT_EQ(q.count, (units.*q.countOf)()) << q.name;
        EXPECT_EQ(q.defaultIndex, (units.*q.defaultOf)()) << q.name;
        EXPECT_EQ(q.lastFactor, (units.*q.coefOf)(q.count - 1)) << q.name;
        for (int i = 0; i < q.count; ++i)
        {
            // The ids run on within a quantity.
            EXPECT_EQ("#" + std::to_string(q.firstId + i), Text((units.*q.stringOf)(i))) << q.name << " " << i;
        }
        // On an untouched record -1 gives the default unit, so voltage yields 62076 + 3 = 62079
        // and not its fallback 62076.
        EXPECT_EQ("#" + std::to_string(q.firstId + q.defaultIndex), Text((units.*q.stringOf)(-1))) << q.name;
        // The first index past the end, one further out, and negatives other than -1, which alone
        // means the selection.
        for (int bad : {q.count, q.count + 5, -2, -1000})
        {
            EXPECT_EQ((units.*q.coefOf)(q.fallback), (units.*q.coefOf)(bad)) << q.name << " " << bad;
            EXPECT_EQ(Text((units.*q.stringOf)(q.fallback)), Text((units.*q.stringOf)(bad))) << q.name << " " << bad;
        }
    }
}

TEST_F(GlobalUnitsDataTest, FallbacksOfThePartsExamples)
{
    CFEMInterfaceGlobalUnitsData units;
    EXPECT_EQ(1e-6, units.GetVoltageUnitsCoef(7));
    EXPECT_EQ(3, units.GetVoltageUnitsDefaultIndex());
    // Index 5 is the last of six inductance units, 62057 + 5. Index 6 is one too far and falls
    // back to index 3, which is 62060.
    EXPECT_EQ("#62062", Text(units.GetInductanceUnitsString(5)));
    EXPECT_EQ(1e6, units.GetInductanceUnitsCoef(5));
    EXPECT_EQ("#62060", Text(units.GetInductanceUnitsString(6)));
    EXPECT_EQ(1.0, units.GetInductanceUnitsCoef(6));
    // A selection out of range falls back as well.
    units.m_nVoltageUnits = 12;
    // Two steps: -1 is replaced by the stored 12, and 12 is then out of range, so index 0 supplies
    // both factor and name.
    EXPECT_EQ(1e-6, units.GetVoltageUnitsCoef(-1));
    EXPECT_EQ("#62076", Text(units.GetVoltageUnitsString(-1)));
}

// Names belong to the object and not to the selection. Construction with 0 and both copying
// constructors leave them empty until LoadUnitsString is called, even though the provider is
// already installed.
TEST_F(GlobalUnitsDataTest, NamesAreLoadedOnlyWhenAsked)
{
    CFEMInterfaceGlobalUnitsData without(0);
    EXPECT_TRUE(without.GetLengthUnitsString(-1).IsEmpty());
    without.LoadUnitsString();
    EXPECT_EQ("#62064", Text(without.GetLengthUnitsString(-1)));

    CFEMInterfaceGlobalUnitsData source;
    source.m_nLengthUnits = 3;
    source.m_nFluxUnits = 0;
    CFEMInterfaceGlobalUnitsData byReference(source);
    CFEMInterfaceGlobalUnitsData byPointer(&source);
    EXPECT_TRUE(byReference == source);
    EXPECT_TRUE(byPointer == source);
    EXPECT_TRUE(byReference.GetLengthUnitsString(-1).IsEmpty());
    EXPECT_TRUE(byPointer.GetLengthUnitsString(-1).IsEmpty());
    // Loading names keeps the copied selection: length index 3 gives 62063 + 3 = 62066.
    byPointer.LoadUnitsString();
    EXPECT_EQ("#62066", Text(byPointer.GetLengthUnitsString(-1)));

    // Assignment copies the selection and keeps the target's names.
    CFEMInterfaceGlobalUnitsData target(0);
    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_TRUE(target.GetLengthUnitsString(-1).IsEmpty());
    // This one has names of its own and the source has none, so the result shows the copied index
    // looked up in the names already held.
    CFEMInterfaceGlobalUnitsData named;
    named = byReference;
    EXPECT_EQ("#62066", Text(named.GetLengthUnitsString(-1)));
}

// Compare returns 1 for equal and 0 for different, unlike strcmp. Each pass changes one index of a
// new record, so an index left out of Compare would show. Names do not count: a has them and b
// does not.
TEST_F(GlobalUnitsDataTest, CompareSeesEveryIndex)
{
    CFEMInterfaceGlobalUnitsData a;
    int CFEMInterfaceGlobalUnitsData::*indices[] = {
        &CFEMInterfaceGlobalUnitsData::m_nAngleUnits,       &CFEMInterfaceGlobalUnitsData::m_nCapacitanceUnits,
        &CFEMInterfaceGlobalUnitsData::m_nChargeUnits,      &CFEMInterfaceGlobalUnitsData::m_nCurrentUnits,
        &CFEMInterfaceGlobalUnitsData::m_nFluxUnits,        &CFEMInterfaceGlobalUnitsData::m_nInductanceUnits,
        &CFEMInterfaceGlobalUnitsData::m_nInductionUnits,   &CFEMInterfaceGlobalUnitsData::m_nLengthUnits,
        &CFEMInterfaceGlobalUnitsData::m_nResistanceUnits,  &CFEMInterfaceGlobalUnitsData::m_nTemperatureUnits,
        &CFEMInterfaceGlobalUnitsData::m_nVoltageUnits};
    for (int CFEMInterfaceGlobalUnitsData::*index : indices)
    {
        CFEMInterfaceGlobalUnitsData b(0);
        EXPECT_EQ(1, a.Compare(b));
        b.*index += 1;
        EXPECT_EQ(0, a.Compare(b));
        EXPECT_TRUE(a != b);
        EXPECT_FALSE(a == b);
        b.SetDefault();
        EXPECT_TRUE(a == b);
    }
}

// The stored order is angle, capacitance, charge, current, inductance, length, resistance,
// temperature, voltage. Flux and induction are not written, which gives 9 * 4 = 36 bytes.
TEST_F(GlobalUnitsDataTest, StoresNineIndicesAndReadsFluxAndInductionAsDefaults)
{
    CFEMInterfaceGlobalUnitsData units(0);
    Bytes bytes = StoreRecord(units);
    EXPECT_EQ(Cat({I32(0), I32(0), I32(0), I32(2), I32(3), I32(1), I32(3), I32(0), I32(3)}), bytes);

    units.m_nAngleUnits = 1;
    units.m_nCapacitanceUnits = 4;
    units.m_nChargeUnits = 2;
    units.m_nCurrentUnits = 0;
    units.m_nFluxUnits = 0;
    units.m_nInductanceUnits = 5;
    units.m_nInductionUnits = 0;
    // Out of range on purpose: the raw index is stored and read back without being corrected.
    units.m_nLengthUnits = 9;
    units.m_nResistanceUnits = 1;
    units.m_nTemperatureUnits = 1;
    units.m_nVoltageUnits = 2;
    bytes = StoreRecord(units);
    ASSERT_EQ(36u, bytes.size());
    EXPECT_EQ(Cat({I32(1), I32(4), I32(2), I32(0), I32(5), I32(9), I32(1), I32(1), I32(2)}), bytes);

    CFEMInterfaceGlobalUnitsData read(0);
    // Moved off its default so that the 1 expected after loading must have come from the load.
    read.m_nFluxUnits = 0;
    LoadRecord(bytes, read);
    EXPECT_EQ(1, read.m_nFluxUnits);
    EXPECT_EQ(1, read.m_nInductionUnits);
    EXPECT_EQ(9, read.m_nLengthUnits);
    EXPECT_EQ(5, read.m_nInductanceUnits);
    // The unstored indices were 0 here but come back as 1, so they are aligned before the whole
    // records are compared.
    units.m_nFluxUnits = 1;
    units.m_nInductionUnits = 1;
    EXPECT_TRUE(read == units);
}

// Writing through a pointer puts a class tag before the same bytes StoreRecord gives. Flux and
// induction stay at their defaults here, otherwise the record read back would differ.
TEST_F(GlobalUnitsDataTest, RoundTripThroughObjectTags)
{
    CFEMInterfaceGlobalUnitsData units;
    units.m_nLengthUnits = 3;
    units.m_nVoltageUnits = 0;
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &units; });
    EXPECT_EQ(Cat({NewClass("CFEMInterfaceGlobalUnitsData"), StoreRecord(units)}), bytes);
    CFEMInterfaceGlobalUnitsData* read = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> read; });
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == units);
    // Made by the framework, the record has its names.
    EXPECT_EQ("#62066", Text(read->GetLengthUnitsString(-1)));
    // The extraction operator created the object on the heap, and the caller owns it.
    delete read;
}

// Conversion resolves each stored index to its factor, with the same fallback as the getters, so
// length index 9 acts as index 1 and gives 1e-3.
TEST_F(GlobalUnitsDataTest, ConvertToSoltraneDataTakesTheSelectedFactors)
{
    CFEMInterfaceGlobalUnitsData units(0);
    units.m_nLengthUnits = 9;     // out of range: millimetres
    units.m_nVoltageUnits = 2;
    units.m_nAngleUnits = 1;
    units.m_nCapacitanceUnits = 1;
    units.m_nChargeUnits = 2;
    units.m_nCurrentUnits = 4;
    units.m_nInductanceUnits = 0;
    units.m_nResistanceUnits = 5;
    units.m_nTemperatureUnits = 1;
    CFEMGlobalUnitsData data = units.ConvertToSoltraneData();
    EXPECT_EQ(1e-3, data.LengthUnitsCoef);
    EXPECT_EQ(1.0, data.VoltageUnitsCoef);
    EXPECT_EQ(1.0, data.AngleUnitsCoef);
    EXPECT_EQ(1e-9, data.CapacitanceUnitsCoef);
    EXPECT_EQ(1e-6, data.ChargeUnitsCoef);
    EXPECT_EQ(1e6, data.CurrentUnitsCoef);
    EXPECT_EQ(1e-9, data.InductanceUnitsCoef);
    EXPECT_EQ(1e6, data.ResistanceUnitsCoef);
    EXPECT_EQ(1.0, data.TemperatureUnitsCoef);

    CFEMGlobalUnitsData defaults = CFEMInterfaceGlobalUnitsData(0).ConvertToSoltraneData();
    // Degrees to radians, compared with a tolerance because the literal has only ten significant
    // digits.
    EXPECT_NEAR(0.01745329252, defaults.AngleUnitsCoef, 1e-12);
    EXPECT_EQ(1e3, defaults.VoltageUnitsCoef);
    EXPECT_EQ(1e-3, defaults.LengthUnitsCoef);
}
}
