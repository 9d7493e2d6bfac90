/*
 * Turns two potentials and their positions into a field strength and relates it to an allowable
 * value picked by wedge type; the inputs must be set before the call.
 */
#include "FEMWedgeSegmentCornerData.h"

#include <cmath>

CFEMWedgeSegmentCornerData::CFEMWedgeSegmentCornerData()
    : m_Stress(0.0), m_SafetyMargin(0.0), m_LinePosition(0.0), m_FirstPosition(0.0),
      m_SecondPosition(0.0), m_FirstPotential(0.0), m_SecondPotential(0.0)
{
}

CFEMWedgeSegmentCornerData::CFEMWedgeSegmentCornerData(const CFEMWedgeSegmentCornerData& other) =
    default;

CFEMWedgeSegmentCornerData::~CFEMWedgeSegmentCornerData() {}

CFEMWedgeSegmentCornerData&
CFEMWedgeSegmentCornerData::operator=(const CFEMWedgeSegmentCornerData& other) = default;

void CFEMWedgeSegmentCornerData::CalculateSafetyMargin(int wedgeType, double lengthUnit)
{
    // Potentials 0 and 4 at positions 0 and 1 with a length unit of 0.001 give 4 / 1 = 4; type 2
    // then yields a margin of 6.0 / 4 = 1.5.
    m_Stress = std::fabs((m_SecondPotential - m_FirstPotential) /
                         ((m_SecondPosition - m_FirstPosition) * lengthUnit * 1000.0));
    double allowable;
    switch (wedgeType)
    {
    case 0:
    case 1: allowable = 2.48; break;
    case 2: allowable = 6.0; break;
    case 3:
    case 4: allowable = 11.5; break;
    default: allowable = 0.0; break;
    }
    // Zero stress skips the division, so the margin keeps its earlier value.
    if (m_Stress > 0.0)
        m_SafetyMargin = allowable / m_Stress;
}
