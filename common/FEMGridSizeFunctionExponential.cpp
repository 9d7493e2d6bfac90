/*
 * Gives an element size that is H0 up to radius R from a source point and then grows as a power of
 * two of the extra distance over L. The distance is the true Euclidean one. One GetSizeValue
 * returns the size outright; the other only lowers the caller's h, which lets several functions be
 * combined into a minimum.
 */
#include "FEMGridSizeFunctionExponential.h"

#include <cmath>

CFEMGridSizeFunctionExponential::CFEMGridSizeFunctionExponential()
    : CFEMGridSizeFunction(3, 0)
{
}

CFEMGridSizeFunctionExponential::CFEMGridSizeFunctionExponential(int number, double x0, double y0,
                                                                 double r, double h0, double l,
                                                                 double q)
    : CFEMGridSizeFunction(3, number), X0(x0), Y0(y0), R(r), H0(h0), L(l), Q(q)
{
}

CFEMGridSizeFunctionExponential::CFEMGridSizeFunctionExponential(CFEMGridSizeFunctionExponential* other)
    : CFEMGridSizeFunction(3, 0)
{
    if (!other)
        return;
    RegionNumber = other->RegionNumber;
    X0 = other->X0;
    Y0 = other->Y0;
    R = other->R;
    H0 = other->H0;
    L = other->L;
    Q = other->Q;
}

CFEMGridSizeFunctionExponential::CFEMGridSizeFunctionExponential(
    const CFEMGridSizeFunctionExponential& other) = default;

CFEMGridSizeFunctionExponential& CFEMGridSizeFunctionExponential::operator=(
    const CFEMGridSizeFunctionExponential& other) = default;

CFEMGridSizeFunctionExponential::~CFEMGridSizeFunctionExponential() = default;

CFEMGridSizeFunction* CFEMGridSizeFunctionExponential::Clone()
{
    return new CFEMGridSizeFunctionExponential(this);
}

double CFEMGridSizeFunctionExponential::GetMinValue()
{
    return H0;
}

double CFEMGridSizeFunctionExponential::GetSizeValue(double& x, double& y)
{
    const double dx = x - X0;
    const double dy = y - Y0;
    const double d = std::sqrt(dx * dx + dy * dy) - R;
    if (d <= 0.0)
        return H0;
    // With H0 2, L 5 and a point 10 beyond R, the size is 2 * 2^(10 / 5) = 8.
    return H0 * std::pow(2.0, d / L);
}

void CFEMGridSizeFunctionExponential::GetSizeValue(double& x, double& y, double& h)
{
    // Growth multiplies H0 by at least 1, so an h at or below H0 cannot be lowered, and the square
    // root and power are skipped.
    if (H0 >= h && h >= 0.0)
        return;
    double s = H0;
    const double dx = x - X0;
    const double dy = y - Y0;
    const double d = std::sqrt(dx * dx + dy * dy) - R;
    // Without a positive L the size stays H0 at any distance, and the division is not reached.
    if (d > 0.0 && L > 0.0)
        s = H0 * std::pow(2.0, d / L);
    // A negative h takes the first usable size; after that only a smaller one replaces it.
    if (s >= 1e-8 && (h < 0.0 || s < h))
        h = s;
}

void CFEMGridSizeFunctionExponential::GetParameters(std::vector<double>* v)
{
    if (!v)
        return;
    // Same order as the constructor after the number; Q is kept in the list so that the positions
    // match.
    v->push_back(X0);
    v->push_back(Y0);
    v->push_back(R);
    v->push_back(H0);
    v->push_back(L);
    v->push_back(Q);
}
