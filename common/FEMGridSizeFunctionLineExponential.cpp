#include "FEMGridSizeFunctionLineExponential.h"

#include <cmath>

CFEMGridSizeFunctionLineExponential::CFEMGridSizeFunctionLineExponential()
    : CFEMGridSizeFunction(4, 0)
{
}

CFEMGridSizeFunctionLineExponential::CFEMGridSizeFunctionLineExponential(int number, double x1, double y1, double x2, double y2, double r, double h0,
    double l, double q)
    : CFEMGridSizeFunction(4, number), X1(x1), Y1(y1), X2(x2), Y2(y2), R(r), H0(h0),
      L(l), Q(q)
{
    Segment.Calc(X1, Y1, X2, Y2);
}

CFEMGridSizeFunctionLineExponential::CFEMGridSizeFunctionLineExponential(CFEMGridSizeFunctionLineExponential* other)
    : CFEMGridSizeFunction(4, 0)
{
    if (!other)
        return;
    RegionNumber = other->RegionNumber;
    X1 = other->X1;
    Y1 = other->Y1;
    X2 = other->X2;
    Y2 = other->Y2;
    R = other->R;
    H0 = other->H0;
    L = other->L;
    Q = other->Q;
    Segment = other->Segment;
}

CFEMGridSizeFunctionLineExponential::CFEMGridSizeFunctionLineExponential(const CFEMGridSizeFunctionLineExponential& other) = default;

CFEMGridSizeFunctionLineExponential& CFEMGridSizeFunctionLineExponential::operator=(const CFEMGridSizeFunctionLineExponential& other) = default;

CFEMGridSizeFunctionLineExponential::~CFEMGridSizeFunctionLineExponential() = default;

CFEMGridSizeFunction* CFEMGridSizeFunctionLineExponential::Clone()
{
    return new CFEMGridSizeFunctionLineExponential(this);
}

double CFEMGridSizeFunctionLineExponential::GetMinValue()
{
    return H0;
}

void CFEMGridSizeFunctionLineExponential::GetParameters(std::vector<double>* v)
{
    if (!v)
        return;
    v->push_back(X1);
    v->push_back(Y1);
    v->push_back(X2);
    v->push_back(Y2);
    v->push_back(R);
    v->push_back(H0);
    v->push_back(L);
    v->push_back(Q);
}

double CFEMGridSizeFunctionLineExponential::GetSizeValue(double& x, double& y)
{
    double e = 0.0;
    if (!Segment.GetStripDistance(X1, Y1, x, y, e))
        return -1.0;
    const double d = e - R;
    if (d <= 0.0)
        return H0;
    return H0 * std::pow(2.0, d / L);
}

void CFEMGridSizeFunctionLineExponential::GetSizeValue(double& x, double& y, double& h)
{
    if (H0 >= h && h >= 0.0)
        return;
    double e = 0.0;
    if (!Segment.GetStripDistance(X1, Y1, x, y, e))
        return;
    double s = H0;
    const double d = e - R;
    if (d > 0.0 && L > 0.0)
        s = H0 * std::pow(2.0, d / L);
    if (s >= 1e-8 && (h < 0.0 || s < h))
        h = s;
}
