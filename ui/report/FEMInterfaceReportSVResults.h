#pragma once

#include "ReportSVFamily.h"
#include "FEMInterfaceReportSVPicture.h"
#include "FEMInterfaceReportSVTable.h"
#include "ReportResultGroupT.h"

// The result group of the stressed-volume computation.
class PELLWICK_API CFEMInterfaceReportSVResults : public CReportResultGroupT<CFEMInterfaceReportSVResults, ReportSVFamily, CFEMInterfaceReportSVPicture, CFEMInterfaceReportSVTable>
{
    DECLARE_SERIAL(CFEMInterfaceReportSVResults)
public:
    explicit CFEMInterfaceReportSVResults(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportSVResults(const CFEMInterfaceReportSVResults* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportSVResults() override;

    // Nothing to follow a change of the settings.
    int OnChangeStressedVolumeData() { return 1; }
};
