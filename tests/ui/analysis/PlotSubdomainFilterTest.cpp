// The subdomain filter's bits on both sides of positions 31 and 32.
#include "FEMInterfacePlotSubdomainFilter.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PlotSubdomainFilter, BitOfEachPosition)
{
    struct Case
    {
        int position;
        DWORD flags1;
        DWORD flags2;
        BOOL hasBit;
    };
    // Positions 1 to 31 use the bit of the same number in the second word, and 32 to 59 use bit
    // position - 28 in the first: 32 gives bit 4, or 0x10. Bit 0 is never a position's, as it
    // holds a switch in each word.
    const Case cases[] = {
        {1, 0, 0x2, TRUE},          {31, 0, 0x80000000u, TRUE}, {32, 0x10, 0, TRUE},
        {59, 0x80000000u, 0, TRUE}, {60, 0, 0, FALSE},          {0, 0, 0, FALSE},
        {-3, 0, 0, FALSE},
    };
    for (const Case& c : cases)
    {
        DWORD w1 = 0, w2 = 0;
        EXPECT_EQ(CFEMInterfacePlotSubdomainFilter::SetSubdomainBit(w1, w2, c.position), c.hasBit) << c.position;
        EXPECT_EQ(w1, c.flags1) << c.position;
        EXPECT_EQ(w2, c.flags2) << c.position;
    }
}

TEST(PlotSubdomainFilter, StoreKeepsTheSwitchesAndMarksTheCheckedEntries)
{
    std::vector<int> checked(61, 0);
    // Entries 60 and 61 have no bit, so only the visibility list can keep their marks.
    for (int position : {1, 31, 32, 59, 60, 61})
        checked[position - 1] = 1;
    // All bits are set beforehand, so old marks that Store failed to clear would remain.
    DWORD w1 = 0xFFFFFFFFu, w2 = 0xFFFFFFFFu;
    std::vector<int> visibility{7, 7};
    CFEMInterfacePlotSubdomainFilter::Store(TRUE, FALSE, checked, w1, w2, visibility);
    // The switch gives 0x1, position 32 gives 0x10 and position 59 the top bit.
    EXPECT_EQ(w1, 0x1u | 0x10u | 0x80000000u);
    EXPECT_EQ(w2, 0x2u | 0x80000000u);
    EXPECT_EQ(visibility, checked);

    // Nothing checked: only the switches stay and every entry is 0.
    CFEMInterfacePlotSubdomainFilter::Store(FALSE, TRUE, std::vector<int>(5, 0), w1, w2, visibility);
    EXPECT_EQ(w1, 0u);
    EXPECT_EQ(w2, 1u);
    EXPECT_EQ(visibility, std::vector<int>(5, 0));

    CFEMInterfacePlotSubdomainFilter::Store(TRUE, TRUE, {}, w1, w2, visibility);
    EXPECT_EQ(w1, 1u);
    EXPECT_EQ(w2, 1u);
    EXPECT_TRUE(visibility.empty());
}
