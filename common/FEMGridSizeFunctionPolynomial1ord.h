#pragma once

#include "FEMGridSizeFunction.h"

// Point source: h0 at (x0, y0), growing by kx per unit of |x - x0| and by ky per unit of |y - y0|
// (a rate that is not positive adds nothing).
class BASALTO_API CFEMGridSizeFunctionPolynomial1ord : public CFEMGridSizeFunction
{
public:
    CFEMGridSizeFunctionPolynomial1ord();
    CFEMGridSizeFunctionPolynomial1ord(int number, double x0, double y0, double h0, double kx, double ky);
    explicit CFEMGridSizeFunctionPolynomial1ord(CFEMGridSizeFunctionPolynomial1ord* other);
    CFEMGridSizeFunctionPolynomial1ord(const CFEMGridSizeFunctionPolynomial1ord& other);
    CFEMGridSizeFunctionPolynomial1ord& operator=(const CFEMGridSizeFunctionPolynomial1ord& other);
    ~CFEMGridSizeFunctionPolynomial1ord() override;

    CFEMGridSizeFunction* Clone() override;
    double GetMinValue() override;
    void GetSizeValue(double& x, double& y, double& h) override;
    double GetSizeValue(double& x, double& y) override;
    void GetParameters(std::vector<double>* v) override;

protected:
    double X0 = 0.0;
    double Y0 = 0.0;
    double H0 = 0.0;
    double Kx = 0.0;
    double Ky = 0.0;
};
