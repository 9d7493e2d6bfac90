// The option record "Extra": its bytes, its sizes and its blocks.
#include "FEMInterfaceOptionsExtraData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
// Writes the lowest byte first by shifting, so the expected bytes don't depend on the machine's
// byte order. The bits are taken with memcpy because reading a double through an integer pointer
// is undefined.
void PutDouble(std::vector<BYTE>& bytes, size_t offset, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i)
        bytes[offset + i] = static_cast<BYTE>(bits >> (8 * i));
}

void PutDword(std::vector<BYTE>& bytes, size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

// The reverse of PutDouble. Each byte is widened to 64 bits before its shift, since shifting an
// int by 32 or more is undefined.
double GetDouble(const std::vector<BYTE>& bytes, size_t offset)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    double value = 0.0;
    std::memcpy(&value, &bits, 8);
    return value;
}

// The bytes are widened to unsigned before shifting, so a set top bit doesn't run into the sign of
// an int.
std::uint32_t GetDword(const std::vector<BYTE>& bytes, size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}

// The layout of the stored value, field by field: offset, width, default.
struct Field
{
    size_t offset;
    int width;
    // A double for the four-byte fields too, since it holds each 32-bit value exactly.
    double defaultValue;
};

// The fields follow each other without padding: each offset is the one before plus its width, and
// the last ends at 104 + 8 = 112. The options take bytes 0 to 3, the VIT block 4 to 59 and the
// Weidmann block 60 to 111. The doubles from offset 4 on aren't aligned to eight bytes, so a
// plainly declared structure copied as a whole wouldn't normally match.
const Field kLayout[] = {
    {0, 4, 0},      {4, 8, 6.5},    {12, 8, 7.2},  {20, 8, 12.8}, {28, 8, 20.0}, {36, 4, 1},
    {40, 4, 0},     {44, 8, 1.15},  {52, 8, 1.2},  {60, 8, 17.5}, {68, 8, 21.5}, {76, 8, 0.37},
    {84, 4, 0},     {88, 8, 0.85},  {96, 8, 1.7},  {104, 8, 2.3},
};
} // namespace

TEST(OptionsExtraDataTest, DefaultRecordHasTheDocumentedBytes)
{
    CFEMInterfaceOptionsExtraData data;
    std::vector<BYTE> bytes;
    ASSERT_EQ(data.GetState(bytes), 1);
    ASSERT_EQ(bytes.size(), 112u);
    EXPECT_EQ(data.GetStateSize(), 112u);
    // The first double, 6.5, has the bits 0x401A000000000000. Stored from offset 4 with the lowest
    // byte first, its last two bytes are 0x1A and 0x40 at offsets 10 and 11.
    const BYTE start[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1A, 0x40};
    EXPECT_EQ(std::memcmp(bytes.data(), start, sizeof start), 0);
    for (const Field& field : kLayout)
    {
        SCOPED_TRACE(field.offset);
        if (field.width == 4)
            EXPECT_EQ(GetDword(bytes, field.offset), static_cast<std::uint32_t>(field.defaultValue));
        else
            EXPECT_EQ(GetDouble(bytes, field.offset), field.defaultValue);
    }
}

TEST(OptionsExtraDataTest, EveryFieldReadsFromItsOffset)
{
    std::vector<BYTE> bytes(112, 0);
    PutDword(bytes, 0, 0x31);
    // Raised by 1 before each double is written, so each gets a value of its own and two exchanged
    // fields would be noticed. Offset 4 gets 101.25, offset 52 gets 106.25 and offset 104 gets
    // 112.25. Quarters are exact in binary, so plain equality will do.
    double value = 100.25;
    for (const Field& field : kLayout)
        if (field.offset != 0)
        {
            // The switches take 0 or 1: each the opposite of its default.
            if (field.width == 4)
                PutDword(bytes, field.offset, field.offset == 36 ? 0u : 1u);
            else
                PutDouble(bytes, field.offset, value += 1.0);
        }
    CFEMInterfaceOptionsExtraData data;
    ASSERT_EQ(data.SetState(bytes.data(), 112), 1);
    EXPECT_EQ(data.m_dwOptions, 0x31u);
    EXPECT_EQ(data.m_VITData.m_dCurve1, 101.25);
    EXPECT_EQ(data.m_VITData.m_dCurve4, 104.25);
    EXPECT_EQ(data.m_VITData.m_dwSwitch1, 0u);
    EXPECT_EQ(data.m_VITData.m_dwSwitch2, 1u);
    EXPECT_EQ(data.m_VITData.m_dFactor2, 106.25);
    EXPECT_EQ(data.m_WeidmannData.m_dCurve1, 107.25);
    EXPECT_EQ(data.m_WeidmannData.m_dwSwitch, 1u);
    EXPECT_EQ(data.m_WeidmannData.m_dFactor3, 112.25);
    // And back to the same bytes.
    std::vector<BYTE> again;
    ASSERT_EQ(data.GetState(again), 1);
    EXPECT_EQ(again, bytes);
}

TEST(OptionsExtraDataTest, OnlyAValueOfExactly112BytesIsTaken)
{
    // The neighbours of 112 on both sides, the options alone, twice the record, and nothing.
    for (UINT size : {0u, 4u, 111u, 113u, 224u})
    {
        SCOPED_TRACE(size);
        // The extra byte keeps the pointer from being null for size 0, so it is the size that gets
        // refused. Bytes of 0xFF would show up if one of them were taken.
        std::vector<BYTE> bytes(size + 1, 0xFF);
        CFEMInterfaceOptionsExtraData data;
        EXPECT_EQ(data.SetState(bytes.data(), size), 0);
        EXPECT_TRUE(data == CFEMInterfaceOptionsExtraData());
        EXPECT_EQ(data.m_dwOptions, 0u);
    }
    CFEMInterfaceOptionsExtraData data;
    // A null pointer is refused even with the right size.
    EXPECT_EQ(data.SetState(nullptr, 112), 0);
    std::vector<BYTE> bytes(112, 0);
    PutDword(bytes, 0, 0x1);
    ASSERT_EQ(data.SetState(bytes.data(), 112), 1);
    EXPECT_EQ(data.m_dwOptions & CFEMInterfaceOptionsExtraData::OptionConsoleLog, 1u);
}

// Values the method pages never give leave the whole record as it was.
TEST(OptionsExtraDataTest, ValuesOutsideTheirSetAreRefused)
{
    CFEMInterfaceOptionsExtraData defaults;
    std::vector<BYTE> good;
    ASSERT_EQ(defaults.GetState(good), 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* what;
        size_t offset;
        bool dword;
        double value;
    };
    const Case cases[] = {
        {"VIT curve constant 1 not a number", 4, false, nan},
        {"VIT curve constant 4 infinite", 28, false, inf},
        {"VIT factor 2 minus infinity", 52, false, -inf},
        {"Weidmann curve constant 3 not a number", 76, false, nan},
        {"Weidmann factor 3 infinite", 104, false, inf},
        {"VIT switch 1 is 2", 36, true, 2},
        {"VIT switch 2 is 0xFFFFFFFF", 40, true, 4294967295.0},
        {"Weidmann switch is 7", 84, true, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> bytes = good;
        // The options come first and are valid here, so a reader that stored fields before
        // checking the later ones would leave 0x1 behind.
        PutDword(bytes, 0, 0x1);
        if (c.dword)
            PutDword(bytes, c.offset, static_cast<std::uint32_t>(c.value));
        else
            PutDouble(bytes, c.offset, c.value);
        CFEMInterfaceOptionsExtraData data;
        // The record starts away from its defaults, so a refusal that reset it would be noticed as
        // well.
        data.m_dwOptions = 0x20;
        data.m_VITData.m_dCurve2 = 3.5;
        const CFEMInterfaceOptionsExtraData before(data);
        EXPECT_EQ(data.SetState(bytes.data(), 112), 0);
        EXPECT_TRUE(data == before);
    }
}

TEST(OptionsExtraDataTest, ABlockThatDoesNotFitIsNeitherWrittenNorRead)
{
    CFEMInterfaceOptionsMIVITData vit;
    // One byte less than the 56 the VIT block needs. The fill of 0xAB makes a partial write
    // visible.
    std::vector<BYTE> buffer(55, 0xAB);
    BYTE* cursor = buffer.data();
    // The cursor is advanced by the call, and a refusal must leave it in place so that the caller
    // still knows its position.
    EXPECT_EQ(vit.GetState(cursor, buffer.data() + buffer.size()), 0);
    EXPECT_EQ(cursor, buffer.data());
    EXPECT_EQ(buffer, std::vector<BYTE>(55, 0xAB));
    EXPECT_EQ(vit.SetState(cursor, buffer.data() + buffer.size()), 0);
    EXPECT_TRUE(vit == CFEMInterfaceOptionsMIVITData());

    CFEMInterfaceOptionsMIWeidmannData weidmann;
    // Exactly the Weidmann block's size: it fits, and the cursor ends at the end of the buffer.
    std::vector<BYTE> exact(52, 0);
    cursor = exact.data();
    EXPECT_EQ(weidmann.GetState(cursor, exact.data() + exact.size()), 1);
    EXPECT_EQ(cursor, exact.data() + 52);
    // One byte further on only 51 remain, which is too few to read the block.
    cursor = exact.data() + 1;
    EXPECT_EQ(weidmann.SetState(cursor, exact.data() + exact.size()), 0);
}

TEST(OptionsExtraDataTest, CopyAndDefaults)
{
    CFEMInterfaceOptionsExtraData data;
    // A value is changed in each of the three parts, so a copy or comparison that left one out
    // would fail.
    data.m_dwOptions = 0x30;
    data.m_VITData.m_dCurve2 = -1.0;
    data.m_WeidmannData.m_dFactor1 = 9.0;
    CFEMInterfaceOptionsExtraData copy(data);
    EXPECT_TRUE(copy == data);
    CFEMInterfaceOptionsExtraData assigned;
    assigned = data;
    EXPECT_TRUE(assigned == data);
    assigned.SetDefaults();
    EXPECT_TRUE(assigned == CFEMInterfaceOptionsExtraData());
    EXPECT_TRUE(assigned != data);
    // Four curve constants, two switches and two factors make 32 + 8 + 16 = 56. The other block
    // has three, one and three: 24 + 4 + 24 = 52. With the four bytes of options this is the
    // record's 112.
    EXPECT_EQ(data.m_VITData.GetStateSize(), 56);
    EXPECT_EQ(data.m_WeidmannData.GetStateSize(), 52);
}
