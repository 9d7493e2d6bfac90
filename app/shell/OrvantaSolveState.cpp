/*
 * Holds the solve's progress as plain flags and codes, which are cleared together, dropped in part
 * or restored from a stored bit mask.
 */
#include "OrvantaSolveState.h"

COrvantaSolveState::COrvantaSolveState()
{
    Reset();
}

void COrvantaSolveState::Reset()
{
    m_bDisplayStale = 0;
    m_bSolved = 0;
    m_bPlotsChanged = 0;
    m_nTaskState = 0;
    m_nMeshState = 0;
    m_nResultsLoadStatus = 0;
}

void COrvantaSolveState::ResetResults()
{
    m_nMeshState = 0;
    m_nTaskState = 0;
    m_bSolved = 0;
}

// For example, 3 gives a mesh and a task but no solution.
void COrvantaSolveState::TakeStoredState(int nProblemState)
{
    m_nMeshState = (nProblemState & 1) ? 1 : 0;
    m_nTaskState = (nProblemState & 2) ? 1 : 0;
    m_bSolved = (nProblemState & 4) ? 1 : 0;
}
