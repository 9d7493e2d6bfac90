/*
 * Checks how CreateInputData turns a project's editable records into the solver model held in
 * m_InputData. Named conditions, curve records and mesh size records are matched to the drawn
 * geometry by label, segment number or list position, and the derived lists are rebuilt on each
 * call while the nodes stay. The call can therefore be repeated after an edit. The last test
 * carries the model on through meshing and solving and compares the capacitance with the closed
 * formula.
 */
#include "FEMInterfaceProjectData.h"

#include "FEMBoundCondition.h"
#include "FEMCapacitanceData.h"
#include "FEMGridSizeFunction.h"
#include "FEMRegion.h"
#include "FEMSolverData.h"
#include "FEMSolverProgressData.h"
#include "Soltrane.h"

#include "ProjectModels.h"
#include "SolveProject.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// A 10 by 10 square with two unit squares inside it. The curves land in CurveList in this order,
// which the region tests rely on.
std::unique_ptr<CFEMInterfaceProjectData> ThreeCurves()
{
    std::unique_ptr<CFEMInterfaceProjectData> p(new CFEMInterfaceProjectData);
    CFEMCurve* outer = AddPolygon(p->m_InputData, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr);
    AddPolygon(p->m_InputData, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, outer);
    AddPolygon(p->m_InputData, {{5, 5}, {6, 5}, {6, 6}, {5, 6}}, outer);
    return p;
}

// Each pair is a segment number followed by a zero-based index into BoundCondList: {4, 1} puts
// segment 4 under the second condition.
std::vector<std::pair<int, int>> Pairs(const CFEMInputData& model)
{
    return model.SegmentBoundCondList;
}
}

TEST(CreateInputData, ConditionsAndTheirSegments)
{
    std::unique_ptr<CFEMInterfaceProjectData> p = ThreeCurves();
    // Of these five, U, F and Q reach the model; types 0 and 5 yield no condition. Segments 7 and
    // 9 drop out with them, and segment 8 because no condition is named "other". The resulting
    // pairs are grouped in the order of this list, so segment 6 comes before segment 4.
    p->m_NamedBoundCondData = {Bound(0, "U", 1, 5.0), Bound(0, "none", 0), Bound(0, "F", 4), Bound(0, "big", 5),
                               Bound(0, "Q", 2, 0.0, 2.0)};
    p->m_BoundCondData = {Bound(2, "U", 0), Bound(4, "F", 0), Bound(6, "U", 0), Bound(7, "none", 0),
                          Bound(8, "other", 0), Bound(9, "big", 0), Bound(11, "Q", 0)};
    // Leftovers that the rebuild has to discard, including a null entry it must get past.
    p->m_InputData.BoundCondList.push_back(nullptr);
    p->m_InputData.SegmentBoundCondList.push_back(std::make_pair(99, 99));
    p->CreateInputData();
    const CFEMInputData& model = p->m_InputData;
    ASSERT_EQ(3u, model.BoundCondList.size());
    EXPECT_EQ(1, model.BoundCondList[0]->GetType());
    EXPECT_EQ(1, model.BoundCondList[0]->GetNumber());
    EXPECT_DOUBLE_EQ(5.0, model.BoundCondList[0]->GetValue(0, 0, 0));
    EXPECT_EQ(4, model.BoundCondList[1]->GetType());
    EXPECT_EQ(2, model.BoundCondList[1]->GetNumber());
    EXPECT_EQ(3, model.BoundCondList[2]->GetType());  // a second-kind record becomes a third-kind condition
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 0}, {6, 0}, {4, 1}, {11, 2}}), Pairs(model));

    p->CreateInputData();  // twice gives the same
    EXPECT_EQ(3u, p->m_InputData.BoundCondList.size());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 0}, {6, 0}, {4, 1}, {11, 2}}), Pairs(p->m_InputData));
}

TEST(CreateInputData, RegionsFollowTheCurveRecords)
{
    std::unique_ptr<CFEMInterfaceProjectData> p = ThreeCurves();
    // Record i belongs to curve i. Type 0 gives its curve no region, and the regions are numbered
    // without a gap: the third record becomes region 2, not 3.
    p->m_SubdomainData = {Subdomain(1, "a", "", 1, 2.0), Subdomain(2, "b", "", 0), Subdomain(3, "c", "", 2, 4.0)};
    p->m_SubdomainData[2]->m_dValues[4] = 7.0;
    p->CreateInputData();
    const CFEMInputData& model = p->m_InputData;
    ASSERT_EQ(2u, model.RegionList.size());
    EXPECT_EQ(1, model.RegionList[0]->GetNumber());
    EXPECT_EQ(2, model.RegionList[1]->GetNumber());
    EXPECT_EQ(model.RegionList[0], model.CurveList[0]->Region);
    EXPECT_EQ(nullptr, model.CurveList[1]->Region);
    EXPECT_EQ(model.RegionList[1], model.CurveList[2]->Region);
    EXPECT_EQ(4.0, model.RegionList[1]->GetEps());
    EXPECT_EQ(7.0, model.RegionList[1]->GetSource());
}

TEST(CreateInputData, ShorterCurveRecordListLeavesNoStaleRegion)
{
    std::unique_ptr<CFEMInterfaceProjectData> p = ThreeCurves();
    p->m_SubdomainData = {Subdomain(1, "a", "", 1), Subdomain(2, "b", "", 1), Subdomain(3, "c", "", 1)};
    p->CreateInputData();
    // The list holds raw pointers, so the record is deleted before its slot is removed.
    delete p->m_SubdomainData.back();
    p->m_SubdomainData.pop_back();
    p->CreateInputData();
    EXPECT_EQ(2u, p->m_InputData.RegionList.size());
    // The first run gave this curve a region. With no record left for it, the pointer has to be
    // cleared, or it would still refer to a region of the earlier run.
    EXPECT_EQ(nullptr, p->m_InputData.CurveList[2]->Region);

    // more records than curves: the extra ones are left alone
    for (int i = 0; i < 3; ++i)
        p->m_SubdomainData.push_back(Subdomain(9, "x", "", 1));
    p->CreateInputData();
    EXPECT_EQ(3u, p->m_InputData.RegionList.size());
}

TEST(CreateInputData, SettingsAndGridSizeFunctions)
{
    std::unique_ptr<CFEMInterfaceProjectData> p = ThreeCurves();
    p->m_BoundCondData = {Bound(4, "X", 0), Bound(5, "Y", 0), Bound(9, "X", 0)};
    p->m_SubdomainData = {Subdomain(1, "a", "", 1), Subdomain(2, "b", "", 1), Subdomain(3, "a", "", 1)};
    p->m_TaskData.m_nElementOrder = 4;
    p->m_GlobalUnitsData.m_nLengthUnits = 3;
    p->m_MeshPropertyData.m_nMaxElements = 1234;
    p->m_MeshPropertyData.m_dMeshDensity = 3.5;
    std::vector<CFEMInterfaceMeshSizeData>& sizes = p->m_MeshPropertyData.m_MeshSizeData;
    // The third argument picks the target, 0 for regions and 1 for segments, and the label is
    // expanded to every match. "X" gives functions for segments 4 and 9, "a" for regions 1 and 3,
    // and "Z" matches nothing and gives none. The types checked below are one above the first
    // argument.
    sizes.push_back(CFEMInterfaceMeshSizeData(0, "all regions", 0, "", 1, 2, 3, 4, 5, 6, 7, 8));
    sizes.push_back(CFEMInterfaceMeshSizeData(1, "on X", 1, "X", 1, 2, 3, 4, 5, 6, 7, 8));
    sizes.push_back(CFEMInterfaceMeshSizeData(2, "in a", 0, "a", 1, 2, 3, 4, 5, 6, 7, 8));
    sizes.push_back(CFEMInterfaceMeshSizeData(3, "nowhere", 1, "Z", 1, 2, 3, 4, 5, 6, 7, 8));
    p->CreateInputData();
    const CFEMInputData& model = p->m_InputData;
    EXPECT_EQ(4, model.FEMElementOrder);
    EXPECT_EQ(1234, model.MeshData.GetMaxElements());
    EXPECT_EQ(3.5, model.MeshData.GetMeshDensity());
    EXPECT_EQ(1.0, model.GlobalUnitsData.GetLengthUnitsCoef());
    ASSERT_EQ(3u, model.RegionGridSizeList.size());
    EXPECT_EQ(0, model.RegionGridSizeList[0]->GetRegionNumber());
    EXPECT_EQ(1, model.RegionGridSizeList[0]->GetType());
    EXPECT_EQ(1, model.RegionGridSizeList[1]->GetRegionNumber());
    EXPECT_EQ(3, model.RegionGridSizeList[2]->GetRegionNumber());
    EXPECT_EQ(3, model.RegionGridSizeList[2]->GetType());
    ASSERT_EQ(2u, model.BoundaryGridSizeList.size());
    EXPECT_EQ(4, model.BoundaryGridSizeList[0]->GetRegionNumber());
    EXPECT_EQ(9, model.BoundaryGridSizeList[1]->GetRegionNumber());
    EXPECT_EQ(2, model.BoundaryGridSizeList[1]->GetType());
    p->CreateInputData();
    EXPECT_EQ(3u, p->m_InputData.RegionGridSizeList.size());
    EXPECT_EQ(4u, p->m_InputData.NodeList.size() / 3);  // geometry untouched
}

// The project joined to the core: a coaxial line drawn as a project is meshed and
// solved by the solver library, and its capacitance per length is 2 pi eps0 epsr / ln(b/a).
TEST(CreateInputData, CoaxialLineSolvesToItsCapacitance)
{
    TempFolder folder;
    const double a = 1.0;
    const double b = 3.0;
    const double eps = 2.2;
    CFEMInterfaceProjectData project;
    MakeCoaxProject(project, a, b, eps);
    project.m_TaskData.m_nTaskType = 0;
    project.m_TaskData.m_nElementOrder = 3;
    project.m_MeshPropertyData.m_dMeshDensity = 4.0;
    project.CreateInputData();
    ASSERT_EQ(2u, project.m_InputData.BoundCondList.size());
    ASSERT_EQ(1u, project.m_InputData.RegionList.size());
    EXPECT_EQ(project.m_InputData.RegionList[0], project.m_InputData.CurveList[0]->Region);

    CSoltrane solver;
    // Solving comes first, because the same solver object then answers the capacitance request.
    // The request reuses the returned settings and the project's element order.
    const CFEMSolverData settings = SolveProject(solver, project);
    EXPECT_EQ(7u, solver.GetProblemState());

    CFEMCapacitanceData request;
    request.m_TaskKind = 0;
    request.m_ElementOrder = project.m_TaskData.m_nElementOrder;
    request.m_SolverData = settings;
    request.m_Conductors = {{3, 4}};
    request.m_ZeroBoundaries = {1, 2};
    ASSERT_EQ(1, solver.GetCapacitance(&request));
    ASSERT_EQ(1u, request.m_Capacitance.size());
    const double eps0 = 8.854187817e-12;
    // Only the ratio b/a enters, so the drawing's length unit cancels out. With b/a = 3 and 2.2
    // this is about 1.114e-10 farad per metre, or 0.1114 in the project's units, accepted within 1
    // percent.
    const double perMetre = 2.0 * 3.14159265358979 * eps0 * eps / std::log(b / a);
    // the project's units: picofarad per millimetre
    const double expected = perMetre * 1e-3 / 1e-12;
    EXPECT_NEAR(expected, request.m_Capacitance[0], 0.01 * expected);
}
