/*
 * Pins down which project data the check sum covers, and in which order and width. An independent
 * CRC over hand-built bytes gives the expected value: geometry first, then boundary records,
 * subdomains and finally the settings. Two tables of single changes complete this: the first lists
 * fields that must alter the value, the second data that must leave it alone. Each change is
 * applied to a newly built project, so the cases do not influence one another.
 */
#include "FEMInterfaceProjectData.h"

#include "ArchiveBytes.h"
#include "ProjectModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// CRC-32 bit by bit: reflected polynomial 0xEDB88320, register from all ones, complemented.
DWORD Crc(const Bytes& bytes)
{
    DWORD crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
    {
        // The register is reflected, so the byte enters at the low end and the eight steps shift
        // towards bit 0, folding in the polynomial whenever a 1 drops out.
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1u) ? 0xEDB88320u : 0u);
    }
    return ~crc;
}

// Text enters the sum as bare characters, without the length byte that Str adds for archives and
// without a terminator. An empty label thus contributes nothing.
Bytes Chars(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// The settings part of the value of a default project: task, units, solver, mesh.
Bytes DefaultSettingsBytes()
{
    // Adds up to 8 bytes for the task, 36 for the units, 36 for the solver and 20 for the mesh,
    // 100 in all. Integers take four bytes and doubles eight, and changing a width or the order
    // changes every expected value built on this.
    return Cat({I32(1), I32(2),                                                            // task
                I32(0), I32(0), I32(0), I32(2), I32(3), I32(1), I32(3), I32(0), I32(3),    // units
                I32(1), I32(10000), F64(1e-8), I32(0), I32(20000), I32(20), F64(10.0),     // solver
                I32(0), F64(1.5), F64(2.0)});                                              // mesh
}

std::unique_ptr<CFEMInterfaceProjectData> EmptyProject()
{
    std::unique_ptr<CFEMInterfaceProjectData> project(new CFEMInterfaceProjectData);
    project->ClearAllData(0, 0, 0);
    return project;
}

// Holds at least one object for every change in the tables below, which index into these lists
// directly: boundary records 0, 1 and 2 have kinds 1, 2 and 4, and there is one subdomain and one
// mesh-size entry. Removing or reordering an entry here breaks cases there.
std::unique_ptr<CFEMInterfaceProjectData> SmallProject()
{
    std::unique_ptr<CFEMInterfaceProjectData> project = EmptyProject();
    AddPolygon(project->m_InputData, {{0, 0}, {1, 0}, {1, 1}}, nullptr);
    project->m_BoundCondData = {Bound(1, "A", 1, 2.0), Bound(2, "B", 2, 0.0, 3.0), Bound(3, "", 4)};
    project->m_SubdomainData = {Subdomain(1, "S", "M", 1, 2.5)};
    project->m_MeshPropertyData.m_MeshSizeData.push_back(
        CFEMInterfaceMeshSizeData(1, "size", 0, "S", 1, 2, 3, 4, 5, 6, 7, 8));
    return project;
}
}

TEST(CheckSum, DefaultProjectHashesOneHundredBytes)
{
    std::unique_ptr<CFEMInterfaceProjectData> project = EmptyProject();
    // Tests the helper before relying on it: if it were wrong, the comparisons below would say
    // nothing about the project.
    ASSERT_EQ(0xCBF43926u, Crc(Chars("123456789")));  // the standard check value
    Bytes expected = DefaultSettingsBytes();
    ASSERT_EQ(100u, expected.size());
    // The same literal is compared with the hand-built bytes and with the project, so a common
    // error in both would still be noticed. Empty lists of geometry and records add nothing, not
    // even a count of 0.
    EXPECT_EQ(0x079C1A4Eu, Crc(expected));
    EXPECT_EQ(0x079C1A4Eu, project->GetCheckSum());
}

TEST(CheckSum, GeometryOfTwoArcsInARow)
{
    std::unique_ptr<CFEMInterfaceProjectData> project = EmptyProject();
    // The outer circle comes first and is passed as parent to the inner one, which is why only the
    // second curve has a parent number.
    CFEMCurve* outer = AddCircle(project->m_InputData, 2.0, nullptr);
    AddCircle(project->m_InputData, 1.0, outer);
    Bytes expected;
    // The four nodes of each circle, starting on the positive x axis and going on by quarter
    // turns.
    const double xy[2][4][2] = {{{2, 0}, {0, 2}, {-2, 0}, {0, -2}}, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    // Numbers run on across the circles: for c = 1 and i = 2 the node is 4 + 2 + 1 = 7 at (-1, 0).
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 4; ++i)
            Append(expected, Cat({I32(4 * c + i + 1), F64(xy[c][i][0]), F64(xy[c][i][1])}));
    for (int c = 0; c < 2; ++c)
    {
        // Each circle consists of two arcs of three nodes. For the inner one n is 4, so segment 3
        // passes through nodes 5, 6, 7 and segment 4 through 7, 8, 5, which closes the circle.
        const int n = 4 * c;
        // number, kind 2, start, middle, end
        Append(expected, Cat({I32(2 * c + 1), I32(2), I32(n + 1), I32(n + 2), I32(n + 3)}));
        Append(expected, Cat({I32(2 * c + 2), I32(2), I32(n + 3), I32(n + 4), I32(n + 1)}));
    }
    // Nodes, segments and curves are fed as three complete groups, not circle by circle, hence the
    // separate loops.
    for (int c = 0; c < 2; ++c)
    {
        // For the inner circle this gives curve 2 with nodes 5 to 8, segments 3 and 4 and two
        // directions of 0.
        const int n = 4 * c;
        // number, nodes, segments, directions, the parent's number when there is one
        Append(expected, Cat({I32(c + 1), I32(n + 1), I32(n + 2), I32(n + 3), I32(n + 4), I32(2 * c + 1),
                              I32(2 * c + 2), I32(0), I32(0)}));
        // The outer curve has no parent and adds nothing in its place, not even a 0.
        if (c == 1)
            Append(expected, I32(1));
    }
    Append(expected, DefaultSettingsBytes());
    EXPECT_EQ(Crc(expected), project->GetCheckSum());
}

TEST(CheckSum, RecordsEnterByKind)
{
    std::unique_ptr<CFEMInterfaceProjectData> project = EmptyProject();
    project->m_BoundCondData = {Bound(3, "AB", 1, 2.0), Bound(4, "", 2, 0.0, 3.0), Bound(5, "X", 4)};
    // Length and area enter for all three kinds used here, after whatever functions the kind
    // brings along; this value must appear as 1.5 behind the 2.0 of the first record.
    project->m_BoundCondData[0]->m_dLength = 1.5;
    project->m_BoundCondData[1]->AddCoef3ord(1.0, 2.0);  // linear: two parameters
    // A curve number other than 0 shows that the field is really fed and not a fixed zero.
    project->m_BoundCondData[2]->m_nCurveNumber = 7;
    project->m_SubdomainData = {Subdomain(1, "S", "M", 1, 2.5)};
    // Kind 1 feeds only its first value: after number, curve, label and kind come function type 1,
    // the parameter 2.0, then length 1.5 and area 0.
    Bytes expected = Cat({I32(3), I32(0), Chars("AB"), I32(1), I32(1), F64(2.0), F64(1.5), F64(0.0)});
    // kind 2: the three types (value, coefficient, value of the third kind), then their parameters
    Append(expected, Cat({I32(4), I32(0), I32(2), I32(1), I32(2), I32(1), F64(3.0), F64(1.0), F64(2.0), F64(0.0),
                          F64(0.0), F64(0.0)}));
    // Kind 4 feeds no function at all, so length and area follow the kind directly.
    Append(expected, Cat({I32(5), I32(7), Chars("X"), I32(4), F64(0.0), F64(0.0)}));
    // A subdomain starts with its label, before the number, and ends with nine values. Of these,
    // 2.5 is the one passed in above.
    Append(expected, Cat({Chars("S"), I32(1), Chars("M"), I32(1), F64(2.5), F64(1.0), F64(0.0), F64(1.0), F64(0.0),
                          F64(0.0), F64(0.0), F64(0.0), F64(0.0)}));
    Append(expected, DefaultSettingsBytes());
    EXPECT_EQ(Crc(expected), project->GetCheckSum());

    // The same two letters in another order: a plain sum of the bytes would not notice, the CRC
    // does. The expected bytes are deliberately left as they were.
    project->m_BoundCondData[0]->m_strLabel = "BA";
    EXPECT_NE(Crc(expected), project->GetCheckSum());
}

// Every entry has to set something other than what SmallProject and the defaults contain, or it
// would fail for no reason: the ratio limit goes from 1.5 to 1.7, the last mesh-size value from 8
// to 0. A new field in the sum needs its own line here.
TEST(CheckSum, EveryFedFieldChangesTheValue)
{
    typedef std::function<void(CFEMInterfaceProjectData&)> Change;
    struct Case
    {
        const char* what;
        // Works on the project in place and mostly writes to the members directly, so the sum has
        // to be computed from current data when GetCheckSum is called.
        Change change;
    } cases[] = {
        {"task kind", [](CFEMInterfaceProjectData& p) { p.m_TaskData.m_nTaskType = 0; }},
        {"element order", [](CFEMInterfaceProjectData& p) { p.m_TaskData.m_nElementOrder = 3; }},
        {"angle unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nAngleUnits = 1; }},
        {"capacitance unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nCapacitanceUnits = 1; }},
        {"charge unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nChargeUnits = 1; }},
        {"current unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nCurrentUnits = 1; }},
        {"inductance unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nInductanceUnits = 1; }},
        {"length unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nLengthUnits = 3; }},
        {"resistance unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nResistanceUnits = 1; }},
        {"temperature unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nTemperatureUnits = 1; }},
        {"voltage unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nVoltageUnits = 2; }},
        {"solver method", [](CFEMInterfaceProjectData& p) { p.m_SolverData.m_MainData.m_nIterativeSolver = 0; }},
        {"solver iterations", [](CFEMInterfaceProjectData& p) { p.m_SolverData.m_MainData.m_nMaxIterations = 9; }},
        {"solver precision", [](CFEMInterfaceProjectData& p) { p.m_SolverData.m_MainData.m_dPrecision = 1e-9; }},
        {"adaptive", [](CFEMInterfaceProjectData& p) { p.m_SolverData.m_AdaptiveData.m_nAdaptiveSolver = 1; }},
        {"adaptive elements", [](CFEMInterfaceProjectData& p) { p.m_SolverData.m_AdaptiveData.m_nMaxElements = 1; }},
        {"adaptive passes", [](CFEMInterfaceProjectData& p) { p.m_SolverData.m_AdaptiveData.m_nMaxIterations = 1; }},
        {"adaptive error",
         [](CFEMInterfaceProjectData& p) { p.m_SolverData.m_AdaptiveData.m_dMaxErrorPercent = 5.0; }},
        {"grid-size mode", [](CFEMInterfaceProjectData& p) { p.m_MeshPropertyData.m_nGridSizeMode = 1; }},
        {"ratio limit", [](CFEMInterfaceProjectData& p) { p.m_MeshPropertyData.m_dRatioLimit = 1.7; }},
        {"mesh density", [](CFEMInterfaceProjectData& p) { p.m_MeshPropertyData.m_dMeshDensity = 3.0; }},
        {"mesh-size type", [](CFEMInterfaceProjectData& p) { p.m_MeshPropertyData.m_MeshSizeData[0].m_nType = 2; }},
        {"mesh-size name", [](CFEMInterfaceProjectData& p) { p.m_MeshPropertyData.m_MeshSizeData[0].m_strName = "x"; }},
        {"mesh-size target", [](CFEMInterfaceProjectData& p) { p.m_MeshPropertyData.m_MeshSizeData[0].m_nTarget = 1; }},
        {"mesh-size label",
         [](CFEMInterfaceProjectData& p) { p.m_MeshPropertyData.m_MeshSizeData[0].m_strTargetLabel = "T"; }},
        {"mesh-size value", [](CFEMInterfaceProjectData& p) { p.m_MeshPropertyData.m_MeshSizeData[0].m_dValues[7] = 0; }},
        {"node x", [](CFEMInterfaceProjectData& p) { p.m_InputData.NodeList[1]->X = 1.5; }},
        {"node number", [](CFEMInterfaceProjectData& p) { p.m_InputData.NodeList[1]->Number = 9; }},
        {"segment number", [](CFEMInterfaceProjectData& p) { p.m_InputData.SegmentList[0]->Number = 9; }},
        {"curve number", [](CFEMInterfaceProjectData& p) { p.m_InputData.CurveList[0]->Number = 9; }},
        {"curve direction", [](CFEMInterfaceProjectData& p) { p.m_InputData.CurveList[0]->DirectionList[1] = 1; }},
        {"bound number", [](CFEMInterfaceProjectData& p) { p.m_BoundCondData[0]->m_nNumber = 9; }},
        {"bound curve", [](CFEMInterfaceProjectData& p) { p.m_BoundCondData[0]->m_nCurveNumber = 9; }},
        {"bound label", [](CFEMInterfaceProjectData& p) { p.m_BoundCondData[0]->m_strLabel = "Z"; }},
        {"bound kind", [](CFEMInterfaceProjectData& p) { p.m_BoundCondData[2]->m_nKind = 3; }},
        {"bound value", [](CFEMInterfaceProjectData& p) { p.m_BoundCondData[0]->AddValue1ord(2.5); }},
        {"bound function type", [](CFEMInterfaceProjectData& p) { p.m_BoundCondData[1]->AddValue3ord(0.0, 0.0, 0.0); }},
        {"bound length", [](CFEMInterfaceProjectData& p) { p.m_BoundCondData[2]->m_dLength = 1.0; }},
        {"bound area", [](CFEMInterfaceProjectData& p) { p.m_BoundCondData[2]->m_dArea = 1.0; }},
        {"subdomain label", [](CFEMInterfaceProjectData& p) { p.m_SubdomainData[0]->m_strLabel = "T"; }},
        {"subdomain number", [](CFEMInterfaceProjectData& p) { p.m_SubdomainData[0]->m_nNumber = 2; }},
        {"subdomain material", [](CFEMInterfaceProjectData& p) { p.m_SubdomainData[0]->m_strMaterialName = "N"; }},
        {"subdomain kind", [](CFEMInterfaceProjectData& p) { p.m_SubdomainData[0]->m_nKind = 0; }},
        {"subdomain value 8", [](CFEMInterfaceProjectData& p) { p.m_SubdomainData[0]->m_dValues[8] = 1.0; }},
    };
    // Taken from a separate unchanged project, which also requires that building SmallProject
    // twice gives the same value.
    const DWORD base = SmallProject()->GetCheckSum();
    for (const Case& c : cases)
    {
        // Built anew for each case; otherwise an earlier change would remain and hide one that has
        // no effect.
        std::unique_ptr<CFEMInterfaceProjectData> project = SmallProject();
        c.change(*project);
        EXPECT_NE(base, project->GetCheckSum()) << c.what;
    }
}

// The counterpart of the table above: data that may be edited without the check sum changing.
// Moving a field into the sum means moving its line from here to the other test.
TEST(CheckSum, PresentationAndTemplatesLeaveTheValue)
{
    typedef std::function<void(CFEMInterfaceProjectData&)> Change;
    struct Case
    {
        const char* what;
        Change change;
    } cases[] = {
        {"element limit", [](CFEMInterfaceProjectData& p) { p.m_MeshPropertyData.m_nMaxElements = 5; }},
        {"plot settings", [](CFEMInterfaceProjectData& p) { p.m_PlotPropertyData.m_dwFlags2 = 7; }},
        {"line plot", [](CFEMInterfaceProjectData& p) { p.m_PlotPropertyData.m_LinePlotData.m_nQuantity = 2; }},
        {"material", [](CFEMInterfaceProjectData& p) {
             // The subdomain of SmallProject refers to a material "M", yet adding a material of
             // that name changes nothing. The sum takes the name and the values held by the
             // subdomain itself, not the material list.
             p.m_MaterialData.push_back(new CFEMInterfaceMaterialData("M", 2, 1, 0, 1)); }},
        {"named boundary", [](CFEMInterfaceProjectData& p) { p.m_NamedBoundCondData.push_back(Bound(0, "A", 1, 9)); }},
        {"named subdomain", [](CFEMInterfaceProjectData& p) { p.m_NamedSubdomainData.push_back(Subdomain(0, "S", "", 1)); }},
        {"flux unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nFluxUnits = 0; }},
        {"induction unit", [](CFEMInterfaceProjectData& p) { p.m_GlobalUnitsData.m_nInductionUnits = 0; }},
        {"version", [](CFEMInterfaceProjectData& p) { p.m_strVersion = "ORX 1.4. r01"; }},
        {"project texts", [](CFEMInterfaceProjectData& p) { p.m_ProjectPropertyData.m_strText1 = "t"; }},
        {"field lines", [](CFEMInterfaceProjectData& p) { p.m_FieldLinesCompData.m_ShowData.m_nCount = 3; }},
        {"wedge", [](CFEMInterfaceProjectData& p) { p.m_WedgeCompData.m_CoefData.m_nMethod = 3; }},
        {"stressed volume", [](CFEMInterfaceProjectData& p) { p.m_StressedVolumeCompData.m_CoefData.m_nMethod = 3; }},
        {"capacitance", [](CFEMInterfaceProjectData& p) { p.m_CapacitanceData.m_Labels.push_back("A"); }},
        {"model regions", [](CFEMInterfaceProjectData& p) { p.CreateInputData(); }},
    };
    // Equality is the stricter demand here: a single extra byte fed by one of these changes would
    // show as a different value.
    const DWORD base = SmallProject()->GetCheckSum();
    for (const Case& c : cases)
    {
        std::unique_ptr<CFEMInterfaceProjectData> project = SmallProject();
        c.change(*project);
        EXPECT_EQ(base, project->GetCheckSum()) << c.what;
    }
}
