/*
 * Holds the two end values of a boundary quantity and reaches them through the general function
 * interface.
 */
#pragma once

#include "FEMBoundCondFunction.h"

// Linear along the segment: a at its start, b at its end.
class BASALTO_API CFEMBoundCondFunction1ord : public CFEMBoundCondFunction
{
public:
    CFEMBoundCondFunction1ord();
    CFEMBoundCondFunction1ord(double a, double b);
    // Explicit, so that a pointer never turns silently into a function object.
    explicit CFEMBoundCondFunction1ord(CFEMBoundCondFunction1ord* other);
    CFEMBoundCondFunction1ord(const CFEMBoundCondFunction1ord& other);
    CFEMBoundCondFunction1ord& operator=(const CFEMBoundCondFunction1ord& other);
    ~CFEMBoundCondFunction1ord() override;

    int GetType() override;
    double GetValue(double x, double y, double t) override;
    CFEMBoundCondFunction* Clone() override;
    void GetParameters(std::vector<double>* v) override;

protected:
    // A default-constructed function is therefore zero along the whole segment.
    double A = 0.0;
    double B = 0.0;
};
