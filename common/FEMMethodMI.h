#pragma once

#include "BasaltoExport.h"

class CFEMFieldLine;

// Insulation-strength method: turns a gap length into an allowable field strength.
class BASALTO_API CFEMMethodMI
{
public:
    CFEMMethodMI();
    CFEMMethodMI(const CFEMMethodMI& other);
    CFEMMethodMI& operator=(const CFEMMethodMI& other);
    virtual ~CFEMMethodMI();

    // Allowable field strength in kV/mm for a gap of the given length in mm,
    // curve class 0..4 and bound type 0..7.
    virtual double GetAllowableIntensity(CFEMFieldLine* line, double gap, int curveClass, int boundType) = 0;
};
