/*
 * Chooses per platform how BASALTO_API exposes symbols across the shared library boundary.
 */
#pragma once

#if defined(_WIN32)
#  if defined(BASALTO_EXPORTS)
#    define BASALTO_API __declspec(dllexport)
#  else
#    define BASALTO_API __declspec(dllimport)
#  endif
#else
#  define BASALTO_API __attribute__((visibility("default")))
#endif
