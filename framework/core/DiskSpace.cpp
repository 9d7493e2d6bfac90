#include "DiskSpace.h"

#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/statvfs.h>
#endif

namespace {

// The folder part of a path ("." when there is none).
std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return path.substr(0, 1);
    return path.substr(0, slash);
}

bool Query(const std::string& path, unsigned long long& bytes)
{
#if defined(_WIN32)
    ULARGE_INTEGER available;
    if (!GetDiskFreeSpaceExA(path.c_str(), &available, nullptr, nullptr))
        return false;
    bytes = available.QuadPart;
    return true;
#else
    struct statvfs info;
    if (statvfs(path.c_str(), &info) != 0)
        return false;
    bytes = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return true;
#endif
}

} // namespace

bool CDiskSpace::GetFreeBytes(const char* path, unsigned long long& bytes)
{
    if (!path || !*path)
        return false;
    const std::string text(path);
    if (Query(text, bytes))
        return true;
    return Query(FolderOf(text), bytes);
}
