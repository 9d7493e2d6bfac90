/*
 * Carries a single integer choice through copying, archiving, resetting and comparing, with the
 * operators built on Compare.
 */
#include "FEMInterfaceFieldLinesCompCalcData.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesCompCalcData, CObject, 1)

CFEMInterfaceFieldLinesCompCalcData::CFEMInterfaceFieldLinesCompCalcData()
    : m_nCalc(0)
{
}

// The delegated constructor sets the choice to 0 first, so a null pointer leaves a defined value.
CFEMInterfaceFieldLinesCompCalcData::CFEMInterfaceFieldLinesCompCalcData(const CFEMInterfaceFieldLinesCompCalcData* other)
    : CFEMInterfaceFieldLinesCompCalcData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceFieldLinesCompCalcData::~CFEMInterfaceFieldLinesCompCalcData()
{
}

CFEMInterfaceFieldLinesCompCalcData& CFEMInterfaceFieldLinesCompCalcData::operator=(const CFEMInterfaceFieldLinesCompCalcData& other)
{
    if (this == &other)
        return *this;
    m_nCalc = other.m_nCalc;
    return *this;
}

// The archive's direction picks the branch; the stream holds just this one int, with no range
// check on loading.
void CFEMInterfaceFieldLinesCompCalcData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nCalc;
    }
    else
    {
        ar >> m_nCalc;
    }
}

void CFEMInterfaceFieldLinesCompCalcData::SetDefault()
{
    m_nCalc = 0;
}

// Gives 1 for the same choice and 0 for another, so choices 2 and 5 yield 0, not a difference of
// 3.
int CFEMInterfaceFieldLinesCompCalcData::Compare(const CFEMInterfaceFieldLinesCompCalcData& other) const
{
    if (m_nCalc != other.m_nCalc)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceFieldLinesCompCalcData& a, const CFEMInterfaceFieldLinesCompCalcData& b)
{
    return a.Compare(b) == 1;
}

// Tests against 1 as operator== does, which keeps the two exact opposites.
bool operator!=(const CFEMInterfaceFieldLinesCompCalcData& a, const CFEMInterfaceFieldLinesCompCalcData& b)
{
    return a.Compare(b) != 1;
}
