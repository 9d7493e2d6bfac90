/*
 * Checks the mesh settings, the list of local mesh size records inside them, and the mesh report.
 * Size records are followed from their stored bytes to the grid size functions they produce: the
 * type picks the function and its parameters, and target with label picks the curves or segments
 * it applies to. Helpers fill the eight values of a record with a rising sequence, so a value in
 * the wrong place shows up. Conversion returns raw pointers that the tests must free.
 */
#include "ArchiveBytes.h"

#include "FEMGridSizeFunction.h"
#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceMeshPropertyData.h"
#include "FEMInterfaceMeshReportData.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMInterfaceSubdomainData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Value i is first + i. With first = 10 the values are 10 to 17, which lets a parameter list be
// read back as value indices.
CFEMInterfaceMeshSizeData SizeRecord(int type, const char* name, int target, const char* label, double first = 1.0)
{
    return CFEMInterfaceMeshSizeData(type, name, target, label, first, first + 1, first + 2, first + 3, first + 4,
                                     first + 5, first + 6, first + 7);
}

// The stored form of a SizeRecord made with the same arguments: type, name, target, label, then
// eight doubles. Both helpers must keep the same numbering of values.
Bytes SizeFields(int type, const std::string& name, int target, const std::string& label, double first)
{
    Bytes bytes = Cat({I32(type), Str(name), I32(target), Str(label)});
    for (int i = 0; i < 8; ++i)
        Append(bytes, F64(first + i));
    return bytes;
}

// Two ints, two doubles and a zero record count: 4 + 4 + 8 + 8 + 4 = 28 bytes.
TEST(MeshPropertyDataTest, DefaultStoresAs28Bytes)
{
    CFEMInterfaceMeshPropertyData mesh;
    EXPECT_EQ(0, mesh.m_nGridSizeMode);
    EXPECT_EQ(10000, mesh.m_nMaxElements);
    EXPECT_EQ(1.5, mesh.m_dRatioLimit);
    EXPECT_EQ(2.0, mesh.m_dMeshDensity);
    EXPECT_TRUE(mesh.m_MeshSizeData.empty());
    Bytes bytes = StoreRecord(mesh);
    EXPECT_EQ(Cat({I32(0), I32(10000), F64(1.5), F64(2.0), I32(0)}), bytes);
    EXPECT_EQ(28u, bytes.size());
}

// SetDefault resets the mode, the ratio limit and the density. The element limit stays at 30000
// rather than returning to 10000, and the records remain until DeleteMeshSizeData removes them.
TEST(MeshPropertyDataTest, SetDefaultKeepsTheElementLimitAndTheRecords)
{
    CFEMInterfaceMeshPropertyData mesh;
    mesh.m_nGridSizeMode = 2;
    mesh.m_nMaxElements = 30000;
    mesh.m_dRatioLimit = 3.0;
    mesh.m_dMeshDensity = 0.5;
    mesh.m_MeshSizeData.push_back(SizeRecord(0, "a", 0, ""));
    mesh.m_MeshSizeData.push_back(SizeRecord(3, "b", 1, "X"));
    mesh.SetDefault();
    EXPECT_EQ(0, mesh.m_nGridSizeMode);
    EXPECT_EQ(30000, mesh.m_nMaxElements);
    EXPECT_EQ(1.5, mesh.m_dRatioLimit);
    EXPECT_EQ(2.0, mesh.m_dMeshDensity);
    EXPECT_EQ(2u, mesh.m_MeshSizeData.size());
    mesh.DeleteMeshSizeData();
    EXPECT_TRUE(mesh.m_MeshSizeData.empty());
}

TEST(MeshPropertyDataTest, ThreeRecordsStoreAfterTheSettingsAndReadBack)
{
    CFEMInterfaceMeshPropertyData mesh;
    mesh.m_nGridSizeMode = 1;
    mesh.m_nMaxElements = 25000;
    mesh.m_MeshSizeData.push_back(SizeRecord(0, "Fine", 0, "", 1.0));
    mesh.m_MeshSizeData.push_back(SizeRecord(2, "Tip", 1, "Electrode", 10.0));
    mesh.m_MeshSizeData.push_back(SizeRecord(3, "Edge", 0, "Oil", 20.0));
    Bytes bytes = StoreRecord(mesh);
    // The record count stands between the settings and the records, and the records follow in list
    // order.
    EXPECT_EQ(Cat({I32(1), I32(25000), F64(1.5), F64(2.0), I32(3), SizeFields(0, "Fine", 0, "", 1.0),
                   SizeFields(2, "Tip", 1, "Electrode", 10.0), SizeFields(3, "Edge", 0, "Oil", 20.0)}),
              bytes);

    CFEMInterfaceMeshPropertyData read;
    LoadRecord(bytes, read);
    EXPECT_TRUE(read == mesh);

    // Loading appends to the records held.
    CFEMInterfaceMeshPropertyData appended;
    appended.m_MeshSizeData.push_back(SizeRecord(1, "Old", 0, ""));
    // One record held plus three loaded makes four, with the old one still in front. Only a record
    // with an empty list becomes equal to what was stored.
    LoadRecord(bytes, appended);
    ASSERT_EQ(4u, appended.m_MeshSizeData.size());
    EXPECT_EQ(CString("Old"), appended.m_MeshSizeData[0].m_strName);
    EXPECT_EQ(CString("Edge"), appended.m_MeshSizeData[3].m_strName);
}

// Ratio and density are compared without tolerance: nextafter moves them by the smallest possible
// step, and that already counts as different. Each value is put back before the next is changed,
// so every check rests on a single difference.
TEST(MeshPropertyDataTest, CompareIsExactForTheParameters)
{
    CFEMInterfaceMeshPropertyData a;
    CFEMInterfaceMeshPropertyData b;
    EXPECT_TRUE(a == b);
    b.m_dRatioLimit = std::nextafter(1.5, 2.0);
    EXPECT_TRUE(a != b);
    b.m_dRatioLimit = 1.5;
    b.m_dMeshDensity = std::nextafter(2.0, 0.0);
    EXPECT_TRUE(a != b);
    b.m_dMeshDensity = 2.0;
    b.m_nMaxElements = 10001;
    EXPECT_TRUE(a != b);
    b.m_nMaxElements = 10000;
    b.m_MeshSizeData.push_back(SizeRecord(0, "a", 0, ""));
    EXPECT_TRUE(a != b);
    a.m_MeshSizeData.push_back(SizeRecord(0, "a", 0, ""));
    EXPECT_TRUE(a == b);
    // The lists have equal length here, so the difference must be found inside the record. Compare
    // returns 0 for different.
    a.m_MeshSizeData[0].m_strTargetLabel = "X";
    EXPECT_EQ(0, a.Compare(b));
}

TEST(MeshPropertyDataTest, CopiesConversionAndSelfAssignment)
{
    CFEMInterfaceMeshPropertyData mesh;
    mesh.m_nGridSizeMode = 2;
    mesh.m_nMaxElements = 40000;
    mesh.m_dRatioLimit = 1.25;
    mesh.m_dMeshDensity = 3.0;
    mesh.m_MeshSizeData.push_back(SizeRecord(1, "p", 1, "B"));
    CFEMInterfaceMeshPropertyData copy(&mesh);
    EXPECT_TRUE(copy == mesh);
    CFEMInterfaceMeshPropertyData assigned;
    assigned = mesh;
    EXPECT_TRUE(assigned == mesh);
    CFEMInterfaceMeshPropertyData& alias = assigned;
    // Self-assignment has to keep the list: clearing it before copying would destroy the very
    // record to be copied.
    assigned = alias;
    EXPECT_TRUE(assigned == mesh);
    ASSERT_EQ(1u, assigned.m_MeshSizeData.size());

    CFEMMeshData data = mesh.ConvertToSoltraneData();
    EXPECT_EQ(2, data.GridSizeMode);
    EXPECT_EQ(40000, data.MaxElements);
    // The ratio limit arrives under another name, OtnMinMax.
    EXPECT_EQ(1.25, data.OtnMinMax);
    EXPECT_EQ(3.0, data.MeshDensity);
}

// The eight values may differ slightly, while name, type and target must match exactly, including
// the case of letters.
TEST(MeshSizeDataTest, CompareUsesToleranceForValuesOnly)
{
    CFEMInterfaceMeshSizeData a = SizeRecord(2, "n", 1, "L");
    a.m_dValues[7] = 1e10;
    CFEMInterfaceMeshSizeData b(a);
    EXPECT_TRUE(a == b);
    // One double epsilon relative to 1e10 is about 2.2e-6. The first change stays below that and
    // the second, 1e-4, is far above it.
    b.m_dValues[7] = 1e10 + 1e-6;
    EXPECT_TRUE(a == b);
    b.m_dValues[7] = 1e10 + 1e-4;
    EXPECT_TRUE(a != b);
    CFEMInterfaceMeshSizeData c(&a);
    c.m_strName = "N";
    EXPECT_TRUE(a != c);
    c = a;
    c.m_nTarget = 0;
    EXPECT_TRUE(a != c);
    c = a;
    c.m_nType = 3;
    EXPECT_TRUE(a != c);
    CFEMInterfaceMeshSizeData& alias = c;
    c = alias;
    EXPECT_EQ(CString("L"), c.m_strTargetLabel);
}

// Types 2 and 3 have all eight values scaled. The others, among them the unknown type 7, keep
// values 6 and 7, so these remain 2 while the first six become 1.
TEST(MeshSizeDataTest, ScaleLeavesTheLastTwoValuesOfTheNonExponentialTypes)
{
    struct Case
    {
        int type;
        double last;
    };
    const Case cases[] = {{0, 2.0}, {1, 2.0}, {2, 1.0}, {3, 1.0}, {7, 2.0}};
    for (const Case& c : cases)
    {
        CFEMInterfaceMeshSizeData record(c.type, "s", 0, "", 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0);
        record.Scale(0.5);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(1.0, record.m_dValues[i]) << c.type << " " << i;
        EXPECT_EQ(c.last, record.m_dValues[6]) << c.type;
        EXPECT_EQ(c.last, record.m_dValues[7]) << c.type;
    }
}

// Owns the functions that ConvertToFEMFunction puts into the two lists and deletes them even when
// an ASSERT leaves the test early. It must not be copied, since both copies would delete the same
// pointers.
struct Converted
{
    std::vector<CFEMGridSizeFunction*> regions;
    std::vector<CFEMGridSizeFunction*> boundaries;
    ~Converted()
    {
        for (CFEMGridSizeFunction* f : regions)
            delete f;
        for (CFEMGridSizeFunction* f : boundaries)
            delete f;
    }
};

// GetParameters fills a vector passed by pointer; a new one for each call keeps the results of
// different functions apart.
std::vector<double> Parameters(CFEMGridSizeFunction* function)
{
    std::vector<double> parameters;
    function->GetParameters(&parameters);
    return parameters;
}

// Types 0 to 3 give function codes 1 to 4, and types outside that range are treated as type 0.
// Read as value indices, type 0 passes 0, 1, 4, 5, 6 and type 1 passes 0, 1, 5, 6, 7, while type 3
// passes all eight.
TEST(MeshSizeDataTest, EachTypeBecomesItsGridSizeFunction)
{
    struct Case
    {
        int type;
        int code;
        std::vector<double> parameters;
    };
    // Values 0 to 7 are 10 to 17.
    const Case cases[] = {
        {0, 1, {10, 11, 14, 15, 16}},
        {1, 2, {10, 11, 15, 16, 17}},
        {2, 3, {10, 11, 14, 15, 16, 17}},
        {3, 4, {10, 11, 12, 13, 14, 15, 16, 17}},
        {9, 1, {10, 11, 14, 15, 16}},
        {-1, 1, {10, 11, 14, 15, 16}},
    };
    for (const Case& c : cases)
    {
        CFEMInterfaceMeshSizeData record = SizeRecord(c.type, "s", 0, "", 10.0);
        Converted out;
        std::vector<CFEMInterfaceSubdomainData*> curves;
        std::vector<CFEMInterfaceBoundCondData*> segments;
        // With an empty label no curve is needed: a single function with region number 0 is made
        // even though both lists are empty.
        record.ConvertToFEMFunction(&out.regions, &out.boundaries, &curves, &segments);
        ASSERT_EQ(1u, out.regions.size()) << c.type;
        EXPECT_TRUE(out.boundaries.empty());
        EXPECT_EQ(c.code, out.regions[0]->GetType()) << c.type;
        EXPECT_EQ(0, out.regions[0]->GetRegionNumber());
        EXPECT_EQ(c.parameters, Parameters(out.regions[0])) << c.type;
    }
}

// A label yields one function for each item that carries it, in list order and with that item's
// number: "X" on boundaries gives 4 and 9. A label without a match yields none, whereas an empty
// label yields one function numbered 0.
TEST(MeshSizeDataTest, TargetsPickTheLabelledCurvesOrSegments)
{
    CFEMInterfaceSubdomainData oil1(1, "Oil", "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CFEMInterfaceSubdomainData paper(2, "Paper", "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CFEMInterfaceSubdomainData oil3(3, "Oil", "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    std::vector<CFEMInterfaceSubdomainData*> curves{&oil1, &paper, &oil3};
    CFEMInterfaceBoundCondData s4(4, 0, "X", 1, 0, 0, 0, 0, 0, 0);
    CFEMInterfaceBoundCondData s7(7, 0, "Y", 1, 0, 0, 0, 0, 0, 0);
    CFEMInterfaceBoundCondData s9(9, 0, "X", 1, 0, 0, 0, 0, 0, 0);
    // The pointers refer to local objects, so these lists own nothing, unlike those in Converted.
    std::vector<CFEMInterfaceBoundCondData*> segments{&s4, &s7, &s9};

    struct Case
    {
        int target;
        const char* label;
        std::vector<int> regions;
        std::vector<int> boundaries;
    };
    const Case cases[] = {
        {0, "", {0}, {}},
        {0, "Oil", {1, 3}, {}},
        {0, "oil", {}, {}},          // labels match exactly
        {0, "X", {}, {}},            // a segment label does not name curves
        {1, "", {}, {0}},
        {1, "X", {}, {4, 9}},
        {2, "Y", {}, {7}},           // any nonzero target means boundaries
        {1, "Oil", {}, {}},
    };
    for (const Case& c : cases)
    {
        CFEMInterfaceMeshSizeData record = SizeRecord(1, "s", c.target, c.label);
        Converted out;
        record.ConvertToFEMFunction(&out.regions, &out.boundaries, &curves, &segments);
        std::vector<int> regions;
        std::vector<int> boundaries;
        for (CFEMGridSizeFunction* f : out.regions)
            regions.push_back(f->GetRegionNumber());
        // Boundary functions report their segment number through GetRegionNumber as well.
        for (CFEMGridSizeFunction* f : out.boundaries)
            boundaries.push_back(f->GetRegionNumber());
        EXPECT_EQ(c.regions, regions) << c.target << " " << c.label;
        EXPECT_EQ(c.boundaries, boundaries) << c.target << " " << c.label;
    }
}

// A new report has a zero time text and zero counts. Both copying constructors and assignment must
// carry over the time as well as the two counts.
TEST(MeshReportDataTest, DefaultsCopiesAndCompare)
{
    CFEMInterfaceMeshReportData report;
    EXPECT_EQ(CString("00:00:00"), report.m_strTime);
    EXPECT_EQ(0, report.m_nElements);
    EXPECT_EQ(0, report.m_nNodes);
    report.m_strTime = "01:02:03";
    report.m_nElements = 1234;
    report.m_nNodes = 2600;
    CFEMInterfaceMeshReportData copy(report);
    CFEMInterfaceMeshReportData fromPointer(&report);
    EXPECT_TRUE(copy == report);
    EXPECT_TRUE(fromPointer == report);
    CFEMInterfaceMeshReportData assigned;
    EXPECT_TRUE(assigned != report);
    assigned = report;
    EXPECT_TRUE(assigned == report);
}
}
