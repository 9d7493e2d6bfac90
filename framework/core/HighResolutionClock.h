#pragma once

#include "OrvFrameExport.h"

// Monotonic high-resolution clock: the performance counter on Windows,
// the monotonic clock elsewhere.
class ORVFRAME_API CHighResolutionClock
{
public:
    // Current tick count; ticks only ever increase.
    static long long GetTicks();
    // Ticks per second (constant for the life of the process).
    static long long GetFrequency();
    // Seconds between two tick counts.
    static double GetSeconds(long long fromTicks, long long toTicks);
};
