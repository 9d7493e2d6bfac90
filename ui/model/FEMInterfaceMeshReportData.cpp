/*
 * Implements a small value object with a time text and two counts, which can be copied and
 * compared. A new object reads as zero time, no elements and no nodes.
 */
#include "FEMInterfaceMeshReportData.h"

CFEMInterfaceMeshReportData::CFEMInterfaceMeshReportData()
    : m_strTime("00:00:00")
    , m_nElements(0)
    , m_nNodes(0)
{
}

CFEMInterfaceMeshReportData::CFEMInterfaceMeshReportData(const CFEMInterfaceMeshReportData& other)
    : m_strTime(other.m_strTime)
    , m_nElements(other.m_nElements)
    , m_nNodes(other.m_nNodes)
{
}

// Null gives the same zero report as the default constructor.
CFEMInterfaceMeshReportData::CFEMInterfaceMeshReportData(const CFEMInterfaceMeshReportData* other)
    : CFEMInterfaceMeshReportData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceMeshReportData::~CFEMInterfaceMeshReportData()
{
}

CFEMInterfaceMeshReportData& CFEMInterfaceMeshReportData::operator=(const CFEMInterfaceMeshReportData& other)
{
    m_strTime = other.m_strTime;
    m_nElements = other.m_nElements;
    m_nNodes = other.m_nNodes;
    return *this;
}

int CFEMInterfaceMeshReportData::Compare(const CFEMInterfaceMeshReportData& other) const
{
    // The time is compared as text, so "0:01:05" and "00:01:05" differ although they name the same
    // duration.
    if (m_strTime != other.m_strTime)
        return 0;
    // The conditional turns the bool into the 1 or 0 that the operators test for.
    return m_nElements == other.m_nElements && m_nNodes == other.m_nNodes ? 1 : 0;
}

bool operator==(const CFEMInterfaceMeshReportData& a, const CFEMInterfaceMeshReportData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceMeshReportData& a, const CFEMInterfaceMeshReportData& b)
{
    return a.Compare(b) != 1;
}
