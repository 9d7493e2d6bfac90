// A window object may delete itself inside its own handler; its memory is made
// inaccessible at deletion, so any later touch by the dispatch would fault.
#include "WinTestSupport.h"

#include <gtest/gtest.h>

namespace {

class SelfDeleting : public CWnd, public GuardedAllocation
{
public:
    using GuardedAllocation::operator new;
    using GuardedAllocation::operator delete;
    static int& Closed()
    {
        static int count = 0;
        return count;
    }

protected:
    // Closing destroys the window; the last message deletes the object.
    void OnClose() { ++Closed(); DestroyWindow(); }
    void PostNcDestroy() override { delete this; }
    // Deleting outright, then reporting the message as not handled.
    LRESULT OnVanish(WPARAM, LPARAM) { ::DestroyWindow(m_hWnd); return 0; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfDeleting, CWnd)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_USER + 9, OnVanish)
END_MESSAGE_MAP()

// Deletes itself from a command without destroying the window first.
class DeletesInCommand : public CWnd, public GuardedAllocation
{
public:
    using GuardedAllocation::operator new;
    using GuardedAllocation::operator delete;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 77)
        {
            delete this;
            return FALSE; // not handled: the dispatch must not go on to the deleted object
        }
        return CWnd::OnCommand(wParam, lParam);
    }
};

} // namespace

TEST(SelfDelete, WindowDeletedInItsOwnHandlersLeavesTheDispatchUnharmed)
{
    const int allocated = GuardedAllocation::Allocated();
    const int freed = GuardedAllocation::Freed();
    for (UINT message : {static_cast<UINT>(WM_CLOSE), static_cast<UINT>(WM_USER + 9)})
    {
        SelfDeleting* wnd = new SelfDeleting;
        ASSERT_TRUE(wnd->CreateEx(0, nullptr, "self", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
        HWND hWnd = wnd->m_hWnd;
        ::SendMessageA(hWnd, message, 0, 0);
        EXPECT_FALSE(::IsWindow(hWnd));
        EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    }
    // A posted close goes through the message loop the same way.
    SelfDeleting* posted = new SelfDeleting;
    ASSERT_TRUE(posted->CreateEx(0, nullptr, "posted", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
    HWND hPosted = posted->m_hWnd;
    ::PostMessageA(hPosted, WM_CLOSE, 0, 0);
    PumpWaiting();
    EXPECT_FALSE(::IsWindow(hPosted));

    DeletesInCommand* commanded = new DeletesInCommand;
    ASSERT_TRUE(commanded->CreateEx(0, nullptr, "commanded", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
    HWND hCommanded = commanded->m_hWnd;
    ::SendMessageA(hCommanded, WM_COMMAND, 77, 0);
    // The object is gone; the window it wrapped was destroyed with it.
    EXPECT_FALSE(::IsWindow(hCommanded));

    EXPECT_EQ(GuardedAllocation::Allocated() - allocated, 4);
    EXPECT_EQ(GuardedAllocation::Freed() - freed, 4);
    EXPECT_EQ(SelfDeleting::Closed(), 2);
}
