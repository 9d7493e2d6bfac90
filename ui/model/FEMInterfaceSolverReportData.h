#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include <vector>

// Statistics of the last solve: its time, peak memory, outcome (0 done, 1 element limit,
// 2 iteration limit, 3 cancelled), the adaptive settings in force and one entry per pass.
class PELLWICK_API CFEMInterfaceSolverReportData
{
public:
    CFEMInterfaceSolverReportData();
    CFEMInterfaceSolverReportData(const CFEMInterfaceSolverReportData& other);
    explicit CFEMInterfaceSolverReportData(const CFEMInterfaceSolverReportData* other);
    virtual ~CFEMInterfaceSolverReportData();

    CFEMInterfaceSolverReportData& operator=(const CFEMInterfaceSolverReportData& other);

    int Compare(const CFEMInterfaceSolverReportData& other) const;

    CString m_strTime;
    int m_nPeakMemory;      // KB
    int m_nResult;
    int m_nAdaptiveSolver;
    int m_nMaxElements;
    int m_nMaxIterations;
    double m_dMaxErrorPercent;
    std::vector<int> m_Elements;
    std::vector<int> m_Nodes;
    std::vector<int> m_Unknowns;
    std::vector<double> m_ErrorEstimates;
};

PELLWICK_API bool operator==(const CFEMInterfaceSolverReportData& a, const CFEMInterfaceSolverReportData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceSolverReportData& a, const CFEMInterfaceSolverReportData& b);
