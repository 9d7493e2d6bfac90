/*
 * Copies and compares the statistics of a solve. The default constructor zeroes the numbers and
 * leaves the text and lists empty; both copying constructors delegate to it and then use
 * assignment, which makes operator= the one place where copying is defined. Comparison goes from
 * the single values to the per-pass lists and stops at the first difference.
 */
#include "FEMInterfaceSolverReportData.h"

#include "FEMInterfaceNumberUtils.h"

CFEMInterfaceSolverReportData::CFEMInterfaceSolverReportData()
    : m_nPeakMemory(0)
    , m_nResult(0)
    , m_nAdaptiveSolver(0)
    , m_nMaxElements(0)
    , m_nMaxIterations(0)
    , m_dMaxErrorPercent(0.0)
{
}

CFEMInterfaceSolverReportData::CFEMInterfaceSolverReportData(const CFEMInterfaceSolverReportData& other)
    : CFEMInterfaceSolverReportData()
{
    *this = other;
}

CFEMInterfaceSolverReportData::CFEMInterfaceSolverReportData(const CFEMInterfaceSolverReportData* other)
    : CFEMInterfaceSolverReportData()
{
    // A null source leaves the zeroed, empty report that the delegated constructor made.
    if (other)
        *this = *other;
}

CFEMInterfaceSolverReportData::~CFEMInterfaceSolverReportData()
{
}

CFEMInterfaceSolverReportData& CFEMInterfaceSolverReportData::operator=(const CFEMInterfaceSolverReportData& other)
{
    // Assigning an object to itself returns early, before any text or list is copied.
    if (this == &other)
        return *this;
    m_strTime = other.m_strTime;
    m_nPeakMemory = other.m_nPeakMemory;
    m_nResult = other.m_nResult;
    m_nAdaptiveSolver = other.m_nAdaptiveSolver;
    m_nMaxElements = other.m_nMaxElements;
    m_nMaxIterations = other.m_nMaxIterations;
    m_dMaxErrorPercent = other.m_dMaxErrorPercent;
    m_Elements = other.m_Elements;
    m_Nodes = other.m_Nodes;
    m_Unknowns = other.m_Unknowns;
    m_ErrorEstimates = other.m_ErrorEstimates;
    return *this;
}

int CFEMInterfaceSolverReportData::Compare(const CFEMInterfaceSolverReportData& other) const
{
    if (m_strTime != other.m_strTime || m_nPeakMemory != other.m_nPeakMemory || m_nResult != other.m_nResult)
        return 0;
    // The adaptive settings are part of the comparison, so equal results obtained under different
    // limits still count as different.
    if (m_nAdaptiveSolver != other.m_nAdaptiveSolver || m_nMaxElements != other.m_nMaxElements ||
        m_nMaxIterations != other.m_nMaxIterations || !IsEqual(m_dMaxErrorPercent, other.m_dMaxErrorPercent))
        return 0;
    // The integer lists must agree in length, order and value.
    if (m_Elements != other.m_Elements || m_Nodes != other.m_Nodes || m_Unknowns != other.m_Unknowns)
        return 0;
    // The loop below indexes both lists with one counter, so unequal lengths must be ruled out
    // first. With 3 and 2 entries, i = 2 would read past the end of the shorter list.
    if (m_ErrorEstimates.size() != other.m_ErrorEstimates.size())
        return 0;
    for (size_t i = 0; i < m_ErrorEstimates.size(); ++i)
    {
        // Compared one by one so that each estimate goes through IsEqual instead of the vector's
        // exact comparison. Two empty lists skip the loop and count as equal.
        if (!IsEqual(m_ErrorEstimates[i], other.m_ErrorEstimates[i]))
            return 0;
    }
    return 1;
}

bool operator==(const CFEMInterfaceSolverReportData& a, const CFEMInterfaceSolverReportData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceSolverReportData& a, const CFEMInterfaceSolverReportData& b)
{
    return a.Compare(b) != 1;
}
