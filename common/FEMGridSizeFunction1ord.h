#pragma once

#include "FEMGridSizeFunction.h"

// Point source: h0 within r of (x0, y0), growing by k per unit of an octagonal
// approximation of the distance beyond r.
class BASALTO_API CFEMGridSizeFunction1ord : public CFEMGridSizeFunction
{
public:
    CFEMGridSizeFunction1ord();
    CFEMGridSizeFunction1ord(int number, double x0, double y0, double r, double h0, double k);
    explicit CFEMGridSizeFunction1ord(CFEMGridSizeFunction1ord* other);
    CFEMGridSizeFunction1ord(const CFEMGridSizeFunction1ord& other);
    CFEMGridSizeFunction1ord& operator=(const CFEMGridSizeFunction1ord& other);
    ~CFEMGridSizeFunction1ord() override;

    CFEMGridSizeFunction* Clone() override;
    double GetMinValue() override;
    void GetSizeValue(double& x, double& y, double& h) override;
    double GetSizeValue(double& x, double& y) override;
    void GetParameters(std::vector<double>* v) override;

protected:
    double X0 = 0.0;
    double Y0 = 0.0;
    double R = 0.0;
    double H0 = 0.0;
    double K = 0.0;

private:
    double GetDistance(double x, double y) const;
};
