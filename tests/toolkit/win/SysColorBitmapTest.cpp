// Toolbar bitmaps: the four grey tones become the current system colours.
#include "ToolkitTestResource.h"
#include "ToolkitWinSupport.h"
#include "ZeltSysColorBitmap.h"

#include <gtest/gtest.h>

namespace {

// Colours of the five pixels of the tones bitmap: black, 128 grey, 192 grey, white, green.
std::vector<COLORREF> Pixels(HBITMAP bitmap)
{
    std::vector<COLORREF> colours;
    HDC dc = ::CreateCompatibleDC(nullptr);
    // The previous bitmap is put back before the context is deleted, so the caller's bitmap is no
    // longer selected anywhere and can be deleted.
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    for (int x = 0; x < 5; ++x)
        colours.push_back(::GetPixel(dc, x, 0));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return colours;
}

} // namespace

TEST(SysColorBitmap, GreyTonesFollowTheSystemColours)
{
    HINSTANCE module = ::GetModuleHandleA(nullptr);
    HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(IDB_TEST_TONES), RT_BITMAP);
    ASSERT_NE(resource, nullptr);
    // The loader takes the handle from FindResource and returns a new bitmap, which the caller has
    // to delete.
    HBITMAP bitmap = ZeltLoadSysColorBitmap(module, resource);
    ASSERT_NE(bitmap, nullptr);
    BITMAP info = {};
    ::GetObjectA(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 1);
    // In pixel order. Green is none of the four tones and has to come through unchanged.
    const std::vector<COLORREF> expected = {::GetSysColor(COLOR_BTNTEXT), ::GetSysColor(COLOR_BTNSHADOW),
                                            ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNHIGHLIGHT),
                                            RGB(0, 128, 0)};
    EXPECT_EQ(Pixels(bitmap), expected);
    ::DeleteObject(bitmap);

    // With TRUE the system colours play no part: black stays black, the other three tones become
    // white and green is still kept.
    HBITMAP mono = ZeltLoadSysColorBitmap(module, resource, TRUE);
    const std::vector<COLORREF> monoExpected = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255),
                                                RGB(255, 255, 255), RGB(0, 128, 0)};
    EXPECT_EQ(Pixels(mono), monoExpected);
    ::DeleteObject(mono);

    // A null resource handle, as a failed lookup gives, yields a null bitmap.
    EXPECT_EQ(ZeltLoadSysColorBitmap(module, nullptr), nullptr);
}
