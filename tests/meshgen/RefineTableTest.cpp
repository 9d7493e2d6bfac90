// Every refinement kind, followed by the smoothing the mesher runs after it, on the table of
// test geometries meshed by the advancing front.

#include "FEMGridRefiner.h"
#include "FEMGridSmoother.h"
#include "support/Geometries.h"
#include "support/MeshChecker.h"
#include "support/RefineSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace refinetest;

namespace
{
enum Kind
{
    Uniform,
    Marked,
    Adaptive
};

const char* const kKindNames[] = {"Uniform", "Marked", "Adaptive"};

void RunKind(Kind kind, CGridmoraOutData& out)
{
    CFEMGridRefiner refiner;
    const int E = static_cast<int>(out.ElementList.size());
    if (kind == Uniform)
        refiner.RefineGrid(&out);
    else if (kind == Marked)
    {
        std::vector<int> list;
        for (int i = 1; i <= E; i += 3)
            list.push_back(i);
        refiner.RefineSelectedElements(0, &list, &out);
    }
    else
    {
        std::vector<int> levels, elements;
        for (int i = 1; i <= E; ++i)
        {
            elements.push_back(i);
            levels.push_back(i % 4 == 1 ? (i / 4) % 5 + 1 : 0);
        }
        refiner.RefineSelectedElements(&levels, &elements, &out);
    }
}

class RefineTable : public ::testing::TestWithParam<std::tuple<size_t, int>>
{
};
}  // namespace

TEST_P(RefineTable, MeshStaysValidThroughRefinementAndSmoothing)
{
    const auto& entry = geometries::All()[std::get<0>(GetParam())];
    const Kind kind = static_cast<Kind>(std::get<1>(GetParam()));
    TempFolder folder;  // a failing generator leaves its dumps here
    TestModel m;
    entry.Build(m);
    // The implicit sizes of a 200-gon ask for more elements than the limit; mode 2 drops them.
    if (std::string(entry.Name) == "Polygon200")
        m.In.MeshData.SetGridSizeMode(2);
    ASSERT_EQ(FrontMesh(m), 1);
    ASSERT_TRUE(CheckMesh(m));
    const size_t elements = m.Out.ElementList.size();

    RunKind(kind, m.Out);
    if (kind == Uniform)
        EXPECT_EQ(m.Out.ElementList.size(), 4 * elements);
    else
        EXPECT_GT(m.Out.ElementList.size(), elements);
    SortBoundaryNodes(m.Out);
    ASSERT_TRUE(CheckMesh(m)) << "after refinement";

    // Boundary nodes, by object: the smoother must leave every one where it is.
    std::map<const CFEMNode*, std::pair<double, double>> boundary;
    for (CFEMNode* n : m.Out.NodeList)
        if (!n->BoundaryList.empty())
            boundary[n] = {n->GetX(), n->GetY()};
    CFEMGridSmoother smoother;
    if (kind == Adaptive)
        smoother.SmoothingPasses = 1;
    smoother.Run(&m.Out);
    ASSERT_TRUE(CheckMesh(m)) << "after smoothing";
    size_t kept = 0;
    for (CFEMNode* n : m.Out.NodeList)
    {
        auto it = boundary.find(n);
        if (it == boundary.end())
            continue;
        ++kept;
        EXPECT_EQ(n->GetX(), it->second.first);
        EXPECT_EQ(n->GetY(), it->second.second);
    }
    EXPECT_EQ(kept, boundary.size());

    // A second refinement of the smoothed mesh.
    RunKind(kind, m.Out);
    SortBoundaryNodes(m.Out);
    EXPECT_TRUE(CheckMesh(m)) << "after the second refinement";
}

INSTANTIATE_TEST_SUITE_P(Geometries, RefineTable,
                         ::testing::Combine(::testing::Range<size_t>(0, geometries::All().size()),
                                            ::testing::Values(0, 1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, int>>& info) {
                             return std::string(geometries::All()[std::get<0>(info.param)].Name) + "_" +
                                    kKindNames[std::get<1>(info.param)];
                         });
