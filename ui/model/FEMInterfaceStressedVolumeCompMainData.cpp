#include "FEMInterfaceStressedVolumeCompMainData.h"

IMPLEMENT_SERIAL(CFEMInterfaceStressedVolumeCompMainData, CObject, 1)

CFEMInterfaceStressedVolumeCompMainData::CFEMInterfaceStressedVolumeCompMainData()
{
}

CFEMInterfaceStressedVolumeCompMainData::CFEMInterfaceStressedVolumeCompMainData(const CFEMInterfaceStressedVolumeCompMainData* other)
{
    if (other)
        *this = *other;
}

CFEMInterfaceStressedVolumeCompMainData::~CFEMInterfaceStressedVolumeCompMainData()
{
}

CFEMInterfaceStressedVolumeCompMainData& CFEMInterfaceStressedVolumeCompMainData::operator=(const CFEMInterfaceStressedVolumeCompMainData& other)
{
    if (this != &other)
        m_StressedVolumes = other.m_StressedVolumes;
    return *this;
}

void CFEMInterfaceStressedVolumeCompMainData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(m_StressedVolumes.size());
        for (CFEMInterfaceStressedVolumeData& entry : m_StressedVolumes)
            entry.Serialize(ar);
    }
    else
    {
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i)
        {
            CFEMInterfaceStressedVolumeData entry;
            entry.Serialize(ar);
            m_StressedVolumes.push_back(entry);
        }
    }
}

void CFEMInterfaceStressedVolumeCompMainData::SetDefault()
{
    m_StressedVolumes.clear();
}

int CFEMInterfaceStressedVolumeCompMainData::Compare(const CFEMInterfaceStressedVolumeCompMainData& other) const
{
    if (m_StressedVolumes.size() != other.m_StressedVolumes.size())
        return 0;
    for (size_t i = 0; i < m_StressedVolumes.size(); ++i)
        if (m_StressedVolumes[i].Compare(other.m_StressedVolumes[i]) != 1)
            return 0;
    return 1;
}

bool operator==(const CFEMInterfaceStressedVolumeCompMainData& a, const CFEMInterfaceStressedVolumeCompMainData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceStressedVolumeCompMainData& a, const CFEMInterfaceStressedVolumeCompMainData& b)
{
    return a.Compare(b) != 1;
}
