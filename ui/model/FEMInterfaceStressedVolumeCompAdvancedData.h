/*
 * Declares the serializable holder of the analysis options. It stores the whole option word and
 * leaves it to its users to set and test single bits.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Option bits 0-4 of the stressed-volume analysis.
class PELLWICK_API CFEMInterfaceStressedVolumeCompAdvancedData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceStressedVolumeCompAdvancedData)

public:
    CFEMInterfaceStressedVolumeCompAdvancedData();
    explicit CFEMInterfaceStressedVolumeCompAdvancedData(const CFEMInterfaceStressedVolumeCompAdvancedData* other);
    ~CFEMInterfaceStressedVolumeCompAdvancedData() override;

    CFEMInterfaceStressedVolumeCompAdvancedData& operator=(const CFEMInterfaceStressedVolumeCompAdvancedData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    // Returns 1 if the option words are identical, otherwise 0.
    int Compare(const CFEMInterfaceStressedVolumeCompAdvancedData& other) const;

    // Bits combine by addition of their weights: 5 means bits 0 and 2. The default of 1 sets bit 0
    // alone. Use bitwise operators to change one option without losing the others.
    int m_nOptions;

private:
    CFEMInterfaceStressedVolumeCompAdvancedData(const CFEMInterfaceStressedVolumeCompAdvancedData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceStressedVolumeCompAdvancedData& a, const CFEMInterfaceStressedVolumeCompAdvancedData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceStressedVolumeCompAdvancedData& a, const CFEMInterfaceStressedVolumeCompAdvancedData& b);
