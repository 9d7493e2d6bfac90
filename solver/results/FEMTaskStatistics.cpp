/*
 * Holds four plain counts that start at zero and copy as values; nothing here computes or checks
 * them.
 */
#include "FEMTaskStatistics.h"

CFEMTaskStatistics::CFEMTaskStatistics()
    : m_ElementCount(0), m_SubElementCount(0), m_NodeCount(0), m_UnknownCount(0)
{
}

CFEMTaskStatistics::CFEMTaskStatistics(const CFEMTaskStatistics& other) = default;

CFEMTaskStatistics::~CFEMTaskStatistics() {}

CFEMTaskStatistics& CFEMTaskStatistics::operator=(const CFEMTaskStatistics& other) = default;
