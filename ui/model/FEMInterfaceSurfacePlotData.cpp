/*
 * Keeps five integer settings of the colour map and copies, resets, archives and compares them as
 * one unit. SetDefault is the single source of the starting values, since the default constructor
 * calls it and the pointer constructor delegates to that one.
 */
#include "FEMInterfaceSurfacePlotData.h"

IMPLEMENT_SERIAL(CFEMInterfaceSurfacePlotData, CObject, 1)

CFEMInterfaceSurfacePlotData::CFEMInterfaceSurfacePlotData()
{
    SetDefault();
}

// With a null pointer the object keeps the zeros set by the delegated constructor.
CFEMInterfaceSurfacePlotData::CFEMInterfaceSurfacePlotData(const CFEMInterfaceSurfacePlotData* other)
    : CFEMInterfaceSurfacePlotData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceSurfacePlotData::~CFEMInterfaceSurfacePlotData()
{
}

CFEMInterfaceSurfacePlotData& CFEMInterfaceSurfacePlotData::operator=(const CFEMInterfaceSurfacePlotData& other)
{
    // There is no self-assignment test because copying a plain integer onto itself changes
    // nothing.
    m_nShow = other.m_nShow;
    m_nTaskType = other.m_nTaskType;
    m_nQuantity = other.m_nQuantity;
    m_nPalette = other.m_nPalette;
    m_nShow2 = other.m_nShow2;
    return *this;
}

void CFEMInterfaceSurfacePlotData::Serialize(CArchive& ar)
{
    // Both chains must list the fields in the same order, as the archive holds only five bare
    // integers.
    if (ar.IsStoring())
        ar << m_nShow << m_nTaskType << m_nQuantity << m_nPalette << m_nShow2;
    else
        ar >> m_nShow >> m_nTaskType >> m_nQuantity >> m_nPalette >> m_nShow2;
}

void CFEMInterfaceSurfacePlotData::SetDefault()
{
    m_nShow = 0;
    m_nTaskType = 0;
    m_nQuantity = 0;
    m_nPalette = 0;
    m_nShow2 = 0;
}

int CFEMInterfaceSurfacePlotData::Compare(const CFEMInterfaceSurfacePlotData& other) const
{
    // Every field counts, even when m_nShow is 0: two hidden maps with different palettes are
    // unequal.
    return m_nShow == other.m_nShow && m_nTaskType == other.m_nTaskType && m_nQuantity == other.m_nQuantity &&
                   m_nPalette == other.m_nPalette && m_nShow2 == other.m_nShow2
               ? 1
               : 0;
}

bool operator==(const CFEMInterfaceSurfacePlotData& a, const CFEMInterfaceSurfacePlotData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceSurfacePlotData& a, const CFEMInterfaceSurfacePlotData& b)
{
    return a.Compare(b) != 1;
}
