#pragma once

#include "FEMGridSizeFunction.h"
#include "FEMGridSizeLineTools.h"

// Straight segment source (x1, y1)-(x2, y2): inside the segment's strip, h0 within r of the
// segment, growing by k per unit beyond r. q is carried, not used.
class BASALTO_API CFEMGridSizeFunctionLine1ord : public CFEMGridSizeFunction
{
public:
    CFEMGridSizeFunctionLine1ord();
    CFEMGridSizeFunctionLine1ord(int number, double x1, double y1, double x2, double y2, double r, double h0,
        double k, double q);
    explicit CFEMGridSizeFunctionLine1ord(CFEMGridSizeFunctionLine1ord* other);
    CFEMGridSizeFunctionLine1ord(const CFEMGridSizeFunctionLine1ord& other);
    CFEMGridSizeFunctionLine1ord& operator=(const CFEMGridSizeFunctionLine1ord& other);
    ~CFEMGridSizeFunctionLine1ord() override;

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
    double K = 0.0;
    double Q = 0.0;

    // Derived from the segment by the constructor with parameters.
    FEMGridSizeLine::SegmentData Segment;
};
