// The clock on CLOCK_MONOTONIC, in nanoseconds.
#include "HighResolutionClock.h"

#include <time.h>

long long CHighResolutionClock::GetTicks()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds and the remainder join in one count: 2 s and 5 ns give 2000000005, in the unit
    // GetFrequency reports.
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long CHighResolutionClock::GetFrequency() { return 1000000000LL; }
