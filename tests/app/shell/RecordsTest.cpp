// The record commands without windows: selection by name, deletion of records with
// their uses, the boundary group made from the marked sides' positions and the
// material values, each with what it resets and tells the window side.
#include "HostedDoc.h"
#include "OrvantaDocData.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMInterfaceFieldLinesCompFieldLinesData.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceMeshSizeData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordsDoc : public HostedDoc
{
public:
    void MarkModified() override { ++modified; }
    void RedrawFieldView(int) override { ++redraws; }
    void UpdateMaterialLegend() override { ++materialLegends; }
    void UpdatePotentialLegend() override { ++potentialLegends; }
    void UpdateProjectTree(int nType) override { trees.push_back(nType); }

    // A solved project as the solver leaves it.
    void SetSolved()
    {
        SolveState().SetMeshState(1);
        SolveState().SetTaskState(1);
        SolveState().MarkSolved();
    }
    bool Reset() const
    {
        const COrvantaSolveState& state = GetSolveState();
        return state.GetMeshState() == 0 && state.GetTaskState() == 0 && state.IsSolved() == 0;
    }

    int modified = 0;
    int redraws = 0;
    int materialLegends = 0;
    int potentialLegends = 0;
    std::vector<int> trees;
};

std::vector<std::string> NamedBoundaries(const CFEMInterfaceProjectData& project)
{
    std::vector<std::string> names;
    for (const CFEMInterfaceBoundCondData* record : project.m_NamedBoundCondData)
        names.push_back(static_cast<LPCSTR>(record->m_strLabel));
    return names;
}

std::vector<std::string> EntryNames(const CFEMInterfaceProjectData& project)
{
    std::vector<std::string> names;
    for (const CFEMInterfaceBoundCondData* entry : project.m_BoundCondData)
        names.push_back(static_cast<LPCSTR>(entry->m_strLabel));
    return names;
}

// A rectangle 4 wide and 2 high centred at the origin, counter-clockwise from the
// lower left corner: sides 1 bottom, 2 right, 3 top, 4 left.
void MakeRectangle(CFEMInterfaceProjectData& project)
{
    AddPolygon(project.m_InputData, {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}, nullptr);
    project.m_BoundCondData = {Bound(1, "Old", 1, 5.0), Bound(2, "Old", 1, 5.0), Bound(3, "Old", 1, 5.0),
                               Bound(4, "Old", 1, 5.0)};
    project.m_NamedBoundCondData = {Bound(0, "Old", 1, 5.0)};
    project.m_SubdomainData = {Subdomain(1, "", "", 1)};
}

// The value a side's condition gives at its start and at its end.
std::pair<double, double> Ends(const CFEMInterfaceFunction* function)
{
    return {function->GetValue(0.0, 0.0, 0.0), function->GetValue(0.0, 0.0, 1.0)};
}

} // namespace

TEST(Records, SelectionByNameMarksEveryUseAndClearsTheOtherList)
{
    RecordsDoc doc;
    MakeCoaxProject(doc.ProjectData(), 1.0, 3.0, 2.2);
    doc.UnassignedSubdomains() = {1};
    doc.SelectBoundaryByName("HV");
    EXPECT_EQ(doc.MarkedBoundaries(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(doc.UnassignedSubdomains().empty());
    // Case matters; an unknown name leaves an empty selection.
    doc.SelectBoundaryByName("hv");
    EXPECT_TRUE(doc.MarkedBoundaries().empty());
    doc.SelectSubdomainByName("Gap");
    EXPECT_EQ(doc.UnassignedSubdomains(), (std::vector<int>{1}));
    EXPECT_TRUE(doc.MarkedBoundaries().empty());
    // An empty name does nothing at all.
    const int redraws = doc.redraws;
    doc.SelectBoundaryByName("");
    EXPECT_EQ(doc.UnassignedSubdomains(), (std::vector<int>{1}));
    EXPECT_EQ(doc.redraws, redraws);
    doc.MarkedBoundaries() = {2};
    doc.ClearSelection();
    EXPECT_TRUE(doc.MarkedBoundaries().empty());
    EXPECT_TRUE(doc.UnassignedSubdomains().empty());
    EXPECT_EQ(doc.redraws, redraws + 1);
    EXPECT_EQ(doc.modified, 0);
}

TEST(Records, DeletingAUsedBoundaryFreesItsSegmentsAndItsFieldLineUsesAndResetsTheResults)
{
    RecordsDoc doc;
    CFEMInterfaceProjectData& project = doc.ProjectData();
    MakeCoaxProject(project, 1.0, 3.0, 2.2);
    project.m_PlotPropertyData.m_FieldLinesData.m_BoundLabels = {"Ground", "HV", "HV"};
    CFEMInterfaceFieldLinesCompFieldLinesData first, second, other;
    first.SetBoundLabel("HV");
    first.SetBoundType(1);
    second.SetBoundLabel("HV");
    second.SetBoundType(2);
    other.SetBoundLabel("Ground");
    project.m_FieldLinesCompData.m_MainData.m_FieldLines = {other, first, second};
    doc.MarkedBoundaries() = {1};
    doc.SetSolved();

    doc.DeleteBoundaryRecord("HV", 1);
    EXPECT_EQ(NamedBoundaries(project), (std::vector<std::string>{"Ground"}));
    EXPECT_EQ(EntryNames(project), (std::vector<std::string>{"Ground", "Ground", "", ""}));
    EXPECT_EQ(project.m_BoundCondData[2]->m_nKind, 0);
    EXPECT_EQ(project.m_BoundCondData[3]->m_nKind, 0);
    // Only the first use in each list goes.
    EXPECT_EQ(project.m_PlotPropertyData.m_FieldLinesData.m_BoundLabels, (std::vector<CString>{"Ground", "HV"}));
    const auto& starts = project.m_FieldLinesCompData.m_MainData.m_FieldLines;
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].GetBoundType(), 2);
    EXPECT_TRUE(doc.MarkedBoundaries().empty());
    EXPECT_TRUE(doc.Reset());
    EXPECT_EQ(doc.modified, 1);
    EXPECT_EQ(doc.potentialLegends, 1);
    EXPECT_EQ(doc.redraws, 1);
}

TEST(Records, DeletingAnUnusedRecordKeepsTheResultsAndRedrawsOnlyWhenAsked)
{
    const struct
    {
        bool boundary;
        int redraw;
    } cases[] = {{true, 0}, {true, 1}, {false, 0}, {false, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.boundary ? "boundary " : "subdomain ") + std::to_string(c.redraw));
        RecordsDoc doc;
        CFEMInterfaceProjectData& project = doc.ProjectData();
        MakeCoaxProject(project, 1.0, 3.0, 2.2);
        project.m_NamedBoundCondData.push_back(Bound(0, "Spare", 1, 2.0));
        project.m_NamedSubdomainData.push_back(Subdomain(0, "Spare", "Oil", 1));
        doc.SetSolved();
        if (c.boundary)
            doc.DeleteBoundaryRecord("Spare", c.redraw);
        else
            doc.DeleteSubdomainRecord("Spare", c.redraw);
        EXPECT_EQ(project.m_NamedBoundCondData.size(), c.boundary ? 2u : 3u);
        EXPECT_EQ(project.m_NamedSubdomainData.size(), c.boundary ? 2u : 1u);
        EXPECT_EQ(doc.GetSolveState().IsSolved(), 1);
        EXPECT_EQ(doc.GetSolveState().GetMeshState(), 1);
        EXPECT_EQ(doc.modified, 1);
        EXPECT_EQ(doc.redraws, c.redraw);
    }
}

TEST(Records, DeletingAUsedSubdomainLeavesItsCurvesUnnamedAndResetsTheResults)
{
    RecordsDoc doc;
    CFEMInterfaceProjectData& project = doc.ProjectData();
    MakeCoaxProject(project, 1.0, 3.0, 2.2);
    doc.UnassignedSubdomains() = {1};
    doc.SetSolved();
    doc.DeleteSubdomainRecord("Gap", 1);
    EXPECT_TRUE(project.m_NamedSubdomainData.empty());
    EXPECT_EQ(project.m_SubdomainData[0]->m_strLabel, "");
    EXPECT_EQ(project.m_SubdomainData[0]->m_nKind, 1);
    EXPECT_TRUE(doc.UnassignedSubdomains().empty());
    EXPECT_TRUE(doc.Reset());
    EXPECT_EQ(doc.materialLegends, 1);
}

TEST(Records, DeletingAMaterialClearsItsNameWhereverItIsUsed)
{
    RecordsDoc doc;
    CFEMInterfaceProjectData& project = doc.ProjectData();
    MakeCoaxProject(project, 1.0, 3.0, 2.2);
    project.m_MaterialData.push_back(new CFEMInterfaceMaterialData("Air", 1.0, 1.0, 0.0, 0.0));
    doc.SetSolved();
    doc.DeleteMaterialRecord("Oil");
    ASSERT_EQ(project.m_MaterialData.size(), 1u);
    EXPECT_EQ(project.m_MaterialData[0]->m_strName, "Air");
    EXPECT_EQ(project.m_NamedSubdomainData[0]->m_strMaterialName, "");
    EXPECT_EQ(project.m_SubdomainData[0]->m_strMaterialName, "");
    // The subdomain keeps its values, so the solution still holds.
    project.UpdateSubdomainsData();
    EXPECT_EQ(project.m_SubdomainData[0]->m_strMaterialName, "");
    EXPECT_DOUBLE_EQ(project.m_SubdomainData[0]->m_dValues[0], 2.2);
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 1);
    EXPECT_EQ(doc.modified, 1);
}

TEST(Records, DeletingAMeshSizeInTheMiddleMovesTheLaterOnesUpAndRebuildsTheirGroup)
{
    RecordsDoc doc;
    std::vector<CFEMInterfaceMeshSizeData>& sizes = doc.ProjectData().m_MeshPropertyData.m_MeshSizeData;
    for (const char* name : {"A", "B", "C", "B"})
    {
        CFEMInterfaceMeshSizeData size;
        size.m_strName = name;
        sizes.push_back(size);
    }
    doc.DeleteMeshSizeRecord("B");
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0].m_strName, "A");
    EXPECT_EQ(sizes[1].m_strName, "C");
    EXPECT_EQ(sizes[2].m_strName, "B");
    EXPECT_EQ(doc.trees, (std::vector<int>{4}));
    EXPECT_EQ(doc.modified, 1);
}

TEST(Records, BoundaryGroupLeftAndRightOnARectangle)
{
    RecordsDoc doc;
    CFEMInterfaceProjectData& project = doc.ProjectData();
    MakeRectangle(project);
    doc.MarkedBoundaries() = {1, 2, 3, 4};
    doc.RefinedElements() = {7};
    doc.SetSolved();
    doc.AssignBoundaryGroup(1, "P", 0, 10.0, 99.0, 20.0, 98.0);

    EXPECT_EQ(NamedBoundaries(project),
              (std::vector<std::string>{"Old", "P left", "P right", "P side1", "P side2"}));
    EXPECT_EQ(EntryNames(project), (std::vector<std::string>{"P side1", "P right", "P side2", "P left"}));
    // The entries took the new conditions: a at the left, c at the right, linear along
    // the bottom (left to right) and the top (right to left).
    const struct
    {
        int segment;
        double start, end;
    } values[] = {{1, 10.0, 20.0}, {2, 20.0, 20.0}, {3, 20.0, 10.0}, {4, 10.0, 10.0}};
    for (const auto& v : values)
    {
        SCOPED_TRACE(v.segment);
        const CFEMInterfaceBoundCondData* entry = project.m_BoundCondData[v.segment - 1];
        EXPECT_EQ(entry->m_nKind, 1);
        EXPECT_EQ(entry->m_nNumber, v.segment);
        ASSERT_NE(entry->m_pValue1ord, nullptr);
        EXPECT_EQ(Ends(entry->m_pValue1ord), std::make_pair(v.start, v.end));
        EXPECT_EQ(entry->m_pValue1ord->GetType(), v.start == v.end ? 1 : 2);
        EXPECT_EQ(Ends(entry->m_pValue2ord), std::make_pair(0.0, 0.0));
    }
    EXPECT_TRUE(doc.Reset());
    EXPECT_TRUE(doc.MarkedBoundaries().empty());
    EXPECT_TRUE(doc.RefinedElements().empty());
    EXPECT_EQ(doc.trees, (std::vector<int>{1}));
    EXPECT_EQ(doc.potentialLegends, 1);
    EXPECT_GE(doc.modified, 1);
}

TEST(Records, BoundaryGroupTopAndBottomOfTheSecondKind)
{
    RecordsDoc doc;
    CFEMInterfaceProjectData& project = doc.ProjectData();
    MakeRectangle(project);
    doc.MarkedBoundaries() = {4, 3, 2, 1};
    doc.AssignBoundaryGroup(2, "Q", 1, 10.0, 30.0, 99.0, 98.0);
    // Sides numbered in the order of the marks.
    EXPECT_EQ(EntryNames(project), (std::vector<std::string>{"Q bottom", "Q side2", "Q top", "Q side1"}));
    const struct
    {
        int segment;
        double start, end;
    } values[] = {{1, 30.0, 30.0}, {2, 30.0, 10.0}, {3, 10.0, 10.0}, {4, 10.0, 30.0}};
    for (const auto& v : values)
    {
        SCOPED_TRACE(v.segment);
        const CFEMInterfaceBoundCondData* entry = project.m_BoundCondData[v.segment - 1];
        EXPECT_EQ(entry->m_nKind, 2);
        EXPECT_EQ(Ends(entry->m_pValue2ord), std::make_pair(v.start, v.end));
        EXPECT_EQ(Ends(entry->m_pValue1ord), std::make_pair(0.0, 0.0));
    }
}

TEST(Records, BoundaryGroupWithoutPrefixOrWithTheThirdVariationOnlyFreesTheSides)
{
    const struct
    {
        const char* prefix;
        int variation;
    } cases[] = {{"", 0}, {"", 1}, {"R", 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.variation);
        RecordsDoc doc;
        CFEMInterfaceProjectData& project = doc.ProjectData();
        MakeRectangle(project);
        doc.MarkedBoundaries() = {2, 9, 0, 3};
        doc.SetSolved();
        doc.AssignBoundaryGroup(1, c.prefix, c.variation, 1.0, 2.0, 3.0, 4.0);
        EXPECT_EQ(NamedBoundaries(project), (std::vector<std::string>{"Old"}));
        EXPECT_EQ(EntryNames(project), (std::vector<std::string>{"Old", "", "", "Old"}));
        EXPECT_EQ(project.m_BoundCondData[1]->m_nKind, 0);
        EXPECT_TRUE(doc.Reset());
        EXPECT_TRUE(doc.MarkedBoundaries().empty());
    }
    // Nothing marked: nothing happens.
    RecordsDoc doc;
    MakeRectangle(doc.ProjectData());
    doc.SetSolved();
    doc.AssignBoundaryGroup(1, "P", 0, 1.0, 2.0, 3.0, 4.0);
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 1);
    EXPECT_EQ(doc.modified, 0);
}

TEST(Records, MaterialNameAloneRenamesEverywhereAndKeepsTheSolution)
{
    RecordsDoc doc;
    CFEMInterfaceProjectData& project = doc.ProjectData();
    MakeCoaxProject(project, 1.0, 3.0, 2.2);
    doc.SetSolved();
    CFEMInterfaceMaterialData* oil = project.m_MaterialData[0];
    const double same[4] = {oil->m_dEps, oil->m_dMu, oil->m_dSigma, oil->m_dLambda};
    EXPECT_EQ(doc.ApplyMaterialValues(oil, "Mineral oil", same), 0);
    EXPECT_EQ(oil->m_strName, "Mineral oil");
    EXPECT_EQ(project.m_NamedSubdomainData[0]->m_strMaterialName, "Mineral oil");
    EXPECT_EQ(project.m_SubdomainData[0]->m_strMaterialName, "Mineral oil");
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 1);
    EXPECT_EQ(doc.modified, 1);
    EXPECT_EQ(doc.materialLegends, 0);

    // A changed property reaches the subdomains that use the material and resets the results.
    const double changed[4] = {4.5, oil->m_dMu, oil->m_dSigma, oil->m_dLambda};
    EXPECT_EQ(doc.ApplyMaterialValues(oil, "Mineral oil", changed), 1);
    EXPECT_DOUBLE_EQ(oil->m_dEps, 4.5);
    EXPECT_DOUBLE_EQ(project.m_NamedSubdomainData[0]->m_dValues[0], 4.5);
    EXPECT_DOUBLE_EQ(project.m_SubdomainData[0]->m_dValues[0], 4.5);
    EXPECT_TRUE(doc.Reset());
    EXPECT_EQ(doc.materialLegends, 1);
    EXPECT_EQ(doc.ApplyMaterialValues(nullptr, "x", changed), 0);
}
