/*
 * Lets LINNET_API export classes while LINNET_EXPORTS is defined on Windows, and import them
 * otherwise.
 */
#pragma once

#if defined(_WIN32)
#  if defined(LINNET_EXPORTS)
#    define LINNET_API __declspec(dllexport)
#  else
#    define LINNET_API __declspec(dllimport)
#  endif
#else
#  define LINNET_API __attribute__((visibility("default")))
#endif
