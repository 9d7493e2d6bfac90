// Off-screen figures of the main frame: refusals, files by their bytes and size,
// the clipboard for an empty path.
#include "MainFrm.h"

#include "ShellWinSupport.h"
#include "TempFolder.h"
#include "WinTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which fails the callers' checks.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(OffScreenFigure, RefusesKindsSizesAndZoomWindowsItCannotDraw)
{
    TestApp app;
    CMainFrame frame;
    // Each row has one thing wrong: a kind of 0, 5 or 4, a zero width or height, or an empty zoom
    // window. In the last two rows x1 = x2 = 1 and y1 = y2 = 1 leave the window without width or
    // height.
    const struct
    {
        int kind, width, height, window;
        double x1, y1, x2, y2;
    } refused[] = {
        {0, 100, 100, 0, 0, 0, 0, 0}, {5, 100, 100, 0, 0, 0, 0, 0}, {4, 100, 100, 0, 0, 0, 0, 0},
        {1, 0, 100, 0, 0, 0, 0, 0},   {1, 100, 0, 0, 0, 0, 0, 0},   {2, 100, 100, 1, 1, 0, 1, 2},
        {3, 100, 100, 1, 0, 1, 2, 1},
    };
    for (const auto& c : refused)
        EXPECT_EQ(frame.RenderViewToFile(c.kind, nullptr, "never.bmp", c.width, c.height, c.window, c.x1, c.y1, c.x2,
                                         c.y2, 1),
                  0)
            << c.kind << " " << c.width << "x" << c.height;
    EXPECT_EQ(frame.RenderSurfacePlotToFile(nullptr, nullptr, "never.bmp", 0, 10, 0, 0, 0, 0, 0, 1), 0);
}

TEST(OffScreenFigure, WritesFilesOfTheAskedSizeInTheFormatOfTheExtension)
{
    TestApp app;
    TempFolder folder;
    CMainFrame frame;
    const std::string bmp = folder.File("Figure1.bmp");
    ASSERT_EQ(frame.RenderViewToFile(1, nullptr, bmp.c_str(), 120, 80, 0, 0, 0, 0, 0, 1), 1);
    const std::string bytes = Bytes(bmp);
    // A 14-byte file header and a 40-byte info header make 54 bytes, so anything longer has
    // pixels. In that layout the width is at offset 18 and the height at 22.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    int width = 0, height = 0;
    std::memcpy(&width, bytes.data() + 18, 4);
    std::memcpy(&height, bytes.data() + 22, 4);
    EXPECT_EQ(width, 120);
    // A bitmap stored from the top row down has a negative height, so the sign is ignored.
    EXPECT_EQ(std::abs(height), 80);
    const std::string png = folder.File("Figure2.png");
    ASSERT_EQ(frame.RenderSurfacePlotToFile(nullptr, nullptr, png.c_str(), 64, 48, 0, 0, 0, 0, 0, 1), 1);
    EXPECT_EQ(Bytes(png).substr(0, 4), "\x89PNG");
}

TEST(OffScreenFigure, AnEmptyPathPutsTheFigureOnTheClipboard)
{
    TestApp app;
    CMainFrame frame;
    // Cleared first, so that a bitmap left there earlier cannot satisfy the check at the end.
    if (::OpenClipboard(nullptr))
    {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    ASSERT_EQ(frame.RenderViewToFile(2, nullptr, "", 50, 40, 0, 0, 0, 0, 0, 1), 1);
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_BITMAP));
}
