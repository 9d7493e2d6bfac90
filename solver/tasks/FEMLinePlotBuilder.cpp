/*
 * Samples a quantity either at the mesh nodes of chosen boundaries or along a free path of lines
 * and arcs, and stores the samples as series. In boundary mode the segments are first joined into
 * chains with a running abscissa, then each node gets a value for the region on either side. In
 * path mode each piece is split where it crosses mesh boundaries, and every stretch is walked from
 * element to element inside one region. Both modes need a field that is ready, which Build checks
 * before it chooses between them.
 */
#include "FEMLinePlotBuilder.h"

#include "FEMBoundary.h"
#include "FEMElement.h"
#include "FEMLinePiece.h"
#include "FEMLinePlotData.h"
#include "FEMLinePlotDataSegment.h"
#include "FEMLinePlotDataSerie.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMPlotField.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMTask.h"
#include "FEMTaskTools.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Zero-based index of the element's region, with -1 for no element or no region; the samples store
// this value plus 1.
int RegionIndex(const CFEMElement* element)
{
    return element && element->Region ? element->Region->GetNumber() - 1 : -1;
}

// Null entries are skipped, and list order decides when a point lies on an edge shared by several
// elements.
CFEMElement* FirstContaining(const std::vector<CFEMElement*>& list, double x, double y)
{
    for (CFEMElement* e : list)
        if (e && e->PtInElement(x, y, 1e-6))
            return e;
    return nullptr;
}
} // namespace

CFEMLinePlotBuilder::CFEMLinePlotBuilder(CFEMPlotField* field) : m_Field(field) {}

// The square root turns an area measure into a length, used to scale steps to the local mesh.
double CFEMLinePlotBuilder::ElementSize(const CFEMElement* element)
{
    return element ? std::sqrt(element->GetDoubleSquare()) : 0.0;
}

void CFEMLinePlotBuilder::Build(CFEMLinePlotData* data)
{
    if (!data || !m_Field || !m_Field->IsReady())
        return;
    if (data->PathMode == 0)
        BuildBoundaries(data);
    else
        BuildPath(data);
}

// Looks a tiny distance to both sides of the segment, against the normal and along it, and notes
// the region found on each. One side is enough for success, as on the outer edge of the mesh; the
// other output then keeps the value the caller gave it.
bool CFEMLinePlotBuilder::ProbeSides(double x, double y, const std::vector<CFEMElement*>& elements,
                                     CFEMSegment* segment, bool reversed, int& against, int& along)
{
    double h = -1.0;
    for (CFEMElement* e : elements)
    {
        double s = ElementSize(e);
        // The smallest element sets the scale so that the probe does not leap over it. A size of
        // 0.5 and a unit normal give a shift of 5e-7.
        if (e && (h < 0.0 || s < h))
            h = s;
    }
    double nx = 0.0, ny = 0.0;
    if (h <= 0.0 || !segment->GetNormal(x, y, nx, ny))
        return false;
    if (reversed)
    {
        nx = -nx;
        ny = -ny;
    }
    const double dx = nx * h * 1e-6, dy = ny * h * 1e-6;
    bool foundAgainst = false, foundAlong = false;
    for (CFEMElement* e : elements)
    {
        if (!e)
            continue;
        if (!foundAgainst && e->PtInElement(x - dx, y - dy, 1e-6))
        {
            foundAgainst = true;
            against = RegionIndex(e);
        }
        if (!foundAlong && e->PtInElement(x + dx, y + dy, 1e-6))
        {
            foundAlong = true;
            along = RegionIndex(e);
        }
        if (foundAgainst && foundAlong)
            break;
    }
    return foundAgainst || foundAlong;
}

void CFEMLinePlotBuilder::FindSides(CFEMBoundary* boundary, bool reversed, int& against,
                                    int& along)
{
    against = along = -1;
    CFEMSegment* segment = boundary->GetSegment();
    CFEMNodeHelper* start = segment->GetStartPoint();
    CFEMNodeHelper* end = segment->GetEndPoint();
    for (CFEMNode* node : boundary->NodeList)
    {
        // End nodes are passed over because elements around them can belong to regions beyond a
        // neighbouring boundary, which would give a wrong side.
        if (!node || (start && node->X == start->X && node->Y == start->Y) ||
            (end && node->X == end->X && node->Y == end->Y))
            continue;
        if (ProbeSides(node->X, node->Y, node->ElementList, segment, reversed, against, along))
            return;
    }
    // A boundary meshed by its end nodes only: probe from the middle of its first edge.
    if (boundary->NodeList.size() >= 2 && boundary->NodeList[0] && boundary->NodeList[1])
    {
        CFEMNode* a = boundary->NodeList[0];
        CFEMNode* b = boundary->NodeList[1];
        std::vector<CFEMElement*> elements;
        AddNodeElements(a, elements);
        AddNodeElements(b, elements);
        // The midpoint of an edge lies away from both ends, so the elements beside it are the ones
        // that border this boundary.
        ProbeSides(0.5 * (a->X + b->X), 0.5 * (a->Y + b->Y), elements, segment, reversed, against,
                   along);
    }
}

void CFEMLinePlotBuilder::BuildBoundaries(CFEMLinePlotData* data)
{
    CFEMTask* task = m_Field->GetTask();
    std::vector<CFEMBoundary*> list;
    // Keeps the requested order, on which the chaining below depends. Numbers without a boundary
    // or without a segment drop out.
    for (int number : data->BoundaryNumbers)
        for (CFEMBoundary* b : task->m_Boundaries)
            if (b && b->GetNumber() == number)
            {
                if (b->GetSegment())
                    list.push_back(b);
                break;
            }
    const int count = static_cast<int>(list.size());
    // The absolute value is the chain number, and a negative sign marks a segment that is run from
    // its end to its start.
    std::vector<int> ids(count, 0);
    int c = 0;
    int chainFirst = -1;
    CFEMNodeHelper* joint = nullptr;
    for (int i = 0; i < count; ++i)
    {
        CFEMSegment* s = list[i]->GetSegment();
        if (i > 0)
        {
            CFEMSegment* p = list[i - 1]->GetSegment();
            // The first segment of a chain is taken as forward until the second shows otherwise.
            // With A to B followed by A to C, the joint B fits nothing but A does, so the first is
            // turned to run from B to A and the second continues from A.
            if (i - 1 == chainFirst && joint != s->GetStartPoint() && joint != s->GetEndPoint() &&
                (p->GetStartPoint() == s->GetStartPoint() || p->GetStartPoint() == s->GetEndPoint()))
            {
                ids[i - 1] = -ids[i - 1];
                joint = p->GetStartPoint();
            }
            // Points are compared by address, so segments join only when they share the same point
            // object; equal coordinates are not enough.
            if (joint == s->GetStartPoint())
            {
                ids[i] = c;
                joint = s->GetEndPoint();
                continue;
            }
            if (joint == s->GetEndPoint())
            {
                ids[i] = -c;
                joint = s->GetStartPoint();
                continue;
            }
        }
        // Nothing connects to the previous segment, so a new chain begins and its abscissa starts
        // from zero.
        ++c;
        ids[i] = c;
        chainFirst = i;
        joint = s->GetEndPoint();
    }
    std::vector<double> offsets(count, 0.0);
    // Signs are ignored here because direction does not affect the chain. Three joined segments of
    // lengths 2, 3 and 4 get the offsets 0, 2 and 5.
    for (int i = 1; i < count; ++i)
        if (std::abs(ids[i]) == std::abs(ids[i - 1]))
            offsets[i] = offsets[i - 1] + list[i - 1]->GetSegment()->GetLength();

    const int kind = data->Quantity;
    const bool valid = m_Field->IsLineKind(kind);
    for (int i = 0; i < count; ++i)
    {
        CFEMBoundary* boundary = list[i];
        CFEMSegment* segment = boundary->GetSegment();
        if (segment->GetType() != 1 && segment->GetType() != 2)
            continue;
        const bool reversed = ids[i] < 0;
        int against = -1, along = -1;
        FindSides(boundary, reversed, against, along);
        CFEMLinePlotDataSerie* serie = new CFEMLinePlotDataSerie(segment->GetNumber());
        const double length = segment->GetLength();
        for (CFEMNode* node : boundary->NodeList)
        {
            // For a kind the field does not offer as a line plot, the series is still added, but
            // without samples.
            if (!node || !valid)
                continue;
            double abscissa = segment->GetRelativeLength(node->X, node->Y) * length;
            double nx = 0.0, ny = 0.0;
            segment->GetNormal(node->X, node->Y, nx, ny);
            // Turning the segment swaps the sides of its normal and measures from the other end.
            // At 2 on a length of 5 with an offset of 3 the abscissa becomes 5 - 2 + 3 = 6.
            if (reversed)
            {
                nx = -nx;
                ny = -ny;
                abscissa = length - abscissa;
            }
            abscissa += offsets[i];
            const double dx = -ny, dy = nx;
            const int u = node->GetNumber() - 1;
            // The nodal solution is one value per node, so this sample needs no separate values
            // for the two sides.
            if (kind == 0)
            {
                serie->Samples.push_back(new CFEMLinePlotDataSegment(
                    segment->GetNumber(), abscissa, node->X, node->Y, m_Field->GetNodalSolution(u)));
                continue;
            }
            // The region on each side gives its own value at the shared node, which lets the plot
            // show a jump. A side without a region gets the value 0 and the region number 0.
            double v1 = against >= 0 ? m_Field->GetNodalLineValue(kind, against, u, nx, ny, dx, dy) : 0.0;
            double v2 = along >= 0 ? m_Field->GetNodalLineValue(kind, along, u, nx, ny, dx, dy) : 0.0;
            serie->Samples.push_back(new CFEMLinePlotDataSegment(segment->GetNumber(), abscissa,
                                                                 node->X, node->Y, v1, v2,
                                                                 against + 1, along + 1));
        }
        data->Series.push_back(serie);
    }
}

void CFEMLinePlotBuilder::BuildPath(CFEMLinePlotData* data)
{
    int counter = 0;
    for (CFEMSegment* piece : data->Path)
    {
        // The end points are checked here because CFEMLinePiece reads them without asking.
        if (!piece || (piece->GetType() != 1 && piece->GetType() != 2) || !piece->GetStartPoint() ||
            !piece->GetEndPoint())
            continue;
        ++counter;
        BuildPiece(data, piece, counter);
    }
}

// Crossings at 0.3 and 0.7 of a line give the stretches 0 to 0.3, 0.3 to 0.7 and 0.7 to 1. Each
// becomes its own series, so no series spans an interface.
void CFEMLinePlotBuilder::BuildPiece(CFEMLinePlotData* data, CFEMSegment* piece, int counter)
{
    CFEMTask* task = m_Field->GetTask();
    const CFEMLinePiece line(piece);
    if (!line.IsUsable())
        return;
    // The stretches between the piece's crossings with the mesh boundaries.
    std::vector<std::pair<double, CFEMBoundary*>> breaks;
    // The ends of the piece carry no boundary, which later selects the search through the whole
    // mesh for their start element.
    breaks.emplace_back(line.GetStart(), nullptr);
    breaks.emplace_back(line.GetEnd(), nullptr);
    for (CFEMBoundary* b : task->m_Boundaries)
    {
        if (!b || !b->GetSegment())
            continue;
        std::vector<double> positions;
        // The positions are mixed with the piece's start and end, so they have to be in the same
        // parameter: angle on an arc, fraction on a line.
        piece->GetCrossPoints(b->GetSegment(), &positions, false);
        for (double p : positions)
            AddUniqueAbscissa(p, b, breaks);
    }
    // Both ends were entered before the crossings, so the list needs sorting before neighbours can
    // be paired into stretches.
    std::stable_sort(breaks.begin(), breaks.end(),
                     [](const std::pair<double, CFEMBoundary*>& a,
                        const std::pair<double, CFEMBoundary*>& b) { return a.first < b.first; });

    for (size_t k = 0; k + 1 < breaks.size(); ++k)
    {
        const double tk = breaks[k].first, tk1 = breaks[k + 1].first;
        double sx = 0.0, sy = 0.0;
        line.GetPoint(tk, sx, sy);
        double inx = 0.0, iny = 0.0;
        line.GetInward(tk, tk1, inx, iny);
        CFEMElement* start = breaks[k].second
                                 ? StartOnBoundary(line, breaks[k].second, inx, iny, sx, sy)
                                 : StartInside(line, inx, iny, sx, sy);
        // A stretch without a start element, such as one running outside the mesh, leaves a gap in
        // the plot.
        if (!start)
            continue;
        data->Series.push_back(TraceStretch(data, line, start, tk, tk1, sx, sy, counter));
    }
}

// Moves sx and sy off the boundary so that the start lies clearly on the stretch's side. Only the
// elements around the nearest node are searched, and null is returned when the moved point is in
// none of them.
CFEMElement* CFEMLinePlotBuilder::StartOnBoundary(const CFEMLinePiece& line, CFEMBoundary* boundary, double inx,
                                                  double iny, double& sx, double& sy)
{
    // The boundary node nearest the start, then a step into the stretch from there.
    CFEMNode* nearest = nullptr;
    double best = 0.0;
    for (CFEMNode* node : boundary->NodeList)
    {
        if (!node)
            continue;
        double d = (node->X - sx) * (node->X - sx) + (node->Y - sy) * (node->Y - sy);
        if (!nearest || d < best)
        {
            nearest = node;
            best = d;
        }
    }
    if (!nearest)
        return nullptr;
    double h = -1.0;
    for (CFEMElement* e : nearest->ElementList)
        if (e && (h < 0.0 || ElementSize(e) < h))
            h = ElementSize(e);
    // A node without elements leaves no size to work with; the search below then finds nothing and
    // the stretch is skipped.
    if (h < 0.0)
        h = 0.0;
    double eps = line.GetStepIn(h);
    sx += eps * inx;
    sy += eps * iny;
    return FirstContaining(nearest->ElementList, sx, sy);
}

// Used when no boundary is known at the start. It scans all elements, then moves sx and sy into
// the stretch in the same way as StartOnBoundary.
CFEMElement* CFEMLinePlotBuilder::StartInside(const CFEMLinePiece& line, double inx, double iny, double& sx,
                                              double& sy)
{
    // The first element holding a point beside the start, then a step into the stretch.
    static const double offsets[4][2] = {{1e-6, 1e-6}, {-1e-6, 1e-6}, {-1e-6, -1e-6}, {1e-6, -1e-6}};
    CFEMElement* e0 = nullptr;
    for (CFEMElement* e : m_Field->GetTask()->m_Elements)
    {
        if (!e)
            continue;
        // Four diagonal shifts are tried, so a start on the rim of the mesh or on an edge is still
        // caught by one of them.
        for (const auto& o : offsets)
            if (e->PtInElement(sx + o[0], sy + o[1], 1e-6))
            {
                e0 = e;
                break;
            }
        if (e0)
            break;
    }
    if (!e0)
        return nullptr;
    double eps = line.GetStepIn(ElementSize(e0) * 0.25);
    sx += eps * inx;
    sy += eps * iny;
    std::vector<CFEMElement*> candidates(1, e0);
    AddNodeElements(e0->Node1, candidates);
    AddNodeElements(e0->Node2, candidates);
    AddNodeElements(e0->Node3, candidates);
    CFEMElement* start = FirstContaining(candidates, sx, sy);
    // When the moved point is found in no neighbour, the walk begins in the element that held the
    // original start.
    return start ? start : e0;
}

// The walk ends at the stretch's end or where no neighbour holds the next point. p is the distance
// walked so far out of Z, in angle on an arc and in length on a line.
CFEMLinePlotDataSerie* CFEMLinePlotBuilder::TraceStretch(CFEMLinePlotData* data, const CFEMLinePiece& line,
                                                         CFEMElement* start, double tk, double tk1, double sx,
                                                         double sy, int counter)
{
    // From element to element of the start's region, a sample in each, the step
    // halved until the next point lies in a neighbour.
    const int kind = data->Quantity;
    const bool valid = m_Field->IsLineKind(kind);
    CFEMLinePlotDataSerie* serie = new CFEMLinePlotDataSerie(counter);
    const double Z = line.GetStretchLength(tk, tk1);
    double p = 0.0;
    const int regionNumber = start->Region ? start->Region->GetNumber() : 0;
    CFEMElement* current = start;
    CFEMElement* previous = nullptr;
    std::vector<CFEMElement*> candidates;
    // Works on the current sx and sy, which it captures by reference, so the position has to be
    // updated before a sample is taken there.
    auto record = [&](CFEMElement* e) {
        if (!valid)
            return;
        double rnx, rny, rdx, rdy;
        const double abscissa = line.GetAbscissa(sx, sy, rnx, rny, rdx, rdy);
        double value = m_Field->GetPointLineValue(kind, e, RegionIndex(e), sx, sy, rnx, rny, rdx, rdy);
        serie->Samples.push_back(
            new CFEMLinePlotDataSegment(counter, abscissa, sx, sy, value, 0.0, regionNumber, 0));
    };
    for (;;)
    {
        if (current != previous)
        {
            candidates.clear();
            // Elements of other regions are left out, so values from across an interface cannot
            // enter this series.
            AddNodeElementsOfRegion(current->Node1, regionNumber, candidates);
            AddNodeElementsOfRegion(current->Node2, regionNumber, candidates);
            AddNodeElementsOfRegion(current->Node3, regionNumber, candidates);
            previous = current;
        }
        record(current);
        double h = ElementSize(current) * 0.25;
        double px = sx, py = sy, advance = 0.0;
        CFEMElement* next = nullptr;
        for (int i = 0; i < 10 && !next; ++i)
        {
            // The halving comes before the first try. An element size of 0.8 gives a first step of
            // 0.1, and the tenth is about 0.0002.
            h *= 0.5;
            line.Step(h, tk, tk1, p, Z, sx, sy, advance, px, py);
            next = FirstContaining(candidates, px, py);
        }
        p += advance;
        sx = px;
        sy = py;
        // Near the end p passes Z and stops the walk: with Z = 1, p = 0.95 and a step of 0.1 the
        // point is set to the end, p becomes 1.05 and one last sample is taken there.
        if (next && p <= Z)
        {
            current = next;
            continue;
        }
        // Without a neighbour at the last point, the value is taken from the element the walk was
        // in.
        record(next ? next : current);
        break;
    }
    return serie;
}
