#pragma once

#include "SoltraneExport.h"

#include <vector>

// A container of sixteen lists offered to callers; nothing in the library fills it.
class SOLTRANE_API CFEMMinMaxData
{
public:
    CFEMMinMaxData();
    CFEMMinMaxData(const CFEMMinMaxData& other);
    virtual ~CFEMMinMaxData();
    CFEMMinMaxData& operator=(const CFEMMinMaxData& other);

    // Empties every list; the int keeps its value.
    void ClearData();

    int m_Value;
    std::vector<int> m_Ints;
    std::vector<std::vector<int>> m_IntLists;
    std::vector<double> m_Doubles[14];
};
