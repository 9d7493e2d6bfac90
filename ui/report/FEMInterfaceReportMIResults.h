#pragma once

#include "ReportMIFamily.h"
#include "FEMInterfaceReportMIPicture.h"
#include "FEMInterfaceReportMITable.h"
#include "ReportResultGroupT.h"

// The result group of the insulation-strength (field-line) computation.
class PELLWICK_API CFEMInterfaceReportMIResults : public CReportResultGroupT<CFEMInterfaceReportMIResults, ReportMIFamily, CFEMInterfaceReportMIPicture, CFEMInterfaceReportMITable>
{
    DECLARE_SERIAL(CFEMInterfaceReportMIResults)
public:
    explicit CFEMInterfaceReportMIResults(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportMIResults(const CFEMInterfaceReportMIResults* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportMIResults() override;

    // Nothing to follow a change of the settings.
    int OnChangeMajorInsulationData() { return 1; }
};
