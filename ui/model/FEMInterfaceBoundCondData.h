#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

class CFEMInterfaceFunction;

// A boundary condition: per segment (number is the segment's) or named (number 0).
// Owns its four value functions; kinds 0 none, 1 fixed value, 2 and 3 second and third
// kind, 4 floating equipotential.
class PELLWICK_API CFEMInterfaceBoundCondData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceBoundCondData)

public:
    CFEMInterfaceBoundCondData();
    // value1ord, value2ord, value3ord and coef3ord become constant functions.
    CFEMInterfaceBoundCondData(int number, int curveNumber, const CString& label, int kind, double value1ord,
                               double value2ord, double value3ord, double coef3ord, double length, double area);
    explicit CFEMInterfaceBoundCondData(const CFEMInterfaceBoundCondData* other);
    ~CFEMInterfaceBoundCondData() override;

    CFEMInterfaceBoundCondData& operator=(const CFEMInterfaceBoundCondData& other);

    void Serialize(CArchive& ar) override;

    // Each family replaces one function: a constant; a constant when both ends are equal,
    // else linear along the segment; a polynomial in x and y; a clone of a given function
    // (a constant 0.0 for null, nothing when it is the function already held).
    void AddValue1ord(double value);
    void AddValue1ord(double a, double b);
    void AddValue1ord(double c0, double cx, double cy);
    void AddValue1ord(CFEMInterfaceFunction* function);
    void AddValue2ord(double value);
    void AddValue2ord(double a, double b);
    void AddValue2ord(double c0, double cx, double cy);
    void AddValue2ord(CFEMInterfaceFunction* function);
    void AddValue3ord(double value);
    void AddValue3ord(double a, double b);
    void AddValue3ord(double c0, double cx, double cy);
    void AddValue3ord(CFEMInterfaceFunction* function);
    void AddCoef3ord(double value);
    void AddCoef3ord(double a, double b);
    void AddCoef3ord(double c0, double cx, double cy);
    void AddCoef3ord(CFEMInterfaceFunction* function);

    // Icon of the record in boundary lists: 0 none or zero flux, 1 equipotential,
    // 2 fixed zero, 3 fixed value, 4 second or third kind. A missing function counts as 0.0.
    int GetImageType() const;

    int m_nNumber;
    int m_nCurveNumber;
    CString m_strLabel;
    int m_nKind;
    CFEMInterfaceFunction* m_pValue1ord;
    CFEMInterfaceFunction* m_pValue2ord;
    CFEMInterfaceFunction* m_pValue3ord;
    CFEMInterfaceFunction* m_pCoef3ord;
    double m_dLength;
    double m_dArea;

private:
    CFEMInterfaceBoundCondData(const CFEMInterfaceBoundCondData&) = delete;

    void CopyFrom(const CFEMInterfaceBoundCondData& other);
    void DeleteFunctions();
};
