// Large models through the public classes: copying a model of n segments into a
// problem (CSoltrane::CreateNewProblem), its preview mesh (PrecreateMesh), analysing an
// n-segment polygon and a grid of crossing lines that splits into about n segments
// (CFEMGeometryAnalyser), and
// meshing an n-segment circle (CGridmora), and a solve of the n-gon as the document runs one
// (a new problem, mesh, task, solve), with the mesh builds it made. Prints the time of each
// step.
// Usage: LargeModelBench [full] [n ...] (default 1000 10000 100000); full: the crossing
// searches of the mesher's front walk every subtree the trial box overlaps and the preview
// takes every node of each ring, for comparison.

#include "FEMCurve.h"
#include "FEMFront.h"
#include "FEMFrontEdgeTree.h"
#include "FEMGeometryAnalyser.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegmentLine.h"
#include "FEMMeshExportData.h"
#include "Gridmora.h"
#include "GridmoraInData.h"
#include "GridmoraOutData.h"
#include "Soltrane.h"
#include "FEMSolverProgressData.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
double Seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A regular n-gon of radius 1 as points and lines; with a curve and region when asked.
void Polygon(CFEMInputData& model, int n, bool withCurve)
{
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < n; ++i)
        model.NodeList.push_back(
            new CFEMNodeHelper(i + 1, std::cos(2 * pi * i / n), std::sin(2 * pi * i / n)));
    for (int i = 0; i < n; ++i)
        model.SegmentList.push_back(new CFEMSegmentLine(i + 1, model.NodeList[static_cast<size_t>(i)],
                                                        model.NodeList[static_cast<size_t>((i + 1) % n)]));
    if (!withCurve)
        return;
    CFEMRegion* region = new CFEMRegion(1, 1.0, 1.0, 0, 0, 0, 0, 0);
    model.RegionList.push_back(region);
    CFEMCurve* curve = new CFEMCurve(region, nullptr, 1);
    curve->AddSegments(model.SegmentList, std::vector<int>(model.SegmentList.size(), 0));
    model.CurveList.push_back(curve);
}

// About n points: n / 4 - 1 small square holes, one in each unit cell of a square region.
void Holes(CFEMInputData& model, int n)
{
    const int holes = std::max(1, n / 4 - 1);
    const int k = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(holes))));
    auto square = [&](double x0, double y0, double side, CFEMCurve* parent) {
        const double xy[4][2] = {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
        const size_t first = model.NodeList.size();
        for (const auto& p : xy)
            model.NodeList.push_back(new CFEMNodeHelper(static_cast<int>(model.NodeList.size()) + 1, p[0], p[1]));
        const int number = static_cast<int>(model.CurveList.size()) + 1;
        CFEMRegion* region = nullptr;
        if (!parent)
        {
            region = new CFEMRegion(number, 1.0, 1.0, 0, 0, 0, 0, 0);
            model.RegionList.push_back(region);
        }
        CFEMCurve* curve = new CFEMCurve(region, parent, number);
        for (size_t i = 0; i < 4; ++i)
        {
            model.SegmentList.push_back(new CFEMSegmentLine(static_cast<int>(model.SegmentList.size()) + 1,
                                                            model.NodeList[first + i],
                                                            model.NodeList[first + (i + 1) % 4]));
            curve->AddSegment(model.SegmentList.back(), 0);
        }
        model.CurveList.push_back(curve);
        return curve;
    };
    CFEMCurve* outer = square(0, 0, k, nullptr);
    for (int i = 0; i < holes; ++i)
        square(i % k + 0.4, i / k + 0.4, 0.2, outer);
}

// k horizontal and k vertical lines across [0, k + 1]^2, each on points of its own,
// k chosen so that the split drawing has about n segments (2 k (k + 1)).
void CrossingLines(CFEMInputData& model, int n)
{
    const int k = std::max(1, static_cast<int>(std::sqrt(n / 2.0)));
    auto line = [&](double x0, double y0, double x1, double y1) {
        const int a = static_cast<int>(model.NodeList.size()) + 1;
        model.NodeList.push_back(new CFEMNodeHelper(a, x0, y0));
        model.NodeList.push_back(new CFEMNodeHelper(a + 1, x1, y1));
        model.SegmentList.push_back(new CFEMSegmentLine(static_cast<int>(model.SegmentList.size()) + 1,
                                                        model.NodeList[static_cast<size_t>(a - 1)],
                                                        model.NodeList[static_cast<size_t>(a)]));
    };
    for (int i = 0; i <= k + 1; i += k + 1)
    {
        line(0, i, k + 1, i);
        line(i, 0, i, k + 1);
    }
    for (int i = 1; i <= k; ++i)
    {
        line(0, i, k + 1, i);
        line(i, 0, i, k + 1);
    }
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
    {
        if (std::string(argv[i]) == "full")
        {
            CFEMFrontEdgeTree::SetCrossingPruning(false);
            CFEMFront::SetRingPruning(false);
        }
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {1000, 10000, 100000};
    std::printf("%10s %12s %12s %12s %12s %12s %12s %12s %12s %7s\n", "n", "copy s", "preview s", "holes s",
                "analyse s", "lines s", "mesh s", "elements", "solve s", "builds");
    for (int n : sizes)
    {
        CFEMInputData model;
        Polygon(model, n, true);
        CSoltrane facade;
        const double copy = Seconds([&] { facade.CreateNewProblem(&model); });
        CFEMMeshExportData preview;
        int previewResult = 0;
        const double previewTime = Seconds([&] { previewResult = facade.PrecreateMesh(&model, &preview); });

        CFEMInputData holes;
        Holes(holes, n);
        CFEMMeshExportData holesPreview;
        int holesResult = 0;
        const double holesTime = Seconds([&] { holesResult = facade.PrecreateMesh(&holes, &holesPreview); });

        CFEMInputData drawing;
        Polygon(drawing, n, false);
        CFEMGeometryAnalyser analyser;
        const double analyse = Seconds([&] { analyser.AnalyseGeometry(&drawing); });

        CFEMInputData grid;
        CrossingLines(grid, n);
        CFEMGeometryAnalyser gridAnalyser;
        const double lines = Seconds([&] { gridAnalyser.AnalyseGeometry(&grid); });

        CGridmoraInData in;
        in.GridmoraMethod = 0;
        in.NodeList = &model.NodeList;
        in.SegmentList = &model.SegmentList;
        in.CurveList = &model.CurveList;
        in.RegionGridSizeList = &model.RegionGridSizeList;
        in.BoundaryGridSizeList = &model.BoundaryGridSizeList;
        in.MeshData = model.MeshData;
        CGridmoraOutData out;
        out.RegionList = model.RegionList;
        int result = 0;
        const double mesh = Seconds([&] {
            CGridmora mesher(&in);
            result = mesher.CreateGrid(&out);
        });
        const size_t elements = out.ElementList.size();
        out.RegionList.clear();
        out.ClearData();
        for (CFEMCurve* c : model.CurveList)
            c->BoundaryList.clear();

        const long buildsBefore = CGridmora::GetGridCount(0);
        int meshResult = 0;
        const double solve = Seconds([&] {
            facade.CreateNewProblem(&model);
            facade.DeleteTask();
            meshResult = facade.CreateMesh(0);
            if (meshResult > 0 && facade.AddNewTask(0) > 0)
            {
                CFEMSolverProgressData progress;
                facade.SolveTask(&progress);
            }
        });
        const long builds = CGridmora::GetGridCount(0) - buildsBefore;
        std::printf("%10d %12.3f %12.3f %12.3f %12.3f %12.3f %12.3f %12zu %12.3f %7ld (mesher %d, previews %d: %zu, "
                    "%d: %zu elements, solve's mesh %d)\n",
                    n, copy, previewTime, holesTime, analyse, lines, mesh, elements, solve, builds,
                    result, previewResult, preview.m_Elements.size(), holesResult, holesPreview.m_Elements.size(),
                    meshResult);
        std::fflush(stdout);
    }
    return 0;
}
