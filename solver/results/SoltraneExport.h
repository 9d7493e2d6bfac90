/*
 * Marks classes for export when building the library, for import when using it.
 */
#pragma once

#if defined(_WIN32)
#  if defined(SOLTRANE_EXPORTS)
#    define SOLTRANE_API __declspec(dllexport)
#  else
#    define SOLTRANE_API __declspec(dllimport)
#  endif
#else
#  define SOLTRANE_API __attribute__((visibility("default")))
#endif
