/*
 * Checks the capacitance settings, a report flag, a file name and a list of labels, through their
 * stored bytes, comparison and copying. Loading through Serialize adds labels to those already
 * held but overwrites the other two fields, so only a fresh object ends up equal to the stored
 * one.
 */
#include "ArchiveBytes.h"

#include "FEMInterfaceCapacitanceData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Converts to std::string so that whole lists can be compared in one expectation.
std::vector<std::string> Labels(const CFEMInterfaceCapacitanceData& data)
{
    std::vector<std::string> labels;
    for (const CString& label : data.m_Labels)
        labels.push_back(static_cast<const char*>(label));
    return labels;
}

TEST(CapacitanceDataTest, DefaultStoresAsNineBytes)
{
    CFEMInterfaceCapacitanceData data;
    EXPECT_EQ(0, data.m_nCreateReport);
    EXPECT_TRUE(data.m_strReportFile.IsEmpty());
    EXPECT_TRUE(data.m_Labels.empty());
    // Four bytes for the flag, one zero length byte for the empty file name and four for the label
    // count.
    EXPECT_EQ((Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0}), StoreRecord(data));
}

TEST(CapacitanceDataTest, StoresLabelsAndAppendsThemOnLoading)
{
    CFEMInterfaceCapacitanceData data;
    data.m_nCreateReport = 1;
    data.m_strReportFile = "C.txt";
    data.m_Labels = {CString("HV"), CString("LV"), CString("Screen")};
    Bytes bytes = StoreRecord(data);
    EXPECT_EQ(Cat({I32(1), Str("C.txt"), I32(3), Str("HV"), Str("LV"), Str("Screen")}), bytes);

    CFEMInterfaceCapacitanceData target;
    // This label survives the load and stays in front of the three that are read.
    target.m_Labels.push_back(CString("Old"));
    LoadRecord(bytes, target);
    EXPECT_EQ((std::vector<std::string>{"Old", "HV", "LV", "Screen"}), Labels(target));
    EXPECT_EQ(1, target.m_nCreateReport);
    EXPECT_EQ(CString("C.txt"), target.m_strReportFile);

    CFEMInterfaceCapacitanceData fresh;
    LoadRecord(bytes, fresh);
    EXPECT_TRUE(fresh == data);
}

TEST(CapacitanceDataTest, SetDefaultCopiesCompareAndSelfAssignment)
{
    CFEMInterfaceCapacitanceData data;
    data.m_nCreateReport = 1;
    data.m_strReportFile = "Report.txt";
    data.m_Labels = {CString("A"), CString("B")};

    CFEMInterfaceCapacitanceData copy(&data);
    EXPECT_TRUE(copy == data);
    CFEMInterfaceCapacitanceData assigned;
    EXPECT_TRUE(assigned != data);
    assigned = data;
    EXPECT_TRUE(assigned == data);
    CFEMInterfaceCapacitanceData& alias = assigned;
    // Clearing the target's labels before copying would lose both here, as source and target are
    // the same object.
    assigned = alias;
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), Labels(assigned));
    // A change of case alone makes the records unequal.
    assigned.m_Labels[1] = "b";
    EXPECT_TRUE(assigned != data);

    copy.SetDefault();
    EXPECT_EQ(0, copy.m_nCreateReport);
    EXPECT_TRUE(copy.m_strReportFile.IsEmpty());
    EXPECT_TRUE(copy.m_Labels.empty());
    EXPECT_TRUE(copy == CFEMInterfaceCapacitanceData());
}

TEST(CapacitanceDataTest, RoundTripThroughObjectTagsAndDamagedCounts)
{
    CFEMInterfaceCapacitanceData data;
    data.m_Labels = {CString("HV")};
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &data; });
    CFEMInterfaceCapacitanceData* read = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> read; });
    std::unique_ptr<CFEMInterfaceCapacitanceData> own(read);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == data);

    // A label count far beyond the bytes ends in an archive exception, not in memory use.
    Bytes damaged = Cat({NewClass("CFEMInterfaceCapacitanceData"), I32(0), Str(""), I32(0x7FFFFFFF), Str("A")});
    // The count promises 2147483647 labels but only one follows, so reading the second one meets
    // the end of the data.
    CFEMInterfaceCapacitanceData* none = nullptr;
    EXPECT_EQ(CArchiveException::endOfFile, LoadCause(damaged, [&](CArchive& ar) { ar >> none; }));
    EXPECT_EQ(nullptr, none);
}
}
