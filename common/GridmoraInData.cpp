/*
 * Sets up the mesh generator's input with null lists and looks up the grid size wanted at a point.
 */
#include "GridmoraInData.h"

#include "FEMGridSizeFunction.h"

CGridmoraInData::CGridmoraInData()
    : GridmoraMethod(0), NodeList(nullptr), SegmentList(nullptr), CurveList(nullptr),
      RegionGridSizeList(nullptr), BoundaryGridSizeList(nullptr)
{
}

CGridmoraInData::CGridmoraInData(const CGridmoraInData& other) = default;

CGridmoraInData& CGridmoraInData::operator=(const CGridmoraInData& other) = default;

CGridmoraInData::~CGridmoraInData()
{
}

// Functions giving 0.5, -1 and 0.2 yield 0.2: -1 marks no value and is skipped, so it cannot win
// as the smallest.
double CGridmoraInData::GetGridSizeValue(const double& x, const double& y, int number)
{
    double h = -1.0;
    if (!RegionGridSizeList)
        return h;
    for (CFEMGridSizeFunction* function : *RegionGridSizeList) {
        if (!function)
            continue;
        const int functionNumber = function->GetRegionNumber();
        if (functionNumber != 0 && functionNumber != number)
            continue;
        // Local copies keep the caller's coordinates out of the function's reach.
        double px = x;
        double py = y;
        const double v = function->GetSizeValue(px, py);
        if (v == -1.0)
            continue;
        if (h == -1.0 || v < h)
            h = v;
    }
    return h;
}
