// Hover tracker: entering, moving to a child window, leaving.
#include "ToolkitWinSupport.h"
#include "ZeltMouseManager.h"

#include <gtest/gtest.h>

namespace {

// Checks the hover tracker by calling its move and leave methods directly on a real popup window
// with an edit child. The evidence is twofold: the methods' return values and the control's
// pending update region, which shows whether a repaint was requested. Each test starts from a
// control with nothing left to paint, so an update region found later comes from the tracker.
bool HasUpdate(HWND hWnd)
{
    // Asking does not clear the region, so a test must validate the window before it can look for
    // the next repaint.
    RECT rect;
    return ::GetUpdateRect(hWnd, &rect, FALSE) != 0;
}

class HoverWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_control = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 120, 40, nullptr, nullptr,
                                      nullptr, nullptr);
        m_child = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 5, 5, 60, 20, m_control, nullptr,
                                    nullptr, nullptr);
        ASSERT_TRUE(m_control && m_child);
        // Messages left over from creating and showing the windows go first; only then does
        // validating leave a clean start.
        PumpWaiting();
        ::ValidateRect(m_control, nullptr);
    }
    void TearDown() override { ::DestroyWindow(m_control); }

    static void PumpWaiting()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }

    HWND m_control = nullptr;
    HWND m_child = nullptr;
};

} // namespace

TEST_F(HoverWindows, EnterMoveToChildAndLeave)
{
    CZeltMouseManager manager;
    EXPECT_FALSE(manager.OnMouseMove()); // no control yet
    EXPECT_FALSE(manager.OnMouseOut());
    manager.Init(m_control, CZeltMouseManager::MM_INVALIDATE);
    EXPECT_FALSE(manager.MouseOver());

    EXPECT_TRUE(manager.OnMouseMove());
    EXPECT_TRUE(manager.MouseOver());
    EXPECT_TRUE(HasUpdate(m_control));
    ::ValidateRect(m_control, nullptr);

    EXPECT_FALSE(manager.OnMouseMove()); // still over: nothing
    EXPECT_FALSE(HasUpdate(m_control));

    // The child part while hot: tracking moves to it without a repaint.
    EXPECT_FALSE(manager.OnMouseMove(m_child));
    EXPECT_TRUE(manager.MouseOver());
    EXPECT_FALSE(HasUpdate(m_control));

    // A late leave of the control itself is ignored; the child's ends the hover.
    EXPECT_FALSE(manager.OnMouseOut());
    EXPECT_TRUE(manager.MouseOver());
    // The leave names the child, yet the repaint falls on the control given to Init.
    EXPECT_TRUE(manager.OnMouseOut(m_child));
    EXPECT_FALSE(manager.MouseOver());
    EXPECT_TRUE(HasUpdate(m_control));

    // A copy keeps the control but not the hover, so its first move counts as an entry; assignment
    // carries the hover over.
    CZeltMouseManager copy(manager);
    EXPECT_FALSE(copy.MouseOver());
    EXPECT_TRUE(copy.OnMouseMove());
    CZeltMouseManager assigned;
    assigned = copy;
    EXPECT_TRUE(assigned.MouseOver());
}

TEST_F(HoverWindows, WithoutFlagsNothingIsRepainted)
{
    CZeltMouseManager manager;
    manager.Init(m_control, 0);
    EXPECT_TRUE(manager.OnMouseMove());
    EXPECT_FALSE(HasUpdate(m_control));
    EXPECT_TRUE(manager.OnMouseOut());
    EXPECT_FALSE(HasUpdate(m_control));
}
