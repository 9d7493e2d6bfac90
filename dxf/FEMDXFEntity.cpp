/*
 * Supplies what the drawing entities share: the loop that reads their group pairs and the helpers
 * that make lines and arcs. ReadPairs hands codes to the derived ReadPair and stops at code 0. The
 * conversion helpers sort points with IsLine and ArcKind, so degenerate shapes become a line or
 * nothing. Model nodes and segments are numbered by list position, starting at 1, and removing a
 * node has to keep that up.
 */
#include "FEMDXFEntity.h"

#include "FEMDXFTokenizer.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "GeometryArc.h"
#include "GeometryLine.h"
#include "ObList.h"

#include <cmath>
#include <initializer_list>

namespace
{
// Serves both as the least length of a line and as the least distance of an arc's middle point
// from its chord.
const double kTolerance = 1e-8;
}

CFEMDXFEntity::CFEMDXFEntity(std::istream* stream, int type) : m_pStream(stream), m_nType(type) {}

CFEMDXFEntity::~CFEMDXFEntity() {}

int CFEMDXFEntity::GetObjectCount() const
{
    return 1;
}

int CFEMDXFEntity::GetDepth() const
{
    return 0;
}

int CFEMDXFEntity::GetStoredCount() const
{
    // An entity that holds less than it expands into has to override this, as CFEMDXFInsert does.
    return GetObjectCount();
}

bool CFEMDXFEntity::ReadPair(int)
{
    return false;
}

bool CFEMDXFEntity::IsWithinBounds() const
{
    return true;
}

bool CFEMDXFEntity::IsUsable(const CFEMDXFPoint& point)
{
    return CFEMNodeHelper::IsUsableCoordinate(point.x) && CFEMNodeHelper::IsUsableCoordinate(point.y);
}

bool CFEMDXFEntity::IsLine(double x1, double y1, double x2, double y2)
{
    for (double v : {x1, y1, x2, y2})
        if (!CFEMNodeHelper::IsUsableCoordinate(v))
            return false;
    return std::hypot(x2 - x1, y2 - y1) >= kTolerance;
}

int CFEMDXFEntity::ReadPairs()
{
    if (m_pStream == nullptr)
        return 1;
    std::istream& in = *m_pStream;
    int count = 0;
    for (;;)
    {
        // Code 0 ends the loop with its value still unread, so the caller can take that value as
        // the next entity's name.
        const int code = CFEMDXFTokenizer::ReadCode(in);
        const bool end = code == 0;
        if (!end && !ReadPair(code))
            CFEMDXFTokenizer::SkipValue(in);
        const int state = CFEMDXFTokenizer::AfterPair(in, count, end);
        if (state >= 0)
            return state;
    }
}

CFEMNodeHelper* CFEMDXFEntity::AddNode(CFEMInputData* model, double x, double y)
{
    CFEMNodeHelper* node = new CFEMNodeHelper(int(model->NodeList.size()) + 1, x, y);
    model->NodeList.push_back(node);
    return node;
}

void CFEMDXFEntity::AddLine(CFEMInputData* model, CFEMNodeHelper* start, CFEMNodeHelper* end)
{
    if (!IsLine(start->X, start->Y, end->X, end->Y))
        return;
    model->SegmentList.push_back(new CFEMSegmentLine(int(model->SegmentList.size()) + 1, start, end));
}

void CFEMDXFEntity::AddArc(CFEMInputData* model, CFEMNodeHelper* start, double mx, double my, CFEMNodeHelper* end)
{
    const int kind = ArcKind(start->X, start->Y, mx, my, end->X, end->Y);
    if (kind == 1)
        AddLine(model, start, end);
    if (kind != 2)
        return;
    AddArcSegment(model, start, AddNode(model, mx, my), end);
}

void CFEMDXFEntity::AddArcSegment(CFEMInputData* model, CFEMNodeHelper* start, CFEMNodeHelper* middle,
                                  CFEMNodeHelper* end)
{
    CFEMSegmentArc* arc = new CFEMSegmentArc(int(model->SegmentList.size()) + 1, start, middle, end);
    if (arc->IsValid())
    {
        model->SegmentList.push_back(arc);
        return;
    }
    delete arc;
    std::vector<CFEMNodeHelper*>& nodes = model->NodeList;
    for (size_t i = nodes.size(); i-- > 0;)
        if (nodes[i] == middle)
        {
            // Later nodes move down by one so numbers still match positions. If a circle's nodes 1
            // to 4 lose node 2, nodes 3 and 4 become 2 and 3.
            for (size_t j = i + 1; j < nodes.size(); ++j)
                nodes[j]->SetNumber(nodes[j]->GetNumber() - 1);
            nodes.erase(nodes.begin() + std::ptrdiff_t(i));
            delete middle;
            break;
        }
    AddLine(model, start, end);
}

void CFEMDXFEntity::AddGeometryLine(CObList* list, double x1, double y1, double x2, double y2)
{
    if (!IsLine(x1, y1, x2, y2))
        return;
    list->AddTail(new CGeometryLine(x1, y1, x2, y2));
}

void CFEMDXFEntity::AddGeometryArc(CObList* list, double x1, double y1, double x2, double y2, double x3, double y3)
{
    const int kind = ArcKind(x1, y1, x2, y2, x3, y3);
    if (kind == 2)
    {
        CGeometryArc* arc = new CGeometryArc(x1, y1, x2, y2, x3, y3);
        if (arc->IsNullLength() == 0)
        {
            list->AddTail(arc);
            return;
        }
        // A circle too large for the numbers: the chord stays.
        delete arc;
    }
    // Reached for a middle point on the chord as well as for an arc that was given up.
    if (kind != 0)
        AddGeometryLine(list, x1, y1, x3, y3);
}

int CFEMDXFEntity::ArcKind(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double values[] = {x1, y1, x2, y2, x3, y3};
    for (double v : values)
        if (!CFEMNodeHelper::IsUsableCoordinate(v))
            return 0;
    const double ax = x2 - x1, ay = y2 - y1;  // start -> middle
    const double bx = x3 - x1, by = y3 - y1;  // start -> end
    const double chord = std::sqrt(bx * bx + by * by);
    if (!(chord >= kTolerance))
        return 0;
    // The cross product divided by the chord is the middle point's distance from the chord's line.
    // For (0, 0), (1, 1), (2, 0) it is -2 over a chord of 2, so distance 1 and an arc; with (1, 0)
    // in the middle it is 0 and a line.
    const double cross = ax * by - ay * bx;
    if (!(std::fabs(cross) >= kTolerance * chord))
        return 1;
    return 2;
}
