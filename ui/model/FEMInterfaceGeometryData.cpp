/*
 * Keeps the settings of the geometry analysis and turns them into the structure the analyser
 * takes. Two presets fill the same three fields, and assignment, archiving and comparison cover
 * those fields too.
 */
#include "FEMInterfaceGeometryData.h"

#include "FEMInterfaceNumberUtils.h"

IMPLEMENT_SERIAL(CFEMInterfaceGeometryData, CObject, 1)

CFEMInterfaceGeometryData::CFEMInterfaceGeometryData()
{
    SetDefault();
}

CFEMInterfaceGeometryData::CFEMInterfaceGeometryData(const CFEMInterfaceGeometryData* other)
{
    // Needed before the null test, since the fields would otherwise stay uninitialised for a null
    // pointer.
    SetDefault();
    if (other)
        *this = *other;
}

CFEMInterfaceGeometryData::CFEMInterfaceGeometryData(const CFEMInterfaceGeometryData& other)
    : CObject()
{
    *this = other;
}

CFEMInterfaceGeometryData::~CFEMInterfaceGeometryData()
{
}

CFEMInterfaceGeometryData& CFEMInterfaceGeometryData::operator=(const CFEMInterfaceGeometryData& other)
{
    m_dTolerance = other.m_dTolerance;
    m_nSplitCrossings = other.m_nSplitCrossings;
    m_nRemoveOpenSegments = other.m_nRemoveOpenSegments;
    return *this;
}

void CFEMInterfaceGeometryData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dTolerance << m_nSplitCrossings << m_nRemoveOpenSegments;
    else
        ar >> m_dTolerance >> m_nSplitCrossings >> m_nRemoveOpenSegments;
}

void CFEMInterfaceGeometryData::SetDefault()
{
    m_dTolerance = 0.001;
    m_nSplitCrossings = 1;
    m_nRemoveOpenSegments = 0;
}

// Differs from SetDefault only in switching on the removal of open segments.
void CFEMInterfaceGeometryData::SetDefaultDXFImport()
{
    m_dTolerance = 0.001;
    m_nSplitCrossings = 1;
    m_nRemoveOpenSegments = 1;
}

int CFEMInterfaceGeometryData::Compare(const CFEMInterfaceGeometryData& other) const
{
    // The tolerance is compared through IsEqual and not with !=, so that function decides which
    // doubles count as the same.
    if (!IsEqual(m_dTolerance, other.m_dTolerance))
        return 0;
    if (m_nSplitCrossings != other.m_nSplitCrossings || m_nRemoveOpenSegments != other.m_nRemoveOpenSegments)
        return 0;
    return 1;
}

// A switch becomes true only for exactly 1; a stored 2 converts to false, like 0. Compare works on
// the raw ints and would still tell 2 from 0.
CFEMGeometryAnalyserData CFEMInterfaceGeometryData::ConvertToFEMData() const
{
    CFEMGeometryAnalyserData data;
    data.Tolerance = m_dTolerance;
    data.SplitCrossings = m_nSplitCrossings == 1;
    data.RemoveOpenSegments = m_nRemoveOpenSegments == 1;
    return data;
}

bool operator==(const CFEMInterfaceGeometryData& a, const CFEMInterfaceGeometryData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceGeometryData& a, const CFEMInterfaceGeometryData& b)
{
    return a.Compare(b) != 1;
}
