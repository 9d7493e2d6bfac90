// The condition pages' mapping between the named records and their radios and values.
#include "win/SetupBoundValues.h"

#include <gtest/gtest.h>

#include <vector>

using SetupBoundValues::Values;

namespace
{
typedef CFEMInterfaceBoundCondData Record;

// Returns the parameters in the order the function gives them, so a comparison checks their order
// as well as their values.
std::vector<double> Parameters(const CFEMInterfaceFunction* function)
{
    std::vector<double> p;
    function->GetParameters(&p);
    return p;
}
} // namespace

TEST(BoundValues, EachRadioWritesItsKindAndReadsBackAsTheTableSays)
{
    struct Case
    {
        int radio;
        float value;
        int kind;       // written
        double first;   // first-order constant written
        double second;  // second-order constant written
        int shownRadio; // the radio the written record shows
    };
    // Radios 2 and 3 both write kind 1, so reading back can tell them apart only by the constant:
    // 5 shows radio 3, 0 shows radio 2. The 0.1f row expects the float widened to double, which is
    // not equal to the literal 0.1.
    const Case cases[] = {
        {0, 5.0f, 0, 0.0, 0.0, 0},   {1, 5.0f, 4, 0.0, 0.0, 1}, {2, 5.0f, 1, 0.0, 0.0, 2},
        {3, 5.0f, 1, 5.0, 0.0, 3},   {4, 5.0f, 2, 0.0, 5.0, 4},
        {3, 0.0f, 1, 0.0, 0.0, 2},   // a given potential of 0 comes back as zero potential
        {4, 0.0f, 2, 0.0, 0.0, 0},   // a density of 0 comes back as no condition
        {3, 0.1f, 1, static_cast<double>(0.1f), 0.0, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.radio);
        Values v;
        v.nBoundCondType = c.radio;
        v.fValue = c.value;
        // Kind 3 and the nines are leftovers that WriteRecord has to overwrite; a constant it left
        // alone would fail the zero checks below.
        Record record(0, 0, "A", 3, 9, 9, 9, 9, 0, 0);
        SetupBoundValues::WriteRecord(record, v);
        EXPECT_EQ(record.m_nKind, c.kind);
        EXPECT_EQ(record.m_pValue1ord->GetType(), 1);
        EXPECT_EQ(record.m_pValue1ord->GetValue(), c.first);
        EXPECT_EQ(record.m_pValue2ord->GetValue(), c.second);
        EXPECT_EQ(record.m_pValue3ord->GetValue(), 0.0);
        EXPECT_EQ(record.m_pCoef3ord->GetValue(), 0.0);
        Values shown;
        SetupBoundValues::ShowRecord(record, shown);
        EXPECT_EQ(shown.nBoundCondType, c.shownRadio);
        EXPECT_EQ(shown.nLastType, c.shownRadio);
    }
}

TEST(BoundValues, FunctionsAreWrittenAndShownWithTheirParameters)
{
    Values v;
    v.nBoundCondType = 3;
    v.nVariableValue = 1;
    v.nFunctionType = 1;
    v.fStartValue = 1.5f;
    v.fEndValue = -2.0f;
    Record record;
    SetupBoundValues::WriteRecord(record, v);
    ASSERT_EQ(record.m_pValue1ord->GetType(), 2);
    EXPECT_EQ(Parameters(record.m_pValue1ord), (std::vector<double>{1.5, -2.0}));
    Values shown;
    SetupBoundValues::ShowRecord(record, shown);
    EXPECT_EQ(shown.nBoundCondType, 3);
    EXPECT_EQ(shown.nVariableValue, 1);
    EXPECT_EQ(shown.nFunctionType, 1);
    EXPECT_EQ(shown.fValue, 1.5f) << "the function's own value";

    v.nBoundCondType = 4;
    v.nFunctionType = 2;
    v.fC0 = 1.0f;
    v.fCX = 2.0f;
    v.fCY = 3.0f;
    // The same record is written again, so the function left in m_pValue1ord by the first write
    // has to be turned back into a constant, type 1.
    SetupBoundValues::WriteRecord(record, v);
    ASSERT_EQ(record.m_pValue2ord->GetType(), 3);
    EXPECT_EQ(Parameters(record.m_pValue2ord), (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(record.m_pValue1ord->GetType(), 1);
    Values polynomial;
    // The 7 is a marker: ShowRecord sets fValue from a first-kind function (1.5 above, its start
    // value) but has to leave it alone here.
    polynomial.fValue = 7.0f;
    SetupBoundValues::ShowRecord(record, polynomial);
    EXPECT_EQ(polynomial.nBoundCondType, 4);
    EXPECT_EQ(polynomial.nFunctionType, 2);
    EXPECT_EQ(polynomial.fCY, 3.0f);
    EXPECT_EQ(polynomial.fValue, 7.0f) << "the value stays for a second-kind function";

    // A constant shown after a function drops the function kind, so OK writes the constant.
    Record constant(0, 0, "B", 1, 4.0, 0, 0, 0, 0, 0);
    SetupBoundValues::ShowRecord(constant, polynomial);
    EXPECT_EQ(polynomial.nFunctionType, 0);
    EXPECT_EQ(polynomial.nVariableValue, 0);
}

TEST(BoundValues, AThirdKindRecordIsShownAsItWasAndChangesAreSeenWithinAFloat)
{
    Values v;
    v.nBoundCondType = 3;
    v.fValue = 2.0f;
    // Kind 3 is written by none of the radios in the table above, so ShowRecord leaves the radio
    // and the value that v already holds.
    Record third(0, 0, "C", 3, 1, 1, 1, 1, 0, 0);
    SetupBoundValues::ShowRecord(third, v);
    EXPECT_EQ(v.nBoundCondType, 3);
    EXPECT_EQ(v.fValue, 2.0f);

    Values a, b;
    EXPECT_FALSE(SetupBoundValues::Differs(a, b));
    // 1e-9 is below the float epsilon of about 1.19e-7 and counts as equal; 1e-3 is well above it.
    b.fValue = 1e-9f;
    EXPECT_FALSE(SetupBoundValues::Differs(a, b)) << "within one epsilon";
    b.fValue = 1e-3f;
    EXPECT_TRUE(SetupBoundValues::Differs(a, b));
    // Resetting b leaves the function type as the only difference, so Differs has to look at more
    // than fValue.
    b = a;
    b.nFunctionType = 1;
    EXPECT_TRUE(SetupBoundValues::Differs(a, b));
}
