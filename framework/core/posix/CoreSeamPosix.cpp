// The core's POSIX calls: free disk space and time breakdowns.
#include "CoreSeam.h"

#include <sys/statvfs.h>

namespace CoreSeam
{
bool QueryFreeBytes(const std::string& path, unsigned long long& bytes)
{
    struct statvfs info;
    if (statvfs(path.c_str(), &info) != 0)
        return false;
    bytes = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return true;
}

bool ToLocal(time_t time, struct tm* ptm)
{
    return localtime_r(&time, ptm) != nullptr;
}

bool ToGmt(time_t time, struct tm* ptm)
{
    return gmtime_r(&time, ptm) != nullptr;
}
} // namespace CoreSeam
