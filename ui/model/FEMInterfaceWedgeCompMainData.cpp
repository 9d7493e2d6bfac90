/*
 * Owns the list of wedge entries and passes archiving and comparison to the shared list helper,
 * which calls each entry's own Serialize and Compare.
 */
#include "FEMInterfaceWedgeCompMainData.h"

#include "FEMInterfaceVolumeList.h"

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
    // Loading does not clear the list first: with 2 entries present and 3 in the archive the
    // result is 5, so load into a new object or call SetDefault before.
    CFEMInterfaceVolumeList::Serialize(ar, m_Wedges);
}

void CFEMInterfaceWedgeCompMainData::SetDefault()
{
    m_Wedges.clear();
}

int CFEMInterfaceWedgeCompMainData::Compare(const CFEMInterfaceWedgeCompMainData& other) const
{
    // Order matters: the same two entries swapped give 0, while two empty lists give 1.
    return CFEMInterfaceVolumeList::Compare(m_Wedges, other.m_Wedges);
}

bool operator==(const CFEMInterfaceWedgeCompMainData& a, const CFEMInterfaceWedgeCompMainData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceWedgeCompMainData& a, const CFEMInterfaceWedgeCompMainData& b)
{
    return a.Compare(b) != 1;
}
