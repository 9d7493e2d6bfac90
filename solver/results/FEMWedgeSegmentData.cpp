/*
 * Starts a segment with both sides switched on, zero distances and no boundaries; a copy takes the
 * boundary list and corner results along.
 */
#include "FEMWedgeSegmentData.h"

CFEMWedgeSegmentData::CFEMWedgeSegmentData()
    : m_FirstSide(true), m_SecondSide(true), m_FirstDistance(0.0), m_SecondDistance(0.0)
{
}

CFEMWedgeSegmentData::CFEMWedgeSegmentData(const CFEMWedgeSegmentData& other) = default;

CFEMWedgeSegmentData::~CFEMWedgeSegmentData() {}

CFEMWedgeSegmentData& CFEMWedgeSegmentData::operator=(const CFEMWedgeSegmentData& other) = default;
