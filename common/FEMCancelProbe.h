#pragma once

#include "BasaltoExport.h"

#include <cstddef>

// Asked by long computations (meshing, refinement, assembly, the iterative solver,
// gradient recovery, error estimates) whether the user wants them to stop. One probe
// at a time is installed for the thread that computes (CFEMCancelScope); a computation
// that finds it cancelled throws CFEMCancelled, which the operation that started it
// catches and turns into its cancelled result.
class BASALTO_API CFEMCancelProbe
{
public:
    CFEMCancelProbe();
    virtual ~CFEMCancelProbe();

    CFEMCancelProbe(const CFEMCancelProbe&) = delete;
    CFEMCancelProbe& operator=(const CFEMCancelProbe&) = delete;

    // True once the user asked to stop.
    virtual bool IsCancelled() = 0;

    // The installed probe, or null.
    static CFEMCancelProbe* GetCurrent();
    // Installs a probe (null: none); returns the one it replaces.
    static CFEMCancelProbe* Install(CFEMCancelProbe* probe);

    // Throws CFEMCancelled when the installed probe says so.
    static void Check();
    // The same on every 1024th step of a loop (steps 0, 1024, ...), so that a loop over
    // elements or nodes asks only now and then.
    static void Check(std::size_t step);
};
