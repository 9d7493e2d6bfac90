/*
 * Holds the installed probe in one shared pointer, which Check consults to stop a computation by
 * throwing.
 */
#include "FEMCancelProbe.h"

#include "FEMCancelled.h"

namespace
{
// The computations run on one thread at a time (the caller's).
CFEMCancelProbe* g_Current = nullptr;
} // namespace

CFEMCancelProbe::CFEMCancelProbe() = default;

CFEMCancelProbe::~CFEMCancelProbe()
{
    // Otherwise Check would call a destroyed probe.
    if (g_Current == this)
        g_Current = nullptr;
}

CFEMCancelProbe* CFEMCancelProbe::GetCurrent() { return g_Current; }

CFEMCancelProbe* CFEMCancelProbe::Install(CFEMCancelProbe* probe)
{
    CFEMCancelProbe* previous = g_Current;
    g_Current = probe;
    return previous;
}

void CFEMCancelProbe::Check()
{
    if (g_Current && g_Current->IsCancelled())
        throw CFEMCancelled();
}

void CFEMCancelProbe::Check(std::size_t step)
{
    // The mask keeps the low ten bits: step 2048 asks, step 1500 does not.
    if (g_Current && (step & 1023u) == 0)
        Check();
}
