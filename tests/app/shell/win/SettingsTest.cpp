// The application's settings in the registry: reading, writing at exit, the
// legend pane's stored visibility, the toolbar key, reset, "Extra" and the
// language libraries chosen by "Language".
#include "OrvantaApp.h"

#include "ShellWinSupport.h"

#include "FEMInterfaceOptionsExtraData.h"
#include "ZeltGlobalData.h"

#include <shlwapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the application's settings code against a real registry key and checks both the object's
// fields and the stored values. The free functions write and read the registry directly, each test
// calling them before LoadSettings to prepare values and after SaveSettings to inspect them. The
// fixture deletes this key before and after a test, so no stored value passes from one test to the
// next. The path has to agree with the two names the fixture gives the application, or both sides
// would work on different keys.
const char kSettings[] = "Software\\Halvern Software\\Orvanta\\Settings";

// Creates the key and missing parents in one call, so nested paths need no preparation. The suffix
// is appended as it stands: it is empty or begins with a backslash. The caller closes the handle.
HKEY OpenKey(const std::string& sub)
{
    HKEY key = nullptr;
    ::RegCreateKeyExA(HKEY_CURRENT_USER, (std::string(kSettings) + sub).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &key, nullptr);
    return key;
}

void SetDword(const std::string& sub, const char* name, DWORD value)
{
    HKEY key = OpenKey(sub);
    ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(key);
}

// Opens without creating, so reading cannot bring a key into being that a test expects to be
// absent. A missing key or value gives false.
bool ReadDword(const std::string& sub, const char* name, DWORD& value)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kSettings) + sub).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    // Passed in as the buffer's size: stored data longer than four bytes makes the query fail
    // instead of overrunning the value. The stored type is not looked at.
    DWORD size = sizeof value;
    const bool read = ::RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS;
    ::RegCloseKey(key);
    return read;
}

bool KeyExists(const std::string& sub)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kSettings) + sub).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

// The vector's length becomes the length of the stored value, which is what the size test varies.
void SetExtra(const std::vector<BYTE>& bytes)
{
    HKEY key = OpenKey("");
    ::RegSetValueExA(key, "Extra", 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
    ::RegCloseKey(key);
}

// A fresh "Settings" key and an application that reads it.
class Settings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettings);
        app.SetAppName("Orvanta");
        app.SetRegistryKey("Halvern Software");
    }
    void TearDown() override
    {
        // Also runs when a test loaded nothing or has already freed the libraries, so a repeated
        // call must do no harm. It also covers a test that stopped at a failed ASSERT.
        app.FreeLanguageLibraries();
        CZeltGlobalData::Destroy();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettings);
    }
    COrvantaApp app;
};

} // namespace

TEST_F(Settings, ReadsTheThreeSwitchesAndWritesThemBackWithTheToolkitsAtExit)
{
    SetDword("", "SplashScreen", 0);
    SetDword("", "LoadResults", 0);
    SetDword("", "Language", 1033);
    app.LoadSettings();
    EXPECT_EQ(app.m_nSplashScreen, 0);
    // SaveResults was not stored, and SetUp emptied the key, so 1 is the default.
    EXPECT_EQ(app.m_nSaveResults, 1);
    EXPECT_EQ(app.m_nLoadResults, 0);
    EXPECT_EQ(app.m_wLanguage, 1033);
    EXPECT_EQ(app.m_wNextLanguage, 1033);
    // Changes the next language alone. The 1049 expected in the registry shows that saving takes
    // this field and not m_wLanguage, which was loaded as 1033.
    app.m_wNextLanguage = 1049;
    app.SaveSettings();
    const struct
    {
        const char* name;
        DWORD value;
    } written[] = {{"SplashScreen", 0}, {"SaveResults", 1}, {"LoadResults", 0}, {"Language", 1049}, {"OfficeXPStyle", 1}};
    for (const auto& c : written)
    {
        // 99 is none of the expected values, so a failed read cannot look like a match.
        DWORD value = 99;
        EXPECT_TRUE(ReadDword("", c.name, value)) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST_F(Settings, ExitHidesTheLegendPaneAndDropsTheToolbarKey)
{
    SetDword("\\BCGPBaseControlBar-32074", "IsVisible", 1);
    // A second pane that keeps its 1, which shows that saving hides the legend pane and not all
    // panes.
    SetDword("\\BCGPBaseControlBar-32085", "IsVisible", 1);
    // The nested key matters: RegDeleteKey refuses a key that still has subkeys, so dropping the
    // toolbar key has to be recursive.
    SetDword("\\BCGToolBar-593980\\Nested", "Buttons", 7);
    app.LoadSettings();
    app.SaveSettings();
    DWORD legend = 99, output = 99;
    EXPECT_TRUE(ReadDword("\\BCGPBaseControlBar-32074", "IsVisible", legend));
    EXPECT_EQ(legend, 0u);
    EXPECT_TRUE(ReadDword("\\BCGPBaseControlBar-32085", "IsVisible", output));
    EXPECT_EQ(output, 1u);
    EXPECT_FALSE(KeyExists("\\BCGToolBar-593980"));
}

TEST_F(Settings, ResetDeletesEverySubkeyAndKeepsTheValues)
{
    SetDword("", "SplashScreen", 0);
    SetDword("\\BCGPBaseControlBar-32089\\Deeper\\Deepest", "IsVisible", 1);
    SetDword("\\BCGPBaseControlBar-32085", "IsVisible", 1);
    app.LoadSettings();
    app.ResetStoredSettings();
    // Saving after the reset is part of the check, because an ordinary exit writes the legend
    // pane's subkey and must not do so here.
    app.SaveSettings();
    EXPECT_FALSE(KeyExists("\\BCGPBaseControlBar-32089"));
    EXPECT_FALSE(KeyExists("\\BCGPBaseControlBar-32085"));
    DWORD splash = 99;
    EXPECT_TRUE(ReadDword("", "SplashScreen", splash));
    EXPECT_EQ(splash, 0u);
    HKEY key = OpenKey("");
    DWORD subkeys = 99;
    ::RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
    ::RegCloseKey(key);
    // The count also catches subkeys the test did not name, such as one written by the save.
    EXPECT_EQ(subkeys, 0u);
}

TEST_F(Settings, ExtraIsReadOnlyWhenItHasItsSize)
{
    CFEMInterfaceOptionsExtraData stored;
    stored.m_dwOptions = 0x11;
    std::vector<BYTE> valid;
    ASSERT_TRUE(stored.GetState(valid));
    ASSERT_EQ(valid.size(), 112u);
    std::vector<BYTE> longer = valid;
    longer.push_back(0);
    const struct
    {
        std::vector<BYTE> bytes;
        // 0 stands for a rejected value: the options object still exists but keeps its default.
        // The lengths tried are 112, 111, 113 and 4 bytes, and 112 alone is accepted.
        DWORD expected;
    } cases[] = {{valid, 0x11},
                 {std::vector<BYTE>(valid.begin(), valid.end() - 1), 0},
                 {longer, 0},
                 {std::vector<BYTE>(valid.begin(), valid.begin() + 4), 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bytes.size());
        SetExtra(c.bytes);
        app.CreateDefaultObjects();
        ASSERT_NE(app.m_pExtraOptions, nullptr);
        EXPECT_EQ(app.m_pExtraOptions->m_dwOptions, c.expected);
        // The rejected cases expect 0 and skip this, since their object holds defaults and not the
        // stored state.
        if (c.expected)
        {
            EXPECT_TRUE(*app.m_pExtraOptions == stored);
        }
        EXPECT_NE(app.m_pDefaultProjectProperties, nullptr);
        EXPECT_NE(app.m_pGeometryData, nullptr);
        // Ends the round so that the next CreateDefaultObjects starts from null pointers and reads
        // the newly stored bytes.
        app.DeleteDefaultObjects();
        EXPECT_EQ(app.m_pExtraOptions, nullptr);
    }
}

TEST_F(Settings, TheLanguageChoosesBothLanguageLibraries)
{
    const struct
    {
        // 1049 selects the Russian pair and 1033 the English one. 1031 has no pair of its own here
        // and falls back to English.
        DWORD language;
        const char* program;
        const char* library;
    } cases[] = {{1049, "OrvantaResRUS.dll", "PellwickResRUS.dll"},
                 {1033, "OrvantaResENG.dll", "PellwickResENG.dll"},
                 {1031, "OrvantaResENG.dll", "PellwickResENG.dll"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        // Clears the global data of the round before, so each language is loaded from the same
        // starting state.
        CZeltGlobalData::Destroy();
        SetDword("", "Language", c.language);
        app.LoadSettings();
        app.LoadLanguageLibraries();
        char name[MAX_PATH] = {};
        ASSERT_NE(app.m_hProgramResources, nullptr);
        ::GetModuleFileNameA(app.m_hProgramResources, name, MAX_PATH);
        // The module name comes back as a full path, so the file name is searched for within it.
        EXPECT_NE(std::string(name).find(c.program), std::string::npos) << name;
        EXPECT_EQ(AfxGetResourceHandle(), app.m_hProgramResources);
        ASSERT_NE(app.m_hLibraryResources, nullptr);
        ::GetModuleFileNameA(app.m_hLibraryResources, name, MAX_PATH);
        EXPECT_NE(std::string(name).find(c.library), std::string::npos) << name;
        app.FreeLanguageLibraries();
    }
}
