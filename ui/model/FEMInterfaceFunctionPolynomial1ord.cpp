/*
 * Implements a value that depends linearly on the coordinates of a point. Three coefficients, kept
 * in the order constant, x, y, make up the whole state, and archiving, parameter listing and
 * conversion to the common model's function all use that order.
 */
#include "FEMInterfaceFunctionPolynomial1ord.h"

#include "FEMBoundCondFunctionPolynomial1ord.h"

IMPLEMENT_SERIAL(CFEMInterfaceFunctionPolynomial1ord, CFEMInterfaceFunction, 1)

CFEMInterfaceFunctionPolynomial1ord::CFEMInterfaceFunctionPolynomial1ord()
    : m_dC0(0.0)
    , m_dCx(0.0)
    , m_dCy(0.0)
{
}

CFEMInterfaceFunctionPolynomial1ord::CFEMInterfaceFunctionPolynomial1ord(double c0, double cx, double cy)
    : m_dC0(c0)
    , m_dCx(cx)
    , m_dCy(cy)
{
}

// A null pointer gives three zero coefficients, so the value is 0.0 everywhere.
CFEMInterfaceFunctionPolynomial1ord::CFEMInterfaceFunctionPolynomial1ord(const CFEMInterfaceFunctionPolynomial1ord* other)
    : m_dC0(other ? other->m_dC0 : 0.0)
    , m_dCx(other ? other->m_dCx : 0.0)
    , m_dCy(other ? other->m_dCy : 0.0)
{
}

CFEMInterfaceFunctionPolynomial1ord::~CFEMInterfaceFunctionPolynomial1ord()
{
}

void CFEMInterfaceFunctionPolynomial1ord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dC0 << m_dCx << m_dCy;
    else
        ar >> m_dC0 >> m_dCx >> m_dCy;
}

CFEMInterfaceFunction* CFEMInterfaceFunctionPolynomial1ord::Clone() const
{
    return new CFEMInterfaceFunctionPolynomial1ord(this);
}

CFEMBoundCondFunction* CFEMInterfaceFunctionPolynomial1ord::ConvertToFEMFunction() const
{
    return new CFEMBoundCondFunctionPolynomial1ord(m_dC0, m_dCx, m_dCy);
}

int CFEMInterfaceFunctionPolynomial1ord::GetType() const
{
    return 3;
}

// Ignores t and uses the point itself: with c0 = 1, cx = 2 and cy = 3, the point (0.5, 2) gives 1
// + 1 + 6 = 8.
double CFEMInterfaceFunctionPolynomial1ord::GetValue(double x, double y, double t) const
{
    return m_dC0 + m_dCx * x + m_dCy * y;
}

// Without a point only the constant term is returned, which is the value at the origin.
double CFEMInterfaceFunctionPolynomial1ord::GetValue() const
{
    return m_dC0;
}

void CFEMInterfaceFunctionPolynomial1ord::GetParameters(std::vector<double>* parameters) const
{
    parameters->push_back(m_dC0);
    parameters->push_back(m_dCx);
    parameters->push_back(m_dCy);
}

// All three coefficients must be scaled for the value to change by the factor at every point.
void CFEMInterfaceFunctionPolynomial1ord::Scale(double factor)
{
    m_dC0 *= factor;
    m_dCx *= factor;
    m_dCy *= factor;
}
