/*
 * Evaluates a plane over the coordinates from three stored coefficients, independent of the
 * position along the segment.
 */
#include "FEMBoundCondFunctionPolynomial1ord.h"

CFEMBoundCondFunctionPolynomial1ord::CFEMBoundCondFunctionPolynomial1ord() = default;

CFEMBoundCondFunctionPolynomial1ord::CFEMBoundCondFunctionPolynomial1ord(double c0, double cx, double cy)
    : C0(c0), Cx(cx), Cy(cy)
{
}

// Null leaves the coefficients at 0.0, which makes the function zero at finite points.
CFEMBoundCondFunctionPolynomial1ord::CFEMBoundCondFunctionPolynomial1ord(
    CFEMBoundCondFunctionPolynomial1ord* other)
{
    if (!other)
        return;
    C0 = other->C0;
    Cx = other->Cx;
    Cy = other->Cy;
}

CFEMBoundCondFunctionPolynomial1ord::CFEMBoundCondFunctionPolynomial1ord(
    const CFEMBoundCondFunctionPolynomial1ord& other) = default;

CFEMBoundCondFunctionPolynomial1ord& CFEMBoundCondFunctionPolynomial1ord::operator=(
    const CFEMBoundCondFunctionPolynomial1ord& other) = default;

CFEMBoundCondFunctionPolynomial1ord::~CFEMBoundCondFunctionPolynomial1ord() = default;

int CFEMBoundCondFunctionPolynomial1ord::GetType()
{
    return 3;
}

// With C0 = 1, Cx = 2 and Cy = 3, the point (4, 5) gives 1 + 8 + 15 = 24.
double CFEMBoundCondFunctionPolynomial1ord::GetValue(double x, double y, double)
{
    return C0 + Cx * x + Cy * y;
}

CFEMBoundCondFunction* CFEMBoundCondFunctionPolynomial1ord::Clone()
{
    return new CFEMBoundCondFunctionPolynomial1ord(this);
}

// The order must match the three-argument constructor, so that the appended values can rebuild the
// function.
void CFEMBoundCondFunctionPolynomial1ord::GetParameters(std::vector<double>* v)
{
    if (!v)
        return;
    v->push_back(C0);
    v->push_back(Cx);
    v->push_back(Cy);
}
