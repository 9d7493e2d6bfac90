/*
 * Keeps the problem kind and element order of a project, with copying, archiving and comparison
 * over both. Each constructor runs SetDefault first, so neither field is ever left unset.
 */
#include "FEMInterfaceTaskData.h"

IMPLEMENT_SERIAL(CFEMInterfaceTaskData, CObject, 1)

CFEMInterfaceTaskData::CFEMInterfaceTaskData()
{
    SetDefault();
}

CFEMInterfaceTaskData::CFEMInterfaceTaskData(const CFEMInterfaceTaskData* other)
{
    // Must come before the null test, as this constructor does not delegate and a null pointer
    // would otherwise leave both integers uninitialised.
    SetDefault();
    if (other)
        *this = *other;
}

CFEMInterfaceTaskData::~CFEMInterfaceTaskData()
{
}

CFEMInterfaceTaskData& CFEMInterfaceTaskData::operator=(const CFEMInterfaceTaskData& other)
{
    m_nTaskType = other.m_nTaskType;
    m_nElementOrder = other.m_nElementOrder;
    return *this;
}

void CFEMInterfaceTaskData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nTaskType << m_nElementOrder;
    else
        ar >> m_nTaskType >> m_nElementOrder;
}

void CFEMInterfaceTaskData::SetDefault()
{
    // By the class's own numbering, a new task is electrostatics with axial symmetry, not kind 0,
    // and uses the lowest listed element order.
    m_nTaskType = 1;
    m_nElementOrder = 2;
}

int CFEMInterfaceTaskData::Compare(const CFEMInterfaceTaskData& other) const
{
    return m_nTaskType == other.m_nTaskType && m_nElementOrder == other.m_nElementOrder ? 1 : 0;
}

bool operator==(const CFEMInterfaceTaskData& a, const CFEMInterfaceTaskData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceTaskData& a, const CFEMInterfaceTaskData& b)
{
    return a.Compare(b) != 1;
}
