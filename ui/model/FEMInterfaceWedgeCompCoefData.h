/*
 * Declares the coefficient part of the wedge settings, a single method number that the settings
 * template copies, archives, resets and compares last of its three parts.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// The method choice of the wedge analysis.
class PELLWICK_API CFEMInterfaceWedgeCompCoefData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceWedgeCompCoefData)

public:
    CFEMInterfaceWedgeCompCoefData();
    explicit CFEMInterfaceWedgeCompCoefData(const CFEMInterfaceWedgeCompCoefData* other);
    ~CFEMInterfaceWedgeCompCoefData() override;

    CFEMInterfaceWedgeCompCoefData& operator=(const CFEMInterfaceWedgeCompCoefData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceWedgeCompCoefData& other) const;

    // Public and unchecked; a change here alone makes the enclosing settings compare as unequal.
    int m_nMethod;

private:
    // Use the pointer constructor for a copy, which also accepts null.
    CFEMInterfaceWedgeCompCoefData(const CFEMInterfaceWedgeCompCoefData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceWedgeCompCoefData& a, const CFEMInterfaceWedgeCompCoefData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceWedgeCompCoefData& a, const CFEMInterfaceWedgeCompCoefData& b);
