#pragma once

#include "LinnetExport.h"

// A point of a drawing: extents, insertion and base points, polyline vertices.
class LINNET_API CFEMDXFPoint
{
public:
    CFEMDXFPoint() : x(0.0), y(0.0), z(0.0) {}
    CFEMDXFPoint(double px, double py, double pz) : x(px), y(py), z(pz) {}
    CFEMDXFPoint(const CFEMDXFPoint&) = default;
    CFEMDXFPoint& operator=(const CFEMDXFPoint&) = default;
    virtual ~CFEMDXFPoint();

    double x;
    double y;
    double z;
};
