/*
 * Implements a one-field settings object that carries a set of option bits. The bits are copied,
 * archived and compared as a single integer, and none of them is interpreted or masked here.
 */
#include "FEMInterfaceStressedVolumeCompAdvancedData.h"

IMPLEMENT_SERIAL(CFEMInterfaceStressedVolumeCompAdvancedData, CObject, 1)

CFEMInterfaceStressedVolumeCompAdvancedData::CFEMInterfaceStressedVolumeCompAdvancedData()
    : m_nOptions(1)
{
}

// Delegating first sets the option word, so a null source still yields a usable object.
CFEMInterfaceStressedVolumeCompAdvancedData::CFEMInterfaceStressedVolumeCompAdvancedData(const CFEMInterfaceStressedVolumeCompAdvancedData* other)
    : CFEMInterfaceStressedVolumeCompAdvancedData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceStressedVolumeCompAdvancedData::~CFEMInterfaceStressedVolumeCompAdvancedData()
{
}

CFEMInterfaceStressedVolumeCompAdvancedData& CFEMInterfaceStressedVolumeCompAdvancedData::operator=(const CFEMInterfaceStressedVolumeCompAdvancedData& other)
{
    if (this == &other)
        return *this;
    m_nOptions = other.m_nOptions;
    return *this;
}

void CFEMInterfaceStressedVolumeCompAdvancedData::Serialize(CArchive& ar)
{
    // One integer in each direction; changing its type would change the archive layout.
    if (ar.IsStoring())
    {
        ar << m_nOptions;
    }
    else
    {
        ar >> m_nOptions;
    }
}

void CFEMInterfaceStressedVolumeCompAdvancedData::SetDefault()
{
    // Must stay the same as the value in the default constructor, or a reset object would differ
    // from a new one.
    m_nOptions = 1;
}

int CFEMInterfaceStressedVolumeCompAdvancedData::Compare(const CFEMInterfaceStressedVolumeCompAdvancedData& other) const
{
    // Any differing bit makes the objects unequal: 1 and 3 differ in bit 1, so the result is 0.
    if (m_nOptions != other.m_nOptions)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceStressedVolumeCompAdvancedData& a, const CFEMInterfaceStressedVolumeCompAdvancedData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceStressedVolumeCompAdvancedData& a, const CFEMInterfaceStressedVolumeCompAdvancedData& b)
{
    return a.Compare(b) != 1;
}
