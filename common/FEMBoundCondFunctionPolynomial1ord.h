/*
 * Holds the three coefficients of a quantity that varies with x and y, behind the general boundary
 * function interface.
 */
#pragma once

#include "FEMBoundCondFunction.h"

// Linear in the coordinates: c0 + cx * x + cy * y.
class BASALTO_API CFEMBoundCondFunctionPolynomial1ord : public CFEMBoundCondFunction
{
public:
    CFEMBoundCondFunctionPolynomial1ord();
    CFEMBoundCondFunctionPolynomial1ord(double c0, double cx, double cy);
    // Copies from a pointer, which may be null; Clone uses this form.
    explicit CFEMBoundCondFunctionPolynomial1ord(CFEMBoundCondFunctionPolynomial1ord* other);
    CFEMBoundCondFunctionPolynomial1ord(const CFEMBoundCondFunctionPolynomial1ord& other);
    CFEMBoundCondFunctionPolynomial1ord& operator=(const CFEMBoundCondFunctionPolynomial1ord& other);
    ~CFEMBoundCondFunctionPolynomial1ord() override;

    int GetType() override;
    double GetValue(double x, double y, double t) override;
    CFEMBoundCondFunction* Clone() override;
    void GetParameters(std::vector<double>* v) override;

protected:
    // The constant term, which is the value at the origin.
    double C0 = 0.0;
    double Cx = 0.0;
    double Cy = 0.0;
};
