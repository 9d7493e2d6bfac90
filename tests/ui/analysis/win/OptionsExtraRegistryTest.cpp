// The option record read from and written to the value "Extra" of "Settings".
#include "FEMInterfaceOptionsExtraData.h"

#include "OrvWin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// The name given to the base class becomes a part of the registry path, so it must match the
// "ExtraTest" in the keys that the fixture reads and deletes.
class ExtraApp : public CWinApp
{
public:
    ExtraApp() : CWinApp("ExtraTest") {}
};

class OptionsExtraRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test runs that go on at the same time in separate keys.
        wsprintfA(m_company, "PellwickExtraTest-%lu", ::GetCurrentProcessId());
        m_app.SetRegistryKey(m_company);
    }
    void TearDown() override
    {
        // RegDeleteKey refuses a key that still has subkeys, so the keys go from the innermost
        // outwards.
        char key[160];
        wsprintfA(key, "Software\\%s\\ExtraTest\\Settings", m_company);
        ::RegDeleteKeyA(HKEY_CURRENT_USER, key);
        wsprintfA(key, "Software\\%s\\ExtraTest", m_company);
        ::RegDeleteKeyA(HKEY_CURRENT_USER, key);
        wsprintfA(key, "Software\\%s", m_company);
        ::RegDeleteKeyA(HKEY_CURRENT_USER, key);
    }
    // The value's bytes as the registry holds them; empty when absent.
    std::vector<BYTE> Stored() const
    {
        char key[160];
        wsprintfA(key, "Software\\%s\\ExtraTest\\Settings", m_company);
        HKEY section = nullptr;
        std::vector<BYTE> bytes;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &section) != ERROR_SUCCESS)
            return bytes;
        // The first query gets just the type and the size, so the vector can be sized before the
        // second one copies the bytes. A value of another type counts as absent.
        DWORD type = 0, size = 0;
        if (::RegQueryValueExA(section, "Extra", nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_BINARY)
        {
            bytes.resize(size);
            ::RegQueryValueExA(section, "Extra", nullptr, &type, bytes.data(), &size);
        }
        ::RegCloseKey(section);
        return bytes;
    }
    ExtraApp m_app;
    char m_company[64];
};
} // namespace

TEST_F(OptionsExtraRegistryTest, OnlyA112ByteValueIsReadAndAbsentLeavesDefaults)
{
    // With no value stored, loading reports 0 and must not touch the record, so the 99 set
    // beforehand stays.
    CFEMInterfaceOptionsExtraData data;
    data.m_VITData.m_dCurve1 = 99.0;
    EXPECT_EQ(data.LoadFromRegistry(), 0);
    EXPECT_EQ(data.m_VITData.m_dCurve1, 99.0);

    struct Case
    {
        UINT size;
        int result;
        DWORD options;
    } cases[] = {{111, 0, 0}, {113, 0, 0}, {112, 1, 0x11}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        // The first byte is the low byte of the option word, giving 0x11. The rest is zero, so an
        // accepted record has 0.0 in m_dCurve3, while a refused one keeps the default 0.37. One
        // byte too few or too many refuses the whole value.
        std::vector<BYTE> bytes(c.size, 0);
        bytes[0] = 0x11;
        ASSERT_TRUE(m_app.WriteProfileBinary("Settings", "Extra", bytes.data(), c.size));
        CFEMInterfaceOptionsExtraData read;
        EXPECT_EQ(read.LoadFromRegistry(), c.result);
        EXPECT_EQ(read.m_dwOptions, c.options);
        EXPECT_EQ(read.m_WeidmannData.m_dCurve3, c.result ? 0.0 : 0.37);
    }
}

TEST_F(OptionsExtraRegistryTest, SavedValueHoldsTheRecordsBytes)
{
    CFEMInterfaceOptionsExtraData data;
    data.m_dwOptions = 0x21;
    data.m_WeidmannData.m_dFactor3 = -2.0;
    ASSERT_EQ(data.SaveToRegistry(), 1);
    // The raw registry bytes are compared with GetState, so the check does not depend on
    // LoadFromRegistry, which is tried afterwards.
    std::vector<BYTE> expected;
    ASSERT_EQ(data.GetState(expected), 1);
    EXPECT_EQ(Stored(), expected);
    ASSERT_EQ(Stored().size(), 112u);
    EXPECT_EQ(Stored()[0], 0x21);
    CFEMInterfaceOptionsExtraData read;
    ASSERT_EQ(read.LoadFromRegistry(), 1);
    EXPECT_TRUE(read == data);
}
