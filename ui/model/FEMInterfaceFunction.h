#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include <vector>

class CFEMBoundCondFunction;

// A value along a boundary: type 0, the base, is 0.0 everywhere. Subclasses add a constant,
// a linear function along the segment and a linear polynomial in the coordinates.
class PELLWICK_API CFEMInterfaceFunction : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFunction)

public:
    CFEMInterfaceFunction();
    explicit CFEMInterfaceFunction(const CFEMInterfaceFunction* other);
    ~CFEMInterfaceFunction() override;

    void Serialize(CArchive& ar) override;

    // A new copy of the same class, owned by the caller.
    virtual CFEMInterfaceFunction* Clone() const;
    // The common model's function of the same values, owned by the caller.
    virtual CFEMBoundCondFunction* ConvertToFEMFunction() const;
    virtual int GetType() const;
    // (x, y) a point of the segment, t its relative position (0 start, 1 end).
    virtual double GetValue(double x, double y, double t) const;
    virtual double GetValue() const;
    // Appends the stored values, in stored order.
    virtual void GetParameters(std::vector<double>* parameters) const;
    virtual void Scale(double factor);

private:
    CFEMInterfaceFunction(const CFEMInterfaceFunction&) = delete;
    CFEMInterfaceFunction& operator=(const CFEMInterfaceFunction&) = delete;
};
