/*
 * Reports a broken invariant on stderr, flushes it and aborts, so it never returns.
 */
#include "OrvAssert.h"

#include <cstdio>
#include <cstdlib>

void OrvAssertFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}
