/*
 * Checks the line plot settings with their boundary numbers and their path of straight and arc
 * segments, from editing through storage to the solver-side CFEMLinePlotData. Conversion replaces
 * what the target held and scales the path, whereas loading from an archive adds to what the
 * record holds. Most tests share one small path of a line followed by an arc, so the expected
 * points and bytes can be traced from it.
 */
#include "FEMInterfaceLinePlotData.h"

#include "FEMLinePlotData.h"
#include "FEMLinePlotDataSerie.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace
{
typedef CFEMInterfaceLinePlotNode Node;

// Appends a line of two nodes (kind 1) and an arc of three (kind 2) that starts where the line
// ends. A second call adds two more segments and replaces nothing.
void MakePath(CFEMInterfaceLinePlotData& plot)
{
    plot.m_Segments.push_back(CFEMInterfaceLinePlotSegment(Node(0, 0), Node(2, 0)));
    plot.m_Segments.push_back(CFEMInterfaceLinePlotSegment(Node(2, 0), Node(3, 1), Node(4, 0)));
}

// A failed ASSERT leaves only this helper, which is enough to guard the reads below it.
// EXPECT_DOUBLE_EQ allows a few last-bit steps, since a scaled coordinate need not equal its
// literal exactly.
void ExpectPoint(const CFEMNodeHelper* node, double x, double y)
{
    ASSERT_NE(nullptr, node);
    EXPECT_DOUBLE_EQ(x, node->X);
    EXPECT_DOUBLE_EQ(y, node->Y);
    EXPECT_EQ(1, node->Number);
}
}

TEST(LinePlotData, ConvertScalesThePathIntoSeparatePoints)
{
    CFEMInterfaceLinePlotData plot;
    plot.m_nShow = 1;
    plot.m_nTaskType = 2;
    plot.m_nQuantity = 4;
    plot.m_nPathMode = 1;
    plot.m_BoundNumbers = {7, 3};
    MakePath(plot);

    CFEMLinePlotData target;
    // The target is filled first, so that leftovers of the old quantity, numbers, path or series
    // would be noticed.
    target.Quantity = 9;
    target.BoundaryNumbers = {1, 2, 3};
    target.Path.push_back(new CFEMSegmentLine(5, new CFEMNodeHelper(1, 0, 0), new CFEMNodeHelper(2, 1, 1)));
    target.AddDataSerie(new CFEMLinePlotDataSerie(1));
    plot.ConvertToSoltraneData(&target, 0.001);

    EXPECT_EQ(4, target.Quantity);
    EXPECT_EQ(1, target.PathMode);
    EXPECT_EQ((std::vector<int>{7, 3}), target.BoundaryNumbers);
    EXPECT_EQ(0, target.GetDataSerieCount());
    // Must stop the test on failure, because the elements are indexed next.
    ASSERT_EQ(2u, target.Path.size());
    CFEMSegment* line = target.Path[0];
    ASSERT_EQ(1, line->Type);
    EXPECT_EQ(1, line->Number);
    ExpectPoint(line->StartPoint, 0.0, 0.0);
    ExpectPoint(line->EndPoint, 0.002, 0.0);
    // The cast gives null for a segment that is not an arc, and the assertion catches that before
    // the points are read.
    CFEMSegmentArc* arc = dynamic_cast<CFEMSegmentArc*>(target.Path[1]);
    ASSERT_NE(nullptr, arc);
    EXPECT_EQ(1, arc->Number);
    // the arc runs counter-clockwise, so its ends come exchanged
    ExpectPoint(arc->StartPoint, 0.004, 0.0);
    // The path runs (2,0), (3,1), (4,0), which is clockwise. Swapping the ends reverses the
    // direction and leaves the middle point in place, here (3,1) * 0.001.
    ExpectPoint(arc->MiddlePoint, 0.003, 0.001);
    ExpectPoint(arc->EndPoint, 0.002, 0.0);
    // The line and the arc meet at (0.002, 0), yet five different addresses are expected: each
    // segment has its own point objects.
    std::set<const void*> points{line->StartPoint, line->EndPoint, arc->StartPoint, arc->MiddlePoint, arc->EndPoint};
    EXPECT_EQ(5u, points.size());
}

TEST(LinePlotData, ConvertWithNullTargetDoesNothing)
{
    CFEMInterfaceLinePlotData plot;
    MakePath(plot);
    plot.ConvertToSoltraneData(nullptr, 2.0);
    EXPECT_EQ(2u, plot.m_Segments.size());
}

TEST(LinePlotData, BothPathsAreKeptWhateverTheMode)
{
    CFEMInterfaceLinePlotData plot;
    plot.m_nPathMode = 0;
    plot.m_BoundNumbers = {4};
    MakePath(plot);
    CFEMLinePlotData target;
    plot.ConvertToSoltraneData(&target, 1.0);
    EXPECT_EQ(2u, target.Path.size());
    EXPECT_EQ((std::vector<int>{4}), target.BoundaryNumbers);

    // Layout: four settings, the count of boundary numbers and the numbers, then the count of
    // segments. Each segment is its kind followed by x and y of its nodes; no node count is
    // stored, as kind 1 implies two and kind 2 three.
    Bytes bytes = StoreRecord(plot);
    Bytes expected = Cat({I32(0), I32(0), I32(0), I32(0), I32(1), I32(4), I32(2), I32(1), F64(0), F64(0), F64(2),
                          F64(0), I32(2), F64(2), F64(0), F64(3), F64(1), F64(4), F64(0)});
    EXPECT_EQ(expected, bytes);
    CFEMInterfaceLinePlotData read;
    LoadRecord(bytes, read);
    EXPECT_TRUE(read == plot);
}

// Four settings and two zero counts.
TEST(LinePlotData, EmptyRecordIsSixInts)
{
    CFEMInterfaceLinePlotData plot;
    EXPECT_EQ(Cat({I32(0), I32(0), I32(0), I32(0), I32(0), I32(0)}), StoreRecord(plot));
}

TEST(LinePlotData, LoadingAppends)
{
    CFEMInterfaceLinePlotData stored;
    stored.m_BoundNumbers = {2};
    MakePath(stored);
    CFEMInterfaceLinePlotData read;
    read.m_BoundNumbers = {1};
    read.m_Segments.push_back(CFEMInterfaceLinePlotSegment(Node(5, 5), Node(6, 6)));
    // The record is not cleared by loading, so one number and one segment held beforehand come
    // first. For an exact copy, load into an empty record.
    LoadRecord(StoreRecord(stored), read);
    EXPECT_EQ((std::vector<int>{1, 2}), read.m_BoundNumbers);
    ASSERT_EQ(3u, read.m_Segments.size());
    EXPECT_EQ(3u, read.m_Segments[2].m_Nodes.size());
}

TEST(LinePlotData, ComparisonTable)
{
    CFEMInterfaceLinePlotData base;
    base.m_BoundNumbers = {1, 2};
    MakePath(base);
    struct Case
    {
        const char* what;
        std::function<void(CFEMInterfaceLinePlotData&)> change;
        bool equal;
    } cases[] = {
        {"nothing", [](CFEMInterfaceLinePlotData&) {}, true},
        {"boundary number", [](CFEMInterfaceLinePlotData& p) { p.m_BoundNumbers[1] = 3; }, false},
        {"point within tolerance", [](CFEMInterfaceLinePlotData& p) { p.m_Segments[0].m_Nodes[1].SetX(2.0 + 1e-16); },
         true},
        {"point moved", [](CFEMInterfaceLinePlotData& p) { p.m_Segments[1].m_Nodes[1].SetY(1.001); }, false},
        {"segment kind", [](CFEMInterfaceLinePlotData& p) { p.m_Segments[1].m_nKind = 1; }, false},
        {"quantity", [](CFEMInterfaceLinePlotData& p) { p.m_nQuantity = 1; }, false},
        {"extra segment", [](CFEMInterfaceLinePlotData& p) { MakePath(p); }, false},
    };
    for (const Case& c : cases)
    {
        // Each case alters a fresh copy, so changes do not add up from row to row.
        CFEMInterfaceLinePlotData other(&base);
        c.change(other);
        EXPECT_EQ(c.equal, other == base) << c.what;
        EXPECT_EQ(!c.equal, other != base) << c.what;
    }
}

// Only kinds 1 and 2 can be read. Four points follow the kind, so the data does not simply run
// out, and the expected cause is generic.
TEST(LinePlotData, SegmentOfAnotherKindIsRefused)
{
    for (int kind : {0, 3, -1})
    {
        Bytes bytes = Cat({I32(0), I32(0), I32(0), I32(1), I32(0), I32(1), I32(kind), F64(0), F64(0), F64(1), F64(1),
                           F64(2), F64(2), F64(3), F64(3)});
        CFEMInterfaceLinePlotData read;
        EXPECT_EQ(CArchiveException::generic, LoadCause(bytes, [&](CArchive& ar) { read.Serialize(ar); })) << kind;
    }
}

// Scale multiplies the nodes in place. Halving is exact in binary, so 3 becomes 1.5 and 6 becomes
// 3 without a tolerance.
TEST(LinePlotSegment, ScaleAndCopies)
{
    CFEMInterfaceLinePlotSegment arc(Node(1, 2), Node(3, 4), Node(5, 6));
    EXPECT_EQ(2, arc.m_nKind);
    arc.Scale(0.5);
    EXPECT_EQ(1.5, arc.m_Nodes[1].GetX());
    EXPECT_EQ(3.0, arc.m_Nodes[2].GetY());
    CFEMInterfaceLinePlotSegment copy(&arc);
    EXPECT_TRUE(copy == arc);
    CFEMInterfaceLinePlotSegment line;
    EXPECT_EQ(1, line.m_nKind);
    EXPECT_TRUE(line.m_Nodes.empty());
    line = arc;
    EXPECT_TRUE(line == arc);
}
