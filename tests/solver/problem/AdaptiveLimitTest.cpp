// The adaptive loop on an L-shaped domain with a re-entrant corner: whatever the
// error goal, no pass ends with more elements than the limit.

#include "Soltrane.h"

#include "FEMSolverData.h"
#include "FEMSolverProgressData.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The using-declaration makes the inherited accessor public, so the test can count the elements of
// the final mesh.
class Facade : public CSoltrane
{
public:
    using CSoltrane::GetCurFEMProblem;
};

// The caller owns the returned model. In the segment list the second number is an index into the
// conditions, so 0 stands for the value 0.0 and 1 for 10.0.
CFEMInputData* MakeLShape()
{
    CFEMInputData* model = new CFEMInputData;
    AddPolygon(*model, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.0, nullptr);
    model->BoundCondList.push_back(new CFEMBoundCondition1ord(1, 0.0));
    model->BoundCondList.push_back(new CFEMBoundCondition1ord(2, 10.0));
    model->SegmentBoundCondList = {{1, 0}, {6, 0}, {3, 1}, {4, 1}};
    model->MeshData.SetMeshDensity(8.0);
    return model;
}
} // namespace

TEST(AdaptiveLimitTest, NoPassEndsAboveTheElementLimit)
{
    TempFolder folder;
    for (int limit : {20000, 40000})
    {
        SCOPED_TRACE(limit);
        // Declared before the facade, so the model is destroyed after it.
        std::unique_ptr<CFEMInputData> model(MakeLShape());
        Facade facade;
        ASSERT_EQ(1, facade.CreateNewProblem(model.get()));
        ASSERT_EQ(1, facade.AddNewTask(0));
        CFEMSolverData settings;
        settings.SetSolverPrecision(1e-8);
        settings.SetAdaptiveSolver(1);
        settings.SetAdaptiveMaxElements(limit);
        settings.SetAdaptiveMaxIterations(30);
        settings.SetAdaptiveMaxErrorPercent(0.1);
        facade.SetSolverProperty(&settings);
        CFEMSolverProgressData progress;
        EXPECT_EQ(1, facade.SolveTask(&progress));
        // Without this, an empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(progress.m_ElementCounts.empty());
        for (int count : progress.m_ElementCounts)
            EXPECT_LE(count, limit);
        EXPECT_LE(facade.GetCurFEMProblem()->m_Elements.size(), static_cast<size_t>(limit));
        // The loop refined while it could.
        EXPECT_GT(progress.m_ElementCounts.size(), 1u);
        EXPECT_EQ(7u, facade.GetProblemState());
    }
}
