#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceStressedVolumeCompMainData.h"
#include "FEMInterfaceStressedVolumeCompAdvancedData.h"
#include "FEMInterfaceStressedVolumeCompCoefData.h"
#include "FEMInterfaceStressedVolumeCompReportData.h"

// Settings of the stressed-volume analysis. The report part keeps its values
// across SetDefault.
class PELLWICK_API CFEMInterfaceStressedVolumeCompData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceStressedVolumeCompData)

public:
    CFEMInterfaceStressedVolumeCompData();
    explicit CFEMInterfaceStressedVolumeCompData(const CFEMInterfaceStressedVolumeCompData* other);
    ~CFEMInterfaceStressedVolumeCompData() override;

    // Copies the parts; the target's state value becomes 0.
    CFEMInterfaceStressedVolumeCompData& operator=(const CFEMInterfaceStressedVolumeCompData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceStressedVolumeCompData& other) const;

    int m_nState;   // the settings sheet's page; not stored
    CFEMInterfaceStressedVolumeCompMainData m_MainData;
    CFEMInterfaceStressedVolumeCompAdvancedData m_AdvancedData;
    CFEMInterfaceStressedVolumeCompCoefData m_CoefData;
    CFEMInterfaceStressedVolumeCompReportData m_ReportData;

private:
    CFEMInterfaceStressedVolumeCompData(const CFEMInterfaceStressedVolumeCompData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceStressedVolumeCompData& a, const CFEMInterfaceStressedVolumeCompData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceStressedVolumeCompData& a, const CFEMInterfaceStressedVolumeCompData& b);
