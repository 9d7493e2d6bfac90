/*
 * Sets how marked symbols cross the library boundary: exported, imported or visible.
 */
#pragma once

#if defined(_WIN32)
#  if defined(ORVFRAME_EXPORTS)
#    define ORVFRAME_API __declspec(dllexport)
#  else
#    define ORVFRAME_API __declspec(dllimport)
#  endif
#else
#  define ORVFRAME_API __attribute__((visibility("default")))
#endif
