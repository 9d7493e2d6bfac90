/*
 * Stores one line-plot sample. The constructor chosen fixes Type, which tells a reader whether the
 * second value and the region numbers carry data.
 */
#include "FEMLinePlotDataSegment.h"

// The one-sided form zeroes D5, I1 and I2, so those zeros are fillers, not results.
CFEMLinePlotDataSegment::CFEMLinePlotDataSegment(int number, double d1, double d2, double d3, double d4)
    : D1(d1), D2(d2), D3(d3), D4(d4), D5(0.0), I1(0), I2(0), Type(LinePlotSegmentOneSided), Number(number)
{
}

CFEMLinePlotDataSegment::CFEMLinePlotDataSegment(int number, double d1, double d2, double d3, double d4, double d5,
                                                 int i1, int i2)
    : D1(d1), D2(d2), D3(d3), D4(d4), D5(d5), I1(i1), I2(i2), Type(LinePlotSegmentTwoSided), Number(number)
{
}

CFEMLinePlotDataSegment::CFEMLinePlotDataSegment(const CFEMLinePlotDataSegment& other) = default;

CFEMLinePlotDataSegment& CFEMLinePlotDataSegment::operator=(const CFEMLinePlotDataSegment& other) = default;

CFEMLinePlotDataSegment::~CFEMLinePlotDataSegment()
{
}
