// The core's Win32 calls: free disk space and time breakdowns.
#include "CoreSeam.h"

#include <windows.h>

namespace CoreSeam
{
bool QueryFreeBytes(const std::string& path, unsigned long long& bytes)
{
    ULARGE_INTEGER available;
    if (!GetDiskFreeSpaceExA(path.c_str(), &available, nullptr, nullptr))
        return false;
    bytes = available.QuadPart;
    return true;
}

bool ToLocal(time_t time, struct tm* ptm)
{
    return localtime_s(ptm, &time) == 0;
}

bool ToGmt(time_t time, struct tm* ptm)
{
    return gmtime_s(ptm, &time) == 0;
}
} // namespace CoreSeam
