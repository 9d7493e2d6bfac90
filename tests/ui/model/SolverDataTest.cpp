/*
 * Pins down the stored bytes, copying, comparison and conversion of the solver settings, and the
 * copying and comparison of the solver report. The settings consist of a main and an adaptive
 * part, which are stored one after the other and can also be stored, copied and reset on their
 * own. Most checks start from a default object, change some fields and compare it with another
 * object, so they lean on the default values that the first settings test fixes byte by byte.
 */
#include "ArchiveBytes.h"

#include "FEMInterfaceSolverData.h"
#include "FEMInterfaceSolverReportData.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(SolverDataTest, DefaultStoresBothPartsWithoutTags)
{
    CFEMInterfaceSolverData solver;
    // Integers are stored with the lowest byte first: 10 27 00 00 is 0x2710, or 10000, and 20 4E
    // 00 00 is 0x4E20, or 20000. The main part takes 4 + 4 + 8 = 16 bytes and the adaptive part 4
    // + 4 + 4 + 8 = 20, which makes 36 with nothing between them.
    Bytes expected = Cat({Bytes{0x01, 0, 0, 0}, Bytes{0x10, 0x27, 0, 0}, F64(1e-8), Bytes{0, 0, 0, 0},
                          Bytes{0x20, 0x4E, 0, 0}, Bytes{0x14, 0, 0, 0}, F64(10.0)});
    Bytes bytes = StoreRecord(solver);
    EXPECT_EQ(expected, bytes);
    EXPECT_EQ(4u + 4 + 8 + 4 + 4 + 4 + 8, bytes.size());
    EXPECT_EQ(Cat({I32(1), I32(10000), F64(1e-8)}), StoreRecord(solver.m_MainData));
    EXPECT_EQ(Cat({I32(0), I32(20000), I32(20), F64(10.0)}), StoreRecord(solver.m_AdaptiveData));
}

TEST(SolverDataTest, RoundTripAndCopies)
{
    CFEMInterfaceSolverData solver;
    solver.m_MainData.m_nIterativeSolver = 0;
    solver.m_MainData.m_nMaxIterations = 777;
    solver.m_MainData.m_dPrecision = 1e-12;
    solver.m_AdaptiveData.m_nAdaptiveSolver = 1;
    solver.m_AdaptiveData.m_nMaxElements = 50000;
    solver.m_AdaptiveData.m_nMaxIterations = 7;
    solver.m_AdaptiveData.m_dMaxErrorPercent = 2.5;
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &solver; });
    // Storing through a pointer puts the class tag in front of the same bytes that StoreRecord
    // gives.
    EXPECT_EQ(Cat({NewClass("CFEMInterfaceSolverData"), StoreRecord(solver)}), bytes);
    CFEMInterfaceSolverData* read = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> read; });
    // The loaded object belongs to the caller. Taking it over before the ASSERT means an early
    // return does not leak it.
    std::unique_ptr<CFEMInterfaceSolverData> own(read);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == solver);

    CFEMInterfaceSolverData copy(&solver);
    EXPECT_TRUE(copy == solver);
    CFEMInterfaceSolverData assigned;
    EXPECT_TRUE(assigned != solver);
    assigned = solver;
    EXPECT_TRUE(assigned == solver);
    assigned.SetDefault();
    EXPECT_TRUE(assigned == CFEMInterfaceSolverData());

    CFEMInterfaceSolverMainData main(&solver.m_MainData);
    EXPECT_TRUE(main == solver.m_MainData);
    CFEMInterfaceSolverAdaptiveData adaptive(&solver.m_AdaptiveData);
    EXPECT_TRUE(adaptive == solver.m_AdaptiveData);
    adaptive.SetDefault();
    EXPECT_TRUE(adaptive == CFEMInterfaceSolverAdaptiveData());
}

TEST(SolverDataTest, PrecisionAndErrorCompareWithTolerance)
{
    CFEMInterfaceSolverData a;
    CFEMInterfaceSolverData b;
    b.m_MainData.m_dPrecision = 1e-8 + 1e-25;
    EXPECT_TRUE(a == b);
    b.m_MainData.m_dPrecision = 2e-8;
    EXPECT_TRUE(a != b);
    b.SetDefault();
    // Near 10 the doubles lie about 1.8e-15 apart, so this sum rounds to the next double above 10.
    // The two values differ in their last bit and still count as equal, while 10.001 does not.
    b.m_AdaptiveData.m_dMaxErrorPercent = 10.0 + 1e-15;
    EXPECT_TRUE(a == b);
    b.m_AdaptiveData.m_dMaxErrorPercent = 10.001;
    EXPECT_TRUE(a != b);
    // The error percentage is still 10.001 here. Without this reset the objects would differ in
    // each round of the loop, whatever the integers did.
    b.SetDefault();
    int* ints[] = {&b.m_MainData.m_nIterativeSolver, &b.m_MainData.m_nMaxIterations,
                   &b.m_AdaptiveData.m_nAdaptiveSolver, &b.m_AdaptiveData.m_nMaxElements,
                   &b.m_AdaptiveData.m_nMaxIterations};
    // Integers get no tolerance: a difference of 1 makes Compare return 0. Each value is put back
    // before the next round, so just one field differs at a time.
    for (int* value : ints)
    {
        *value += 1;
        EXPECT_EQ(0, a.Compare(b));
        *value -= 1;
        EXPECT_EQ(1, a.Compare(b));
    }
}

TEST(SolverDataTest, ConversionPassesTheProjectsValues)
{
    CFEMSolverData data = CFEMInterfaceSolverData().ConvertToSoltraneSolverData();
    EXPECT_EQ(1, data.IterativeSolver);
    EXPECT_EQ(10000, data.SolverIterations);
    EXPECT_EQ(1e-8, data.SolverPrecision);
    EXPECT_EQ(0, data.AdaptiveSolver);
    EXPECT_EQ(20000, data.AdaptiveMaxElements);
    EXPECT_EQ(20, data.AdaptiveMaxIterations);
    EXPECT_EQ(10.0, data.AdaptiveMaxErrorPercent);

    CFEMInterfaceSolverData solver;
    // The seven values differ from one another and from the defaults, so a field that was swapped
    // with another or left at its default would show.
    solver.m_MainData.m_nIterativeSolver = 0;
    solver.m_MainData.m_nMaxIterations = 5;
    solver.m_MainData.m_dPrecision = 0.5;
    solver.m_AdaptiveData.m_nAdaptiveSolver = 1;
    solver.m_AdaptiveData.m_nMaxElements = 6;
    solver.m_AdaptiveData.m_nMaxIterations = 7;
    solver.m_AdaptiveData.m_dMaxErrorPercent = 8.5;
    data = solver.ConvertToSoltraneSolverData();
    EXPECT_EQ(0, data.IterativeSolver);
    EXPECT_EQ(5, data.SolverIterations);
    EXPECT_EQ(0.5, data.SolverPrecision);
    EXPECT_EQ(1, data.AdaptiveSolver);
    EXPECT_EQ(6, data.AdaptiveMaxElements);
    EXPECT_EQ(7, data.AdaptiveMaxIterations);
    EXPECT_EQ(8.5, data.AdaptiveMaxErrorPercent);
}

TEST(SolverReportDataTest, DefaultsCopiesAndSelfAssignment)
{
    CFEMInterfaceSolverReportData report;
    EXPECT_TRUE(report.m_strTime.IsEmpty());
    EXPECT_EQ(0, report.m_nPeakMemory);
    EXPECT_EQ(0, report.m_nResult);
    EXPECT_EQ(0, report.m_nAdaptiveSolver);
    EXPECT_EQ(0, report.m_nMaxElements);
    EXPECT_EQ(0, report.m_nMaxIterations);
    EXPECT_EQ(0.0, report.m_dMaxErrorPercent);
    EXPECT_TRUE(report.m_Elements.empty() && report.m_Nodes.empty() && report.m_Unknowns.empty() &&
                report.m_ErrorEstimates.empty());

    report.m_strTime = "00:01:05";
    report.m_nPeakMemory = 40960;
    report.m_nResult = 2;
    report.m_nAdaptiveSolver = 1;
    report.m_nMaxElements = 20000;
    report.m_nMaxIterations = 20;
    report.m_dMaxErrorPercent = 10.0;
    report.m_Elements = {100, 400};
    report.m_Nodes = {221, 841};
    report.m_Unknowns = {200, 800};
    report.m_ErrorEstimates = {12.5, 4.0};

    CFEMInterfaceSolverReportData copy(report);
    CFEMInterfaceSolverReportData fromPointer(&report);
    EXPECT_TRUE(copy == report);
    EXPECT_TRUE(fromPointer == report);
    CFEMInterfaceSolverReportData assigned;
    assigned = report;
    EXPECT_TRUE(assigned == report);
    CFEMInterfaceSolverReportData& alias = assigned;
    // Source and target are the same object here. An assignment that emptied its lists before
    // copying would lose them.
    assigned = alias;
    EXPECT_TRUE(assigned == report);
    // The next step writes to index 1, so the test has to stop here if the list is shorter.
    ASSERT_EQ(2u, assigned.m_ErrorEstimates.size());

    assigned.m_ErrorEstimates[1] = 4.5;
    EXPECT_TRUE(assigned != report);
    assigned = report;
    // The first two entries still match; only the length differs, 3 against 2. A comparison over
    // the shorter length would miss it.
    assigned.m_Unknowns.push_back(1);
    EXPECT_TRUE(assigned != report);
}
}
