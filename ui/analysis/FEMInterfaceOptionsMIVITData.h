#pragma once

#include "FEMInterfaceOptionsMethodData.h"

// Parameters of the VIT insulation-strength method: four curve constants, two
// switches and two factors (56 bytes of state).
class PELLWICK_API CFEMInterfaceOptionsMIVITData : public CFEMInterfaceOptionsMethodData
{
public:
    CFEMInterfaceOptionsMIVITData();
    CFEMInterfaceOptionsMIVITData(const CFEMInterfaceOptionsMIVITData& other) = default;
    CFEMInterfaceOptionsMIVITData& operator=(const CFEMInterfaceOptionsMIVITData& other) = default;
    ~CFEMInterfaceOptionsMIVITData() override;

    void SetDefaults() override;
    int GetState(BYTE*& pCursor, BYTE* pEnd) override;
    int SetState(BYTE*& pCursor, BYTE* pEnd) override;
    // Finite constants and factors, switches 0 or 1: values the method's page can give.
    bool IsUsable() const;

    bool operator==(const CFEMInterfaceOptionsMIVITData& other) const;

    double m_dCurve1;
    double m_dCurve2;
    double m_dCurve3;
    double m_dCurve4;
    DWORD m_dwSwitch1;
    DWORD m_dwSwitch2;
    double m_dFactor1;
    double m_dFactor2;
};
