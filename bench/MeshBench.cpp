// Meshes a set of geometries with the advancing-front generator and prints, per geometry:
// elements, seconds, elements per second, peak heap, minimum and maximum angle, radius-ratio
// minimum and mean, and the share of edges within [1/sqrt2, sqrt2] of the target size.
//
// Usage: MeshBench [name-filter|all] [repeat] [plain|pairs|rows]
// For comparison: pairs runs the facing-pair pass of the size analysis over all pairs, rows
// scans every grid-size row function by function, plain does both.

#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMFrontGenerator.h"
#include "FEMGridSizeFunction.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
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
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HeapAccounting.h"

// ---- Models.
namespace
{
const double Pi = 3.14159265358979323846;

// Input lists of one geometry. Each helper takes its number from the list size plus one, so
// numbers run from 1 in order of creation and an object has to be appended before the next of its
// kind is made.
struct Model
{
    CFEMInputData data;

    CFEMNodeHelper* Point(double x, double y)
    {
        data.NodeList.push_back(new CFEMNodeHelper(static_cast<int>(data.NodeList.size()) + 1, x, y));
        return data.NodeList.back();
    }
    CFEMSegment* Line(CFEMNodeHelper* a, CFEMNodeHelper* b)
    {
        data.SegmentList.push_back(new CFEMSegmentLine(static_cast<int>(data.SegmentList.size()) + 1, a, b));
        return data.SegmentList.back();
    }
    CFEMSegment* Arc(CFEMNodeHelper* a, CFEMNodeHelper* m, CFEMNodeHelper* b)
    {
        data.SegmentList.push_back(new CFEMSegmentArc(static_cast<int>(data.SegmentList.size()) + 1, a, m, b));
        return data.SegmentList.back();
    }
    // Counter-clockwise points; holes are given clockwise and flipped here.
    std::vector<CFEMSegment*> Polygon(const std::vector<std::pair<double, double>>& xy)
    {
        std::vector<CFEMNodeHelper*> p;
        for (const auto& q : xy)
            p.push_back(Point(q.first, q.second));
        std::vector<CFEMSegment*> s;
        // The modulus closes the chain: with four points the last line runs from p[3] back to
        // p[0]. The points are joined in the order given.
        for (size_t i = 0; i < p.size(); ++i)
            s.push_back(Line(p[i], p[(i + 1) % p.size()]));
        return s;
    }
    std::vector<CFEMSegment*> Rectangle(double x0, double y0, double x1, double y1)
    {
        return Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    }
    std::vector<CFEMSegment*> Circle(double cx, double cy, double r)
    {
        // Two half circles, the first from the right point over the top to the left, the second
        // back under the bottom, so the chain runs counter-clockwise. Centre (2, 2) and r = 0.5
        // give the points (2.5, 2), (2, 2.5), (1.5, 2) and (2, 1.5).
        CFEMNodeHelper* e = Point(cx + r, cy);
        CFEMNodeHelper* n = Point(cx, cy + r);
        CFEMNodeHelper* w = Point(cx - r, cy);
        CFEMNodeHelper* s = Point(cx, cy - r);
        return {Arc(e, n, w), Arc(w, s, e)};
    }
    // Segments in counter-clockwise chain order, each walked from start to end.
    CFEMCurve* Curve(const std::vector<CFEMSegment*>& segments, CFEMCurve* parent, bool region)
    {
        const int number = static_cast<int>(data.CurveList.size()) + 1;
        // Stays null for a hole, which is tied to its surroundings by parent alone.
        CFEMRegion* r = nullptr;
        if (region)
        {
            // The region gets the number of its curve; Measure later uses that curve number as the
            // row of the size table.
            r = new CFEMRegion(number, 1, 1, 0, 0, 0, 0, 0);
            data.RegionList.push_back(r);
        }
        auto* c = new CFEMCurve(r, parent, number);
        for (CFEMSegment* s : segments)
            c->AddSegment(s, 0);
        data.CurveList.push_back(c);
        return c;
    }
    void RegionSize(double h)
    {
        data.MeshData.SetGridSizeMode(1);
        data.RegionGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, h, 0, 0));
    }
};

void Square(Model& m)
{
    m.Curve(m.Rectangle(0, 0, 1, 1), nullptr, true);
    m.RegionSize(0.0071);
}

void CircularHole(Model& m)
{
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, 4, 4), nullptr, true);
    m.Curve(m.Circle(2, 2, 0.5), outer, false);
    m.RegionSize(0.029);
}

// A 20 x 20 grid of square holes 0.25 apart: many facing pairs, many functions in row 0.
void HoleGrid(Model& m)
{
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, 20, 20), nullptr, true);
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
        {
            // Each hole spans 0.125 to 0.875 of its unit cell, which leaves 0.25 between
            // neighbours and 0.125 to the outer square.
            const double x = i + 0.125, y = j + 0.125;
            m.Curve(m.Rectangle(x, y, x + 0.75, y + 0.75), outer, false);
        }
}

// n small square holes, one in each unit cell of a square region: every hole gives its
// region a size function, which the size analysis puts onto the region's boundaries.
void ManyHoles(Model& m, int n)
{
    // The smallest k with k * k >= n. For n = 1000 this is 32, so the square has 1024 cells and
    // the last 24 stay empty.
    const int k = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, k, k), nullptr, true);
    for (int i = 0; i < n; ++i)
    {
        // i / k is an integer division and gives the row. Holes reach from 0.4 to 0.6 of a cell,
        // so neighbours are 0.8 apart.
        const double x = i % k + 0.4, y = i / k + 0.4;
        m.Curve(m.Rectangle(x, y, x + 0.2, y + 0.2), outer, false);
    }
}

// A comb of 60 thin teeth: long facing sides.
void Comb(Model& m)
{
    // The base runs left to right and the loop then walks back from right to left, which keeps the
    // outline counter-clockwise. For i = 59 it adds (60, 5), (59.7, 5), (59.7, 1) and (59, 1): a
    // tooth 0.3 wide and 4 high, then the 0.7 wide floor of the gap at height 1.
    std::vector<std::pair<double, double>> xy{{0, 0}, {60, 0}};
    for (int i = 59; i >= 0; --i)
    {
        xy.emplace_back(i + 1.0, 5.0);
        xy.emplace_back(i + 0.7, 5.0);
        xy.emplace_back(i + 0.7, 1.0);
        xy.emplace_back(i + 0.0, 1.0);
    }
    m.Curve(m.Polygon(xy), nullptr, true);
}

void Polygon200(Model& m)
{
    std::vector<std::pair<double, double>> xy;
    for (int i = 0; i < 200; ++i)
        xy.emplace_back(std::cos(2 * Pi * i / 200), std::sin(2 * Pi * i / 200));
    m.Curve(m.Polygon(xy), nullptr, true);
    m.data.MeshData.SetGridSizeMode(2);
}

// A square of side 128 with unit steps: many front edges of exactly equal length.
void EqualEdges(Model& m)
{
    m.Curve(m.Rectangle(0, 0, 128, 128), nullptr, true);
    m.data.MeshData.SetGridSizeMode(1);
    m.data.RegionGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, 1.0, 0, 0));
    // The same value as for the region, so that border and interior ask for the same edge length.
    m.data.BoundaryGridSizeList.push_back(new CFEMGridSizeFunctionPolynomial1ord(0, 0, 0, 1.0, 0, 0));
}

// A 2000-gon: many used segments for the pass over facing pairs.
void Polygon2000(Model& m)
{
    std::vector<std::pair<double, double>> xy;
    for (int i = 0; i < 2000; ++i)
        xy.emplace_back(std::cos(2 * Pi * i / 2000), std::sin(2 * Pi * i / 2000));
    m.Curve(m.Polygon(xy), nullptr, true);
    m.data.MeshData.SetGridSizeMode(2);
}

struct Stats
{
    // The start values are the opposite extremes, so the first element replaces them. rrMin starts
    // at 1, the ratio of an equilateral triangle, which no triangle exceeds. rrSum is a sum while
    // Measure reads the elements and their mean afterwards.
    double minAngle = 180, maxAngle = 0, rrMin = 1, rrSum = 0, withinShare = 0;
};

// Target sizes from a generator set up the same way as the measured one.
Stats Measure(Model& m, CGridmoraOutData& out)
{
    Stats st;
    for (CFEMElement* e : out.ElementList)
    {
        const double x[3] = {e->Node1->GetX(), e->Node2->GetX(), e->Node3->GetX()};
        const double y[3] = {e->Node1->GetY(), e->Node2->GetY(), e->Node3->GetY()};
        double len[3];
        for (int k = 0; k < 3; ++k)
            len[k] = std::hypot(x[(k + 1) % 3] - x[k], y[(k + 1) % 3] - y[k]);
        for (int k = 0; k < 3; ++k)
        {
            // Law of cosines: c is the side from corner k to the next one, and the angle found is
            // the one opposite it.
            const double a = len[(k + 1) % 3], b = len[(k + 2) % 3], c = len[k];
            double cosv = (a * a + b * b - c * c) / (2 * a * b);
            // In a nearly flat triangle rounding can push the cosine just past 1 or -1, where acos
            // would give NaN.
            cosv = std::max(-1.0, std::min(1.0, cosv));
            const double ang = std::acos(cosv) * 180.0 / Pi;
            st.minAngle = std::min(st.minAngle, ang);
            st.maxAngle = std::max(st.maxAngle, ang);
        }
        const double area = 0.5 * e->GetDoubleSquare();
        const double s = len[0] + len[1] + len[2];
        // s is the whole perimeter, hence the factor 2. A 3-4-5 triangle has area 6 and s = 12, so
        // rIn = 1, rOut = 60 / 24 = 2.5 and the ratio is 2 * 1 / 2.5 = 0.8.
        const double rIn = 2 * area / s;
        const double rOut = len[0] * len[1] * len[2] / (4 * area);
        const double rr = 2 * rIn / rOut;
        st.rrMin = std::min(st.rrMin, rr);
        st.rrSum += rr;
    }
    if (!out.ElementList.empty())
        st.rrSum /= out.ElementList.size();

    // The probe goes through the set-up steps without generating a mesh; its SizeTable then
    // answers the size queries below. What the set-up puts out goes into scratch, so the measured
    // mesh in out is left alone.
    CFEMFrontGenerator probe;
    CGridmoraInData in;
    in.MeshData = m.data.MeshData;
    in.NodeList = &m.data.NodeList;
    in.SegmentList = &m.data.SegmentList;
    in.CurveList = &m.data.CurveList;
    in.RegionGridSizeList = &m.data.RegionGridSizeList;
    in.BoundaryGridSizeList = &m.data.BoundaryGridSizeList;
    CGridmoraOutData scratch;
    probe.BuildRegionGroups(&in);
    probe.PrepareBoundaries(&in, &scratch);
    std::map<const CFEMRegion*, unsigned> rows;
    // Only curves with a region give a row. The lookup below uses operator[], so a region absent
    // from this map would be read as row 0.
    for (CFEMCurve* c : m.data.CurveList)
        if (c->Region)
            rows[c->Region] = static_cast<unsigned>(c->GetNumber());
    std::map<std::pair<const CFEMNode*, const CFEMNode*>, const CFEMRegion*> edges;
    for (CFEMElement* e : out.ElementList)
    {
        CFEMNode* n[3] = {e->Node1, e->Node2, e->Node3};
        for (int k = 0; k < 3; ++k)
        {
            const CFEMNode* a = n[k];
            const CFEMNode* b = n[(k + 1) % 3];
            // Ordering the two node pointers gives an edge one key whichever way it is walked.
            // Neighbouring triangles meet a shared edge as (p, q) and (q, p), and it is still
            // counted once; the region kept is that of the element read last.
            edges[a < b ? std::make_pair(a, b) : std::make_pair(b, a)] = e->Region;
        }
    }
    long long within = 0, counted = 0;
    for (const auto& entry : edges)
    {
        const CFEMNode* a = entry.first.first;
        const CFEMNode* b = entry.first.second;
        double mx = 0.5 * (a->GetX() + b->GetX()), my = 0.5 * (a->GetY() + b->GetY());
        const double target = probe.SizeTable.GetRegionSize(mx, my, rows[entry.second], -1.0);
        // Written as a negation so that NaN is skipped too, which target <= 0 would let through.
        // Skipped edges do not enter the share at all.
        if (!(target > 0))
            continue;
        const double ratio = std::hypot(a->GetX() - b->GetX(), a->GetY() - b->GetY()) / target;
        ++counted;
        // The band is symmetric as a factor: for a target of 0.1, lengths from about 0.0707 to
        // 0.1414 count as within.
        if (ratio >= 1 / std::sqrt(2.0) && ratio <= std::sqrt(2.0))
            ++within;
    }
    st.withinShare = counted ? static_cast<double>(within) / counted : -1.0;  // -1: no target
    // Only now, since the loop above still queries the table.
    probe.SizeTable.Clear();
    scratch.ClearData();
    return st;
}

// name is both the printed label and the word the filter is compared with; build fills an empty
// Model.
struct Case
{
    const char* name;
    std::function<void(Model&)> build;
};
}  // namespace

int main(int argc, char** argv)
{
    std::string filter = argc > 1 ? argv[1] : "";
    // An empty filter stands for every case. Any other word has to equal a case name exactly, so
    // "Holes" alone runs nothing.
    if (filter == "all")
        filter.clear();
    const std::string mode = argc > 3 ? argv[3] : "";
    // "plain" turns both indexes off, "pairs" only this one and "rows" only the next. Any other
    // word, or none, leaves both on.
    const bool indexedPairs = !(mode == "plain" || mode == "pairs");
    const bool indexedRows = !(mode == "plain" || mode == "rows");
    // atoi gives 0 for text that is not a number, and max turns that and negative counts into one
    // run.
    const int repeat = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const std::vector<Case> cases = {
        {"Square", Square},         {"CircularHole", CircularHole}, {"HoleGrid", HoleGrid},
        {"Comb", Comb},             {"Polygon200", Polygon200},     {"EqualEdges", EqualEdges},
        {"Polygon2000", Polygon2000},
        {"Holes1000", [](Model& m) { ManyHoles(m, 1000); }},
        {"Holes3000", [](Model& m) { ManyHoles(m, 3000); }},
        {"Holes10000", [](Model& m) { ManyHoles(m, 10000); }},
    };
    std::printf("%-13s %3s %8s %9s %10s %9s %7s %7s %6s %6s %7s\n", "geometry", "res", "elements", "seconds",
                "elem/s", "peak MB", "minAng", "maxAng", "rrMin", "rrMean", "inSize");
    for (const Case& c : cases)
    {
        if (!filter.empty() && filter != c.name)
            continue;
        double best = 1e30;
        int result = 0;
        size_t elements = 0;
        long long peak = 0;
        Stats st;
        for (int r = 0; r < repeat; ++r)
        {
            // Built anew for each run, and before the heap base is read, so the model's own bytes
            // are not part of the reported peak.
            Model m;
            c.build(m);
            CGridmoraInData in;
            in.MeshData = m.data.MeshData;
            in.NodeList = &m.data.NodeList;
            in.SegmentList = &m.data.SegmentList;
            in.CurveList = &m.data.CurveList;
            in.RegionGridSizeList = &m.data.RegionGridSizeList;
            in.BoundaryGridSizeList = &m.data.BoundaryGridSizeList;
            CGridmoraOutData out;
            for (CFEMCurve* k : m.data.CurveList)
                if (k->Region)
                    out.RegionList.push_back(k->Region);
            const long long base = g_current.load();
            // Allocate only ever raises g_peak, so without this reset the higher peak of an
            // earlier run or case would be reported here.
            g_peak = base;
            const auto t0 = std::chrono::steady_clock::now();
            {
                // The inner scope destroys the generator before t1 is taken, so its clean-up is
                // part of the time. ElementLimit has to be read before the scope ends.
                CFEMFrontGenerator generator;
                generator.IndexedPairs = indexedPairs;
                generator.SizeTable.IndexedRows = indexedRows;
                result = generator.Generate(&in, &out);
                // A run stopped by the limit made one element more than the limit.
                elements = result == -1 ? generator.ElementLimit + 1 : out.ElementList.size();
            }
            const auto t1 = std::chrono::steady_clock::now();
            // Overwritten by each run, so the printed peak is that of the last one, while best is
            // the shortest time of all runs.
            peak = g_peak.load() - base;
            best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
            // Comes after the clock and the peak have been read, because Measure allocates maps
            // and a second generator of its own.
            if (r == repeat - 1)
                st = Measure(m, out);
            // These regions are also in the model's list, so they are taken out before ClearData
            // works on the rest.
            out.RegionList.clear();
            out.ClearData();
        }
        // Formatted ahead as text, so that the last column can hold either a number or a dash at
        // the same width.
        char share[16];
        if (st.withinShare < 0)
            std::snprintf(share, sizeof share, "%7s", "-");
        else
            std::snprintf(share, sizeof share, "%7.3f", st.withinShare);
        // For a run stopped by the limit the quality columns show dashes and only count, time and
        // peak are given.
        if (result == -1)
            std::printf("%-13s %3d %8zu %9.4f %10.0f %9.2f %7s %7s %6s %6s %7s\n", c.name, result, elements, best,
                        elements / best, peak / 1048576.0, "-", "-", "-", "-", "-");
        else
            std::printf("%-13s %3d %8zu %9.4f %10.0f %9.2f %7.2f %7.2f %6.3f %6.3f %s\n", c.name, result, elements,
                        best, elements / best, peak / 1048576.0, st.minAngle, st.maxAngle, st.rrMin, st.rrSum, share);
    }
    return 0;
}
