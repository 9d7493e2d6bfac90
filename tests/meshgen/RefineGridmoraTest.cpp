// The refinement operations of the mesher: the refiner followed by the smoother.

#include "FEMBoundary.h"
#include "FEMCancelProbe.h"
#include "FEMCancelScope.h"
#include "FEMCancelled.h"
#include "FEMGridRefiner.h"
#include "FEMGridSmoother.h"
#include "Gridmora.h"
#include "support/Geometries.h"
#include "support/MeshChecker.h"
#include "support/RefineSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace refinetest;

namespace
{
// The mesher's input: the square with a circular hole.
CGridmoraInData* SquareWithHole(TestModel& m)
{
    geometries::SquareWithCircularHole(m);
    m.PrepareOutput();
    return &m.In;
}
} // namespace

TEST(GridmoraRefinement, EachRefinementMakesNewWorkersAndSmooths)
{
    TempFolder folder;
    TestModel m;
    CGridmora mesher(SquareWithHole(m));
    ASSERT_EQ(mesher.CreateGrid(&m.Out), 1);
    ASSERT_TRUE(CheckMesh(m));
    const size_t meshed = m.Out.ElementList.size();

    mesher.RefineGrid(&m.Out);
    ASSERT_NE(mesher.GetRefiner(), nullptr);
    ASSERT_NE(mesher.GetSmoother(), nullptr);
    EXPECT_EQ(mesher.GetSmoother()->SmoothingPasses, 5);
    // Four children each, less two for every interior node of three triangles merged away.
    EXPECT_LE(m.Out.ElementList.size(), 4 * meshed);
    EXPECT_GT(m.Out.ElementList.size(), 3 * meshed);
    SortBoundaryNodes(m.Out);
    EXPECT_TRUE(CheckMesh(m));

    std::vector<int> list;
    for (int i = 1; i <= static_cast<int>(m.Out.ElementList.size()); i += 17)
        list.push_back(i);
    mesher.RefineSelectedElements(0, &list, &m.Out);
    EXPECT_EQ(mesher.GetSmoother()->SmoothingPasses, 5);
    SortBoundaryNodes(m.Out);
    EXPECT_TRUE(CheckMesh(m));

    std::vector<int> levels, elements;
    for (int i = 1; i <= static_cast<int>(m.Out.ElementList.size()); i += 23)
    {
        elements.push_back(i);
        levels.push_back(i % 4 + 1);
    }
    mesher.RefineSelectedElements(&levels, &elements, &m.Out);
    EXPECT_EQ(mesher.GetSmoother()->SmoothingPasses, 1);
    SortBoundaryNodes(m.Out);
    EXPECT_TRUE(CheckMesh(m));
}

TEST(GridmoraRefinement, PreMeshOfTheSquareThroughTheMesher)
{
    TempFolder folder;
    TestModel m;
    geometries::Square(m);
    m.In.GridmoraMethod = 2;
    CGridmora mesher(&m.In);
    EXPECT_EQ(mesher.CreateGrid(&m.Out), 1);
    EXPECT_EQ(m.Out.NodeList.size(), 8u);
    EXPECT_EQ(m.Out.ElementList.size(), 6u);
    EXPECT_EQ(mesher.GetSmoother(), nullptr);
    // Refining the pre-mesh: 8 + 13 edges' midpoints, 24 triangles before smoothing.
    mesher.RefineGrid(&m.Out);
    EXPECT_EQ(m.Out.NodeList.size(), 8u + 13u);
    EXPECT_EQ(m.Out.ElementList.size(), 24u);
    SortBoundaryNodes(m.Out);
    EXPECT_TRUE(CheckMesh(m));
    m.Out.ClearData();  // the pre-mesh made its own region
}

namespace
{
// A probe that says stop from its n-th question on.
class StopAt : public CFEMCancelProbe
{
public:
    explicit StopAt(int n) : m_n(n) {}
    bool IsCancelled() override { return ++asked >= m_n; }
    int asked = 0;

private:
    int m_n;
};
} // namespace

TEST(GridmoraRefinement, ACancelInsideARefinementLeavesTheMeshItWasGiven)
{
    TempFolder folder;
    TestModel m;
    CGridmora mesher(SquareWithHole(m));
    ASSERT_EQ(mesher.CreateGrid(&m.Out), 1);
    const std::vector<CFEMNode*> nodes = m.Out.NodeList;
    const std::vector<CFEMElement*> elements = m.Out.ElementList;
    std::vector<std::vector<CFEMNode*>> boundaryNodes;
    for (CFEMBoundary* b : m.Out.BoundaryList)
        boundaryNodes.push_back(b->NodeList);
    // Refinement by levels asks before each cycle and every 1024 elements inside one; the
    // first question of each kind stops it.
    std::vector<int> levels(elements.size(), 4), numbers;
    for (size_t i = 0; i < elements.size(); ++i)
        numbers.push_back(static_cast<int>(i) + 1);
    for (int n : {1, 2, 3})
    {
        SCOPED_TRACE(n);
        StopAt probe(n);
        CFEMCancelScope scope(&probe);
        EXPECT_THROW(mesher.RefineSelectedElements(&levels, &numbers, &m.Out), CFEMCancelled);
        EXPECT_EQ(probe.asked, n);
        EXPECT_EQ(nodes, m.Out.NodeList);
        EXPECT_EQ(elements, m.Out.ElementList);
        for (size_t i = 0; i < boundaryNodes.size(); ++i)
            EXPECT_EQ(boundaryNodes[i], m.Out.BoundaryList[i]->NodeList);
    }
    EXPECT_TRUE(CheckMesh(m));
}
