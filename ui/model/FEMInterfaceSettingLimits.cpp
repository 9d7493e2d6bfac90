/*
 * Answers whether a single value is acceptable, without clamping or changing it. The tests are
 * independent and keep no state, so a caller applies the one that fits each value and decides
 * itself what a refusal means.
 */
#include "FEMInterfaceSettingLimits.h"

#include <cmath>

// Every test is written so that a value that is not a number fails it.

const double CFEMInterfaceSettingLimits::MaxErrorPercent = 100.0;
// Both ends are allowed: 1.0 and 10.0 pass, 0.99 and 10.5 fail.
const double CFEMInterfaceSettingLimits::MinRatioLimit = 1.0;
const double CFEMInterfaceSettingLimits::MaxRatioLimit = 10.0;
const double CFEMInterfaceSettingLimits::MaxMeshDensity = 1e6;

bool CFEMInterfaceSettingLimits::IsTaskType(int type)
{
    return type >= 0 && type <= 2;
}

bool CFEMInterfaceSettingLimits::IsElementOrder(int order)
{
    return order >= 2 && order <= 4;
}

bool CFEMInterfaceSettingLimits::IsPrecision(double precision)
{
    // Both ends are excluded, so 0.0 and 1.0 fail while 1e-8 passes.
    return precision > 0.0 && precision < 1.0;
}

bool CFEMInterfaceSettingLimits::IsIterationCount(int count)
{
    return count >= 1;
}

bool CFEMInterfaceSettingLimits::IsElementCount(int count)
{
    return count >= 1;
}

bool CFEMInterfaceSettingLimits::IsPassCount(int count)
{
    return count >= 1;
}

bool CFEMInterfaceSettingLimits::IsErrorPercent(double percent)
{
    return percent > 0.0 && percent <= MaxErrorPercent;
}

bool CFEMInterfaceSettingLimits::IsRatioLimit(double ratio)
{
    return ratio >= MinRatioLimit && ratio <= MaxRatioLimit;
}

bool CFEMInterfaceSettingLimits::IsMeshDensity(double density)
{
    return density > 0.0 && density <= MaxMeshDensity;
}

bool CFEMInterfaceSettingLimits::IsPermittivity(double eps)
{
    // Infinity would pass the lower bound, and there is no upper bound to stop it, hence the extra
    // isfinite test.
    return eps >= 1.0 && std::isfinite(eps);
}

bool CFEMInterfaceSettingLimits::IsPermeability(double mu)
{
    return mu >= 1.0 && std::isfinite(mu);
}

bool CFEMInterfaceSettingLimits::IsConductivity(double sigma)
{
    return sigma >= 0.0 && std::isfinite(sigma);
}
