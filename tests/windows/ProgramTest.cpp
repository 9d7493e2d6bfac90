// The program starts, shows its main window and exits cleanly when it is closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

TEST(Program, ShowsMainWindowAndExitsCleanlyOnClose)
{
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string folder(self);
    folder = folder.substr(0, folder.find_last_of("\\/") + 1);
    std::string command = "\"" + folder + "Orvanta.exe\"";

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                               &startup, &process));

    // The first window of a fresh Wine session also starts the desktop, which can take a while.
    HWND window = nullptr;
    for (int i = 0; i < 600 && !(window && IsWindowVisible(window)); ++i) {
        window = FindWindowA("OrvantaMainWindow", nullptr);
        if (!(window && IsWindowVisible(window)))
            Sleep(50);
    }
    ASSERT_NE(window, nullptr) << "main window did not appear";
    EXPECT_TRUE(IsWindowVisible(window));
    char title[128] = {};
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ(title, "Orvanta");

    PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0);
    DWORD code = 99;
    GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}
