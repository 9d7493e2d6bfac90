#pragma once

#include "FEMInterfaceReportMITable.h"
#include "ReportMIPages.h"
#include "ReportResultTablePageT.h"

// The page of an insulation-strength results table: its caption and the columns shown.
class PELLWICK_API CFEMInterfaceReportMITablePage : public CReportResultTablePageT<CFEMInterfaceReportMITable, ReportMIPages>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportMITablePage)

public:
    CFEMInterfaceReportMITablePage();
    ~CFEMInterfaceReportMITablePage() override;
};
