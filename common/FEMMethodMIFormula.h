/*
 * Declares the strength method whose three coefficients callers set directly; they start at zero.
 */
#pragma once

#include "FEMMethodMI.h"

// Formula method: A * (gap in mm)^-m + B.
class BASALTO_API CFEMMethodMIFormula : public CFEMMethodMI
{
public:
    CFEMMethodMIFormula();
    CFEMMethodMIFormula(const CFEMMethodMIFormula& other);
    CFEMMethodMIFormula& operator=(const CFEMMethodMIFormula& other);
    ~CFEMMethodMIFormula() override;

    double GetAllowableIntensity(CFEMFieldLine* line, double gap, int curveClass, int boundType) override;

public:
    double A;
    // Entered as a positive number for a strength that falls with the gap.
    double M;
    double B;
};
