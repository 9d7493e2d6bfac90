#include "AddressSpaceLimit.h"
#include "FEMFrontGenerator.h"
#include "FEMGridSizeFunction.h"
#include "Gridmora.h"
#include "support/Geometries.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>


namespace
{
void SetUpSizes(TestModel& m, CFEMFrontGenerator& g)
{
    m.PrepareOutput();
    g.BuildRegionGroups(&m.In);
    g.PrepareBoundaries(&m.In, &m.Out);
}

// The size a boundary row gives when every function of a region row is copied onto the
// segments of that region's curve and of its holes' curves.
double CopiedSize(CFEMGridSizeTable& t, const std::vector<unsigned>& regionRows, double x, double y, unsigned row)
{
    double h = -1.0;
    auto pass = [&](const std::vector<CFEMGridSizeFunction*>& functions) {
        for (CFEMGridSizeFunction* f : functions)
            f->GetSizeValue(x, y, h);
    };
    if (row < t.BoundaryFunctions.size())
        pass(t.BoundaryFunctions[row]);
    for (unsigned r : regionRows)
        if (r < t.RegionFunctions.size())
            pass(t.RegionFunctions[r]);
    if (!t.BoundaryFunctions.empty())
        pass(t.BoundaryFunctions[0]);
    return h;
}

// Meshes n holes and tells the mesher's result; out of memory is -3.
int MeshHoles(int n)
{
    TestModel m;
    geometries::ManyHoles(m, n);
    m.PrepareOutput();
    try
    {
        CGridmora mesher(&m.In);
        return mesher.CreateGrid(&m.Out);
    }
    catch (const std::bad_alloc&)
    {
        return -3;
    }
}
}  // namespace

TEST(ManyHoles, EveryBoundaryOfARegionGetsTheRegionsSizes)
{
    TestModel m;
    geometries::ManyHoles(m, 9);
    CFEMFrontGenerator g;
    SetUpSizes(m, g);
    // The outer curve's row: its own size and one per hole, for the holes' sides too.
    ASSERT_EQ(10, g.SizeTable.GetRegionRowSize(1));
    int checked = 0;
    for (CFEMCurve* c : m.Model.CurveList)
    {
        std::vector<unsigned> rows{static_cast<unsigned>(c->GetNumber())};
        if (c->Parent)
            rows.push_back(static_cast<unsigned>(c->Parent->GetNumber()));
        for (CFEMSegment* s : c->SegmentList)
        {
            const unsigned row = static_cast<unsigned>(s->GetNumber());
            // A hole's side refers to its own curve's row and to the region's, the outer
            // side to the region's only; no function is copied onto it.
            EXPECT_EQ(c->Parent ? 2 : 1, g.SizeTable.GetBoundaryLinkCount(row)) << "segment " << row;
            for (double t : {0.0, 0.3, 0.5, 1.0})
            {
                double x = s->GetStartPoint()->GetX() + t * (s->GetEndPoint()->GetX() - s->GetStartPoint()->GetX());
                double y = s->GetStartPoint()->GetY() + t * (s->GetEndPoint()->GetY() - s->GetStartPoint()->GetY());
                const double expected = CopiedSize(g.SizeTable, rows, x, y, row);
                EXPECT_EQ(expected, g.SizeTable.GetBoundarySize(x, y, row, -1.0)) << "segment " << row;
                ++checked;
            }
        }
    }
    EXPECT_EQ(40 * 4, checked);
}

TEST(ManyHoles, SizeFunctionsGrowWithTheModelNotItsSquare)
{
    std::vector<size_t> counts;
    for (int n : {100, 400})
    {
        TestModel m;
        geometries::ManyHoles(m, n);
        CFEMFrontGenerator g;
        SetUpSizes(m, g);
        counts.push_back(g.SizeTable.GetFunctionCount());
        EXPECT_LT(g.SizeTable.GetFunctionCount(), static_cast<size_t>(20 * m.Model.SegmentList.size())) << n;
    }
    // Four times the holes: about four times the functions (sixteen when copied per segment).
    EXPECT_LT(counts[1], 5 * counts[0]);
}

#if defined(_WIN32)
// The 32-bit address space is the bound.
TEST(ManyHoles, FiveThousandHolesAreMeshedWithinTheAddressSpace)
{
    const int result = MeshHoles(5000);
    EXPECT_TRUE(result == 1 || result == -1) << result;
}
#elif defined(__SANITIZE_ADDRESS__)
// The sanitizer's shadow memory does not fit an address-space limit: unbounded here.
TEST(ManyHoles, FiveThousandHolesAreMeshed)
{
    const int result = MeshHoles(5000);
    EXPECT_TRUE(result == 1 || result == -1) << result;
}
#else
TEST(ManyHoles, FiveThousandHolesAreMeshedWithinHalfAGigabyte)
{
    EXPECT_EXIT(
        {
            if (!LimitAddressSpace(512ul << 20))
                std::exit(2);
            const int result = MeshHoles(5000);
            std::exit(result == 1 || result == -1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif
