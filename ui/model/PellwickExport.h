/*
 * Makes marked symbols visible across the library boundary, exported or imported as needed.
 */
#pragma once

#if defined(_WIN32)
#  if defined(PELLWICK_EXPORTS)
#    define PELLWICK_API __declspec(dllexport)
#  else
#    define PELLWICK_API __declspec(dllimport)
#  endif
#else
#  define PELLWICK_API __attribute__((visibility("default")))
#endif
