/*
 * Marks the mesher's classes as exported when GRIDMORA_EXPORTS is defined and as imported
 * otherwise.
 */
#pragma once

#if defined(_WIN32)
#  if defined(GRIDMORA_EXPORTS)
#    define GRIDMORA_API __declspec(dllexport)
#  else
#    define GRIDMORA_API __declspec(dllimport)
#  endif
#else
#  define GRIDMORA_API __attribute__((visibility("default")))
#endif
