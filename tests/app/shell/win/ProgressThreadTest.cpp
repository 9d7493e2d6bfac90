// The progress window's thread watching a progress record: stage captions and
// percentages in the title, the item and iteration line, Cancel and Esc, the
// stored window position and the peak working set.
#include "ProgressWndThread.h"

#include "OrvantaApp.h"
#include "OrvantaResource.h"
#include "ShellWinSupport.h"

#include "FEMProgressLock.h"
#include "FEMSolverProgressData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace {

// Waits until the condition holds; false after a generous bound (a hung thread).
bool WaitUntil(const std::function<bool()>& condition)
{
    // Up to 20000 checks with a sleep of at least about 1 ms between them, so a hung thread costs
    // some 20 seconds or more, while a condition that already holds costs no sleep.
    for (int i = 0; i < 20000; ++i)
    {
        if (condition())
            return true;
        ::Sleep(1);
    }
    // One more check, for a condition that came true during the last sleep.
    return condition();
}

std::string WindowText(HWND wnd)
{
    // Zeroed, so a failed call gives an empty string. Texts over 511 characters are cut.
    char text[512] = {};
    ::GetWindowTextA(wnd, text, sizeof text);
    return text;
}

BOOL CALLBACK CollectTopLevel(HWND wnd, LPARAM param)
{
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(wnd);
    // TRUE goes on to the next window; FALSE would end the enumeration.
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND wnd, LPARAM param)
{
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(wnd);
    return TRUE;
}

// The progress window of a running thread and its controls in creation order:
// first text, second text, first bar, second bar, button.
struct ProgressWindow
{
    HWND wnd = nullptr;
    std::vector<HWND> children;

    // Takes the first visible top-level window of the thread and succeeds only when it has exactly
    // five controls. Until then it returns false, so it is meant to be called repeatedly while the
    // thread is still building its window.
    bool Find(HANDLE thread)
    {
        std::vector<HWND> windows;
        ::EnumThreadWindows(::GetThreadId(thread), CollectTopLevel, reinterpret_cast<LPARAM>(&windows));
        for (HWND candidate : windows)
            if (::IsWindowVisible(candidate))
            {
                wnd = candidate;
                // An earlier attempt may have collected some of the controls already; without this
                // they would be counted twice.
                children.clear();
                ::EnumChildWindows(wnd, CollectChild, reinterpret_cast<LPARAM>(&children));
                return children.size() == 5;
            }
        return false;
    }
    std::string Title() const { return WindowText(wnd); }
    std::string FirstText() const { return WindowText(children[0]); }
    std::string SecondText() const { return WindowText(children[1]); }
    HWND Button() const { return children[4]; }
};

// The test plays the solver and writes the record while the window's thread reads it, so both
// sides go through CFEMProgressLock as long as the thread runs. Each Start needs a Stop before the
// next Start, which overwrites the handle.
class ProgressThread : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        app.SetAppName("Orvanta");
        // Sends the application's profile values to the registry, where the position test writes
        // and reads them.
        app.SetRegistryKey("Halvern Software");
    }
    void TearDown() override { Stop(); }

    // Fills the record before the thread exists, so the window opens in the right mode: iteration
    // 0 means not adaptive, with Cancel disabled. The inner block releases the lock before the
    // thread starts. Current item, percentage and cancel flag keep their earlier values.
    void Start(int stage, int iteration, int count)
    {
        {
            CFEMProgressLock lock(&record);
            record.m_Stage = stage;
            record.m_Iteration = iteration;
            record.m_ItemCount = count;
        }
        thread = CProgressWndThread::Start(&record, &finish);
        ASSERT_NE(thread, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return window.Find(thread); }));
    }
    // Does nothing without a running thread, so TearDown may follow a test that has already
    // stopped it.
    void Stop()
    {
        if (!thread)
            return;
        // Tests read the record without the lock after this call, so it must not return before the
        // thread is done with the record.
        CProgressWndThread::Finish(thread, &finish);
        thread = nullptr;
    }
    // All four fields change under one lock, so the thread can't see a new stage with old numbers.
    // The item count is left alone.
    void Set(int stage, int item, int iteration, int percent)
    {
        CFEMProgressLock lock(&record);
        record.m_Stage = stage;
        record.m_CurrentItem = item;
        record.m_Iteration = iteration;
        record.m_Percent = percent;
    }
    int Cancelled()
    {
        CFEMProgressLock lock(&record);
        return record.m_Cancel;
    }

    EnglishResources resources;
    COrvantaApp app;
    CFEMSolverProgressData record;
    std::atomic<int> finish{0};
    HANDLE thread = nullptr;
    ProgressWindow window;
};

} // namespace

TEST_F(ProgressThread, ShowsEachStageWithItsPercentageAndOnlyTheLineBreakWhenNotAdaptive)
{
    Start(0, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return window.FirstText() == Text(IDS_SOLVE_STAGE0); }));
    EXPECT_EQ(window.SecondText(), "\n");
    EXPECT_EQ(window.Title(), Text(IDS_SOLVE_PROGRESS_TITLE));
    EXPECT_FALSE(::IsWindowEnabled(window.Button()));
    EXPECT_EQ(WindowText(window.Button()), Text(IDS_SOLVE_PROGRESS_CANCEL));
    EXPECT_TRUE(::GetWindowLongPtr(window.wnd, GWL_EXSTYLE) & WS_EX_TOPMOST);

    // Each case sets m_Percent to 0, so the expected percentages follow from the stage alone:
    // stage 3 shows 80. Stage 9 has no caption and shows an empty text with 0 %.
    const struct
    {
        int stage;
        const char* percent;
        UINT caption;
    } stages[] = {{1, "10", IDS_SOLVE_STAGE1}, {2, "20", IDS_SOLVE_STAGE2}, {3, "80", IDS_SOLVE_STAGE3},
                  {4, "90", IDS_SOLVE_STAGE4}, {5, "95", IDS_SOLVE_STAGE5}, {6, "100", IDS_SOLVE_STAGE6},
                  {7, "100", IDS_SOLVE_STAGE7}, {9, "0", 0}};
    for (const auto& s : stages)
    {
        SCOPED_TRACE(s.stage);
        Set(s.stage, 0, 0, 0);
        const std::string title = Text(IDS_SOLVE_PROGRESS_TITLE) + " [" + s.percent + "%]";
        const std::string caption = s.caption ? Text(s.caption) : "";
        // Only the caption is waited for. The title is then compared at once, so it must already
        // be up to date when the caption changes.
        EXPECT_TRUE(WaitUntil([&] { return window.FirstText() == caption; }));
        if (s.stage != 7) // 100 % again: the title stays
        {
            EXPECT_EQ(window.Title(), title);
        }
    }
    Stop();
    EXPECT_GT(record.m_PeakMemory, 0);
}

TEST_F(ProgressThread, CancelAndEscSetTheCancelFlagOnlyWithoutItems)
{
    // The last case differs from the first only in its item count: the same click must then leave
    // the flag at 0.
    const struct
    {
        const char* name;
        UINT key;   // 0: the button
        int count;
        int expected;
    } cases[] = {{"button", 0, 0, 1},
                 {"esc character", WM_CHAR, 0, 1},
                 {"esc key", WM_KEYDOWN, 0, 1},
                 {"button with items", 0, 3, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            // The record outlives each case, so a flag set by the one before would otherwise pass
            // for this one.
            CFEMProgressLock lock(&record);
            record.m_Cancel = 0;
            record.m_CurrentItem = 0;
        }
        Start(1, 1, 0);
        EXPECT_TRUE(::IsWindowEnabled(window.Button()));
        // The items arrive after the window has opened with its button enabled. Waiting for the
        // item line makes sure the thread has seen them before the click.
        if (c.count)
        {
            {
                CFEMProgressLock lock(&record);
                record.m_ItemCount = c.count;
                record.m_CurrentItem = 1;
            }
            const std::string line = "Item 1 of 3\n" + std::string("Iteration 1");
            EXPECT_TRUE(WaitUntil([&] { return window.SecondText() == line; })) << window.SecondText();
        }
        if (c.key)
            ::PostMessageA(window.wnd, c.key, VK_ESCAPE, 0);
        else
            ::PostMessageA(window.Button(), BM_CLICK, 0, 0);
        // Without an expected cancel there is no change to wait for, so the flag is only read
        // after Stop.
        if (c.expected)
        {
            EXPECT_TRUE(WaitUntil([&] { return Cancelled() == 1; }));
        }
        Stop();
        EXPECT_EQ(record.m_Cancel, c.expected);
    }
}

TEST_F(ProgressThread, TakesTheKeyboardOnlyWhenItCanCancel)
{
    // Adaptive: the window comes to the front with the keyboard, so a key pressed while the
    // main thread computes reaches it.
    Start(1, 1, 0);
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == window.wnd; }));
    Stop();

    // Not adaptive: it stays behind what the user works with.
    Start(1, 0, 0);
    // A caption shows that the thread has processed the record, so the foreground check doesn't
    // run too early.
    EXPECT_TRUE(WaitUntil([&] { return !window.FirstText().empty(); }));
    EXPECT_NE(::GetForegroundWindow(), window.wnd);
    EXPECT_FALSE(::IsWindowEnabled(window.Button()));
}

TEST_F(ProgressThread, StoredPositionIsUsedAgainAndOneOffTheScreenCentres)
{
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    // One unusable coordinate is enough to centre the window: {30, -2} has a usable x and is still
    // centred.
    const struct
    {
        int x, y;
        bool centred;
    } cases[] = {{-1, -1, true}, {40, 50, false}, {screenWidth + 5, 10, true}, {30, -2, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.x);
        app.WriteProfileInt("Settings", "X", c.x);
        app.WriteProfileInt("Settings", "Y", c.y);
        Start(0, 0, 0);
        RECT rect = {};
        ::GetWindowRect(window.wnd, &rect);
        if (c.centred)
        {
            // Whole pixels, rounded down: on a screen 1920 wide, a window of 401 gives 1519 / 2 =
            // 759.
            EXPECT_EQ(rect.left, (screenWidth - (rect.right - rect.left)) / 2);
        }
        else
        {
            EXPECT_EQ(rect.left, c.x);
            EXPECT_EQ(rect.top, c.y);
        }
        Stop();
        // Closing stores where the window was.
        EXPECT_EQ(static_cast<int>(app.GetProfileInt("Settings", "X", -7)), rect.left);
        // The default -7 is none of the table's values and would show that nothing was stored. The
        // cast brings back the sign, as the call returns an unsigned number.
        EXPECT_EQ(static_cast<int>(app.GetProfileInt("Settings", "Y", -7)), rect.top);
    }
}

TEST_F(ProgressThread, WithoutARecordTheThreadEndsAtOnce)
{
    // The handle is kept out of the fixture's thread member, so TearDown doesn't know it and the
    // test has to finish it itself.
    HANDLE handle = CProgressWndThread::Start(nullptr, &finish);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(::WaitForSingleObject(handle, 20000), WAIT_OBJECT_0);
    // The thread has set the flag by itself, before Finish is called.
    EXPECT_EQ(finish.load(), 1);
    CProgressWndThread::Finish(handle, &finish);
}
