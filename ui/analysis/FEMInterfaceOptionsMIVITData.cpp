/*
 * Holds one method's parameters and moves them to and from a byte buffer through a cursor shared
 * with the caller. Reading does not judge the values, so a caller runs IsUsable after SetState
 * before relying on them.
 */
#include "FEMInterfaceOptionsMIVITData.h"

#include <cmath>
#include <initializer_list>

CFEMInterfaceOptionsMIVITData::CFEMInterfaceOptionsMIVITData()
{
    // Six doubles of 8 bytes and two switches of 4 bytes; a new field must be added here and in
    // both state functions.
    m_nStateSize = 56;
    SetDefaults();
}

CFEMInterfaceOptionsMIVITData::~CFEMInterfaceOptionsMIVITData() {}

void CFEMInterfaceOptionsMIVITData::SetDefaults()
{
    m_dCurve1 = 6.5;
    m_dCurve2 = 7.2;
    m_dCurve3 = 12.8;
    m_dCurve4 = 20.0;
    m_dwSwitch1 = 1;
    m_dwSwitch2 = 0;
    m_dFactor1 = 1.15;
    m_dFactor2 = 1.2;
}

int CFEMInterfaceOptionsMIVITData::GetState(BYTE*& pCursor, BYTE* pEnd)
{
    m_pBufferEnd = pEnd;
    if (!Fits(pCursor, pEnd))
        return 0;
    // The chain runs left to right and stops at the first failure. Its order is the storage
    // layout, so changing it would misread records already stored.
    return WriteState(pCursor, m_dCurve1) && WriteState(pCursor, m_dCurve2) && WriteState(pCursor, m_dCurve3) &&
                   WriteState(pCursor, m_dCurve4) && WriteState(pCursor, m_dwSwitch1) &&
                   WriteState(pCursor, m_dwSwitch2) && WriteState(pCursor, m_dFactor1) &&
                   WriteState(pCursor, m_dFactor2)
               ? 1
               : 0;
}

int CFEMInterfaceOptionsMIVITData::SetState(BYTE*& pCursor, BYTE* pEnd)
{
    m_pBufferEnd = pEnd;
    if (!Fits(pCursor, pEnd))
        return 0;
    // Must name the fields in the same order as GetState. A failure midway leaves the earlier
    // fields already replaced.
    return ReadState(pCursor, m_dCurve1) && ReadState(pCursor, m_dCurve2) && ReadState(pCursor, m_dCurve3) &&
                   ReadState(pCursor, m_dCurve4) && ReadState(pCursor, m_dwSwitch1) &&
                   ReadState(pCursor, m_dwSwitch2) && ReadState(pCursor, m_dFactor1) && ReadState(pCursor, m_dFactor2)
               ? 1
               : 0;
}

bool CFEMInterfaceOptionsMIVITData::operator==(const CFEMInterfaceOptionsMIVITData& other) const
{
    // Compares the doubles exactly, so a block holding a NaN is not even equal to itself.
    return m_dCurve1 == other.m_dCurve1 && m_dCurve2 == other.m_dCurve2 && m_dCurve3 == other.m_dCurve3 &&
           m_dCurve4 == other.m_dCurve4 && m_dwSwitch1 == other.m_dwSwitch1 && m_dwSwitch2 == other.m_dwSwitch2 &&
           m_dFactor1 == other.m_dFactor1 && m_dFactor2 == other.m_dFactor2;
}

bool CFEMInterfaceOptionsMIVITData::IsUsable() const
{
    for (double value : {m_dCurve1, m_dCurve2, m_dCurve3, m_dCurve4, m_dFactor1, m_dFactor2})
        if (!std::isfinite(value))
            return false;
    // The switches are stored as whole numbers, so a record could carry other values; only 0 and 1
    // pass.
    return m_dwSwitch1 <= 1 && m_dwSwitch2 <= 1;
}
