/*
 * Implements the adaptive-refinement settings as a plain value object. Both constructors start
 * from SetDefault, and assignment, archiving and comparison then each go through the same four
 * fields by hand. A field added to the class therefore has to be added to each of those methods as
 * well.
 */
#include "FEMInterfaceSolverAdaptiveData.h"

#include "FEMInterfaceNumberUtils.h"

IMPLEMENT_SERIAL(CFEMInterfaceSolverAdaptiveData, CObject, 1)

CFEMInterfaceSolverAdaptiveData::CFEMInterfaceSolverAdaptiveData()
{
    SetDefault();
}

CFEMInterfaceSolverAdaptiveData::CFEMInterfaceSolverAdaptiveData(const CFEMInterfaceSolverAdaptiveData* other)
{
    // The fields have no initialisers of their own, so this gives them values when the pointer is
    // null.
    SetDefault();
    if (other)
        *this = *other;
}

CFEMInterfaceSolverAdaptiveData::~CFEMInterfaceSolverAdaptiveData()
{
}

CFEMInterfaceSolverAdaptiveData& CFEMInterfaceSolverAdaptiveData::operator=(
    const CFEMInterfaceSolverAdaptiveData& other)
{
    m_nAdaptiveSolver = other.m_nAdaptiveSolver;
    m_nMaxElements = other.m_nMaxElements;
    m_nMaxIterations = other.m_nMaxIterations;
    m_dMaxErrorPercent = other.m_dMaxErrorPercent;
    return *this;
}

void CFEMInterfaceSolverAdaptiveData::Serialize(CArchive& ar)
{
    // Values are read back by position; changing the order or a type would make existing archives
    // load wrongly.
    if (ar.IsStoring())
        ar << m_nAdaptiveSolver << m_nMaxElements << m_nMaxIterations << m_dMaxErrorPercent;
    else
        ar >> m_nAdaptiveSolver >> m_nMaxElements >> m_nMaxIterations >> m_dMaxErrorPercent;
}

void CFEMInterfaceSolverAdaptiveData::SetDefault()
{
    m_nAdaptiveSolver = 0;
    // These defaults satisfy CFEMInterfaceSettingLimits: 20000 and 20 are at least 1, and 10.0
    // lies above 0 and within 100.
    m_nMaxElements = 20000;
    m_nMaxIterations = 20;
    m_dMaxErrorPercent = 10.0;
}

int CFEMInterfaceSolverAdaptiveData::Compare(const CFEMInterfaceSolverAdaptiveData& other) const
{
    if (m_nAdaptiveSolver != other.m_nAdaptiveSolver || m_nMaxElements != other.m_nMaxElements ||
        m_nMaxIterations != other.m_nMaxIterations)
        return 0;
    // The integers must match exactly, whereas the percentage is left to IsEqual.
    return IsEqual(m_dMaxErrorPercent, other.m_dMaxErrorPercent) ? 1 : 0;
}

bool operator==(const CFEMInterfaceSolverAdaptiveData& a, const CFEMInterfaceSolverAdaptiveData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceSolverAdaptiveData& a, const CFEMInterfaceSolverAdaptiveData& b)
{
    return a.Compare(b) != 1;
}
