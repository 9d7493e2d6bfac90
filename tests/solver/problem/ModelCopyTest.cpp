// The problem's copy of a model binds by number, whatever the positions in the
// model's lists: null entries shift nothing.

#include "FEMBoundCondition1ord.h"
#include "FEMProblem.h"
#include "SolverTestModels.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
double ConditionOfSegment(CFEMProblem& problem, int segment)
{
    for (const auto& pair : problem.m_SegmentBoundConditions)
        if (pair.first == segment)
            return problem.m_BoundConditions.at(static_cast<size_t>(pair.second))->GetValue(0, 0, 0);
    return -1.0;
}
} // namespace

TEST(ModelCopyTest, NullConditionsShiftNoPair)
{
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    for (CFEMBoundCondition* c : model->BoundCondList)
        delete c;
    model->BoundCondList = {nullptr, new CFEMBoundCondition1ord(1, 3.0), nullptr,
                            new CFEMBoundCondition1ord(2, 7.0)};
    model->SegmentBoundCondList = {{1, 1}, {2, 3}, {3, 0}, {4, 9}};
    CFEMProblem problem(model.get());
    ASSERT_EQ(2u, problem.m_BoundConditions.size());
    EXPECT_EQ(3.0, ConditionOfSegment(problem, 1));
    EXPECT_EQ(7.0, ConditionOfSegment(problem, 2));
    // Pairs naming a null or missing condition carry none.
    EXPECT_EQ(-1.0, ConditionOfSegment(problem, 3));
    EXPECT_EQ(-1.0, ConditionOfSegment(problem, 4));
    EXPECT_EQ(1, problem.CreateMesh(0));
    for (CFEMBoundary* b : problem.m_Boundaries)
    {
        const int n = b->GetNumber();
        if (n == 1 || n == 2)
            ASSERT_NE(nullptr, b->GetBoundCond()) << n;
        else
            EXPECT_EQ(nullptr, b->GetBoundCond()) << n;
    }
}

TEST(ModelCopyTest, ParentsAreFoundByNumber)
{
    std::unique_ptr<CFEMInputData> model(MakeNestedModel());
    // A null entry ahead of the curves, numbered by their model positions: the copies'
    // positions no longer equal their numbers.
    model->CurveList.insert(model->CurveList.begin(), nullptr);
    model->CurveList[1]->Number = 2;
    model->CurveList[2]->Number = 3;
    CFEMProblem problem(model.get());
    ASSERT_EQ(2u, problem.m_Curves.size());
    EXPECT_EQ(nullptr, problem.m_Curves[0]->Parent);
    EXPECT_EQ(problem.m_Curves[0], problem.m_Curves[1]->Parent);
    EXPECT_EQ(problem.m_Regions[1], problem.m_Curves[1]->Region);
    ASSERT_EQ(4u, problem.m_Curves[1]->SegmentList.size());
    EXPECT_EQ(problem.m_Segments[4], problem.m_Curves[1]->SegmentList[0]);
    EXPECT_EQ(problem.m_Points[4], problem.m_Curves[1]->NodeList[0]);
    EXPECT_EQ(problem.m_Points[4], problem.m_Segments[4]->GetStartPoint());
}
