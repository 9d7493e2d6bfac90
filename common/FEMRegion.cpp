/*
 * Holds a region's number and seven property functions, with the accessors reduced to three
 * private helpers: Evaluate reads a function, and the two Replace overloads swap one. The region
 * owns each function it stores, so plain values are wrapped in new constant objects and functions
 * passed in are cloned. A null slot is a valid state throughout: it is read, copied and deleted
 * without harm.
 */
#include "FEMRegion.h"

#include "FEMFunction.h"
#include "FEMFunctionConst.h"

CFEMRegion::CFEMRegion() = default;

CFEMRegion::CFEMRegion(int number, double eps, double mu, double sigma, double lambda, double source,
                       double coef, double value)
    : Number(number),
      Eps(new CFEMFunctionConst(eps)),
      Mu(new CFEMFunctionConst(mu)),
      Sigma(new CFEMFunctionConst(sigma)),
      Lambda(new CFEMFunctionConst(lambda)),
      Source(new CFEMFunctionConst(source)),
      Coef(new CFEMFunctionConst(coef)),
      Value(new CFEMFunctionConst(value))
{
}

CFEMRegion::CFEMRegion(CFEMRegion* other)
{
    // A null source leaves the in-class defaults: number 0 and no functions.
    if (!other)
        return;
    Number = other->Number;
    // Cloning is needed because both regions delete their own functions; a shared pointer would be
    // deleted twice.
    Eps = other->Eps ? other->Eps->Clone() : nullptr;
    Mu = other->Mu ? other->Mu->Clone() : nullptr;
    Sigma = other->Sigma ? other->Sigma->Clone() : nullptr;
    Lambda = other->Lambda ? other->Lambda->Clone() : nullptr;
    Source = other->Source ? other->Source->Clone() : nullptr;
    Coef = other->Coef ? other->Coef->Clone() : nullptr;
    Value = other->Value ? other->Value->Clone() : nullptr;
}

CFEMRegion::~CFEMRegion()
{
    delete Eps;
    delete Mu;
    delete Sigma;
    delete Lambda;
    delete Source;
    delete Coef;
    delete Value;
}

int CFEMRegion::GetNumber() const
{
    return Number;
}

void CFEMRegion::SetNumber(int number)
{
    Number = number;
}

double CFEMRegion::Evaluate(CFEMFunction* function, double x, double y)
{
    // A result of 0.0 can thus mean either a missing function or one that gives zero here.
    return function ? function->GetValue(x, y) : 0.0;
}

void CFEMRegion::Replace(CFEMFunction*& slot, double value)
{
    // The slot is a reference to the member, so the assignment after the delete updates the region
    // itself.
    delete slot;
    slot = new CFEMFunctionConst(value);
}

void CFEMRegion::Replace(CFEMFunction*& slot, CFEMFunction* function)
{
    // Passing the stored function back must return early, since the delete below would destroy it
    // before Clone runs.
    if (function == slot)
        return;
    delete slot;
    slot = function ? function->Clone() : nullptr;
}

double CFEMRegion::GetEps()
{
    return Evaluate(Eps, 0.0, 0.0);
}

double CFEMRegion::GetEps(double x, double y)
{
    return Evaluate(Eps, x, y);
}

void CFEMRegion::SetEps(double value)
{
    Replace(Eps, value);
}

void CFEMRegion::SetEps(CFEMFunction* function)
{
    // Pass nullptr to clear the property: a literal 0 fits both setters equally well and does not
    // compile, while 0.0 picks the value setter.
    Replace(Eps, function);
}

double CFEMRegion::GetMu()
{
    return Evaluate(Mu, 0.0, 0.0);
}

double CFEMRegion::GetMu(double x, double y)
{
    return Evaluate(Mu, x, y);
}

void CFEMRegion::SetMu(double value)
{
    Replace(Mu, value);
}

void CFEMRegion::SetMu(CFEMFunction* function)
{
    Replace(Mu, function);
}

double CFEMRegion::GetSigma()
{
    return Evaluate(Sigma, 0.0, 0.0);
}

double CFEMRegion::GetSigma(double x, double y)
{
    return Evaluate(Sigma, x, y);
}

void CFEMRegion::SetSigma(double value)
{
    Replace(Sigma, value);
}

void CFEMRegion::SetSigma(CFEMFunction* function)
{
    Replace(Sigma, function);
}

double CFEMRegion::GetLambda()
{
    return Evaluate(Lambda, 0.0, 0.0);
}

double CFEMRegion::GetLambda(double x, double y)
{
    return Evaluate(Lambda, x, y);
}

void CFEMRegion::SetLambda(double value)
{
    Replace(Lambda, value);
}

void CFEMRegion::SetLambda(CFEMFunction* function)
{
    Replace(Lambda, function);
}

double CFEMRegion::GetSource()
{
    // As in the other getters without a point, a function that varies with position gives just its
    // value at the origin, not an average.
    return Evaluate(Source, 0.0, 0.0);
}

double CFEMRegion::GetSource(double x, double y)
{
    return Evaluate(Source, x, y);
}

void CFEMRegion::SetSource(double value)
{
    Replace(Source, value);
}

void CFEMRegion::SetSource(CFEMFunction* function)
{
    Replace(Source, function);
}

double CFEMRegion::GetCoef()
{
    return Evaluate(Coef, 0.0, 0.0);
}

double CFEMRegion::GetCoef(double x, double y)
{
    return Evaluate(Coef, x, y);
}

void CFEMRegion::SetCoef(double value)
{
    Replace(Coef, value);
}

void CFEMRegion::SetCoef(CFEMFunction* function)
{
    Replace(Coef, function);
}

double CFEMRegion::GetValue()
{
    return Evaluate(Value, 0.0, 0.0);
}

double CFEMRegion::GetValue(double x, double y)
{
    return Evaluate(Value, x, y);
}

void CFEMRegion::SetValue(double value)
{
    Replace(Value, value);
}

void CFEMRegion::SetValue(CFEMFunction* function)
{
    Replace(Value, function);
}
