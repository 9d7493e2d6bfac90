/*
 * Supplies the linear growth law of a straight segment source. The base template does the strip
 * test, measures the distance and calls GrowSize only beyond r.
 */
#include "FEMGridSizeFunctionLine1ord.h"

CFEMGridSizeFunctionLine1ord::CFEMGridSizeFunctionLine1ord() = default;

CFEMGridSizeFunctionLine1ord::CFEMGridSizeFunctionLine1ord(int number, double x1, double y1, double x2, double y2, double r, double h0,
    double k, double q)
    : CFEMGridSizeFunctionLineT(number, x1, y1, x2, y2, r, h0, k, q)
{
}

CFEMGridSizeFunctionLine1ord::CFEMGridSizeFunctionLine1ord(CFEMGridSizeFunctionLine1ord* other) : CFEMGridSizeFunctionLineT(other) {}

CFEMGridSizeFunctionLine1ord::CFEMGridSizeFunctionLine1ord(const CFEMGridSizeFunctionLine1ord& other) = default;

CFEMGridSizeFunctionLine1ord& CFEMGridSizeFunctionLine1ord::operator=(const CFEMGridSizeFunctionLine1ord& other) = default;

CFEMGridSizeFunctionLine1ord::~CFEMGridSizeFunctionLine1ord() = default;

double CFEMGridSizeFunctionLine1ord::GrowSize(double h0, double k, double d)
{
    // d is already reduced by r, so the size leaves h0 without a jump: h0 = 2, k = 0.5, d = 4
    // gives 4.
    return h0 + k * d;
}
