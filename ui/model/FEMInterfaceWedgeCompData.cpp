/*
 * Binds the settings template to the wedge parts, adding construction, assignment and the equality
 * operators.
 */
#include "FEMInterfaceWedgeCompData.h"

IMPLEMENT_SERIAL(CFEMInterfaceWedgeCompData, CObject, 1)

CFEMInterfaceWedgeCompData::CFEMInterfaceWedgeCompData() = default;

CFEMInterfaceWedgeCompData::CFEMInterfaceWedgeCompData(const CFEMInterfaceWedgeCompData* other)
{
    if (other)
        *this = *other;
}

CFEMInterfaceWedgeCompData::~CFEMInterfaceWedgeCompData() = default;

CFEMInterfaceWedgeCompData& CFEMInterfaceWedgeCompData::operator=(const CFEMInterfaceWedgeCompData& other)
{
    // The base copies the three parts and sets m_nState to 0, so a copy never takes over the
    // source's open page.
    CFEMInterfaceVolumeCompData::operator=(other);
    return *this;
}

bool operator==(const CFEMInterfaceWedgeCompData& a, const CFEMInterfaceWedgeCompData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceWedgeCompData& a, const CFEMInterfaceWedgeCompData& b)
{
    return a.Compare(b) != 1;
}
