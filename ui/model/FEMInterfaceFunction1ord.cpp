/*
 * Implements a value that runs linearly from m_dA at the start of a segment to m_dB at its end.
 * The same two numbers, in that order, are archived, cloned, scaled, listed and passed to the
 * common model's function.
 */
#include "FEMInterfaceFunction1ord.h"

#include "FEMBoundCondFunction1ord.h"

IMPLEMENT_SERIAL(CFEMInterfaceFunction1ord, CFEMInterfaceFunction, 1)

CFEMInterfaceFunction1ord::CFEMInterfaceFunction1ord()
    : m_dA(0.0)
    , m_dB(0.0)
{
}

CFEMInterfaceFunction1ord::CFEMInterfaceFunction1ord(double a, double b)
    : m_dA(a)
    , m_dB(b)
{
}

// A null pointer gives the zero function.
CFEMInterfaceFunction1ord::CFEMInterfaceFunction1ord(const CFEMInterfaceFunction1ord* other)
    : m_dA(other ? other->m_dA : 0.0)
    , m_dB(other ? other->m_dB : 0.0)
{
}

CFEMInterfaceFunction1ord::~CFEMInterfaceFunction1ord()
{
}

void CFEMInterfaceFunction1ord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dA << m_dB;
    else
        ar >> m_dA >> m_dB;
}

CFEMInterfaceFunction* CFEMInterfaceFunction1ord::Clone() const
{
    return new CFEMInterfaceFunction1ord(this);
}

CFEMBoundCondFunction* CFEMInterfaceFunction1ord::ConvertToFEMFunction() const
{
    return new CFEMBoundCondFunction1ord(m_dA, m_dB);
}

int CFEMInterfaceFunction1ord::GetType() const
{
    return 2;
}

// Uses only t: with a = 2 and b = 6, t = 0.25 gives 2 + 4 * 0.25 = 3. A t outside 0 to 1
// extrapolates.
double CFEMInterfaceFunction1ord::GetValue(double x, double y, double t) const
{
    return m_dA + (m_dB - m_dA) * t;
}

// Without a position the start value is returned.
double CFEMInterfaceFunction1ord::GetValue() const
{
    return m_dA;
}

void CFEMInterfaceFunction1ord::GetParameters(std::vector<double>* parameters) const
{
    parameters->push_back(m_dA);
    parameters->push_back(m_dB);
}

void CFEMInterfaceFunction1ord::Scale(double factor)
{
    m_dA *= factor;
    m_dB *= factor;
}
