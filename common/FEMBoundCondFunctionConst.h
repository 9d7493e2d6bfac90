/*
 * Holds a single number behind the general boundary function interface.
 */
#pragma once

#include "FEMBoundCondFunction.h"

// The same value everywhere.
class BASALTO_API CFEMBoundCondFunctionConst : public CFEMBoundCondFunction
{
public:
    CFEMBoundCondFunctionConst();
    // Explicit, so that a bare number is not converted to a function by accident.
    explicit CFEMBoundCondFunctionConst(double value);
    explicit CFEMBoundCondFunctionConst(CFEMBoundCondFunctionConst* other);
    CFEMBoundCondFunctionConst(const CFEMBoundCondFunctionConst& other);
    CFEMBoundCondFunctionConst& operator=(const CFEMBoundCondFunctionConst& other);
    ~CFEMBoundCondFunctionConst() override;

    int GetType() override;
    double GetValue(double x, double y, double t) override;
    CFEMBoundCondFunction* Clone() override;
    void GetParameters(std::vector<double>* v) override;

protected:
    // Stays at this default after default construction or copying from null.
    double Value = 0.0;
};
