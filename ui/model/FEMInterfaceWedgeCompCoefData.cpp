/*
 * Keeps the method number of the wedge analysis and gives it the same copy, archive, reset and
 * compare steps as the other parts of the settings. The starting value 0 is set both in the
 * default constructor and in SetDefault.
 */
#include "FEMInterfaceWedgeCompCoefData.h"

IMPLEMENT_SERIAL(CFEMInterfaceWedgeCompCoefData, CObject, 1)

CFEMInterfaceWedgeCompCoefData::CFEMInterfaceWedgeCompCoefData()
    : m_nMethod(0)
{
}

// Null is allowed and leaves method 0.
CFEMInterfaceWedgeCompCoefData::CFEMInterfaceWedgeCompCoefData(const CFEMInterfaceWedgeCompCoefData* other)
    : CFEMInterfaceWedgeCompCoefData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceWedgeCompCoefData::~CFEMInterfaceWedgeCompCoefData()
{
}

CFEMInterfaceWedgeCompCoefData& CFEMInterfaceWedgeCompCoefData::operator=(const CFEMInterfaceWedgeCompCoefData& other)
{
    if (this == &other)
        return *this;
    m_nMethod = other.m_nMethod;
    return *this;
}

void CFEMInterfaceWedgeCompCoefData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The number is stored bare and loaded without a range check, so a loaded value may be
        // outside the methods known to the program.
        ar << m_nMethod;
    }
    else
    {
        ar >> m_nMethod;
    }
}

void CFEMInterfaceWedgeCompCoefData::SetDefault()
{
    m_nMethod = 0;
}

int CFEMInterfaceWedgeCompCoefData::Compare(const CFEMInterfaceWedgeCompCoefData& other) const
{
    if (m_nMethod != other.m_nMethod)
        return 0;
    // Callers test for exactly 1, so equality must keep returning 1 and not some other nonzero
    // value.
    return 1;
}

bool operator==(const CFEMInterfaceWedgeCompCoefData& a, const CFEMInterfaceWedgeCompCoefData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceWedgeCompCoefData& a, const CFEMInterfaceWedgeCompCoefData& b)
{
    return a.Compare(b) != 1;
}
