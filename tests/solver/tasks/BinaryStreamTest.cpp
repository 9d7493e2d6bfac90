/*
 * Checks the binary writer and reader against exact bytes, over both C++ streams and C files.
 * Written produces a byte string that the tests compare directly or feed back to readers. The
 * failure tests cover sources that end early, a reader limit, negative lengths, and a writer that
 * keeps refusing output once it has failed.
 */
#include "FEMBinaryReader.h"
#include "FEMBinaryWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string Written(const std::vector<int>& ints, const std::vector<double>& doubles)
{
    std::ostringstream out(std::ios::binary);
    CFEMBinaryWriter writer(out);
    // The values go out back to back, with no count in front, so a reader must know how many to
    // expect. EXPECT is used because gtest's ASSERT macros cannot appear in a function that
    // returns a value.
    EXPECT_TRUE(writer.Ints(ints.data(), static_cast<long long>(ints.size())));
    EXPECT_TRUE(writer.Doubles(doubles.data(), static_cast<long long>(doubles.size())));
    return out.str();
}
} // namespace

TEST(BinaryStream, FieldsAreLittleEndianAndComeBackFromStreamAndFile)
{
    const std::string bytes = Written({1, -2}, {1.0});
    // The length is given because the text contains zero bytes, at which a plain literal would be
    // cut off. It holds 1, then -2 in two's complement, then the double 1.0.
    const std::string expected("\x01\x00\x00\x00\xfe\xff\xff\xff\x00\x00\x00\x00\x00\x00\xf0\x3f", 16);
    ASSERT_EQ(expected, bytes);

    std::istringstream in(bytes, std::ios::binary);
    CFEMBinaryReader fromStream(in);
    EXPECT_EQ(16, fromStream.Remaining());

    std::FILE* file = std::tmpfile();
    ASSERT_NE(nullptr, file);
    CFEMBinaryWriter toFile(file);
    ASSERT_TRUE(toFile.Bytes(bytes.data(), bytes.size()));
    // Switching from writing to reading on one FILE needs a reposition in between; it also puts
    // the reader at the first byte.
    std::rewind(file);
    CFEMBinaryReader fromFile(file);
    EXPECT_EQ(16, fromFile.Remaining());

    for (CFEMBinaryReader* reader : {&fromStream, &fromFile})
    {
        int a = 0, b = 0;
        double d = 0.0;
        EXPECT_TRUE(reader->Int(a) && reader->Int(b) && reader->Doubles(&d, 1));
        EXPECT_EQ(1, a);
        EXPECT_EQ(-2, b);
        EXPECT_EQ(1.0, d);
        EXPECT_EQ(0, reader->Remaining());
        // At the very end a request for nothing still succeeds, while a single further byte does
        // not fit.
        EXPECT_TRUE(reader->Fits(0));
        EXPECT_FALSE(reader->Fits(1));
        EXPECT_TRUE(reader->Bytes(&a, 0));
        EXPECT_FALSE(reader->Int(a));
    }
    std::fclose(file);
}

TEST(BinaryStream, ShortSourcesAndLimitsFailTheRead)
{
    const std::string bytes = Written({7, 8, 9}, {});
    {
        // Ten bytes hold two whole integers and half of the third, so a request for three has to
        // fail.
        std::istringstream in(bytes.substr(0, 10), std::ios::binary);
        CFEMBinaryReader reader(in);
        std::vector<int> values;
        EXPECT_FALSE(reader.Ints(values, 3));
    }
    {
        // A count far past the end fails without asking for its memory.
        std::istringstream in(bytes, std::ios::binary);
        CFEMBinaryReader reader(in);
        std::vector<double> values;
        EXPECT_FALSE(reader.Doubles(values, 0x7fffffffLL));
        EXPECT_LT(values.size(), 100000u);
    }
    {
        std::istringstream in(bytes, std::ios::binary);
        CFEMBinaryReader reader(in);
        // The source has all 12 bytes, but the limit allows only 8, so the limit alone must stop
        // the read.
        reader.SetLimit(8);
        int values[3] = {0, 0, 0};
        EXPECT_FALSE(reader.Ints(values, 3));
        EXPECT_FALSE(reader.Bytes(values, -1));
    }
}

TEST(BinaryStream, WriterStopsAtTheFirstFailure)
{
    CFEMBinaryWriter none(static_cast<std::FILE*>(nullptr));
    EXPECT_FALSE(none.Ok());
    EXPECT_FALSE(none.Int(1));

    std::ostringstream out(std::ios::binary);
    out.setstate(std::ios::badbit);
    CFEMBinaryWriter broken(out);
    EXPECT_FALSE(broken.Ok());
    EXPECT_FALSE(broken.Bytes("x", 1));
    // The stream is usable again, but the writer remembers its failure, so nothing is written
    // after a gap.
    out.clear();
    EXPECT_FALSE(broken.Int(1));
    EXPECT_TRUE(out.str().empty());
}
