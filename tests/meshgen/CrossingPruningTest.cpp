#include "FEMFront.h"
#include "FEMFrontEdgeTree.h"
#include "Gridmora.h"
#include "support/Geometries.h"
#include "support/TestModel.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
struct MeshRun
{
    int Result = 0;
    std::vector<double> Corners;   // x, y of each element's three nodes, in element order
};

MeshRun Mesh(const std::function<void(TestModel&)>& build, int method, bool pruning, bool ringPruning = true)
{
    CFEMFrontEdgeTree::SetCrossingPruning(pruning);
    CFEMFront::SetRingPruning(ringPruning);
    TestModel m;
    build(m);
    m.In.GridmoraMethod = method;
    m.PrepareOutput();
    MeshRun run;
    {
        CGridmora mesher(&m.In);
        run.Result = mesher.CreateGrid(&m.Out);
    }
    CFEMFrontEdgeTree::SetCrossingPruning(true);
    CFEMFront::SetRingPruning(true);
    for (CFEMElement* e : m.Out.ElementList)
        for (CFEMNode* n : {e->Node1, e->Node2, e->Node3})
        {
            run.Corners.push_back(n->GetX());
            run.Corners.push_back(n->GetY());
        }
    return run;
}

void Polygon(TestModel& m, int n)
{
    std::vector<std::pair<double, double>> xy;
    for (int i = 0; i < n; ++i)
    {
        const double a = 2.0 * 3.14159265358979323846 * i / n;
        xy.emplace_back(std::cos(a), std::sin(a));
    }
    m.Curve(m.Polygon(m.Points(xy)), nullptr, true);
}
// Small holes far from the origin: the rounding of the coordinates matters.
void FarHoles(TestModel& m)
{
    const double x0 = 1e6, y0 = -2e6;
    CFEMCurve* outer = m.Curve(m.Rectangle(x0, y0, x0 + 4, y0 + 4), nullptr, true);
    for (int i = 0; i < 16; ++i)
    {
        const double x = x0 + i % 4 + 0.4, y = y0 + i / 4 + 0.4;
        m.Curve(m.Rectangle(x, y, x + 0.2, y + 0.2), outer, false);
    }
}
}  // namespace

// Skipping the subtrees that a trial edge cannot meet changes no answer of the crossing
// searches: the mesh and the preview mesh are the same element for element.
TEST(CrossingPruning, MeshesAreTheSameAsWithTheFullWalk)
{
    std::vector<std::pair<std::string, std::function<void(TestModel&)>>> cases;
    for (const auto& g : geometries::All())
        cases.emplace_back(g.Name, [g](TestModel& m) {
            g.Build(m);
            if (std::string(g.Name) == "Polygon200")
                m.In.MeshData.SetGridSizeMode(2);   // else past the element limit
        });
    cases.emplace_back("ManyHoles100", [](TestModel& m) { geometries::ManyHoles(m, 100); });
    cases.emplace_back("Polygon3000", [](TestModel& m) { Polygon(m, 3000); });
    cases.emplace_back("FarHoles", FarHoles);
    for (const auto& c : cases)
        for (int method : {0, 2})
        {
            if (c.first == "Polygon3000" && method == 0)
                continue;   // past the element limit
            const MeshRun full = Mesh(c.second, method, false);
            const MeshRun pruned = Mesh(c.second, method, true);
            EXPECT_EQ(full.Result, pruned.Result) << c.first << " method " << method;
            EXPECT_EQ(1, pruned.Result) << c.first << " method " << method;
            EXPECT_EQ(full.Corners, pruned.Corners) << c.first << " method " << method;
        }
}

// The preview's search for a closing node skips what cannot beat the node it has found; the
// preview is the same element for element as with every node of each ring, and as with the
// whole walk of the crossing searches as well. Failing previews fail the same way. A preview
// that closed while every edge kept nodes 1e-6 off its line is the same with the distance
// that shrinks with short edges.
TEST(RingPruning, PreviewsAreTheSameAsWithWholeRings)
{
    TempFolder folder;   // failing previews write their dumps
    std::vector<std::pair<std::string, std::function<void(TestModel&)>>> cases;
    for (const auto& g : geometries::All())
        cases.emplace_back(g.Name, g.Build);
    cases.emplace_back("FarHoles", FarHoles);
    for (int n : {100, 2500})
        cases.emplace_back("ManyHoles" + std::to_string(n), [n](TestModel& m) { geometries::ManyHoles(m, n); });
    for (int n : {3, 7, 1000, 3000, 5000, 12000})
        cases.emplace_back("Polygon" + std::to_string(n), [n](TestModel& m) { Polygon(m, n); });
    // A ring with many nodes at one distance and angle: a square lattice of holes.
    cases.emplace_back("Lattice", [](TestModel& m) {
        CFEMCurve* outer = m.Curve(m.Rectangle(-5, -5, 5, 5), nullptr, true);
        for (int i = -4; i <= 4; i += 2)
            for (int j = -4; j <= 4; j += 2)
                m.Curve(m.Rectangle(i - 0.25, j - 0.25, i + 0.25, j + 0.25), outer, false);
    });
    for (const auto& c : cases)
    {
        CFEMFront::SetRelativeOffLine(false);
        const MeshRun fixed = Mesh(c.second, 2, true, true);
        CFEMFront::SetRelativeOffLine(true);
        if (fixed.Result == 1)
        {
            EXPECT_EQ(fixed.Corners, Mesh(c.second, 2, true, true).Corners) << c.first << " closed before";
        }
        const MeshRun whole = Mesh(c.second, 2, false, false);
        const MeshRun pruned = Mesh(c.second, 2, true, true);
        EXPECT_EQ(whole.Result, pruned.Result) << c.first;
        EXPECT_EQ(whole.Corners, pruned.Corners) << c.first;
        EXPECT_FALSE(pruned.Corners.empty()) << c.first;
    }
}
