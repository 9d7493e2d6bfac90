/*
 * Holds the one module state and the critical sections behind the global locks, both built on
 * first use so that static constructors can already call these functions.
 */
#include "app/ModuleState.h"

namespace {

struct GlobalLocks
{
    CRITICAL_SECTION sections[CRIT_MAX];
    GlobalLocks()
    {
        for (CRITICAL_SECTION& section : sections)
            InitializeCriticalSection(&section);
    }
};

GlobalLocks& Locks()
{
    static GlobalLocks locks;
    return locks;
}

} // namespace

AFX_MODULE_STATE* AfxGetModuleState()
{
    static AFX_MODULE_STATE state;
    return &state;
}

void AfxLockGlobals(int lock)
{
    // An index out of range is ignored here and in the unlock alike, so pairs stay balanced.
    if (lock >= 0 && lock < CRIT_MAX)
        EnterCriticalSection(&Locks().sections[lock]);
}

void AfxUnlockGlobals(int lock)
{
    if (lock >= 0 && lock < CRIT_MAX)
        LeaveCriticalSection(&Locks().sections[lock]);
}
