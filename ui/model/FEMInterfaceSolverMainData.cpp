/*
 * Implements the linear-solver settings as a value object whose constructors begin with
 * SetDefault. Assignment, archiving and comparison each list the three fields explicitly, so a new
 * field must be added to all of them and to the defaults.
 */
#include "FEMInterfaceSolverMainData.h"

#include "FEMInterfaceNumberUtils.h"

IMPLEMENT_SERIAL(CFEMInterfaceSolverMainData, CObject, 1)

CFEMInterfaceSolverMainData::CFEMInterfaceSolverMainData()
{
    SetDefault();
}

CFEMInterfaceSolverMainData::CFEMInterfaceSolverMainData(const CFEMInterfaceSolverMainData* other)
{
    // Needed for the null case, where nothing else would initialise the fields.
    SetDefault();
    if (other)
        *this = *other;
}

CFEMInterfaceSolverMainData::~CFEMInterfaceSolverMainData()
{
}

CFEMInterfaceSolverMainData& CFEMInterfaceSolverMainData::operator=(const CFEMInterfaceSolverMainData& other)
{
    m_nIterativeSolver = other.m_nIterativeSolver;
    m_nMaxIterations = other.m_nMaxIterations;
    m_dPrecision = other.m_dPrecision;
    return *this;
}

void CFEMInterfaceSolverMainData::Serialize(CArchive& ar)
{
    // Storing and loading must keep the same order, since the archive identifies values only by
    // position.
    if (ar.IsStoring())
        ar << m_nIterativeSolver << m_nMaxIterations << m_dPrecision;
    else
        ar >> m_nIterativeSolver >> m_nMaxIterations >> m_dPrecision;
}

void CFEMInterfaceSolverMainData::SetDefault()
{
    m_nIterativeSolver = 1;
    m_nMaxIterations = 10000;
    // Inside the open range from 0 to 1 that IsPrecision demands.
    m_dPrecision = 1e-8;
}

int CFEMInterfaceSolverMainData::Compare(const CFEMInterfaceSolverMainData& other) const
{
    if (m_nIterativeSolver != other.m_nIterativeSolver || m_nMaxIterations != other.m_nMaxIterations)
        return 0;
    // Reached only when both integers match; IsEqual then decides on the precision.
    return IsEqual(m_dPrecision, other.m_dPrecision) ? 1 : 0;
}

bool operator==(const CFEMInterfaceSolverMainData& a, const CFEMInterfaceSolverMainData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceSolverMainData& a, const CFEMInterfaceSolverMainData& b)
{
    return a.Compare(b) != 1;
}
