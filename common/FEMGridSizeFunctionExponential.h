/*
 * Declares a size function with type code 3 that can be cloned, queried for a size and written out
 * as a parameter list through the base class interface.
 */
#pragma once

#include "FEMGridSizeFunction.h"

// Point source: h0 within r of (x0, y0), doubling every L beyond r. q is carried, not used.
class BASALTO_API CFEMGridSizeFunctionExponential : public CFEMGridSizeFunction
{
public:
    CFEMGridSizeFunctionExponential();
    CFEMGridSizeFunctionExponential(int number, double x0, double y0, double r, double h0, double l,
                                    double q);
    explicit CFEMGridSizeFunctionExponential(CFEMGridSizeFunctionExponential* other);
    CFEMGridSizeFunctionExponential(const CFEMGridSizeFunctionExponential& other);
    CFEMGridSizeFunctionExponential& operator=(const CFEMGridSizeFunctionExponential& other);
    ~CFEMGridSizeFunctionExponential() override;

    // Returns a new heap object with the same fields; the caller has to delete it.
    CFEMGridSizeFunction* Clone() override;
    double GetMinValue() override;
    void GetSizeValue(double& x, double& y, double& h) override;
    double GetSizeValue(double& x, double& y) override;
    void GetParameters(std::vector<double>* v) override;

protected:
    // The zero initialisers are what the default constructor and a null source leave in place.
    double X0 = 0.0;
    double Y0 = 0.0;
    double R = 0.0;
    double H0 = 0.0;
    double L = 0.0;
    double Q = 0.0;
};
