// The program starts, shows its main window and exits cleanly when it is closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Starts the program from the test's own folder, waits for its main window, closes it and checks
// the exit code. The search state travels through EnumWindows as an LPARAM: the test sets the
// process id and the callback sets the window it finds. The test has to poll, because
// CreateProcess returns before the window exists.
struct Search
{
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindVisibleTopLevel(HWND window, LPARAM lParam)
{
    Search* search = reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // GetParent also returns the owner of an owned popup, so dialogs that belong to another window
    // are passed over.
    if (owner == search->process && IsWindowVisible(window) && !GetParent(window))
    {
        char title[256] = {};
        GetWindowTextA(window, title, sizeof title);
        if (std::string(title).find("Orvanta") != std::string::npos)
        {
            search->found = window;
            return FALSE;
        }
    }
    return TRUE;
}

} // namespace

TEST(Program, ShowsMainWindowAndExitsCleanlyOnClose)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder(self);
    folder = folder.substr(0, folder.find_last_of("\\/") + 1);
    // The quotes keep a folder name with blanks in one piece.
    std::string command = "\"" + folder + "Orvanta.exe\"";

    // No splash window: the main window is the first thing shown.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Halvern Software\\Orvanta\\Settings", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD off = 0;
    RegSetValueExA(key, "SplashScreen", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&off), sizeof off);
    RegCloseKey(key);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                               &startup, &process));

    // The first window of a fresh Wine session also starts the desktop, which can take a while.
    Search search = {process.dwProcessId, nullptr};
    // Up to 600 rounds with pauses of 50 ms, so at least 30 seconds before giving up.
    for (int i = 0; i < 600 && !search.found; ++i) {
        EnumWindows(FindVisibleTopLevel, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(50);
    }
    ASSERT_NE(search.found, nullptr) << "main window did not appear";
    char title[128] = {};
    GetWindowTextA(search.found, title, sizeof title);
    EXPECT_NE(std::string(title).find("Orvanta"), std::string::npos) << title;

    PostMessageA(search.found, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0);
    // Starts at a value other than 0, so a failed query cannot pass for a clean exit.
    DWORD code = 99;
    GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}
