#pragma once

#include "FEMGridSizeFunction.h"
#include "FEMGridSizeLineTools.h"

// Straight segment source (x1, y1)-(x2, y2): inside the segment's strip, h0 within r of the
// segment, doubling every L beyond r. q is carried, not used.
class BASALTO_API CFEMGridSizeFunctionLineExponential : public CFEMGridSizeFunction
{
public:
    CFEMGridSizeFunctionLineExponential();
    CFEMGridSizeFunctionLineExponential(int number, double x1, double y1, double x2, double y2, double r, double h0,
        double l, double q);
    explicit CFEMGridSizeFunctionLineExponential(CFEMGridSizeFunctionLineExponential* other);
    CFEMGridSizeFunctionLineExponential(const CFEMGridSizeFunctionLineExponential& other);
    CFEMGridSizeFunctionLineExponential& operator=(const CFEMGridSizeFunctionLineExponential& other);
    ~CFEMGridSizeFunctionLineExponential() override;

    CFEMGridSizeFunction* Clone() override;
    double GetMinValue() override;
    void GetSizeValue(double& x, double& y, double& h) override;
    double GetSizeValue(double& x, double& y) override;
    void GetParameters(std::vector<double>* v) override;

protected:
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    double R = 0.0;
    double H0 = 0.0;
    double L = 0.0;
    double Q = 0.0;

    // Derived from the segment by the constructor with parameters.
    FEMGridSizeLine::SegmentData Segment;
};
