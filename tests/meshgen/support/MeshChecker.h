/*
 * Walks a finished mesh in stages and returns at the first broken rule, with a message naming the
 * node, element, edge, boundary or region. The cheap checks on numbering, orientation and node
 * membership come first, since the edge and region stages dereference the same nodes. Edges are
 * then counted over the whole mesh, and last each region is measured alone. For that stage Groups
 * pairs outer curves with their holes, CurvePolygon and BandedPolygon answer the centroid tests,
 * and Components says how many holes Euler's relation must count. Regions are matched by position,
 * so the output's region list must follow the model's curve order, as TestModel::PrepareOutput
 * fills it.
 */
#pragma once

// Checks a generated mesh against the model it was made from:
// - nodes and elements numbered 1..n in list order;
// - every triangle counter-clockwise with positive area;
// - the element areas of each region summing to the area of its discretised boundary, and to
//   the model's region area (exactly for straight boundaries, within arcTolerance otherwise);
// - each interior edge in two elements of one region, each boundary edge in at most one
//   element per region, and every edge in one element lying on a boundary segment;
// - Euler's relation V - E + F = 1 - holes per region;
// - boundary nodes on their segments within 1e-8;
// - each element's region containing its centroid.

#include "TestModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace meshcheck
{
// The sign gives the orientation: (0, 0), (1, 0), (0, 1) gives 1, and swapping the last two points
// gives -1.
inline double DoubleArea(const CFEMNode* a, const CFEMNode* b, const CFEMNode* c)
{
    return (b->GetX() - a->GetX()) * (c->GetY() - a->GetY()) - (c->GetX() - a->GetX()) * (b->GetY() - a->GetY());
}

// Closed polygon of a curve with its arcs sampled finely, in the curve's direction.
inline std::vector<std::pair<double, double>> CurvePolygon(const CFEMCurve* c)
{
    std::vector<std::pair<double, double>> poly;
    // Each segment adds its first point in the curve's direction but not its last, which the next
    // segment supplies; the polygon closes implicitly from the last point to the first. A line
    // therefore gives one point and an arc 512.
    for (size_t i = 0; i < c->SegmentList.size(); ++i)
    {
        CFEMSegment* s = c->SegmentList[i];
        const bool forward = c->DirectionList[i] == 0;
        const int n = s->GetType() == 2 ? 512 : 1;
        for (int k = 0; k < n; ++k)
        {
            double t = static_cast<double>(k) / n;
            // A segment used backwards is sampled from t = 1 down, so a reversed line contributes
            // its end point.
            if (!forward)
                t = 1.0 - t;
            double x, y;
            s->GetPoint(t, x, y);
            poly.emplace_back(x, y);
        }
    }
    return poly;
}

// A polygon's edges filed in horizontal bands, so that a point test visits only the
// edges whose height range can hold the point; the answer is Inside's.
class BandedPolygon
{
public:
    explicit BandedPolygon(std::vector<std::pair<double, double>> poly) : m_Poly(std::move(poly))
    {
        if (m_Poly.empty())
            return;
        m_Low = m_High = m_Poly[0].second;
        for (const auto& p : m_Poly)
        {
            m_Low = std::min(m_Low, p.second);
            m_High = std::max(m_High, p.second);
        }
        // There are as many bands as vertices, which keeps the bands short when arcs bring
        // hundreds of edges. The range and the band height must be set before the first call to
        // Band.
        m_Bands.resize(std::max<size_t>(1, m_Poly.size()));
        m_Height = (m_High - m_Low) / static_cast<double>(m_Bands.size());
        // Edge i joins vertex i to the one before it, and edge 0 is the closing edge. An edge is
        // filed in every band it touches: in a unit square the bands are 0.25 high, so a vertical
        // side lands in bands 0 to 3 and the bottom side in band 0 alone.
        for (size_t i = 0, j = m_Poly.size() - 1; i < m_Poly.size(); j = i++)
        {
            const size_t first = Band(std::min(m_Poly[i].second, m_Poly[j].second));
            const size_t last = Band(std::max(m_Poly[i].second, m_Poly[j].second));
            for (size_t b = first; b <= last; ++b)
                m_Bands[b].push_back(i);
        }
    }

    // Casts a ray towards larger x and flips the answer at each edge crossed. For (0.5, 0.5) in
    // the unit square the right side flips it once and the left side lies behind the point, so the
    // result is true.
    bool Contains(double x, double y) const
    {
        if (m_Poly.empty() || y < m_Low || y > m_High)
            return false;
        bool in = false;
        // One band is enough: Band never decreases with y, so an edge straddling y was filed in a
        // range that includes Band(y).
        for (size_t i : m_Bands[Band(y)])
        {
            const size_t j = i == 0 ? m_Poly.size() - 1 : i - 1;
            const double xi = m_Poly[i].first, yi = m_Poly[i].second, xj = m_Poly[j].first, yj = m_Poly[j].second;
            // Comparing both ends with the same strict test counts a vertex at height y for one
            // side only, so two edges meeting there are not miscounted. It also skips horizontal
            // edges, which keeps yj - yi from being zero in the division.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                in = !in;
        }
        return in;
    }

private:
    size_t Band(double y) const
    {
        // A polygon with no height puts all its edges in band 0 instead of dividing by zero.
        if (!(m_Height > 0.0))
            return 0;
        const double b = std::floor((y - m_Low) / m_Height);
        // The clamp is needed at the top: y equal to m_High gives a quotient equal to the band
        // count, one past the last band.
        return b <= 0.0 ? 0 : std::min(m_Bands.size() - 1, static_cast<size_t>(b));
    }

    std::vector<std::pair<double, double>> m_Poly;
    std::vector<std::vector<size_t>> m_Bands;
    double m_Low = 0.0, m_High = 0.0, m_Height = 0.0;
};

// The curves bounding one region; the pointers are borrowed from the model.
struct Group
{
    CFEMCurve* Outer = nullptr;
    std::vector<CFEMCurve*> Holes;
};

// A curve without a region starts no group but can still be a hole of its parent. Only direct
// children count as holes, matched by the parent's number, and groups keep the order of the
// curves.
inline std::vector<Group> Groups(const std::vector<CFEMCurve*>& curves)
{
    std::vector<Group> groups;
    for (CFEMCurve* outer : curves)
    {
        if (!outer->Region)
            continue;
        Group g;
        g.Outer = outer;
        for (CFEMCurve* c : curves)
            if (c->Parent && c->Parent->GetNumber() == outer->GetNumber())
                g.Holes.push_back(c);
        groups.push_back(g);
    }
    return groups;
}

// Number of connected pieces of a set of curves (joined by shared points).
inline int Components(const std::vector<CFEMCurve*>& curves)
{
    std::vector<int> parent(curves.size());
    for (size_t i = 0; i < curves.size(); ++i)
        parent[i] = static_cast<int>(i);
    // Union-find with path compression: find returns a curve's root and repoints the visited
    // entries at it.
    std::function<int(int)> find = [&](int i) { return parent[i] == i ? i : parent[i] = find(parent[i]); };
    for (size_t i = 0; i < curves.size(); ++i)
        for (size_t j = i + 1; j < curves.size(); ++j)
        {
            bool shared = false;
            // Points are compared by pointer, so two curves touch only if they were built from the
            // same point object, not merely from equal coordinates.
            for (CFEMNodeHelper* p : curves[i]->NodeList)
                if (std::find(curves[j]->NodeList.begin(), curves[j]->NodeList.end(), p) != curves[j]->NodeList.end())
                    shared = true;
            if (shared)
                parent[find(static_cast<int>(i))] = find(static_cast<int>(j));
        }
    std::set<int> roots;
    for (size_t i = 0; i < curves.size(); ++i)
        roots.insert(find(static_cast<int>(i)));
    return static_cast<int>(roots.size());
}
}  // namespace meshcheck

// arcTolerance: allowed relative difference between the element areas and the model's area
// where the boundary has arcs (straight boundaries are held to 1e-9).
inline ::testing::AssertionResult CheckMesh(const TestModel& m, double arcTolerance = 0.02)
{
    using namespace meshcheck;
    const CGridmoraOutData& out = m.Out;
    std::ostringstream err;
    // Reads err when called, so the message must be written before fail().
    auto fail = [&]() { return ::testing::AssertionFailure() << err.str(); };

    if (out.ElementList.empty())
    {
        err << "no elements";
        return fail();
    }
    for (size_t i = 0; i < out.NodeList.size(); ++i)
        if (out.NodeList[i]->GetNumber() != static_cast<int>(i) + 1)
        {
            err << "node at " << i << " numbered " << out.NodeList[i]->GetNumber();
            return fail();
        }
    for (size_t i = 0; i < out.ElementList.size(); ++i)
    {
        CFEMElement* e = out.ElementList[i];
        if (e->GetNumber() != static_cast<int>(i) + 1)
        {
            err << "element at " << i << " numbered " << e->GetNumber();
            return fail();
        }
        // The null tests come before the area is asked for, and the negated comparison rejects a
        // NaN area as well as zero or negative ones.
        if (!e->Node1 || !e->Node2 || !e->Node3 || !(e->GetDoubleSquare2() > 0.0))
        {
            err << "element " << e->GetNumber() << " not counter-clockwise with positive area";
            return fail();
        }
    }
    std::set<const CFEMNode*> listed(out.NodeList.begin(), out.NodeList.end());
    for (CFEMElement* e : out.ElementList)
        for (CFEMNode* n : {e->Node1, e->Node2, e->Node3})
            if (!listed.count(n))
            {
                err << "element " << e->GetNumber() << " uses a node outside the node list";
                return fail();
            }

    // Boundary nodes lie on their segments; boundary edges are consecutive boundary nodes.
    std::set<std::pair<const CFEMNode*, const CFEMNode*>> boundaryEdges;
    // Neighbouring counter-clockwise triangles run along their common edge in opposite directions;
    // ordering the two pointers gives both the same key.
    auto key = [](const CFEMNode* a, const CFEMNode* b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); };
    for (CFEMBoundary* b : out.BoundaryList)
    {
        CFEMSegment* s = b->GetSegment();
        if (!s)
        {
            err << "boundary " << b->GetNumber() << " without a segment";
            return fail();
        }
        for (CFEMNode* n : b->NodeList)
            if (!s->PtInSegment(n->GetX(), n->GetY(), 1e-8))
            {
                err << "node " << n->GetNumber() << " off segment " << s->GetNumber();
                return fail();
            }
        // Only consecutive nodes form edges, so each list must be in order along its segment (see
        // SortBoundaryNodes), and a closed boundary must repeat its first node at the end.
        // Otherwise a true boundary edge is taken for an interior one and fails below for having
        // one element.
        for (size_t i = 1; i < b->NodeList.size(); ++i)
            boundaryEdges.insert(key(b->NodeList[i - 1], b->NodeList[i]));
    }

    // Edge use, overall and per region.
    std::map<std::pair<const CFEMNode*, const CFEMNode*>, std::vector<const CFEMRegion*>> edges;
    for (CFEMElement* e : out.ElementList)
    {
        CFEMNode* n[3] = {e->Node1, e->Node2, e->Node3};
        for (int k = 0; k < 3; ++k)
            edges[key(n[k], n[(k + 1) % 3])].push_back(e->Region);
    }
    for (const auto& entry : edges)
    {
        const bool onBoundary = boundaryEdges.count(entry.first) > 0;
        const auto& regions = entry.second;
        // What passes is an interior edge with two elements of one region, or a boundary edge with
        // one element or with two of different regions.
        if (regions.size() > 2 || (regions.size() == 2 && !onBoundary && regions[0] != regions[1]) ||
            (regions.size() == 2 && onBoundary && regions[0] == regions[1]) || (regions.size() == 1 && !onBoundary))
        {
            err << "edge " << entry.first.first->GetNumber() << "-" << entry.first.second->GetNumber() << " in "
                << regions.size() << " elements" << (onBoundary ? " (boundary)" : " (interior)");
            return fail();
        }
    }

    // Per region: areas, Euler's relation, centroids.
    const auto groups = Groups(m.Model.CurveList);
    for (size_t g = 0; g < groups.size(); ++g)
    {
        const Group& group = groups[g];
        // If the region list is too short, region is null and matches only elements that have no
        // region.
        const CFEMRegion* region = g < out.RegionList.size() ? out.RegionList[g] : nullptr;
        bool arcs = false;
        double expected = TestModel::CurveArea(group.Outer);
        // CurveArea is unsigned, so holes are subtracted whatever their direction.
        for (CFEMCurve* h : group.Holes)
            expected -= TestModel::CurveArea(h);
        std::vector<CFEMCurve*> all{group.Outer};
        all.insert(all.end(), group.Holes.begin(), group.Holes.end());
        for (CFEMCurve* c : all)
            for (CFEMSegment* s : c->SegmentList)
                arcs = arcs || s->GetType() == 2;

        const BandedPolygon outerPoly(CurvePolygon(group.Outer));
        std::vector<BandedPolygon> holePolys;
        for (CFEMCurve* h : group.Holes)
            holePolys.emplace_back(CurvePolygon(h));

        double area = 0.0;
        std::set<const CFEMNode*> vertices;
        std::set<std::pair<const CFEMNode*, const CFEMNode*>> regionEdges;
        int faces = 0;
        for (CFEMElement* e : out.ElementList)
        {
            if (e->Region != region)
                continue;
            ++faces;
            area += 0.5 * e->GetDoubleSquare2();
            CFEMNode* n[3] = {e->Node1, e->Node2, e->Node3};
            for (int k = 0; k < 3; ++k)
            {
                vertices.insert(n[k]);
                regionEdges.insert(key(n[k], n[(k + 1) % 3]));
            }
            const double cx = (n[0]->GetX() + n[1]->GetX() + n[2]->GetX()) / 3.0;
            const double cy = (n[0]->GetY() + n[1]->GetY() + n[2]->GetY()) / 3.0;
            bool in = outerPoly.Contains(cx, cy);
            for (const auto& hp : holePolys)
                in = in && !hp.Contains(cx, cy);
            if (!in)
            {
                err << "element " << e->GetNumber() << " centroid (" << cx << ", " << cy << ") outside region "
                    << g + 1;
                return fail();
            }
        }
        // Chords cut area off an arc, hence the wider limit: 32 equal chords on a unit circle
        // enclose about 3.121 against 3.142, 0.6% low, which the default 0.02 accepts, while 16
        // chords give 3.061 and fail. For straight boundaries the limit never drops below 1e-9,
        // however small the region.
        const double tolerance = arcs ? arcTolerance * expected : 1e-9 * std::max(1.0, expected);
        if (std::fabs(area - expected) > tolerance)
        {
            err << "region " << g + 1 << " element area " << area << " against " << expected;
            return fail();
        }
        // Holes that share a point form one opening in the mesh, so connected groups are counted,
        // not curves.
        const int holes = group.Holes.empty() ? 0 : Components(group.Holes);
        // Signed arithmetic is needed because V - E is usually negative. A square of two triangles
        // gives 4 - 5 + 2 = 1; a square ring of eight gives 8 - 16 + 8 = 0, as one hole requires.
        const long long euler = static_cast<long long>(vertices.size()) - static_cast<long long>(regionEdges.size()) + faces;
        if (euler != 1 - holes)
        {
            err << "region " << g + 1 << ": V - E + F = " << euler << ", expected " << 1 - holes;
            return fail();
        }
    }
    return ::testing::AssertionSuccess();
}
