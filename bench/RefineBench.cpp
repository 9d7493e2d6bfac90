// Uniform refinement of an advancing-front mesh, pass after pass, until the mesh holds at
// least the target number of elements; prints per pass: elements, nodes, refinement seconds,
// new elements per second, heap after the pass and the peak during it, then the smoothing
// that the mesher runs after each refinement (seconds, worst angle, mean radius ratio).
// A last line gives one marked refinement (every tenth element) of the largest mesh.
//
// Usage: RefineBench [target-elements] [nosmooth]

#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMFrontGenerator.h"
#include "FEMGridRefiner.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "FEMGridSmoother.h"
#include "FEMInputData.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "GridmoraInData.h"
#include "GridmoraOutData.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "HeapAccounting.h"

namespace
{
double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double MB(long long bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double Angle(const CFEMNode* at, const CFEMNode* p, const CFEMNode* q)
{
    // Takes the angle from cross and dot product, in radians from 0 to pi. This needs no side
    // lengths and no clamping and stays accurate for very flat triangles, where acos loses digits.
    // Arms (1, 0) and (0, 1) give atan2(1, 0), a right angle.
    const double ux = p->GetX() - at->GetX(), uy = p->GetY() - at->GetY();
    const double vx = q->GetX() - at->GetX(), vy = q->GetY() - at->GetY();
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
}

void Quality(const CGridmoraOutData& out, double& minAngle, double& meanRatio)
{
    // For an empty mesh this value stays, and the mean is set to 0 instead of dividing by zero.
    minAngle = 180.0;
    double sum = 0.0;
    for (const CFEMElement* e : out.ElementList)
    {
        const CFEMNode* n[3] = {e->Node1, e->Node2, e->Node3};
        for (int k = 0; k < 3; ++k)
            minAngle = std::min(minAngle, Angle(n[k], n[(k + 1) % 3], n[(k + 2) % 3]) * 180.0 / 3.14159265358979323846);
        const double a = std::hypot(n[1]->GetX() - n[2]->GetX(), n[1]->GetY() - n[2]->GetY());
        const double b = std::hypot(n[0]->GetX() - n[2]->GetX(), n[0]->GetY() - n[2]->GetY());
        const double c = std::hypot(n[0]->GetX() - n[1]->GetX(), n[0]->GetY() - n[1]->GetY());
        const double area = 0.5 * e->GetDoubleSquare();
        // Twice the inscribed radius (area over half the perimeter) divided by the circumscribed
        // one, so an equilateral triangle gives 1. A right triangle with legs of 1 has radii of
        // about 0.293 and 0.707, which gives 0.828.
        sum += 2.0 * (area / (0.5 * (a + b + c))) / (a * b * c / (4.0 * area));
    }
    meanRatio = out.ElementList.empty() ? 0.0 : sum / static_cast<double>(out.ElementList.size());
}
}  // namespace

int main(int argc, char** argv)
{
    const long long target = argc > 1 ? std::atoll(argv[1]) : 2000000;
    // Smoothing is left out only when the second argument is exactly this word, so a target has to
    // be given before it.
    const bool smooth = !(argc > 2 && std::strcmp(argv[2], "nosmooth") == 0);

    // A 4 x 4 square with a circular hole of radius 0.5.
    CFEMInputData model;
    auto point = [&](double x, double y) {
        model.NodeList.push_back(new CFEMNodeHelper(static_cast<int>(model.NodeList.size()) + 1, x, y));
        return model.NodeList.back();
    };
    auto add = [&](CFEMSegment* s) {
        model.SegmentList.push_back(s);
        return s;
    };
    // The number the next segment will get. It is read while the constructor's arguments are
    // evaluated, before add appends the segment, so the numbers run 1, 2, 3 without gaps.
    auto number = [&]() { return static_cast<int>(model.SegmentList.size()) + 1; };
    CFEMNodeHelper* p[4] = {point(0, 0), point(4, 0), point(4, 4), point(0, 4)};
    auto* region = new CFEMRegion(1, 1, 1, 0, 0, 0, 0, 0);
    model.RegionList.push_back(region);
    auto* outer = new CFEMCurve(region, nullptr, 1);
    for (int i = 0; i < 4; ++i)
        outer->AddSegment(add(new CFEMSegmentLine(number(), p[i], p[(i + 1) % 4])), 0);
    model.CurveList.push_back(outer);
    CFEMNodeHelper* e = point(2.5, 2);
    CFEMNodeHelper* n = point(2, 2.5);
    CFEMNodeHelper* w = point(1.5, 2);
    CFEMNodeHelper* s = point(2, 1.5);
    // No region of its own and outer as parent, which makes it a hole. Its two arcs pass through
    // the top and the bottom point.
    auto* hole = new CFEMCurve(nullptr, outer, 2);
    hole->AddSegment(add(new CFEMSegmentArc(number(), e, n, w)), 0);
    hole->AddSegment(add(new CFEMSegmentArc(number(), w, s, e)), 0);
    model.CurveList.push_back(hole);
    model.MeshData.SetGridSizeMode(1);
    model.RegionGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, 0.1, 0, 0));

    CGridmoraInData in;
    in.GridmoraMethod = 0;
    in.NodeList = &model.NodeList;
    in.SegmentList = &model.SegmentList;
    in.CurveList = &model.CurveList;
    in.RegionGridSizeList = &model.RegionGridSizeList;
    in.BoundaryGridSizeList = &model.BoundaryGridSizeList;
    CGridmoraOutData out;
    // The same region object as in model.RegionList, which is why it is taken out again before
    // ClearData at the end.
    out.RegionList.push_back(region);

    auto start = std::chrono::steady_clock::now();
    CFEMFrontGenerator generator;
    const int result = generator.Generate(&in, &out);
    std::printf("mesh: result %d, %zu elements, %zu nodes, %.3f s\n", result, out.ElementList.size(),
                out.NodeList.size(), Seconds(start));
    if (result != 1)
        return 1;

    std::printf("%4s %10s %10s %9s %12s %9s %9s %9s %8s %8s\n", "pass", "elements", "nodes", "refine s",
                "new elem/s", "heap MB", "peak MB", "smooth s", "min deg", "mean rr");
    // The size is tested before each pass: a first mesh that already reaches the target gets no
    // pass, and the last pass may go well beyond it.
    for (int pass = 1; static_cast<long long>(out.ElementList.size()) < target; ++pass)
    {
        const size_t before = out.ElementList.size();
        // Starts the peak at what is held now. Unlike a difference from a base, the printed peak
        // therefore includes the model and the mesh of the previous pass.
        g_peak = g_current.load();
        start = std::chrono::steady_clock::now();
        // Lives until the end of the loop body, so memory it still holds is part of the heap
        // figure printed for the pass.
        CFEMGridRefiner refiner;
        refiner.RefineGrid(&out);
        const double refine = Seconds(start);
        // Read before the smoother runs, so that its allocations do not count towards the
        // refinement's peak.
        const long long peak = g_peak.load();
        double smoothSeconds = 0.0;
        if (smooth)
        {
            start = std::chrono::steady_clock::now();
            CFEMGridSmoother smoother;
            smoother.Run(&out);
            smoothSeconds = Seconds(start);
        }
        double minAngle, meanRatio;
        Quality(out, minAngle, meanRatio);
        // The rate counts only the elements gained: going from 1000 to 4000 in half a second
        // prints 6000.
        std::printf("%4d %10zu %10zu %9.3f %12.0f %9.1f %9.1f %9.3f %8.3f %8.4f\n", pass, out.ElementList.size(),
                    out.NodeList.size(), refine, static_cast<double>(out.ElementList.size() - before) / refine,
                    MB(g_current.load()), MB(peak), smoothSeconds, minAngle, meanRatio);
        std::fflush(stdout);
    }

    // One marked refinement of the largest mesh: every tenth element and its closure.
    std::vector<int> marked;
    // The numbers passed on start at 1, not 0: a mesh of 1000 elements lists 1, 11, 21 up to 991,
    // which is 100 entries.
    for (int i = 1; i <= static_cast<int>(out.ElementList.size()); i += 10)
        marked.push_back(i);
    const size_t before = out.ElementList.size();
    // The list is already allocated at this point, so its bytes are in the starting level and in
    // the printed peak.
    g_peak = g_current.load();
    start = std::chrono::steady_clock::now();
    CFEMGridRefiner refiner;
    refiner.RefineSelectedElements(0, &marked, &out);
    const double seconds = Seconds(start);
    // Here the rate is the element count of the whole resulting mesh over the time, so it does not
    // compare directly with the rate of new elements printed per pass.
    std::printf("marked: %zu listed, %zu -> %zu elements, %.3f s, %.0f elements/s, peak %.1f MB\n", marked.size(),
                before, out.ElementList.size(), seconds, static_cast<double>(out.ElementList.size()) / seconds,
                MB(g_peak.load()));

    out.RegionList.clear();
    out.ClearData();
    for (CFEMCurve* c : model.CurveList)
        c->BoundaryList.clear();
    return 0;
}
