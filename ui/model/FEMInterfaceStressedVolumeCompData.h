/*
 * Declares the complete settings object of the stressed-volume analysis. A shared template base is
 * instantiated with this analysis's main, advanced and coefficient types, and the derived class
 * adds the report settings on top. Code that copies, compares or resets the whole must work
 * through this type, so that the report part is included.
 */
#pragma once

#include "PellwickExport.h"

#include "FEMInterfaceStressedVolumeCompMainData.h"
#include "FEMInterfaceStressedVolumeCompAdvancedData.h"
#include "FEMInterfaceStressedVolumeCompCoefData.h"
#include "FEMInterfaceStressedVolumeCompReportData.h"
#include "FEMInterfaceVolumeCompData.h"

// Settings of the stressed-volume analysis: the common parts and the report part,
// stored last. The report part keeps its values across SetDefault.
class PELLWICK_API CFEMInterfaceStressedVolumeCompData
    : public CFEMInterfaceVolumeCompData<CFEMInterfaceStressedVolumeCompMainData,
                                         CFEMInterfaceStressedVolumeCompAdvancedData,
                                         CFEMInterfaceStressedVolumeCompCoefData>
{
    // Dynamic creation during loading uses the default constructor, so that one must remain
    // available.
    DECLARE_SERIAL(CFEMInterfaceStressedVolumeCompData)

public:
    CFEMInterfaceStressedVolumeCompData();
    explicit CFEMInterfaceStressedVolumeCompData(const CFEMInterfaceStressedVolumeCompData* other);
    ~CFEMInterfaceStressedVolumeCompData() override;

    CFEMInterfaceStressedVolumeCompData& operator=(const CFEMInterfaceStressedVolumeCompData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    // Hides the base-class Compare instead of overriding it, because the parameter type differs; a
    // call through the base type leaves out m_ReportData.
    int Compare(const CFEMInterfaceStressedVolumeCompData& other) const;

    CFEMInterfaceStressedVolumeCompReportData m_ReportData;

private:
    // Copy through the pointer constructor or by assignment instead.
    CFEMInterfaceStressedVolumeCompData(const CFEMInterfaceStressedVolumeCompData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceStressedVolumeCompData& a, const CFEMInterfaceStressedVolumeCompData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceStressedVolumeCompData& a, const CFEMInterfaceStressedVolumeCompData& b);
