/*
 * Declares a serializable holder for the method number and its coefficients. The fields are public
 * and independent: changing the method does not reset or adjust the coefficients, so code that
 * switches methods must set those it needs.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Assessment method and coefficients of the stressed-volume analysis.
class PELLWICK_API CFEMInterfaceStressedVolumeCompCoefData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceStressedVolumeCompCoefData)

public:
    CFEMInterfaceStressedVolumeCompCoefData();
    // Copies the values at once and keeps no link to the source; null gives the defaults.
    explicit CFEMInterfaceStressedVolumeCompCoefData(const CFEMInterfaceStressedVolumeCompCoefData* other);
    ~CFEMInterfaceStressedVolumeCompCoefData() override;

    CFEMInterfaceStressedVolumeCompCoefData& operator=(const CFEMInterfaceStressedVolumeCompCoefData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    // The result is 1 for equal and 0 for different.
    int Compare(const CFEMInterfaceStressedVolumeCompCoefData& other) const;

    int m_nMethod;
    double m_dCoef1;
    double m_dCoef2;
    double m_dCoef3;
    double m_dCoef4;

private:
    // Function parameters must be references or pointers, since a by-value copy does not compile.
    CFEMInterfaceStressedVolumeCompCoefData(const CFEMInterfaceStressedVolumeCompCoefData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceStressedVolumeCompCoefData& a, const CFEMInterfaceStressedVolumeCompCoefData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceStressedVolumeCompCoefData& a, const CFEMInterfaceStressedVolumeCompCoefData& b);
