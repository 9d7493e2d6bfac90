// Writing bitmaps: device bitmaps to BMP and PNG files, captures, failures.
#include "PngReader.h"
#include "TempFolder.h"
#include "ToolkitWinSupport.h"
#include "ZeltImageUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Writes bitmaps through CZeltImageUtils and checks the resulting BMP and PNG files byte by byte
// or pixel by pixel. Helpers build source bitmaps whose pixels follow a formula, so the expected
// value at a position can be calculated instead of stored. Files go into a temporary folder and
// are read back as raw bytes for BMP and through a PNG reader for PNG. The tests cover deep and
// palette bitmaps, a bitmap still selected into a device context, a capture, and writes that must
// fail.
typedef std::vector<std::uint8_t> Bytes;

// Reads four bytes, lowest first: 36 00 00 00 in hex gives 54. The last byte is widened before the
// shift, since 0x80 or more shifted by 24 doesn't fit an int. The caller must make sure that at +
// 3 is inside the file.
DWORD Le32(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (DWORD(b[at + 3]) << 24); }

// Neighbouring pixels differ, so swapped rows, columns or channels show up: Sample(7, 3) is
// RGB(14, 195, 52). Red and green stay within a byte up to x 127 and y 12.
COLORREF Sample(int x, int y) { return RGB(x * 2, 255 - y * 20, (x * 7 + y) & 0xFF); }

// A screen-compatible bitmap painted pixel by pixel.
HBITMAP PaintedBitmap(int width, int height)
{
    HDC screen = ::GetDC(nullptr);
    // Made compatible with the screen, not with the new memory context, which starts with a
    // monochrome bitmap and would give a monochrome result.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ::SetPixelV(dc, x, y, Sample(x, y));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    // The old bitmap has been selected back, so this one is free for use elsewhere; the caller
    // must delete it.
    return bitmap;
}

// A DIB section of 4 or 8 bits with a colour table of its own.
HBITMAP PaletteBitmap(int width, int height, int bits)
{
    // BITMAPINFO itself declares just one colour entry, so this gives the header room for a full
    // table of 256.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info = {};
    info.header.biSize = sizeof(info.header);
    info.header.biWidth = width;
    // A positive height means that memory row 0 is the bottom row of the picture.
    info.header.biHeight = height;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bits);
    info.header.biClrUsed = 1u << bits;
    // The fields are in the order blue, green, red: entry 5 is 5, 10, 250, the bytes looked for in
    // the file later.
    for (int i = 0; i < (1 << bits); ++i)
        info.colours[i] = RGBQUAD{BYTE(i), BYTE(2 * i), BYTE(255 - i), 0};
    void* pixels = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pixels,
                                        nullptr, 0);
    // Rows are padded to 4 bytes: 9 pixels take 8 bytes at 4 bits and 12 bytes at 8 bits.
    const int stride = ((width * bits + 31) / 32) * 4;
    BYTE* bytes = static_cast<BYTE*>(pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int index = (x + y) % 6;
            // At 4 bits two pixels share a byte, the left one in the high half, so each is merged
            // in without wiping its neighbour.
            if (bits == 8)
                bytes[y * stride + x] = BYTE(index);
            else
                bytes[y * stride + x / 2] |= BYTE((x & 1) ? index : index << 4);
        }
    return bitmap;
}

} // namespace

TEST(ImageUtils, DeepBitmapBecomesTwentyFourBitFiles)
{
    TempFolder folder;
    HBITMAP bitmap = PaintedBitmap(100, 10);
    CZeltImageUtils utils;
    const std::string bmpPath = folder.File("figure.bmp");
    const std::string otherPath = folder.File("figure.xyz");
    const std::string pngPath = folder.File("figure.png");
    ASSERT_TRUE(utils.WriteToFile(bitmap, bmpPath.c_str(), IMAGE_FORMAT_BMP));
    ASSERT_TRUE(utils.WriteToFile(bitmap, otherPath.c_str(), 7)); // any other code writes a BMP
    ASSERT_TRUE(utils.WriteToFile(bitmap, pngPath.c_str(), IMAGE_FORMAT_PNG));

    const Bytes bmp = ReadBytes(bmpPath);
    // 54 bytes of headers, then 10 rows of 100 * 3 bytes; 300 is a multiple of 4, so there is no
    // padding.
    ASSERT_EQ(bmp.size(), 54u + 300u * 10u);
    EXPECT_EQ(bmp, ReadBytes(otherPath));
    // Header fields by offset: 10 is the start of the pixels, 28 the bits per pixel, 34 the size
    // of the pixel data and 38 the horizontal resolution in pixels per metre, about 96 per inch.
    EXPECT_EQ(Le32(bmp, 10), 54u);
    EXPECT_EQ(bmp[28], 24);
    EXPECT_EQ(Le32(bmp, 34), 3000u);
    EXPECT_EQ(Le32(bmp, 38), 3780u);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 100; ++x) {
            // The top row, y 0, starts at 54 + 9 * 300 = 2754. Each pixel is stored blue first,
            // hence the reversed indices below.
            const size_t at = 54 + size_t(9 - y) * 300 + 3 * x; // bottom row first
            ASSERT_EQ(RGB(bmp[at + 2], bmp[at + 1], bmp[at]), Sample(x, y)) << x << "," << y;
        }

    const PngImage png = ReadPngFile(pngPath);
    ASSERT_EQ(png.error, "");
    // Type 2 is plain RGB without a palette. PNG rows run from the top and store red first, unlike
    // the BMP above.
    EXPECT_EQ(png.colourType, 2);
    EXPECT_EQ(png.bitDepth, 8);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(RGB(png.rows[y][3 * x], png.rows[y][3 * x + 1], png.rows[y][3 * x + 2]), Sample(x, y));
    ::DeleteObject(bitmap);
}

TEST(ImageUtils, PaletteBitmapsKeepTheirDepthAndTable)
{
    TempFolder folder;
    CZeltImageUtils utils;
    // CreateBitmap expects rows padded to 2 bytes. 0xA0 is the pixels 1, 0, 1 and 0x40 is 0, 1, 0.
    const BYTE monoBits[4] = {0xA0, 0, 0x40, 0}; // two rows of 3 pixels, top row first
    HBITMAP mono = ::CreateBitmap(3, 2, 1, 1, monoBits);
    const std::string monoPath = folder.File("mono.bmp");
    ASSERT_TRUE(utils.WriteToFile(mono, monoPath.c_str(), IMAGE_FORMAT_BMP));
    const Bytes monoFile = ReadBytes(monoPath);
    // Two table entries of 4 bytes bring the headers to 62; each row of 3 bits is padded to 4
    // bytes.
    ASSERT_EQ(monoFile.size(), 62u + 8u);
    EXPECT_EQ(Le32(monoFile, 10), 62u);
    EXPECT_EQ(monoFile[28], 1);
    EXPECT_EQ(monoFile[62], 0x40); // bottom row first
    EXPECT_EQ(monoFile[66], 0xA0);
    const std::string monoPng = folder.File("mono.png");
    ASSERT_TRUE(utils.WriteToFile(mono, monoPng.c_str(), IMAGE_FORMAT_PNG));
    const PngImage monoImage = ReadPngFile(monoPng);
    ASSERT_EQ(monoImage.error, "");
    EXPECT_EQ(monoImage.bitDepth, 1);
    EXPECT_EQ(monoImage.palette.size(), 6u);
    EXPECT_EQ(monoImage.rows[0], (std::vector<std::uint8_t>{1, 0, 1}));
    ::DeleteObject(mono);

    for (int bits : {4, 8}) {
        SCOPED_TRACE(bits);
        HBITMAP bitmap = PaletteBitmap(9, 3, bits);
        const std::string path = folder.File("palette.bmp");
        ASSERT_TRUE(utils.WriteToFile(bitmap, path.c_str(), IMAGE_FORMAT_BMP));
        const Bytes file = ReadBytes(path);
        // Four bytes for each of the 2^bits entries: 64 at 4 bits, 1024 at 8 bits.
        const size_t table = 4u << bits;
        EXPECT_EQ(file[28], bits);
        EXPECT_EQ(Le32(file, 10), 54u + table);
        EXPECT_EQ(file[54 + 4 * 5 + 0], 5); // entry 5: blue, green, red
        EXPECT_EQ(file[54 + 4 * 5 + 1], 10);
        EXPECT_EQ(file[54 + 4 * 5 + 2], 250);
        const std::string pngPath = folder.File("palette.png");
        ASSERT_TRUE(utils.WriteToFile(bitmap, pngPath.c_str(), IMAGE_FORMAT_PNG));
        const PngImage png = ReadPngFile(pngPath);
        ASSERT_EQ(png.error, "");
        EXPECT_EQ(png.bitDepth, bits);
        // The PNG palette stops at the highest index in use, while the BMP above keeps its full
        // table.
        EXPECT_EQ(png.palette.size(), 3u * 6u); // indices 0..5 in a small image
        EXPECT_EQ(png.rows[0][0], (0 + 2) % 6);  // the top row is memory row 2
        ::DeleteObject(bitmap);
    }
}

TEST(ImageUtils, SelectedBitmapAndCapture)
{
    TempFolder folder;
    // A bitmap still selected into a device context is read from a copy.
    HBITMAP bitmap = PaintedBitmap(20, 5);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    CZeltImageUtils utils;
    const std::string selectedPath = folder.File("selected.bmp");
    ASSERT_TRUE(utils.WriteToFile(bitmap, selectedPath.c_str(), IMAGE_FORMAT_BMP));
    const Bytes selected = ReadBytes(selectedPath);
    ASSERT_EQ(selected.size(), 54u + 60u * 5u);
    // The fifth and last row in the file is the top of the picture, so its first pixel is (0, 0).
    EXPECT_EQ(RGB(selected[54 + 4 * 60 + 2], selected[54 + 4 * 60 + 1], selected[54 + 4 * 60]), Sample(0, 0));

    // Capture copies from the context's origin.
    CDC source;
    source.Attach(dc);
    CZeltImageUtils capture;
    capture.Capture(&source, CRect(0, 0, 8, 4));
    // The context is only lent to the CDC. Without Detach its destructor would delete dc, which is
    // still needed below.
    source.Detach();
    const std::string capturePath = folder.File("capture.png");
    ASSERT_TRUE(capture.WriteToFile(capturePath.c_str(), IMAGE_FORMAT_PNG));
    const PngImage png = ReadPngFile(capturePath);
    ASSERT_EQ(png.error, "");
    EXPECT_EQ(png.width, 8u);
    EXPECT_EQ(png.height, 4u);
    // Pixel 7 starts at byte 3 * 7 = 21, so this is the bottom right corner of the 8 by 4 capture.
    EXPECT_EQ(RGB(png.rows[3][21], png.rows[3][22], png.rows[3][23]), Sample(7, 3));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
}

TEST(ImageUtils, FailuresReturnFalseAndLeaveNoFile)
{
    TempFolder folder;
    HBITMAP bitmap = PaintedBitmap(4, 4);
    CZeltImageUtils utils;
    // The subfolder is never created, so the file can't be opened for writing.
    const std::string missing = folder.File("missing/figure.png");
    EXPECT_FALSE(utils.WriteToFile(bitmap, missing.c_str(), IMAGE_FORMAT_PNG));
    EXPECT_FALSE(std::filesystem::exists(missing));
    const std::string nothing = folder.File("nothing.bmp");
    EXPECT_FALSE(utils.WriteToFile(nullptr, nothing.c_str(), IMAGE_FORMAT_BMP));
    EXPECT_FALSE(utils.WriteToFile(nothing.c_str(), IMAGE_FORMAT_BMP)); // nothing captured
    // Both failed writes used this path; not even an empty file may remain.
    EXPECT_FALSE(std::filesystem::exists(nothing));
    ::DeleteObject(bitmap);
}
