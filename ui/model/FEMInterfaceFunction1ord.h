/*
 * Declares the boundary function of type 2, which is fixed by its two end values and evaluated by
 * relative position.
 */
#pragma once

#include "FEMInterfaceFunction.h"

// Linear along the segment: a at its start, b at its end.
class PELLWICK_API CFEMInterfaceFunction1ord : public CFEMInterfaceFunction
{
    DECLARE_SERIAL(CFEMInterfaceFunction1ord)

public:
    CFEMInterfaceFunction1ord();
    CFEMInterfaceFunction1ord(double a, double b);
    // Takes a pointer and accepts null; Clone uses it to make its copy.
    explicit CFEMInterfaceFunction1ord(const CFEMInterfaceFunction1ord* other);
    ~CFEMInterfaceFunction1ord() override;

    void Serialize(CArchive& ar) override;

    CFEMInterfaceFunction* Clone() const override;
    CFEMBoundCondFunction* ConvertToFEMFunction() const override;
    int GetType() const override;
    double GetValue(double x, double y, double t) const override;
    double GetValue() const override;
    void GetParameters(std::vector<double>* parameters) const override;
    void Scale(double factor) override;

    // Value at t = 0.
    double m_dA;
    // Value at t = 1.
    double m_dB;

private:
    // Copying by value is deleted, so code holding only a base pointer has to copy through Clone,
    // which keeps the derived class.
    CFEMInterfaceFunction1ord(const CFEMInterfaceFunction1ord&) = delete;
    CFEMInterfaceFunction1ord& operator=(const CFEMInterfaceFunction1ord&) = delete;
};
