/*
 * Turns the model's curves into divided boundaries and fills the table of size functions that sets
 * the node spacing. BuildRegionGroups comes first, then PrepareBoundaries, which marks the used
 * points and segments, creates the point nodes and fills SizeTable. DivideBoundaries then walks
 * along the used segments, asks the table for the local step and leaves the node chains in
 * SegmentNodes, which AddChainEdges turns into front edges. The segment arrays are addressed both
 * by list position and by segment number minus one, so segments must be numbered from 1 in list
 * order.
 */
#include "FEMGridGenerator.h"
#include "FEMAllocation.h"

#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMDiagnosticFile.h"
#include "FEMElement.h"
#include "FEMFront.h"
#include "FEMGridSizeFunction.h"
#include "FEMGridSizeFunction1ord.h"
#include "FEMGridSizeFunctionLine1ord.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "GridmoraInData.h"
#include "GridmoraOutData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>

namespace
{
const double Pi = 3.1415926536;
const double Tolerance = 1e-8;

// A missing model or list gives an empty list, so callers can loop without a null test. That list
// is shared between calls and is therefore emptied each time it is handed out.
std::vector<CFEMSegment*>& Segments(CGridmoraInData* in)
{
    static std::vector<CFEMSegment*> none;
    return in && in->SegmentList ? *in->SegmentList : (none.clear(), none);
}

std::vector<CFEMNodeHelper*>& Points(CGridmoraInData* in)
{
    static std::vector<CFEMNodeHelper*> none;
    return in && in->NodeList ? *in->NodeList : (none.clear(), none);
}

std::vector<CFEMCurve*>& Curves(CGridmoraInData* in)
{
    static std::vector<CFEMCurve*> none;
    return in && in->CurveList ? *in->CurveList : (none.clear(), none);
}

// A curve counts when it bounds a region itself or lies as a hole in a parent curve.
bool IsMeshed(const CFEMCurve* c)
{
    return c && (c->Region || c->Parent);
}

// A cap or node size of 0 counts as none.
void Lower(double& value, double to)
{
    // Starting from 0, the values 5, 3 and 4 leave 5, 3 and 3.
    if (value == 0.0 || to < value)
        value = to;
}

// Unwrapped start and end angle of an arc.
void ArcRange(const CFEMSegmentArc* arc, double& start, double& end)
{
    // Makes the end angle at least the start angle when the arc runs across the jump of the angle:
    // 3.0 to -3.0 becomes 3.0 to 3.283.
    start = arc->GetStartAngle();
    end = arc->GetEndAngle();
    if (end < start)
        end += 2.0 * Pi;
}

// Brings an angle into the turn that begins at start, so it can be compared with the end from
// ArcRange: with start 3.0, the angle -3.1 becomes 3.183.
double Unwrap(double angle, double start)
{
    return angle < start ? angle + 2.0 * Pi : angle;
}

// Tests the direction from the centre and ignores the distance, so points in a gap beside the arc
// can be tested as well as points on it.
bool InArcRange(const CFEMSegmentArc* arc, double x, double y)
{
    double start, end;
    ArcRange(arc, start, end);
    const double a = Unwrap(std::atan2(y - arc->GetCenterPointY(), x - arc->GetCenterPointX()), start);
    return start - Tolerance <= a && a <= end + Tolerance;
}

// Null points are skipped, and a list without points gives a box of zeros.
void PointBox(const std::vector<CFEMNodeHelper*>& points, double& minX, double& minY, double& maxX, double& maxY)
{
    bool first = true;
    minX = minY = maxX = maxY = 0.0;
    for (CFEMNodeHelper* p : points)
    {
        if (!p)
            continue;
        if (first)
        {
            minX = maxX = p->GetX();
            minY = maxY = p->GetY();
            first = false;
        }
        minX = std::min(minX, p->GetX());
        maxX = std::max(maxX, p->GetX());
        minY = std::min(minY, p->GetY());
        maxY = std::max(maxY, p->GetY());
    }
}

// Uniform grid over segment boxes for the facing-pair search.
class SegmentGrid
{
public:
    SegmentGrid(const std::vector<CFEMSegment*>& segments, const std::vector<int>& members)
    {
        bool first = true;
        for (int i : members)
        {
            CFEMSegment* s = segments[i];
            if (first)
            {
                m_minX = s->GetMinX();
                m_minY = s->GetMinY();
                m_maxX = s->GetMaxX();
                m_maxY = s->GetMaxY();
                first = false;
            }
            m_minX = std::min(m_minX, s->GetMinX());
            m_minY = std::min(m_minY, s->GetMinY());
            m_maxX = std::max(m_maxX, s->GetMaxX());
            m_maxY = std::max(m_maxY, s->GetMaxY());
        }
        // The lower bounds keep the divisions below defined when the members lie on one horizontal
        // or vertical line.
        const double w = std::max(m_maxX - m_minX, 1e-12);
        const double h = std::max(m_maxY - m_minY, 1e-12);
        const double n = std::max<double>(1.0, static_cast<double>(members.size()));
        // Aims at about one roughly square cell per member: 100 members in a box of 4 by 1 give 20
        // columns and 5 rows. The cap of 1024 per direction bounds the memory.
        m_nx = std::max(1, std::min(1024, static_cast<int>(std::ceil(std::sqrt(n * w / h)))));
        m_ny = std::max(1, std::min(1024, static_cast<int>(std::ceil(std::sqrt(n * h / w)))));
        m_cw = w / m_nx;
        m_ch = h / m_ny;
        m_cells.assign(static_cast<size_t>(m_nx) * m_ny, {});
        for (int i : members)
        {
            CFEMSegment* s = segments[i];
            int x0, y0, x1, y1;
            Range(s->GetMinX(), s->GetMinY(), s->GetMaxX(), s->GetMaxY(), x0, y0, x1, y1);
            // A segment whose box covers more than 64 cells is kept aside and reported by every
            // query, instead of being written into all those cells. A box of 8 by 8 cells still
            // goes into the grid, one of 10 by 7 does not.
            if (static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) > 64)
            {
                m_wide.push_back(i);
                continue;
            }
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    m_cells[static_cast<size_t>(y) * m_nx + x].push_back(i);
        }
        m_stamp.assign(segments.size(), 0);
    }

    // Appends, without duplicates, the members whose cells meet the box.
    void Query(double minX, double minY, double maxX, double maxY, std::vector<int>& out)
    {
        // A new stamp value makes all earlier marks stale at once, so nothing has to be cleared
        // between queries. Duplicates are kept out within one query only; a list filled by two
        // queries may hold a member twice.
        ++m_current;
        for (int i : m_wide)
            Mark(i, out);
        // The wide segments are already reported at this point, because they are not found through
        // the cells.
        if (maxX < m_minX || minX > m_maxX || maxY < m_minY || minY > m_maxY)
            return;
        int x0, y0, x1, y1;
        Range(minX, minY, maxX, maxY, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (int i : m_cells[static_cast<size_t>(y) * m_nx + x])
                    Mark(i, out);
    }

private:
    void Mark(int i, std::vector<int>& out)
    {
        if (m_stamp[i] != m_current)
        {
            m_stamp[i] = m_current;
            out.push_back(i);
        }
    }

    void Range(double minX, double minY, double maxX, double maxY, int& x0, int& y0, int& x1, int& y1) const
    {
        // Clamps to 0 .. n - 1 before the conversion to int, so large values cannot overflow it,
        // and the negated test also catches a value that is not a number. With lo 0, size 2 and 5
        // cells, v = 10 gives 5 and is clamped to 4, which keeps the upper border of the box in
        // the last cell.
        auto cell = [](double v, double lo, double size, int n) {
            const double f = std::floor((v - lo) / size);
            if (!(f >= 0.0))
                return 0;
            return f >= n - 1 ? n - 1 : static_cast<int>(f);
        };
        x0 = cell(minX, m_minX, m_cw, m_nx);
        x1 = cell(maxX, m_minX, m_cw, m_nx);
        y0 = cell(minY, m_minY, m_ch, m_ny);
        y1 = cell(maxY, m_minY, m_ch, m_ny);
    }

    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0, m_cw = 1, m_ch = 1;
    int m_nx = 1, m_ny = 1;
    std::vector<std::vector<int>> m_cells;
    std::vector<int> m_wide;
    std::vector<unsigned> m_stamp;
    unsigned m_current = 0;
};
}  // namespace

// A BoundaryNodeLimit of 0 means no limit. IndexedPairs selects the grid search in AddFacingPairs
// over the test of all pairs.
CFEMGridGenerator::CFEMGridGenerator()
    : BoundaryNodeLimit(0), BoundaryNodesExceeded(false), NodeCounter(0), GrowthRatio(1.5), StepRatio(1.5),
      IndexedPairs(true), Random(CFEMRandom::DefaultSeed), m_chainNodes(0)
{
}

CFEMGridGenerator::~CFEMGridGenerator()
{
    SizeTable.Clear();
}

// A ratio that is too small falls back to 1.3 and not to the bound 1.1, while one that is too
// large is cut to the bound: 1.05 gives 1.3 and 12 gives 10.
double CFEMGridGenerator::ClampGrowthRatio(double q)
{
    // Below the range, and not a number at all.
    if (!(q >= 1.1))
        return 1.3;
    if (q > 10.0)
        return 10.0;
    return q;
}

double CFEMGridGenerator::ClampDensity(double d)
{
    // Below the range, and not a number at all.
    if (!(d >= 1.0))
        return 1.0;
    if (d > 100.0)
        return 100.0;
    return d;
}

// Looks a point up by address; -1 means it is not in the model's point list as MarkBoundaryPoints
// last read it.
int CFEMGridGenerator::PointIndex(const CFEMNodeHelper* point) const
{
    auto it = m_pointIndex.find(point);
    return it == m_pointIndex.end() ? -1 : it->second;
}

// Turns the number, counted from 1, into an array index; a null segment or a number outside the
// arrays gives -1, which callers must test before indexing.
int CFEMGridGenerator::SegmentIndex(CFEMSegment* s, size_t count) const
{
    if (!s)
        return -1;
    const int index = s->GetNumber() - 1;
    return index >= 0 && static_cast<size_t>(index) < count ? index : -1;
}

// Puts the outer curve first and its holes after it, an order MeshRegion relies on to tell them
// apart. Holes are matched by the number of their parent, and only direct children are taken. A
// group's position is also used as the index into the output's region list.
void CFEMGridGenerator::BuildRegionGroups(CGridmoraInData* in)
{
    RegionGroups.clear();
    const auto& curves = Curves(in);
    for (CFEMCurve* outer : curves)
    {
        if (!outer || !outer->Region)
            continue;
        std::vector<CFEMCurve*> group{outer};
        for (CFEMCurve* c : curves)
            if (c && c->Parent && c->Parent->GetNumber() == outer->GetNumber())
                group.push_back(c);
        RegionGroups.push_back(group);
    }
}

// Asks the table with the region row of the curve recorded for the segment and the boundary row of
// the segment's own number. A segment without a recorded curve uses region row 0.
double CFEMGridGenerator::SegmentSize(int index, double x, double y, double h)
{
    const unsigned regionRow = static_cast<unsigned>(std::max(0, SegmentCurves[index]));
    const unsigned boundaryRow = static_cast<unsigned>(index + 1);
    return SizeTable.GetSize(x, y, regionRow, boundaryRow, h);
}

// The steps depend on each other in this order: the marks decide which points get nodes, the
// measured radii go into the default sizes, and the caps set there are read by the geometric
// analysis. StepRatio stays at 1.5 or less, so a growth ratio of 4 still divides the boundaries
// with 1.5, while 1.3 is used as it is.
void CFEMGridGenerator::PrepareBoundaries(CGridmoraInData* in, CGridmoraOutData* out)
{
    GrowthRatio = ClampGrowthRatio(in ? in->MeshData.GetOtnMinMax() : 1.5);
    StepRatio = std::min(GrowthRatio, 1.5);
    MarkBoundaryPoints(in);
    AddPointNodes(in, out);
    MeasureSegments(in);
    AddDefaultSizes(in);
    AddModelSizes(in);
}

void CFEMGridGenerator::MarkBoundaryPoints(CGridmoraInData* in)
{
    auto& segments = Segments(in);
    auto& points = Points(in);
    auto& curves = Curves(in);
    const size_t S = segments.size();
    const size_t P = points.size();

    m_pointIndex.clear();
    // A point listed twice keeps its first position, so all lookups agree on one index and one
    // mesh node.
    for (size_t i = 0; i < P; ++i)
        if (points[i])
            m_pointIndex.emplace(points[i], static_cast<int>(i));

    // Curve counts, used segments and boundary points.
    CurveCounts.assign(S, 0);
    UsedSegments.assign(S, 0);
    SegmentCurves.assign(S, 0);
    BoundaryPoints.assign(P, 0);
    PointNodes.assign(P, nullptr);
    SegmentNodes.assign(S, {});
    for (CFEMCurve* c : curves)
    {
        if (!c)
            continue;
        // Counted for curves that are not meshed too. MeshRegion takes a hole's segment into the
        // front only when its count is exactly 1.
        for (CFEMSegment* s : c->SegmentList)
        {
            const int index = SegmentIndex(s, S);
            if (index >= 0)
                ++CurveCounts[index];
        }
        if (!IsMeshed(c))
            continue;
        for (CFEMNodeHelper* p : c->NodeList)
        {
            const int index = PointIndex(p);
            if (index >= 0)
                BoundaryPoints[index] = 1;
        }
        for (CFEMSegment* s : c->SegmentList)
        {
            const int index = SegmentIndex(s, S);
            if (index < 0)
                continue;
            UsedSegments[index] = 1;
            // For a segment shared by several meshed curves the last one in the list stays
            // recorded, and its region row is the one SegmentSize uses.
            SegmentCurves[index] = c->GetNumber();
            // The segment's own points are on the curve as well.
            std::vector<CFEMNodeHelper*> own;
            s->GetNodes(&own);
            for (CFEMNodeHelper* p : own)
            {
                const int pi = PointIndex(p);
                if (pi >= 0)
                    BoundaryPoints[pi] = 1;
            }
        }
    }
}

// Restarts the numbering at 1, so it has to run before any chain node is added. Marked points are
// known to be non-null, because the marks are set through the point index, which holds no null
// entries.
void CFEMGridGenerator::AddPointNodes(CGridmoraInData* in, CGridmoraOutData* out)
{
    auto& points = Points(in);
    const size_t P = points.size();
    // Boundary nodes in point-list order.
    NodeCounter = 0;
    for (size_t i = 0; i < P; ++i)
    {
        if (!BoundaryPoints[i] || !out)
            continue;
        CFEMNode* node = RequireAllocated(out->AddNode(points[i]->GetX(), points[i]->GetY(), ++NodeCounter));
        out->NodeList.push_back(node);
        PointNodes[i] = node;
    }
}

void CFEMGridGenerator::MeasureSegments(CGridmoraInData* in)
{
    auto& segments = Segments(in);
    const size_t S = segments.size();
    // Segment arrays.
    SegmentExtents.assign(S, 0.0);
    ArcCentersX.assign(S, 0.0);
    ArcCentersY.assign(S, 0.0);
    ArcRadii.assign(S, 0.0);
    for (size_t i = 0; i < S; ++i)
    {
        CFEMSegment* s = segments[i];
        if (!s)
            continue;
        if (s->GetType() == 1)
            SegmentExtents[i] = s->GetLength();
        else if (s->GetType() == 2)
        {
            auto* arc = static_cast<CFEMSegmentArc*>(s);
            ArcCentersX[i] = arc->GetCenterPointX();
            ArcCentersY[i] = arc->GetCenterPointY();
            ArcRadii[i] = arc->GetRadius();
            // For an arc the extent serves as the swept angle and not as a length: DivideArc
            // compares it with sums of step over radius.
            SegmentExtents[i] = std::fabs(arc->GetArcLength());
        }
    }
}

void CFEMGridGenerator::AddDefaultSizes(CGridmoraInData* in)
{
    auto& segments = Segments(in);
    auto& curves = Curves(in);
    const size_t S = segments.size();
    const size_t P = Points(in).size();
    // Empty table, node sizes and caps.
    SizeTable.Clear();
    NodeSizes.assign(P, 0.0);
    SegmentCaps.assign(S, 0.0);

    // A constant size inside every closed curve.
    for (CFEMCurve* c : curves)
    {
        if (!IsMeshed(c) || c->SegmentList.size() < 2)
            continue;
        double sum = 0.0;
        for (CFEMSegment* s : c->SegmentList)
            if (s)
                sum += s->GetLength();
        // A quarter of the mean segment length: sides of 4, 2, 4 and 2 sum to 12, and 12 / 16
        // gives 0.75. A segment shared by two curves keeps the smaller of their values as its cap.
        const double a = sum / (4.0 * c->SegmentList.size());
        for (CFEMSegment* s : c->SegmentList)
        {
            const int index = SegmentIndex(s, S);
            if (index >= 0)
                Lower(SegmentCaps[index], a);
        }
        SizeTable.AddRegionFunction(new CFEMGridSizeFunctionPolynomial1ord(c->GetNumber(), 0.0, 0.0, a, 0.0, 0.0));
    }

    // A constant step along every arc.
    for (size_t i = 0; i < S; ++i)
    {
        CFEMSegment* s = segments[i];
        if (!s || !UsedSegments[i] || s->GetType() != 2)
            continue;
        // Ties the step to the radius, so arcs of any size are divided into similar angles: radius
        // 10 gives about 1.30. The function added next uses the cap after this lowering, so a
        // smaller value from the curve wins.
        Lower(SegmentCaps[i], std::fabs(Pi / 24.1 * ArcRadii[i]));
        SizeTable.AddBoundaryFunction(new CFEMGridSizeFunctionPolynomial1ord(
            s->GetNumber(), ArcCentersX[i], ArcCentersY[i], SegmentCaps[i], 0.0, 0.0));
    }
}

void CFEMGridGenerator::AddModelSizes(CGridmoraInData* in)
{
    // The model's own functions.
    const int mode = in ? in->MeshData.GetGridSizeMode() : 0;
    // Mode 2 drops the default functions, but SegmentCaps keeps its values, so the division can
    // still fall back on them when the table gives no size.
    if (mode == 2)
        SizeTable.Clear();
    if (mode > 0 && in)
    {
        // The table gets clones, so changing the number of a table entry does not touch the
        // model's own functions.
        if (in->RegionGridSizeList)
            for (CFEMGridSizeFunction* f : *in->RegionGridSizeList)
                if (f)
                    SizeTable.AddRegionFunction(f->Clone());
        if (in->BoundaryGridSizeList)
            for (CFEMGridSizeFunction* f : *in->BoundaryGridSizeList)
                if (f)
                    SizeTable.AddBoundaryFunction(f->Clone());
    }

    // Region functions onto the boundaries of their group, or the geometric analysis.
    if (mode >= 2 && in && in->RegionGridSizeList && !in->RegionGridSizeList->empty())
    {
        for (CFEMGridSizeFunction* f : *in->RegionGridSizeList)
        {
            if (!f)
                continue;
            // The region number is a position in RegionGroups counted from 1. Functions with 0 or
            // a number beyond the groups are left without boundary copies.
            const int r = f->GetRegionNumber();
            if (r < 1 || static_cast<size_t>(r) > RegionGroups.size())
                continue;
            for (CFEMCurve* c : RegionGroups[r - 1])
                for (CFEMSegment* s : c->SegmentList)
                {
                    if (!s)
                        continue;
                    // Boundary functions are filed by segment number, so the clone's region number
                    // is replaced by it. Without these copies the segments would not follow the
                    // region's size in their boundary row.
                    CFEMGridSizeFunction* clone = f->Clone();
                    clone->SetRegionNumber(s->GetNumber());
                    SizeTable.AddBoundaryFunction(clone);
                }
        }
    }
    else
        DeriveGeometrySizes(in);
}

// Once set, the flag stays until DivideBoundaries resets it, so the remaining segments stop
// dividing at once and Generate can give up afterwards. Only nodes made by AddChainNode count; the
// nodes at the model's points do not.
bool CFEMGridGenerator::ChainNodesExhausted()
{
    if (BoundaryNodeLimit > 0 && m_chainNodes >= BoundaryNodeLimit)
        BoundaryNodesExceeded = true;
    return BoundaryNodesExceeded;
}

CFEMNode* CFEMGridGenerator::AddChainNode(CGridmoraOutData* out, double x, double y)
{
    ++m_chainNodes;
    CFEMNode* node = RequireAllocated(out->AddNode(x, y, ++NodeCounter));
    out->NodeList.push_back(node);
    return node;
}

void CFEMGridGenerator::DivideBoundaries(CGridmoraInData* in, CGridmoraOutData* out)
{
    if (!out)
        return;
    auto& segments = Segments(in);
    auto& curves = Curves(in);
    const size_t S = segments.size();
    SegmentNodes.assign(S, {});
    m_chainNodes = 0;
    BoundaryNodesExceeded = false;

    // Curves holding each segment, in curve-list order.
    std::vector<std::vector<CFEMCurve*>> holders(S);
    for (CFEMCurve* c : curves)
    {
        if (!c)
            continue;
        for (CFEMSegment* s : c->SegmentList)
        {
            const int index = SegmentIndex(s, S);
            // Curves are handled one after another, so comparing with the last holder is enough to
            // enter a curve once for a segment it lists twice.
            if (index >= 0 && segments[index] == s &&
                (holders[index].empty() || holders[index].back() != c))
                holders[index].push_back(c);
        }
    }

    // The condition of the last pair naming each segment number.
    std::vector<std::pair<int, int>> lastPairs;
    lastPairs.reserve(out->SegmentBoundCondList.size());
    for (size_t k = 0; k < out->SegmentBoundCondList.size(); ++k)
        lastPairs.emplace_back(out->SegmentBoundCondList[k].first, static_cast<int>(k));
    // The stable sort keeps pairs with equal segment number in list order, so the last of them is
    // the one that counts. For the pairs (3, 1), (5, 2), (3, 4), segment 3 gets condition 4.
    std::stable_sort(lastPairs.begin(), lastPairs.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });

    for (size_t i = 0; i < S; ++i)
    {
        CFEMSegment* s = segments[i];
        if (!s)
            continue;
        // The mesh boundary with the condition of the last pair naming the segment.
        int condition = -1;
        // Finds the first pair with a larger number; the entry before it is the last pair of this
        // segment, if there is one.
        auto last = std::upper_bound(lastPairs.begin(), lastPairs.end(), s->GetNumber(),
                                     [](int number, const std::pair<int, int>& p) { return number < p.first; });
        if (last != lastPairs.begin() && (last - 1)->first == s->GetNumber())
            condition = out->SegmentBoundCondList[static_cast<size_t>((last - 1)->second)].second;
        // Made for unused segments as well, since the test for use comes later. A condition index
        // outside the list gives a boundary without a condition.
        CFEMBoundary* boundary = RequireAllocated(
            condition >= 0 && static_cast<size_t>(condition) < out->BoundCondList.size()
                ? out->AddBoundary(s->GetNumber(), out->BoundCondList[condition])
                : out->AddBoundary(s->GetNumber()));
        boundary->SetSegment(s);
        out->BoundaryList.push_back(boundary);
        for (CFEMCurve* c : holders[i])
            c->BoundaryList.push_back(boundary);

        // Only used lines and arcs get nodes.
        if (!UsedSegments[i] || (s->GetType() != 1 && s->GetType() != 2))
            continue;
        // Without mesh nodes at both ends the chain stays empty, and AddChainEdges makes no front
        // edges from it.
        const int si = PointIndex(s->GetStartPoint());
        const int ei = PointIndex(s->GetEndPoint());
        if (si < 0 || ei < 0 || !PointNodes[si] || !PointNodes[ei])
            continue;

        // The chain of nodes from start to end.
        std::vector<CFEMNode*> nodes;
        if (s->GetType() == 1)
            DivideLine(static_cast<int>(i), s, out, nodes);
        else
            DivideArc(static_cast<int>(i), s, out, nodes);

        // Nodes and boundary know each other.
        for (CFEMNode* n : nodes)
        {
            // A node at a point where segments meet collects a boundary from each chain it belongs
            // to.
            n->BoundaryList.push_back(boundary);
            boundary->NodeList.push_back(n);
        }
        SegmentNodes[i] = nodes;
    }
}

// Steps along the line from the end with the smaller size and lets the step grow towards the other
// end. The chain holds the two end nodes in any case, also when the line is too short to divide or
// the node limit is reached.
void CFEMGridGenerator::DivideLine(int index, CFEMSegment* s, CGridmoraOutData* out, std::vector<CFEMNode*>& nodes)
{
    CFEMNodeHelper* S = s->GetStartPoint();
    CFEMNodeHelper* E = s->GetEndPoint();
    CFEMNode* startNode = PointNodes[PointIndex(S)];
    CFEMNode* endNode = PointNodes[PointIndex(E)];
    const double L = SegmentExtents[index];
    const double cap = SegmentCaps[index];
    std::vector<CFEMNode*> created;

    if (L > Tolerance)
    {
        const double hS = SegmentSize(index, S->GetX(), S->GetY(), -1.0);
        const double hE = SegmentSize(index, E->GetX(), E->GetY(), -1.0);
        // Starting at the finer end lets the steps grow away from it; from the coarse end the
        // first steps could already run past the fine zone.
        const bool reversed = hS > hE;
        CFEMNodeHelper* P0 = reversed ? E : S;
        CFEMNodeHelper* P1 = reversed ? S : E;
        double h = reversed ? hE : hS;
        const double ux = (P1->GetX() - P0->GetX()) / L;
        const double uy = (P1->GetY() - P0->GetY()) / L;
        double t = 0.0;
        double cx = P0->GetX(), cy = P0->GetY();
        while (t <= L && !ChainNodesExhausted())
        {
            h *= StepRatio;
            const double a = SegmentSize(index, cx, cy, h);
            // The size is asked again half a step ahead, so the step suits the middle of the piece
            // it covers and not its beginning.
            double b = SegmentSize(index, cx + ux * a / 2.0, cy + uy * a / 2.0, h);
            if (b <= Tolerance)
                b = cap > 0.0 ? cap : L;  // no size and no cap: the segment stays whole
            t += b;
            h = b;
            // A node is set only if at least half a step remains behind it, which avoids a very
            // short last piece. With L = 10 and a constant size of 3, nodes come at 3 and 6; 9
            // exceeds 8.5, so the last piece is 4 long.
            if (t <= L - b / 2.0)
            {
                cx = P0->GetX() + ux * t;
                cy = P0->GetY() + uy * t;
                created.push_back(AddChainNode(out, cx, cy));
            }
        }
        // The chain has to run from the segment's start to its end, because the edge direction is
        // later derived from that order.
        if (reversed)
            std::reverse(created.begin(), created.end());
    }
    nodes.push_back(startNode);
    nodes.insert(nodes.end(), created.begin(), created.end());
    nodes.push_back(endNode);
}

// Divides the arc as two halves, from both ends towards the half angle, so that both ends start
// with their own node size. The middle point must exist, since its side of the chord gives the
// sense of rotation.
void CFEMGridGenerator::DivideArc(int index, CFEMSegment* s, CGridmoraOutData* out, std::vector<CFEMNode*>& nodes)
{
    auto* arc = static_cast<CFEMSegmentArc*>(s);
    CFEMNodeHelper* S = arc->GetStartPoint();
    CFEMNodeHelper* M = arc->GetMiddlePoint();
    CFEMNodeHelper* E = arc->GetEndPoint();
    const int mi = PointIndex(M);
    CFEMNode* middleNode = mi >= 0 ? PointNodes[mi] : nullptr;
    const double cx = ArcCentersX[index], cy = ArcCentersY[index], R = ArcRadii[index];
    const double phi = SegmentExtents[index];
    const double cap = SegmentCaps[index];
    // The sign of the cross product of start to middle and start to end: 1 for an anticlockwise
    // arc, -1 for a clockwise one. Start (1, 0), middle (0, 1) and end (-1, 0) give 2, hence 1.
    const double d =
        (E->GetY() - S->GetY()) * (M->GetX() - S->GetX()) - (M->GetY() - S->GetY()) * (E->GetX() - S->GetX()) >= 0.0
            ? 1.0
            : -1.0;

    // Sign is 1 when walking from the start and -1 from the end, so both halves turn towards the
    // middle. A radius or angle that is zero, negative or not a number adds no nodes.
    auto half = [&](CFEMNodeHelper* from, double sign, std::vector<CFEMNode*>& created) {
        if (!(R > 0.0) || !(phi > 0.0) || !std::isfinite(R))
            return;
        double px = from->GetX(), py = from->GetY();
        double t = 0.0;
        const int fi = PointIndex(from);
        double p = fi >= 0 ? NodeSizes[fi] : 0.0;
        double overshoot = 0.0;
        std::vector<double> steps;
        while (t <= phi / 2.0 && !ChainNodesExhausted())
        {
            double h = SegmentSize(index, px, py, -1.0);
            if (h <= Tolerance)
                h = cap > 0.0 ? cap : R * phi;  // no size and no cap: no node on this half
            // Limits growth against the previous step; for the first step the previous one is the
            // size stored at the end point, if it has one.
            if (p > 0.0 && h > p * StepRatio)
                h = p * StepRatio;
            p = h;
            // The step becomes a rotation about the centre, so new nodes stay on the circle. The
            // plain angle h / R is summed in t, while the signed one is kept for the correction
            // afterwards.
            const double delta = sign * h * d / R;
            const double c = std::cos(delta), sn = std::sin(delta);
            const double qx = cx + (px - cx) * c - (py - cy) * sn;
            const double qy = cy + (px - cx) * sn + (py - cy) * c;
            t += h / R;
            steps.push_back(delta);
            if (t <= phi / 2.0)
            {
                created.push_back(AddChainNode(out, qx, qy));
                px = qx;
                py = qy;
            }
            else
                overshoot = t - phi / 2.0;
        }
        const size_t n = steps.size();
        if (n > 1)
        {
            // T is the full angle stepped, including the part past the middle. Turning the nodes
            // back in proportion to the angle before them makes the steps fill the half exactly.
            // For a half of 1.0 and steps of 0.4 the sum is 1.2 and the overshoot 0.2, so the
            // nodes at 0.4 and 0.8 move to 0.333 and 0.667.
            const double T = overshoot + phi / 2.0;
            double alpha = 0.0;
            for (size_t j = 1; j < n && j <= created.size(); ++j)
            {
                alpha -= overshoot * steps[j - 1] / T;
                CFEMNode* node = created[j - 1];
                const double c = std::cos(alpha), sn = std::sin(alpha);
                const double x = cx + (node->GetX() - cx) * c - (node->GetY() - cy) * sn;
                const double y = cy + (node->GetX() - cx) * sn + (node->GetY() - cy) * c;
                node->SetX(x);
                node->SetY(y);
            }
        }
    };

    std::vector<CFEMNode*> first, second;
    half(S, 1.0, first);
    half(E, -1.0, second);
    nodes.push_back(PointNodes[PointIndex(S)]);
    nodes.insert(nodes.end(), first.begin(), first.end());
    // Without a mesh node at the middle point, the last nodes of the two halves become neighbours.
    // The second half was built from the end inwards and is therefore appended backwards.
    if (middleNode)
        nodes.push_back(middleNode);
    nodes.insert(nodes.end(), second.rbegin(), second.rend());
    nodes.push_back(PointNodes[PointIndex(E)]);
}

// ---------------------------------------------------------------------------------------
// Geometric size analysis

void CFEMGridGenerator::DeriveGeometrySizes(CGridmoraInData* in)
{
    auto& segments = Segments(in);
    const size_t S = segments.size();
    const double density = ClampDensity(in ? in->MeshData.GetMeshDensity() : 2.0);
    const double q = ClampGrowthRatio(in ? in->MeshData.GetOtnMinMax() : 1.5);
    // The arrays must match the segment list, which holds after MarkBoundaryPoints and
    // AddDefaultSizes ran on the same model.
    if (UsedSegments.size() != S || SegmentCaps.size() != S)
        return;

    // End points take the caps of their segments.
    for (size_t i = 0; i < S; ++i)
    {
        CFEMSegment* s = segments[i];
        if (!s || !UsedSegments[i])
            continue;
        const int a = PointIndex(s->GetStartPoint());
        const int b = PointIndex(s->GetEndPoint());
        if (a >= 0)
            Lower(NodeSizes[a], SegmentCaps[i]);
        if (b >= 0)
            Lower(NodeSizes[b], SegmentCaps[i]);
    }

    // Holes add region functions, so they come before the copying onto the boundaries. The grading
    // comes last because it reads the finished table at the ends of the lines.
    AddFacingPairs(in, density, q);
    AddHoleSizes(in, density);
    CopyRegionFunctionsToBoundaries(in);
    GradeStraightSegments(in, density);
}

void CFEMGridGenerator::AddFacingPairs(CGridmoraInData* in, double density, double q)
{
    auto& segments = Segments(in);
    const size_t S = segments.size();
    std::vector<char> handled;
    std::vector<int> used;
    for (size_t i = 0; i < S; ++i)
        if (segments[i] && UsedSegments[i])
            used.push_back(static_cast<int>(i));

    // The plain pass tests all ordered pairs and needs a table of S * S flags. The indexed pass
    // leaves the table empty, which makes FacingPair settle equal lengths by index instead.
    if (!IndexedPairs)
    {
        handled.assign(S * S, 0);
        for (int i : used)
            for (int j : used)
                FacingPair(segments[i], segments[j], i, j, density, q, handled, S);
        return;
    }

    // Only pairs that can give a function are visited, in the order of the plain pass.
    std::vector<int> lines, arcs;
    double capMax = 0.0;
    for (int i : used)
    {
        if (segments[i]->GetType() == 1)
            lines.push_back(i);
        else if (segments[i]->GetType() == 2)
            arcs.push_back(i);
        capMax = std::max(capMax, SegmentCaps[i]);
    }
    if (lines.empty() && arcs.empty())
        return;
    SegmentGrid grid(segments, lines);
    const double margin = 1e-7;
    std::vector<int> candidates;
    for (int i : used)
    {
        CFEMSegment* si = segments[i];
        candidates.clear();
        if (si->GetType() == 1)
        {
            // A pair gives a function only if its distance over density is below the cap, so lines
            // farther than density times cap from both ends can be left out. With density 2 and
            // cap 0.75 the reach is 1.5. If the mean of two end distances is below that bound, at
            // least one of them is too, so looking around the two ends is enough.
            const double reach = density * SegmentCaps[i] + margin;
            if (!(SegmentCaps[i] > 0.0) || lines.empty())
                continue;
            CFEMNodeHelper* ends[2] = {si->GetStartPoint(), si->GetEndPoint()};
            for (CFEMNodeHelper* p : ends)
                grid.Query(p->GetX() - reach, p->GetY() - reach, p->GetX() + reach, p->GetY() + reach, candidates);
        }
        else if (si->GetType() == 2)
        {
            // Measured from the centre, hence the radius on top. The largest cap is used because
            // the cap of the line may also trigger the function.
            const double reach = std::fabs(ArcRadii[i]) + density * capMax + margin;
            if (!lines.empty())
                grid.Query(ArcCentersX[i] - reach, ArcCentersY[i] - reach, ArcCentersX[i] + reach,
                           ArcCentersY[i] + reach, candidates);
            // Arcs are not filtered by reach, because nearly concentric arcs get their sizes
            // without a look at the caps.
            candidates.insert(candidates.end(), arcs.begin(), arcs.end());
        }
        else
            continue;
        // The two queries at a line's ends can both report the same line. Sorting also restores
        // the ascending order in which the plain pass adds its functions.
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (int j : candidates)
            FacingPair(si, segments[j], i, j, density, q, handled, S);
    }
}

// Adds size functions for two segments that face each other across a narrow gap. The pair is
// ordered: two lines are handled with the shorter as i, an arc and a line with the arc as i, and a
// line as i with an arc as j adds nothing.
void CFEMGridGenerator::FacingPair(CFEMSegment* si, CFEMSegment* sj, int i, int j, double density, double q,
                                   std::vector<char>& handled, size_t count)
{
    if (si == sj)
        return;
    CFEMNodeHelper* ends[4] = {si->GetStartPoint(), si->GetEndPoint(), sj->GetStartPoint(), sj->GetEndPoint()};
    // Segments that share an end point are neighbours and not opposite sides of a gap; the points
    // are compared by address.
    if (ends[0] == ends[2] || ends[0] == ends[3] || ends[1] == ends[2] || ends[1] == ends[3])
        return;
    const int ti = si->GetType(), tj = sj->GetType();

    if (ti == 1 && tj == 1)
    {
        if (!(si->GetLength() <= sj->GetLength()))
            return;
        if (handled.empty())
        {
            // Without the table of handled pairs: an equal pair is handled by its first segment.
            if (si->GetLength() == sj->GetLength() && j < i)
                return;
        }
        else
        {
            if (handled[static_cast<size_t>(i) * count + j])
                return;
            handled[static_cast<size_t>(i) * count + j] = 1;
            handled[static_cast<size_t>(j) * count + i] = 1;
        }
        // Lines whose boxes overlap neither in x nor in y lie diagonally apart and do not face
        // each other.
        const bool overlapX = si->GetMinX() < sj->GetMaxX() && sj->GetMinX() < si->GetMaxX();
        const bool overlapY = si->GetMinY() < sj->GetMaxY() && sj->GetMinY() < si->GetMaxY();
        if (!overlapX && !overlapY)
            return;
        double d1 = -1.0, d2 = -1.0;
        if (!sj->GetDistance(ends[0]->GetX(), ends[0]->GetY(), d1))
            d1 = -1.0;
        if (!sj->GetDistance(ends[1]->GetX(), ends[1]->GetY(), d2))
            d2 = -1.0;
        if (!(d1 > 0.0) && !(d2 > 0.0))
            return;
        // The mean of the two end distances, or the one that exists: 2 and 4 give 3, and 2 alone
        // stays 2. With density 2 the size for a distance of 3 is 1.5.
        const double d = d1 > 0.0 && d2 > 0.0 ? (d1 + d2) / 2.0 : (d1 > 0.0 ? d1 : d2);
        const double g = d / density;
        // Added only when the gap asks for a finer size than the line already has. The functions
        // carry number 0, so CopyRegionFunctionsToBoundaries passes over the region one, and the
        // two ends get boundary functions here directly.
        if (SegmentCaps[i] > g)
        {
            SizeTable.AddRegionFunction(new CFEMGridSizeFunctionLine1ord(
                0, ends[0]->GetX(), ends[0]->GetY(), ends[1]->GetX(), ends[1]->GetY(), d / 2.0, g, q - 1.0, 0.0));
            SizeTable.AddBoundaryFunction(
                new CFEMGridSizeFunction1ord(0, ends[0]->GetX(), ends[0]->GetY(), 0.0, g, q - 1.0));
            SizeTable.AddBoundaryFunction(
                new CFEMGridSizeFunction1ord(0, ends[1]->GetX(), ends[1]->GetY(), 0.0, g, q - 1.0));
        }
        return;
    }

    if (ti == 2 && tj == 1)
    {
        auto* arc = static_cast<CFEMSegmentArc*>(si);
        const double cx = ArcCentersX[i], cy = ArcCentersY[i], R = ArcRadii[i];
        double d = -1.0;
        if (!sj->GetDistance(cx, cy, d) || !(d > 0.0))
            return;
        const double ax = ends[2]->GetX(), ay = ends[2]->GetY();
        const double L = sj->GetLength();
        if (!(L > 0.0))
            return;
        const double ux = (ends[3]->GetX() - ax) / L, uy = (ends[3]->GetY() - ay) / L;
        // Distance from the line's start to the foot of the perpendicular from the arc's centre,
        // by Pythagoras. For the centre (0, 0) and a line from (-3, 5) to (3, 5), d is 5 and t =
        // sqrt(34 - 25) = 3, so the foot is (0, 5). The lower bound of 0 keeps rounding from
        // giving a negative root.
        const double t = std::sqrt(std::max(0.0, (ax - cx) * (ax - cx) + (ay - cy) * (ay - cy) - d * d));
        const double fx = ax + ux * t, fy = ay + uy * t;
        // If the arc does not reach the direction of the foot, it does not face the line there.
        if (!InArcRange(arc, fx, fy))
            return;
        const double g = d - R;
        if (!(g > 0.0))
            return;
        const double h = g / density;
        if (SegmentCaps[i] > h || SegmentCaps[j] > h)
        {
            // The middle of the gap, reached from the foot towards the centre. With the foot (0,
            // 5) and radius 3 the gap is 2, so the function sits at (0, 4) with size 1 at density
            // 2.
            const double mx = fx + (cx - fx) / d * (g / 2.0);
            const double my = fy + (cy - fy) / d * (g / 2.0);
            SizeTable.AddRegionFunction(
                new CFEMGridSizeFunction1ord(0, mx, my, std::max(g / 2.0, R / 4.0), h, (q - 1.0) / 2.0));
        }
        return;
    }

    if (ti == 2 && tj == 2)
    {
        auto* ai = static_cast<CFEMSegmentArc*>(si);
        auto* aj = static_cast<CFEMSegmentArc*>(sj);
        const double Ri = ArcRadii[i], Rj = ArcRadii[j];
        const double cix = ArcCentersX[i], ciy = ArcCentersY[i];
        const double cjx = ArcCentersX[j], cjy = ArcCentersY[j];
        const double delta = std::sqrt((cix - cjx) * (cix - cjx) + (ciy - cjy) * (ciy - cjy));
        // Nearly concentric arcs, with i as the inner one so that the pair is handled once. Radii
        // 4 and 6 qualify when the centres are closer than 0.2; the gap of 2 then gives both arcs
        // the constant size 2 / 2 / 1.1 = 0.909 at density 2.
        if (0.1 * std::fabs(Ri - Rj) > delta && Rj > Ri)
        {
            double si0, si1, sj0, sj1;
            ArcRange(ai, si0, si1);
            ArcRange(aj, sj0, sj1);
            const double g = Rj - Ri;
            if (si0 <= sj1 && si1 >= sj0 && g > 0.0)
            {
                SizeTable.AddBoundaryFunction(
                    new CFEMGridSizeFunctionPolynomial1ord(si->GetNumber(), 0.0, 0.0, g / density / 1.1, 0.0, 0.0));
                SizeTable.AddBoundaryFunction(
                    new CFEMGridSizeFunctionPolynomial1ord(sj->GetNumber(), 0.0, 0.0, g / density / 1.1, 0.0, 0.0));
            }
            return;
        }
        // Arcs with a common centre have no line of centres to place a function on.
        if (!(delta > 0.0))
            return;
        // Unit vector from the centre of j through the centre of i.
        const double vx = (cix - cjx) / delta, vy = (ciy - cjy) / delta;
        // Places a function on the line of centres, at the given distance from the centre of j, in
        // a gap of width w. Both arcs must reach that direction; otherwise the narrow place
        // belongs to parts of the circles that the arcs do not cover.
        auto gap = [&](double w, double distance, bool eitherCap) {
            const double mx = cjx + vx * distance, my = cjy + vy * distance;
            if (!InArcRange(ai, mx, my) || !InArcRange(aj, mx, my))
                return;
            const double h = w / density;
            const bool wanted = eitherCap ? (SegmentCaps[i] > h || SegmentCaps[j] > h) : SegmentCaps[j] > h;
            if (wanted)
                SizeTable.AddRegionFunction(new CFEMGridSizeFunction1ord(0, mx, my, w / 2.0, h, (q - 1.0) / 2.0));
        };
        if (delta < Rj - Ri && Rj > Ri)
        {
            // Circle i lies inside j, and the gap is narrowest on the side towards which i is
            // shifted. Radii 10 and 4 with centres 3 apart leave 10 - 4 - 3 = 3, centred 8.5 from
            // the centre of j, between 7 and 10.
            const double w = Rj - Ri - delta;
            gap(w, Rj - w / 2.0, false);
        }
        if (Ri + Rj < delta)
        {
            // The circles lie apart: radii 3 for j and 2 for i with centres 9 apart leave 4,
            // centred 5 from the centre of j, between 3 and 7.
            const double w = delta - Ri - Rj;
            gap(w, Rj + w / 2.0, true);
        }
    }
}

// Refines around holes in curves that bound a region. A parent of two segments is treated as round
// and gives constant sizes on both curves; other parents get a function centred on the hole, if
// the hole is finer than its surroundings.
void CFEMGridGenerator::AddHoleSizes(CGridmoraInData* in, double density)
{
    auto& curves = Curves(in);
    const size_t S = SegmentCaps.size();
    auto meanCap = [&](const CFEMCurve* c) {
        double sum = 0.0;
        int n = 0;
        for (CFEMSegment* s : c->SegmentList)
        {
            const int index = SegmentIndex(s, S);
            if (index < 0)
                continue;
            sum += SegmentCaps[index];
            ++n;
        }
        return n ? sum / n : 0.0;
    };
    for (CFEMCurve* c : curves)
    {
        if (!c || !c->Parent || !c->Parent->Region)
            continue;
        CFEMCurve* P = c->Parent;
        double cx0, cy0, cx1, cy1, px0, py0, px1, py1;
        PointBox(c->NodeList, cx0, cy0, cx1, cy1);
        if (P->SegmentList.size() == 2)
        {
            PointBox(P->NodeList, px0, py0, px1, py1);
            // Half the smaller side of the hole's box and half the larger side of the parent's
            // serve as radii. Boxes of 6 by 6 and 20 by 20 with centres 2 apart leave a gap of 10
            // - 3 - 2 = 5, which gives size 2.5 at density 2.
            const double r1 = std::min(cx1 - cx0, cy1 - cy0) / 2.0;
            const double r2 = std::max(px1 - px0, py1 - py0) / 2.0;
            const double dx = (cx0 + cx1) / 2.0 - (px0 + px1) / 2.0;
            const double dy = (cy0 + cy1) / 2.0 - (py0 + py1) / 2.0;
            const double gap = r2 - r1 - std::sqrt(dx * dx + dy * dy);
            if (gap > 0.0)
            {
                for (CFEMCurve* k : {c, P})
                    for (CFEMSegment* s : k->SegmentList)
                        if (s)
                            SizeTable.AddBoundaryFunction(new CFEMGridSizeFunctionPolynomial1ord(
                                s->GetNumber(), 0.0, 0.0, gap / density, 0.0, 0.0));
            }
            continue;
        }
        const double Cx = (cx0 + cx1) / 2.0, Cy = (cy0 + cy1) / 2.0;
        // Half the diagonal, so the circle covers the hole's whole box: a box of 6 by 8 gives 5.
        const double r = std::sqrt((cx1 - cx0) * (cx1 - cx0) + (cy1 - cy0) * (cy1 - cy0)) / 2.0;
        const double ac = meanCap(c);
        bool found = false;
        double m = 0.0, nearestCap = 0.0;
        // Looks for the parent segment nearest to the hole's centre, measuring an arc by its
        // middle point. Segments that give no distance are passed over.
        for (CFEMSegment* s : P->SegmentList)
        {
            if (!s)
                continue;
            double dist = 0.0;
            if (s->GetType() == 2)
            {
                CFEMNodeHelper* mid = static_cast<CFEMSegmentArc*>(s)->GetMiddlePoint();
                if (!mid)
                    continue;
                dist = mid->GetDistance(Cx, Cy);
            }
            else if (!s->GetDistance(Cx, Cy, dist))
                continue;
            if (!found || dist < m)
            {
                const int index = SegmentIndex(s, S);
                found = true;
                m = dist;
                nearestCap = index >= 0 ? SegmentCaps[index] : 0.0;
            }
        }
        if (!found)
            continue;
        double ap = meanCap(P);
        ap = std::min(ap, nearestCap);
        // The nearest segment must lie outside the hole's circle, and the parent must be coarser
        // than the hole, judged by the smaller of its mean cap and the nearest segment's cap. The
        // test of ac also keeps the division below defined.
        if (m > r && ap > ac && ac > 0.0)
        {
            int region = P->Region->GetNumber();
            // With both ratios above 100 the function gets number 0, and
            // CopyRegionFunctionsToBoundaries then makes no copies of it on the boundaries.
            if (ap / ac > 100.0 && m / r > 100.0)
                region = 0;
            SizeTable.AddRegionFunction(new CFEMGridSizeFunction1ord(region, Cx, Cy, r, ac, 0.1));
        }
    }
}

// Gives the segments of a curve, and of the holes directly inside it, clones of the region
// functions filed under that curve's number. Row 0 is left out, so functions with number 0 stay in
// the region table alone. The default sizes of the curves are copied in this way too.
void CFEMGridGenerator::CopyRegionFunctionsToBoundaries(CGridmoraInData* in)
{
    auto& curves = Curves(in);
    const int curveCount = static_cast<int>(curves.size());
    std::vector<CFEMGridSizeFunction*> sources;
    for (size_t row = 1; row < SizeTable.RegionFunctions.size(); ++row)
        for (CFEMGridSizeFunction* f : SizeTable.RegionFunctions[row])
            if (f)
                sources.push_back(f);
    for (CFEMGridSizeFunction* f : sources)
    {
        const int rho = f->GetRegionNumber();
        if (rho < 1 || rho > curveCount)
            continue;
        auto copyOnto = [&](CFEMCurve* c) {
            for (CFEMSegment* s : c->SegmentList)
            {
                if (!s)
                    continue;
                CFEMGridSizeFunction* clone = f->Clone();
                clone->SetRegionNumber(s->GetNumber());
                SizeTable.AddBoundaryFunction(clone);
            }
        };
        for (CFEMCurve* c : curves)
            if (c && c->GetNumber() == rho)
                copyOnto(c);
        for (CFEMCurve* c : curves)
            if (c && c->Parent && c->Parent->GetNumber() == rho)
                copyOnto(c);
    }
}

// The smallest of the node size, the region size and the boundary size at the point. Values up to
// Tolerance count as missing, so 0.5, 0.8 and -1 give 0.5; -1 comes back when none is usable.
double CFEMGridGenerator::EndSize(int index, CFEMSegment* s, double x, double y, int pointIndex)
{
    double best = -1.0;
    auto take = [&best](double v) {
        if (v > Tolerance && (best < 0.0 || v < best))
            best = v;
    };
    if (pointIndex >= 0)
        take(NodeSizes[pointIndex]);
    take(SizeTable.GetRegionSize(x, y, static_cast<unsigned>(std::max(0, SegmentCurves[index])), -1.0));
    take(SizeTable.GetBoundarySize(x, y, static_cast<unsigned>(s->GetNumber()), -1.0));
    return best;
}

// Works in two passes over the used lines: the first settles the sizes at the end points, the
// second turns them into boundary functions. A point shared by several lines carries a lowered
// size from one line to the next through NodeSizes.
void CFEMGridGenerator::GradeStraightSegments(CGridmoraInData* in, double density)
{
    auto& segments = Segments(in);
    const size_t S = segments.size();

    // Graded end sizes.
    for (size_t i = 0; i < S; ++i)
    {
        CFEMSegment* s = segments[i];
        if (!s || !UsedSegments[i] || s->GetType() != 1)
            continue;
        const double L = s->GetLength();
        const double cap = SegmentCaps[i];
        if (!(L > Tolerance))
            continue;
        const int idx = static_cast<int>(i);
        CFEMNodeHelper* A = s->GetStartPoint();
        CFEMNodeHelper* B = s->GetEndPoint();
        const int ai = PointIndex(A), bi = PointIndex(B);
        const double hS = EndSize(idx, s, A->GetX(), A->GetY(), ai);
        const double hE = EndSize(idx, s, B->GetX(), B->GetY(), bi);
        const bool swapped = hS > hE;
        CFEMNodeHelper* from = swapped ? B : A;
        CFEMNodeHelper* to = swapped ? A : B;
        const double fallback = cap > 0.0 ? cap : L;
        double o = swapped ? hE : hS;
        double O = swapped ? hS : hE;
        if (o <= Tolerance)
            o = fallback;
        if (O <= Tolerance)
            O = fallback;
        // Walks the whole length with steps that follow the table but grow by at most 1.3, and
        // returns their number. The last step is the size that can be reached at the far end: from
        // 1 over a length of 10, with larger sizes in the table, six steps end at 3.71.
        auto walk = [&](CFEMNodeHelper* p0, CFEMNodeHelper* p1, double first, double& last) {
            const double ux = (p1->GetX() - p0->GetX()) / L, uy = (p1->GetY() - p0->GetY()) / L;
            double pos = 0.0, step = first;
            int n = 0;
            for (;;)
            {
                pos += step;
                ++n;
                last = step;
                if (pos >= L)
                    break;
                double next = SegmentSize(idx, p0->GetX() + ux * pos, p0->GetY() + uy * pos, -1.0);
                if (next <= Tolerance)
                    next = fallback;
                step = std::min(next, 1.3 * step);
            }
            return n;
        };
        double last = 0.0;
        const int n1 = walk(from, to, o, last);
        // An end may not be coarser than what the growth from the other end allows. The walk back
        // starts from this lowered size and limits the first end in the same way.
        O = std::min(O, last);
        const int n2 = walk(to, from, O, last);
        o = std::min(o, last);
        const int n = std::max(n1, n2);
        if (n <= density)
        {
            // Too few steps for the density: both sizes are scaled by one factor so that their
            // mean becomes L / density. With L = 6, density 4 and 3 at both ends, G is 2 and both
            // become 1.5.
            const double G = density * (O + o) / (2.0 * L);
            o /= G;
            O /= G;
        }
        const int fi = swapped ? bi : ai;
        const int ti = swapped ? ai : bi;
        // Only lowers a size that is already there; 0 stands for no size and is left as it is.
        if (fi >= 0 && NodeSizes[fi] != 0.0 && o < NodeSizes[fi])
            NodeSizes[fi] = o;
        if (ti >= 0 && NodeSizes[ti] != 0.0 && O < NodeSizes[ti])
            NodeSizes[ti] = O;
    }

    // Graded ramps from each end to the middle.
    for (size_t i = 0; i < S; ++i)
    {
        CFEMSegment* s = segments[i];
        if (!s || !UsedSegments[i] || s->GetType() != 1)
            continue;
        const double L = s->GetLength();
        const int idx = static_cast<int>(i);
        CFEMNodeHelper* A = s->GetStartPoint();
        CFEMNodeHelper* B = s->GetEndPoint();
        // Both ends are read before a ramp is added, since EndSize also looks at the boundary
        // functions of this segment and would see the first ramp. The node sizes are final here
        // because the first pass has finished.
        const double e = EndSize(idx, s, A->GetX(), A->GetY(), PointIndex(A));
        const double eb = EndSize(idx, s, B->GetX(), B->GetY(), PointIndex(B));
        // Without a cap the middle size starts unbounded, and the growth from the ends alone
        // limits it.
        double m = SegmentCaps[i] > 0.0 ? SegmentCaps[i] : std::numeric_limits<double>::infinity();
        for (double end : {e, eb})
        {
            if (end > Tolerance && end < m)
            {
                // Sums steps growing by 1.3 from the end size until half the length is covered;
                // the last one is the largest size fit for the middle. For an end size of 1 and L
                // = 10 the sums are 1, 2.3, 3.99 and 6.19, which gives 2.197. Dividing first makes
                // the first step equal to the end size.
                double w = end / 1.3, sum = 0.0;
                do
                {
                    w *= 1.3;
                    sum += w;
                } while (sum < L / 2.0);
                m = std::min(m, w);
            }
        }
        // No cap and no usable end size: there is nothing to build a ramp from.
        if (!std::isfinite(m))
            continue;
        const double dx = std::fabs(B->GetX() - A->GetX());
        const double dy = std::fabs(B->GetY() - A->GetY());
        const double mx = (A->GetX() + B->GetX()) / 2.0, my = (A->GetY() + B->GetY()) / 2.0;
        auto ramp = [&](double size, CFEMNodeHelper* p) {
            if (!(size > Tolerance))
                return;
            // The slope that takes the end size to m over half the extent: from 1 to 2.197 with dx
            // = 10 it is 0.239. One coordinate is enough to tell the position on a straight line,
            // so y is used only when the line has no extent in x.
            double kx = 0.0, ky = 0.0;
            if (dx >= Tolerance)
                kx = 2.0 * (m - size) / dx;
            else if (dy >= Tolerance)
                ky = 2.0 * (m - size) / dy;
            // When the end is not finer than the middle, the function is anchored at the midpoint
            // with size m instead. The slopes are zero or negative there, so they change sign.
            if (m > size)
                SizeTable.AddBoundaryFunction(
                    new CFEMGridSizeFunctionPolynomial1ord(s->GetNumber(), p->GetX(), p->GetY(), size, kx, ky));
            else
                SizeTable.AddBoundaryFunction(
                    new CFEMGridSizeFunctionPolynomial1ord(s->GetNumber(), mx, my, m, -kx, -ky));
        };
        ramp(e, A);
        ramp(eb, B);
    }
}

// Gives the unit square for a missing curve or one without points. The boxes of the segments are
// joined as well, because an arc can reach beyond its points.
void CFEMGridGenerator::CurveBox(const CFEMCurve* curve, double& minX, double& minY, double& maxX, double& maxY)
{
    minX = minY = 0.0;
    maxX = maxY = 1.0;
    if (!curve || curve->NodeList.empty() || !curve->NodeList.front())
        return;
    minX = maxX = curve->NodeList.front()->GetX();
    minY = maxY = curve->NodeList.front()->GetY();
    for (CFEMSegment* s : curve->SegmentList)
    {
        if (!s)
            continue;
        double x0, y0, x1, y1;
        s->GetMinMax(x0, y0, x1, y1);
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
        maxX = std::max(maxX, x1);
        maxY = std::max(maxY, y1);
    }
}

// Adds one front edge per pair of neighbouring nodes and collects it in edges. A chain that has to
// be passed backwards is reversed in a copy, so the stored chain stays as it is for another region
// using the same segment. Fewer than two nodes give no edge.
void CFEMGridGenerator::AddChainEdges(CFEMFront* front, const std::vector<CFEMNode*>& chain, bool forward,
                                      std::vector<CFEMFrontEdge*>& edges)
{
    if (!front || chain.size() < 2)
        return;
    std::vector<CFEMNode*> walk(chain);
    if (!forward)
        std::reverse(walk.begin(), walk.end());
    CFEMFrontNode* previous = front->FindOrAddNode(walk.front());
    for (size_t j = 1; j < walk.size(); ++j)
    {
        // The end nodes are shared with the neighbouring chains and must resolve to the same front
        // node, or the front would not close. The nodes between them are added without a search.
        CFEMFrontNode* next = j + 1 == walk.size() ? front->FindOrAddNode(walk[j]) : front->AddNode(walk[j]);
        edges.push_back(front->AddEdge(previous, next, false));
        previous = next;
    }
}

// Enters the triangle in the output list and in the lists of its three nodes, which must not be
// null.
CFEMElement* CFEMGridGenerator::AddTriangle(CGridmoraOutData* out, CFEMNode* a, CFEMNode* b, CFEMNode* c,
                                            CFEMRegion* region, int number)
{
    CFEMElement* element = RequireAllocated(out->AddElement(a, b, c, region, number));
    out->ElementList.push_back(element);
    a->ElementList.push_back(element);
    b->ElementList.push_back(element);
    c->ElementList.push_back(element);
    return element;
}

void CFEMGridGenerator::WriteMeshDump(CGridmoraOutData* out, const char* fileName)
{
    if (!out || !fileName)
        return;
    CFEMDiagnosticFile dump(fileName);
    std::ostream& file = dump.Stream();
    // The classic locale keeps the decimal point and leaves out digit grouping, whatever the
    // program's global locale is.
    file.imbue(std::locale::classic());
    file << out->NodeList.size() << "\n";
    for (CFEMNode* n : out->NodeList)
        file << n->GetX() << " " << n->GetY() << " " << n->GetNumber() << "\n";
    file << "\n0\n\n";
    file << "3 " << out->ElementList.size() << "\n";
    for (CFEMElement* e : out->ElementList)
        file << e->Node1->GetNumber() << " " << e->Node2->GetNumber() << " " << e->Node3->GetNumber() << "\n";
    file << "\n";
    // A triangle without a region is written with region number 0, in the same order as the node
    // triples above.
    for (CFEMElement* e : out->ElementList)
        file << (e->Region ? e->Region->GetNumber() : 0) << " 1 1 1\n";
}
