#pragma once

#include "SoltraneExport.h"

// The four counts of a task's discretisation.
class SOLTRANE_API CFEMTaskStatistics
{
public:
    CFEMTaskStatistics();
    CFEMTaskStatistics(const CFEMTaskStatistics& other);
    virtual ~CFEMTaskStatistics();
    CFEMTaskStatistics& operator=(const CFEMTaskStatistics& other);

    int m_ElementCount;
    // element count times the element order squared
    int m_SubElementCount;
    int m_NodeCount;
    int m_UnknownCount;
};
