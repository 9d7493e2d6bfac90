#pragma once

#include "FEMMethodMI.h"

// Weidmann method: coefficient * (gap in mm)^-m, scaled by a factor of the curve class.
class BASALTO_API CFEMMethodMIWeidmann : public CFEMMethodMI
{
public:
    CFEMMethodMIWeidmann();
    CFEMMethodMIWeidmann(const CFEMMethodMIWeidmann& other);
    CFEMMethodMIWeidmann& operator=(const CFEMMethodMIWeidmann& other);
    ~CFEMMethodMIWeidmann() override;

    double GetAllowableIntensity(CFEMFieldLine* line, double gap, int curveClass, int boundType) override;

public:
    double C1;               // curve coefficient
    double C2;               // raised curve coefficient (bound types 2 and 7)
    double M;                // exponent
    bool RaisedBound13;      // use the raised curve for bound types 1 and 3 too
    double K01;              // curve classes 0 and 1
    double K3;               // curve class 3
    double K4;               // curve class 4
};
