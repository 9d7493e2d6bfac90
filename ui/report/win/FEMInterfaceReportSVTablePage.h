#pragma once

#include "FEMInterfaceReportSVTable.h"
#include "ReportSVPages.h"
#include "ReportResultTablePageT.h"

// The page of a stressed-volume results table: its caption and the columns shown.
class PELLWICK_API CFEMInterfaceReportSVTablePage : public CReportResultTablePageT<CFEMInterfaceReportSVTable, ReportSVPages>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportSVTablePage)

public:
    CFEMInterfaceReportSVTablePage();
    ~CFEMInterfaceReportSVTablePage() override;
};
