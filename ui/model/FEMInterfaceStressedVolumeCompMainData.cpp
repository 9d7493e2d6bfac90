/*
 * Manages the list of stressed volumes held by the analysis settings. Archiving and comparison are
 * passed to CFEMInterfaceVolumeList, while copying and resetting use the vector directly.
 */
#include "FEMInterfaceStressedVolumeCompMainData.h"

#include "FEMInterfaceVolumeList.h"

IMPLEMENT_SERIAL(CFEMInterfaceStressedVolumeCompMainData, CObject, 1)

CFEMInterfaceStressedVolumeCompMainData::CFEMInterfaceStressedVolumeCompMainData()
{
}

CFEMInterfaceStressedVolumeCompMainData::CFEMInterfaceStressedVolumeCompMainData(const CFEMInterfaceStressedVolumeCompMainData* other)
{
    // A null source leaves the list empty.
    if (other)
        *this = *other;
}

CFEMInterfaceStressedVolumeCompMainData::~CFEMInterfaceStressedVolumeCompMainData()
{
}

CFEMInterfaceStressedVolumeCompMainData& CFEMInterfaceStressedVolumeCompMainData::operator=(const CFEMInterfaceStressedVolumeCompMainData& other)
{
    // Replaces the whole list with copies of the other object's entries; nothing is merged.
    if (this != &other)
        m_StressedVolumes = other.m_StressedVolumes;
    return *this;
}

void CFEMInterfaceStressedVolumeCompMainData::Serialize(CArchive& ar)
{
    // One call serves storing and loading. The list is not cleared here, so loading 3 entries into
    // an object that already holds 2 leaves 5.
    CFEMInterfaceVolumeList::Serialize(ar, m_StressedVolumes);
}

void CFEMInterfaceStressedVolumeCompMainData::SetDefault()
{
    m_StressedVolumes.clear();
}

int CFEMInterfaceStressedVolumeCompMainData::Compare(const CFEMInterfaceStressedVolumeCompMainData& other) const
{
    // Passes on the helper's result, which the operators below read as equal only when it is 1.
    return CFEMInterfaceVolumeList::Compare(m_StressedVolumes, other.m_StressedVolumes);
}

bool operator==(const CFEMInterfaceStressedVolumeCompMainData& a, const CFEMInterfaceStressedVolumeCompMainData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceStressedVolumeCompMainData& a, const CFEMInterfaceStressedVolumeCompMainData& b)
{
    return a.Compare(b) != 1;
}
