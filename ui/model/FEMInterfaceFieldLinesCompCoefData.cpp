/*
 * Keeps a method, a variant and three coefficients, and copies and compares all five, while the
 * archive carries only the first two. Loading therefore leaves the coefficients as they were in
 * the object. The pointer constructor and the operators go through assignment and Compare.
 */
#include "FEMInterfaceFieldLinesCompCoefData.h"

#include "FEMInterfaceNumberUtils.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesCompCoefData, CObject, 1)

CFEMInterfaceFieldLinesCompCoefData::CFEMInterfaceFieldLinesCompCoefData()
    : m_nMethod(0)
    , m_nVariant(0)
    , m_dCoef1(0.0)
    , m_dCoef2(0.0)
    , m_dCoef3(0.0)
{
}

// A null pointer leaves the zeros set by the delegated constructor.
CFEMInterfaceFieldLinesCompCoefData::CFEMInterfaceFieldLinesCompCoefData(const CFEMInterfaceFieldLinesCompCoefData* other)
    : CFEMInterfaceFieldLinesCompCoefData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceFieldLinesCompCoefData::~CFEMInterfaceFieldLinesCompCoefData()
{
}

CFEMInterfaceFieldLinesCompCoefData& CFEMInterfaceFieldLinesCompCoefData::operator=(const CFEMInterfaceFieldLinesCompCoefData& other)
{
    if (this == &other)
        return *this;
    m_nMethod = other.m_nMethod;
    m_nVariant = other.m_nVariant;
    m_dCoef1 = other.m_dCoef1;
    m_dCoef2 = other.m_dCoef2;
    m_dCoef3 = other.m_dCoef3;
    return *this;
}

void CFEMInterfaceFieldLinesCompCoefData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Only the low 16 bits are written, so values from 0 to 65535 come back unchanged; 65537
        // would return as 1 and -1 as 65535.
        ar << static_cast<WORD>(m_nMethod & 0xFFFF);
        ar << static_cast<WORD>(m_nVariant & 0xFFFF);
    }
    else
    {
        // Read through a WORD because the stream holds two bytes here; reading straight into the
        // int would take four and shift what follows.
        WORD methodWord = 0;
        ar >> methodWord;
        m_nMethod = methodWord;
        WORD variantWord = 0;
        ar >> variantWord;
        m_nVariant = variantWord;
    }
}

void CFEMInterfaceFieldLinesCompCoefData::SetDefault()
{
    m_nMethod = 0;
    m_nVariant = 0;
    m_dCoef1 = 0.0;
    m_dCoef2 = 0.0;
    m_dCoef3 = 0.0;
}

// The coefficients count here although they are not archived, and they are matched with IsEqual
// instead of the exact test used for the integers.
int CFEMInterfaceFieldLinesCompCoefData::Compare(const CFEMInterfaceFieldLinesCompCoefData& other) const
{
    if (m_nMethod != other.m_nMethod ||
        m_nVariant != other.m_nVariant ||
        !IsEqual(m_dCoef1, other.m_dCoef1) ||
        !IsEqual(m_dCoef2, other.m_dCoef2) ||
        !IsEqual(m_dCoef3, other.m_dCoef3))
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceFieldLinesCompCoefData& a, const CFEMInterfaceFieldLinesCompCoefData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceFieldLinesCompCoefData& a, const CFEMInterfaceFieldLinesCompCoefData& b)
{
    return a.Compare(b) != 1;
}
