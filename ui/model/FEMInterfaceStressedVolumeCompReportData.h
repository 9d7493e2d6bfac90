/*
 * Declares a small settings record whose public fields are edited directly, while its methods
 * handle copying, archiving and equality.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Report of the stressed-volume analysis. SetDefault changes nothing: the report
// settings outlive a reset of the project.
class PELLWICK_API CFEMInterfaceStressedVolumeCompReportData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceStressedVolumeCompReportData)

public:
    CFEMInterfaceStressedVolumeCompReportData();
    // Accepts null, which gives the defaults; explicit keeps a pointer from turning into an object
    // unnoticed, for instance in a comparison.
    explicit CFEMInterfaceStressedVolumeCompReportData(const CFEMInterfaceStressedVolumeCompReportData* other);
    ~CFEMInterfaceStressedVolumeCompReportData() override;

    CFEMInterfaceStressedVolumeCompReportData& operator=(const CFEMInterfaceStressedVolumeCompReportData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceStressedVolumeCompReportData& other) const;

    int m_nCreateReport;
    CString m_strReportFile;
    // Nothing in this class interprets the value, yet it is copied, archived and compared, so
    // removing it would shift the stored layout.
    int m_nSpare;

private:
    CFEMInterfaceStressedVolumeCompReportData(const CFEMInterfaceStressedVolumeCompReportData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceStressedVolumeCompReportData& a, const CFEMInterfaceStressedVolumeCompReportData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceStressedVolumeCompReportData& a, const CFEMInterfaceStressedVolumeCompReportData& b);
