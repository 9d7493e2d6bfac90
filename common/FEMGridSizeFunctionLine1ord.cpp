#include "FEMGridSizeFunctionLine1ord.h"

#include <algorithm>
#include <cmath>

CFEMGridSizeFunctionLine1ord::CFEMGridSizeFunctionLine1ord()
    : CFEMGridSizeFunction(5, 0)
{
}

CFEMGridSizeFunctionLine1ord::CFEMGridSizeFunctionLine1ord(int number, double x1, double y1, double x2, double y2, double r, double h0,
    double k, double q)
    : CFEMGridSizeFunction(5, number), X1(x1), Y1(y1), X2(x2), Y2(y2), R(r), H0(h0),
      K(k), Q(q)
{
    CalcSegmentData();
}

CFEMGridSizeFunctionLine1ord::CFEMGridSizeFunctionLine1ord(CFEMGridSizeFunctionLine1ord* other)
    : CFEMGridSizeFunction(5, 0)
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
    K = other->K;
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

CFEMGridSizeFunctionLine1ord::CFEMGridSizeFunctionLine1ord(const CFEMGridSizeFunctionLine1ord& other) = default;

CFEMGridSizeFunctionLine1ord& CFEMGridSizeFunctionLine1ord::operator=(const CFEMGridSizeFunctionLine1ord& other) = default;

CFEMGridSizeFunctionLine1ord::~CFEMGridSizeFunctionLine1ord() = default;

void CFEMGridSizeFunctionLine1ord::CalcSegmentData()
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
bool CFEMGridSizeFunctionLine1ord::GetStripDistance(double x, double y, int kind, double& e) const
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

CFEMGridSizeFunction* CFEMGridSizeFunctionLine1ord::Clone()
{
    return new CFEMGridSizeFunctionLine1ord(this);
}

double CFEMGridSizeFunctionLine1ord::GetMinValue()
{
    return H0;
}

void CFEMGridSizeFunctionLine1ord::GetParameters(std::vector<double>* v)
{
    if (!v)
        return;
    v->push_back(X1);
    v->push_back(Y1);
    v->push_back(X2);
    v->push_back(Y2);
    v->push_back(R);
    v->push_back(H0);
    v->push_back(K);
    v->push_back(Q);
}

double CFEMGridSizeFunctionLine1ord::GetSizeValue(double& x, double& y)
{
    double e = 0.0;
    if (!GetStripDistance(x, y, DirectionKind, e))
        return -1.0;
    const double d = e - R;
    if (d <= 0.0)
        return H0;
    return H0 + K * d;
}

void CFEMGridSizeFunctionLine1ord::GetSizeValue(double& x, double& y, double& h)
{
    if (H0 >= h && h >= 0.0)
        return;
    double s = H0;
    // Without a positive rate the size is h0 everywhere, with no strip test.
    if (K > 0.0 && DirectionKind >= 1 && DirectionKind <= 3)
    {
        double e = 0.0;
        if (!GetStripDistance(x, y, DirectionKind, e))
            return;
        const double d = e - R;
        if (d > 0.0)
            s = H0 + K * d;
    }
    if (s >= 1e-8 && (h < 0.0 || s < h))
        h = s;
}
