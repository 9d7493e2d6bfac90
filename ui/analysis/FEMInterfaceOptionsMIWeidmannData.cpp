/*
 * Fills, stores, restores and compares one set of insulation curve parameters. GetState and
 * SetState pass the fields through the base class's WriteState and ReadState in one fixed order;
 * that order is the stored format, so both must change together. SetState takes the values as they
 * come, and IsUsable is a separate test for the caller to make.
 */
#include "FEMInterfaceOptionsMIWeidmannData.h"

#include <cmath>
#include <initializer_list>

CFEMInterfaceOptionsMIWeidmannData::CFEMInterfaceOptionsMIWeidmannData()
{
    // Six doubles and one DWORD: 6 * 8 + 4 = 52. Fits tests this number, so it must change with
    // the stored fields.
    m_nStateSize = 52;
    SetDefaults();
}

CFEMInterfaceOptionsMIWeidmannData::~CFEMInterfaceOptionsMIWeidmannData() {}

void CFEMInterfaceOptionsMIWeidmannData::SetDefaults()
{
    m_dCurve1 = 17.5;
    m_dCurve2 = 21.5;
    m_dCurve3 = 0.37;
    m_dwSwitch = 0;
    m_dFactor1 = 0.85;
    m_dFactor2 = 1.7;
    m_dFactor3 = 2.3;
}

int CFEMInterfaceOptionsMIWeidmannData::GetState(BYTE*& pCursor, BYTE* pEnd)
{
    // WriteState checks each field against this end, so it must be set before the first call.
    m_pBufferEnd = pEnd;
    if (!Fits(pCursor, pEnd))
        return 0;
    return WriteState(pCursor, m_dCurve1) && WriteState(pCursor, m_dCurve2) && WriteState(pCursor, m_dCurve3) &&
                   WriteState(pCursor, m_dwSwitch) && WriteState(pCursor, m_dFactor1) &&
                   WriteState(pCursor, m_dFactor2) && WriteState(pCursor, m_dFactor3)
               ? 1
               : 0;
}

int CFEMInterfaceOptionsMIWeidmannData::SetState(BYTE*& pCursor, BYTE* pEnd)
{
    m_pBufferEnd = pEnd;
    if (!Fits(pCursor, pEnd))
        return 0;
    return ReadState(pCursor, m_dCurve1) && ReadState(pCursor, m_dCurve2) && ReadState(pCursor, m_dCurve3) &&
                   ReadState(pCursor, m_dwSwitch) && ReadState(pCursor, m_dFactor1) &&
                   ReadState(pCursor, m_dFactor2) && ReadState(pCursor, m_dFactor3)
               ? 1
               : 0;
}

bool CFEMInterfaceOptionsMIWeidmannData::operator==(const CFEMInterfaceOptionsMIWeidmannData& other) const
{
    // The comparison is exact, and a NaN in a double makes an object unequal even to itself.
    return m_dCurve1 == other.m_dCurve1 && m_dCurve2 == other.m_dCurve2 && m_dCurve3 == other.m_dCurve3 &&
           m_dwSwitch == other.m_dwSwitch && m_dFactor1 == other.m_dFactor1 && m_dFactor2 == other.m_dFactor2 &&
           m_dFactor3 == other.m_dFactor3;
}

bool CFEMInterfaceOptionsMIWeidmannData::IsUsable() const
{
    for (double value : {m_dCurve1, m_dCurve2, m_dCurve3, m_dFactor1, m_dFactor2, m_dFactor3})
        if (!std::isfinite(value))
            return false;
    return m_dwSwitch <= 1;
}
