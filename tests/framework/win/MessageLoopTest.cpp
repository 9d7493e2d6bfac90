// The message loop: idle passes and their counts, the pre-translation walk with
// accelerators, modal loops kicked while idle, and a second user-interface thread.
#include "WinTestSupport.h"

#include "wnd/HandleMap.h"

#include <gtest/gtest.h>

namespace {

const UINT ID_ACCEL = 3000;

class IdleProbe : public CWnd
{
public:
    int idleUpdates = 0;

protected:
    LRESULT OnIdleUpdate(WPARAM, LPARAM) { ++idleUpdates; return 0; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(IdleProbe, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

class IdleApp : public TestApp
{
public:
    std::vector<LONG> counts;
    // Starts at a value other than 0, so the final 0 shows that the cleanup pass was reached.
    size_t temporariesAfterCleanup = 99;
    // The base class does its idle work first, so the number of temporary wrappers is read after
    // its cleanup. The first round leaves two counts and posts a message, which starts a new round
    // at 0; the second leaves four and quits with code 5.
    BOOL OnIdle(LONG lCount) override
    {
        counts.push_back(lCount);
        const BOOL more = CWinApp::OnIdle(lCount);
        if (lCount == 1)
        {
            temporariesAfterCleanup = AfxGetThreadState()->m_pmapHWND->GetTemporaryCount();
            if (counts.size() < 4)
                m_pMainWnd->PostMessage(WM_USER);
            else
                ::PostQuitMessage(5);
        }
        return more;
    }
};

class KeyChild : public CWnd
{
public:
    // Points at the frame's own list, so both windows write to one trace and their order can be
    // compared.
    std::vector<std::string>* trace = nullptr;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
        {
            trace->push_back("child");
            // Claiming F6 here ends the walk, so the frame never sees that key.
            if (pMsg->wParam == VK_F6)
                return TRUE;
        }
        return CWnd::PreTranslateMessage(pMsg);
    }
};

class AcceleratorFrame : public CWnd
{
public:
    std::vector<std::string> trace;
    HACCEL accelerators = nullptr;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            trace.push_back("frame");
        // TranslateAcceleratorA sends the command before it returns, so "command" directly follows
        // "frame" in the trace. For a key without an accelerator it returns 0 and the message is
        // dispatched normally.
        if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && accelerators)
            return ::TranslateAcceleratorA(m_hWnd, accelerators, pMsg);
        return FALSE;
    }

protected:
    void OnAccelerator() { trace.push_back("command"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AcceleratorFrame, CWnd)
    ON_COMMAND(ID_ACCEL, OnAccelerator)
END_MESSAGE_MAP()

class ModalProbe : public CWnd
{
public:
    std::vector<LPARAM> kicks;
    bool posted = false;

protected:
    // Kick 0 posts a message, which restarts the idle count, so the sequence is 0, 0, 1, 2. At 2
    // the loop is ended with the result 7.
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam)
    {
        EXPECT_EQ(wParam, static_cast<WPARAM>(MSGF_DIALOGBOX));
        kicks.push_back(lParam);
        // Only the first kick may post; posting on each one would keep restarting the count and it
        // would never reach 2.
        if (!posted)
        {
            posted = true;
            PostMessage(WM_USER);
        }
        if (lParam >= 2)
        {
            EndModalLoop(7);
            return FALSE;
        }
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ModalProbe, CWnd)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

struct ThreadRecord
{
    // Both events are made and closed by the test. The record lives on the test's stack and the
    // thread writes to it until its object is destroyed, so the test must wait for the thread to
    // end before it returns.
    HANDLE ready;
    HANDLE answered;
    HWND window = nullptr;
    DWORD windowThread = 0;
    int exitCalls = 0;
    bool destroyed = false;
};

class ThreadWnd : public CWnd
{
public:
    ThreadRecord* record = nullptr;

protected:
    LRESULT OnPing(WPARAM, LPARAM) { ::SetEvent(record->answered); return 0; }
    // The window is created with new and nothing else deletes it, so it deletes itself once its
    // handle is gone.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ThreadWnd, CWnd)
    ON_MESSAGE(WM_USER + 5, OnPing)
END_MESSAGE_MAP()

class UiThread : public CWinThread
{
    // Lets the thread object be created from its runtime class, which is all that AfxBeginThread
    // is given.
    DECLARE_DYNCREATE(UiThread)
public:
    ThreadRecord* record = nullptr;
    // Uses the record without a null check, so the record has to be set before the thread is
    // resumed.
    ~UiThread() override { record->destroyed = true; }
    // Runs on the new thread, which therefore owns the window. The ready event is set last,
    // because the waiting test reads the window handle and thread id as soon as it fires.
    BOOL InitInstance() override
    {
        ThreadWnd* wnd = new ThreadWnd;
        wnd->record = record;
        if (!wnd->CreateEx(0, nullptr, "thread window", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr))
            return FALSE;
        m_pMainWnd = wnd;
        record->window = wnd->m_hWnd;
        record->windowThread = ::GetWindowThreadProcessId(wnd->m_hWnd, nullptr);
        ::SetEvent(record->ready);
        return TRUE;
    }
    int ExitInstance() override
    {
        ++record->exitCalls;
        // The value returned here becomes the exit code of the thread.
        return 11;
    }
};

IMPLEMENT_DYNCREATE(UiThread, CWinThread)

} // namespace

TEST(MessageLoop, IdlePassesCountFromZeroAfterEachMessage)
{
    IdleApp app;
    IdleProbe main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 120, 80, nullptr, nullptr));
    IdleProbe child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, CRect(0, 0, 20, 20), &main, 1));
    app.m_pMainWnd = &main;
    // This window was not created through the framework, so FromHandle has to make a temporary
    // wrapper for it, which gives the idle cleanup something to remove.
    HWND foreign = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    CWnd::FromHandle(foreign);
    PumpWaiting();

    EXPECT_EQ(app.Run(), 5);
    // Two rounds of two passes. Each window was updated twice, once per round and not once per
    // pass.
    EXPECT_EQ(app.counts, (std::vector<LONG>{0, 1, 0, 1}));
    EXPECT_EQ(main.idleUpdates, 2);
    EXPECT_EQ(child.idleUpdates, 2);
    EXPECT_EQ(app.temporariesAfterCleanup, 0u);
    app.m_pMainWnd = nullptr;
    ::DestroyWindow(foreign);
    main.DestroyWindow();
}

TEST(MessageLoop, PreTranslationWalksFromTheFocusUpToTheFrame)
{
    TestApp app;
    AcceleratorFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, 0, 0, 120, 80, nullptr, nullptr));
    KeyChild child;
    child.trace = &frame.trace;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, CRect(0, 0, 20, 20), &frame, 1));
    ACCEL accel = {FVIRTKEY, VK_F5, static_cast<WORD>(ID_ACCEL)};
    frame.accelerators = ::CreateAcceleratorTableA(&accel, 1);
    app.m_pMainWnd = &frame;
    PumpWaiting();

    // F5 has an accelerator and passes both windows before its command; F6 is stopped by the
    // child; F7 passes both and triggers nothing.
    const struct { WPARAM key; std::vector<std::string> expected; } cases[] = {
        {VK_F5, {"child", "frame", "command"}},
        {VK_F6, {"child"}},
        {VK_F7, {"child", "frame"}},
    };
    for (const auto& c : cases)
    {
        frame.trace.clear();
        ::PostMessageA(child.m_hWnd, WM_KEYDOWN, c.key, 1);
        ::PostMessageA(child.m_hWnd, WM_NULL, 0, 0);
        // Two messages were posted, the key and a WM_NULL, and there is one pump call for each. A
        // false result would mean that the loop was asked to quit.
        ASSERT_TRUE(app.PumpMessage());
        ASSERT_TRUE(app.PumpMessage());
        EXPECT_EQ(frame.trace, c.expected) << c.key;
    }
    ::DestroyAcceleratorTable(frame.accelerators);
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
    PumpWaiting();
}

TEST(MessageLoop, ModalLoopSendsKickIdleWhileWaiting)
{
    ModalProbe wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "modal", WS_OVERLAPPEDWINDOW, 0, 0, 120, 80, nullptr, nullptr));
    PumpWaiting();
    EXPECT_EQ(wnd.RunModalLoop(), 7);
    EXPECT_EQ(wnd.kicks, (std::vector<LPARAM>{0, 0, 1, 2}));
    // Both loop flags must be cleared on the way out, whatever ended the loop.
    EXPECT_FALSE(wnd.m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL));
    wnd.DestroyWindow();
}

TEST(MessageLoop, UserInterfaceThreadRunsItsOwnWindowAndEnds)
{
    ThreadRecord record;
    // Manual-reset events stay signalled, so it does not matter whether the thread sets one before
    // the test starts to wait.
    record.ready = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    record.answered = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Started suspended, so that the record can be set before InitInstance uses it.
    UiThread* thread = static_cast<UiThread*>(AfxBeginThread(RUNTIME_CLASS(UiThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
    ASSERT_NE(thread, nullptr);
    thread->record = &record;
    HANDLE handle = nullptr;
    // The thread object is destroyed as the thread ends, so the test needs its own handle to wait
    // on and to read the exit code from. The thread id is copied out for the same reason.
    ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), thread->m_hThread, ::GetCurrentProcess(), &handle, SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, 0));
    const DWORD threadId = thread->m_nThreadID;
    thread->ResumeThread();

    // This thread stays busy (it does not pump) while the other one answers.
    ASSERT_EQ(::WaitForSingleObject(record.ready, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(record.windowThread, threadId);
    ::PostMessageA(record.window, WM_USER + 5, 0, 0);
    EXPECT_EQ(::WaitForSingleObject(record.answered, 10000), WAIT_OBJECT_0);
    ::PostMessageA(record.window, WM_CLOSE, 0, 0);
    // Closing the main window ends the thread's loop. After this wait no other thread touches the
    // record, so its fields can be read without a lock.
    ASSERT_EQ(::WaitForSingleObject(handle, 10000), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    ::GetExitCodeThread(handle, &exitCode);
    EXPECT_EQ(exitCode, 11u);
    EXPECT_EQ(record.exitCalls, 1);
    EXPECT_TRUE(record.destroyed);
    EXPECT_FALSE(::IsWindow(record.window));
    ::CloseHandle(handle);
    ::CloseHandle(record.ready);
    ::CloseHandle(record.answered);
}
