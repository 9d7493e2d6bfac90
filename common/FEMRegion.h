#pragma once

#include "BasaltoExport.h"

class CFEMFunction;

// A subdomain of the model with its number and seven material properties, each an owned
// property function. A property without a function reads as 0.0.
class BASALTO_API CFEMRegion
{
public:
    CFEMRegion();
    CFEMRegion(int number, double eps, double mu, double sigma, double lambda, double source,
               double coef, double value);
    // Number and a clone of each property function of the other region.
    explicit CFEMRegion(CFEMRegion* other);
    CFEMRegion(const CFEMRegion&) = delete;
    CFEMRegion& operator=(const CFEMRegion&) = delete;
    virtual ~CFEMRegion();

    int GetNumber() const;
    void SetNumber(int number);

    // Getters without a point evaluate at (0, 0). Setters with a value replace the function by a
    // constant; setters with a function store a clone of it (null removes the function).
    double GetEps();
    double GetEps(double x, double y);
    void SetEps(double value);
    void SetEps(CFEMFunction* function);
    double GetMu();
    double GetMu(double x, double y);
    void SetMu(double value);
    void SetMu(CFEMFunction* function);
    double GetSigma();
    double GetSigma(double x, double y);
    void SetSigma(double value);
    void SetSigma(CFEMFunction* function);
    double GetLambda();
    double GetLambda(double x, double y);
    void SetLambda(double value);
    void SetLambda(CFEMFunction* function);
    double GetSource();
    double GetSource(double x, double y);
    void SetSource(double value);
    void SetSource(CFEMFunction* function);
    double GetCoef();
    double GetCoef(double x, double y);
    void SetCoef(double value);
    void SetCoef(CFEMFunction* function);
    double GetValue();
    double GetValue(double x, double y);
    void SetValue(double value);
    void SetValue(CFEMFunction* function);

protected:
    int Number = 0;
    CFEMFunction* Eps = nullptr;     // permittivity
    CFEMFunction* Mu = nullptr;      // permeability
    CFEMFunction* Sigma = nullptr;   // conductivity
    CFEMFunction* Lambda = nullptr;  // thermal conductivity
    CFEMFunction* Source = nullptr;  // source density
    CFEMFunction* Coef = nullptr;    // a further coefficient
    CFEMFunction* Value = nullptr;   // a further value

private:
    static double Evaluate(CFEMFunction* function, double x, double y);
    static void Replace(CFEMFunction*& slot, double value);
    static void Replace(CFEMFunction*& slot, CFEMFunction* function);
};
