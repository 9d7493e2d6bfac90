#pragma once

#include "SoltraneExport.h"

// One corner check of a wedge: the field between two points 1 mm apart and
// its safety margin.
class SOLTRANE_API CFEMWedgeSegmentCornerData
{
public:
    CFEMWedgeSegmentCornerData();
    CFEMWedgeSegmentCornerData(const CFEMWedgeSegmentCornerData& other);
    virtual ~CFEMWedgeSegmentCornerData();
    CFEMWedgeSegmentCornerData& operator=(const CFEMWedgeSegmentCornerData& other);

    // Field strength and margin from the five inputs for the wedge type and
    // the model's length unit coefficient.
    void CalculateSafetyMargin(int wedgeType, double lengthUnit);

    double m_Stress;
    double m_SafetyMargin;
    double m_LinePosition;
    double m_FirstPosition;
    double m_SecondPosition;
    double m_FirstPotential;
    double m_SecondPotential;
};
