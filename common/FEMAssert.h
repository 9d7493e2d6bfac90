#pragma once

#include "BasaltoExport.h"

// States that cannot happen. FEM_ASSERT checks them where ORVANTA_CHECKED is
// defined (every native build: tests, sanitizers, fuzzers; the Windows Debug build
// and a tree made with ORVANTA_CHECKED=ON) and is compiled out of the product. The libraries above the framework use its
// ORV_ASSERT (framework/core/OrvAssert.h) in the same way. Where a broken state can come from outside, the code checks it
// itself and tells its caller instead.
BASALTO_API void FEMAssertFailed(const char* condition, const char* file, int line);

#if defined(ORVANTA_CHECKED)
#  define FEM_ASSERT(condition) \
      ((condition) ? static_cast<void>(0) : FEMAssertFailed(#condition, __FILE__, __LINE__))
#else
#  define FEM_ASSERT(condition) static_cast<void>(0)
#endif
