/*
 * Converts the distance between two tick counts to seconds, negative when toTicks is the earlier.
 */
#include "HighResolutionClock.h"

double CHighResolutionClock::GetSeconds(long long fromTicks, long long toTicks)
{
    return static_cast<double>(toTicks - fromTicks) / static_cast<double>(GetFrequency());
}
