/*
 * Declares the constant property, whose whole state is one double, so a copy shares nothing with
 * its source.
 */
#pragma once

#include "FEMFunction.h"

// The same property value at every point.
class BASALTO_API CFEMFunctionConst : public CFEMFunction
{
public:
    CFEMFunctionConst();
    explicit CFEMFunctionConst(double value);
    explicit CFEMFunctionConst(CFEMFunctionConst* other);
    CFEMFunctionConst(const CFEMFunctionConst& other);
    CFEMFunctionConst& operator=(const CFEMFunctionConst& other);
    ~CFEMFunctionConst() override;

    int GetType() override;
    double GetValue(double x, double y) override;
    CFEMFunction* Clone() override;

protected:
    // Default construction keeps this zero.
    double Value = 0.0;
};
