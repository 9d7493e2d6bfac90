/*
 * Stores and loads whole project bodies and checks the bytes, the load status and what becomes of
 * the project that was open. A body is the version string, the geometry, the settings and five
 * record lists, in that order. Store and Load run the project's Serialize over bytes in memory;
 * RichProject supplies a filled project, while Body joins sections built by hand. A load ends with
 * status 0 and the new data, with a nonzero status and no exception for a refused version or an
 * empty geometry, or with an archive exception that leaves the open project as it was.
 */
#include "FEMInterfaceDocumentVersion.h"
#include "FEMInterfaceProjectCheck.h"
#include "FEMInterfaceProjectData.h"

#include "ArchiveBytes.h"
#include "OrxEncoder.h"
#include "ProjectModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

namespace
{
// Aggregate initialisation, so the values must keep the struct's member order: level, width, line
// colour, fill colour, reserved.
tagCONTOURPLOTDATA Style(double level)
{
    tagCONTOURPLOTDATA style = {level, 2, 0x00FF00, 0x0000FF, 0};
    return style;
}

// A coaxial project with something in every stored section.
std::unique_ptr<CFEMInterfaceProjectData> RichProject(const char* version)
{
    // Tests build this project several times and expect equal bytes, and the coax fixtures are
    // stored from it. A value changed here therefore means writing those fixtures again.
    std::unique_ptr<CFEMInterfaceProjectData> p(new CFEMInterfaceProjectData);
    p->ClearAllData(0, 0, 0);
    p->m_strVersion = version;
    MakeCoaxProject(*p, 1.0, 3.0, 2.2);
    p->m_ProjectPropertyData.m_strText1 = "Coaxial line";
    p->m_TaskData.m_nTaskType = 0;
    p->m_GlobalUnitsData.m_nVoltageUnits = 2;
    p->m_SolverData.m_AdaptiveData.m_nAdaptiveSolver = 1;
    p->m_MeshPropertyData.m_MeshSizeData.push_back(CFEMInterfaceMeshSizeData(1, "fine", 1, "HV", 1, 2, 3, 4, 5, 6, 7, 8));
    // Bit 1 shows subdomain 1; the round trip expects the visibility list {1} from it.
    p->m_PlotPropertyData.m_dwFlags2 = 1u << 1;
    p->m_PlotPropertyData.m_ContourPlotData.m_Levels = {10, 20};
    p->m_PlotPropertyData.m_ContourPlotData.m_LevelStyles.AddTail(Style(10));
    p->m_PlotPropertyData.m_ContourPlotData.m_LevelStyles.AddTail(Style(20));
    p->m_PlotPropertyData.m_ContourPlotData.m_nPalette = 2;
    p->m_PlotPropertyData.m_FieldLinesData.m_BoundLabels = {"HV"};
    p->m_PlotPropertyData.m_LinePlotData.m_Segments.push_back(
        CFEMInterfaceLinePlotSegment(CFEMInterfaceLinePlotNode(1, 0), CFEMInterfaceLinePlotNode(3, 0)));
    CFEMInterfaceFieldLinesCompFieldLinesData start;
    start.SetBoundLabel("HV");
    start.SetBoundDelta(0.1);
    p->m_FieldLinesCompData.m_MainData.m_FieldLines.push_back(start);
    CFEMInterfaceWedgeData wedge;
    wedge.SetBoundLabel("HV");
    wedge.SetInnerOffset(0.5);
    // The wedge, like the palette and the level styles, is stored in 1.4 but not in 1.3, so a 1.3
    // store of this project loses it.
    p->m_WedgeCompData.m_MainData.m_Wedges.push_back(wedge);
    p->m_CapacitanceData.m_Labels = {"HV"};
    // Gives the first named boundary the value function whose type 3 the round trip looks for
    // after reading. Index 0 needs the list to be filled already, so this comes after
    // MakeCoaxProject.
    p->m_NamedBoundCondData[0]->AddValue1ord(0.0, 1.0, 2.0);
    p->UpdateBoundsData();
    return p;
}

// One Serialize serves both directions, so the project cannot be const even though it is only
// written out here.
Bytes Store(CFEMInterfaceProjectData& project)
{
    return StoreBytes([&](CArchive& ar) { project.Serialize(ar); });
}

// Reads a body into the project with the program's version preset; the archive
// exception's cause, or -1.
int Load(const Bytes& bytes, CFEMInterfaceProjectData& project, const char* program = ORX_VERSION_1_4)
{
    // Serialize takes the preset as the newest version it may accept and then puts the file's
    // version in its place, so it has to be set again before each load.
    project.m_strVersion = program;
    return LoadCause(bytes, [&](CArchive& ar) { project.Serialize(ar); });
}

std::string Fixture(const std::string& name)
{
    return std::string(ORVANTA_FIXTURES_DIR) + "/orx-corpus/" + name;
}

// Binary mode keeps line-end bytes as they are. A file that cannot be opened gives empty bytes, so
// a missing fixture shows up as a failed comparison.
Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Geometry section of one triangle: nodes 1-3, lines 1-3, one curve.
Bytes TriangleGeometry()
{
    // A node takes 20 bytes (number, x, y) and so does a line (number, kind 1, node count 2, two
    // nodes). With their counts the nodes fill bytes 0 to 63, the segments 64 to 127 and the curve
    // 128 to 187. UnknownAndRepeatedNumbersAreRefused computes its offsets from this layout, so a
    // change here has to be carried over there.
    return Cat({I32(3), I32(1), F64(0), F64(0), I32(2), F64(1), F64(0), I32(3), F64(0), F64(1),  // nodes
                I32(3), I32(1), I32(1), I32(2), I32(1), I32(2),                                // segments
                I32(2), I32(1), I32(2), I32(2), I32(3),
                I32(3), I32(1), I32(2), I32(3), I32(1),
                I32(1), I32(1), I32(3), I32(1), I32(2), I32(3), I32(3), I32(1), I32(2), I32(3),  // curve
                I32(0), I32(0), I32(0), I32(0), I32(0)});
}

// Nothing marks where one section ends, so a section of the wrong size or in the wrong place makes
// the reader misread what follows.
Bytes Body(const char* version, const Bytes& geometry, const Bytes& settings, const Bytes& lists)
{
    return Cat({Str(version), geometry, settings, lists});
}

// Zero counts for boundaries, subdomains, materials, named boundaries and named subdomains; a body
// needs all five even when the lists are empty.
Bytes NoLists()
{
    return Cat({I32(0), I32(0), I32(0), I32(0), I32(0)});
}
}

TEST(ProjectBody, WriteReadWriteGivesTheSameBytes)
{
    FixedTime clock;
    std::unique_ptr<CFEMInterfaceProjectData> project = RichProject(ORX_VERSION_1_4);
    const DWORD check = project->GetCheckSum();
    Bytes first = Store(*project);
    // One length byte and 12 characters make up the 13 bytes of the version string.
    EXPECT_EQ(Str(ORX_VERSION_1_4), Bytes(first.begin(), first.begin() + 13));

    CFEMInterfaceProjectData read;
    ASSERT_EQ(-1, Load(first, read));
    EXPECT_EQ(0, read.m_nLoadStatus);
    EXPECT_EQ(CString(ORX_VERSION_1_4), read.m_strVersion);
    EXPECT_EQ(check, read.GetCheckSum());
    EXPECT_EQ(first, Store(read));
    // Loading works out the visibility list, which is not stored. The source has to do the same
    // before the two plot records can compare equal.
    project->m_PlotPropertyData.UpdatePlotInSubdomain(1);
    EXPECT_TRUE(read.m_PlotPropertyData == project->m_PlotPropertyData);
    EXPECT_TRUE(read.m_WedgeCompData == project->m_WedgeCompData);
    EXPECT_TRUE(read.m_FieldLinesCompData == project->m_FieldLinesCompData);
    ASSERT_EQ(2u, read.m_InputData.CurveList.size());
    // The file holds the parent as a curve number; after loading, the pointer must lead to the
    // curve object of the project just read.
    EXPECT_EQ(read.m_InputData.CurveList[0], read.m_InputData.CurveList[1]->Parent);
    EXPECT_EQ((std::vector<int>{0, 0}), read.m_InputData.CurveList[1]->DirectionList);
    EXPECT_EQ((std::vector<int>{1}), read.m_PlotPropertyData.m_PlotInSubdomain);
    EXPECT_EQ(3, read.m_NamedBoundCondData[0]->m_pValue1ord->GetType());
}

TEST(ProjectBody, ListsCarryTaggedRecords)
{
    std::unique_ptr<CFEMInterfaceProjectData> project(new CFEMInterfaceProjectData);
    AddPolygon(project->m_InputData, {{0, 0}, {1, 0}, {0, 1}}, nullptr);
    project->m_BoundCondData = {Bound(1, "A", 1, 1.0), Bound(2, "A", 1, 1.0)};
    Bytes bytes = Store(*project);
    const Bytes tag = NewClass("CFEMInterfaceBoundCondData");
    auto first = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end());
    // Has to stop the test on failure, because the next check steps back 4 bytes from this
    // position to the list's count.
    ASSERT_NE(bytes.end(), first);
    EXPECT_EQ(I32(2), Bytes(first - 4, first));
    // the second record refers to its class by number: 0x8000 + 1
    const Bytes again = U16(0x8001);
    EXPECT_NE(bytes.end(), std::search(first + 1, bytes.end(), again.begin(), again.end()));
}

TEST(ProjectBody, StoredWedgeSectionDependsOnTheVersion)
{
    FixedTime clock;
    for (const char* version : {ORX_VERSION_1_3, ORX_VERSION_1_4})
    {
        std::unique_ptr<CFEMInterfaceProjectData> project = RichProject(version);
        Bytes bytes = Store(*project);
        CFEMInterfaceProjectData read;
        ASSERT_EQ(-1, Load(bytes, read));
        EXPECT_EQ(0, read.m_nLoadStatus);
        const bool later = std::string(version) == ORX_VERSION_1_4;
        EXPECT_EQ(later ? 1u : 0u, read.m_WedgeCompData.m_MainData.m_Wedges.size()) << version;
        EXPECT_EQ(later ? 2 : 0, read.m_PlotPropertyData.m_ContourPlotData.m_nPalette) << version;
        EXPECT_EQ(later ? 2 : 0, read.m_PlotPropertyData.m_ContourPlotData.m_LevelStyles.GetCount()) << version;
        // The checksums agree for 1.3 too, although the project read back lacks the wedge, the
        // palette and the styles. An equal checksum is thus no proof that these survived, which is
        // why they are checked one by one above.
        EXPECT_EQ(project->GetCheckSum(), read.GetCheckSum());
    }
}

TEST(ProjectBody, HandBuiltVersion13Document)
{
    Bytes body = Body(ORX_VERSION_1_3, TriangleGeometry(), DefaultSettings13(),
                      Cat({I32(0), I32(0), I32(1), NewClass("CFEMInterfaceMaterialData"), Str("Oil"), F64(2.2),
                           F64(1.0), F64(0.0), F64(0.1), I32(0), I32(0)}));
    CFEMInterfaceProjectData read;
    // A value from an earlier project. Version 1.3 has no wedge section, and the load must still
    // bring this back to 0 and not leave the 5 in place.
    read.m_WedgeCompData.m_CoefData.m_nMethod = 5;
    ASSERT_EQ(-1, Load(body, read));
    EXPECT_EQ(0, read.m_nLoadStatus);
    EXPECT_EQ(CString(ORX_VERSION_1_3), read.m_strVersion);
    ASSERT_EQ(3u, read.m_InputData.SegmentList.size());
    ASSERT_EQ(1u, read.m_InputData.CurveList.size());
    EXPECT_EQ(3u, read.m_InputData.CurveList[0]->SegmentList.size());
    EXPECT_EQ(CString("a"), read.m_ProjectPropertyData.m_strText1);
    // Exactly one level: a contour record appends when it loads, so levels held before would
    // appear here if the project did not start clean.
    EXPECT_EQ((std::vector<double>{50.0}), read.m_PlotPropertyData.m_ContourPlotData.m_Levels);
    EXPECT_EQ(0, read.m_WedgeCompData.m_CoefData.m_nMethod);
    ASSERT_EQ(1u, read.m_MaterialData.size());
    EXPECT_EQ(CString("Oil"), read.m_MaterialData[0]->m_strName);
    EXPECT_TRUE(read.m_PlotPropertyData.m_PlotInSubdomain.empty());

    // the committed fixture is this body
    EXPECT_EQ(body, ReadFile(Fixture("triangle-1.3.orx")));
}

// With ORVANTA_WRITE_FIXTURES set, each coax file is written just before it is compared, so the
// comparison tells something about the committed files only when the variable is not set.
TEST(ProjectBody, FixturesMatchTheWriter)
{
    FixedTime clock;
    struct Case
    {
        const char* file;
        const char* version;
    } cases[] = {{"coax-1.4.orx", ORX_VERSION_1_4}, {"coax-1.3.orx", ORX_VERSION_1_3}};
    for (const Case& c : cases)
    {
        std::unique_ptr<CFEMInterfaceProjectData> project = RichProject(c.version);
        Bytes bytes = Store(*project);
        if (std::getenv("ORVANTA_WRITE_FIXTURES"))
        {
            // The inner block closes the stream, and with it flushes the file, before ReadFile
            // opens the same path below.
            std::ofstream out(Fixture(c.file), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        EXPECT_EQ(bytes, ReadFile(Fixture(c.file))) << c.file;
    }
    if (std::getenv("ORVANTA_WRITE_FIXTURES"))
    {
        // Must stay the same expression as the body in HandBuiltVersion13Document, which is the
        // test that compares this file.
        Bytes body = Body(ORX_VERSION_1_3, TriangleGeometry(), DefaultSettings13(),
                          Cat({I32(0), I32(0), I32(1), NewClass("CFEMInterfaceMaterialData"), Str("Oil"), F64(2.2),
                               F64(1.0), F64(0.0), F64(0.1), I32(0), I32(0)}));
        std::ofstream out(Fixture("triangle-1.3.orx"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    }
}

// The upper limit is the version of the running program, not the newest one known: a 1.4 body is
// refused when the program is set to 1.3. A refusal is no exception; it gives status 1 and keeps
// the stored version string so that it can be reported.
TEST(ProjectBody, VersionsOutsideTheRangeAreRefused)
{
    FixedTime clock;
    struct Case
    {
        const char* stored;
        const char* program;
    } cases[] = {{"ORX 1.4. r02", ORX_VERSION_1_4}, {"ORX 1.2. r01", ORX_VERSION_1_4}, {ORX_VERSION_1_4, ORX_VERSION_1_3},
                 {"", ORX_VERSION_1_4}};
    for (const Case& c : cases)
    {
        CFEMInterfaceProjectData read;
        // Filled beforehand to show that a refused version empties the project, unlike a damaged
        // body, which leaves it alone.
        MakeCoaxProject(read, 1, 2, 1);
        Bytes body = Body(c.stored, TriangleGeometry(), DefaultSettings13(), NoLists());
        ASSERT_EQ(-1, Load(body, read, c.program)) << c.stored;
        EXPECT_EQ(1, read.m_nLoadStatus) << c.stored;
        EXPECT_EQ(CString(c.stored), read.m_strVersion);
        EXPECT_TRUE(read.m_InputData.NodeList.empty());
        EXPECT_TRUE(read.m_BoundCondData.empty());
        EXPECT_TRUE(read.m_NamedBoundCondData.empty());
    }
}

TEST(ProjectBody, EmptyGeometryStopsTheRead)
{
    // whatever follows the empty geometry is not read
    const Bytes junk = Cat({I32(-5), Str("junk")});
    CFEMInterfaceProjectData read;
    // No nodes gives status 1, and the read ends right after the count.
    ASSERT_EQ(-1, Load(Cat({Str(ORX_VERSION_1_4), I32(0), junk}), read));
    EXPECT_EQ(1, read.m_nLoadStatus);
    // One node but no segments gives status 2, and the node already read stays in the project.
    ASSERT_EQ(-1, Load(Cat({Str(ORX_VERSION_1_4), I32(1), I32(1), F64(0), F64(0), I32(0), junk}), read));
    EXPECT_EQ(2, read.m_nLoadStatus);
    EXPECT_EQ(1u, read.m_InputData.NodeList.size());
}

TEST(ProjectBody, UnknownAndRepeatedNumbersAreRefused)
{
    // The triangle of nodes 1-3, lines 1-3 and one curve, with one number changed.
    const Bytes good = TriangleGeometry();
    CFEMInterfaceProjectData read;
    // The unchanged body has to load first; otherwise a refusal below could have a cause other
    // than the changed number.
    ASSERT_EQ(-1, Load(Body(ORX_VERSION_1_3, good, DefaultSettings13(), NoLists()), read));
    ASSERT_EQ(0, read.m_nLoadStatus);
    // Offsets count from the start of the geometry section, not of the body. The node count takes
    // 4 bytes and two nodes 40, so the third node's number is at 44.
    const size_t node3 = 4 + 2 * 20;          // number of the third node
    // The second segment starts at 88, after 64 bytes of nodes, the segment count and segment 1;
    // its number, kind, node count and first node take 16 more, which gives 104.
    const size_t segment2End = 4 + 3 * 20 + 4 + 20 + 16;  // second node of segment 2
    const size_t curveNode = 4 + 3 * 20 + 4 + 3 * 20 + 4 + 4 + 4;  // the curve's first node
    const size_t curveSegment = curveNode + 3 * 4 + 4;   // the curve's first segment
    // The parent is the last integer of the curve, and 0 there means no parent.
    const size_t parent = good.size() - 4;
    const struct
    {
        const char* what;
        size_t at;
        int number;
    } cases[] = {
        {"two nodes numbered 1", node3, 1},
        {"a segment on node 9", segment2End, 9},
        {"a curve through node 7", curveNode, 7},
        {"a curve along segment 8", curveSegment, 8},
        {"a parent curve 5", parent, 5},
    };
    for (const auto& c : cases)
    {
        Bytes geometry = good;
        const Bytes number = I32(c.number);
        std::copy(number.begin(), number.end(), geometry.begin() + static_cast<long>(c.at));
        // A fresh filled project for each case, so that one failed load cannot affect the next.
        std::unique_ptr<CFEMInterfaceProjectData> open = RichProject(ORX_VERSION_1_4);
        const DWORD check = open->GetCheckSum();
        EXPECT_EQ(CArchiveException::badIndex,
                  Load(Body(ORX_VERSION_1_3, geometry, DefaultSettings13(), NoLists()), *open))
            << c.what;
        EXPECT_EQ(check, open->GetCheckSum()) << c.what;
    }
}

TEST(ProjectBody, BodiesThatReadButFailTheCheckReplaceNothing)
{
    FixedTime clock;
    std::unique_ptr<CFEMInterfaceProjectData> source = RichProject(ORX_VERSION_1_4);
    // NaN is stored and read like any other double, so the body is well formed and is turned down
    // by the check that follows the read.
    source->m_InputData.NodeList[0]->X = std::nan("");
    const Bytes bad = Store(*source);
    std::unique_ptr<CFEMInterfaceProjectData> open = RichProject(ORX_VERSION_1_4);
    const DWORD check = open->GetCheckSum();
    EXPECT_EQ(CArchiveException::badIndex, Load(bad, *open));
    // The verdict is written to the open project even though its data stays as it was, so the
    // caller can tell why the body was refused.
    EXPECT_EQ(CFEMInterfaceProjectCheck::checkCoordinate, open->m_nCheckResult);
    EXPECT_EQ(check, open->GetCheckSum());
    // A sound body afterwards clears the verdict.
    source = RichProject(ORX_VERSION_1_4);
    EXPECT_EQ(-1, Load(Store(*source), *open));
    EXPECT_EQ(CFEMInterfaceProjectCheck::checkSound, open->m_nCheckResult);
}

TEST(ProjectBody, DamagedBodiesLeaveTheProjectAsItWas)
{
    FixedTime clock;
    std::unique_ptr<CFEMInterfaceProjectData> source = RichProject(ORX_VERSION_1_4);
    const Bytes good = Store(*source);
    const Bytes tag = NewClass("CFEMInterfaceBoundCondData");
    const size_t firstRecord = static_cast<size_t>(std::search(good.begin(), good.end(), tag.begin(), tag.end()) -
                                                   good.begin());
    const size_t geometry = 13;  // after the version string

    struct Case
    {
        const char* what;
        Bytes bytes;
        int cause;
    };
    std::vector<Case> cases;
    // The cuts fall in turn before the version string, inside it, inside the node count, inside
    // the second node, in the last byte of the boundary count, inside the first record and one
    // byte before the end.
    for (size_t length : {size_t(0), size_t(5), geometry + 3, geometry + 40, firstRecord - 1, firstRecord + 20,
                          good.size() - 1})
        cases.push_back({"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(length)),
                         CArchiveException::endOfFile});
    Bytes nullTag(good.begin(), good.begin() + static_cast<long>(firstRecord));
    // A zero tag stands for a null object, which a list of records does not accept.
    Append(nullTag, U16(0));
    cases.push_back({"null record", nullTag, CArchiveException::badClass});
    Bytes backReference(good.begin(), good.begin() + static_cast<long>(firstRecord));
    // Tag 1 refers back to an entry numbered 1, but no record has been read at this point, so
    // there is nothing to refer to.
    Append(backReference, U16(1));
    cases.push_back({"back-reference", backReference, CArchiveException::badIndex});
    Bytes otherClass(good.begin(), good.begin() + static_cast<long>(firstRecord));
    // The class exists and its tag is well formed; it is refused because this list holds
    // boundaries.
    Append(otherClass, NewClass("CFEMInterfaceMaterialData"));
    cases.push_back({"material for a boundary", otherClass, CArchiveException::badClass});
    Bytes badSegment = good;
    // segment 1: number, kind, count right after the 8 nodes; make it kind 3
    const size_t kind = geometry + 4 + 8 * 20 + 4 + 4;
    // Integers are stored low byte first and the kinds are small, so changing this one byte turns
    // the whole number into 3.
    badSegment[kind] = 3;
    cases.push_back({"segment of kind 3", badSegment, CArchiveException::generic});

    for (const Case& c : cases)
    {
        std::unique_ptr<CFEMInterfaceProjectData> open = RichProject(ORX_VERSION_1_4);
        const DWORD check = open->GetCheckSum();
        EXPECT_EQ(c.cause, Load(c.bytes, *open)) << c.what << " " << c.bytes.size();
        EXPECT_EQ(check, open->GetCheckSum()) << c.what;
        // Goes further than the checksum by comparing the whole stored project; it works because
        // source and open are built by the same RichProject call.
        EXPECT_EQ(good, Store(*open)) << c.what;
    }
}
