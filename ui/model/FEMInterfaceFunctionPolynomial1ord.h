/*
 * Declares the boundary function of type 3, evaluated from the coordinates of a point and not from
 * its position along the segment.
 */
#pragma once

#include "FEMInterfaceFunction.h"

// Linear in the coordinates: c0 + cx * x + cy * y.
class PELLWICK_API CFEMInterfaceFunctionPolynomial1ord : public CFEMInterfaceFunction
{
    DECLARE_SERIAL(CFEMInterfaceFunctionPolynomial1ord)

public:
    CFEMInterfaceFunctionPolynomial1ord();
    CFEMInterfaceFunctionPolynomial1ord(double c0, double cx, double cy);
    // Used by Clone; a null pointer is accepted and gives the zero polynomial.
    explicit CFEMInterfaceFunctionPolynomial1ord(const CFEMInterfaceFunctionPolynomial1ord* other);
    ~CFEMInterfaceFunctionPolynomial1ord() override;

    void Serialize(CArchive& ar) override;

    CFEMInterfaceFunction* Clone() const override;
    CFEMBoundCondFunction* ConvertToFEMFunction() const override;
    int GetType() const override;
    double GetValue(double x, double y, double t) const override;
    double GetValue() const override;
    void GetParameters(std::vector<double>* parameters) const override;
    void Scale(double factor) override;

    // Value at the origin.
    double m_dC0;
    // Change of the value per unit of x.
    double m_dCx;
    // Change of the value per unit of y.
    double m_dCy;

private:
    // Copying by value is deleted, so duplicates are made with Clone.
    CFEMInterfaceFunctionPolynomial1ord(const CFEMInterfaceFunctionPolynomial1ord&) = delete;
    CFEMInterfaceFunctionPolynomial1ord& operator=(const CFEMInterfaceFunctionPolynomial1ord&) = delete;
};
