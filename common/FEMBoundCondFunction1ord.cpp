/*
 * Interpolates linearly between two end values along a segment.
 */
#include "FEMBoundCondFunction1ord.h"

CFEMBoundCondFunction1ord::CFEMBoundCondFunction1ord() = default;

CFEMBoundCondFunction1ord::CFEMBoundCondFunction1ord(double a, double b)
    : A(a), B(b)
{
}

// Null leaves both end values at 0.0.
CFEMBoundCondFunction1ord::CFEMBoundCondFunction1ord(CFEMBoundCondFunction1ord* other)
{
    if (!other)
        return;
    A = other->A;
    B = other->B;
}

CFEMBoundCondFunction1ord::CFEMBoundCondFunction1ord(const CFEMBoundCondFunction1ord& other) = default;

CFEMBoundCondFunction1ord& CFEMBoundCondFunction1ord::operator=(const CFEMBoundCondFunction1ord& other) = default;

CFEMBoundCondFunction1ord::~CFEMBoundCondFunction1ord() = default;

int CFEMBoundCondFunction1ord::GetType()
{
    return 2;
}

// t is not clamped: with A = 2 and B = 6, 0.25 gives 3 and 1.5 gives 8.
double CFEMBoundCondFunction1ord::GetValue(double, double, double t)
{
    return A + (B - A) * t;
}

// The caller owns the returned copy.
CFEMBoundCondFunction* CFEMBoundCondFunction1ord::Clone()
{
    return new CFEMBoundCondFunction1ord(this);
}

void CFEMBoundCondFunction1ord::GetParameters(std::vector<double>* v)
{
    if (!v)
        return;
    v->push_back(A);
    v->push_back(B);
}
