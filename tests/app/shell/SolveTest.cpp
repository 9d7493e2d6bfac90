// Meshing, the input checks, solving and refining through the document: the
// messages of each failing check, the known coaxial answer, cancelling and the
// refinements of a selection.
#include "HostedDoc.h"
#include "OrvantaDocData.h"

#include "OrvantaResource.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMCancelProbe.h"
#include "FEMCancelScope.h"
#include "FEMElement.h"
#include "FEMInterfaceFunction1ord.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMRegion.h"
#include "FEMSolverProgressData.h"
#include "FEMSurfacePlotData.h"
#include "Gridmora.h"
#include "Soltrane.h"
#include "Fixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records what the document would show and report; texts are "#id" so that
// composed lines can be read back.
class SolvingDoc : public HostedDoc
{
public:
    void AddOutputMessage(UINT nID, int nIcon, int) override { lines.emplace_back(Id(nID), nIcon); }
    void AddOutputText(LPCSTR lpszText, int nIcon, int) override { lines.emplace_back(lpszText, nIcon); }
    void ShowMessage(UINT nID) override { boxes.push_back(Id(nID)); }
    void ShowMessageText(LPCSTR lpszText) override { boxes.push_back(lpszText); }
    CString LoadText(UINT nID) override
    {
        if (nID == IDS_SOLVE_MESH_LIMIT)
            return "limit %d";
        return Id(nID).c_str();
    }
    void SwitchView(int nIndex) override { views.push_back(nIndex); }
    void ZoomToMarked(int bSubdomains) override { zooms.push_back(bSubdomains); }
    void BeginProgress(CFEMSolverProgressData* pProgress) override
    {
        record = pProgress;
        started = pProgress->m_Stage * 10 + pProgress->m_Iteration;
        if (cancel)
            pProgress->m_Cancel = 1;
    }
    void EndProgress() override
    {
        ++ended;
        record = nullptr;
    }
    int GetSaveResults() const override { return saveResults; }
    CString GetDocumentPath() const override { return path.c_str(); }
    int IsDocumentModified() const override { return modified; }

    static std::string Id(UINT nID) { return "#" + std::to_string(nID); }
    bool HasLine(const std::string& text) const
    {
        for (const auto& line : lines)
            if (line.first == text)
                return true;
        return false;
    }

    std::vector<std::pair<std::string, int>> lines;
    std::vector<std::string> boxes;
    std::vector<int> views;
    std::vector<int> zooms;
    int started = -1;
    int ended = 0;
    int cancel = 0;
    int saveResults = 1;
    int modified = 0;
    std::string path;
    CFEMSolverProgressData* record = nullptr;
};

// The progress window's Cancel at a chosen point of the solve: when the condition on the
// record first holds, the record's cancel flag is set as the window's thread sets it.
class CancelAt : public CFEMCancelProbe
{
public:
    CancelAt(SolvingDoc& doc, std::function<bool(const CFEMSolverProgressData&)> when)
        : m_doc(doc), m_when(std::move(when)), m_scope(this)
    {
    }
    bool IsCancelled() override
    {
        CFEMSolverProgressData* record = m_doc.record;
        if (!record)
            return false;
        if (!record->m_Cancel && m_when(*record))
            record->m_Cancel = 1;
        return record->m_Cancel == 1;
    }

private:
    SolvingDoc& m_doc;
    std::function<bool(const CFEMSolverProgressData&)> m_when;
    CFEMCancelScope m_scope;
};

// The coaxial line with the inner conductor's interior named too (no region).
void MakeCoax(CFEMInterfaceProjectData& project, int taskKind)
{
    MakeCoaxWithCore(project, 1.0, 3.0, 1.0, taskKind);
}

// A unit square of four lines, one subdomain; the bottom (1) and the right (2)
// side meet at node 2.
void MakeSquare(CFEMInterfaceProjectData& project, double bottom, double right, int taskKind)
{
    AddPolygon(project.m_InputData, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, nullptr);
    project.m_BoundCondData = {Bound(1, "B", 1, bottom), Bound(2, "R", 1, right), Bound(3, "", 0), Bound(4, "", 0)};
    project.m_SubdomainData = {Subdomain(1, "Inside", "", 1)};
    project.m_TaskData.m_nTaskType = taskKind;
}

const std::vector<std::string> kNone;

const double kPi = 3.14159265358979323846;
const char kWireFixture[] = "shell/wire-adaptive.orx";

// Magnetostatics in a plane: a round wire of radius 1 mm ("Wire", 0.5 A/mm2) in a
// circle of air of radius 10 mm with A = 0 on it ("Zero"), solved adaptively.
void MakeWire(CFEMInterfaceProjectData& project)
{
    CFEMCurve* outer = AddCircle(project.m_InputData, 10.0, nullptr);
    AddCircle(project.m_InputData, 1.0, outer);
    project.m_BoundCondData = {Bound(1, "Zero", 0), Bound(2, "Zero", 0), Bound(3, "", 0), Bound(4, "", 0)};
    for (int i = 0; i < 4; ++i)
        project.m_BoundCondData[static_cast<size_t>(i)]->m_nCurveNumber = i < 2 ? 1 : 2;
    project.m_NamedBoundCondData = {Bound(0, "Zero", 1, 0.0)};
    project.m_SubdomainData = {Subdomain(1, "Air", "", 0), Subdomain(2, "Wire", "", 0)};
    project.m_NamedSubdomainData = {Subdomain(0, "Air", "", 1), Subdomain(0, "Wire", "", 1)};
    project.m_NamedSubdomainData[1]->m_dValues[4] = 0.5;
    project.UpdateBoundsData();
    project.UpdateSubdomainsData();
    project.m_TaskData.m_nTaskType = 2;
    project.m_TaskData.m_nElementOrder = 2;
    CFEMInterfaceSolverAdaptiveData& adaptive = project.m_SolverData.m_AdaptiveData;
    adaptive.m_nAdaptiveSolver = 1;
    adaptive.m_dMaxErrorPercent = 0.5;
    adaptive.m_nMaxIterations = 3;
    adaptive.m_nMaxElements = 20000;
}

// An adaptive coax whose goal no pass reaches, meshed or not.
void MakeLongAdaptiveCoax(SolvingDoc& doc)
{
    doc.saveResults = 0;
    MakeCoax(doc.ProjectData(), 0);
    CFEMInterfaceSolverAdaptiveData& adaptive = doc.ProjectData().m_SolverData.m_AdaptiveData;
    adaptive.m_nAdaptiveSolver = 1;
    adaptive.m_dMaxErrorPercent = 1e-9;
    adaptive.m_nMaxIterations = 100;
    adaptive.m_nMaxElements = 1000000;
}

// The same with elements of order 3 and a tight solver precision: its second pass alone
// takes many seconds, so that a user (or the end-to-end run) acts while it runs.
void MakeSlowAdaptiveCoax(SolvingDoc& doc)
{
    MakeLongAdaptiveCoax(doc);
    doc.ProjectData().m_TaskData.m_nElementOrder = 3;
    doc.ProjectData().m_SolverData.m_MainData.m_dPrecision = 1e-12;
}

} // namespace

TEST(SolveChecks, EachFailingCheckReportsItsMessageAndMarks)
{
    struct Case
    {
        const char* name;
        void (*make)(CFEMInterfaceProjectData&);
        UINT message;
        std::vector<int> subdomains;
        std::vector<int> boundaries;
        std::vector<int> zooms;
    };
    const Case cases[] = {
        {"subdomain without record",
         [](CFEMInterfaceProjectData& p) { MakeCoaxProject(p, 1.0, 3.0, 1.0); }, IDS_SOLVE_NO_SUBDOMAIN, {2}, {}, {1}},
        {"point left of the axis",
         [](CFEMInterfaceProjectData& p) {
             MakeSquare(p, 0.0, 0.0, 1);
             p.m_InputData.NodeList[0]->SetX(-0.001);
         },
         IDS_SOLVE_AXIS_SIDE, {}, {1, 4}, {0}},
        {"no fixed value",
         [](CFEMInterfaceProjectData& p) {
             MakeSquare(p, 0.0, 0.0, 0);
             p.m_BoundCondData[0]->m_nKind = 2;
             p.m_BoundCondData[1]->m_nKind = 2;
         },
         IDS_SOLVE_NO_FIXED_VALUE, {}, {}, {}},
        {"two fixed values at one node",
         [](CFEMInterfaceProjectData& p) { MakeSquare(p, 0.0, 1.0, 0); }, IDS_SOLVE_FIXED_VALUE_CONFLICT, {}, {1, 2}, {}},
        {"linear value meeting a constant",
         [](CFEMInterfaceProjectData& p) {
             MakeSquare(p, 0.0, 0.0, 0);
             p.m_BoundCondData[1]->AddValue1ord(0.5, 0.0); // 0.5 at node 2, the bottom's 0 there
         },
         IDS_SOLVE_FIXED_VALUE_CONFLICT, {}, {1, 2}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SolvingDoc doc;
        c.make(doc.ProjectData());
        EXPECT_EQ(doc.CheckInput(1), 0);
        const std::string id = SolvingDoc::Id(c.message);
        ASSERT_EQ(doc.lines.size(), 1u);
        EXPECT_EQ(doc.lines[0], std::make_pair(id, 11));
        EXPECT_EQ(doc.boxes, std::vector<std::string>{id});
        EXPECT_EQ(doc.UnassignedSubdomains(), c.subdomains);
        EXPECT_EQ(doc.MarkedBoundaries(), c.boundaries);
        EXPECT_EQ(doc.zooms, c.zooms);
        EXPECT_EQ(doc.views, c.zooms.empty() ? std::vector<int>{} : std::vector<int>{1});
    }
}

TEST(SolveChecks, PassesWithinEpsilonAndForMagnetostaticsWithoutFixedValues)
{
    {
        SolvingDoc doc;
        MakeSquare(doc.ProjectData(), 1.0, 1.0 + 1e-16, 0);
        EXPECT_EQ(doc.CheckInput(0), 1);
        EXPECT_TRUE(doc.lines.empty());
        EXPECT_TRUE(doc.boxes.empty());
    }
    {
        SolvingDoc doc;
        MakeSquare(doc.ProjectData(), 0.0, 0.0, 2);
        doc.ProjectData().m_BoundCondData[0]->m_nKind = 2;
        doc.ProjectData().m_BoundCondData[1]->m_nKind = 2;
        EXPECT_EQ(doc.CheckInput(1), 1);
        const std::string ok = SolvingDoc::Id(IDS_SOLVE_INPUT_OK);
        EXPECT_EQ(doc.lines, (std::vector<std::pair<std::string, int>>{{ok, 10}}));
        EXPECT_EQ(doc.boxes, std::vector<std::string>{ok});
    }
}

TEST(SolveChecks, AxisymmetricPointsWithinTheToleranceOfTheAxisLieOnIt)
{
    // An arc from -90 to 90 degrees read from CAD ends at x = -2.05e-10 r.
    const struct
    {
        double size;
        double x;
        bool passes;
    } cases[] = {
        {1.0, -2.05e-10, true},     {100.0, -2.05e-8, true},  {1000.0, -2.05e-7, true},
        {1.0, -2e-8, false},        {100.0, -1e-5, false},    {100.0, -0.001, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.x);
        SolvingDoc doc;
        CFEMInterfaceProjectData& p = doc.ProjectData();
        AddPolygon(p.m_InputData, {{0, 0}, {c.size, 0}, {c.size, c.size}, {0, c.size}}, nullptr);
        p.m_BoundCondData = {Bound(1, "B", 1, 0.0), Bound(2, "R", 1, 0.0), Bound(3, "", 0), Bound(4, "", 0)};
        p.m_SubdomainData = {Subdomain(1, "Inside", "", 1)};
        p.m_TaskData.m_nTaskType = 1;
        p.m_InputData.NodeList[3]->SetX(c.x);
        EXPECT_EQ(doc.CheckInput(0), c.passes ? 1 : 0);
        EXPECT_EQ(doc.boxes.empty(), c.passes);
        const std::vector<int> marked = c.passes ? std::vector<int>() : std::vector<int>({3, 4});
        EXPECT_EQ(doc.MarkedBoundaries(), marked);
    }
}

TEST(SolveChecks, SolveWithoutGeometryOrWithAFailedCheckStartsNothing)
{
    SolvingDoc empty;
    EXPECT_EQ(empty.Solve(), 0);
    // The mesh state of a project never meshed is 0, which reports as a failed mesh.
    EXPECT_EQ(empty.boxes,
              (std::vector<std::string>{SolvingDoc::Id(IDS_SAVE_NO_GEOMETRY), SolvingDoc::Id(IDS_SOLVE_MESH_FAILED)}));
    EXPECT_EQ(empty.started, -1);

    SolvingDoc refused;
    MakeSquare(refused.ProjectData(), 0.0, 1.0, 0);
    EXPECT_EQ(refused.Solve(), 0);
    EXPECT_EQ(refused.boxes, std::vector<std::string>{SolvingDoc::Id(IDS_SOLVE_FIXED_VALUE_CONFLICT)});
    EXPECT_EQ(refused.started, -1);
    EXPECT_EQ(refused.GetSolveState().GetMeshState(), 0);
}

class Solving : public ::testing::Test
{
protected:
    TempFolder folder; // the current folder: the solver writes its timings there
};

TEST_F(Solving, CoaxPotentialMatchesTheLogarithmicProfileAndTheResultIsStored)
{
    SolvingDoc doc;
    doc.path = folder.File("coax.orx");
    MakeCoax(doc.ProjectData(), 0);
    ASSERT_EQ(doc.Solve(), 1);
    EXPECT_EQ(doc.started, 0); // no task yet: stage 0, not adaptive
    EXPECT_EQ(doc.ended, 1);
    EXPECT_EQ(doc.GetSolveState().GetMeshState(), 1);
    EXPECT_GT(doc.GetSolveState().GetTaskState(), 0);
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 1);
    EXPECT_GT(doc.Mesh().m_Elements.size(), 0u);
    EXPECT_EQ(doc.ProjectData().m_MeshPropertyData.m_nMaxElements, 50000);
    EXPECT_EQ(doc.MeshReport().m_nElements, static_cast<int>(doc.Mesh().m_Elements.size()));
    EXPECT_EQ(doc.SolverReport().m_nResult, 0);
    EXPECT_EQ(doc.SolverReport().m_strTime.GetLength(), 8);
    EXPECT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_MESH_BUILT)));
    EXPECT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_STARTED)));
    EXPECT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_FINISHED)));
    EXPECT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_DB_SAVED)));
    EXPECT_FALSE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_INPUT_OK)));
    EXPECT_TRUE(doc.boxes.empty());
    EXPECT_TRUE(std::filesystem::exists(folder.File("coax.orz")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("Result_Time_Electro.txt")));
    for (double r : {1.25, 1.5, 2.0, 2.5})
    {
        double value = 0.0;
        ASSERT_NE(doc.GetSoltrane()->GetValue(0, r * std::cos(0.3), r * std::sin(0.3), value), 0) << r;
        EXPECT_NEAR(value, std::log(3.0 / r) / std::log(3.0), 0.01) << r;
    }
}

TEST_F(Solving, ColourMapCornersCarryTheExactPotentialAtTheirOwnPositions)
{
    for (int order : {2, 3})
    {
        SolvingDoc doc;
        doc.path = folder.File("coax.orx");
        MakeCoax(doc.ProjectData(), 0);
        doc.ProjectData().m_TaskData.m_nElementOrder = order;
        ASSERT_EQ(doc.Solve(), 1) << order;
        CFEMSurfacePlotData surface;
        surface.m_Quantity = 0;
        doc.GetSoltrane()->GetSurfacePlot(&surface);
        ASSERT_FALSE(surface.IsEmpty()) << order;
        ASSERT_EQ(surface.m_Subdivisions, order);
        EXPECT_NEAR(surface.m_MinValue, 0.0, 1e-9) << order;
        EXPECT_NEAR(surface.m_MaxValue, 1.0, 1e-9) << order;
        // 100 colours over [0, 1]: a corner's index is trunc(100 V) - 1.
        surface.SetPaletteColorCount(100);
        int corners = 0;
        for (int e = 0; e < surface.GetElementCount(); ++e)
            for (int t = 0; t < surface.GetSubElementCount(e); ++t)
                for (int c = 0; c < 3; ++c)
                {
                    float x = 0.0f, y = 0.0f;
                    int colour = 0;
                    ASSERT_TRUE(surface.GetSubElementNode(e, t, c, x, y, colour));
                    const double r = std::hypot(x, y);
                    ASSERT_GT(r, 0.99);
                    ASSERT_LT(r, 3.0 + 1e-6);
                    const double exact = std::log(3.0 / std::min(r, 3.0)) / std::log(3.0);
                    ASSERT_NEAR(colour, std::trunc(100.0 * exact) - 1.0, 1.0)
                        << order << " element " << e << " at r " << r;
                    ++corners;
                }
        for (size_t p = 0; p < surface.m_Values.size(); ++p)
            for (int e = 0; e < surface.GetElementCount(); ++e)
                if (surface.GetSubElementCount(e) > 0)
                {
                    const double r = std::hypot(surface.m_X[p][static_cast<size_t>(e)], surface.m_Y[p][static_cast<size_t>(e)]);
                    const double exact = std::log(3.0 / std::min(r, 3.0)) / std::log(3.0);
                    ASSERT_NEAR(surface.m_Values[p][static_cast<size_t>(e)], exact, 0.005)
                        << order << " element " << e << " point " << p << " at r " << r;
                }
        EXPECT_GT(corners, 3 * order * order * 100) << order;
    }
}

TEST_F(Solving, CancelledAdaptiveSolveKeepsItsSolutionAndPasses)
{
    SolvingDoc doc;
    doc.path = folder.File("coax.orx");
    doc.cancel = 1;
    doc.saveResults = 0;
    MakeCoax(doc.ProjectData(), 0);
    CFEMInterfaceSolverAdaptiveData& adaptive = doc.ProjectData().m_SolverData.m_AdaptiveData;
    adaptive.m_nAdaptiveSolver = 1;
    adaptive.m_dMaxErrorPercent = 1e-6;
    doc.BuildMesh();
    ASSERT_GT(doc.GetSolveState().GetTaskState(), 0);
    doc.lines.clear();
    EXPECT_EQ(doc.Solve(), 1);
    EXPECT_EQ(doc.started, 11); // a task exists: stage 1; adaptive: iteration 1
    EXPECT_EQ(doc.SolverReport().m_nResult, 3);
    EXPECT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_FINISHED) + SolvingDoc::Id(IDS_SOLVE_CANCELLED)));
    EXPECT_FALSE(doc.HasLine(SolvingDoc::Id(IDS_DB_SAVED)));
    EXPECT_FALSE(doc.SolverReport().m_Elements.empty());
    EXPECT_EQ(doc.SolverReport().m_Elements.size(), doc.SolverReport().m_ErrorEstimates.size());
    EXPECT_EQ(doc.SolverReport().m_nAdaptiveSolver, 1);
    EXPECT_EQ(doc.SolverReport().m_nMaxElements, adaptive.m_nMaxElements);
}

TEST_F(Solving, MeshBuiltTwiceGivesTheSameCountsAndRefinementsFollowTheSelection)
{
    SolvingDoc doc;
    MakeCoax(doc.ProjectData(), 0);
    doc.BuildMesh();
    ASSERT_EQ(doc.GetSolveState().GetMeshState(), 1);
    const size_t elements = doc.Mesh().m_Elements.size();
    const size_t nodes = doc.Mesh().m_Nodes.size();
    doc.RefinedElements() = {1, 2};
    doc.BuildMesh();
    EXPECT_EQ(doc.Mesh().m_Elements.size(), elements);
    EXPECT_EQ(doc.Mesh().m_Nodes.size(), nodes);

    // Three selected elements of one region (and numbers outside the mesh) refine that region once.
    const int region = doc.Mesh().m_Elements[0]->Region->GetNumber();
    std::vector<int> same;
    for (const CFEMElement* element : doc.Mesh().m_Elements)
        if (element->Region->GetNumber() == region && same.size() < 3)
            same.push_back(element->GetNumber());
    ASSERT_EQ(same.size(), 3u);
    same.push_back(0);
    same.push_back(static_cast<int>(elements) + 7);
    SolvingDoc once;
    MakeCoax(once.ProjectData(), 0);
    once.BuildMesh();
    std::vector<int> regions{region};
    ASSERT_EQ(once.GetSoltrane()->RefineRegionsElements(&regions), 1);
    CFEMMeshExportData expected;
    once.GetSoltrane()->GetMesh(&expected);

    doc.RefinedElements() = same;
    doc.RefineSelectedRegions();
    EXPECT_EQ(doc.Mesh().m_Elements.size(), expected.m_Elements.size());
    EXPECT_GT(doc.Mesh().m_Elements.size(), elements);
    EXPECT_TRUE(doc.RefinedElements().empty());
    EXPECT_EQ(doc.MeshReport().m_nElements, static_cast<int>(expected.m_Elements.size()));
    EXPECT_GT(doc.GetSolveState().GetTaskState(), 0);
    EXPECT_TRUE(doc.boxes.empty());

    const size_t before = doc.Mesh().m_Elements.size();
    doc.RefineMesh();
    EXPECT_EQ(doc.Mesh().m_Elements.size(), 4 * before);
    EXPECT_EQ(doc.views.back(), 2);

    doc.RefinedElements() = {1};
    doc.RefineSelectedElements();
    EXPECT_GT(doc.Mesh().m_Elements.size(), 4 * before);
    EXPECT_TRUE(doc.boxes.empty());
}

TEST_F(Solving, RefiningWithoutAMeshOnlySwitchesToTheMeshView)
{
    SolvingDoc doc;
    MakeCoax(doc.ProjectData(), 0);
    doc.RefineMesh();
    doc.RefinedElements() = {1};
    doc.RefineSelectedElements();
    doc.RefineSelectedRegions();
    EXPECT_EQ(doc.views, std::vector<int>{2});
    EXPECT_TRUE(doc.Mesh().m_Elements.empty());
    EXPECT_EQ(doc.RefinedElements(), std::vector<int>{1});
    EXPECT_TRUE(doc.boxes.empty());
}

TEST_F(Solving, MeshFailuresAreReportedWithTheLimitTheMeshBuildSets)
{
    SolvingDoc doc;
    MakeCoax(doc.ProjectData(), 0);
    doc.BuildMesh();
    ASSERT_EQ(doc.ProjectData().m_MeshPropertyData.m_nMaxElements, 50000);
    const struct
    {
        int meshState;
        std::string text;
        int icon;
    } cases[] = {{-1, "limit 50000", 12}, {0, SolvingDoc::Id(IDS_SOLVE_MESH_FAILED), 12},
                 {-4, SolvingDoc::Id(IDS_SOLVE_MESH_FAILED), 12}};
    for (const auto& c : cases)
    {
        doc.lines.clear();
        doc.boxes.clear();
        doc.SolveState().SetTaskState(0);
        doc.SolveState().SetMeshState(c.meshState);
        doc.ReportMeshResult();
        EXPECT_EQ(doc.boxes, std::vector<std::string>{c.text}) << c.meshState;
        EXPECT_EQ(doc.lines, (std::vector<std::pair<std::string, int>>{{c.text, c.icon}})) << c.meshState;
    }
    // With a task nothing is reported.
    doc.boxes.clear();
    doc.SolveState().SetTaskState(1);
    doc.ReportMeshResult();
    EXPECT_TRUE(doc.boxes.empty());
}

TEST_F(Solving, ASolvedProjectReadBackBringsItsMeshAndSolution)
{
    SolvingDoc doc;
    doc.path = folder.File("coax.orx");
    MakeCoax(doc.ProjectData(), 0);
    ASSERT_EQ(doc.WriteProjectFile(doc.path.c_str()), COrvantaDocData::writeDone);
    doc.BuildMesh();
    ASSERT_EQ(doc.Solve(), 1);
    const size_t elements = doc.Mesh().m_Elements.size();
    std::filesystem::copy_file(doc.path, folder.File("copy.orx"));
    std::filesystem::copy_file(folder.File("coax.orz"), folder.File("copy.orz"));
    ASSERT_EQ(doc.ReadProjectFile(folder.File("copy.orx").c_str()), COrvantaDocData::readDone);
    EXPECT_EQ(doc.GetSolveState().GetResultsLoadStatus(), 0);
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 1);
    EXPECT_EQ(doc.GetSolveState().GetMeshState(), 1);
    EXPECT_EQ(doc.Mesh().m_Elements.size(), elements);
    double value = 0.0;
    ASSERT_NE(doc.GetSoltrane()->GetValue(0, 2.0, 0.0, value), 0);
    EXPECT_NEAR(value, std::log(1.5) / std::log(3.0), 0.01);
}

TEST_F(Solving, AnotherProjectOpenedOrANewGeometryDropsTheLastSolversReport)
{
    SolvingDoc doc;
    MakeCoax(doc.ProjectData(), 0);
    ASSERT_EQ(doc.WriteProjectFile(folder.File("unsolved.orx").c_str()), COrvantaDocData::writeDone);
    ASSERT_EQ(doc.Solve(), 1);
    ASSERT_FALSE(doc.SolverReport() == CFEMInterfaceSolverReportData());
    ASSERT_EQ(doc.ReadProjectFile(folder.File("unsolved.orx").c_str()), COrvantaDocData::readDone);
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 0);
    EXPECT_TRUE(doc.SolverReport() == CFEMInterfaceSolverReportData());

    ASSERT_EQ(doc.Solve(), 1);
    ASSERT_FALSE(doc.SolverReport() == CFEMInterfaceSolverReportData());
    doc.ClearContents(0, 0, 0);
    EXPECT_TRUE(doc.SolverReport() == CFEMInterfaceSolverReportData());
}

TEST_F(Solving, AnUntitledSolveReportsNoDatabaseWhileATitledOneReportsItsFault)
{
    const std::pair<std::string, int> notSaved(SolvingDoc::Id(IDS_DB_NOT_SAVED), 11);
    const std::pair<std::string, int> saved(SolvingDoc::Id(IDS_DB_SAVED), 10);
    // A folder where the database would go: it cannot be written.
    std::filesystem::create_directory(folder.File("blocked.orz"));
    struct Case
    {
        const char* name;
        std::string path;
        int database; // 0 no line, 1 written, 2 a fault's line and "not written"
    };
    const Case cases[] = {
        {"untitled", "", 0},
        {"titled", folder.File("coax.orx"), 1},
        {"titled, database blocked", folder.File("blocked.orx"), 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SolvingDoc doc;
        doc.path = c.path;
        MakeCoax(doc.ProjectData(), 0);
        ASSERT_EQ(doc.Solve(), 1);
        EXPECT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_FINISHED)));
        // The database's lines: written, or the errors (icon 11) of the solve.
        std::vector<std::pair<std::string, int>> database;
        for (const auto& line : doc.lines)
            if (line == saved || line.second == 11)
                database.push_back(line);
        if (c.database == 0)
        {
            EXPECT_TRUE(database.empty()) << database[0].first;
        }
        else if (c.database == 1)
        {
            EXPECT_EQ(database, (std::vector<std::pair<std::string, int>>{saved}));
        }
        else
        {
            ASSERT_EQ(database.size(), 2u);
            EXPECT_NE(database[0], notSaved);
            EXPECT_EQ(database[1], notSaved);
        }
        EXPECT_TRUE(doc.boxes.empty());
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("blocked.orz")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("coax.orz")));
}

TEST_F(Solving, SavingASolvedUntitledProjectWritesTheDatabaseThatReopens)
{
    struct Case
    {
        const char* name;
        int saveResults;
        bool written;
    };
    for (const Case& c : {Case{"saved", 1, true}, Case{"off", 0, false}})
    {
        SolvingDoc doc;
        doc.saveResults = c.saveResults;
        MakeCoax(doc.ProjectData(), 0);
        ASSERT_EQ(doc.Solve(), 1) << c.name; // untitled: the database has nowhere to go
        const std::string project = folder.File(std::string(c.name) + ".orx");
        const std::string database = folder.File(std::string(c.name) + ".orz");
        // A database of other content lies where the project is saved.
        {
            SolvingDoc other;
            other.path = project;
            MakeCoax(other.ProjectData(), 0);
            other.ProjectData().m_TaskData.m_nElementOrder = 3;
            ASSERT_EQ(other.Solve(), 1) << c.name;
        }
        ASSERT_TRUE(std::filesystem::exists(database)) << c.name;
        doc.lines.clear();
        ASSERT_EQ(doc.WriteProjectFile(project.c_str()), COrvantaDocData::writeDone) << c.name;
        EXPECT_EQ(doc.HasLine(SolvingDoc::Id(IDS_DB_SAVED)), c.written) << c.name;

        SolvingDoc reader;
        ASSERT_EQ(reader.ReadProjectFile(project.c_str()), COrvantaDocData::readDone) << c.name;
        if (!c.written)
        {
            EXPECT_EQ(reader.GetSolveState().GetResultsLoadStatus(), 2) << c.name; // the other content's check value
            continue;
        }
        EXPECT_EQ(reader.GetSolveState().GetResultsLoadStatus(), 0) << c.name;
        EXPECT_EQ(reader.GetSolveState().IsSolved(), 1) << c.name;
        EXPECT_EQ(reader.Mesh().m_Elements.size(), doc.Mesh().m_Elements.size()) << c.name;
        double value = 0.0;
        ASSERT_NE(reader.GetSoltrane()->GetValue(0, 2.0, 0.0, value), 0) << c.name;
        EXPECT_NEAR(value, std::log(1.5) / std::log(3.0), 0.01) << c.name;
    }
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The project at the path opens with its stored solution on a mesh of that many elements.
void ExpectStoredResults(const std::string& path, size_t elements)
{
    SolvingDoc reader;
    ASSERT_EQ(reader.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    EXPECT_EQ(reader.GetSolveState().GetResultsLoadStatus(), 0);
    EXPECT_EQ(reader.GetSolveState().IsSolved(), 1);
    EXPECT_EQ(reader.Mesh().m_Elements.size(), elements);
}

TEST_F(Solving, ASolveOfUnsavedChangesLeavesTheSavedProjectsResultsUntilItIsSaved)
{
    struct Case
    {
        const char* name;
        void (*change)(SolvingDoc&);
    };
    const Case cases[] = {
        {"solver settings", [](SolvingDoc& doc) { doc.ProjectData().m_SolverData.m_MainData.m_nMaxIterations += 7; }},
        {"element order",
         [](SolvingDoc& doc) {
             doc.ProjectData().m_TaskData.m_nElementOrder = 3;
             doc.SolveState().SetTaskState(0);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SolvingDoc doc;
        doc.path = folder.File(std::string(c.name) + ".orx");
        const std::string database = folder.File(std::string(c.name) + ".orz");
        MakeCoax(doc.ProjectData(), 0);
        ASSERT_EQ(doc.WriteProjectFile(doc.path.c_str()), COrvantaDocData::writeDone);
        ASSERT_EQ(doc.Solve(), 1);
        ASSERT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_DB_SAVED)));
        const std::string stored = FileBytes(database);
        ASSERT_FALSE(stored.empty());
        const size_t elements = doc.Mesh().m_Elements.size();

        c.change(doc);
        doc.modified = 1;
        doc.lines.clear();
        ASSERT_EQ(doc.Solve(), 1);
        EXPECT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_FINISHED)));
        EXPECT_FALSE(doc.HasLine(SolvingDoc::Id(IDS_DB_SAVED)));
        EXPECT_EQ(FileBytes(database), stored);

        // The change discarded: the saved project reads its results back.
        ExpectStoredResults(doc.path, elements);

        // Saved: the new results go with it and read back with it.
        doc.lines.clear();
        ASSERT_EQ(doc.WriteProjectFile(doc.path.c_str()), COrvantaDocData::writeDone);
        EXPECT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_DB_SAVED)));
        EXPECT_NE(FileBytes(database), stored);
        ExpectStoredResults(doc.path, doc.Mesh().m_Elements.size());
    }
}

TEST_F(Solving, StoredResultsReadBackBuildTheShownPlotsAsASolveDoes)
{
    for (int shown : {1, 0})
    {
        SCOPED_TRACE(shown);
        SolvingDoc doc;
        doc.path = folder.File("coax.orx");
        MakeCoax(doc.ProjectData(), 0);
        CFEMInterfaceSurfacePlotData& surface = doc.ProjectData().m_PlotPropertyData.m_SurfacePlotData;
        surface.m_nShow = shown;
        surface.m_nQuantity = 0;
        ASSERT_EQ(doc.Solve(), 1);
        ASSERT_EQ(doc.WriteProjectFile(doc.path.c_str()), COrvantaDocData::writeDone);

        SolvingDoc reader;
        ASSERT_EQ(reader.ReadProjectFile(doc.path.c_str()), COrvantaDocData::readDone);
        ASSERT_EQ(reader.GetSolveState().GetResultsLoadStatus(), 0);
        ASSERT_EQ(reader.GetSolveState().IsSolved(), 1);
        EXPECT_EQ(reader.SurfacePlot().IsEmpty(), shown == 0);
        EXPECT_EQ(reader.GetSolveState().PlotsChanged(), shown);
        EXPECT_TRUE(reader.views.empty()); // shown where the user looks next, not switched to
        if (shown)
        {
            EXPECT_NEAR(reader.SurfacePlot().m_MinValue, doc.SurfacePlot().m_MinValue, 1e-9);
            EXPECT_NEAR(reader.SurfacePlot().m_MaxValue, doc.SurfacePlot().m_MaxValue, 1e-9);
        }
    }
}

TEST_F(Solving, AnAdaptiveSolveGoingOnFromStoredResultsReportsItsMeshInPassZero)
{
    SolvingDoc doc;
    doc.path = folder.File("coax.orx");
    doc.cancel = 1; // one pass each time
    MakeCoax(doc.ProjectData(), 0);
    CFEMInterfaceSolverAdaptiveData& adaptive = doc.ProjectData().m_SolverData.m_AdaptiveData;
    adaptive.m_nAdaptiveSolver = 1;
    adaptive.m_dMaxErrorPercent = 1e-6;
    ASSERT_EQ(doc.WriteProjectFile(doc.path.c_str()), COrvantaDocData::writeDone);
    doc.BuildMesh();
    ASSERT_EQ(doc.Solve(), 1);

    SolvingDoc reader;
    reader.cancel = 1;
    reader.path = doc.path;
    ASSERT_EQ(reader.ReadProjectFile(doc.path.c_str()), COrvantaDocData::readDone);
    ASSERT_EQ(reader.GetSolveState().GetResultsLoadStatus(), 0);
    ASSERT_EQ(reader.GetSolveState().IsSolved(), 1);
    ASSERT_EQ(reader.Solve(), 1);
    const CFEMInterfaceSolverReportData& report = reader.SolverReport();
    ASSERT_FALSE(report.m_Elements.empty());
    EXPECT_EQ(report.m_Elements[0], static_cast<int>(reader.Mesh().m_Elements.size()));
    EXPECT_EQ(report.m_Nodes[0], static_cast<int>(reader.Mesh().m_Nodes.size()));
    EXPECT_EQ(report.m_Unknowns[0], doc.SolverReport().m_Unknowns[0]);
    EXPECT_GT(report.m_Unknowns[0], report.m_Nodes[0] / 2);
}

TEST_F(Solving, AfterAnAdaptiveSolveTheColourMapRangeIsTheRefinedSolutions)
{
    SolvingDoc doc;
    doc.path = folder.File("coax.orx");
    doc.saveResults = 0;
    MakeCoax(doc.ProjectData(), 0);
    CFEMInterfaceSolverAdaptiveData& adaptive = doc.ProjectData().m_SolverData.m_AdaptiveData;
    adaptive.m_nAdaptiveSolver = 1;
    adaptive.m_dMaxErrorPercent = 0.5;
    adaptive.m_nMaxIterations = 3;
    adaptive.m_nMaxElements = 20000;
    doc.BuildMesh();
    const size_t before = doc.Mesh().m_Elements.size();
    ASSERT_EQ(doc.Solve(), 1);
    ASSERT_GT(doc.SolverReport().m_Elements.size(), 1u);
    ASSERT_GT(doc.Mesh().m_Elements.size(), before);
    // The view's mesh is the solver's refined one, numbered in its order.
    for (size_t i = 0; i < doc.Mesh().m_Elements.size(); ++i)
        ASSERT_EQ(doc.Mesh().m_Elements[i]->GetNumber(), static_cast<int>(i) + 1);
    CFEMInterfacePlotPropertyData& plot = doc.ProjectData().m_PlotPropertyData;
    plot.m_SurfacePlotData.m_nShow = 1;
    plot.m_SurfacePlotData.m_nQuantity = 3; // |E| = 1 / (r ln 3): 0.910 at r = 1, 0.3034 at r = 3
    doc.BuildPlots(nullptr, 0);
    EXPECT_NEAR(doc.SurfacePlot().m_MaxValue, 1.0 / std::log(3.0), 0.002);
    EXPECT_NEAR(doc.SurfacePlot().m_MinValue, 1.0 / (3.0 * std::log(3.0)), 0.001);
}

TEST_F(Solving, CommittedAdaptiveFixturesAreTheGeneratedProjects)
{
    const struct
    {
        const char* fixture;
        std::function<void(SolvingDoc&)> make;
        int taskKind;
        int maxIterations;
    } cases[] = {
        {kWireFixture, [](SolvingDoc& doc) { MakeWire(doc.ProjectData()); }, 2, 3},
        // No pass reaches its goal, and the second pass is long: a cancel comes while it runs.
        {"shell/coax-adaptive-long.orx", MakeSlowAdaptiveCoax, 0, 100},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        SolvingDoc made;
        c.make(made);
        const std::string written = folder.File("made.orx");
        ASSERT_EQ(made.WriteProjectFile(written.c_str()), COrvantaDocData::writeDone);
        const char* write = std::getenv("ORVANTA_WRITE_FIXTURES");
        if (write && std::string(write) == "1")
            std::filesystem::copy_file(written, FixturePath(c.fixture), std::filesystem::copy_options::overwrite_existing);
        SolvingDoc read, again;
        ASSERT_EQ(read.ReadProjectFile(FixturePath(c.fixture).c_str()), COrvantaDocData::readDone);
        ASSERT_EQ(again.ReadProjectFile(written.c_str()), COrvantaDocData::readDone);
        EXPECT_EQ(read.ProjectData().GetCheckSum(), again.ProjectData().GetCheckSum());
        EXPECT_EQ(read.ProjectData().m_TaskData.m_nTaskType, c.taskKind);
        EXPECT_EQ(read.ProjectData().m_SolverData.m_AdaptiveData.m_nAdaptiveSolver, 1);
        EXPECT_EQ(read.ProjectData().m_SolverData.m_AdaptiveData.m_nMaxIterations, c.maxIterations);
    }
}

TEST_F(Solving, TheWiresColourMapOfBSpansItsKnownFieldBeforeAndAfterRefinement)
{
    // B = mu0 I / (2 pi r) in the air, mu0 I r / (2 pi a^2) in the wire: 314.16 uT at
    // its surface, 31.416 uT at the outer circle, 0 at the centre.
    const double current = 0.5 * kPi * 1.0 * 1.0;            // A: 0.5 A/mm2 over a radius of 1 mm
    const double atWire = 2e-7 * current / 1e-3;               // T
    const double atOuter = 2e-7 * current / 10e-3;             // T
    const double mm2 = 1e-6;                                    // the mesh's B per T: lengths in mm
    struct Case
    {
        const char* name;
        int adaptive;
        DWORD subdomains; // flag word 2: bit k shows named subdomain k (none set: all)
        double minLow, minHigh;
    };
    const Case cases[] = {
        // Over both the least value lies near the centre, below any of the air's.
        {"all, one pass", 0, 0, 0.0, 0.6 * atOuter},
        {"all, refined", 1, 0, 0.0, 0.6 * atOuter},
        {"air, one pass", 0, 2, 0.995 * atOuter, 1.005 * atOuter},
        {"air, refined", 1, 2, 0.995 * atOuter, 1.005 * atOuter},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SolvingDoc doc;
        doc.path = folder.File("wire.orx");
        doc.saveResults = 0;
        MakeWire(doc.ProjectData());
        doc.ProjectData().m_SolverData.m_AdaptiveData.m_nAdaptiveSolver = c.adaptive;
        doc.BuildMesh();
        const size_t before = doc.Mesh().m_Elements.size();
        ASSERT_EQ(doc.Solve(), 1);
        if (c.adaptive)
        {
            ASSERT_GT(doc.Mesh().m_Elements.size(), before);
        }
        CFEMInterfacePlotPropertyData& plot = doc.ProjectData().m_PlotPropertyData;
        plot.m_SurfacePlotData.m_nShow = 1;
        plot.m_SurfacePlotData.m_nQuantity = 3;
        plot.m_dwFlags2 = c.subdomains;
        doc.BuildPlots(nullptr, 0);
        const double factor = COrvantaDocData::PlotLegendFactor(2, 3, 0, doc.ProjectData().m_MeshUnitsData,
                                                                doc.ProjectData().m_GlobalUnitsData);
        EXPECT_NEAR(factor * mm2, 1.0, 1e-12);
        const double low = doc.SurfacePlot().m_MinValue * factor;
        const double high = doc.SurfacePlot().m_MaxValue * factor;
        EXPECT_GE(low, c.minLow);
        EXPECT_LE(low, c.minHigh);
        EXPECT_NEAR(high, atWire, 0.01 * atWire);
        // Where the extremes lie: the minimum at the centre or on the outer circle, the
        // maximum on the wire's surface.
        const double rMin = std::hypot(doc.SurfacePlot().m_MinPointX, doc.SurfacePlot().m_MinPointY);
        const double rMax = std::hypot(doc.SurfacePlot().m_MaxPointX, doc.SurfacePlot().m_MaxPointY);
        EXPECT_NEAR(rMin, c.subdomains ? 10.0 : 0.0, c.subdomains ? 0.01 : 0.3);
        EXPECT_NEAR(rMax, 1.0, 0.01);
    }
}


TEST_F(Solving, CancelInsideAPassKeepsTheLastCompletedOneAndSaysCancelled)
{
    const struct
    {
        const char* name;
        std::function<bool(const CFEMSolverProgressData&)> when;
        int solved;
        unsigned state;
        size_t passes;
    } cases[] = {
        {"first pass", [](const CFEMSolverProgressData& r) { return r.m_Stage == 2; }, 0, 3u, 0},
        {"second pass",
         [](const CFEMSolverProgressData& r) { return r.m_ErrorEstimates.size() == 1 && r.m_Stage == 2; }, 1, 7u, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SolvingDoc doc;
        MakeLongAdaptiveCoax(doc);
        doc.BuildMesh();
        ASSERT_GT(doc.GetSolveState().GetTaskState(), 0);
        doc.lines.clear();
        {
            CancelAt cancel(doc, c.when);
            EXPECT_EQ(doc.Solve(), c.solved);
        }
        EXPECT_EQ(doc.GetSolveState().IsSolved(), c.solved);
        EXPECT_EQ(doc.GetSoltrane()->GetProblemState(), c.state);
        EXPECT_EQ(doc.SolverReport().m_nResult, 3);
        EXPECT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_FINISHED) + SolvingDoc::Id(IDS_SOLVE_CANCELLED)));
        EXPECT_FALSE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_FAILED)));
        EXPECT_TRUE(doc.boxes.empty());
        EXPECT_EQ(doc.ended, 1);
        ASSERT_EQ(doc.SolverReport().m_Elements.size(), c.passes);
        if (c.passes)
        {
            EXPECT_EQ(static_cast<int>(doc.Mesh().m_Elements.size()), doc.SolverReport().m_Elements[0]);
        }

        // The next commands work on what is kept: the check, and a solve.
        EXPECT_EQ(doc.CheckInput(1), 1);
        doc.ProjectData().m_SolverData.m_AdaptiveData.m_nMaxIterations = 2;
        EXPECT_EQ(doc.Solve(), 1);
        EXPECT_EQ(doc.SolverReport().m_nResult, 2);
    }
}

TEST_F(Solving, CancelDuringTheMeshBuildOfSolveLeavesNoMeshAndSaysCancelled)
{
    SolvingDoc doc;
    MakeLongAdaptiveCoax(doc);
    {
        CancelAt cancel(doc, [](const CFEMSolverProgressData&) { return true; });
        EXPECT_EQ(doc.Solve(), 0);
    }
    EXPECT_EQ(doc.GetSolveState().GetTaskState(), 0);
    EXPECT_EQ(doc.GetSoltrane()->GetProblemState(), 0u);
    EXPECT_TRUE(doc.Mesh().m_Elements.empty());
    EXPECT_TRUE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_FINISHED) + SolvingDoc::Id(IDS_SOLVE_CANCELLED)));
    EXPECT_FALSE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_MESH_BUILT)));
    EXPECT_FALSE(doc.HasLine(SolvingDoc::Id(IDS_SOLVE_STARTED)));
    EXPECT_TRUE(doc.boxes.empty());

    doc.ProjectData().m_SolverData.m_AdaptiveData.m_nMaxIterations = 1;
    EXPECT_EQ(doc.Solve(), 1);
    EXPECT_GT(doc.GetSolveState().GetTaskState(), 0);
}

// Each Solve builds the mesh at most once, whatever refused the one before: the element
// limit, the input check, a mesh built by Build Mesh, an adaptive solve after a refusal.
TEST_F(Solving, EachSolveBuildsTheMeshAtMostOnceAfterARefusal)
{
    auto builds = [](const std::function<void()>& run) {
        const long before = CGridmora::GetGridCount(0);
        run();
        return CGridmora::GetGridCount(0) - before;
    };
    // Past the element limit: every Solve tries once and is refused once.
    SolvingDoc dense;
    dense.saveResults = 0;
    CFEMInterfaceProjectData& strip = dense.ProjectData();
    AddPolygon(strip.m_InputData, {{0, 0}, {10, 0}, {10, 1}, {0, 1}}, nullptr);
    strip.m_BoundCondData = {Bound(1, "B", 1, 0.0), Bound(2, "T", 1, 1.0), Bound(3, "", 0), Bound(4, "", 0)};
    strip.m_BoundCondData[1]->m_nNumber = 3;
    strip.m_BoundCondData[2]->m_nNumber = 2;
    strip.m_SubdomainData = {Subdomain(1, "Inside", "", 1)};
    strip.m_MeshPropertyData.m_dMeshDensity = 100;
    for (int i = 0; i < 2; ++i)
    {
        dense.boxes.clear();
        EXPECT_EQ(builds([&] { EXPECT_EQ(dense.Solve(), 0); }), 1) << i;
        EXPECT_EQ(dense.GetSolveState().GetMeshState(), -1) << i;
        EXPECT_EQ(dense.boxes, std::vector<std::string>{"limit 50000"}) << i;
    }
    // Made coarse, the project is meshed once by the next Solve.
    strip.m_MeshPropertyData.m_dMeshDensity = 2;
    EXPECT_EQ(builds([&] { dense.Solve(); }), 1);
    EXPECT_EQ(dense.GetSolveState().GetMeshState(), 1);

    // Refused by the input check: nothing is built; fixed, the Solve builds once.
    SolvingDoc refused;
    refused.saveResults = 0;
    MakeSquare(refused.ProjectData(), 0.0, 1.0, 0);
    EXPECT_EQ(builds([&] { EXPECT_EQ(refused.Solve(), 0); }), 0);
    refused.ProjectData().m_BoundCondData[1]->m_nKind = 0;
    EXPECT_EQ(builds([&] { refused.Solve(); }), 1);
    EXPECT_EQ(refused.GetSolveState().GetMeshState(), 1);

    // Adaptive: one build, then refinements only; solved, a second Solve keeps the mesh.
    SolvingDoc adaptive;
    MakeLongAdaptiveCoax(adaptive);
    adaptive.ProjectData().m_SolverData.m_AdaptiveData.m_nMaxIterations = 3;
    EXPECT_EQ(builds([&] { EXPECT_EQ(adaptive.Solve(), 1); }), 1);
    EXPECT_EQ(builds([&] { EXPECT_EQ(adaptive.Solve(), 1); }), 0);

    // Build Mesh, then Solve: the Solve uses that mesh.
    SolvingDoc built;
    built.saveResults = 0;
    MakeCoax(built.ProjectData(), 0);
    EXPECT_EQ(builds([&] { built.BuildMesh(); }), 1);
    EXPECT_EQ(builds([&] { EXPECT_EQ(built.Solve(), 1); }), 0);
}
