/*
 * Holds one boundary entry of the stressed-volume analysis: its label, a trim switch with four
 * bounds, and a visibility switch that lives only in memory. Both copying constructors rely on the
 * assignment operator, so a field left out there is missing from each kind of copy. Serialize and
 * Compare cover the same six fields, and the equality operators only test the result of Compare.
 */
#include "FEMInterfaceStressedVolumeData.h"

#include "FEMInterfaceNumberUtils.h"

IMPLEMENT_SERIAL(CFEMInterfaceStressedVolumeData, CObject, 1)

CFEMInterfaceStressedVolumeData::CFEMInterfaceStressedVolumeData()
    : m_nTrim(0)
    , m_dLeftBound(0.0)
    , m_dRightBound(0.0)
    , m_dBottomBound(0.0)
    , m_dTopBound(0.0)
    , m_nShown(1)
{
}

CFEMInterfaceStressedVolumeData::CFEMInterfaceStressedVolumeData(const CFEMInterfaceStressedVolumeData* other)
    : CFEMInterfaceStressedVolumeData()
{
    if (other)
        *this = *other;
}

// The body assigns all seven members, so none stays uninitialised although there is no initialiser
// list for them; a new numeric member must be added to operator= for that to remain true.
CFEMInterfaceStressedVolumeData::CFEMInterfaceStressedVolumeData(const CFEMInterfaceStressedVolumeData& other)
    : CObject()
{
    *this = other;
}

CFEMInterfaceStressedVolumeData::~CFEMInterfaceStressedVolumeData()
{
}

CFEMInterfaceStressedVolumeData& CFEMInterfaceStressedVolumeData::operator=(const CFEMInterfaceStressedVolumeData& other)
{
    if (this == &other)
        return *this;
    m_strBoundLabel = other.m_strBoundLabel;
    m_nTrim = other.m_nTrim;
    m_dLeftBound = other.m_dLeftBound;
    m_dRightBound = other.m_dRightBound;
    m_dBottomBound = other.m_dBottomBound;
    m_dTopBound = other.m_dTopBound;
    m_nShown = other.m_nShown;
    return *this;
}

void CFEMInterfaceStressedVolumeData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_strBoundLabel;
        ar << m_nTrim;
        ar << m_dLeftBound;
        ar << m_dRightBound;
        ar << m_dBottomBound;
        ar << m_dTopBound;
    }
    else
    {
        ar >> m_strBoundLabel;
        ar >> m_nTrim;
        ar >> m_dLeftBound;
        ar >> m_dRightBound;
        ar >> m_dBottomBound;
        ar >> m_dTopBound;
    }
    // Placed after both branches, so storing also changes the object: an entry with m_nShown 0 has
    // 1 once it has been saved.
    m_nShown = 1;
}

void CFEMInterfaceStressedVolumeData::SetDefault()
{
    m_strBoundLabel.Empty();
    m_nTrim = 0;
    m_dLeftBound = 0.0;
    m_dRightBound = 0.0;
    m_dBottomBound = 0.0;
    m_dTopBound = 0.0;
    m_nShown = 1;
}

int CFEMInterfaceStressedVolumeData::Compare(const CFEMInterfaceStressedVolumeData& other) const
{
    // The bounds count even when trimming is off, so two entries with m_nTrim 0 can still differ
    // through bounds that are not in use.
    if (m_strBoundLabel != other.m_strBoundLabel ||
        m_nTrim != other.m_nTrim ||
        !IsEqual(m_dLeftBound, other.m_dLeftBound) ||
        !IsEqual(m_dRightBound, other.m_dRightBound) ||
        !IsEqual(m_dBottomBound, other.m_dBottomBound) ||
        !IsEqual(m_dTopBound, other.m_dTopBound))
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceStressedVolumeData& a, const CFEMInterfaceStressedVolumeData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceStressedVolumeData& a, const CFEMInterfaceStressedVolumeData& b)
{
    return a.Compare(b) != 1;
}
