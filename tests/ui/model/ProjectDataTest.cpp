/*
 * Pins down how the project root record keeps its parts in step when one of them is cleared,
 * renamed, refreshed or rescaled. Segment and curve records carry a label, and the update calls
 * copy settings into them from the named records with that label, or from the material with that
 * name. The tests start from a small filled project, make one call on the root and then look at
 * the records it should and should not have reached. Unit changes follow a fixed order: copy the
 * old units, set the new ones in the project, then hand over the old copy so that stored numbers
 * can be rescaled.
 */
#include "FEMInterfaceProjectData.h"

#include "FEMInterfaceTreeData.h"
#include "ProjectModels.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Gives -1.0 for a missing function. No test expects a negative value, so a function that was
// never created fails the comparison instead of crashing it.
double Constant(const CFEMInterfaceFunction* function)
{
    return function ? function->GetValue() : -1.0;
}

// A square with three segment records, two curve records and one of each setting touched.
std::unique_ptr<CFEMInterfaceProjectData> FilledProject()
{
    // The lists filled below hold raw pointers made with new, and the tests hand them over to the
    // project without deleting them.
    std::unique_ptr<CFEMInterfaceProjectData> p(new CFEMInterfaceProjectData);
    AddPolygon(p->m_InputData, {{0, 0}, {250, 0}, {250, 250}, {0, 250}}, nullptr);
    // The numbers 3, 7 and 9 match neither the list positions nor the 0 of the named records, so a
    // number overwritten by a copy would show.
    p->m_BoundCondData = {Bound(3, "A", 0), Bound(7, "A", 0), Bound(9, "B", 0)};
    // "T" has no named record and "Air" is not a listed material, so this second record is the one
    // that the updates must leave alone.
    p->m_SubdomainData = {Subdomain(1, "S", "Oil", 0), Subdomain(2, "T", "Air", 0)};
    p->m_NamedBoundCondData = {Bound(0, "A", 1, 10.0), Bound(0, "B", 2, 0.0, 1.0)};
    p->m_NamedSubdomainData = {Subdomain(0, "S", "Oil", 1), Subdomain(0, "U", "Oil", 1)};
    p->m_MaterialData = {new CFEMInterfaceMaterialData("Oil", 2.2, 1.0, 0.0, 0.1)};
    p->m_TaskData.m_nTaskType = 0;
    p->m_ProjectPropertyData.m_strText1 = "text";
    // Both mesh sizes aim at the label "A" and differ in the third argument: 1 for "m1", which
    // follows boundary renames, and 0 for "m2", which follows subdomain renames.
    p->m_MeshPropertyData.m_MeshSizeData.push_back(CFEMInterfaceMeshSizeData(0, "m1", 1, "A", 2, 2, 0, 0, 0, 0, 0, 0));
    p->m_MeshPropertyData.m_MeshSizeData.push_back(CFEMInterfaceMeshSizeData(0, "m2", 0, "A", 2, 2, 0, 0, 0, 0, 0, 0));
    p->m_GlobalUnitsData.m_nVoltageUnits = 2;
    return p;
}
}

TEST(ProjectData, NewProjectDefaults)
{
    CFEMInterfaceProjectData project;
    // A new project carries the 1.3 version string, so a test that needs another version has to
    // set it.
    EXPECT_EQ(CString("ORX 1.3. r01"), project.m_strVersion);
    EXPECT_EQ(0, project.m_nLoadStatus);
    EXPECT_TRUE(project.m_BoundCondData.empty());
    EXPECT_EQ(1.0, project.m_MeshUnitsData.GetLengthUnitsCoef());
    EXPECT_EQ(1u, project.m_PlotPropertyData.m_dwFlags1);
}

TEST(ProjectData, ClearAllDataKeepsWhatItIsTold)
{
    std::unique_ptr<CFEMInterfaceProjectData> p = FilledProject();
    p->m_nLoadStatus = 2;
    p->m_strVersion = "ORX 1.4. r01";
    // Non-zero arguments keep the geometry, the named records, the materials, the mesh sizes and
    // the units. The segment and curve records go even so, and the load status returns to 0.
    p->ClearAllData(1, 1, 1);
    EXPECT_EQ(4u, p->m_InputData.NodeList.size());
    EXPECT_TRUE(p->m_BoundCondData.empty());
    EXPECT_TRUE(p->m_SubdomainData.empty());
    EXPECT_EQ(2u, p->m_NamedBoundCondData.size());
    EXPECT_EQ(1u, p->m_MaterialData.size());
    EXPECT_EQ(2u, p->m_MeshPropertyData.m_MeshSizeData.size());
    EXPECT_EQ(2, p->m_GlobalUnitsData.m_nVoltageUnits);
    EXPECT_EQ(0, p->m_nLoadStatus);

    // With zeros the rest goes too, and the settings return to their defaults: the voltage unit
    // from 2 to 3 and the task type from 0 to 1. Only the version string set above outlives both
    // calls.
    p->ClearAllData(0, 0, 0);
    EXPECT_TRUE(p->m_InputData.NodeList.empty());
    EXPECT_TRUE(p->m_NamedBoundCondData.empty());
    EXPECT_TRUE(p->m_NamedSubdomainData.empty());
    EXPECT_TRUE(p->m_MaterialData.empty());
    EXPECT_TRUE(p->m_MeshPropertyData.m_MeshSizeData.empty());
    EXPECT_EQ(3, p->m_GlobalUnitsData.m_nVoltageUnits);
    EXPECT_EQ(1, p->m_TaskData.m_nTaskType);
    EXPECT_TRUE(p->m_ProjectPropertyData.m_strText1.IsEmpty());
    EXPECT_EQ(CString("ORX 1.4. r01"), p->m_strVersion);
}

TEST(ProjectData, UpdateBoundsDataKeepsEachSegmentsOwnFields)
{
    std::unique_ptr<CFEMInterfaceProjectData> p = FilledProject();
    // These two fields belong to the segment and not to its condition, so copying the named "A"
    // over the record must not reset them.
    p->m_BoundCondData[1]->m_dLength = 4.0;
    p->m_BoundCondData[1]->m_nCurveNumber = 5;
    // Looks up each segment's label among the named records. Segments 3 and 7 take kind 1 and the
    // value 10.0 from "A", and segment 9 takes kind 2 from "B". The value function is duplicated,
    // so a later change to one segment cannot reach the named record.
    p->UpdateBoundsData();
    for (int i : {0, 1})
    {
        const CFEMInterfaceBoundCondData* s = p->m_BoundCondData[static_cast<size_t>(i)];
        EXPECT_EQ(1, s->m_nKind);
        EXPECT_EQ(10.0, Constant(s->m_pValue1ord));
        EXPECT_NE(p->m_NamedBoundCondData[0]->m_pValue1ord, s->m_pValue1ord);  // a copy of its own
    }
    EXPECT_EQ(3, p->m_BoundCondData[0]->m_nNumber);
    EXPECT_EQ(7, p->m_BoundCondData[1]->m_nNumber);
    EXPECT_EQ(4.0, p->m_BoundCondData[1]->m_dLength);
    EXPECT_EQ(5, p->m_BoundCondData[1]->m_nCurveNumber);
    EXPECT_EQ(2, p->m_BoundCondData[2]->m_nKind);

    // With two records named "A", of kinds 1 and 4, the segments end up with kind 4, so the order
    // of the named list matters.
    p->m_NamedBoundCondData.push_back(Bound(0, "A", 4));  // the later record wins
    p->UpdateBoundsData();
    EXPECT_EQ(4, p->m_BoundCondData[0]->m_nKind);
}

TEST(ProjectData, UpdateSubdomainsAndMaterials)
{
    std::unique_ptr<CFEMInterfaceProjectData> p = FilledProject();
    // Slots 7 and 8 are the curve's own and must survive the update, while slot 4 is set on the
    // named record and must arrive in the curve's record.
    p->m_SubdomainData[0]->m_dValues[7] = 12.0;
    p->m_SubdomainData[0]->m_dValues[8] = 13.0;
    p->m_NamedSubdomainData[0]->m_dValues[4] = 6.0;
    p->UpdateSubdomainsData();
    const CFEMInterfaceSubdomainData* c = p->m_SubdomainData[0];
    EXPECT_EQ(1, c->m_nKind);
    EXPECT_EQ(1, c->m_nNumber);
    EXPECT_EQ(6.0, c->m_dValues[4]);
    EXPECT_EQ(12.0, c->m_dValues[7]);
    EXPECT_EQ(13.0, c->m_dValues[8]);
    EXPECT_EQ(0, p->m_SubdomainData[1]->m_nKind);  // "T" has no named record

    // Goes by material name and fills the curve records and the named ones alike. "Oil" brings 2.2
    // into slot 0 and 0.1 into slot 3. "U" is reached as well, although no curve carries that
    // label.
    p->UpdateMaterialsData();
    for (const CFEMInterfaceSubdomainData* s : {p->m_SubdomainData[0], p->m_NamedSubdomainData[0], p->m_NamedSubdomainData[1]})
    {
        EXPECT_EQ(2.2, s->m_dValues[0]);
        EXPECT_EQ(0.1, s->m_dValues[3]);
    }
    EXPECT_EQ(1.0, p->m_SubdomainData[1]->m_dValues[0]);  // "Air" is not a material of the project
}

TEST(ProjectData, RenameScopes)
{
    std::unique_ptr<CFEMInterfaceProjectData> p = FilledProject();
    // Plants the label "A" in the plot, field line, wedge, stressed volume and capacitance
    // settings, to show which of them follow a rename.
    p->m_PlotPropertyData.m_FieldLinesData.m_BoundLabels = {"A", "B"};
    CFEMInterfaceFieldLinesCompFieldLinesData start;
    start.SetBoundLabel("A");
    p->m_FieldLinesCompData.m_MainData.m_FieldLines.push_back(start);
    CFEMInterfaceWedgeData wedge;
    wedge.SetBoundLabel("A");
    p->m_WedgeCompData.m_MainData.m_Wedges.push_back(wedge);
    CFEMInterfaceStressedVolumeData volume;
    volume.SetBoundLabel("A");
    p->m_StressedVolumeCompData.m_MainData.m_StressedVolumes.push_back(volume);
    p->m_CapacitanceData.m_Labels = {"A"};

    // Renames the uses of a label and not its definition: the named record stays "A", so the
    // caller has to rename that itself. The capacitance labels stay as well. "B" is already in the
    // plot's list, and the result holds it twice because equal labels are not merged.
    p->RenameBoundary("A", "B");
    EXPECT_EQ(CString("B"), p->m_BoundCondData[0]->m_strLabel);
    EXPECT_EQ(CString("B"), p->m_BoundCondData[1]->m_strLabel);
    EXPECT_EQ((std::vector<CString>{"B", "B"}), p->m_PlotPropertyData.m_FieldLinesData.m_BoundLabels);
    EXPECT_EQ(CString("B"), p->m_FieldLinesCompData.m_MainData.m_FieldLines[0].GetBoundLabel());
    EXPECT_EQ(CString("B"), p->m_WedgeCompData.m_MainData.m_Wedges[0].GetBoundLabel());
    EXPECT_EQ(CString("B"), p->m_StressedVolumeCompData.m_MainData.m_StressedVolumes[0].GetBoundLabel());
    EXPECT_EQ(CString("B"), p->m_MeshPropertyData.m_MeshSizeData[0].m_strTargetLabel);  // aimed at boundaries
    EXPECT_EQ(CString("A"), p->m_MeshPropertyData.m_MeshSizeData[1].m_strTargetLabel);  // aimed at subdomains
    EXPECT_EQ(CString("A"), p->m_NamedBoundCondData[0]->m_strLabel);
    EXPECT_EQ(CString("A"), p->m_CapacitanceData.m_Labels[0]);

    // "A" is a boundary label elsewhere, but here only subdomain uses count. The mesh size left
    // alone by the boundary rename now changes.
    p->RenameSubdomain("A", "Z");
    EXPECT_EQ(CString("Z"), p->m_MeshPropertyData.m_MeshSizeData[1].m_strTargetLabel);
    p->RenameSubdomain("S", "S2");
    EXPECT_EQ(CString("S2"), p->m_SubdomainData[0]->m_strLabel);
    EXPECT_EQ(CString("S"), p->m_NamedSubdomainData[0]->m_strLabel);

    // Curve records and named subdomains both refer to materials by name, so both follow. The
    // material's own entry keeps "Oil", as the named records did above.
    p->RenameMaterial("Oil", "Resin");
    EXPECT_EQ(CString("Resin"), p->m_SubdomainData[0]->m_strMaterialName);
    EXPECT_EQ(CString("Resin"), p->m_NamedSubdomainData[1]->m_strMaterialName);
    EXPECT_EQ(CString("Oil"), p->m_MaterialData[0]->m_strName);

    p->RenameMeshSize("m2", "m3");
    EXPECT_EQ(CString("m3"), p->m_MeshPropertyData.m_MeshSizeData[1].m_strName);
    // A name that is not in the list changes nothing and raises no error.
    p->RenameMeshSize("nowhere", "x");
    EXPECT_EQ(CString("m1"), p->m_MeshPropertyData.m_MeshSizeData[0].m_strName);
}

TEST(ProjectData, LengthUnitFromMillimetreToMetre)
{
    std::unique_ptr<CFEMInterfaceProjectData> p = FilledProject();
    // Gives the first segment its 10.0 from "A", which the last expectation needs in order to show
    // that first-order values ignore the length unit.
    p->UpdateBoundsData();
    p->m_NamedBoundCondData[1]->AddValue2ord(1.0);
    p->m_BoundCondData[2]->AddValue2ord(1.0);
    p->m_NamedSubdomainData[0]->m_dValues[4] = 1.0;
    p->m_SubdomainData[0]->m_dValues[5] = 2.0;
    CFEMInterfaceFieldLinesCompFieldLinesData start;
    start.SetBoundDelta(5.0);
    p->m_FieldLinesCompData.m_MainData.m_FieldLines.push_back(start);
    CFEMInterfaceWedgeData wedge;
    wedge.SetOuterOffset(3.0);
    p->m_WedgeCompData.m_MainData.m_Wedges.push_back(wedge);
    CFEMInterfaceStressedVolumeData volume;
    volume.SetTopBound(10.0);
    p->m_StressedVolumeCompData.m_MainData.m_StressedVolumes.push_back(volume);
    p->m_PlotPropertyData.m_LinePlotData.m_Segments.push_back(
        CFEMInterfaceLinePlotSegment(CFEMInterfaceLinePlotNode(100, 0), CFEMInterfaceLinePlotNode(0, 200)));
    p->m_FieldLinesCompData.m_ShowData.m_dThreshold = 2.0;

    // The copy has to be taken before the unit changes, since the conversion factor comes from
    // comparing the old units with the project's current ones.
    CFEMInterfaceGlobalUnitsData previous(p->m_GlobalUnitsData);
    p->m_GlobalUnitsData.m_nLengthUnits = 3;  // metre
    p->ChangeGlobalUnits(previous);

    // Plain lengths shrink by 0.001: the corner at 250 mm becomes 0.25 m, and the mesh size 2
    // becomes 0.002.
    EXPECT_DOUBLE_EQ(0.25, p->m_InputData.NodeList[1]->X);
    EXPECT_EQ(1.0, p->m_InputData.GlobalUnitsData.GetLengthUnitsCoef());
    EXPECT_DOUBLE_EQ(0.002, p->m_MeshPropertyData.m_MeshSizeData[0].m_dValues[0]);
    EXPECT_DOUBLE_EQ(0.005, p->m_FieldLinesCompData.m_MainData.m_FieldLines[0].GetBoundDelta());
    EXPECT_DOUBLE_EQ(0.003, p->m_WedgeCompData.m_MainData.m_Wedges[0].GetOuterOffset());
    EXPECT_DOUBLE_EQ(0.01, p->m_StressedVolumeCompData.m_MainData.m_StressedVolumes[0].GetTopBound());
    EXPECT_DOUBLE_EQ(0.1, p->m_PlotPropertyData.m_LinePlotData.m_Segments[0].m_Nodes[0].GetX());
    // Second-order values count per area, so 1.0 grows by 1000 squared to 1e6, in the named record
    // and in the segment's copy alike.
    EXPECT_DOUBLE_EQ(1e6, Constant(p->m_NamedBoundCondData[1]->m_pValue2ord));
    EXPECT_DOUBLE_EQ(1e6, Constant(p->m_BoundCondData[2]->m_pValue2ord));
    EXPECT_DOUBLE_EQ(1e9, p->m_NamedSubdomainData[0]->m_dValues[4]);  // plane electrostatics: s cubed
    EXPECT_DOUBLE_EQ(2e9, p->m_SubdomainData[0]->m_dValues[5]);
    // The threshold counts per length, so 2.0 per millimetre becomes 2000 per metre.
    EXPECT_DOUBLE_EQ(2000.0, p->m_FieldLinesCompData.m_ShowData.m_dThreshold);
    EXPECT_EQ(10.0, Constant(p->m_BoundCondData[0]->m_pValue1ord));  // first-order values stay
}

TEST(ProjectData, SubdomainSourcesScaleByTaskKind)
{
    struct Case
    {
        int task;
        // What a source of 1.0 becomes when millimetres turn into metres: 1000 cubed for task
        // types 0 and 1, 1000 squared for type 2, and no change for type 5.
        double factor;
    } cases[] = {{0, 1e9}, {1, 1e9}, {2, 1e6}, {5, 1.0}};
    for (const Case& c : cases)
    {
        std::unique_ptr<CFEMInterfaceProjectData> p = FilledProject();
        p->m_TaskData.m_nTaskType = c.task;
        p->m_SubdomainData[0]->m_dValues[4] = 1.0;
        CFEMInterfaceGlobalUnitsData previous(p->m_GlobalUnitsData);
        p->m_GlobalUnitsData.m_nLengthUnits = 3;
        p->ChangeGlobalUnits(previous);
        EXPECT_DOUBLE_EQ(c.factor, p->m_SubdomainData[0]->m_dValues[4]) << c.task;
    }
}

TEST(ProjectData, VoltageChargeAndOtherUnits)
{
    std::unique_ptr<CFEMInterfaceProjectData> p = FilledProject();
    p->UpdateBoundsData();
    // Sets the unit without converting, so the stored 10.0 now counts as kilovolts. Going back to
    // volts through ChangeGlobalUnits then has to yield 10000.
    p->m_GlobalUnitsData.m_nVoltageUnits = 3;  // kilovolt
    p->m_FieldLinesCompData.m_ShowData.m_dThreshold = 1.0;
    CFEMInterfaceGlobalUnitsData kilovolt(p->m_GlobalUnitsData);
    p->m_GlobalUnitsData.m_nVoltageUnits = 2;  // volt
    p->ChangeGlobalUnits(kilovolt);
    EXPECT_DOUBLE_EQ(10000.0, Constant(p->m_BoundCondData[0]->m_pValue1ord));
    EXPECT_DOUBLE_EQ(10000.0, Constant(p->m_NamedBoundCondData[0]->m_pValue1ord));
    EXPECT_DOUBLE_EQ(1000.0, p->m_FieldLinesCompData.m_ShowData.m_dThreshold);

    // The voltage step is finished, so these values see the charge conversion alone. From
    // picocoulomb to coulomb the factor is 1e-12, which turns 1.0 into 1e-12 and 2.0 into 2e-12.
    p->m_SubdomainData[0]->m_dValues[4] = 1.0;
    p->m_BoundCondData[2]->AddValue3ord(2.0);
    CFEMInterfaceGlobalUnitsData picocoulomb(p->m_GlobalUnitsData);
    p->m_GlobalUnitsData.m_nChargeUnits = 4;  // coulomb
    p->ChangeGlobalUnits(picocoulomb);
    EXPECT_DOUBLE_EQ(1e-12, p->m_SubdomainData[0]->m_dValues[4]);
    EXPECT_DOUBLE_EQ(2e-12, Constant(p->m_BoundCondData[2]->m_pValue3ord));

    const double x = p->m_InputData.NodeList[1]->X;
    CFEMInterfaceGlobalUnitsData before(p->m_GlobalUnitsData);
    p->m_GlobalUnitsData.m_nTemperatureUnits = 1;
    p->m_GlobalUnitsData.m_nCapacitanceUnits = 4;
    // A stale factor of 7.0 is planted in the input data. Changing the temperature and capacitance
    // units must rescale neither the geometry nor the sources, yet the call still has to put this
    // factor back to 1.0.
    p->m_InputData.GlobalUnitsData.SetCapacitanceUnitsCoef(7.0);
    p->ChangeGlobalUnits(before);
    EXPECT_EQ(x, p->m_InputData.NodeList[1]->X);
    EXPECT_EQ(1e-12, p->m_SubdomainData[0]->m_dValues[4]);
    EXPECT_EQ(1.0, p->m_InputData.GlobalUnitsData.GetCapacitanceUnitsCoef());  // the factors are refreshed
}

TEST(TreeData, StartsEmpty)
{
    // A new tree has its update flags at 0 and its plot pointer null, so nothing is marked for
    // refreshing before data is attached.
    CFEMInterfaceTreeData tree;
    EXPECT_EQ(0, tree.m_nUpdateTask);
    EXPECT_EQ(0, tree.m_nUpdateMeshSizes);
    EXPECT_EQ(nullptr, tree.m_pPlotPropertyData);
    EXPECT_TRUE(tree.m_NamedBoundCondUsed.empty());
}
