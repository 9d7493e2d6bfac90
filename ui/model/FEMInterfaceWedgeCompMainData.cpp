#include "FEMInterfaceWedgeCompMainData.h"

IMPLEMENT_SERIAL(CFEMInterfaceWedgeCompMainData, CObject, 1)

CFEMInterfaceWedgeCompMainData::CFEMInterfaceWedgeCompMainData()
{
}

CFEMInterfaceWedgeCompMainData::CFEMInterfaceWedgeCompMainData(const CFEMInterfaceWedgeCompMainData* other)
{
    if (other)
        *this = *other;
}

CFEMInterfaceWedgeCompMainData::~CFEMInterfaceWedgeCompMainData()
{
}

CFEMInterfaceWedgeCompMainData& CFEMInterfaceWedgeCompMainData::operator=(const CFEMInterfaceWedgeCompMainData& other)
{
    if (this != &other)
        m_Wedges = other.m_Wedges;
    return *this;
}

void CFEMInterfaceWedgeCompMainData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(m_Wedges.size());
        for (CFEMInterfaceWedgeData& entry : m_Wedges)
            entry.Serialize(ar);
    }
    else
    {
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i)
        {
            CFEMInterfaceWedgeData entry;
            entry.Serialize(ar);
            m_Wedges.push_back(entry);
        }
    }
}

void CFEMInterfaceWedgeCompMainData::SetDefault()
{
    m_Wedges.clear();
}

int CFEMInterfaceWedgeCompMainData::Compare(const CFEMInterfaceWedgeCompMainData& other) const
{
    if (m_Wedges.size() != other.m_Wedges.size())
        return 0;
    for (size_t i = 0; i < m_Wedges.size(); ++i)
        if (m_Wedges[i].Compare(other.m_Wedges[i]) != 1)
            return 0;
    return 1;
}

bool operator==(const CFEMInterfaceWedgeCompMainData& a, const CFEMInterfaceWedgeCompMainData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceWedgeCompMainData& a, const CFEMInterfaceWedgeCompMainData& b)
{
    return a.Compare(b) != 1;
}
