/*
 * Starts a wedge record as type 0 without segments, copies it together with its segments, and can
 * reset it for reuse.
 */
#include "FEMWedgeData.h"

CFEMWedgeData::CFEMWedgeData() : m_WedgeType(0) {}

CFEMWedgeData::CFEMWedgeData(const CFEMWedgeData& other) = default;

CFEMWedgeData::~CFEMWedgeData() {}

CFEMWedgeData& CFEMWedgeData::operator=(const CFEMWedgeData& other) = default;

void CFEMWedgeData::ClearData()
{
    m_WedgeType = 0;
    m_Segments.clear();
}
