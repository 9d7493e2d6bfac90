#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include <vector>

// Level arithmetic of the contour page: evenly spaced levels, the text a level is
// shown and compared by, and the level put between two others.
class PELLWICK_API CFEMInterfaceContourLevels
{
public:
    // The most levels an evenly spaced set may hold.
    static const int kMaxLevelCount = 1000;

    // trunc((max - min) / step + 0.5) + 1; -1 when the step is not above 0, a value is
    // not finite or the count would pass kMaxLevelCount.
    static int GetLevelCount(double dMin, double dMax, double dStep);
    // The values min + i step, those beyond the maximum replaced by it; empty when
    // GetLevelCount refuses.
    static std::vector<double> MakeLevels(double dMin, double dMax, double dStep);
    // "%.8g" of the value.
    static CString FormatLevel(double dValue);
    // Halfway between the level above and the selected one, half the selected one
    // when there is none above.
    static double GetMiddleLevel(const double* pPrevious, double dSelected);
};
