/*
 * Gives an element size that is H0 near a source point and grows linearly beyond radius R. One
 * GetSizeValue returns that size; the other merges it into a running minimum, so a caller can pass
 * the same h through several functions in turn.
 */
#include "FEMGridSizeFunction1ord.h"

#include <algorithm>
#include <cmath>

CFEMGridSizeFunction1ord::CFEMGridSizeFunction1ord()
    : CFEMGridSizeFunction(1, 0)
{
}

CFEMGridSizeFunction1ord::CFEMGridSizeFunction1ord(int number, double x0, double y0, double r,
                                                   double h0, double k)
    : CFEMGridSizeFunction(1, number), X0(x0), Y0(y0), R(r), H0(h0), K(k)
{
}

// A null source leaves the fields at their zero initialisers, with type 1 and number 0.
CFEMGridSizeFunction1ord::CFEMGridSizeFunction1ord(CFEMGridSizeFunction1ord* other)
    : CFEMGridSizeFunction(1, 0)
{
    if (!other)
        return;
    RegionNumber = other->RegionNumber;
    X0 = other->X0;
    Y0 = other->Y0;
    R = other->R;
    H0 = other->H0;
    K = other->K;
}

CFEMGridSizeFunction1ord::CFEMGridSizeFunction1ord(const CFEMGridSizeFunction1ord& other) = default;

CFEMGridSizeFunction1ord& CFEMGridSizeFunction1ord::operator=(const CFEMGridSizeFunction1ord& other) = default;

CFEMGridSizeFunction1ord::~CFEMGridSizeFunction1ord() = default;

CFEMGridSizeFunction* CFEMGridSizeFunction1ord::Clone()
{
    return new CFEMGridSizeFunction1ord(this);
}

double CFEMGridSizeFunction1ord::GetMinValue()
{
    return H0;
}

// Octagonal distance from the source point, minus r.
double CFEMGridSizeFunction1ord::GetDistance(double x, double y) const
{
    const double a = std::fabs(x - X0);
    const double b = std::fabs(y - Y0);
    // With offsets 3 and 4 and R 0 this gives 0.9604 * 4 + 0.3978 * 3 = 5.035, against a true
    // distance of 5; at the source point it is -R.
    return 0.9604 * std::max(a, b) + 0.3978 * std::min(a, b) - R;
}

double CFEMGridSizeFunction1ord::GetSizeValue(double& x, double& y)
{
    if (K <= 0.0)
        return H0;
    const double d = GetDistance(x, y);
    return d > 0.0 ? H0 + K * d : H0;
}

void CFEMGridSizeFunction1ord::GetSizeValue(double& x, double& y, double& h)
{
    // The size is never below H0, so an h already that small cannot be lowered and the distance is
    // skipped.
    if (H0 >= h && h >= 0.0)
        return;
    double s = H0;
    if (K > 0.0)
    {
        const double d = GetDistance(x, y);
        if (d > 0.0)
            s = H0 + K * d;
    }
    // Sizes under 1e-8 are ignored, so a zero H0 with no growth leaves h untouched, even a
    // negative one.
    if (s >= 1e-8 && (h < 0.0 || s < h))
        h = s;
}

void CFEMGridSizeFunction1ord::GetParameters(std::vector<double>* v)
{
    if (!v)
        return;
    v->push_back(X0);
    v->push_back(Y0);
    v->push_back(R);
    v->push_back(H0);
    v->push_back(K);
}
