#pragma once

#include "FrameString.h"

// The framework's one formatter of floating-point numbers: the texts of the
// printf conversions e, E, f, F, g and G in the "C" locale, exact (correctly
// rounded from the binary value) and the same on every build and C runtime.
// Infinities are "inf"/"-inf", NaNs "nan"/"-nan" (upper case for E, F, G).
class ORVFRAME_API CNumberFormat
{
public:
    // precision < 0 means 6. bAlternate is printf's '#' flag (keep the point,
    // and the trailing zeros of g). bPlus and bSpace put '+' or ' ' before
    // numbers that are not negative.
    static CString Format(double value, char conversion, int precision = -1, BOOL bAlternate = FALSE,
                          BOOL bPlus = FALSE, BOOL bSpace = FALSE);
};
