#pragma once

#include "BasaltoExport.h"

// Form of a line-plot sample.
enum LinePlotSegmentType
{
    LinePlotSegmentOneSided = 1,  // one value
    LinePlotSegmentTwoSided = 2   // the values on both sides of a boundary with their regions
};

// One sample of a line plot: position along the path, point, value(s) and side regions.
class BASALTO_API CFEMLinePlotDataSegment
{
public:
    CFEMLinePlotDataSegment(int number, double d1, double d2, double d3, double d4);
    CFEMLinePlotDataSegment(int number, double d1, double d2, double d3, double d4, double d5, int i1, int i2);
    CFEMLinePlotDataSegment(const CFEMLinePlotDataSegment& other);
    CFEMLinePlotDataSegment& operator=(const CFEMLinePlotDataSegment& other);
    virtual ~CFEMLinePlotDataSegment();

    int GetType() const { return Type; }
    int GetNumber() const { return Number; }

public:
    double D1;  // distance along the path (or the boundaries) from its start
    double D2;  // x of the sample point
    double D3;  // y of the sample point
    double D4;  // the value (two-sided: on the first side)
    double D5;  // 0 (two-sided: the value on the second side)
    int I1;     // 0 (two-sided: region number of the first side, 0 for none)
    int I2;     // 0 (two-sided: region number of the second side, 0 for none)
    int Type;   // LinePlotSegmentType
    int Number; // number of the series
};
