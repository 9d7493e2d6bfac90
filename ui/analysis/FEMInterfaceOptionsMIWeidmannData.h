#pragma once

#include "FEMInterfaceOptionsMethodData.h"

// Parameters of the Weidmann insulation-strength method: three curve constants,
// one switch and three factors (52 bytes of state).
class PELLWICK_API CFEMInterfaceOptionsMIWeidmannData : public CFEMInterfaceOptionsMethodData
{
public:
    CFEMInterfaceOptionsMIWeidmannData();
    CFEMInterfaceOptionsMIWeidmannData(const CFEMInterfaceOptionsMIWeidmannData& other) = default;
    CFEMInterfaceOptionsMIWeidmannData& operator=(const CFEMInterfaceOptionsMIWeidmannData& other) = default;
    ~CFEMInterfaceOptionsMIWeidmannData() override;

    void SetDefaults() override;
    int GetState(BYTE*& pCursor, BYTE* pEnd) override;
    int SetState(BYTE*& pCursor, BYTE* pEnd) override;
    // Finite constants and factors, switches 0 or 1: values the method's page can give.
    bool IsUsable() const;

    bool operator==(const CFEMInterfaceOptionsMIWeidmannData& other) const;

    double m_dCurve1;
    double m_dCurve2;
    double m_dCurve3;
    DWORD m_dwSwitch;
    double m_dFactor1;
    double m_dFactor2;
    double m_dFactor3;
};
