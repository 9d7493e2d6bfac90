// Toolbar: buttons from the toolbar resource, the bitmap in system colours,
// its own borders and striped gripper.
#include "ToolkitTestResource.h"
#include "ToolkitWinSupport.h"
#include "ZeltControlDraw.h"
#include "ZeltToolBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const UINT ID_PROBE = 0x9001;

class ToolBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
        ::InitCommonControlsEx(&init);
        // Topmost and away from the corners other test programs use: pixels are read from the screen.
        ASSERT_TRUE(m_frame.CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0), "Frame", WS_POPUP | WS_VISIBLE, 700, 600,
                                     300, 120, nullptr, nullptr));
    }
    void TearDown() override { m_frame.DestroyWindow(); }

    // The colour of every pixel of a window-relative rectangle, as on the screen.
    std::vector<std::vector<COLORREF>> WindowPixels(CWnd& wnd, const RECT& area)
    {
        wnd.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        HDC dc = ::GetWindowDC(wnd.m_hWnd);
        std::vector<std::vector<COLORREF>> rows;
        for (int y = area.top; y < area.bottom; ++y) {
            rows.emplace_back();
            for (int x = area.left; x < area.right; ++x)
                rows.back().push_back(::GetPixel(dc, x, y));
        }
        ::ReleaseDC(wnd.m_hWnd, dc);
        return rows;
    }

    CWnd m_frame;
};

std::vector<COLORREF> BitmapRow(HBITMAP bitmap, int width)
{
    std::vector<COLORREF> colours;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    for (int x = 0; x < width; ++x)
        colours.push_back(::GetPixel(dc, x, 0));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return colours;
}

} // namespace

TEST_F(ToolBar, ButtonsAndSystemColouredBitmapComeFromTheResource)
{
    ToolkitTestApp app;
    CZeltToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&m_frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(bar.LoadToolBar(IDB_TEST_TONES));
    EXPECT_EQ(bar.GetCount(), 2);
    EXPECT_EQ(bar.GetItemID(0), ID_PROBE);
    EXPECT_TRUE(bar.GetButtonStyle(1) & TBBS_SEPARATOR);
    EXPECT_EQ(bar.m_sizeImage, CSize(5, 1));
    EXPECT_EQ(bar.m_sizeButton, CSize(12, 8));
    EXPECT_EQ(bar.m_hInstImageWell, ::GetModuleHandleA(nullptr));
    EXPECT_EQ(bar.m_hRsrcImageWell, ::FindResourceA(nullptr, MAKEINTRESOURCEA(IDB_TEST_TONES), RT_BITMAP));
    ASSERT_NE(bar.m_hbmImageWell, nullptr);
    // Black, the two greys and white in the system's button colours; other colours stay.
    const std::vector<COLORREF> expected = {::GetSysColor(COLOR_BTNTEXT), ::GetSysColor(COLOR_BTNSHADOW),
                                            ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNHIGHLIGHT),
                                            RGB(0, 128, 0)};
    EXPECT_EQ(BitmapRow(bar.m_hbmImageWell, 5), expected);
}

TEST_F(ToolBar, MissingResourceLeavesTheBarEmpty)
{
    ToolkitTestApp app;
    CZeltToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&m_frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    EXPECT_FALSE(bar.LoadToolBar(IDB_TEST_TONES + 100));
    EXPECT_EQ(bar.GetCount(), 0);
    EXPECT_EQ(bar.m_hbmImageWell, nullptr);
    EXPECT_FALSE(bar.LoadBitmap(IDB_TEST_TONES + 100));
}

TEST_F(ToolBar, BordersAndStripedGripperAreDrawnAroundTheButtons)
{
    ToolkitTestApp app;
    CZeltToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&m_frame, TBSTYLE_FLAT,
                             WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM |
                                 CBRS_BORDER_3D | CBRS_GRIPPER));
    ASSERT_TRUE(bar.LoadToolBar(IDB_TEST_TONES));
    bar.MoveWindow(0, 0, 200, 30);
    // The client area starts past the top border lines and the gripper.
    CRect window, client;
    bar.GetWindowRect(&window);
    bar.GetClientRect(&client);
    bar.ClientToScreen(&client);
    EXPECT_EQ(client.left - window.left, 8);
    EXPECT_EQ(client.top - window.top, 2);
    EXPECT_EQ(window.bottom - client.bottom, 2);

    const auto top = WindowPixels(bar, CRect(20, 0, 60, 2));
    for (COLORREF pixel : top[0])
        EXPECT_EQ(pixel, ::GetSysColor(COLOR_BTNSHADOW));
    for (COLORREF pixel : top[1])
        EXPECT_EQ(pixel, ::GetSysColor(COLOR_BTNHIGHLIGHT));

    // Horizontal stripes: whole rows alternate between the grip shade and the face colour.
    // The gripper lies inside the borders: from 2 + 3 below the top to 2 + 3 above the bottom.
    const COLORREF shade = CZeltControlDraw::PixelAlpha(::GetSysColor(COLOR_BTNSHADOW), 110);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const auto grip = WindowPixels(bar, CRect(2, 5, 5, 25));
    int shaded = 0;
    for (size_t row = 0; row < grip.size(); ++row) {
        for (COLORREF pixel : grip[row])
            EXPECT_EQ(pixel, grip[row][0]) << "row " << row;
        EXPECT_TRUE(grip[row][0] == shade || grip[row][0] == face) << "row " << row;
        if (row > 0)
        {
            EXPECT_NE(grip[row][0], grip[row - 1][0]) << "row " << row;
        }
        shaded += grip[row][0] == shade;
    }
    EXPECT_EQ(shaded, 10);
}
