/*
 * Joins the linear-solver and adaptive settings into one object by passing each operation on to
 * the two parts. It also flattens both into the CFEMSolverData structure.
 */
#include "FEMInterfaceSolverData.h"

IMPLEMENT_SERIAL(CFEMInterfaceSolverData, CObject, 1)

CFEMInterfaceSolverData::CFEMInterfaceSolverData()
{
}

CFEMInterfaceSolverData::CFEMInterfaceSolverData(const CFEMInterfaceSolverData* other)
{
    // With null, both parts keep the defaults set by their own constructors.
    if (other)
        *this = *other;
}

CFEMInterfaceSolverData::~CFEMInterfaceSolverData()
{
}

CFEMInterfaceSolverData& CFEMInterfaceSolverData::operator=(const CFEMInterfaceSolverData& other)
{
    m_MainData = other.m_MainData;
    m_AdaptiveData = other.m_AdaptiveData;
    return *this;
}

void CFEMInterfaceSolverData::Serialize(CArchive& ar)
{
    // The parts are written inline, main part first, without class or schema information of their
    // own. Swapping the two calls would break existing archives.
    m_MainData.Serialize(ar);
    m_AdaptiveData.Serialize(ar);
}

void CFEMInterfaceSolverData::SetDefault()
{
    m_MainData.SetDefault();
    m_AdaptiveData.SetDefault();
}

int CFEMInterfaceSolverData::Compare(const CFEMInterfaceSolverData& other) const
{
    return m_MainData == other.m_MainData && m_AdaptiveData == other.m_AdaptiveData ? 1 : 0;
}

CFEMSolverData CFEMInterfaceSolverData::ConvertToSoltraneSolverData() const
{
    CFEMSolverData data;
    data.IterativeSolver = m_MainData.m_nIterativeSolver;
    data.SolverPrecision = m_MainData.m_dPrecision;
    // Both parts have an m_nMaxIterations, so keep them apart: with the defaults, SolverIterations
    // becomes 10000 and AdaptiveMaxIterations becomes 20.
    data.SolverIterations = m_MainData.m_nMaxIterations;
    data.AdaptiveSolver = m_AdaptiveData.m_nAdaptiveSolver;
    data.AdaptiveMaxElements = m_AdaptiveData.m_nMaxElements;
    data.AdaptiveMaxIterations = m_AdaptiveData.m_nMaxIterations;
    data.AdaptiveMaxErrorPercent = m_AdaptiveData.m_dMaxErrorPercent;
    return data;
}

bool operator==(const CFEMInterfaceSolverData& a, const CFEMInterfaceSolverData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceSolverData& a, const CFEMInterfaceSolverData& b)
{
    return a.Compare(b) != 1;
}
