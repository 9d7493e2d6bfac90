/*
 * Samples the cancel flag once at construction to arm the probe, then again at each IsCancelled
 * call.
 */
#include "FEMProgressCancelProbe.h"

#include "FEMProgressLock.h"
#include "FEMSolverProgressData.h"

CFEMProgressCancelProbe::CFEMProgressCancelProbe(CFEMSolverProgressData* progress)
    : m_pProgress(progress), m_bArmed(false)
{
    if (!m_pProgress)
        return;
    CFEMProgressLock lock(m_pProgress);
    m_bArmed = m_pProgress->m_Cancel != 1;
}

CFEMProgressCancelProbe::~CFEMProgressCancelProbe() = default;

bool CFEMProgressCancelProbe::IsCancelled()
{
    // A null progress stops here too, because the constructor returns before arming.
    if (!m_bArmed)
        return false;
    CFEMProgressLock lock(m_pProgress);
    return m_pProgress->m_Cancel == 1;
}
