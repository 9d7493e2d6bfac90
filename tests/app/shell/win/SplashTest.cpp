// The start-up picture: its region cut from the bitmap, its pixels, hiding on
// the timer and on a click or key, and the frame showing it by the setting.
#include "ProgramFixture.h"
#include "SplashScreenEx.h"

#include "DialogHarness.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Tests the splash window in three steps: the region made from a bitmap, a window the test creates
// itself, and the window the frame creates at program start. Expected pixels come from small text
// drawings or from the bitmap file decoded here, so the window is not compared with its own
// output. A splash object goes away with its window, so the tests do not delete it and stop using
// the pointer once the window may be gone. Closing by timer or click needs messages, which
// PumpUntilGone or a single pump delivers.
const COLORREF kMagenta = RGB(255, 0, 255);

// The splash bitmap's pixels read from the file itself: rows top-down, COLORREFs.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    // Rows lie one after another from the top. There is no bounds check, so an empty picture must
    // not be asked.
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// Reads uncompressed 24-bit files with rows stored bottom-up. A missing, short or different file
// gives a picture of 0 by 0, so callers check the size before using the pixels.
Picture ReadBmp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Picture picture;
    // Numbers in the file are little-endian.
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(d[at] | d[at + 1] << 8 | d[at + 2] << 16 | d[at + 3] << 24); };
    // 54 bytes are the file header of 14 and the info header of 40. The length is tested first, so
    // the other conditions read existing bytes.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M' || d[28] != 24)
        return picture;
    const size_t offset = u32(10);
    picture.width = static_cast<int>(u32(18));
    picture.height = static_cast<int>(u32(22));
    // Each row is padded to a multiple of four bytes. A width of 5 needs 15 bytes and takes 16; a
    // width of 240 needs exactly 720.
    const size_t stride = (static_cast<size_t>(picture.width) * 3 + 3) / 4 * 4;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
        {
            // The file's last row is the top one: with a height of 150, y = 0 reads stored row
            // 149.
            const size_t at = offset + static_cast<size_t>(picture.height - 1 - y) * stride + static_cast<size_t>(x) * 3;
            // The bytes are stored as blue, green, red, hence the reversed indices.
            picture.pixels.push_back(RGB(d[at + 2], d[at + 1], d[at]));
        }
    return picture;
}

// A 32-bit bitmap of the given rows ('m' magenta, anything else dark blue).
HBITMAP MakeBitmap(const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row and all must be equally
    // long.
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    // These values are laid out as 0xRRGGBB, unlike a COLORREF, which has red in the low byte.
    // Magenta reads the same both ways, so it equals kMagenta.
    std::vector<DWORD> bits;
    for (const std::string& row : rows)
        for (char c : row)
            bits.push_back(c == 'm' ? 0xFF00FF : 0x000080);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so the first string is the top row.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* memory = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    // At 32 bits a pixel the rows have no padding, so all pixels can be copied in one run.
    if (bitmap && memory)
        std::copy(bits.begin(), bits.end(), static_cast<DWORD*>(memory));
    return bitmap;
}

// The region's pixels as rows of 'x' (inside) and '.'.
std::vector<std::string> Inside(HRGN region, int width, int height)
{
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y)
    {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += ::PtInRegion(region, x, y) ? 'x' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Finds the window by its class, hidden or not, which the test with the setting switched off
// relies on. Null when there is none.
HWND FindSplash()
{
    return ::FindWindowA("SplashScreenExClass", nullptr);
}

// Pumps as the program's loop does until the window is gone; the milliseconds it took.
DWORD PumpUntilGone(HWND wnd, DWORD limit)
{
    const DWORD start = ::GetTickCount();
    // The unsigned difference stays right when the tick count wraps. Between pumps the loop sleeps
    // for up to 10 ms or until a message arrives. A result of at least the limit normally means
    // the window was still there.
    while (::IsWindow(wnd) && ::GetTickCount() - start < limit)
    {
        harness::Pump();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return ::GetTickCount() - start;
}

} // namespace

TEST(SplashRegion, OnlyPixelsOfAnotherColourThanTheTransparentOneBelongToIt)
{
    // No bitmap gives no region at all, while a fully transparent bitmap gives a region that
    // exists but is empty.
    EXPECT_EQ(CSplashScreenEx::RegionFromBitmap(nullptr, kMagenta), nullptr);
    const struct
    {
        const char* name;
        std::vector<std::string> rows;
        // The expected region, drawn in the same layout as the rows: "bmbb" becomes "x.xx", two
        // runs split by the magenta pixel in column 1.
        std::vector<std::string> inside;
    } cases[] = {
        {"all transparent", {"mmm", "mmm"}, {"...", "..."}},
        {"one pixel in the last column", {"mmb", "mmm"}, {"..x", "..."}},
        {"transparent last column", {"bbm", "bmm"}, {"xx.", "x.."}},
        {"runs per row", {"bmbb", "mbmb", "bbbb"}, {"x.xx", ".x.x", "xxxx"}},
        {"nothing transparent", {"bb", "bb"}, {"xx", "xx"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        HBITMAP bitmap = MakeBitmap(c.rows);
        ASSERT_NE(bitmap, nullptr);
        HRGN region = CSplashScreenEx::RegionFromBitmap(bitmap, kMagenta);
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(Inside(region, static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size())), c.inside);
        RECT box = {};
        // The box is NULLREGION for the fully transparent case and for no other.
        EXPECT_EQ(::GetRgnBox(region, &box) == NULLREGION, c.name == std::string("all transparent"));
        ::DeleteObject(region);
        ::DeleteObject(bitmap);
    }
}

class Splash : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(resources.Loaded()); }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT, or leaves its window open on purpose, would
        // otherwise hand it to the next search by class. It goes before the resources and the
        // application are destroyed.
        if (HWND left = FindSplash())
            ::DestroyWindow(left);
        PumpWaiting();
    }
    EnglishResources resources;
    TestApp app;
};

TEST_F(Splash, ShapedLikeItsBitmapCentredAndPaintedWithItsPixels)
{
    const Picture picture = ReadBmp(FixturePath("../../resources/res/splash.bmp"));
    ASSERT_EQ(picture.width, 240);
    ASSERT_EQ(picture.height, 150);
    CSplashScreenEx* splash = new CSplashScreenEx;
    ASSERT_NE(splash->CreateSplash(nullptr, nullptr, 0, 8 | 32), 0);
    HWND wnd = AfxGetSafeHwnd(splash);
    // Creating the window does not show it; ShowSplash does, after the bitmap has given it its
    // size and region.
    EXPECT_FALSE(::IsWindowVisible(wnd));
    EXPECT_EQ(::GetWindowLongA(wnd, GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
              WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    // The mask includes caption and border, so the comparison also proves that both are absent.
    EXPECT_EQ(::GetWindowLongA(wnd, GWL_STYLE) & (WS_POPUP | WS_CAPTION | WS_BORDER), WS_POPUP);
    ASSERT_EQ(splash->LoadSplashBitmap(IDB_SPLASH, 255, 0, 255), 1);
    splash->ShowSplash();
    EXPECT_TRUE(::IsWindowVisible(wnd));

    RECT work = {};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    RECT rect = {};
    ::GetWindowRect(wnd, &rect);
    // Half of what the work area leaves over: for a work area of 1920 by 1040 the window is at
    // 840, 445.
    EXPECT_EQ(rect.left, (work.right - work.left - 240) / 2);
    EXPECT_EQ(rect.top, (work.bottom - work.top - 150) / 2);
    EXPECT_EQ(rect.right - rect.left, 240);
    EXPECT_EQ(rect.bottom - rect.top, 150);

    // The window region holds exactly the pixels that are not magenta.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn copies into a region that must already exist, and returns ERROR when the window
    // has none.
    ASSERT_NE(::GetWindowRgn(wnd, region), ERROR);
    int magenta = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
        {
            const bool transparent = picture.At(x, y) == kMagenta;
            magenta += transparent;
            ASSERT_EQ(::PtInRegion(region, x, y) != FALSE, !transparent) << x << "," << y;
        }
    // Without a magenta pixel in the file the loop would have proved nothing about transparency.
    EXPECT_GT(magenta, 0);
    ::DeleteObject(region);
    // A click on a magenta pixel reaches what lies below.
    ASSERT_EQ(picture.At(0, 0), kMagenta);
    EXPECT_NE(::WindowFromPoint(POINT{rect.left, rect.top}), wnd);
    // The centre belongs to the region, so there the window itself is hit.
    EXPECT_EQ(::WindowFromPoint(POINT{rect.left + 120, rect.top + 75}), wnd);

    // Printed into a memory DC it shows the bitmap's pixels.
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and would
    // give a target without colours.
    HBITMAP target = ::CreateCompatibleBitmap(screen, 240, 150);
    ::ReleaseDC(nullptr, screen);
    // Kept to be selected again before the clean-up, as a bitmap should not be deleted while it is
    // selected into a DC.
    HGDIOBJ old = ::SelectObject(memory, target);
    // Painting into a DC of its own keeps the comparison independent of what covers the window on
    // the screen.
    EXPECT_EQ(::SendMessageA(wnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT), 1);
    int differing = 0;
    // Every third pixel in both directions is enough: 80 by 50, or 4000 reads in place of 36000.
    for (int y = 0; y < picture.height; y += 3)
        for (int x = 0; x < picture.width; x += 3)
            differing += ::GetPixel(memory, x, y) != picture.At(x, y);
    EXPECT_EQ(differing, 0);
    ::SelectObject(memory, old);
    ::DeleteObject(target);
    ::DeleteDC(memory);

    // Display time 0: no timer; it stays until clicked.
    EXPECT_GE(PumpUntilGone(wnd, 300), 300u);
    EXPECT_TRUE(::IsWindowVisible(wnd));
}

TEST_F(Splash, AClickOrAKeyHidesItOnlyWithItsStyle)
{
    const struct
    {
        UINT message;
        // Style 32 makes a click or key close the window. The last two rows send such messages
        // without it and expect the window to stay, and a mouse move does not close it even with
        // it.
        int style;
        bool hides;
    } cases[] = {
        {WM_LBUTTONDOWN, 32, true}, {WM_RBUTTONDOWN, 32, true},   {WM_MBUTTONDOWN, 32, true},
        {WM_NCLBUTTONDOWN, 32, true}, {WM_KEYDOWN, 32, true},     {WM_SYSKEYDOWN, 32, true},
        {WM_MOUSEMOVE, 32, false},  {WM_LBUTTONDOWN, 0, false}, {WM_KEYDOWN, 8, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.message) + " style " + std::to_string(c.style));
        CSplashScreenEx* splash = new CSplashScreenEx;
        ASSERT_NE(splash->CreateSplash(nullptr, nullptr, 0, c.style), 0);
        ASSERT_EQ(splash->LoadSplashBitmap(IDB_SPLASH, 255, 0, 255), 1);
        splash->ShowSplash();
        // Taken before the message is posted, since the object may be gone after the pump.
        HWND wnd = AfxGetSafeHwnd(splash);
        ::PostMessageA(wnd, c.message, c.message == WM_NCLBUTTONDOWN ? HTCLIENT : 0, MAKELPARAM(120, 75));
        harness::Pump();
        EXPECT_EQ(::IsWindow(wnd) == FALSE, c.hides);
        if (::IsWindow(wnd))
            ::DestroyWindow(wnd);
        // The object went with its window.
        EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
    }
}

TEST_F(Splash, TheTimerHidesItAfterItsDisplayTimeAndAMissingBitmapLeavesItEmpty)
{
    CSplashScreenEx* splash = new CSplashScreenEx;
    ASSERT_NE(splash->CreateSplash(nullptr, "Starting", 300, 1 | 2 | 4 | 8), 0);
    // With -1 as the red part there is no transparent colour, and the window keeps its full
    // rectangle.
    ASSERT_EQ(splash->LoadSplashBitmap(IDB_SPLASH, -1, 0, 255), 1);
    HWND wnd = AfxGetSafeHwnd(splash);
    // No transparent colour: no region.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(::GetWindowRgn(wnd, region), ERROR);
    ::DeleteObject(region);
    splash->ShowSplash();
    const DWORD took = PumpUntilGone(wnd, 5000);
    EXPECT_FALSE(::IsWindow(wnd));
    // The display time is 300 ms; the lower bound leaves room for the coarse tick count and for
    // the time before measuring began.
    EXPECT_GE(took, 250u);

    // The first object went with its window, so the pointer is free for a second one.
    splash = new CSplashScreenEx;
    ASSERT_NE(splash->CreateSplash(nullptr, nullptr, 0, 8), 0);
    // Loading fails with 0 for this id, and the window can still be shown, with a size of 0 by 0.
    EXPECT_EQ(splash->LoadSplashBitmap(1, 255, 0, 255), 0);
    splash->ShowSplash();
    RECT rect = {};
    ::GetWindowRect(AfxGetSafeHwnd(splash), &rect);
    EXPECT_EQ(rect.right - rect.left, 0);
    EXPECT_EQ(rect.bottom - rect.top, 0);
    splash->HideSplash();
}

class SplashAtStart : public ProgramStartFixture
{
};

TEST_F(SplashAtStart, ShownFor2500MillisecondsWhenTheSettingSaysSo)
{
    // Set before the start, because the frame reads it while it is being created.
    app.m_nSplashScreen = 1;
    // Measured from before the start, so the time includes creating the program. The picture's own
    // 2500 ms fall within it, and 2400 allows for coarse ticks.
    const DWORD start = ::GetTickCount();
    StartProgram();
    HWND splash = FindSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(::IsWindowVisible(splash));
    // The frame owns the splash, so Windows keeps the splash above it and destroys it along with
    // the frame.
    EXPECT_EQ(::GetWindow(splash, GW_OWNER), AfxGetSafeHwnd(frame));
    RECT rect = {};
    ::GetWindowRect(splash, &rect);
    EXPECT_EQ(rect.right - rect.left, 240);
    EXPECT_EQ(rect.bottom - rect.top, 150);
    PumpUntilGone(splash, 10000);
    EXPECT_FALSE(::IsWindow(splash));
    EXPECT_GE(::GetTickCount() - start, 2400u);
    // Closing the splash must not take its owner with it.
    EXPECT_TRUE(::IsWindow(AfxGetSafeHwnd(frame)));
}

TEST_F(SplashAtStart, CreatedHiddenWhenTheSettingIsOffAndGoneWithTheFrame)
{
    app.m_nSplashScreen = 0;
    StartProgram();
    HWND splash = FindSplash();
    // The window exists even with the setting off; it is just not shown, and no timer or click is
    // there to remove it.
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(::IsWindowVisible(splash));
    // Closing the frame has to remove the hidden window, and its object must leave MFC's table as
    // well.
    CloseProgram();
    EXPECT_FALSE(::IsWindow(splash));
    EXPECT_EQ(CWnd::FromHandlePermanent(splash), nullptr);
}

TEST_F(SplashAtStart, AClickHidesItBeforeItsTime)
{
    app.m_nSplashScreen = 1;
    StartProgram();
    HWND splash = FindSplash();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(::IsWindowVisible(splash));
    // The clock starts after the program does, so a slow start does not count against the click.
    // The wait ends at 2000 ms, short of the full display time of 2500.
    const DWORD start = ::GetTickCount();
    ::PostMessageA(splash, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 75));
    PumpUntilGone(splash, 2000);
    EXPECT_FALSE(::IsWindow(splash));
    EXPECT_LT(::GetTickCount() - start, 2000u);
}
