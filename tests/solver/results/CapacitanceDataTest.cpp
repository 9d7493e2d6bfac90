/*
 * Checks three plain result records for their starting values, for what clearing removes and for
 * copying. The tests write public fields directly, run ClearData or a copy, and read the fields
 * back. Where a copy must have lists of its own, it is taken first and the source cleared
 * afterwards, so lists shared with the source would be found empty.
 */
#include "FEMCapacitanceData.h"
#include "FEMMinMaxData.h"
#include "FEMSolverProgressData.h"
#include "FEMTaskStatistics.h"

#include <gtest/gtest.h>

TEST(CapacitanceDataTest, DefaultsAndClearKeepTheProgressRecord)
{
    CFEMCapacitanceData data;
    EXPECT_EQ(0, data.m_TaskKind);
    EXPECT_EQ(2, data.m_ElementOrder);
    EXPECT_EQ(nullptr, data.m_pProgressData);

    // The progress record belongs to the caller and lives on the stack here, so ClearData must
    // neither delete it nor drop the pointer to it.
    CFEMSolverProgressData progress;
    data.m_pProgressData = &progress;
    data.m_TaskKind = 1;
    data.m_ElementOrder = 3;
    data.m_SolverData.SetAdaptiveSolver(1);
    data.m_SolverData.SetSolverPrecision(1e-9);
    data.m_ZeroBoundaries = {1, 2};
    data.m_Conductors = {{3}, {4, 5}};
    data.m_Capacitance = {1, 2, 3, 4};
    data.ClearData();

    // The nested solver settings are compared with a new object, not with literals, so the check
    // still holds if their defaults change.
    CFEMSolverData defaults;
    EXPECT_EQ(0, data.m_TaskKind);
    EXPECT_EQ(2, data.m_ElementOrder);
    EXPECT_EQ(defaults.IsAdaptiveSolver(), data.m_SolverData.IsAdaptiveSolver());
    EXPECT_EQ(defaults.GetSolverPrecision(), data.m_SolverData.GetSolverPrecision());
    EXPECT_TRUE(data.m_ZeroBoundaries.empty());
    EXPECT_TRUE(data.m_Conductors.empty());
    EXPECT_TRUE(data.m_Capacitance.empty());
    EXPECT_EQ(&progress, data.m_pProgressData);
}

TEST(CapacitanceDataTest, CopiesHaveTheirOwnLists)
{
    CFEMSolverProgressData progress;
    CFEMCapacitanceData data;
    data.m_pProgressData = &progress;
    data.m_Conductors = {{3}, {4, 5}};
    data.m_Capacitance = {1.0, 0.5, 0.5, 2.0};
    CFEMCapacitanceData copy(data);
    CFEMCapacitanceData assigned;
    assigned = data;
    // Clearing the source before the checks is what proves that the copies do not depend on it.
    data.ClearData();
    ASSERT_EQ(2u, copy.m_Conductors.size());
    EXPECT_EQ((std::vector<int>{4, 5}), copy.m_Conductors[1]);
    // element (1, 0) of a 2 x 2 matrix at position 2
    EXPECT_EQ(0.5, copy.m_Capacitance[2]);
    EXPECT_EQ(4u, assigned.m_Capacitance.size());
    EXPECT_EQ(&progress, copy.m_pProgressData);
}

TEST(CapacitanceDataTest, TaskStatisticsCopyTheirCounts)
{
    CFEMTaskStatistics statistics;
    EXPECT_EQ(0, statistics.m_ElementCount);
    EXPECT_EQ(0, statistics.m_SubElementCount);
    EXPECT_EQ(0, statistics.m_NodeCount);
    EXPECT_EQ(0, statistics.m_UnknownCount);
    statistics.m_ElementCount = 10;
    statistics.m_SubElementCount = 40;
    statistics.m_NodeCount = 8;
    statistics.m_UnknownCount = 25;
    CFEMTaskStatistics copy(statistics);
    CFEMTaskStatistics assigned;
    assigned = statistics;
    EXPECT_EQ(40, copy.m_SubElementCount);
    EXPECT_EQ(25, assigned.m_UnknownCount);
}

TEST(CapacitanceDataTest, MinMaxDataClearKeepsTheInt)
{
    CFEMMinMaxData data;
    data.m_Value = 7;
    data.m_Ints = {1};
    data.m_IntLists = {{1, 2}, {3}};
    // Index 13 shows that clearing and copying reach deep into the array of lists, not just its
    // first entry.
    data.m_Doubles[13] = {2.5};
    CFEMMinMaxData copy(data);
    data.ClearData();
    EXPECT_EQ(7, data.m_Value);
    EXPECT_TRUE(data.m_IntLists.empty());
    EXPECT_TRUE(data.m_Doubles[13].empty());
    EXPECT_EQ(2u, copy.m_IntLists.size());
    EXPECT_EQ(2.5, copy.m_Doubles[13][0]);
}
