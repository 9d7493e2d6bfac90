/*
 * Turns a boundary condition record into plain values that a dialog page can edit, and turns those
 * values back into a record. ShowRecord picks the radio from the record's kind and its first- or
 * second-order function, with TakeFunction unpacking non-constant ones. WriteRecord goes the other
 * way, using KindOf for the kind and nFunctionType for the number of parameters. Differs compares
 * two sets of values. The round trip narrows doubles to floats.
 */
#pragma once

// The edited values of the boundary condition pages and their mapping to and from
// the named records. Internal to the library.

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceNumberUtils.h"

#include <vector>

namespace SetupBoundValues
{
// Condition radios: 0 none, 1 equipotential, 2 zero value, 3 given value, 4 second kind.
struct Values
{
    int nBoundCondType = 0;
    // 0 constant, 1 function.
    int nVariableValue = 0;
    float fValue = 0.0f;
    // 0 none, 1 linear along the boundary, 2 polynomial in the coordinates.
    int nFunctionType = 0;
    // Used only when nFunctionType is 1; the three coefficients below only when it is 2. Switching
    // kind does not clear the other set.
    float fStartValue = 0.0f;
    float fEndValue = 0.0f;
    float fC0 = 0.0f;
    float fCX = 0.0f;
    float fCY = 0.0f;
    // The radio as ShowRecord last left it.
    int nLastType = 0;
};

// A missing function counts as zero, and the comparison with 0.0 is exact.
inline bool IsZeroConstant(const CFEMInterfaceFunction* function)
{
    return !function || (function->GetType() <= 1 && function->GetValue() == 0.0);
}

// Takes the function's kind and parameters; false for a constant (or none).
inline bool TakeFunction(const CFEMInterfaceFunction* function, Values& v)
{
    // On false v is untouched, so the caller must reset the mode and function kind itself.
    if (!function || function->GetType() < 2)
        return false;
    std::vector<double> p;
    function->GetParameters(&p);
    // Pads a short parameter list with zeros so that p[0] to p[2] can be read: {5} becomes {5, 0,
    // 0}.
    p.resize(3, 0.0);
    if (function->GetType() == 2)
    {
        v.nFunctionType = 1;
        v.fStartValue = static_cast<float>(p[0]);
        v.fEndValue = static_cast<float>(p[1]);
    }
    else
    {
        v.nFunctionType = 2;
        v.fC0 = static_cast<float>(p[0]);
        v.fCX = static_cast<float>(p[1]);
        v.fCY = static_cast<float>(p[2]);
    }
    return true;
}

// The record in the radios and values.
inline void ShowRecord(const CFEMInterfaceBoundCondData& record, Values& v)
{
    switch (record.m_nKind)
    {
    case 0:
        v.nBoundCondType = 0;
        v.fValue = 0.0f;
        break;
    case 1:
        if (TakeFunction(record.m_pValue1ord, v))
        {
            v.nBoundCondType = 3;
            v.nVariableValue = 1;
            v.fValue = static_cast<float>(record.m_pValue1ord->GetValue());
        }
        else
        {
            // Kind 1 serves two radios: a constant 0 shows as radio 2, a constant 5 as radio 3.
            v.nBoundCondType = IsZeroConstant(record.m_pValue1ord) ? 2 : 3;
            v.nVariableValue = 0;
            v.nFunctionType = 0;
            v.fValue = record.m_pValue1ord ? static_cast<float>(record.m_pValue1ord->GetValue()) : 0.0f;
        }
        break;
    case 2:
        if (TakeFunction(record.m_pValue2ord, v))
        {
            v.nBoundCondType = 4;
            v.nVariableValue = 1;
        }
        else
        {
            // A zero constant of the second kind shows as no condition, so WriteRecord then stores
            // kind 0, not 2.
            v.nBoundCondType = IsZeroConstant(record.m_pValue2ord) ? 0 : 4;
            v.nVariableValue = 0;
            v.nFunctionType = 0;
            v.fValue = record.m_pValue2ord ? static_cast<float>(record.m_pValue2ord->GetValue()) : 0.0f;
        }
        break;
    case 4:
        v.nBoundCondType = 1;
        v.fValue = 0.0f;
        break;
    // Other kinds leave the radio and values as they were.
    default:
        break;
    }
    v.nLastType = v.nBoundCondType;
}

// The kind the radio stands for.
inline int KindOf(int nBoundCondType)
{
    // Indexed by radio; 2 and 3 both give kind 1.
    static const int kinds[] = {0, 4, 1, 1, 2};
    return nBoundCondType >= 0 && nBoundCondType <= 4 ? kinds[nBoundCondType] : 0;
}

// Kind, both values (widened to doubles), the third-order value and coefficient 0.
inline void WriteRecord(CFEMInterfaceBoundCondData& record, const Values& v)
{
    record.m_nKind = KindOf(v.nBoundCondType);
    // The parameter types of the member pointers select the matching overload by argument count.
    auto write = [&v](CFEMInterfaceBoundCondData& r, void (CFEMInterfaceBoundCondData::*one)(double),
                      void (CFEMInterfaceBoundCondData::*two)(double, double),
                      void (CFEMInterfaceBoundCondData::*three)(double, double, double)) {
        if (v.nFunctionType == 1)
            (r.*two)(v.fStartValue, v.fEndValue);
        else if (v.nFunctionType == 2)
            (r.*three)(v.fC0, v.fCX, v.fCY);
        else
            (r.*one)(v.fValue);
    };
    typedef CFEMInterfaceBoundCondData R;
    // Radio 2 takes the else branch, whose 0.0 is its value.
    if (v.nBoundCondType == 3)
        write(record, &R::AddValue1ord, &R::AddValue1ord, &R::AddValue1ord);
    else
        record.AddValue1ord(0.0);
    if (v.nBoundCondType == 4)
        write(record, &R::AddValue2ord, &R::AddValue2ord, &R::AddValue2ord);
    else
        record.AddValue2ord(0.0);
    record.AddValue3ord(0.0);
    record.AddCoef3ord(0.0);
}

inline bool Differs(const Values& a, const Values& b)
{
    // A change in nVariableValue or nLastType alone does not count as a difference.
    return a.nBoundCondType != b.nBoundCondType || a.nFunctionType != b.nFunctionType ||
           !IsEqualF(a.fValue, b.fValue) || !IsEqualF(a.fStartValue, b.fStartValue) ||
           !IsEqualF(a.fEndValue, b.fEndValue) || !IsEqualF(a.fC0, b.fC0) || !IsEqualF(a.fCX, b.fCX) ||
           !IsEqualF(a.fCY, b.fCY);
}
} // namespace SetupBoundValues
