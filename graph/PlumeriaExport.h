/*
 * Defines PLUMERIA_API, which exports symbols while the library is built and imports them
 * elsewhere.
 */
#pragma once

#if defined(_WIN32)
#  if defined(PLUMERIA_EXPORTS)
#    define PLUMERIA_API __declspec(dllexport)
#  else
#    define PLUMERIA_API __declspec(dllimport)
#  endif
#else
#  define PLUMERIA_API __attribute__((visibility("default")))
#endif
