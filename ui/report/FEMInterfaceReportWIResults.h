#pragma once

#include "ReportWIFamily.h"
#include "FEMInterfaceReportWIPicture.h"
#include "FEMInterfaceReportWITable.h"
#include "ReportResultGroupT.h"

// The result group of the wedge computation.
class PELLWICK_API CFEMInterfaceReportWIResults : public CReportResultGroupT<CFEMInterfaceReportWIResults, ReportWIFamily, CFEMInterfaceReportWIPicture, CFEMInterfaceReportWITable>
{
    DECLARE_SERIAL(CFEMInterfaceReportWIResults)
public:
    explicit CFEMInterfaceReportWIResults(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportWIResults(const CFEMInterfaceReportWIResults* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportWIResults() override;

    // Nothing to follow a change of the settings.
    int OnChangeWedgeInsulationData() { return 1; }
};
