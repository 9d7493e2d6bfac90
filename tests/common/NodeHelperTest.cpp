/*
 * Checks a numbered 2D point: construction and copying, distance and tolerance tests, moving and
 * scaling in place, and a 20-byte binary record. Reading and writing share one calling pattern, in
 * which the cursor is passed by reference and a separate pointer marks the end of the buffer.
 * Success returns 0 and advances the cursor by 20, so records can be chained; refusal returns 1
 * and leaves cursor, buffer and point as they were.
 */
#include <gtest/gtest.h>

#include "FEMNodeHelper.h"

#include <cstring>
#include <vector>

TEST(NodeHelperTest, ConstructorsAndCopies)
{
    CFEMNodeHelper empty;
    EXPECT_EQ(0, empty.GetNumber());
    EXPECT_EQ(0.0, empty.GetX());
    EXPECT_EQ(0.0, empty.GetY());

    CFEMNodeHelper a(7, 1.5, -2.25);
    CFEMNodeHelper fromPointer(&a);
    CFEMNodeHelper copy(a);
    CFEMNodeHelper assigned;
    assigned = a;
    for (const CFEMNodeHelper* n : {&fromPointer, &copy, &assigned})
    {
        EXPECT_EQ(7, n->GetNumber());
        EXPECT_EQ(1.5, n->GetX());
        EXPECT_EQ(-2.25, n->GetY());
    }
}

TEST(NodeHelperTest, DistanceAndComparison)
{
    CFEMNodeHelper origin(1, 0.0, 0.0);
    CFEMNodeHelper p(2, 3.0, 4.0);
    EXPECT_DOUBLE_EQ(5.0, origin.GetDistance(&p));
    double x = -3.0, y = -4.0;
    EXPECT_DOUBLE_EQ(5.0, origin.GetDistance(x, y));
    // A null point yields 0, the same value as a coincident point, so the result alone cannot tell
    // the two apart.
    EXPECT_EQ(0.0, origin.GetDistance(nullptr));

    // Strictly less than the tolerance: a distance equal to it does not match.
    double tol = 5.0;
    EXPECT_FALSE(origin.ComparePoints(&p, tol));
    EXPECT_FALSE(origin.ComparePoints(3.0, 4.0, tol));
    double wider = 5.000001;
    EXPECT_TRUE(origin.ComparePoints(&p, wider));
    EXPECT_FALSE(origin.ComparePoints(nullptr, wider));
}

TEST(NodeHelperTest, MoveAndScale)
{
    CFEMNodeHelper p(1, 3.0, 5.0);
    p.Move(-1.0, 2.0);
    EXPECT_EQ(2.0, p.GetX());
    EXPECT_EQ(7.0, p.GetY());
    p.Scale(1.0, 1.0, 3.0);  // (1 + 1*3, 1 + 6*3)
    EXPECT_EQ(4.0, p.GetX());
    EXPECT_EQ(19.0, p.GetY());
}

TEST(NodeHelperTest, RecordLayoutIsLittleEndian)
{
    // The number has four different bytes, so a wrong byte order cannot pass unnoticed.
    CFEMNodeHelper p(0x01020304, 1.0, -2.0);
    EXPECT_EQ(20, p.GetBytesCount());
    char buffer[20];
    char* cursor = buffer;
    ASSERT_EQ(0, p.WriteToBuffer(cursor, buffer + sizeof(buffer)));
    EXPECT_EQ(buffer + 20, cursor);
    const unsigned char expected[20] = {0x04, 0x03, 0x02, 0x01,                          // number
                                        0, 0, 0, 0, 0, 0, 0xF0, 0x3F,                    // 1.0
                                        0, 0, 0, 0, 0, 0, 0x00, 0xC0};                   // -2.0
    EXPECT_EQ(0, std::memcmp(expected, buffer, sizeof(expected)));
}

TEST(NodeHelperTest, RecordRoundTrips)
{
    const CFEMNodeHelper points[] = {CFEMNodeHelper(1, 0.1, -0.3), CFEMNodeHelper(-5, 1e300, -4.9e-324),
                                     CFEMNodeHelper(2147483647, 123456.789, 0.0)};
    // Three records of 20 bytes fill the buffer exactly, so the last write also proves that ending
    // right at the limit is accepted.
    std::vector<char> buffer(60);
    char* cursor = buffer.data();
    for (const CFEMNodeHelper& p : points)
        ASSERT_EQ(0, p.WriteToBuffer(cursor, buffer.data() + buffer.size()));
    EXPECT_EQ(buffer.data() + 60, cursor);

    cursor = buffer.data();
    for (const CFEMNodeHelper& p : points)
    {
        CFEMNodeHelper read;
        ASSERT_EQ(0, read.ReadFromBuffer(cursor, buffer.data() + buffer.size()));
        EXPECT_EQ(p.GetNumber(), read.GetNumber());
        EXPECT_EQ(p.GetX(), read.GetX());
        EXPECT_EQ(p.GetY(), read.GetY());
    }
    EXPECT_EQ(buffer.data() + 60, cursor);
}

TEST(NodeHelperTest, ShortBufferIsRefusedUntouched)
{
    CFEMNodeHelper p(9, 1.0, 2.0);
    // One byte short of a record. The size has to be checked before the first byte is stored, or
    // the fill pattern below would be damaged.
    char buffer[19];
    std::memset(buffer, 0x5A, sizeof(buffer));
    char* cursor = buffer;
    EXPECT_EQ(1, p.WriteToBuffer(cursor, buffer + sizeof(buffer)));
    EXPECT_EQ(buffer, cursor);
    for (char c : buffer)
        EXPECT_EQ(0x5A, c);

    // Starts with values that differ from the defaults, so a read that resets or partly fills the
    // point before refusing is noticed.
    CFEMNodeHelper read(3, 4.0, 5.0);
    EXPECT_EQ(1, read.ReadFromBuffer(cursor, buffer + sizeof(buffer)));
    EXPECT_EQ(buffer, cursor);
    EXPECT_EQ(3, read.GetNumber());
    EXPECT_EQ(4.0, read.GetX());
    EXPECT_EQ(5.0, read.GetY());

    // A cursor already past the end and null pointers are refused too.
    char* past = buffer + 19;
    // The remaining length is 10 - 19 = -9, which has to count as too short and not as a huge
    // unsigned size.
    EXPECT_EQ(1, p.WriteToBuffer(past, buffer + 10));
    EXPECT_EQ(buffer + 19, past);
    char* none = nullptr;
    EXPECT_EQ(1, read.ReadFromBuffer(none, buffer + 19));
}
