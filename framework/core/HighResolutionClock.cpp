#include "HighResolutionClock.h"

#if defined(_WIN32)
#include <windows.h>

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

#else
#include <time.h>

long long CHighResolutionClock::GetTicks()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long CHighResolutionClock::GetFrequency() { return 1000000000LL; }
#endif

double CHighResolutionClock::GetSeconds(long long fromTicks, long long toTicks)
{
    return static_cast<double>(toTicks - fromTicks) / static_cast<double>(GetFrequency());
}
