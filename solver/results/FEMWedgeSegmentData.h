#pragma once

#include "SoltraneExport.h"

#include "FEMWedgeSegmentCornerData.h"

#include <vector>

// One electrode side group of a wedge analysis: its boundaries, the sides to
// check with their distances (mm) and the four corner results.
class SOLTRANE_API CFEMWedgeSegmentData
{
public:
    CFEMWedgeSegmentData();
    CFEMWedgeSegmentData(const CFEMWedgeSegmentData& other);
    virtual ~CFEMWedgeSegmentData();
    CFEMWedgeSegmentData& operator=(const CFEMWedgeSegmentData& other);

    std::vector<int> m_Boundaries;
    bool m_FirstSide;
    bool m_SecondSide;
    double m_FirstDistance;
    double m_SecondDistance;
    // first side: upper, lower; second side: upper, lower
    CFEMWedgeSegmentCornerData m_Corner1;
    CFEMWedgeSegmentCornerData m_Corner2;
    CFEMWedgeSegmentCornerData m_Corner3;
    CFEMWedgeSegmentCornerData m_Corner4;
};
