/*
 * Declares the serializable list of boundaries that the stressed-volume settings use as their main
 * part. The vector is public, so callers add, edit and remove entries directly, with no check for
 * duplicates here.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceStressedVolumeData.h"

#include <vector>

// The boundaries of the stressed-volume analysis, in the order added.
class PELLWICK_API CFEMInterfaceStressedVolumeCompMainData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceStressedVolumeCompMainData)

public:
    CFEMInterfaceStressedVolumeCompMainData();
    explicit CFEMInterfaceStressedVolumeCompMainData(const CFEMInterfaceStressedVolumeCompMainData* other);
    ~CFEMInterfaceStressedVolumeCompMainData() override;

    CFEMInterfaceStressedVolumeCompMainData& operator=(const CFEMInterfaceStressedVolumeCompMainData& other);

    // The count, then each entry; loading appends the entries read.
    void Serialize(CArchive& ar) override;

    // Empties the list. Call it before loading into an object in use if only the archived entries
    // are wanted.
    void SetDefault();
    int Compare(const CFEMInterfaceStressedVolumeCompMainData& other) const;

    // Entries are held by value, so pointers and references to them can become invalid when the
    // vector grows.
    std::vector<CFEMInterfaceStressedVolumeData> m_StressedVolumes;

private:
    CFEMInterfaceStressedVolumeCompMainData(const CFEMInterfaceStressedVolumeCompMainData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceStressedVolumeCompMainData& a, const CFEMInterfaceStressedVolumeCompMainData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceStressedVolumeCompMainData& a, const CFEMInterfaceStressedVolumeCompMainData& b);
