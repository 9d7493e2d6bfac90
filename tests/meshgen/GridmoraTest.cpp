/*
 * Runs the mesher from input data to finished mesh and checks which helper objects it holds
 * afterwards. The method number in the input selects the generator, CreateGrid fills the prepared
 * output and returns 1 or 0, and a successful front mesh is then smoothed. The accessors for
 * generator, smoother and refiner show which stages ran. Repeated runs must give identical
 * coordinates, which rests on the random sequence checked at the end.
 */
#include "FEMFrontGenerator.h"
#include "FEMGridGenerator.h"
#include "FEMGridRefiner.h"
#include "FEMGridSmoother.h"
#include "FEMNullGenerator.h"
#include "FEMPreGenerator.h"
#include "Gridmora.h"
#include "support/Geometries.h"
#include "support/MeshChecker.h"

#include <gtest/gtest.h>

namespace
{
TEST(Gridmora, MethodZeroMeshesTheModel)
{
    TestModel m;
    geometries::SquareWithCircularHole(m);
    m.PrepareOutput();
    CGridmora mesher(&m.In);
    EXPECT_EQ(1, mesher.CreateGrid(&m.Out));
    // The cast yields null for any other generator type, so this checks the choice made for the
    // method number.
    EXPECT_NE(nullptr, dynamic_cast<CFEMFrontGenerator*>(mesher.GetGenerator()));
    EXPECT_TRUE(CheckMesh(m));
}

TEST(Gridmora, MethodOneReturnsZeroAndLeavesTheOutputAlone)
{
    TestModel m;
    geometries::Square(m);
    m.In.GridmoraMethod = 1;
    m.PrepareOutput();
    CGridmora mesher(&m.In);
    EXPECT_EQ(0, mesher.CreateGrid(&m.Out));
    EXPECT_NE(nullptr, dynamic_cast<CFEMNullGenerator*>(mesher.GetGenerator()));
    EXPECT_TRUE(m.Out.NodeList.empty());
    EXPECT_TRUE(m.Out.BoundaryList.empty());
    EXPECT_EQ(1u, m.Out.RegionList.size());
    // No smoother exists, since there was no mesh to smooth.
    EXPECT_EQ(nullptr, mesher.GetSmoother());
}

TEST(Gridmora, AnyOtherMethodBehavesAsMethodZero)
{
    TestModel a, b;
    geometries::LShape(a);
    geometries::LShape(b);
    a.PrepareOutput();
    b.PrepareOutput();
    b.In.GridmoraMethod = 7;
    CGridmora ma(&a.In), mb(&b.In);
    ASSERT_EQ(1, ma.CreateGrid(&a.Out));
    ASSERT_EQ(1, mb.CreateGrid(&b.Out));
    ASSERT_EQ(a.Out.ElementList.size(), b.Out.ElementList.size());
    for (size_t i = 0; i < a.Out.NodeList.size(); ++i)
    {
        // Coordinates are compared exactly: method 7 has to take the same path as method 0, not
        // merely give a similar mesh.
        EXPECT_EQ(a.Out.NodeList[i]->GetX(), b.Out.NodeList[i]->GetX());
        EXPECT_EQ(a.Out.NodeList[i]->GetY(), b.Out.NodeList[i]->GetY());
    }
}

TEST(Gridmora, EveryCreateGridStartsTheSameRandomSequence)
{
    TestModel m;
    geometries::SquareWithSquareHole(m);
    m.PrepareOutput();
    CGridmora mesher(&m.In);
    ASSERT_EQ(1, mesher.CreateGrid(&m.Out));
    const CFEMGridGenerator* first = mesher.GetGenerator();
    std::vector<std::pair<double, double>> before;
    for (CFEMNode* n : m.Out.NodeList)
        before.emplace_back(n->GetX(), n->GetY());
    // The static cast relies on the method being left at its default, which selects the front
    // generator.
    const int limit = static_cast<CFEMFrontGenerator*>(mesher.GetGenerator())->ElementLimit;
    // The output is emptied and prepared again, so the second run starts from the same state as
    // the first. Only what the mesher itself carries over could then make the results differ.
    m.ClearOutput();
    m.PrepareOutput();
    ASSERT_EQ(1, mesher.CreateGrid(&m.Out));
    EXPECT_NE(nullptr, mesher.GetGenerator());
    (void)first;
    // An element limit that grew or shrank from one run to the next would show up here.
    EXPECT_EQ(limit, static_cast<CFEMFrontGenerator*>(mesher.GetGenerator())->ElementLimit);
    ASSERT_EQ(before.size(), m.Out.NodeList.size());
    for (size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_EQ(before[i].first, m.Out.NodeList[i]->GetX());
        EXPECT_EQ(before[i].second, m.Out.NodeList[i]->GetY());
    }
    EXPECT_TRUE(CheckMesh(m));
}

TEST(Gridmora, CompleteMeshIsSmoothedAndFailuresAreNot)
{
    TestModel m;
    geometries::Square(m);
    m.PrepareOutput();
    CGridmora mesher(&m.In);
    ASSERT_EQ(1, mesher.CreateGrid(&m.Out));
    EXPECT_NE(nullptr, mesher.GetSmoother());
    EXPECT_TRUE(CheckMesh(m));

    // Clockwise directions: the front cannot be closed.
    TestModel bad;
    CFEMCurve* c = bad.Curve(bad.Rectangle(0, 0, 1, 1), nullptr, true);
    // Swaps 0 and 1 in every entry, reversing each segment's direction while their order in the
    // curve stays the same.
    for (int& d : c->DirectionList)
        d = 1 - d;
    bad.PrepareOutput();
    CGridmora failing(&bad.In);
    EXPECT_EQ(0, failing.CreateGrid(&bad.Out));
    // A smoother is present only after a complete mesh, so a failed run leaves none.
    EXPECT_EQ(nullptr, failing.GetSmoother());
}

TEST(Gridmora, MethodTwoRunsThePreMeshUnsmoothed)
{
    TestModel m;
    geometries::Square(m);
    m.In.GridmoraMethod = 2;
    m.PrepareOutput();
    CGridmora mesher(&m.In);
    mesher.CreateGrid(&m.Out);
    // The return value is left unchecked; the test is about the generator chosen and the absence
    // of smoothing.
    EXPECT_NE(nullptr, dynamic_cast<CFEMPreGenerator*>(mesher.GetGenerator()));
    EXPECT_EQ(nullptr, mesher.GetSmoother());
}

TEST(Gridmora, RefinerSurvivesTheNextCreateGrid)
{
    TestModel m;
    geometries::Square(m);
    m.PrepareOutput();
    CGridmora mesher(&m.In);
    ASSERT_EQ(1, mesher.CreateGrid(&m.Out));
    mesher.RefineGrid(&m.Out);
    CFEMGridRefiner* refiner = mesher.GetRefiner();
    EXPECT_NE(nullptr, refiner);
    EXPECT_NE(nullptr, mesher.GetSmoother());
    m.ClearOutput();
    m.PrepareOutput();
    ASSERT_EQ(1, mesher.CreateGrid(&m.Out));
    // The same refiner object is still held, so a pointer obtained before a further CreateGrid
    // remains usable.
    EXPECT_EQ(refiner, mesher.GetRefiner());
}

TEST(Gridmora, InstanceWithoutOperationsDeletesNothing)
{
    CGridmoraInData in;
    CGridmora mesher(&in);
    EXPECT_EQ(nullptr, mesher.GetGenerator());
    EXPECT_EQ(nullptr, mesher.GetSmoother());
    EXPECT_EQ(nullptr, mesher.GetRefiner());
    // Must return quietly although no mesh was ever created. The mesher is then destroyed with all
    // three helpers null, so reaching the end is part of the test.
    mesher.GridQualityEnhance();
}

TEST(Gridmora, NullOutputGivesZero)
{
    CGridmoraInData in;
    CGridmora mesher(&in);
    // A null output is reported as failure through the return value and must not be dereferenced.
    EXPECT_EQ(0, mesher.CreateGrid(nullptr));
}

TEST(RandomSequence, FifteenBitRangeFromAFixedSeed)
{
    // Two default-constructed generators start from the same seed and must stay in step for all
    // 10000 draws.
    CFEMRandom a, b;
    // Started at opposite ends of the range, so the first draw already replaces both unless it is
    // itself an end value.
    int low = 32767, high = 0;
    for (int i = 0; i < 10000; ++i)
    {
        const int v = a.Next();
        ASSERT_EQ(v, b.Next());
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 32767);
    // Bounds alone would accept a constant sequence; the spread shows that nearly the whole range
    // is used.
    EXPECT_GT(high - low, 30000);
    // The classic sequence from seed 1.
    CFEMRandom c;
    // Fixed values catch a change of formula or seed, which comparing a with b cannot, since both
    // would change together.
    EXPECT_EQ(16838, c.Next());
    EXPECT_EQ(5758, c.Next());
    EXPECT_EQ(10113, c.Next());
}
}  // namespace
