#pragma once

#include "PellwickExport.h"

class CString;

// Equality within one machine epsilon: absolute up to magnitude 1, relative above.
// A NaN on either side compares as equal.
PELLWICK_API bool IsEqual(double a, double b);
PELLWICK_API bool IsEqualF(float a, float b);

// Reads a decimal number surrounded by blanks and tabs; 1 when the whole text is one
// number, else 0. The value holds what could be read (0.0 when nothing).
PELLWICK_API int ParseDouble(const char* text, double& value);
// The same after every "," of the caller's string became ".".
PELLWICK_API int ParseDouble(CString& text, double& value);
// The number the string starts with (after the comma replacement), 0.0 when none.
PELLWICK_API double ParseDouble(CString& text);
