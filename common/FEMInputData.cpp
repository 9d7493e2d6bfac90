#include "FEMInputData.h"

#include "FEMBoundCondition.h"
#include "FEMCurve.h"
#include "FEMGridSizeFunction.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"

namespace {

const char* const kDefaultModelName = "orva";

template <class T>
void DeleteAll(std::vector<T*>& list)
{
    for (T* item : list)
        delete item;
    list.clear();
}

} // namespace

CFEMInputData::CFEMInputData()
    : FEMElementOrder(2), RunMode(0), ModelName(kDefaultModelName)
{
}

CFEMInputData::~CFEMInputData()
{
    ClearData();
}

void CFEMInputData::ClearData()
{
    // Curves and segments refer to nodes, so they go first; none of the
    // destructors touches another object of the model.
    DeleteAll(CurveList);
    DeleteAll(SegmentList);
    DeleteAll(NodeList);
    DeleteAll(RegionList);
    DeleteAll(BoundCondList);
    DeleteAll(RegionGridSizeList);
    DeleteAll(BoundaryGridSizeList);
    SegmentBoundCondList.clear();

    GlobalUnitsData.SetDefault();
    MeshData.SetDefault();
    FEMElementOrder = 2;
    RunMode = 0;
    ModelName = kDefaultModelName;
}

void CFEMInputData::ClearAndSaveGeomData()
{
    std::vector<CFEMNodeHelper*> newNodes;
    std::vector<CFEMSegment*> newSegments;
    newSegments.reserve(SegmentList.size());
    for (CFEMSegment* segment : SegmentList) {
        if (!segment)
            continue;
        // Tolerance 0 without matching by number: every copy gets points of its own.
        CFEMSegment* copy = segment->GetCopy(&newNodes, 0.0, false);
        if (copy)
            newSegments.push_back(copy);
    }

    ClearData();

    NodeList.swap(newNodes);
    SegmentList.swap(newSegments);
}

void CFEMInputData::ChangeGlobalUnits(CFEMGlobalUnitsData previousUnits)
{
    const double previous = previousUnits.GetLengthUnitsCoef();
    const double current = GlobalUnitsData.GetLengthUnitsCoef();
    if (previous == current)
        return;
    // A zero coefficient would collapse or blow up every coordinate.
    if (previous == 0.0 || current == 0.0)
        return;

    const double factor = previous / current;
    for (CFEMNodeHelper* node : NodeList) {
        if (!node)
            continue;
        node->SetX(node->GetX() * factor);
        node->SetY(node->GetY() * factor);
    }
    for (CFEMSegment* segment : SegmentList) {
        if (segment)
            segment->UpdateData();
    }
}
