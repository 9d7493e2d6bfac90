/*
 * Holds one boundary of the wedge analysis: its label, an inner and an outer switch, and an offset
 * for each side. Copying by pointer or by reference ends in the assignment operator, and the
 * equality operators rest on Compare. All five fields are copied, archived, reset and compared.
 */
#include "FEMInterfaceWedgeData.h"

IMPLEMENT_SERIAL(CFEMInterfaceWedgeData, CObject, 1)

CFEMInterfaceWedgeData::CFEMInterfaceWedgeData()
    : m_nInnerWedge(1)
    , m_nOuterWedge(1)
    , m_dInnerOffset(0.0)
    , m_dOuterOffset(0.0)
{
}

CFEMInterfaceWedgeData::CFEMInterfaceWedgeData(const CFEMInterfaceWedgeData* other)
    : CFEMInterfaceWedgeData()
{
    if (other)
        *this = *other;
}

// Needed by the list, which stores entries by value and copies them in when loading. Every member
// gets its value from the assignment in the body.
CFEMInterfaceWedgeData::CFEMInterfaceWedgeData(const CFEMInterfaceWedgeData& other)
    : CObject()
{
    *this = other;
}

CFEMInterfaceWedgeData::~CFEMInterfaceWedgeData()
{
}

CFEMInterfaceWedgeData& CFEMInterfaceWedgeData::operator=(const CFEMInterfaceWedgeData& other)
{
    if (this == &other)
        return *this;
    m_strBoundLabel = other.m_strBoundLabel;
    m_nInnerWedge = other.m_nInnerWedge;
    m_nOuterWedge = other.m_nOuterWedge;
    m_dInnerOffset = other.m_dInnerOffset;
    m_dOuterOffset = other.m_dOuterOffset;
    return *this;
}

void CFEMInterfaceWedgeData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The label comes first and the two offsets last; the loading branch mirrors this order.
        ar << m_strBoundLabel;
        ar << m_nInnerWedge;
        ar << m_nOuterWedge;
        ar << m_dInnerOffset;
        ar << m_dOuterOffset;
    }
    else
    {
        ar >> m_strBoundLabel;
        ar >> m_nInnerWedge;
        ar >> m_nOuterWedge;
        ar >> m_dInnerOffset;
        ar >> m_dOuterOffset;
    }
}

void CFEMInterfaceWedgeData::SetDefault()
{
    m_strBoundLabel.Empty();
    // Both sides start switched on, matching the default constructor, so a reset entry equals a
    // new one.
    m_nInnerWedge = 1;
    m_nOuterWedge = 1;
    m_dInnerOffset = 0.0;
    m_dOuterOffset = 0.0;
}

int CFEMInterfaceWedgeData::Compare(const CFEMInterfaceWedgeData& other) const
{
    // Offsets are compared exactly, with no tolerance: an offset computed as 0.1 + 0.2 differs
    // from one entered as 0.3. An offset counts even when its side is switched off.
    if (m_strBoundLabel != other.m_strBoundLabel ||
        m_nInnerWedge != other.m_nInnerWedge ||
        m_nOuterWedge != other.m_nOuterWedge ||
        m_dInnerOffset != other.m_dInnerOffset ||
        m_dOuterOffset != other.m_dOuterOffset)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceWedgeData& a, const CFEMInterfaceWedgeData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceWedgeData& a, const CFEMInterfaceWedgeData& b)
{
    return a.Compare(b) != 1;
}
