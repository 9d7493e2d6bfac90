#pragma once

#include "BasaltoExport.h"
#include "FEMMeshData.h"

#include <vector>

class CFEMCurve;
class CFEMGridSizeFunction;
class CFEMNodeHelper;
class CFEMSegment;

// Input of the mesh generator: the method, the mesh settings and pointers to the
// caller's model lists. It owns nothing.
class BASALTO_API CGridmoraInData
{
public:
    CGridmoraInData();
    CGridmoraInData(const CGridmoraInData& other);
    CGridmoraInData& operator=(const CGridmoraInData& other);
    virtual ~CGridmoraInData();

    // The smallest size the region grid-size functions of this number (or of number 0)
    // give at (x, y); -1 when none gives one.
    double GetGridSizeValue(const double& x, const double& y, int number);

    int GridmoraMethod;   // 0 advancing front (any value but 1 and 2), 1 nothing, 2 boundary-only pre-mesh
    CFEMMeshData MeshData;
    std::vector<CFEMNodeHelper*>* NodeList;
    std::vector<CFEMSegment*>* SegmentList;
    std::vector<CFEMCurve*>* CurveList;
    std::vector<CFEMGridSizeFunction*>* RegionGridSizeList;
    std::vector<CFEMGridSizeFunction*>* BoundaryGridSizeList;
};
