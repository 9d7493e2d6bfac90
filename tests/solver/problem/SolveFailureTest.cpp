// Solves that cannot give a solution that holds, and models that must not reach a
// solve, through the facade: the result code and the state after it.

#include "Soltrane.h"

#include "FEMBoundCondition1ord.h"
#include "FEMCapacitanceData.h"
#include "FEMMeshExportData.h"
#include "FEMSolverData.h"
#include "FEMSolverProgressData.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace
{
// Constants at namespace scope can be used in the tables' lambdas without a capture.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

class SolveFailureTest : public ::testing::Test
{
protected:
    TempFolder folder;
};

// Adaptive solving is off, so a solve runs once and ends with 0 or a failure instead of the
// adaptive loop's results 2 and 3.
CFEMSolverData Settings(double precision, int iterations)
{
    CFEMSolverData settings;
    settings.SetSolverPrecision(precision);
    settings.SetSolverIterations(iterations);
    settings.SetAdaptiveSolver(0);
    return settings;
}
// The nested model with the outer and inner region's permittivity (or permeability).
CFEMInputData* Scaled(CFEMInputData* model, double outer, double inner, bool permeability = false)
{
    // Changes one of the two properties and leaves the other as the model has it. Region 0 is the
    // outer one, region 1 the inner one.
    if (permeability)
    {
        model->RegionList[0]->SetMu(outer);
        model->RegionList[1]->SetMu(inner);
    }
    else
    {
        model->RegionList[0]->SetEps(outer);
        model->RegionList[1]->SetEps(inner);
    }
    // Hands back the pointer it was given, so calls can be nested in a case; ownership stays with
    // the caller.
    return model;
}
} // namespace

// A model with a value that is not finite or out of range is refused before any
// work: nothing is meshed and nothing is solved.
TEST_F(SolveFailureTest, ModelValuesOutOfRangeAreRefused)
{
    struct Case
    {
        const char* name;
        // Spoils a single value of a fresh square model, so a refusal can be traced to that value.
        std::function<void(CFEMInputData&)> damage;
    } cases[] = {
        {"NaN permittivity", [](CFEMInputData& m) { m.RegionList[0]->SetEps(kNaN); }},
        {"infinite permittivity", [](CFEMInputData& m) { m.RegionList[0]->SetEps(kInf); }},
        {"permittivity 1e300", [](CFEMInputData& m) { m.RegionList[0]->SetEps(1e300); }},
        {"NaN source", [](CFEMInputData& m) { m.RegionList[0]->SetSource(kNaN); }},
        {"infinite source", [](CFEMInputData& m) { m.RegionList[0]->SetSource(-kInf); }},
        {"NaN permeability", [](CFEMInputData& m) { m.RegionList[0]->SetMu(kNaN); }},
        {"infinite fixed value",
         [](CFEMInputData& m) {
             // The fixed value is changed by putting a new condition with the same number 1 in its
             // place; the list holds plain pointers, so the old object is deleted first.
             delete m.BoundCondList[0];
             m.BoundCondList[0] = new CFEMBoundCondition1ord(1, kInf);
         }},
        {"fixed value 1e300",
         [](CFEMInputData& m) {
             delete m.BoundCondList[0];
             m.BoundCondList[0] = new CFEMBoundCondition1ord(1, 1e300);
         }},
        {"NaN fixed value",
         [](CFEMInputData& m) {
             delete m.BoundCondList[0];
             m.BoundCondList[0] = new CFEMBoundCondition1ord(1, kNaN);
         }},
        {"NaN coordinate", [](CFEMInputData& m) { m.NodeList[2]->SetX(kNaN); }},
        {"infinite coordinate", [](CFEMInputData& m) { m.NodeList[2]->SetY(kInf); }},
        {"coordinate 1e200", [](CFEMInputData& m) { m.NodeList[2]->SetX(1e200); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFEMInputData> model(MakeSquareModel());
        // Has to come before CreateNewProblem, which does the checking.
        c.damage(*model);
        CSoltrane facade;
        EXPECT_EQ(CFEMProblem::InvalidModel, facade.CreateNewProblem(model.get()));
        EXPECT_EQ(0u, facade.GetProblemState());
        // Later requests repeat InvalidModel instead of the 0 a facade without any problem gives,
        // so the caller still learns the reason.
        EXPECT_EQ(CFEMProblem::InvalidModel, facade.CreateMesh(0));
        EXPECT_EQ(CFEMProblem::InvalidModel, facade.AddNewTask(0));
        EXPECT_EQ(0u, facade.GetProblemState());
        // No task was made, so there is nothing to solve and the result differs from a failed
        // solve.
        EXPECT_EQ(CFEMProblem::SolveNothing, facade.SolveTask(nullptr));
        CFEMMeshExportData preview;
        // The preview takes a model of its own and so has to check it too; its output stays empty.
        EXPECT_EQ(CFEMProblem::InvalidModel, facade.PrecreateMesh(model.get(), &preview));
        EXPECT_TRUE(preview.m_Nodes.empty());
    }
    // The limits themselves are accepted.
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    // The upper limit is inclusive. The coordinate check below goes by magnitude, so a large
    // negative value is refused as well.
    model->RegionList[0]->SetEps(CFEMProblem::MaxModelValue);
    CSoltrane facade;
    EXPECT_EQ(1, facade.CreateNewProblem(model.get()));
    EXPECT_TRUE(CFEMNodeHelper::IsUsableCoordinate(CFEMNodeHelper::MaxCoordinate));
    EXPECT_FALSE(CFEMNodeHelper::IsUsableCoordinate(-2 * CFEMNodeHelper::MaxCoordinate));
}

// Each solve below cannot hold its fixed values or has no unique solution: the
// result is the failed solve, no solution is kept (no point value), the task is
// made anew (state 3) and the solver's outcome reaches the caller.
TEST_F(SolveFailureTest, FailedSolvesAreReportedAndKeepNoSolution)
{
    struct Case
    {
        const char* name;
        // Makes a new model for each row; the loop takes ownership of it.
        std::function<CFEMInputData*()> model;
        // Permittivity rows use kind 0, permeability rows kind 2 and the axisymmetric row kind 1.
        int kind;
        CFEMSolverData settings;
        int result;
        // False for the converging row and for failures that do not have to show in the solver's
        // own status; for those failures the status is left unchecked.
        bool solverStatusFailed;   // the linear solver itself reports the failure
    } cases[] = {
        {"converging solve", [] { return MakeNestedModel(); }, 0, Settings(1e-10, 5000), 0, false},
        {"negative permittivity",
         [] {
             CFEMInputData* m = MakeNestedModel();
             m->RegionList[1]->SetEps(-3.0);
             return m;
         },
         0, Settings(1e-10, 5000), CFEMProblem::SolveFailed, true},
        // Coefficients so small that the system is singular in double precision.
        {"permittivity 1e-300 everywhere", [] { return Scaled(MakeNestedModel(), 1e-300, 1e-300); }, 0,
         Settings(1e-10, 5000), CFEMProblem::SolveFailed, true},
        {"permittivity 5e-324 everywhere", [] { return Scaled(MakeNestedModel(), 5e-324, 5e-324); }, 0,
         Settings(1e-10, 5000), CFEMProblem::SolveFailed, true},
        {"permittivity -0 everywhere", [] { return Scaled(MakeNestedModel(), -0.0, -0.0); }, 0,
         Settings(1e-10, 5000), CFEMProblem::SolveFailed, true},
        {"permittivity 1e-300 beside 3", [] { return Scaled(MakeNestedModel(), 1e-300, 3.0); }, 0,
         Settings(1e-10, 5000), CFEMProblem::SolveFailed, true},
        {"permeability 0 everywhere", [] { return Scaled(MakeNestedModel(), 0.0, 0.0, true); }, 2,
         Settings(1e-10, 5000), CFEMProblem::SolveFailed, true},
        {"permeability 1e-300 everywhere", [] { return Scaled(MakeNestedModel(), 1e-300, 1e-300, true); }, 2,
         Settings(1e-10, 5000), CFEMProblem::SolveFailed, true},
        {"iteration limit 1", [] { return MakeNestedModel(); }, 0, Settings(1e-10, 1), CFEMProblem::SolveFailed,
         true},
        {"iteration limit 0", [] { return MakeNestedModel(); }, 0, Settings(1e-10, 0), CFEMProblem::SolveFailed,
         true},
        {"negative iteration limit", [] { return MakeNestedModel(); }, 0, Settings(1e-10, -5),
         CFEMProblem::SolveFailed, true},
        {"no fixed value anywhere",
         [] {
             CFEMInputData* m = MakeSquareModel();
             // With no side tied to a condition, the potential is determined only up to a
             // constant, so there is no unique solution. The source keeps the right side from
             // being zero.
             m->SegmentBoundCondList.clear();
             m->RegionList[0]->SetSource(1.0);
             return m;
         },
         0, Settings(1e-10, 5000), CFEMProblem::SolveFailed, false},
        {"quartic task",
         [] {
             CFEMInputData* m = MakeSquareModel();
             // The order is accepted when the task is added; the failure appears in the solve.
             m->FEMElementOrder = 4;
             return m;
         },
         0, Settings(1e-10, 5000), CFEMProblem::SolveFailed, true},
        {"axisymmetric model crossing the axis",
         [] {
             CFEMInputData* m = new CFEMInputData;
             // The rectangle runs from x = -1 to x = 1, so it lies on both sides of the axis x =
             // 0.
             AddPolygon(*m, {{-1, 0}, {1, 0}, {1, 1}, {-1, 1}}, 1.0, nullptr);
             m->BoundCondList.push_back(new CFEMBoundCondition1ord(1, 0.0));
             m->BoundCondList.push_back(new CFEMBoundCondition1ord(2, 10.0));
             // Two sides do get fixed values, 0 and 10, so this row cannot fail for want of them.
             m->SegmentBoundCondList = {{1, 0}, {3, 1}};
             m->MeshData.SetMeshDensity(2.0);
             return m;
         },
         1, Settings(1e-10, 5000), CFEMProblem::SolveFailed, false},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFEMInputData> model(c.model());
        CSoltrane facade;
        // Both steps must succeed in every row: these models pass the value check and can be
        // meshed, so the failure belongs to the solve.
        ASSERT_EQ(1, facade.CreateNewProblem(model.get()));
        ASSERT_EQ(1, facade.AddNewTask(c.kind));
        facade.SetSolverProperty(&c.settings);
        CFEMSolverProgressData progress;
        EXPECT_EQ(c.result, facade.SolveTask(&progress));
        // The markers -1, and -7.0 below, are values the checks would notice if a call left them
        // in place or wrote where it should not.
        int iterations = -1;
        double residual = -1.0;
        const int status = facade.GetSolverOutcome(&iterations, &residual);
        double value = -7.0;
        if (c.result == 0)
        {
            EXPECT_EQ(7u, facade.GetProblemState());
            EXPECT_EQ(0, status);
            EXPECT_GT(iterations, 0);
            // The residual has to meet the precision asked for in this row's settings.
            EXPECT_LE(residual, 1e-10);
            // The fixed values hold: 10 V on the inner square, 0 V on the outer side.
            ASSERT_EQ(1, facade.GetValue(0, 2.0, 1.5, value));
            EXPECT_NEAR(10.0, value, 1e-6);
            ASSERT_EQ(1, facade.GetValue(0, 2.0, 0.0, value));
            EXPECT_NEAR(0.0, value, 1e-6);
            // The checks below are for failed solves.
            continue;
        }
        // Mesh and task are there, but the solution bit 4 is not set.
        EXPECT_EQ(3u, facade.GetProblemState());
        if (c.solverStatusFailed)
        {
            EXPECT_NE(0, status);
        }
        // Without a solution no point value is given, and the caller's variable keeps its -7.0.
        EXPECT_EQ(0, facade.GetValue(0, 0.5, 0.5, value));
        EXPECT_EQ(-7.0, value);
        // A second solve with sound settings on the same problem still works where it can.
        if (std::string(c.name).find("iteration") != std::string::npos)
        {
            // Rows are chosen by the word "iteration" in their name, which fits the three rows
            // with a bad limit; renaming one would silently drop this check. Their model is sound,
            // so 5000 iterations on the same facade must now succeed, which shows that the failed
            // solve left a usable task.
            CFEMSolverData sound = Settings(1e-10, 5000);
            facade.SetSolverProperty(&sound);
            EXPECT_EQ(0, facade.SolveTask(&progress));
            EXPECT_EQ(7u, facade.GetProblemState());
            ASSERT_EQ(1, facade.GetValue(0, 2.0, 1.5, value));
            EXPECT_NEAR(10.0, value, 1e-6);
        }
    }
}

TEST_F(SolveFailureTest, FreshFacadeHasNoSolverOutcome)
{
    CSoltrane facade;
    // Nonzero on purpose: unlike a point value, the outcome overwrites its outputs with 0 even
    // when there has been no solve.
    int iterations = 5;
    double residual = 5.0;
    EXPECT_EQ(-1, facade.GetSolverOutcome(&iterations, &residual));
    EXPECT_EQ(0, iterations);
    EXPECT_EQ(0.0, residual);
}

// A capacitance request whose solves cannot solve gives no capacitance of 0 F.
TEST_F(SolveFailureTest, CapacitanceOfFailedSolvesIsNotReported)
{
    std::unique_ptr<CFEMInputData> model(MakeNestedModel());
    CSoltrane facade;
    ASSERT_EQ(1, facade.CreateNewProblem(model.get()));
    ASSERT_EQ(1, facade.AddNewTask(0));
    // Both orders run on the same facade, the working one first, so the failure at order 4 cannot
    // pass for a problem with the model.
    for (int order : {2, 4})
    {
        SCOPED_TRACE(order);
        // A new request for each order, so a capacitance found at order 2 cannot linger in the
        // order 4 check.
        CFEMCapacitanceData request;
        request.m_TaskKind = 0;
        request.m_ElementOrder = order;
        request.m_SolverData = Settings(1e-10, 5000);
        request.m_ZeroBoundaries = {1, 2, 3, 4};
        // Boundaries 5 to 8 form a single conductor against the zero boundaries 1 to 4, hence
        // exactly one capacitance.
        request.m_Conductors = {{5, 6, 7, 8}};
        const int result = facade.GetCapacitance(&request);
        if (order == 2)
        {
            EXPECT_EQ(1, result);
            ASSERT_EQ(1u, request.m_Capacitance.size());
            EXPECT_GT(request.m_Capacitance[0], 0.0);
        }
        else
        {
            EXPECT_EQ(CFEMProblem::SolveFailed, result);
            // The list has to stay empty: an entry of 0 would look like a computed result.
            EXPECT_TRUE(request.m_Capacitance.empty());
        }
    }
}
