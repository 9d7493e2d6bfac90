/*
 * Prints the failed condition and its place to stderr, then aborts the process.
 */
#include "FEMAssert.h"

#include <cstdio>
#include <cstdlib>

void FEMAssertFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}
