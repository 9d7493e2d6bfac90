// Status bar: flat panes, framed panes after the first, the drawn size grip.
#include "ToolkitWinSupport.h"
#include "ZeltStatusBar.h"

#include <gtest/gtest.h>

namespace {

class StatusBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Topmost and away from the corner other test programs use: its pixels are read from the screen.
        ASSERT_TRUE(m_frame.CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0), "Frame", WS_POPUP | WS_VISIBLE, 760,
                                     820, 400, 120, nullptr, nullptr));
        ASSERT_TRUE(m_bar.Create(&m_frame));
    }
    void TearDown() override { m_frame.DestroyWindow(); }

    // Pixels of the bar as it is on the screen after painting.
    int CountOnScreen(COLORREF colour, const RECT& area)
    {
        m_bar.RedrawWindow();
        HDC dc = ::GetDC(m_bar.m_hWnd);
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += ::GetPixel(dc, x, y) == colour;
        ::ReleaseDC(m_bar.m_hWnd, dc);
        return count;
    }

    CWnd m_frame;
    CZeltStatusBar m_bar;
};

} // namespace

TEST_F(StatusBar, IndicatorsAreFlatAndTheBarAtLeastTwentyHigh)
{
    const UINT ids[] = {ID_SEPARATOR, ID_SEPARATOR};
    ASSERT_TRUE(m_bar.SetIndicators(ids, 2));
    EXPECT_EQ(m_bar.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        UINT id = 1, style = 0;
        int width = -1;
        m_bar.GetPaneInfo(i, id, style, width);
        EXPECT_EQ(id, static_cast<UINT>(ID_SEPARATOR));
        EXPECT_TRUE(style & SBPS_NOBORDERS);
    }
    m_frame.SendMessage(WM_SIZE, 0, MAKELPARAM(400, 120));
    m_bar.SendMessage(WM_SIZE, 0, 0);
    CRect rect;
    m_bar.GetClientRect(&rect);
    EXPECT_GE(rect.Height(), 20);
    EXPECT_FALSE(m_bar.SetIndicators(nullptr, 3));
}

TEST_F(StatusBar, OnePaneDrawsOnlyTheGrip)
{
    const UINT ids[] = {ID_SEPARATOR};
    ASSERT_TRUE(m_bar.SetIndicators(ids, 1));
    m_bar.SendMessage(WM_SIZE, 0, 0);
    CRect client, pane;
    m_bar.GetClientRect(&client);
    m_bar.GetItemRect(0, &pane);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    // The grip glyph in the shadow colour right of the pane.
    EXPECT_GT(CountOnScreen(shadow, CRect(pane.right, client.top, client.right, client.bottom)), 3);
    // No frame of the bar's own round pane 0.
    EXPECT_EQ(CountOnScreen(shadow, CRect(pane.left + 3, pane.top + 3, pane.right - 3, pane.bottom - 3)), 0);
}

TEST_F(StatusBar, LaterPanesAreFramedWithTheirText)
{
    const UINT ids[] = {ID_SEPARATOR, ID_SEPARATOR};
    ASSERT_TRUE(m_bar.SetIndicators(ids, 2));
    m_bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NOBORDERS, 80);
    m_bar.SetPaneText(1, "Ready");
    m_bar.SendMessage(WM_SIZE, 0, 0);
    CRect pane;
    m_bar.GetItemRect(1, &pane);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    // The frame's left and top edges.
    EXPECT_EQ(CountOnScreen(shadow, CRect(pane.left, pane.top + 1, pane.left + 1, pane.bottom - 1)), pane.Height() - 2);
    EXPECT_EQ(CountOnScreen(shadow, CRect(pane.left + 1, pane.top, pane.right - 1, pane.top + 1)), pane.Width() - 2);
    EXPECT_GT(CountOnScreen(::GetSysColor(COLOR_BTNTEXT), CRect(pane.left + 1, pane.top + 1, pane.right - 1,
                                                                pane.bottom - 1)), 5);
    EXPECT_STREQ(static_cast<LPCTSTR>(m_bar.GetPaneText(1)), "Ready");
}
