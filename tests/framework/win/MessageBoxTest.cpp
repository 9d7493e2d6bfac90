// The message-box funnel: caption, icon and owner of every box, boxes by id,
// the application's own routine, and exceptions reported by the window barrier.
#include "WinTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class CountingApp : public TestApp
{
public:
    int boxes = 0;
    // Counts the call and then hands it on unchanged, so the default caption and icon rules still
    // apply.
    int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt) override
    {
        ++boxes;
        return CWinApp::DoMessageBox(lpszPrompt, nType, nIDPrompt);
    }
};

class ThrowingWnd : public CWnd
{
public:
    // OnFine returns the incremented value, so an answer of 1 means the message arrived for the
    // first time.
    int handled = 0;
    // Read in OnCreate while CreateEx is still running, so it must be set before that call.
    bool failCreate = false;

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        if (failCreate)
            throw std::runtime_error("creation refused");
        return CWnd::OnCreate(cs);
    }
    // The three throwing handlers cover the three cases of the barrier: a framework exception
    // thrown by pointer, a standard exception with a text, and a value that is neither.
    LRESULT OnFrameworkException(WPARAM, LPARAM) { throw new CUserException; }
    LRESULT OnStandardException(WPARAM, LPARAM) { throw std::runtime_error("bad state"); }
    LRESULT OnOtherException(WPARAM, LPARAM) { throw 42; }
    LRESULT OnFine(WPARAM, LPARAM) { return ++handled; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ThrowingWnd, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_USER + 1, OnFrameworkException)
    ON_MESSAGE(WM_USER + 2, OnStandardException)
    ON_MESSAGE(WM_USER + 3, OnOtherException)
    ON_MESSAGE(WM_USER + 4, OnFine)
END_MESSAGE_MAP()

// A main window that keeps the help context of its prompts.
class PromptOwner : public CWnd
{
public:
    DWORD context = 7;

protected:
    // Hands out the address of the field, not its value, so the prompting code can change the
    // context and put it back.
    LRESULT OnHelpPromptAddr(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(&context); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PromptOwner, CWnd)
    ON_MESSAGE(WM_HELPPROMPTADDR, OnHelpPromptAddr)
END_MESSAGE_MAP()

DWORD* g_context = nullptr;
// The seam takes a plain function that cannot capture anything, so the test passes its objects and
// gets its readings through these globals.
CWinApp* g_app = nullptr;
DWORD g_contextSeen = 0;
int g_modelessSeen = 0;

// Runs in place of the box, the only moment when the temporary context and the disabled count can
// be seen.
int RecordContext(HWND, LPCSTR, LPCSTR, UINT)
{
    g_contextSeen = *g_context;
    g_modelessSeen = g_app->m_nModelessDisabled;
    return IDOK;
}

} // namespace

TEST(MessageBoxFunnel, SetsTheOwnersHelpContextAndDisablesModelessWindowsMeanwhile)
{
    TestApp app;
    PromptOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
    app.m_pMainWnd = &owner;
    g_context = &owner.context;
    g_app = &app;
    // The seam is shared by the whole program, so the previous one is kept and put back right
    // after the call.
    AFX_MESSAGEBOX_SEAM previous = AfxSetMessageBoxSeam(RecordContext);
    AfxMessageBox("with help", MB_OK, 0x25);
    AfxSetMessageBoxSeam(previous);
    // While the box is up the context is the prompt base plus the help id 0x25; afterwards the
    // owner has its 7 back and the disabled count falls from 1 to 0.
    EXPECT_EQ(g_contextSeen, HID_BASE_PROMPT + 0x25);
    EXPECT_EQ(g_modelessSeen, 1);
    EXPECT_EQ(owner.context, 7u);
    EXPECT_EQ(app.m_nModelessDisabled, 0);
    // Cleared before the window goes, so the application does not keep pointing at a destroyed
    // main window.
    app.m_pMainWnd = nullptr;
    owner.DestroyWindow();
    PumpWaiting();
}

TEST(MessageBoxFunnel, GivesCaptionAndWarningIconToBoxesWithoutOne)
{
    CountingApp app;
    MessageBoxCapture capture(IDYES);
    // The default icon depends on the buttons: OK, OK/Cancel and the two Yes/No sets get the
    // exclamation mark, Retry/Cancel and Abort/Retry/Ignore get none. A type that already names an
    // icon passes unchanged.
    const struct { UINT type; UINT shown; } cases[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
        {MB_YESNO, MB_YESNO | MB_ICONEXCLAMATION},
        {MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONEXCLAMATION},
        {MB_RETRYCANCEL, MB_RETRYCANCEL},
        {MB_ABORTRETRYIGNORE, MB_ABORTRETRYIGNORE},
        {MB_YESNO | MB_ICONSTOP, MB_YESNO | MB_ICONSTOP},
        {MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION},
    };
    // The capture answers IDYES even to boxes without a Yes button, so this checks only that the
    // answer is passed back.
    for (const auto& c : cases)
        EXPECT_EQ(AfxMessageBox("question", c.type), IDYES);
    // Fatal on a mismatch, because the loop below indexes both lists together.
    ASSERT_EQ(capture.boxes().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(capture.boxes()[i].type, cases[i].shown) << i;
        EXPECT_EQ(capture.boxes()[i].caption, "FrameTest");
        EXPECT_EQ(capture.boxes()[i].text, "question");
    }
    // Every box went through the application's override, once each.
    EXPECT_EQ(app.boxes, static_cast<int>(std::size(cases)));
    EXPECT_EQ(app.m_dwPromptContext, 0u);
}

TEST(MessageBoxFunnel, LoadsTextsByIdAndOwnsBoxesByTheTopLevelWindow)
{
    TestApp app;
    MessageBoxCapture capture;
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 1));
    app.m_pMainWnd = &frame;

    AfxMessageBox(AFX_IDP_PARSE_INT);
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_EQ(capture.boxes()[0].text, "Please enter an integer.");
    // The box belongs to the top-level frame, not to the child inside it.
    EXPECT_EQ(capture.boxes()[0].owner, frame.m_hWnd);
    // The owner is disabled while its box is up and enabled again afterwards.
    EXPECT_TRUE(frame.IsWindowEnabled());

    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
    PumpWaiting();
}

TEST(MessageBoxFunnel, WithoutAnApplicationTheDefaultsStillHold)
{
    // No application object is created here, so the box cannot go through an application's
    // DoMessageBox; the icon for Yes/No must still be added.
    MessageBoxCapture capture(IDNO);
    EXPECT_EQ(AfxMessageBox("plain", MB_YESNO), IDNO);
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_EQ(capture.boxes()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
}

TEST(ExceptionBarrier, ReportsExceptionsOfHandlersAndGoesOn)
{
    TestApp app;
    MessageBoxCapture capture;
    ThrowingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "thrower", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
    // A handler that throws produces no result of its own, and the sender gets 0.
    for (UINT message : {WM_USER + 1, WM_USER + 2, WM_USER + 3})
        EXPECT_EQ(wnd.SendMessage(message), 0);
    ASSERT_EQ(capture.boxes().size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and more text may follow.
    EXPECT_EQ(capture.boxes()[0].text.rfind("Internal application error.", 0), 0u);
    EXPECT_NE(capture.boxes()[1].text.find("bad state"), std::string::npos);
    // A thrown int carries no text, so the general sentence must stand alone.
    EXPECT_EQ(capture.boxes()[2].text, "Internal application error.");
    EXPECT_EQ(capture.boxes()[2].type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
    // The window still works, and a posted message reaches it through the loop.
    EXPECT_EQ(wnd.SendMessage(WM_USER + 4), 1);
    // Same handler as before, but now reached from the message loop; the fourth box shows that the
    // exception was reported there too.
    wnd.PostMessage(WM_USER + 2);
    PumpWaiting();
    EXPECT_EQ(capture.boxes().size(), 4u);
    wnd.DestroyWindow();
}

TEST(ExceptionBarrier, AnExceptionInCreationFailsTheCreation)
{
    TestApp app;
    MessageBoxCapture capture;
    ThrowingWnd wnd;
    wnd.failCreate = true;
    // The exception does not leave CreateEx: the call returns FALSE, the handle stays null, and
    // one box gives the reason.
    EXPECT_FALSE(wnd.CreateEx(0, nullptr, "refused", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_NE(capture.boxes()[0].text.find("creation refused"), std::string::npos);
}

namespace {

// Reads where the first message box of the thread lies and answers it with OK.
struct BoxReader
{
    // A timer callback has no parameter for user data, so the rectangle lives in a static that
    // both the callback and the test can reach.
    static RECT& Rect()
    {
        static RECT rect;
        return rect;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
    {
        // #32770 is the window class of system dialogs, message boxes included; the caption
        // narrows the search.
        HWND box = ::FindWindowA("#32770", "Placement");
        // Too early: the timer keeps running and tries again at the next tick. Once the box is
        // visible its place is read, the timer stopped and OK posted.
        if (!box || !::IsWindowVisible(box))
            return;
        ::GetWindowRect(box, &Rect());
        ::KillTimer(nullptr, id);
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
};

} // namespace

TEST(MessageBoxFunnel, ASystemBoxOpensCentredOnItsOwner)
{
    HWND owner = MakeOwnerWindow();
    ASSERT_NE(owner, nullptr);
    // Emptied first, so a positive width later proves that the callback found the box.
    BoxReader::Rect() = RECT{};
    // Without a window the timer belongs to the thread, and the box's own message loop dispatches
    // it. This must be set before the next call, which blocks until the box is answered.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, &BoxReader::Tick);
    EXPECT_EQ(AfxShowMessageBox(owner, "A box placed over its owner", "Placement", MB_OK | MB_ICONEXCLAMATION), IDOK);
    ::KillTimer(nullptr, timer);
    const RECT& box = BoxReader::Rect();
    ASSERT_GT(box.right - box.left, 0);
    const POINT expected = WindowCentre(owner);
    // One pixel of tolerance allows for the integer halving of odd sizes.
    EXPECT_NEAR((box.left + box.right) / 2, expected.x, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, expected.y, 1);
    ::DestroyWindow(owner);
}
