#pragma once

#include "BasaltoExport.h"

// A material property as a function of the coordinates. Type code 1: constant.
class BASALTO_API CFEMFunction
{
public:
    CFEMFunction();
    CFEMFunction(const CFEMFunction& other);
    CFEMFunction& operator=(const CFEMFunction& other);
    virtual ~CFEMFunction();

    virtual int GetType() = 0;
    virtual double GetValue(double x, double y) = 0;
    virtual CFEMFunction* Clone() = 0;
};
