#pragma once

#include "FEMMethodMI.h"

// VIT method: coefficient * (gap in cm)^-0.37 / divisor, raised for bound types 2 and 7,
// with an optional correction for the inclination of the line.
class BASALTO_API CFEMMethodMIVIT : public CFEMMethodMI
{
public:
    CFEMMethodMIVIT();
    CFEMMethodMIVIT(const CFEMMethodMIVIT& other);
    CFEMMethodMIVIT& operator=(const CFEMMethodMIVIT& other);
    ~CFEMMethodMIVIT() override;

    double GetAllowableIntensity(CFEMFieldLine* line, double gap, int curveClass, int boundType) override;

public:
    double A01;                 // curve classes 0 and 1
    double A2;                  // curve class 2
    double A3;                  // curve class 3
    double A4;                  // curve class 4
    bool InclinationBound56;    // correct bound types 5 and 6 for inclination
    bool InclinationBound013;   // correct bound types 0, 1 and 3 for inclination
    double Divisor;
    double RaiseFactor;         // bound types 2 and 7
};
