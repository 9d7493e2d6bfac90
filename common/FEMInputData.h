#pragma once

#include "BasaltoExport.h"
#include "FEMGlobalUnitsData.h"
#include "FEMMeshData.h"

#include <string>
#include <utility>
#include <vector>

class CFEMBoundCondition;
class CFEMCurve;
class CFEMGridSizeFunction;
class CFEMNodeHelper;
class CFEMRegion;
class CFEMSegment;

// The model handed between the deliverables. It owns every object in its lists
// (null entries allowed) and deletes them through their virtual destructors.
class BASALTO_API CFEMInputData
{
public:
    CFEMInputData();
    virtual ~CFEMInputData();

    // Two models must never own the same objects: no copies.
    CFEMInputData(const CFEMInputData&) = delete;
    CFEMInputData& operator=(const CFEMInputData&) = delete;

    // Deletes every object, empties the lists and restores the default settings.
    void ClearData();
    // Keeps only the geometry: fresh copies of the segments, each with points of its own.
    void ClearAndSaveGeomData();
    // Rescales the points from the previous length unit to the model's current one.
    void ChangeGlobalUnits(CFEMGlobalUnitsData previousUnits);

    std::vector<CFEMNodeHelper*> NodeList;
    std::vector<CFEMSegment*> SegmentList;
    std::vector<CFEMRegion*> RegionList;
    std::vector<CFEMCurve*> CurveList;
    std::vector<CFEMBoundCondition*> BoundCondList;
    // (segment number, zero-based index into BoundCondList)
    std::vector<std::pair<int, int>> SegmentBoundCondList;
    // A function's number names the region's curve (0: every region).
    std::vector<CFEMGridSizeFunction*> RegionGridSizeList;
    // A function's number names the boundary segment (0: every segment).
    std::vector<CFEMGridSizeFunction*> BoundaryGridSizeList;
    CFEMGlobalUnitsData GlobalUnitsData;
    CFEMMeshData MeshData;
    int FEMElementOrder;   // 2, 3 or 4
    int RunMode;           // read only by the solver library's test entry
    std::string ModelName;
};
