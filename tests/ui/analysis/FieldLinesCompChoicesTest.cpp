// Choices of the field-line computation pages that need no window.
#include "FieldLinesCompChoices.h"

#include <gtest/gtest.h>

// The two flags tell which methods are offered. Position 0 is method 0, and the offered methods
// follow without gaps, so a position isn't always the method's number: with only method 2 offered,
// it stands at position 1. A stored method that isn't offered falls back to position 0 and is
// saved back as 0.
TEST(FieldLinesCompChoices, MethodNumbersAndListPositions)
{
    struct Case
    {
        int method1, method2;
        int stored;
        int position;
        int savedBack;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0}, {0, 0, 2, 0, 0},  {1, 1, 0, 0, 0}, {1, 1, 1, 1, 1}, {1, 1, 2, 2, 2},
        {1, 0, 1, 1, 1}, {1, 0, 2, 0, 0},  {0, 1, 2, 1, 2}, {0, 1, 1, 0, 0}, {0, 1, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.method1 << c.method2 << " stored " << c.stored);
        const int position = FieldLinesCompChoices::MethodToPosition(c.stored, c.method1, c.method2);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(FieldLinesCompChoices::PositionToMethod(position, c.method1, c.method2), c.savedBack);
    }
    // No selection stays no selection, except that without a method list the method is 0.
    EXPECT_EQ(FieldLinesCompChoices::PositionToMethod(-1, 1, 1), -1);
    EXPECT_EQ(FieldLinesCompChoices::PositionToMethod(-1, 0, 0), 0);
}

TEST(FieldLinesCompChoices, ShowModesEnableValueOrCount)
{
    // Indexed by show mode: mode 1 enables the value, modes 2 and 3 the count, and 0 and 4
    // neither.
    const bool value[] = {false, true, false, false, false};
    const bool count[] = {false, false, true, true, false};
    for (int mode = 0; mode < 5; ++mode)
    {
        EXPECT_EQ(FieldLinesCompChoices::ShowModeEnablesValue(mode), value[mode]) << mode;
        EXPECT_EQ(FieldLinesCompChoices::ShowModeEnablesCount(mode), count[mode]) << mode;
    }
    // -1 is what a list without a selection gives, and it must enable neither field.
    EXPECT_FALSE(FieldLinesCompChoices::ShowModeEnablesValue(-1));
    EXPECT_FALSE(FieldLinesCompChoices::ShowModeEnablesCount(-1));
}

TEST(FieldLinesCompChoices, EntriesAreFoundByExactName)
{
    CFEMInterfaceFieldLinesCompMainData data;
    // The last name repeats the first, so a search that returned the last match would give 3
    // instead of 0. Case and leading blanks count as differences.
    for (const char* name : {"Anode", "anode", " Anode", "Anode"})
    {
        CFEMInterfaceFieldLinesCompFieldLinesData entry;
        entry.SetBoundLabel(name);
        data.m_FieldLines.push_back(entry);
    }
    EXPECT_EQ(FieldLinesCompChoices::FindEntry(data, "Anode"), 0);
    EXPECT_EQ(FieldLinesCompChoices::FindEntry(data, "anode"), 1);
    EXPECT_EQ(FieldLinesCompChoices::FindEntry(data, " Anode"), 2);
    EXPECT_EQ(FieldLinesCompChoices::FindEntry(data, "Cathode"), -1);
    EXPECT_EQ(FieldLinesCompChoices::FindEntry(CFEMInterfaceFieldLinesCompMainData(), "Anode"), -1);
}
