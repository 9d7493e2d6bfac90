/*
 * Takes the lock on construction and releases it on destruction, so early returns and exceptions
 * release it as well.
 */
#include "FEMProgressLock.h"

#include "FEMSolverProgressData.h"

CFEMProgressLock::CFEMProgressLock(CFEMSolverProgressData* progress) : m_pProgress(progress)
{
    if (m_pProgress)
        m_pProgress->m_Lock.Lock();
}

CFEMProgressLock::~CFEMProgressLock()
{
    if (m_pProgress)
        m_pProgress->m_Lock.Unlock();
}
