/*
 * Checks three small setting records of a project: its texts and times, its task and its geometry
 * clean-up options. For each it covers the defaults, the exact stored bytes, reading back, copying
 * and comparing. The property record takes its times from a replaceable clock, so its tests share
 * a fixture that installs one driven by a global variable and removes it afterwards.
 */
#include "ArchiveBytes.h"

#include "FEMInterfaceGeometryData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceTaskData.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Kept outside the fixture because the clock is installed as a plain function and cannot carry
// state of its own.
time_t g_now = 0;

CTime TestClock()
{
    return CTime(g_now);
}

// The records' clock reads g_now while the fixture lives.
class ProjectPropertyDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set anew for each test, since the tests move the time forward.
        g_now = 1700000000;
        CFEMInterfaceProjectPropertyData::SetTimeSource(&TestClock);
    }
    // Removes the test clock, so that records made by later tests do not read a frozen time.
    void TearDown() override { CFEMInterfaceProjectPropertyData::SetTimeSource(nullptr); }
};

TEST_F(ProjectPropertyDataTest, DefaultsTakeTheCurrentTime)
{
    CFEMInterfaceProjectPropertyData record;
    EXPECT_TRUE(record.m_strText1.IsEmpty());
    EXPECT_TRUE(record.m_strText2.IsEmpty());
    EXPECT_EQ(static_cast<time_t>(1700000000), record.m_CreateTime.GetTime());
    EXPECT_EQ(static_cast<time_t>(1700000000), record.m_SaveTime.GetTime());

    record.m_strText1 = "Bushing";
    // Moves 100 seconds on, so SetDefault has to read the clock again and not restore the time of
    // construction.
    g_now = 1700000100;
    record.SetDefault();
    EXPECT_TRUE(record.m_strText1.IsEmpty());
    EXPECT_EQ(static_cast<time_t>(1700000100), record.m_CreateTime.GetTime());
}

TEST_F(ProjectPropertyDataTest, RecordsMadeInDifferentSecondsDiffer)
{
    CFEMInterfaceProjectPropertyData first;
    g_now += 1;
    CFEMInterfaceProjectPropertyData second;
    // Compare gives 0 for records that differ and 1 for equal ones, the reverse of strcmp.
    EXPECT_EQ(0, first.Compare(second));
    EXPECT_TRUE(first != second);
    // Equal creation times are not enough. The save times still differ by one second, and the
    // records match only once both are copied.
    second.m_CreateTime = first.m_CreateTime;
    EXPECT_TRUE(first != second);
    second.m_SaveTime = first.m_SaveTime;
    EXPECT_TRUE(first == second);
    second.m_strText2 = "x";
    EXPECT_TRUE(first != second);
}

TEST_F(ProjectPropertyDataTest, StoresTextsAndSeconds)
{
    CFEMInterfaceProjectPropertyData record;
    record.m_strText1 = "Bushing";
    record.m_strText2 = "Second design";
    record.m_SaveTime = CTime(static_cast<time_t>(0x80000001u));  // beyond 2038 still fits the uint32
    Bytes bytes = StoreRecord(record);
    // The two texts come first, then the creation and save times as four bytes each, lowest byte
    // first. 0x80000001 is therefore stored as 01 00 00 80 and must not come back negative.
    EXPECT_EQ(Cat({Str("Bushing"), Str("Second design"), I32(1700000000), Bytes{0x01, 0x00, 0x00, 0x80}}), bytes);

    CFEMInterfaceProjectPropertyData read;
    LoadRecord(bytes, read);
    EXPECT_TRUE(read == record);
    EXPECT_EQ(static_cast<time_t>(0x80000001u), read.m_SaveTime.GetTime());

    CFEMInterfaceProjectPropertyData fromPointer(&record);
    EXPECT_TRUE(fromPointer == record);
    CFEMInterfaceProjectPropertyData assigned;
    assigned = record;
    EXPECT_TRUE(assigned == record);
}

TEST(TaskDataTest, DefaultStoresAsEightBytes)
{
    CFEMInterfaceTaskData task;
    EXPECT_EQ(1, task.m_nTaskType);
    EXPECT_EQ(2, task.m_nElementOrder);
    // Two 32-bit integers, lowest byte first: task type 1, then element order 2.
    EXPECT_EQ((Bytes{0x01, 0, 0, 0, 0x02, 0, 0, 0}), StoreRecord(task));
}

TEST(TaskDataTest, RoundTripCompareAndCopies)
{
    CFEMInterfaceTaskData task;
    task.m_nTaskType = 2;
    task.m_nElementOrder = 4;
    // Storing through a pointer puts the class name in front of the fields, unlike the bare record
    // above.
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &task; });
    EXPECT_EQ(Cat({NewClass("CFEMInterfaceTaskData"), I32(2), I32(4)}), bytes);
    CFEMInterfaceTaskData* read = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> read; });
    // Reading through a pointer creates a new object that the caller owns. It is taken over before
    // the assertion, which could leave the test early.
    std::unique_ptr<CFEMInterfaceTaskData> own(read);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == task);

    CFEMInterfaceTaskData other(&task);
    EXPECT_EQ(1, other.Compare(task));
    other.m_nElementOrder = 3;
    EXPECT_TRUE(other != task);
    other.SetDefault();
    EXPECT_TRUE(other == CFEMInterfaceTaskData());
    other = task;
    EXPECT_TRUE(other == task);
}

TEST(GeometryDataTest, DefaultsAndTheirConversion)
{
    CFEMInterfaceGeometryData record;
    EXPECT_EQ(0.001, record.m_dTolerance);
    EXPECT_EQ(1, record.m_nSplitCrossings);
    EXPECT_EQ(0, record.m_nRemoveOpenSegments);
    CFEMGeometryAnalyserData data = record.ConvertToFEMData();
    EXPECT_EQ(0.001, data.Tolerance);
    EXPECT_TRUE(data.SplitCrossings);
    EXPECT_FALSE(data.RemoveOpenSegments);

    // The defaults for a DXF import differ from the normal ones only in removing open segments.
    record.SetDefaultDXFImport();
    data = record.ConvertToFEMData();
    EXPECT_EQ(0.001, data.Tolerance);
    EXPECT_TRUE(data.SplitCrossings);
    EXPECT_TRUE(data.RemoveOpenSegments);

    record.SetDefault();
    EXPECT_FALSE(record.ConvertToFEMData().RemoveOpenSegments);
}

TEST(GeometryDataTest, FlagsConvertToTrueOnlyWhenOne)
{
    // The flags are integers, and only exactly 1 counts as set. 2 and -1 give false, although a
    // plain conversion to bool would make them true.
    const int flags[] = {0, 1, 2, -1};
    const bool expected[] = {false, true, false, false};
    for (int i = 0; i < 4; ++i)
    {
        CFEMInterfaceGeometryData record;
        record.m_dTolerance = 0.25;
        record.m_nSplitCrossings = flags[i];
        record.m_nRemoveOpenSegments = flags[i];
        CFEMGeometryAnalyserData data = record.ConvertToFEMData();
        EXPECT_EQ(0.25, data.Tolerance);
        EXPECT_EQ(expected[i], data.SplitCrossings) << flags[i];
        EXPECT_EQ(expected[i], data.RemoveOpenSegments) << flags[i];
    }
}

TEST(GeometryDataTest, StoresToleranceAndFlagsAndCopies)
{
    CFEMInterfaceGeometryData record;
    record.SetDefaultDXFImport();
    Bytes bytes = StoreRecord(record);
    // Sixteen bytes: the tolerance as a double, then the split and remove flags as 32-bit
    // integers.
    EXPECT_EQ(Cat({F64(0.001), I32(1), I32(1)}), bytes);
    CFEMInterfaceGeometryData read;
    LoadRecord(bytes, read);
    EXPECT_TRUE(read == record);

    CFEMInterfaceGeometryData byReference(record);
    CFEMInterfaceGeometryData byPointer(&record);
    EXPECT_TRUE(byReference == record);
    EXPECT_TRUE(byPointer == record);
    byPointer.m_dTolerance = 0.001 + 1e-19;
    EXPECT_TRUE(byPointer == record);
    byPointer.m_dTolerance = 0.002;
    EXPECT_TRUE(byPointer != record);
}
}
