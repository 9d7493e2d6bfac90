/*
 * Asks CoreSeam for the free space at a path and, when that fails, asks again for the path's
 * folder.
 */
#include "DiskSpace.h"

#include "CoreSeam.h"

#include <string>

namespace {

// The folder part of a path ("." when there is none).
std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return ".";
    // A slash at index 0 is the root itself, so "/a.txt" gives "/" and not an empty string.
    if (slash == 0)
        return path.substr(0, 1);
    return path.substr(0, slash);
}

} // namespace

bool CDiskSpace::GetFreeBytes(const char* path, unsigned long long& bytes)
{
    if (!path || !*path)
        return false;
    const std::string text(path);
    if (CoreSeam::QueryFreeBytes(text, bytes))
        return true;
    return CoreSeam::QueryFreeBytes(FolderOf(text), bytes);
}
