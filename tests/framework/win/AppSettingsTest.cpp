// Settings of the application in the registry (integers, strings, binary values),
// the recent-file list and the wait cursor count.
#include "WinTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Deletes the subkeys first by recursion, because RegDeleteKeyA refuses a key that still has some.
// A key that cannot be opened, for instance because it does not exist, is skipped silently.
void DeleteKeyTree(HKEY parent, const char* name)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return;
    // Room for the longest key name Windows allows, 255 characters, and the terminating null.
    char child[256];
    DWORD length = sizeof child;
    // The index stays 0 because each deletion moves the next subkey to the front; counting up
    // would skip every other one. The loop relies on the deletion succeeding, otherwise it would
    // meet the same child again.
    while (::RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS)
    {
        DeleteKeyTree(key, child);
        // The call replaced the buffer size with the length of the name found. Without the reset,
        // a longer name next would not fit and would end the loop early.
        length = sizeof child;
    }
    ::RegCloseKey(key);
    ::RegDeleteKeyA(parent, name);
}

// Gives each test an application whose settings lie under a company key of the test's own. The
// process number in the key keeps test programs that run side by side apart, and TearDown removes
// the whole branch from HKEY_CURRENT_USER.
class SettingsApp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wsprintfA(company, "OrvFrameTest-%lu", ::GetCurrentProcessId());
        app.SetRegistryKey(company);
    }
    void TearDown() override
    {
        char key[128];
        wsprintfA(key, "Software\\%s", company);
        DeleteKeyTree(HKEY_CURRENT_USER, key);
    }
    TestApp app;
    char company[64];
};

} // namespace

TEST_F(SettingsApp, KeepsValuesUnderCompanyApplicationAndSection)
{
    EXPECT_STREQ(app.m_pszProfileName, "FrameTest");
    EXPECT_EQ(app.GetProfileInt("Settings", "Missing", 17), 17u);
    EXPECT_TRUE(app.WriteProfileInt("Settings", "SplashScreen", 0));
    // The default of 1 differs from the stored 0, so a zero that was written is told apart from a
    // missing value.
    EXPECT_EQ(app.GetProfileInt("Settings", "SplashScreen", 1), 0u);
    EXPECT_TRUE(app.WriteProfileInt("Settings", "Language", 0x10419));
    // The value needs more than 16 bits, so a store that cut it to a short would be noticed.
    EXPECT_EQ(app.GetProfileInt("Settings", "Language", 0), 0x10419u);

    char key[128];
    wsprintfA(key, "Software\\%s\\FrameTest\\Settings", company);
    HKEY section = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_ALL_ACCESS, &section), ERROR_SUCCESS);
    DWORD value = 0, type = 0, size = sizeof value;
    // Reads past the framework to show that the value really lies under this key path and has the
    // type REG_DWORD.
    ASSERT_EQ(::RegQueryValueExA(section, "SplashScreen", nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    // A value of another type reads as the default.
    ::RegSetValueExA(section, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>("12"), 3);
    ::RegCloseKey(section);
    EXPECT_EQ(app.GetProfileInt("Settings", "Text", 5), 5u);

    EXPECT_TRUE(app.WriteProfileString("Recent", "Name", "value"));
    EXPECT_STREQ(app.GetProfileString("Recent", "Name"), "value");
    EXPECT_STREQ(app.GetProfileString("Recent", "Other", "fallback"), "fallback");
    // Writing a null pointer removes the value, so the next read falls back to its default.
    EXPECT_TRUE(app.WriteProfileString("Recent", "Name", nullptr));
    EXPECT_STREQ(app.GetProfileString("Recent", "Name", "gone"), "gone");
}

TEST_F(SettingsApp, BinaryValuesRoundTripAndAnAbsentValueGivesNothing)
{
    BYTE stored[112];
    // The pattern wraps at 256, so i = 37 stores 3. It includes a zero byte at the start and bytes
    // above 127, which storage as text would spoil.
    for (int i = 0; i < 112; ++i)
        stored[i] = static_cast<BYTE>(i * 7);
    EXPECT_TRUE(app.WriteProfileBinary("Settings", "Extra", stored, sizeof stored));
    LPBYTE data = nullptr;
    UINT bytes = 0;
    ASSERT_TRUE(app.GetProfileBinary("Settings", "Extra", &data, &bytes));
    ASSERT_EQ(bytes, 112u);
    EXPECT_EQ(memcmp(data, stored, bytes), 0);
    // GetProfileBinary allocates the buffer with new[] and leaves it to the caller to free.
    delete[] data;
    EXPECT_FALSE(app.GetProfileBinary("Settings", "Absent", &data, &bytes));
    // The pointer still held the freed buffer before the call, so null here shows that a failed
    // read clears both outputs.
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(bytes, 0u);
}

TEST_F(SettingsApp, RecentFilesKeepTheNewestFirstAndSurviveARestart)
{
    app.LoadStdProfileSettings(3);
    ASSERT_NE(app.m_pRecentFileList, nullptr);
    // The list holds three. After a, b and c, the path A.ORX matches a without regard to case and
    // moves to the front in its new spelling, giving A, c, b. Then d pushes out b, which leaves d,
    // A, c.
    for (const char* path : {"C:\\a.orx", "C:\\b.orx", "C:\\c.orx", "C:\\A.ORX", "C:\\d.orx"})
        app.AddToRecentFileList(path);
    CRecentFileList& list = *app.m_pRecentFileList;
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_STREQ(list[0], "C:\\d.orx");
    EXPECT_STREQ(list[1], "C:\\A.ORX");
    EXPECT_STREQ(list[2], "C:\\c.orx");
    app.SaveStdProfileSettings();

    // Loading again takes the saved list from the registry, as a new start of the program would.
    app.LoadStdProfileSettings(3);
    ASSERT_EQ(app.m_pRecentFileList->GetCount(), 3);
    EXPECT_STREQ((*app.m_pRecentFileList)[0], "C:\\d.orx");
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File3"), "C:\\c.orx");
}

// The cursors are not told which application to use, yet they count on this one, so it has to
// exist before the first of them and outlive the last.
TEST(WaitCursor, NestsAndRestores)
{
    TestApp app;
    {
        CWaitCursor outer;
        EXPECT_EQ(app.m_nWaitCursorCount, 1);
        {
            CWaitCursor inner;
            EXPECT_EQ(app.m_nWaitCursorCount, 2);
        }
        EXPECT_EQ(app.m_nWaitCursorCount, 1);
        // Direct calls share the counter with the cursor objects, so a balanced pair leaves the
        // count of the outer cursor alone.
        app.BeginWaitCursor();
        app.EndWaitCursor();
        EXPECT_EQ(app.m_nWaitCursorCount, 1);
    }
    EXPECT_EQ(app.m_nWaitCursorCount, 0);
    app.EndWaitCursor(); // one end too many changes nothing
    EXPECT_EQ(app.m_nWaitCursorCount, 0);
}
