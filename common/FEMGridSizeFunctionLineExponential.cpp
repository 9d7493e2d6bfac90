#include "FEMGridSizeFunctionLineExponential.h"

#include <algorithm>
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
    CalcSegmentData();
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
    DirectionKind = other->DirectionKind;
    Dx = other->Dx;
    Dy = other->Dy;
    Length = other->Length;
    Ux = other->Ux;
    Uy = other->Uy;
    Xmin = other->Xmin;
    Ymin = other->Ymin;
    Xmax = other->Xmax;
    Ymax = other->Ymax;
}

CFEMGridSizeFunctionLineExponential::CFEMGridSizeFunctionLineExponential(const CFEMGridSizeFunctionLineExponential& other) = default;

CFEMGridSizeFunctionLineExponential& CFEMGridSizeFunctionLineExponential::operator=(const CFEMGridSizeFunctionLineExponential& other) = default;

CFEMGridSizeFunctionLineExponential::~CFEMGridSizeFunctionLineExponential() = default;

void CFEMGridSizeFunctionLineExponential::CalcSegmentData()
{
    Dx = X2 - X1;
    Dy = Y2 - Y1;
    Ux = 0.0;
    Uy = 0.0;
    if (std::fabs(Dx) < 1e-6)
    {
        DirectionKind = 1;
        Length = std::fabs(Dy);
    }
    else if (std::fabs(Dy) < 1e-6)
    {
        DirectionKind = 2;
        Length = std::fabs(Dx);
    }
    else
    {
        DirectionKind = 3;
        Length = std::sqrt(Dx * Dx + Dy * Dy);
        Ux = Dx / Length;
        Uy = Dy / Length;
    }
    Xmin = std::min(X1, X2);
    Xmax = std::max(X1, X2);
    Ymin = std::min(Y1, Y2);
    Ymax = std::max(Y1, Y2);
}

// False when (x, y) lies outside the segment's strip; otherwise e is its distance from the
// segment's line. Kinds other than 1 and 2 use the general projection.
bool CFEMGridSizeFunctionLineExponential::GetStripDistance(double x, double y, int kind, double& e) const
{
    if (kind == 1)
    {
        if (y < Ymin || y > Ymax)
            return false;
        e = std::fabs(X1 - x);
        return true;
    }
    if (kind == 2)
    {
        if (x < Xmin || x > Xmax)
            return false;
        e = std::fabs(Y1 - y);
        return true;
    }
    const double t = (x - X1) * Ux + (y - Y1) * Uy;
    if (t < 0.0 || t > Length)
        return false;
    e = std::fabs((y - Y1) * Ux - (x - X1) * Uy);
    return true;
}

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
    if (!GetStripDistance(x, y, DirectionKind, e))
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
    if (!GetStripDistance(x, y, DirectionKind, e))
        return;
    double s = H0;
    const double d = e - R;
    if (d > 0.0 && L > 0.0)
        s = H0 * std::pow(2.0, d / L);
    if (s >= 1e-8 && (h < 0.0 || s < h))
        h = s;
}
