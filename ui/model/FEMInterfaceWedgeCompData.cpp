#include "FEMInterfaceWedgeCompData.h"

IMPLEMENT_SERIAL(CFEMInterfaceWedgeCompData, CObject, 1)

CFEMInterfaceWedgeCompData::CFEMInterfaceWedgeCompData()
    : m_nState(0)
{
}

CFEMInterfaceWedgeCompData::CFEMInterfaceWedgeCompData(const CFEMInterfaceWedgeCompData* other)
    : CFEMInterfaceWedgeCompData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceWedgeCompData::~CFEMInterfaceWedgeCompData()
{
}

CFEMInterfaceWedgeCompData& CFEMInterfaceWedgeCompData::operator=(const CFEMInterfaceWedgeCompData& other)
{
    m_nState = 0;
    if (this == &other)
        return *this;
    m_MainData = other.m_MainData;
    m_AdvancedData = other.m_AdvancedData;
    m_CoefData = other.m_CoefData;
    return *this;
}

void CFEMInterfaceWedgeCompData::Serialize(CArchive& ar)
{
    m_MainData.Serialize(ar);
    m_AdvancedData.Serialize(ar);
    m_CoefData.Serialize(ar);
}

void CFEMInterfaceWedgeCompData::SetDefault()
{
    m_nState = 0;
    m_MainData.SetDefault();
    m_AdvancedData.SetDefault();
    m_CoefData.SetDefault();
}

int CFEMInterfaceWedgeCompData::Compare(const CFEMInterfaceWedgeCompData& other) const
{
    if (m_MainData.Compare(other.m_MainData) != 1 ||
        m_AdvancedData.Compare(other.m_AdvancedData) != 1 ||
        m_CoefData.Compare(other.m_CoefData) != 1)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceWedgeCompData& a, const CFEMInterfaceWedgeCompData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceWedgeCompData& a, const CFEMInterfaceWedgeCompData& b)
{
    return a.Compare(b) != 1;
}
