#include "FEMGridSizeFunctionLine1ord.h"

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
    Segment.Calc(X1, Y1, X2, Y2);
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
    Segment = other->Segment;
}

CFEMGridSizeFunctionLine1ord::CFEMGridSizeFunctionLine1ord(const CFEMGridSizeFunctionLine1ord& other) = default;

CFEMGridSizeFunctionLine1ord& CFEMGridSizeFunctionLine1ord::operator=(const CFEMGridSizeFunctionLine1ord& other) = default;

CFEMGridSizeFunctionLine1ord::~CFEMGridSizeFunctionLine1ord() = default;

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
    if (!Segment.GetStripDistance(X1, Y1, x, y, e))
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
    if (K > 0.0 && Segment.DirectionKind >= 1 && Segment.DirectionKind <= 3)
    {
        double e = 0.0;
        if (!Segment.GetStripDistance(X1, Y1, x, y, e))
            return;
        const double d = e - R;
        if (d > 0.0)
            s = H0 + K * d;
    }
    if (s >= 1e-8 && (h < 0.0 || s < h))
        h = s;
}
