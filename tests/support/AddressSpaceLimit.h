#pragma once

// Native tests only: limits the address space of the calling process to what it holds
// now plus the given bytes, so that allocations beyond fail. Meant for a child process
// of a death test; false when the limit could not be set.

#if !defined(_WIN32)
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

inline bool LimitAddressSpace(unsigned long extraBytes)
{
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(f, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    if (pages <= 0)
        return false;
    struct rlimit limit;
    limit.rlim_cur = limit.rlim_max =
        static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + extraBytes;
    return setrlimit(RLIMIT_AS, &limit) == 0;
}
#endif
