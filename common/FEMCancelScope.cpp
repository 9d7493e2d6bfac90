/*
 * Saves the current probe on entry and reinstalls it on exit, so nested scopes must end in reverse
 * order.
 */
#include "FEMCancelScope.h"

#include "FEMCancelProbe.h"

CFEMCancelScope::CFEMCancelScope(CFEMCancelProbe* probe, bool keep)
    : m_pPrevious(CFEMCancelProbe::GetCurrent())
{
    if (!(keep && m_pPrevious))
        CFEMCancelProbe::Install(probe);
}

CFEMCancelScope::~CFEMCancelScope() { CFEMCancelProbe::Install(m_pPrevious); }
