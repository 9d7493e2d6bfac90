#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// A material of the project and of the material library.
class PELLWICK_API CFEMInterfaceMaterialData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceMaterialData)

public:
    CFEMInterfaceMaterialData();
    CFEMInterfaceMaterialData(const CString& name, double eps, double mu, double sigma, double lambda);
    explicit CFEMInterfaceMaterialData(const CFEMInterfaceMaterialData* other);
    ~CFEMInterfaceMaterialData() override;

    CFEMInterfaceMaterialData& operator=(const CFEMInterfaceMaterialData& other);

    void Serialize(CArchive& ar) override;

    CString m_strName;
    double m_dEps;      // relative permittivity
    double m_dMu;       // relative permeability
    double m_dSigma;    // conductivity
    double m_dLambda;   // thermal conductivity

private:
    CFEMInterfaceMaterialData(const CFEMInterfaceMaterialData&) = delete;
};
