/*
 * Checks that a solver progress record starts at zero and that copying carries over its counters
 * and lists but not its lock. One helper fills the record with distinct values and a second one
 * compares them, so the copy test can check several objects the same way.
 */
#include "FEMSolverProgressData.h"

#include <gtest/gtest.h>

namespace
{
// Must be kept in step with ExpectFilled: a new field belongs in both, or a copy that loses it
// goes unnoticed.
void Fill(CFEMSolverProgressData& r)
{
    r.m_Stage = 5;
    r.m_Percent = 40;
    r.m_Iteration = 2;
    r.m_CurrentItem = 1;
    r.m_ItemCount = 3;
    r.m_Cancel = 1;
    r.m_PeakMemory = 1234;
    r.m_ElementCounts = {10, 20};
    r.m_NodeCounts = {11, 21};
    r.m_UnknownCounts = {30, 60};
    r.m_ErrorEstimates = {12.5, 7.25};
    r.m_RefineElements = {4, 9};
}

void ExpectFilled(CFEMSolverProgressData& r)
{
    EXPECT_EQ(5, r.m_Stage);
    EXPECT_EQ(40, r.m_Percent);
    EXPECT_EQ(2, r.m_Iteration);
    EXPECT_EQ(1, r.m_CurrentItem);
    EXPECT_EQ(3, r.m_ItemCount);
    EXPECT_EQ(1, r.m_Cancel);
    EXPECT_EQ(1234, r.m_PeakMemory);
    EXPECT_EQ((std::vector<int>{10, 20}), r.m_ElementCounts);
    EXPECT_EQ((std::vector<int>{11, 21}), r.m_NodeCounts);
    EXPECT_EQ((std::vector<int>{30, 60}), r.m_UnknownCounts);
    EXPECT_EQ((std::vector<double>{12.5, 7.25}), r.m_ErrorEstimates);
    EXPECT_EQ((std::vector<int>{4, 9}), r.m_RefineElements);
}
} // namespace

TEST(SolverProgressDataTest, StartsAtZeroWithEmptyLists)
{
    CFEMSolverProgressData r;
    EXPECT_EQ(0, r.m_Stage);
    EXPECT_EQ(0, r.m_Percent);
    EXPECT_EQ(0, r.m_Iteration);
    EXPECT_EQ(0, r.m_CurrentItem);
    EXPECT_EQ(0, r.m_ItemCount);
    EXPECT_EQ(0, r.m_Cancel);
    EXPECT_EQ(0, r.m_PeakMemory);
    EXPECT_TRUE(r.m_ElementCounts.empty());
    EXPECT_TRUE(r.m_NodeCounts.empty());
    EXPECT_TRUE(r.m_UnknownCounts.empty());
    EXPECT_TRUE(r.m_ErrorEstimates.empty());
    EXPECT_TRUE(r.m_RefineElements.empty());
}

TEST(SolverProgressDataTest, CopyAndAssignmentTakeEverythingButTheLock)
{
    CFEMSolverProgressData source;
    Fill(source);
    source.m_Lock.Lock();  // held while copying: the copies have locks of their own
    CFEMSolverProgressData copy(source);
    CFEMSolverProgressData assigned;
    assigned = source;
    source.m_Lock.Unlock();
    ExpectFilled(copy);
    ExpectFilled(assigned);
    // The source was locked while this copy was made, so success here also shows that the copy did
    // not take over a held state.
    EXPECT_TRUE(copy.m_Lock.Lock());
    copy.m_Lock.Unlock();

    // Self-assignment must not empty the lists before reading from them.
    assigned = assigned;
    ExpectFilled(assigned);
}
