// Image files: BMP bytes against hand-built files, PNG read back by an own reader.
#include "PngReader.h"
#include "SaveFaults.h"
#include "TempFolder.h"
#include "ZeltDibBmp.h"
#include "ZeltDibPng.h"
#include "ZeltFileStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

typedef std::vector<std::uint8_t> Bytes;

// Joins the pieces in the order given, so an expected file can be laid out as headers, colour
// table and rows.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The parentheses matter: Bytes(n, 0) makes n zero bytes, while braces would make a list of the
// two values n and 0.
Bytes Zeros(size_t n) { return Bytes(n, 0); }

// 3780 pixels per metre = 0x0EC4.
const Bytes kResolution = {0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0};

// Saves through the picture's own SaveToFile and returns the bytes found on disk. The check is an
// EXPECT because the ASSERT forms need a function returning void, so the read is still tried after
// a failed save.
template <class Dib>
Bytes Write(Dib& dib, const TempFolder& folder, const char* name)
{
    const std::string path = folder.File(name);
    EXPECT_TRUE(dib.SaveToFile(path.c_str()));
    return ReadBytes(path);
}

// A 24-bit picture whose every pixel differs from its neighbours.
void PaintRgb(CZeltDib& dib)
{
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x) {
            // Pixels are three bytes apart, so the picture must be 24 bits deep. On 100 x 10
            // pixels the largest blue, green and red are 207, 255 and 186, and no value wraps; on
            // taller pictures red wraps through the BYTE cast.
            BYTE* p = dib.GetRow(y) + 3 * x;
            p[0] = BYTE(x * 2 + y);     // blue
            p[1] = BYTE(255 - x);       // green
            p[2] = BYTE(y * 20 + x % 7); // red
        }
}

// Stands in for a file that runs full: it accepts a set number of bytes over all calls together,
// then comes up short. The data is counted and not stored.
class ShortWriteStream : public CZeltFileStream
{
public:
    explicit ShortWriteStream(size_t allowed) : m_allowed(allowed) {}
    // Returns the number of whole items taken, in the manner of fwrite. With 40 bytes left, a
    // request for 100 items of 1 byte returns 40 and the next one returns 0. A size of zero
    // returns 0 and so avoids the division.
    size_t Write(const void*, size_t size, size_t count) override
    {
        const size_t bytes = size * count;
        const size_t taken = bytes <= m_allowed ? bytes : m_allowed;
        m_allowed -= taken;
        m_written += taken;
        return size ? taken / size : 0;
    }
    // Flushing succeeds in this class, so an encoding failure seen with it comes from a short
    // write.
    BOOL Flush() override { return TRUE; }
    // Bytes still accepted; each write lowers it.
    size_t m_allowed;
    // Total bytes taken so far, which lets a test show that nothing was written at all.
    size_t m_written = 0;
};

} // namespace

// Checks each byte of the smallest kind of file. The pixel data starts at 14 + 40 + 2 * 4 = 62,
// and two rows padded to 4 bytes each bring the file to 70.
TEST(DibBmp, OneBitFile)
{
    TempFolder folder;
    CZeltDibBmp dib;
    ASSERT_TRUE(dib.Create(3, 2, 1));
    // The arguments are red, green, blue; the file holds the entry in reverse as 0x00, 0x80, 0xFF
    // and a zero byte.
    dib.SetColorTableEntry(1, 255, 128, 0);
    // Row 0 is the bottom row and the leftmost pixel is the highest bit, so pixels 0 and 2 give
    // binary 101 at the top of the byte, 0xA0.
    dib.SetPixelIndex(0, 0, 1);
    dib.SetPixelIndex(2, 0, 1);
    dib.SetPixelIndex(1, 1, 1);
    dib.SetPixelIndex(2, 1, 1);
    const Bytes expected = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,                   // file header
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 8, 0, 0, 0, // size .. image size
        0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,       // resolution, colours
        0, 0, 0, 0, 0x00, 0x80, 0xFF, 0,                                 // colour table, blue first
        0xA0, 0, 0, 0,                                                   // bottom row: 1 0 1
        0x60, 0, 0, 0};                                                  // top row: 0 1 1
    EXPECT_EQ(Write(dib, folder, "one.bmp"), expected);
}

// The colour tables are written in full although few entries are set: 16 * 4 bytes put the 4-bit
// pixels at 54 + 64 = 118, and 256 * 4 bytes put the 8-bit pixels at 1078, which is 0x0436.
TEST(DibBmp, FourAndEightBitFilesCarryWholeTables)
{
    TempFolder folder;
    CZeltDibBmp four;
    ASSERT_TRUE(four.Create(3, 2, 3)); // 2..4 bits become 4
    EXPECT_EQ(four.GetBitsPerPixel(), 4);
    four.SetColorTableEntry(15, 1, 2, 3);
    // Two pixels share a byte with the left one in the high half, so 1, 2, 15 becomes 0x12, 0xF0.
    // The third pixel leaves a half byte unused, and two more bytes pad the row to 4.
    const BYTE indices[2][3] = {{1, 2, 15}, {5, 0, 3}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            four.SetPixelIndex(x, y, indices[y][x]);
    const Bytes fourExpected = Concat({
        {'B', 'M', 126, 0, 0, 0, 0, 0, 0, 0, 118, 0, 0, 0},
        {40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0, 8, 0, 0, 0},
        kResolution,
        {16, 0, 0, 0, 0, 0, 0, 0},
        Zeros(15 * 4),
        {3, 2, 1, 0},
        {0x12, 0xF0, 0, 0, 0x50, 0x30, 0, 0}});
    EXPECT_EQ(Write(four, folder, "four.bmp"), fourExpected);

    CZeltDibBmp eight;
    ASSERT_TRUE(eight.Create(5, 2, 7));
    EXPECT_EQ(eight.GetBitsPerPixel(), 8);
    eight.SetColorTableEntry(0, 10, 20, 30);
    eight.SetColorTableEntry(255, 250, 251, 252);
    // Row 1 ends at index 255, the top of the range. Each 5-byte row is padded to 8, so the image
    // size is 16 and the file size 1078 + 16 = 1094, or 0x0446.
    for (int x = 0; x < 5; ++x) {
        eight.SetPixelIndex(x, 0, BYTE(x));
        eight.SetPixelIndex(x, 1, BYTE(251 + x));
    }
    const Bytes eightExpected = Concat({
        {'B', 'M', 0x46, 0x04, 0, 0, 0, 0, 0, 0, 0x36, 0x04, 0, 0},
        {40, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0, 0, 0, 0, 0, 16, 0, 0, 0},
        kResolution,
        {0, 1, 0, 0, 0, 0, 0, 0},
        {30, 20, 10, 0},
        Zeros(254 * 4),
        {252, 251, 250, 0},
        {0, 1, 2, 3, 4, 0, 0, 0, 251, 252, 253, 254, 255, 0, 0, 0}});
    EXPECT_EQ(Write(eight, folder, "eight.bmp"), eightExpected);
}

TEST(DibBmp, TwentyFourBitRowsArePaddedBottomUp)
{
    TempFolder folder;
    CZeltDibBmp dib;
    ASSERT_TRUE(dib.Create(5, 1, 24));
    // skip
    EXPECT_EQ(dib.GetStride(), 16);
    // Fifteen different values show both the blue, green, red order within a pixel and the one
    // padding byte that fills the row to 16.
    for (int x = 0; x < 5; ++x) {
        dib.GetRow(0)[3 * x] = BYTE(x);
        dib.GetRow(0)[3 * x + 1] = BYTE(10 + x);
        dib.GetRow(0)[3 * x + 2] = BYTE(20 + x);
    }
    const Bytes expected = Concat({
        {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0},
        {40, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0},
        kResolution,
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 10, 20, 1, 11, 21, 2, 12, 22, 3, 13, 23, 4, 14, 24, 0}});
    EXPECT_EQ(Write(dib, folder, "rgb.bmp"), expected);

    // Deeper requests become 24 bits: 100 x 10 of 32 bits has a stride of 300.
    CZeltDibBmp wide;
    ASSERT_TRUE(wide.Create(100, 10, 32));
    EXPECT_EQ(wide.GetBitsPerPixel(), 24);
    EXPECT_EQ(wide.GetStride(), 300);
    const Bytes file = Write(wide, folder, "wide.bmp");
    // Stops the test on a wrong size, since the next lines index into the bytes.
    ASSERT_EQ(file.size(), 54u + 3000u);
    // The bit count sits 14 bytes into the info header, which itself follows the 14-byte file
    // header.
    EXPECT_EQ(file[28], 24);
    // The file size is stored low byte first; 3054 fits in the two low bytes read here.
    EXPECT_EQ(file[2] | (file[3] << 8), 3054);
}

TEST(DibBmp, DepthRestriction)
{
    // Pairs of requested and resulting depth: requests round up to 1, 4, 8 or 24, zero and
    // negative ones become 1, and anything above 8 becomes 24.
    const int cases[][2] = {{-3, 1}, {0, 1}, {1, 1}, {2, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 24}, {16, 24}, {32, 24}};
    for (const auto& c : cases) {
        CZeltDibBmp dib;
        ASSERT_TRUE(dib.Create(2, 2, c[0]));
        EXPECT_EQ(dib.GetBitsPerPixel(), c[1]) << c[0];
        // The table has 2, 16 or 256 entries according to the depth; 24-bit pixels hold their
        // colours directly and need none.
        EXPECT_EQ(dib.GetColorTableSize(), c[1] == 24 ? 0 : 1 << c[1]);
    }
    CZeltDibBmp none;
    EXPECT_FALSE(none.Create(0, 5, 8));
    ShortWriteStream stream(1000);
    // After a failed Create there is no picture, and Encode has to refuse before the first byte;
    // the stream has room for 1000, so the refusal is not a short write.
    EXPECT_FALSE(none.Encode(&stream));
    EXPECT_EQ(stream.m_written, 0u);
}

TEST(DibFiles, FailuresLeaveNoFile)
{
    TempFolder folder;
    CZeltDibBmp bmp;
    ASSERT_TRUE(bmp.Create(4, 4, 24));
    const std::string missing = folder.File("no such folder/picture.bmp");
    EXPECT_FALSE(bmp.SaveToFile(missing.c_str()));
    EXPECT_FALSE(std::filesystem::exists(missing));

    // An encoder that fails after writing part of the file.
    class FailingDib : public CZeltDibBmp
    {
    public:
        // Two bytes reach the stream before the failure, so SaveToFile has partial output to get
        // rid of.
        BOOL Encode(CZeltFileStream* pStream) override
        {
            pStream->Write("BM", 1, 2);
            return FALSE;
        }
    } failing;
    ASSERT_TRUE(failing.Create(4, 4, 8));
    const std::string path = folder.File("partial.bmp");
    EXPECT_FALSE(failing.SaveToFile(path.c_str()));
    EXPECT_FALSE(std::filesystem::exists(path));
    // An earlier picture of the name stays whole.
    std::ofstream(path, std::ios::binary) << "earlier picture";
    // The temporary ofstream was destroyed at the end of the previous statement, so its text is
    // already in the file when this save starts.
    EXPECT_FALSE(failing.SaveToFile(path.c_str()));
    const std::string earlier = "earlier picture";
    EXPECT_EQ(ReadBytes(path), Bytes(earlier.begin(), earlier.end()));
    // Listing the folder also shows that no temporary file is left beside the earlier picture.
    EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>{"partial.bmp"});
}

TEST(DibFiles, SaveFaultsKeepTheEarlierPicture)
{
    CZeltDibPng png;
    ASSERT_TRUE(png.Create(100, 10, 24));
    PaintRgb(png);
    // RunSaveFaults calls the lambda with a target path and the fault in force, and the lambda
    // does the save under that fault.
    RunSaveFaults("figure.png", "earlier picture", [&](const std::string& target, SaveFault fault) {
        // A stray file or folder must not stop the save; under the other faults it has to report
        // failure.
        const bool strays = fault == SaveFault::strayFile || fault == SaveFault::strayFolder;
        EXPECT_EQ(png.SaveToFile(target.c_str()), strays ? TRUE : FALSE);
    });
}

TEST(DibPng, RgbImageReadsBackPixelForPixel)
{
    TempFolder folder;
    CZeltDibPng dib;
    // The requested 32 bits become 24, which PaintRgb's three-byte pixels rely on.
    ASSERT_TRUE(dib.Create(100, 10, 32));
    PaintRgb(dib);
    const std::string path = folder.File("rgb.png");
    ASSERT_TRUE(dib.SaveToFile(path.c_str()));
    const PngImage png = ReadPngFile(path);
    // The parsed fields are used only once the reader reports no error, because the lines below
    // dereference chunks and index rows.
    ASSERT_EQ(png.error, "");
    EXPECT_EQ(png.ChunkTypes(), (std::vector<std::string>{"IHDR", "bKGD", "pHYs", "IDAT", "IEND"}));
    EXPECT_EQ(png.width, 100u);
    EXPECT_EQ(png.height, 10u);
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colourType, 2);
    EXPECT_EQ(png.interlace, 0);
    EXPECT_EQ(png.Find("IHDR")->data[10], 0); // compression method
    EXPECT_EQ(png.Find("IHDR")->data[11], 0); // filter method
    // In a truecolour image the background takes two bytes per channel, so this is 255 three
    // times.
    EXPECT_EQ(png.Find("bKGD")->data, (Bytes{0, 255, 0, 255, 0, 255}));
    // Both axes hold 0x00000EC4 = 3780, high byte first as PNG requires, and the final 1 sets the
    // unit to the metre.
    EXPECT_EQ(png.Find("pHYs")->data, (Bytes{0, 0, 0x0E, 0xC4, 0, 0, 0x0E, 0xC4, 1}));
    ASSERT_EQ(png.rows.size(), 10u);
    for (int y = 0; y < 10; ++y) {
        const BYTE* memoryRow = dib.GetRow(9 - y); // the file's top row is the last in memory
        for (int x = 0; x < 100; ++x) {
            // PNG stores red, green, blue and memory holds blue, green, red, so offsets 0 and 2
            // are crossed.
            ASSERT_EQ(png.rows[y][3 * x], memoryRow[3 * x + 2]) << x << "," << y;
            ASSERT_EQ(png.rows[y][3 * x + 1], memoryRow[3 * x + 1]);
            ASSERT_EQ(png.rows[y][3 * x + 2], memoryRow[3 * x]);
        }
    }
}

TEST(DibPng, PaletteImagesAndThePaletteLength)
{
    const struct
    {
        int width, height, bits, largestIndex;
        // Expected number of PLTE entries, which can be smaller than the picture's own colour
        // table.
        size_t paletteEntries;
    } cases[] = {
        {7, 3, 1, 1, 2},       // two-entry tables stay whole
        {9, 2, 4, 5, 6},       // largest index + 1
        {100, 100, 8, 9, 10},  // 10000 pixels: indices 0..9 give 10 entries
        {300, 300, 8, 9, 256}, // 90000 pixels: the whole table
        {3, 1, 8, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bits);
        TempFolder folder;
        CZeltDibPng dib;
        ASSERT_TRUE(dib.Create(c.width, c.height, c.bits));
        // Each channel follows its own formula, so a swapped channel is noticed. The third wraps
        // above entry 85: 86 * 3 = 258 becomes 2.
        for (int i = 0; i < dib.GetColorTableSize(); ++i)
            dib.SetColorTableEntry(i, BYTE(i), BYTE(255 - i), BYTE(i * 3));
        // The remainder keeps indices within 0 to largestIndex, and each size is wide enough to
        // reach that largest one.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                dib.SetPixelIndex(x, y, BYTE((x + 2 * y) % (c.largestIndex + 1)));
        const std::string path = folder.File("p.png");
        ASSERT_TRUE(dib.SaveToFile(path.c_str()));
        const PngImage png = ReadPngFile(path);
        ASSERT_EQ(png.error, "");
        EXPECT_EQ(png.ChunkTypes(),
                  (std::vector<std::string>{"IHDR", "PLTE", "bKGD", "pHYs", "IDAT", "IEND"}));
        EXPECT_EQ(png.colourType, 3);
        EXPECT_EQ(png.bitDepth, c.bits);
        // With a palette the background is a single index byte, here entry 0.
        EXPECT_EQ(png.Find("bKGD")->data, (Bytes{0}));
        EXPECT_EQ(png.Find("pHYs")->data, (Bytes{0, 0, 0x0E, 0xC4, 0, 0, 0x0E, 0xC4, 1}));
        ASSERT_EQ(png.palette.size(), 3 * c.paletteEntries);
        for (size_t i = 0; i < c.paletteEntries; ++i) {
            EXPECT_EQ(png.palette[3 * i], BYTE(i));
            EXPECT_EQ(png.palette[3 * i + 1], BYTE(255 - i));
            EXPECT_EQ(png.palette[3 * i + 2], BYTE(i * 3));
        }
        ASSERT_EQ(png.rows.size(), size_t(c.height));
        // One flag collects the comparison, so the 300 x 300 case makes one check instead of
        // 90000.
        bool same = true;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                same = same && png.rows[y][x] == dib.GetPixelIndex(x, c.height - 1 - y);
        EXPECT_TRUE(same);
    }
}

TEST(DibPng, WriteAndFlushFailuresAreErrors)
{
    CZeltDibPng dib;
    ASSERT_TRUE(dib.Create(20, 20, 24));
    PaintRgb(dib);
    // Forty bytes cover the 8-byte signature and the 25-byte IHDR chunk, so writing breaks off in
    // a later chunk.
    ShortWriteStream shortWrite(40);
    EXPECT_FALSE(dib.Encode(&shortWrite));
    EXPECT_STREQ(dib.GetLastError(), "Error saving PNG file");

    // Failing on the very first bytes (the signature) is an error too.
    CZeltDibPng again;
    // A fresh picture, so its error text cannot be left over from the failure above.
    ASSERT_TRUE(again.Create(20, 20, 8));
    ShortWriteStream nothing(0);
    EXPECT_FALSE(again.Encode(&nothing));
    EXPECT_STREQ(again.GetLastError(), "Error saving PNG file");

    ShortWriteStream enough(1 << 20);
    CZeltDibPng fine;
    ASSERT_TRUE(fine.Create(20, 20, 8));
    EXPECT_TRUE(fine.Encode(&enough));
    // A successful encoding leaves the error text empty.
    EXPECT_STREQ(fine.GetLastError(), "");

    CZeltDibPng empty;
    EXPECT_FALSE(empty.Encode(&enough));
    // This picture has just been encoded, so the refusal is due to the null stream alone.
    EXPECT_FALSE(fine.Encode(nullptr));
}
