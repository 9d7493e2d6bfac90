#include "FEMInterfaceStressedVolumeCompData.h"

IMPLEMENT_SERIAL(CFEMInterfaceStressedVolumeCompData, CObject, 1)

CFEMInterfaceStressedVolumeCompData::CFEMInterfaceStressedVolumeCompData()
    : m_nState(0)
{
}

CFEMInterfaceStressedVolumeCompData::CFEMInterfaceStressedVolumeCompData(const CFEMInterfaceStressedVolumeCompData* other)
    : CFEMInterfaceStressedVolumeCompData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceStressedVolumeCompData::~CFEMInterfaceStressedVolumeCompData()
{
}

CFEMInterfaceStressedVolumeCompData& CFEMInterfaceStressedVolumeCompData::operator=(const CFEMInterfaceStressedVolumeCompData& other)
{
    m_nState = 0;
    if (this == &other)
        return *this;
    m_MainData = other.m_MainData;
    m_AdvancedData = other.m_AdvancedData;
    m_CoefData = other.m_CoefData;
    m_ReportData = other.m_ReportData;
    return *this;
}

void CFEMInterfaceStressedVolumeCompData::Serialize(CArchive& ar)
{
    m_MainData.Serialize(ar);
    m_AdvancedData.Serialize(ar);
    m_CoefData.Serialize(ar);
    m_ReportData.Serialize(ar);
}

void CFEMInterfaceStressedVolumeCompData::SetDefault()
{
    m_nState = 0;
    m_MainData.SetDefault();
    m_AdvancedData.SetDefault();
    m_CoefData.SetDefault();
    m_ReportData.SetDefault();
}

int CFEMInterfaceStressedVolumeCompData::Compare(const CFEMInterfaceStressedVolumeCompData& other) const
{
    if (m_MainData.Compare(other.m_MainData) != 1 ||
        m_AdvancedData.Compare(other.m_AdvancedData) != 1 ||
        m_CoefData.Compare(other.m_CoefData) != 1 ||
        m_ReportData.Compare(other.m_ReportData) != 1)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceStressedVolumeCompData& a, const CFEMInterfaceStressedVolumeCompData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceStressedVolumeCompData& a, const CFEMInterfaceStressedVolumeCompData& b)
{
    return a.Compare(b) != 1;
}
