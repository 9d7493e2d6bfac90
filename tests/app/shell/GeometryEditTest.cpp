// Geometry editing through the document: what is kept while the geometry is in the
// editor, the records carried over onto split, joined, new and removed segments and
// curves, the analysis of the edited drawing and the DXF export.
#include "HostedDoc.h"
#include "OrvantaDocData.h"

#include "OrvantaResource.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMInterfaceGeometryData.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

// A planar task unless a test says otherwise.
class EditingDoc : public HostedDoc
{
public:
    // Set before a test builds its model, since the areas of the records depend on the task type.
    EditingDoc() { ProjectData().m_TaskData.m_nTaskType = 0; }
    // These overrides keep what the document tells its host, so the tests can check the calls and
    // their number. Calls not overridden here go to the default host.
    void AddOutputMessage(UINT nID, int nIcon, int bTime) override { lines.push_back({nID, nIcon, bTime}); }
    void UpdateProjectTree(int nType) override { trees.push_back(nType); }
    void OnModelChanged() override { ++modelChanges; }
    void SwitchView(int nIndex) override { views.push_back(nIndex); }
    void SetDocumentModified() override { ++modified; }

    struct Line
    {
        UINT id;
        int icon;
        int time;
    };
    std::vector<Line> lines;
    std::vector<int> trees;
    std::vector<int> views;
    int modelChanges = 0;
    int modified = 0;
};

// Only the first value is given; the remaining numbers are zero, as these tests tell records apart
// by label and kind.
CFEMInterfaceBoundCondData* NamedBound(int number, int curve, const char* label, int kind, double value)
{
    return new CFEMInterfaceBoundCondData(number, curve, label, kind, value, 0.0, 0.0, 0.0, 0.0, 0.0);
}

// Saved records of an old geometry of three curves and seven segments: 1 and 2 in
// curve 2, 3 and 4 in curve 3, 5 between curves 2 and 3, 6 in curve 1, 7 in a curve
// that has no record.
void SaveOldRecords(EditingDoc& doc)
{
    // A pair holds the curves a segment belongs to, with 0 for no second one. Segment 5 has 0 as
    // the curve of its record but the pair (2, 3), so its curves can be found only through the
    // pairs.
    const int curves[7] = {2, 2, 3, 3, 0, 1, 9};
    const std::pair<int, int> pairs[7] = {{2, 0}, {2, 0}, {3, 0}, {3, 0}, {2, 3}, {1, 0}, {9, 0}};
    for (int i = 0; i < 7; ++i)
    {
        const std::string label = "b" + std::to_string(i + 1);
        // Label and value both follow the old segment number, so a copied record shows where it
        // came from: "b6" can only be the record of segment 6.
        doc.SavedBoundaries().push_back(NamedBound(i + 1, curves[i], label.c_str(), 1, i + 1.0));
        doc.SavedSegmentCurves().push_back(pairs[i]);
    }
    for (int i = 0; i < 3; ++i)
    {
        const std::string label = "S" + std::to_string(i + 1);
        // The first value is the curve number plus one: S1 has 2.0, S2 has 3.0 and S3 has 4.0. A
        // test can thus tell that the values were carried over together with the label.
        doc.SavedSubdomains().push_back(new CFEMInterfaceSubdomainData(i + 1, label.c_str(), "Oil", 1, 2.0 + i, 1.0,
                                                                       0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0));
    }
}

// A unit square of four lines as the whole new model.
void MakeUnitSquare(EditingDoc& doc)
{
    AddPolygon(doc.ProjectData().m_InputData, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, nullptr);
}

// The unit square with a named bottom and top and a named subdomain, handed to the editor.
void BeginEditingLabelledSquare(EditingDoc& doc)
{
    MakeUnitSquare(doc);
    // The records stand in the order of the segments: bottom, right, top, left. The two sides stay
    // unnamed with kind 0.
    doc.ProjectData().m_BoundCondData = {NamedBound(1, 1, "Bottom", 1, 5.0), NamedBound(2, 1, "", 0, 0.0),
                                         NamedBound(3, 1, "Top", 1, 0.0), NamedBound(4, 1, "", 0, 0.0)};
    doc.ProjectData().m_SubdomainData = {Subdomain(1, "Inside", "Air", 1, 3.0)};
    // From here on the records are in the saved lists and the document's own lists are empty.
    doc.BeginGeometryEditing();
}

// A default record has no label and no material, kind 1, and 1.0 in values 0 and 3. Values 7 and 8
// are left out of the comparison, because they hold measures that are computed for default records
// too.
bool IsDefaultSubdomain(const CFEMInterfaceSubdomainData* record)
{
    const double values[7] = {1.0, 0, 0, 1.0, 0, 0, 0};
    if (!record->m_strLabel.IsEmpty() || !record->m_strMaterialName.IsEmpty() || record->m_nKind != 1)
        return false;
    for (int i = 0; i < 7; ++i)
        if (record->m_dValues[i] != values[i])
            return false;
    return true;
}

// Binary mode keeps the line ends as they are on disk. A file that can't be opened gives an empty
// string.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(GeometryEdit, SubdomainRecordsFollowTheVotesOfTheOldCurves)
{
    struct Case
    {
        const char* name;
        // Entry i is the number of the old segment that new segment i + 1 comes from; 0 marks a
        // new one.
        std::vector<int> map;
        const char* subdomain; // nullptr: a new default record
    };
    // Each mapped segment gives one vote to every old curve it belonged to, and the curve with the
    // most votes passes on its record. For {1, 1, 3, 0} curve 2 has two votes and curve 3 one, so
    // S2 wins. For {5, 5, 1, 0} segment 5 counts for both its curves, which makes three against
    // two. For {6, 2, 3, 4} curves 1 and 2 tie at one until curve 3 reaches two. A tie at the
    // highest count gives a default record.
    const Case cases[] = {
        {"all segments from old curve 3", {3, 4, 3, 4}, "S3"},
        {"equal numbers from curves 2 and 3 tie", {1, 2, 3, 4}, nullptr},
        {"new segments only", {0, 0, 0, 0}, nullptr},
        {"majority of curve 2 with new segments", {1, 1, 3, 0}, "S2"},
        {"a segment between two old curves votes for both", {5, 5, 1, 0}, "S2"},
        {"a later higher count clears the tie", {6, 2, 3, 4}, "S3"},
        {"an old curve without a record has no vote", {7, 7, 7, 7}, nullptr},
        {"old segments beyond the saved lists", {12, 12, 0, 0}, nullptr},
        {"a map of the wrong size carries nothing", {3, 4, 3}, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh document for each case, because rebuilding uses up the saved records.
        EditingDoc doc;
        SaveOldRecords(doc);
        MakeUnitSquare(doc);
        doc.RebuildRecords(c.map);
        ASSERT_EQ(doc.ProjectData().m_SubdomainData.size(), 1u);
        const CFEMInterfaceSubdomainData* record = doc.ProjectData().m_SubdomainData[0];
        // The record carries the number of the new curve, even when it was copied from S2 or S3.
        EXPECT_EQ(record->m_nNumber, 1);
        if (c.subdomain)
        {
            EXPECT_STREQ(record->m_strLabel, c.subdomain);
            EXPECT_STREQ(record->m_strMaterialName, "Oil");
            // The digit in the label gives the expected value: for "S3" it is 2 + 2.0 = 4.0, as
            // set in SaveOldRecords.
            EXPECT_DOUBLE_EQ(record->m_dValues[0], c.subdomain[1] - '1' + 2.0);
        }
        else
            EXPECT_TRUE(IsDefaultSubdomain(record)) << record->m_strLabel;
        // Planar task: the area twice.
        EXPECT_NEAR(record->m_dValues[7], 1.0, 1e-9);
        EXPECT_NEAR(record->m_dValues[8], 1.0, 1e-9);
        // The saved lists are emptied even when the map was rejected or nothing could be carried
        // over.
        EXPECT_TRUE(doc.SavedBoundaries().empty() && doc.SavedSubdomains().empty() && doc.SavedSegmentCurves().empty());
        EXPECT_EQ(doc.GetSolveState().IsDisplayStale(), 1);
        EXPECT_EQ(doc.GetSolveState().IsSolved(), 0);
        EXPECT_EQ(doc.modelChanges, 1);
    }
}

// Boundaries need no vote: new segment i + 1 copies the record of old segment map[i]. With {2, 2,
// 0, 6} the first two both get b2, the third gets a default record and the fourth gets b6.
TEST(GeometryEdit, BoundaryRecordsAreCopiedFromTheSegmentTheyComeFrom)
{
    struct Case
    {
        const char* name;
        std::vector<int> map;
        std::vector<std::string> labels;
    };
    // There are seven saved records, so 7 is the last number that finds one, and 8 gives a default
    // record. A map whose size differs from the four new segments is ignored as a whole.
    const Case cases[] = {
        {"one old segment split into two", {2, 2, 0, 6}, {"b2", "b2", "", "b6"}},
        {"joined segments keep the first one's record", {1, 3, 3, 4}, {"b1", "b3", "b3", "b4"}},
        {"map entries beyond the saved records", {8, 0, 7, 1}, {"", "", "b7", "b1"}},
        {"a map of the wrong size", {1, 2, 3, 4, 5}, {"", "", "", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EditingDoc doc;
        SaveOldRecords(doc);
        MakeUnitSquare(doc);
        doc.RebuildRecords(c.map);
        ASSERT_EQ(doc.ProjectData().m_BoundCondData.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
        {
            const CFEMInterfaceBoundCondData* record = doc.ProjectData().m_BoundCondData[i];
            EXPECT_EQ(record->m_nNumber, static_cast<int>(i + 1));
            // The square is the only curve, so this is 1 even for a copy of b3, whose old record
            // named curve 3.
            EXPECT_EQ(record->m_nCurveNumber, 1);
            EXPECT_STREQ(record->m_strLabel, c.labels[i].c_str());
            // The saved records are all of kind 1 and a default one is of kind 0, so the kind
            // shows whether the whole record was copied or only its label.
            EXPECT_EQ(record->m_nKind, c.labels[i].empty() ? 0 : 1);
            // Length and area are measured on the new segments. In the planar task the area of a
            // side equals its length.
            EXPECT_NEAR(record->m_dLength, 1.0, 1e-12);
            EXPECT_NEAR(record->m_dArea, 1.0, 1e-12);
        }
    }
}

TEST(GeometryEdit, AxisymmetricMeasuresAreTheSweptOnes)
{
    EditingDoc doc;
    doc.ProjectData().m_TaskData.m_nTaskType = 1;
    MakeUnitSquare(doc);
    // With no old segments the records are defaults, which leaves just the measures to compare.
    doc.RebuildRecords({0, 0, 0, 0});
    ASSERT_EQ(doc.ProjectData().m_BoundCondData.size(), 4u);
    // Bottom (0,0)-(1,0): a disc of area pi; right side x = 1: a cylinder of 2 pi.
    EXPECT_NEAR(doc.ProjectData().m_BoundCondData[0]->m_dLength, 1.0, 1e-12);
    EXPECT_NEAR(doc.ProjectData().m_BoundCondData[0]->m_dArea, kPi, 1e-9);
    EXPECT_NEAR(doc.ProjectData().m_BoundCondData[1]->m_dArea, 2 * kPi, 1e-9);
    ASSERT_EQ(doc.ProjectData().m_SubdomainData.size(), 1u);
    // The plane area stays 1. Value 8 is the volume swept around the axis, a cylinder of radius 1
    // and height 1: pi.
    EXPECT_NEAR(doc.ProjectData().m_SubdomainData[0]->m_dValues[7], 1.0, 1e-9);
    EXPECT_NEAR(doc.ProjectData().m_SubdomainData[0]->m_dValues[8], kPi, 1e-9);
}

TEST(GeometryEdit, LinePlotPathFollowsTheSplitSegments)
{
    struct Case
    {
        std::vector<int> path;
        std::vector<int> map;
        std::vector<int> expected;
    };
    // Each old number in the path is replaced by all new segments that came from it, in rising
    // order, while the path keeps its own order. For path {5, 1} and map {1, 5, 5, 0}, 5 becomes 2
    // and 3, then 1 becomes 1. An old segment that left no trace in the map drops out, so {3}
    // becomes empty. The first map is longer than the square's four segments: the path follows the
    // map alone.
    const Case cases[] = {
        {{5}, {0, 0, 0, 0, 0, 0, 5, 5}, {7, 8}},
        {{5, 1}, {1, 5, 5, 0}, {2, 3, 1}},
        {{3}, {1, 2, 4, 4}, {}},
    };
    for (const Case& c : cases)
    {
        EditingDoc doc;
        MakeUnitSquare(doc);
        doc.ProjectData().m_PlotPropertyData.m_LinePlotData.m_BoundNumbers = c.path;
        doc.RebuildRecords(c.map);
        EXPECT_EQ(doc.ProjectData().m_PlotPropertyData.m_LinePlotData.m_BoundNumbers, c.expected);
    }
}

TEST(GeometryEdit, SavedRecordsHoldEachSegmentsCurves)
{
    EditingDoc doc;
    MakeCoaxProject(doc.ProjectData(), 1.0, 3.0, 1.0);
    // A third curve sharing the outer circle's first segment.
    CFEMInputData& model = doc.ProjectData().m_InputData;
    CFEMCurve* extra = new CFEMCurve(nullptr, nullptr, 3);
    extra->AddSegment(model.SegmentList[0], 0);
    model.CurveList.push_back(extra);
    // Counted before the editing starts, because that takes the records out of the document.
    const size_t subdomains = doc.ProjectData().m_SubdomainData.size();
    doc.BeginGeometryEditing();
    // The first segment lies in curve 1 and in the extra curve 3; the others have a single curve
    // and 0 in second place.
    const std::vector<std::pair<int, int>> pairs = {{1, 3}, {1, 0}, {2, 0}, {2, 0}};
    EXPECT_EQ(doc.SavedSegmentCurves(), pairs);
    ASSERT_EQ(doc.SavedBoundaries().size(), 4u);
    EXPECT_STREQ(doc.SavedBoundaries()[2]->m_strLabel, "HV");
    EXPECT_EQ(doc.SavedSubdomains().size(), subdomains);
    // The document holds only nodes and segments and no records.
    EXPECT_EQ(model.SegmentList.size(), 4u);
    EXPECT_FALSE(model.NodeList.empty());
    EXPECT_TRUE(model.CurveList.empty());
    EXPECT_TRUE(doc.ProjectData().m_BoundCondData.empty());
    EXPECT_TRUE(doc.ProjectData().m_SubdomainData.empty());
    EXPECT_EQ(doc.GetEditState().IsEditingGeometry(), 1);
    EXPECT_EQ(doc.GetSolveState().IsDisplayStale(), 1);
    EXPECT_EQ(doc.modified, 1);
    ASSERT_EQ(doc.lines.size(), 1u);
    // Starting the editing writes exactly one output line, marks the document modified once and
    // updates the tree once.
    EXPECT_EQ(doc.lines[0].id, static_cast<UINT>(IDS_GEOMETRY_EDITING));
    EXPECT_EQ(doc.lines[0].icon, 4);
    EXPECT_EQ(doc.lines[0].time, 1);
    EXPECT_EQ(doc.trees, std::vector<int>{0});
}

TEST(GeometryEdit, SplittingABoundaryInTheEditorCopiesItsRecordToBothParts)
{
    EditingDoc doc;
    CFEMInputData& model = doc.ProjectData().m_InputData;
    BeginEditingLabelledSquare(doc);

    // What the editor writes back: the bottom drawn as two lines, each carrying its
    // segment's number, the others as before.
    model.ClearData();
    // The extra point at x = 0.4 splits the bottom into parts of 0.4 and 0.6. The index wraps
    // around at the fifth point, so the last line closes the square.
    const double xy[5][2] = {{0, 0}, {0.4, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both parts of the bottom carry number 1; this is what links them to the saved "Bottom"
    // record.
    const int numbers[5] = {1, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i)
    {
        CFEMNodeHelper* a = new CFEMNodeHelper(2 * i + 1, xy[i][0], xy[i][1]);
        CFEMNodeHelper* b = new CFEMNodeHelper(2 * i + 2, xy[(i + 1) % 5][0], xy[(i + 1) % 5][1]);
        model.NodeList.push_back(a);
        model.NodeList.push_back(b);
        model.SegmentList.push_back(new CFEMSegmentLine(numbers[i], a, b));
    }
    CFEMInterfaceGeometryData settings;
    std::vector<int> selection, map;
    // A result of 0 means that the drawing was accepted. The nodes drawn twice at each corner have
    // to be joined for the five lines to form one curve.
    ASSERT_EQ(doc.ApplyEditedGeometry(&settings, selection, map), 0);
    EXPECT_EQ(doc.GetEditState().IsEditingGeometry(), 0);
    ASSERT_EQ(model.SegmentList.size(), 5u);
    ASSERT_EQ(model.CurveList.size(), 1u);
    ASSERT_EQ(doc.ProjectData().m_BoundCondData.size(), 5u);
    // The parts are recognised by their coordinates and not by their place in the list, so the
    // test doesn't depend on how the analysis orders or directs the segments.
    double bottom = 0.0;
    int bottoms = 0;
    for (size_t i = 0; i < 5; ++i)
    {
        const CFEMSegment* segment = model.SegmentList[i];
        const CFEMInterfaceBoundCondData* record = doc.ProjectData().m_BoundCondData[i];
        // Record i always belongs to segment i, also after renumbering.
        EXPECT_EQ(record->m_nNumber, segment->GetNumber());
        const bool onBottom = segment->StartPoint->GetY() == 0.0 && segment->EndPoint->GetY() == 0.0;
        if (onBottom)
        {
            ++bottoms;
            bottom += record->m_dLength;
            EXPECT_STREQ(record->m_strLabel, "Bottom");
            EXPECT_EQ(record->m_nKind, 1);
            EXPECT_NEAR(record->m_dLength, std::fabs(segment->EndPoint->GetX() - segment->StartPoint->GetX()), 1e-12);
        }
        else
            EXPECT_STRNE(record->m_strLabel, "Bottom");
    }
    EXPECT_EQ(bottoms, 2);
    // The two lengths, 0.4 and 0.6, add up to the old side.
    EXPECT_NEAR(bottom, 1.0, 1e-12);
    ASSERT_EQ(doc.ProjectData().m_SubdomainData.size(), 1u);
    // Every part comes from the one old curve, so the vote for its subdomain record is unanimous.
    EXPECT_STREQ(doc.ProjectData().m_SubdomainData[0]->m_strLabel, "Inside");
    EXPECT_STREQ(doc.ProjectData().m_SubdomainData[0]->m_strMaterialName, "Air");
    EXPECT_NEAR(doc.ProjectData().m_SubdomainData[0]->m_dValues[7], 1.0, 1e-9);
    // A successful apply switches once to view 1.
    EXPECT_EQ(doc.views, std::vector<int>{1});
    EXPECT_STREQ(doc.MeshReport().m_strTime, "00:00:00");
    ASSERT_FALSE(doc.lines.empty());
    // Only the last output line is checked; the analysis may write others before it.
    EXPECT_EQ(doc.lines.back().id, static_cast<UINT>(IDS_GEOMETRY_APPLIED));
    EXPECT_EQ(doc.lines.back().icon, 10);
    EXPECT_TRUE(doc.SavedBoundaries().empty());
}

TEST(GeometryEdit, TheSameGeometryDrawnAnewTakesTheRecordsOfTheSegmentsItCovers)
{
    EditingDoc doc;
    CFEMInputData& model = doc.ProjectData().m_InputData;
    BeginEditingLabelledSquare(doc);

    // The drawing deleted and imported again: the same square, new segments (number 0),
    // another order, the top drawn the other way and a rounding error off the corners.
    model.ClearData();
    // Left, top, right, bottom. Since every segment is numbered 0, the records can be found only
    // by position, and the match has to put up with the reversed top and with corners that are off
    // by 1e-12.
    const double lines[4][4] = {{0, 1e-12, 0, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}, {0, 0, 1 + 1e-12, 0}};
    for (int i = 0; i < 4; ++i)
    {
        CFEMNodeHelper* a = new CFEMNodeHelper(2 * i + 1, lines[i][0], lines[i][1]);
        CFEMNodeHelper* b = new CFEMNodeHelper(2 * i + 2, lines[i][2], lines[i][3]);
        model.NodeList.push_back(a);
        model.NodeList.push_back(b);
        model.SegmentList.push_back(new CFEMSegmentLine(0, a, b));
    }
    CFEMInterfaceGeometryData settings;
    std::vector<int> selection, map;
    ASSERT_EQ(doc.ApplyEditedGeometry(&settings, selection, map), 0);
    ASSERT_EQ(model.SegmentList.size(), 4u);
    ASSERT_EQ(doc.ProjectData().m_BoundCondData.size(), 4u);
    int bottoms = 0, tops = 0;
    for (size_t i = 0; i < 4; ++i)
    {
        const CFEMSegment* segment = model.SegmentList[i];
        const CFEMInterfaceBoundCondData* record = doc.ProjectData().m_BoundCondData[i];
        // The sum of both ends' y is about 0 for the bottom, 2 for the top and 1 for the two
        // sides, whichever way the segment runs. The margin of 1e-6 is far wider than the offset
        // of the corners.
        const double y = segment->StartPoint->GetY() + segment->EndPoint->GetY();
        if (y < 1e-6)
        {
            ++bottoms;
            EXPECT_STREQ(record->m_strLabel, "Bottom");
            EXPECT_EQ(record->m_nKind, 1);
        }
        else if (y > 2.0 - 1e-6)
        {
            ++tops;
            EXPECT_STREQ(record->m_strLabel, "Top");
        }
        else
            EXPECT_STREQ(record->m_strLabel, "");
    }
    EXPECT_EQ(bottoms, 1);
    EXPECT_EQ(tops, 1);
    ASSERT_EQ(doc.ProjectData().m_SubdomainData.size(), 1u);
    EXPECT_STREQ(doc.ProjectData().m_SubdomainData[0]->m_strLabel, "Inside");
    EXPECT_STREQ(doc.ProjectData().m_SubdomainData[0]->m_strMaterialName, "Air");
}

TEST(GeometryEdit, ADrawingElsewhereTakesNoRecords)
{
    EditingDoc doc;
    CFEMInputData& model = doc.ProjectData().m_InputData;
    BeginEditingLabelledSquare(doc);
    model.ClearData();
    // The new bottom and left side start on the old ones but are twice as long. Such an overlap is
    // not enough to take over a record.
    AddPolygon(model, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, nullptr);
    // Number 0 makes them new segments; with the numbers 1 to 4 they would be linked to the saved
    // records.
    for (CFEMSegment* segment : model.SegmentList)
        segment->SetNumber(0);
    CFEMInterfaceGeometryData settings;
    std::vector<int> selection, map;
    ASSERT_EQ(doc.ApplyEditedGeometry(&settings, selection, map), 0);
    for (const CFEMInterfaceBoundCondData* record : doc.ProjectData().m_BoundCondData)
        EXPECT_STREQ(record->m_strLabel, "");
    ASSERT_EQ(doc.ProjectData().m_SubdomainData.size(), 1u);
    EXPECT_TRUE(IsDefaultSubdomain(doc.ProjectData().m_SubdomainData[0]));
}

TEST(GeometryEdit, AnOpenDrawingKeepsEditingWithTheOldNumbers)
{
    EditingDoc doc;
    CFEMInputData& model = doc.ProjectData().m_InputData;
    AddPolygon(model, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, nullptr);
    doc.ProjectData().m_BoundCondData = {NamedBound(1, 1, "Bottom", 1, 5.0), NamedBound(2, 1, "", 0, 0.0),
                                         NamedBound(3, 1, "", 0, 0.0), NamedBound(4, 1, "", 0, 0.0)};
    doc.BeginGeometryEditing();
    // The left side removed: three lines that close nothing.
    delete model.SegmentList.back();
    model.SegmentList.pop_back();
    // The numbers become 2, 3 and 4 and so differ from the positions 1, 2 and 3. That way the
    // check at the end can tell the old numbers from a plain renumbering.
    for (size_t i = 0; i < model.SegmentList.size(); ++i)
        model.SegmentList[i]->SetNumber(static_cast<int>(i + 2));
    CFEMInterfaceGeometryData settings;
    // Open segments are to be reported and not removed; removing them would leave no drawing to
    // send back.
    settings.m_nRemoveOpenSegments = 0;
    std::vector<int> selection, map;
    const int result = doc.ApplyEditedGeometry(&settings, selection, map);
    EXPECT_NE(result, 0);
    EXPECT_EQ(doc.GetEditState().IsEditingGeometry(), 1);
    // The saved records survive a failed apply, so a later one can still carry them over.
    EXPECT_EQ(doc.SavedBoundaries().size(), 4u);
    EXPECT_TRUE(doc.ProjectData().m_BoundCondData.empty());
    EXPECT_TRUE(doc.views.empty());
    ASSERT_EQ(map.size(), model.SegmentList.size());
    // The segments have their old numbers back, which the next apply needs to find their records.
    for (size_t i = 0; i < model.SegmentList.size(); ++i)
        EXPECT_EQ(model.SegmentList[i]->GetNumber(), map[i]);
    // The selection comes back filled when the drawing is not accepted.
    EXPECT_FALSE(selection.empty());
}

TEST(GeometryEdit, DXFFileNameFromTheTitle)
{
    // Only the last ".orx" is replaced, so "a.orx.orx" keeps the first one. An empty title, or one
    // equal to the name for untitled documents, gives "geometry.dxf".
    const std::pair<const char*, const char*> cases[] = {
        {"Coax.orx", "Coax.dxf"}, {"Coax", "Coax.dxf"}, {"a.orx.orx", "a.orx.dxf"},
        {"", "geometry.dxf"},     {"Untitled", "geometry.dxf"}, {".orx", ".dxf"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(COrvantaDocData::GetDXFFileName(c.first, "Untitled"), c.second) << c.first;
}

TEST(GeometryEdit, DXFExportWritesTheModelAndRefusesAnEmptyOne)
{
    TempFolder folder;
    EditingDoc doc;
    const std::string path = folder.File("coax.dxf");
    // The result is 2 when there is nothing to export, and then no file is created. It is 0 on
    // success and 1 when the file can't be written.
    EXPECT_EQ(doc.ExportDXFFile(path.c_str()), 2);
    EXPECT_FALSE(std::ifstream(path).good());
    MakeCoaxProject(doc.ProjectData(), 1.0, 3.0, 1.0);
    EXPECT_EQ(doc.ExportDXFFile(path.c_str()), 0);
    const std::string text = Bytes(path);
    size_t arcs = 0;
    // The line feeds on both sides make only a whole line count, not the same letters inside
    // another word. The coaxial project has two circles of two arcs each, which makes four.
    for (size_t at = text.find("\nARC\n"); at != std::string::npos; at = text.find("\nARC\n", at + 1))
        ++arcs;
    EXPECT_EQ(arcs, 4u);
    EXPECT_NE(text.find("EOF"), std::string::npos);
    // Missing folders are not created; the export fails instead.
    EXPECT_EQ(doc.ExportDXFFile(folder.File("missing/dir/x.dxf").c_str()), 1);
}
