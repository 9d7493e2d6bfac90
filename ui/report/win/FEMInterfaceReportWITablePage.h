#pragma once

#include "FEMInterfaceReportWITable.h"
#include "ReportWIPages.h"
#include "ReportResultTablePageT.h"

// The page of a wedge results table: its caption and the columns shown.
class PELLWICK_API CFEMInterfaceReportWITablePage : public CReportResultTablePageT<CFEMInterfaceReportWITable, ReportWIPages>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportWITablePage)

public:
    CFEMInterfaceReportWITablePage();
    ~CFEMInterfaceReportWITablePage() override;
};
