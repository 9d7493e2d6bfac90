// Settings singleton: first start, registry values, the single object, the scheme.
#include "ToolkitWinSupport.h"
#include "ZeltGlobalData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Follows the settings singleton through its life: created on first use from the registry or from
// defaults, shared by later calls, and written back when destroyed. Each test begins and ends with
// no object and an empty toolkit registry, because a leftover of either would decide the next
// test's values. Tests put values in the registry before the first GetInstance, or change the
// object and then destroy it, and compare both sides.
class Settings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Destroy can write to the registry, so it has to come before the clearing.
        CZeltGlobalData::Destroy();
        ClearToolkitRegistry();
    }
    void TearDown() override
    {
        CZeltGlobalData::Destroy();
        ClearToolkitRegistry();
    }
    ToolkitTestApp m_app;
};

} // namespace

TEST_F(Settings, FirstStartTakesTheUserLanguage)
{
    const char* expected = std::getenv("ORVANTA_EXPECT_LANGUAGE");
    const std::string expectation = expected ? expected : "";
    // An unset or empty variable drops only the exact check further down; a value other than the
    // two supported languages, such as 1031, skips the test.
    if (expectation != "1033" && expectation != "1049" && !expectation.empty())
        GTEST_SKIP() << "not checked: " << expectation;

    CZeltGlobalData* pData = CZeltGlobalData::GetInstance();
    ASSERT_NE(pData, nullptr);
    const WORD user = ::GetUserDefaultLangID();
    // Only Russian is taken over; a German user (1031), for example, gets English, 1033.
    EXPECT_EQ(pData->m_wLangID, user == 1049 ? 1049 : 1033);
    if (!expectation.empty())
    {
        EXPECT_EQ(pData->m_wLangID, std::atoi(expectation.c_str())) << "user language " << user;
    }
    EXPECT_EQ(pData->m_bOfficeXPStyle, 1);
    EXPECT_EQ(pData->GetCurrentLangID(), pData->m_wLangID);
}

TEST_F(Settings, DestroyWritesBothValuesOnce)
{
    CZeltGlobalData* pData = CZeltGlobalData::GetInstance();
    pData->SetCurrentLangID(1049);
    pData->m_bOfficeXPStyle = 0;
    EXPECT_EQ(ReadSetting("Language").type, 0u); // nothing is written before the save
    CZeltGlobalData::Destroy();
    EXPECT_EQ(CZeltGlobalData::m_pGlobalData, nullptr);

    const StoredValue language = ReadSetting("Language");
    EXPECT_EQ(language.type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(language.size, 4u);
    EXPECT_EQ(language.value, 1049u);
    const StoredValue flat = ReadSetting("OfficeXPStyle");
    EXPECT_EQ(flat.type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(flat.value, 0u);

    // A second Destroy finds no object and writes nothing.
    WriteSetting("Language", 7);
    CZeltGlobalData::Destroy();
    // Another save would have replaced the 7 with a language ID.
    EXPECT_EQ(ReadSetting("Language").value, 7u);
}

TEST_F(Settings, StoredValuesAreReadOnceAtCreation)
{
    // One bit above the 16-bit range: 0x10419 is cut to 0x419, which is 1049.
    WriteSetting("Language", 0x10419);
    WriteSetting("OfficeXPStyle", 0);
    CZeltGlobalData* pData = CZeltGlobalData::GetInstance();
    EXPECT_EQ(pData->m_wLangID, 0x419); // the low 16 bits
    EXPECT_EQ(pData->m_bOfficeXPStyle, 0);

    WriteSetting("Language", 1033);
    EXPECT_EQ(CZeltGlobalData::GetInstance(), pData);
    EXPECT_EQ(pData->m_wLangID, 0x419);
    // An explicit load with the application reads again.
    EXPECT_TRUE(pData->LoadFromRegistry(&m_app));
    EXPECT_EQ(pData->m_wLangID, 1033);
    EXPECT_EQ(pData->m_pApp, &m_app);
    EXPECT_STREQ(static_cast<LPCTSTR>(pData->m_strRegistryKey), TOOLKIT_TEST_COMPANY);
    EXPECT_STREQ(static_cast<LPCTSTR>(pData->m_strProfileName), TOOLKIT_TEST_APP);
}

TEST_F(Settings, WithoutARegistryKeyTheDefaultsHoldAndNothingIsWritten)
{
    WriteSetting("OfficeXPStyle", 0);
    CWinApp bare("Bare");
    CZeltGlobalData* pData = CZeltGlobalData::GetInstance();
    EXPECT_TRUE(pData->LoadFromRegistry(&bare));
    // The load succeeds but ignores the stored 0, as this application has no registry key.
    EXPECT_EQ(pData->m_bOfficeXPStyle, 1);
    pData->m_bOfficeXPStyle = 5;
    EXPECT_TRUE(pData->SaveToRegistry(&bare));
    EXPECT_EQ(ReadSetting("OfficeXPStyle").value, 0u);
    // The load left a pointer to the local application, which is gone by the time TearDown
    // destroys the settings.
    pData->m_pApp = nullptr;
}

TEST_F(Settings, SchemeAndItsRefresh)
{
    CZeltGlobalData* pData = CZeltGlobalData::GetInstance();
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    EXPECT_EQ(pData->m_clrBtnFace, face);
    EXPECT_EQ(pData->m_clrFixedBlue, RGB(0, 0, 255));
    // Halfway from face to highlight in integer steps: 240 and 255 give 240 + 15 / 2 = 247.
    EXPECT_EQ(GetRValue(pData->m_clrFaceMid), GetRValue(face) + (GetRValue(light) - GetRValue(face)) / 2);
    EXPECT_EQ(GetBValue(pData->m_clrFaceMid), GetBValue(face) + (GetBValue(light) - GetBValue(face)) / 2);
    // The border: face x 55 %, then the three factors (rounded).
    const int red = GetRValue(face) * 55 / 100;
    // A face value of 240 gives 132 after the integer division, then 132 * 0.879 + 0.5 = 116.5,
    // cut to 116.
    EXPECT_EQ(GetRValue(pData->m_clrXPBorder), static_cast<int>(red * 0.879 + 0.5));
    EXPECT_EQ(pData->GetPaletteManager()->GetPaletteCount(), 8);

    // The refresh sets the hot and pressed fills to fixed colours but must leave the checked fill
    // as it was.
    const COLORREF checked = pData->m_clrXPCheckedFill;
    pData->UpdateSysColors();
    EXPECT_EQ(pData->m_clrXPHotFill, RGB(182, 189, 210));
    EXPECT_EQ(pData->m_clrXPPressedFill, RGB(133, 146, 181));
    EXPECT_EQ(pData->m_clrXPCheckedFill, checked);
}
