/*
 * Keeps one boundary condition record and the four value functions it owns. Every change of a
 * function goes through Replace, which deletes the old one, so a slot holds either null or an
 * object that belongs to this record alone. Setters build a new function or clone the one given,
 * copying clones all four, and Serialize reads new ones from the archive. GetImageType reads the
 * kind and, where needed, one function to pick the icon.
 */
#include "FEMInterfaceBoundCondData.h"

#include "FEMInterfaceFunctionConst.h"
#include "FEMInterfaceFunction1ord.h"
#include "FEMInterfaceFunctionPolynomial1ord.h"
#include "FEMInterfaceNumberUtils.h"

// The schema number belongs to the field order in Serialize, so a change there calls for a new
// number.
IMPLEMENT_SERIAL(CFEMInterfaceBoundCondData, CObject, 1)

namespace
{
// Puts a new function in place of the one a slot holds.
void Replace(CFEMInterfaceFunction*& slot, CFEMInterfaceFunction* function)
{
    // The new function is built while the arguments are evaluated, before this delete. If building
    // it throws, the slot still holds its old function.
    delete slot;
    slot = function;
}

CFEMInterfaceFunction* CloneOrZero(const CFEMInterfaceFunction* function)
{
    return function ? function->Clone() : new CFEMInterfaceFunctionConst(0.0);
}

CFEMInterfaceFunction* Linear(double a, double b)
{
    // Ends that IsEqual accepts as the same collapse to the value of a: 5 and 5 give the constant
    // 5, while 0 and 10 stay linear.
    if (IsEqual(a, b))
        return new CFEMInterfaceFunctionConst(a);
    return new CFEMInterfaceFunction1ord(a, b);
}

void ReplaceBy(CFEMInterfaceFunction*& slot, CFEMInterfaceFunction* function)
{
    // A held function needs no clone of itself. Null is let through even for an empty slot, which
    // then receives the constant 0.0.
    if (function == slot && function)
        return;
    Replace(slot, CloneOrZero(function));
}

bool IsConstantZero(const CFEMInterfaceFunction* function)
{
    if (!function)
        return true;
    // A function of another type counts as non-zero without its values being looked at.
    return function->GetType() == 1 && function->GetValue() == 0.0;
}

// A function of its own for the record, or null; anything else raises an archive exception.
CFEMInterfaceFunction* ReadFunction(CArchive& ar)
{
    CFEMInterfaceFunction* function = nullptr;
    ar >> function;
    return function;
}
}

CFEMInterfaceBoundCondData::CFEMInterfaceBoundCondData()
    : m_nNumber(0)
    , m_nCurveNumber(0)
    , m_nKind(0)
    , m_pValue1ord(nullptr)
    , m_pValue2ord(nullptr)
    , m_pValue3ord(nullptr)
    , m_pCoef3ord(nullptr)
    , m_dLength(0.0)
    , m_dArea(0.0)
{
}

CFEMInterfaceBoundCondData::CFEMInterfaceBoundCondData(int number, int curveNumber, const CString& label, int kind,
                                                       double value1ord, double value2ord, double value3ord,
                                                       double coef3ord, double length, double area)
    : m_nNumber(number)
    , m_nCurveNumber(curveNumber)
    , m_strLabel(label)
    , m_nKind(kind)
    , m_pValue1ord(new CFEMInterfaceFunctionConst(value1ord))
    , m_pValue2ord(new CFEMInterfaceFunctionConst(value2ord))
    , m_pValue3ord(new CFEMInterfaceFunctionConst(value3ord))
    , m_pCoef3ord(new CFEMInterfaceFunctionConst(coef3ord))
    , m_dLength(length)
    , m_dArea(area)
{
}

// The delegated constructor sets the slots to null first, because CopyFrom deletes whatever they
// hold. A null source leaves the record empty.
CFEMInterfaceBoundCondData::CFEMInterfaceBoundCondData(const CFEMInterfaceBoundCondData* other)
    : CFEMInterfaceBoundCondData()
{
    if (other)
        CopyFrom(*other);
}

CFEMInterfaceBoundCondData::~CFEMInterfaceBoundCondData()
{
    DeleteFunctions();
}

CFEMInterfaceBoundCondData& CFEMInterfaceBoundCondData::operator=(const CFEMInterfaceBoundCondData& other)
{
    // Copying a record onto itself would clone for nothing and turn null slots into zero
    // functions.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void CFEMInterfaceBoundCondData::CopyFrom(const CFEMInterfaceBoundCondData& other)
{
    m_nNumber = other.m_nNumber;
    m_nCurveNumber = other.m_nCurveNumber;
    m_strLabel = other.m_strLabel;
    m_nKind = other.m_nKind;
    // A null function in the source becomes a constant 0.0 here, so a copy has all four functions
    // even when the source has none.
    Replace(m_pValue1ord, CloneOrZero(other.m_pValue1ord));
    Replace(m_pValue2ord, CloneOrZero(other.m_pValue2ord));
    Replace(m_pValue3ord, CloneOrZero(other.m_pValue3ord));
    Replace(m_pCoef3ord, CloneOrZero(other.m_pCoef3ord));
    m_dLength = other.m_dLength;
    m_dArea = other.m_dArea;
}

void CFEMInterfaceBoundCondData::DeleteFunctions()
{
    // Each slot ends up null, so a second call would delete nothing.
    Replace(m_pValue1ord, nullptr);
    Replace(m_pValue2ord, nullptr);
    Replace(m_pValue3ord, nullptr);
    Replace(m_pCoef3ord, nullptr);
}

void CFEMInterfaceBoundCondData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Loading must read in exactly this order: the plain fields, then the four functions.
        ar << m_nNumber << m_nCurveNumber << m_strLabel << m_nKind << m_dLength << m_dArea;
        ar << m_pValue1ord << m_pValue2ord << m_pValue3ord << m_pCoef3ord;
    }
    else
    {
        ar >> m_nNumber >> m_nCurveNumber >> m_strLabel >> m_nKind >> m_dLength >> m_dArea;
        // Each function is read completely before the old one is deleted, so an archive exception
        // leaves that slot valid, though slots and fields already read keep their new values.
        Replace(m_pValue1ord, ReadFunction(ar));
        Replace(m_pValue2ord, ReadFunction(ar));
        Replace(m_pValue3ord, ReadFunction(ar));
        Replace(m_pCoef3ord, ReadFunction(ar));
    }
}

void CFEMInterfaceBoundCondData::AddValue1ord(double value)
{
    Replace(m_pValue1ord, new CFEMInterfaceFunctionConst(value));
}

void CFEMInterfaceBoundCondData::AddValue1ord(double a, double b)
{
    Replace(m_pValue1ord, Linear(a, b));
}

void CFEMInterfaceBoundCondData::AddValue1ord(double c0, double cx, double cy)
{
    Replace(m_pValue1ord, new CFEMInterfaceFunctionPolynomial1ord(c0, cx, cy));
}

// The caller keeps ownership of the function passed in, since the slot takes a clone.
void CFEMInterfaceBoundCondData::AddValue1ord(CFEMInterfaceFunction* function)
{
    ReplaceBy(m_pValue1ord, function);
}

void CFEMInterfaceBoundCondData::AddValue2ord(double value)
{
    Replace(m_pValue2ord, new CFEMInterfaceFunctionConst(value));
}

void CFEMInterfaceBoundCondData::AddValue2ord(double a, double b)
{
    // Both values go through Linear, so 3 and 3 store a constant rather than a linear function.
    Replace(m_pValue2ord, Linear(a, b));
}

void CFEMInterfaceBoundCondData::AddValue2ord(double c0, double cx, double cy)
{
    Replace(m_pValue2ord, new CFEMInterfaceFunctionPolynomial1ord(c0, cx, cy));
}

void CFEMInterfaceBoundCondData::AddValue2ord(CFEMInterfaceFunction* function)
{
    ReplaceBy(m_pValue2ord, function);
}

void CFEMInterfaceBoundCondData::AddValue3ord(double value)
{
    Replace(m_pValue3ord, new CFEMInterfaceFunctionConst(value));
}

void CFEMInterfaceBoundCondData::AddValue3ord(double a, double b)
{
    Replace(m_pValue3ord, Linear(a, b));
}

void CFEMInterfaceBoundCondData::AddValue3ord(double c0, double cx, double cy)
{
    Replace(m_pValue3ord, new CFEMInterfaceFunctionPolynomial1ord(c0, cx, cy));
}

void CFEMInterfaceBoundCondData::AddValue3ord(CFEMInterfaceFunction* function)
{
    // Null resets the slot to the constant 0.0 instead of emptying it.
    ReplaceBy(m_pValue3ord, function);
}

void CFEMInterfaceBoundCondData::AddCoef3ord(double value)
{
    Replace(m_pCoef3ord, new CFEMInterfaceFunctionConst(value));
}

void CFEMInterfaceBoundCondData::AddCoef3ord(double a, double b)
{
    Replace(m_pCoef3ord, Linear(a, b));
}

void CFEMInterfaceBoundCondData::AddCoef3ord(double c0, double cx, double cy)
{
    // The polynomial is stored even when cx and cy are 0; unlike the two-value form, it is not
    // reduced to a constant.
    Replace(m_pCoef3ord, new CFEMInterfaceFunctionPolynomial1ord(c0, cx, cy));
}

void CFEMInterfaceBoundCondData::AddCoef3ord(CFEMInterfaceFunction* function)
{
    ReplaceBy(m_pCoef3ord, function);
}

int CFEMInterfaceBoundCondData::GetImageType() const
{
    if (m_nKind <= 0)
        return 0;
    if (m_nKind == 4)
        return 1;
    // For kind 1 a missing function or the constant 0.0 gives 2, and the constant 5.0 gives 3.
    if (m_nKind == 1)
        return IsConstantZero(m_pValue1ord) ? 2 : 3;
    // The remaining kinds are judged by m_pValue2ord alone: the constant 0.0 gives 0, the constant
    // 7.5 gives 4.
    return IsConstantZero(m_pValue2ord) ? 0 : 4;
}
