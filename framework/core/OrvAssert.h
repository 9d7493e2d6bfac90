#pragma once

#include "OrvFrameExport.h"

// States only a broken caller reaches: a position or index outside its container,
// an object used before it was set up or after it was given away. ORV_ASSERT checks
// them where ORVANTA_CHECKED is defined (every native build, so tests, sanitizers and
// fuzzers; the Windows Debug build and a tree made with ORVANTA_CHECKED=ON) and is
// compiled out of the product. Where a state can come from outside (a file, the user, another program), the code checks it itself
// and tells its caller instead.
ORVFRAME_API void OrvAssertFailed(const char* condition, const char* file, int line);

#if defined(ORVANTA_CHECKED)
#  define ORV_ASSERT(condition) \
      ((condition) ? static_cast<void>(0) : OrvAssertFailed(#condition, __FILE__, __LINE__))
#else
#  define ORV_ASSERT(condition) static_cast<void>(0)
#endif
