/*
 * Implements the zero function that the other boundary functions derive from, giving each virtual
 * method a result that fits a value of 0.0 everywhere.
 */
#include "FEMInterfaceFunction.h"

#include "FEMBoundCondFunctionConst.h"

IMPLEMENT_SERIAL(CFEMInterfaceFunction, CObject, 1)

CFEMInterfaceFunction::CFEMInterfaceFunction()
{
}

// Nothing is read from other, so null is accepted.
CFEMInterfaceFunction::CFEMInterfaceFunction(const CFEMInterfaceFunction* other)
{
}

CFEMInterfaceFunction::~CFEMInterfaceFunction()
{
}

void CFEMInterfaceFunction::Serialize(CArchive& ar)
{
}

CFEMInterfaceFunction* CFEMInterfaceFunction::Clone() const
{
    return new CFEMInterfaceFunction(this);
}

CFEMBoundCondFunction* CFEMInterfaceFunction::ConvertToFEMFunction() const
{
    return new CFEMBoundCondFunctionConst(0.0);
}

int CFEMInterfaceFunction::GetType() const
{
    return 0;
}

double CFEMInterfaceFunction::GetValue(double x, double y, double t) const
{
    return 0.0;
}

double CFEMInterfaceFunction::GetValue() const
{
    return 0.0;
}

// Leaves the vector unchanged, as there are no stored values.
void CFEMInterfaceFunction::GetParameters(std::vector<double>* parameters) const
{
}

// Zero times any finite factor stays zero, so nothing has to change.
void CFEMInterfaceFunction::Scale(double factor)
{
}
