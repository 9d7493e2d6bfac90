#pragma once

#include "SoltraneExport.h"

#include "CriticalSection.h"

#include <vector>

// Progress of a solve, shared with a reading thread. Every member after the
// lock is read and written only while the lock is held.
class SOLTRANE_API CFEMSolverProgressData
{
public:
    CFEMSolverProgressData();
    // The copy gets its own fresh lock.
    CFEMSolverProgressData(const CFEMSolverProgressData& other);
    virtual ~CFEMSolverProgressData();
    // Copies everything but the lock.
    CFEMSolverProgressData& operator=(const CFEMSolverProgressData& other);

    CCriticalSection m_Lock;
    // 0 not started, 1 assembling, 2 solving the system, 3 recovering gradients,
    // 4 solution ready, 5 errors estimated, 6 mesh refined and task re-created,
    // 7 stressed-volume evaluation.
    int m_Stage;
    int m_Percent;
    int m_Iteration;
    int m_CurrentItem;
    int m_ItemCount;
    int m_Cancel;
    int m_PeakMemory;
    std::vector<int> m_ElementCounts;
    std::vector<int> m_NodeCounts;
    std::vector<int> m_UnknownCounts;
    std::vector<double> m_ErrorEstimates;
    std::vector<int> m_RefineElements;
};
