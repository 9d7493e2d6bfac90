// The application's message boxes: the warning icon when none was given, the
// program's caption and the language library's button texts.
#include "OrvantaApp.h"

#include "OrvantaResource.h"
#include "ShellWinSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

// What the watcher thread saw of one message box. The button texts are indexed by control id, and
// eight slots are enough because the highest id used, IDNO, is 7. A slot stays empty when the box
// has no such button.
struct SeenBox
{
    std::string caption;
    std::string text;
    std::string buttons[8];
    bool icon = false;
};

// Enumeration callback that stores the first visible window of the system's dialog class and
// returns FALSE to end the search. Checking visibility avoids taking a box that is still being set
// up.
BOOL CALLBACK FindBox(HWND window, LPARAM lParam)
{
    char name[32] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "#32770" && ::IsWindowVisible(window))
    {
        *reinterpret_cast<HWND*>(lParam) = window;
        return FALSE;
    }
    return TRUE;
}

// Waits for the thread's message box, reads it and answers with one button.
void AnswerBox(DWORD thread, int answer, SeenBox& seen, std::atomic<bool>& done)
{
    // Tries 400 times with 25 ms between them, about ten seconds, and ends early when done is set.
    for (int i = 0; i < 400 && !done; ++i)
    {
        HWND box = nullptr;
        ::EnumThreadWindows(thread, FindBox, reinterpret_cast<LPARAM>(&box));
        if (box)
        {
            char text[256] = {};
            ::GetWindowTextA(box, text, sizeof text);
            seen.caption = text;
            const int ids[] = {IDOK, IDCANCEL, IDYES, IDNO};
            // Only the buttons the box really has are found; the slots of the others stay empty.
            for (int id : ids)
                if (HWND button = ::GetDlgItem(box, id))
                {
                    ::GetWindowTextA(button, text, sizeof text);
                    seen.buttons[id] = text;
                }
            // The static that shows the icon (its id differs between systems).
            for (int id : {20, 1088})
                if (::SendDlgItemMessageA(box, id, STM_GETICON, 0, 0) != 0)
                    seen.icon = true;
            ::PostMessageA(box, WM_COMMAND, answer, 0);
            done = true;
            return;
        }
        ::Sleep(25);
    }
}

int ShowAndAnswer(UINT nType, int answer, SeenBox& seen)
{
    std::atomic<bool> done(false);
    // The message box blocks this thread until it is answered, so a second thread has to be
    // running before it opens. The references to locals stay valid because the thread is joined
    // before the function returns.
    std::thread watcher(AnswerBox, ::GetCurrentThreadId(), answer, std::ref(seen), std::ref(done));
    const int result = AfxMessageBox("Question", nType);
    // Ends the watcher's wait when no box appeared. After the join nothing else writes to seen, so
    // the caller can read it without a lock.
    done = true;
    watcher.join();
    return result;
}

} // namespace

TEST(ProgramMessageBox, RelabelsItsButtonsAndAddsTheWarningIcon)
{
    EnglishResources resources;
    ASSERT_TRUE(resources.Loaded());
    // AfxMessageBox passes through the application object, so one must exist for its icon, caption
    // and button handling to take part.
    COrvantaApp app;
    app.SetAppName("Orvanta");
    {
        SeenBox seen;
        // The returned answer also shows that the box was closed by the chosen button.
        EXPECT_EQ(ShowAndAnswer(MB_YESNO, IDNO, seen), IDNO);
        EXPECT_EQ(seen.caption, "Orvanta");
        EXPECT_EQ(seen.buttons[IDYES], Text(IDS_BUTTON_YES));
        EXPECT_EQ(seen.buttons[IDNO], Text(IDS_BUTTON_NO));
        EXPECT_TRUE(seen.icon);
    }
    {
        SeenBox seen;
        EXPECT_EQ(ShowAndAnswer(MB_OKCANCEL, IDCANCEL, seen), IDCANCEL);
        EXPECT_EQ(seen.buttons[IDOK], Text(IDS_BUTTON_OK));
        EXPECT_EQ(seen.buttons[IDCANCEL], Text(IDS_BUTTON_CANCEL));
    }
    {
        SeenBox seen;
        EXPECT_EQ(ShowAndAnswer(MB_OK, IDOK, seen), IDOK);
        EXPECT_EQ(seen.buttons[IDOK], Text(IDS_BUTTON_OK));
    }
    {
        // Retry/Cancel keeps no icon; Cancel is relabelled.
        SeenBox seen;
        EXPECT_EQ(ShowAndAnswer(MB_RETRYCANCEL, IDCANCEL, seen), IDCANCEL);
        EXPECT_FALSE(seen.icon);
        EXPECT_EQ(seen.buttons[IDCANCEL], Text(IDS_BUTTON_CANCEL));
    }
}
