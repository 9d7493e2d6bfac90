/*
 * Declares the boundary function of type 1, whose single value holds at every point.
 */
#pragma once

#include "FEMInterfaceFunction.h"

// The same value everywhere.
class PELLWICK_API CFEMInterfaceFunctionConst : public CFEMInterfaceFunction
{
    DECLARE_SERIAL(CFEMInterfaceFunctionConst)

public:
    CFEMInterfaceFunctionConst();
    // Explicit, so a plain double is not silently turned into a function object.
    explicit CFEMInterfaceFunctionConst(double value);
    // Source of the copy made by Clone; null is accepted and gives 0.0.
    explicit CFEMInterfaceFunctionConst(const CFEMInterfaceFunctionConst* other);
    ~CFEMInterfaceFunctionConst() override;

    void Serialize(CArchive& ar) override;

    CFEMInterfaceFunction* Clone() const override;
    CFEMBoundCondFunction* ConvertToFEMFunction() const override;
    int GetType() const override;
    double GetValue(double x, double y, double t) const override;
    double GetValue() const override;
    void GetParameters(std::vector<double>* parameters) const override;
    void Scale(double factor) override;

    double m_dValue;

private:
    // Copying by value is deleted; Clone is the way to duplicate an object through a base pointer.
    CFEMInterfaceFunctionConst(const CFEMInterfaceFunctionConst&) = delete;
    CFEMInterfaceFunctionConst& operator=(const CFEMInterfaceFunctionConst&) = delete;
};
