/*
 * Supplies the exponential growth law of a straight segment source. The base template finds the
 * distance beyond r and hands it to GrowSize with the stored rate, here the doubling distance l.
 */
#include "FEMGridSizeFunctionLineExponential.h"

#include <cmath>

CFEMGridSizeFunctionLineExponential::CFEMGridSizeFunctionLineExponential() = default;

CFEMGridSizeFunctionLineExponential::CFEMGridSizeFunctionLineExponential(int number, double x1, double y1, double x2, double y2, double r, double h0,
    double l, double q)
    : CFEMGridSizeFunctionLineT(number, x1, y1, x2, y2, r, h0, l, q)
{
}

CFEMGridSizeFunctionLineExponential::CFEMGridSizeFunctionLineExponential(CFEMGridSizeFunctionLineExponential* other) : CFEMGridSizeFunctionLineT(other) {}

CFEMGridSizeFunctionLineExponential::CFEMGridSizeFunctionLineExponential(const CFEMGridSizeFunctionLineExponential& other) = default;

CFEMGridSizeFunctionLineExponential& CFEMGridSizeFunctionLineExponential::operator=(const CFEMGridSizeFunctionLineExponential& other) = default;

CFEMGridSizeFunctionLineExponential::~CFEMGridSizeFunctionLineExponential() = default;

double CFEMGridSizeFunctionLineExponential::GrowSize(double h0, double l, double d)
{
    // Each further l doubles the size: h0 = 1, l = 2, d = 4 gives 4. The lowering form of
    // GetSizeValue gets here only with l > 0.
    return h0 * std::pow(2.0, d / l);
}
