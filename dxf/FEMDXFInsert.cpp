/*
 * Places a copy of a block into the model or the editor's list. Read gathers the reference and
 * looks up the block once its pairs are in. Both conversions let the block convert into a
 * temporary container at no offset, then scale and rotate about the block's base point, move the
 * result, and pass on what still has usable coordinates and a length. The block belongs to the
 * table; an insert without one converts to nothing.
 */
#include "FEMDXFInsert.h"

#include "FEMDXFBlock.h"
#include "FEMDXFBlockTable.h"
#include "FEMDXFTokenizer.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "GeometryArc.h"
#include "GeometryObject.h"
#include "ObList.h"

#include <cmath>
#include <set>
#include <vector>

CFEMDXFInsert::CFEMDXFInsert(std::istream* stream, CFEMDXFBlockTable* table)
    : CFEMDXFEntity(stream, 11), m_pBlockTable(table), m_dScaleX(1.0), m_dScaleY(1.0), m_dScaleZ(1.0),
      m_dRotation(0.0), m_pBlock(nullptr)
{
}

CFEMDXFInsert::~CFEMDXFInsert() {}

int CFEMDXFInsert::Read()
{
    const int result = ReadPairs();
    // The name is known only after the pairs are read. A name not stored yet gives none, and a
    // later definition does not change that.
    if (m_pBlockTable != nullptr)
        m_pBlock = m_pBlockTable->Lookup(m_strBlockName);
    // A block of depth 32 makes this insert 33 deep, one over the limit.
    if (GetDepth() > CFEMDXFBlockTable::kDepthLimit)
        return 1;
    return result;
}

bool CFEMDXFInsert::ReadPair(int code)
{
    std::istream& in = *m_pStream;
    switch (code)
    {
    case 2: m_strBlockName = CFEMDXFTokenizer::ReadWord(in); return true;
    case 5:
    case 100:
    case 330: CFEMDXFTokenizer::ReadWord(in); return true;
    case 8: CFEMDXFTokenizer::SkipValue(in); return true;
    case 10: m_InsertPoint.x = CFEMDXFTokenizer::ReadDouble(in); return true;
    case 20: m_InsertPoint.y = CFEMDXFTokenizer::ReadDouble(in); return true;
    case 30: m_InsertPoint.z = CFEMDXFTokenizer::ReadDouble(in); return true;
    case 41: m_dScaleX = CFEMDXFTokenizer::ReadDouble(in); return true;
    case 42: m_dScaleY = CFEMDXFTokenizer::ReadDouble(in); return true;
    case 43: m_dScaleZ = CFEMDXFTokenizer::ReadDouble(in); return true;
    // Degrees become radians: 90 gives about 1.5708.
    case 50: m_dRotation = CFEMDXFTokenizer::ReadDouble(in) * 3.1415926536 * 0.005555555555555556; return true;
    default: return false;
    }
}

int CFEMDXFInsert::GetObjectCount() const
{
    return m_pBlock == nullptr ? 0 : m_pBlock->GetObjectCount();
}

int CFEMDXFInsert::GetDepth() const
{
    return m_pBlock == nullptr ? 1 : m_pBlock->GetDepth() + 1;
}

int CFEMDXFInsert::GetStoredCount() const
{
    return 1;
}

void CFEMDXFInsert::Place(double x, double y, const CFEMDXFPoint& offset, double& px, double& py) const
{
    const CFEMDXFPoint& base = m_pBlock->m_BasePoint;
    // The X scale serves both axes. With base (1, 0), scale 2, a quarter turn and insertion point
    // (10, 10), the point (3, 0) gives dx 4 and dy 0 and lands at (10, 14).
    const double dx = m_dScaleX * (x - base.x), dy = m_dScaleX * (y - base.y);
    const double c = std::cos(m_dRotation), s = std::sin(m_dRotation);
    px = offset.x + m_InsertPoint.x + c * dx - s * dy;
    py = offset.y + m_InsertPoint.y + s * dx + c * dy;
}

int CFEMDXFInsert::ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset)
{
    if (model == nullptr || m_pBlock == nullptr)
        return 0;
    CFEMInputData placed;
    m_pBlock->ConvertToFEM(&placed, CFEMDXFPoint());
    // Place takes x and y by value, so a node's coordinates can be both input and output.
    for (CFEMNodeHelper* node : placed.NodeList)
        Place(node->X, node->Y, offset, node->X, node->Y);

    // Segments recompute their data from the moved nodes; what no longer makes a line or circle of
    // usable coordinates with a length is dropped (an arc without a circle keeps its chord as a line).
    std::vector<CFEMSegment*> kept;
    // Nodes needed by a kept segment; the others, such as the middle of an arc turned into a line,
    // stay behind.
    std::set<CFEMNodeHelper*> used;
    for (CFEMSegment*& segment : placed.SegmentList)
    {
        std::vector<CFEMNodeHelper*> nodes;
        segment->GetNodes(&nodes);
        bool usable = true;
        for (CFEMNodeHelper* node : nodes)
            usable = usable && CFEMNodeHelper::IsUsableCoordinate(node->X) && CFEMNodeHelper::IsUsableCoordinate(node->Y);
        if (!usable)
            continue;
        if (segment->GetType() == 1 &&
            !IsLine(nodes.front()->X, nodes.front()->Y, nodes.back()->X, nodes.back()->Y))
            continue;
        segment->UpdateData();
        if (segment->GetType() == 2 && !static_cast<CFEMSegmentArc*>(segment)->IsValid())
        {
            CFEMNodeHelper* start = segment->GetStartPoint();
            CFEMNodeHelper* end = segment->GetEndPoint();
            if (!IsLine(start->X, start->Y, end->X, end->Y))
                continue;
            delete segment;
            segment = new CFEMSegmentLine(0, start, end);
            nodes = {start, end};
        }
        kept.push_back(segment);
        // The emptied slot keeps the temporary model from deleting a segment that now belongs to
        // kept.
        segment = nullptr;
        used.insert(nodes.begin(), nodes.end());
    }
    // Walking the list instead of the set keeps the block's node order, and the numbers continue
    // the model's.
    for (CFEMNodeHelper*& node : placed.NodeList)
        if (used.count(node) != 0)
        {
            node->SetNumber(int(model->NodeList.size()) + 1);
            model->NodeList.push_back(node);
            node = nullptr;
        }
    for (CFEMSegment* segment : kept)
    {
        segment->SetNumber(int(model->SegmentList.size()) + 1);
        model->SegmentList.push_back(segment);
    }
    // What was not taken over is deleted with the temporary model.
    return 0;
}

int CFEMDXFInsert::ConvertToGeometry(CObList* list, CFEMDXFPoint offset)
{
    if (list == nullptr || m_pBlock == nullptr)
        return 0;
    CObList objects;
    m_pBlock->ConvertToGeometry(&objects, CFEMDXFPoint());
    const CFEMDXFPoint& base = m_pBlock->m_BasePoint;
    const CGeometryPoint center(base.x, base.y);
    // Scaling and turning about the base leaves the base in place, so this move takes it to the
    // insertion point. Base (1, 0) and insertion point (10, 10) give (9, 10). It has to come last,
    // because the centre is given in the block's own coordinates.
    const CGeometryPoint move(offset.x + m_InsertPoint.x - base.x, offset.y + m_InsertPoint.y - base.y);
    POSITION pos = objects.GetHeadPosition();
    while (pos != nullptr)
    {
        CGeometryObject* object = static_cast<CGeometryObject*>(objects.GetNext(pos));
        if (m_dScaleX != 1.0)
            object->Scale(center, m_dScaleX);
        if (m_dRotation != 0.0)
            object->Rotate(center, m_dRotation);
        object->Move(move);
        // Within the model's coordinates, and not shrunk to a point (a scale of 0).
        const CGeometryRect extent = object->GetExtent();
        // The extent's diagonal serves as the length test, so a level line passes despite its zero
        // height.
        const bool finite = CFEMNodeHelper::IsUsableCoordinate(extent.GetLeft()) &&
                            CFEMNodeHelper::IsUsableCoordinate(extent.GetRight()) &&
                            CFEMNodeHelper::IsUsableCoordinate(extent.GetBottom()) &&
                            CFEMNodeHelper::IsUsableCoordinate(extent.GetTop()) &&
                            IsLine(extent.GetLeft(), extent.GetBottom(), extent.GetRight(), extent.GetTop());
        CGeometryArc* arc = object->IsKindOf(RUNTIME_CLASS(CGeometryArc)) ? static_cast<CGeometryArc*>(object) : nullptr;
        if (finite && arc != nullptr && arc->IsNullLength())
        {
            // Scaled down to nothing: the chord, if any, stays as a line.
            const CGeometryPoint s = arc->GetStartPoint(), e = arc->GetEndPoint();
            AddGeometryLine(list, s.GetX(), s.GetY(), e.GetX(), e.GetY());
            delete object;
            continue;
        }
        if (finite)
            list->AddTail(object);
        else
            delete object;
    }
    // Each object has by now gone to the target list or been deleted, so the pointers left here
    // must not be used again.
    objects.RemoveAll();
    return 0;
}

bool CFEMDXFInsert::IsWithinBounds() const
{
    // Y and Z scales are not tested because placing does not use them.
    return IsUsable(m_InsertPoint) && std::isfinite(m_dScaleX) && std::isfinite(m_dRotation);
}
