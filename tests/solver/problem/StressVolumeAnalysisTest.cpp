// The batch stressed-volume analysis and the impedance test run on models
// meshed by the mesher.
#include "FEMBoundCondition1ord.h"
#include "FEMCurve.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMProblem.h"
#include "FEMRegion.h"
#include "FEMSegmentArc.h"
#include "FEMSolverProgressData.h"
#include "FEMStressVolumeCurveData.h"
#include "FEMStressVolumeData.h"
#include "Soltrane.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{
const double kPi = 3.1415926536;

// A circle of radius r about the origin as one curve of two arcs.
CFEMCurve* AddCircle(CFEMInputData& model, double r, double eps, CFEMCurve* parent)
{
    // Numbers start at 1 and follow the order of the calls, so the first circle added becomes
    // curve 1 with region 1. The boundary conditions and the analysis request refer to these
    // numbers.
    int number = static_cast<int>(model.CurveList.size()) + 1;
    CFEMRegion* region = new CFEMRegion(number, eps, 1, 0, 0, 0, 0, 0);
    model.RegionList.push_back(region);
    auto point = [&](double x, double y) {
        model.NodeList.push_back(new CFEMNodeHelper(static_cast<int>(model.NodeList.size()) + 1, x, y));
        return model.NodeList.back();
    };
    CFEMNodeHelper* east = point(r, 0);
    CFEMNodeHelper* north = point(0, r);
    CFEMNodeHelper* west = point(-r, 0);
    CFEMNodeHelper* south = point(0, -r);
    CFEMCurve* curve = new CFEMCurve(region, parent, number);
    // Both arcs are built before the loop body adds the first one to the list, so the size is the
    // same in both expressions and the second needs + 2. Each arc is given by start, middle and
    // end point; together they run counterclockwise and close the circle.
    for (auto* arc : {new CFEMSegmentArc(static_cast<int>(model.SegmentList.size()) + 1, east, north, west),
                      new CFEMSegmentArc(static_cast<int>(model.SegmentList.size()) + 2, west, south, east)})
    {
        model.SegmentList.push_back(arc);
        curve->AddSegment(arc, 0);
    }
    model.CurveList.push_back(curve);
    return curve;
}

// Conductor r < 1 at u = 1 (curve 2) inside the gap 1 < r < 3 (curve 1), u = 0 outside.
CFEMInputData* MakeCoaxModel()
{
    CFEMInputData* model = new CFEMInputData;
    model->ModelName = "coax";
    // The outer circle has to be added first: it is the parent of the inner one, and this order
    // gives it segments 1 and 2 and the conductor segments 3 and 4.
    CFEMCurve* outer = AddCircle(*model, 3.0, 1.0, nullptr);
    AddCircle(*model, 1.0, 1.0, outer);
    model->BoundCondList.push_back(new CFEMBoundCondition1ord(1, 0.0));
    model->BoundCondList.push_back(new CFEMBoundCondition1ord(2, 1.0));
    // Each pair is a segment number counted from 1 and an index into BoundCondList counted from 0,
    // so segments 1 and 2 get u = 0 and segments 3 and 4 get u = 1.
    model->SegmentBoundCondList = {{1, 0}, {2, 0}, {3, 1}, {4, 1}};
    model->MeshData.SetMeshDensity(6.0);
    return model;
}
} // namespace

TEST(StressVolumeAnalysis, CoaxialGapGivesTheAnnulusUpToAOverF)
{
    TempFolder folder;
    std::unique_ptr<CFEMInputData> model(MakeCoaxModel());
    const double f = 0.8;
    // The field between the circles falls as 1/r from its maximum at r = 1, so it exceeds f times
    // the maximum for r < 1/f. With f = 0.8 that is the ring from 1 to 1.25, with area pi x
    // (1.5625 - 1), about 1.767.
    const double expected = kPi * (1.0 / (f * f) - 1.0);
    size_t unrefined = 0;
    // The unrefined run has to come first, because it supplies the element count that the refined
    // run is compared with.
    for (int refinements : {0, 1})
    {
        // A new problem in each round starts from the model again, so no mesh or solution carries
        // over from the previous refinement count.
        CFEMProblem problem(model.get());
        CFEMStressVolumeData request;
        request.m_MeshData = model->MeshData;
        request.m_Threshold = f;
        request.m_Refinements = refinements;
        CFEMSolverProgressData progress;
        request.m_pProgressData = &progress;
        // Asks for curve 2, the conductor, and for an entry with curve number 0, which stands for
        // no curve.
        request.CreateStressVolumesData({2, 0});
        ASSERT_EQ(problem.GetStressVolume(&request), 1);
        EXPECT_EQ(progress.m_Stage, 7);
        EXPECT_EQ(request.m_Nodes.size(), problem.m_Nodes.size());
        ASSERT_EQ(request.m_Elements.size(), problem.m_Elements.size());
        // The request gets its own elements without a region, and their nodes are the request's
        // own too: the problem's node Number, counted from 1, selects m_Nodes[Number - 1].
        EXPECT_EQ(request.m_Elements[0]->Region, nullptr);
        EXPECT_EQ(request.m_Elements[0]->Node1, request.m_Nodes[problem.m_Elements[0]->Node1->Number - 1]);
        if (refinements == 0)
            unrefined = request.m_Elements.size();
        else
        {
            // One uniform refinement splits each triangle into four. The numeric checks further
            // down are for the unrefined mesh only; the next test covers accuracy under
            // refinement.
            EXPECT_EQ(request.m_Elements.size(), 4 * unrefined);
            continue;
        }
        // On the mesher's polygonal electrode the maximum comes out a little low
        // and the annulus a little wide.
        CFEMStressVolumeCurveData* entry = request.m_Curves[0];
        EXPECT_NEAR(entry->m_Area, expected, 0.06 * expected);
        // The exact maximum is 1 / (r ln(3/1)) at r = 1, about 0.910, here in the result's scale
        // of 1e-6. The tolerance is about 2 percent of that.
        EXPECT_NEAR(entry->m_MaxStress, 1e-6 / std::log(3.0), 0.02e-6);
        ASSERT_FALSE(entry->m_Lines.empty());
        // The reported lines bound the stressed ring, so their start points must lie near radius 1
        // / 0.8 = 1.25.
        for (auto* line : entry->m_Lines)
            EXPECT_NEAR(std::hypot(line->x1, line->y1), 1.0 / f, 0.05);
        EXPECT_GT(entry->m_SafetyMargin, 0.0);
        // the entry without a curve only gets its margin computed
        EXPECT_EQ(request.m_Curves[1]->m_Volume, 0.0);
    }
}

TEST(StressVolumeAnalysis, UniformRefinementsConvergeToTheAnnulus)
{
    // Each refinement halves the electrode's chords (the new nodes lie on the arcs)
    // and must bring the field maximum and the annulus closer to the known answer.
    TempFolder folder;
    std::unique_ptr<CFEMInputData> model(MakeCoaxModel());
    const double f = 0.8;
    const double expected = kPi * (1.0 / (f * f) - 1.0);
    const double emax = 1e-6 / std::log(3.0);
    // Starting at 1.0 makes the first round accept a relative error below 50 percent; after that
    // each round must at least halve the error of the one before.
    double previousArea = 1.0, previousMax = 1.0;
    for (int refinements : {0, 1, 2})
    {
        CFEMProblem problem(model.get());
        CFEMStressVolumeData request;
        request.m_MeshData = model->MeshData;
        request.m_Threshold = f;
        request.m_Refinements = refinements;
        request.CreateStressVolumesData({2});
        ASSERT_EQ(problem.GetStressVolume(&request), 1);
        CFEMStressVolumeCurveData* entry = request.m_Curves[0];
        // Both errors are relative and unsigned, so a result that overshoots the exact value
        // counts the same as one that falls short.
        const double areaError = std::fabs(entry->m_Area / expected - 1.0);
        const double maxError = std::fabs(entry->m_MaxStress / emax - 1.0);
        EXPECT_LT(areaError, 0.5 * previousArea) << refinements;
        EXPECT_LT(maxError, 0.5 * previousMax) << refinements;
        previousArea = areaError;
        previousMax = maxError;
    }
    // After the loop these hold the errors of two refinements, which must be below 0.5 percent for
    // the area and 0.1 percent for the maximum.
    EXPECT_LT(previousArea, 0.005);
    EXPECT_LT(previousMax, 0.001);
}

TEST(StressVolumeAnalysis, RefusesRefinementsBeyondTheBound)
{
    TempFolder folder;
    std::unique_ptr<CFEMInputData> model(MakeCoaxModel());
    CFEMProblem problem(model.get());
    CFEMStressVolumeData request;
    request.m_MeshData = model->MeshData;
    // Each refinement multiplies the elements by four, so 30 of them would mean a factor of 4^30,
    // about 10^18. The request has to be turned down before any result is written into it, as the
    // checks below confirm.
    request.m_Refinements = 30;
    request.CreateStressVolumesData({2});
    EXPECT_EQ(problem.GetStressVolume(&request), -1);
    EXPECT_TRUE(request.m_Nodes.empty());
    EXPECT_EQ(request.m_Curves[0]->m_MaxStress, 0.0);
    // A null request gives 0, which differs both from the -1 of a refused request and from the 1
    // of a finished one.
    EXPECT_EQ(problem.GetStressVolume(nullptr), 0);
}

TEST(SoltraneEntry, PrintsItsReport)
{
    TempFolder folder;
    std::unique_ptr<CFEMInputData> model(MakeSquareModel());
    model->RegionList[0]->SetSigma(2.0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(fnSoltrane(model.get()), 0);
    std::string quiet = testing::internal::GetCapturedStdout();
    // Position 0 means that nothing is printed before the time line. In this mode the function
    // returns 0 and leaves out the results.
    EXPECT_EQ(quiet.find("Time -Time elapsed: "), 0u);
    EXPECT_EQ(quiet.find("Results"), std::string::npos);

    // The same model is run again with only the mode changed; the return value becomes 1 and the
    // matrices are printed. The first capture had to be fetched before this one could begin, as
    // gtest allows just one capture of stdout at a time.
    model->RunMode = 2;
    testing::internal::CaptureStdout();
    EXPECT_EQ(fnSoltrane(model.get()), 1);
    std::string report = testing::internal::GetCapturedStdout();
    // The pieces are searched for separately, so their order is not checked. Matrix entries print
    // as (real,imaginary), and one conductor gives 1 x 1 matrices. For Z only the heading is
    // compared, not the value.
    for (const char* text : {"Size of domain - 7.95775\n\n", "Results - matrix I -\nI(0,0) = (0,0)\n\n\n",
                             "Results - matrix LeftSide -\n(0,0) \n\n",
                             "Results - matrix RightSide -\n(0.5,0)\n\n",
                             "Results - number of conductor and its regions -\n1 - 1\n\n\n",
                             "Results - matrix Z -\n", "Time -Time elapsed: "})
        EXPECT_NE(report.find(text), std::string::npos) << text << "\n" << report;
}
