// The document's DXF import: a drawing read and analysed into a model of its own, the
// failures' output lines and messages with the project untouched, and the analysed
// drawing taken as the project's geometry with default records.
#include "HostedDoc.h"
#include "OrvantaDocData.h"

#include "OrvantaResource.h"

#include "FEMInputData.h"
#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGeometryData.h"
#include "FEMInterfaceSubdomainData.h"
#include "Fixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Stands in for the windowed document: each override only records its call, in order, so a test
// can check which lines, messages and view switches the import caused. The counters add up over
// the object's life and are not reset between calls.
class ImportingDoc : public HostedDoc
{
public:
    ImportingDoc() { ProjectData().m_TaskData.m_nTaskType = 0; }
    void AddOutputMessage(UINT nID, int nIcon, int /*bTime*/) override { lines.push_back({nID, nIcon}); }
    void ShowMessage(UINT nID) override
    {
        boxes.push_back(nID);
        // Keeps how many output lines had come when the latest message was shown: 1 if the line
        // came first, 0 if the message did. A second message would overwrite it, so the test first
        // asserts that there was exactly one.
        linesBeforeBox = lines.size();
    }
    void SwitchView(int nIndex) override { views.push_back(nIndex); }
    void SetDocumentModified() override { ++modified; }

    struct Line
    {
        UINT id;
        int icon;
    };
    std::vector<Line> lines;
    std::vector<UINT> boxes;
    std::vector<int> views;
    size_t linesBeforeBox = 0;
    int modified = 0;
};

// A project of one unit square with a named boundary record.
void MakeProject(ImportingDoc& doc)
{
    // The label HV and the count of one are what the tests look at afterwards to see that the
    // project was left alone.
    doc.ProjectData().m_BoundCondData.push_back(
        new CFEMInterfaceBoundCondData(1, 1, "HV", 1, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0));
}

std::string Write(const TempFolder& folder, const char* name, const std::string& text)
{
    const std::string path = folder.File(name);
    // Binary mode keeps each "\n" as a single byte. The unnamed stream closes at the end of this
    // statement, so the file is complete before the path is returned. An existing file of that
    // name is replaced, which lets a loop reuse one name.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A drawing of the given ENTITIES body.
std::string Drawing(const std::string& entities)
{
    // The body has to end in a newline, or its last value would run into the "0" that opens
    // ENDSEC.
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// One LINE entity on layer 0, as pairs of group code and value: 10 and 20 hold the start point, 11
// and 21 the end point.
std::string Line(double x1, double y1, double x2, double y2)
{
    // Fixed notation with six decimals, so 2 becomes "2.000000", and 1e300 is written out as 301
    // digits before the point, with no exponent.
    auto n = [](double v) { return std::to_string(v) + "\n"; };
    return "0\nLINE\n8\n0\n10\n" + n(x1) + "20\n" + n(y1) + "11\n" + n(x2) + "21\n" + n(y2);
}

// A closed rectangle 2 wide and 1 high, each line starting where the last one ended. The later
// tests rely on its perimeter of 6 and area of 2.
std::string Square()
{
    return Line(0, 0, 2, 0) + Line(2, 0, 2, 1) + Line(2, 1, 0, 1) + Line(0, 1, 0, 0);
}

} // namespace

TEST(DocumentDXFImport, UnreadableDrawingShowsItsSectionAndChangesNothing)
{
    TempFolder folder;
    struct Case
    {
        const char* name;
        std::string text;
        UINT message;
    };
    const Case cases[] = {
        {"HEADER cut short", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n", IDS_DXF_HEADER_FAILED},
        {"ENTITIES cut short", "0\nSECTION\n2\nENTITIES\n" + Line(0, 0, 1, 0), IDS_DXF_ENTITIES_FAILED},
        {"BLOCKS cut short", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n", IDS_DXF_BLOCKS_FAILED},
        {"a point beyond the model's bound", Drawing(Square() + Line(2, 1, 1e300, 2)), IDS_DXF_ENTITIES_FAILED},
        {"no file", "", IDS_DXF_NO_EOF},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ImportingDoc doc;
        MakeProject(doc);
        // An empty text marks the case with no file: nothing is written and the path leads
        // nowhere.
        const std::string path = c.text.empty() ? folder.File("missing.dxf") : Write(folder, "bad.dxf", c.text);
        CFEMInputData model;
        CFEMInterfaceGeometryData settings;
        settings.SetDefaultDXFImport();
        EXPECT_NE(doc.ReadDXFDrawing(path.c_str(), &settings, model), 0);
        ASSERT_EQ(doc.lines.size(), 1u);
        EXPECT_EQ(doc.lines[0].id, static_cast<UINT>(IDS_DXF_IMPORT_FAILED));
        EXPECT_EQ(doc.lines[0].icon, 11);
        ASSERT_EQ(doc.boxes.size(), 1u);
        EXPECT_EQ(doc.boxes[0], c.message);
        EXPECT_EQ(doc.linesBeforeBox, 1u) << "the output line comes before the box";
        // Holds even where four good lines precede the bad one: a failed read leaves no partial
        // geometry in the model.
        EXPECT_TRUE(model.SegmentList.empty());
        ASSERT_EQ(doc.ProjectData().m_BoundCondData.size(), 1u);
        EXPECT_EQ(CString(doc.ProjectData().m_BoundCondData[0]->m_strLabel), "HV");
        EXPECT_EQ(doc.modified, 0);
    }
}

TEST(DocumentDXFImport, ReadDrawingIsAnalysedApartFromTheProject)
{
    TempFolder folder;
    struct Case
    {
        const char* name;
        std::string entities;
        size_t segments;
        size_t curves;
    };
    // The line from (2,1) to (3,2) touches the square at one end only, so it goes and four
    // segments in one curve stay. In the second case (0,0) and (1,1) are free ends, so both lines
    // go, yet the read still returns 0 and shows no message.
    const Case cases[] = {
        {"a dangling line removed by the import's settings", Square() + Line(2, 1, 3, 2), 4, 1},
        {"an open path leaves nothing", Line(0, 0, 1, 0) + Line(1, 0, 1, 1), 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = Write(folder, "drawing.dxf", Drawing(c.entities));
        ImportingDoc doc;
        MakeProject(doc);
        CFEMInputData model;
        CFEMInterfaceGeometryData settings;
        settings.SetDefaultDXFImport();
        EXPECT_EQ(doc.ReadDXFDrawing(path.c_str(), &settings, model), 0);
        EXPECT_EQ(model.SegmentList.size(), c.segments);
        EXPECT_EQ(model.CurveList.size(), c.curves);
        ASSERT_EQ(doc.lines.size(), 1u);
        EXPECT_EQ(doc.lines[0].id, static_cast<UINT>(IDS_DXF_IMPORT_READ));
        EXPECT_EQ(doc.lines[0].icon, 10);
        EXPECT_TRUE(doc.boxes.empty());
        // Reading never touches the open project.
        ASSERT_EQ(doc.ProjectData().m_BoundCondData.size(), 1u);
        EXPECT_EQ(doc.modified, 0);
    }
}

TEST(DocumentDXFImport, ImportedGeometryGetsDefaultRecords)
{
    TempFolder folder;
    const std::string path = Write(folder, "square.dxf", Drawing(Square()));
    ImportingDoc doc;
    CFEMInputData model;
    CFEMInterfaceGeometryData settings;
    settings.SetDefaultDXFImport();
    ASSERT_EQ(doc.ReadDXFDrawing(path.c_str(), &settings, model), 0);
    doc.ClearContents(0, 0, 0);
    doc.TakeImportedGeometry(model);
    EXPECT_TRUE(model.SegmentList.empty()) << "the project owns the segments now";
    const CFEMInputData& project = doc.ProjectData().m_InputData;
    ASSERT_EQ(project.SegmentList.size(), 4u);
    ASSERT_EQ(project.CurveList.size(), 1u);
    ASSERT_EQ(doc.ProjectData().m_BoundCondData.size(), 4u);
    double perimeter = 0.0;
    for (size_t i = 0; i < 4; ++i)
    {
        const CFEMInterfaceBoundCondData* record = doc.ProjectData().m_BoundCondData[i];
        EXPECT_TRUE(record->m_strLabel.IsEmpty());
        EXPECT_EQ(record->m_nKind, 0);
        EXPECT_EQ(record->m_nCurveNumber, 1);
        // Summing makes the check independent of segment order: 2 + 1 + 2 + 1 = 6.
        perimeter += record->m_dLength;
    }
    EXPECT_NEAR(perimeter, 6.0, 1e-9);
    ASSERT_EQ(doc.ProjectData().m_SubdomainData.size(), 1u);
    const CFEMInterfaceSubdomainData* subdomain = doc.ProjectData().m_SubdomainData[0];
    EXPECT_EQ(subdomain->m_nKind, 1);
    EXPECT_TRUE(subdomain->m_strMaterialName.IsEmpty());
    EXPECT_NEAR(subdomain->m_dValues[7], 2.0, 1e-9);
    ASSERT_FALSE(doc.lines.empty());
    // The last line is checked because the earlier read has already added its own to the same
    // list.
    EXPECT_EQ(doc.lines.back().id, static_cast<UINT>(IDS_GEOMETRY_APPLIED));
    EXPECT_EQ(doc.views, std::vector<int>{1});
    EXPECT_EQ(doc.MeshReport().m_nElements, 0);
    EXPECT_GE(doc.modified, 1);
}
