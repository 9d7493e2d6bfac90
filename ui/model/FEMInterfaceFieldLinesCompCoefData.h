/*
 * Declares the method, variant and coefficient part of the field-line settings, with assignment,
 * archiving and comparison over public fields.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Assessment coefficients of the field-line computation. The method and the variant are
// stored as 16-bit words; the coefficients are not stored.
class PELLWICK_API CFEMInterfaceFieldLinesCompCoefData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesCompCoefData)

public:
    // Starts with every field at zero; serial creation also relies on this constructor.
    CFEMInterfaceFieldLinesCompCoefData();
    explicit CFEMInterfaceFieldLinesCompCoefData(const CFEMInterfaceFieldLinesCompCoefData* other);
    ~CFEMInterfaceFieldLinesCompCoefData() override;

    CFEMInterfaceFieldLinesCompCoefData& operator=(const CFEMInterfaceFieldLinesCompCoefData& other);

    // Loading changes only the method and the variant, so the coefficients have to be set
    // separately.
    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceFieldLinesCompCoefData& other) const;

    // Keep within 0 to 65535, the range a stored word can hold.
    int m_nMethod;
    int m_nVariant;
    double m_dCoef1;
    double m_dCoef2;
    double m_dCoef3;

private:
    // Deleted, so functions have to take this type by reference or pointer.
    CFEMInterfaceFieldLinesCompCoefData(const CFEMInterfaceFieldLinesCompCoefData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceFieldLinesCompCoefData& a, const CFEMInterfaceFieldLinesCompCoefData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceFieldLinesCompCoefData& a, const CFEMInterfaceFieldLinesCompCoefData& b);
