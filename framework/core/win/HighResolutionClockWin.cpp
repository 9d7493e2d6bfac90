// The clock on the performance counter.
#include "HighResolutionClock.h"

#include <windows.h>

// Raw counts mean nothing alone: divide a difference by GetFrequency, so 5000000 counts at
// 10000000 per second are half a second.
long long CHighResolutionClock::GetTicks()
{
    LARGE_INTEGER value;
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

long long CHighResolutionClock::GetFrequency()
{
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    return value.QuadPart;
}
