/*
 * Implements a boundary function with one stored number, returned whatever the position.
 * Archiving, cloning, scaling and conversion to the common model's function all work on that
 * number alone.
 */
#include "FEMInterfaceFunctionConst.h"

#include "FEMBoundCondFunctionConst.h"

IMPLEMENT_SERIAL(CFEMInterfaceFunctionConst, CFEMInterfaceFunction, 1)

CFEMInterfaceFunctionConst::CFEMInterfaceFunctionConst()
    : m_dValue(0.0)
{
}

CFEMInterfaceFunctionConst::CFEMInterfaceFunctionConst(double value)
    : m_dValue(value)
{
}

// A null pointer gives the value 0.0.
CFEMInterfaceFunctionConst::CFEMInterfaceFunctionConst(const CFEMInterfaceFunctionConst* other)
    : m_dValue(other ? other->m_dValue : 0.0)
{
}

CFEMInterfaceFunctionConst::~CFEMInterfaceFunctionConst()
{
}

void CFEMInterfaceFunctionConst::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dValue;
    else
        ar >> m_dValue;
}

CFEMInterfaceFunction* CFEMInterfaceFunctionConst::Clone() const
{
    return new CFEMInterfaceFunctionConst(this);
}

CFEMBoundCondFunction* CFEMInterfaceFunctionConst::ConvertToFEMFunction() const
{
    return new CFEMBoundCondFunctionConst(m_dValue);
}

// Distinguishes this class from the base, type 0, even when the stored value is 0.0.
int CFEMInterfaceFunctionConst::GetType() const
{
    return 1;
}

// The position arguments are ignored, so this agrees with the overload without arguments.
double CFEMInterfaceFunctionConst::GetValue(double x, double y, double t) const
{
    return m_dValue;
}

double CFEMInterfaceFunctionConst::GetValue() const
{
    return m_dValue;
}

// Adds one entry after those already in the vector; the pointer must not be null.
void CFEMInterfaceFunctionConst::GetParameters(std::vector<double>* parameters) const
{
    parameters->push_back(m_dValue);
}

void CFEMInterfaceFunctionConst::Scale(double factor)
{
    m_dValue *= factor;
}
