#pragma once

#include <cstddef>

// Largest single allocation through operator new while a probe is alive.
// Native builds only: under Windows each DLL has its own operator new, so the
// probe sees nothing there and Largest() stays 0.
class AllocationProbe
{
public:
    AllocationProbe();
    ~AllocationProbe();
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    std::size_t Largest() const;
};
