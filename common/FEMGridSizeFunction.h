#pragma once

#include "BasaltoExport.h"

#include <vector>

// Element size at a point of the plane; the mesher asks it for every candidate node.
// Type codes: 1 point/octagonal distance, 2 point/separate axes, 3 point/exponential,
// 4 straight segment/exponential, 5 straight segment/linear.
class BASALTO_API CFEMGridSizeFunction
{
public:
    CFEMGridSizeFunction();
    CFEMGridSizeFunction(int type, int number);
    CFEMGridSizeFunction(const CFEMGridSizeFunction& other);
    CFEMGridSizeFunction& operator=(const CFEMGridSizeFunction& other);
    virtual ~CFEMGridSizeFunction();

    virtual CFEMGridSizeFunction* Clone() = 0;
    virtual double GetMinValue() = 0;
    // Lowers h (negative: no size yet) to the function's own size at (x, y).
    virtual void GetSizeValue(double& x, double& y, double& h) = 0;
    // The function's size at (x, y); -1 when a segment function does not apply there.
    virtual double GetSizeValue(double& x, double& y) = 0;
    // Appends the constructor parameters (after the number) to the end of v.
    virtual void GetParameters(std::vector<double>* v) = 0;

    int GetType() const;
    int GetRegionNumber() const;
    void SetRegionNumber(int number);

protected:
    int GridSizeFunctionType = 0;
    int RegionNumber = 0;       // curve number (region list) or segment number (boundary list); 0 all
};
