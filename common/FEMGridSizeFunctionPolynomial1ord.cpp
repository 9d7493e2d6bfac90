/*
 * Computes a mesh size that grows linearly and separately in x and y from its smallest value at a
 * point. The lowering form of GetSizeValue takes the size from the value-returning form and uses
 * it only to reduce the caller's h.
 */
#include "FEMGridSizeFunctionPolynomial1ord.h"

#include <cmath>

CFEMGridSizeFunctionPolynomial1ord::CFEMGridSizeFunctionPolynomial1ord()
    : CFEMGridSizeFunction(2, 0)
{
}

CFEMGridSizeFunctionPolynomial1ord::CFEMGridSizeFunctionPolynomial1ord(int number, double x0, double y0,
                                                                       double h0, double kx, double ky)
    : CFEMGridSizeFunction(2, number), X0(x0), Y0(y0), H0(h0), Kx(kx), Ky(ky)
{
}

CFEMGridSizeFunctionPolynomial1ord::CFEMGridSizeFunctionPolynomial1ord(
    CFEMGridSizeFunctionPolynomial1ord* other)
    : CFEMGridSizeFunction(2, 0)
{
    // A null source leaves number 0 and all parameters zero.
    if (!other)
        return;
    RegionNumber = other->RegionNumber;
    X0 = other->X0;
    Y0 = other->Y0;
    H0 = other->H0;
    Kx = other->Kx;
    Ky = other->Ky;
}

CFEMGridSizeFunctionPolynomial1ord::CFEMGridSizeFunctionPolynomial1ord(
    const CFEMGridSizeFunctionPolynomial1ord& other) = default;

CFEMGridSizeFunctionPolynomial1ord& CFEMGridSizeFunctionPolynomial1ord::operator=(
    const CFEMGridSizeFunctionPolynomial1ord& other) = default;

CFEMGridSizeFunctionPolynomial1ord::~CFEMGridSizeFunctionPolynomial1ord() = default;

CFEMGridSizeFunction* CFEMGridSizeFunctionPolynomial1ord::Clone()
{
    return new CFEMGridSizeFunctionPolynomial1ord(this);
}

double CFEMGridSizeFunctionPolynomial1ord::GetMinValue()
{
    return H0;
}

double CFEMGridSizeFunctionPolynomial1ord::GetSizeValue(double& x, double& y)
{
    double s = H0;
    // Only positive rates add, so the size never falls below H0. With H0 = 1, Kx = 0.5, Ky = 0 and
    // x 4 away from X0 it is 3.
    if (Kx > 0.0)
        s += Kx * std::fabs(x - X0);
    if (Ky > 0.0)
        s += Ky * std::fabs(y - Y0);
    return s;
}

void CFEMGridSizeFunctionPolynomial1ord::GetSizeValue(double& x, double& y, double& h)
{
    // H0 is the smallest size possible here, so an h already at or below it cannot be lowered. A
    // negative h means no size is set yet.
    if (H0 >= h && h >= 0.0)
        return;
    const double s = GetSizeValue(x, y);
    // Sizes under 1e-8 are dropped. With s = 3, an h of 5 or -1 becomes 3 and an h of 2 stays.
    if (s >= 1e-8 && (h < 0.0 || s < h))
        h = s;
}

void CFEMGridSizeFunctionPolynomial1ord::GetParameters(std::vector<double>* v)
{
    if (!v)
        return;
    v->push_back(X0);
    v->push_back(Y0);
    v->push_back(H0);
    v->push_back(Kx);
    v->push_back(Ky);
}
