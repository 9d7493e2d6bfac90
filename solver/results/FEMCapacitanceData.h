#pragma once

#include "SoltraneExport.h"

#include "FEMSolverData.h"

#include <vector>

class CFEMSolverProgressData;

// Request and result of the capacitance analysis.
class SOLTRANE_API CFEMCapacitanceData
{
public:
    CFEMCapacitanceData();
    CFEMCapacitanceData(const CFEMCapacitanceData& other);
    virtual ~CFEMCapacitanceData();
    CFEMCapacitanceData& operator=(const CFEMCapacitanceData& other);

    // Back to the request defaults; the progress-record pointer stays.
    void ClearData();

    int m_TaskKind;
    int m_ElementOrder;
    CFEMSolverData m_SolverData;
    // the caller's progress record, not owned
    CFEMSolverProgressData* m_pProgressData;
    // segment numbers held at potential 0
    std::vector<int> m_ZeroBoundaries;
    // per conductor: the segment numbers of its boundary
    std::vector<std::vector<int>> m_Conductors;
    // M x M values, row by row
    std::vector<double> m_Capacitance;
};
