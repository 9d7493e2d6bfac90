/*
 * Implements the method number and four coefficients of the analysis as a value object. The
 * starting values appear twice, in the default constructor and in SetDefault, and the two sets
 * must agree. Assignment, archiving and comparison treat all four coefficients alike, whichever
 * method is chosen.
 */
#include "FEMInterfaceStressedVolumeCompCoefData.h"

#include "FEMInterfaceNumberUtils.h"

IMPLEMENT_SERIAL(CFEMInterfaceStressedVolumeCompCoefData, CObject, 1)

CFEMInterfaceStressedVolumeCompCoefData::CFEMInterfaceStressedVolumeCompCoefData()
    : m_nMethod(0)
    , m_dCoef1(0.8)
    , m_dCoef2(0.0)
    , m_dCoef3(0.0)
    , m_dCoef4(0.0)
{
}

CFEMInterfaceStressedVolumeCompCoefData::CFEMInterfaceStressedVolumeCompCoefData(const CFEMInterfaceStressedVolumeCompCoefData* other)
    : CFEMInterfaceStressedVolumeCompCoefData()
{
    // Null keeps the values set by the delegated constructor, including 0.8 for the first
    // coefficient.
    if (other)
        *this = *other;
}

CFEMInterfaceStressedVolumeCompCoefData::~CFEMInterfaceStressedVolumeCompCoefData()
{
}

CFEMInterfaceStressedVolumeCompCoefData& CFEMInterfaceStressedVolumeCompCoefData::operator=(const CFEMInterfaceStressedVolumeCompCoefData& other)
{
    if (this == &other)
        return *this;
    m_nMethod = other.m_nMethod;
    m_dCoef1 = other.m_dCoef1;
    m_dCoef2 = other.m_dCoef2;
    m_dCoef3 = other.m_dCoef3;
    m_dCoef4 = other.m_dCoef4;
    return *this;
}

void CFEMInterfaceStressedVolumeCompCoefData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The method comes first, then the coefficients in numeric order; the loading branch
        // depends on this sequence.
        ar << m_nMethod;
        ar << m_dCoef1;
        ar << m_dCoef2;
        ar << m_dCoef3;
        ar << m_dCoef4;
    }
    else
    {
        // Loaded values are taken as they are, without a check on the method number or the
        // coefficients.
        ar >> m_nMethod;
        ar >> m_dCoef1;
        ar >> m_dCoef2;
        ar >> m_dCoef3;
        ar >> m_dCoef4;
    }
}

void CFEMInterfaceStressedVolumeCompCoefData::SetDefault()
{
    m_nMethod = 0;
    // Only this coefficient has a nonzero default; keep it equal to the constructor's 0.8.
    m_dCoef1 = 0.8;
    m_dCoef2 = 0.0;
    m_dCoef3 = 0.0;
    m_dCoef4 = 0.0;
}

int CFEMInterfaceStressedVolumeCompCoefData::Compare(const CFEMInterfaceStressedVolumeCompCoefData& other) const
{
    // The method must match exactly and each coefficient must satisfy IsEqual. A difference in any
    // coefficient counts, even when the methods agree.
    if (m_nMethod != other.m_nMethod ||
        !IsEqual(m_dCoef1, other.m_dCoef1) ||
        !IsEqual(m_dCoef2, other.m_dCoef2) ||
        !IsEqual(m_dCoef3, other.m_dCoef3) ||
        !IsEqual(m_dCoef4, other.m_dCoef4))
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceStressedVolumeCompCoefData& a, const CFEMInterfaceStressedVolumeCompCoefData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceStressedVolumeCompCoefData& a, const CFEMInterfaceStressedVolumeCompCoefData& b)
{
    return a.Compare(b) != 1;
}
