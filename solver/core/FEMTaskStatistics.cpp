/*
 * Keeps the four counters of a field task, zero at first. They are copied one by one, so a new
 * counter has to be added to both constructors and the assignment.
 */
#include "FEMTaskStatistics.h"

CFEMTaskStatistics::CFEMTaskStatistics()
    : m_ElementCount(0), m_SubElementCount(0), m_NodeCount(0), m_UnknownCount(0)
{
}

CFEMTaskStatistics::CFEMTaskStatistics(const CFEMTaskStatistics& other)
    : m_ElementCount(other.m_ElementCount), m_SubElementCount(other.m_SubElementCount),
      m_NodeCount(other.m_NodeCount), m_UnknownCount(other.m_UnknownCount)
{
}

CFEMTaskStatistics::~CFEMTaskStatistics() {}

CFEMTaskStatistics& CFEMTaskStatistics::operator=(const CFEMTaskStatistics& other)
{
    m_ElementCount = other.m_ElementCount;
    m_SubElementCount = other.m_SubElementCount;
    m_NodeCount = other.m_NodeCount;
    m_UnknownCount = other.m_UnknownCount;
    return *this;
}
