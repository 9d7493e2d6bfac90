#pragma once

#include "BasaltoExport.h"

class CFEMBoundCondFunction;

// What the field problem prescribes on the segments that carry the condition.
// Type codes: 1 first kind (value), 2 second kind (flux), 3 third kind (value, coefficient,
// second value), 4 equipotential.
class BASALTO_API CFEMBoundCondition
{
public:
    CFEMBoundCondition();
    CFEMBoundCondition(int number, int type);
    explicit CFEMBoundCondition(CFEMBoundCondition* other);
    CFEMBoundCondition(const CFEMBoundCondition& other);
    CFEMBoundCondition& operator=(const CFEMBoundCondition& other);
    virtual ~CFEMBoundCondition();

    virtual CFEMBoundCondition* Clone() = 0;
    // (x, y) the point, t its relative position along the segment; 0.0 where the kind has
    // no such quantity.
    virtual double GetValue(double x, double y, double t) = 0;
    virtual double GetCoef(double x, double y, double t) = 0;
    virtual double GetValue2(double x, double y, double t) = 0;
    // The owned functions (null where the kind has none); the condition keeps ownership.
    virtual CFEMBoundCondFunction* GetValueFunction() = 0;
    virtual CFEMBoundCondFunction* GetCoefFunction() = 0;
    virtual CFEMBoundCondFunction* GetValue2Function() = 0;

    int GetNumber() const;
    int GetType() const;
    void SetNumber(const int& number);

protected:
    int Number = 0;
    int Type = 0;
};
