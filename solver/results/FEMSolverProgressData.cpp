/*
 * Sets up and copies a progress record member by member, leaving each object with its own lock.
 * Copying takes neither lock, so the caller holds the lock of a shared record around it.
 */
#include "FEMSolverProgressData.h"

// A cancel flag of 0 lets a CFEMProgressCancelProbe made on a new record arm itself.
CFEMSolverProgressData::CFEMSolverProgressData()
    : m_Stage(0), m_Percent(0), m_Iteration(0), m_CurrentItem(0), m_ItemCount(0), m_Cancel(0),
      m_PeakMemory(0)
{
}

// A member added to the class must be added both here and in operator=, since neither picks up new
// members by itself.
CFEMSolverProgressData::CFEMSolverProgressData(const CFEMSolverProgressData& other)
    : m_Stage(other.m_Stage), m_Percent(other.m_Percent), m_Iteration(other.m_Iteration),
      m_CurrentItem(other.m_CurrentItem), m_ItemCount(other.m_ItemCount), m_Cancel(other.m_Cancel),
      m_PeakMemory(other.m_PeakMemory), m_ElementCounts(other.m_ElementCounts),
      m_NodeCounts(other.m_NodeCounts), m_UnknownCounts(other.m_UnknownCounts),
      m_ErrorEstimates(other.m_ErrorEstimates), m_RefineElements(other.m_RefineElements)
{
}

CFEMSolverProgressData::~CFEMSolverProgressData() {}

CFEMSolverProgressData& CFEMSolverProgressData::operator=(const CFEMSolverProgressData& other)
{
    if (this == &other)
        return *this;
    m_Stage = other.m_Stage;
    m_Percent = other.m_Percent;
    m_Iteration = other.m_Iteration;
    m_CurrentItem = other.m_CurrentItem;
    m_ItemCount = other.m_ItemCount;
    m_Cancel = other.m_Cancel;
    m_PeakMemory = other.m_PeakMemory;
    m_ElementCounts = other.m_ElementCounts;
    m_NodeCounts = other.m_NodeCounts;
    m_UnknownCounts = other.m_UnknownCounts;
    m_ErrorEstimates = other.m_ErrorEstimates;
    m_RefineElements = other.m_RefineElements;
    return *this;
}
