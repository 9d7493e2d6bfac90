/*
 * Computes evenly spaced contour levels, with MakeLevels relying on GetLevelCount to refuse bad
 * input before its loop starts.
 */
#include "FEMInterfaceContourLevels.h"

#include "NumberFormat.h"

#include <cmath>

int CFEMInterfaceContourLevels::GetLevelCount(double dMin, double dMax, double dStep)
{
    if (!std::isfinite(dMin) || !std::isfinite(dMax) || !std::isfinite(dStep) || !(dStep > 0.0))
        return -1;
    const double steps = (dMax - dMin) / dStep + 0.5;
    // Also keeps the cast below in range: steps stays under 1000, so the count is at most 1000.
    if (!std::isfinite(steps) || steps < 0.0 || steps >= kMaxLevelCount)
        return -1;
    return static_cast<int>(std::trunc(steps)) + 1;
}

std::vector<double> CFEMInterfaceContourLevels::MakeLevels(double dMin, double dMax, double dStep)
{
    std::vector<double> levels;
    const int n = GetLevelCount(dMin, dMax, dStep);
    for (int i = 0; i < n; ++i)
    {
        double value = dMin + i * dStep;
        // Rounding can add a level past the end: 0 to 10 in steps of 4 gives four levels, 0, 4, 8
        // and 12, the last cut to 10.
        if (value > dMax)
            value = dMax;
        levels.push_back(value);
    }
    return levels;
}

CString CFEMInterfaceContourLevels::FormatLevel(double dValue)
{
    return CNumberFormat::Format(dValue, 'g', 8);
}

double CFEMInterfaceContourLevels::GetMiddleLevel(const double* pPrevious, double dSelected)
{
    return pPrevious != nullptr ? (*pPrevious + dSelected) / 2.0 : dSelected / 2.0;
}
