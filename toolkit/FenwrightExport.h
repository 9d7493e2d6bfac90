/*
 * Defines the macro that exports symbols while the library is built and imports them for its
 * users.
 */
#pragma once

#if defined(_WIN32)
#  if defined(FENWRIGHT_EXPORTS)
#    define FENWRIGHT_API __declspec(dllexport)
#  else
#    define FENWRIGHT_API __declspec(dllimport)
#  endif
#else
#  define FENWRIGHT_API __attribute__((visibility("default")))
#endif
