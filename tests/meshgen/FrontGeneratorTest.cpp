/*
 * Runs the whole front generator on complete models and checks both its result and what it leaves
 * in the output. A result of 1 stands for success, 0 for a front that cannot be closed and -1 for
 * a run past the element limit. Meshes go through CheckMesh or are compared with a second run or a
 * stored checksum, so node and element order count as well as shape. The tests of the dumps work
 * in a TempFolder and read the Results_Mesh files back from there.
 */
#include "FEMElement.h"
#include "FEMFrontGenerator.h"
#include "FEMGridSizeFunction1ord.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "FEMNode.h"
#include "FEMRegion.h"
#include "LinkedVictim.h"
#include "support/Geometries.h"
#include "support/MeshChecker.h"
#include "SaveFaults.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace
{
// Call it once the model and its settings are complete. The generator is gone on return, so tests
// that read its ElementLimit, switch its indexes or add to the prepared output do the two steps
// themselves.
int Generate(TestModel& m)
{
    m.PrepareOutput();
    CFEMFrontGenerator generator;
    return generator.Generate(&m.In, &m.Out);
}

// Grid-size settings of the table: the mode and whether the model brings functions.
struct SizeSetting
{
    const char* Name;
    int Mode;
    bool Functions;
};

const SizeSetting kSettings[] = {
    {"Mode0", 0, false},
    {"Mode1Functions", 1, true},
    {"Mode2Functions", 2, true},
    {"Mode2Plain", 2, false},
};

void AddFunctions(TestModel& m)
{
    // A fine spot at the origin for every region, and a finer first segment.
    m.Model.RegionGridSizeList.push_back(new CFEMGridSizeFunction1ord(0, 0.0, 0.0, 0.0, 0.05, 0.4));
    m.Model.BoundaryGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(1, 0.0, 0.0, 0.08, 0.0, 0.0));
    // A function for the first region's curve.
    m.Model.RegionGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(1, 0.0, 0.0, 0.3, 0.0, 0.0));
}

// Holds no state of its own; the parameter is an index into geometries::All() and one into
// kSettings.
class GeometryTable : public ::testing::TestWithParam<std::tuple<size_t, size_t>>
{
};

TEST_P(GeometryTable, MeshPassesTheChecker)
{
    const auto& entry = geometries::All()[std::get<0>(GetParam())];
    const SizeSetting& setting = kSettings[std::get<1>(GetParam())];
    TestModel m;
    entry.Build(m);
    m.In.MeshData.SetGridSizeMode(setting.Mode);
    if (setting.Functions)
        AddFunctions(m);
    // The implicit size of a closed curve is its perimeter / (4 x its segment count): inside a
    // 200-gon that asks for about 118000 elements, past the element limit, unless mode 2
    // drops the implicit sizes.
    if (std::string(entry.Name) == "Polygon200" && setting.Mode < 2)
    {
        // For a polygon of radius R the implicit size is about 6.28 R / 800 = 0.00785 R. The area
        // 3.14 R² divided by 0.433 x size², the area of an equilateral triangle, gives the 118000
        // for any R.
        EXPECT_EQ(-1, Generate(m));
        EXPECT_TRUE(m.Out.ElementList.empty());
        return;
    }
    ASSERT_EQ(1, Generate(m));
    EXPECT_TRUE(CheckMesh(m));
}

// GoogleTest wants unique names of letters, digits and underscores, so both tables must keep to
// these in their names. Geometry Polygon200 with setting 3 gives Polygon200_Mode2Plain.
std::string TableName(const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info)
{
    return std::string(geometries::All()[std::get<0>(info.param)].Name) + "_" + kSettings[std::get<1>(info.param)].Name;
}

// The ranges are written out and do not follow the tables: 10 geometries times 4 settings make 40
// cases. An entry added to either table is not run until its range grows too.
INSTANTIATE_TEST_SUITE_P(Geometries, GeometryTable,
                         ::testing::Combine(::testing::Range<size_t>(0, 10), ::testing::Range<size_t>(0, 4)),
                         TableName);

TEST(FrontGenerator, ThinGapHasAtLeastDensityElementsAcross)
{
    for (double density : {2.0, 4.0})
    {
        TestModel m;
        geometries::ThinGap(m);
        m.In.MeshData.SetMeshDensity(density);
        ASSERT_EQ(1, Generate(m));
        ASSERT_TRUE(CheckMesh(m));
        // Elements met along the line y = 2 across the gap 4.95 < x < 5.05.
        std::set<const CFEMElement*> met;
        for (int k = 1; k < 1000; ++k)
        {
            // The samples lie 0.0001 apart from 4.9501 to 5.0499. The 1e-7 keeps them off a node
            // or edge at exactly y = 2, where the triangles above and below would both be met and
            // raise the count.
            double x = 4.95 + 0.1 * k / 1000.0, y = 2.0 + 1e-7, tol = 0.0;
            for (CFEMElement* e : m.Out.ElementList)
                if (e->PtInElement(x, y, tol))
                    met.insert(e);
        }
        EXPECT_GE(static_cast<double>(met.size()), density) << "density " << density;
    }
}

TEST(FrontGenerator, SquareNumbersInteriorNodesAfterBoundaryNodes)
{
    TestModel m;
    geometries::Square(m);
    ASSERT_EQ(1, Generate(m));
    ASSERT_TRUE(CheckMesh(m));
    bool interiorSeen = false;
    for (CFEMNode* n : m.Out.NodeList)
    {
        // The flag stays set from the first interior node on, so one pass finds any boundary node
        // that comes later.
        const bool onBoundary = !n->BoundaryList.empty();
        if (!onBoundary)
            interiorSeen = true;
        EXPECT_FALSE(onBoundary && interiorSeen) << "boundary node " << n->GetNumber() << " after an interior node";
    }
    // Without an interior node the loop above would have proved nothing.
    EXPECT_TRUE(interiorSeen);
    // The four model points are the first four nodes, in point order.
    for (int i = 0; i < 4; ++i)
    {
        // Compared exactly: the model's coordinates must reach the output unrounded.
        EXPECT_EQ(m.Model.NodeList[i]->GetX(), m.Out.NodeList[i]->GetX());
        EXPECT_EQ(m.Model.NodeList[i]->GetY(), m.Out.NodeList[i]->GetY());
    }
    // Every element is in the element lists of its three nodes.
    for (CFEMElement* e : m.Out.ElementList)
        for (CFEMNode* n : {e->Node1, e->Node2, e->Node3})
            EXPECT_NE(std::find(n->ElementList.begin(), n->ElementList.end(), e), n->ElementList.end());
}

TEST(FrontGenerator, NestedRegionSharesTheInnerBoundaryNodes)
{
    TestModel m;
    geometries::NestedRegion(m);
    ASSERT_EQ(1, Generate(m));
    ASSERT_TRUE(CheckMesh(m));
    // Each node of the inner curve's boundaries is used by elements of both regions.
    CFEMCurve* inner = m.Model.CurveList[1];
    // An empty list would let the loops below pass without a single check.
    ASSERT_FALSE(inner->BoundaryList.empty());
    for (CFEMBoundary* b : inner->BoundaryList)
        for (CFEMNode* n : b->NodeList)
        {
            std::set<const CFEMRegion*> regions;
            for (CFEMElement* e : n->ElementList)
                regions.insert(e->Region);
            // Two regions at one node object mean that the elements on both sides share it, rather
            // than each side having its own copy at the same place.
            EXPECT_EQ(2u, regions.size()) << "node " << n->GetNumber();
        }
}

TEST(FrontGenerator, TouchingHolesLeaveTheirSharedSegmentOutOfTheMesh)
{
    TestModel m;
    geometries::TwoTouchingHoles(m);
    ASSERT_EQ(1, Generate(m));
    ASSERT_TRUE(CheckMesh(m));
    // The shared segment x = 3 has nodes but no element uses its interior nodes.
    CFEMBoundary* shared = nullptr;
    // A segment whose box has no width and lies at x = 3 is the vertical line between the holes.
    for (CFEMBoundary* b : m.Out.BoundaryList)
        if (b->GetSegment()->GetMinX() == 3.0 && b->GetSegment()->GetMaxX() == 3.0)
            shared = b;
    ASSERT_NE(nullptr, shared);
    ASSERT_GT(shared->NodeList.size(), 2u);
    // The end nodes are left out, because neighbouring segments of the holes end there too and
    // elements may use them.
    for (size_t i = 1; i + 1 < shared->NodeList.size(); ++i)
        EXPECT_TRUE(shared->NodeList[i]->ElementList.empty());
}

TEST(FrontGenerator, SameModelGivesTheSameMeshTwice)
{
    // Separate models and generators: nothing left over from the first run may influence the
    // second, so even the last bit of the coordinates must agree.
    TestModel a, b;
    geometries::SquareWithCircularHole(a);
    geometries::SquareWithCircularHole(b);
    ASSERT_EQ(1, Generate(a));
    ASSERT_EQ(1, Generate(b));
    ASSERT_EQ(a.Out.NodeList.size(), b.Out.NodeList.size());
    ASSERT_EQ(a.Out.ElementList.size(), b.Out.ElementList.size());
    for (size_t i = 0; i < a.Out.NodeList.size(); ++i)
    {
        EXPECT_EQ(a.Out.NodeList[i]->GetX(), b.Out.NodeList[i]->GetX());
        EXPECT_EQ(a.Out.NodeList[i]->GetY(), b.Out.NodeList[i]->GetY());
    }
    for (size_t i = 0; i < a.Out.ElementList.size(); ++i)
    {
        EXPECT_EQ(a.Out.ElementList[i]->Node1->GetNumber(), b.Out.ElementList[i]->Node1->GetNumber());
        EXPECT_EQ(a.Out.ElementList[i]->Node3->GetNumber(), b.Out.ElementList[i]->Node3->GetNumber());
    }
}

TEST(FrontGenerator, NoRegionLeavesBoundaryNodesAndBoundariesOnly)
{
    TestModel m;
    m.Curve(m.Rectangle(0, 0, 1, 1), nullptr, false);
    // Having nothing to mesh counts as success, hence 1 and not 0.
    EXPECT_EQ(1, Generate(m));
    EXPECT_TRUE(m.Out.NodeList.empty());  // a curve without region or parent is not meshed
    // Each segment still gets its boundary, although none of them is divided.
    EXPECT_EQ(4u, m.Out.BoundaryList.size());
    EXPECT_TRUE(m.Out.ElementList.empty());
}

// A curve whose directions run clockwise puts the region on the right: its front runs out
// of the region's box and cannot be closed.
CFEMCurve* MakeUnclosable(TestModel& m)
{
    CFEMCurve* c = m.Curve(m.Rectangle(0, 0, 1, 1), nullptr, true);
    // The flags are 0 or 1, so 1 - d turns each segment round while the order of the segments in
    // the curve stays.
    for (int& d : c->DirectionList)
        d = 1 - d;
    return c;
}

// Links of the dumps' names are replaced by the dumps; what they pointed at stays.
TEST(FrontGenerator, AFailedRunReplacesLinksOfTheDumpsNames)
{
    // Made first, so that the relative names of the link and the dumps fall inside it, and
    // destroyed last, after everything that uses it.
    TempFolder folder;
    LinkedVictim front("Results_Mesh.frs");
    if (!front.Made())
        GTEST_SKIP() << "no symbolic links here";
    TestModel m;
    MakeUnclosable(m);
    m.PrepareOutput();
    CFEMFrontGenerator generator;
    EXPECT_EQ(0, generator.Generate(&m.In, &m.Out));
    // If the dump had been written through the link, the victim's text would have changed. The
    // name must now be a file of its own that begins with a positive edge count.
    EXPECT_EQ(LinkedVictim::Original(), front.VictimText());
    EXPECT_TRUE(front.NameIsRegularFile());
    EXPECT_GT(std::atoi(front.NameText().c_str()), 0);
    // The exact listing also shows that no temporary file stays behind.
    EXPECT_EQ((std::set<std::string>{"Results_Mesh.frs", "Results_Mesh.mh2", "victim.txt"}),
              FolderNames(folder.Path()));
}

TEST(FrontGenerator, UnclosableFrontGivesZeroEmptiesTheOutputAndDumps)
{
    TempFolder folder;
    TestModel m;
    CFEMCurve* c = MakeUnclosable(m);
    m.PrepareOutput();
    const size_t regions = m.Out.RegionList.size();
    // Added after PrepareOutput to see that a failed run removes what it created but keeps the
    // regions and the pairs given to it.
    m.Out.SegmentBoundCondList.push_back({1, 0});
    CFEMFrontGenerator generator;
    EXPECT_EQ(0, generator.Generate(&m.In, &m.Out));
    EXPECT_TRUE(m.Out.NodeList.empty());
    EXPECT_TRUE(m.Out.ElementList.empty());
    EXPECT_TRUE(m.Out.BoundaryList.empty());
    EXPECT_EQ(regions, m.Out.RegionList.size());
    EXPECT_EQ(1u, m.Out.SegmentBoundCondList.size());
    // The curve lists the same boundaries as the output, so it must be emptied with it or it would
    // keep pointers to boundaries that are no longer there.
    EXPECT_TRUE(c->BoundaryList.empty());

    std::ifstream frs(folder.File("Results_Mesh.frs"));
    ASSERT_TRUE(frs.good());
    int edges = -1;
    frs >> edges;
    EXPECT_GT(edges, 0);
    int lines = 0;
    double x1, y1, x2, y2;
    // Only complete groups of four numbers are counted, so a cut or surplus edge line makes the
    // count differ from the header.
    while (frs >> x1 >> y1 >> x2 >> y2)
        ++lines;
    EXPECT_EQ(edges, lines);

    std::ifstream mh2(folder.File("Results_Mesh.mh2"));
    ASSERT_TRUE(mh2.good());
    int nodes = -1;
    mh2 >> nodes;
    EXPECT_GT(nodes, 0);
    // The node count is followed by one entry per node, x, y and number, with numbers running from
    // 1 without gaps.
    for (int i = 0; i < nodes; ++i)
    {
        double x, y;
        int number;
        ASSERT_TRUE(static_cast<bool>(mh2 >> x >> y >> number));
        EXPECT_EQ(i + 1, number);
    }
    int zero = -1, three = -1, elements = -1;
    // After the nodes come 0, 3 and the element count, which may be 0 if the front failed before
    // its first triangle.
    mh2 >> zero >> three >> elements;
    EXPECT_EQ(0, zero);
    EXPECT_EQ(3, three);
    EXPECT_GE(elements, 0);
}

TEST(FrontGenerator, ElementLimitGivesMinusOneEmptiesTheOutputAndDumps)
{
    TempFolder folder;
    TestModel m;
    geometries::Square(m);
    m.In.MeshData.SetGridSizeMode(1);
    // On a square of side 1 this size asks for about 1 / (0.433 x 0.0055²) = 76000 elements, well
    // past the highest limit accepted below.
    m.Model.RegionGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(0, 0.0, 0.0, 0.0055, 0.0, 0.0));
    m.PrepareOutput();
    CFEMFrontGenerator generator;
    EXPECT_EQ(-1, generator.Generate(&m.In, &m.Out));
    // The limit is only held to a range, so the check of the dump reads the actual value from this
    // generator.
    EXPECT_GE(generator.ElementLimit, 50000);
    EXPECT_LE(generator.ElementLimit, 51500);
    EXPECT_TRUE(m.Out.NodeList.empty());
    EXPECT_TRUE(m.Out.ElementList.empty());
    EXPECT_TRUE(m.Out.BoundaryList.empty());
    EXPECT_EQ(1u, m.Out.RegionList.size());

    std::ifstream mh2(folder.File("Results_Mesh.mh2"));
    ASSERT_TRUE(mh2.good());
    int nodes = 0;
    mh2 >> nodes;
    std::string line;
    // Reading the count leaves the rest of its line behind, so one more line than there are nodes
    // is skipped: 4 reads for 3 nodes.
    for (int i = 0; i <= nodes; ++i)
        std::getline(mh2, line);
    int zero = -1, three = -1, elements = -1;
    mh2 >> zero >> three >> elements;
    EXPECT_EQ(3, three);
    // The run stops with the first element past the limit, and that element is in the dump: a
    // limit of 50000 leaves 50001.
    EXPECT_EQ(generator.ElementLimit + 1, elements);
    EXPECT_TRUE(std::ifstream(folder.File("Results_Mesh.frs")).good());
}
}  // namespace

namespace
{
// A grid of holes close together: many gap functions in the size table.
void HoleGrid(TestModel& m)
{
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, 4, 4), nullptr, true);
    // Hole i spans i + 0.15 to i + 0.85, so neighbouring holes are 0.3 apart and the outer ones
    // lie 0.15 from the rim.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m.Curve(m.Rectangle(i + 0.15, j + 0.15, i + 0.85, j + 0.85), outer, false);
}

TEST(FrontGenerator, SearchIndexesLeaveTheMeshUnchanged)
{
    TestModel a, b;
    HoleGrid(a);
    HoleGrid(b);
    a.PrepareOutput();
    b.PrepareOutput();
    CFEMFrontGenerator fast, plain;
    // Both switches must be set before Generate. They select how pairs and table rows are searched
    // and may change the time taken, but not the answers.
    plain.IndexedPairs = false;
    plain.SizeTable.IndexedRows = false;
    ASSERT_EQ(1, fast.Generate(&a.In, &a.Out));
    ASSERT_EQ(1, plain.Generate(&b.In, &b.Out));
    ASSERT_TRUE(CheckMesh(a));
    ASSERT_EQ(a.Out.NodeList.size(), b.Out.NodeList.size());
    ASSERT_EQ(a.Out.ElementList.size(), b.Out.ElementList.size());
    for (size_t i = 0; i < a.Out.NodeList.size(); ++i)
    {
        ASSERT_EQ(a.Out.NodeList[i]->GetX(), b.Out.NodeList[i]->GetX()) << i;
        ASSERT_EQ(a.Out.NodeList[i]->GetY(), b.Out.NodeList[i]->GetY()) << i;
    }
}
}  // namespace

namespace
{
// FNV-1a over the node coordinates (their bits) and numbers, then the elements' node
// numbers and region numbers, in list order.
uint64_t MeshChecksum(const CGridmoraOutData& out)
{
    // The start value, the factor and the order of the mix calls are all part of the stored
    // checksums; changing one of them invalidates every expected value below.
    uint64_t h = 1469598103934665603ull;
    // Feeds the eight bytes lowest first, by shifts, so the sum does not depend on the machine's
    // byte order: 0x0102 goes in as 0x02, 0x01 and six zeros. The product wraps modulo 2^64, which
    // is defined for unsigned types.
    auto mix = [&h](uint64_t v) {
        for (int k = 0; k < 8; ++k)
        {
            h ^= (v >> (8 * k)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    // Copies the bit pattern without breaking the aliasing rules. A difference in the last bit, or
    // between 0.0 and -0.0, changes the sum.
    auto bits = [](double d) {
        uint64_t v = 0;
        std::memcpy(&v, &d, sizeof v);
        return v;
    };
    // Mixing in the lengths marks where the nodes end and the elements begin.
    mix(out.NodeList.size());
    for (const CFEMNode* n : out.NodeList)
    {
        mix(bits(n->GetX()));
        mix(bits(n->GetY()));
        mix(static_cast<uint64_t>(n->GetNumber()));
    }
    mix(out.ElementList.size());
    for (const CFEMElement* e : out.ElementList)
    {
        mix(static_cast<uint64_t>(e->Node1->GetNumber()));
        mix(static_cast<uint64_t>(e->Node2->GetNumber()));
        mix(static_cast<uint64_t>(e->Node3->GetNumber()));
        // An element without a region counts as region 0.
        mix(static_cast<uint64_t>(e->Region ? e->Region->GetNumber() : 0));
    }
    return h;
}

void UniformSize(TestModel& m, double h)
{
    // Mode 1 uses the constant h beside the implicit sizes, which mode 2 would drop.
    m.In.MeshData.SetGridSizeMode(1);
    m.Model.RegionGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, h, 0, 0));
}

// The benchmark geometries, smaller.
void BenchSquare(TestModel& m)
{
    m.Curve(m.Rectangle(0, 0, 1, 1), nullptr, true);
    UniformSize(m, 0.03);
}

void BenchCircularHole(TestModel& m)
{
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, 4, 4), nullptr, true);
    m.Curve(m.Circle(2, 2, 0.5), outer, false);
    UniformSize(m, 0.12);
}

void BenchComb(TestModel& m)
{
    std::vector<std::pair<double, double>> xy{{0, 0}, {12, 0}};
    // Runs from right to left to keep the outline counter-clockwise. Step i = 11 adds (12, 5),
    // (11.7, 5), (11.7, 1) and (11, 1), one tooth 0.3 wide on a base of height 1; twelve teeth
    // give 2 + 48 = 50 points.
    for (int i = 11; i >= 0; --i)
    {
        xy.emplace_back(i + 1.0, 5.0);
        xy.emplace_back(i + 0.7, 5.0);
        xy.emplace_back(i + 0.7, 1.0);
        xy.emplace_back(i + 0.0, 1.0);
    }
    m.Curve(m.Polygon(m.Points(xy)), nullptr, true);
}

void BenchEqualEdges(TestModel& m)
{
    // Size 1 on sides of length 32 asks for 128 boundary edges of one length, so a change in how
    // ties between equal edges are broken shows up here.
    m.Curve(m.Rectangle(0, 0, 32, 32), nullptr, true);
    UniformSize(m, 1.0);
    m.Model.BoundaryGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, 1.0, 0, 0));
}
}  // namespace

TEST(FrontGenerator, BenchmarkGeometriesKeepTheirMeshes)
{
    // Checksums of the meshes as first built; a change of the generator's speed must
    // not change a single node or element.
    struct Case
    {
        const char* name;
        void (*build)(TestModel&);
        uint64_t checksum;
    };
    std::vector<Case> cases = {
        {"BenchSquare", BenchSquare, 0x834efdefe463eb38ull},
        {"BenchCircularHole", BenchCircularHole, 0xe4b853cad859e69eull},
        {"HoleGrid", HoleGrid, 0xd1e92f69392b23e6ull},
        {"BenchComb", BenchComb, 0xd2cc8107c8a69484ull},
        {"BenchEqualEdges", BenchEqualEdges, 0x9f525b2511075c78ull},
    };
    const std::map<std::string, uint64_t> known = {
        {"Square", 0xf3630623641bab97ull},
        {"SquareWithSquareHole", 0x6c3a4811b3294ecfull},
        {"SquareWithCircularHole", 0xe629e6cc2ab1b25aull},
        {"TwoRegionsSharingInterface", 0x0eff26e55f9a6556ull},
        {"NestedRegion", 0xed99a77efe5b1f23ull},
        {"TwoTouchingHoles", 0xffa6c556ed40fa5full},
        {"ThinGap", 0xd32fb1c625396a81ull},
        {"LShape", 0x4b042ef82eb3c6d0ull},
        {"DShape", 0xa3f2967beb9f9752ull},
#if defined(_WIN32)
        {"Polygon200", 0x26b5c68d5a25c360ull},   // the C runtime's cos and sin
#else
        {"Polygon200", 0x5dc2cb22467941ccull},
#endif
    };
    // at() throws for a name that is not in the map, so a geometry added to All() needs its
    // checksum above.
    for (const auto& g : geometries::All())
        cases.push_back({g.Name, g.Build, known.at(g.Name)});
    for (const Case& c : cases)
    {
        TestModel m;
        c.build(m);
        if (std::string(c.name) == "Polygon200")
            m.In.MeshData.SetGridSizeMode(2);   // else past the element limit
        // A failed run ends the test here and skips the remaining cases, while a wrong checksum is
        // reported and the loop goes on.
        ASSERT_EQ(1, Generate(m)) << c.name;
        const uint64_t sum = MeshChecksum(m.Out);
        // Printed before the comparison, so the log shows the sum and element count of each meshed
        // case, whether it matches or not.
        std::printf("%s %zu elements: 0x%016llx\n", c.name, m.Out.ElementList.size(),
                    static_cast<unsigned long long>(sum));
        EXPECT_EQ(sum, c.checksum) << c.name;
    }
}
