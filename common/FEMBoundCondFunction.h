#pragma once

#include "BasaltoExport.h"

#include <vector>

// A prescribed quantity along a boundary segment. Type codes: 1 constant, 2 linear along the
// segment, 3 linear in x and y.
class BASALTO_API CFEMBoundCondFunction
{
public:
    CFEMBoundCondFunction();
    CFEMBoundCondFunction(const CFEMBoundCondFunction& other);
    CFEMBoundCondFunction& operator=(const CFEMBoundCondFunction& other);
    virtual ~CFEMBoundCondFunction();

    virtual int GetType() = 0;
    // (x, y) the point, t its relative position along the segment (0 start, 1 end).
    virtual double GetValue(double x, double y, double t) = 0;
    virtual CFEMBoundCondFunction* Clone() = 0;
    // Appends the constructor arguments, in order, to the end of v.
    virtual void GetParameters(std::vector<double>* v) = 0;
};
