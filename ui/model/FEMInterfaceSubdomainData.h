#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// A subdomain: per closed curve (number is the curve's) or named. Kind 0 is no subdomain
// (a conductor or a hole). Values: 0 permittivity, 1 permeability, 2 conductivity,
// 3 thermal conductivity, 4 source density, 5 coefficient, 6 value, 7 area, 8 volume.
class PELLWICK_API CFEMInterfaceSubdomainData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceSubdomainData)

public:
    enum { ValueCount = 9 };

    CFEMInterfaceSubdomainData();
    CFEMInterfaceSubdomainData(int number, const CString& label, const CString& materialName, int kind,
                               double value0, double value1, double value2, double value3, double value4,
                               double value5, double value6, double value7, double value8);
    explicit CFEMInterfaceSubdomainData(const CFEMInterfaceSubdomainData* other);
    ~CFEMInterfaceSubdomainData() override;

    CFEMInterfaceSubdomainData& operator=(const CFEMInterfaceSubdomainData& other);

    void Serialize(CArchive& ar) override;

    CString m_strLabel;
    int m_nNumber;
    CString m_strMaterialName;
    int m_nKind;
    double m_dValues[ValueCount];

private:
    CFEMInterfaceSubdomainData(const CFEMInterfaceSubdomainData&) = delete;
};
